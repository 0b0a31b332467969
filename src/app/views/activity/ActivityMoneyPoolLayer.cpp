/*
 * Draws the money pool tab and keeps it current with two one-second timers. init builds the nodes
 * once and ends in reloadData, which redraws from the manager's record; an answer's message only
 * triggers it, its content is ignored. One timer redraws the period countdown and sets the
 * notStarted_ and ended_ flags that the button handlers test. The other counts down to the next
 * request and is started only while the tab is shown, with refreshCount_ carrying its position
 * over the time hidden. Both timers hold the panel weakly, so a pending tick does not keep it
 * alive.
 */
#include "app/views/activity/ActivityMoneyPoolLayer.h"

#include <cmath>

#include "app/GlobalMgr.h"
#include "app/configs/AlertIdConfig.h"
#include "app/configs/ButtonIdConfig.h"
#include "app/configs/EventConfig.h"
#include "app/controllers/ControllerBase.h"
#include "app/engineExt/DisplayFactories.h"
#include "app/engineExt/NumberHelpers.h"
#include "app/models/activity/ActivityManager.h"
#include "app/models/st/STManager.h"
#include "app/scenes/root/AlertRootLayer.h"
#include "app/uikit/RZButton.h"
#include "app/uikit/UiKit.h"
#include "app/uikit/UiRichLabel.h"
#include "app/utils/RZTime.h"
#include "app/utils/Utils.h"
#include "app/views/package/PackageFlowHelpers.h"
#include "app/views/public/DialogParts.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/Sprite.h"

