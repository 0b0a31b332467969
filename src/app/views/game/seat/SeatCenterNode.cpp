/*
 * Draws the middle of the table and runs three timers: the turn countdown, the banker spin and the
 * wall count-down. The room and the table both bind player uids to directions in uidDirection_,
 * and marks_ holds the sprites of each direction, so a turn uid lights a side by way of the two
 * maps. Marks have to exist before uids are bound, as a direction without marks is passed over.
 * While isDealing_ is set the spin owns the glows: a table reload is just stored in seat_, and
 * applySeat draws it once the spin has landed or been stopped.
 */
#include "app/views/game/seat/SeatCenterNode.h"

#include <cmath>

#include "app/GlobalMgr.h"
#include "app/configs/IdConfig.h"
#include "app/engineExt/DisplayFactories.h"
#include "app/engineExt/NodeExtensions.h"
#include "app/engineExt/NumberHelpers.h"
#include "app/models/seat/SeatManager.h"
#include "app/models/seat/SeatServices.h"
#include "app/uikit/UiKit.h"
#include "app/uikit/UiRichLabel.h"
#include "app/utils/Log.h"
#include "app/utils/RZTime.h"
#include "app/views/game/seat/SeatActionLook.h"
#include "engine/actions/Actions.h"
#include "engine/nodes/Sprite.h"

