/*
 * Runs the advertisement, the rescue offers and the package offers of an online table and decides
 * what follows a finished hand. The offers answer true when they opened or scheduled something,
 * and the quick charges also when a dialog of their kind already stands, so a caller can stop at
 * the first success. Offers that open later hold the table weakly and go through
 * openWhenPlayerCanAnswer, so they lapse once the table is gone. resetGame is the hub after a
 * hand: the room's status for the player's gold leads to a forced move up, to a start or a move-up
 * hint, or to a rescue charge, with the package offers tried before the last two.
 */
#include "app/views/game/GameOnlineRootLayer.h"

#include <cstdlib>

#include "app/DisplayTable.h"
#include "app/GameApp.h"
#include "app/GlobalMgr.h"
#include "app/configs/AlertIdConfig.h"
#include "app/configs/PackageIdConfig.h"
#include "app/controllers/protocals/AlertRouting.h"
#include "app/models/advertisement/AdvertisementManager.h"
#include "app/models/goods/GoodsManager.h"
#include "app/models/package/PackageConditionHelper.h"
#include "app/models/package/PackageManager.h"
#include "app/models/relief/ReliefManager.h"
#include "app/models/room/RoomManager.h"
#include "app/models/seat/SeatManager.h"
#include "app/models/seat/ai/AiKParamsManager.h"
#include "app/models/surpass/SurpassManager.h"
#include "app/scenes/root/AlertRootLayer.h"
#include "app/scenes/root/ToastRootLayer.h"
#include "app/utils/RZTime.h"
#include "app/views/advertisement/ADViews.h"
#include "app/views/game/TableScreen.h"
#include "app/views/game/online/GameOnlineUiLayer.h"
#include "app/views/game/seat/GameSeatLayerBase.h"
#include "app/views/game/ui/GameUiLayerBase.h"
#include "app/views/game/ui/GameUiZorderConfig.h"
#include "engine/actions/Actions.h"

