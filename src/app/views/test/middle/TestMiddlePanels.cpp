/*
 * Builds the panels that try out the device bridge by hand: device data, payment, sharing,
 * analytics, web views, the clipboard and push. The plain ones derive from a shared column layout,
 * whose init must run first because it sets the height at which addButton starts. Most handlers
 * make one bridge call and toast its outcome. The push panel also works the other way round: it
 * requests the tag lists, and message events bring the answers back to its labels while the panel
 * is entered.
 */
#include "app/views/test/middle/TestMiddlePanels.h"

#include "app/GlobalMgr.h"
#include "app/configs/BuildConfig.h"
#include "app/configs/ButtonIdConfig.h"
#include "app/configs/SettingKeyConfig.h"
#include "app/controllers/ControllerBase.h"
#include "app/engineExt/DisplayFactories.h"
#include "app/models/pay/PayManager.h"
#include "app/uikit/ButtonHelper.h"
#include "app/uikit/NormalAlertLayer.h"
#include "app/uikit/RZButton.h"
#include "app/uikit/UiKit.h"
#include "app/utils/Log.h"
#include "app/utils/Stores.h"
#include "app/utils/bridge/AppMiddleEvents.h"
#include "engine/files/FileUtils.h"
#include "engine/nodes/Label.h"
#include "engine/widgets/EditBox.h"

