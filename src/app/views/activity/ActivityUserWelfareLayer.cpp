/*
 * Builds the login-welfare tab as one row of day cards, each with its own countdown. reloadView
 * copies the manager's record into the layer, and the grid then asks gridCellAtIndex for the
 * cards. A card never changes a day by itself: taps and expired countdowns go to its target, the
 * layer, which sends the request or writes the new status and redraws the card. Server answers
 * reach handleGetUserWelfare only between onEnterTransitionFinish and onExitTransitionStart. Day
 * ids and grid indexes count from 1, while dataSource_ counts from 0.
 */
#include "app/views/activity/ActivityUserWelfareLayer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "app/GlobalMgr.h"
#include "app/configs/ButtonIdConfig.h"
#include "app/configs/IdConfig.h"
#include "app/engineExt/DisplayFactories.h"
#include "app/engineExt/ImageHelpers.h"
#include "app/models/activity/ActivityManager.h"
#include "app/network/NetCode.h"
#include "app/uikit/ButtonHelper.h"
#include "app/uikit/ItemNode.h"
#include "app/uikit/RZButton.h"
#include "app/uikit/UiKit.h"
#include "app/uikit/UiRichLabel.h"
#include "app/utils/RZTime.h"
#include "app/views/activity/ActivityPanels.h"
#include "app/views/package/PackageFlowHelpers.h"
#include "app/views/public/DialogParts.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/Sprite.h"

