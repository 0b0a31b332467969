/*
 * Shows a row for each day of the carnival and a package award for completing them all. The
 * layer's reloadData turns the manager's record into rows_, the grid obtains its cells through
 * gridCellAtIndex, and a cell picks the control for its state and runs its own countdown. Taps go
 * from the cell to the layer, which sends a request or opens a payment. Answers and pushes reload
 * the cell first, then the backup count, then the package progress, because the later steps read
 * the cell's state.
 */
#include "app/views/activity/ActivityRechargeCarnivalLayer.h"

#include <algorithm>
#include <functional>

#include "app/GlobalMgr.h"
#include "app/configs/AlertIdConfig.h"
#include "app/configs/ButtonIdConfig.h"
#include "app/configs/EventConfig.h"
#include "app/configs/OrderStatusConfig.h"
#include "app/controllers/ControllerBase.h"
#include "app/engineExt/DisplayFactories.h"
#include "app/engineExt/NumberHelpers.h"
#include "app/models/activity/ActivityManager.h"
#include "app/models/activity/LiveOpsRequest.h"
#include "app/models/goods/GoodsManager.h"
#include "app/network/NetCode.h"
#include "app/scenes/root/AlertRootLayer.h"
#include "app/uikit/ButtonHelper.h"
#include "app/uikit/RZButton.h"
#include "app/uikit/UiKit.h"
#include "app/uikit/UiRichLabel.h"
#include "app/utils/RZTime.h"
#include "app/utils/Utils.h"
#include "app/views/package/PackageFlowHelpers.h"
#include "app/views/public/DialogParts.h"
#include "app/views/vip/GoalProgressBar.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/Sprite.h"

