/*
 * Runs the screen that obtains a platform authorization before the app's own login. initRootLayer
 * stores the mode and builds layout, buttons and hint; once the enter transition ends, the scene
 * subscribes to the login answer and may start an authorization unasked. Requests leave through
 * authorizeSceneServices(), a replaceable set of functions shared by all instances, and outcomes
 * come back through the handleAuthorize... overrides, which end in authorizeSucceeded or
 * authorizeFailed. Both hide the overlay, update the kept type and may schedule the change to the
 * login scene. The game's own account login takes another path: a form, then handleLoginAnswer,
 * then home.
 */
#include "app/views/authorize/AuthorizeScene.h"

#include <cstdio>

#include "app/GlobalMgr.h"
#include "app/UpdateAgentFix.h"
#include "app/configs/AlertIdConfig.h"
#include "app/configs/SettingKeyConfig.h"
#include "app/controllers/SceneServices.h"
#include "app/controllers/home/HomeDialogProtocals.h"
#include "app/engineExt/DisplayFactories.h"
#include "app/models/authorize/AuthorizeManager.h"
#include "app/models/st/STManager.h"
#include "app/models/tip/TipManager.h"
#include "app/scenes/root/AlertRootLayer.h"
#include "app/scenes/root/LoadingRootLayer.h"
#include "app/scenes/root/ToastRootLayer.h"
#include "app/uikit/ButtonHelper.h"
#include "app/uikit/LoadingBackground.h"
#include "app/uikit/UiKit.h"
#include "app/utils/Log.h"
#include "app/utils/SeamFill.h"
#include "app/utils/Stores.h"
#include "app/utils/UmengConfig.h"
#include "app/views/login/LoginHelpAlertLayer.h"
#include "engine/actions/Actions.h"
#include "engine/layout/Layout.h"
#include "engine/nodes/Sprite.h"

