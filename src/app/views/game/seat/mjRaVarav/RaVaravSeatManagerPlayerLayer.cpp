/*
 * Draws the marks at each seat, the action effects and the payment animations over the table. init
 * builds one node of each kind per direction, and seat resets then switch them from the seat data.
 * Payments run as a chain instead: showRealTimeSettleArr appends steps to queue_, and a step
 * starts the next one when its last plate finishes. queue_ and showRealTimeSettling_ hold the
 * chain's state and are reset together when it stops. XueZhanDaoDi adds win-end flags and sends
 * the messages that light or clear the fire on the heads, listening to two game events from
 * entering the screen until leaving it.
 */
#include "app/views/game/seat/mjRaVarav/RaVaravSeatManagerPlayerLayer.h"

#include "app/DisplayTable.h"
#include "app/configs/ChargeStatusConfig.h"
#include "app/configs/EventConfig.h"
#include "app/configs/IdConfig.h"
#include "app/configs/MjActionConfig.h"
#include "app/engineExt/DisplayFactories.h"
#include "app/uikit/UiKit.h"
#include "app/utils/Log.h"
#include "app/views/game/heads/GameManagerPlayerLayer.h"
#include "app/views/game/heads/GameSpeaker.h"
#include "app/views/game/seat/GameSeatLayerBase.h"
#include "app/views/game/seat/SeatAnimations.h"
#include "engine/actions/Actions.h"

