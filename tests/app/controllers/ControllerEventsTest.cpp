// The bus events every controller answers, the award chain, the reconnect policy and the
// components' answers.

#include <gtest/gtest.h>

#include "../scenes/SceneTestSupport.h"
#include "app/configs/AlertIdConfig.h"
#include "app/configs/EventConfig.h"
#include "app/controllers/SceneControllers.h"

namespace mj::scenetest {
namespace {

// Registers a plain probe dialog for `id` for the test's length.
class DialogRegistration {
 public:
  // The factory captures this, so the object has to outlive any opening of a dialog with the id.
  // The lambda's parameter hides the member of the same name, which is why the member is written
  // as this->args.
  explicit DialogRegistration(std::int64_t id) : id_(id) {
    AlertRootLayer::registerDialog(id, [this](const Value& args) {
      this->args.push_back(args);
      return std::static_pointer_cast<AlertLayerBase>(makeView<ProbeDialog>(std::nullopt));
    });
  }
  // Hands over nullptr in place of the factory, which would otherwise keep a pointer to a
  // destroyed object.
  ~DialogRegistration() { AlertRootLayer::registerDialog(id_, nullptr); }
  // One entry for each dialog the factory built, with the arguments it was opened with. An empty
  // list therefore proves that the dialog was never opened.
  std::vector<Value> args;

