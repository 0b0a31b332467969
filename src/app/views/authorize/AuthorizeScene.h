#pragma once
// AuthorizeScene: the screen on which the player logs in with an account of the phone platform
// or the distribution channel (an authorization type) before the app's own login. It shows one
// button per type the platform offers (the guest entry is type 0), a customer-service and a
// help button, and a hint bubble that appears 3 s after the screen is built. The screen keeps the
// plain controller, which neither reconnects nor shows network errors here and answers the
// feedback dialog (FeedbackAlertProtocal).
//
// The first entry of a run, and a later entry when no type succeeded before and the platform
// offers exactly one account type, ask for an authorization at once. Outcomes ("e_auth_finished",
// "e_auth_switch_account_finished": 200 success, 201 cancelled, else failed; "e_auth_exit":
// failed): a success toasts "登录成功", keeps the type as the one tried first next time and goes
// to "LoginScene" 0.2 s later; a failure toasts the platform's text (or "授权失败"; a cancel
// "取消登录"), forgets the kept type and, in mode 1 (the app's start with the guest entry), goes to
// "LoginScene" 0.2 s later; mode 0 stays. The waiting overlay ("正在登录...", after 0.2 s,
// blocking) closes by itself after 3 s.
//
// A platform that offers no account of its own (the desktop, a channel with the guest entry
// only) would leave a guest sent here to log in ("立即登录" of the guest hint) with nothing but
// the guest entry: the screen then adds the game's own account login ("账号登录", named
// "accountLogin"), which opens the account-switch form (LoginAlertProtocal answers it here as on
// the home screen); a login that succeeds toasts "登录成功" and goes home, a refused one is
// shown in the form.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/scenes/SceneBase.h"

namespace mj {

class RZButton;

// What the screen asks of the authorization manager and the statistics.
struct AuthorizeSceneServices {
  std::function<std::vector<int>()> typeList;         // getAuthorizeTypeList
  std::function<std::vector<int>()> noGuestTypeList;  // getNoYoukeAuthorizeTypeList
  std::function<bool()> waitLogin;
  std::function<std::optional<std::int64_t>()> lastSuccessType;
  std::function<void(std::optional<std::int64_t>)> setLastSuccessType;
  std::function<void(int type)> authorizeLoginWithType;
  std::function<bool()> isAgreePrivacyPolicy;
  std::function<void(const std::string& text)> reportBegan;     // stLEAuthorizeBegan
  std::function<void(const std::string& text)> reportFinished;  // stLEAuthorizeFinished
};
AuthorizeSceneServices& authorizeSceneServices();
void setAuthorizeSceneServices(AuthorizeSceneServices services);

class AuthorizeScene : public SceneBase {
 public:
  static constexpr const char* kLayout = "app/authorize/scene_authorize";
  static constexpr double kHintDelay = 3.0;
  static constexpr double kLoginSceneDelay = 0.2;
  static constexpr double kToastSeconds = 3.0;
  // The tag of the game's own account login (never a platform's type, which are 0 and up).
  static constexpr int kAccountLoginTag = -1;

  explicit AuthorizeScene(std::string name);
  const char* getDescription() const override { return "AuthorizeScene"; }
  // Reads the mode, sets the controller's two flags and builds the screen.
  void initRootLayer(const Value& params) override;

  int getMode() const { return mode_; }
  AuthorizeScene& setMode(int mode) {
    mode_ = mode;
    return *this;
  }
  // The run-wide first-entry flag (true until the screen has entered once).
  static bool& firstEntry();
  // The button row's centres for n buttons (the distance depends on n only).
  static std::vector<float> buttonCentres(std::size_t n, float rowWidth);

  void btnOnClicked(RZButton& button);
  void showAuthorizeLoading();
  void showLoginScene();
  void authorizeSucceeded(int code, const std::string& text, int type);
  void authorizeCancelled(int code, const std::string& text, int type);
  void authorizeFailed(int code, const std::string& text, int type);
  void handleAuthorizeFinished(const Value& msg) override;
  void handleAuthorizeSwitchAccountFinished(const Value& msg) override;
  void handleAuthorizeExit(const Value& msg) override;
  void onEnterTransitionFinish() override;
  // The answer of the game's own login (the account-switch form's).
  void handleLoginAnswer(const Value& msg);

  const std::vector<std::shared_ptr<RZButton>>& getButtons() const { return buttons_; }
  const std::shared_ptr<eng::Node>& getLayout() const { return layout_; }
  const std::shared_ptr<eng::Node>& getHint() const { return hint_; }
  const std::shared_ptr<RZButton>& getKefuButton() const { return kefu_; }
  const std::shared_ptr<RZButton>& getHelpButton() const { return help_; }

 protected:
  std::shared_ptr<ControllerBase> makeController(const Value& params) override;

 private:
  void buildScreen();
  void toast(const std::string& text);
  void goToLoginLater();

  int mode_ = 0;
  std::shared_ptr<eng::Node> layout_;
  std::shared_ptr<eng::Node> hint_;
  std::shared_ptr<RZButton> kefu_;
  std::shared_ptr<RZButton> help_;
  std::vector<std::shared_ptr<RZButton>> buttons_;
  std::shared_ptr<void> loadingBackground_;
};

}  // namespace mj
