// The alert stack, the loading and toast layers and the guide layer of a screen.

#include <gtest/gtest.h>

#include "SceneTestSupport.h"
#include "app/configs/AlertIdConfig.h"
#include "app/configs/EventConfig.h"

namespace mj::scenetest {
namespace {

// Two parallel lists grow in step, so heard[i] and payloads[i] belong to the same message. The
// handlers capture this, so a recorder has to stay at its address while it is registered. Each
// handler also copies its name n, because the loop variable is only a reference into the
// constructor's argument.
struct BusRecorder : MsgListener {
  explicit BusRecorder(std::vector<std::string> names) {
    for (const auto& n : names)
      regMsg(
          *this,
          [this, n](const MsgEvent& e) {
            heard.push_back(n);
            payloads.push_back(e.msg);
          },
          n);
  }
  std::size_t count(const std::string& n) const {
    // Matches the exact string. Tests register by the event constants but count by literals such
    // as "didPushAlert", so a changed constant shows up here as a count of zero.
    return static_cast<std::size_t>(std::count(heard.begin(), heard.end(), n));
  }
  std::vector<std::string> heard;
  std::vector<Value> payloads;
};

// ---- the alert stack

TEST_F(SceneTest, ATopIdDialogIsDrawnAboveLaterOnesButTheBackKeyGoesToTheNewest) {
  // Draw order and key order are separate rules. The dialog with the top id gets z-order 100 while
  // its neighbours stay at 0, yet the back key follows push order.
  auto c = enter("StoreScene");
  auto stack = c->getAlertRootLayer();
  auto a = probe(*c, 40);
  auto top = probe(*c, AlertId::kAdAlertLayer);
  auto b = probe(*c, 41);
  EXPECT_EQ(a->getLocalZOrder(), 0);
  EXPECT_EQ(top->getLocalZOrder(), 100);
  EXPECT_EQ(b->getLocalZOrder(), 0);
  EXPECT_EQ(a->getTarget(), c);
  EXPECT_EQ(a->getAlertTarget(), stack);
  // b was pushed last, so it takes the key even though top is drawn over it. The return value
  // tells the caller that the key was used.
  EXPECT_TRUE(stack->backKeyOnClicked());
  EXPECT_EQ(b->closes, 1);
  EXPECT_EQ(top->closes, 0);
}

TEST_F(SceneTest, PushesAndTheLastCloseAreAnnouncedOnTheBus) {
  auto c = enter("StoreScene");
  BusRecorder bus({std::string(EVENT_UI_DID_PUSH_ALERT), std::string(EVENT_UI_CLOSE_ALL_ALERT)});
  auto a = probe(*c, 40);
  auto b = probe(*c, 41);
  ASSERT_EQ(bus.count("didPushAlert"), 2u);
  // No close has happened yet, so the two payloads heard are the two pushes in order, and index 1
  // is b's with id 41.
  EXPECT_EQ(bus.payloads[1]["layer"]["id"].asInt(), 41);
  a->close();
  EXPECT_EQ(bus.count("didCloseAllAlert"), 0u);
  // The stack counts b as gone the moment its close begins, but the node keeps its parent until
  // the hiding has run. Code that listens for the close-all event must therefore not assume that
  // the dialog has left the tree.
  b->close();
  // Sent at the start of the last hiding, while the dialog is still drawn.
  EXPECT_EQ(bus.count("didCloseAllAlert"), 1u);
  EXPECT_FALSE(c->getAlertRootLayer()->isExistsAlert());
  EXPECT_NE(b->getParent(), nullptr);
  // Frames run at 60 to the second in these tests, so this gives the hiding a third of a second to
  // finish and detach the node.
  frames(20);
  EXPECT_EQ(b->getParent(), nullptr);
}

// The first flag lets dialogs with a top id be closed too, and the second limits closing to
// dialogs that the back key may close.
TEST_F(SceneTest, BulkClosingByItsTwoFlags) {
  struct Case {
    bool includeTop;
    bool onlyBack;
    std::vector<int> closedIds;
  };
  // The stack is 40, the forced update, then 41 with its back key turned off. With neither flag
  // the top one is spared, with includeTop all three go, and with onlyBack 41 is spared as well,
  // which leaves just 40 to close.
  const std::vector<Case> cases = {
      {false, false, {41, 40}},
      {true, false, {41, AlertId::kQianyiForceUpdate, 40}},
      {false, true, {40}},
  };
  for (const auto& k : cases) {
    auto c = enter("StoreScene");
    auto a = probe(*c, 40);
    auto top = probe(*c, AlertId::kQianyiForceUpdate);
    auto b = probe(*c, 41);
    b->setEnableBackKeyToClose(false);
    std::vector<int> closed;
    c->getAlertRootLayer()->popAllAlertLayer(k.includeTop, k.onlyBack);
    // The probes are walked from newest to oldest, so the list shows which dialogs closed and not
    // the order in which the stack closed them. The ids in the table have to be written in this
    // walking order.
    for (const auto& d : {b, top, a})
      if (d->closes) closed.push_back(static_cast<int>(*d->getId()));
    EXPECT_EQ(closed, k.closedIds);
  }
}

// Bulk closing has to pass over a dialog that refuses to close and still reach the others. A loop
// that ran until the stack was empty would never end here.
TEST_F(SceneTest, ADialogThatStaysOpenOnCloseStaysInTheStack) {
  auto c = enter("StoreScene");
  auto stubborn = probe(*c, 40);
  stubborn->keepOpen = true;
  auto other = probe(*c, 41);
  c->getAlertRootLayer()->popAllAlertLayer();
  EXPECT_EQ(c->getAlertRootLayer()->getAlertArr(), (std::vector<std::shared_ptr<AlertLayerBase>>{stubborn}));
  EXPECT_EQ(other->closes, 1);
}

// Two dialogs may share an id, and both the lookup and the removal then pick the one pushed last.
// Removal takes one dialog per call, so the older twin becomes the match afterwards.
TEST_F(SceneTest, FindingAndRemovingByIdTakesTheNewest) {
  auto c = enter("StoreScene");
  auto stack = c->getAlertRootLayer();
  auto older = probe(*c, 40);
  auto newer = probe(*c, 40);
  EXPECT_EQ(stack->getAlertLayerWithId(40), newer);
  // A missing id matches nothing, just as an unknown one does; both give null and not some dialog
  // from the stack.
  EXPECT_EQ(stack->getAlertLayerWithId(std::nullopt), nullptr);
  EXPECT_EQ(stack->getAlertLayerWithId(99), nullptr);
  stack->removeAlertLayerWithId(40);
  EXPECT_EQ(newer->closes, 1);
  EXPECT_EQ(older->closes, 0);
  EXPECT_EQ(stack->getAlertLayerWithId(40), older);
}

// The push accepts a plain node or null without failing, but neither changes the count nor sends
// the push event, so listeners never hear of something that is not in the stack.
TEST_F(SceneTest, AnythingButADialogIsNotPushed) {
  auto c = enter("StoreScene");
  BusRecorder bus({std::string(EVENT_UI_DID_PUSH_ALERT)});
  c->getAlertRootLayer()->pushAlertLayer(std::make_shared<eng::Node>());
  c->getAlertRootLayer()->pushAlertLayer(nullptr);
  EXPECT_EQ(c->getAlertCount(), 0u);
  EXPECT_TRUE(bus.heard.empty());
}

TEST_F(SceneTest, AConfigBuiltDialogFillsItsPlaceholders) {
  auto c = enter("StoreScene");
  auto stack = c->getAlertRootLayer();
  // A missing id and an id without a row both end in null, so callers have to check the result
  // before they use the dialog.
  EXPECT_EQ(stack->addAlertLayerWithConfig(std::nullopt), nullptr);
  EXPECT_EQ(stack->addAlertLayerWithConfig(987654), nullptr);
  auto dialog = stack->addAlertLayerWithConfig(AlertId::kExit4, Value::map({{"price", 6}, {"giftDesc", "赠品"}}));
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->getId(), AlertId::kExit4);
  // The row's text has its price and giftDesc places filled from the map, giving 6 and 赠品 in this
  // fragment. Searching for the fragment leaves the rest of the row's wording free to change.
  EXPECT_NE(dialog->getData().msg.find("只需花6即可赠品"), std::string::npos);
  EXPECT_EQ(stack->getAlertLayerWithId(AlertId::kExit4), dialog);
}

// ---- network errors and login again

TEST_F(SceneTest, TheNetworkErrorDialogDependsOnTheScreen) {
  // With offline play switched off, the home screen's dialog must be the variant that does not
  // offer it. The switch is set before the screen is entered.
  switches_["singleOpen"] = false;
  auto home = enter("HomeScene");
  auto dialog = home->getAlertRootLayer()->showNetworkError("重新连接超时");
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->getId(), AlertId::kNetworkErrorNoSingle);
  EXPECT_TRUE(dialog->getData().needCloseBtn);
  EXPECT_EQ(AlertRootLayer::errorMsgOf(*dialog), "重新连接超时");
  // One failure is reported once with its own text and raises closes_ by one. When no dialog can
  // be shown, neither changes, as the test of the missing row checks.
  EXPECT_EQ(netErrors_, std::vector<std::string>{"重新连接超时"});
  EXPECT_EQ(closes_, 1);