 private:
  std::int64_t id_;
};

TEST_F(SceneTest, ATaskPushToastsItsContentOrTheWordTask) {
  auto c = enter("StoreScene");
  // The task carries an id but no text, so the expected toast is 恭喜！达成 followed by the general
  // word 任务.
  sendMsg("onPublishTask", Value::map({{"data", Value::map({{"id", 987654321}})}}));
  EXPECT_EQ(toastTexts(*c), std::vector<std::string>{"恭喜！达成任务"});
  sendMsg("onPublishTask");  // no task: nothing
  // toastTexts still holds the first toast, so a count of 1 means that the push without data added
  // none.
  EXPECT_EQ(toastTexts(*c).size(), 1u);
}

TEST_F(SceneTest, TheDebugErrorDialogEscapesMarkup) {
  auto c = enter("StoreScene");
  sendMsg("on.debug", Value::map({{"msg", "bad <div> here"}}));
  ASSERT_EQ(c->getAlertCount(), 1u);
  auto dialog = std::dynamic_pointer_cast<NormalAlertLayer>(c->getAlertRootLayer()->getAlertArr()[0]);
  // A dialog of another type would make the cast give null; the assertion ends the test before
  // getData is called on it.
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->getData().title, "错误提示");
  // The text is preceded by a version line, and the angle brackets of <div> become 《 and 》, so the
  // label cannot take them for markup.
  EXPECT_EQ(dialog->getData().msg, "verion:2.3.1.7\nbad 《div》 here");
  EXPECT_EQ(dialog->getData().leftBtnTitle, "确  定");
  // An empty message opens nothing: the count stays at the one dialog still open from above.
  sendMsg("on.debug", Value::map({{"msg", ""}}));
  EXPECT_EQ(c->getAlertCount(), 1u);
}

TEST_F(SceneTest, ThePickerResultWithoutAPathToastsItsError) {
  auto c = enter("StoreScene");
  // An empty path without an error text counts as a cancelled choice and gives 取消选择. The second
  // push has no path at all, and its errorMsg is toasted as it stands.
  sendMsg("e_middle_image_picker_result", Value::map({{"filePath", ""}}));
  sendMsg("e_middle_image_picker_result", Value::map({{"errorMsg", "无权限"}}));
  EXPECT_EQ(toastTexts(*c), (std::vector<std::string>{"取消选择", "无权限"}));
}

TEST_F(SceneTest, TheRankmatchSignUpAnswerHidesTheIndicatorAndToasts) {
  auto c = enter("StoreScene");
  // Shown by hand first, so that the null check after the answer proves that the answer hid the
  // indicator.
  c->getLoadingRootLayer()->showLoading();
  sendMsg(EVENT_RESPONSE_RANKMATCH_SIGN_UP, Value::map({{"code", 200}}));
  EXPECT_EQ(c->getLoadingRootLayer()->getLoadingLayer(), nullptr);
  // This answer arrives with the indicator already hidden. The toasts of both answers are then
  // compared together, in the order they came.
  sendMsg(EVENT_RESPONSE_RANKMATCH_SIGN_UP, Value::map({{"code", 500}}));
  EXPECT_EQ(toastTexts(*c), (std::vector<std::string>{"报名成功！", "请求“报名”失败，请重试！"}));
}

// One controller goes through order states 5, 4 and 6 in turn. Its toasts and the recorded dialogs
// add up, so the expected counts depend on the order in which the results are sent.
TEST_F(SceneTest, PaymentResultsByOrderState) {
  DialogRegistration payFailed(AlertId::kPayFailed);
  auto c = enter("StoreScene");
  c->getLoadingRootLayer()->showLoading();
  // A refused submission without goods has nothing to offer again: no dialog.
  sendMsg("kDidUpdateOrderResult", Value::map({{"data", Value::map({{"status", 5}})}}));
  EXPECT_EQ(c->getLoadingRootLayer()->getLoadingLayer(), nullptr);
  EXPECT_TRUE(payFailed.args.empty());
  // With goods and without an error text it is shown as "网络错误".
  sendMsg("kDidUpdateOrderResult", Value::map({{"data", Value::map({{"status", 5}, {"goodsId", 201}})}}));
  ASSERT_EQ(payFailed.args.size(), 1u);
  EXPECT_EQ(payFailed.args[0]["orderData"]["errMsg"].str(), "网络错误");
  EXPECT_EQ(payFailed.args[0]["orderData"]["goodsId"].asInt(), 201);
  // The error text is needed twice: on its own in orderData, and inside the longer message of
  // configInfo, where only its presence is checked.
  EXPECT_NE(payFailed.args[0]["configInfo"]["msg"].str().find("网络错误"), std::string::npos);
  sendMsg("kDidUpdateOrderResult", Value::map({{"data", Value::map({{"status", 4}})}}));
  EXPECT_EQ(toastTexts(*c).back(), "订单已提交成功，正在处理支付结果！");
  sendMsg("kDidUpdateOrderResult", Value::map({{"data", Value::map({{"status", 6}, {"orderId", "o-1"}})}}));
  // State 6 is not reported at once. After 30 frames the only toast is still the one of state 4;
  // after 70 the unknown result has been toasted. At 60 frames a second the delay thus lies
  // between 0.5 and about 1.17 seconds.
  frames(30);
  EXPECT_EQ(toastTexts(*c).size(), 1u);
  frames(40);
  EXPECT_EQ(toastTexts(*c).back(), "支付结果未知！如果已支付，但是道具未到账，请联系客服");
}

TEST_F(SceneTest, DelayedWorkOfTheScreenIsDroppedWhenItLeaves) {
  auto c = enter("StoreScene");
  sendMsg("kDidUpdateOrderResult", Value::map({{"data", Value::map({{"status", 6}, {"orderId", "o-2"}})}}));
  // The screen changes before the delayed toast of state 6 is due. The 90 frames that follow are
  // more than the 70 within which the toast appears on a screen that stays, so its absence is not
  // a matter of waiting too briefly.
  auto next = enter("BagScene");
  frames(90);
  EXPECT_TRUE(toastTexts(*next).empty());
}

TEST_F(SceneTest, ALevelUpWaitsForTheAwardDialogThenTheTitleCheckFollows) {
  DialogRegistration award(AlertId::kGainAward);
  DialogRegistration levelUp(AlertId::kLevelUp);
  auto c = enter("StoreScene");
  // The award dialog has to be open before the level-up event arrives, because its presence is
  // what holds the level-up back.
  auto awardDialog = c->getAlertRootLayer()->showGainAwardAlert(Value::map({{"items", Value::list({1})}}));
  // The event itself carries no levels. The dialog's oldLevel and newLevel come from these two
  // fixture values.
  oldLevel_ = 3;
  newLevel_ = 4;
  sendMsg(EVENT_DID_LEVEL_UP);
  EXPECT_TRUE(levelUp.args.empty());
  // No frame runs between this call and the checks, so the waiting level-up must open within the
  // confirm handler itself.
  c->gainAwardAlertDidClickedConfirm(*awardDialog);
  ASSERT_EQ(levelUp.args.size(), 1u);
  EXPECT_EQ(levelUp.args[0]["oldLevel"].asInt(), 3);
  EXPECT_EQ(levelUp.args[0]["newLevel"].asInt(), 4);
  EXPECT_EQ(oldLevel_, 4);  // told that the level-up was shown
  EXPECT_FALSE(c->isNewTitleCheckPending());
  auto levelDialog = c->getAlertRootLayer()->getAlertLayerWithId(AlertId::kLevelUp);
  ASSERT_NE(levelDialog, nullptr);
  // Closing the level-up dialog is what schedules the title check. It is pending straight away and
  // done within 40 frames, which leaves room for a delay of half a second, or 30 frames.
  c->updateLevelAlertDidClickedClose(*levelDialog);
  EXPECT_TRUE(c->isNewTitleCheckPending());
  frames(40);
  EXPECT_FALSE(c->isNewTitleCheckPending());
}

// The first push starts the half second at frame 0 and the second comes at frame 10. At frame 32
// the check is done, so the second push did not restart the delay; otherwise it would be pending
// until frame 40.
TEST_F(SceneTest, TwoTitlePushesWithinHalfASecondMakeOneCheck) {
  auto c = enter("StoreScene");
  sendMsg("onPublishTitle");
  EXPECT_TRUE(c->isNewTitleCheckPending());
  frames(10);
  sendMsg("onPublishTitle");
  frames(22);
  EXPECT_FALSE(c->isNewTitleCheckPending());
  // Once the check has run, a further push must be able to schedule a new one, so the pending mark
  // may not stay set or block it.
  sendMsg("onPublishTitle");
  EXPECT_TRUE(c->isNewTitleCheckPending());
}

TEST_F(SceneTest, TheEntryAnswerRemovesTheHomeNetworkErrorOrShowsTheRefusal) {
  auto home = enter("HomeScene");
  // The error is put up by hand, so that the accepted entry has something to remove.
  home->getAlertRootLayer()->showNetworkError("x");
  ASSERT_NE(home->getAlertRootLayer()->getAlertLayerWithId(AlertId::kNetworkError), nullptr);
  sendMsg("responseSocketEntry", Value::map({{"code", 200}}));
  EXPECT_EQ(home->getAlertRootLayer()->getAlertLayerWithId(AlertId::kNetworkError), nullptr);
  // The accepted entry also triggers one update check, in addition to clearing the error.
  EXPECT_EQ(updateChecks_, 1);
  sendMsg("responseSocketEntry", Value::map({{"code", 500}}));
  // Calling back() on an empty vector is undefined, so the test stops here if no error was
  // recorded. The expected text has the answer's code appended: 500 gives socket授权错误:500.
  ASSERT_FALSE(netErrors_.empty());
  EXPECT_EQ(netErrors_.back(), "socket授权错误:500");
}

// ---- the reconnect policy

TEST_F(SceneTest, AClosedSocketOutsideALoginIsNotReconnected) {
  auto c = enter("StoreScene");
  c->setEnableAutoLogin(true);
  // The first value says whether a new login may be tried, the second why not. That reason is what
  // has to arrive in netErrors_.
  autoLogin_ = {false, "非重连逻辑"};
  sendMsg(EVENT_SOCKET_CLOSE, Value::map({{"isLogin", false}}));
  // No attempts are set up even though the screen itself allows automatic login: the refusal above
  // outranks the screen's setting.
  EXPECT_EQ(maxReconnect_, 0);
  // Away from the home screen the error dialog has the id kNetworkErrorNoHome, while on HomeScene
  // the tests look for kNetworkError.
  ASSERT_NE(c->getAlertRootLayer()->getAlertLayerWithId(AlertId::kNetworkErrorNoHome), nullptr);
  EXPECT_EQ(netErrors_, std::vector<std::string>{"非重连逻辑"});
  EXPECT_GE(initReconnects_, 1);
}

TEST_F(SceneTest, WithoutAutomaticReconnectTheErrorShowsAtOnce) {
  auto c = enter("StoreScene");
  // The reverse of the previous test: a login may be repeated, but the screen does not allow it to
  // happen by itself.
  c->setEnableAutoLogin(false);
  autoLogin_ = {true, ""};
  sendMsg(EVENT_SOCKET_CLOSE, Value::map({{"isLogin", true}}));
  // The limit of 2 attempts is set all the same; the screen's switch only decides that the error
  // is shown without waiting for them.
  EXPECT_EQ(maxReconnect_, 2);
  EXPECT_EQ(netErrors_, std::vector<std::string>{"场景不自动重连"});
}

TEST_F(SceneTest, OffTheTableRoadAClosedSocketIsReconnectedSilently) {
  // setEnableAutoLogin is not called in this test, so the four scenes are checked with the setting
  // they start with.
  for (const char* scene : {"StoreScene", "BagScene", "ActivityDetailsScene", "MiniGameScene"}) {
    // Adds the scene's name to a failure message, as the checks are identical in all four rounds.
    SCOPED_TRACE(scene);
    // The list belongs to the fixture and outlasts the screens. Without emptying it, an error from
    // one scene would be counted against the next.
    netErrors_.clear();
    auto c = enter(scene);
    autoLogin_ = {true, ""};
    sendMsg(EVENT_SOCKET_CLOSE, Value::map({{"isLogin", true}}));
    EXPECT_EQ(maxReconnect_, 2);
    EXPECT_TRUE(netErrors_.empty());
    EXPECT_EQ(c->getAlertRootLayer()->getAlertLayerWithId(AlertId::kNetworkErrorNoHome), nullptr);
  }
}

TEST_F(SceneTest, BehindAClosedPlatformGateTheLoginAgainDialogShows) {
  auto c = enter("StoreScene");
  c->setEnableAutoLogin(true);
  gateClosed_ = true;
  sendMsg(EVENT_SOCKET_CLOSE, Value::map({{"isLogin", true}}));
  // The closed socket alone shows nothing, even behind the closed gate; the dialog comes only when
  // the attempts have run out.
  EXPECT_EQ(c->getAlertCount(), 0u);
  maxReconnect_ = 2;
  // A count equal to the limit, 2 of 2, means that no attempt is left, so the next failed
  // connection has to end in a dialog. Because the gate is closed it is kLoginAgain, and no error
  // reason is recorded.
  reconnectCount_ = 2;
  sendMsg(EVENT_SOCKET_CONNECT_FAIL);
  EXPECT_NE(c->getAlertRootLayer()->getAlertLayerWithId(AlertId::kLoginAgain), nullptr);
  EXPECT_TRUE(netErrors_.empty());
}

TEST_F(SceneTest, ANetworkChangeWithTheErrorOpenReconnectsVisibly) {
  auto c = enter("StoreScene");
  c->setEnableAutoLogin(true);
  // The open error is the condition under test: the network change has to take it away and put the
  // connecting indicator in its place.
  c->getAlertRootLayer()->showNetworkError("x");
  autoLogin_ = {true, ""};
  isLogining_ = true;
  sendMsg(EVENT_NETWORK_STATUS_CHANGE, Value::map({{"status", 1}}));
  EXPECT_EQ(maxReconnect_, 2);
  EXPECT_EQ(c->getAlertCount(), 0u);
  auto overlay = c->getLoadingRootLayer()->getLoadingLayer();
  ASSERT_NE(overlay, nullptr);
  EXPECT_EQ(overlay->getString(), "正在连接服务器...");
  EXPECT_FALSE(overlay->getNeedBlock());
  // No answer within 15 seconds: the failure, and the indicator hides.
  frames(60 * 15 + 10);
  // The 910 frames are 15 seconds at 60 frames a second plus 10 to spare, so the check does not
  // fall on the very frame of the timeout.
  EXPECT_EQ(c->getLoadingRootLayer()->getLoadingLayer(), nullptr);
  EXPECT_EQ(netErrors_.back(), "重新连接超时");
}

// Three cases on one screen: logged in gives true; no login with network status 0 gives a toast
// pointing to the offline game; no login with status 1 opens the error dialog.
TEST_F(SceneTest, TheConnectionCheckOnTheHomeScreen) {
  auto home = enter("HomeScene");
  isLogin_ = true;
  EXPECT_TRUE(home->checkConnectStatus());
  isLogin_ = false;
  networkStatus_ = 0;
  EXPECT_FALSE(home->checkConnectStatus());
  EXPECT_EQ(toastTexts(*home), std::vector<std::string>{"当前未连接网络或网络异常，可先去单机挑战一下哦"});
  // Checked between the cases, because the next one opens a dialog and would hide a wrong one
  // opened here.
  EXPECT_EQ(home->getAlertCount(), 0u);
  networkStatus_ = 1;
  EXPECT_FALSE(home->checkConnectStatus());
  EXPECT_NE(home->getAlertRootLayer()->getAlertLayerWithId(AlertId::kNetworkError), nullptr);
  EXPECT_EQ(netErrors_.back(), "检测网络错误");
}

TEST_F(SceneTest, ARunningLoginShowsTheConnectingIndicatorInsteadOfAnError) {
  auto c = enter("StoreScene");
  // This flag makes the difference: without a login under way the same call opens the network
  // error, as the previous test shows. The result is false either way, so a caller may not go on
  // as if connected.
  isLogining_ = true;
  EXPECT_FALSE(c->checkConnectStatus());
  ASSERT_NE(c->getLoadingRootLayer()->getLoadingLayer(), nullptr);
  EXPECT_EQ(c->getAlertCount(), 0u);
}

TEST_F(SceneTest, ThePlayersRetryShowsTheIndicatorOnlyWhenALoginStarted) {
  auto c = enter("StoreScene");
  // loginAgainStarts_ is not set yet, so the retry is requested and counted but starts no login,
  // and no indicator may appear that nothing would later hide.
  c->loginAgain();
  EXPECT_EQ(loginAgains_, 1);
  EXPECT_EQ(c->getLoadingRootLayer()->getLoadingLayer(), nullptr);
  loginAgainStarts_ = true;
  isLogining_ = true;
  c->loginAgain();
  EXPECT_NE(c->getLoadingRootLayer()->getLoadingLayer(), nullptr);
}

TEST_F(SceneTest, HttpFailuresAndTimeoutsShowTheirReasons) {
  auto c = enter("StoreScene");
  sendMsg(EVENT_HTTP_REQUEST_FAIL, Value::map({{"code", 0}}));
  EXPECT_EQ(netErrors_, std::vector<std::string>{"http请求失败"});
  // Takes the first failure's dialog away, so that the timeout is reported on a screen with
  // nothing open.
  c->getAlertRootLayer()->popAllAlertLayer();
  sendMsg(EVENT_RECONNECT_TIMEOUT);
  EXPECT_EQ(netErrors_.back(), "重新连接超时");
}

// ---- component answers

TEST_F(SceneTest, TheTitleDialogsShareLeavesItOpenAndItsCloseHidesIt) {
  auto c = enter("StoreScene");
  auto dialog = probe(*c, AlertId::kCompleteTitle);
  c->titleCompleteAlertDidClickedShare(*dialog);
  // Comparing the whole list shows that one press asked for exactly one share.
  EXPECT_EQ(shares_, std::vector<bool>{false});
  EXPECT_TRUE(c->getAlertRootLayer()->isExistsAlert());
  c->titleCompleteAlertDidClickedClose(*dialog);
  EXPECT_FALSE(c->getAlertRootLayer()->isExistsAlert());
}

TEST_F(SceneTest, TheRankmatchRuleOpensADialogAndReportsWhoAsked) {
  auto c = enter("StoreScene");
  auto dialog = probe(*c, AlertId::kRankmatchNoticeAlertLayer);
  c->rankmatchAlertDidClickedRule(*dialog, true);
  // The flag decides the reported text: true stands for the player's own press and gives 规则, false
  // for the rules opening by themselves and gives 自动弹规则.
  c->rankmatchAlertDidClickedRule(*dialog, false);
  EXPECT_EQ(rankmatchClicks_, (std::vector<std::string>{"规则", "自动弹规则"}));
  // The rules dialog is taken from the end of the list because the probe dialog was added before
  // it.
  auto rules = std::dynamic_pointer_cast<NormalAlertLayer>(c->getAlertRootLayer()->getAlertArr().back());
  ASSERT_NE(rules, nullptr);
  EXPECT_EQ(rules->getData().title, "规    则");
  EXPECT_EQ(rules->getData().msg, "每周一开赛");
  EXPECT_TRUE(rules->getData().needCloseBtn);
}

TEST_F(SceneTest, TheGoldCounterNeedsTheConnectionButTheBeanCounterDoesNot) {
  DialogRegistration gold(AlertId::kQuickChargeGold);
  DialogRegistration bean(AlertId::kQuickChargeBean);
  auto c = enter("StoreScene");
  // The bar is not added to the screen; the handlers are called directly and only need a reference
  // to it.
  auto bar = makeView<ProfileNode>(ProfileParams{});
  // The fixture starts without a login, so this press opens nothing, while the bean counter below
  // works in the same state. The reason text tells later on which counter asked.
  c->profileDidClickedAddGold(*bar);
  EXPECT_TRUE(gold.args.empty());
  c->profileDidClickedAddBean(*bar);
  ASSERT_EQ(bean.args.size(), 1u);
  EXPECT_EQ(bean.args[0]["reason"].str(), "快速购买-加金豆");
  isLogin_ = true;
  c->profileDidClickedAddGold(*bar);
  ASSERT_EQ(gold.args.size(), 1u);
  EXPECT_EQ(gold.args[0]["reason"].str(), "快速购买-加金币");
}

TEST_F(SceneTest, APlayerWhoNeverPaidIsOfferedTheFirstRechargePackageByTheGoldCounter) {
  DialogRegistration gold(AlertId::kQuickChargeGold);
  DialogRegistration first(AlertId::kPackage20AlertLayer);
  std::optional<Value> offer = Value::map({{"pid", 20}, {"isQuickChargeOpen", true}});
  // Starts from the fixture's own services, so that only the package query is replaced and the
  // rest still answers from the fixture's fields.
  SceneServices s = fakes();
  // Captured by reference, so the test can change or withdraw the offer later while the same
  // screen stays open.
  s.quickChargePackage = [&offer] { return offer; };
  setSceneServices(s);
  isLogin_ = true;
  auto c = enter("StoreScene");
  auto bar = makeView<ProfileNode>(ProfileParams{});
  c->profileDidClickedAddGold(*bar);
  ASSERT_EQ(first.args.size(), 1u);
  EXPECT_EQ(first.args[0]["data"]["pid"].asInt(), 20);
  EXPECT_TRUE(gold.args.empty()) << "the package instead of the quick recharge";
  // Once the player paid (or the package's quick charge closed), the quick recharge again.
  offer.reset();
  // The query now returns nothing, so the same press falls through to the quick recharge. The
  // package list stays at 1, and its place is taken by the first entry in gold.
  c->profileDidClickedAddGold(*bar);
  EXPECT_EQ(first.args.size(), 1u);
  ASSERT_EQ(gold.args.size(), 1u);
  EXPECT_EQ(gold.args[0]["reason"].str(), "快速购买-加金币");
  // Without the connection neither opens.
  isLogin_ = false;
  offer = Value::map({{"pid", 20}});
  // The connection is checked whichever dialog would be chosen: a package is on offer again, yet
  // both lists stay at 1.
  c->profileDidClickedAddGold(*bar);
  EXPECT_EQ(first.args.size(), 1u);
  EXPECT_EQ(gold.args.size(), 1u);
}

TEST_F(SceneTest, ThePlayerInfoDialogHidesAtOnceAndTheHeadUploadPutsTheScreenBack) {
  auto home = enter("HomeScene");
  auto info = probe(*home, AlertId::kDetailedInfoAlertLayer);
  home->playerInfoAlertLayerClickedClose(*info);
  // Two frames are enough for the dialog to lose its parent, so its closing may not play a longer
  // animation.
  frames(2);
  EXPECT_EQ(info->getParent(), nullptr);
  // The screen is moved by hand, without the controller having opened an upload dialog. The
  // handler therefore has to set the origin itself rather than undo a shift it remembers.
  home->setPosition(-1138.0f, 0.0f);
  auto upload = probe(*home, 9999);
  home->uploadHeadLayerDidHide(*upload);
  EXPECT_EQ(home->getPosition(), eng::Vec2(0.0f, 0.0f));
}

}  // namespace
}  // namespace mj::scenetest