namespace mj {
namespace {

// The lambdas call gMgr() when they are invoked, not when the set is built, so building the
// defaults touches no manager.
AuthorizeSceneServices defaultAuthorizeSceneServices() {
  AuthorizeSceneServices s;
  s.typeList = [] { return gMgr().getAuthorizeManager().getAuthorizeTypeList(); };
  s.noGuestTypeList = [] { return gMgr().getAuthorizeManager().getNoYoukeAuthorizeTypeList(); };
  s.waitLogin = [] { return gMgr().getAuthorizeManager().getWaitLogin(); };
  s.lastSuccessType = [] { return gMgr().getAuthorizeManager().getLastSuccessType(); };
  s.setLastSuccessType = [](std::optional<std::int64_t> type) {
    gMgr().getAuthorizeManager().setLastSuccessType(type);
  };
  s.authorizeLoginWithType = [](int type) { gMgr().getAuthorizeManager().authorizeLoginWithType(type); };
  s.isAgreePrivacyPolicy = [] { return getValue(kIsAgreePrivacyPolicy, false).asBool(); };
  s.reportBegan = [](const std::string& text) { gRZSTMgr().stLEAuthorizeBegan(Value(text)); };
  s.reportFinished = [](const std::string& text) { gRZSTMgr().stLEAuthorizeFinished(Value(text)); };
  return s;
}

// Built on first use and later assigned in place, so a reference taken before
// setAuthorizeSceneServices stays valid and sees the replaced functions.
AuthorizeSceneServices& storage() {
  static AuthorizeSceneServices services = defaultAuthorizeSceneServices();
  return services;
}

// The screen's controller: the plain one, answering also the account-switch form of the game's
// own account login through the same component as the home screen.
class AuthorizeController : public ControllerBase,
                            public SwitchAccountConfirmClicked,
                            public SwitchAccountCancelClicked {
 public:
  using ControllerBase::ControllerBase;
  // The handler is looked up by interface and method name among what the components export, so the
  // string must match the method. If nothing is exported under it, the press does nothing.
  // makeController has to add the component that answers.
  void switchAccountConfirmClicked(AlertLayerBase& form, const std::string& account,
                                   const std::string& password) override {
    if (auto* c = exported<SwitchAccountConfirmClicked>("switchAccountConfirmClicked"))
      c->switchAccountConfirmClicked(form, account, password);
  }
  void switchAccountCancelClicked(AlertLayerBase& form) override {
    if (auto* c = exported<SwitchAccountCancelClicked>("switchAccountCancelClicked"))
      c->switchAccountCancelClicked(form);
  }
};

}  // namespace

AuthorizeSceneServices& authorizeSceneServices() { return storage(); }

// Pairs each member with its default before the set is stored, so a caller can bind just the
// functions it wants to replace. A member added to the struct needs a line here and one in
// defaultAuthorizeSceneServices, because calling an empty std::function throws.
void setAuthorizeSceneServices(AuthorizeSceneServices given) {
  AuthorizeSceneServices d = defaultAuthorizeSceneServices();
  fillUnbound(given.typeList, d.typeList);
  fillUnbound(given.noGuestTypeList, d.noGuestTypeList);
  fillUnbound(given.waitLogin, d.waitLogin);
  fillUnbound(given.lastSuccessType, d.lastSuccessType);
  fillUnbound(given.setLastSuccessType, d.setLastSuccessType);
  fillUnbound(given.authorizeLoginWithType, d.authorizeLoginWithType);
  fillUnbound(given.isAgreePrivacyPolicy, d.isAgreePrivacyPolicy);
  fillUnbound(given.reportBegan, d.reportBegan);
  fillUnbound(given.reportFinished, d.reportFinished);
  storage() = std::move(given);
}

// One flag for the whole process, returned by reference so that onEnterTransitionFinish can clear
// it. A second scene instance in the same run therefore doesn't count as a first entry.
bool& AuthorizeScene::firstEntry() {
  static bool first = true;
  return first;
}

AuthorizeScene::AuthorizeScene(std::string name) : SceneBase(std::move(name)) {}

std::shared_ptr<ControllerBase> AuthorizeScene::makeController(const Value& params) {
  auto controller = ControllerBase::create<AuthorizeController>(params);
  // No reconnecting and no network-error dialogs on this screen; the feedback dialog is
  // answered here.
  controller->setNeedShowNetworkError(false).setEnableAutoLogin(false);
  controller->addComponent(std::make_shared<FeedbackAlertProtocal>());
  // The account-switch form of the game's own account login.
  controller->addComponent(std::make_shared<LoginAlertProtocal>());
  return controller;
}

// Spreads n centres evenly around the middle of the row. For three buttons in a row 1000 wide, d
// is 284 and the centres are 216, 500 and 784; for two they are 313 and 687. A single button has d
// 0 and sits at 500. With n 0 the loop body never runs, so the unsigned n - 1 is not evaluated and
// the result is empty.
std::vector<float> AuthorizeScene::buttonCentres(std::size_t n, float rowWidth) {
  // One to four types are offered; a longer list keeps the four-button spacing.
  const float d = n == 2 ? 374.0f : n == 3 ? 284.0f : n >= 4 ? 244.0f : 0.0f;
  std::vector<float> xs;
  for (std::size_t i = 0; i < n; ++i)
    xs.push_back(rowWidth / 2.0f - d * static_cast<float>(n - 1) / 2.0f + static_cast<float>(i) * d);
  return xs;
}

void AuthorizeScene::initRootLayer(const Value& params) {
  // A missing or non-numeric mode counts as 0, which keeps the player on this screen after a
  // failure; authorizeFailed is where the value matters.
  mode_ = params["mode"].isNumber() ? static_cast<int>(params["mode"].asInt()) : 0;
  buildScreen();
}

void AuthorizeScene::buildScreen() {
  const eng::Size screen = screenSize();
  // The layout's loading hand names a frame of its own sheet: loaded first, or the layout is
  // refused whole when the screen is entered after the sheets were let go (from home, say).
  addPlist(LoadingBackgroundMediator::kHandSheet);
  eng::LayoutResult layout = eng::LayoutLoader::load(kLayout);
  layout_ = layout.root;
  layout_->setContentSize(screen);
  addChild(layout_, -1);
  if (auto bg = eng::findNodeByName(*layout_, "Panel_bg")) {
    LoadingBackgroundInputs inputs;
    inputs.appVersion = sceneServices().appVersion();
    inputs.resVersion = sceneServices().resVersion();
    if (auto tips = gMgr().getTipManager().getAllTipString()) inputs.tips = std::move(*tips);
    // The scene has to hold the mediator, as nothing else here keeps it. The member is a
    // shared_ptr<void>, which still destroys the object correctly because the deleter is fixed
    // when make_shared creates it.
    loadingBackground_ = std::make_shared<LoadingBackgroundMediator>(bg, std::move(inputs));
  }
  const AuthorizeSceneServices& s = authorizeSceneServices();
  // The policy dialog needs both the online switch on and no stored agreement. It doesn't stop the
  // building: the buttons are created behind it either way.
  if (sceneServices().onlineSwitch(kConfigPrivacyPolicyOpen) && !s.isAgreePrivacyPolicy()) {
    if (auto controller = getController(); controller && controller->getAlertRootLayer())
      controller->getAlertRootLayer()->showPrivacyPolicyAlertLayer();
  }
  hint_ = eng::findNodeByName(*layout_, "Sprite_hint");
  if (hint_) {
    hint_->setVisible(false);
    std::weak_ptr<eng::Node> hint = hint_;
    // Show runs only after the delay has elapsed, so until then the bubble is hidden with an
    // action pending. Whoever hides it early must also stop that action, as the help button does.
    hint_->runAction(eng::Sequence::create({eng::DelayTime::create(kHintDelay), eng::Show::create()}));
  }
  // The listeners below capture this weak pointer. The scene owns the buttons and the buttons own
  // their listeners, so a shared pointer there would form a cycle and the scene would never be
  // freed. shared_from_this also requires that a shared_ptr already owns the scene, so this can't
  // move into the constructor.
  std::weak_ptr<AuthorizeScene> weak = std::static_pointer_cast<AuthorizeScene>(shared_from_this());
  // Swaps a placeholder node of the layout for a real button with the same parent, position and
  // z-order, so the layout file decides where it appears. The placeholder is hidden, not removed.
  // Without a node of that name the result is null, and so is the member it is assigned to.
  // Capturing this is fine here because the lambda is called only while buildScreen runs; the
  // action passed in outlives it and must hold the weak pointer.
  auto replaceButton = [this](const char* name, std::function<void()> action) -> std::shared_ptr<RZButton> {
    auto place = eng::findNodeByName(*layout_, name);
    if (!place) return nullptr;
    auto button = ButtonHelper::createScaleButton(
        newSprite(place->getName() == "Button_kefu" ? "#auth_btn_kefu.png" : "#auth_btn_help.png"));
    button->setAnchorPoint({0.5f, 0.5f});
    button->setPosition(place->getPosition());
    button->setClickedListener([action = std::move(action)](RZButton&) { action(); });
    place->getParent()->addChild(button, place->getLocalZOrder());
    place->setVisible(false);
    return button;
  };
  kefu_ = replaceButton("Button_kefu", [weak] {
    auto self = weak.lock();
    if (!self) return;
    authorizeSceneServices().reportBegan("点击_客服");
    if (auto c = self->getController(); c && c->getAlertRootLayer()) c->getAlertRootLayer()->showFeedbackAlert();
  });
  help_ = replaceButton("Button_help", [weak] {
    auto self = weak.lock();
    if (!self) return;
    authorizeSceneServices().reportBegan("点击_帮助按钮");
    if (self->hint_) {
      // Cancels the pending Show as well. Without it, a press within the first 3 s would hide the
      // bubble and the delayed action would bring it back.
      self->hint_->stopAllActions();
      self->hint_->setVisible(false);
    }
    if (auto c = self->getController(); c && c->getAlertRootLayer())
      c->getAlertRootLayer()->showRegisteredView(LoginHelpAlertLayer::kViewPath, Value::map(), false);
  });
  // The list decides which buttons appear and in what order. If both lists are empty, types
  // becomes {0, -1}: the guest entry and the account login. With type list {0, 3} and no-guest
  // list {3} it stays {0, 3}, and no account login is added.
  std::vector<int> types = s.typeList();
  if (types.empty()) types = {0};
  if (s.noGuestTypeList().empty()) types.push_back(kAccountLoginTag);
  auto row = eng::findNodeByName(*layout_, "Panel_buttons");
  // Without the row panel the buttons are spread over the screen width, placed at height 150 and
  // added to the layout itself.
  const float rowWidth = row ? row->getContentSize().width : screen.width;
  const std::vector<float> xs = buttonCentres(types.size(), rowWidth);
  for (std::size_t i = 0; i < types.size(); ++i) {
    char picture[32];
    // The account login wears the picture of an account type ("账号登录").
    std::snprintf(picture, sizeof picture, "#auth_btn_%d.png", types[i] == kAccountLoginTag ? 1 : types[i]);
    auto button = ButtonHelper::createScaleButton(newSprite(picture), 0.93f);
    // The tag carries the type to btnOnClicked, which reads nothing else from the button.
    button->setTag(types[i]);
    if (types[i] == kAccountLoginTag) button->setName("accountLogin");
    button->setAnchorPoint({0.5f, 0.5f});
    button->setPosition(xs[i], row ? row->getContentSize().height / 2.0f : 150.0f);
    button->setClickedListener([weak](RZButton& b) {
      if (auto self = weak.lock()) self->btnOnClicked(b);
    });
    if (row) {
      row->addChild(button, 1);
    } else {
      layout_->addChild(button, 1);
    }
    buttons_.push_back(button);
  }
}

void AuthorizeScene::onEnterTransitionFinish() {
  SceneBase::onEnterTransitionFinish();
  std::weak_ptr<AuthorizeScene> weak = std::static_pointer_cast<AuthorizeScene>(shared_from_this());
  // The subscription starts only after the transition. It serves the account-switch form's login,
  // whose answer arrives on the bus, while platform outcomes come through the handleAuthorize...
  // methods.
  sceneServices().bus().regMsg(
      *this,
      [weak](const MsgEvent& event) {
        if (auto self = weak.lock()) self->handleLoginAnswer(event.msg);
      },
      "didResponseLogin");
  const AuthorizeSceneServices& s = authorizeSceneServices();
  // A login already under way gets just the overlay, and no second request is sent. This return
  // comes before the first-entry flag is cleared, so the next entry without a pending login still
  // counts as the first.
  if (s.waitLogin()) {
    showAuthorizeLoading();
    return;
  }
  std::optional<std::int64_t> type = s.lastSuccessType();
  std::size_t c = 0;
  // A kept type of 0 or below counts as none, so the guest entry is never requested automatically.
  // The first account type offered takes its place, and c records how many there were; with a
  // usable kept type c stays 0.
  if (!type || *type <= 0) {
    const std::vector<int> others = s.noGuestTypeList();
    type = others.empty() ? std::nullopt : std::optional<std::int64_t>(others.front());
    c = others.size();
  }
  const bool first = firstEntry();
  firstEntry() = false;
  // With no kept type and {3} offered, type 3 is requested on every entry that gets here. With {3,
  // 5} it is requested on the first entry only, as c is 2 later. A kept type 5 is likewise
  // requested on the first entry only, because c is 0.
  if (type && (first || c == 1)) {
    s.authorizeLoginWithType(static_cast<int>(*type));
    // Asked again after the request, so the overlay appears only if a login is now pending.
    if (s.waitLogin()) showAuthorizeLoading();
    s.reportBegan(std::string(first ? "启动_" : "") + "自动授权_" + std::to_string(*type));
  }
}

void AuthorizeScene::btnOnClicked(RZButton& button) {
  const int type = button.getTag();
  const AuthorizeSceneServices& s = authorizeSceneServices();
  // Reported before the branches, so guest and account-login presses are counted too, as types 0
  // and -1.
  s.reportBegan("点击_" + std::to_string(type));
  if (type == 0) {
    showLoginScene();
    return;
  }
  if (type == kAccountLoginTag) {
    if (auto c = getController(); c && c->getAlertRootLayer())
      c->getAlertRootLayer()->showRegisteredDialog(AlertId::kSwitchAccount, Value::map(), false);
    return;
  }
  // The overlay comes before the request. In the opposite order, an outcome delivered during the
  // call would hide nothing and the overlay would then appear after it.
  showAuthorizeLoading();
  s.authorizeLoginWithType(type);
}

void AuthorizeScene::showAuthorizeLoading() {
  LoadingOptions options;
  options.delayShowTime = 0.2;
  options.needBlock = true;
  options.text = "正在登录...";
  options.delayTime = 3.0;
  showLoading(options);
}

void AuthorizeScene::handleLoginAnswer(const Value& msg) {
  // An answer other than 200 leaves the form open and the scene unchanged, so the player can
  // correct the entry and try again.
  if (!msg["code"].isNumber() || msg["code"].asInt() != 200) return;
  if (auto c = getController()) {
    if (auto alerts = c->getAlertRootLayer()) alerts->popAllAlertLayer();
  }
  toast("登录成功");
  // The login goes on to the socket's entry from home, as after a switch on the home screen.
  sceneServices().enterScene("HomeScene", Value(), true);
}

void AuthorizeScene::showLoginScene() { sceneServices().enterScene("LoginScene", Value(), true); }

void AuthorizeScene::toast(const std::string& text) { addToast(text, kToastSeconds); }

void AuthorizeScene::goToLoginLater() {
  // The weak pointer lets the scene be left and freed during the delay; the callback then does
  // nothing.
  std::weak_ptr<AuthorizeScene> weak = std::static_pointer_cast<AuthorizeScene>(shared_from_this());
  performWithDelay(
      *this,
      [weak] {
        if (auto self = weak.lock()) self->showLoginScene();
      },
      kLoginSceneDelay);
}

void AuthorizeScene::authorizeSucceeded(int, const std::string&, int type) {
  hideLoading();
  toast("登录成功");
  // An answer without a numeric type stores 0 here, which the next entry treats as no kept type.
  authorizeSceneServices().setLastSuccessType(type);
  goToLoginLater();
}

// Takes the failure path with a fixed text, so a cancel also forgets the kept type and, in mode 1,
// moves on to the login scene.
void AuthorizeScene::authorizeCancelled(int code, const std::string&, int type) {
  authorizeFailed(code, "取消登录", type);
}

void AuthorizeScene::authorizeFailed(int, const std::string& text, int) {
  hideLoading();
  toast(text.empty() ? "授权失败" : text);
  authorizeSceneServices().setLastSuccessType(std::nullopt);
  if (mode_ == 1) goToLoginLater();
}

namespace {

struct AuthAnswer {
  int code = 0;
  std::string text;
  int type = 0;
};

// Reads the fields without trusting their presence: a missing or wrongly typed one becomes 0 or an
// empty string. A message without a code therefore ends as a failure with the default toast, since
// 0 is neither 200 nor 201.
AuthAnswer answerOf(const Value& msg) {
  AuthAnswer a;
  a.code = msg["code"].isNumber() ? static_cast<int>(msg["code"].asInt()) : 0;
  a.text = msg["msg"].isString() ? msg["msg"].str() : std::string();
  a.type = msg["authorizeType"].isNumber() ? static_cast<int>(msg["authorizeType"].asInt()) : 0;
  return a;
}

}  // namespace

void AuthorizeScene::handleAuthorizeFinished(const Value& msg) {
  const AuthAnswer a = answerOf(msg);
  // Reports text and type joined, such as "ok_3", then shares the dispatch with the account-switch
  // outcome, which sends no report of its own.
  authorizeSceneServices().reportFinished(a.text + "_" + std::to_string(a.type));
  handleAuthorizeSwitchAccountFinished(msg);
}

void AuthorizeScene::handleAuthorizeSwitchAccountFinished(const Value& msg) {
  const AuthAnswer a = answerOf(msg);
  if (a.code == 200) {
    authorizeSucceeded(a.code, a.text, a.type);
  } else if (a.code == 201) {
    authorizeCancelled(a.code, a.text, a.type);
  } else {
    authorizeFailed(a.code, a.text, a.type);
  }
}

// Doesn't look at the code: even a 200 is handled as a failure here.
void AuthorizeScene::handleAuthorizeExit(const Value& msg) {
  const AuthAnswer a = answerOf(msg);
  authorizeFailed(a.code, a.text, a.type);
}

}  // namespace mj