namespace mj {
namespace {

// Added to a text's width, so 10 on each side: the countdown text starts 10 inside its strip, and
// the recharge text shares its strip's centre.
constexpr float kStripPadding = 20.0f;
constexpr float kCountdownStripHeight = 30.0f;
constexpr float kRechargeStripHeight = 38.0f;
constexpr const char* kPigFrame = "#activity_012_pig_%d.png";
constexpr const char* kDigitPrefix = "#activity_012_num_";

ActivityManager& activities() { return gMgr().getActivityManager(); }
std::int64_t now() { return RZTime::GetCurrentTime(); }

// Keeps a missing field apart from a 0; the caller chooses what missing means, such as 0 for the
// pool but no refreshing for the interval.
std::optional<std::int64_t> intOf(const Value& v) {
  if (!v.isNumber()) return std::nullopt;
  return v.asInt();
}

std::string pigFrame(int pig) {
  char name[64];
  std::snprintf(name, sizeof name, kPigFrame, pig);
  return name;
}

}  // namespace

// A limit still belongs to the smaller picture: 1000000 gives 1, 1000001 gives 2. Zero and
// negative pools give 1.
int ActivityMoneyPoolLayer::pigOf(std::int64_t pool) {
  if (pool <= 1000000) return 1;
  if (pool <= 5000000) return 2;
  if (pool <= 10000000) return 3;
  if (pool <= 50000000) return 4;
  return 5;
}

// The start belongs to the period and the end does not: with 100 to 200, 99 is before it, 100 and
// 199 are in it and 200 is over. Two times of 0 therefore read as ended.
std::string ActivityMoneyPoolLayer::remainText(std::int64_t start, std::int64_t end, std::int64_t at) {
  if (at < start) return "活动开始时间：" + getRemainTime(start, at);
  if (at < end) return "本期活动倒计时：" + getRemainTime(end, at) + "（每天0点重置）";
  return kEndedText;
}

std::string ActivityMoneyPoolLayer::refreshText(std::int64_t seconds) { return std::to_string(seconds) + "秒后刷新"; }

void ActivityMoneyPoolLayer::init() {
  LayerBase::init();
  setContentSize(size_);
  addPlist(kSheet);
  dialogs::loadSheets();
  addChild(newScale9Sprite("#activity_012_bg.png", size_.width / 2.0f, size_.height / 2.0f, size_), 0);

  // Made without a size: updateRemainTime fits it to the text. On a 460 high panel its top is at
  // 450 and, at 30 high, its middle at 435, where the text is centred.
  countdownStrip_ = newScale9Sprite("#activity_012_strip.png");
  countdownStrip_->setAnchorPoint({0.0f, 1.0f});
  countdownStrip_->setPosition(10.0f, size_.height - 10.0f);
  addChild(countdownStrip_, 1);
  countdown_ = dialogs::label("", 20, kCountdownColour);
  countdown_->setAnchorPoint({0.0f, 0.5f});
  countdown_->setPosition(10.0f + kStripPadding / 2.0f, size_.height - 10.0f - kCountdownStripHeight / 2.0f);
  addChild(countdown_, 2);

  rank_ = dialogs::button(*this, kA2YellowButton, "充值排行", 140.0f, &ActivityMoneyPoolLayer::rechargeRankOnClicked);
  if (rank_) {
    rank_->setName("moneyPoolRank");
    rank_->setAnchorPoint({0.5f, 0.5f});
    rank_->setPosition(size_.width - 100.0f, size_.height - 84.0f);
    addChild(rank_, 2);
  }
  rule_ = dialogs::scaleButton(*this, newSprite("#activity_012_rule.png"), &ActivityMoneyPoolLayer::ruleOnClicked);
  rule_->setName("moneyPoolRule");
  rule_->setAnchorPoint({0.5f, 0.5f});
  rule_->setPosition(size_.width - 200.0f, size_.height - 84.0f);
  addChild(rule_, 2);

  // Must match the picture drawn here, since reloadData swaps the sprite only when the new number
  // differs from pig_.
  pig_ = 1;
  pigSprite_ = newSprite(pigFrame(pig_), size_.width / 2.0f, size_.height / 2.0f + 50.0f);
  addChild(pigSprite_, 1);
  // The 10 stands until refreshTick writes the real count or reloadData hides the label.
  refresh_ = dialogs::label(refreshText(10), 18, eng::Color3B{0xff, 0xff, 0xff});
  refresh_->setPosition(size_.width / 2.0f + 190.0f, size_.height / 2.0f + 30.0f);
  addChild(refresh_, 2);
  poolText_ = UiRichLabel::create();
  poolText_->setAnchorPoint(0.5f, 0.5f);
  poolText_->setPosition(size_.width / 2.0f, size_.height / 2.0f - 56.0f);
  addChild(poolText_, 2);

  addChild(newScale9Sprite("#activity_012_panel.png", size_.width / 2.0f, 52.0f, eng::Size{size_.width - 16.0f, 96.0f}),
           1);
  RichLabelParams params;
  params.fontSize = 24.0f;
  params.fontColor = eng::Color3B{0xff, 0xff, 0xff};
  share_ = UiRichLabel::create(params);
  share_->setAnchorPoint(0.0f, 0.5f);
  share_->setPosition(28.0f, 52.0f);
  addChild(share_, 2);
  rechargeStrip_ = newScale9Sprite("#activity_012_strip.png");
  rechargeStrip_->setAnchorPoint({0.5f, 0.5f});
  rechargeStrip_->setPosition(size_.width / 2.0f + 10.0f, 52.0f);
  addChild(rechargeStrip_, 2);
  recharge_ = UiRichLabel::create(params);
  recharge_->setAnchorPoint(0.5f, 0.5f);
  recharge_->setPosition(size_.width / 2.0f + 10.0f, 52.0f);
  addChild(recharge_, 3);
  go_ = dialogs::button(*this, kNewYellowButton, "立即充值", 150.0f, &ActivityMoneyPoolLayer::goRechargeOnClicked);
  if (go_) {
    go_->setName("moneyPoolRecharge");
    go_->setAnchorPoint({0.5f, 0.5f});
    go_->setPosition(size_.width - 100.0f, 52.0f);
    addChild(go_, 3);
  }
  // Last, because reloadData writes to the nodes made above. It draws a record the manager already
  // holds without waiting for the answer requested on entering.
  reloadData();
}

void ActivityMoneyPoolLayer::onEnterTransitionFinish() {
  LayerBase::onEnterTransitionFinish();
  // Listening starts before the request, so even an answer delivered at once would be heard.
  dialogs::listen(*this, EVENT_RESPONSE_MONEY_POOL_INFO, &ActivityMoneyPoolLayer::handleMoneyPoolInfo);
  activities().requestMoneyPoolInfo();
}

void ActivityMoneyPoolLayer::onExitTransitionStart() {
  unregAllMsg(*this);
  LayerBase::onExitTransitionStart();
}

// Before the first positive interval this only shows the tab and sets shown_, and reloadData
// starts the count later. Afterwards the count goes on: if the label read 7 when the tab was left,
// refreshCount_ is 6, and 6 is what shows on return.
void ActivityMoneyPoolLayer::showLayer() {
  setVisible(true);
  shown_ = true;
  if (interval_) startRefreshDataTimer(*interval_, refreshCount_ > 0 ? std::optional(refreshCount_) : std::nullopt);
}

// Stops the refresh timer but leaves refreshCount_ for showLayer. The period countdown is not
// stopped, so notStarted_ and ended_ still follow the clock while the tab is hidden.
void ActivityMoneyPoolLayer::hideLayer() {
  setVisible(false);
  shown_ = false;
  stopRefreshDataTimer();
}

void ActivityMoneyPoolLayer::handleMoneyPoolInfo(const Value&) { reloadData(); }

// Without a map in the manager nothing is touched, so the last drawing stays.
void ActivityMoneyPoolLayer::reloadData() {
  const Value& record = activities().getMoneyPoolInfo();
  if (!record.isMap()) return;
  // The first actionInfo that decodes to a map is kept for the panel's life; later records do not
  // replace it.
  if (!action_ && record["actionInfo"].isString()) {
    const Value decoded = utils::jsonDecode(record["actionInfo"]);
    if (decoded.isMap()) action_ = decoded;
  }
  const std::optional<std::int64_t> start = intOf(record["startTime"]);
  const std::optional<std::int64_t> end = intOf(record["endTime"]);
  // Runs for the first record and whenever a time changes. A missing time is stored as 0.
  if (!start_ || !end_ || start != start_ || end != end_) {
    start_ = start.value_or(0);
    end_ = end.value_or(0);
    startShowRemainTime();
  }
  // Comes before the picture is chosen, because pigOf reads the pool_ stored here.
  setMoneyPool(intOf(record["goldPool"]).value_or(0));
  const int pig = pigOf(pool_);
  if (pig != pig_) {
    pig_ = pig;
    showSpriteSource(*pigSprite_, pigFrame(pig_));
  }
  share_->setString("可分得: <img src='icon_item_small_b_101.png' scale=0.75 /><div fontcolor=#fff600>" +
                    std::to_string(intOf(record["myGold"]).value_or(0)) + "</div>");
  // Whole yuan, rounded down: 12.9 shows as 12, and a value that is no number as 0.
  const auto yuan =
      static_cast<std::int64_t>(std::floor(record["myRecharge"].isNumber() ? record["myRecharge"].asDouble() : 0.0));
  recharge_->setString("本期累计充值<div fontcolor=#fff600>" + std::to_string(yuan) + "元</div>");
  // Measured after setString, since the strip's width follows the new text.
  rechargeStrip_->setContentSize({recharge_->getContentSize().width + kStripPadding, kRechargeStripHeight});
  const std::optional<std::int64_t> interval = intOf(record["refreshTime"]);
  // Without a positive interval the screen does not refresh by itself (its text goes).
  refresh_->setVisible(interval && *interval > 0);
  // An unchanged interval ends here, so an ordinary answer does not disturb the running count.
  if (!interval || *interval <= 0 || interval == interval_) return;
  interval_ = interval;
  // A running round is finished first and the new interval applies from the next one: changing
  // from 10 to 5 with refreshCount_ at 7 counts on from 7, then starts at 5. While the tab is
  // hidden only interval_ is stored, and showLayer starts the timer.
  if (isRefreshing()) {
    startRefreshDataTimer(*interval_, refreshCount_);
  } else if (shown_) {
    startRefreshDataTimer(*interval_, std::nullopt);
  }
}

void ActivityMoneyPoolLayer::setMoneyPool(std::int64_t pool) {
  pool_ = pool;
  poolText_->setString("<img src='#activity_012_word_1.png' />" + formatNumberStr(std::to_string(pool), kDigitPrefix) +
                       "<img src='#activity_012_word_2.png' />");
}

// Replaces an earlier period timer, so one runs at a time. The timer is scheduled before the first
// update because that update may find the period over and cancel it; the other way round it would
// be left to tick once more.
void ActivityMoneyPoolLayer::startShowRemainTime() {
  if (remainTimer_ != eng::kInvalidTimer) unscheduleTimer(remainTimer_);
  std::weak_ptr<ActivityMoneyPoolLayer> weak = weakSelfAs<ActivityMoneyPoolLayer>();
  remainTimer_ = scheduleTimer(
      [weak](float) {
        if (auto self = weak.lock()) self->updateRemainTime();
      },
      1.0);
  updateRemainTime();
}

void ActivityMoneyPoolLayer::updateRemainTime() {
  const std::int64_t at = now();
  const std::int64_t start = start_.value_or(0);
  const std::int64_t end = end_.value_or(0);
  countdown_->setString(remainText(start, end, at));
  if (at < start) {
    notStarted_ = true;
  } else if (at < end) {
    notStarted_ = false;
    ended_ = false;
  } else {
    // A period that has ended has started, even when no tick fell inside it.
    notStarted_ = false;
    ended_ = true;
    // The text no longer changes after the end, so the timer goes; startShowRemainTime makes a new
    // one when a record brings other times.
    if (remainTimer_ != eng::kInvalidTimer) unscheduleTimer(remainTimer_);
    remainTimer_ = eng::kInvalidTimer;
  }
  countdownStrip_->setContentSize({countdown_->getContentSize().width + kStripPadding, kCountdownStripHeight});
}

// Stops the old timer first, or two would lower the same count. A positive `count` resumes a
// round, anything else starts a full one of `interval`. The first tick runs at once, so the label
// does not wait a second for its number.
void ActivityMoneyPoolLayer::startRefreshDataTimer(std::int64_t interval, std::optional<std::int64_t> count) {
  stopRefreshDataTimer();
  refreshCount_ = count && *count > 0 ? *count : interval;
  std::weak_ptr<ActivityMoneyPoolLayer> weak = weakSelfAs<ActivityMoneyPoolLayer>();
  refreshTimer_ = scheduleTimer(
      [weak](float) {
        if (auto self = weak.lock()) self->refreshTick();
      },
      1.0);
  refreshTick();
}

void ActivityMoneyPoolLayer::stopRefreshDataTimer() {
  if (refreshTimer_ != eng::kInvalidTimer) unscheduleTimer(refreshTimer_);
  refreshTimer_ = eng::kInvalidTimer;
}

// Shows the count, then lowers it. With an interval of 10 the label reads 10 at once and 1 nine
// ticks later; that tick sends the request, and the one after reads 10 again.
void ActivityMoneyPoolLayer::refreshTick() {
  refresh_->setString(refreshText(refreshCount_));
  if (--refreshCount_ > 0) return;
  // Refilled before the request, so reloadData would find a full round even if the answer came at
  // once.
  refreshCount_ = interval_.value_or(1);
  activities().requestMoneyPoolInfo();
}

void ActivityMoneyPoolLayer::report(const char* label) { gRZSTMgr().stLEMoneyPoolAlert(Value(label), Value(pool_)); }

// The tap is reported before the check, so a refused one counts too. Until a record has been read,
// notStarted_ is false and the start is passed as 0.
void ActivityMoneyPoolLayer::rechargeRankOnClicked(RZButton&) {
  report("充值排行");
  if (notStarted_) {
    package::toast(kNotStartedToast);
    return;
  }
  if (auto c = ControllerBase::current(); c && c->getAlertRootLayer()) {
    c->getAlertRootLayer()->showRechargeRankAlertLayer(Value::map({{"startTime", start_.value_or(0)}}));
  }
}

void ActivityMoneyPoolLayer::ruleOnClicked(RZButton&) {
  report("规则");
  if (auto c = ControllerBase::current(); c && c->getAlertRootLayer()) {
    c->getAlertRootLayer()->addAlertLayerWithConfig(AlertId::kMoneyPooRule);
  }
}

void ActivityMoneyPoolLayer::goRechargeOnClicked(RZButton&) {
  report("立即充值");
  if (ended_) {
    package::toast(kEndedToast);
    return;
  }
  // No record has brought a decodable action yet: the tap has been reported and nothing more
  // happens.
  if (!action_) return;
  if (auto c = ControllerBase::current()) c->doEventAction((*action_)["id"], (*action_)["params"]);
}

// The panel is built when the registered lambda is called, not here. Its written return type turns
// the panel's pointer into one to NodeBase.
void registerMoneyPoolPanel() {
  registerActivityPanel(ActivityMoneyPoolLayer::kClassName, [](const Value& args) -> std::shared_ptr<NodeBase> {
    return ActivityMoneyPoolLayer::create(args);
  });
}

}  // namespace mj