  // The variant picker is a lobby screen: the home screen's dialog, with or without offline play.
  for (const bool single : {false, true}) {
    switches_["singleOpen"] = single;
    auto picker = enter("ChooseMjModeScene");
    auto lobby = picker->getAlertRootLayer()->showNetworkError("长连接失败");
    ASSERT_NE(lobby, nullptr);
    // The switch picks both the row and the left button: on gives kNetworkError with 挑战单机, off
    // gives kNetworkErrorNoSingle with 返回大厅. The close button is there in both cases.
    EXPECT_EQ(lobby->getId(), single ? AlertId::kNetworkError : AlertId::kNetworkErrorNoSingle);
    EXPECT_EQ(lobby->getData().leftBtnTitle, single ? "挑战单机" : "返回大厅");
    EXPECT_TRUE(lobby->getData().needCloseBtn);
  }
  switches_["singleOpen"] = false;

  auto room = enter("StoreScene");
  auto fixed = room->getAlertRootLayer()->showNetworkError("检测网络错误");
  ASSERT_NE(fixed, nullptr);
  EXPECT_EQ(fixed->getId(), AlertId::kNetworkErrorNoHome);
  EXPECT_FALSE(fixed->getData().needCloseBtn);
  // Off the lobby the dialog still has a way out besides the retry.
  EXPECT_EQ(fixed->getData().leftBtnTitle, "返回大厅");
  EXPECT_EQ(fixed->getData().rightBtnTitle, "重新连接");
  // The key is pressed once the dialog has had time to settle. Without a close button it must also
  // ignore the back key, so it is still the same object on the stack afterwards.
  frames(20);
  pressBack();
  EXPECT_EQ(room->getAlertRootLayer()->getAlertLayerWithId(AlertId::kNetworkErrorNoHome), fixed);
  // A second failure adds nothing.
  EXPECT_EQ(room->getAlertRootLayer()->showNetworkError("again"), nullptr);
  EXPECT_EQ(room->getAlertCount(), 1u);
}

