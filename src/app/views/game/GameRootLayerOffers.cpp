// Between two hands the table decides, from the player's money and the room's limits, whether
// the player stays and may start again, is moved to a higher or lower room of the same hall, or
// is offered relief or a recharge; during a RaVarav hand a player whose gold runs out must
// recharge or give up (the charge status). Money is the root's getSelfGold(): beans offline,
// gold online. The three offer hooks are empty here; the online and offline roots fill them.
#include "app/GlobalMgr.h"
#include "app/configs/AlertIdConfig.h"
#include "app/configs/ChargeStatusConfig.h"
#include "app/configs/GameModeConfig.h"
#include "app/controllers/ControllerBase.h"
#include "app/controllers/protocals/AlertRouting.h"
#include "app/models/advertisement/AdvertisementManager.h"
#include "app/models/package/PackageManager.h"
#include "app/models/room/RoomData.h"
#include "app/models/room/RoomManager.h"
#include "app/models/seat/SeatManager.h"
#include "app/models/surpass/SurpassManager.h"
#include "app/models/user/UserManager.h"
#include "app/scenes/root/AlertRootLayer.h"
#include "app/utils/Log.h"
#include "app/utils/RZTime.h"
#include "app/views/game/GameRootLayerBase.h"
#include "app/views/game/SeatRoomChangeAnimateNode.h"
#include "app/views/game/seat/GameSeatLayerBase.h"
#include "app/views/game/seat/SeatActionMenuNode.h"
#include "app/views/game/ui/GameStartMenuNode.h"
#include "app/views/game/ui/GameUiLayerBase.h"
#include "app/views/game/ui/GameUiZorderConfig.h"
#include "engine/actions/Actions.h"

