/*
 * Builds an opponent's seat group, refreshes it from the player's data and starts the throw of a
 * discard. The shared class does the work, while each direction supplies its layout numbers and
 * creates its own hand, meld list and discard area through virtual factories. initLayout has to
 * run before resetData, which uses the hand node unchecked. Hand and melds share one scaled
 * holder, whereas the discard area hangs directly on the group.
 */
#include "app/views/seat/OpponentPlayerCardsNode.h"

#include "app/configs/ChargeStatusConfig.h"
#include "app/configs/IdConfig.h"
#include "app/configs/SettingKeyConfig.h"
#include "app/models/seat/SeatData.h"
#include "app/models/seat/SeatPlayerCardsData.h"
#include "app/views/seat/LeftHandCardsNode.h"
#include "app/views/seat/LeftOutCardsNode.h"
#include "app/views/seat/LeftPairListNode.h"
#include "app/views/seat/PairNode.h"
#include "app/views/seat/RightHandCardsNode.h"
#include "app/views/seat/RightOutCardsNode.h"
#include "app/views/seat/RightPairListNode.h"
#include "app/views/seat/TileViewServices.h"
#include "app/views/seat/TopHandCardsNode.h"
#include "app/views/seat/TopOutCardsNode.h"
#include "app/views/seat/TopPairListNode.h"
#include "engine/base/Log.h"

