/*
 * Runs the online table's additions to the common table UI: ranked badge, treasure chest, props,
 * gift packages, coupon and golden eggs. initLayout builds the fixed nodes;
 * onEnterTransitionFinish registers the message handlers and then runs the reloads once. From then
 * on messages call the reload methods, which read the managers' current data and create, refresh,
 * show or hide their nodes. Two settlement messages share settled_, so a hand's end is handled
 * once until the next start message clears it. Button clicks return through listeners and mostly
 * open dialogs on the alert stack.
 */
#include "app/views/game/online/GameOnlineUiLayer.h"

#include <algorithm>

#include "app/DisplayTable.h"
#include "app/GlobalMgr.h"
#include "app/UpdateAgentFix.h"
#include "app/configs/AlertIdConfig.h"
#include "app/configs/BuffIdConfig.h"
#include "app/configs/EventConfig.h"
#include "app/configs/IdConfig.h"
#include "app/configs/ItemIdConfig.h"
#include "app/configs/PackageIdConfig.h"
#include "app/configs/SettingKeyConfig.h"
#include "app/controllers/ControllerBase.h"
#include "app/models/activity/ActivityManager.h"
#include "app/models/bag/BagManager.h"
#include "app/models/game/GameManagerBase.h"
#include "app/models/package/PackageManager.h"
#include "app/models/rank/RankManager.h"
#include "app/models/rankmatch/RankmatchManager.h"
#include "app/models/seatProps/SeatPropsManager.h"
#include "app/models/st/STManager.h"
#include "app/models/treasure/TreasureManager.h"
#include "app/models/user/UserManager.h"
#include "app/scenes/root/AlertRootLayer.h"
#include "app/scenes/root/LoadingRootLayer.h"
#include "app/scenes/root/ToastRootLayer.h"
#include "app/uikit/UiKit.h"
#include "app/utils/OnlineParamManager.h"
#include "app/utils/RZTime.h"
#include "app/utils/Stores.h"
#include "app/utils/UmengConfig.h"
#include "app/views/game/GameRootLayerBase.h"
#include "app/views/game/heads/GameManagerPlayerLayer.h"
#include "app/views/game/online/GameRankmatchInfoNode.h"
#include "app/views/game/online/OnlineTableWidgets.h"
#include "app/views/game/online/SeatPropsUseNode.h"
#include "app/views/game/seat/settlenew/MultipleGainTipNode.h"
#include "app/views/game/ui/GameMoreMenu.h"
#include "app/views/game/ui/GameStartMenuNode.h"
#include "app/views/game/ui/GameTableMenu.h"
#include "app/views/game/ui/GameUiRoot.h"
#include "app/views/home/HomePackageButtons.h"
#include "app/views/home/HomeSideButtons.h"
#include "app/views/public/equip/EquipInfoOpener.h"
#include "app/views/seat/OpponentPlayerCardsNode.h"