namespace mj {
namespace {

constexpr eng::Color3B kBrown{0x8b, 0x4a, 0x1c};
constexpr eng::Color3B kRed{0xd3, 0x2f, 0x2f};
constexpr float kIconScale = 0.5f;
constexpr float kIconStep = 80.0f;
// The strip lies at the top and the package panel at the bottom; the grid gets the height between
// them, size_.height - 166.
constexpr float kStripHeight = 50.0f;
constexpr float kPanelHeight = 116.0f;
constexpr float kSideMargin = 18.0f;

ActivityManager& activities() { return gMgr().getActivityManager(); }
std::int64_t now() { return RZTime::GetCurrentTime(); }

// The award icons of a row, half size, `kIconStep` apart from `x`; `onTap` hears their taps.
using ItemTap = std::function<void(RZButton&, const ItemRecord&)>;
// Icons stand at x, x + 80, x + 160 and so on: a day's row starting at 58 has them at 58, 138 and
// 218. The listener copies onTap and the item, as a tap comes long after this loop has ended.
std::vector<std::shared_ptr<RZButton>> addItemIcons(eng::Node& parent, const Value& items, float x, float y,
                                                    const ItemTap& onTap) {
  std::vector<std::shared_ptr<RZButton>> out;
  for (const ItemRecord& item : dialogs::itemRecords(items)) {
    auto icon = ItemNode::create(true);
    icon->resetData(item);
    icon->setScale(kIconScale);
    auto button = ButtonHelper::createScaleButton(icon, ButtonHelper::kScaleButtonPressScale,
                                                  eng::Size{120.0f * kIconScale, 120.0f * kIconScale}, false);
    button->setAnchorPoint({0.5f, 0.5f});
    button->setPosition(x + kIconStep * static_cast<float>(out.size()), y);
    button->setName("carnivalItem_" + std::to_string(item.id));
    button->setClickedListener([onTap, item](RZButton& pressed) { onTap(pressed, item); });
    parent.addChild(button, 2);
    out.push_back(button);
  }
  return out;
}

}  // namespace

// ---- one day ---------------------------------------------------------------------------------

void RechargeCarnivalCell::init() {
  // The buttons, the received mark and both countdown texts are all built here at the right edge,
  // and reloadData decides which of them show. It has to come last because it hides them all
  // first.
  setContentSize(kSize);
  id_ = liveops::intOf(row_["id"]);
  openAt_ = liveops::intOf(row_["startTime"]);
  closeAt_ = liveops::intOf(row_["endTime"]);
  addChild(newScale9Sprite("#activity_011_cell_bg.png", kSize.width / 2.0f, kSize.height / 2.0f, kSize), 0);
  title_ = dialogs::label(row_["title"].asString(), 24, kBrown, eng::TextHAlignment::Left);
  title_->setAnchorPoint({0.0f, 0.5f});
  title_->setPosition(24.0f, kSize.height - 24.0f);
  addChild(title_, 1);
  // The icons are children of this cell, so their listener holds it weakly; a strong pointer would
  // form a cycle and keep the cell alive.
  items_ = addItemIcons(*this, row_["items"], 58.0f, 46.0f,
                        [weak = weakSelfAs<RechargeCarnivalCell>()](RZButton& icon, const ItemRecord& item) {
                          if (auto self = weak.lock()) self->itemOnClicked(icon, item);
                        });
  const float right = kSize.width - 92.0f;
  const std::string id = std::to_string(id_);
  go_ = dialogs::button(*this, kA2GreenButton, kGoTitle, 140.0f, &RechargeCarnivalCell::goOnClicked);
  backup_ = dialogs::button(*this, kA2GreenButton, kBackupTitle, 140.0f, &RechargeCarnivalCell::backupOnClicked);
  get_ = dialogs::button(*this, kA2YellowButton, kGetTitle, 140.0f, &RechargeCarnivalCell::getOnClicked);
  for (const auto& [button, name] :
       {std::pair{go_, "carnivalGo_"}, std::pair{backup_, "carnivalBackup_"}, std::pair{get_, "carnivalGet_"}}) {
    if (!button) continue;
    button->setName(name + id);
    button->setAnchorPoint({0.5f, 0.5f});
    button->setPosition(right, 68.0f);
    addChild(button, 2);
  }
  received_ = newSprite(kReceivedMark, right, kSize.height / 2.0f);
  addChild(received_, 2);
  RichLabelParams params;
  params.fontSize = 22.0f;
  params.fontColor = kBrown;
  params.align = eng::TextHAlignment::Center;
  opening_ = UiRichLabel::create(params);
  opening_->setAnchorPoint(0.5f, 0.5f);
  opening_->setPosition(right, kSize.height / 2.0f);
  opening_->setString(std::string("23小时") + kOpensSuffix);
  addChild(opening_, 2);
  timeout_ = dialogs::label(std::string("23小时") + kTimeoutSuffix, 18, kRed);
  timeout_->setPosition(right, 22.0f);
  addChild(timeout_, 2);
  reloadData(liveops::intOf(row_["status"]));
}

void RechargeCarnivalCell::hideControls() {
  for (const auto& button : {go_, backup_, get_}) {
    if (button) button->setVisible(false);
  }
  received_->setVisible(false);
}

// Works through pointers so that the members themselves are reset. reloadData calls it before
// starting a countdown, so a cell has at most one of the two timers running.
void RechargeCarnivalCell::stopCountdowns() {
  for (eng::TimerId* timer : {&openingTimer_, &timeoutTimer_}) {
    if (*timer != eng::kInvalidTimer) unscheduleTimer(*timer);
    *timer = eng::kInvalidTimer;
  }
  opening_->setVisible(false);
  timeout_->setVisible(false);
}

// Shows what fits the state of an open day: below 0 the backup button for a missed day, 0 the
// recharge button with the time left, 1 the claim button, above 1 the received mark. Hiding and
// stopping everything first lets it be called from any earlier state.
void RechargeCarnivalCell::reloadData(int state) {
  state_ = state;
  row_.set("status", state);
  hideControls();
  stopCountdowns();
  if (now() < openAt_) {
    // A day still to come keeps the title it was made with, whatever its state says.
    startOpeningCountdown();
    return;
  }
  // State 3 ends with the received mark just as 2 does, but keeps the backup title that missed
  // days carry.
  title_->setString((state < 0 || state == 3 ? row_["backupTitle"] : row_["title"]).asString());
  if (state < 0) {
    backup_->setVisible(true);
    backup_->setEnabled(true);
  } else if (state == 0) {
    go_->setVisible(true);
    go_->setEnabled(true);
    startTimeoutCountdown();
  } else if (state == 1) {
    get_->setVisible(true);
    get_->setEnabled(true);
  } else {
    received_->setVisible(true);
  }
}

// Acts on missed days alone: with rights in hand the claim button replaces the purchase button,
// without them the purchase button returns. The shown button is also enabled, and the layer relies
// on that to release one it disabled on a tap.
void RechargeCarnivalCell::refreshBackupAwardButton(bool hasRights) {
  if (state_ >= 0) return;
  hideControls();
  timeout_->setVisible(false);
  const auto& shown = hasRights ? get_ : backup_;
  shown->setVisible(true);
  shown->setEnabled(true);
}

void RechargeCarnivalCell::startOpeningCountdown() {
  opening_->setVisible(true);
  std::weak_ptr<RechargeCarnivalCell> weak = weakSelfAs<RechargeCarnivalCell>();
  openingTimer_ = scheduleTimer(
      [weak](float) {
        if (auto self = weak.lock()) self->tickOpening();
      },
      1.0);
  // The first tick must follow the storing of the timer id, because tickOpening may re-enter
  // reloadData, which cancels the timer by that id.
  tickOpening();
}

void RechargeCarnivalCell::tickOpening() {
  if (now() >= openAt_) {
    // reloadData's test for a day still to come is false by now, so this call moves on to state 0
    // and its timeout countdown instead of starting the opening one again.
    reloadData(0);
    return;
  }
  opening_->setString(getRemainTime(openAt_, now()) + kOpensSuffix);
}

void RechargeCarnivalCell::startTimeoutCountdown() {
  timeout_->setVisible(true);
  std::weak_ptr<RechargeCarnivalCell> weak = weakSelfAs<RechargeCarnivalCell>();
  timeoutTimer_ = scheduleTimer(
      [weak](float) {
        if (auto self = weak.lock()) self->tickTimeout();
      },
      1.0);
  tickTimeout();
}

void RechargeCarnivalCell::tickTimeout() {
  if (now() >= closeAt_) {
    // A day still in state 0 when its time runs out becomes missed here, without waiting for the
    // server. The layer's reloadData makes the same change in the manager's record.
    reloadData(-1);
    return;
  }
  timeout_->setString(getRemainTime(closeAt_, now()) + kTimeoutSuffix);
}

// Taps go to the target that gridCellAtIndex set on the cell; without one they do nothing. The
// three button handlers below work the same way.
void RechargeCarnivalCell::itemOnClicked(RZButton& icon, const ItemRecord& item) {
  if (auto* t = targetAs<RechargeCarnivalCellDelegate>()) t->itemCellOnClicked(icon, item);
}
void RechargeCarnivalCell::goOnClicked(RZButton& button) {
  if (auto* t = targetAs<RechargeCarnivalCellDelegate>()) t->cellGoRechargeOnClicked(*this, button);
}
void RechargeCarnivalCell::backupOnClicked(RZButton& button) {
  if (auto* t = targetAs<RechargeCarnivalCellDelegate>()) t->cellBackupOnClicked(*this, button);
}
void RechargeCarnivalCell::getOnClicked(RZButton& button) {
  if (auto* t = targetAs<RechargeCarnivalCellDelegate>()) t->cellGetAwardOnClicked(*this, button);
}

// ---- the tab ---------------------------------------------------------------------------------

void ActivityRechargeCarnivalLayer::init() {
  LayerBase::init();
  setContentSize(size_);
  addPlist(kSheet);
  dialogs::loadSheets();
  buildStrip();
  grid_ = GridViewLayer::create();
  // The target must be set before reloadData below, since the grid asks it for cells. The package
  // panel also has to exist by then, as the progress refresh writes to its bar.
  grid_->setTarget(selfAs<ActivityRechargeCarnivalLayer>());
  grid_->setColumn(1);
  grid_->setCellSize(RechargeCarnivalCell::kSize);
  grid_->setCellPaddingSize({0.0f, 8.0f});
  grid_->setViewPaddingRect({kSideMargin, 0.0f, kSideMargin, 0.0f});
  grid_->setOnceUpdateCellCount(-1);
  grid_->setAutoEnableScroll(false);
  const float gridWidth = RechargeCarnivalCell::kSize.width + 2.0f * kSideMargin;
  grid_->setSize({gridWidth, size_.height - kStripHeight - kPanelHeight});
  grid_->setPosition((size_.width - gridWidth) / 2.0f, kPanelHeight);
  grid_->setName("carnivalDays");
  addChild(grid_, 1);
  buildPackagePanel();
  reloadData();
}

void ActivityRechargeCarnivalLayer::buildStrip() {
  const float y = size_.height - kStripHeight / 2.0f;
  rule_ =
      dialogs::scaleButton(*this, newSprite("#activity_011_rule.png"), &ActivityRechargeCarnivalLayer::ruleOnClicked);
  rule_->setName("carnivalRule");
  rule_->setAnchorPoint({0.5f, 0.5f});
  rule_->setPosition(34.0f, y);
  addChild(rule_, 2);
  date_ = dialogs::label("活动时间：", 22, kBrown, eng::TextHAlignment::Left);
  date_->setAnchorPoint({0.0f, 0.5f});
  date_->setPosition(64.0f, y);
  addChild(date_, 2);
  backupLabel_ = dialogs::label("可补领奖励：0 ", 22, kRed, eng::TextHAlignment::Right);
  backupLabel_->setAnchorPoint({1.0f, 0.5f});
  backupLabel_->setPosition(size_.width - 84.0f, y);  // clear of the centre's close button
  addChild(backupLabel_, 2);
}

void ActivityRechargeCarnivalLayer::buildPackagePanel() {
  const float w = size_.width - 12.0f;
  addChild(newScale9Sprite("#activity_011_package_bg.png", size_.width / 2.0f, kPanelHeight / 2.0f,
                           eng::Size{w, kPanelHeight - 8.0f}),
           0);
  // Read once: later reloads refresh the progress but not this row. Its id is sent when the
  // package is claimed.
  packageRow_ = activities().getRechargeCarnivalPackageInfo();
  auto title = dialogs::label(packageRow_["title"].asString(), 22, kBrown, eng::TextHAlignment::Left);
  title->setAnchorPoint({0.0f, 0.5f});
  title->setPosition(24.0f, kPanelHeight - 28.0f);
  addChild(title, 2);
  bar_ = GoalProgressBar::create(kBarLength);
  bar_->setPosition(24.0f + kBarLength / 2.0f, 36.0f);
  addChild(bar_, 2);
  addItemIcons(*this, packageRow_["items"], 240.0f, kPanelHeight / 2.0f,
               [weak = weakSelfAs<ActivityRechargeCarnivalLayer>()](RZButton& icon, const ItemRecord& item) {
                 if (auto self = weak.lock()) self->itemCellOnClicked(icon, item);
               });
  const float right = size_.width - 98.0f;
  packageGet_ = dialogs::button(*this, kA2YellowButton, RechargeCarnivalCell::kGetTitle, 140.0f,
                                &ActivityRechargeCarnivalLayer::getPackageOnClicked);
  if (packageGet_) {
    packageGet_->setName("carnivalPackageGet");
    packageGet_->setAnchorPoint({0.5f, 0.5f});
    packageGet_->setPosition(right, kPanelHeight / 2.0f);
    packageGet_->setEnabled(false);
    addChild(packageGet_, 2);
  }
  packageReceived_ = newSprite(RechargeCarnivalCell::kReceivedMark, right, kPanelHeight / 2.0f);
  packageReceived_->setVisible(false);
  addChild(packageReceived_, 2);
}

// Rebuilds the rows from the manager's record. rows_ has to be full before the grid reloads, since
// gridCellAtIndex reads it, and the count and progress come last because they visit the grid's
// cells.
void ActivityRechargeCarnivalLayer::reloadData() {
  ActivityManager& a = activities();
  const Value& record = a.getRechargeCarnivalInfo();
  ver_ = record["ver"];
  backupGid_ = liveops::intOf(record["backupGid"], kDefaultBackupGid);
  // Decoded until it first yields a map, then kept over later reloads. Text that gives no map
  // leaves action_ empty, and the recharge button then does nothing.
  if (!action_ && record["actionInfo"].isString()) {
    const Value decoded = utils::jsonDecode(record["actionInfo"]);
    if (decoded.isMap()) action_ = decoded;
  }
  startTime_ = liveops::intOf(record["startTime"]);
  endTime_ = liveops::intOf(record["endTime"]);
  startActivityClock();
  date_->setString("活动时间：" + RZTime::GetTimeString("%m月%d日", startTime_) + "-" +
                   RZTime::GetTimeString("%m月%d日", endTime_));
  rows_.clear();
  int firstReceivable = 0;
  const Value days = a.getRechargeCarnivalList();
  const Value status = record["status"];
  for (const Value& source : days.items()) {
    const auto i = static_cast<std::int64_t>(rows_.size()) + 1;
    Value row = source;
    // Day i covers the 24 hours that begin i - 1 days after the start. With startTime_ = 1000, day
    // 2 runs from 87400 to 173800.
    const std::int64_t opens = startTime_ + (i - 1) * RZTime::kSecondsPerDay;
    const std::int64_t ends = startTime_ + i * RZTime::kSecondsPerDay;
    row.set("startTime", opens);
    row.set("endTime", ends);
    std::int64_t state = liveops::intOf(status[static_cast<std::size_t>(i - 1)]);
    if (ends < now() && state == 0) {
      // The day passed without a recharge: it is missed, in the manager's record too.
      state = -1;
      a.setRechargeCarnivalStatusById(i, -1);
    }
    row.set("status", state);
    // Keeps the earliest day ready to claim so that the grid can open on it. Days count from 1,
    // which leaves 0 free to mean none.
    if (state == 1 && firstReceivable == 0) firstReceivable = static_cast<int>(i);
    rows_.push_back(std::move(row));
  }
  grid_->setCellNumber(static_cast<int>(rows_.size()));
  if (firstReceivable > 0) {
    grid_->reloadView(firstReceivable, false);
  } else {
    grid_->reloadView(std::nullopt, false);
  }
  setBackupCountLabel(liveops::intOf(record["backupCount"]));
  refreshPackageProgress();
}

// Sets ended_ once the end time is reached. Each tick reads endTime_ afresh, so a reload that
// moves the end needs no new timer. The direct tick after scheduling marks an activity that is
// already over without a second's delay, and it needs clock_ stored to cancel the timer.
void ActivityRechargeCarnivalLayer::startActivityClock() {
  if (clock_ != eng::kInvalidTimer) return;
  std::weak_ptr<ActivityRechargeCarnivalLayer> weak = weakSelfAs<ActivityRechargeCarnivalLayer>();
  auto tick = [weak] {
    auto self = weak.lock();
    if (!self || self->ended_ || now() < self->endTime_) return;
    self->ended_ = true;
    if (self->clock_ != eng::kInvalidTimer) self->unscheduleTimer(self->clock_);
    self->clock_ = eng::kInvalidTimer;
  };
  clock_ = scheduleTimer([tick](float) { tick(); }, 1.0);
  tick();
}

std::shared_ptr<eng::Node> ActivityRechargeCarnivalLayer::gridCellAtIndex(GridViewLayer&, int index) {
  // The grid counts from 1, so index 3 gives rows_[2].
  if (index < 1 || static_cast<std::size_t>(index) > rows_.size()) return nullptr;
  auto cell = RechargeCarnivalCell::create(rows_[static_cast<std::size_t>(index - 1)]);
  cell->setTarget(selfAs<ActivityRechargeCarnivalLayer>());
  return cell;
}

// Gives null for an index outside the rows or when the grid has no such cell there, so callers
// must check the result.
std::shared_ptr<RechargeCarnivalCell> ActivityRechargeCarnivalLayer::cellAt(std::int64_t index) const {
  if (index < 1 || static_cast<std::size_t>(index) > rows_.size()) return nullptr;
  return std::dynamic_pointer_cast<RechargeCarnivalCell>(grid_->getCell(static_cast<int>(index)));
}

void ActivityRechargeCarnivalLayer::onEnterTransitionFinish() {
  LayerBase::onEnterTransitionFinish();
  dialogs::listen(*this, "didCancelPay", &ActivityRechargeCarnivalLayer::handleDidCancelPay);
  dialogs::listen(*this, "kDidUpdateOrderResult", &ActivityRechargeCarnivalLayer::handleDidUpdateOrderResult);
  dialogs::listen(*this, EVENT_RESPONSE_RECHARGE_CARNIVAL_AWARD,
                  &ActivityRechargeCarnivalLayer::handleRechargeCarnivalAward);
  dialogs::listen(*this, EVENT_ON_RECHARGE_CARNIVAL_STATUS,
                  &ActivityRechargeCarnivalLayer::handleOnRechargeCarnivalStatus);
}

void ActivityRechargeCarnivalLayer::onExitTransitionStart() {
  unregAllMsg(*this);
  LayerBase::onExitTransitionStart();
}

// Besides the label, this sets the button of each missed day again. The payment handlers pass the
// unchanged count for just that effect: it enables the purchase button that cellBackupOnClicked
// had disabled.
void ActivityRechargeCarnivalLayer::setBackupCountLabel(std::int64_t count) {
  backupCount_ = count;
  backupLabel_->setString("可补领奖励：" + std::to_string(count));
  for (std::size_t i = 1; i <= rows_.size(); ++i) {
    if (auto cell = cellAt(static_cast<std::int64_t>(i))) cell->refreshBackupAwardButton(count > 0);
  }
}

// Counts finished days and backup rights together. Of 7 days, 5 finished and 2 rights make 7, so
// the package is complete; with 1 right it stands at 6 of 7. An empty list of days is not
// complete.
void ActivityRechargeCarnivalLayer::refreshPackageProgress() {
  const Value& record = activities().getRechargeCarnivalInfo();
  const std::int64_t rights = liveops::intOf(record["backupCount"]);
  backupCount_ = rights;
  std::int64_t done = 0;
  for (std::size_t i = 1; i <= rows_.size(); ++i) {
    auto cell = cellAt(static_cast<std::int64_t>(i));
    // The cell's state comes first, because the message handlers reload cells and do not write to
    // rows_. The row serves days for which the grid has no cell. Missed days and those in state 0
    // are not counted.
    if (cell ? cell->getState() > 0 : liveops::intOf(rows_[i - 1]["status"]) > 0) ++done;
  }
  const std::int64_t progress = done + rights;
  const auto n = static_cast<std::int64_t>(rows_.size());
  const bool complete = n > 0 && progress >= n;
  bar_->setProgress(progress, n, complete);
  if (!packageGet_) return;
  // The last entry of the status list is read as the package's own, and 2 there means it has been
  // received.
  const Value& status = record["status"];
  const bool received =
      complete && status.isList() && status.size() > 0 && liveops::intOf(status[status.size() - 1]) == 2;
  packageGet_->setVisible(!received);
  packageGet_->setEnabled(complete && !received);
  packageReceived_->setVisible(received);
}

// Turns away recharge and purchase taps once the clock has set ended_. The two claim handlers do
// not ask it, so an award can still be requested after the end.
bool ActivityRechargeCarnivalLayer::endedOrToast() {
  if (ended_) package::toast(kEndedToast);
  return ended_;
}

void ActivityRechargeCarnivalLayer::ruleOnClicked(RZButton&) {
  if (auto c = ControllerBase::current(); c && c->getAlertRootLayer()) {
    c->getAlertRootLayer()->addAlertLayerWithConfig(AlertId::kRechargeCarnivalRule);
  }
}

void ActivityRechargeCarnivalLayer::cellGoRechargeOnClicked(RechargeCarnivalCell&, RZButton&) {
  if (endedOrToast() || !action_) return;
  if (auto c = ControllerBase::current()) c->doEventAction((*action_)["id"], (*action_)["params"]);
}

void ActivityRechargeCarnivalLayer::cellBackupOnClicked(RechargeCarnivalCell&, RZButton& button) {
  if (endedOrToast()) return;
  auto goods = gMgr().getGoodsManager().getGoodsWithId(backupGid_);
  if (!goods) {
    package::toast(kNoBackupToast);
    return;
  }
  // Disabled only once the goods are found, so the toast above leaves the button usable. The next
  // setBackupCountLabel enables it again, for instance after a cancelled payment.
  button.setEnabled(false);
  if (auto c = ControllerBase::current(); c && c->getAlertRootLayer()) {
    c->getAlertRootLayer()->showQuickRechargeAlertWithConfigId(AlertId::kRechargeCarnivalBackupPackage, goods,
                                                               kBackupReason);
  }
}

// Serves a finished day and also a missed one with a backup right, since refreshBackupAwardButton
// shows the same button for both. Disabling it holds off a second request while the answer is
// pending.
void ActivityRechargeCarnivalLayer::cellGetAwardOnClicked(RechargeCarnivalCell& cell, RZButton& button) {
  button.setEnabled(false);
  activities().requestRechargeCarnivalAward(ver_, Value(cell.getId()));
}

// The package is claimed by the same request as a day, with its own id in place of the day's.
void ActivityRechargeCarnivalLayer::getPackageOnClicked(RZButton& button) {
  button.setEnabled(false);
  activities().requestRechargeCarnivalAward(ver_, packageRow_["id"]);
}

void ActivityRechargeCarnivalLayer::itemCellOnClicked(RZButton& icon, const ItemRecord& item) {
  package::showItemTooltip(icon, item);
}

void ActivityRechargeCarnivalLayer::handleDidCancelPay(const Value& msg) {
  const Value& goods = msg["data"];
  // Cancelled payments for other goods are ignored, as is a message whose id is not a number.
  if (goods["id"].isNumber() && goods["id"].asInt() == backupGid_) setBackupCountLabel(backupCount_);
}

void ActivityRechargeCarnivalLayer::handleDidUpdateOrderResult(const Value& msg) {
  const Value& order = msg["data"];
  if (!order["goodsId"].isNumber() || order["goodsId"].asInt() != backupGid_) return;
  // Only a failed payment releases the purchase buttons here; other order statuses change nothing.
  if (order["status"].isNumber() && order["status"].asInt() == OrderStatus::kPayFailed)
    setBackupCountLabel(backupCount_);
}

// A failure gives the day's claim button back and stops there. On success the order matters: a
// reloaded cell that is still missed shows the purchase button, and setBackupCountLabel then swaps
// in the claim button if rights remain.
void ActivityRechargeCarnivalLayer::handleRechargeCarnivalAward(const Value& msg) {
  const Value& awardId = msg["awardId"];
  auto cell = awardId.isNumber() ? cellAt(awardId.asInt()) : nullptr;
  if (!msg["code"].isNumber() || msg["code"].asInt() != NetCode::OK) {
    if (cell && cell->getGetAwardButton()) cell->getGetAwardButton()->setEnabled(true);
    return;
  }
  const Value& data = msg["data"];
  if (cell && data["status"].isList()) {
    // The list counts from 0, so awardId 3 reads status[2]. Since cellAt found a cell, awardId is
    // at least 1 and the index cannot go below 0.
    const Value& entry = data["status"][static_cast<std::size_t>(awardId.asInt() - 1)];
    if (entry.isNumber()) cell->reloadData(static_cast<int>(entry.asInt()));
  }
  setBackupCountLabel(liveops::intOf(data["backupCount"]));
  refreshPackageProgress();
}

void ActivityRechargeCarnivalLayer::handleOnRechargeCarnivalStatus(const Value& msg) {
  const Value& push = msg["data"];
  // A push without a day and its status skips the cell but still updates the count and the
  // package.
  if (push["awardId"].isNumber() && push["status"].isNumber()) {
    if (auto cell = cellAt(push["awardId"].asInt())) cell->reloadData(static_cast<int>(push["status"].asInt()));
  }
  setBackupCountLabel(liveops::intOf(push["backupCount"]));
  refreshPackageProgress();
}

void registerRechargeCarnivalPanel() {
  registerActivityPanel(ActivityRechargeCarnivalLayer::kClassName, [](const Value& args) -> std::shared_ptr<NodeBase> {
    return ActivityRechargeCarnivalLayer::create(args);
  });
}

}  // namespace mj
