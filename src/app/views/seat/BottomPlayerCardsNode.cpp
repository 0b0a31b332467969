/*
 * Builds the own seat's tile group and drives its throws. resetData() copies the seat's data into
 * the hand, discards and melds; the hand reports touches back, and they are passed on to this
 * node's target if it implements the matching interface. A chosen discard first changes the hand,
 * then plays the throw, and the action request goes out from the throw's completion callback.
 * isWillTing_ decides whether that discard counts as a plain one or as a ready-hand declaration.
 */
#include "app/views/seat/BottomPlayerCardsNode.h"

#include "app/configs/ChargeStatusConfig.h"
#include "app/configs/EventConfig.h"
#include "app/configs/IdConfig.h"
#include "app/configs/MjActionConfig.h"
#include "app/models/seat/SeatActionData.h"
#include "app/models/seat/SeatData.h"
#include "app/models/seat/SeatPlayerCardsData.h"
#include "app/views/seat/SeatGroupReports.h"
#include "app/views/seat/TileViewServices.h"
#include "engine/base/Log.h"

namespace mj {

namespace {

constexpr float kDesignWidth = 1138.0f;

}  // namespace

BottomPlayerCardsNode::BottomPlayerCardsNode() : PlayerCardsNodeBase(0) {}

std::shared_ptr<BottomPlayerCardsNode> BottomPlayerCardsNode::create() { return makeView<BottomPlayerCardsNode>(); }

void BottomPlayerCardsNode::initLayout() {
  auto self = selfAs<BottomPlayerCardsNode>();
  auto out = newBottomOutCardsNode();
  out->setTarget(self);
  addChild(out, 0);
  setOutCardsNode(out);

  ownHand_ = newBottomHandCardsNode();
  container_ = eng::Node::create();
  container_->setContentSize(ownHand_->getContentSize());
  // The factor is about 1.0018 and scales hand and melds together, since both are children of the
  // container.
  container_->setScale(kDesignWidth / 1136.0f);
  container_->setAnchorPoint({0.5f, 0.0f});
  container_->setPosition(kDesignWidth / 2, 0);
  addChild(container_, 1);

  ownHand_->setTarget(self);
  ownHand_->setAnchorPoint({0, 0});
  ownHand_->setPosition(0, 0);
  container_->addChild(ownHand_, 1);
  setHandCardsNode(ownHand_);

  auto melds = newBottomPairListNode();
  melds->setTarget(self);
  melds->setAnchorPoint({0, 0});
  melds->setPosition(0, 0);
  // Melds share the hand's origin and lie above it (2 over 1) inside the container, which itself
  // lies above the discard area.
  container_->addChild(melds, 2);
  setPairListNode(melds);
}

void BottomPlayerCardsNode::resetData(const std::shared_ptr<SeatPlayerCardsData>& data) {
  // Stored before the null check, so a null reset also makes later discard reports stop at their
  // first test.
  data_ = data;
  if (!data) {
    eng::logInfo("***** BottomPlayerCardsNode:resetData(playerCardsData) playerCardsData is error *****");
    setVisible(false);
    return;
  }
  PlayerCardsNodeBase::resetData(data);
  setVisible(true);
  auto seat = tileViewServices().currentSeat();
  if (!seat) return;
  enableDiscard_ = data->getEnableDiscard();
  // A reset drops a pending ready-hand or kong choice, so the next discard is a plain one unless
  // the choice is made again.
  isWillTing_ = false;
  isWillGang_ = false;
  uid_ = data->getUid();
  lack_ = data->getLack();
  didWined_ = data->isDidWin();

  HandResetParams hand;
  hand.handCardDataArr = data->getUIHandCardDataArr();
  hand.lack = data->getLack();
  hand.isTinged = data->getTing();
  hand.isSurred = data->getChargeStatus() == ChargeStatus::kGiveUp;
  hand.isWined = data->getChargeStatus() == ChargeStatus::kWinEnd;
  hand.isHost = data->getHost();
  hand.isEnd = seat->getStatus() == kSeatEnd;
  hand.onlyEnableDiscardDrawCard = data->getOnlyEnableDiscardDrawCard();
  // The hand gets the ready-hand table just when a discard is allowed; otherwise tingDict keeps
  // its default.
  if (enableDiscard_) hand.tingDict = data->getTingDict();
  hand.needShow = showUid_ == data->getUid();
  hand.enableDiscard = enableDiscard_;
  ownHand_->resetData(hand);

  resetDiscardsAndMelds(*data);
}

void BottomPlayerCardsNode::showTingTips() {
  // From here until the flag is cleared, a selected discard is sent as kTing instead of kDiscard.
  isWillTing_ = true;
  ownHand_->showTingTips();
}

void BottomPlayerCardsNode::setHandCardsNormalState() {
  PlayerCardsNodeBase::setHandCardsNormalState();
  isWillTing_ = false;
}

void BottomPlayerCardsNode::setSelectedCardNode(const std::shared_ptr<CardNode>& tile) {
  ownHand_->setSelectedCardNode(tile);
}

void BottomPlayerCardsNode::handCardsNodeDidSelectedCard(HandCardsNodeBase& hand, CardNode* tile) {
  auto target = getTarget();
  if (auto* report = mj::targetAs<SeatHandCardsNodeDidSelectedCard>(target)) {
    report->handCardsNodeDidSelectedCard(*this, hand, tile);
  }
}

void BottomPlayerCardsNode::handCardsNodeDidClickedTing(HandCardsNodeBase& hand) {
  auto target = getTarget();
  if (auto* report = mj::targetAs<SeatHandCardsNodeDidClickedTing>(target)) report->handCardsNodeDidClickedTing(hand);
}

void BottomPlayerCardsNode::handCardsNodeDidSelectedDiscard(HandCardsNodeBase& hand, CardNode& tileNode) {
  if (!data_ || !data_->getEnableDiscard() || !tileNode.getCardData()) return;
  // Copied before the hand is changed below, because the view's own tile data may be gone by the
  // time the throw and the request need it.
  const CardData tile = *tileNode.getCardData();
  // The hand's own handle of the tile view (the slot keeps its place while its tile leaves).
  std::shared_ptr<CardNode> node;
  for (const auto& n : ownHand_->getCardNodeArr()) {
    // If the view is not in the hand's array, node stays null, and the landing callback then skips
    // its last report.
    if (n.get() == &tileNode) node = n;
  }
  // Kept in a local because isWillTing_ is cleared before the exit message at the end is decided.
  const bool ting = isWillTing_;
  const MjAction action = ting ? MjAction::kTing : MjAction::kDiscard;
  if (ting) ownHand_->tingWithCardNode(node);
  else ownHand_->discardWithCardNode(node);
  isWillTing_ = false;
  isWillGang_ = false;

  auto target = getTarget();
  if (auto* menus = mj::targetAs<SeatActionMenus>(target)) {
    menus->hideActionMenu();
    menus->hideGroupNode();
  }
  auto seat = tileViewServices().currentSeat();
  if (!seat || !seat->getLastActionData()) return;
  if (auto* report = mj::targetAs<PlayerCardsNodeDidSelectedDiscard>(target)) {
    report->playerCardsNodeDidSelectedDiscard(*this, hand, tileNode, tile);
  }
  // Fixed before the throw starts: if the last action is number 7, the request carries 8 even if
  // the seat's last action changes while the tile is in the air.
  const std::int64_t number = seat->getLastActionData()->getNumber() + 1;
  std::weak_ptr<BottomPlayerCardsNode> weak = weakSelfAs<BottomPlayerCardsNode>();
  std::weak_ptr<CardNode> weakNode = node;
  const std::int64_t uid = uid_;
  playHandOutCardAnim(
      tile,
      [weak, weakNode, tile, action, number, uid] {
        // The callback holds weak references, so a running throw does not keep this node alive; if
        // the node is gone, no request is sent. The seat is fetched again since it may have
        // changed meanwhile.
        auto self = weak.lock();
        if (!self) return;
        self->showOutFlag(tile);
        auto table = tileViewServices().currentSeat();
        if (table) {
          if (auto request =
                  SeatActionData::createWillAction(table.get(), uid, static_cast<int>(action), tile, std::nullopt)) {
            tileViewServices().requestAction(request, number);
          }
        }
        auto target = self->getTarget();
        auto tileView = weakNode.lock();
        if (auto* report = mj::targetAs<PlayerCardsNodeDidOutCardAnim>(target); report && tileView) {
          report->playerCardsNodeDidOutCardAnim(*self, *self->ownHand_, *tileView);
        }
      },
      true);
  // Sent as soon as the throw has been started, without waiting for the landing.
  if (ting) sendMsg(EVENT_SEAT_EXIT_TING);
}

void BottomPlayerCardsNode::playHandOutCardAnim(const std::optional<CardData>& tile, std::function<void()> done,
                                                bool ownRequest) {
  // Captures done by reference, so it may be used only before done is moved into playThrow() at
  // the end.
  auto finish = [&done] {
    if (done) done();
  };
  if (!tile) {
    eng::logInfo("Warning: BottomPlayerCardsNode:playHandOutCardAnim cardData == nil");
    return;
  }
  auto area = outCardsNode_;
  if (!area) {
    eng::logInfo("Warning: BottomPlayerCardsNode:playHandOutCardAnim outCardsNode == nil");
    finish();
    return;
  }
  auto slot = area->getNextOutCardNode();
  if (!slot) {
    eng::logInfo("Warning: BottomPlayerCardsNode:playHandOutCardAnim nextOutCardNode == nil");
    finish();
    return;
  }
  // For a throw not requested through this hand, the tile must still be taken out of it. This
  // needs a drawn tile in place; without one the throw is skipped and done runs at once. Otherwise
  // the slot found for the tile is emptied before the animation starts.
  if (!ownRequest) {
    if (!ownHand_) {
      eng::logInfo("Warning: BottomPlayerCardsNode:playHandOutCardAnim handCardsNode == nil");
      finish();
      return;
    }
    const auto& drawn = ownHand_->getDrawCardNode();
    if (!drawn || !drawn->getCardData()) {
      finish();
      return;
    }
    if (auto held = ownHand_->getAutoDiscardCardNode(tile)) held->setCardData(std::nullopt);
  }
  throwing_ = true;
  if (!handNode_) {
    eng::logInfo("Warning: BottomPlayerCardsNode:playHandOutCardAnim handNode == nil");
    // Undone here because no throw will run to end the state set just above.
    throwing_ = false;
    finish();
    return;
  }
  // The gesture of the next throw is drawn now; this throw plays the one drawn last time.
  const int nextMode = drawHandMode(*area);
  nextMode_ = nextMode;

  // The carried tile starts at the screen's middle, half its height below the bottom edge, hence
  // out of sight.
  playThrow(*area, slot, *tile, nextMode, {kDesignWidth / 2, -handNode_->getContentSize().height / 2}, std::move(done));
}

void BottomPlayerCardsNode::thrownTileLanded(const std::shared_ptr<CardNode>& slot) {
  // Marked at landing rather than at the start, so the flag does not point at a slot whose tile is
  // still flying.
  outCardsNode_->setLastOutCardNode(slot);
}

}  // namespace mj
