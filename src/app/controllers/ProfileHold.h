#pragma once
// ProfileHold: keeps a controller's profile bar showing the balance it shows while the hold
// lives. A prize the server books at once but the player is shown a moment later (the sign-in
// wheel's, after the pointer stops) would otherwise move the bar before the prize is seen. Every
// refresh asked for meanwhile is held; the last hold of a controller to end refreshes its bar
// once. A hold ends when released or destroyed; a controller gone by then is left alone.

#include <memory>

namespace mj {

class ControllerBase;

class ProfileHold {
 public:
  ProfileHold() = default;
  explicit ProfileHold(const std::shared_ptr<ControllerBase>& controller);
  ProfileHold(ProfileHold&& other) noexcept;
  ProfileHold& operator=(ProfileHold&& other) noexcept;
  ProfileHold(const ProfileHold&) = delete;
  ProfileHold& operator=(const ProfileHold&) = delete;
  ~ProfileHold();

  bool holding() const { return holding_; }
  void release();

  // For the controller's refresh: true (and the refresh noted for later) while `controller` is held.
  static bool deferRefresh(const ControllerBase& controller);

 private:
  std::weak_ptr<ControllerBase> controller_{};
  bool holding_ = false;
};

}  // namespace mj
