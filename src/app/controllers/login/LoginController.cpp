/*
 * Carries one login attempt from the first progress step to the change to the home screen.
 * Building the screen starts a two-stage timer, and the end of the enter transition sends the
 * login; from then on events drive everything. Handlers either let the attempt go on or report a
 * result through didLoginFailed or didLoginSuccessful, and both record outcome_ and end in finish.
 * That method replaces whatever was scheduled with a delayed entry, which the privacy gate may
 * park in pendingHome_ until the player agrees. The account side is reached through a replaceable
 * set of functions held in one static object.
 */
#include "app/controllers/login/LoginController.h"

#include "app/AppDecisions.h"
#include "app/GlobalMgr.h"
#include "app/UpdateAgentFix.h"
#include "app/configs/EventConfig.h"
#include "app/configs/SettingKeyConfig.h"
#include "app/controllers/SceneServices.h"
#include "app/models/account/AccountNames.h"
#include "app/models/login/LoginManager.h"
#include "app/network/NetCode.h"
#include "app/scenes/root/AlertRootLayer.h"
#include "app/utils/Log.h"
#include "app/utils/Stores.h"
#include "app/utils/UmengConfig.h"
#include "app/views/login/LoginSceneRootLayer.h"

namespace mj {
namespace {

// The lambdas look up the login manager and the store at each call, so building the defaults
// touches neither.
LoginControllerServices defaultLoginControllerServices() {
  LoginControllerServices s;
  s.quickLoginRegister = [] { return gMgr().getLoginManager().quickLoginRegister(); };
  s.isAgreePrivacyPolicy = [] { return getValue(kIsAgreePrivacyPolicy, false).asBool(); };
  return s;
}

// Built on first use, so it does not depend on the order in which static objects of other files
// are set up.
LoginControllerServices& storage() {
  static LoginControllerServices services = defaultLoginControllerServices();
  return services;
}

// A missing or non-numeric code counts as a refusal.
bool isOk(const Value& msg) { return msg["code"].isNumber() && msg["code"].asInt() == NetCode::OK; }

}  // namespace

LoginControllerServices& loginControllerServices() { return storage(); }

void setLoginControllerServices(LoginControllerServices services) {
  // Empty members are filled from fresh defaults, not from the current set, so passing an empty
  // struct undoes an earlier replacement.
  LoginControllerServices d = defaultLoginControllerServices();
  if (!services.quickLoginRegister) services.quickLoginRegister = d.quickLoginRegister;
  if (!services.isAgreePrivacyPolicy) services.isAgreePrivacyPolicy = d.isAgreePrivacyPolicy;
  storage() = std::move(services);
}

LoginController::LoginController(Value params) : ControllerBase(std::move(params)) {}

void LoginController::initSceneRootLayer(const RootLayerParams& params) {
  setSceneRootLayer(LoginSceneRootLayer::create(params));
}

// Null when there is no root layer or it is of another type, so callers have to test the result.
std::shared_ptr<LoginSceneRootLayer> LoginController::getLoginRootLayer() const {
  return std::dynamic_pointer_cast<LoginSceneRootLayer>(getSceneRootLayer());
}

void LoginController::setProgress(double fraction, double seconds) {
  if (auto root = getLoginRootLayer()) root->setProgressValueTo(fraction, seconds);
}

void LoginController::didBuild() {
  // A failed login ends this screen: no reconnecting here, and no update progress over it.
  setEnableAutoLogin(false);
  setMinEnabled(false);
  setProgress(kFirstStepProgress, kFirstStepSeconds);
  // The scheduled actions hold only a weak pointer, so a waiting timer does not keep the
  // controller alive.
  std::weak_ptr<LoginController> weak = weakSelfAs<LoginController>();
  performWithDelay(
      *this,
      [weak] {
        auto self = weak.lock();
        if (!self) return;
        self->stopAllActions();
        // 15 - 2 = 13 seconds: the bar reaches 0.4 in the first 2 seconds and creeps to 0.95 in
        // the other 13, then code 0 is reported. It stops short of full because only finish runs
        // it to the end.
        const double rest = kLoginSeconds - kFirstStepSeconds;
        self->setProgress(kWaitProgress, rest);
        performWithDelay(
            *self,
            [weak] {
              if (auto again = weak.lock()) again->didLoginFailed(0);
            },
            rest);
      },
      kFirstStepSeconds);
}

void LoginController::initEventListener() {
  ControllerBase::initEventListener();
  // The login road's outcomes replace the base's answers (profile reload, reconnect policy):
  // the bus keeps one registration per name, so these take the base's places.
  listen(kEventDidResponseRegiser, &LoginController::handleRegiser);
  listen(kEventDidResponseLogin, &LoginController::handleLogin);
  listen(kEventResponseSocketEntry, &LoginController::handleLoginEntry);
  listen(kEventDidResponseSelfInfo, &LoginController::handleSelfInfo);
  listen(EVENT_SOCKET_CLOSE, &LoginController::handleSocketClose);
  listen(EVENT_SOCKET_CONNECT_FAIL, &LoginController::handleSocketFail);
  listen(EVENT_HTTP_REQUEST_FAIL, &LoginController::handleHttpFail);
  listen(EVENT_NETWORK_STATUS_CHANGE, &LoginController::handleNetworkStatus);
}

void LoginController::onEnterTransitionFinish() {
  ControllerBase::onEnterTransitionFinish();
  // A failed send is only logged. The attempt still ends through one of the events or, at the
  // latest, the timer.
  if (!loginControllerServices().quickLoginRegister()) print_app("LoginController: the login could not be sent");
  if (isNeedAgreePrivacyPolicy()) {
    // The login goes on behind the dialog; the dialog's target is this controller.
    if (auto alerts = getAlertRootLayer()) alerts->showPrivacyPolicyAlertLayer();
  }
}

void LoginController::onExitTransitionStart() {
  stopAllActions();
  ControllerBase::onExitTransitionStart();
}

bool LoginController::isNeedAgreePrivacyPolicy() const {
  // Worked out anew at each call, so an agreement given while the login runs is seen when the
  // delayed entry fires.
  return sceneServices().onlineSwitch(kConfigPrivacyPolicyOpen) && !loginControllerServices().isAgreePrivacyPolicy();
}

// ---- answers

void LoginController::handleRegiser(const Value& msg) {
  const std::int64_t code = msg["code"].asInt();
  // An account that is already registered is no failure. Neither code is a success yet: that comes
  // only with handleSelfInfo.
  if (code == NetCode::OK || code == NetCode::USR::ALREADY_REGISTER) return;
  didLoginFailed(1);
}

void LoginController::handleLogin(const Value& msg) {
  if (!isOk(msg)) didLoginFailed(2);
}

void LoginController::handleLoginEntry(const Value& msg) {
  if (!isOk(msg)) didLoginFailed(3);
}

void LoginController::handleSelfInfo(const Value& msg) {
  if (isOk(msg)) {
    didLoginSuccessful();
  } else {
    didLoginFailed(8);
  }
}

void LoginController::handleSocketClose(const Value&) {
  // Only success is negative. A close after a failure still counts: a refused login (2) followed
  // by a close becomes 4, and the delay before the home screen starts again.
  if (outcome_ && *outcome_ < 0) return;  // logged in already: the home screen deals with it
  didLoginFailed(4);
}

// Unlike handleSocketClose, these three do not look at outcome_, so they replace even a success
// while the scene change is still waiting.
void LoginController::handleSocketFail(const Value&) { didLoginFailed(5); }
void LoginController::handleHttpFail(const Value&) { didLoginFailed(6); }
void LoginController::handleNetworkStatus(const Value&) { didLoginFailed(7); }

// ---- the two ways out

void LoginController::didLoginFailed(int code) {
  outcome_ = code;
  const bool single = sceneServices().onlineSwitch(kConfigSingleOpen);
  finish(
      Value::map({{"failedCode", code}, {"toast", std::string(single ? kToastOfflineOnlySingle : kToastOfflineOnly)}}));
}

void LoginController::didLoginSuccessful() {
  outcome_ = -1;
  finish(Value());
}

void LoginController::finish(Value homeParams) {
  // Must come before the new actions are scheduled: it removes the time-out and any entry an
  // earlier outcome left waiting, and later it would remove the new ones as well.
  stopAllActions();
  setProgress(1.0, kOutcomeBarSeconds);
  std::weak_ptr<LoginController> weak = weakSelfAs<LoginController>();
  performWithDelay(
      *this,
      [weak, homeParams = std::move(homeParams)] {
        auto self = weak.lock();
        if (!self) return;
        // Tested when the delay ends, not when the outcome came. If the gate is closed, no further
        // timer runs, and the entry waits for privacyPolicyAlertDidClickAgree.
        if (self->isNeedAgreePrivacyPolicy()) {
          self->pendingHome_ = homeParams;
          return;
        }
        self->enterHome(homeParams);
      },
      kSceneChangeDelay);
}

void LoginController::enterHome(const Value& homeParams) {
  // Cleared first, so a second click on agree finds nothing pending and does not enter the scene
  // twice.
  pendingHome_.reset();
  sceneServices().enterScene("HomeScene", homeParams, false);
}

void LoginController::privacyPolicyAlertDidClickAgree(AlertLayerBase&) {
  // Before any outcome the stored agreement opens the gate and the outcome changes the scene.
  if (!pendingHome_) return;
  // A copy is needed: enterHome takes a reference and resets pendingHome_ before using it, so
  // passing the member itself would leave the reference dangling.
  const Value params = *pendingHome_;
  enterHome(params);
}

}  // namespace mj
