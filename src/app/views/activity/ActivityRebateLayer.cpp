/*
 * Builds the turntable tab once, then redraws it from the activity manager's record: the clock, an
 * info answer, the end of a run and a failed draw all lead back to resetData. A draw passes the
 * checks in tryDraw, sends its request and sets the wheel turning at once. The answer only hands
 * RebateTurntable its stop cell, and spinFrame carries the highlight there before finish. drawing_
 * ties these parts together: it holds back info answers and a second draw until the run is over.
 */
#include "app/views/activity/ActivityRebateLayer.h"

#include <cstdio>

#include "app/GlobalMgr.h"
#include "app/configs/ButtonIdConfig.h"
#include "app/configs/SettingKeyConfig.h"
#include "app/configs/StoreTabIdConfig.h"
#include "app/controllers/ControllerBase.h"
#include "app/controllers/SceneServices.h"
#include "app/engineExt/DisplayFactories.h"
#include "app/engineExt/ImageHelpers.h"
#include "app/engineExt/NumberHelpers.h"
#include "app/models/activity/ActivityManager.h"
#include "app/models/st/STManager.h"
#include "app/network/NetCode.h"
#include "app/scenes/root/AlertRootLayer.h"
#include "app/uikit/NetImage.h"
#include "app/uikit/RZButton.h"
#include "app/uikit/UiKit.h"
#include "app/utils/RZTime.h"
#include "app/utils/Stores.h"
#include "app/views/package/PackageFlowHelpers.h"
#include "app/views/public/DialogParts.h"
#include "engine/actions/Actions.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"