TEST_F(SceneTest, TheNetworkErrorClosesOrdinaryDialogsAndTheGuideButNotTopOnes) {
  auto c = enter("StoreScene");
  auto ordinary = probe(*c, 40);
  auto top = probe(*c, AlertId::kQianyiTipUpdate);
  // The registration names no scene, so it is shared beyond this test and is cleared at the end.
  // Without a presentation for step 3 there would be no guide layer for the error to remove.
  registerGuidePresentation(3, [](const GuideStepRequest&) { return std::make_shared<eng::Node>(); });
  c->getGuideRootLayer()->executeGuideStep(3);
  ASSERT_NE(c->getGuideRootLayer()->getGuideLayer(), nullptr);
  c->getLoadingRootLayer()->showLoading();
  // One call clears the ordinary dialog, the guide and the loading overlay out of the way. The
  // dialog with a top id survives and shares the stack with the error.
  ASSERT_NE(c->getAlertRootLayer()->showNetworkError("x"), nullptr);
  EXPECT_EQ(ordinary->closes, 1);
  EXPECT_EQ(top->closes, 0);
  EXPECT_EQ(c->getGuideRootLayer()->getGuideLayer(), nullptr);
  EXPECT_EQ(c->getLoadingRootLayer()->getLoadingLayer(), nullptr);
  clearGuidePresentations();
}

TEST_F(SceneTest, ANetworkErrorWithoutItsRowLeavesTheDialogsAndTheGuideAlone) {
  auto c = enter("StoreScene");
  auto ordinary = probe(*c, 40);
  registerGuidePresentation(3, [](const GuideStepRequest&) { return std::make_shared<eng::Node>(); });
  c->getGuideRootLayer()->executeGuideStep(3);
  ASSERT_NE(c->getGuideRootLayer()->getGuideLayer(), nullptr);
  // The rows are taken away after the screen and its dialog are up, so just the error's own lookup
  // fails. That lookup must come before any closing, or the player would lose the open dialogs and
  // get nothing in their place.
  sceneServices().alertData = [](std::int64_t, const Value&) -> const Value* { return nullptr; };
  EXPECT_EQ(c->getAlertRootLayer()->showNetworkError("x"), nullptr);
  EXPECT_EQ(ordinary->closes, 0) << "no dialog was closed for a dialog that cannot show";
  EXPECT_NE(c->getGuideRootLayer()->getGuideLayer(), nullptr);
  EXPECT_EQ(c->getAlertCount(), 1u);
  EXPECT_TRUE(netErrors_.empty());
  EXPECT_EQ(closes_, 0);
  clearGuidePresentations();
}

