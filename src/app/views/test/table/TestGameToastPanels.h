#pragma once
// The in-game hint panels (TestLayerBase panels), to check the hints without a game:
//   TestGameToastConditionLayer  evaluates one hint's show and hide conditions against an empty
//                                context and lists the log lines the evaluation writes
//   TestGameToastUILayer         shows one hint's text in the table's hint node
//   TestGameToastLocalDataLayer  lists the stored hint counters and resets them
// The two id panels step through the hint rows by id, wrapping at both ends.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/configs/fromExcel/GameToastTables.h"
#include "app/uikit/GridViewLayer.h"
#include "app/views/test/TestLayerBase.h"

namespace eng {
class ScrollView;
}

namespace mj {

class GameToastNode;

class TestGameToastIdLayerBase : public TestLayerBase {
 public:
  static constexpr float kIdBoxWidth = 100.0f;
  static constexpr float kButtonFontSize = 32.0f;

  explicit TestGameToastIdLayerBase(Value params) : TestLayerBase(std::move(params)) {}
  const char* getDescription() const override { return "TestGameToastIdLayerBase"; }
  // The id row, then doAction once.
  void init() override;

  // x brought into 1..n: ((x - 1) mod n) + 1 with a mod that is never negative (a fraction
  // stays a fraction).
  static double cycle(double x, std::size_t n);
  // The input's number, 1 when it is no number.
  double typedId() const;
  // The hint row of the id cycled from the input; nothing when no row has that id.
  std::optional<excel::HintRow> currentRow() const;
  // Shows the row of the id cycled from the input, each panel in its way.
  virtual void doAction() = 0;
  void frontOnClicked();
  void nextOnClicked();

  const excel::GameToastTable& getTable() const { return table_; }
  const std::shared_ptr<TestInputNode>& getIdInput() const { return idInput_; }
  const std::shared_ptr<RZButton>& getFrontButton() const { return frontButton_; }
  const std::shared_ptr<RZButton>& getNextButton() const { return nextButton_; }

 protected:
  // Where the id row stands (its vertical centre).
  float rowY() const;

 private:
  void step(double delta);

  excel::GameToastTable table_ = excel::GameToastTable::load();
  std::shared_ptr<TestInputNode> idInput_;
  std::shared_ptr<RZButton> frontButton_;
  std::shared_ptr<RZButton> nextButton_;
};

class TestGameToastConditionLayer : public TestGameToastIdLayerBase, public GridCellAtIndex {
 public:
  static constexpr const char* kViewName = "test.table.TestGameToastConditionLayer";
  static constexpr float kTopBand = 120.0f;
  static constexpr float kCellHeight = 44.0f;

  explicit TestGameToastConditionLayer(Value params) : TestGameToastIdLayerBase(std::move(params)) {}
  const char* getDescription() const override { return "TestGameToastConditionLayer"; }
  void init() override;
  void doAction() override;
  void actionOnClicked() { doAction(); }
  std::shared_ptr<eng::Node> gridCellAtIndex(GridViewLayer& grid, int index) override;

  const std::vector<std::string>& getLines() const { return lines_; }
  const std::shared_ptr<GridViewLayer>& getGrid() const { return grid_; }
  const std::shared_ptr<RZButton>& getCheckButton() const { return checkButton_; }

 private:
  std::vector<std::string> lines_;
  std::shared_ptr<GridViewLayer> grid_;
  std::shared_ptr<RZButton> checkButton_;
};

class TestGameToastUILayer : public TestGameToastIdLayerBase {
 public:
  static constexpr const char* kViewName = "test.table.TestGameToastUILayer";
  static constexpr eng::Vec2 kToastPlace{244.0f, 202.0f};

  explicit TestGameToastUILayer(Value params) : TestGameToastIdLayerBase(std::move(params)) {}
  const char* getDescription() const override { return "TestGameToastUILayer"; }
  void init() override;
  void doAction() override;
  const std::shared_ptr<GameToastNode>& getToastNode() const { return toastNode_; }

 private:
  std::shared_ptr<GameToastNode> toastNode_;
};

class TestGameToastLocalDataLayer : public TestLayerBase {
 public:
  static constexpr const char* kViewName = "test.table.TestGameToastLocalDataLayer";
  static constexpr float kLineHeight = 30.0f;

  explicit TestGameToastLocalDataLayer(Value params) : TestLayerBase(std::move(params)) {}
  const char* getDescription() const override { return "TestGameToastLocalDataLayer"; }
  void init() override;

  // The lines the store gives now: the shrink count, then one per stored hint counter.
  std::vector<std::string> lineTexts() const;
  void resetOnClicked();

  const std::shared_ptr<eng::ScrollView>& getList() const { return list_; }
  const std::shared_ptr<RZButton>& getResetButton() const { return resetButton_; }

 private:
  void buildLines();

  excel::GameToastTable table_ = excel::GameToastTable::load();
  std::shared_ptr<eng::ScrollView> list_;
  std::shared_ptr<RZButton> resetButton_;
};

}  // namespace mj