namespace mj {

namespace {

// Between the corner badge, the package beside it and the west head.
constexpr float kCornerGap = 4.0f;

// Key of the per-day value that a click on package 35 sets and reloadSeatPacakgeState reads for
// the red point.
constexpr const char* kPackage35Showed = "kPackage35Showed";

// Entries that are not numbers are passed over, and an empty list gives false.
bool hallInList(const Value& halls, std::int64_t hall) {
  for (const Value& h : halls.items()) {
    if (h.isNumber() && h.asInt() == hall) return true;
  }
  return false;
}

// The in-table dialog of a table gift package.
int seatPackageDialogId(std::int64_t pid) {
  // 0 stands for "no dialog": seatPackageOnClicked tests for it before it opens anything.
  switch (pid) {
    case PackageIdConfig::kPackage34: return AlertId::kPackage34AlertLayer;
    case PackageIdConfig::kPackage35: return AlertId::kPackage35AlertLayer;
    case PackageIdConfig::kPackage38: return AlertId::kPackage38AlertLayer;
    default: return 0;
  }
}

// Null when no controller is current, so callers test the pointer before showing a dialog.
AlertRootLayer* alertStack() {
  auto controller = ControllerBase::current();
  return controller ? controller->getAlertRootLayer().get() : nullptr;
}

}  // namespace

// The screen's left edge in table coordinates, negative when the screen is wider than the table
// layout. With a layout 1280 wide and a 1560 x 720 screen the edge is -(280) / 2 = -140; the ratio
// 2.17 exceeds 2, so it moves in by 56 to -84.
float GameOnlineUiLayer::leftEdge() {
  const eng::Size screen = screenSize();
  float edge = -(screen.width - static_cast<float>(displayTable.width)) / 2.0f;
  if (screen.height > 0 && screen.width / screen.height > 2.0f) edge += 56.0f;
  return edge;
}

void GameOnlineUiLayer::initLayout() {
  GameUiLayerBase::initLayout();
  const auto self = selfAs<GameOnlineUiLayer>();
  auto& widgets = onlineTableWidgets();
  // The factory may be unset and may also return null. treasureNode_ can therefore stay null for
  // the layer's whole life, which is why reloadTreasureInfo tests it first.
  if (widgets.newTreasureChestNode) {
    treasureNode_ = widgets.newTreasureChestNode(self);
    if (treasureNode_) {
      // Top right, left of the "more" button.
      treasureNode_->setPosition(getMoreMenu()->getPositionX() - 80.0f, getMoreMenu()->getPositionY());
      treasureNode_->setVisible(false);
      getTopLayer()->addChild(treasureNode_);
    }
  }

  // Top right, two places left of the "more" button (the treasure chest stands between).
  equipNode_ = EquipButtonNode::create();
  equipNode_->setPosition(getMoreMenu()->getPositionX() - 160.0f, getMoreMenu()->getPositionY());
  getTopLayer()->addChild(equipNode_);

  rankmatchNode_ = newRankmatchInfoNode();
  rankmatchNode_->setTarget(self);
  const auto room = getRoomData();
  rankmatchNode_->setHallId(room ? std::optional<std::int64_t>(room->hallId) : std::nullopt);
  // The layer holds the badge and the badge holds this listener; a shared pointer in the capture
  // would close a cycle and keep both alive.
  std::weak_ptr<GameOnlineUiLayer> weak = weakSelfAs<GameOnlineUiLayer>();
  rankmatchNode_->setClickedListener([weak](RZButton&) {
    if (auto layer = weak.lock()) layer->rankmatchInfoOnClicked();
  });
  rankmatchNode_->setAnchorPoint({0.0f, 1.0f});
  rankmatchNode_->setPosition(leftEdge(), static_cast<float>(displayTable.top));
  // The badge fills the corner up to the west player's head and down to the top of the west
  // seat's first meld, no further: at the larger of the scales that keep it left of the meld or
  // above it.
  const eng::Size badge = rankmatchNode_->getContentSize();
  const float corner = GameManagerPlayerLayer::getHeadNodeRect(kLeftIndex).getMinX() - kCornerGap - leftEdge();
  // Shrinks to the gap before the west head but never enlarges: a badge 200 wide in a corner of
  // 150 gets 0.75. A corner of zero or less leaves the scale at 1, as a quotient would be useless
  // there.
  float scale = badge.width > corner && corner > 0.0f ? corner / badge.width : 1.0f;
  const eng::Rect meld = LeftPlayerCardsNode::getFirstMeldRect();
  if (badge.width * scale > meld.getMinX() - kCornerGap - leftEdge() && badge.height > 0.0f && badge.width > 0.0f) {
    const float besideMeld = (meld.getMinX() - kCornerGap - leftEdge()) / badge.width;
    const float aboveMeld = (static_cast<float>(displayTable.top) - meld.getMaxY() - kCornerGap) / badge.height;
    // Clearing the meld on one side is enough, hence the larger of the two; the outer minimum
    // keeps the head's limit. With 0.75 from the head, 0.6 beside the meld and 0.7 above it, the
    // result is 0.7.
    scale = std::min(scale, std::max(besideMeld, aboveMeld));
  }
  rankmatchNode_->setScale(scale);
  // Stays hidden until reloadRankmatchInfo finds that the ranked button is wanted.
  rankmatchNode_->setVisible(false);
  getTopLayer()->addChild(rankmatchNode_);

  if (widgets.newSurpassNode) {
    surpassNode_ = widgets.newSurpassNode(self);
    if (surpassNode_) {
      surpassNode_->setPosition(leftEdge(), static_cast<float>(displayTable.top) - 141.0f);
      getTopLayer()->addChild(surpassNode_);
    }
  }

  propsNode_ = SeatPropsUseNode::create(getGameManager());
  propsNode_->setPosition(static_cast<float>(displayTable.cx), static_cast<float>(displayTable.cy) + 40.0f);
  getTopLayer()->addChild(propsNode_, 102);
}

std::shared_ptr<GameStartMenuNode> GameOnlineUiLayer::newStartMenuNode() {
  return GameStartMenuNode::create<GameOnlineStartMenuNode>();
}

std::shared_ptr<GameRankmatchInfoNode> GameOnlineUiLayer::newRankmatchInfoNode() {
  return GameRankmatchInfoNode::create();
}

std::shared_ptr<HomePackage37Node> GameOnlineUiLayer::newPackage37Button(float scale, const Value& data) {
  return HomePackage37Node::create(scale, data);
}

// ---- reloads

void GameOnlineUiLayer::reloadData(bool needDeal) {
  // Once the layer has exited, a late reload must not touch its nodes any more.
  if (getIsExited()) return;
  resetTableMenuItems(needDeal);
  reloadTreasureInfo(needDeal);
  GameUiLayerBase::reloadData(needDeal);
}

void GameOnlineUiLayer::resetGameRoomData(const std::shared_ptr<GameRoomData>& gameRoomData) {
  GameUiLayerBase::resetGameRoomData(gameRoomData);
  if (!getIsExited()) reloadSeatPacakgeState();
}

void GameOnlineUiLayer::clear() {
  // Passing no list ends a count that may still run from the last hand, for the head and for the
  // badge alike, so that no old bonus shows on the cleared table.
  getManagerLayer()->resetHeadBuffInfo(kBottomIndex, std::nullopt);
  rankmatchNode_->resetBuffInfo(std::nullopt);
  GameUiLayerBase::clear();
}

void GameOnlineUiLayer::reloadSeatProps() {
  if (gMgr().getSeatPropsManager().isNeedShowUseNode()) {
    propsNode_->open(SeatPropsUseNode::kOpenAtStart);
  } else {
    propsNode_->close();
  }
}

void GameOnlineUiLayer::handleSeatEnd() { propsNode_->close(); }

// ---- table menu

void GameOnlineUiLayer::tableMenuItemButtonOnClicked(GameTableMenu& menu, RZButton& button) {
  // The base class sees every click first; the two types below are the ones this layer adds, and
  // other types need nothing more here.
  GameUiLayerBase::tableMenuItemButtonOnClicked(menu, button);
  const std::string type = GameTableMenu::btnTypeOf(button);
  if (type == kSeatPackageBtn) {
    seatPackageOnClicked(button);
  } else if (type == kKeHuPaiBtn) {
    kehupaiOnClicked(button);
  }
}

void GameOnlineUiLayer::kehupaiOnClicked(RZButton&) {
  // The fan values show only with the equipment that reveals them.
  showOwnWaitingTiles(gMgr().getBagManager().getEquipWithItemId(kFanEquipItemId) != nullptr, false);
}

void GameOnlineUiLayer::reloadSeatPacakgeState() {
  auto& packages = gMgr().getPackageManager();
  // The result is kept in seatPackage_, and seatPackageOnClicked works from that copy. Button and
  // click thus refer to the same package until the next reload.
  seatPackage_ = packages.getSeatPackageAlertData();
  auto& menu = *getTableMenu();
  if (!seatPackage_) {
    // The red point is cleared while the button is still in the menu, then the button goes.
    menu.setSeatPackageBtnRedPointVisible(false);
    menu.removeItemButton(kSeatPackageBtn);
    return;
  }
  menu.addItemButton(kSeatPackageBtn);
  const Value& fields = seatPackage_->fields;
  bool red = false;
  // Each package has its own reason for a red point: 34 while draws are left, 38 while it can be
  // bought and has not been marked as seen at the table, 35 until it is clicked today. Another pid
  // gets the button without a point.
  switch (fields["pid"].asInt(0)) {
    case PackageIdConfig::kPackage34: red = fields["drawTimes"].asInt(0) > 0; break;
    case PackageIdConfig::kPackage38: red = fields["isAbleBuy"].truthy() && !packages.package38IsSeatShowed(); break;
    case PackageIdConfig::kPackage35: red = !getTodayValue(kPackage35Showed, Value(false)).truthy(); break;
    default: break;
  }
  menu.setSeatPackageBtnRedPointVisible(red);
}

void GameOnlineUiLayer::seatPackageOnClicked(RZButton&) {
  if (!seatPackage_) return;
  const Value& fields = seatPackage_->fields;
  const std::int64_t pid = fields["pid"].asInt(0);
  // The dialog is optional: without a controller, or for a pid that has none, the click still
  // updates the red point state and is still reported below.
  if (auto* stack = alertStack(); stack && seatPackageDialogId(pid) != 0) {
    stack->showRegisteredDialog(seatPackageDialogId(pid),
                                Value::map({{"pid", pid}, {"data", seatPackage_->toValue()}}));
  }
  auto& packages = gMgr().getPackageManager();
  auto& menu = *getTableMenu();
  if (pid == PackageIdConfig::kPackage34) {
    // Unlike the other two, package 34 keeps its point after a click as long as award draws
    // remain.
    if (packages.package34GetAwardTimes() <= 0) menu.setSeatPackageBtnRedPointVisible(false);
  } else if (pid == PackageIdConfig::kPackage38) {
    // This mark is what reloadSeatPacakgeState checks; without it the next package message would
    // bring the red point back.
    packages.package38SetSeatShowed(true);
    menu.setSeatPackageBtnRedPointVisible(false);
  } else if (pid == PackageIdConfig::kPackage35) {
    setTodayValue(kPackage35Showed, Value(true));
    menu.setSeatPackageBtnRedPointVisible(false);
  }
  gRZSTMgr().stLESeatPackageClicked(fields["roomId"], Value(pid));
}

// ---- ranked match

void GameOnlineUiLayer::reloadRankmatchInfo() {
  if (gMgr().getRankManager().isNeedShowOnlineSeatRankmatchButton()) {
    rankmatchNode_->setVisible(true);
    rankmatchNode_->resetData(gMgr().getRankmatchManager().getSeatUIData());
  } else {
    rankmatchNode_->setVisible(false);
  }
}

void GameOnlineUiLayer::rankmatchInfoOnClicked() {
  // While the own seat is offered a claim the dialog would lie over the claim row: not now.
  if (const auto table = std::dynamic_pointer_cast<GameRootLayerBase>(getRootLayer());
      table && table->ownClaimPending()) {
    return;
  }
  auto& rankmatch = gMgr().getRankmatchManager();
  const auto& profile = rankmatch.getProfileData();
  // The model comes from the player's profile, or failing that from the hall of the current room.
  // If neither is known, the dialog is opened with modelId 0.
  std::int64_t modelId = profile ? profile->modelId : 0;
  if (modelId == 0) {
    if (const auto room = getRoomData()) {
      if (const auto model = rankmatch.getModelDataWithHallId(room->hallId)) modelId = model->getTId();
    }
  }
  rankmatch.clearRankUIData();
  if (auto* stack = alertStack()) {
    stack->showRegisteredDialog(AlertId::kRank, Value::map({{"entrance", "牌桌"}, {"modelId", modelId}}));
  }
}

// ---- treasure chest

void GameOnlineUiLayer::reloadTreasureInfo(bool showNotice) {
  if (!treasureNode_) return;
  const Value& box = gMgr().getTreasureManager().getTreasureInfoById(1);
  // No record for box 1 means no chest on the table; the node is hidden, not destroyed, and a
  // later reload can show it again.
  if (box.isAbsent()) {
    treasureNode_->setVisible(false);
    return;
  }
  treasureNode_->setVisible(true);
  // The factory's node need not implement TableTreasureChest. One that does not is simply made
  // visible, without a refresh or a notice.
  if (auto* chest = dynamic_cast<TableTreasureChest*>(treasureNode_.get())) {
    chest->reloadView();
    if (showNotice) chest->showNoticeInfo();
  }
}

// ---- coupon

void GameOnlineUiLayer::reloadCouponInfo() {
  auto& bag = gMgr().getBagManager();
  const Value& coupon = bag.getCouponInfo();
  // All conditions must hold: a coupon map, the table among its ways of showing, and a numeric end
  // time still ahead. An end time equal to the current time counts as over here.
  const bool shows = coupon.isMap() && bag.checkCouponExistByShowWay(Value(kCouponShowWayTable)) &&
                     coupon["couponTime"].isNumber() && RZTime::GetCurrentTime() < coupon["couponTime"].asInt();
  if (!shows) {
    removeCouponPackageNode();
    return;
  }
  // A button already on the table is kept and given the new data, which restarts its watch;
  // position and listener stay as they were set.
  if (couponNode_) {
    couponNode_->resetData(coupon);
    return;
  }
  couponNode_ = CouponPackageNode::create(coupon);
  // Its lower left corner at (300, 135): above the hand's tiles and right of the own head.
  couponNode_->setAnchorPoint({0.0f, 0.0f});
  couponNode_->setPosition(static_cast<float>(displayTable.left) + 300.0f,
                           static_cast<float>(displayTable.bottom) + 135.0f);
  // Without a numeric id the button still appears, but couponGetOnClicked then ignores its clicks.
  couponNode_->couponId = coupon["id"].isNumber() ? std::optional<std::int64_t>(coupon["id"].asInt()) : std::nullopt;
  couponNode_->setTarget(selfAs<GameOnlineUiLayer>());
  std::weak_ptr<GameOnlineUiLayer> weak = weakSelfAs<GameOnlineUiLayer>();
  couponNode_->setClickedListener([weak](RZButton& button) {
    auto layer = weak.lock();
    if (auto* coupon = dynamic_cast<CouponPackageNode*>(&button); layer && coupon) layer->couponGetOnClicked(*coupon);
  });
  getBottomLayer()->addChild(couponNode_);
}

// Reached from the button's own end steps. Dropping couponNode_ while that method runs is possible
// because the scheduled check holds a shared pointer to the button during the call.
void GameOnlineUiLayer::removeCouponPackageNode(CouponPackageNode&) { removeCouponPackageNode(); }

void GameOnlineUiLayer::removeCouponPackageNode() {
  // Comes before the null test, so the bag does its check even when no button stands on the table.
  gMgr().getBagManager().checkCouponPackageOver();
  if (!couponNode_) return;
  couponNode_->removeFromParent();
  couponNode_.reset();
}

void GameOnlineUiLayer::couponGetOnClicked(CouponPackageNode& button) {
  if (!button.couponId) return;
  // Copied first: the removal on the next line can destroy the button that `button` refers to.
  const std::int64_t id = *button.couponId;
  removeCouponPackageNode();
  gMgr().getBagManager().requestGetCoupon(Value(id));
  const auto room = getRoomData();
  gRZSTMgr().stLETableCouponPackageClicked(Value(room ? room->roomId : 0), Value(id));
}

// ---- the super-ATM package

void GameOnlineUiLayer::reportPackage37Shown(const Value& data) {
  const auto room = getRoomData();
  // The report tells the two states apart by gid: absent means the package can be bought, present
  // means it is in effect.
  gRZSTMgr().stLEPackage37ButtonShowedInTable(Value(room ? room->roomId : 0),
                                              Value(data["gid"].isAbsent() ? "可购买" : "生效中"));
}

void GameOnlineUiLayer::reloadPackage37() {
  const auto alert = gMgr().getPackageManager().getPackageAlertData(PackageIdConfig::kPackage37);
  if (!alert) {
    removePackage37Node();
    return;
  }
  const Value data = alert->toValue();
  float x = leftEdge();
  // The button stands at the screen edge, or right of the ranked badge when that shows. The
  // bounding box includes the badge's scale, and the result depends on the badge's visibility
  // being up to date.
  if (rankmatchNode_->isVisible()) x = rankmatchNode_->getBoundingBox().getMaxX() + kCornerGap;
  if (!package37Node_) {
    package37Node_ = newPackage37Button(0.65f, data);
    package37Node_->setAnchorPoint({0.0f, 1.0f});
    package37Node_->setPosition(x, static_cast<float>(displayTable.top));
    package37Node_->setTarget(selfAs<GameOnlineUiLayer>());
    std::weak_ptr<GameOnlineUiLayer> weak = weakSelfAs<GameOnlineUiLayer>();
    package37Node_->setClickedListener([weak](RZButton& button) {
      auto layer = weak.lock();
      if (auto* node = dynamic_cast<HomePackage37Node*>(&button); layer && node) layer->package37OnClicked(*node);
    });
    getBottomLayer()->addChild(package37Node_);
    reportPackage37Shown(data);
    return;
  }
  const Value& before = package37Node_->getData();
  // Compared before resetData replaces the old data. The showing is reported again only when gid
  // has changed, for instance from absent to a number after a purchase; gold changes also lead
  // here and would otherwise be reported each time.
  if (!before.isMap() || before["gid"] != data["gid"]) reportPackage37Shown(data);
  package37Node_->setPosition(x, static_cast<float>(displayTable.top));
  package37Node_->resetData(data);
}

void GameOnlineUiLayer::removePackage37Node() {
  // The early return also guards the request below: it is sent once when a standing button goes,
  // not on each later reload that finds no package.
  if (!package37Node_) return;
  package37Node_->removeFromParent();
  package37Node_.reset();
  gMgr().getPackageManager().requestPackageGetOneInfo(getSelfUid(), PackageIdConfig::kPackage37);
}

void GameOnlineUiLayer::package37OnClicked(HomePackage37Node& button) {
  const Value data = button.getData();
  if (!data.isMap()) return;
  const bool bought = !data["gid"].isAbsent();
  // The red point invites to buy, so a click clears it only while the package is not yet bought.
  if (!bought) button.updateRedPoint(0);
  if (auto* stack = alertStack()) {
    Value args = data;
    // The dialog gets the package's own fields plus these two; isAuto is false because the player
    // opened it by a click.
    args.set("pid", PackageIdConfig::kPackage37);
    args.set("isAuto", false);
    stack->showRegisteredDialog(AlertId::kPackage37AlertLayer, args);
  }
  const auto room = getRoomData();
  const auto gid = data["gid"].isNumber() ? std::optional<std::int64_t>(data["gid"].asInt()) : std::nullopt;
  const auto minGold = gMgr().getPackageManager().getPackage37MinGold(gid);
  // Unknown gold counts as 0, while an unknown minimum gives false. With a minimum of 5000 and
  // 3000 gold the report says "true".
  const bool shortOfGold = minGold && gMgr().getUserManager().getGold().value_or(0) < *minGold;
  gRZSTMgr().stLEPackage37ButtonClickedInTable(Value(room ? room->roomId : 0), Value(bought ? "生效中" : "可购买"),
                                               Value(shortOfGold ? "true" : "false"));
}

// ---- the golden eggs

void GameOnlineUiLayer::removeGoldenEggsIconNode() {
  if (!goldenEggsNode_) return;
  goldenEggsNode_->removeFromParent();
  goldenEggsNode_.reset();
}

void GameOnlineUiLayer::refreshGoldenEggsIconNode() {
  const Value& info = gMgr().getActivityManager().getGoldenEggsInfo();
  if (!info.isMap()) {
    removeGoldenEggsIconNode();
    return;
  }
  const std::int64_t status = info["status"].asInt(0);
  // A node is created only when a status is present. An absent status reads as 0, so a node that
  // already stands falls to the last branch below and is removed.
  if (!info["status"].isAbsent() && !goldenEggsNode_) {
    goldenEggsNode_ = GoldenEggsIconNode::create();
    goldenEggsNode_->setTarget(selfAs<GameOnlineUiLayer>());
    goldenEggsNode_->setScale(0.85f);
    goldenEggsNode_->setAnchorPoint({0.5f, 0.5f});
    const eng::Size screen = screenSize();
    // The screen's bottom edge in table coordinates. For a layout 720 high on a screen 960 high it
    // is -120, which puts the icon at y = 56.
    const float bottom = -(screen.height - static_cast<float>(displayTable.height)) / 2.0f;
    goldenEggsNode_->setPosition(static_cast<float>(displayTable.left) + 100.0f, bottom + 176.0f);
    goldenEggsNode_->setTalkTipOffestPos(-30.0f, 30.0f);
    getMiddleLayer()->addChild(goldenEggsNode_, 100);
  }
  if (!goldenEggsNode_) return;
  // Status 1 shows the talk tip and no remaining time.
  if (status == 1) {
    goldenEggsNode_->setEndTimestamp(info["endTimestamp"].isNumber() ? std::optional(info["endTimestamp"].asInt())
                                                                     : std::nullopt);
    goldenEggsNode_->showTalkTip();
    goldenEggsNode_->startIdle();
    goldenEggsNode_->hideRemainTime();
  } else if (status == 2) {
    // In status 2 the start time is passed as the end of the countdown, so the remaining time
    // shown runs to the start of the activity.
    goldenEggsNode_->setEndTimestamp(info["startTimestamp"].isNumber() ? std::optional(info["startTimestamp"].asInt())
                                                                       : std::nullopt);
    goldenEggsNode_->hideTalkTip();
    goldenEggsNode_->startIdle();
    goldenEggsNode_->showRemainTime();
  } else {
    removeGoldenEggsIconNode();
  }
}

void GameOnlineUiLayer::goldenEggsIconNodeOnClick(GoldenEggsIconNode&, bool expired) {
  // An expired icon gives a toast and goes; no dialog is opened and nothing is reported.
  if (expired) {
    if (auto controller = ControllerBase::current(); controller && controller->getToastRootLayer()) {
      controller->getToastRootLayer()->addToast("金蛋活动已过期");
    }
    removeGoldenEggsIconNode();
    return;
  }
  auto& activity = gMgr().getActivityManager();
  const auto data = activity.getGoldenEggsAlertData();
  if (!data) return;
  gRZSTMgr().stLEGoldenEggsAlertShowed(Value("牌桌"), activity.getGoldenEggsInfo()["status"]);
  if (auto* stack = alertStack())
    stack->showRegisteredDialog(AlertId::kGoldenEggsAlertLayer, Value::map({{"data", *data}}));
}

// ---- the end of a hand

eng::Node* GameOnlineUiLayer::toastLayer() const {
  auto controller = ControllerBase::current();
  return controller ? controller->getToastRootLayer().get() : nullptr;
}

void GameOnlineUiLayer::handleSettleEndAnimShowing(const Value& msg) {
  const Value& record = msg["selfSettleData"];
  const Value buffs = record.isMap() ? record["buffList"] : Value();
  // handleResponseUserSettle sets the same flag, so whichever of the two messages comes first
  // handles the hand's end and the other is dropped.
  if (settled_) return;
  settled_ = true;

  auto& rankmatch = gMgr().getRankmatchManager();
  const auto room = getRoomData();
  const eng::Size screen = screenSize();
  if (gMgr().getRankManager().isNeedShowOnlineSeatRankmatchButton() && room) {
    const auto data = rankmatch.getSeatUIData();
    // The tip needs a start time in the ranked data and a room whose hall is among the sign-up
    // halls; a hand played in another hall leaves the ranked values alone.
    if (data && data->startTimestamp && hallInList(data->signupHallIds, room->hallId)) {
      const std::int64_t upRank = rankmatch.getUpRank().value_or(0);
      const std::int64_t upValue = rankmatch.getUpValue().value_or(0);
      if (upRank > 0 || upValue > 0) {
        RankChangeTipParams p;
        p.pm = upRank;
        p.playJB = rankmatch.getPlayJB().value_or(0);
        p.winJB = rankmatch.getWinJB().value_or(0);
        p.buffAddJb = rankmatch.getBuffAddJB().value_or(0);
        // Only the cup buff counts towards the percentage, and a hand without buffs gives 0.
        p.buffAddPercent = buffs.empty() ? 0
                                         : static_cast<std::int64_t>(SeatPropsManager::getBuffsAddValueByBuffId(
                                               buffs, BuffIdConfig::kCupAddBuff));
        auto tip = RankChangeTipNode::create(p);
        tip->setPosition(screen.width / 2.0f, screen.height / 2.0f + 112.0f);
        if (auto* layer = toastLayer()) layer->addChild(tip, 100);
        // The rise is used up once its tip exists; left in place, it would bring the same tip
        // again after the next hand. upRank and upValue above still hold the old figures.
        rankmatch.setUpRank(std::nullopt);
        rankmatch.setUpValue(std::nullopt);
        const eng::Size badge = rankmatchNode_->getContentSize();
        // The badge's centre is converted to world coordinates because the tip lives in another
        // layer. Local coordinates would ignore the badge's position and scale.
        const eng::Vec2 target = rankmatchNode_->convertToWorldSpace({badge.width / 2.0f, badge.height / 2.0f});
        std::weak_ptr<GameOnlineUiLayer> weak = weakSelfAs<GameOnlineUiLayer>();
        // The steps follow one another: the tip plays, then the badge, and only then does the
        // badge load its new data. Each callback takes a weak pointer, since the layer may be gone
        // before an animation ends.
        tip->playAnim(target.x, target.y, [weak] {
          auto layer = weak.lock();
          if (!layer) return;
          std::weak_ptr<GameOnlineUiLayer> again = layer;
          layer->rankmatchNode_->playAnim([again] {
            if (auto l = again.lock()) l->reloadRankmatchInfo();
          });
        });
      }
      // Reset even when nothing rose, so that this hand's counts are not added to the next hand's
      // tip.
      rankmatch.setPlayJB(0);
      rankmatch.setWinJB(0);
      rankmatch.setBuffAddJB(0);
    }
  }

  // Tested only now because the ranked part above also applies to a hand without buffs.
  if (buffs.empty()) return;
  const std::int64_t status = msg["winStatus"].asInt(0);
  std::optional<std::int64_t> buff;
  // Double gold matters on a win and the loss shield on a loss. Any other status, or a buff that
  // did not take effect, leaves `buff` empty and shows no tip.
  if (status == kWinStatus && SeatPropsManager::isBuffTakeEffect(buffs, BuffIdConfig::kDoubleGoldBuff)) {
    buff = BuffIdConfig::kDoubleGoldBuff;
  } else if (status == kLoseStatus && SeatPropsManager::isBuffTakeEffect(buffs, BuffIdConfig::kGoldLoseShieldBuff)) {
    buff = BuffIdConfig::kGoldLoseShieldBuff;
  }
  if (!buff) return;
  auto tip = makeView<OnlineMultipleGainTipNode>(buff);
  tip->setAnchorPoint({0.5f, 1.0f});
  tip->setPosition(screen.width / 2.0f, screen.height / 2.0f - 170.0f);
  if (auto* layer = toastLayer()) layer->addChild(tip, 100);
}

void GameOnlineUiLayer::handleResponseUserSettle(const Value& msg) {
  // A failed answer or one without data returns before settled_ is set, so it does not block the
  // other settlement message.
  if (msg["code"].asInt(0) != 200 || !msg["data"].isMap() || settled_) return;
  settled_ = true;
  const Value& settle = msg["data"]["settle"];
  // A missing or malformed buff list becomes an empty one, and the loop below then adds nothing.
  const Value buffs = settle.isMap() && settle["buffList"].isList() ? settle["buffList"] : Value::list();

  auto& rankmatch = gMgr().getRankmatchManager();
  if (rankmatch.isSignUpAndMatching()) {
    std::weak_ptr<GameOnlineUiLayer> weak = weakSelfAs<GameOnlineUiLayer>();
    // The ranked values are read when the delay ends, not now, so changes made to them in that
    // half second are included.
    performWithDelay(
        *this,
        [weak] {
          auto layer = weak.lock();
          if (!layer) return;
          auto& manager = gMgr().getRankmatchManager();
          if (manager.isUp()) {
            std::weak_ptr<GameOnlineUiLayer> again = layer;
            layer->rankmatchNode_->playAnim([again] {
              if (auto l = again.lock()) l->reloadRankmatchInfo();
            });
          }
          const std::int64_t bonus = manager.getBuffAddJB().value_or(0);
          // The cup bonus counts up beside the badge, and only when there is one; a bonus of 0
          // would otherwise show as "+0".
          if (bonus > 0) layer->rankmatchNode_->resetBuffInfo(BuffCountList{{BuffIdConfig::kCupAddBuff, bonus}});
        },
        0.5);
  }

  BuffCountList heads;
  for (const Value& entry : buffs.items()) {
    // Skips buffs whose status is not 1, and the cup buff, whose bonus belongs to the badge. An
    // active buff that added 500 gold gives the entry {id, 500} for the own head.
    if (entry["status"].asInt(0) != 1 || entry["id"].asInt(0) == BuffIdConfig::kCupAddBuff) continue;
    heads.push_back({entry["id"].asInt(0), static_cast<std::int64_t>(SeatPropsManager::getItemCountByAddItems(
                                               entry["addItems"], ItemId::kGold))});
  }
  propsNode_->close();
  getManagerLayer()->resetHeadBuffInfo(kBottomIndex, heads);
}

// ---- life cycle

void GameOnlineUiLayer::listen() {
  std::weak_ptr<GameOnlineUiLayer> weak = weakSelfAs<GameOnlineUiLayer>();
  // Registers a handler under this layer, so that unregAllMsg(*this) can drop them all at exit.
  // The lock keeps the layer alive while a handler runs and skips the call when it is gone.
  const auto on = [this, weak](std::string_view name, std::function<void(GameOnlineUiLayer&, const Value&)> handler) {
    regMsg(
        *this,
        [weak, handler](const MsgEvent& e) {
          if (auto self = weak.lock()) handler(*self, e.msg);
        },
        name);
  };
  on(EVENT_PUBLISH_START, [](GameOnlineUiLayer& l, const Value&) {
    l.reloadRankmatchInfo();
    // Opens the gate for the coming hand's settlement; without this, only the first hand at the
    // table would be settled here.
    l.settled_ = false;
  });
  on("responseTreasureInfo", [](GameOnlineUiLayer& l, const Value&) { l.reloadTreasureInfo(false); });
  for (const char* name : {"package34GetInfoSuccessful", "package34UpdateInfoSuccessful", "package38GetInfoSuccessful",
                           "package38UpdateInfoSuccessful"}) {
    on(name, [](GameOnlineUiLayer& l, const Value&) { l.reloadSeatPacakgeState(); });
  }
  for (std::string_view name : {EVENT_RESPONSE_RANKMATCH_GET_PROFILE, EVENT_RESPONSE_RANKMATCH_GET_INFO_CONFIG,
                                EVENT_RESPONSE_RANKMATCH_GET_ROUND_LIST_CONFIG, EVENT_RESPONSE_RANKMATCH_SIGN_UP}) {
    on(name, [](GameOnlineUiLayer& l, const Value& m) {
      // While isUp() holds, the badge keeps its old data: reloading now would show the result
      // before the animation that leads to it. The animation's end callback does the reload.
      if (m["code"].asInt(0) == 200 && !gMgr().getRankmatchManager().isUp()) l.reloadRankmatchInfo();
    });
  }
  on(EVENT_RESPONSE_RANKMATCH_GET_RANK_CONFIG, [](GameOnlineUiLayer& l, const Value& m) {
    if (m["code"].asInt(0) == 200) l.reloadRankmatchInfo();
  });
  on(EVENT_ON_RANKMATCH_PROFILE_UPDATE, [](GameOnlineUiLayer& l, const Value&) {
    if (!gMgr().getRankmatchManager().isUp()) l.reloadRankmatchInfo();
  });
  on(kSettleEndAnimShowing, [](GameOnlineUiLayer& l, const Value& m) { l.handleSettleEndAnimShowing(m); });
  on(kResponseUserSettle, [](GameOnlineUiLayer& l, const Value& m) { l.handleResponseUserSettle(m); });
  for (const char* name : {"handle_query_coupon", "handle_get_coupon"}) {
    on(name, [](GameOnlineUiLayer& l, const Value&) { l.reloadCouponInfo(); });
  }
  // Gold changes refresh the package 37 button too, not just the package's own update message.
  for (const char* name : {"handle_update_package_37", "user_gold_change"}) {
    on(name, [](GameOnlineUiLayer& l, const Value&) { l.reloadPackage37(); });
  }
  on("responseGoldenEggsGetInfo", [](GameOnlineUiLayer& l, const Value&) { l.refreshGoldenEggsIconNode(); });
  on("responseGoldenEggsGetAward", [](GameOnlineUiLayer& l, const Value& m) {
    // An answer without award data changes nothing; otherwise the icon is refreshed first and the
    // award shown after it.
    if (m["data"].isAbsent()) return;
    l.refreshGoldenEggsIconNode();
    if (auto* stack = alertStack()) stack->showGainAwardAlert(m["data"]);
  });
}

void GameOnlineUiLayer::onEnterTransitionFinish() {
  GameUiLayerBase::onEnterTransitionFinish();
  // Handlers are registered before the first reloads, so a message sent in the course of one of
  // them is not missed.
  listen();
  reloadSeatPacakgeState();
  reloadTreasureInfo(false);
  // Must run before reloadPackage37, which places its button by whether the badge is visible and
  // how wide it is.
  reloadRankmatchInfo();
  reloadCouponInfo();
  refreshGoldenEggsIconNode();
  reloadPackage37();
}

void GameOnlineUiLayer::onExitTransitionStart() {
  // Handlers go before the base class begins its exit, so no message can rebuild a node on a layer
  // that is leaving.
  unregAllMsg(*this);
  GameUiLayerBase::onExitTransitionStart();
}

}  // namespace mj