namespace mj {

// Without a UI layer this does nothing, so callers need no check of their own.
void GameRootLayerBase::startUiBegin() {
  if (uiLayer_) uiLayer_->begin();
}

// ---- after a hand

void GameRootLayerBase::clearFinishedHand() {
  // The lock is released and its timer stopped together, so the settling timer cannot fire into
  // the next hand.
  isSettling_ = false;
  settlingTimerNode_->stopAllActions();
  // The seat data is reset at once, but the layers are cleared only after kResetGameDelay. What
  // resetGame decides right after this call therefore runs while the old hand is still drawn.
  if (gameManager_) gameManager_->initSeatData();
  // The delayed step holds the root weakly: a root destroyed within the half second is neither
  // kept alive nor touched.
  std::weak_ptr<GameRootLayerBase> weak = weakSelfAs<GameRootLayerBase>();
  runAction(eng::Sequence::create({eng::DelayTime::create(kResetGameDelay), eng::CallFunc::create([weak] {
                                     auto self = weak.lock();
                                     if (!self) return;
                                     if (self->seatLayer_) self->seatLayer_->clear();
                                     if (self->uiLayer_) self->uiLayer_->clear();
                                     self->reloadData();
                                   })}));
}

// Sorts the player by the room's verdict on their gold: 1 leads to the move-up dialog, 0 lets them
// stay, and other values mean the room no longer fits. Only the 0 branch honours startAfter; in
// the others a dialog or a room change has to come first. Without room data the finished hand is
// still cleared, but nothing is offered.
void GameRootLayerBase::resetGame(bool startAfter) {
  clearFinishedHand();
  auto room = getRoomData();
  if (!room) return;
  const int status = room->statusWithGold(getSelfGold());
  if (status == 1) {
    showForceUpRoom(room);
    return;
  }
  if (status == 0) {
    if (startAfter) startUiBegin();
    return;
  }
  // A player already in the hall's lowest room has nowhere lower to go and is handled as broke.
  // With any other room, or when the hall yields no lowest room, the move down is offered.
  auto lowest = gMgr().getRoomManager().getMinRoomWithHallId(room->hallId);
  if (lowest && lowest->roomId == room->roomId) {
    dealwithBroke(room, lowest);
  } else {
    showDownRoomCharge(room);
  }
}

// Tries the offers in order and stops at the first one taken: relief, then the advertisement
// (online only, when position 2 allows it), then the recharge. An online table without a
// controller falls through to the recharge.
void GameRootLayerBase::dealwithBroke(const std::shared_ptr<const RoomData>&,
                                      const std::shared_ptr<const RoomData>& lowest) {
  if (showRelief()) return;
  if (getModeType() == kGameOnlineMode && gMgr().getAdvertisementManager().checkAdAllowShowByPositionId(2)) {
    if (auto controller = getController()) {
      controller->showAdvertisement(2);
      return;
    }
  }
  showBrokeCharge(lowest);
}

bool GameRootLayerBase::anyAlertOpen(std::initializer_list<std::int64_t> ids) {
  auto alerts = getAlertRootLayer();
  if (!alerts) return false;
  for (const std::int64_t id : ids) {
    if (alerts->getAlertLayerWithId(id)) return true;
  }
  return false;
}

// False tells the caller that no offer was made, so dealwithBroke and offerChargeRescue go on to
// their next step. An override must return true only when it has taken over the flow.
bool GameRootLayerBase::showRelief(double) { return false; }
bool GameRootLayerBase::showBrokeCharge(const std::shared_ptr<const RoomData>&) { return false; }
bool GameRootLayerBase::showDownRoomCharge(const std::shared_ptr<const RoomData>&) { return false; }

// Returns true for any non-null room, even when no dialog could be added, so the result does not
// prove that one is on the screen.
bool GameRootLayerBase::showForceUpRoom(const std::shared_ptr<const RoomData>& room) {
  if (!room) return false;
  auto alerts = getAlertRootLayer();
  // The dialog names the money of this hall: beans at an offline table, gold online.
  auto dialog = alerts ? alerts->addAlertLayerWithConfig(
                             AlertId::kForceUpRoom, Value::map({{"currency", std::string(roomCurrencyName(*room))}}))
                       : nullptr;
  if (dialog) {
    // The dialog carries the room that suits the player's present gold, not the one they are
    // leaving. When the hall has no such room, the dialog stays up without room data.
    if (auto fit = gMgr().getRoomManager().getRoomWithHallIdAndGold(room->hallId, getSelfGold()))
      alertContext(*dialog).roomData = fit;
  }
  return true;
}

// ---- room changes

void GameRootLayerBase::playRoomChange(std::shared_ptr<SeatRoomChangeAnimateNode> node, bool beginAfter) {
  if (!node) {
    if (beginAfter) startUiBegin();
    return;
  }
  addChild(node, kGameRoomChangeZorder);
  std::weak_ptr<GameRootLayerBase> weak = weakSelfAs<GameRootLayerBase>();
  node->play([weak, beginAfter] {
    auto self = weak.lock();
    if (self && beginAfter) self->startUiBegin();
  });
}

void GameRootLayerBase::downRoom(const std::shared_ptr<const RoomData>& room) {
  // The stored move-up offer is dropped before the checks, so it is gone even when room is null.
  if (gameManager_) gameManager_->setCanUpRoomData(nullptr);
  if (!room || !gameManager_) return;
  // The room arrives as const shared data, so the manager is handed its own clone.
  gameManager_->enterRoomWithData(cloneRoom(*room), false);
  reloadData();
  playRoomChange(SeatRoomChangeAnimateNode::createDown(room->roomLevel), false);
}

void GameRootLayerBase::upRoom(const std::shared_ptr<const RoomData>& room, bool autoBegin) {
  if (gameManager_) gameManager_->setCanUpRoomData(nullptr);
  if (!room || !gameManager_) return;
  gameManager_->enterRoomWithData(cloneRoom(*room), false);
  reloadData();
  // With autoBegin the hand starts by itself after the animation, so the start item is hidden to
  // keep the player from starting it meanwhile.
  if (autoBegin && uiLayer_ && uiLayer_->getStartMenu()) uiLayer_->getStartMenu()->hideItem();
  playRoomChange(SeatRoomChangeAnimateNode::createUp(room->roomLevel), autoBegin);
}

void GameRootLayerBase::keepUpRoomOffer(const RoomDataPtr& up) {
  if (!gameManager_) return;
  // A null room clears the stored offer. The menu is reset afterwards so that it is rebuilt from
  // the new value.
  gameManager_->setCanUpRoomData(up ? cloneRoom(*up) : nullptr);
  if (uiLayer_) uiLayer_->resetStartMenu();
}

// ---- the charge status of the RaVarav hands

std::int64_t GameRootLayerBase::surrenderAlertId() const {
  // An unset mode also counts as not online and gives the offline id. Callers use this id to see
  // whether the dialog is already up, so it must match the one that showSurrenderAlert opens.
  if (getModeType() != kGameOnlineMode) return AlertId::kSingleXueZhanBroke;
  return gMgr().getSurpassManager().isWillOutSurpassGame() ? AlertId::kSurpassXueZhanBroke : AlertId::kXueZhanBroke;
}

bool GameRootLayerBase::ownClaimPending() const {
  // The claim buttons on the screen, which a dialog would cover, or claims the table offers
  // the own seat and the menu is about to show.
  if (seatLayer_) {
    const auto& menu = seatLayer_->getActionMenuNode();
    if (menu && menu->getIsShowing() && menu->isVisible()) return true;
  }
  SeatData::Ptr seat = getSeatData();
  auto cards = seat ? seat->getPlayerCardsDataWithUid(getSelfUid()) : nullptr;
  // Offered actions count only while the seat is playing; leftovers in the card data after that do
  // not hold a dialog back.
  return seat && cards && seat->getIsPlaying() && !cards->getEnableActionArr().empty();
}

void GameRootLayerBase::openWhenPlayerCanAnswer(std::function<void()> open) {
  if (!open) return;
  // A non-empty queue also makes a newcomer wait, which keeps the dialogs in the order they came.
  if (heldDialogs_.empty() && !ownClaimPending() && !handEndShowing_) {
    open();
    return;
  }
  heldDialogs_.push_back(std::move(open));
  if (heldDialogs_.size() > 1) return;  // the wait already runs
  std::weak_ptr<GameRootLayerBase> weak = weakSelfAs<GameRootLayerBase>();
  auto check = eng::CallFunc::create([weak] {
    auto self = weak.lock();
    // Returning leaves the repeat running, so the test is made again at the next step. A claim
    // answered 0.25 s into the wait, for example, lets the dialogs open at the check near 0.3 s.
    if (!self || self->ownClaimPending() || self->handEndShowing_) return;
    self->claimWaitNode_->stopAllActions();
    // The queue is emptied before the dialogs open. One of them may call openWhenPlayerCanAnswer
    // again, which would otherwise grow the list during the loop and, finding it non-empty, start
    // no new wait.
    auto held = std::move(self->heldDialogs_);
    self->heldDialogs_.clear();
    for (auto& open : held) open();
  });
  claimWaitNode_->runAction(
      eng::RepeatForever::create(eng::Sequence::create({eng::DelayTime::create(kClaimWaitStep), check})));
}

void GameRootLayerBase::handleOnChangeChargeStatus() {
  reloadData();
  offerChargeRescue(true);
}

// Walks down the rescue steps for an own seat in charge status: package, relief, advertisement,
// surrender. The first one taken ends the walk, and closing it resumes further down through
// closePackage39, closeRelief or closeAd.
void GameRootLayerBase::offerChargeRescue(bool withPackage) {
  SeatData::Ptr seat = getSeatData();
  const std::int64_t uid = getSelfUid();
  auto player = seat ? seat->getPlayerDataWithUid(uid) : nullptr;
  auto cards = seat ? seat->getPlayerCardsDataWithUid(uid) : nullptr;
  if (!seat || !player || !cards || cards->getChargeStatus() != ChargeStatus::kCharge) return;
  // A hosted seat gets no dialog: the loss is confirmed for it at once, with an amount of 0.
  if (cards->getHost()) {
    gMgr().getSeatManager().requestConfirmLose(uid, true, 0);
    return;
  }
  if (!getRoomData()) return;
  // closePackage39 passes withPackage as false, so the package just closed is not offered again.
  if (withPackage && getModeType() == kGameOnlineMode && offerPackage39(seat)) return;
  // Set before the call and left on when relief is taken, so that closeRelief knows to follow with
  // the surrender offer. It is taken back when there was no relief.
  chargeingShowRelief_ = true;
  if (showRelief(1.5)) return;
  chargeingShowRelief_ = false;
  auto room = seat->getRoomData();
  // Only room levels 1 and 2 get the advertisement; a level 3 room goes straight to the surrender
  // offer.
  if (getModeType() == kGameOnlineMode && room && (room->roomLevel == 1 || room->roomLevel == 2) &&
      gMgr().getAdvertisementManager().checkAdAllowShowByPositionId(2)) {
    std::weak_ptr<GameRootLayerBase> weak = weakSelfAs<GameRootLayerBase>();
    runAction(eng::Sequence::create({eng::DelayTime::create(1.5), eng::CallFunc::create([weak] {
                                       auto self = weak.lock();
                                       if (!self) return;
                                       self->openWhenPlayerCanAnswer([weak] {
                                         auto table = weak.lock();
                                         if (auto controller = table ? table->getController() : nullptr)
                                           controller->showAdvertisement(2);
                                       });
                                     })}));
    return;
  }
  offerSurrender();
}

void GameRootLayerBase::offerSurrender() {
  auto alerts = getAlertRootLayer();
  const std::int64_t id = surrenderAlertId();
  // The dialog is looked for here and again after the 2 s delay and any claim wait, because
  // another path may have opened it meanwhile.
  if (!alerts || alerts->getAlertLayerWithId(id)) return;
  if (seatLayer_) seatLayer_->stopActionTick();
  std::weak_ptr<GameRootLayerBase> weak = weakSelfAs<GameRootLayerBase>();
  runAction(eng::Sequence::create({eng::DelayTime::create(2.0), eng::CallFunc::create([weak, id] {
                                     auto self = weak.lock();
                                     if (!self) return;
                                     self->openWhenPlayerCanAnswer([weak, id] {
                                       auto table = weak.lock();
                                       auto alerts = table ? table->getAlertRootLayer() : nullptr;
                                       if (!alerts || alerts->getAlertLayerWithId(id)) return;
                                       table->showSurrenderAlert();
                                     });
                                   })}));
}

void GameRootLayerBase::closePackage39() { offerChargeRescue(false); }

bool GameRootLayerBase::offerPackage39(const SeatData::Ptr&) { return false; }

void GameRootLayerBase::showSurrenderAlert() {
  SeatData::Ptr seat = getSeatData();
  const RoomData* room = seat ? seat->getRoomData() : nullptr;
  auto alerts = getAlertRootLayer();
  if (room && alerts) alerts->showSurrenderAlert(cloneRoom(*room));
}

void GameRootLayerBase::showGoldShortfall() {
  SeatData::Ptr seat = getSeatData();
  const RoomData* room = seat ? seat->getRoomData() : nullptr;
  auto alerts = getAlertRootLayer();
  if (!room || !alerts) return;
  // The amount asked for is what is missing to the room's minimum: with a minimum of 1000 and 300
  // in hand it is 700.
  alerts->showGoldNotenough(cloneRoom(*room), static_cast<double>(room->min - seat->getGoldWithUid(getSelfUid())));
}

// Delayed offers ask this again when they open, since a recharge may have ended the charge status
// during the wait.
bool GameRootLayerBase::ownInChargeStatus() const {
  SeatData::Ptr seat = getSeatData();
  const std::int64_t uid = getSelfUid();
  auto player = seat ? seat->getPlayerDataWithUid(uid) : nullptr;
  auto cards = seat ? seat->getPlayerCardsDataWithUid(uid) : nullptr;
  return seat && player && cards && cards->getChargeStatus() == ChargeStatus::kCharge;
}

void GameRootLayerBase::closeRelief() {
  if (!gMgr().getUserManager().getUserData() || !ownInChargeStatus()) return;
  // The offer that follows waits like the other offers of the hand: the hand's end closes every
  // dialog, the relief among them, and an offer opened by that close would stand under the
  // hand's result and settlement, and under the recharge between hands after them.
  std::weak_ptr<GameRootLayerBase> weak = weakSelfAs<GameRootLayerBase>();
  // The flag is used up here. Relief shown by the rescue steps leads to the surrender offer;
  // relief opened any other way leads to the recharge of the shortfall.
  if (chargeingShowRelief_) {
    chargeingShowRelief_ = false;
    openWhenPlayerCanAnswer([weak] {
      auto table = weak.lock();
      auto alerts = table ? table->getAlertRootLayer() : nullptr;
      if (!alerts || !table->ownInChargeStatus() || alerts->getAlertLayerWithId(table->surrenderAlertId())) return;
      table->showSurrenderAlert();
    });
    return;
  }
  openWhenPlayerCanAnswer([weak] {
    auto table = weak.lock();
    if (table && table->ownInChargeStatus()) table->showGoldShortfall();
  });
}

// Does nothing at a single-player table, or when the seat has left charge status by the time the
// advertisement closes.
void GameRootLayerBase::closeAd() {
  if (getIsSingle()) return;
  SeatData::Ptr seat = getSeatData();
  auto cards = seat ? seat->getPlayerCardsDataWithUid(getSelfUid()) : nullptr;
  if (!seat || !seat->getPlayerDataWithUid(getSelfUid()) || !cards || cards->getChargeStatus() != ChargeStatus::kCharge)
    return;
  offerSurrender();
}

void GameRootLayerBase::checkChargeStatus() {
  SeatData::Ptr seat = getSeatData();
  const std::int64_t uid = getSelfUid();
  auto player = seat ? seat->getPlayerDataWithUid(uid) : nullptr;
  auto cards = seat ? seat->getPlayerCardsDataWithUid(uid) : nullptr;
  if (!seat || !player || !cards || cards->getChargeStatus() != ChargeStatus::kCharge) return;
  const std::int64_t confirm = player->getConfirmGold();
  // Without a positive confirmed amount the loss is accepted. An amount of 0 sends (uid, true, 0),
  // while 500 sends (uid, false, 500) and keeps the player in the hand.
  gMgr().getSeatManager().requestConfirmLose(uid, confirm <= 0, confirm);
}

}  // namespace mj