namespace mj::scenetest {
namespace {

TEST_F(SceneTest, APickedHeadPictureOpensTheUploadDialogAndMovesTheScreenAside) {
  // Declared ahead of the registration because the factory writes to it through a reference; the
  // registration is cleared again at the end of the test.
  Value seen;
  AlertRootLayer::registerView(kUploadHeadView, [&seen](const Value& args) {
    seen = args;
    return std::static_pointer_cast<AlertLayerBase>(makeView<ProbeDialog>(std::nullopt));
  });
  auto home = enter("HomeScene");
  sendMsg("e_middle_image_picker_result", Value::map({{"filePath", "/tmp/head.jpg"}}));
  EXPECT_EQ(seen["filePath"].str(), "/tmp/head.jpg");
  ASSERT_EQ(home->getAlertCount(), 1u);
  const float width = screenSize().width;
  // The two offsets cancel out: the screen goes to -width and the dialog on it to +width, so the
  // dialog stays in view while the rest is moved aside.
  EXPECT_FLOAT_EQ(home->getPositionX(), -width);
  EXPECT_FLOAT_EQ(home->getAlertRootLayer()->getAlertArr()[0]->getPositionX(), width);
  home->uploadHeadLayerDidHide(*home->getAlertRootLayer()->getAlertArr()[0]);
  EXPECT_FLOAT_EQ(home->getPositionX(), 0.0f);
  AlertRootLayer::registerView(kUploadHeadView, nullptr);
}

TEST_F(SceneTest, TheVipEffectComesASecondLaterAboveTheDialogs) {
  AlertRootLayer::registerView(kVipUpLevelEffectView, [](const Value&) {
    return std::static_pointer_cast<AlertLayerBase>(makeView<ProbeDialog>(std::nullopt));
  });
  auto c = enter("StoreScene");
  sendMsg("didResponseVipAddLevel", Value::map({{"addlevel", 2}}));
  EXPECT_EQ(c->getAlertCount(), 0u);
  // The effect waits one second, or 60 frames; 65 are just past that, and directly after the push
  // the count was still 0.
  frames(65);
  ASSERT_EQ(c->getAlertCount(), 1u);
  EXPECT_EQ(c->getAlertRootLayer()->getAlertArr()[0]->getLocalZOrder(), 1000);
  AlertRootLayer::registerView(kVipUpLevelEffectView, nullptr);
}

TEST_F(SceneTest, TheWelcomeMarqueeLineIsAddedOnceARun) {
  std::vector<std::string> added;
  int requests = 0;
  SceneServices s = fakes();
  s.addMarqueeInfo = [&added](const std::string& text) { added.push_back(text); };
  s.requestMarqueeInfo = [&requests] { ++requests; };
  // Any key other than defaultMarquee gets an empty Value.
  s.gameParam = [](std::string_view key) { return key == "defaultMarquee" ? Value("欢迎") : Value(); };
  setSceneServices(s);
  registerScene("MarqueeScene", [](const Value& params) {
    MadeScene made;
    auto scene = std::make_shared<SceneBase>("MarqueeScene");
    auto controller = ControllerBase::create<ControllerBase>(params);
    controller->getSceneRootLayer()->addMarqueeBox(0, 600, 5);
    scene->addChild(controller);
    scene->setController(controller);
    made.scene = scene;
    made.controller = controller;
    return made;
  });
  enter("MarqueeScene");
  // Half a second is too early for the line. The next 40 frames make 70 in all, past the one
  // second after which the line is added and the request sent.
  frames(30);
  EXPECT_TRUE(added.empty());
  frames(40);
  EXPECT_EQ(added, std::vector<std::string>{"欢迎"});
  EXPECT_EQ(requests, 1);
  // The 70 frames that sufficed the first time now change neither count, so it is the mark for the
  // run that prevents a repeat, not the timing.
  enter("MarqueeScene");
  frames(70);
  EXPECT_EQ(added.size(), 1u);
  EXPECT_EQ(requests, 1);
  // A screen left within its first second never starts it.
  firstMarqueeOfRun() = true;
  // The mark has just been set back, so the line is due again. The screen is left after 20 frames,
  // and 60 more bring the total to 80, past the second; the count stays at 1 because the start
  // went with the screen.
  enter("MarqueeScene");
  frames(20);
  enter("StoreScene");
  frames(60);
  EXPECT_EQ(added.size(), 1u);
}

}  // namespace
}  // namespace mj::scenetest