namespace mj {
namespace {

constexpr const char* kDigitPrefix = "#font_num_table_";
constexpr const char* kNumTablePlist = "texture/font_num_table.plist";

// Where each direction's marks sit on the panel (its own space, 200 x 150).
struct DirectionPlace {
  eng::Vec2 banker;
  eng::Vec2 turn;
  const char* turnFrame;
};
// The bottom seat is the default and also takes any unknown value. The places mirror each other
// about the panel's centre (100, 75), and each glow lies 15 points further out than its banker
// mark.
DirectionPlace placeOf(int direction) {
  switch (direction) {
    case kRightIndex: return {{178, 75}, {193, 75}, "#table_public_center_turn_right.png"};
    case kTopIndex: return {{100, 128}, {100, 143}, "#table_public_center_turn_top.png"};
    case kLeftIndex: return {{22, 75}, {7, 75}, "#table_public_center_turn_left.png"};
    default: return {{100, 22}, {100, 7}, "#table_public_center_turn_bottom.png"};
  }
}

}  // namespace

void SeatCenterNode::init() {
  addPlist(kTablePublicPlist);
  addPlist(kNumTablePlist);
  setContentSize(kSize);
  setAnchorPoint({0.5f, 0.5f});
  background_ = newSprite("#table_public_center_bg.png", kSize.width / 2, kSize.height / 2);
  background_->setName("centerBg");
  addChild(background_, 0);

  RichLabelParams digits;
  digits.fontColor = kDigitColour;
  digits.align = RichAlign(eng::TextHAlignment::Center);
  tickLabel_ = UiRichLabel::create(digits);
  tickLabel_->setName("tickLabel");
  tickLabel_->setAnchorPoint(0.5f, 0.5f);
  tickLabel_->setPosition(kSize.width / 2, 88);
  addChild(tickLabel_, 3);

  remainNode_ = eng::Node::create();
  remainNode_->setName("remainNode");
  // Left of the middle and a little up, so a three-digit count (a full wall at the start of a
  // hand) ends clear of the right seat's banker mark and the count's foot clear of the bottom
  // seat's, while the countdown above keeps its own line.
  remainNode_->setPosition(kSize.width / 2 - 10, 54);
  auto icon = newSprite("#table_public_center_remain.png", -34, 0);
  icon->setName("remainIcon");
  remainNode_->addChild(icon);
  remainLabel_ = UiRichLabel::create(digits);
  remainLabel_->setName("remainLabel");
  // Anchored at its left edge, so a longer count grows to the right, away from the icon.
  remainLabel_->setAnchorPoint(0.0f, 0.5f);
  remainLabel_->setPosition(-18, 0);
  remainNode_->addChild(remainLabel_);
  remainNode_->setVisible(false);
  addChild(remainNode_, 3);

  // Without a player count the marks wait for resetSeatData or startDeal to build them.
  if (playerCount_) buildDirections();
}

// Builds once; a later change of player count leaves the panel as it is. Two players get bottom
// and top, any other count or none gets four sides. The list's order is the order the spin runs
// in.
void SeatCenterNode::buildDirections() {
  if (!directions_.empty()) return;
  directions_ = playerCount_.value_or(4) == 2 ? std::vector<int>{kBottomIndex, kTopIndex}
                                              : std::vector<int>{kBottomIndex, kRightIndex, kTopIndex, kLeftIndex};
  for (int direction : directions_) {
    const DirectionPlace place = placeOf(direction);
    DirectionMarks m;
    m.grey = newSprite("#table_public_center_banker_gray.png", place.banker.x, place.banker.y);
    m.grey->setName("bankerGrey");
    addChild(m.grey, 1);
    m.banker = newSprite("#table_public_center_banker.png", place.banker.x, place.banker.y);
    m.banker->setName("banker");
    m.banker->setVisible(false);
    addChild(m.banker, 2);
    m.turn = newSprite(place.turnFrame, place.turn.x, place.turn.y);
    m.turn->setName("turn");
    m.turn->setVisible(false);
    addChild(m.turn, 2);
    marks_[direction] = std::move(m);
  }
}

std::shared_ptr<eng::Sprite> SeatCenterNode::getBankerNode(int direction) const {
  auto it = marks_.find(direction);
  return it == marks_.end() ? nullptr : it->second.banker;
}

std::shared_ptr<eng::Sprite> SeatCenterNode::getTurnNode(int direction) const {
  auto it = marks_.find(direction);
  return it == marks_.end() ? nullptr : it->second.turn;
}

void SeatCenterNode::resetGameRoomData(const std::shared_ptr<GameRoomData>& room, bool) {
  if (isDealing_) return;
  // Bound from scratch, so players who have left the room drop out; after a null room the map
  // stays empty until a table fills it.
  uidDirection_.clear();
  if (!room) {
    print_app("Warning: SeatCenterNode:resetGameRoomData without a room");
    return;
  }
  for (const auto& player : room->getPlayerDataArr()) {
    if (!player) continue;
    const int direction = player->getDirection();
    if (!marks_.count(direction)) continue;
    uidDirection_[player->getUid()] = direction;
  }
}

void SeatCenterNode::resetSeatData(const SeatData::Ptr& seat, bool isDeal) {
  // Stored even while the spin runs, so that the end of the spin draws the newest table and not
  // the one the deal began with.
  seat_ = seat;
  if (isDealing_) return;
  if (!seat) {
    clear();
    return;
  }
  if (!playerCount_) playerCount_ = seat->getPlayerCount();
  buildDirections();
  // The table's own players bind their directions too (a table may run without a room).
  for (const auto& cards : seat->getPlayerCardsDataArr()) {
    if (cards && marks_.count(cards->getDirection())) uidDirection_[cards->getUid()] = cards->getDirection();
  }
  // For a deal the table is not drawn yet, since that would show the banker before the spin lands
  // on it; finishDeal does it later.
  if (isDeal) {
    startDeal(seat->getBankerDirection());
    remainTime_.reset();
    stopTick();
    return;
  }
  applySeat(false);
}

void SeatCenterNode::applySeat(bool) {
  const SeatData::Ptr& seat = seat_;
  if (!seat) return;
  const auto& last = seat->getLastActionData();
  // The game-start action starts no countdown, and neither does a table without a last action; the
  // first action after the start does.
  if (last && last->getAction() != MjAction::kGameStart && seat->getIsPlaying()) {
    startTick(seat->getTickTime(), seat->getLastTime());
  }
  if (!isDealing_) {
    for (auto& [direction, m] : marks_) {
      const auto uid = seat->getUidWithDirection(direction);
      m.banker->setVisible(uid && *uid == seat->getBid());
    }
    if (seat->getStatus() != kSeatPlaying) {
      hideTurnNode();
    } else {
      showTurnActionAnimate(seat->getCurrentActionUid());
    }
  }
  setRemainCardCount(seat->getRemainCount(), false);
}

// A second stays up until it is used up: 9.5 gives floor(9.49) + 1 = 10 and 9.0 gives floor(8.99)
// + 1 = 9. Without the 0.01 a whole number would show one too many, and 0.0 would show 1 instead
// of ending the count.
int SeatCenterNode::shownSecondOf(double remaining) {
  return std::max(static_cast<int>(std::floor(remaining - 0.01)) + 1, 0);
}

void SeatCenterNode::startTick(double tickTime, std::optional<std::int64_t> lastTime) {
  const std::int64_t now = RZTime::GetCurrentTime();
  tickTime_ = tickTime;
  lastTime_ = lastTime.value_or(now);
  // With 15 s to act, a last action at 1000 and a clock of 1004, 11 s are left. A turn already
  // over gives 0 or less: the label shows 0 and tick returns at its first line, so no timeout is
  // reported for it.
  remainTime_ = tickTime - static_cast<double>(now - *lastTime_);
  stopTick();
  showTickTime(shownSecondOf(*remainTime_));
  std::weak_ptr<SeatCenterNode> weak = weakSelfAs<SeatCenterNode>();
  tickTimer_ = scheduleTimer(
      [weak](double) {
        if (auto self = weak.lock()) self->tick();
      },
      kTickInterval);
}

void SeatCenterNode::tick() {
  if (!remainTime_ || *remainTime_ <= 0) return;
  const int before = shownSecondOf(*remainTime_);
  // Worked out anew from the clock, not reduced by 0.1 a call, so late calls add no error. If 4 s
  // left turn into -1 in one step, the second goes straight from 4 to 0: no clock sound, but still
  // the timeout.
  remainTime_ = tickTime_ - static_cast<double>(RZTime::GetCurrentTime() - lastTime_.value_or(0));
  const int second = shownSecondOf(*remainTime_);
  // The second that startTick puts up counts as seen, so it gets neither a sound nor the manager's
  // call.
  if (second == before) return;
  if (second >= 1 && second <= 3) uiKit().playEffect(soundPath("clock"));
  gMgr().getSeatManager().setActionTickTime(second);
  showTickTime(second);
  if (second == 0) {
    // Stopped before the target is told, so that a new countdown started from its callback is not
    // ended here.
    stopTick();
    auto hold = getTarget();
    if (auto* target = targetAs<CenterNodeDidActionTimeout>()) target->centerNodeDidActionTimeout(*this);
  }
}

void SeatCenterNode::showTickTime(int second) {
  const int shown = std::max(second, 0);
  shownSecond_ = shown;
  tickLabel_->setString(formatNumberStr(std::to_string(shown), kDigitPrefix));
  setChildrenColor(*tickLabel_, shown <= 5 ? kWarningColour : kDigitColour);
}

void SeatCenterNode::stopTick() {
  if (tickTimer_ != eng::kInvalidTimer) unscheduleTimer(tickTimer_);
  tickTimer_ = eng::kInvalidTimer;
}

void SeatCenterNode::hideTickTime() {
  shownSecond_.reset();
  tickLabel_->setString("");
}

void SeatCenterNode::setRemainCardCount(int count, bool force) {
  if (isDealing_ && !force) return;
  // An equal count returns before the node is made visible, which is why hideRemainNode sets -1:
  // the same number can then show again.
  if (count == shownRemainCount_) return;
  shownRemainCount_ = count;
  remainLabel_->setString(formatNumberStr("x" + std::to_string(count), kDigitPrefix));
  setChildrenColor(*remainLabel_, kDigitColour);
  remainNode_->setVisible(true);
}

void SeatCenterNode::hideRemainNode() {
  shownRemainCount_ = -1;
  remainNode_->setVisible(false);
  remainLabel_->setString("");
}

void SeatCenterNode::showDealRemainCardCount() {
  if (!seat_) return;
  if (dealCountTimer_ != eng::kInvalidTimer) unscheduleTimer(dealCountTimer_);
  const bool two = seat_->getPlayerCount() == 2;
  // Tiles leaving the wall at each step: 6 x 4 + 2 + 1 = 27 for two players, 12 x 4 + 2 + 1 + 1 +
  // 1 = 53 for four, that is 13 each and one more. A wall of 27 kinds starts at 27 x 4 = 108 and
  // ends at 55 with four players. Both lists last 1.6 s, as 8 steps of 0.2 s or 16 of 0.1 s. They
  // are static because the timer keeps a reference to the chosen one.
  static const std::vector<int> kTwo{4, 4, 4, 4, 4, 4, 2, 1};
  static const std::vector<int> kFour{4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 2, 1, 1, 1};
  const std::vector<int>& steps = two ? kTwo : kFour;
  auto remain = std::make_shared<int>(static_cast<int>(seat_->getAllCardId().size()) * 4);
  // The full wall at once: until the first step the panel would show the count the deal leaves.
  setRemainCardCount(*remain, true);
  auto index = std::make_shared<std::size_t>(0);
  std::weak_ptr<SeatCenterNode> weak = weakSelfAs<SeatCenterNode>();
  dealCountTimer_ = scheduleTimer(
      [weak, remain, index, &steps](double) {
        auto self = weak.lock();
        if (!self) return;
        *remain -= steps[*index];
        self->setRemainCardCount(*remain, true);
        if (++*index >= steps.size()) {
          self->unscheduleTimer(self->dealCountTimer_);
          self->dealCountTimer_ = eng::kInvalidTimer;
        }
      },
      two ? 0.2 : 0.1, static_cast<std::uint32_t>(steps.size()));
}

void SeatCenterNode::showTurnActionAnimate(std::optional<std::int64_t> uid) {
  if (isDealing_) return;
  // The same uid again leaves its pulse running instead of starting it over on a reload. An empty
  // uid goes on, to put the glows out.
  if (uid == turnUid_ && uid) return;
  // Kept even when the uid has no direction, so a uid must be bound before this call for its side
  // to light.
  turnUid_ = uid;
  std::optional<int> direction;
  if (uid) {
    auto it = uidDirection_.find(*uid);
    if (it != uidDirection_.end()) direction = it->second;
  }
  for (auto& [d, m] : marks_) {
    m.turn->stopAllActions();
    if (direction && d == *direction) {
      // A pulse stopped half way leaves the sprite partly faded.
      m.turn->setOpacity(255);
      m.turn->setVisible(true);
      m.turn->runAction(eng::RepeatForever::create(
          eng::Sequence::create({eng::FadeOut::create(1.0), eng::FadeIn::create(0.8), eng::DelayTime::create(0.2)})));
    } else {
      m.turn->setVisible(false);
    }
  }
}

void SeatCenterNode::hideAllTurnNodes() {
  for (auto& [d, m] : marks_) {
    m.turn->stopAllActions();
    m.turn->setVisible(false);
  }
}

// Forgetting the uid lets the same player's glow light again. After hideAllTurnNodes alone,
// showTurnActionAnimate would take that uid as already shown.
void SeatCenterNode::hideTurnNode() {
  hideAllTurnNodes();
  turnUid_.reset();
}

void SeatCenterNode::hideBankerNode() {
  for (auto& [d, m] : marks_) m.banker->setVisible(false);
}

// The spin divides by this number, so an empty list gives 4 and not 0.
int SeatCenterNode::countForSpin() const { return static_cast<int>(directions_.empty() ? 4 : directions_.size()); }

void SeatCenterNode::showTurnDirection(int direction) {
  for (auto& [d, m] : marks_) {
    m.turn->stopAllActions();
    m.turn->setOpacity(255);
    m.turn->setVisible(d == direction);
  }
}

void SeatCenterNode::startDeal(std::optional<int> bankerDirection) {
  buildDirections();
  RandomEngine& random = uiKit().random();
  const int laps = std::uniform_int_distribution<int>(3, 5)(random);
  const int count = countForSpin();
  // The random start counts towards the minimum. With 4 sides, 3 laps and a start of 2 the minimum
  // is 12, reached after 10 ticks at index 0, the bottom. A banker on the left, index 3, is met at
  // step 15, after 13 ticks or about 1.1 s.
  spinStep_ = std::uniform_int_distribution<int>(0, count - 1)(random);
  // A banker without a place on the panel would never be reached: the spin then lands where
  // its laps end.
  spinEnd_ = bankerDirection && marks_.count(*bankerDirection) ? bankerDirection : std::nullopt;
  const bool automatic = seatServices().debugZnAuto && seatServices().debugZnAuto();
  spinMinSteps_ = automatic ? 0 : laps * count;
  // stopDeal lowers isDealing_ and, if it cuts a running spin, draws the stored table. It must
  // therefore come before the flag is raised and the marks and count are hidden.
  stopDeal();
  hideBankerNode();
  isDealing_ = true;
  hideRemainNode();
  turnUid_.reset();
  showTurnDirection(directions_[static_cast<std::size_t>(spinStep_ % count)]);
  std::weak_ptr<SeatCenterNode> weak = weakSelfAs<SeatCenterNode>();
  spinTimer_ = scheduleTimer(
      [weak](double) {
        if (auto self = weak.lock()) self->tickDeal();
      },
      automatic ? 0.0 : kSpinInterval);
}

void SeatCenterNode::tickDeal() {
  const int count = countForSpin();
  // Stepped before the test, so the starting side is no landing by itself; past the minimum the
  // banker is met within one lap.
  ++spinStep_;
  const int direction = directions_[static_cast<std::size_t>(spinStep_ % count)];
  showTurnDirection(direction);
  if (spinStep_ < spinMinSteps_) return;
  if (!spinEnd_ || direction == *spinEnd_) finishDeal();
}

void SeatCenterNode::finishDeal() {
  // Lowered at once, so a table arriving during the 0.2 s rest is drawn directly.
  isDealing_ = false;
  if (spinTimer_ != eng::kInvalidTimer) unscheduleTimer(spinTimer_);
  spinTimer_ = eng::kInvalidTimer;
  std::weak_ptr<SeatCenterNode> weak = weakSelfAs<SeatCenterNode>();
  runAction(eng::Sequence::create({eng::DelayTime::create(0.2), eng::CallFunc::create([weak] {
                                     auto self = weak.lock();
                                     if (!self) return;
                                     // The landing glow goes out before applySeat lights the side
                                     // to act. The count-down then starts from the full wall,
                                     // replacing the count applySeat has just written.
                                     self->hideAllTurnNodes();
                                     self->applySeat(false);
                                     self->showDealRemainCardCount();
                                     auto hold = self->getTarget();
                                     if (auto* target = self->targetAs<CenterNodeDidFinishedDeal>())
                                       target->centerNodeDidFinishedDeal(*self);
                                   })}));
}

void SeatCenterNode::stopDeal() {
  isDealing_ = false;
  if (spinTimer_ != eng::kInvalidTimer) {
    unscheduleTimer(spinTimer_);
    spinTimer_ = eng::kInvalidTimer;
    // The table held back by the spin is drawn now. isDealing_ is already down, or applySeat would
    // skip the marks and the count.
    applySeat(false);
  }
  hideAllTurnNodes();
}

void SeatCenterNode::clear() {
  isDealing_ = false;
  hideTickTime();
  hideRemainNode();
  hideBankerNode();
  hideTurnNode();
}

void SeatCenterNode::onExitTransitionStart() {
  // stopDeal may draw the stored table and with it start a countdown, so stopTick has to follow.
  stopDeal();
  stopTick();
  NodeBase::onExitTransitionStart();
}

}  // namespace mj
