#pragma once
// Debug panels over the gift package engine:
//   TestPackageCheckAnyoneConditionLayer  runs the trigger check of any package of the trigger
//                                         table and lists its report ("上一个", "下一个",
//                                         "执行", "自动" every 0.5 s until "停止", or a package
//                                         chosen in the picker)
//   TestPackageTriggerAnyoneLayer         asks the server to trigger a package with one of the
//                                         parameter sets the package offers for tests ("触发"),
//                                         and clears a boxed package on the server ("清除",
//                                         "package_clear"); every trigger answer is toasted
//                                         while the panel is shown
//   TestPackageShowParamsLayer            one screen of what the engine knows about the player:
//                                         flags, the allowed packages, the conditions record,
//                                         the per-package counts and the day statements
// The current package is a position into the panel's list that wraps at both ends; an empty
// list shows nothing and its buttons do nothing.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/uikit/GridViewLayer.h"
#include "app/utils/MsgBus.h"
#include "app/views/test/TestLayerBase.h"
#include "app/views/test/TestPickerNode.h"

namespace mj {

namespace testpackage {

// The packages of the trigger table in table order, as picker rows {id, name = title}.
Value packageList();
// The 0-based entry of a 1-based position that wraps at both ends (any whole position); 0 for
// an empty list.
std::size_t wrappedIndex(std::int64_t position, std::size_t count);
// The 32 day flags of a mask, in the order the package conditions count them.
std::vector<int> dayBits(std::int64_t mask);
// The flags joined by `separator`.
std::string dayBitsText(std::int64_t mask, const std::string& separator);
// The package's test parameter entries {data, name, id} (see TestPackageTriggerAnyoneLayer).
Value testParamEntries(std::int64_t pid);

}  // namespace testpackage

// A one-column list of text lines (the check report), rows 44 high.
class TestPackageReportList : public NodeBase, public GridCellAtIndex {
 public:
  static constexpr float kRowHeight = 44.0f;
  explicit TestPackageReportList(eng::Size size) : size_(size) {}
  const char* getDescription() const override { return "TestPackageReportList"; }
  void init() override;
  void setLines(std::vector<std::string> lines);
  const std::vector<std::string>& getLines() const { return lines_; }
  const std::shared_ptr<GridViewLayer>& getGrid() const { return grid_; }
  std::shared_ptr<eng::Node> gridCellAtIndex(GridViewLayer& grid, int index) override;

 private:
  eng::Size size_;
  std::vector<std::string> lines_;
  std::shared_ptr<GridViewLayer> grid_;
};

class TestPackageCheckAnyoneConditionLayer : public TestLayerBase, public ItemPickerDidChangeValue {
 public:
  static constexpr const char* kViewName = "test.package.TestPackageCheckAnyoneConditionLayer";
  static constexpr double kAutoSeconds = 0.5;
  static constexpr int kAutoTag = 0x7e58;

  explicit TestPackageCheckAnyoneConditionLayer(Value params) : TestLayerBase(std::move(params)) {}
  const char* getDescription() const override { return "TestPackageCheckAnyoneConditionLayer"; }
  void init() override;

  void reloadData();
  void frontOnClicked();
  void nextOnClicked();
  void actionOnClicked();
  void autoOnClicked();
  void stopOnClicked();
  void itemPickerDidChangeValue(TestPickerNode& picker, const Value& row) override;

  const Value& getPackageList() const { return list_; }
  std::int64_t getIndex() const { return index_; }
  // The shown package's number (0 for an empty list).
  std::int64_t currentPackageId() const;
  bool isAutoMode() const { return auto_; }
  const std::shared_ptr<TestPickerNode>& getPicker() const { return picker_; }
  const std::shared_ptr<TestPackageReportList>& getReport() const { return report_; }

 private:
  void scheduleAuto();

  Value list_ = Value::list();
  std::int64_t index_ = 1;
  bool auto_ = false;
  std::shared_ptr<TestPickerNode> picker_;
  std::shared_ptr<TestPackageReportList> report_;
};

class TestPackageTriggerAnyoneLayer : public TestLayerBase, public ItemPickerDidChangeValue, public MsgListener {
 public:
  static constexpr const char* kViewName = "test.package.TestPackageTriggerAnyoneLayer";
  static constexpr const char* kClearMessage = "package_clear";

  explicit TestPackageTriggerAnyoneLayer(Value params) : TestLayerBase(std::move(params)) {}
  const char* getDescription() const override { return "TestPackageTriggerAnyoneLayer"; }
  void init() override;
  void onEnterTransitionFinish() override;
  void onExitTransitionStart() override;

  void reloadData();
  void resetParamsPicker();
  void frontOnClicked();
  void nextOnClicked();
  // The request handed to the package manager (false when nothing was sent).
  bool actionOnClicked();
  // False when the message could not be sent.
  bool clearOnClicked();
  void handleClear(RequestBase& answered);
  void handleTriggerResult(const Value& event);
  void itemPickerDidChangeValue(TestPickerNode& picker, const Value& row) override;

  const Value& getPackageList() const { return list_; }
  std::int64_t currentPackageId() const;
  const Value& getParamEntries() const { return entries_; }
  std::size_t getSelectedParam() const { return selected_; }
  const std::shared_ptr<TestPickerNode>& getPicker() const { return picker_; }
  const std::shared_ptr<TestPickerNode>& getParamsPicker() const { return paramsPicker_; }
  const std::shared_ptr<RZButton>& getClearButton() const { return clear_; }

 private:
  Value list_ = Value::list();
  std::int64_t index_ = 1;
  std::int64_t paramsPid_ = 0;  // the package the parameter picker was built for
  Value entries_ = Value::list();
  std::size_t selected_ = 0;
  std::shared_ptr<TestPickerNode> picker_;
  std::shared_ptr<TestPickerNode> paramsPicker_;
  std::shared_ptr<RZButton> clear_;
};

class TestPackageShowParamsLayer : public TestLayerBase {
 public:
  static constexpr const char* kViewName = "test.package.TestPackageShowParamsLayer";
  static constexpr float kRowGap = 18.0f;
  static constexpr float kFontSize = 14.0f;

  explicit TestPackageShowParamsLayer(Value params) : TestLayerBase(std::move(params)) {}
  const char* getDescription() const override { return "TestPackageShowParamsLayer"; }
  void init() override;

  // The rows of each column as {label, value} pairs, from what the engine holds now.
  static std::vector<std::pair<std::string, std::string>> leftRows();
  static std::vector<std::pair<std::string, std::string>> middleRows();
  static std::vector<std::pair<std::string, std::string>> rightRows();
  // The value shown for a label, empty when no row has it.
  std::string valueOf(const std::string& label) const;

 private:
  std::vector<std::pair<std::string, std::string>> shown_;
};

}  // namespace mj
