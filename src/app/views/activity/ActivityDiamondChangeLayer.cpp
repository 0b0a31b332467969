/*
 * Offers the player's whole diamond count for gold, with two info cards and several labels fed by
 * the manager's diamonds-to-gold record. init() creates the nodes with empty or zero values and a
 * disabled button; reloadWith() later writes the real ones. It runs when the enter transition
 * finishes, when the panel is shown again with a changed count, and through reloadInfo().
 * shownDiamonds_ is what showLayer() compares the current count with, while changeDiamonds_ is
 * what a tap checks before the request goes out.
 */
#include "app/views/activity/ActivityDiamondChangeLayer.h"

#include "app/GlobalMgr.h"
#include "app/configs/ButtonIdConfig.h"
#include "app/engineExt/DisplayFactories.h"
#include "app/models/activity/ActivityManager.h"
#include "app/models/activity/LiveOpsRequest.h"
#include "app/models/activity/LiveOpsServices.h"
#include "app/models/item/ItemManager.h"
#include "app/uikit/NetImage.h"
#include "app/uikit/RZButton.h"
#include "app/utils/RZTime.h"
#include "app/views/package/PackageFlowHelpers.h"
#include "app/views/public/DialogParts.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/Sprite.h"

namespace mj {
namespace {

constexpr std::int64_t kDiamondItem = 201;
constexpr std::int64_t kGoldItem = 101;
constexpr eng::Color3B kWhite{255, 255, 255};
constexpr eng::Color3B kYellow{255, 236, 140};
constexpr const char* kLoadingIcon = "image/icon_default/icon_default_load.png";
constexpr const char* kRulesEnd = "次金币，以下途径可获得钻石：1.完成每日任务；2.完成称号成就；3.商城购买";

std::string signIconOf(std::int64_t itemId) {
  const auto config = gMgr().getItemManager().getItemConfigDataWithId(itemId);
  // An item without a config gives an empty address instead of failing on the null config.
  return config ? config->getSignIconUrl() : std::string();
}

}  // namespace

void DiamondChangeInfoNode::init() {
  setContentSize(kSize);
  setAnchorPoint({0.5f, 0.5f});
  // Its title and count are brown: the card is light.
  addLightPanelBacking(*this, kSize);
  auto title = dialogs::label(title_, 24, kCountColour);
  title->setPosition(kSize.width / 2.0f, kSize.height - 30.0f);
  addChild(title, 1);
  auto icon = NetImage::create(iconUrl_, kLoadingIcon);
  icon->setContentSize({80, 80});
  icon->setAnchorPoint({0.5f, 0.5f});
  icon->setScale(1.2f);
  icon->setPosition(kSize.width / 2.0f, kSize.height / 2.0f + 5.0f);
  icon->setName("changeIcon");
  addChild(icon, 1);
  // White text tinted by the label's colour, so setCount's colour is the one drawn.
  countLabel_ = dialogs::label("", 36, kWhite);
  countLabel_->setPosition(kSize.width / 2.0f, 40.0f);
  countLabel_->setName("changeCount");
  addChild(countLabel_, 1);
  // The label exists only from here on, so this call draws the count given to the constructor.
  setCount(count_);
}

void DiamondChangeInfoNode::setCount(std::int64_t count) {
  // Stored before the label check, so a count set ahead of init() is kept and drawn by it.
  count_ = count;
  if (!countLabel_) return;
  countLabel_->setString(std::to_string(count));
  countLabel_->setColor(count == 0 ? kZeroColour : kCountColour);
}

std::int64_t ActivityDiamondChangeLayer::playerDiamonds() { return liveops::intOf(liveOpsServices().diamond()); }

std::string ActivityDiamondChangeLayer::dateString(const Value& time) {
  return RZTime::GetTimeString("%Y.%m.%d", liveops::intOf(time));
}

std::string ActivityDiamondChangeLayer::rulesText(const Value& record) {
  // Mode 1 with a quantity of 3 gives "活动期间内仅可以兑换3次金币，…"; any other mode, a missing one included,
  // gives the daily wording.
  const std::string quantity = std::to_string(liveops::intOf(record["exchangeQuantity"]));
  const bool wholePeriod = liveops::intOf(record["mode"]) == 1;
  return std::string(wholePeriod ? "活动期间内仅可以兑换" : "活动期间内每日可以兑换") + quantity + kRulesEnd;
}

void ActivityDiamondChangeLayer::init() {
  setContentSize(size_);
  // Read here but drawn only by onEnterTransitionFinish(), which passes this same number on.
  shownDiamonds_ = playerDiamonds();
  const float middle = size_.width / 2.0f;
  auto bg = newScale9Sprite("#public_alert_inner_bg.png", middle, size_.height / 2.0f, size_);
  addChild(bg, 0);

  period_ = dialogs::label("", 24, kWhite);
  period_->setPosition(middle, size_.height - 25.0f);
  period_->setName("changePeriod");
  addChild(period_, 1);

  // At the default height of 474 this is 302, so the 260 high cards span 172 to 432, between the
  // times line at 137 and the period line at 449.
  const float panelsY = size_.height - 172.0f;
  diamondPanel_ = DiamondChangeInfoNode::create("当前持有钻石", signIconOf(kDiamondItem), 0);
  // Centres 200 to each side of the middle leave a gap of 188 between the 212 wide cards for the
  // arrow and its two lines.
  diamondPanel_->setPosition(middle - 200.0f, panelsY);
  diamondPanel_->setName("changeDiamonds");
  addChild(diamondPanel_, 1);
  goldPanel_ = DiamondChangeInfoNode::create("兑换获得金币", signIconOf(kGoldItem), 0);
  goldPanel_->setPosition(middle + 200.0f, panelsY);
  goldPanel_->setName("changeGold");
  addChild(goldPanel_, 1);

  auto all = dialogs::label("全部兑换", 24, kYellow);
  all->setPosition(middle, panelsY + 50.0f);
  addChild(all, 1);
  auto arrow = newSprite(kArrow, middle, panelsY);
  arrow->setName("changeArrow");
  addChild(arrow, 1);
  ratio_ = dialogs::label("", 20, kWhite);
  ratio_->setPosition(middle, panelsY - 45.0f);
  ratio_->setName("changeRatio");
  addChild(ratio_, 1);

  auto timesTitle = dialogs::label("可兑换次数：", 18, kWhite, eng::TextHAlignment::Right);
  // The title ends at the middle and the number starts there, so a longer number grows to the
  // right without moving the title.
  timesTitle->setAnchorPoint({1.0f, 0.5f});
  timesTitle->setPosition(middle, 137.0f);
  addChild(timesTitle, 1);
  times_ = dialogs::label("0", 18, kYellow, eng::TextHAlignment::Left);
  times_->setAnchorPoint({0.0f, 0.5f});
  times_->setPosition(middle, 137.0f);
  times_->setName("changeTimes");
  addChild(times_, 1);

  change_ =
      dialogs::button(*this, kA2YellowButton, kEnabledTitle, std::nullopt, &ActivityDiamondChangeLayer::onClickChange);
  if (change_) {
    change_->setTitleForState(kDisabledTitle, kDisabledButtonState);
    change_->setName("diamondChange");
    change_->setAnchorPoint({0.5f, 0.0f});
    change_->setPosition(middle, 40.0f);
    // Disabled until reloadWith() finds a record with exchanges left.
    change_->setEnabled(false);
    addChild(change_, 2);
  }

  rules_ = dialogs::label("", 14, kWhite, eng::TextHAlignment::Center, size_.width - 40.0f);
  rules_->setPosition(middle, 22.0f);
  rules_->setName("changeRules");
  addChild(rules_, 1);
}

void ActivityDiamondChangeLayer::onEnterTransitionFinish() {
  NodeBase::onEnterTransitionFinish();
  reloadWith(shownDiamonds_);
}

void ActivityDiamondChangeLayer::hideLayer() { setVisible(false); }

void ActivityDiamondChangeLayer::showLayer() {
  setVisible(true);
  const std::int64_t diamonds = playerDiamonds();
  // An unchanged count skips the reload and leaves the lines as they were.
  if (diamonds != shownDiamonds_) reloadWith(diamonds);
}

// The given number is used as it is, without asking for the player's current count; showLayer()
// later compares against it.
void ActivityDiamondChangeLayer::reloadInfo(int diamonds) { reloadWith(diamonds); }

void ActivityDiamondChangeLayer::reloadWith(std::int64_t diamonds) {
  const Value& record = gMgr().getActivityManager().getDiamondGoldInfo();
  // Returning here leaves the labels, the button and both stored counts untouched.
  if (!record.isMap()) return;
  const std::int64_t proportion = liveops::intOf(record["proportion"]);
  const std::int64_t left = liveops::intOf(record["count"]);
  period_->setString("活动时间：" + dateString(record["startTime"]) + " - " + dateString(record["endTime"]));
  ratio_->setString("兑换比例1:" + std::to_string(proportion));
  times_->setString(std::to_string(left));
  diamondPanel_->setCount(diamonds);
  // With 50 diamonds and a proportion of 100 the gold card shows 5000 and the ratio line
  // "兑换比例1:100".
  goldPanel_->setCount(diamonds * proportion);
  changeDiamonds_ = diamonds;
  // The button follows the exchanges left, not the diamonds: with none held it can still be
  // tapped, and onClickChange() answers with the toast.
  if (change_) change_->setEnabled(left != 0);
  rules_->setString(rulesText(record));
  shownDiamonds_ = diamonds;
}

void ActivityDiamondChangeLayer::onClickChange(RZButton&) {
  // This is the count of the last reload, so what is checked matches the number on the diamond
  // card. It is 0 until the first reload.
  if (changeDiamonds_ == 0) {
    package::toast(kNoDiamondsToast);
    return;
  }
  gMgr().getActivityManager().requestDiamondToGold();
}

}  // namespace mj
