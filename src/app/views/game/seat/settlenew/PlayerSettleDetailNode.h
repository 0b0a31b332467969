#pragma once
// The detail panel of one player beside his card on the settlement screen: his hand and melds,
// the grid of his scoring lines and the total block, slid in from the left inside a clip of the
// panel's size. Every variant replaces the hooks: the grid's columns, cell height and text
// colour, the cells and the total block; the list panels of the RaVarav and GuiYang variants
// replace the grid itself.
//
// Layout (width W, height H of the panel, 750 x 410 from the card group): the background with
// its two bands centred at (W / 2, 88); the close button at (W - 25, H - 25), which acts like a
// second click on the card (settleDetailOnClosed to the target); the hand at (W / 2, H - 94) when
// the row has lines, else (W / 2, H / 2 + 45), 30 points to the right when the tile count leaves
// 1 when divided by 3, at scale 0.6; the grid (W - 60 by cell height x 3.8) with its bottom
// centre at (W / 2, 172); the total block (W - 120 by 140) centred at (W / 2, 88). A list that
// holds more rows than its window shows gets a scroll bar just right of it (the kit's ScrollBar
// in the settlement's look), so the rows out of view are not mistaken for missing.
//
// The base grid fills row by row from the top: cells 250 wide (the whole width in one column),
// the free width shared out as a gap around each column, (floor(height / cell height) + 1) x
// columns cells or one per line when there are more, the cells past the last line asked with
// no line (the variants draw an empty bar, so the list always looks full), one cell per frame.
//
// HandAndPairNode: a hand laid down as the bottom seat's open hand, the melds first.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/models/seat/SeatSettleData.h"
#include "app/uikit/GridViewLayer.h"
#include "app/uikit/NodeBase.h"
#include "app/uikit/RZButton.h"

namespace eng {
class ClippingRectangleNode;
}

namespace mj {

class CardNode;
class PairNode;

class HandAndPairNode : public NodeBase {
 public:
  static constexpr float kTilePitch = 76.0f;
  static constexpr float kMeldPitch = 238.0f;
  static constexpr float kTileHeight = 106.0f;

  const char* getDescription() const override { return "HandAndPairNode"; }
  // Lays the melds left to right, then the hand tiles; the node is as wide as they are.
  void resetData(const std::vector<CardData>& hand, const std::vector<PairData>& melds);
  const std::vector<std::shared_ptr<CardNode>>& getCardNodes() const { return tiles_; }
  const std::vector<std::shared_ptr<PairNode>>& getPairNodes() const { return melds_; }

 private:
  std::vector<std::shared_ptr<CardNode>> tiles_;
  std::vector<std::shared_ptr<PairNode>> melds_;
};

struct PlayerSettleDetailArgs {
  SeatLocalSettlePlayerData::Ptr playerSettleData;
  eng::Size size{750, 410};
  std::string goldFontName = "jinb";
  bool isDontNeedShowAmin = false;
};

class PlayerSettleDetailNodeBase : public NodeBase, public GridCellAtIndex {
 public:
  static constexpr double kSlideSeconds = 0.3;
  static constexpr float kBaseCellWidth = 250.0f;
  // Between the list's right edge and its scroll bar.
  static constexpr float kScrollBarGap = 4.0f;

  explicit PlayerSettleDetailNodeBase(PlayerSettleDetailArgs args) : args_(std::move(args)) {}
  const char* getDescription() const override { return "PlayerSettleDetailNodeBase"; }
  void init() override;

  // Slides the content in (to its resting place, at scale 1) or out (one width to the left, then
  // scale 0 and hidden); `done` runs when the slide ends.
  void show(std::function<void()> done = nullptr);
  void hide(std::function<void()> done = nullptr);
  void closeOnClicked();

  // ---- hooks
  virtual int getCellColumn() const { return 2; }
  virtual float getCellHeight() const { return 41.0f; }
  virtual eng::Color3B getPointLabelColor() const { return {255, 255, 255}; }
  // The number of scoring lines the row has (the base counts the row's points).
  virtual int getPointLineCount() const;
  virtual std::shared_ptr<eng::Node> newBackground();
  virtual std::shared_ptr<eng::Node> newCardListNode(const std::vector<CardData>& hand,
                                                     const std::vector<PairData>& melds);
  virtual std::shared_ptr<eng::Node> newPointView(float width, float height);
  // The cell of the line at `line` (0-based), or of no line; the base is an empty node.
  virtual std::shared_ptr<eng::Node> newPointCell(std::optional<int> line, float width, float height);
  virtual std::shared_ptr<eng::Node> newSettleTotalNode(const SeatLocalSettlePlayerData* row, eng::Size size);
  std::shared_ptr<eng::Node> gridCellAtIndex(GridViewLayer& grid, int index) override;

  const SeatLocalSettlePlayerData::Ptr& getPlayerSettleData() const { return args_.playerSettleData; }
  const std::string& getGoldFontName() const { return args_.goldFontName; }
  const std::shared_ptr<eng::Node>& getActionNode() const { return actionNode_; }
  const std::shared_ptr<eng::Node>& getCardListNode() const { return cardListNode_; }
  const std::shared_ptr<eng::Node>& getPointView() const { return pointView_; }
  const std::shared_ptr<eng::Node>& getTotalNode() const { return totalNode_; }
  // The list's scroll bar: only when the list holds more rows than its window shows.
  const std::shared_ptr<eng::Node>& getScrollBar() const { return scrollBar_; }
  const std::shared_ptr<RZButton>& getCloseButton() const { return closeButton_; }
  eng::Size getPointCellSize() const { return pointCellSize_; }
  bool getIsShown() const { return shown_; }

 protected:
  void setPointCellSize(eng::Size size) { pointCellSize_ = size; }
  eng::Vec2 restingPosition() const;

 private:
  void addScrollBar(float width);

  PlayerSettleDetailArgs args_;
  std::shared_ptr<eng::ClippingRectangleNode> clip_;
  std::shared_ptr<eng::Node> actionNode_;
  std::shared_ptr<eng::Node> cardListNode_;
  std::shared_ptr<eng::Node> pointView_;
  std::shared_ptr<eng::Node> totalNode_;
  std::shared_ptr<eng::Node> scrollBar_;
  std::shared_ptr<RZButton> closeButton_;
  eng::Size pointCellSize_;
  bool shown_ = false;
};

}  // namespace mj