namespace mj::scenetest {
namespace {

// A sell dialog offering a timed item.
class SellDialog : public ProbeDialog, public SaleItemDialog {
 public:
  // Without an item the dialog has nothing to sell, a case in which no request may be made.
  explicit SellDialog(std::optional<std::int64_t> item) : ProbeDialog(std::nullopt), item_(item) {}
  std::optional<std::int64_t> getItemId() const override { return item_; }
  // The fixed numbers 77, 50, 2 and 9 all differ, so a recorded sale shows which getter supplied
  // which argument.
  std::optional<std::int64_t> getItemBid() const override { return 77; }
  std::optional<std::int64_t> getPrice() const override { return 50; }
  std::int64_t getSaleCount() const override { return 2; }
  std::int64_t getMaxCount() const override { return 9; }

 private:
  std::optional<std::int64_t> item_;
};

TEST_F(SceneTest, TheSellDialogAsksTheBagManagerAndClosesWhateverTheAnswer) {
  // One row for each request. A missing optional is stored as -1, which no expected row contains,
  // so a value lost on the way would show up.
  std::vector<std::vector<std::int64_t>> sales;
  SceneServices s = fakes();
  s.requestSaleItem = [&sales](std::int64_t uid, std::optional<std::int64_t> item, std::int64_t count,
                               std::optional<std::int64_t> price) {
    sales.push_back({uid, item.value_or(-1), count, price.value_or(-1)});
  };
  // This request also records the bid, so its rows have five numbers against four for the plain
  // sale, and the length tells which service was called.
  s.requestSaleTimeItem = [&sales](std::int64_t uid, std::optional<std::int64_t> item, std::int64_t count,
                                   std::optional<std::int64_t> price, std::optional<std::int64_t> bid) {
    sales.push_back({uid, item.value_or(-1), count, price.value_or(-1), bid.value_or(-1)});
  };
  setSceneServices(s);
  // The player's id is held as text here but has to reach the services as the number 10086.
  uid_ = "10086";
  auto bag = enter<BagController>("BagScene");
  ASSERT_NE(bag, nullptr);
  auto dialog = makeView<SellDialog>(301);
  bag->getAlertRootLayer()->pushAlertLayer(dialog);
  bag->saleItemLayerDidClickedSale(*dialog);
  auto all = makeView<SellDialog>(302);
  bag->getAlertRootLayer()->pushAlertLayer(all);
  bag->saleItemLayerDidClickedSaleAll(*all);
  auto empty = makeView<SellDialog>(std::nullopt);
  bag->getAlertRootLayer()->pushAlertLayer(empty);
  bag->saleItemLayerDidClickedSale(*empty);
  // The plain sale takes getSaleCount, giving item 301 with count 2. Selling all takes getMaxCount
  // and the bid, giving item 302 with count 9 and bid 77. The dialog without an item leaves no
  // row.
  EXPECT_EQ(sales, (std::vector<std::vector<std::int64_t>>{{10086, 301, 2, 50}, {10086, 302, 9, 50, 77}}));
  EXPECT_EQ(bag->getAlertCount(), 0u);  // every answer hid its dialog
}

}  // namespace
}  // namespace mj::scenetest