namespace mj {
namespace {

// Looks up without inserting, so a direction that has no seat at this table gives a null node;
// callers test for that instead of checking the direction first.
template <class Map>
auto partOf(const Map& map, int direction) -> typename Map::mapped_type {
  auto it = map.find(direction);
  return it == map.end() ? nullptr : it->second;
}

Value directionList(const std::vector<int>& directions) {
  Value list = Value::list();
  for (int d : directions) list.push(d);
  return list;
}

}  // namespace

// ---- places

SeatManagerPlayerLayer::Place RaVaravSeatManagerPlayerLayer::getSeatPoint(int direction) {
  // The bottom seat is the default, so an unknown direction lands there as well. Left and right
  // mirror each other around x = 569: (202 + 936) / 2 = 569.
  switch (direction) {
    case kRightIndex: return {{936, 376}, 1.0f};
    case kTopIndex: return {{569, 528}, 1.0f};
    case kLeftIndex: return {{202, 376}, 1.0f};
    default: return {{569, 242}, 1.0f};
  }
}

float RaVaravSeatManagerPlayerLayer::getLackFlyStartScale(int direction) {
  switch (direction) {
    case kRightIndex:
    case kLeftIndex: return 1.3f;
    case kTopIndex: return 1.2f;
    default: return 1.4f;
  }
}

SeatManagerPlayerLayer::Place RaVaravSeatManagerPlayerLayer::getLackNodeCenter(int direction) {
  // The top-left corner of the head, 10 head-scaled points in from each side.
  const Rect head = getHeadNodeRect(direction);
  // The side is used as it is and only the inset of 10 is scaled. A head centred at (200, 300)
  // with side 100 and scale 0.8 gives x = 200 - 50 + 8 = 158 and y = 300 + 50 - 8 = 342.
  const float half = head.side / 2.0f;
  return {{head.centre.x - half + 10.0f * head.scale, head.centre.y + half - 10.0f * head.scale}, head.scale};
}

// ---- layout

void RaVaravSeatManagerPlayerLayer::init() {
  // The base runs first because everything below hangs on its root node and direction list.
  SeatManagerPlayerLayer::init();
  addPlist(kMarksSheet);
  const auto& root = getRootNode();
  auto container = [&root](const char* name, int z) {
    auto node = eng::Node::create();
    node->setName(name);
    root->addChild(node, z);
    return node;
  };
  auto lacks = container("lackNodes", 1);
  auto lackings = container("lackingNodes", 1);
  auto charges = container("chargeNodes", 1);
  // Depth 4 keeps a flying suit above the flags, words and charge marks, whose containers stand at
  // depth 1 of the same root.
  auto flies = container("lackFlyNodes", 4);
  auto giveUps = eng::Node::create();
  giveUps->setName("giveUpNodes");
  // This container is a child of the layer itself, not of the root node, so hiding or moving the
  // root does not touch the give-up flags.
  addChild(giveUps, 1);
  for (int direction : getDirectionList()) {
    const Place flag = getLackNodeCenter(direction);
    auto lack = SeatLackNode::create();
    lack->setPosition(flag.point);
    lack->setScale(flag.scale);
    lacks->addChild(lack, 3);
    lackNodes_[direction] = lack;

    const Place seat = getSeatPoint(direction);
    auto lacking = SeatLackingNode::create();
    lacking->setPosition(seat.point);
    lackings->addChild(lacking, 4);
    lackingNodes_[direction] = lacking;

    auto charge = SeatChargeStatusNode::create();
    charge->setPosition(seat.point);
    charges->addChild(charge, 4);
    chargeNodes_[direction] = charge;

    auto giveUp = SeatGiveUpFlagNode::create();
    giveUp->setPosition(seat.point);
    giveUp->setVisible(false);
    giveUps->addChild(giveUp, 4);
    giveUpNodes_[direction] = giveUp;

    // The flight runs from the seat point to the flag's corner and shrinks on the way: for the
    // bottom seat with a flag scale of 1 it goes from 1.4 to 0.35. Both ends are fixed here, so a
    // head that moves later would need a new fly node.
    auto fly = SeatLackFlyAnimateNode::create({seat.point.x, seat.point.y, getLackFlyStartScale(direction)},
                                              {flag.point.x, flag.point.y, 0.35f * flag.scale});
    flies->addChild(fly, 4);
    flyNodes_[direction] = fly;
  }
  // Called for its side effect: the centre node is created now, and later calls return the same
  // one.
  getCenterActionAnimateNode();
  initRealTimeSettleAnimateNode();
  // The plates stand on the seat points, at full size.
  for (int direction : getDirectionList()) {
    if (auto plate = getRealTimeSettleAnimateNode(direction)) {
      const Place seat = getSeatPoint(direction);
      plate->setPosition(seat.point);
      plate->setScale(seat.scale);
    }
  }
}

std::shared_ptr<SeatRealTimeSettleAnimateNode> RaVaravSeatManagerPlayerLayer::newRealTimeSettleAnimateNode() {
  return SeatRealTimeSettleAnimateNode::create();
}

std::shared_ptr<SeatLackNode> RaVaravSeatManagerPlayerLayer::getLackNode(int d) const { return partOf(lackNodes_, d); }
std::shared_ptr<SeatLackingNode> RaVaravSeatManagerPlayerLayer::getLackingNode(int d) const {
  return partOf(lackingNodes_, d);
}
std::shared_ptr<SeatChargeStatusNode> RaVaravSeatManagerPlayerLayer::getChargeStatusNode(int d) const {
  return partOf(chargeNodes_, d);
}
std::shared_ptr<SeatGiveUpFlagNode> RaVaravSeatManagerPlayerLayer::getGiveUpFlagNode(int d) const {
  return partOf(giveUpNodes_, d);
}
std::shared_ptr<SeatLackFlyAnimateNode> RaVaravSeatManagerPlayerLayer::getLackFlyAnimateNode(int d) const {
  return partOf(flyNodes_, d);
}

void RaVaravSeatManagerPlayerLayer::hideLackNode() {
  for (auto& [d, node] : lackNodes_) node->clear();
}
void RaVaravSeatManagerPlayerLayer::hideLackingNode() {
  for (auto& [d, node] : lackingNodes_) node->hide();
}
void RaVaravSeatManagerPlayerLayer::hideChargeStatusNode() {
  for (auto& [d, node] : chargeNodes_) node->hide();
}
void RaVaravSeatManagerPlayerLayer::hideGiveUpFlagNode() {
  for (auto& [d, node] : giveUpNodes_) node->clear();
}

// hideVariantMarks is the hook for marks that a derived table adds, so a new kind of mark has to
// be cleared there or here to vanish at the deal.
void RaVaravSeatManagerPlayerLayer::hideAllMarks() {
  hideLackNode();
  hideLackingNode();
  hideChargeStatusNode();
  hideTingFlagNode();
  hideGiveUpFlagNode();
  hideVariantMarks();
}

void RaVaravSeatManagerPlayerLayer::clear() { hideAllMarks(); }

// ---- resets

void RaVaravSeatManagerPlayerLayer::setIsDealing(bool dealing) {
  // Compared before the base call, which may change the stored value. Setting true twice therefore
  // clears the marks only the first time.
  const bool changed = dealing != getIsDealing();
  SeatManagerPlayerLayer::setIsDealing(dealing);
  // The deal of a new hand starts with every mark of the last one gone.
  if (changed && dealing) hideAllMarks();
}

void RaVaravSeatManagerPlayerLayer::resetSeatData(const SeatData::Ptr& seat, bool isDeal) {
  // While dealing, the whole reset is skipped, the base part included, so marks cleared at the
  // start of the deal cannot come back from seat data in between.
  if (getIsDealing()) return;
  SeatManagerPlayerLayer::resetSeatData(seat, isDeal);
  resetVariantMarks(seat);
  // Without a seat each direction has no cards below, so the loop runs through and takes the marks
  // off rather than leaving old ones standing.
  const int state = seat ? seat->getStatus() : -1;
  const std::int64_t self = seat ? seat->getSelfUid() : 0;
  for (int direction : getDirectionList()) {
    auto cards = seat ? seat->getPlayerCardsDataWithDirection(direction) : nullptr;
    // Lack flags: in the void-suit phase nobody sees another player's choice.
    std::optional<int> lack = cards ? cards->getLack() : std::nullopt;
    // Because another player's flag stays empty through this phase, the first reset after it finds
    // no lack on the flag and lets the suit fly in. The own choice is shown at once.
    if (state == kSeatLack && (!cards || cards->getUid() != self)) lack.reset();
    showLack(direction, lack.value_or(0) > 0 ? *lack : 0);
    // showLack does nothing with 0 on an empty flag and would store 0 on a filled one, so a
    // missing lack is written here as no value at all.
    if (!lack) getLackNode(direction)->setLack(std::nullopt);
    // Choosing words above the others while they choose.
    if (auto word = getLackingNode(direction)) {
      if (state == kSeatLack && !getIsPause() && cards && cards->getUid() != self) {
        word->show();
      } else {
        word->hide();
      }
    }
    if (auto charge = getChargeStatusNode(direction)) {
      // Charging shows only in play, while the give-up flag below follows the player's status in
      // any phase. Both read the same single status, so one player cannot have the two together.
      if (state == kSeatPlaying && cards && cards->getChargeStatus() == ChargeStatus::kCharge) {
        charge->show();
      } else {
        charge->hide();
      }
    }
    if (auto giveUp = getGiveUpFlagNode(direction)) {
      giveUp->setVisible(cards && cards->getChargeStatus() == ChargeStatus::kGiveUp);
    }
  }
}

void RaVaravSeatManagerPlayerLayer::showLack(int direction, int suit) {
  auto flag = getLackNode(direction);
  if (!flag) return;
  // An empty flag gets its suit by flight and is filled only when the flight reports back. A flag
  // that already holds a lack is overwritten directly, so a repeated reset with the same suit does
  // not fly again.
  if (!flag->getLack() && suit > 0) {
    auto fly = getLackFlyAnimateNode(direction);
    if (!fly) {
      flag->setLack(suit);
      return;
    }
    // The callback holds the flag weakly, so a flight that outlives the flag neither keeps it
    // alive nor touches it.
    std::weak_ptr<SeatLackNode> weakFlag = flag;
    fly->playAnim(suit, [weakFlag, suit](SeatLackFlyAnimateNode&) {
      if (auto f = weakFlag.lock()) f->setLack(suit);
    });
    return;
  }
  if (flag->getLack() || suit > 0) flag->setLack(suit);
}

// ---- action effects

void RaVaravSeatManagerPlayerLayer::showAction(const SeatData::Ptr& seat, const SeatActionData::Ptr& action) {
  if (!seat || !action) {
    SeatManagerPlayerLayer::showAction(seat, action);
    return;
  }
  const std::int64_t actor = action->getUid();
  switch (action->getAction()) {
    case MjAction::kChowWin:
    case MjAction::kDrawWin:
    case MjAction::kQiangGangWin:
    case MjAction::kDiscardGangWin:
    case MjAction::kWin: {
      // One action can carry several winners. If two players win on one discard, both get the word
      // and the flash, but didShowWinEffect runs once after the loop.
      bool flagged = false;
      for (const SeatWinData& win : action->getWinDataArr()) {
        const auto code = static_cast<MjAction>(win.getAction());
        // This kind of win shows the word only: it skips the flash and leaves flagged false, so an
        // action holding nothing else never reaches didShowWinEffect.
        if (code == MjAction::kGangDrawWin) {
          playWord(win.getUid(), "node_table_zimo_fonts");
          continue;
        }
        playWord(win.getUid(), code == MjAction::kDrawWin ? "node_table_zimo_fonts" : "node_table_hu_fonts");
        // The winner's won tile flashes; the discard that was won on is not flagged.
        postSeatAnim("show_hupai_anim", directionOf(win.getUid()));
        flagged = true;
      }
      if (flagged) didShowWinEffect(seat);
      break;
    }
    case MjAction::kChowGang:
    case MjAction::kMingGang: {
      playWord(actor, "node_table_gang_fonts");
      playGuaFengAnim();
      std::optional<int> card;
      // The card id goes along only for kMingGang; for kChowGang the message carries an empty
      // optional.
      if (action->getAction() == MjAction::kMingGang) card = action->getFirstCardId();
      postSeatAnim("show_shangpai_anim", directionOf(actor), card);
      break;
    }
    case MjAction::kAnGang:
      playWord(actor, "node_table_angang_fonts");
      playXiaYuAnim();
      postSeatAnim("show_shangpai_anim", directionOf(actor));
      break;
    default: SeatManagerPlayerLayer::showAction(seat, action); break;
  }
}

std::shared_ptr<eng::Node> RaVaravSeatManagerPlayerLayer::getCenterActionAnimateNode() {
  // Built on first use and kept, so the effects share one parent at the table's centre.
  if (!centerNode_) {
    centerNode_ = eng::Node::create();
    centerNode_->setName("centerActionAnimate");
    centerNode_->setPosition(static_cast<float>(displayTable.cx), static_cast<float>(displayTable.cy));
    getRootNode()->addChild(centerNode_, 1);
  }
  return centerNode_;
}

void RaVaravSeatManagerPlayerLayer::playCenterAnim(const std::shared_ptr<eng::Node>& anim) {
  // Against the screen's extra width, so the animation covers the screen.
  const float extra = screenSize().width - static_cast<float>(displayTable.width);
  // The position is relative to the centre node. On a screen 200 points wider than the table the
  // animation moves 100 to the left; at equal widths it stays at 0.
  anim->setPosition(-extra / 2.0f, 0.0f);
  getCenterActionAnimateNode()->addChild(anim, 10);
}

void RaVaravSeatManagerPlayerLayer::playGuaFengAnim() { playCenterAnim(RaVaravGuaFengAnim::create()); }
void RaVaravSeatManagerPlayerLayer::playXiaYuAnim() { playCenterAnim(RaVaravXiaYuAnim::create()); }

// ---- the payments

double RaVaravSeatManagerPlayerLayer::getSettleDelayTime() const {
  // The step being played has already left the queue, hence the + 1: three steps with the first
  // one running leave 2 queued and give 3 step times. An existing but empty queue still means one
  // step is running; no queue means 0.
  return queue_ ? (static_cast<double>(queue_->size()) + 1.0) * kStepSeconds : 0.0;
}

void RaVaravSeatManagerPlayerLayer::showRealTimeSettleArr(const std::vector<RaVaravRealTimeSettleData::Ptr>& records) {
  // New steps join the end of a running chain, which picks them up by itself; the start call below
  // then returns at once. If the records yield no steps and nothing is running, that call drops
  // the queue again.
  if (!queue_) queue_.emplace();
  for (auto& step : raVaravSettleSteps(records)) queue_->push_back(std::move(step));
  startShowRealTimeSettleAnimate();
}

void RaVaravSeatManagerPlayerLayer::startShowRealTimeSettleAnimate() {
  if (showRealTimeSettling_) return;
  if (!queue_ || queue_->empty()) {
    stopShowRealTimeSettleAnimate();
    return;
  }
  showRealTimeSettling_ = true;
  // Moved out before pop_front, which destroys the front element.
  RaVaravSettleStep step = std::move(queue_->front());
  queue_->pop_front();
  showRealTimeSettleAnimate(std::move(step));
}

void RaVaravSeatManagerPlayerLayer::showRealTimeSettleAnimate(std::optional<RaVaravSettleStep> step) {
  if (!step) {
    stopShowRealTimeSettleAnimate();
    return;
  }
  showRealTimeSettleAction(step->action);
  speakRealTimeSettleAction(step->action);
  std::weak_ptr<RaVaravSeatManagerPlayerLayer> weak = weakSelfAs<RaVaravSeatManagerPlayerLayer>();
  // Reads the queue when the plates finish, not now, so steps added meanwhile still play. If the
  // layer is gone by then, the chain simply ends.
  auto next = [weak] {
    auto self = weak.lock();
    if (!self) return;
    if (!self->queue_ || self->queue_->empty()) {
      self->stopShowRealTimeSettleAnimate();
      return;
    }
    RaVaravSettleStep following = std::move(self->queue_->front());
    self->queue_->pop_front();
    self->showRealTimeSettleAnimate(std::move(following));
  };
  // Only the players seated here have a plate: a line about anyone else is not shown (on no
  // account on the own plate, where an unknown uid's direction would fall).
  std::vector<std::pair<std::shared_ptr<SeatRealTimeSettleAnimateNode>, const RaVaravSettleRow*>> plays;
  for (const RaVaravSettleRow& line : step->settles) {
    const auto direction = boundDirectionOf(line.uid);
    auto plate = direction ? getRealTimeSettleAnimateNode(*direction) : nullptr;
    if (plate) plays.emplace_back(std::move(plate), &line);
  }
  // A step whose lines reach no plate goes straight on.
  if (plays.empty()) {
    // The word and voice of this step have already started, so they may overlap with those of the
    // following step.
    next();
    return;
  }
  // All plates run the same time from this frame; the last one played carries the step on,
  // because a later play on the same plate would replace an earlier one's continuation.
  for (std::size_t i = 0; i < plays.size(); ++i) {
    const auto& [plate, line] = plays[i];
    if (i + 1 == plays.size()) {
      plate->playAnim(line->status, line->deltaGold, [next](SeatRealTimeSettleAnimateNode&) { next(); });
    } else {
      plate->playAnim(line->status, line->deltaGold, nullptr);
    }
  }
}

void RaVaravSeatManagerPlayerLayer::stopShowRealTimeSettleAnimate() {
  showRealTimeSettling_ = false;
  // Reset rather than cleared: an empty queue left in place would make getSettleDelayTime report
  // one more step.
  queue_.reset();
}

void RaVaravSeatManagerPlayerLayer::showRealTimeSettleAction(int action) {
  const std::string word = raVaravSettleWord(action);
  if (word.empty()) return;
  auto sprite = newSprite("#" + word, 569.0f, 390.0f);
  sprite->setOpacity(0);
  // Grows and fades in for 0.3 s, holds for 0.5 s, fades out in 0.1 s and then removes itself: 0.9
  // s in all, with no pointer to it kept. Depth 0 puts it beneath the mark containers.
  sprite->setScale(0.0f);
  sprite->setName("realTimeSettleWord");
  getRootNode()->addChild(sprite, 0);
  sprite->runAction(
      eng::Sequence::create({eng::Spawn::create({eng::FadeTo::create(0.3, 255), eng::ScaleTo::create(0.3, 1.0f)}),
                             eng::DelayTime::create(0.5), eng::FadeTo::create(0.1, 0), eng::RemoveSelf::create()}));
}

void RaVaravSeatManagerPlayerLayer::speakRealTimeSettleAction(int action) {
  const std::string voice = raVaravSettleVoice(action);
  if (voice.empty()) return;
  // The bottom seat's speaker is used whoever the payment concerns, so one step gives one voice,
  // not one for each player in it.
  if (auto speaker = getSpeaker(kBottomIndex)) speaker->speak(voice);
}

// ---- XueZhanDaoDi

void XZDDSeatManagerPlayerLayer::init() {
  RaVaravSeatManagerPlayerLayer::init();
  auto flags = eng::Node::create();
  flags->setName("winEndNodes");
  addChild(flags, 1);
  for (int direction : getDirectionList()) {
    auto flag = SeatWinEndFlagNode::create();
    flag->setPosition(getSeatPoint(direction).point);
    flags->addChild(flag, 4);
    winEndNodes_[direction] = flag;
  }
}

std::shared_ptr<SeatWinEndFlagNode> XZDDSeatManagerPlayerLayer::getWinEndFlagNode(int d) const {
  return partOf(winEndNodes_, d);
}

void XZDDSeatManagerPlayerLayer::hideWinEndFlagNode() {
  for (auto& [d, node] : winEndNodes_) node->hide();
}

// Gives the directions only when getIsAllConfirmLose holds and exactly two players remain; with
// three or one left the result is empty. Both the restored fire and the live announcement rest on
// this test.
std::optional<std::vector<int>> XZDDSeatManagerPlayerLayer::lastTwo(const SeatData& seat) const {
  if (!seat.getIsAllConfirmLose()) return std::nullopt;
  const auto left = seat.getOtherNotWinAndPlayPlayer(0);
  if (left.size() != 2) return std::nullopt;
  std::vector<int> directions;
  for (const auto& cards : left) directions.push_back(cards->getDirection());
  return directions;
}

void XZDDSeatManagerPlayerLayer::resetVariantMarks(const SeatData::Ptr& seat) {
  // The fire of the last two is put back once in the layer's life (a table entered mid-hand).
  if (seat && !restoreFireHead_) {
    if (auto two = lastTwo(*seat)) {
      sendMsg(GameManagerPlayerLayer::kShowFireEvent, Value::map({{"directions", directionList(*two)}}));
      // Set only after the fire was sent, so resets keep testing until two players are left and
      // then stop. The big animation is left out here; checkXueZhanDaoDiPlayers plays it when an
      // event arrives.
      restoreFireHead_ = true;
    }
  }
  for (int direction : getDirectionList()) {
    auto cards = seat ? seat->getPlayerCardsDataWithDirection(direction) : nullptr;
    auto flag = getWinEndFlagNode(direction);
    if (!flag) continue;
    if (cards && cards->getChargeStatus() == ChargeStatus::kWinEnd) {
      flag->show();
    } else {
      flag->hide();
    }
  }
}

void XZDDSeatManagerPlayerLayer::checkXueZhanDaoDiPlayers(const SeatData::Ptr& given) {
  SeatData::Ptr seat = given;
  // The event handlers pass no seat, so it is taken from the target when that is a seat layer;
  // with any other target nothing happens.
  if (!seat) {
    auto holder = getTarget();
    if (auto* layer = dynamic_cast<GameSeatLayerBase*>(holder.get())) seat = layer->getSeatData();
  }
  if (!seat) return;
  // No latch guards this path: a further event that still finds two players left plays the
  // animation and sends the fire again.
  if (auto two = lastTwo(*seat)) {
    playXueZhanDaoDiAnim();
    sendMsg(GameManagerPlayerLayer::kShowFireEvent, Value::map({{"directions", directionList(*two)}}));
  }
}

void XZDDSeatManagerPlayerLayer::playXueZhanDaoDiAnim() { playCenterAnim(RaVaravXueZhanDaoDiAnim::create()); }

void XZDDSeatManagerPlayerLayer::hideHeadFileEffect() {
  // Names all directions of the table, so the caller need not know which heads are burning.
  sendMsg(GameManagerPlayerLayer::kHideFireEvent, Value::map({{"directions", directionList(getDirectionList())}}));
}

// The message content is not read; the decision rests on the seat data as it stands when the event
// arrives.
void XZDDSeatManagerPlayerLayer::handleConfirmLose(const Value&) { checkXueZhanDaoDiPlayers(); }

void XZDDSeatManagerPlayerLayer::handleOnRestore(const Value&) { checkXueZhanDaoDiPlayers(); }

void XZDDSeatManagerPlayerLayer::onEnterTransitionFinish() {
  RaVaravSeatManagerPlayerLayer::onEnterTransitionFinish();
  // The handlers capture a weak pointer, so the registration does not keep the layer alive.
  std::weak_ptr<XZDDSeatManagerPlayerLayer> weak = weakSelfAs<XZDDSeatManagerPlayerLayer>();
  regMsg(
      *this,
      [weak](const MsgEvent& e) {
        if (auto self = weak.lock()) self->handleConfirmLose(e.msg);
      },
      EVENT_PUBLISH_CONFIRM_LOSE);
  regMsg(
      *this,
      [weak](const MsgEvent& e) {
        if (auto self = weak.lock()) self->handleOnRestore(e.msg);
      },
      EVENT_RESPONSE_RESTORE);
}

void XZDDSeatManagerPlayerLayer::onExitTransitionStart() {
  // Undoes the registrations made on entering, before the base class starts its own exit. It
  // covers the messages registered with this layer as owner, so a handler added under the same
  // owner needs no removal of its own.
  unregAllMsg(*this);
  RaVaravSeatManagerPlayerLayer::onExitTransitionStart();
}

}  // namespace mj
