/*
 * Runs the room list scene, whose behaviour depends on whether its root layer shows offline or
 * online halls. showsOfflineHalls asks the root layer each time, and both the network handlers and
 * the back button follow its answer. Entering a room or hall is left to enterRoom and
 * quickEnterRoom of ControllerBase. Two conditions from earlier screens, a forced logout and a
 * failed search, are picked up once the enter transition has finished.
 */
#include "app/controllers/room/RoomController.h"

#include "app/GlobalMgr.h"
#include "app/UpdateAgentFix.h"
#include "app/configs/EventConfig.h"
#include "app/configs/SettingKeyConfig.h"
#include "app/controllers/SceneServices.h"
#include "app/models/room/RoomManager.h"
#include "app/models/seat/SeatManager.h"
#include "app/models/st/STManager.h"
#include "app/scenes/root/AlertRootLayer.h"
#include "app/scenes/root/ToastRootLayer.h"
#include "app/utils/Stores.h"
#include "app/utils/UmengConfig.h"
#include "app/views/room/RoomRootLayer.h"

namespace mj {

RoomController::RoomController(Value params) : ControllerBase(std::move(params)) {
  setEnableAutoLogin(true);
  setNeedShowNetworkError(false);
}

void RoomController::initSceneRootLayer(const RootLayerParams& params) {
  setSceneRootLayer(RoomRootLayer::create(params));
}

std::shared_ptr<RoomRootLayer> RoomController::getRoomRootLayer() const {
  return std::dynamic_pointer_cast<RoomRootLayer>(getSceneRootLayer());
}

// Without a RoomRootLayer the answer is false, so network events are then handled and back pops
// the scene, as for online halls.
bool RoomController::showsOfflineHalls() const {
  auto root = getRoomRootLayer();
  return root && root->getIsSingle();
}

void RoomController::initEventListener() {
  // The base registers first; the other way round its handlers would replace the ones below and
  // the offline filter would be lost.
  ControllerBase::initEventListener();
  // The same names again replace the base's handlers.
  listen(EVENT_SOCKET_CLOSE, &RoomController::onSocketClose);
  listen(EVENT_SOCKET_CONNECT_FAIL, &RoomController::onSocketConnectFail);
  listen(EVENT_HTTP_REQUEST_FAIL, &RoomController::onHttpRequestFail);
  listen(EVENT_RECONNECT_TIMEOUT, &RoomController::onReconnectTimeout);
  listen(EVENT_NETWORK_STATUS_CHANGE, &RoomController::onNetworkChange);
}

void RoomController::onSocketClose(const Value& msg) {
  if (!showsOfflineHalls()) handleSocketConnectError(msg);
}
void RoomController::onSocketConnectFail(const Value& msg) {
  if (!showsOfflineHalls()) handleSocketConnectFail(msg);
}
void RoomController::onHttpRequestFail(const Value& msg) {
  if (!showsOfflineHalls()) handleHttpRequestFail(msg);
}
void RoomController::onReconnectTimeout(const Value& msg) {
  if (!showsOfflineHalls()) handleReconnectTimeout(msg);
}
void RoomController::onNetworkChange(const Value& msg) {
  if (!showsOfflineHalls()) handleNetworkChange(msg);
}

void RoomController::onEnterTransitionFinish() {
  ControllerBase::onEnterTransitionFinish();
  if (getValue(kIsForceOut).truthy()) {
    // The constructor turned these dialogs off, so they are switched on before the message is
    // shown.
    setNeedShowNetworkError(true);
    if (auto alerts = getAlertRootLayer()) alerts->showNetworkError(kBannedText);
  }
  SeatManager& seats = gMgr().getSeatManager();
  if (seats.isSearchFailed()) {
    // The flag lives in the shared SeatManager; clearing it before the delay keeps a second entry
    // from announcing the same failure again.
    seats.setSearchFailed(false);
    // The player may leave within the delay; the weak pointer does not keep the controller alive,
    // and the callback then does nothing.
    std::weak_ptr<RoomController> weak = weakSelfAs<RoomController>();
    performWithDelay(
        *this,
        [weak] {
          auto self = weak.lock();
          if (self && self->getToastRootLayer()) self->getToastRootLayer()->addToast(std::string(kSearchTimeoutToast));
        },
        kSearchTimeoutToastDelay);
  }
}

void RoomController::backOnClicked() {
  if (showsOfflineHalls()) {
    sceneServices().enterScene("HomeScene", Value(), false);
  } else {
    popScene();
  }
}

void RoomController::roomPickerDidClickedStart(RoomSheet& sheet) {
  auto hall = sheet.getData();
  if (!hall) return;
  gRZSTMgr().stLERoomStartClicked(Value(hall->getId()));
  quickEnterRoom(hall);
}

void RoomController::roomPickerDidSelectedRoom(RoomSheet&, const std::shared_ptr<const RoomData>& room) {
  if (!room) return;
  gRZSTMgr().stLERoomRoomClicked(Value(room->roomId));
  enterRoom(room, sceneServices().onlineSwitch(kConfigPayIsUseButtonMode));
}

void RoomController::questionOnClicked(RoomSheet& sheet) {
  auto hall = sheet.getData();
  if (!hall) return;
  // The viewer opens on the game type of the lowest room; a hall without such a room falls back to
  // its own game type.
  auto lowest = gMgr().getRoomManager().getMinRoomWithHallId(hall->getId());
  const std::int64_t gameType = lowest ? lowest->gameType : hall->getGameType();
  if (auto alerts = getAlertRootLayer())
    alerts->showRulesAlertLayer(Value::map({{"subId", 1}, {"markTabId", gameType}, {"hallId", hall->getId()}}));
}

}  // namespace mj
