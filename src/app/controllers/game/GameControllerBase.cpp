/*
 * Ties a table scene to its game. Bus messages about the seat, chat, equipment, orders and the
 * network end as calls on the root layer, as a reload of the table, or as a way out of the scene.
 * The seat data steers this: whether a hand runs, the table is idle or the player takes part
 * decides if popups, charge checks and the question before leaving are let through. Work that runs
 * later, from the bus or after a delay, holds the controller weakly and gives up when it is gone.
 * A dropped connection is only noted at first; its consequence is drawn when the restore answer
 * arrives.
 */
#include "app/controllers/game/GameControllerBase.h"

#include "app/GlobalMgr.h"
#include "app/configs/AlertIdConfig.h"
#include "app/configs/EventActionConfig.h"
#include "app/configs/EventConfig.h"
#include "app/configs/OrderStatusConfig.h"
#include "app/configs/PackageIdConfig.h"
#include "app/configs/SettingKeyConfig.h"
#include "app/configs/ToastIdConfig.h"
#include "app/controllers/SceneServices.h"
#include "app/controllers/protocals/BaseProtocals.h"
#include "app/controllers/protocals/EquipProtocals.h"
#include "app/controllers/protocals/PackageAlertProtocal.h"
#include "app/models/gameOnline/GameOnlineManager.h"
#include "app/models/gameSingle/GameSingleManager.h"
#include "app/models/gameToast/GameToastManager.h"
#include "app/models/login/LoginManager.h"
#include "app/models/package/PackageConditionHelper.h"
#include "app/models/package/PackageManager.h"
#include "app/models/relief/ReliefManager.h"
#include "app/models/seat/SeatManager.h"
#include "app/models/surpass/SurpassManager.h"
#include "app/network/NetCode.h"
#include "app/scenes/root/AlertRootLayer.h"
#include "app/scenes/root/LoadingRootLayer.h"
#include "app/scenes/root/ToastRootLayer.h"
#include "app/utils/Log.h"
#include "app/utils/Stores.h"
#include "app/views/game/GameRootLayerBase.h"
#include "app/views/game/ui/ChatAlertLayer.h"
#include "app/views/game/ui/GameUiLayerBase.h"
#include "engine/actions/Actions.h"

