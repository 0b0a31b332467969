#pragma once
// The per-player AI debugger of a running table (builds that are not release builds): a tap on
// the head of a player with tiles at the table opens TestZnPlayerDebugLayer, a small menu beside
// the head, instead of the player card, which stays one button away. Its panels show how the
// smart engine sees that player at the moment they open, and change nothing of the game:
//   "摸牌评分"  TestZnPlayerDrawEvLayer   every wall tile he may draw with the engine's score,
//                                         grouped by his four draw levels, then "不可摸"
//   "出牌评分"  TestZnPlayerPopEvLayer    every hand tile's score as a discard
//   "智能打牌"  TestZnPlayerOperateLayer  the engine's decision log for his present turn (and its
//                                         draw log when a draw is due)
//   "打牌参数"  TestZnPlayerParamsLayer   the parameters the engine gave him for this hand
// A tap on a scored tile shows how its score is made up. The hand goes on while they show.

#include <memory>
#include <string>
#include <vector>

#include "app/uikit/AlertLayerBase.h"
#include "app/uikit/GridViewLayer.h"
#include "app/views/test/TestLayerBase.h"
#include "engine/base/Geometry.h"

namespace mj {

class SeatData;
class SeatPlayerCardsData;
class SeatPlayerData;

class TestZnPlayerDebugLayer : public AlertLayerBase {
 public:
  static constexpr const char* kViewName = "test.layers.zn.TestZnPlayerDebugLayer";
  static constexpr float kWidth = 200.0f;
  static constexpr float kRowHeight = 44.0f;
  static constexpr int kRows = 6;

  static std::shared_ptr<TestZnPlayerDebugLayer> create() { return makeView<TestZnPlayerDebugLayer>(); }
  const char* getDescription() const override { return "TestZnPlayerDebugLayer"; }
  void init() override;

  void setData(std::shared_ptr<SeatData> table, std::shared_ptr<SeatPlayerCardsData> tiles,
               std::shared_ptr<SeatPlayerData> player);
  // Places the box beside the head, as the player card stands.
  void setHeadCellRect(const eng::Rect& rect);
  void resetData() {}

  void playerInfoOnClicked();
  void drawEvOnClicked();
  void popEvOnClicked();
  void operateOnClicked();
  void paramsOnClicked();

  const std::shared_ptr<eng::Node>& getBox() const { return box_; }
  const std::vector<std::shared_ptr<RZButton>>& getButtons() const { return buttons_; }

 private:
  template <class Panel>
  void openPanel(const char* title);

  std::shared_ptr<SeatData> gameData_;
  std::shared_ptr<SeatPlayerCardsData> playerData_;
  std::shared_ptr<SeatPlayerData> userData_;
  eng::Rect rect_{};
  std::shared_ptr<eng::Node> box_;
  std::vector<std::shared_ptr<RZButton>> buttons_;
};

// The panels' common part: the table record and the player's tiles, read once by setData.
class TestZnPlayerPanelBase : public TestLayerBase {
 public:
  using TestLayerBase::TestLayerBase;
  virtual void setData(const std::shared_ptr<SeatData>& table, const std::shared_ptr<SeatPlayerCardsData>& tiles) = 0;
  // A tile drawn standing and face up with `score` under it, as a button that shows `detail`
  // for five seconds.
  static std::shared_ptr<RZButton> newTileButton(int id, const std::string& score, const std::string& detail);
};

class TestZnPlayerDrawEvLayer : public TestZnPlayerPanelBase {
 public:
  static constexpr const char* kViewName = "test.layers.zn.TestZnPlayerDrawEvLayer";
  static constexpr const char* kNotDrawable = "不可以摸的牌";
  static constexpr float kTileScale = 0.48f;
  explicit TestZnPlayerDrawEvLayer(Value params) : TestZnPlayerPanelBase(std::move(params)) {}
  const char* getDescription() const override { return "TestZnPlayerDrawEvLayer"; }
  void setData(const std::shared_ptr<SeatData>& table, const std::shared_ptr<SeatPlayerCardsData>& tiles) override;

  struct Row {
    std::string label;        // "[min,max)" or "不可摸"
    std::vector<int> tiles;   // in the order shown
    std::vector<double> evs;  // the scores (empty for "不可摸")
  };
  const std::vector<Row>& getRows() const { return rows_; }

 private:
  std::vector<Row> rows_;
};

class TestZnPlayerPopEvLayer : public TestZnPlayerPanelBase {
 public:
  static constexpr const char* kViewName = "test.layers.zn.TestZnPlayerPopEvLayer";
  explicit TestZnPlayerPopEvLayer(Value params) : TestZnPlayerPanelBase(std::move(params)) {}
  const char* getDescription() const override { return "TestZnPlayerPopEvLayer"; }
  void setData(const std::shared_ptr<SeatData>& table, const std::shared_ptr<SeatPlayerCardsData>& tiles) override;
  // The hand in hand order with each tile's discard score.
  const std::vector<std::pair<int, double>>& getScores() const { return scores_; }

 private:
  std::vector<std::pair<int, double>> scores_;
};

class TestZnPlayerOperateLayer : public TestZnPlayerPanelBase, public GridCellAtIndex {
 public:
  static constexpr const char* kViewName = "test.layers.zn.TestZnInfoLayer";
  explicit TestZnPlayerOperateLayer(Value params) : TestZnPlayerPanelBase(std::move(params)) {}
  const char* getDescription() const override { return "TestZnPlayerOperateLayer"; }
  void setData(const std::shared_ptr<SeatData>& table, const std::shared_ptr<SeatPlayerCardsData>& tiles) override;
  std::shared_ptr<eng::Node> gridCellAtIndex(GridViewLayer& grid, int index) override;
  const std::vector<std::string>& getLines() const { return lines_; }
  bool getDrawRan() const { return drawRan_; }

 private:
  std::vector<std::string> lines_;
  bool drawRan_ = false;
  std::shared_ptr<GridViewLayer> grid_;
};

class TestZnPlayerParamsLayer : public TestZnPlayerPanelBase {
 public:
  static constexpr const char* kViewName = "test.layers.zn.TestZnPlayerParamsLayer";
  explicit TestZnPlayerParamsLayer(Value params) : TestZnPlayerPanelBase(std::move(params)) {}
  const char* getDescription() const override { return "TestZnPlayerParamsLayer"; }
  void setData(const std::shared_ptr<SeatData>& table, const std::shared_ptr<SeatPlayerCardsData>& tiles) override;
  // Each shown row as "title value".
  const std::vector<std::string>& getRowTexts() const { return rowTexts_; }

 private:
  std::vector<std::string> rowTexts_;
};

// Binds the table's factory of the player debugger menu.
void registerZnPlayerDebugViews();

}  // namespace mj
