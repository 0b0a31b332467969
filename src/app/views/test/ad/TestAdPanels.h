#pragma once
// What the advertisement manager knows of the player's ads:
//   TestAdIdLayer  the ad units the server configured, one row each
//   TestAdLayer    the daily limits and the positions (each with its ads, counters and a
//                  "展示广告" button that shows the position's ad as a test: relief and quick
//                  recharge positions open their dialogs, the others go through the controller's
//                  ad display, an in-panel ad placed on the panel at the position's point), and a
//                  sliding table of the player's daily statements (newest first)
// Both ask the game server for the daily statements when they are built.

#include <cstdint>
#include <memory>
#include <string>

#include "app/uikit/GridViewLayer.h"
#include "app/utils/MsgBus.h"
#include "app/views/test/TestLayerBase.h"

namespace mj {

class TestAdIdLayer : public TestLayerBase, public MsgListener {
 public:
  static constexpr const char* kViewName = "test.ad.TestAdIdLayer";
  explicit TestAdIdLayer(Value params) : TestLayerBase(std::move(params)) {}
  const char* getDescription() const override { return "TestAdIdLayer"; }
  void init() override;
  void onExitTransitionStart() override;
  void initLayout();
  // The five texts of a unit's row.
  static std::string unitText(const Value& unit);
};

// A table of rows in a grid of one column with a header (the positions and the statements).
class TestAdTableNode : public NodeBase, public GridCellAtIndex {
 public:
  using CellMaker = std::function<std::shared_ptr<eng::Node>(const Value& row, eng::Size size)>;
  TestAdTableNode(eng::Size size, float rowHeight, std::string header, CellMaker makeCell)
      : size_(size), rowHeight_(rowHeight), header_(std::move(header)), makeCell_(std::move(makeCell)) {}
  const char* getDescription() const override { return "TestAdTableNode"; }
  void init() override;
  void reloadData(const Value& list);
  const Value& getDataSource() const { return rows_; }
  void setDataSource(Value rows) { rows_ = std::move(rows); }
  std::shared_ptr<eng::Node> gridCellAtIndex(GridViewLayer& grid, int index) override;
  const std::shared_ptr<GridViewLayer>& getGrid() const { return grid_; }

 private:
  eng::Size size_;
  float rowHeight_ = 0.0f;
  std::string header_;
  CellMaker makeCell_;
  Value rows_ = Value::list();
  std::shared_ptr<GridViewLayer> grid_;
};

class TestAdLayer : public TestLayerBase, public MsgListener {
 public:
  static constexpr const char* kViewName = "test.ad.TestAdLayer";
  static constexpr int kAdTagBase = 10000;
  static constexpr int kAdDepth = 1000;
  static constexpr const char* kShowTitle = "<==活跃天信息";
  static constexpr const char* kHideTitle = "活跃天信息==>";

  explicit TestAdLayer(Value params) : TestLayerBase(std::move(params)) {}
  const char* getDescription() const override { return "TestAdLayer"; }
  void init() override;
  void onEnterTransitionFinish() override;
  void onExitTransitionStart() override;
  void initLayout();

  void handleResponseGetUDSInfo(const Value& event);
  void handleGetAdAward(const Value& event);
  void handleTestAdClear(const Value& event);
  std::shared_ptr<TestAdTableNode> createPositionAdNode(float width, float height);
  std::shared_ptr<TestAdTableNode> createUDSInfoNode(float width, float height);

  // "展示广告" of a position.
  void showAdOnClicked(std::int64_t positionId);
  void slideOnClicked();
  // Where an ad of the position is placed (its left-bottom corner).
  static eng::Vec2 placementPoint(std::int64_t positionId);
  static std::string positionAdsText(const Value& position);
  // The statements sorted newest first (absent dates count as 0).
  static Value sortedStatements(const Value& list);

  const std::shared_ptr<TestAdTableNode>& getPositions() const { return positions_; }
  const std::shared_ptr<TestAdTableNode>& getStatements() const { return statements_; }
  const std::shared_ptr<RZButton>& getSlideButton() const { return slide_; }

 private:
  std::shared_ptr<TestAdTableNode> positions_;
  std::shared_ptr<TestAdTableNode> statements_;
  std::shared_ptr<RZButton> slide_;
  bool slidIn_ = false;
};

}  // namespace mj
