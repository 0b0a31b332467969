/*
 * Turns the wait for an online table into either a reload of the view or a change of scene. The
 * request to play and the give-up timer start together once the enter transition is over. Pushes
 * and restore answers then arrive as events, and the four network events share one failure path.
 * Calling off the search hangs on the exit transition, so the handlers that change the scene do
 * not do it themselves.
 */
#include "app/controllers/room/SearchController.h"

#include "app/GlobalMgr.h"
#include "app/UpdateAgentFix.h"
#include "app/configs/EventActionConfig.h"
#include "app/configs/EventConfig.h"
#include "app/controllers/SceneServices.h"
#include "app/controllers/protocals/BaseProtocals.h"
#include "app/models/gameOnline/GameOnlineManager.h"
#include "app/models/seat/SeatManager.h"
#include "app/views/search/SearchRootLayer.h"

namespace mj {

SearchController::SearchController(Value params) : ControllerBase(std::move(params)) { setEnableAutoLogin(false); }

void SearchController::initSceneRootLayer(const RootLayerParams& params) {
  setSceneRootLayer(SearchRootLayer::create(params));
}

void SearchController::initEventListener() {
  // The base registers first because the later call for a name wins; run last, it would take the
  // network events back.
  ControllerBase::initEventListener();
  listen(EVENT_PUBLISH_START, &SearchController::handleOnReloadData);
  listen(EVENT_RESPONSE_RESTORE, &SearchController::handleOnRestore);
  // The same names again replace the base's handlers.
  listen(EVENT_SOCKET_CLOSE, &SearchController::onSocketClose);
  listen(EVENT_SOCKET_CONNECT_FAIL, &SearchController::onSocketConnectFail);
  listen(EVENT_HTTP_REQUEST_FAIL, &SearchController::onHttpRequestFail);
  listen(EVENT_NETWORK_STATUS_CHANGE, &SearchController::onNetworkChange);
}

void SearchController::onEnterTransitionFinish() {
  ControllerBase::onEnterTransitionFinish();
  gMgr().getGameOnlineManager().startGame();
  // An action of the controller: it stops when the scene starts to leave.
  std::weak_ptr<SearchController> weak = weakSelfAs<SearchController>();
  // The delayed call holds a weak pointer, so a pending timer does not keep the controller alive.
  performWithDelay(
      *this,
      [weak] {
        if (auto self = weak.lock()) self->searchTimedOut();
      },
      kGiveUpSeconds);
}

void SearchController::onExitTransitionStart() {
  ControllerBase::onExitTransitionStart();
  // Leaving for the found table sends nothing: the table model holds a hand in play by then.
  gMgr().getGameOnlineManager().cancelSearch();
}

void SearchController::searchTimedOut() {
  // Set before the scene changes, so the mark is in place for the screen that follows.
  gMgr().getSeatManager().setSearchFailed(true);
  if (auto* history = exported<ScenePopper>("clearAllScene")) history->clearAllScene();
  doEventAction(Value(EventActionId::kShowHomeScene));
}

void SearchController::handleOnReloadData(const Value&) { reloadView(); }

void SearchController::handleOnRestore(const Value& msg) {
  // The outer test comes first, so data is looked up in a map only.
  if (!msg.isMap() || !msg["data"].isMap()) {
    sceneServices().enterScene("HomeScene", Value(), false);
    return;
  }
  reloadView();
}

void SearchController::didLoginFailed(int code) {
  sceneServices().enterScene("HomeScene", Value::map({{"failedCode", code}}), false);
}

// A closed socket, for example, enters HomeScene with failedCode 4.
void SearchController::onSocketClose(const Value&) { didLoginFailed(kSocketClosedCode); }
void SearchController::onSocketConnectFail(const Value&) { didLoginFailed(kConnectFailedCode); }
void SearchController::onHttpRequestFail(const Value&) { didLoginFailed(kHttpFailedCode); }
void SearchController::onNetworkChange(const Value&) { didLoginFailed(kNetworkChangedCode); }

}  // namespace mj
