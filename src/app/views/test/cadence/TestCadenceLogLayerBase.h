#pragma once
// TestCadenceLogLayerBase: the base of the panels that drive a cadence engine by hand (the
// table's smart engine and the mini-game's). It owns the log list, a white area under the
// panel's controls with one grey row per line the engine wrote during the last call ("无日志"
// when it wrote none), and the shared second row of the event panels: the event button in the
// middle, "查看参数" at its left and "编辑参数" at its right, each opening a further panel on the
// current controller's alert stack. The event panels' inputs are kept here too, found by their
// titles, with the goods picker the charge events share.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/uikit/GridViewLayer.h"
#include "app/views/test/TestLayerBase.h"
#include "app/views/test/TestPickerNode.h"

namespace mj {

class TestCadenceLogLayerBase : public TestLayerBase, public GridCellAtIndex, public ItemPickerDidChangeValue {
 public:
  static constexpr const char* kNoLog = "无日志";
  static constexpr const char* kShowTitle = "查看参数";
  static constexpr const char* kEditTitle = "编辑参数";
  static constexpr float kRowHeight = 44.0f;
  static constexpr float kRowGap = 2.0f;
  static constexpr float kMargin = 10.0f;
  static constexpr float kLogTextSize = 22.0f;

  // `logTop`: how far below the screen's top the log area starts.
  TestCadenceLogLayerBase(Value params, float logTop) : TestLayerBase(std::move(params)), logTop_(logTop) {}
  const char* getDescription() const override { return "TestCadenceLogLayerBase"; }
  void init() override;

  // Replaces the list by the lines ("无日志" for none).
  void showLog(std::vector<std::string> lines);
  const std::vector<std::string>& getLogLines() const { return lines_; }
  const std::shared_ptr<GridViewLayer>& getLogGrid() const { return grid_; }
  std::shared_ptr<eng::Node> gridCellAtIndex(GridViewLayer& grid, int index) override;
  void itemPickerDidChangeValue(TestPickerNode&, const Value&) override {}

  // The event button: the panel's operation with the record of its inputs, its log shown.
  virtual void fire() = 0;
  // The openers beside the event button: the engine's values, and their editor.
  virtual void showOnClicked() = 0;
  virtual void editOnClicked() = 0;
  const std::shared_ptr<RZButton>& getEventButton() const { return eventButton_; }
  const std::shared_ptr<TestPickerNode>& getGoodsPicker() const { return goodsPicker_; }
  // The input titled `title` (nothing when the panel has none).
  std::shared_ptr<TestInputNode> getInput(const std::string& title) const;

  // A typed number; `def` for a text that is no number.
  static double numberOf(const std::string& text, double def = 0);
  // Pushes a panel on the current controller's alert stack.
  static void pushPanel(const std::shared_ptr<eng::Node>& panel);

 protected:
  // The event button at the middle of the row `y` with the two openers beside it (none when
  // the opener is empty). Gives the event button.
  std::shared_ptr<RZButton> addEventRow(float y, const std::string& title, std::function<void()> fire,
                                        std::function<void()> show, std::function<void()> edit);
  // A button of the controls' rows, font 32, its click a call held weakly.
  std::shared_ptr<RZButton> addButton(const std::string& title, float x, float y, std::function<void()> clicked);
  // The event row at `y` (addEventRow) calling fire() and, with `openers`, the two openers.
  void addEventButton(float y, const std::string& title, bool openers);
  // A new input, kept so that getInput finds it by its title (the caller places it).
  std::shared_ptr<TestInputNode> newKeptInput(const std::string& title, float width, const std::string& text);
  // The number typed in the input titled `title`; `def` without such an input or a number.
  double inputNumber(const std::string& title, double def = 0) const;
  // The goods picker over `rows`, starting at the first (the caller places it).
  const std::shared_ptr<TestPickerNode>& newGoodsPicker(const Value& rows);

 private:
  std::vector<std::shared_ptr<TestInputNode>> inputs_{};
  std::shared_ptr<TestPickerNode> goodsPicker_;
  std::shared_ptr<RZButton> eventButton_;
  float logTop_ = 120.0f;
  std::vector<std::string> lines_{};
  std::shared_ptr<GridViewLayer> grid_;
};

}  // namespace mj
