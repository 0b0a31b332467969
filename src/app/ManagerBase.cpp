/*
 * Connects a manager to its message bus: init() registers four handlers with the manager itself as
 * listener, and they lead to empty did... hooks that a subclass overrides. clear() undoes this in
 * one call and then releases the push objects.
 */
#include "app/ManagerBase.h"

#include "app/configs/EventConfig.h"

namespace mj {

void ManagerBase::init() { initEventListener(); }

void ManagerBase::clear() {
  clearEventListener();
  clearPublishListener();
}

void ManagerBase::initEventListener() {
  MsgBus& b = bus();
  // The handlers capture a bare this, so clear() has to run before the manager is destroyed.
  b.regMsg(
      *this, [this](const MsgEvent& e) { handleChangeDay(e); }, EVENT_CHANGE_DAY);
  b.regMsg(
      *this, [this](const MsgEvent& e) { handleSocketConnectError(e); }, EVENT_SOCKET_CLOSE);
  b.regMsg(
      *this, [this](const MsgEvent& e) { handleSocketConnectFail(e); }, EVENT_SOCKET_CONNECT_FAIL);
  b.regMsg(
      *this, [this](const MsgEvent& e) { handleHttpRequestFail(e); }, EVENT_HTTP_REQUEST_FAIL);
}

void ManagerBase::clearEventListener() { bus().unregAllMsg(*this); }

void ManagerBase::clearPublishListener() {
  // Take the list first: a push object's clearEventListener may reach back into the manager.
  auto publishers = std::move(publisherArr_);
  publisherArr_.clear();
  for (const auto& p : publishers) {
    if (p) p->clearEventListener();
  }
}

void ManagerBase::handleChangeDay(const MsgEvent&) { didChangeDay(); }
void ManagerBase::handleSocketConnectError(const MsgEvent&) { didDisconnectedSocket(); }
// A refused connection and a closed one end in the same hook; a subclass that must tell them apart
// overrides the handlers.
void ManagerBase::handleSocketConnectFail(const MsgEvent&) { didDisconnectedSocket(); }

void ManagerBase::handleHttpRequestFail(const MsgEvent& event) {
  if (event.msg["needDisconnect"].truthy()) didDisconnectedHttp();
}

}  // namespace mj
