#pragma once
// AuthorizeManager: the login with an account of the phone platform or of the distribution
// channel (an authorization type) that some channels require before the game's own login.
//
// The platform's side is `Platform`, one function per operation, which the device bridge of a
// phone provides; the desktop has no platform accounts (no types, never authorized). Debug
// builds can simulate the platform from the player store (kDebugAuthOpen and its companions).
//
// The platform's answers are texts "app.authorizeFinished|code|msg|type" (also
// "app.authorizeSwitchAccountFinished" and "app.authorizeExit"); `onPlatformCallback` turns them
// into the bus events "e_auth_finished", "e_auth_switch_account_finished" and "e_auth_exit"
// {code (200 success, 201 cancelled, other failure), msg, authorizeType}.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/ManagerBase.h"
#include "app/ManagerPaths.h"
#include "engine/base/Scheduler.h"
#include "platform/value/Value.h"

namespace mj {

class AuthorizeManager : public ManagerBase, public std::enable_shared_from_this<AuthorizeManager> {
 public:
  static constexpr std::string_view kModulePath = ManagerPath::kAuthorizeManager;
  static constexpr int kGuestType = 0;
  static constexpr int kCodeSuccess = 200;
  static constexpr int kCodeFailure = 500;
  static constexpr std::string_view kCallbackFinished = "app.authorizeFinished";
  static constexpr std::string_view kCallbackSwitchAccountFinished = "app.authorizeSwitchAccountFinished";
  static constexpr std::string_view kCallbackExit = "app.authorizeExit";

  struct Platform {
    std::function<std::vector<int>()> typeList;
    // Starts a login with the type; true while the platform then waits for it to finish.
    std::function<bool(int type)> login;
    std::function<bool()> loginSuccess;
    std::function<std::string()> nickname;
    std::function<std::string()> headUrl;
    std::function<bool()> showLogin;
    std::function<bool()> showExit;
    std::function<bool()> exit;
    std::function<bool()> openGameCenter;
    std::function<bool()> isLaunchFromCenter;
  };

  AuthorizeManager() = default;
  explicit AuthorizeManager(Platform platform) : platform_(std::move(platform)) {}
  ~AuthorizeManager() override;

  // Starts the simulated platform's set-up in debug builds.
  void init() override;

  // ---- types
  // The types the platform offers, without the guest type when guest entry is not offered.
  std::vector<int> getAuthorizeTypeList();
  std::vector<int> getNoYoukeAuthorizeTypeList();
  // The channel requires a platform account: its types hold one other than the guest type.
  bool getNeedAuthorize();
  std::optional<std::int64_t> getLastSuccessType();
  void setLastSuccessType(std::optional<std::int64_t> type);

  // ---- state
  bool getLoginSuccess();
  bool getWaitLogin() const { return waitLogin_; }
  // Guest login is on and the guest limits allow logging in.
  bool getYoukeShowOpen();
  bool getEnableEnterHomeWhatNotReachable();
  std::string getNickname();
  std::string getHeadUrl();

  // ---- operations
  void authorizeLoginWithType(int type);
  bool showLogin();
  bool showExit();
  bool exit();
  bool openGameCenter();
  bool getIsLaunchFromCenter();

  // A platform answer text; false (logged) for one that is not an authorization answer.
  bool onPlatformCallback(std::string_view text);

 private:
  bool debugAuthOpen() const;
  std::vector<int> rawTypeList();
  void simulate(double delay, std::string text);

  Platform platform_;
  bool waitLogin_ = false;
  bool debugLoginSuccess_ = false;
  std::vector<eng::TimerId> timers_;
  eng::Scheduler* timerScheduler_ = nullptr;  // where the timers above were scheduled
};

}  // namespace mj
