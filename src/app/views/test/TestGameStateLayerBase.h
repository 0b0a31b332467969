#pragma once
// TestGameStateLayerBase: the key editor behind every debug panel that edits stored values key
// by key. A subclass lists its rows (initConfigKeys) and reads and writes its store
// (getConfigValue, setConfigValue); the base shows one line per row, in order, in a grid of one
// column that scrolls when the lines do not fit, and stores every edit at the moment it is made
// (no save or cancel step; nothing is read again until the panel is opened again).
//
// A row (`configKeys`): `key`, `title`, `defaultValue` (what getConfigValue shows without a
// stored value), at most one kind flag (`isBool`, `isNumber`, `isDate`, `isJson`, `isStatic`),
// `isEditable` (absent: true), `isPassword` (the edit box masks what it shows), `pickerDataSource`
// (rows with an id to choose from) and `pickerColumn` (4). The control of a line is the first that applies:
//   isBool            a "否" / "是" switch button; a tap flips it and stores true or false
//   isStatic          "详情": a dialog with the title and the value's text, on the panel
//   pickerDataSource  a TestPickerNode whose accepted row's id is stored (as a typed text is)
//   editable          a 400 x 44 edit box; every change is parsed by kind and stored
//   otherwise         the value as a yellow label
// Parsing: a number row stores the number of the text, or no value (which removes the key) when
// the text is no number; a date row the timestamp of a date text of 10, 13, 16 or 19 characters
// read as UTC+8, else 0; a JSON row the decoded table, else an empty table; any other the text.
// Shown: a date as "YYYY-MM-DD HH:MM" (UTC+8; empty for a value that is no number), a JSON row's
// table as its JSON (empty for anything else), every value in its text form ("nil" for none).

#include <memory>
#include <string>
#include <string_view>

#include "app/uikit/GridViewLayer.h"
#include "app/views/test/TestLayerBase.h"
#include "app/views/test/TestPickerNode.h"

namespace mj {

// The kind flag of a row.
enum class TestKeyKind { kText, kBool, kNumber, kDate, kJson, kStatic };

class TestGameStateLayerBase : public TestLayerBase, public GridCellAtIndex, public ItemPickerDidChangeValue {
 public:
  static constexpr float kLineHeight = 66.0f;
  static constexpr float kLineGap = 2.0f;
  static constexpr float kEditWidth = 400.0f;
  static constexpr float kEditHeight = 44.0f;

  explicit TestGameStateLayerBase(Value params) : TestLayerBase(std::move(params)) {}
  const char* getDescription() const override { return "TestGameStateLayerBase"; }
  // The base panel, the rows (initConfigKeys), then the lines.
  void init() override;

  void initLayout();
  // The subclass's rows; none in the base.
  virtual Value initConfigKeys() { return Value::list(); }
  // The stored value of `key`, else `def`; nothing in the base.
  virtual Value getConfigValue(const std::string& key, const Value& def);
  // Stores `value` (absent: removes the key); nothing in the base.
  virtual void setConfigValue(const std::string& key, const Value& value);

  void setConfigBoolValue(const std::string& key, const Value& value);
  void setConfigNumberValue(const std::string& key, const std::string& text);
  void setConfigDateValue(const std::string& key, const std::string& text);
  void setConfigJsonValue(const std::string& key, const std::string& text);
  // An edit of a row's text, parsed by the row's kind.
  void storeText(const Value& row, const std::string& text);

  std::shared_ptr<eng::Node> gridCellAtIndex(GridViewLayer& grid, int index) override;
  void itemPickerDidChangeValue(TestPickerNode& picker, const Value& row) override;

  const Value& getConfigKeys() const { return configKeys_; }
  const std::shared_ptr<GridViewLayer>& getGrid() const { return grid_; }
  // A row of `configKeys`; an absent default passes none.
  static Value configRow(std::string_view key, std::string_view title, Value defaultValue,
                         TestKeyKind kind = TestKeyKind::kText);
  // The text a row shows for a value (the display rules above).
  static std::string displayText(const Value& row, const Value& value);

 private:
  Value configKeys_ = Value::list();
  std::shared_ptr<GridViewLayer> grid_;
};

}  // namespace mj
