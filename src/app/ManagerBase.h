#pragma once
// Base of every feature manager kept by the registry: start and release, and hooks for the change
// of day, the loss of the game socket and failed login-server requests. It sits with the registry
// in the application core, since managers live in the core's own folders too (the configs' equip
// manager, the network's push objects) and not only among the models.

#include <memory>
#include <vector>

#include "app/RegisteredManager.h"
#include "app/utils/MsgBus.h"

namespace mj {

// What a manager needs of its push objects (the network client's push class derives from it):
// dropping the push object's bus registration.
class PublishListener {
 public:
  virtual ~PublishListener() = default;
  virtual void clearEventListener() = 0;
};

class ManagerBase : public RegisteredManager, public MsgListener {
 public:
  // Managers of the app listen on the app's bus; the launcher's managers pass the launcher's.
  explicit ManagerBase(MsgBus& bus = appMsgBus()) : bus_(&bus) {}

  // Registers the base hooks on the bus. A subclass that starts more calls this first.
  void init() override;
  // Removes every bus registration of the manager, then its push objects.
  void clear() override;
  // A subclass creates its push objects here, keeping them in publisherArr_.
  void initPublishListener() override {}
  // Drops the bus registrations of every push object and forgets them.
  void clearPublishListener() override;
  // A subclass builds its look-up tables from its spreadsheet tables here, on first need.
  virtual void initConfig() {}

  MsgBus& bus() const { return *bus_; }
  const std::vector<std::shared_ptr<PublishListener>>& publishers() const { return publisherArr_; }

 protected:
  virtual void initEventListener();
  void clearEventListener();

  virtual void didChangeDay() {}
  virtual void didDisconnectedSocket() {}
  virtual void didDisconnectedHttp() {}

  virtual void handleChangeDay(const MsgEvent& event);
  virtual void handleSocketConnectError(const MsgEvent& event);
  virtual void handleSocketConnectFail(const MsgEvent& event);
  // Acts only when the failure asks for it (needDisconnect in the event's data).
  virtual void handleHttpRequestFail(const MsgEvent& event);

  std::vector<std::shared_ptr<PublishListener>> publisherArr_;

 private:
  MsgBus* bus_ = nullptr;
};

}  // namespace mj
