#pragma once
// LoginController: the controller of "LoginScene", the screen between the launch stage and the
// home screen. As soon as the screen is shown it starts the account's automatic login (log in
// with the stored account, bind it to a changed device id, or register one by device), moves the
// progress bar while it waits, gives the attempt 15 seconds from construction, and turns every
// way the attempt can end into a success or a numbered failure:
//
//   success  the player's own information arrived with code 200      "didResponseSelfInfo"
//   0        no outcome within 15 seconds                             the controller's timer
//   1        registration or device binding refused                   "didResponseRegiser"
//   2        login refused                                            "didResponseLogin"
//   3        game-socket entry refused                                "responseSocketEntry"
//   4        the game socket closed before the login succeeded       EVENT_SOCKET_CLOSE
//   5        the game socket failed to connect                        EVENT_SOCKET_CONNECT_FAIL
//   6        a request to the login server failed                     EVENT_HTTP_REQUEST_FAIL
//   7        the network status changed                               EVENT_NETWORK_STATUS_CHANGE
//   8        the player's own information came with another code      "didResponseSelfInfo"
//
// An outcome runs the bar to its end in 0.2 s and enters "HomeScene" 0.21 s later: logged in
// after a success, else with {failedCode, toast} ("当前未登录账号,只能进行单机游戏" while offline play
// is offered, else "当前未登录账号"), so the player can still play offline. The latest outcome
// wins: each cancels what an earlier one scheduled. While the privacy gate is closed (the switch
// kConfigPrivacyPolicyOpen on and no stored agreement) the login runs behind the privacy dialog,
// and the scene change waits as the pending one until the player agrees.
//
// On this screen the reconnect policy of the other screens does not run and the back key closes
// only the loading overlay or a dialog. The time-out and the delayed scene change are actions of
// the controller node, so leaving the scene cancels them.
//
// Which socket closes count (failure 4): every close before a success outcome. The close event
// carries no token to tell the login's own socket from another, and during this screen the game
// socket serves only the login; a close after the success is left to the home screen.

#include <functional>
#include <optional>

#include "app/controllers/ControllerBase.h"
#include "app/controllers/home/LobbyDialogReports.h"

namespace mj {

class LoginSceneRootLayer;

// What the login screen asks of the account side.
struct LoginControllerServices {
  // Starts the login road (the login manager's quickLoginRegister); the send's result.
  std::function<bool()> quickLoginRegister;
  // The stored agreement "isAgreePrivacyPolicy".
  std::function<bool()> isAgreePrivacyPolicy;
};
LoginControllerServices& loginControllerServices();
// Replaces them; empty members take the defaults (the login manager, the player store).
void setLoginControllerServices(LoginControllerServices services);

class LoginController : public ControllerBase, public PrivacyPolicyAlertDidClickAgree {
 public:
  static constexpr double kLoginSeconds = 15.0;
  static constexpr double kFirstStepSeconds = 2.0;
  static constexpr double kFirstStepProgress = 0.4;
  static constexpr double kWaitProgress = 0.95;
  static constexpr double kOutcomeBarSeconds = 0.2;
  static constexpr double kSceneChangeDelay = 0.21;

  explicit LoginController(Value params);
  const char* getDescription() const override { return "LoginController"; }
  std::string getClassName() const override { return "LoginController"; }

  void initSceneRootLayer(const RootLayerParams& params) override;
  void didBuild() override;
  void initEventListener() override;
  void onEnterTransitionFinish() override;
  void onExitTransitionStart() override;
  // Nothing: the back key closes only the loading overlay or a dialog.
  void backOnClicked() override {}

  void didLoginFailed(int code);
  void didLoginSuccessful();
  bool isNeedAgreePrivacyPolicy() const;
  void privacyPolicyAlertDidClickAgree(AlertLayerBase& dialog) override;

  // The answers of the login road's events.
  void handleRegiser(const Value& msg);
  void handleLogin(const Value& msg);
  void handleLoginEntry(const Value& msg);
  void handleSelfInfo(const Value& msg);
  void handleSocketClose(const Value& msg);
  void handleSocketFail(const Value& msg);
  void handleHttpFail(const Value& msg);
  void handleNetworkStatus(const Value& msg);

  std::shared_ptr<LoginSceneRootLayer> getLoginRootLayer() const;
  // The home entry waiting for the privacy agreement, when one does.
  const std::optional<Value>& getPendingHomeParams() const { return pendingHome_; }
  bool hasOutcome() const { return outcome_.has_value(); }

 private:
  void setProgress(double fraction, double seconds);
  // The three steps every outcome takes, with the home scene's parameters (absent: logged in).
  void finish(Value homeParams);
  void enterHome(const Value& homeParams);

  std::optional<int> outcome_;  // the failure code, or -1 for success
  std::optional<Value> pendingHome_;
};

}  // namespace mj
