// The seat layer's share in three moments of a hand: the deal (the centre panel's spin, then
// every seat's deal animation, the first report counting), the choice of the lack suit of the
// RaVarav hands, and the end of the hand (hands laid down, the own result alert, the settlement
// screen, then the table handed back to the root layer for the next hand).
#include <algorithm>

#include "app/GlobalMgr.h"
#include "app/configs/AlertIdConfig.h"
#include "app/configs/EventConfig.h"
#include "app/configs/IdConfig.h"
#include "app/controllers/ControllerBase.h"
#include "app/controllers/SceneServices.h"
#include "app/models/advertisement/AdvertisementManager.h"
#include "app/models/game/GameManagerBase.h"
#include "app/models/gameSingle/GameSingleManager.h"
#include "app/models/seat/SeatManager.h"
#include "app/models/seat/SeatServices.h"
#include "app/models/st/STManager.h"
#include "app/scenes/root/AlertRootLayer.h"
#include "app/utils/Log.h"
#include "app/utils/MsgBus.h"
#include "app/utils/OnlineParamManager.h"
#include "app/utils/UmengConfig.h"
#include "app/views/game/GameRootLayerBase.h"
#include "app/views/game/TableStatistics.h"
#include "app/views/game/seat/GameSeatLayerBase.h"
#include "app/views/game/seat/SeatLayerReports.h"
#include "app/views/game/seat/SeatManagerPlayerLayer.h"
#include "app/views/game/seat/SeatPairGroupNode.h"
#include "app/views/game/seat/SeatTingGroupNode.h"
#include "app/views/game/seat/settlenew/SeatEndAlertLayer.h"
#include "app/views/rankmatch/RankmatchAlertLayer.h"
#include "app/views/seat/PlayerCardsNodeBase.h"
#include "engine/actions/Actions.h"