namespace mj {

namespace {

constexpr float kButtonGap = 50.0f;
// The captions of the call button and the payment buttons spell this number out as text, so they
// need changing together with it.
constexpr std::int64_t kTestUid = 1000000;

// Any name other than these two exact lowercase ones counts as desktop, an empty name included.
bool onDesktop() {
  const std::string_view platform = gAppMiddleMgr().platformName();
  return platform != "android" && platform != "ios";
}

}  // namespace

// ---- the column of buttons

void TestMiddleButtonsLayer::init() {
  TestLayerBase::init();
  addSecondBackdrop();
  // Derived inits call this one before addButton, since this line sets where their first button
  // goes.
  nextY_ = screenSize().height - kTitleBand - 20.0f;
  if (onDesktop()) {
    place(newLabel(kDesktopNote, 22.0f, {255, 160, 120}), 20.0f, 20.0f, {0.0f, 0.0f})->setName("desktopNote");
  }
}

// Adds a button at nextY_ and moves nextY_ down by 50: if the first button is at 600, the third is
// at 500. There is no check against the lower edge. The handler must not be an empty
// std::function, because the click calls it unchecked and that would throw.
std::shared_ptr<RZButton> TestMiddleButtonsLayer::addButton(const std::string& title, std::function<void()> handler) {
  auto button = place(newButton(title, 32.0f), 40.0f, nextY_);
  button->setName(title);
  button->setClickedListener([handler = std::move(handler)](RZButton&) { handler(); });
  buttons_.push_back(button);
  nextY_ -= kButtonGap;
  return button;
}

// ---- device

std::string TestMiddleDeviceLayer::deviceInfoText() {
  AppMiddleMgr& d = gAppMiddleMgr();
  // Each field starts on its own line. The channel, operator and network type come as numbers and
  // need to_string before they can be joined to text.
  return "\nchannelId=" + std::to_string(d.device_getChannelId()) + "\nIMEI=" + d.device_getIMEI() +
         "\nudid=" + d.device_getUDID() + "\nuuid=" + d.device_getUUID() + "\nappName=" + d.app_getAppName() +
         "\npackageName=" + d.app_getPackageName() + "\noperator=" + std::to_string(d.device_getOperator()) +
         "\nApnType=" + std::to_string(d.device_getApnType()) + "\ndeviceName=" + d.device_getDeviceName() +
         "\ndeviceInfo=" + d.device_getDeviceInfo() + "\nuserDataSavePath=" + d.device_getUserDataSavePath();
}

// The device data is read once, when the panel is built; the dialog does not follow later changes.
void TestMiddleDeviceLayer::init() {
  TestMiddleButtonsLayer::init();
  addButton(std::string("拨打电话（ID100万，") + kServiceNumber + "）", [] {
    if (!gAppMiddleMgr().device_callService(kTestUid, kServiceNumber)) toast("不支持拨打电话");
  });
  addButton("上传头像", [] {
    if (!gAppMiddleMgr().device_camera()) toast("不支持上传头像");
  });
  addButton("震动（记得开启震动）", [] { gAppMiddleMgr().device_vibrate(1); });
  AlertData data;
  data.title = "基础数据";
  data.msg = deviceInfoText();
  data.alignment = "左对齐";
  data.needCloseBtn = true;
  auto dialog = NormalAlertLayer::create(std::move(data));
  dialog->setName("deviceInfo");
  // Its close button hides it (the panel is its target and leaves the closing to it).
  dialog->setTarget(selfAs<TestMiddleDeviceLayer>());
  // The high order puts the dialog above the buttons, so it is the first thing seen on entering.
  addChild(dialog, 50);
}

// ---- payment

void TestMiddlePayLayer::init() {
  TestMiddleButtonsLayer::init();
  struct PayButton {
    int type;
    const char* name;
    const char* unsupported;
  };
  // The type is what pay_pay receives and what the caption shows. The last text is toasted when no
  // order comes back.
  const PayButton buttons[] = {{1, "短信支付", "不支持短信支付"},
                               {2, "支付宝支付", "不支持支付宝支付"},
                               {4, "微信宝支付", "不支持微信支付"},
                               {8, "手机银行支付", "不支持手机银行支付"},
                               {16, "其他方式支付", "不支持其他方式支付"}};
  std::weak_ptr<TestMiddlePayLayer> weak = selfAs<TestMiddlePayLayer>();
  for (const PayButton& b : buttons) {
    // For the first row this reads "短信支付(1000000, 1, 1, 1, 测试商品)": uid, the two fixed ones, type
    // and goods name, matching what pay() sends.
    const std::string caption = std::string(b.name) + "(1000000, 1, 1, " + std::to_string(b.type) + ", 测试商品)";
    // `b` refers into an array that is gone after init, so the handler keeps its own copies of the
    // type and the text.
    const int type = b.type;
    const std::string unsupported = b.unsupported;
    // The weak pointer avoids a cycle, because the panel holds the button that holds this handler.
    addButton(caption, [weak, type, unsupported] {
      if (auto self = weak.lock()) self->pay(type, unsupported);
    });
  }
}

void TestMiddlePayLayer::pay(int payType, const std::string& unsupported) {
  // Fetched anew for each press, so no number is kept in the panel between two attempts.
  const std::int64_t rand = gMgr().getPayManager().getOrderRandNum();
  const std::string order = gAppMiddleMgr().pay_pay(kTestUid, 1, 1, payType, "测试商品", "", rand, 0, "");
  // An empty order string is the only failure seen here. A returned order means the request was
  // taken, not that the payment was completed, and it is not followed further.
  if (order.empty()) toast(unsupported);
}

// ---- sharing and packages

std::string TestMiddleShareLayer::thumbnailPath() {
  return eng::FileUtils::instance().fullPathForFilename("image/logo/logo_2.png");
}

std::string TestMiddleShareLayer::testPackageUrl() {
  // Put together at each press of the install button, so it uses the endpoint in force at that
  // time.
  return "http://" + serverEndpoints().DownloadBaseUrl + "/kolt/test/test_package.apk";
}

void TestMiddleShareLayer::init() {
  TestMiddleButtonsLayer::init();
  // A failed share toasts only while the target app is there; a missing app is answered by the
  // bridge itself.
  const auto failedWhileInstalled = [](const ShareAnswer& a) { return !a.success && a.appInstalled.value_or(false); };
  // Only caption text. The calls below pass their own literals, so a changed argument has to be
  // changed in both places.
  const std::string linkArgs = "(example, Test title, Test description, fileName";
  // The check is captured by value because the local is gone when the button is pressed. An answer
  // that leaves appInstalled unset counts as not installed and raises no toast here.
  addButton("分享文本到微信(Test share text, 1)", [failedWhileInstalled] {
    if (failedWhileInstalled(gAppMiddleMgr().share_text2WX("Test share text", 1))) toast("不支持分享文本到微信");
  });
  // The picture is not sent from here: the current controller shares its screen, and without a
  // controller the press does nothing.
  addButton("分享图片到微信(fileName, 1)", [] {
    if (auto controller = ControllerBase::current()) controller->shareScreenToWX();
  });
  addButton("分享链接到微信" + linkArgs + ", 1)", [failedWhileInstalled] {
    const ShareAnswer a = gAppMiddleMgr().share_web2WX(kTestLink, "Test title", "Test description", thumbnailPath(), 1);
    if (failedWhileInstalled(a)) toast("不支持分享链接到微信");
  });
  addButton("分享链接到QQ好友" + linkArgs + ")", [failedWhileInstalled] {
    const ShareAnswer a = gAppMiddleMgr().share_web2QQ(kTestLink, "Test title", "Test description", thumbnailPath());
    if (failedWhileInstalled(a)) toast("不支持分享链接到QQ好友");
  });
  addButton("分享链接到QQ空间" + linkArgs + ")", [failedWhileInstalled] {
    const ShareAnswer a = gAppMiddleMgr().share_web2QZone(kTestLink, "Test title", "Test description", thumbnailPath());
    if (failedWhileInstalled(a)) toast("不支持分享链接到QQ空间");
  });
  // Toasts only when the bridge refuses; an accepted install gives no message from this panel.
  addButton("安装apk", [] {
    if (!gAppMiddleMgr().apk_install(testPackageUrl(), kPackageId)) toast("不支持安装");
  });
  addButton("检测是否安装apk", [] { toast(gAppMiddleMgr().apk_checkInstall(kPackageId) ? "true" : "false"); });
}

// ---- analytics

void TestMiddleStLayer::init() {
  TestMiddleButtonsLayer::init();
  const std::string source = std::to_string(kTestSource);
  // `this` is needed only while init adds the buttons. The stored handler keeps just the name and
  // the call, so it holds no reference to the panel. The toast names the call after it returns and
  // says nothing about whether the event was accepted.
  const auto st = [this](const std::string& caption, const char* name, std::function<void(AppMiddleMgr&)> call) {
    addButton(caption, [name, call = std::move(call)] {
      call(gAppMiddleMgr());
      toast(name);
    });
  };
  st("显示某页面开始(test_st_scene)", "st_beginLogPageView",
     [](AppMiddleMgr& b) { b.st_beginLogPageView("test_st_scene"); });
  st("显示某页面结束(test_st_scene)", "st_endLogPageView",
     [](AppMiddleMgr& b) { b.st_endLogPageView("test_st_scene"); });
  st("统计事件(test_eventId)", "st_event", [](AppMiddleMgr& b) { b.st_event("test_eventId"); });
  st("统计事件(test_eventId, 测试_label)", "st_event label",
     [](AppMiddleMgr& b) { b.st_event("test_eventId", "测试_label"); });
  // This button and the next send the same event id and label, so pressing them in turn makes one
  // timed pair. If one text changes, the other must follow.
  st("统计事件开始(test_eventId_time, 测试_label)", "st_beginEvent",
     [](AppMiddleMgr& b) { b.st_beginEvent("test_eventId_time", "测试_label"); });
  st("统计事件结束(test_eventId_time, 测试_label)", "st_endEvent",
     [](AppMiddleMgr& b) { b.st_endEvent("test_eventId_time", "测试_label"); });
  // The caption takes the source from the constant, while the other arguments are written out
  // twice, in the caption and in the call.
  st("统计付费(0.02, " + source + ", 测试道具, 2, 0.01)", "st_pay",
     [](AppMiddleMgr& b) { b.st_pay(0.02, kTestSource, "测试道具", 2, 0.01); });
  st("统计虚拟币购买(测试道具（虚拟币）, 2, 2)", "st_buy",
     [](AppMiddleMgr& b) { b.st_buy("测试道具（虚拟币）", 2, 2); });
  st("统计道具消耗(测试道具（消耗）, 2, 2)", "st_use", [](AppMiddleMgr& b) { b.st_use("测试道具（消耗）", 2, 2); });
  st("统计道具奖励(测试奖励道具, 2, 2, " + source + ")", "st_bonus",
     [](AppMiddleMgr& b) { b.st_bonus("测试奖励道具", 2, 2, kTestSource); });
  st("统计等级(1)", "st_setUserLevel", [](AppMiddleMgr& b) { b.st_setUserLevel(1); });
  st("统计玩家账号(123, 111)", "st_onProfileSignIn", [](AppMiddleMgr& b) { b.st_onProfileSignIn("123", "111"); });
}

// ---- web view

void TestMiddleWebViewLayer::init() {
  TestLayerBase::init();
  addSecondBackdrop();
  const eng::Size screen = screenSize();
  const auto self = selfAs<TestMiddleWebViewLayer>();
  // Ends 480 before the right edge (40 + width - 520), which leaves a gap of 40 before the first
  // button. A title inside the input may take part of that width.
  url_ = place(newInput("网址", screen.width - 520.0f, TestMiddleShareLayer::kTestLink), 40.0f,
               screen.height - kTitleBand - 30.0f, {0.0f, 0.5f});
  url_->setName("webUrl");
  float x = screen.width - 440.0f;
  // The pairs tie each title to a member function, and x moves on by the real width of each
  // button, so longer captions do not overlap.
  for (auto [title, handler] : {std::pair{"新建", &TestMiddleWebViewLayer::newOnClicked},
                                std::pair{"刷新Web", &TestMiddleWebViewLayer::reloadOnClicked},
                                std::pair{"移除Web", &TestMiddleWebViewLayer::removeOnClicked}}) {
    auto button = place(newButton(title, 32.0f), x, screen.height - kTitleBand - 30.0f);
    button->setName(title);
    onClick(*button, self, handler);
    x += button->getContentSize().width + 30.0f;
  }
  if (onDesktop())
    place(newLabel(kNoWebView, 26.0f, {255, 160, 120}), 40.0f, screen.height / 2.0f)->setName("noWebView");
}

// Adds one more view on each press. All get the same place and order, so several of them lie on
// top of each other.
void TestMiddleWebViewLayer::newOnClicked() {
  // Only the phones' engines make a web view; elsewhere nothing is made.
  auto view = newWebView();
  if (!view) return;
  const eng::Size screen = screenSize();
  // On a 1280 x 720 area the view is 1024 x 576 with its centre at y = 320, so it spans y from 32
  // to 608 and leaves more room above it for the input and the buttons.
  view->setContentSize({screen.width * 0.8f, screen.height * 0.8f});
  view->setAnchorPoint({0.5f, 0.5f});
  view->setPosition(screen.width / 2.0f, screen.height / 2.0f - 40.0f);
  addChild(view, 10);
  print_app("onWebViewShouldStartLoading, url is " + url_->getText());
  // Kept in the order of creation, which lets removeOnClicked take away the newest one first.
  webViews_.push_back(view);
}

void TestMiddleWebViewLayer::reloadOnClicked() {
  if (webViews_.empty()) return;
  print_app("onWebViewShouldStartLoading, url is " + url_->getText());
}

void TestMiddleWebViewLayer::removeOnClicked() {
  // back() and pop_back() on an empty vector are undefined, so this check must stay ahead of them.
  if (webViews_.empty()) return;
  // The view has to leave both holders, the node tree and the vector; dropping only the vector's
  // pointer would leave it on the screen.
  webViews_.back()->removeFromParent();
  webViews_.pop_back();
}

// ---- clipboard

void TestPasteboardLayer::init() {
  TestLayerBase::init();
  addSecondBackdrop();
  const eng::Size screen = screenSize();
  // This label is the panel's only store of the text: it starts empty, pasting fills it and
  // copying reads it. A copy before the first paste therefore sends an empty string.
  text_ = eng::Label::createWithSystemFont("", "Arial", 24.0f, {screen.width - 80.0f, 0.0f},
                                           eng::TextHAlignment::Center, eng::TextVAlignment::Center);
  text_->setName("pasteText");
  place(text_, screen.width / 2.0f, screen.height / 2.0f + 120.0f, {0.5f, 0.5f});
  const auto self = selfAs<TestPasteboardLayer>();
  auto copy = ButtonHelper::createButtonWithType(kGreenButton, ButtonTitle("拷贝上面的文字到粘贴板"));
  copy->setName("copyText");
  place(copy, screen.width / 2.0f, screen.height / 2.0f, {0.5f, 0.5f});
  onClick(*copy, self, &TestPasteboardLayer::copyOnClicked);
  auto paste = ButtonHelper::createButtonWithType(kGreenButton, ButtonTitle("粘贴板的文字到上面展示"));
  paste->setName("pasteTextButton");
  place(paste, screen.width / 2.0f, screen.height / 2.0f - 110.0f, {0.5f, 0.5f});
  onClick(*paste, self, &TestPasteboardLayer::pasteOnClicked);
}

void TestPasteboardLayer::copyOnClicked() {
  toast(gAppMiddleMgr().device_copyString(text_->getString()) ? "拷贝成功！" : "拷贝失败！");
}

void TestPasteboardLayer::pasteOnClicked() {
  // Replaces the shown text completely. The toast follows in any case, also when the clipboard
  // gave an empty string.
  text_->setString(gAppMiddleMgr().device_getPasteString());
  toast("粘贴完成！");
}

// ---- push

std::shared_ptr<TestInputButtonGroupNode> TestPushLayer::newInputButtonGroupNode(
    const std::string& title, float width, const std::string& text, const std::string& first,
    TestInputButtonGroupNode::Handler firstHandler, const std::string& second,
    TestInputButtonGroupNode::Handler secondHandler) {
  // Builds an input followed by up to two buttons whose handlers receive the input's edit box. An
  // empty caption leaves that button out, as in the token row, which has only the copy button.
  auto group = makeView<TestInputButtonGroupNode>();
  group->input_ = newInput(title, width, text);
  group->input_->setName("groupInput");
  group->addChild(group->input_);
  float x = group->input_->getContentSize().width + 20.0f;
  // The group holds both the input and the buttons, so the buttons' listeners refer to the input
  // weakly and check that it is still there.
  std::weak_ptr<TestInputNode> input = group->input_;
  for (auto [caption, handler] : {std::pair{first, firstHandler}, std::pair{second, secondHandler}}) {
    if (caption.empty()) continue;
    auto button = newButton(caption, 28.0f);
    button->setName(caption);
    button->setAnchorPoint({0.0f, 0.5f});
    button->setPosition(x, TestInputNode::kHeight / 2.0f);
    // The init capture is needed because C++17 does not allow a structured binding to be captured
    // by its plain name.
    button->setClickedListener([input, handler = handler](RZButton&) {
      auto node = input.lock();
      if (node && node->getInput() && handler) handler(*node->getInput());
    });
    group->addChild(button);
    group->buttons.push_back(button);
    x += button->getContentSize().width + 20.0f;
  }
  // x already stands 20 past the last button, so the width includes that gap. The hints beside the
  // tag rows rely on it for their distance.
  group->setContentSize({x, TestInputNode::kHeight});
  return group;
}

void TestPushLayer::init() {
  TestLayerBase::init();
  addSecondBackdrop();
  const eng::Size screen = screenSize();
  std::weak_ptr<TestPushLayer> weak = selfAs<TestPushLayer>();
  // Turns a member function into a handler that locks the panel first. The result holds copies of
  // the weak pointer and the method, so it may outlive init.
  const auto call = [weak](void (TestPushLayer::*method)(eng::EditBox&)) {
    return [weak, method](eng::EditBox& box) {
      if (auto self = weak.lock()) ((*self).*method)(box);
    };
  };
  // Does the same for a bridge operation and sends it through tagOperation, so the four tag
  // buttons share one check for empty input.
  const auto tag = [weak](void (AppMiddleMgr::*operation)(std::string_view)) {
    return [weak, operation](eng::EditBox& box) {
      if (auto self = weak.lock()) self->tagOperation(box, operation);
    };
  };
  const std::string token = gAppMiddleMgr().device_getPushToken();
  float y = screen.height - kTitleBand - 10.0f;
  const float step = 52.0f;
  token_ = newInputButtonGroupNode("设备码", 600.0f, token.empty() ? std::string(kNoToken) : token, "复制",
                                   call(&TestPushLayer::copyToken));
  place(token_, 40.0f, y, {0.0f, 0.5f})->setName("pushToken");
  y -= step;
  // The alias line only shows the stored uid as it was when the panel was built; nothing here
  // sends an alias.
  place(newLabel("别名：" + getValue(kUid).toString() + "（别名会在注册登录账号时候设置）", 24.0f, kTestWhite), 40.0f,
        y)
      ->setName("pushAlias");
  y -= step;
  // Stays at this text until the answer to a list request reaches handleResult.
  tagsLabel_ = place(newLabel("已有普通标签：无", 24.0f, {255, 255, 0}), 40.0f, y);
  tagsLabel_->setName("pushTags");
  y -= step;
  tags_ = newInputButtonGroupNode("操作普通标签", 300.0f, "", "添加", tag(&AppMiddleMgr::device_addPushTags), "删除",
                                  tag(&AppMiddleMgr::device_deletePushTags));
  place(tags_, 40.0f, y, {0.0f, 0.5f})->setName("pushTagGroup");
  place(newLabel("（例如：云杉 或者 云杉,王者,钻石）", 20.0f, kTestWhite), 40.0f + tags_->getContentSize().width, y);
  y -= step;
  weightedLabel_ = place(newLabel("已有权重标签：无", 24.0f, {255, 255, 0}), 40.0f, y);
  weightedLabel_->setName("pushWeightedTags");
  y -= step;
  weighted_ =
      newInputButtonGroupNode("操作权重标签", 300.0f, "", "添加", tag(&AppMiddleMgr::device_addPushWeightedTags),
                              "删除", tag(&AppMiddleMgr::device_deletePushWeightedTags));
  place(weighted_, 40.0f, y, {0.0f, 0.5f})->setName("pushWeightedGroup");
  place(newLabel("（例如：云杉=10 或者 云杉=-10,王者=0,钻石=10）", 20.0f, kTestWhite),
        40.0f + weighted_->getContentSize().width, y);
  y -= step;
  title_ = place(newInput("标题", 300.0f, "测试"), 40.0f, y, {0.0f, 0.5f});
  title_->setName("pushTitle");
  y -= step;
  content_ = place(newInput("内容", 600.0f, "这是一条来自云杉麻将的本地推送测试"), 40.0f, y, {0.0f, 0.5f});
  content_->setName("pushContent");
  y -= step;
  delay_ = place(newInput("延时（秒）", 150.0f, "60"), 40.0f, y, {0.0f, 0.5f});
  delay_->setName("pushDelay");
  y -= step;
  auto push = place(newButton("推送本地消息", 28.0f), 40.0f, y);
  onClick(*push, selfAs<TestPushLayer>(), &TestPushLayer::pushLocalOnClicked);
  auto clear = place(newButton("清理本地消息", 28.0f), 300.0f, y);
  onClick(*clear, selfAs<TestPushLayer>(), &TestPushLayer::clearLocalOnClicked);
  if (onDesktop()) {
    place(newLabel(TestMiddleButtonsLayer::kDesktopNote, 20.0f, {255, 160, 120}), 560.0f, y)->setName("desktopNote");
  }
  // Sent at once: an answer that arrives before the listeners are registered is not seen.
  gAppMiddleMgr().device_getPushTags();
  gAppMiddleMgr().device_getPushWeightedTags();
}

void TestPushLayer::onEnterTransitionFinish() {
  TestLayerBase::onEnterTransitionFinish();
  // Each lambda copies its event name, because handleResult tells the six answers apart by it
  // alone. The bare `this` is good only until the unregistering in onExitTransitionStart.
  for (std::string_view event :
       {kMiddlePushGetTagsResult, kMiddlePushAddTagsResult, kMiddlePushDeleteTagsResult,
        kMiddlePushGetWeightedTagsResult, kMiddlePushAddWeightedTagsResult, kMiddlePushDeleteWeightedTagsResult}) {
    regMsg(
        *this, [this, event](const MsgEvent& e) { handleResult(event, e.msg); }, event);
  }
}

void TestPushLayer::onExitTransitionStart() {
  // Ends the use of the bare `this` in the handlers, so a late answer finds no listener.
  unregAllMsg(*this);
  TestLayerBase::onExitTransitionStart();
}

void TestPushLayer::copyToken(eng::EditBox& box) {
  if (box.getText().empty()) return toast("没有复制内容");
  gAppMiddleMgr().device_copyString(box.getText());
}

// Sends the typed text on as it is: several tags in one line, or a pair such as "云杉=10", reach the
// bridge unsplit and without a check of their form.
void TestPushLayer::tagOperation(eng::EditBox& box, void (AppMiddleMgr::*operation)(std::string_view)) {
  if (box.getText().empty()) return toast("请先输入标签");
  (gAppMiddleMgr().*operation)(box.getText());
}

void TestPushLayer::pushLocalOnClicked() {
  const std::string title = title_->getText();
  const std::string content = content_->getText();
  const std::string delay = delay_->getText();
  // The fields are checked from top to bottom and only the first empty one is named, so nothing is
  // scheduled until all three are filled.
  if (title.empty()) return toast("请先输入标题");
  if (content.empty()) return toast("请先输入内容");
  if (delay.empty()) return toast("请先输入延时");
  print_app("root:pushLocalOnClicked " + title + " " + content + " " + delay);
  // A delay that is no number schedules at once (0 seconds).
  const double seconds = Value(delay).toNumber().value_or(0.0);
  toast(gAppMiddleMgr().device_notification(title, content, seconds) ? "推送本地消息成功" : "推送本地消息失败");
}

void TestPushLayer::clearLocalOnClicked() {
  // Toasts only on failure; a successful clearing is silent.
  if (!gAppMiddleMgr().device_clearAllNotification()) toast("清理本地消息失败");
}

// Answers to a list request write the label, while answers to adding or deleting toast and then
// request the list again. That request comes back as the matching list event, whose branch asks
// for nothing more, so the chain ends there. A missing code reads as 0 and counts as failed.
void TestPushLayer::handleResult(std::string_view event, const Value& data) {
  const bool ok = data["code"].asInt(0) == 200;
  const std::string msg = data["msg"].toString();
  // The bridge's message goes to the log only on failure; the toast always shows one of the two
  // fixed texts.
  const auto result = [&](const char* done, const char* failed) {
    if (!ok) print_app("root:handleResult " + msg);
    toast(ok ? done : failed);
  };
  if (event == kMiddlePushGetTagsResult) {
    if (!ok) toast("获取普通标签列表失败");
    // Written on failure too, so the label then shows the message that came with the failed
    // answer.
    tagsLabel_->setString("普通标签列表：" + msg);
  } else if (event == kMiddlePushAddTagsResult) {
    result("添加普通标签成功", "添加普通标签失败");
    // Requested even after a failed change, so the label follows the bridge's list and not what
    // was typed.
    gAppMiddleMgr().device_getPushTags();
  } else if (event == kMiddlePushDeleteTagsResult) {
    result("删除普通标签成功", "删除普通标签失败");
    gAppMiddleMgr().device_getPushTags();
  } else if (event == kMiddlePushGetWeightedTagsResult) {
    if (!ok) toast("获取权重标签列表失败");
    weightedLabel_->setString("标签权重列表：" + msg);
  } else if (event == kMiddlePushAddWeightedTagsResult) {
    result("添加权重标签成功", "添加权重标签失败");
    // Plain and weighted tags are kept apart: a change of weighted tags refreshes only the
    // weighted label.
    gAppMiddleMgr().device_getPushWeightedTags();
  } else if (event == kMiddlePushDeleteWeightedTagsResult) {
    result("删除权重标签成功", "删除权重标签失败");
    gAppMiddleMgr().device_getPushWeightedTags();
  }
}

// Both getters read labels made in init and must not be called before it.
std::string TestPushLayer::getTagsText() const { return tagsLabel_->getString(); }
std::string TestPushLayer::getWeightedTagsText() const { return weightedLabel_->getString(); }

}  // namespace mj
