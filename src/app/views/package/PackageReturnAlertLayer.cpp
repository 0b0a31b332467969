/*
 * Builds the returning-player dialog and drives it from opening to close. The registered factory
 * checks the record and creates the dialog, whose init builds both pages at once and shows one of
 * them. A tab tap goes from the cell to the menu and then, through the menu's target, to the
 * dialog, which swaps the pages. A one-second timer rewrites the countdown and ends the recharge
 * page, while messages heard between entry and exit go to the page they concern, visible or not.
 * The handlers use the pages unchecked, so init must have run before any message arrives.
 */
#include "app/views/package/PackageReturnAlertLayer.h"

#include <utility>

#include "app/GlobalMgr.h"
#include "app/UpdateAgentFix.h"
#include "app/configs/AlertIdConfig.h"
#include "app/configs/EventConfig.h"
#include "app/configs/OrderStatusConfig.h"
#include "app/configs/PackageIdConfig.h"
#include "app/controllers/ControllerBase.h"
#include "app/controllers/home/LobbyDialogReports.h"
#include "app/engineExt/DisplayFactories.h"
#include "app/engineExt/NodeExtensions.h"
#include "app/engineExt/NumberHelpers.h"
#include "app/models/goods/GoodsManager.h"
#include "app/models/package/PackageManager.h"
#include "app/models/package/PackageStorageHelper.h"
#include "app/models/st/STManager.h"
#include "app/scenes/root/AlertRootLayer.h"
#include "app/uikit/UiKit.h"
#include "app/utils/Log.h"
#include "app/utils/RZTime.h"
#include "app/views/package/PackageFlowHelpers.h"
#include "app/views/public/DialogParts.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/Sprite.h"
#include "engine/widgets/ScrollView.h"