namespace mj {

// Places the banner at most once: adLayer_ remembers the panel, and later calls either refresh it
// or leave it alone.
void GameOnlineRootLayer::reloadAdvertisement(std::int64_t position) {
  // The banner already standing re-checks and re-shows its own ad: drawing a new one for the
  // position would only make a second view that nobody places.
  if (auto banner = std::dynamic_pointer_cast<ADNormalLayer>(adLayer_)) {
    banner->checkAndShowAd();
    return;
  }
  // A panel of another kind has no re-check here, but it still fills the banner's place, so
  // nothing is added over it.
  if (adLayer_) return;
  if (!gMgr().getAdvertisementManager().checkAdAllowShowByPositionId(position)) return;
  // The banner's lower left corner in this layer's coordinates: half its width (270) left of the
  // table's centre and its full height (90) below the top edge.
  const eng::Vec2 corner{static_cast<float>(displayTable.cx) - kBannerSize.width / 2,
                         static_cast<float>(displayTable.top) + tableTopMargin() - kBannerSize.height};
  // The request takes world coordinates, while the panel that comes back becomes a child of this
  // scaled layer and is therefore placed with the local corner.
  const eng::Vec2 world = convertToWorldSpace(corner);
  auto controller = getController();
  if (!controller) return;
  auto shown = controller->showAdvertisement(
      position, false,
      Value::map({{"adPos", Value::map({{"x", world.x}, {"y", world.y}})},
                  {"adSize", Value::map({{"width", kBannerSize.width}, {"height", kBannerSize.height}})}}));
  // adLayer_ is set only when a panel really came back, so after a failed request the next call
  // asks again.
  if (shown.shown && shown.panel) {
    shown.panel->setPosition(corner);
    addChild(shown.panel, kGameBannerZorder);
    adLayer_ = shown.panel;
  }
}

// True means that relief is due and its opening is scheduled, not that the dialog is open. Time
// passes during the delay and the wait for the player, so the inner callback locks the table again
// and looks once more at the dialogs and at the award request.
bool GameOnlineRootLayer::showRelief(double delay) {
  if (!gMgr().getReliefManager().checkNetRelief()) return false;
  std::weak_ptr<GameOnlineRootLayer> weak = weakSelfAs<GameOnlineRootLayer>();
  runAction(eng::Sequence::create({eng::DelayTime::create(delay), eng::CallFunc::create([weak] {
                                     auto self = weak.lock();
                                     if (!self) return;
                                     self->openWhenPlayerCanAnswer([weak] {
                                       auto table = weak.lock();
                                       auto alerts = table ? table->getAlertRootLayer() : nullptr;
                                       // A relief dialog that opened in the meantime is enough;
                                       // two scheduled calls must not stack two of them.
                                       if (!alerts || alerts->getAlertLayerWithId(AlertId::kGoldRelief)) return;
                                       // The award is already being requested, so the player gets
                                       // a toast instead of a second chance to ask for it.
                                       if (gMgr().getReliefManager().getRequestingReliefAward()) {
                                         if (auto toasts = table->getToastRootLayer())
                                           toasts->addToast(std::string(kRequestingReliefToast));
                                         return;
                                       }
                                       alerts->showNetRelief();
                                     });
                                   })}));
  return true;
}

std::shared_ptr<GameUiLayerBase> GameOnlineRootLayer::newUiLayer() {
  return GameOnlineUiLayer::create(uiLayerParams());
}

namespace {

// Picks between the surpass and the ordinary version of the broke and down-room dialogs.
bool surpassLeaving() { return gMgr().getSurpassManager().isWillOutSurpassGame(); }

// Gives 0 for a dialog that is not a GoodsDialog or has no goods data; the trigger request then
// goes out with 0.
std::int64_t goodsIdOf(const AlertLayerBase& dialog) {
  const auto* goods = dynamic_cast<const GoodsDialog*>(&dialog);
  auto data = goods ? goods->getGoodsData() : nullptr;
  return data ? data->getId() : 0;
}

}  // namespace

// Tries the broke package first and falls back to the quick recharge when the package is not due
// or its dialog does not open. The room only has to exist; its values are not read here.
bool GameOnlineRootLayer::showBrokeCharge(const std::shared_ptr<const RoomData>& lowest) {
  if (!lowest) return false;
  auto alerts = getAlertRootLayer();
  if (!alerts) return false;
  // Any of the three dialogs already standing answers the call, so nothing is stacked on it and no
  // showing is recorded twice.
  if (anyAlertOpen({AlertId::kOnlineBroke, AlertId::kSurpassBroke, AlertId::kBrokePackage})) return true;
  PackageManager& packages = gMgr().getPackageManager();
  if (!gMgr().getAdvertisementManager().isAdGroupUser() && packages.isNeedShowBrokePackage()) {
    if (auto dialog = alerts->showBrokePackageAlert(std::nullopt, true)) {
      // The showing is recorded and the trigger requested only once the dialog exists; a failed
      // opening must not use up the package.
      packages.didShowBrokePackage();
      packageConditionHelper().setIsTodayDidShowSeatRecharge(true);
      packages.requestCommonTrigger(PackageIdConfig::kPoChan, goodsIdOf(*dialog));
      return true;
    }
  }
  // No shortfall is passed here, unlike in showDownRoomCharge, which passes the gold missing for
  // the room.
  GoodsDataPtr goods = gMgr().getGoodsManager().getGoodsWithDeltaGold(0);
  if (!goods) return false;
  // The goods are marked before the dialog receives them; the down-room charge marks its goods
  // with 0 instead.
  goods->setPackageId(PackageIdConfig::kPoChanKuaiChong);
  const std::int64_t id = surpassLeaving() ? AlertId::kSurpassBroke : AlertId::kOnlineBroke;
  if (!alerts->showQuickRechargeAlertWithConfigId(id, goods, kBrokeReason)) return false;
  packages.didShowNormalBrokeCharge();
  packageConditionHelper().setIsTodayDidShowSeatRecharge(true);
  packages.requestCommonTrigger(PackageIdConfig::kPoChanKuaiChong, goods->getId());
  return true;
}

bool GameOnlineRootLayer::showDownRoomCharge(const std::shared_ptr<const RoomData>& room) {
  if (!room) return false;
  if (anyAlertOpen({AlertId::kOnlineDownRoom, AlertId::kSurpassDownRoom})) return true;
  auto alerts = getAlertRootLayer();
  // The goods are looked up by the gold missing for the room's minimum: with a minimum of 5000 and
  // 3200 in hand the shortfall is 1800.
  GoodsDataPtr goods = gMgr().getGoodsManager().getGoodsWithDeltaGold(static_cast<double>(room->min - getSelfGold()));
  if (!alerts || !goods) return false;
  goods->setPackageId(0);
  const std::int64_t id = surpassLeaving() ? AlertId::kSurpassDownRoom : AlertId::kOnlineDownRoom;
  if (!alerts->showQuickRechargeAlertWithConfigId(id, goods, kDownRoomReason)) return false;
  packageConditionHelper().setIsTodayDidShowSeatRecharge(true);
  return true;
}

// True means that the offer is scheduled; the dialog itself opens after the delay, once the player
// can answer.
bool GameOnlineRootLayer::offerPackage39(const SeatData::Ptr& seat) {
  if (!seat) return false;
  // The size of the settle total is what counts: a total of -800 is passed on as 800.
  const std::int64_t loss = std::llabs(seat->getRealTimeSettleTotalWithUid(getSelfUid()));
  const auto [allowed, goodsId] = gMgr().getPackageManager().chekcEnableTriggerPackage(loss);
  if (!allowed || !goodsId) return false;
  std::weak_ptr<GameOnlineRootLayer> weak = weakSelfAs<GameOnlineRootLayer>();
  const std::int64_t gid = *goodsId;
  // Its 18 s give up for the player, so it too waits until the player can see and answer it.
  runAction(eng::Sequence::create({eng::DelayTime::create(kPackage39Delay), eng::CallFunc::create([weak, gid] {
                                     auto self = weak.lock();
                                     if (!self) return;
                                     self->openWhenPlayerCanAnswer([weak, gid] {
                                       if (auto table = weak.lock()) table->openPackage39(gid);
                                     });
                                   })}));
  return true;
}

// The trigger request goes out before the dialog is asked for, and so also when no dialog opens.
void GameOnlineRootLayer::openPackage39(std::int64_t goodsId) {
  gMgr().getPackageManager().requestPackageTrigger(
      getSelfUid(), Value::map({{"pid", PackageIdConfig::kPackage39}, {"gids", Value::list({goodsId})}}));
  auto alerts = getAlertRootLayer();
  auto dialog = alerts ? alerts->showRegisteredDialog(
                             AlertId::kPackage39AlertLayer,
                             Value::map({{"pid", PackageIdConfig::kPackage39}, {"gid", goodsId}, {"isAuto", true}}))
                       : nullptr;
  if (!dialog) return;
  // The deadline runs on the dialog, so that a purchase (which stops the dialog's actions) ends it.
  const std::int64_t end = RZTime::GetCurrentTime() + kPackage39Seconds;
  std::weak_ptr<GameOnlineRootLayer> weak = weakSelfAs<GameOnlineRootLayer>();
  // The action built below is held by the dialog, so a strong pointer to the dialog inside it
  // would form a cycle and keep both alive.
  std::weak_ptr<AlertLayerBase> weakDialog = dialog;
  // Runs once a second against a fixed end time, so late ticks do not lengthen the offer. Opened
  // at 1000, the offer ends at 1018, and the first tick at or after that closes it.
  auto test = eng::CallFunc::create([weak, weakDialog, end] {
    auto self = weak.lock();
    auto offer = weakDialog.lock();
    if (!self || !offer || RZTime::GetCurrentTime() < end) return;
    // Stops this repeating test first, so that it cannot fire again while the dialog is being
    // hidden.
    offer->stopAllActions();
    offer->hide(true);
    if (auto stack = self->getAlertRootLayer()) stack->popAllAlertLayer(false, false);
    // With the offer gone, the charge status is looked at afresh.
    self->checkChargeStatus();
  });
  dialog->runAction(eng::RepeatForever::create(eng::Sequence::create({eng::DelayTime::create(1.0), test})));
}

// resetGame returns as soon as this offer opens, so the wish to start the next hand travels with
// the dialog as closeNeedStart instead of being lost.
bool GameOnlineRootLayer::offerPackage37(bool startAfter) {
  PackageManager& packages = gMgr().getPackageManager();
  const Value& info = packages.getPackageInfo(PackageIdConfig::kPackage37);
  if (!info.isMap() || info.has("gid") || packages.isPackageAlertLayerShowed(PackageIdConfig::kPackage37)) return false;
  auto alerts = getAlertRootLayer();
  auto dialog =
      alerts ? alerts->showRegisteredDialog(
                   AlertId::kPackage37AlertLayer,
                   Value::map({{"pid", PackageIdConfig::kPackage37}, {"isAuto", true}, {"closeNeedStart", startAfter}}))
             : nullptr;
  if (!dialog) return false;
  if (auto* keeps = dynamic_cast<PackageCloseNeedStart*>(dialog.get())) keeps->setCloseNeedStart(startAfter);
  dialog->setTarget(selfAs<GameOnlineRootLayer>());
  // Recorded only after the dialog opened; otherwise a failed opening would count as the one
  // showing.
  packages.updatePackageShowData(PackageIdConfig::kPackage37, true);
  return true;
}

// Without due data or an alert layer there is no offer, and resetGame goes on to the room's
// status.
bool GameOnlineRootLayer::offerPackage07() {
  auto data = gMgr().getPackageManager().getPackageAlertData(PackageIdConfig::kPackage07);
  auto alerts = getAlertRootLayer();
  if (!data || !alerts) return false;
  return alerts->showRegisteredView(kPackage07View, data->toValue()) != nullptr;
}

std::int64_t GameOnlineRootLayer::getRegisterDay() const { return gMgr().getAiKParamsManager().getRegisterDay(); }

// On register day 1 the hint is held back unless kAiMode2 is 1. On other days it is due until it
// has been shown once at this table.
bool GameOnlineRootLayer::isNeedShowUpRoomHintAlert() const {
  if (aiModeSwitches().kAiMode2 != 1 && getRegisterDay() == 1) return false;
  return !getIsShowedUpRoomHintAlert();
}

// A chain of choices in order of weight: the first step that opens something ends it, so that two
// offers do not come up together after one hand.
void GameOnlineRootLayer::resetGame(bool startAfter) {
  GameManagerBase* manager = getGameManager();
  // Cleared before anything else, so that a room found after an earlier hand does not outlast it;
  // only the status 0 branch sets it again.
  if (manager) manager->setCanUpRoomData(nullptr);
  clearFinishedHand();
  auto room = getRoomData();
  if (!room) return;
  const std::int64_t gold = getSelfGold();
  // Status 1 sends the player up, 0 means that the gold suits the room, and other values lead to
  // the rescue offers at the end.
  const int status = room->statusWithGold(gold);
  if (status == 1) {
    showForceUpRoom(room);
    return;
  }
  if (offerPackage37(startAfter) || offerPackage07()) return;
  if (status == 0) {
    // An automatic start goes straight to the next hand and skips both the move-up search and the
    // surpass check.
    if (startAfter) {
      startUiBegin();
      return;
    }
    auto up = gMgr().getRoomManager().getFindUpRoomData(room->hallId, room->roomId, gold);
    bool check = gMgr().getSurpassManager().isNeedCheckSurpass();
    if (up) {
      if (isNeedShowUpRoomHintAlert()) {
        auto alerts = getAlertRootLayer();
        auto dialog =
            alerts ? alerts->addAlertLayerWithConfig(AlertId::kSeatUpRoomHint, Value::map({{"hallName", up->name}}))
                   : nullptr;
        if (dialog) {
          setIsShowedUpRoomHintAlert(true);
          alertContext(*dialog).currRoomData = cloneRoom(*room);
          alertContext(*dialog).upRoomData = up;
          // The hint dialog is already asking the player something, so the surpass check is left
          // out this time.
          check = false;
        }
      } else if (manager) {
        manager->setCanUpRoomData(up);
      }
    }
    if (check) gMgr().getSurpassManager().requestSurpassCheck();
    return;
  }
  // In the hall's lowest room there is nowhere to go down to, so the player counts as broke; in a
  // higher room the recharge for that room's minimum is offered.
  auto lowest = gMgr().getRoomManager().getMinRoomWithHallId(room->hallId);
  if (lowest && lowest->roomId == room->roomId) {
    dealwithBroke(room, lowest);
  } else {
    showDownRoomCharge(room);
  }
}

// The clicked and closed marks are reset before the reload, so that marks left by an earlier table
// do not count against this table's banner.
void GameOnlineRootLayer::onEnterTransitionFinish() {
  GameRootLayerBase::onEnterTransitionFinish();
  auto& ads = gMgr().getAdvertisementManager();
  ads.setAdClickedByPositionId(kBannerPosition, false);
  ads.setAdClosedByPositionId(kBannerPosition, false);
  reloadAdvertisement(kBannerPosition);
}

void GameOnlineRootLayer::onExitTransitionStart() {
  gMgr().getAdvertisementManager().clearAd(kBannerPosition);
  GameRootLayerBase::onExitTransitionStart();
}

}  // namespace mj
