/*
 * Turns a seat's flags and tile list into calls on the tile views in cardNodeArr_, whose last
 * entry is also drawCardNode_. init comes first: the hooks fill infoList_, one view is built per
 * entry, then the skin is set. After that resetData is the regular way in; it passes grey and
 * tiles to the views and ends in updateCardState, which picks the display states. The deal and the
 * win effect are timed actions on the group itself, with callbacks that hold weak references, so a
 * group that has gone is skipped.
 */
#include "app/views/seat/HandCardsNodeBase.h"

#include "app/uikit/UiKit.h"
#include "app/views/game/seat/SeatAnimations.h"
#include "app/views/seat/SeatViewReports.h"
#include "app/views/seat/TileViewServices.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"

namespace mj {

HandCardsNodeBase::HandCardsNodeBase(int direction, HandStates states) : direction_(direction), states_(states) {}

void HandCardsNodeBase::init() {
  infoList_.assign(kSlotCount, CardSlotInfo{});
  initPosInfo();
  initScaleInfo();
  initZorderInfo();
  initStateInfo();
  // The views copy position, scale, z-order and state out of infoList_ here, so the hooks above
  // have to be done by now; a later change to infoList_ does not move a view by itself.
  initLayout();
  setCardBackground(tileViewServices().currentCardBackground());
}

void HandCardsNodeBase::initStateInfo() {
  for (auto& slot : infoList_) slot.state = states_.showFall;
}

std::shared_ptr<CardNode> HandCardsNodeBase::newCardNode() { return CardNode::create(); }

// Returns the views in slot order, so index i here matches index i of infoList_; playDealAction
// relies on that pairing to send each tile home.
std::vector<std::shared_ptr<CardNode>> HandCardsNodeBase::addCardNodeArrWithConfig(
    const std::vector<CardSlotInfo>& slots) {
  std::vector<std::shared_ptr<CardNode>> nodes;
  nodes.reserve(slots.size());
  for (const auto& slot : slots) {
    auto node = newCardNode();
    node->setCardState(slot.state);
    node->setAnchorPoint({slot.anchorX, slot.anchorY});
    node->setPosition(slot.x, slot.y);
    node->setScale(slot.scale);
    addChild(node, slot.zorder);
    nodes.push_back(std::move(node));
  }
  return nodes;
}

void HandCardsNodeBase::initLayout() {
  cardNodeArr_ = addCardNodeArrWithConfig(infoList_);
  // An alias of the last view, not an extra one. Code that treats the draw slot differently finds
  // it by comparing pointers with this member.
  drawCardNode_ = cardNodeArr_.empty() ? nullptr : cardNodeArr_.back();
}

// Later conditions override earlier ones. An own hand that is both open and surrendered ends up
// shown, fallen and grey; another seat's hand takes show from needShow alone, and isEnd beats them
// all with shown, fallen and not grey.
void HandCardsNodeBase::resetData(const HandResetParams& p) {
  if (cardNodeArr_.empty()) return;
  bool show = false, stand = true, grey = false;
  if (p.isMingCard) {
    show = true;
    stand = false;
  }
  if (p.isSurred) {
    stand = false;
    grey = true;
  }
  if (p.isWined) stand = false;
  if (!selfInSeat_) {
    show = p.needShow;
    stand = false;
    grey = false;
  }
  if (p.isEnd) {
    show = true;
    stand = false;
    grey = false;
  }
  setLack(p.lack);
  setGray(grey);
  setHandCardDataArr(p.handCardDataArr);
  setCardStandAndShowState(stand, show);
}

void HandCardsNodeBase::clear() { setHandCardDataArr({}); }

// Fills from the right and empties the slots left over. A count of the form 3k+2 uses the draw
// slot, other counts stop at slot 13. With 5 tiles, last is 14, so slots 10 to 14 take tiles 1 to
// 5 and slot 9 gets index 0, meaning empty; with 4 tiles, slots 10 to 13 are used. An empty list
// clears all the slots.
void HandCardsNodeBase::setHandCardDataArr(const std::vector<CardData>& tiles) {
  if (cardNodeArr_.empty()) return;
  const int n = static_cast<int>(tiles.size());
  const int last = (n % 3 == 2) ? kSlotCount : kSlotCount - 1;  // 1-based last used slot
  // The loop below starts at slot 13 in this case and would leave the old drawn tile standing.
  // Emptying it also lets the next drawn tile drop in again.
  if (last < kSlotCount) drawCardNode_->setCardData(std::nullopt);
  for (int slot = last; slot >= 1; --slot) {
    const int index = n - (last - slot);  // 1-based list index
    std::optional<CardData> tile;
    if (index >= 1) tile = tiles[static_cast<std::size_t>(index - 1)];
    auto& node = cardNodeArr_[static_cast<std::size_t>(slot - 1)];
    // Tested before the new data is set, because only the change from empty to filled counts as a
    // draw; replacing one drawn tile by another plays nothing.
    if (node == drawCardNode_ && !node->getCardData() && tile) runDrawAction();
    node->setCardData(tile);
  }
}

void HandCardsNodeBase::setCardStandAndShowState(bool stand, bool show) {
  isCardStandState_ = stand;
  isCardShowState_ = show;
  updateCardState();
}

void HandCardsNodeBase::setIsCardStandState(bool stand) {
  isCardStandState_ = stand;
  updateCardState();
}

void HandCardsNodeBase::setIsCardShowState(bool show) {
  isCardShowState_ = show;
  updateCardState();
}

// Seat and pause limits act on local copies, so the stored flags survive and a later call with the
// pause lifted gives the earlier look again. setSelfInSeat and setIsPause, as defined in the base,
// only store their value; this has to be called for it to show.
void HandCardsNodeBase::updateCardState() {
  if (cardNodeArr_.empty()) return;
  bool stand = isCardStandState_;
  bool show = isCardShowState_;
  if (!selfInSeat_ || isPause_) stand = false;
  if (isPause_) show = false;
  int normal = 0, draw = 0;
  if (show && stand) {
    normal = states_.showStand;
    draw = states_.drawShowStand;
  } else if (show) {
    normal = states_.showFall;
    draw = states_.drawShowFall;
  } else if (stand) {
    normal = states_.hideStand;
    draw = states_.drawHideStand;
  } else {
    normal = states_.hideFall;
    draw = states_.drawHideFall;
  }
  for (auto& node : cardNodeArr_) node->setCardState(node == drawCardNode_ ? draw : normal);
}

void HandCardsNodeBase::setFallState() { setCardStandAndShowState(false, true); }

// Unlike setHandCardDataArr, this fills from the left: tile i goes to slot i and the remaining
// slots are emptied. Data goes straight to the views, so a 14th tile flies in with the others and
// does not play the drop-in.
void HandCardsNodeBase::playDealAction(const std::vector<CardData>& tiles, int order) {
  if (isPlayingDeal_) eng::logInfo("HandCardsNodeBase: a deal starts while another deal runs");
  isPlayingDeal_ = true;
  if (selfInSeat_) setCardStandAndShowState(true, direction_ == 0);
  else setCardStandAndShowState(false, false);

  const eng::Size screen = screenSize();
  // The tiles are children of this group, so the screen centre has to be converted into its
  // coordinates before it can serve as their start position.
  const eng::Vec2 start = convertToNodeSpace({screen.width / 2, screen.height / 2});
  for (int i = 1; i <= kSlotCount && i <= static_cast<int>(cardNodeArr_.size()); ++i) {
    auto& node = cardNodeArr_[static_cast<std::size_t>(i - 1)];
    const auto& slot = infoList_[static_cast<std::size_t>(i - 1)];
    node->setLackType(std::nullopt);
    std::optional<CardData> tile;
    if (i <= static_cast<int>(tiles.size())) tile = tiles[static_cast<std::size_t>(i - 1)];
    node->setCardData(tile);
    // A move left over from an earlier action would fight with the new one over position and
    // scale.
    node->stopAllActions();
    node->setScale(0);
    node->setPosition(start);
    // Integer division makes groups of four: slots 1 to 4 wait 0 s, 5 to 8 wait 0.4 s, 9 to 12
    // wait 0.8 s and the last two 1.2 s, plus 0.1 s per step of order.
    const double delay = ((i - 1) / 4) * 0.4 + order * 0.1;
    node->runAction(eng::Sequence::create({
        eng::DelayTime::create(delay),
        eng::Spawn::create({eng::MoveTo::create(0.15, {slot.x, slot.y}), eng::ScaleTo::create(0.15, slot.scale)}),
    }));
  }
  std::weak_ptr<HandCardsNodeBase> weak = weakSelfAs<HandCardsNodeBase>();
  // Runs on the group, so stopping the tiles' actions does not cancel it. With order 3 the last
  // tile lands at 1.2 + 0.3 + 0.15 = 1.65 s, just before this 1.7 s; longer delays above need a
  // longer wait here. The report follows 0.1 s later.
  runAction(eng::Sequence::create({
      eng::DelayTime::create(1.7),
      eng::CallFunc::create([weak] {
        auto self = weak.lock();
        if (!self) return;
        self->runAction(eng::Sequence::create({
            eng::DelayTime::create(0.1),
            eng::CallFunc::create([weak] {
              if (auto s = weak.lock()) s->playDealActionFinished();
            }),
        }));
      }),
  }));
}

void HandCardsNodeBase::playDealActionFinished() {
  // Cleared before the report, so a target that asks getIsPlayingDeal from inside it already sees
  // the deal as over.
  isPlayingDeal_ = false;
  auto target = getTarget();
  if (auto* report = mj::targetAs<HandCardsNodeDidFinishedDealAction>(target)) {
    report->handCardsNodeDidFinishedDealAction(*this);
  }
}

void HandCardsNodeBase::runDrawAction() {
  if (!drawCardNode_) return;
  std::weak_ptr<HandCardsNodeBase> weak = weakSelfAs<HandCardsNodeBase>();
  drawCardNode_->runDrawAction([weak] {
    auto self = weak.lock();
    if (!self) return;
    auto target = self->getTarget();
    if (auto* report = mj::targetAs<HandCardsNodeDidFinishedDrawCardAction>(target)) {
      report->handCardsNodeDidFinishedDrawCardAction(*self, *self->drawCardNode_);
    }
  });
}

void HandCardsNodeBase::setMask(bool mask) {
  mask_ = mask;
  // The draw slot is kept unmasked whatever the flag says, while setGray below does include it.
  for (auto& node : cardNodeArr_) node->setVisibleMask(node == drawCardNode_ ? false : mask);
}

void HandCardsNodeBase::setGray(bool gray) {
  gray_ = gray;
  for (auto& node : cardNodeArr_) node->setNumGray(gray);
}

void HandCardsNodeBase::setCardBackground(std::shared_ptr<CardBackgroundData> skin) {
  for (auto& node : cardNodeArr_) node->setCardBgData(skin);
}

std::shared_ptr<eng::Node> HandCardsNodeBase::newHuPaiAnim() {
  auto effect = SeatHuPaiAnim::create();
  effect->setName("SeatHuPaiAnim");
  return effect;
}

// Reacts only to a message whose targetDir is this seat's direction, and only if the draw slot
// holds a tile when the message arrives. A missing or non-boolean isRaVaravGame counts as false.
void HandCardsNodeBase::handleShowHuPaiAnim(const Value& msg) {
  if (msg["isRaVaravGame"].isBool() && msg["isRaVaravGame"].asBool()) return;
  if (!msg["targetDir"].isNumber() || msg["targetDir"].asInt() != direction_) return;
  if (!drawCardNode_ || !drawCardNode_->getCardData()) return;
  std::weak_ptr<CardNode> weakTile = drawCardNode_;
  std::weak_ptr<HandCardsNodeBase> weak = weakSelfAs<HandCardsNodeBase>();
  runAction(eng::Sequence::create({
      eng::DelayTime::create(0.5),
      eng::CallFunc::create([weak, weakTile] {
        auto self = weak.lock();
        auto tile = weakTile.lock();
        // Half a second has passed, so both the group and the tile may be gone by now.
        if (!self || !tile) return;
        auto effect = self->newHuPaiAnim();
        const auto& size = tile->getContentSize();
        effect->setPosition(size.width / 2, size.height / 2);
        tile->addChild(effect, 100);
      }),
  }));
}

void HandCardsNodeBase::onEnterTransitionFinish() {
  NodeBase::onEnterTransitionFinish();
  // The handler captures a plain this, so it must not outlive the node's time on screen;
  // onExitTransitionStart removes it again.
  regMsg(
      *this, [this](const MsgEvent& e) { handleShowHuPaiAnim(e.msg); }, "show_hupai_anim");
}

void HandCardsNodeBase::onExitTransitionStart() {
  unregAllMsg(*this);
  NodeBase::onExitTransitionStart();
}

}  // namespace mj