namespace mj {
namespace {

constexpr float kCellHeight = 96.0f;

// Null when no controller is current, so the caller has to check the result.
std::shared_ptr<AlertRootLayer> currentAlerts() {
  auto controller = ControllerBase::current();
  return controller ? controller->getAlertRootLayer() : nullptr;
}

}  // namespace

// ---- the tab cell

std::shared_ptr<PackageReturnCell> PackageReturnCell::create(eng::Size size) {
  TabCellLook look;
  look.size = size;
  look.normalImage = "#btn_tab_2_normal.png";
  look.selectedImage = "#btn_tab_2_on.png";
  look.fontSize = 25.0f;
  // Both states share one colour, so a selected tab differs by its picture and its z-order, not by
  // its text.
  look.normalColour = {89, 40, 0};
  look.selectedColour = {89, 40, 0};
  look.titleX = 100.0f;
  return createTab<PackageReturnCell>(look);
}

// Can be called again on the same cell: the old icon is removed first, so icons don't pile up. An
// entry without an icon leaves icon_ null.
void PackageReturnCell::resetData(const PackageReturnTab& tab) {
  tab_ = tab;
  setTitleText(tab.name);
  if (icon_) {
    icon_->removeFromParent();
    icon_.reset();
  }
  if (tab.icon.empty()) return;
  icon_ = newSprite(tab.icon);
  icon_->setAnchorPoint({0.5f, 0.5f});
  // Left of the title, in the part of the tab the pictures leave free of the 4-point inset.
  icon_->setPosition(56.0f, getContentSize().height / 2.0f);
  addChild(icon_, 4);
}

// ---- the tab menu

void PackageReturnTabMenuNode::init() {
  NodeBase::init();
  setContentSize(size_);
  // Touches beside the tabs go nowhere, not to the dialog's dimmer.
  auto swallow = eng::Node::create();
  // Wider than the menu and shifted left, so the strip beside the tabs is covered too: a 226-wide
  // menu gets a 306-wide blocker. It lies lowest, at order 0, below the plates and the list.
  swallow->setContentSize({size_.width + 80.0f, size_.height});
  swallow->setPosition(-83.0f, 0.0f);
  setBlock(*swallow, true);
  addChild(swallow, 0);
  addChild(newScale9Sprite("#alert_bg_block_12.png", size_.width / 2.0f, size_.height / 2.0f, size_), 1);
  addChild(newScale9Sprite("#alert_bg_block_11.png", size_.width / 2.0f, size_.height / 2.0f, size_), 2);

  listView_ = GridViewLayer::create();
  // Keeps the list 12 points shorter than its plate: a menu 448 high gives a list of 436, ample
  // for two 96-point cells.
  listView_->setSize({size_.width, size_.height - 12.0f});
  listView_->setAnchorPoint({0.5f, 0.5f});
  listView_->setPosition(size_.width / 2.0f, size_.height / 2.0f);
  // The grid gets its cells from this target through gridCellAtIndex, so it is set before the
  // first reload.
  listView_->setTarget(selfAs<PackageReturnTabMenuNode>());
  addChild(listView_, 3);
}

// Builds the cells anew from dataSource_ and highlights the one matching selectedTabId_, so both
// must be set beforehand. The old cells are dropped first because gridCellAtIndex appends to
// cells_; otherwise a second reload, as init may do, would leave stale entries.
void PackageReturnTabMenuNode::reloadListView() {
  cells_.clear();
  selectedCell_.reset();
  listView_->setColumn(1);
  listView_->setCellNumber(static_cast<int>(dataSource_.size()));
  listView_->setCellSize(PackageReturnCell::kSize);
  listView_->setIsFillTopDown(true);
  listView_->setAutoEnableScroll(false);
  listView_->setOnceUpdateCellCount(-1);
  listView_->reloadView();
  // The two tabs always fit: the list never scrolls.
  if (listView_->getScrollView()) listView_->getScrollView()->setTouchEnabled(false);
}

// The grid counts from 1: index 1 is dataSource_[0]. An index outside 1 to size gets an empty
// node, not null.
std::shared_ptr<eng::Node> PackageReturnTabMenuNode::gridCellAtIndex(GridViewLayer& grid, int index) {
  if (index < 1 || index > static_cast<int>(dataSource_.size())) return eng::Node::create();
  auto cell = PackageReturnCell::create();
  cell->resetData(dataSource_[static_cast<std::size_t>(index - 1)]);
  cell->setName("returnTab_" + std::to_string(cell->getTab().tid));
  // The menu owns its cells and each cell holds its listener, so a strong pointer here would form
  // a cycle that never frees the menu.
  std::weak_ptr<PackageReturnTabMenuNode> weak = weakSelfAs<PackageReturnTabMenuNode>();
  cell->setClickedListener([weak](RZButton& b) {
    auto self = weak.lock();
    if (self) self->cellOnClicked(static_cast<PackageReturnCell&>(b));
  });
  // Only the look is set here; the target isn't told. Whoever changes the selected id in code must
  // also switch the page.
  if (cell->getTab().tid == selectedTabId_) {
    cell->setSelected(true);
    selectedCell_ = cell;
    cell->setLocalZOrder(1);
    grid.setDefaultScrollIndex(index);
  } else {
    cell->setLocalZOrder(0);
  }
  cells_.push_back(cell);
  return cell;
}

// A tap on the tab already selected is ignored, so its page isn't shown afresh. Otherwise the
// highlight moves first and the target hears of it last.
void PackageReturnTabMenuNode::cellOnClicked(PackageReturnCell& cell) {
  if (cell.getTab().tid == selectedTabId_) return;
  if (auto previous = selectedCell_.lock()) {
    previous->setSelected(false);
    previous->setLocalZOrder(0);
  }
  cell.setSelected(true);
  cell.setLocalZOrder(1);
  selectedCell_ = std::static_pointer_cast<PackageReturnCell>(cell.shared_from_this());
  selectedTabId_ = cell.getTab().tid;
  // A copy, so the entry passed on stays valid even if the target reloads the menu and the cell
  // goes away.
  const PackageReturnTab tab = cell.getTab();
  auto target = getTarget();
  // With no target, or one of another type, the cast gives null and the tap changes only the
  // highlight.
  if (auto* t = dynamic_cast<PackageReturnTabTarget*>(target.get())) t->tabMenuDidSelectedTab(*this, tab);
}

// ---- the dialog

const std::vector<PackageReturnTab>& PackageReturnAlertLayer::tabs() {
  // The order matters: init takes tabs()[1] as the recharge entry.
  static const std::vector<PackageReturnTab> entries = {
      {kGoldTab, "登录送金币", "#btn_tab_icon_thlb.png"},
      {kRechargeTab, "充值大回馈", "#btn_tab_icon_sclb.png"},
  };
  return entries;
}

PackageReturnAlertLayer::PackageReturnAlertLayer(const Value& info) : info_(info.isMap() ? info : Value::map()) {
  // A record without a nested huiGuiInfo map stands in for it, so the later code reads either
  // shape through the same key.
  info_.set("huiGuiInfo", info_["huiGuiInfo"].isMap() ? info_["huiGuiInfo"] : info_);
  // Without a numeric endTimestamp the field stays empty; countdownStep then reads 0 and treats
  // the offer as over.
  if (info_["endTimestamp"].isNumber()) endTimestamp_ = info_["endTimestamp"].asInt();
}

std::string PackageReturnAlertLayer::getCountDownTxt(std::int64_t endTime) {
  return "活动结束剩余时间：" + getRemainTime(endTime, RZTime::GetCurrentTime());
}

void PackageReturnAlertLayer::init() {
  AlertLayerBase::init();
  for (const char* sheet :
       {"texture/font_num_xj.plist", "texture/font_num_yj.plist", "texture/font_num_jb.plist", kSheet})
    addPlist(sheet);
  dialogs::loadSheets();
  setId(AlertId::kPackageReturnAlertLayer);
  auto root = dialogs::openCentred(*this, kSize, false, false);

  AlertFrameParams frame;
  frame.title = std::string(kTitle);
  frame.showCloseNode = true;
  frame.frameSize = kSize;
  frame_ = AlertFrameNode::create(frame);
  frame_->setTarget(selfAs<PackageReturnAlertLayer>());
  root->addChild(frame_, 0);
  if (frame_->getCloseButton()) frame_->getCloseButton()->setName("returnClose");

  const Value& info = info_["huiGuiInfo"];
  // The centre of a page whose right edge is 24 points from the dialog's right and whose bottom is
  // 32 above its base, level with the menu's position. Both pages share this place.
  const eng::Vec2 pagePlace{kSize.width - 24.0f - kPackageReturnPageSize.width / 2.0f,
                            32.0f + kPackageReturnPageSize.height / 2.0f};
  gold_ = PackageReturnGoldNode::create(Value::map({{"huiGuiInfo", info}}));
  gold_->setTarget(selfAs<PackageReturnAlertLayer>());
  gold_->setAnchorPoint({0.5f, 0.5f});
  gold_->setPosition(pagePlace);
  root->addChild(gold_, 2);
  recharge_ = PackageReturnRechargeNode::create(
      Value::map({{"chargeInfo", info["chargeInfo"]}, {"huiGuiChargeConfig", info_["huiGuiChargeConfig"]}}));
  recharge_->setTarget(selfAs<PackageReturnAlertLayer>());
  recharge_->setAnchorPoint({0.5f, 0.5f});
  recharge_->setPosition(pagePlace);
  recharge_->setVisible(false);
  root->addChild(recharge_, 2);
  // current_ is a weak pointer; the root and the page members keep the pages alive.
  current_ = gold_;

  LabelParams countdown;
  countdown.size = 16;
  // Dark red: the countdown sits on the yellow title band.
  countdown.color = eng::Color4B{150, 0, 0, 255};
  countdown_ = newRZLable(countdown);
  countdown_->setAnchorPoint({0.0f, 0.5f});
  // On the left of the title bar, clear of the title.
  countdown_->setPosition(36.0f, kSize.height - 38.0f);
  root->addChild(countdown_, 3);
  startTimestamp_ = RZTime::GetCurrentTime();
  // Fills the label at once instead of a second later. It comes after recharge_ is created,
  // because an expired offer is reported to that page.
  countdownStep();
  std::weak_ptr<PackageReturnAlertLayer> weak = weakSelfAs<PackageReturnAlertLayer>();
  // If the first step found the offer over, the recharge page is already marked ended and no timer
  // is needed.
  if (!recharge_->getEnd()) {
    countdownTimer_ = schedule(
        *this,
        [weak] {
          if (auto self = weak.lock()) self->countdownStep();
        },
        1.0);
  }

  menu_ = PackageReturnTabMenuNode::create(kMenuSize);
  menu_->setTarget(selfAs<PackageReturnAlertLayer>());
  menu_->setPosition(24.0f, 32.0f);
  menu_->setSelectedTabId(kGoldTab);
  menu_->setDataSource(tabs());
  menu_->reloadListView();
  root->addChild(menu_, 2);

  // The menu was built with the gold tab selected, so opening on the other needs a reload for the
  // highlight and a direct call to swap the pages.
  if (openingTab() == kRechargeTab) {
    menu_->setSelectedTabId(kRechargeTab);
    menu_->reloadListView();
    tabMenuDidSelectedTab(*menu_, tabs()[1]);
  }
  show(true);
}

// Walks the days in list order and the first decisive one wins. With today 3 and states 2, 2, 1,
// the third day gives the gold tab; with today 2, the second day is today's and claimed, so the
// recharge tab is chosen before day three is read. No list, or no decisive day, also gives the
// recharge tab.
int PackageReturnAlertLayer::openingTab() const {
  const Value& info = info_["huiGuiInfo"];
  const Value& days = info["awardList"];
  if (!days.isList()) return kRechargeTab;
  const std::int64_t today = info["today"].asInt(0);
  for (const Value& day : days.items()) {
    const std::int64_t state = day["didAward"].asInt(0);
    if (day["id"].asInt(-1) == today && state == 2) return kRechargeTab;
    if (state == 1) return kGoldTab;
  }
  return kRechargeTab;
}

void PackageReturnAlertLayer::countdownStep() {
  if (!countdown_) return;
  countdown_->setVisible(true);
  const std::int64_t end = endTimestamp_.value_or(0);
  // The end second itself still counts: with end 1000, time 1000 shows the remaining time and 1001
  // the expiry text.
  if (RZTime::GetCurrentTime() > end) {
    // Null when init's first step already finds the offer over, as the timer is scheduled after
    // it.
    if (countdownTimer_) stopAction(countdownTimer_);
    countdownTimer_.reset();
    countdown_->setString(std::string(kTimeUpText));
    if (recharge_) recharge_->setEnd(true);
    return;
  }
  countdown_->setString(getCountDownTxt(end));
}

void PackageReturnAlertLayer::tabMenuDidSelectedTab(PackageReturnTabMenuNode&, const PackageReturnTab& tab) {
  std::shared_ptr<eng::Node> next;
  PackageReturnPage* page = nullptr;
  if (tab.tid == kGoldTab) {
    next = gold_;
    page = gold_.get();
  } else if (tab.tid == kRechargeTab) {
    next = recharge_;
    page = recharge_.get();
  }
  // An unknown tab id leaves the current page as it is.
  if (!next) return;
  // Hiding comes before showing, so choosing the page already shown still leaves it visible.
  if (auto shown = current_.lock()) shown->setVisible(false);
  current_ = next;
  next->setVisible(true);
  page->didShow();
}

void PackageReturnAlertLayer::frameNodeDidClickedClose(NodeBase&) {
  Value closed = Value::map({{"pid", PackageIdConfig::kHuiGui}});
  // The key is left out when no end time is known.
  if (endTimestamp_) closed.set("endTimestamp", *endTimestamp_);
  sendMsg(EVENT_PACKAGE_ALERT_CLOSED, closed);
  packageStorageHelper().setDirtyData(true);
  auto target = getTarget();
  if (auto* t = dynamic_cast<ActivityAlertDidClickedClose*>(target.get())) {
    t->activityAlertDidClickedClose(*this);
  } else {
    hide(true);
  }
}

void PackageReturnAlertLayer::onCellClickItem(RZButton& button, ItemNode& itemNode) {
  if (const auto record = itemNode.getData()) package::showItemTooltip(button, *record);
}

void PackageReturnAlertLayer::handleAwardAnswer(const Value& msg) {
  // A missing code reads as 0 and is ignored like a failure, so the day stays unclaimed on the
  // page.
  if (msg["code"].asInt(0) != 200) return;
  const Value& data = msg["data"];
  gold_->updateAwardInfo(data);
  // The page is updated even when no alert layer is there to show the reward.
  if (auto alerts = currentAlerts()) alerts->showGainAwardAlert(Value::map({{"items", data["items"]}}));
}

void PackageReturnAlertLayer::handleUpdate(const Value& msg) {
  // A missing status reads as -1, so only an explicit success reaches the recharge page.
  if (msg["status"].asInt(-1) != OrderStatus::kPaySucceeded) return;
  recharge_->updateNode(msg);
}

void PackageReturnAlertLayer::handleDidCancelPay(const Value& msg) {
  if (!msg["data"].isMap()) return;
  recharge_->didCancelPay(msg["data"]);
}

void PackageReturnAlertLayer::onEnterTransitionFinish() {
  AlertLayerBase::onEnterTransitionFinish();
  dialogs::listen(*this, EVENT_UPDATE_HUIGUI, &PackageReturnAlertLayer::handleUpdate);
  dialogs::listen(*this, EVENT_RESPONSE_HUIGUI_GET_AWARD_INFO, &PackageReturnAlertLayer::handleAwardAnswer);
  dialogs::listen(*this, "didCancelPay", &PackageReturnAlertLayer::handleDidCancelPay);
}

void PackageReturnAlertLayer::onExitTransitionStart() {
  // Drops every listener as the exit begins, the counterpart of the three registrations made on
  // entry.
  unregAllMsg(*this);
  AlertLayerBase::onExitTransitionStart();
}

// ---- registration

void registerPackageReturnDialog() {
  // The factory returns null to refuse the opening. The opening is reported only after the dialog
  // is created, so a refusal leaves a log line but no statistic.
  AlertRootLayer::registerDialog(
      AlertId::kPackageReturnAlertLayer, [](const Value&) -> std::shared_ptr<AlertLayerBase> {
        PackageManager& packages = gMgr().getPackageManager();
        const Value* record = packages.getHuiGuiInfo();
        if (!record) {
          print_app("PackageReturnAlertLayer not opened: no returning-player record");
          return nullptr;
        }
        // The record is reached through a const pointer, so the recharge table is attached to this
        // local value.
        Value info = *record;
        const Value& gid = info["chargeInfo"][0]["gid"];
        if (!gid.isNumber() || !gMgr().getGoodsManager().getGoodsWithId(gid.asInt())) {
          print_app("PackageReturnAlertLayer not opened: its recharge goods is not in the goods table");
          return nullptr;
        }
        info.set("huiGuiChargeConfig", packages.getHuiGuiChargeConfig());
        auto dialog = PackageReturnAlertLayer::create(info);
        // The opening is reported with whether today's gold is waiting, and which day it is.
        const std::int64_t today = info["today"].asInt(0);
        const Value& days = info["awardList"];
        // today counts from 1: day 3 reads days[2]. The range is tested before the indexing, and a
        // missing today reads as 0 and is never claimable. This goes by position, while openingTab
        // matches the day's id, so the two agree when ids run 1, 2, 3 in list order.
        const bool claimable = today >= 1 && today <= static_cast<std::int64_t>(days.size()) &&
                               days[static_cast<std::size_t>(today - 1)]["didAward"].asInt(0) == 1;
        if (claimable) {
          gRZSTMgr().stLEHuiGuiPackageTrigger(true, today);
        } else {
          gRZSTMgr().stLEHuiGuiPackageTrigger(false);
        }
        return dialog;
      });
}

}  // namespace mj