// The check on the titles comes before the factory is called, so a refused value builds no dialog
// at all; built stays 0 until a list with one entry arrives.
TEST_F(SceneTest, TheTitleDialogNeedsAtLeastOneTitle) {
  int built = 0;
  AlertRootLayer::registerDialog(AlertId::kCompleteTitle, [&built](const Value&) {
    ++built;
    return makeView<ProbeDialog>(std::optional<std::int64_t>(AlertId::kCompleteTitle));
  });
  auto c = enter("StoreScene");
  // Only a list with something in it counts: a null, an empty list, a map and a bare number are
  // each refused with null.
  for (const Value& titles : {Value(), Value::list(), Value::map({{"id", 3}}), Value(3)}) {
    EXPECT_EQ(c->getAlertRootLayer()->showTitleCompleteAlert(titles), nullptr) << titles.toJson();
  }
  EXPECT_EQ(built, 0);
  EXPECT_FALSE(c->getAlertRootLayer()->isExistsAlert());
  EXPECT_NE(c->getAlertRootLayer()->showTitleCompleteAlert(Value::list({3})), nullptr);
  EXPECT_EQ(built, 1);
  // Registering null drops the factory. The lambda holds a reference to the local counter, which
  // does not outlive this test.
  AlertRootLayer::registerDialog(AlertId::kCompleteTitle, nullptr);
}

TEST_F(SceneTest, NoNetworkErrorWhereTheScreenDoesNotShowThemOrAWebViewCoversIt) {
  auto c = enter("StoreScene");
  c->setNeedShowNetworkError(false);
  EXPECT_EQ(c->getAlertRootLayer()->showNetworkError("x"), nullptr);
  EXPECT_EQ(c->getAlertRootLayer()->showLoginAgain(), nullptr);
  // The first flag is put back before the web view is reported, so the refusal that follows can
  // come from the web view alone.
  c->setNeedShowNetworkError(true).setDidShowWebView(true);
  EXPECT_EQ(c->getAlertRootLayer()->showNetworkError("x"), nullptr);
  EXPECT_TRUE(netErrors_.empty());
}

// The stored login error wins over the text passed in, so the player reads the server's reason and
// not the general "x".
TEST_F(SceneTest, TheServersLoginTextReplacesTheMessage) {
  lastLoginError_ = "被封号用户";
  auto c = enter("StoreScene");
  auto dialog = c->getAlertRootLayer()->showNetworkError("x");
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->getData().msg, "被封号用户");
}

TEST_F(SceneTest, LoginAgainByTheOfflineSwitch) {
  auto c = enter("StoreScene");
  auto dialog = c->getAlertRootLayer()->showLoginAgain();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->getId(), AlertId::kLoginAgain);
  // A second request returns null while the first dialog is still open, so callers cannot count on
  // getting a dialog back.
  EXPECT_EQ(c->getAlertRootLayer()->showLoginAgain(), nullptr);
  switches_["singleOpen"] = false;
  // Entering another screen gives a fresh stack, so the dialog left open on the store screen does
  // not block this one and the changed switch can show its effect.
  auto other = enter("BagScene")->getAlertRootLayer()->showLoginAgain();
  ASSERT_NE(other, nullptr);
  EXPECT_EQ(other->getId(), AlertId::kLoginAgainNoSingle);
}

// ---- registered dialogs

TEST_F(SceneTest, ARegisteredDialogIsBuiltPushedAndShown) {
  Value seen;
  AlertRootLayer::registerDialog(AlertId::kGainAward, [&seen](const Value& args) {
    seen = args;
    // The probe is built without an id on purpose: the id seen later must come from the
    // registration, or the lookup by id would not find the dialog.
    return std::static_pointer_cast<AlertLayerBase>(makeView<ProbeDialog>(std::nullopt));
  });
  auto c = enter("StoreScene");
  // An empty award is turned away with null even though a factory is registered.
  EXPECT_EQ(c->getAlertRootLayer()->showGainAwardAlert(Value()), nullptr);
  auto dialog = c->getAlertRootLayer()->showGainAwardAlert(Value::map({{"items", Value::list({1})}}));
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->getId(), AlertId::kGainAward);
  // The factory does not get the award bare; it arrives under the key "award", so a factory must
  // read args["award"]["items"].
  EXPECT_EQ(seen["award"]["items"].size(), 1u);
  EXPECT_EQ(c->getAlertRootLayer()->getAlertLayerWithId(AlertId::kGainAward), dialog);
  EXPECT_EQ(c->getAlertRootLayer()->showRegisteredDialog(123456, Value()), nullptr);
  AlertRootLayer::registerDialog(AlertId::kGainAward, nullptr);
}

// ---- loading overlay

TEST_F(SceneTest, TheLoadingOverlayTimesOutWithItsCallbackOrByHidingItself) {
  auto c = enter("StoreScene");
  auto loading = c->getLoadingRootLayer();
  LoadingOptions quiet;
  quiet.text = "稍等";
  quiet.delayTime = 2.0;
  auto overlay = loading->showLoading(quiet);
  EXPECT_EQ(overlay->getString(), "稍等");
  frames(60);
  EXPECT_EQ(loading->getLoadingLayer(), overlay);
  // Two seconds are 120 frames. The overlay is still up after 60 and gone after 130, when it hid
  // itself because no callback was given.
  frames(70);
  EXPECT_EQ(loading->getLoadingLayer(), nullptr);

  int calls = 0;
  LoadingOptions withCallback;
  withCallback.delayTime = 1.0;
  withCallback.callBack = [&calls](LoadingLayer&) { ++calls; };
  auto second = loading->showLoading(withCallback);
  // The first overlay has already ended, so this is a new object. While an overlay is still up, a
  // further call reuses it and changes its settings.
  EXPECT_NE(second, overlay);
  frames(70);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(loading->getLoadingLayer(), second);  // the callback decides; it did not hide it
}