namespace mj {
namespace {

// A message without a uid gives 0, and the handlers pass that on to the root layer unchanged.
std::int64_t uidOf(const Value& msg) { return msg["uid"].asInt(0); }

// A missing code reads as -1, so an answer without one is treated as a refusal.
bool succeeded(const Value& msg) { return msg["code"].asInt(-1) == NetCode::OK; }

}  // namespace

GameControllerBase::GameControllerBase(Value params) : ControllerBase(std::move(params)) { isTable_ = true; }

// Null until a root layer of the game kind is installed; table messages that arrive before that
// have no effect on the view.
std::shared_ptr<GameRootLayerBase> GameControllerBase::getRootLayer() const {
  return std::dynamic_pointer_cast<GameRootLayerBase>(getSceneRootLayer());
}

bool GameControllerBase::isHandInPlay() const {
  auto seat = getSeatData();
  return seat && seat->getIsPlaying();
}

// Not simply the opposite of isHandInPlay: this one reads the seat's status, the other its playing
// flag. A table without a seat counts as idle.
bool GameControllerBase::isTableIdle() const {
  auto seat = getSeatData();
  return !seat || seat->getStatus() == kSeatInit;
}

// Narrower than isHandInPlay, since it asks about the player's own uid. backOnClicked relies on it
// to let someone who is not in the hand leave without a question.
bool GameControllerBase::isSelfTakingPart() const {
  auto seat = getSeatData();
  return seat && seat->getIsPlayingWithUid(getSelfUid());
}

// ---- components and the root layer

void GameControllerBase::initComponent(const Value& params) {
  ControllerBase::initComponent(params);
  addComponent(std::make_shared<EquipNodeProtocal>());
  addComponent(std::make_shared<EquipPickerProtocal>());
  addComponent(std::make_shared<PackageAlertProtocal>());
  // The item components come with their dialogs; the table chat's answer is the controller's own
  // (chatAlertLayerSendChatData).
}

// The panel reports its click to the controller, which passes it to whatever is exported under
// this name; with nothing exported the click has no effect. The picker's click below takes the
// same road.
void GameControllerBase::bagEquipNodeDidClickedCell(BagEquipNode& panel, EquipCell& cell) {
  if (auto* c = exported<BagEquipNodeDidClickedCell>("bagEquipNodeDidClickedCell")) {
    c->bagEquipNodeDidClickedCell(panel, cell);
  }
}

void GameControllerBase::equipPickerDidClickedCell(EquipPickerLayer& picker, BagItemCell& cell) {
  if (auto* c = exported<EquipPickerDidClickedCell>("equipPickerDidClickedCell")) {
    c->equipPickerDidClickedCell(picker, cell);
  }
}

GameRootLayerParams GameControllerBase::rootParams(const RootLayerParams& params) const {
  GameRootLayerParams p;
  p.root = params;
  // The flag below is set as a key, so args must be a map first; arguments of another kind are
  // replaced by an empty one.
  if (!p.root.args.isMap()) p.root.args = Value::map();
  p.root.args.set("gameManager", true);
  // The manager itself travels as a pointer in its own field, while args carry only a flag that
  // there is one. The pointer is borrowed, so the layer must not use it beyond the manager's life.
  p.gameManager = &getGameManager();
  p.autoStart = params.args["autoStart"].asBool(false);
  return p;
}

void GameControllerBase::installRootLayer(const RootLayerParams&, std::shared_ptr<GameRootLayerBase> root) {
  // A null layer leaves the scene's present root layer in place.
  if (!root) return;
  // Controller and target are set before the scene receives the layer, so the layer can already
  // reach its controller when it is installed.
  root->setController(selfAs<ControllerBase>());
  root->setTarget(selfAs<ControllerBase>());
  setSceneRootLayer(root);
}

// ---- the bus

void GameControllerBase::initEventListener() {
  // Has to come first. Names registered again further down replace the base's handlers; in the
  // reverse order the base's versions would win and popups would appear in the middle of a hand.
  ControllerBase::initEventListener();
  listen(EVENT_PUBLISH_HOST, &GameControllerBase::handleOnHost);
  listen(EVENT_PUBLISH_NOHOST, &GameControllerBase::handleOnNoHost);
  listen(EVENT_PUBLISH_READY, &GameControllerBase::handleOnReady);
  listen(EVENT_PUBLISH_START, &GameControllerBase::handleOnStart);
  listen(EVENT_PUBLISH_LAST_ACTION, &GameControllerBase::handleOnLastAction);
  listen(EVENT_PUBLISH_CHAT, &GameControllerBase::handleOnChat);
  listen(EVENT_ROBOT_CHAT, &GameControllerBase::handleRobotChat);
  listen(EVENT_RESPONSE_LEAVE, &GameControllerBase::handleLeave);
  listen(EVENT_PUBLISH_LEAVE, &GameControllerBase::handleOnLeave);
  listen(EVENT_RESPONSE_FORCELEAVE, &GameControllerBase::handleForceLeave);
  listen(EVENT_PUBLISH_FORCELEAVE, &GameControllerBase::handleOnForceLeave);
  listen(EVENT_RESPONSE_RESTORE, &GameControllerBase::handleOnRestore);
  listen(EVENT_RESPONSE_ACTION, &GameControllerBase::handleAction);
  listen(EVENT_RESPONSE_CHANGE, &GameControllerBase::handleOnChangeTable);
  listen(EVENT_SEAT_ERROR, &GameControllerBase::handleSeatError);
  listen(EVENT_SEAT_END, &GameControllerBase::handleSeatEnd);
  listen(EVENT_PAUSE_TABLE_SEAT, &GameControllerBase::handlePauseTableSeat);
  listen("onPublishUserGold", &GameControllerBase::handleOnUserGold);
  listen(EVENT_ON_REAL_TIME_SETTLE, &GameControllerBase::handleRealTimeSettle);
  listen(EVENT_PUBLISH_CONFIRM_LOSE, &GameControllerBase::handleConfirmLose);
  listen(EVENT_PUBLISH_LACK, &GameControllerBase::handleOnLack);
  listen(EVENT_CHANGE_CHARGE_STATUS, &GameControllerBase::handleOnChangeChargeStatus);
  listen(EVENT_ZHUO_JI, &GameControllerBase::handleZhuoJi);
  listen("responseInstallEquip", &GameControllerBase::handleInstallEquip);
  listen("responseUninstallEquip", &GameControllerBase::handleUninstallEquip);
  listen("responseRelief", &GameControllerBase::handleResponseRelief);
  listen(EVENT_RESPONSE_CURROOM_CONFIG_CHANGE, &GameControllerBase::handleCurRoomConfigChange);
  // The base handlers a table replaces (a listener holds one handler per name: these take the
  // base's place).
  listen("onPublishAchievement", &GameControllerBase::handleOnAchievementAtTable);
  listen("onPublishTitle", &GameControllerBase::handleOnTitleAtTable);
  listen(EVENT_DID_LEVEL_UP, &GameControllerBase::handleLevelUpAtTable);
  listen("onPublishUserItems", &GameControllerBase::handleOnUserItemsAtTable);
  listen("kDidUpdateOrderResult", &GameControllerBase::handleDidUpdateOrderResultAtTable);
  // Offline and tutorial tables ignore the network; online ones keep the reconnect policy.
  using Handler = void (ControllerBase::*)(const Value&);
  const std::pair<std::string_view, Handler> network[] = {
      {EVENT_SOCKET_CLOSE, &ControllerBase::handleSocketConnectError},
      {EVENT_SOCKET_CONNECT_FAIL, &ControllerBase::handleSocketConnectFail},
      {EVENT_HTTP_REQUEST_FAIL, &ControllerBase::handleHttpRequestFail},
      {EVENT_RECONNECT_TIMEOUT, &ControllerBase::handleReconnectTimeout},
      {EVENT_NETWORK_STATUS_CHANGE, &ControllerBase::handleNetworkChange},
  };
  std::weak_ptr<GameControllerBase> weak = weakSelfAs<GameControllerBase>();
  for (const auto& [name, handler] : network) {
    // The closure outlives this function, so it copies the member pointer out of the local array.
    // It holds the controller weakly, as a strong pointer would keep the controller of a closed
    // scene alive for as long as the bus keeps the handler.
    bus().regMsg(
        *this,
        [weak, handler = handler](const MsgEvent& event) {
          auto self = weak.lock();
          // Tested for each message rather than once at registration, so the answer follows the
          // seat manager's current state.
          if (!self || gMgr().getSeatManager().getIsSingle()) return;
          // Noted before the handler runs, while the seat still tells whether a hand was being
          // played. A failed HTTP request, a reconnect timeout or a change of network status does
          // not count as a lost connection here.
          if (event.name == EVENT_SOCKET_CLOSE || event.name == EVENT_SOCKET_CONNECT_FAIL) self->noteConnectionLost();
          ((*self).*handler)(event.msg);
        },
        name);
  }
}

void GameControllerBase::handleOnHost(const Value& msg) {
  if (auto root = getRootLayer()) root->handleOnHost(uidOf(msg));
}
void GameControllerBase::handleOnNoHost(const Value& msg) {
  if (auto root = getRootLayer()) root->handleOnNoHost(uidOf(msg));
}
void GameControllerBase::handleOnReady(const Value& msg) {
  if (auto root = getRootLayer()) root->handleOnReady(uidOf(msg));
}

void GameControllerBase::handleOnStart(const Value&) {
  if (auto loading = getLoadingRootLayer()) loading->hideLoading();
  // A new hand is played by the player again: the second of these messages is the counterpart of
  // EVENT_START_GAMEAI, which exitScene sends when the player leaves during a hand.
  sendMsg(EVENT_STOP_AICHAT_MODE);
  sendMsg(EVENT_STOP_GAMEAI);
  reloadData();
  // The kept package info and both refusal flags are reset with every start, so a refusal during
  // one hand does not carry over to the next.
  gMgr().getPackageManager().setPackageInfo(PackageIdConfig::kPackage07, Value());
  packageConditionHelper().setIsDidAtSeatRefusedBrokeRecharge(false);
  packageConditionHelper().setIsDidAtSeatRefusedDownRecharge(false);
}

void GameControllerBase::handleOnLastAction(const Value&) {
  std::weak_ptr<GameControllerBase> weak = weakSelfAs<GameControllerBase>();
  // The reaction waits kLastActionDelay seconds. The root layer handles the last action first and
  // the reload follows; reversed, the table would be redrawn before the layer had dealt with the
  // action.
  runAction(eng::Sequence::create({eng::DelayTime::create(kLastActionDelay), eng::CallFunc::create([weak] {
                                     auto self = weak.lock();
                                     if (!self) return;
                                     if (auto root = self->getRootLayer()) root->handleOnLastAction();
                                     self->reloadData();
                                   })}));
}

void GameControllerBase::handleOnChat(const Value& msg) {
  if (auto root = getRootLayer()) root->showChatWithData(uidOf(msg), msg["chatData"]);
}
void GameControllerBase::handleRobotChat(const Value& msg) { handleOnChat(msg); }

void GameControllerBase::handleLeave(const Value& msg) {
  // Only a granted leave closes the scene; after a refusal the player stays at the table and
  // nothing changes.
  if (succeeded(msg)) exitScene();
}
void GameControllerBase::handleOnLeave(const Value& msg) {
  // The table is reloaded before the root layer hears who left, so its handler works on a view
  // that is already up to date. handleOnForceLeave goes without this reload.
  reloadData();
  if (auto root = getRootLayer()) root->handleOnLeave(uidOf(msg));
}
void GameControllerBase::handleForceLeave(const Value& msg) {
  if (succeeded(msg)) exitScene();
}
void GameControllerBase::handleOnForceLeave(const Value& msg) {
  if (auto root = getRootLayer()) root->handleOnLeave(uidOf(msg));
}
void GameControllerBase::noteConnectionLost() {
  // Only the first loss records the hand. A socket close during a hand stores true; if connect
  // failures follow once the hand is no longer in play, they find connectionLost_ set and cannot
  // turn that into false.
  if (!connectionLost_) handInPlayWhenLost_ = isHandInPlay();
  connectionLost_ = true;
}

void GameControllerBase::handleOnRestore(const Value& msg) {
  // Logged in again after a drop, and the server has no table for the player: the seat is gone
  // and nothing at this table can go on. The player goes home and is told what became of the hand.
  if (connectionLost_ && !getIsSingle() && msg["data"].isAbsent() && !getSeatData()) {
    connectionLost_ = false;
    if (auto history = exported<ScenePopper>("clearAllScene")) history->clearAllScene();
    Value params = Value::map();
    // The toast is added only if a hand was running when the connection broke; someone who was
    // merely sitting at the table comes home without a message.
    if (handInPlayWhenLost_) params.set("toast", std::string(kHandLostText));
    sceneServices().enterScene("HomeScene", params, false);
    return;
  }
  reloadData();
}

void GameControllerBase::handleAction(const Value& msg) {
  if (succeeded(msg)) {
    if (auto root = getRootLayer()) {
      root->updateActionMenu();
      // The online props panel opens again with a fresh countdown after each own action.
      root->reloadSeatProps();
    }
  } else {
    // After a refused action the table is drawn again from the current data, and the action menu
    // and props panel are not renewed on their own.
    reloadData();
  }
}

void GameControllerBase::handleOnChangeTable(const Value&) { reloadData(); }
void GameControllerBase::handleSeatError(const Value&) { reloadData(); }

void GameControllerBase::handleSeatEnd(const Value&) {
  if (!getIsSingle()) {
    ReliefManager& relief = gMgr().getReliefManager();
    // Relief is asked for only when both checks say no, so the end of a hand does not always cause
    // a request. Offline tables skip this altogether.
    if (!relief.checkNetRelief() && !relief.getDidGetAllRelief()) relief.requestReliefInfo(getValue(kUid));
  }
  if (auto root = getRootLayer()) root->handleSeatEnd();
}

void GameControllerBase::handlePauseTableSeat(const Value&) {
  if (auto root = getRootLayer()) root->pauseTableSeat();
}

void GameControllerBase::handleOnUserGold(const Value& msg) {
  const Value& data = msg["data"];
  const auto own = getValue(kUid).toNumber();
  const auto uid = data["uid"].toNumber();
  // Both uids must be numbers and equal; gold won or bought by another player is ignored.
  if (!own || !uid || *own != *uid) return;
  // Only an increase during a hand matters. An add of 500 goes on to the charge check, while 0,
  // -200 or a missing add stops here.
  if (data["add"].asInt(0) <= 0 || !isHandInPlay()) return;
  if (auto root = getRootLayer()) root->checkChargeStatus();
}

void GameControllerBase::handleRealTimeSettle(const Value& msg) {
  if (auto root = getRootLayer()) root->handleRealTimeSettle(msg["data"]);
}
void GameControllerBase::handleConfirmLose(const Value& msg) {
  if (auto root = getRootLayer()) root->handleConfirmLose(uidOf(msg), msg["lose"].truthy());
}

void GameControllerBase::handleOnLack(const Value& msg) {
  auto seat = getSeatData();
  if (!seat) return;
  const std::int64_t uid = uidOf(msg);
  // The player's own choice always passes, whereas another player's is dropped unless the seat's
  // status is kSeatPlaying.
  if (uid != getSelfUid() && seat->getStatus() != kSeatPlaying) return;
  if (auto root = getRootLayer()) root->handleOnLack(uid, static_cast<int>(msg["lack"].asInt(0)));
}

void GameControllerBase::handleOnChangeChargeStatus(const Value&) {
  if (auto root = getRootLayer()) root->handleOnChangeChargeStatus();
}

void GameControllerBase::handleZhuoJi(const Value& msg) {
  const Value& data = msg["data"];
  if (auto root = getRootLayer())
    root->handleZhuoJi(Value::map({{"zhuoJiCard", data["zhuoJiCard"]}, {"zhuoJiArr", data["zhuoJiArr"]}}));
}

void GameControllerBase::handleInstallEquip(const Value&) {
  if (auto root = getRootLayer()) root->reloadEquip();
}
void GameControllerBase::handleUninstallEquip(const Value&) {
  if (auto root = getRootLayer()) root->reloadEquip();
}

void GameControllerBase::handleResponseRelief(const Value& msg) {
  // Any other code, or none, which reads as -1, leads to the failure toast, and the profile is not
  // reloaded.
  if (msg["code"].asInt(-1) == 200) {
    reloadProfile();
  } else if (auto toasts = getToastRootLayer()) {
    toasts->addToast(std::string(kReliefFailedToast));
  }
}

void GameControllerBase::handleCurRoomConfigChange(const Value&) {
  if (auto root = getRootLayer()) root->reloadRoomData();
}

// ---- the base handlers at a table

void GameControllerBase::handleOnAchievementAtTable(const Value& msg) {
  // An achievement that arrives during a hand is dropped here and not queued for later. The title
  // and level-up handlers below follow the same rule.
  if (isTableIdle()) handleOnAchievement(msg);
}
void GameControllerBase::handleOnTitleAtTable(const Value&) {
  if (isTableIdle()) showNewTitle(1.0);
}
void GameControllerBase::handleLevelUpAtTable(const Value&) {
  if (isTableIdle()) showLevelUp();
}
void GameControllerBase::handleOnUserItemsAtTable(const Value& msg) {
  handleOnUserItems(msg);
  // The base has already processed the items in every case; the charge check is added only when
  // they brought gold and a hand is running.
  if (msg["didAddGold"].truthy() && isHandInPlay()) {
    if (auto root = getRootLayer()) root->checkChargeStatus();
  }
}
void GameControllerBase::handleDidUpdateOrderResultAtTable(const Value& msg) {
  if (msg["data"]["status"].asInt(-1) == OrderStatus::kPaySucceeded) {
    // Open dialogs are closed before the base handler runs, because clearing them afterwards would
    // also take down any dialog that handler might open.
    if (auto alerts = getAlertRootLayer()) alerts->popAllAlertLayer(false, false);
  }
  handleDidUpdateOrderResult(msg);
}

// ---- life cycle

void GameControllerBase::onEnter() {
  ControllerBase::onEnter();
  // Set after the base's onEnter, so the table's own choice is the one that stands.
  setNeedShowNetworkError(showsNetworkErrors());
}

void GameControllerBase::onEnterTransitionFinish() {
  ControllerBase::onEnterTransitionFinish();
  // The manager learns of the scene before the gold check and the first reload.
  getGameManager().didEnterScene();
  GameToastManager& toasts = gMgr().getGameToastManager();
  toasts.setModeType(getModeType());
  const auto type = getGameType();
  // A table without a game type passes nullopt on, so the toast manager does not keep the type of
  // an earlier table.
  toasts.setGameType(type ? std::optional<int>(static_cast<int>(*type)) : std::nullopt);
  // While a game is being restored, the loading display takes the place of the gold check and the
  // reload. The table is drawn later, when handleOnRestore receives the answer.
  if (gMgr().getSeatManager().getIsRestoringForWeakGame()) {
    if (auto loading = getLoadingRootLayer()) loading->showRestoreLoading();
  } else {
    checkGoldEnough();
    reloadData();
  }
}

void GameControllerBase::onExitTransitionStart() {
  // On the way to another table the manager is not told of an exit; the engines below are told in
  // both cases.
  if (!getWillEnterTable()) getGameManager().didExitScene(false);
  // Both K engines hear once that the player left the table (the exit rules fire here only).
  sceneServices().didExitTable();
  ControllerBase::onExitTransitionStart();
}

// ---- leaving

void GameControllerBase::backOnClicked() {
  // An online player who is not logged in leaves at once, without the dialog.
  if (!getIsSingle() && !gMgr().getLoginManager().getIsLogin()) {
    exitScene();
    return;
  }
  // Without a seat, or when the player is not in the hand, leaving costs nothing that needs a
  // question.
  if (!getSeatData() || !isSelfTakingPart()) {
    exitScene();
    return;
  }
  // The online question is the default. An offline table replaces it and fills in the cost; only
  // an online table is tested for the surpass room, so the offline question takes precedence.
  std::int64_t id = AlertId::kForceExit;
  Value fields = Value::map();
  if (getIsSingle()) {
    id = AlertId::kSingleForceExit;
    // The question names what leaving takes.
    fields = Value::map({{"cost", GameSingleManager::leaveTakes(getSeatData()->getRoomData())}});
  } else if (gMgr().getSurpassManager().isInSurpassRoom()) {
    id = AlertId::kSurpassForceExit;
  }
  // This only asks; the scene stays open until the dialog's answer is acted on.
  if (auto alerts = getAlertRootLayer()) alerts->addAlertLayerWithConfig(id, fields);
}

void GameControllerBase::exitScene() {
  if (auto history = exported<ScenePopper>("clearAllScene")) history->clearAllScene();
  auto seat = getSeatData();
  const std::int64_t uid = getSelfUid();
  // Leaving in the middle of a hand: host() is called on the player's cards, the seat's deal flag
  // is cleared and the game AI is started. All of this happens before the change of scene, while
  // seat and table are still at hand.
  if (seat && seat->getIsPlayingWithUid(uid)) {
    if (auto cards = seat->getPlayerCardsDataWithUid(uid)) cards->host();
    seat->setNeedDeal(false);
    sendMsg(EVENT_START_GAMEAI);
  }
  // Offline tables return to the hall of offline games, online ones to the home scene.
  if (getIsSingle()) {
    doEventAction(EventActionId::kShowSingleHall);
  } else {
    doEventAction(EventActionId::kShowHomeScene);
  }
}

void GameControllerBase::requestForceLeave() {
  // Only the online manager knows this request; at any other table the cast gives null and nothing
  // is sent.
  if (auto* online = dynamic_cast<GameOnlineManager*>(&getGameManager())) online->requestForceLeave(getSelfUid());
}

void GameControllerBase::reloadData() {
  if (auto root = getRootLayer()) root->reloadData();
}

void GameControllerBase::checkLevelUp() { showLevelUp(); }

void GameControllerBase::reliefStartGame() {
  auto root = getRootLayer();
  if (root && root->getUiLayer()) root->getUiLayer()->begin();
}

void GameControllerBase::handleSettingLayerRecommendDiscardChange(RZSwitchButton& button) {
  if (auto root = getRootLayer()) root->handleSettingLayerRecommendDiscardChange(button);
}

// Returns true when the cancelled payment has been dealt with at the table and false when the
// caller may carry on with its own follow-up. With a hand running, atTable true and the
// kPoChanKuaiChong package, the charge status is checked, the refusal is recorded and true comes
// back. The same call with atTable false falls through to the kPoChan test and returns false.
bool GameControllerBase::cancelPayAtTable(const Value& goods, bool atTable) {
  // The base is told false whatever atTable says, since the table's part is handled below.
  ControllerBase::didCancelPay(goods, false);
  if (isHandInPlay()) {
    auto alerts = getAlertRootLayer();
    // With this dialog already open, neither the charge check nor the recording of a refusal takes
    // place.
    if (alerts && alerts->getAlertLayerWithId(AlertId::kPackage39AlertLayer)) return true;
    if (atTable) {
      if (auto root = getRootLayer()) root->checkChargeStatus();
      if (goods["packageId"].asInt(0) == PackageIdConfig::kPoChanKuaiChong)
        gMgr().getPackageManager().didRefusedBrokeRecharge();
      return true;
    }
  }
  if (goods["packageId"].asInt(0) == PackageIdConfig::kPoChan) gMgr().getPackageManager().didRefusedBrokePackage();
  return false;
}

// The result is dropped here, as this callback has no one to report it to.
void GameControllerBase::didCancelPay(const Value& goods, bool atTable) { cancelPayAtTable(goods, atTable); }

// ---- the table chat

void GameControllerBase::chatAlertLayerSendChatData(ChatAlertLayer& dialog, const ChatData& chat) {
  auto toasts = getToastRootLayer();
  // A setting that was never stored counts as switched on, so chat works until the player turns it
  // off.
  if (!getValue(kChatState, true).truthy()) {
    if (toasts) toasts->addToastByConfigId(ToastId::kDidCloseChat);
    return;
  }
  // A message inside the lock is refused with a toast, not held back for later. The dialog stays
  // open, because hide is reached only at the end of a full run.
  if (disableChat_) {
    if (toasts) toasts->addToastByConfigId(ToastId::kChatTooFast);
    return;
  }
  // The lock is set before the timer starts and before anything is sent, so a second tap is
  // already refused. It opens again after kChatLockSeconds, whether or not an answer has come.
  disableChat_ = true;
  std::weak_ptr<GameControllerBase> weak = weakSelfAs<GameControllerBase>();
  runAction(eng::Sequence::create({eng::DelayTime::create(kChatLockSeconds), eng::CallFunc::create([weak] {
                                     if (auto self = weak.lock()) self->disableChat_ = false;
                                   })}));
  GameManagerBase& manager = getGameManager();
  // The dialog may carry a uid of its own; without one the message goes out under the player's.
  const std::int64_t uid = dialog.uid.value_or(getSelfUid());
  // Offline and online managers have separate chat requests with no common call used here, hence
  // the casts. With a manager of neither kind nothing is sent, yet the dialog closes and the lock
  // still runs.
  if (auto* single = dynamic_cast<GameSingleManager*>(&manager)) {
    single->requestChat(uid, chat);
  } else if (auto* online = dynamic_cast<GameOnlineManager*>(&manager)) {
    online->requestChat(uid, chat);
  }
  dialog.hide(true);
}

}  // namespace mj