namespace mj {
namespace {

// Finds the layer that dialogs go on: the root layer's own when it has one, otherwise the current
// controller's. Both can be missing, so the result may be null and each caller tests it before
// use.
std::shared_ptr<AlertRootLayer> alertsOf(const std::shared_ptr<GameRootLayerBase>& root) {
  if (root) {
    if (auto alerts = root->getAlertRootLayer()) return alerts;
  }
  auto controller = ControllerBase::current();
  return controller ? controller->getAlertRootLayer() : nullptr;
}

}  // namespace

// ---- deal

void GameSeatLayerBase::centerNodeDidFinishedDeal(SeatCenterNode&) {
  // The spin of the centre panel ends here and the seats' deal begins. Without seat data no deal
  // is played, so no end of the deal is reported from this path either.
  if (auto seat = getSeatData()) dealCardAnim(seat);
}

// Plays the deal on each seat's tile view. When the debug switch is on, the animation is skipped
// and the deal counts as finished at once, without passing through the guard that filters the
// views' reports.
void GameSeatLayerBase::dealCardAnim(const SeatData::Ptr& seat) {
  if (seatServices().debugZnAuto && seatServices().debugZnAuto()) {
    dealDidFinished();
    return;
  }
  if (!seat) return;
  // getPlayerCardsNode makes a view on first use, so this pass has the seats' views in place
  // before the first deal animation starts in the second pass.
  for (const auto& cards : seat->getPlayerCardsDataArr()) {
    if (cards) getPlayerCardsNode(cards->getDirection());
  }
  const bool selfInSeat = ownCards(seat) != nullptr;
  const bool pause = getIsPause();
  const auto showUid = getShowUid();
  // A banker without a position counts as position 0, and the count is at least 1, so the modulo
  // below never divides by zero.
  const auto bankerPosition = seat->getPositionWithUid(seat->getBid()).value_or(0);
  const int count = std::max(1, seat->getPlayerCount());
  for (const auto& cards : seat->getPlayerCardsDataArr()) {
    if (!cards) continue;
    auto view = getPlayerCardsNode(cards->getDirection());
    if (!view) continue;
    view->setSelfInSeat(selfInSeat);
    view->setIsPause(pause);
    view->setShowUid(showUid.value_or(0));
    // The seat's distance from the banker, 0 for the banker itself. In C++ the remainder keeps the
    // sign of the dividend, hence the added count: with four seats, banker at 3 and this seat at
    // 1, -2 % 4 is -2, plus 4 is 2, and the result is 2.
    const int relative = ((cards->getPosition() - bankerPosition) % count + count) % count;
    view->playDealAction(cards->getUIHandCardDataArr(), relative);
  }
}

// Each seat's view reports its own end, but the deal must finish only once. The first report
// closes the guard and goes on; reports in the next kDealGuardSeconds (2 s) are dropped. The guard
// then opens by itself, ready for the next deal, and the weak pointer lets the timer outlive the
// layer harmlessly.
void GameSeatLayerBase::playerCardsNodeDidFinishedDealAction(PlayerCardsNodeBase&) {
  if (dealFinishedGuard_) return;
  dealFinishedGuard_ = true;
  std::weak_ptr<GameSeatLayerBase> weak = weakSelfAs<GameSeatLayerBase>();
  runAction(eng::Sequence::create({eng::DelayTime::create(kDealGuardSeconds), eng::CallFunc::create([weak] {
                                     if (auto self = weak.lock()) self->dealFinishedGuard_ = false;
                                   })}));
  dealDidFinished();
}

// Picks the next step from the seat's status: the lack choice, or the countdown and recommended
// discard of normal play. Any other status starts neither, yet the game AI message still goes out.
// The target is told in every case, even without seat data.
void GameSeatLayerBase::dealDidFinished() {
  SeatData::Ptr seat = getSeatData();
  if (seat) {
    if (seat->getStatus() == kSeatLack) {
      if (auto cards = ownCards(seat)) {
        SeatLackPickerParams params;
        params.bestLack = cards->getBestLackCardType(*seat);
        params.isNeedAutoLack = true;
        showLackingLayer(params);
      }
    } else if (seat->getStatus() == kSeatPlaying) {
      resetActionTick(seat, seat->getLastActionData());
      resetRecommendDiscard(seat, false);
      if (auto root = getRootLayer()) root->reloadSeatProps();
    }
    sendMsg(EVENT_START_GAMEAI);
  } else {
    print_app("Warning: GameSeatLayerBase:dealDidFinished without seat data");
  }
  // Holds the target for the length of the call, since targetAs hands out only a raw pointer.
  auto hold = getTarget();
  if (auto* target = targetAs<SeatLayerDidFinishedDealAction>()) target->seatLayerDidFinishedDealAction(*this);
}

// ---- claims

void GameSeatLayerBase::showActionMenu(const std::vector<MjAction>& actions) {
  if (auto alerts = alertsOf(getRootLayer())) {
    // The cast gives null when no dialog is open under this id or it is of another type. One that
    // is already hiding is left to finish rather than closed a second time.
    auto rank = std::dynamic_pointer_cast<RankmatchAlertLayer>(alerts->getAlertLayerWithId(AlertId::kRank));
    if (rank && !rank->getHiding()) rank->close();
  }
  actionMenuNode_->show(actions);
}

// ---- lack

void GameSeatLayerBase::showLackingLayer(const SeatLackPickerParams& params) {
  auto alerts = alertsOf(getRootLayer());
  // This test has to come before the pop below: a repeated call then leaves the open picker, and
  // whatever the player is doing in it, untouched.
  if (!alerts || alerts->getAlertLayerWithId(AlertId::kLacking)) return;
  alerts->popAllAlertLayer(false, true);
  auto picker = SeatLackPickerLayer::create(params);
  alerts->pushAlertLayer(picker);
  picker->setTarget(selfAs<GameSeatLayerBase>());
  // The tutorial's controller answers the back key itself (nothing until its way out shows, then
  // leaving the tutorial): a leave question asked here would stand under the tutorial's guide,
  // which is drawn above every dialog.
  if (!params.isTutorial) {
    // The listener holds the root weakly, so the picker doesn't keep the table alive. Once the
    // root or its controller is gone, the back key does nothing here.
    std::weak_ptr<GameRootLayerBase> weakRoot = getRootLayer();
    picker->setBackListener([weakRoot] {
      auto root = weakRoot.lock();
      if (auto controller = root ? root->getController() : nullptr) controller->backOnClicked();
    });
  }
  picker->show(true);
}

void GameSeatLayerBase::hideLackingLayer() {
  if (auto alerts = alertsOf(getRootLayer())) alerts->removeAlertLayerWithId(AlertId::kLacking);
}

// The choice is spoken and marked on the own seat before the request goes out, so the player sees
// it without waiting for the server's answer.
void GameSeatLayerBase::lackPickerLayerDidSelected(SeatLackPickerLayer& picker, int lack) {
  const std::int64_t uid = getSelfUid();
  managerPlayerLayer_->speak(uid, "dingque");
  managerPlayerLayer_->showLack(kBottomIndex, lack);
  gMgr().getSeatManager().requestLack(uid, lack);
  picker.hide(true);
}

// ---- the end of the hand

void GameSeatLayerBase::handleSeatEnd() {
  hideHostNode();
  hideGroupNode();
  actionMenuNode_->hide();
  resetRecommendDiscard(nullptr);
  stopActionTick();
  SeatData::Ptr seat = getSeatData();
  if (!seat) {
    print_app("GameSeatLayerBase:handleSeatEnd without seat data");
    return;
  }
  for (const auto& cards : seat->getPlayerCardsDataArr()) {
    if (!cards) continue;
    if (auto view = getPlayerCardsNode(cards->getDirection())) view->setHandCardFallState();
  }
  showSeatEndAnimate();
}

// Any status other than a win or a loss gets the tie view. Null comes back when there is no alert
// layer or no view under the path, and showSeatEndAnimate then goes straight to the settlement.
std::shared_ptr<AlertLayerBase> GameSeatLayerBase::newSettleEndAlertLayer(int winStatus, const Value& params) {
  const char* path = winStatus == kWinStatus    ? kWinAlertView
                     : winStatus == kLoseStatus ? kLoseAlertView
                                                : kTieAlertView;
  auto alerts = alertsOf(getRootLayer());
  return alerts ? alerts->showRegisteredView(path, params, false) : nullptr;
}

std::shared_ptr<AlertLayerBase> GameSeatLayerBase::newSettleLayer(const Value& params) {
  auto alerts = alertsOf(getRootLayer());
  return alerts ? alerts->showRegisteredView(kSettleView, params, false) : nullptr;
}

void GameSeatLayerBase::showSeatEndAnimate() {
  SeatData::Ptr seat = getSeatData();
  if (!seat) return;
  // Without settlement data, or without a row for the bottom seat, the result stays a tie and the
  // alert receives an empty row.
  int winStatus = kTieStatus;
  Value selfRow;
  if (auto settle = seat->getLocalSettleData()) {
    if (auto row = settle->getSettlePlayerDataWithDirection(kBottomIndex)) {
      winStatus = row->getWinStatus();
      selfRow = row->toTable();
    }
  }
  // Open dialogs go before the result alert is pushed; in the reverse order this call would meet
  // the new alert as well.
  if (auto alerts = alertsOf(getRootLayer())) alerts->popAllAlertLayer(false, false);
  auto alert = newSettleEndAlertLayer(winStatus, Value::map({{"selfSettleData", selfRow}}));
  if (!alert) {
    // No end alert is registered: the settlement (when there is one) follows at once.
    print_app("GameSeatLayerBase: no end alert for status %d", winStatus);
    showSeatSettle();
    return;
  }
  alert->setTarget(selfAs<GameSeatLayerBase>());
  std::weak_ptr<AlertLayerBase> weakAlert = alert;
  std::weak_ptr<SeatManagerPlayerLayer> weakPlayers = managerPlayerLayer_;
  // Two waits in a row: kEndAlertDelay, then the player layer's settle delay, read only when the
  // first wait is over and never below 0.2 s. A settle delay of 0.5 starts the alert at 1.8 + 0.5
  // = 2.3 s, a delay of 0 at 2.0 s. The actions run on the alert itself, so the callbacks hold it
  // weakly; a strong pointer would make a cycle.
  alert->runAction(
      eng::Sequence::create({eng::DelayTime::create(kEndAlertDelay), eng::CallFunc::create([weakAlert, weakPlayers] {
                               auto a = weakAlert.lock();
                               if (!a) return;
                               auto players = weakPlayers.lock();
                               const double d = players ? players->getSettleDelayTime() : 0.0;
                               a->runAction(eng::Sequence::create(
                                   {eng::DelayTime::create(std::max(0.2, d)), eng::CallFunc::create([weakAlert] {
                                      auto alert = weakAlert.lock();
                                      // Only alerts built on SeatEndAlertLayerBase are started
                                      // here. A variant whose newSettleEndAlertLayer returns
                                      // another type has to start it and report its end itself.
                                      if (auto* end = dynamic_cast<SeatEndAlertLayerBase*>(alert.get())) end->play();
                                    })}));
                             })}));
}

// The settlement is put up while the alert is still there, so the table isn't bare between the
// two.
void GameSeatLayerBase::settleEndAnimateDidFinished(AlertLayerBase& alert) {
  showSeatSettle();
  sendMsg("settle_end_anim_show_end");
  // The settlement takes its place at once: the result alert vanishes without a scale-out.
  alert.hide(false);
}

void GameSeatLayerBase::showSeatSettle() {
  SeatData::Ptr seat = getSeatData();
  if (!seat) return;
  auto settle = seat->getLocalSettleData();
  if (settle) {
    auto layer = newSettleLayer(Value::map({{"settleCellName", settleCellName_}}));
    if (layer) {
      layer->setTarget(selfAs<GameSeatLayerBase>());
    } else {
      // No settlement screen is registered: the table goes on as after its continue button.
      print_app("GameSeatLayerBase: no settlement screen registered");
      settleClear(false);
    }
    // The local pointer keeps the finished hand's seat data alive, even when settleClear above has
    // already handed the table back.
    seat->setIsNeedShowSettleLayer(false);
    for (const auto& row : settle->getSettlePlayerDataArr()) {
      if (row && row->getBestPointNameInTable()) gRZSTMgr().stLESeatEndBestPointShowed(stSeatTableOf(*seat));
    }
  }
}

void GameSeatLayerBase::settleLayerDidClickedShare(AlertLayerBase&) {
  auto controller = ControllerBase::current();
  if (!controller) return;
  if (gParamsManager().getBoolValueWithVersionCode(kConfigShareIsHasLink)) {
    controller->shareScreenToWXWeb();
  } else {
    controller->shareScreenToWX();
  }
}

void GameSeatLayerBase::settleLayerDidClickedVideo(AlertLayerBase&) {
  if (auto controller = ControllerBase::current()) controller->showAdvertisement(18);
}

// Whether the next hand starts by itself is worked out here from the room and the player's gold,
// not taken from the screen's flag: it needs room data and a status of 0. This happens before
// settleClear empties the table.
void GameSeatLayerBase::settleLayerDidClickedContinue(AlertLayerBase& layer, bool) {
  gMgr().getAdvertisementManager().setIsRefuseAdInTable(false);
  auto room = getRoomData();
  const bool autoStart = room && room->statusWithGold(getSelfGold()) == 0;
  layer.hide(true);
  settleClear(autoStart);
}

void GameSeatLayerBase::settleLayerDidClickedReturn(AlertLayerBase& layer) {
  gMgr().getAdvertisementManager().setIsRefuseAdInTable(false);
  layer.hide(true);
  settleClear(false);
}

// The common way out of a settlement, whichever button led here. The order matters: widgets and
// players are cleared first, because the target may start the next hand inside its handler and
// must find an empty table.
void GameSeatLayerBase::settleClear(bool autoStart) {
  clear();
  if (gameManager_ && !gameManager_->getKeepalive()) gameManager_->clearPlayer();
  // The robots are topped up before the target hears of the settlement's end: it may start the
  // next hand at once, and that start takes the table fee from the topped-up balances (a top-up
  // after it would undo the fee on the heads).
  if (gMgr().getSeatManager().getIsSingle() && gameManager_) {
    if (auto room = gameManager_->getGameRoomData()) {
      // Only the single-player manager has robots to top up; for another manager type the cast
      // gives null and the step is skipped.
      if (auto* single = dynamic_cast<GameSingleManager*>(gameManager_)) single->updateRobotBean(*room);
    }
  }
  auto hold = getTarget();
  if (auto* target = targetAs<SeatLayerDidShowedSettle>()) target->seatLayerDidShowedSettle(*this, autoStart);
  sceneServices().autoShowUpdateAlert();
}

}  // namespace mj
