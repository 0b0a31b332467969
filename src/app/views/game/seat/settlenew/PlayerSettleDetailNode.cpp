/*
 * Builds one player's detail panel from the open hand, the grid of pattern lines and the total
 * block, and slides it in and out at the left behind a clipping rectangle. init puts all of it on
 * actionNode_, the node that show and hide move, and calls virtual builders so that a variant can
 * replace the cells or the total. The grid calls back through gridCellAtIndex for its cells. The
 * close button does not hide the panel itself but tells the target.
 */
#include "app/views/game/seat/settlenew/PlayerSettleDetailNode.h"

#include "app/UpdateAgentFix.h"
#include "app/configs/MjConfig.h"
#include "app/engineExt/DisplayFactories.h"
#include "app/engineExt/NodeExtensions.h"
#include "app/uikit/ButtonHelper.h"
#include "app/uikit/ScrollBar.h"
#include "app/views/game/seat/settlenew/SettleDetailParts.h"
#include "app/views/game/seat/settlenew/SettleReports.h"
#include "app/views/seat/BottomPairNode.h"
#include "app/views/seat/CardNode.h"
#include "engine/actions/Actions.h"
#include "engine/nodes/ClippingRectangleNode.h"

namespace mj {

// ---- the open hand

void HandAndPairNode::resetData(const std::vector<CardData>& hand, const std::vector<PairData>& melds) {
  // The lists are cleared with the children, so a second call starts from an empty row instead of
  // keeping removed nodes.
  removeAllChildren();
  tiles_.clear();
  melds_.clear();
  float x = 0.0f;
  // Melds and then hand tiles share one running x. Its end value becomes the content width, which
  // lets the panel centre the whole row by its anchor.
  for (const PairData& meld : melds) {
    auto node = BottomPairNode::create();
    node->setPairData(meld);
    node->setPosition(x, 0.0f);
    addChild(node);
    melds_.push_back(node);
    x += kMeldPitch;
  }
  for (std::size_t i = 0; i < hand.size(); ++i) {
    auto tile = CardNode::create(hand[i], MjConfig::kBottomHandFallShowState);
    tile->setAnchorPoint({0.0f, 0.0f});
    tile->setPosition(x, 0.0f);
    addChild(tile, static_cast<int>(i));
    tiles_.push_back(tile);
    x += kTilePitch;
  }
  setContentSize({x, kTileHeight});
}

// ---- the panel

eng::Vec2 PlayerSettleDetailNodeBase::restingPosition() const {
  return {args_.size.width / 2.0f, args_.size.height / 2.0f};
}

// Works without a player row too: the hand and the grid are left out, and the total builder is
// called with null.
void PlayerSettleDetailNodeBase::init() {
  const eng::Size size = args_.size;
  setContentSize(size);
  const auto* row = args_.playerSettleData.get();
  const bool hasLines = getPointLineCount() > 0;

  auto container = eng::Node::create();
  container->setContentSize(size);
  container->setAnchorPoint({0.5f, 0.5f});
  container->setPosition(size.width / 2.0f, size.height / 2.0f);
  addChild(container, 1);
  clip_ = newClippingRectangleNode(eng::Rect{0, 0, size.width, size.height});
  clip_->setContentSize(size);
  container->addChild(clip_);
  actionNode_ = eng::Node::create();
  actionNode_->setContentSize(size);
  actionNode_->setAnchorPoint({0.5f, 0.5f});
  const eng::Vec2 rest = restingPosition();
  // The sliding start lies one full width to the left, outside the clip: a panel 800 wide rests at
  // 400 and starts at -400, covering -800 to 0.
  actionNode_->setPosition(args_.isDontNeedShowAmin ? rest : eng::Vec2{rest.x - size.width, rest.y});
  clip_->addChild(actionNode_);

  auto background = newBackground();
  // A variant may return no background; the panel's own width then places the button, the hand,
  // the grid and the total.
  const float width = background ? background->getContentSize().width : size.width;
  if (background) {
    background->setAnchorPoint({0.5f, 0.5f});
    background->setPosition(size.width / 2.0f, size.height / 2.0f);
    actionNode_->addChild(background, 0);
  }

  // The button belongs to this panel, so a shared pointer in its listener would keep the panel
  // alive for good.
  std::weak_ptr<PlayerSettleDetailNodeBase> weak = weakSelfAs<PlayerSettleDetailNodeBase>();
  closeButton_ = ButtonHelper::createScaleButton(newSprite("#btn_close_1.png"), 1.06f, eng::Size{62, 62});
  closeButton_->setAnchorPoint({0.5f, 0.5f});
  closeButton_->setPosition(width - 25.0f, size.height - 25.0f);
  closeButton_->setClickedListener([weak](RZButton&) {
    if (auto self = weak.lock()) self->closeOnClicked();
  });
  actionNode_->addChild(closeButton_, 2);

  if (row) {
    eng::Vec2 handAt =
        hasLines ? eng::Vec2{width / 2.0f, size.height - 94.0f} : eng::Vec2{width / 2.0f, size.height / 2.0f + 45.0f};
    // Hands of 13, 10, 7, 4 or 1 tiles move 30 to the right; one of 14 or 11 stays centred.
    if (row->getHandCardDataArr().size() % 3 == 1) handAt.x += 30.0f;
    cardListNode_ = newCardListNode(row->getHandCardDataArr(), row->getPairDataArr());
    if (cardListNode_) {
      cardListNode_->setAnchorPoint({0.5f, 0.0f});
      cardListNode_->setPosition(handAt);
      cardListNode_->setScale(0.6f);
      actionNode_->addChild(cardListNode_, 1);
    }
  }
  if (hasLines) {
    // The window is 3.8 rows high, so the fourth row is cut at the edge: with 34-point cells that
    // is 129.2.
    pointView_ = newPointView(width - 60.0f, getCellHeight() * 3.8f);
    if (pointView_) {
      pointView_->setAnchorPoint({0.5f, 0.0f});
      pointView_->setPosition(width / 2.0f, 172.0f);
      actionNode_->addChild(pointView_, 2);
      addScrollBar(width);
    }
  }
  totalNode_ = newSettleTotalNode(row, eng::Size{width - 120.0f, 140.0f});
  if (totalNode_) {
    totalNode_->setAnchorPoint({0.5f, 0.5f});
    totalNode_->setPosition(width / 2.0f, 88.0f);
    actionNode_->addChild(totalNode_, 10);
  }
  // A panel placed at rest without the slide counts as shown from the start.
  shown_ = args_.isDontNeedShowAmin;
}

// The bar needs the grid's scroll view, so a variant that returns another kind of node from
// newPointView gets none.
void PlayerSettleDetailNodeBase::addScrollBar(float width) {
  auto grid = std::dynamic_pointer_cast<GridViewLayer>(pointView_);
  if (!grid) return;
  // Less than half a row out of the window still shows as a cut row; more needs the bar.
  ScrollBar::Look look;
  look.thumbColour = settle::kScrollThumb;
  look.thickness = settle::kScrollBarWidth;
  look.minThumbLength = settle::kScrollThumbMinHeight;
  look.trackColour = settle::kScrollTrack;
  auto bar = ScrollBar::create(grid->getScrollView(), ScrollBar::Axis::Vertical, look, getCellHeight() / 2.0f);
  if (!bar) return;
  bar->setName(settle::kScrollBarName);
  bar->getThumb()->setName(settle::kScrollThumbName);
  scrollBar_ = bar;
  const eng::Size list = grid->getViewSize();
  // The list is centred on the panel, so half its width leads to its right edge; 172 is the grid's
  // own bottom.
  scrollBar_->setPosition(width / 2.0f + list.width / 2.0f + kScrollBarGap, 172.0f);
  actionNode_->addChild(scrollBar_, 3);
}

int PlayerSettleDetailNodeBase::getPointLineCount() const {
  const auto& row = args_.playerSettleData;
  return row ? static_cast<int>(row->getPointDataArr().size()) : 0;
}

std::shared_ptr<eng::Node> PlayerSettleDetailNodeBase::newBackground() {
  const eng::Size size = args_.size;
  auto node = eng::Node::create();
  node->setContentSize(size);
  node->addChild(newScale9Sprite("#alert_bg_gradual_34.png", size.width / 2.0f, size.height / 2.0f, size), 1);
  // Both plates are centred at 88, the height at which init places the total block.
  node->addChild(newScale9Sprite("#alert_bg_gradual_01.png", size.width / 2.0f, 88.0f, eng::Size{722, 163}), 2);
  node->addChild(newScale9Sprite("#alert_bg_gradual_33.png", size.width / 2.0f, 88.0f, eng::Size{656, 140}), 3);
  return node;
}

std::shared_ptr<eng::Node> PlayerSettleDetailNodeBase::newCardListNode(const std::vector<CardData>& hand,
                                                                       const std::vector<PairData>& melds) {
  auto node = makeView<HandAndPairNode>();
  node->resetData(hand, melds);
  return node;
}

std::shared_ptr<eng::Node> PlayerSettleDetailNodeBase::newPointView(float width, float height) {
  // A single column takes the full width. Several columns have the fixed cell width, and what
  // remains is split into equal gaps at both sides.
  const int columns = std::max(1, getCellColumn());
  const float cellHeight = getCellHeight();
  const float cellWidth = columns == 1 ? width : kBaseCellWidth;
  const float gap = (width - cellWidth * static_cast<float>(columns)) / 2.0f;
  // Has to be set before reloadView, since gridCellAtIndex builds the cells from this stored size.
  setPointCellSize({cellWidth, cellHeight});
  auto grid = GridViewLayer::create();
  grid->setSize({width, height});
  grid->setTarget(selfAs<PlayerSettleDetailNodeBase>());
  grid->setColumn(columns);
  grid->setCellSize({cellWidth, cellHeight});
  grid->setCellPaddingSize({gap, 0.0f});
  // Enough cells to fill the window, the cut row included: 129.2 / 34 gives 3 + 1 = 4 rows, or 8
  // cells in two columns. Five lines leave 3 cells empty, while 11 lines raise the count to 11.
  int count = (static_cast<int>(height / cellHeight) + 1) * columns;
  count = std::max(count, getPointLineCount());
  grid->setCellNumber(count);
  grid->setIsFillTopDown(true);
  grid->reloadView();
  return grid;
}

std::shared_ptr<eng::Node> PlayerSettleDetailNodeBase::gridCellAtIndex(GridViewLayer&, int index) {
  const eng::Size cell = pointCellSize_;
  const int line = index - 1;
  if (line >= 0 && line < getPointLineCount()) return newPointCell(line, cell.width, cell.height);
  return newPointCell(std::nullopt, cell.width, cell.height);
}

std::shared_ptr<eng::Node> PlayerSettleDetailNodeBase::newPointCell(std::optional<int>, float width, float height) {
  auto node = eng::Node::create();
  node->setContentSize({width, height});
  return node;
}

// The base block is blank but has the full size, so a variant without a total still fills its
// place.
std::shared_ptr<eng::Node> PlayerSettleDetailNodeBase::newSettleTotalNode(const SeatLocalSettlePlayerData*,
                                                                          eng::Size size) {
  auto node = eng::Node::create();
  node->setContentSize(size);
  return node;
}

// Stopping the actions first keeps a hide still under way from making the panel invisible at its
// end; that hide's done is then not called. Scale and visibility are set back because a finished
// hide leaves them at 0 and false. The slide starts from wherever the node is.
void PlayerSettleDetailNodeBase::show(std::function<void()> done) {
  if (!actionNode_) {
    if (done) done();
    return;
  }
  shown_ = true;
  setVisible(true);
  actionNode_->stopAllActions();
  actionNode_->setVisible(true);
  actionNode_->setScale(1.0f);
  actionNode_->runAction(
      eng::Sequence::create({eng::MoveTo::create(kSlideSeconds, restingPosition()), eng::CallFunc::create([done] {
                               if (done) done();
                             })}));
}

// The shown state changes at once, while done waits for the end of the slide, or runs directly
// when the panel was not built.
void PlayerSettleDetailNodeBase::hide(std::function<void()> done) {
  if (!actionNode_) {
    if (done) done();
    return;
  }
  shown_ = false;
  const eng::Vec2 rest = restingPosition();
  // The callback is stored in an action of this very node, so shared pointers here would tie the
  // node and the panel to their own animation.
  std::weak_ptr<eng::Node> weakNode = actionNode_;
  std::weak_ptr<eng::Node> weakPanel = shared_from_this();
  actionNode_->stopAllActions();
  // Slid out, the panel hides as a whole: its empty frame would otherwise stay in the tree as a
  // touch-listening box over the cards beside it.
  actionNode_->runAction(eng::Sequence::create({eng::MoveTo::create(kSlideSeconds, {rest.x - args_.size.width, rest.y}),
                                                eng::CallFunc::create([weakNode, weakPanel, done] {
                                                  if (auto node = weakNode.lock()) {
                                                    node->setScale(0.0f);
                                                    node->setVisible(false);
                                                  }
                                                  if (auto panel = weakPanel.lock()) panel->setVisible(false);
                                                  if (done) done();
                                                })}));
}

void PlayerSettleDetailNodeBase::closeOnClicked() {
  // Holds the target while it is being told, since the cast below gives a plain pointer. A target
  // without the SettleDetailOnClosed interface is not told.
  auto holder = getTarget();
  if (auto* target = targetAs<SettleDetailOnClosed>()) target->settleDetailOnClosed(*this);
}

}  // namespace mj
