#pragma once
// What the manager registry needs of a manager: a start run once after creation, a release, and
// the registration of its server-push listeners. Feature managers derive from ManagerBase, which
// adds the bus hooks; the store and parameter managers may implement this directly.

namespace mj {

class RegisteredManager {
 public:
  RegisteredManager() = default;
  RegisteredManager(const RegisteredManager&) = delete;
  RegisteredManager& operator=(const RegisteredManager&) = delete;
  virtual ~RegisteredManager() = default;

  // Called once by the registry, right after creation and before anyone else sees the manager.
  virtual void init() {}
  // Called by the registry when the manager is released.
  virtual void clear() {}
  // Creates the manager's push objects (managers that receive server pushes).
  virtual void initPublishListener() {}
  virtual void clearPublishListener() {}
};

}  // namespace mj