namespace mj {
namespace {

constexpr eng::Color3B kClockColour{255, 240, 0};
constexpr eng::Color3B kCellColour{140, 40, 20};
constexpr eng::Color3B kTimesColour{255, 255, 255};
constexpr eng::Color3B kHeldColour{255, 222, 0};
constexpr float kCellPitchX = 96.0f;
constexpr float kCellPitchY = 80.0f;
constexpr float kWheelLeft = 36.0f;
constexpr float kWheelTop = 384.0f;
constexpr float kRightMid = 555.0f;
constexpr float kButtonScale = 1.03f;
constexpr double kToastSeconds = 3.0;

ActivityManager& activities() { return gMgr().getActivityManager(); }
std::int64_t now() { return RZTime::GetCurrentTime(); }

std::optional<std::int64_t> intOf(const Value& v) {
  if (!v.isNumber()) return std::nullopt;
  return v.asInt();
}

// The ring of a 4 x 4 grid, clockwise from the top left: column and row of cell i.
std::pair<int, int> ringPlace(int i) {
  // For example, i = 3 gives the top right corner {3, 0}, i = 6 the bottom right {3, 3}, i = 9 the
  // bottom left {0, 3} and i = 11 gives {0, 1}, just below the start.
  if (i < 4) return {i, 0};
  if (i < 6) return {3, i - 3};
  if (i < 10) return {9 - i, 3};
  return {0, 12 - i};
}

}  // namespace

// Builds the widgets first and calls resetData last, because resetData writes to the banner,
// clock, draw button and cells without checking that they exist.
void ActivityRebateLayer::init() {
  LayerBase::init();
  setContentSize(kSize);
  addPlist(kSheet);
  dialogs::loadSheets();
  const Value uid = getValue(kUid);
  startIndex_ = static_cast<int>(getValue(ActivityManager::rebateStartKey(uid)).asInt(1));
  // Positions count from 1, so a stored value outside 1 to 12 falls back to the first cell.
  if (startIndex_ < 1 || startIndex_ > RebateTurntable::kCells) startIndex_ = 1;

  banner_ = NetImage::create(std::string(), kBannerPlaceholder);
  banner_->setContentSize(kSize);
  banner_->setAnchorPoint({0.5f, 0.5f});
  banner_->setPosition(kSize.width / 2.0f, kSize.height / 2.0f);
  addChild(banner_, -1);

  clock_ = dialogs::label("", 20, kClockColour);
  clock_->setAnchorPoint({0.0f, 0.5f});
  clock_->setPosition(20.0f, kSize.height - 22.0f);
  addChild(clock_, 2);

  help_ = dialogs::scaleButton(*this, newSprite("#activity_025_help.png"), &ActivityRebateLayer::helpButtonOnClicked,
                               kButtonScale);
  help_->setName("rebateHelp");
  help_->setAnchorPoint({0.5f, 0.5f});
  help_->setPosition(kSize.width - 40.0f, kSize.height - 66.0f);  // clear of the centre's close button
  addChild(help_, 2);

  buildWheel();

  drawFace_ = newSprite("#activity_025_draw.png");
  draw_ = dialogs::scaleButton(*this, drawFace_, &ActivityRebateLayer::drawButtonOnClicked, kButtonScale);
  draw_->setName("rebateDraw");
  draw_->setAnchorPoint({0.5f, 0.5f});
  // The middle of the ring: two cell pitches from the wheel's corner, 36 + 192 = 228 and 384 - 160
  // = 224.
  draw_->setPosition(kWheelLeft + 2.0f * kCellPitchX, kWheelTop - 2.0f * kCellPitchY);
  addChild(draw_, 2);
  times_ = dialogs::label("剩余次数：0", 18, kTimesColour);
  times_->setPosition(drawFace_->getContentSize().width / 2.0f, 24.0f);
  drawFace_->addChild(times_, 1);

  addChild(newSprite("#activity_025_panel.png", kRightMid, kSize.height / 2.0f - 20.0f), 1);
  auto title = dialogs::label("当前返利", 24, kTimesColour);
  title->setPosition(kRightMid, 330.0f);
  addChild(title, 2);
  heldText_ = dialogs::label(kHeldFallback, 40, kHeldColour);
  heldText_->setPosition(kRightMid, 270.0f);
  addChild(heldText_, 2);
  resetTips_ = dialogs::label("每日0点重置抽奖次数", 18, kTimesColour);
  resetTips_->setPosition(kRightMid, 200.0f);
  addChild(resetTips_, 2);
  goto_ = dialogs::button(*this, kA2YellowButton, "前往商城", 170.0f, &ActivityRebateLayer::gotoButtonOnClicked);
  if (goto_) {
    goto_->setName("rebateGoto");
    goto_->setAnchorPoint({0.5f, 0.5f});
    goto_->setPosition(kRightMid, 120.0f);
    addChild(goto_, 2);
  }

  // Frame updates of a run are scheduled on this empty node and must be cancelled there; the
  // clock's timer belongs to the layer itself.
  spinNode_ = eng::Node::create();
  addChild(spinNode_);
  resetData();
}

void ActivityRebateLayer::buildWheel() {
  cells_.clear();
  for (int i = 0; i < RebateTurntable::kCells; ++i) {
    const auto [col, row] = ringPlace(i);
    Cell cell;
    cell.node = newSprite("#activity_025_cell.png", kWheelLeft + (col + 0.5f) * kCellPitchX,
                          kWheelTop - (row + 0.5f) * kCellPitchY);
    const eng::Size box = cell.node->getContentSize();
    cell.glow = newSprite("#activity_025_glow.png", box.width / 2.0f, box.height / 2.0f);
    cell.glow->setVisible(false);
    cell.node->addChild(cell.glow, 0);
    cell.value = dialogs::label(kCellFallback, 20, kCellColour);
    cell.value->setPosition(box.width / 2.0f, box.height / 2.0f);
    cell.node->addChild(cell.value, 1);
    addChild(cell.node, 1);
    cells_.push_back(std::move(cell));
  }
}

void ActivityRebateLayer::onEnterTransitionFinish() {
  LayerBase::onEnterTransitionFinish();
  dialogs::listen(*this, "responseActivityRebateGetInfo", &ActivityRebateLayer::handleActivityRebateGetInfo);
  dialogs::listen(*this, "responseActivityRebateUpdate", &ActivityRebateLayer::handleActivityRebateUpdate);
}

void ActivityRebateLayer::onExitTransitionStart() {
  unregAllMsg(*this);
  LayerBase::onExitTransitionStart();
}

// Redraws from the manager's record. Unless that is a map and the wheel list has one entry per
// cell, nothing changes and the widgets keep what they show.
void ActivityRebateLayer::resetData() {
  const Value& record = activities().getActivityRebateAlertInfo();
  const Value& wheel = activities().getActivityRebateRoulleteList();
  if (!record.isMap() || !wheel.isList() || wheel.size() != cells_.size()) return;
  const Value& banner = record["banner"];
  banner_->setUrl(banner.isString() ? NetImageUrl(banner.str()) : std::string());
  helpText_ = record["help"].isString() ? record["help"].str() : std::string();
  const Value& times = record["dataActivty"];
  startTime_ = intOf(times["startTimestamp"]).value_or(0);
  endTime_ = intOf(times["endTimestamp"]).value_or(0);

  const std::int64_t at = now();
  // At exactly startTime_ or endTime_ the activity counts as running. tryDraw compares the same
  // way and clockTick waits until its target has passed, so the three agree on the moment of
  // change.
  if (at < startTime_) {
    tickClockTime("活动开始倒计时：", startTime_);
  } else if (endTime_ < at) {
    clock_->setString(kEndedText);
  } else {
    tickClockTime("活动结束倒计时：", endTime_);
  }

  // Negative means no limit, so only an exact 0 disables the draw button.
  remain_ = activities().getActivityRebateRemainDrawTimes();
  if (remain_ >= 0) {
    times_->setString("剩余次数：" + std::to_string(remain_));
    // The midnight hint is hidden when the record has a total limit but no daily one, since those
    // draws do not come back the next day.
    resetTips_->setVisible(!(record["maxLotteryTime"].isNumber() && !record["maxDayLotteryTime"].isNumber()));
  } else {
    times_->setString("不限次数");
  }
  setDrawEnabled(remain_ != 0);

  for (std::size_t i = 0; i < cells_.size(); ++i) {
    const Value& entry = wheel[i];
    cells_[i].node->setTag(static_cast<int>(intOf(entry["pos"]).value_or(static_cast<std::int64_t>(i) + 1)));
    cells_[i].node->setName("rebateCell_" + std::to_string(i + 1));
    cells_[i].value->setString(rebateValueText(intOf(entry["buff"]).value_or(0), kCellFallback));
  }
  // During a run the highlight belongs to spinFrame. The clock can call resetData in mid-run, and
  // the light would then jump back to the start cell.
  if (!drawing_) highlight(startIndex_);

  held_ = intOf(record["buffTimes"]).value_or(0);
  heldText_->setString(rebateValueText(held_, kHeldFallback));
  heldChangeTime_ = intOf(record["buffTimestamp"]);
}

void ActivityRebateLayer::setDrawEnabled(bool enabled) {
  draw_->setEnabled(enabled);
  drawFace_->setColor(enabled ? kEnabledTint : kDisabledTint);
}

// ---- clock -------------------------------------------------------------------------------------

void ActivityRebateLayer::tickClockTime(const std::string& prefix, std::int64_t target) {
  // The text is set at once, but a timer already running keeps the prefix and target it was
  // started with until clockTick clears ticking_.
  clock_->setString(prefix + getRemainTime(target, now()));
  if (ticking_) return;
  ticking_ = true;
  clockPrefix_ = prefix;
  clockTarget_ = target;
  std::weak_ptr<ActivityRebateLayer> weak = weakSelfAs<ActivityRebateLayer>();
  clockTimer_ = scheduleTimer(
      [weak](float) {
        if (auto self = weak.lock()) self->clockTick();
      },
      1.0);
}

void ActivityRebateLayer::clockTick() {
  if (!ticking_) return;
  if (now() > clockTarget_) {
    // Cleared before resetData so that it can start the next countdown: once the start time
    // passes, the clock switches to the end time this way.
    ticking_ = false;
    if (clockTimer_ != eng::kInvalidTimer) unscheduleTimer(clockTimer_);
    clockTimer_ = eng::kInvalidTimer;
    resetData();
    return;
  }
  clock_->setString(clockPrefix_ + getRemainTime(clockTarget_, now()));
  tickClockResetTime();
}

void ActivityRebateLayer::tickClockResetTime() {
  // The held rebate changes at its change point: ask again until an answer moves that point on.
  if (heldChangeTime_ && now() >= *heldChangeTime_) activities().requestActivityRebateGetInfo(getValue(kUid));
}

// ---- answers -----------------------------------------------------------------------------------

void ActivityRebateLayer::handleActivityRebateGetInfo(const Value& msg) {
  // An answer during a run is not shown, as it could give away the new rebate early. finish and
  // abandonDraw call resetData, which catches up with the manager's record.
  if (drawing_) return;
  if (msg["code"].asInt(0) == NetCode::OK) resetData();
}

void ActivityRebateLayer::handleActivityRebateUpdate(const Value& msg) {
  const bool ok = msg["code"].asInt(0) == NetCode::OK && msg["data"].isMap();
  // The held text is left alone until the wheel stops; finish takes the won value from held_.
  if (ok) held_ = intOf(msg["data"]["buffTimes"]).value_or(0);
  const std::optional<std::int64_t> end = intOf(msg["endIndex"]);
  if (ok && end && *end >= 1 && *end <= RebateTurntable::kCells) {
    // A decided draw uses up the player's consent to give up the rebate. After a failed one it
    // stays, so a retry does not ask again.
    confirmed_ = false;
    stopIndex_ = static_cast<int>(*end);
    spin_.setStopCell(*stopIndex_);
    return;
  }
  if (drawing_) abandonDraw();
}

// ---- buttons -----------------------------------------------------------------------------------

void ActivityRebateLayer::report(const char* label) {
  gRZSTMgr().stLEActivityRebateButtonClicked(Value(label), Value(remain_));
}

void ActivityRebateLayer::helpButtonOnClicked(RZButton&) {
  if (helpText_.empty()) return;
  report("活动规则");
  auto c = ControllerBase::current();
  if (!c || !c->getAlertRootLayer()) return;
  AlertData data;
  data.alignment = "左对齐";
  data.enableBack = true;
  data.enableOutside = true;
  data.needCloseBtn = true;
  data.title = "规则说明";
  data.msg = helpText_;
  c->getAlertRootLayer()->addAlertLayer(std::move(data));
}

void ActivityRebateLayer::drawButtonOnClicked(RZButton&) { tryDraw(); }

// Entered by the button and again by the confirmation. The drawing_ test is needed beside the
// disabled button, because resetData can enable that button again when the clock runs out in
// mid-run.
void ActivityRebateLayer::tryDraw() {
  const std::int64_t at = now();
  if (at < startTime_) {
    package::toast(kNotStartedToast);
    return;
  }
  if (endTime_ < at) {
    package::toast(kEndedToast);
    return;
  }
  if (held_ > 0 && !confirmed_) {
    askGiveUp();
    return;
  }
  if (drawing_) return;
  drawing_ = true;
  report("开始抽奖");
  setDrawEnabled(false);
  activities().requestActivityRebateUpdate(getValue(kUid));
  startSpin();
}

// Asks and returns without drawing. Only the left button has a handler here, so cancelling leaves
// confirmed_ false and the held rebate untouched.
void ActivityRebateLayer::askGiveUp() {
  auto c = ControllerBase::current();
  if (!c || !c->getAlertRootLayer()) return;
  AlertData data;
  data.title = "温馨提示";
  data.msg = kGiveUpMessage;
  data.alignment = "居中";
  data.leftBtnTitle = "确 定";
  data.leftBtnType = 3;
  data.rightBtnTitle = "取 消";
  data.rightBtnType = 1;
  data.needCloseBtn = false;
  data.enableBack = false;
  data.enableOutside = false;
  if (auto alert = c->getAlertRootLayer()->addAlertLayer(std::move(data)))
    alert->setTarget(selfAs<ActivityRebateLayer>());
}

void ActivityRebateLayer::alertDidClickedLeft(AlertLayerBase& alert, RZButton&) {
  // Must be set before tryDraw, which would otherwise ask again. The time checks are repeated, as
  // the activity may have ended while the alert was open.
  confirmed_ = true;
  tryDraw();
  alert.hide(true);
}

void ActivityRebateLayer::gotoButtonOnClicked(RZButton&) {
  report("前往商城");
  sceneServices().enterScene("StoreScene", Value::map({{"tabId", StoreTabId::kGold}}), false);
}

// ---- the spin ----------------------------------------------------------------------------------

void ActivityRebateLayer::startSpin() {
  // The wheel starts from the last stop without knowing where to end; handleActivityRebateUpdate
  // supplies the stop cell later. Only the number of slow-down steps is random here, not the
  // result.
  stopIndex_.reset();
  std::uniform_int_distribution<int> slowDown(RebateTurntable::kMinSlowDownSteps, RebateTurntable::kMaxSlowDownSteps);
  spin_.start(startIndex_, slowDown(rng_));
  highlight(spin_.currentCell());
  // The previous run's update can stay scheduled for a second after its finish. Without this call
  // two updates would advance the wheel together.
  stopSpinUpdate();
  std::weak_ptr<ActivityRebateLayer> weak = weakSelfAs<ActivityRebateLayer>();
  spinTimer_ = spinNode_->scheduleUpdate([weak](float dt) {
    if (auto self = weak.lock()) self->spinFrame(dt);
  });
}

void ActivityRebateLayer::spinFrame(float dt) {
  // Frames keep coming for a while after the stop; this keeps finish from running twice.
  if (!spin_.isRunning()) return;
  const bool done = spin_.advance(dt);
  highlight(spin_.currentCell());
  if (done) finish();
}

void ActivityRebateLayer::highlight(int pos) {
  if (pos < 1 || pos > static_cast<int>(cells_.size())) return;
  // Position pos lights cells_[pos - 1]. lit_ is 0 before the first highlight, when there is
  // nothing to switch off.
  if (lit_ != pos && lit_ >= 1 && lit_ <= static_cast<int>(cells_.size())) cells_[lit_ - 1].glow->setVisible(false);
  cells_[pos - 1].glow->setVisible(true);
  lit_ = pos;
}

void ActivityRebateLayer::finish() {
  const int stop = spin_.currentCell();
  auto& glow = cells_[stop - 1].glow;
  glow->setVisible(true);
  glow->runAction(eng::Sequence::create({eng::ScaleTo::create(0.05, 1.1f), eng::ScaleTo::create(0.1, 1.0f)}));
  // Both fields are set before resetData, which lights startIndex_ once drawing_ is false; the old
  // start cell would light up otherwise.
  startIndex_ = stop;
  drawing_ = false;
  std::weak_ptr<ActivityRebateLayer> weak = weakSelfAs<ActivityRebateLayer>();
  // Copied now, because resetData below overwrites held_ from the record and the toast comes a
  // second later.
  const std::int64_t won = held_;
  scheduleTimerOnce(
      [won] {
        const std::string text = rebateValueText(won, std::string());
        if (text.empty()) return;
        char line[128];
        std::snprintf(line, sizeof line, kWonToast, text.c_str());
        package::toast(line, kToastSeconds);
      },
      1.0);
  resetData();
  scheduleTimerOnce(
      [weak] {
        // A new draw may have begun within this second and own the timer by now, so the update is
        // stopped only when no draw runs.
        if (auto self = weak.lock(); self && !self->drawing_) self->stopSpinUpdate();
      },
      1.0);
}

void ActivityRebateLayer::abandonDraw() {
  // A draw the server did not decide: the wheel stops where the draw began, nothing was won.
  stopSpinUpdate();
  spin_ = RebateTurntable();
  drawing_ = false;
  highlight(startIndex_);
  package::toast(kDrawFailedToast);
  // Brings the draw button back if draws are left, and takes held_ from the record again.
  resetData();
}

// Clearing the id makes a repeated call harmless, which startSpin relies on when no update is
// scheduled.
void ActivityRebateLayer::stopSpinUpdate() {
  if (spinTimer_ != eng::kInvalidTimer) spinNode_->unscheduleTimer(spinTimer_);
  spinTimer_ = eng::kInvalidTimer;
}

void registerRebatePanel() {
  registerActivityPanel(ActivityRebateLayer::kClassName, [](const Value& args) -> std::shared_ptr<NodeBase> {
    return ActivityRebateLayer::create(args);
  });
}

}  // namespace mj
