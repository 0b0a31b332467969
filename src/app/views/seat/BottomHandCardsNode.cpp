/*
 * Turns touches on the player's own tiles into discard requests and keeps the row sorted, marked
 * and masked. A touch passes through began, move and end, which set the touched tile, then the
 * raised tile, then the first-tapped tile; a second tap, a single click or a release above the
 * hand ends in didSelectedDiscard. That method only reports to the target; the row itself changes
 * when discardWithCardNode or a fresh resetData is called. A refresh has to set the void suit and
 * the discard flags before the tiles, because the masks are worked out while the tiles are laid.
 * The lock release and the closing of the gap are delayed actions under one tag, so they are
 * cancelled together.
 */
#include "app/views/seat/BottomHandCardsNode.h"

#include "app/UpdateAgentFix.h"
#include "app/configs/EventConfig.h"
#include "app/configs/MjConfig.h"
#include "app/configs/SettingKeyConfig.h"
#include "app/views/seat/SeatViewReports.h"
#include "app/views/seat/TileViewServices.h"
#include "engine/Director.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"

namespace mj {

namespace {

using namespace MjConfig;

// Starting values only: applyDrawStates rewrites the four draw-slot fields whenever the seat or
// pause flag is set.
constexpr HandStates kOwnStates{kBottomHandStandShowState, kBottomHandStandShowState, kBottomHandFallShowState,
                                kBottomHandFallHideState,  kBottomHandStandShowState, kBottomHandStandShowState,
                                kBottomHandFallShowState,  kBottomHandStandShowState};
constexpr eng::Vec2 kDraftIdle{-100, -100};

// One timer for every own hand: starting it for one view cancels the pending one of another.
eng::TimerId& longSelectionTimer() {
  static eng::TimerId id = eng::kInvalidTimer;
  return id;
}

// Callers may cancel at any time, since an invalid id is skipped. The timer's own callback also
// resets the id, so a timer that has fired is not unscheduled again.
void cancelLongSelectionTimer() {
  auto& id = longSelectionTimer();
  if (id != eng::kInvalidTimer) eng::Director::instance().scheduler().unschedule(id);
  id = eng::kInvalidTimer;
}

}  // namespace

BottomHandCardsNode::BottomHandCardsNode() : HandCardsNodeBase(0, kOwnStates) {}

BottomHandCardsNode::~BottomHandCardsNode() = default;

std::shared_ptr<BottomHandCardsNode> BottomHandCardsNode::create() { return makeView<BottomHandCardsNode>(); }

void BottomHandCardsNode::init() {
  HandCardsNodeBase::init();
  std::weak_ptr<BottomHandCardsNode> weak = weakSelfAs<BottomHandCardsNode>();
  // The listener holds a weak reference so that it does not keep the hand alive. The result of
  // "began" is passed on as the answer to the touch; the other phases just return true.
  addNodeEventListener(*this, NODE_TOUCH_EVENT, [weak](const NodeTouchEvent& e) {
    auto self = weak.lock();
    if (!self) return false;
    const eng::Vec2 p{e.x, e.y};
    if (e.name == "began") return self->onTouchBegan(p);
    if (e.name == "moved") self->onTouchMove(p);
    else if (e.name == "ended") self->onTouchEnded(p);
    return true;
  });
}

void BottomHandCardsNode::initPosInfo() {
  for (int i = 0; i < kSlotCount; ++i) {
    auto& slot = infoList_[static_cast<std::size_t>(i)];
    // Slots run left to right in steps of 76: index 1 starts at 76, index 2 at 152. The last slot,
    // for the drawn tile, stands a further 15.2 to the right.
    slot.x = static_cast<float>(i) * kStep + (i == kSlotCount - 1 ? kDrawGap : 0.0f);
    slot.y = 0;
    slot.anchorX = 0;
    slot.anchorY = 0;
  }
  // This size is also the touch strip that insideHand tests, so it has to include the gap before
  // the draw slot.
  setContentSize({kSlotCount * kStep + kDrawGap, 106});
}

void BottomHandCardsNode::initScaleInfo() {
  for (auto& slot : infoList_) slot.scale = 1;
}

void BottomHandCardsNode::initZorderInfo() {
  for (auto& slot : infoList_) slot.zorder = 1;
}

void BottomHandCardsNode::initLayout() {
  HandCardsNodeBase::initLayout();
  draftingCardNode_ = CardNode::create(std::nullopt, kBottomHandStandShowState);
  draftingCardNode_->setVisible(false);
  draftingCardNode_->setPosition(kDraftIdle);
  // Depth 100 keeps the dragged copy above the slots, which sit at depth 1.
  addChild(draftingCardNode_, 100);
}

// For a seated player who is not paused, the draw slot stands even in the hidden variants, because
// the player sees their own tile. Otherwise it lies flat, and shown and hidden differ.
void BottomHandCardsNode::applyDrawStates() {
  if (selfInSeat_ && !isPause_) {
    states_.drawShowStand = kBottomHandStandShowState;
    states_.drawHideStand = kBottomHandStandShowState;
    states_.drawShowFall = kBottomHandFallShowState;
    states_.drawHideFall = kBottomHandStandShowState;
  } else {
    states_.drawShowStand = kBottomHandFallShowState;
    states_.drawHideStand = kBottomHandFallHideState;
    states_.drawShowFall = kBottomHandFallShowState;
    states_.drawHideFall = kBottomHandFallHideState;
  }
}

void BottomHandCardsNode::setSelfInSeat(bool v) {
  HandCardsNodeBase::setSelfInSeat(v);
  // Runs after the base setter because the states are chosen from the flag it stores.
  applyDrawStates();
}

void BottomHandCardsNode::setIsPause(bool v) {
  HandCardsNodeBase::setIsPause(v);
  applyDrawStates();
}

// A void suit that is unset or not above 0 means there is none, and an empty slot never counts as
// a void tile.
bool BottomHandCardsNode::isLackTile(const CardNode& node) const {
  return lack_ && *lack_ > 0 && node.getCardData() && node.getCardData()->getType() == *lack_;
}

void BottomHandCardsNode::resetData(const HandResetParams& p) {
  if (cardNodeArr_.empty()) return;
  const int n = static_cast<int>(p.handCardDataArr.size());
  if (showTingTips_) {
    // A tile count that leaves 2 on division by 3 (14, 11, 8) includes a drawn tile. While the
    // player is choosing a ready-hand discard from such a hand, the whole refresh is skipped, as
    // it would wipe the marks and masks being chosen from.
    if (!p.tingDict.empty() && n % 3 == 2) {
      eng::logInfo("正在选择听牌，不刷新了");
      return;
    }
    hideTingTips();
  }
  // In these states the player no longer picks a tile freely, so a touch or drag in progress is
  // dropped before the tiles change under it.
  if (p.isEnd || p.isWined || p.onlyEnableDiscardDrawCard) {
    clearTouched();
    setSelectedCardNode(nullptr);
    dragging_ = false;
    resetDraftingCardNode();
  }
  // The blocks below run from weak to strong and later ones overwrite earlier ones, so their order
  // matters. A surrendered hand, for example, is first set grey, and the end of the round then
  // sets grey back to false and shows the tiles.
  bool shown = true, standing = true, grey = false, touch = true, mask = false, tingList = false;
  if (p.onlyEnableDiscardDrawCard) {
    touch = false;
    mask = true;
    tingList = true;
  }
  if (p.isHost) touch = false;
  if (p.isSurred) {
    shown = true;
    standing = false;
    grey = true;
    touch = false;
    mask = false;
  }
  if (p.isWined) {
    standing = false;
    touch = false;
    tingList = false;
  }
  if (!selfInSeat_) {
    shown = p.needShow;
    standing = false;
    grey = false;
    touch = false;
    mask = false;
  }
  if (isPause_) {
    standing = false;
    touch = false;
  }
  if (p.isEnd) {
    shown = true;
    standing = false;
    grey = false;
    touch = false;
    mask = false;
  }
  static const MjTingDict kNoTing;
  // A hand that is masked, grey or closed to touch gets the empty table, which makes setTingState
  // remove the old marks.
  const auto& ting = (mask || grey || !touch) ? kNoTing : p.tingDict;

  // These flags and the void suit come before setHandCardDataArr, which reads them to decide which
  // tiles to mask.
  enableDiscard_ = p.enableDiscard;
  isHost_ = p.isHost;
  setLack(p.lack);
  setGray(grey);
  setHandCardDataArr(p.handCardDataArr);
  setEnableTouch(touch);
  setCardStandAndShowState(standing, shown);
  tingGroupMode_ = tingList;
  // With a void tile in hand, setHandCardDataArr has already set the masks tile by tile, and one
  // mask for the whole hand would overwrite them.
  if (!lastLackCardNode_) setMask(mask);
  setTingState(ting);
}

void BottomHandCardsNode::clear() {
  HandCardsNodeBase::clear();
  clearTouched();
  setSelectedCardNode(nullptr);
  setOldClickedCardNode(nullptr);
}

void BottomHandCardsNode::playDealAction(const std::vector<CardData>& tiles, int order) {
  HandCardsNodeBase::playDealAction(tiles, order);
  setEnableTouch(false);
  tingGroupMode_ = false;
  setMask(false);
  std::weak_ptr<BottomHandCardsNode> weak = weakSelfAs<BottomHandCardsNode>();
  for (int slot : {1, 5, 9, 13}) {
    // The integer division numbers the four batches 0 to 3, 0.4 s apart, and each place in the
    // order adds 0.1 s. Slot 9 with order 2 gives 2 * 0.4 + 0.2 = 1.0 s.
    const double delay = ((slot - 1) / 4) * 0.4 + order * 0.1;
    runAction(eng::Sequence::create({
        eng::DelayTime::create(delay),
        eng::CallFunc::create([weak] {
          if (weak.lock()) tileViewServices().playSound("fapai");
        }),
    }));
  }
}

void BottomHandCardsNode::setHandCardDataArr(const std::vector<CardData>& tiles) {
  if (cardNodeArr_.empty()) return;
  // Both the touched node and its tile are kept from before the base call, which may put another
  // tile into the same node.
  const auto touched = touchedCardNode_;
  const std::optional<CardData> touchedTile = touched ? touched->getCardData() : std::nullopt;
  HandCardsNodeBase::setHandCardDataArr(tiles);
  const int n = static_cast<int>(tiles.size());
  // The draw slot counts only when the hand holds a drawn tile: 14 tiles use every slot, 13 leave
  // out the last.
  const int last = (n % 3 == 2) ? kSlotCount : kSlotCount - 1;
  lastLackCardNode_.reset();
  for (int slot = last; slot >= 1; --slot) {
    const auto& node = cardNodeArr_[static_cast<std::size_t>(slot - 1)];
    // The tile under the finger has changed, so the touch is dropped; otherwise releasing it could
    // discard a tile the player never picked.
    if (touched && node == touched && node->getCardData() != touchedTile) {
      resetDraftingCardNode();
      clearTouched();
      setSelectedCardNode(nullptr);
      dragging_ = false;
    }
    // The walk goes from right to left, so the first match is the rightmost void tile.
    if (!lastLackCardNode_ && isLackTile(*node)) lastLackCardNode_ = node;
  }
  if (!lastLackCardNode_) return;
  // A raised tile of another suit is about to be masked, so it is lowered first.
  if (enableDiscard_ && selectedCardNode_ && !isLackTile(*selectedCardNode_)) setSelectedCardNode(nullptr);
  // The void suit must go first: everything else is masked while the player may discard.
  for (int slot = 1; slot <= last; ++slot) {
    const auto& node = cardNodeArr_[static_cast<std::size_t>(slot - 1)];
    node->setVisibleMask(node->getCardData() && !isLackTile(*node) && enableDiscard_ && !isHost_);
  }
}

void BottomHandCardsNode::setFallState() {
  setCardStandAndShowState(false, true);
  setMask(false);
  tingGroupMode_ = false;
}

// A tile is marked when discarding it leaves at least one wait. An empty dictionary therefore
// clears every mark.
void BottomHandCardsNode::setTingState(const MjTingDict& tingDict) {
  for (auto& node : cardNodeArr_) {
    const auto& tile = node->getCardData();
    const TileMask* waits = tile ? tingDict.find(tile->getId()) : nullptr;
    node->setShowTingMark(waits && !waits->empty());
  }
}

// Relies on marks already set by setTingState: every unmarked tile is masked, and masked tiles
// refuse touch, which leaves only the ready-hand discards to pick.
void BottomHandCardsNode::showTingTips() {
  showTingTips_ = true;
  for (auto& node : cardNodeArr_) node->setVisibleMask(!node->isShowTingMark());
}

void BottomHandCardsNode::hideTingTips() {
  showTingTips_ = false;
  for (auto& node : cardNodeArr_) {
    node->setShowTingMark(false);
    node->setVisibleMask(false);
  }
}

void BottomHandCardsNode::tingWithCardNode(const std::shared_ptr<CardNode>& tile) {
  // The tips go first, so the mask of the declared hand stays on until the next reset.
  if (showTingTips_) hideTingTips();
  setMask(true);
  discardWithCardNode(tile);
}

void BottomHandCardsNode::discardWithCardNode(const std::shared_ptr<CardNode>& tile) {
  if (showTingTips_) hideTingTips();
  // Without a drawn tile nothing is removed.
  if (!tile || !drawCardNode_ || !drawCardNode_->getCardData()) return;
  tile->setCardData(std::nullopt);
  // Discarding the drawn tile leaves no gap in the row, so nothing has to move.
  if (tile == drawCardNode_) return;
  std::weak_ptr<BottomHandCardsNode> weak = weakSelfAs<BottomHandCardsNode>();
  runTimedStep(0.2, [weak] {
    if (auto self = weak.lock()) self->rearrangeAfterDiscard();
  });
}

// Inserts the drawn tile in one walk from right to left, where gap is the open slot and carried
// the tile still to be placed. With 2, 5, empty, 9 and a drawn 3: 9 stays, 5 moves into the gap,
// and 3 lands in front of it, giving 2, 3, 5, 9. With 2, empty, 5, 9 and a drawn 7: 7 takes the
// place of 5, and 5 is carried on into the gap, giving 2, 5, 7, 9.
void BottomHandCardsNode::rearrangeAfterDiscard() {
  std::optional<CardData> carried = drawCardNode_->getCardData();
  drawCardNode_->setCardData(std::nullopt);
  if (!carried) return;
  CardNode* gap = nullptr;
  for (int slot = kSlotCount - 1; slot >= 1; --slot) {
    CardNode& node = *cardNodeArr_[static_cast<std::size_t>(slot - 1)];
    const std::optional<CardData> tile = node.getCardData();
    if (tile) {
      if (compareCardData(*tile, *carried)) {
        if (gap) {
          gap->setCardData(carried);
          carried.reset();
          gap = nullptr;
          break;
        }
        // No gap has been met yet, so the open slot lies further left: the carried tile settles
        // here and the smaller one travels on.
        node.setCardData(carried);
        carried = tile;
      } else if (gap) {
        gap->setCardData(tile);
        node.setCardData(std::nullopt);
        gap = &node;
      }
    } else if (gap) {
      // A second empty slot means no tiles follow directly to the left, so the carried tile goes
      // into the gap.
      gap->setCardData(carried);
      carried.reset();
      gap = nullptr;
      break;
    } else {
      gap = &node;
    }
  }
  // Reached with a gap when the walk ran past slot 1, as when the carried tile is the smallest.
  if (gap && carried) gap->setCardData(carried);
}

// Strict "a stands left of b". Void tiles go to the right end whatever their ids: with void suit
// 1, any tile of suit 3 comes before any of suit 1. Within a suit, or with no void suit, the id
// decides, and equal ids give false.
bool BottomHandCardsNode::compareCardData(const CardData& a, const CardData& b) const {
  if (lack_ && *lack_ > 0 && a.getType() != b.getType()) {
    if (a.getType() == *lack_) return false;
    if (b.getType() == *lack_) return true;
  }
  return a.getId() < b.getId();
}

std::shared_ptr<CardNode> BottomHandCardsNode::getAutoDiscardCardNode(const std::optional<CardData>& tile) const {
  if (!tile || !drawCardNode_ || !drawCardNode_->getCardData()) return nullptr;
  // The draw slot is tried first, so with duplicates the drawn one goes and the row need not be
  // rearranged.
  if (drawCardNode_->getCardData()->getId() == tile->getId()) return drawCardNode_;
  for (const auto& node : cardNodeArr_) {
    if (node->getCardData() && node->getCardData()->getId() == tile->getId()) return node;
  }
  return nullptr;
}

void BottomHandCardsNode::runTimedStep(double delay, std::function<void()> step) {
  auto action = eng::Sequence::create({eng::DelayTime::create(delay), eng::CallFunc::create(std::move(step))});
  action->setTag(kTimedStepTag);
  runAction(action);
}

// Loops because the lock release and a rearrangement can be pending under the same tag at once.
void BottomHandCardsNode::cancelTimedSteps() {
  while (getActionByTag(kTimedStepTag)) stopActionByTag(kTimedStepTag);
}

bool BottomHandCardsNode::didSelectedDiscard(const std::shared_ptr<CardNode>& tile) {
  if (!drawCardNode_ || !drawCardNode_->getCardData()) {
    // An empty draw slot means the discard has gone through, so the lock is lifted early. A
    // rearrangement cancelled along with it loses nothing, since it does nothing without a drawn
    // tile.
    if (discardLock_) {
      cancelTimedSteps();
      discardLock_ = false;
    }
    return false;
  }
  if (discardLock_ || !tile) return false;
  // Set before the target is told, so that a quick further tap within the next second cannot
  // report a second discard.
  discardLock_ = true;
  setOldClickedCardNode(nullptr);
  std::weak_ptr<BottomHandCardsNode> weak = weakSelfAs<BottomHandCardsNode>();
  runTimedStep(1.0, [weak] {
    if (auto self = weak.lock()) self->discardLock_ = false;
  });
  tile->setBounce(false, false);
  auto target = getTarget();
  if (auto* report = mj::targetAs<HandCardsNodeDidSelectedDiscard>(target)) {
    report->handCardsNodeDidSelectedDiscard(*this, *tile);
  }
  return true;
}

void BottomHandCardsNode::resetDraftingCardNode() {
  if (!draftingCardNode_ || !draftingCardNode_->isVisible()) return;
  draftingCardNode_->setVisible(false);
  draftingCardNode_->setPosition(kDraftIdle);
  draftingCardNode_->setCardData(std::nullopt);
}

bool BottomHandCardsNode::isSingleClickMode() const {
  return tileViewServices().getSetting(kClickDiscard, Value(false)).truthy();
}

// Despite the name, masked and disabled tiles are returned too; callers check those themselves.
// Empty slots are skipped.
std::shared_ptr<CardNode> BottomHandCardsNode::getEnableTouchCardNodeWithWorldPoint(eng::Vec2 world) const {
  for (const auto& node : cardNodeArr_) {
    if (node->getCardData() && node->isTouchWithWorldPoint(world)) return node;
  }
  return nullptr;
}

void BottomHandCardsNode::clearTouched() {
  if (touchedCardNode_) touchedCardNode_->setBeTouch(false);
  touchedCardNode_.reset();
}

void BottomHandCardsNode::setTouchedCardNode(const std::shared_ptr<CardNode>& tile) {
  if (tile == touchedCardNode_) return;
  clearTouched();
  // The old touch is already cleared here, so a refused tile leaves nothing touched.
  if (!tile || tile->isVisibleMask() || !tile->enableTouch()) return;
  if (discardLock_) return;
  touchedCardNode_ = tile;
  tile->setBeTouch(true);
}

void BottomHandCardsNode::setSelectedCardNode(const std::shared_ptr<CardNode>& tile) {
  if (!tile && !selectedCardNode_) return;
  // Only a tile that is still raised is skipped. One that was lowered, as didSelectedDiscard does,
  // is raised again with its sound.
  if (tile && tile == selectedCardNode_ && tile->isBounce()) return;
  if (tile) tileViewServices().playSound("choose");
  if (selectedCardNode_) selectedCardNode_->setBounce(false, false);
  selectedCardNode_ = tile;
  if (tile) tile->setBounce(true, false);
  else setOldClickedCardNode(nullptr);
  auto target = getTarget();
  if (auto* report = mj::targetAs<HandCardsNodeDidSelectedCard>(target)) {
    report->handCardsNodeDidSelectedCard(*this, tile.get());
  }
}

void BottomHandCardsNode::setOldClickedCardNode(const std::shared_ptr<CardNode>& tile) {
  oldClickedCardNode_ = tile;
  // Comes before the null test, so passing null is the way to stop the timer.
  cancelLongSelectionTimer();
  if (!tile) return;
  longSelectionTimer() = eng::Director::instance().scheduler().scheduleOnce(
      [] {
        // The callback captures nothing, so it may fire after the hand is gone.
        longSelectionTimer() = eng::kInvalidTimer;
        sendMsg(EVENT_SEAT_SELECT_CARD_LONG_TIME);
      },
      1.0);
}

void BottomHandCardsNode::setEnableTouch(bool on) {
  enableTouch_ = on;
  if (!on) setSelectedCardNode(nullptr);
}

// Gives the world height of local y 50, about the middle of the 106-point strip. It is computed
// once and kept, so the first call must come when the hand is already in its place.
float BottomHandCardsNode::getTouchY() {
  if (!touchY_) touchY_ = convertToWorldSpace({0, 50}).y;
  return *touchY_;
}

bool BottomHandCardsNode::insideHand(eng::Vec2 world) const {
  const eng::Vec2 p = convertToNodeSpace(world);
  const auto& size = getContentSize();
  if (p.x >= 0 && p.y >= 0 && p.x <= size.width && p.y <= size.height) return true;
  // A raised tile stands partly above the hand's strip; its top is as much the tile as the rest.
  return selectedCardNode_ && selectedCardNode_->isBounce() && selectedCardNode_->isTouchWithWorldPoint(world);
}

bool BottomHandCardsNode::onTouchBegan(eng::Vec2 p) {
  clearTouched();
  // Still dragging here means the previous touch never reached its end phase, so its leftovers are
  // cleared.
  if (dragging_) {
    setSelectedCardNode(nullptr);
    dragging_ = false;
  }
  resetDraftingCardNode();
  // Both flags are tested because the ready-hand group mode still needs the touch although single
  // tiles are closed.
  if (!enableTouch_ && !tingGroupMode_) {
    setSelectedCardNode(nullptr);
    return false;
  }
  std::shared_ptr<CardNode> found;
  if (insideHand(p)) {
    // In this mode the whole strip acts as one button: the target is told and no tile is followed.
    if (tingGroupMode_) {
      setSelectedCardNode(nullptr);
      auto target = getTarget();
      if (auto* report = mj::targetAs<HandCardsNodeDidClickedTing>(target)) report->handCardsNodeDidClickedTing(*this);
      return false;
    }
    // Uses the finger's x but the fixed height, so a touch anywhere in the strip's height, or on
    // the top of a raised tile, finds the tile of that column.
    found = getEnableTouchCardNodeWithWorldPoint({p.x, getTouchY()});
  }
  if (found && found->enableTouch() && !found->isVisibleMask()) {
    setTouchedCardNode(found);
    return true;
  }
  setSelectedCardNode(nullptr);
  clearTouched();
  return false;
}

void BottomHandCardsNode::onTouchMove(eng::Vec2 p) {
  if (tingGroupMode_) {
    setSelectedCardNode(nullptr);
    clearTouched();
    return;
  }
  if (dragging_ && selectedCardNode_) {
    // The raised tile drops while it is dragged, but the first tap stays: a drag let go inside
    // the hand on the first-tap tile is its second tap. A finger that moves a point or two during
    // the second tap (or rests below the raised picture, where the tile stood) would otherwise
    // start the tap count again and the discard would be lost. The long-selection signal stays
    // off: nothing stands raised.
    const auto firstTap = oldClickedCardNode_;
    setSelectedCardNode(nullptr);
    // Assigned directly because the setter would start the one-second timer.
    oldClickedCardNode_ = firstTap;
  }
  if (!touchedCardNode_ || !touchedCardNode_->getCardData()) return;
  if (insideHand(p)) {
    // Inside the hand a drag begins only once the finger leaves the touched tile; after that the
    // copy follows it everywhere, even back over that tile.
    if (getEnableTouchCardNodeWithWorldPoint(p) != touchedCardNode_ || dragging_) {
      showDraftingCardNode(*touchedCardNode_->getCardData(), p);
    }
  } else {
    showDraftingCardNode(*touchedCardNode_->getCardData(), p);
  }
}

void BottomHandCardsNode::onTouchEnded(eng::Vec2 p) {
  if (tingGroupMode_) {
    setSelectedCardNode(nullptr);
    clearTouched();
    return;
  }
  const bool wasDragging = dragging_;
  dragging_ = false;
  auto target = getTarget();
  // When the target forbids discards the touched tile is forgotten, so a release above the hand
  // throws nothing.
  if (auto* query = mj::targetAs<GetEnableDiscard>(target); query && !query->getEnableDiscard()) {
    resetDraftingCardNode();
    clearTouched();
  }
  std::shared_ptr<CardNode> clicked;
  if (insideHand(p)) {
    resetDraftingCardNode();
    clicked = touchedCardNode_ ? touchedCardNode_ : getEnableTouchCardNodeWithWorldPoint(p);
    clearTouched();
  } else if (p.y > 0) {
    // Released outside the hand but above the screen's lower edge: this is the drag that discards.
    resetDraftingCardNode();
    if (touchedCardNode_ && !touchedCardNode_->isVisibleMask()) {
      auto tile = touchedCardNode_;
      clearTouched();
      didSelectedDiscard(tile);
      return;
    }
  } else {
    resetDraftingCardNode();
    // Released at or below the lower edge, which counts as a tap on the touched tile and not as a
    // throw.
    clicked = touchedCardNode_;
    clearTouched();
  }
  if (clicked && clicked != selectedCardNode_ && clicked->enableTouch() && !clicked->isVisibleMask()) {
    setSelectedCardNode(clicked);
  }
  if (selectedCardNode_) cardOnClicked(clicked, wasDragging);
}

// The first tap on a tile has just raised it and is remembered here; a second tap finds the same
// tile and discards it. Tapping A and then B only makes B the new first tap.
void BottomHandCardsNode::cardOnClicked(const std::shared_ptr<CardNode>& tile, bool wasDragging) {
  if (!tile || !tile->enableTouch()) {
    setOldClickedCardNode(nullptr);
    return;
  }
  // A drag let go inside the hand is not a single click, so the player can still change their mind
  // in this mode.
  if (isSingleClickMode() && !wasDragging) {
    didSelectedDiscard(tile);
    setOldClickedCardNode(nullptr);
  } else if (tile == oldClickedCardNode_) {
    didSelectedDiscard(tile);
  } else {
    setOldClickedCardNode(tile);
  }
  sendMsg(EVENT_SEAT_CLICK_CARD);
}

void BottomHandCardsNode::showDraftingCardNode(const CardData& tile, eng::Vec2 world) {
  dragging_ = true;
  draftingCardNode_->setPosition(convertToNodeSpace(world));
  auto& services = tileViewServices();
  bool changed = false;
  if (services.getSetting(kDidDraftedCard, Value(0)).asInt(0) == 0 && services.isOnlineTable()) {
    services.setSetting(kDidDraftedCard, Value(1));
    changed = true;
  }
  if (services.getSetting(kFirstDraftDiscard, Value(true)).truthy()) {
    services.setSetting(kFirstDraftDiscard, Value(false));
    changed = true;
  }
  // Finger moves call this again and again, so settings are saved only when one of the two flags
  // has just flipped.
  if (changed) services.saveSettingsSoon();
  // The tile is set once per drag, when the copy appears; later moves only shift its position.
  if (!draftingCardNode_->isVisible()) {
    draftingCardNode_->setCardData(tile);
    draftingCardNode_->setVisible(true);
  }
}

}  // namespace mj