namespace mj {

OpponentPlayerCardsNode::OpponentPlayerCardsNode(int direction, Layout layout)
    : PlayerCardsNodeBase(direction), layout_(layout) {}

void OpponentPlayerCardsNode::initLayout() {
  // The factories are pure virtual in this class, so this can't be called from its constructor;
  // the object must be complete.
  auto self = selfAs<OpponentPlayerCardsNode>();
  auto out = newOutCardsNode();
  out->setTarget(self);
  addChild(out, 1);
  setOutCardsNode(out);

  auto hand = newHandCardsNode();
  // The holder takes the hand's size, so its anchor and position place the hand itself. Hand and
  // melds both sit at its origin unscaled, which keeps the melds lined up with the hand slots they
  // replace.
  holder_ = eng::Node::create();
  holder_->setContentSize(hand->getContentSize());
  holder_->setAnchorPoint(layout_.holderAnchor);
  holder_->setPosition(layout_.holderPosition);
  holder_->setScale(layout_.holderScale);
  addChild(holder_, 0);
  hand->setTarget(self);
  hand->setAnchorPoint({0, 0});
  hand->setPosition(0, 0);
  holder_->addChild(hand, layout_.handZ);
  setHandCardsNode(hand);

  auto melds = newPairListNode();
  melds->setTarget(self);
  melds->setAnchorPoint({0, 0});
  melds->setPosition(0, 0);
  holder_->addChild(melds, layout_.meldZ);
  setPairListNode(melds);
}

void OpponentPlayerCardsNode::resetData(const std::shared_ptr<SeatPlayerCardsData>& data) {
  // Null data still replaces the old pointer, clears the uid and hides the group, but leaves the
  // tiles as they were.
  data_ = data;
  if (!data) {
    eng::logInfo("***** %s:resetData(playerCardsData) playerCardsData is error *****", getDescription());
    uid_ = 0;
    setVisible(false);
    return;
  }
  uid_ = data->getUid();
  setVisible(true);
  auto seat = tileViewServices().currentSeat();
  // Without a current seat the group is already visible under the new uid, yet its tiles, lack and
  // discard flag keep their previous values.
  if (!seat) return;
  PlayerCardsNodeBase::resetData(data);
  enableDiscard_ = data->getEnableDiscard();
  lack_ = data->getLack();
  const bool openHands = isSelfTinged_ || tileViewServices().getSetting(kMingGard, Value(false)).truthy();

  HandResetParams hand;
  hand.handCardDataArr = data->getUIHandCardDataArr();
  hand.lack = lack_;
  hand.isSurred = data->getChargeStatus() == ChargeStatus::kGiveUp;
  hand.isWined = data->getChargeStatus() == ChargeStatus::kWinEnd;
  hand.isEnd = seat->getStatus() == kSeatEnd;
  hand.isMingCard = openHands;
  hand.needShow = showUid_ == uid_;
  handCardsNode_->resetData(hand);

  resetDiscardsAndMelds(*data);
}

void OpponentPlayerCardsNode::playHandOutCardAnim(const std::optional<CardData>& tile, std::function<void()> done) {
  const char* name = getDescription();
  // Holds `done` by reference, so it may be used just until `done` is moved into playThrow at the
  // end.
  auto finish = [&done] {
    if (done) done();
  };
  if (!tile) {
    eng::logInfo("Warning: %s:playHandOutCardAnim cardData == nil", name);
    return;
  }
  auto area = outCardsNode_;
  if (!area) {
    eng::logInfo("Warning: %s:playHandOutCardAnim outCardsNode == nil", name);
    finish();
    return;
  }
  auto slot = area->getNextOutCardNode();
  if (!slot) {
    eng::logInfo("Warning: %s:playHandOutCardAnim nextOutCardNode == nil", name);
    finish();
    return;
  }
  throwing_ = true;
  // Must come before the throw, because the rest position is computed from this node's size.
  // Leaving here takes back the flag set just above.
  if (!handNode_) {
    eng::logInfo("Warning: %s:playHandOutCardAnim handNode == nil", name);
    throwing_ = false;
    finish();
    return;
  }
  playThrow(*area, slot, *tile, drawHandMode(*area), restPosition(handNode_->getContentSize()), std::move(done));
}

// ---- the three directions ---------------------------------------------------------------------

LeftPlayerCardsNode::LeftPlayerCardsNode() : OpponentPlayerCardsNode(3, kLayout) {}
std::shared_ptr<LeftPlayerCardsNode> LeftPlayerCardsNode::create() { return makeView<LeftPlayerCardsNode>(); }

// Works without a live seat, so a caller can ask before any seat exists. The result is computed on
// the first call and kept for the whole run.
eng::Rect LeftPlayerCardsNode::getFirstMeldRect() {
  // Measured once on a meld list of its own, laid into the holder as the seat lays its own.
  static const eng::Rect rect = [] {
    // This holder has no parent, so the world transform of a tile ends in the space the holder's
    // position is given in. Anchor, position and scale must match those initLayout applies, or the
    // box would drift from the melds on the table.
    auto holder = eng::Node::create();
    holder->setAnchorPoint(kLayout.holderAnchor);
    holder->setPosition(kLayout.holderPosition);
    holder->setScale(kLayout.holderScale);
    auto melds = LeftPairListNode::create();
    melds->setAnchorPoint({0, 0});
    holder->setContentSize(melds->getContentSize());
    holder->addChild(melds);
    std::optional<eng::Rect> box;
    for (const auto& tile : melds->getPairNodeArr().front()->getCardNodeArr()) {
      const eng::Rect r = tile->getNodeToWorldTransform().applyToRect({{0, 0}, tile->getContentSize()});
      // The first tile starts the box; growing it from a default rectangle would pull the point
      // (0, 0) in. With no tiles the result is an empty rectangle.
      if (!box) {
        box = r;
        continue;
      }
      // Each later tile widens the box to the outermost edges; the size is then the difference of
      // the corners.
      const float x0 = std::min(box->getMinX(), r.getMinX()), y0 = std::min(box->getMinY(), r.getMinY());
      const float x1 = std::max(box->getMaxX(), r.getMaxX()), y1 = std::max(box->getMaxY(), r.getMaxY());
      box = eng::Rect{x0, y0, x1 - x0, y1 - y0};
    }
    return box.value_or(eng::Rect{});
  }();
  return rect;
}
std::shared_ptr<HandCardsNodeBase> LeftPlayerCardsNode::newHandCardsNode() { return LeftHandCardsNode::create(); }
std::shared_ptr<PairListNode> LeftPlayerCardsNode::newPairListNode() { return LeftPairListNode::create(); }
std::shared_ptr<OutCardsNodeBase> LeftPlayerCardsNode::newOutCardsNode() { return LeftOutCardsNode::create(); }

// The holder's bottom right corner stands at x 1088, which is 50 in from the 1138 edge, as the
// left one stands at 50. Melds draw over the hand here too.
RightPlayerCardsNode::RightPlayerCardsNode() : OpponentPlayerCardsNode(1, Layout{{1, 0}, {1088, 165}, 1, 1, 2}) {}
std::shared_ptr<RightPlayerCardsNode> RightPlayerCardsNode::create() { return makeView<RightPlayerCardsNode>(); }
std::shared_ptr<HandCardsNodeBase> RightPlayerCardsNode::newHandCardsNode() { return RightHandCardsNode::create(); }
std::shared_ptr<PairListNode> RightPlayerCardsNode::newPairListNode() { return RightPairListNode::create(); }
std::shared_ptr<OutCardsNodeBase> RightPlayerCardsNode::newOutCardsNode() { return RightOutCardsNode::create(); }

// Hung by its top centre at half size, and the one direction where the hand draws over the melds.
TopPlayerCardsNode::TopPlayerCardsNode() : OpponentPlayerCardsNode(2, Layout{{0.5f, 1}, {569, 630}, 0.5f, 2, 1}) {}
std::shared_ptr<TopPlayerCardsNode> TopPlayerCardsNode::create() { return makeView<TopPlayerCardsNode>(); }
std::shared_ptr<HandCardsNodeBase> TopPlayerCardsNode::newHandCardsNode() { return TopHandCardsNode::create(); }
std::shared_ptr<PairListNode> TopPlayerCardsNode::newPairListNode() { return TopPairListNode::create(); }
std::shared_ptr<OutCardsNodeBase> TopPlayerCardsNode::newOutCardsNode() { return TopOutCardsNode::create(); }

}  // namespace mj