TEST_F(SceneTest, ANewTimeOutReplacesTheOldOneAndNoTimeOutKeepsIt) {
  auto c = enter("StoreScene");
  auto loading = c->getLoadingRootLayer();
  loading->showLoginAgain();
  auto overlay = loading->showPayLoading();
  EXPECT_EQ(overlay->getString(), "正在支付...");
  // The login preset's 15 seconds have given way to the payment preset's 2, so 130 frames are
  // enough to end the overlay.
  frames(60 * 2 + 10);
  EXPECT_EQ(loading->getLoadingLayer(), nullptr);
  // This goes well past the 900 frames of the login time-out. Had the old timer survived, it would
  // have raised the network error dialog and the count would not be 0.
  frames(60 * 15);
  EXPECT_EQ(c->getAlertCount(), 0u);  // the 15-second login time-out was replaced

  int fired = 0;
  LoadingOptions first;
  first.delayTime = 1.0;
  first.needBlock = true;
  first.callBack = [&fired](LoadingLayer& o) {
    ++fired;
    o.hide(false);
  };
  loading->showLoading(first);
  // This preset brings its own text and lets touches through but sets no time-out, so the timer
  // and callback of the first call stay in force and fire once after their 60 frames.
  auto same = loading->showGetingActivityInfoLoading();
  EXPECT_EQ(same->getString(), "正在获取活动信息中...");
  EXPECT_FALSE(same->getNeedBlock());
  frames(70);
  EXPECT_EQ(fired, 1);
}

// Here nothing replaces the login time-out. After 910 frames it hides the overlay and then raises
// the network error for this screen, with the same text that is reported to the service.
TEST_F(SceneTest, TheLoginPresetEndsInTheNetworkErrorDialog) {
  auto c = enter("StoreScene");
  c->getLoadingRootLayer()->showLoginAgain();
  frames(60 * 15 + 10);
  EXPECT_EQ(c->getLoadingRootLayer()->getLoadingLayer(), nullptr);
  ASSERT_NE(c->getAlertRootLayer()->getAlertLayerWithId(AlertId::kNetworkErrorNoHome), nullptr);
  EXPECT_EQ(netErrors_, std::vector<std::string>{"重新连接超时"});
}

// The flag has to fall on both ways out, an explicit hide and the time-out after 30 seconds (1800
// frames). If one were missed, the flag would stay set with no overlay on screen.
TEST_F(SceneTest, TheRestoreFlagLastsWhileItsOverlayIsUp) {
  auto c = enter("StoreScene");
  c->getLoadingRootLayer()->showRestoreLoading();
  EXPECT_TRUE(kRestoreLoading());
  c->getLoadingRootLayer()->hideLoading();
  EXPECT_FALSE(kRestoreLoading());
  c->getLoadingRootLayer()->showRestoreLoading();
  frames(60 * 30 + 10);
  EXPECT_FALSE(kRestoreLoading());
  EXPECT_EQ(c->getLoadingRootLayer()->getLoadingLayer(), nullptr);
}

TEST_F(SceneTest, ABlockingOverlaySwallowsTouchesAndANonBlockingOneLetsThemThrough) {
  auto c = enter("ProbeScene");  // an empty screen: nothing of its own takes the touch
  // The catcher sits at -10, beneath the overlay, so its count shows whether a touch got through.
  uitest::TouchCatcher below(*current_, -10);
  LoadingOptions block;
  block.needBlock = true;
  c->getLoadingRootLayer()->showLoading(block);
  settle();
  tap({100, 100});
  EXPECT_EQ(below.began, 0);
  LoadingOptions open;
  open.needBlock = false;
  // The overlay is not hidden in between; showing it again with needBlock off is enough to open it
  // for touches, so the same tap now raises the count to 1.
  c->getLoadingRootLayer()->showLoading(open);
  tap({100, 100});
  EXPECT_EQ(below.began, 1);
}

TEST_F(SceneTest, TheDebugBuildShowsTheVersionAtTheTop) {
  auto c = enter("StoreScene");
  ASSERT_NE(c->getLoadingRootLayer()->getVersionLabel(), nullptr);
  EXPECT_EQ(c->getLoadingRootLayer()->getVersionLabel()->getString(), "版本：2.3.1");
  // The switch is set before the next screen is entered, since that screen's own loading layer
  // decides whether it has a version label.
  release_ = true;
  EXPECT_EQ(enter("BagScene")->getLoadingRootLayer()->getVersionLabel(), nullptr);
}

