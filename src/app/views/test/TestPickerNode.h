#pragma once
// TestPickerNode: the id picker of the debug panels: a labelled id input, a "选择" button to its
// right and, above the input, the name of the row whose id the input holds. It is a node, not a
// panel. Every accepted change of id, typed or chosen, is told to the target's
// itemPickerDidChangeValue (picker, row).
//
//   typing    a text other than the id last accepted is looked up at once: a row with that id
//             (ids compared as texts) becomes the value and the target is told; no row: a
//             warning is logged and nothing changes (the name keeps the last row's)
//   "选择"    opens a TestPickerLayer over the same rows, preselecting the input's number, on the
//             target (or the node's parent) at depth 100; a pick is accepted as a typed id and
//             the chooser goes 0.05 s later
//
// The name shown is the row's first of `name`, `name_`, `hallName`, `hallName_`, `id`, `id_`
// ("错误" when it has none); the node does not look at `title`.

#include <memory>
#include <optional>
#include <string>

#include "app/uikit/NodeBase.h"
#include "engine/base/Geometry.h"
#include "platform/value/Value.h"

namespace eng {
class Label;
}

namespace mj {

class RZButton;
class TestInputNode;
class TestPickerNode;

// The owner's report of an accepted row.
class ItemPickerDidChangeValue {
 public:
  virtual ~ItemPickerDidChangeValue() = default;
  virtual void itemPickerDidChangeValue(TestPickerNode& picker, const Value& row) = 0;
};

struct TestPickerParams {
  std::string title = "选择";
  float inputWidth = 100.0f;
  std::string defaultText{};
  std::weak_ptr<ViewTarget> target{};
  Value dataSource = Value::list();
  std::optional<int> column{};
  std::optional<float> height{};
  eng::Color3B labelColor{255, 255, 255};
  bool disableInput = false;
};

class TestPickerNode : public NodeBase {
 public:
  static constexpr double kChooserRemoveDelay = 0.05;
  static constexpr int kChooserDepth = 100;
  static constexpr const char* kNoName = "错误";
  // The room of the name above the input.
  static constexpr float kNameHeight = 24.0f;

  static std::shared_ptr<TestPickerNode> create(TestPickerParams params) {
    return makeView<TestPickerNode>(std::move(params));
  }
  explicit TestPickerNode(TestPickerParams params);
  const char* getDescription() const override { return "TestPickerNode"; }
  void init() override;

  void initLayout();
  // Shows the row of `id` (name, input) without telling the target; nothing when no row has it.
  // True when a row had it.
  bool resetData(const Value& id);
  // resetData, then the target's report when a row had the id.
  void updateNameWithId(const Value& id);
  static const Value& getDataId(const Value& row);
  static const Value& getDataName(const Value& row);
  // The row whose id equals `id` as text, or nothing.
  std::optional<Value> getDataWithId(const Value& id) const;

  std::string getText() const;
  void setText(const Value& id) { resetData(id); }
  const Value& getId() const { return lastId_; }
  std::string getLabelString() const;
  void setLabelString(const std::string& text);
  void handleInputChangeValue(const std::string& text);
  void btnOnClicked();

  // What an owner hangs on the picker to know which of its pickers spoke.
  const Value& getConfigData() const { return configData_; }
  void setConfigData(Value data) { configData_ = std::move(data); }

  const Value& getDataSource() const { return params_.dataSource; }
  void setDataSource(Value rows) { params_.dataSource = rows.isList() ? std::move(rows) : Value::list(); }
  const std::shared_ptr<TestInputNode>& getInputNode() const { return input_; }
  const std::shared_ptr<RZButton>& getChooseButton() const { return button_; }

 private:
  TestPickerParams params_;
  std::shared_ptr<TestInputNode> input_;
  std::shared_ptr<RZButton> button_;
  std::shared_ptr<eng::Label> label_;
  Value lastId_;
  Value configData_;
};

}  // namespace mj
