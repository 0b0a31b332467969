/*
 * Implements the behaviour that sets the online, offline and tutorial tables apart from their
 * common base: which manager and root layer they use, what happens when gold runs short, and how
 * the tutorial begins and ends. Most overrides run the base step first and then add their own, so
 * a change in the base reaches all three modes. The online and offline tables share one path for a
 * refused purchase, moveAfterRefusedPay, and pass in their own relief offer and way out as
 * callbacks. The tutorial runs on two flags, one for having started and one for the exit button,
 * and hands the player on to an online table through leaveTutorial.
 */
#include "app/controllers/game/GameControllers.h"

#include "app/GlobalMgr.h"
#include "app/configs/AlertIdConfig.h"
#include "app/configs/BuildConfig.h"
#include "app/configs/EventActionConfig.h"
#include "app/configs/GameModeConfig.h"
#include "app/configs/OrderStatusConfig.h"
#include "app/configs/PackageIdConfig.h"
#include "app/controllers/SceneServices.h"
#include "app/controllers/protocals/TestGameProtocal.h"
#include "app/controllers/room/RoomEntry.h"
#include "app/models/advertisement/AdvertisementManager.h"
#include "app/models/gameOnline/GameOnlineManager.h"
#include "app/models/gameSingle/GameSingleManager.h"
#include "app/models/gameTutorial/GameTutorialManager.h"
#include "app/models/hall/HallManager.h"
#include "app/models/package/PackageConditionHelper.h"
#include "app/models/package/PackageManager.h"
#include "app/models/relief/ReliefManager.h"
#include "app/models/room/RoomManager.h"
#include "app/models/seat/SeatManager.h"
#include "app/models/st/STManager.h"
#include "app/network/NetCode.h"
#include "app/scenes/root/AlertRootLayer.h"
#include "app/scenes/root/ToastRootLayer.h"
#include "app/utils/Log.h"
#include "app/views/game/GameOnlineRootLayer.h"
#include "app/views/game/GameSingleRootLayer.h"
#include "engine/actions/Actions.h"