// ---- toasts

TEST_F(SceneTest, ToastsStackUpwardsAndTheStackReturnsWhenAllHaveFaded) {
  auto c = enter("StoreScene");
  auto toasts = c->getToastRootLayer();
  const eng::Vec2 centre = toasts->getTargetPosition();
  auto a = toasts->addToast("一", 1.0);
  auto b = toasts->addToast("二", 1.0);
  auto d = toasts->addToast("三三三", 2.0);
  const float heights = a->getContentSize().height + b->getContentSize().height + d->getContentSize().height;
  // The target rises by the height of each toast added. With three toasts of 40, say, it would be
  // centre + 120, which puts the newest toast's bottom edge at the centre and the older ones above
  // it.
  EXPECT_FLOAT_EQ(toasts->getTargetPosition().y, centre.y + heights);
  frames(20);  // the stack has moved to its target
  const eng::Vec2 bottom = d->convertToWorldSpace({0, 0});
  EXPECT_NEAR(bottom.y, centre.y, 0.5);
  // Each older toast sits directly above the next one.
  EXPECT_NEAR(b->convertToWorldSpace({0, 0}).y, centre.y + d->getContentSize().height, 0.5);
  // At frame 110 the two one-second toasts have faded while the two-second one still shows. The
  // target must not drop yet, or the remaining toast would move while it is being read.
  frames(60 + 30);
  EXPECT_EQ(toasts->getToastCount(), 1u);
  EXPECT_FLOAT_EQ(toasts->getTargetPosition().y, centre.y + heights);
  frames(60);
  EXPECT_EQ(toasts->getToastCount(), 0u);
  // The target and the stack node return to the centre once the last toast is gone; otherwise the
  // next toast would start too high.
  EXPECT_EQ(toasts->getTargetPosition(), centre);
  EXPECT_EQ(toasts->getStackNode()->getPosition(), centre);
  EXPECT_EQ(toasts->addToast(std::nullopt), nullptr);
}

TEST_F(SceneTest, AConfiguredToastFillsItsFields) {
  SceneServices s = fakes();
  s.toastData = [](std::int64_t id, const Value& fields) -> const Value* {
    // The service hands out a pointer, so the row has to outlive the call. Being static it does,
    // but the next call overwrites it.
    static Value row;
    if (id != 7) return nullptr;
    row = Value::map({{"id", 7}, {"content", "还差" + fields["count"].toString() + "局"}, {"showTime", 2}});
    return &row;
  };
  // The fake services are installed before the screen is entered, so that the screen works with
  // them from its start.
  setSceneServices(s);
  auto c = enter("StoreScene");
  EXPECT_EQ(c->getToastRootLayer()->addToastByConfigId(8), nullptr);
  ASSERT_NE(c->getToastRootLayer()->addToastByConfigId(7, Value::map({{"count", 3}})), nullptr);
  EXPECT_EQ(toastTexts(*c), std::vector<std::string>{"还差3局"});
}

// ---- guide

TEST_F(SceneTest, AGuideStepShowsItsOverlayOnceInARow) {
  int built = 0;
  registerGuidePresentation(3, [&built](const GuideStepRequest& r) {
    ++built;
    EXPECT_NE(r.node, nullptr);
    return std::make_shared<eng::Node>();
  });
  registerGuidePresentation(4, [](const GuideStepRequest&) { return std::make_shared<eng::Node>(); });
  auto c = enter("HomeScene");
  auto guide = c->getGuideRootLayer();
  auto button = std::make_shared<eng::Node>();
  guide->executeGuideStep(3, Value(), button);
  ASSERT_NE(guide->getGuideLayer(), nullptr);
  EXPECT_EQ(guide->getGuideLayer()->getParent(), guide.get());
  EXPECT_EQ(guide->getGuideLayer()->getLocalZOrder(), GuideRootLayer::kGuideDepth);
  guide->removeGuideLayer();
  guide->executeGuideStep(3, Value(), button);
  // The repeated request neither builds a layer nor brings back the removed one. It is not
  // reported either, which is why guideShown_ holds 3, 4, 3 and not four entries.
  EXPECT_EQ(built, 1);
  EXPECT_EQ(guide->getGuideLayer(), nullptr);
  guide->executeGuideStep(4);
  guide->executeGuideStep(3, Value(), button);
  EXPECT_EQ(built, 2);
  EXPECT_EQ(guideShown_, (std::vector<std::int64_t>{3, 4, 3}));
  guide->setGuideStepIsDone(2, 3, true);
  EXPECT_EQ(savedSteps_.size(), 1u);
  clearGuidePresentations();
}