namespace mj {
namespace {

constexpr eng::Color3B kBrown{0x8b, 0x4a, 0x1c};
constexpr float kIconScale = 0.85f;
constexpr float kCellGap = 10.0f;

ActivityManager& activities() { return gMgr().getActivityManager(); }

// Wraps the single item in a one-element list because itemRecords works on lists. The result is
// empty when the item yields no row, so callers must test it before use.
std::optional<ItemRecord> representItem(const UserWelfareData& day) {
  const auto rows = dialogs::itemRecords(Value::list({day.getRepresentItem()}));
  if (rows.empty()) return std::nullopt;
  return rows.front();
}

}  // namespace

// ---- one day ---------------------------------------------------------------------------------

void UserWelfareCell::init() {
  setContentSize(size_);
  const float mid = size_.width / 2.0f;
  addChild(newScale9Sprite("#activity_020_cell_bg.png", mid, size_.height / 2.0f, size_), 0);
  // The countdown's band: a dark foot, so the yellow and the white texts read.
  addChild(newScale9Sprite("#activity_020_cell_foot.png", mid, 30.0f, eng::Size{size_.width - 8.0f, 52.0f}), 0);
  // The labels are created empty and filled by resetData. Their heights are measured from the
  // card's top edge, so on a 400-high card the title sits at 372, while the button, marks and
  // countdown are measured from the bottom.
  title_ = dialogs::label("", 26, kBrown);
  title_->setPosition(mid, size_.height - 28.0f);
  addChild(title_, 1);
  itemsDesc_ = dialogs::label("", 20, kBrown, eng::TextHAlignment::Center, size_.width - 16.0f);
  itemsDesc_->setPosition(mid, size_.height - 68.0f);
  addChild(itemsDesc_, 1);
  icon_ = ItemNode::create(false);
  icon_->setScale(kIconScale);
  // The size given here follows the icon's scale: 120 * 0.85 is 102 on each side.
  itemButton_ = ButtonHelper::createScaleButton(icon_, ButtonHelper::kScaleButtonPressScale,
                                                eng::Size{120.0f * kIconScale, 120.0f * kIconScale}, false);
  // The listener holds a weak pointer because the cell owns the button; a strong one would make a
  // cycle that keeps both alive.
  std::weak_ptr<UserWelfareCell> weak = weakSelfAs<UserWelfareCell>();
  itemButton_->setClickedListener([weak](RZButton& pressed) {
    if (auto self = weak.lock()) self->onClickItem(pressed);
  });
  itemButton_->setAnchorPoint({0.5f, 0.5f});
  itemButton_->setPosition(mid, size_.height - 150.0f);
  addChild(itemButton_, 1);
  RichLabelParams params;
  params.fontSize = 20.0f;
  params.fontColor = kBrown;
  params.maxWidth = size_.width - 16.0f;
  params.align = eng::TextHAlignment::Center;
  representDesc_ = UiRichLabel::create(params);
  representDesc_->setAnchorPoint(0.5f, 0.5f);
  representDesc_->setPosition(mid, size_.height - 222.0f);
  addChild(representDesc_, 1);
  valueDesc_ = dialogs::label("", 22, eng::Color3B{0xd3, 0x2f, 0x2f});
  valueDesc_->setPosition(mid, size_.height - 258.0f);
  addChild(valueDesc_, 1);
  receive_ =
      dialogs::button(*this, kA3YellowButton, kReceiveTitle, size_.width - 36.0f, &UserWelfareCell::onClickReceive);
  // The button may be null, so it is tested here and again in resetData.
  if (receive_) {
    receive_->setAnchorPoint({0.5f, 0.5f});
    receive_->setPosition(mid, 92.0f);
    addChild(receive_, 2);
  }
  // Both marks share the button's position, and resetData makes sure that at most one of the three
  // is visible.
  received_ = newSprite(kReceivedMark, mid, 92.0f);
  overdue_ = newSprite(kOverdueMark, mid, 92.0f);
  for (const auto& mark : {received_, overdue_}) {
    mark->setVisible(false);
    addChild(mark, 2);
  }
  countdown_ = dialogs::label("", 20, kOpensColour);
  countdown_->setPosition(mid, 30.0f);
  addChild(countdown_, 2);
}

// The frame timer is dropped before the base class handles the exit, so no countdown step runs for
// a card that is leaving.
void UserWelfareCell::onExitTransitionStart() {
  stopCountdown();
  NodeBase::onExitTransitionStart();
}

// Can be called repeatedly on the same card. The running countdown is stopped first, otherwise a
// redraw in mid-count would leave the earlier timer running beside the new one. A null day ends
// here with no timer and a blank countdown.
void UserWelfareCell::resetData(const std::shared_ptr<UserWelfareData>& day) {
  day_ = day;
  stopCountdown();
  countdown_->setString("");
  if (!day_) return;
  // This is a copy taken at drawing time. A later change to the day's record shows only after
  // another resetData.
  status_ = day_->getStatus();
  title_->setString(day_->getTitle());
  itemsDesc_->setString(day_->getItemsDesc());
  icon_->resetData(representItem(*day_));
  representDesc_->setString(day_->getRepresentDesc());
  valueDesc_->setString(day_->getValueDesc());
  const std::string id = std::to_string(day_->getId());
  itemButton_->setName("welfareItem_" + id);
  received_->setVisible(status_ == kReceived);
  overdue_->setVisible(status_ == kOverdue);
  if (receive_) {
    receive_->setName("welfareReceive_" + id);
    // Any status other than received or overdue keeps the button on view, and only a receivable
    // day enables it.
    receive_->setVisible(status_ != kReceived && status_ != kOverdue);
    receive_->setEnabled(status_ == kCanReceive);
  }
  if (status_ == kReceived || status_ == kOverdue) return;
  countdown_->setColor(status_ == kCanReceive ? kExpiresColour : kOpensColour);
  secondsLeft_ = countdownStart(status_, day_->getId(), activities().getUserWelfareCurrentDay());
  startCountdown();
}

// With 7200 seconds left today and today being day 3, day 4 opens in 7200 seconds and day 5 in
// 7200 + 86400 = 93600. For a receivable day the two day numbers play no part. A day to come that
// is not after `today` can give a negative result; the first frame then reports it as open.
double UserWelfareCell::countdownStart(int status, std::int64_t dayId, std::int64_t today) {
  const auto toMidnight = static_cast<double>(RZTime::getTodayRemainTime());
  if (status == kCanReceive) return toMidnight;
  return toMidnight + static_cast<double>((dayId - today - 1) * RZTime::kSecondsPerDay);
}

// 3725 seconds on a receivable day read 1:02:05. For a day to come, 93600 seconds are 26 hours,
// and 26 / 24 + 1 gives 2, the number of calendar days from day 3 to day 5.
std::string UserWelfareCell::countdownText(int status, std::int64_t seconds) {
  const std::int64_t h = seconds / 3600;
  const std::int64_t m = (seconds / 60) % 60;
  const std::int64_t s = seconds % 60;
  char text[64];
  if (status == kCanReceive) {
    std::snprintf(text, sizeof text, "%lld:%02lld:%02lld后过期", static_cast<long long>(h), static_cast<long long>(m),
                  static_cast<long long>(s));
  } else if (h >= 24) {
    std::snprintf(text, sizeof text, "%lld天后可领取", static_cast<long long>(h / 24 + 1));
  } else {
    std::snprintf(text, sizeof text, "%lld:%02lld:%02lld后可领取", static_cast<long long>(h), static_cast<long long>(m),
                  static_cast<long long>(s));
  }
  return text;
}

void UserWelfareCell::startCountdown() {
  counting_ = true;
  // No shown value is ever negative, so -1 makes the next showSeconds write its text even if the
  // number equals the last one of the previous countdown.
  lastShown_ = -1;
  // The text is written at once, so the card never shows an empty line before its first frame.
  if (secondsLeft_ > 0.0) showSeconds(static_cast<std::int64_t>(secondsLeft_));
  std::weak_ptr<UserWelfareCell> weak = weakSelfAs<UserWelfareCell>();
  timer_ = scheduleUpdate([weak](float dt) {
    if (auto self = weak.lock()) self->calculateTime(dt);
  });
}

// Harmless when nothing is running, because the timer is only unscheduled if its id is valid.
// resetData relies on this for a fresh card.
void UserWelfareCell::stopCountdown() {
  counting_ = false;
  if (timer_ != eng::kInvalidTimer) unscheduleTimer(timer_);
  timer_ = eng::kInvalidTimer;
}

// The flag is tested first, so a frame that still arrives after stopCountdown changes nothing.
void UserWelfareCell::calculateTime(float dt) {
  if (!counting_) return;
  secondsLeft_ -= dt;
  if (secondsLeft_ <= 0.0) {
    timeOver();
    return;
  }
  // The cast drops the fraction, so with 0.5 seconds left the text reads 0:00:00 until the next
  // frame reaches zero.
  showSeconds(static_cast<std::int64_t>(secondsLeft_));
}

void UserWelfareCell::showSeconds(std::int64_t whole) {
  // Frames come many times a second; the label is rewritten only when the whole second changes.
  if (whole == lastShown_) return;
  lastShown_ = whole;
  countdown_->setString(countdownText(status_, whole));
}

void UserWelfareCell::timeOver() {
  // Stopping comes before the target is told, because the target calls resetData, which may start
  // a new countdown. Stopping afterwards would end that new one.
  stopCountdown();
  auto* target = targetAs<UserWelfareCellDelegate>();
  if (!target || !day_) return;
  const auto day = day_;  // the target draws the card again
  // Only receivable days and days to come ever count down, so the other branch always means a day
  // that now opens.
  if (status_ == kCanReceive) {
    target->onCellTimeOverOverdue(*this, day);
  } else {
    target->onCellTimeOverReceive(*this, day);
  }
}

void UserWelfareCell::onClickReceive(RZButton& button) {
  if (auto* target = targetAs<UserWelfareCellDelegate>(); target && day_) target->onCellClickReceive(button, day_);
}

void UserWelfareCell::onClickItem(RZButton& button) {
  if (!day_) return;
  if (const auto item = representItem(*day_)) package::showItemTooltip(button, *item);
}

// ---- the tab ---------------------------------------------------------------------------------

void ActivityUserWelfareLayer::init() {
  LayerBase::init();
  setContentSize(size_);
  addLightPanelBacking(*this, size_);
  addPlist(kSheet);
  dialogs::loadSheets();
  header_ = eng::Node::create();
  auto line1 = dialogs::label(kHeaderLine1, 20, kBrown);
  auto line2 = dialogs::label(kHeaderLine2, 20, kBrown);
  // The centre's close button stands over the panel's top right corner.
  dialogs::fitWidth(*line1, size_.width - 100.0f);
  line1->setPosition(0.0f, 14.0f);
  line2->setPosition(0.0f, -14.0f);
  header_->addChild(line1);
  header_->addChild(line2);
  header_->setPosition(size_.width / 2.0f - 20.0f, size_.height - 32.0f);
  addChild(header_, 1);
  grid_ = GridViewLayer::create();
  // The target must be set before reloadView at the end of init, since the grid obtains its cards
  // through gridCellAtIndex.
  grid_->setTarget(selfAs<ActivityUserWelfareLayer>());
  grid_->setRow(1);
  grid_->setCellSize(UserWelfareCell::kSize);
  grid_->setCellPaddingSize({kCellGap, 0.0f});
  grid_->setViewPaddingRect({5.0f, 0.0f, 10.0f, 0.0f});
  grid_->setOnceUpdateCellCount(-1);
  grid_->setAutoEnableScroll(false);
  grid_->setSize({size_.width - 20.0f, UserWelfareCell::kSize.height});
  // At the default height of 471 this gives 471 - 64 - 400 = 7. At 460 it would be -4, so the row
  // is held at 0.
  grid_->setPosition(10.0f, std::max(0.0f, size_.height - 64.0f - UserWelfareCell::kSize.height));
  grid_->setName("welfareDays");
  addChild(grid_, 1);
  reloadView();
}

void ActivityUserWelfareLayer::onEnterTransitionFinish() {
  LayerBase::onEnterTransitionFinish();
  dialogs::listen(*this, "responseGetUserWelfare", &ActivityUserWelfareLayer::handleGetUserWelfare);
}

void ActivityUserWelfareLayer::onExitTransitionStart() {
  unregAllMsg(*this);
  LayerBase::onExitTransitionStart();
}

// The version is read together with the days, so a receive request carries the version that
// belongs to the cards on view.
void ActivityUserWelfareLayer::readRecord() {
  ActivityManager& a = activities();
  ver_ = a.getUserWelfareInfo()["ver"];
  dataSource_ = a.getUserWelfareDays();
  currentDay_ = a.getUserWelfareCurrentDay();
}

int ActivityUserWelfareLayer::scrollIndex() const {
  const auto n = static_cast<std::int64_t>(dataSource_.size());
  // With 7 days, a current day of 9 gives 7 and a current day of 0 gives 1. The inner max keeps
  // the upper bound at 1 for an empty list, because std::clamp needs its bounds in order.
  return static_cast<int>(std::clamp<std::int64_t>(currentDay_, 1, std::max<std::int64_t>(n, 1)));
}

void ActivityUserWelfareLayer::reloadView() {
  // The record is read first: both the cell count and the scroll index depend on it.
  readRecord();
  grid_->setCellNumber(static_cast<int>(dataSource_.size()));
  grid_->reloadView(scrollIndex(), false);
}

void ActivityUserWelfareLayer::showLayer() {
  setVisible(true);
  // The existing row is scrolled back without a rebuild. If checkGiftStatus then reports a change,
  // reloadView replaces the cards and positions the row itself.
  if (!dataSource_.empty()) grid_->scrollToCellWithIndex(scrollIndex(), false);
  if (activities().checkGiftStatus()) reloadView();
}

void ActivityUserWelfareLayer::hideLayer() { setVisible(false); }

// Gives null when the grid has no card at that index, so callers must test the result.
std::shared_ptr<UserWelfareCell> ActivityUserWelfareLayer::cellAt(int index) const {
  return std::dynamic_pointer_cast<UserWelfareCell>(grid_->getCell(index));
}

std::shared_ptr<eng::Node> ActivityUserWelfareLayer::gridCellAtIndex(GridViewLayer&, int index) {
  // The test for values below 1 comes first, so a negative index never reaches the cast to an
  // unsigned type.
  if (index < 1 || static_cast<std::size_t>(index) > dataSource_.size()) return nullptr;
  auto cell = UserWelfareCell::create(UserWelfareCell::kSize);
  // The target is set before resetData starts the countdown, so an expiry always has a receiver.
  cell->setTarget(selfAs<ActivityUserWelfareLayer>());
  cell->resetData(dataSource_[static_cast<std::size_t>(index - 1)]);
  return cell;
}

// Nothing is redrawn here; the card changes once handleGetUserWelfare gets the answer.
void ActivityUserWelfareLayer::onCellClickReceive(RZButton&, const std::shared_ptr<UserWelfareData>& day) {
  // The button stays enabled: a request that gets no answer may be sent again.
  activities().requestGetUserWelfare(Value(day->getId()), ver_);
}

// Writes the status to the manager by day id and to the record the card draws, then redraws. A day
// that has just opened thereby starts its next countdown, the one to its expiry.
void ActivityUserWelfareLayer::setDayStatus(UserWelfareCell& cell, const std::shared_ptr<UserWelfareData>& day,
                                            int status) {
  activities().updateStatusOfTheDay(day->getId(), status);
  day->setStatus(status);
  cell.resetData(day);
}

void ActivityUserWelfareLayer::onCellTimeOverReceive(UserWelfareCell& cell,
                                                     const std::shared_ptr<UserWelfareData>& day) {
  setDayStatus(cell, day, kCanReceive);
}

void ActivityUserWelfareLayer::onCellTimeOverOverdue(UserWelfareCell& cell,
                                                     const std::shared_ptr<UserWelfareData>& day) {
  setDayStatus(cell, day, kOverdue);
}

void ActivityUserWelfareLayer::handleGetUserWelfare(const Value& msg) {
  const Value& code = msg["code"];
  if (!code.isNumber()) return;
  // Stays at -1 for every code that settles nothing, and the day is then left as it was.
  int status = -1;
  if (code.asInt() == NetCode::OK || code.asInt() == NetCode::ACTIVITY::NEWBIE_GIFT_ALREADY_GET_AWARD)
    status = kReceived;
  if (code.asInt() == NetCode::ACTIVITY::NEWBIE_GIFT_OUT_DATE) status = kOverdue;
  if (status < 0 || !msg["day"].isNumber()) return;
  const std::int64_t day = msg["day"].asInt();
  // The day comes from the message, so it is checked against the loaded list before it is used as
  // an index.
  if (day < 1 || day > static_cast<std::int64_t>(dataSource_.size())) return;
  const auto& record = dataSource_[static_cast<std::size_t>(day - 1)];
  // The record is updated even if the grid holds no card for the day; a card built later draws the
  // new status from it.
  record->setStatus(status);
  if (auto cell = cellAt(static_cast<int>(day))) cell->resetData(record);
}

void registerUserWelfarePanel() {
  registerActivityPanel(ActivityUserWelfareLayer::kClassName, [](const Value& args) -> std::shared_ptr<NodeBase> {
    return ActivityUserWelfareLayer::create(args);
  });
}

}  // namespace mj