namespace mj {
namespace {

// After a refused purchase between hands, with the balance below the room: the lowest room
// offers relief (else `otherwise`), a higher room moves down to the fitting room, or to the
// lowest room with the broke handling 1 s later.
void moveAfterRefusedPay(GameControllerBase& controller, const std::function<bool()>& offerRelief,
                         const std::function<void()>& otherwise) {
  // offerRelief returns true when it has dealt with the situation and false when nothing could be
  // offered; only false lets otherwise run. Both callbacks are called synchronously, and only in
  // the lowest room.
  auto room = controller.getRoomData();
  if (!room) {
    print_app("Warning: %s:dealWithAfterCancelPay without a room", controller.getClassName().c_str());
    return;
  }
  // A status of -1 means the balance is below the room. Every other status ends here, so a player
  // who can still stay is not moved.
  if (room->statusWithGold(controller.getSelfGold()) != -1) return;
  RoomManager& rooms = gMgr().getRoomManager();
  auto fitting = rooms.getRoomWithHallIdAndGold(room->hallId, controller.getSelfGold());
  auto lowest = rooms.getMinRoomWithHallId(room->hallId);
  auto root = controller.getRootLayer();
  // This case comes before the root check because relief and leaving work without a root layer,
  // whereas moving down needs one.
  if (lowest && lowest->roomId == room->roomId) {
    if (!offerRelief()) otherwise();
    return;
  }
  if (!root) return;
  if (fitting) {
    root->downRoom(fitting);
    return;
  }
  root->downRoom(lowest);
  // The root is held weakly so that the pending action does not keep the table's views alive; if
  // it is gone after the second, the step is skipped. The old room is held strongly, since
  // dealwithBroke needs the room the player left and the controller may report another one by
  // then.
  std::weak_ptr<GameRootLayerBase> weakRoot = root;
  std::shared_ptr<const RoomData> left = room;
  controller.runAction(
      eng::Sequence::create({eng::DelayTime::create(1.0), eng::CallFunc::create([weakRoot, left, lowest] {
                               if (auto r = weakRoot.lock()) r->dealwithBroke(left, lowest);
                             })}));
}

}  // namespace

// ---- online

GameOnlineController::GameOnlineController(Value params) : GameControllerBase(std::move(params)) {}

GameManagerBase& GameOnlineController::getGameManager() const { return gMgr().getGameOnlineManager(); }

void GameOnlineController::initSceneRootLayer(const RootLayerParams& params) {
  setEnableAutoLogin(true);
  installRootLayer(params, GameOnlineRootLayer::create(rootParams(params)));
}

void GameOnlineController::initEventListener() {
  GameControllerBase::initEventListener();
  listen("responseAdGetInfo", &GameOnlineController::handleAdGetInfo);
  listen("abandonAdChance", &GameOnlineController::handleAbandonAdChance);
}

void GameOnlineController::onEnterTransitionFinish() {
  // Entering a table clears the refusals remembered from an earlier one: the ad refusal, the
  // package 07 info and the two recharge refusals.
  gMgr().getAdvertisementManager().setIsRefuseAdInTable(false);
  GameControllerBase::onEnterTransitionFinish();
  gMgr().getPackageManager().setPackageInfo(PackageIdConfig::kPackage07, Value());
  packageConditionHelper().setIsDidAtSeatRefusedBrokeRecharge(false);
  packageConditionHelper().setIsDidAtSeatRefusedDownRecharge(false);
}

void GameOnlineController::checkGoldEnough() {
  // Nothing is offered while a hand is in play, because the balance may still change before it
  // ends.
  if (isHandInPlay()) return;
  auto room = getRoomData();
  if (!room || room->statusWithGold(getSelfGold()) != -1) return;
  // Relief takes precedence over the ad. The return stands outside the dialog check, so an open
  // relief dialog is neither doubled nor followed by an ad.
  if (gMgr().getReliefManager().checkNetRelief()) {
    auto alerts = getAlertRootLayer();
    if (alerts && !alerts->getAlertLayerWithId(AlertId::kGoldRelief)) alerts->showNetRelief();
    return;
  }
  if (room->roomLevel == 1 && gMgr().getAdvertisementManager().checkAdAllowShowByPositionId(2)) showAdvertisement(2);
}

void GameOnlineController::didCancelPay(const Value& goods, bool atTable) {
  // A true result means a hand is in play and the base part has done all that is wanted, so no
  // move or exit may follow.
  if (cancelPayAtTable(goods, atTable)) return;
  if (goods["packageId"].asInt(0) == PackageIdConfig::kPackage37) return;
  if (atTable) return;
  dealWithAfterCancelPay();
}

void GameOnlineController::dealWithAfterCancelPay() {
  if (isHandInPlay()) return;
  auto alerts = getAlertRootLayer();
  // While the package 07 dialog is open the player still has an offer to answer, so he is neither
  // moved nor sent out.
  if (alerts && alerts->getAlertLayerWithId(AlertId::kPackage07AlertLayer)) return;
  std::weak_ptr<GameOnlineController> weak = weakSelfAs<GameOnlineController>();
  moveAfterRefusedPay(
      *this,
      [weak] {
        // A controller that is gone counts as handled, which keeps the fallback from running.
        auto self = weak.lock();
        if (!self) return true;
        // The order matches checkGoldEnough: relief, then the ad at position 2. With neither
        // available the lambda returns false and the second callback leaves the table.
        if (gMgr().getReliefManager().checkNetRelief()) {
          auto alerts = self->getAlertRootLayer();
          if (alerts && !alerts->getAlertLayerWithId(AlertId::kGoldRelief)) alerts->showNetRelief();
          return true;
        }
        if (gMgr().getAdvertisementManager().checkAdAllowShowByPositionId(2)) {
          self->showAdvertisement(2);
          return true;
        }
        return false;
      },
      [weak] {
        if (auto self = weak.lock()) self->exitScene();
      });
}

void GameOnlineController::handleOnStart(const Value& msg) {
  GameControllerBase::handleOnStart(msg);
  auto& ads = gMgr().getAdvertisementManager();
  // Both flags are cleared before the banner reloads, so a click or close during the previous hand
  // does not carry over into this one.
  ads.setAdClickedByPositionId(GameOnlineRootLayer::kBannerPosition, false);
  ads.setAdClosedByPositionId(GameOnlineRootLayer::kBannerPosition, false);
  if (auto root = std::dynamic_pointer_cast<GameOnlineRootLayer>(getRootLayer()))
    root->reloadAdvertisement(GameOnlineRootLayer::kBannerPosition);
}

void GameOnlineController::handleSeatError(const Value& msg) {
  GameControllerBase::handleSeatError(msg);
  const std::int64_t code = msg["code"].asInt(0);
  // These three codes say that the player's gold does not suit the room, so after the base
  // handling he is told and taken home. A message without a code reads as 0.
  if (code == NetCode::SEAT::LACK_OF_GOLD || code == NetCode::SEAT::TOO_MUCH_GOLD ||
      code == NetCode::SEAT::GOLD_MISMATCHING) {
    if (auto toasts = getToastRootLayer()) toasts->addToast(std::string("金币异常"));
    doEventAction(EventActionId::kShowHomeScene);
  }
}

void GameOnlineController::handleAdGetInfo(const Value& msg) {
  // A reply without a code reads as -1, and the banner is left as it is.
  if (msg["code"].asInt(-1) != NetCode::OK) return;
  if (auto root = std::dynamic_pointer_cast<GameOnlineRootLayer>(getRootLayer()))
    root->reloadAdvertisement(GameOnlineRootLayer::kBannerPosition);
}

void GameOnlineController::handleAbandonAdChance(const Value& msg) {
  // Position 2 is the ad shown when gold runs short; giving up an ad elsewhere does not touch the
  // table.
  if (msg["positionId"].asInt(0) != 2) return;
  auto root = getRootLayer();
  if (!root) return;
  // During a hand only the ad is closed, since resetting the table would disturb the running game.
  if (isHandInPlay()) {
    root->closeAd();
  } else {
    root->resetGame();
  }
}

// ---- offline

GameSingleController::GameSingleController(Value params) : GameControllerBase(std::move(params)) {}

GameManagerBase& GameSingleController::getGameManager() const { return gMgr().getGameSingleManager(); }

void GameSingleController::initSceneRootLayer(const RootLayerParams& params) {
  setEnableAutoLogin(false);
  installRootLayer(params, GameSingleRootLayer::create(rootParams(params)));
}

void GameSingleController::initComponent(const Value& params) {
  GameControllerBase::initComponent(params);
  // In release builds testGame_ stays null, which is why onExitTransitionStart checks it before
  // use.
  if (kIsRelease) return;
  testGame_ = std::make_shared<TestGameProtocal>();
  addComponent(testGame_);
  testGame_->initGame();
}

void GameSingleController::onExitTransitionStart() {
  // The automatic game is stopped before the base class begins its own exit work.
  if (testGame_) testGame_->exitGame();
  GameControllerBase::onExitTransitionStart();
}

void GameSingleController::initEventListener() {
  GameControllerBase::initEventListener();
  listen("onSingleBeanRelief", &GameSingleController::handleResponseBeanRelief);
}

void GameSingleController::checkGoldEnough() {
  if (isHandInPlay()) return;
  auto room = getRoomData();
  if (!room || room->statusWithGold(getSelfGold()) != -1) return;
  // Unlike the online table there is no ad to fall back on: without relief nothing is shown.
  if (!gMgr().getReliefManager().checkSingleRelief()) return;
  auto alerts = getAlertRootLayer();
  if (alerts && !alerts->getAlertLayerWithId(AlertId::kBeanRelief)) alerts->showSingleRelief();
}

void GameSingleController::didCancelPay(const Value& goods, bool atTable) {
  if (cancelPayAtTable(goods, atTable)) return;
  if (atTable) return;
  dealWithAfterCancelPay();
}

void GameSingleController::dealWithAfterCancelPay() {
  if (isHandInPlay()) return;
  std::weak_ptr<GameSingleController> weak = weakSelfAs<GameSingleController>();
  moveAfterRefusedPay(
      *this,
      [weak] {
        auto self = weak.lock();
        if (!self) return true;
        // False here sends the player out through exitScene, as no other offer exists offline.
        if (!gMgr().getReliefManager().checkSingleRelief()) return false;
        auto alerts = self->getAlertRootLayer();
        if (alerts && !alerts->getAlertLayerWithId(AlertId::kBeanRelief)) alerts->showSingleRelief();
        return true;
      },
      [weak] {
        if (auto self = weak.lock()) self->exitScene();
      });
}

void GameSingleController::handleResponseBeanRelief(const Value& msg) {
  // Only 200 counts as success. Any other code, or a missing one, which reads as -1, ends in the
  // failure toast.
  if (msg["code"].asInt(-1) == 200) {
    reloadProfile();
    if (auto root = getRootLayer()) root->checkChargeStatus();
  } else if (auto toasts = getToastRootLayer()) {
    toasts->addToast(std::string(kReliefFailedToast));
  }
}

void GameSingleController::handleDidUpdateOrderResultAtTable(const Value& msg) {
  GameControllerBase::handleDidUpdateOrderResultAtTable(msg);
  // The charge status is checked again only for a paid order; other results get the base handling
  // alone.
  if (msg["data"]["status"].asInt(-1) == OrderStatus::kPaySucceeded) {
    if (auto root = getRootLayer()) root->checkChargeStatus();
  }
}

// ---- tutorial

GameTutorialController::GameTutorialController(Value params) : GameControllerBase(std::move(params)) {}

GameManagerBase& GameTutorialController::getGameManager() const { return gMgr().getGameTutorialManager(); }

void GameTutorialController::initSceneRootLayer(const RootLayerParams& params) {
  setEnableAutoLogin(true);
  // The tutorial root is looked up by its registered path, so this code does not depend on its
  // class. The shared table root keeps the scene usable when the lookup yields nothing.
  auto root = createRegisteredTableRootLayer(kRootLayerPath, rootParams(params));
  if (!root) {
    print_app("GameTutorialController: no tutorial root layer registered; the shared table root stands in");
    root = GameRootLayerBase::create(rootParams(params));
  }
  installRootLayer(params, root);
}

void GameTutorialController::onEnterTransitionFinish() {
  GameControllerBase::onEnterTransitionFinish();
  // Guards against starting the tutorial a second time if the transition callback comes again.
  if (started_) return;
  // When the dialog shows, started_ stays false and the start waits for the player's answer. The
  // hall name stays empty if the original hall is unknown.
  if (getParams()["needConfirm"].truthy()) {
    std::string hallName;
    if (auto hallId = gMgr().getGameTutorialManager().getOriginalHallId()) {
      if (auto hall = gMgr().getHallManager().getHallWithId(*hallId)) hallName = hall->getName();
    }
    auto alerts = getAlertRootLayer();
    if (alerts && alerts->showRegisteredView(kConfirmAlertView, Value::map({{"hallName", hallName}}))) return;
    print_app("GameTutorialController: no tutorial confirmation view registered; the tutorial starts");
  }
  startTutorialGame();
}

void GameTutorialController::startTutorialGame() {
  // The flag is set before the manager starts the game, so anything that start triggers already
  // sees the tutorial as started.
  started_ = true;
  gMgr().getGameTutorialManager().startGame();
  startShowExitButtonTick();
}

void GameTutorialController::startShowExitButtonTick() {
  std::weak_ptr<GameTutorialController> weak = weakSelfAs<GameTutorialController>();
  // Called at the tutorial's start and at each hand start, so timers can overlap. They only set
  // the flag and nothing clears it: with calls at 0 s and 2 s the button counts as shown from 5 s,
  // and the second timer at 7 s changes nothing.
  runAction(eng::Sequence::create({eng::DelayTime::create(kExitButtonDelay), eng::CallFunc::create([weak] {
                                     if (auto self = weak.lock()) self->exitButtonShown_ = true;
                                   })}));
}

void GameTutorialController::handleOnStart(const Value& msg) {
  GameControllerBase::handleOnStart(msg);
  startShowExitButtonTick();
}

void GameTutorialController::didClickedBackKey() {
  if (exitButtonShown_) gameTutorialInfoPanelOnClickedExit();
}

void GameTutorialController::gameTutorialConfirmhAlertDidClickedStartTutorail(AlertLayerBase& alert) {
  alert.hide(true);
  // The statistics name the tutorial's own hall; the hall the player chose is where he goes after.
  const auto hall = gMgr().getGameTutorialManager().getHallId();
  gRZSTMgr().stLEConfirmStartTutorial("开始教学", hall ? Value(*hall) : Value());
  startTutorialGame();
}

void GameTutorialController::gameTutorialConfirmhAlertDidClickedPlayGame(AlertLayerBase& alert) {
  alert.hide(true);
  // Skipping the tutorial passes autoStart as true, so the first hand at the online table begins
  // at once; the info panel's exit passes false.
  leaveTutorial(true, "从确认进入教程按钮退出");
}

void GameTutorialController::gameTutorialInfoPanelOnClickedExit() { leaveTutorial(false, "主动退出教学"); }

void GameTutorialController::leaveTutorial(bool autoStart, const char* reason) {
  GameTutorialManager& tutorial = gMgr().getGameTutorialManager();
  // Both hall ids are read before didExitScene and the seat reset, so the report and the onward
  // move use the values held during the tutorial.
  const auto hall = tutorial.getOriginalHallId();
  const auto tutorialHall = tutorial.getHallId();
  const Value reported = tutorialHall ? Value(*tutorialHall) : Value();
  gRZSTMgr().stLEExitTutorial(reported, reason);
  if (autoStart) gRZSTMgr().stLEConfirmStartTutorial("直接打牌", reported);
  // The tutorial is closed and its seat record dropped before the online manager enters a room, so
  // the new table does not start from the tutorial's seat.
  tutorial.didExitScene(false);
  gMgr().getSeatManager().setSeatData(nullptr);
  if (hall) {
    // The hall is marked on every way out, including a skip or an early exit, not only after a
    // completed tutorial.
    tutorial.addDidTutorialFinishHall(*hall);
    // The tutorial is offered to a player new to the hall: like the guide's own entry, he sits in
    // the lowest room his gold admits (the quick entry would take the highest, where one lost
    // hand can cost a new guest his whole balance).
    GameOnlineManager& online = gMgr().getGameOnlineManager();
    const auto lowest = lowestRoomForNewPlayer(*hall);
    // A result of 0 or no result counts as entered; a nonzero result, or no fitting lowest room,
    // falls back to the quick entry. For example, an empty result becomes 0 and skips the
    // fallback, while 3 triggers it.
    if (!lowest || online.enterRoomWithData(cloneRoom(*lowest), true).value_or(0) != 0)
      online.quickEnterRoomWithHallId(*hall, false);
    enterTable(kGameOnlineMode, autoStart);
  } else {
    // Without an original hall there is no online table to lead to.
    sceneServices().enterScene("HomeScene", Value(), false);
  }
}

}  // namespace mj