// The login, guide switch and main line conditions are broken one at a time, with the earlier ones
// put back first, so each refusal has a single cause.
TEST_F(SceneTest, AGuideStepMayRunOnlyWhenEveryConditionHolds) {
  registerGuidePresentation(1, [](const GuideStepRequest&) { return std::make_shared<eng::Node>(); });
  auto c = enter("HomeScene");
  auto guide = c->getGuideRootLayer();
  isLogin_ = true;
  EXPECT_TRUE(guide->checkGuideProgress(1, 1));
  EXPECT_FALSE(guide->checkGuideProgress(2, 5));  // no presentation for step 5
  validStep_ = [](std::int64_t line, std::int64_t id) { return line == 1 && id < 2; };
  EXPECT_FALSE(guide->checkGuideProgress(1, 2));
  isLogin_ = false;
  EXPECT_FALSE(guide->checkGuideProgress(1, 1));
  isLogin_ = true;
  switches_["guideOpen"] = false;
  EXPECT_FALSE(guide->checkGuideProgress(1, 1));
  switches_["guideOpen"] = true;
  mainLineFinished_ = true;
  EXPECT_FALSE(guide->checkGuideProgress(1, 1));
  clearGuidePresentations();
}

TEST_F(SceneTest, TutorialHintsShowInOrderUntilThereIsNoNext) {
  std::vector<std::int64_t> shown;
  registerTutorialGuideLayer(
      [&shown](const Value& params, const std::shared_ptr<eng::Node>&, const std::function<void()>&) {
        shown.push_back(params["config"]["id"].asInt());
        return std::make_shared<eng::Node>();
      });
  // The hints are numbered from 1, so the first three calls show 1, 2 and 3. The fourth finds no
  // next hint and returns false, leaving the third layer and its id in place.
  tutorialHints_ = 3;
  auto c = enter("GameTutorialScene");
  auto guide = c->getGuideRootLayer();
  EXPECT_TRUE(guide->executeGameTutorialGuide());
  EXPECT_TRUE(guide->executeGameTutorialGuide());
  EXPECT_TRUE(guide->executeGameTutorialGuide());
  auto third = guide->getGuideLayer();
  EXPECT_FALSE(guide->executeGameTutorialGuide());
  EXPECT_EQ(shown, (std::vector<std::int64_t>{1, 2, 3}));
  EXPECT_EQ(guide->getGuideLayer(), third);
  EXPECT_EQ(guide->getCurTutorialGuideId(), 3);
  clearGuidePresentations();
}

// The hole is plain arithmetic and needs no scene. For three buttons the width comes out at 300 +
// 54, and the offset changes sign between the two cases, from 6 to -7.2, so callers must accept a
// negative one.
TEST(GuideHoleTest, TheHallColumnHoleSpansEveryButton) {
  const GuideHole three = hallColumnHole(3, 300, 190);
  EXPECT_FLOAT_EQ(three.width, 354);
  EXPECT_FLOAT_EQ(three.height, 322);
  EXPECT_FLOAT_EQ(three.offset, 6);
  const GuideHole two = hallColumnHole(2, 250, 140);
  EXPECT_FLOAT_EQ(two.height, 20 + 180 + 12);
  EXPECT_FLOAT_EQ(two.offset, -7.2f);
}

// ---- scene root layer

TEST_F(SceneTest, TheMarqueeNeedsItsSwitchesAndStartsASecondAfterEntering) {
  auto c = enter("StoreScene");
  auto root = c->getSceneRootLayer();
  switches_["shenHeOpen"] = true;
  EXPECT_EQ(root->addMarqueeBox(0, 600, 5), nullptr);
  // The first switch is put back before the second is turned off, so that each null result has one
  // cause. The marquee needs shenHeOpen off and marqueeOpen on.
  switches_["shenHeOpen"] = false;
  switches_["marqueeOpen"] = false;
  EXPECT_EQ(root->addMarqueeBox(0, 600, 5), nullptr);
  switches_["marqueeOpen"] = true;
  ASSERT_NE(root->addMarqueeBox(0, 600, 5), nullptr);
  EXPECT_NE(root->getMarqueeBox(), nullptr);
  // Without texts neither call makes it scroll forever; a marquee-less screen ignores them.
  root->scrollShowMarquee();
  EXPECT_TRUE(root->getMarqueeBox()->isTimerRunning());
  auto bare = enter("TestScene");  // a screen without a marquee (the bag has one now)
  bare->getSceneRootLayer()->scrollShowMarquee();
  bare->getSceneRootLayer()->clearShowMarquee();
  bare->getSceneRootLayer()->reloadProfile();
  EXPECT_EQ(bare->getSceneRootLayer()->getMarqueeBox(), nullptr);
}

}  // namespace
}  // namespace mj::scenetest

namespace mj::scenetest {
namespace {

TEST_F(SceneTest, TheSimpleNoticesUseTheirRows) {
  auto c = enter("StoreScene");
  auto stack = c->getAlertRootLayer();
  struct Case {
    std::shared_ptr<NormalAlertLayer> dialog;
    int id;
  };
  // The list is filled from left to right, so all six dialogs are on the stack together. None of
  // these notices is held back because another one is open.
  const std::vector<Case> cases = {
      {stack->showSaveInfo(), AlertId::kSaveProfile},
      {stack->showGetPointAlert(), AlertId::kGetVipPoint},
      {stack->showHongBaoNotEnough(AlertId::kHongBaoNotEnough), AlertId::kHongBaoNotEnough},
      {stack->showShouQiHongBaoRuleAlert(), AlertId::kShouQiHongBaoRule},
      {stack->showDisagreePrivacyPolicyAlertLayer(), AlertId::kDisagreePrivacyPolicy},
      {stack->showQianyiGetAwardFailedAlert(), AlertId::kQianyiGetAwardFailed},
  };
  for (const auto& k : cases) {
    ASSERT_NE(k.dialog, nullptr) << k.id;
    EXPECT_EQ(k.dialog->getId(), k.id);
  }
  EXPECT_EQ(stack->showHongBaoNotEnough(std::nullopt), nullptr);
  EXPECT_EQ(stack->showUseItemLevelNotEnough(std::nullopt), nullptr);
  auto level = stack->showUseItemLevelNotEnough(12);
  ASSERT_NE(level, nullptr);
  EXPECT_NE(level->getData().msg.find("12"), std::string::npos);
  // The row is named by its id, but the title and message come from the arguments. A dialog with
  // this id is already open from the list above, and a second one is still allowed.
  auto pic = stack->showPicActionLayer(AlertId::kGetVipPoint, "标题", "内容");
  ASSERT_NE(pic, nullptr);
  EXPECT_EQ(pic->getData().title, "标题");
  EXPECT_EQ(pic->getData().msg, "内容");
  EXPECT_EQ(stack->showPicActionLayer(std::nullopt, "a", "b"), nullptr);
}

TEST_F(SceneTest, AForcedMigrationNoticeEndsOnlyThroughItsButtonsAndStaysOnTop) {
  auto c = enter("StoreScene");
  auto stack = c->getAlertRootLayer();
  auto forced = stack->showQianyiForceUpdateAlert("请更新", true);
  ASSERT_NE(forced, nullptr);
  EXPECT_EQ(forced->getData().msg, "请更新");
  EXPECT_FALSE(forced->getData().needCloseBtn);
  EXPECT_EQ(forced->getLocalZOrder(), AlertRootLayer::kTopDepth);
  frames(20);
  pressBack();
  EXPECT_EQ(stack->getAlertLayerWithId(AlertId::kQianyiForceUpdate), forced);
  // With its default flags the bulk close spares top ids, so leaving or clearing a screen this way
  // cannot remove the forced notice.
  stack->popAllAlertLayer();
  EXPECT_EQ(stack->getAlertLayerWithId(AlertId::kQianyiForceUpdate), forced);
  auto tip = stack->showQianyiTipUpdateAlert("建议更新", false);
  ASSERT_NE(tip, nullptr);
  EXPECT_TRUE(tip->getData().enableBack);
}

}  // namespace
}  // namespace mj::scenetest

namespace mj::scenetest {
namespace {

TEST_F(SceneTest, TheServiceDialogNamesThePlayerAndTheVersions) {
  auto c = enter("StoreScene");
  auto offline = c->getAlertRootLayer()->showCallService();
  ASSERT_NE(offline, nullptr);
  // The whole text is compared, spaces and line breaks included, so any change to the row or to
  // how its places are filled shows here. With no user id the text reads 未登录.
  EXPECT_EQ(
      offline->getData().msg,
      "玩家ID：未登录\n版本号: 2.3.1    资源号: 7\n客服电话：400-800\n如有问题请拨打客服电话，我们将竭诚为您服务。");
  // The id is read when the dialog is built, not when the screen is entered, so a login during the
  // screen's life shows in the next dialog. The first one, still open, does not block it.
  uid_ = "10086";
  auto known = c->getAlertRootLayer()->showCallService();
  EXPECT_EQ(known->getData().msg.rfind("玩家ID：10086\n", 0), 0u);
}

TEST_F(SceneTest, TheGuestHintKeepsItsLimit) {
  auto c = enter("StoreScene");
  auto hint = c->getAlertRootLayer()->showGuestLoginHint(3, "充值");
  ASSERT_NE(hint, nullptr);
  EXPECT_EQ(hint->getData().msg, "游客账号不能充值，请登录微信后再试。");
  // The limit does not appear in the message; it travels with the dialog as an extra, where later
  // code can read it by the key "limitId".
  EXPECT_EQ(alertExtrasOf(*hint)["limitId"].asInt(), 3);
}

}  // namespace
}  // namespace mj::scenetest
