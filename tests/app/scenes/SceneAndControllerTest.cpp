// Scenes entered by name with their controllers and root layers, the back key, sprite sheets,
// the scene history, the scene's music and duration report, and the controller's bus life.

#include <gtest/gtest.h>

#include <set>

#include "SceneTestSupport.h"
#include "app/configs/AlertIdConfig.h"
#include "app/configs/EventConfig.h"
#include "app/controllers/SceneControllers.h"
#include "launch/views/AppVersionRootLayer.h"

namespace mj::scenetest {
namespace {

// Enters scenes by name through the fixture and checks them from two sides: directly on the
// returned controller and its node tree, and through the fixture's recording members such as
// requests_, music_ and durations_. Clocks, the release flag and the switches are set before the
// step that reads them. A second enter() in a test replaces the first scene, so it also exercises
// how that one leaves. childDepth compares by pointer among direct children and answers -1 when
// there is no match, a value that none of the expected root layer depths uses.
int childDepth(const eng::Node& parent, const eng::Node* child) {
  for (const auto& c : parent.getChildren())
    if (c.get() == child) return c->getLocalZOrder();
  return -1;
}

TEST_F(SceneTest, EverySceneOfTheCatalogueMakesItsControllerClass) {
  const std::vector<std::pair<std::string, std::string>> catalogue = {
      {"ActivityDetailsScene", "ActivityDetailsController"},
      {"AuthorizeScene", "ControllerBase"},
      {"BagScene", "BagController"},
      {"ChooseMjModeScene", "ChooseMjModeController"},
      {"GameOnlineScene", "GameOnlineController"},
      {"GameSingleScene", "GameSingleController"},
      {"GameTutorialScene", "GameTutorialController"},
      {"HomeScene", "HomeController"},
      {"LoginScene", "LoginController"},
      {"MiniGameScene", "MiniGameController"},
      {"RoomScene", "RoomController"},
      {"SearchScene", "SearchController"},
      {"StoreScene", "StoreController"},
      {"TestScene", "ControllerBase"},
  };
  for (const auto& [scene, controllerClass] : catalogue) {
    SCOPED_TRACE(scene);
    // Checked before entering, because creating an unregistered name still yields a scene and
    // would show up below only as a null controller.
    ASSERT_TRUE(hasScene(scene));
    auto controller = enter(scene);
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(controller->getClassName(), controllerClass);
    // The controller is the scene's only child (the authorization screen adds its layout below
    // it), and the current controller.
    const bool authorize = scene == "AuthorizeScene";
    ASSERT_EQ(current_->getChildren().size(), authorize ? 2u : 1u);
    EXPECT_EQ(current_->getChildren().back().get(), controller.get());
    if (authorize) { EXPECT_EQ(current_->getChildren().front()->getLocalZOrder(), -1); }
    EXPECT_EQ(ControllerBase::current(), controller);
    EXPECT_NE(controller->getSceneRootLayer(), nullptr);
  }
  EXPECT_TRUE(std::dynamic_pointer_cast<GameControllerBase>(enter("GameSingleScene"))->isTable());
}

TEST_F(SceneTest, EachScreenReconnectsByItselfOnlyWhereItsPlayerCanWait) {
  // Screens the player stays on while the socket drops take it up again by themselves; the
  // login and search screens end in their own failure, and an offline table needs no socket.
  const std::vector<std::pair<std::string, bool>> screens = {
      {"HomeScene", true},         {"ChooseMjModeScene", true},    {"RoomScene", true},     {"StoreScene", true},
      {"BagScene", true},          {"ActivityDetailsScene", true}, {"MiniGameScene", true}, {"GameOnlineScene", true},
      {"GameTutorialScene", true}, {"LoginScene", false},          {"SearchScene", false},  {"GameSingleScene", false},
  };
  for (const auto& [scene, automatic] : screens) {
    SCOPED_TRACE(scene);
    auto controller = enter(scene);
    ASSERT_NE(controller, nullptr);
    // A wrong flag is recorded without ending the loop, so one run names each screen that differs;
    // only a null controller stops it, since it is dereferenced here.
    EXPECT_EQ(controller->getEnableAutoLogin(), automatic);
  }
}

TEST_F(SceneTest, RootLayersStandAtTheirDepths) {
  auto c = enter("StoreScene");
  EXPECT_EQ(childDepth(*c, c->getSceneRootLayer().get()), 0);
  EXPECT_EQ(childDepth(*c, c->getUpdateProgressRootNode().get()), 90);
  // This layer exists because release_ is false by default in the fixture; with it set there is no
  // node to find at 99.
  EXPECT_EQ(childDepth(*c, c->getTestRootLayer().get()), 99);
  EXPECT_EQ(childDepth(*c, c->getAlertRootLayer().get()), 100);
  EXPECT_EQ(childDepth(*c, c->getVersionRootLayer().get()), 110);
  EXPECT_EQ(childDepth(*c, c->getGuideRootLayer().get()), 200);
  EXPECT_EQ(childDepth(*c, c->getLoadingRootLayer().get()), 300);
  EXPECT_EQ(childDepth(*c, c->getToastRootLayer().get()), 400);
  // Each root layer knows its controller.
  EXPECT_EQ(c->getAlertRootLayer()->getController(), c);
  EXPECT_EQ(c->getSceneRootLayer()->getController(), c);
  EXPECT_EQ(c->getSceneRootLayer()->getToastRootLayer(), c->getToastRootLayer());
}

TEST_F(SceneTest, AReleaseBuildHasNoDebugLayer) {
  // Set before entering, because the controller already holds its root layers by the time enter()
  // returns.
  release_ = true;
  auto c = enter("StoreScene");
  EXPECT_EQ(c->getTestRootLayer(), nullptr);
  // The null getter alone would not reveal a debug layer still attached to the tree, so the
  // children's depths are searched too.
  for (const auto& child : c->getChildren()) EXPECT_NE(child->getLocalZOrder(), 99);
}

TEST_F(SceneTest, AnUnknownNameShowsAPlainScene) {
  EXPECT_FALSE(hasScene("NoSuchScene"));
  // Calls the registry directly, so the scene is never handed to the director. The null controller
  // checked below is the case for which enter() tests made.controller before using it.
  MadeScene made = createScene("NoSuchScene", Value());
  ASSERT_NE(made.scene, nullptr);
  EXPECT_EQ(made.controller, nullptr);
  EXPECT_EQ(made.scene->getName(), "NoSuchScene");
}

TEST_F(SceneTest, TheCommonSheetsLoadOnceAndUnusedSheetsGoWithTheOldController) {
  auto a = enter("TestScene");  // a screen that loads no sheets of its own
  const std::vector<std::string> common = {"/res/texture/unc_alert.plist", "/res/texture/unc_btn.plist",
                                           "/res/texture/unc_public.plist"};
  // A copy taken before adding anything; the size check below counts from it, so the screen may
  // have more sheets than the three common ones.
  const std::vector<std::string> before = a->getPlistArr();
  ASSERT_GE(before.size(), 3u);
  EXPECT_EQ(std::vector<std::string>(before.begin(), before.begin() + 3), common);
  // Three adds, one new entry. The fake fullPath turns texture/x.plist into /res/texture/x.plist,
  // the repeat finds that path already listed, and a path starting with "missing" resolves to
  // nothing and is left out.
  a->addPlist("texture/x.plist");
  a->addPlist("texture/x.plist");
  a->addPlist("missing/y.plist");
  const std::vector<std::string> after = a->getPlistArr();
  EXPECT_EQ(after.size(), before.size() + 1);
  EXPECT_EQ(after.back(), "/res/texture/x.plist");
  // Asked of the loader's record as well, since a list without duplicates would not prove that the
  // sheet was loaded only once.
  EXPECT_EQ(std::count(loaded_.begin(), loaded_.end(), "/res/texture/x.plist"), 1);

  // The test's own pointer keeps the first controller alive after its scene is replaced, so it can
  // still be asked which controller followed it.
  auto b = enter("BagScene");
  EXPECT_EQ(a->getWillEnterController(), b);
  b->addPlist("texture/y.plist");
  // A was cleaned up when B's scene replaced it: only x goes.
  EXPECT_EQ(unloaded_, std::vector<std::string>{"/res/texture/x.plist"});
}

TEST_F(SceneTest, TheBackKeyIsIgnoredForOneToTwoSecondsAfterEntering) {
  auto c = enter<ProbeController>("ProbeScene");
  ASSERT_NE(c, nullptr);
  // The guard counts from this moment, and server_ stands still unless the test moves it, so the
  // presses below fall at exactly 0, 1 and 2 seconds.
  ASSERT_EQ(c->getEnterTime(), server_);
  pressBack();
  EXPECT_EQ(c->backs, 0);
  server_ += 1;
  pressBack();
  EXPECT_EQ(c->backs, 0);
  // At a difference of 2 the key works. With whole seconds the real wait varies: entering at 10.9
  // reads as 10 and the key works from 12, after 1.1 seconds, while entering at 10.0 takes the
  // full 2.
  server_ += 1;
  pressBack();
  EXPECT_EQ(c->backs, 1);
  // Coming back to the foreground starts the guard again.
  sendMsg("APP_ENTER_FOREGROUND_EVENT");
  // The clock has not moved since the foreground event, so the difference is 0 again and the count
  // stays at 1.
  pressBack();
  EXPECT_EQ(c->backs, 1);
}

TEST_F(SceneTest, TheBackKeyClosesTheTopDialogFirstAndALoadingOverlayTakesItBeforeThat) {
  auto c = enter<ProbeController>("ProbeScene");
  // Moves past the time guard; otherwise each press below would be ignored for that reason and say
  // nothing about dialogs.
  server_ += 5;
  auto first = probe(*c, 40);
  auto second = probe(*c, 41);
  frames(20);  // the dialogs' show animations end
  pressBack();
  EXPECT_EQ(second->closes, 1);
  EXPECT_EQ(first->closes, 0);
  EXPECT_EQ(c->backs, 0);

  // The overlay goes up while the first dialog is still open, so the next press has three possible
  // takers: overlay, dialog and controller. Neither of the last two may count it.
  c->getLoadingRootLayer()->showLoading();
  frames(20);
  pressBack();
  EXPECT_EQ(first->closes, 0);
  EXPECT_EQ(c->backs, 0);
  EXPECT_NE(c->getLoadingRootLayer()->getLoadingLayer(), nullptr);  // not closable by the key

  c->getLoadingRootLayer()->hideLoading();
  pressBack();
  EXPECT_EQ(first->closes, 1);
  // Gives the closing dialog time to leave, so that the last press finds none and reaches the
  // controller.
  frames(20);
  pressBack();
  EXPECT_EQ(c->backs, 1);
}

TEST_F(SceneTest, TheSceneMenuBackButtonSkipsTheTimeGuard) {
  auto c = enter<ProbeController>("ProbeScene");
  auto menu = SceneMenuNode::create();
  // server_ has not moved since entering, so the back key would be ignored at this moment; a count
  // of 1 shows that the menu's path does not ask the guard.
  c->sceneMenuDidClickedBack(*menu);
  EXPECT_EQ(c->backs, 1);
}

TEST_F(SceneTest, BusEventsReachTheControllerOnlyWhileItsSceneIsEntered) {
  auto c = enter("StoreScene");
  // A lower bound, so a controller may register further messages without breaking the test. After
  // leaving, the count must be exactly 0.
  EXPECT_GE(c->msgRegistrationCount(), 37u);
  EXPECT_TRUE(c->holdsMsg(appMsgBus(), "on.debug"));
  EXPECT_TRUE(c->holdsMsg(appMsgBus(), std::string(EVENT_SOCKET_CLOSE)));
  // The old controller is still held here, so its registrations must have ended by leaving the
  // scene and not by its destruction.
  auto next = enter("BagScene");
  EXPECT_EQ(c->msgRegistrationCount(), 0u);
  EXPECT_GE(next->msgRegistrationCount(), 37u);
}

TEST_F(SceneTest, AReleaseBuildDoesNotListenForDebugErrors) {
  release_ = true;
  auto c = enter("StoreScene");
  EXPECT_FALSE(c->holdsMsg(appMsgBus(), "on.debug"));
}

TEST_F(SceneTest, SceneHistoryFollowsTheScenesShown) {
  struct Case {
    std::vector<std::string> shown;
    std::vector<std::string> history;
    std::string popTarget;
  };
  // Popping asks for the scene before the last one: Home, Store, Bag gives Store. Showing
  // RoomScene a second time leaves it in the history once, with SearchScene gone. Showing
  // HomeScene last leaves it alone in the history. With one entry or none, the pop falls back to
  // HomeScene.
  const std::vector<Case> cases = {
      {{"HomeScene", "StoreScene", "BagScene"}, {"HomeScene", "StoreScene", "BagScene"}, "StoreScene"},
      {{"HomeScene", "RoomScene", "SearchScene", "RoomScene"}, {"HomeScene", "RoomScene"}, "HomeScene"},
      {{"StoreScene", "BagScene", "HomeScene"}, {"HomeScene"}, "HomeScene"},
      {{}, {}, "HomeScene"},
  };
  SceneProtocal history;
  for (const auto& k : cases) {
    // The history is shared state that outlives a case, and requests_ must be empty for the count
    // of one below to belong to this pop.
    history.clearAllScene();
    requests_.clear();
    for (const auto& name : k.shown) history.didShowScene(name);
    EXPECT_EQ(sceneHistory(), k.history);
    // The request only lands in requests_; the fake enters no scene, so the loop can go on with
    // the same object.
    history.popScene();
    ASSERT_EQ(requests_.size(), 1u);
    EXPECT_EQ(requests_[0].name, k.popTarget);
    EXPECT_TRUE(requests_[0].params["isPopScene"].asBool());
  }
  history.didShowScene("HomeScene");
  EXPECT_TRUE(history.isDidShowScene("HomeScene"));
  EXPECT_FALSE(history.isDidShowScene("BagScene"));
}

TEST_F(SceneTest, EnteringAsTheApplicationDoesRecordsTheHistory) {
  enter("HomeScene");
  // enter() calls didShowScene on the controller after the scene has settled, and that call is
  // what adds the name to the history.
  auto c = enter("StoreScene");
  EXPECT_EQ(sceneHistory(), (std::vector<std::string>{"HomeScene", "StoreScene"}));
  c->popScene();
  ASSERT_FALSE(requests_.empty());
  EXPECT_EQ(requests_.back().name, "HomeScene");
}

TEST_F(SceneTest, MusicAndDurationOfAScene) {
  device_ = 1000;
  enter("StoreScene");
  EXPECT_EQ(music_.back(), "back_music/hall.mp3");
  // The leaving scene reports the time since it was entered: 1075 - 1000 = 75, written into the
  // label after the scene's name.
  device_ = 1075;
  enter("LoginScene");
  EXPECT_EQ(durations_, std::vector<std::string>{"StoreScene;75"});
  // The login screen is silent: it stops the music before it.
  EXPECT_EQ(music_.back(), "");
  enter("GameSingleScene");
  EXPECT_EQ(music_.back(), "back_music/paiju.mp3");
  // Three scenes were entered, so at least three day checks are expected in total.
  EXPECT_GE(dayChecks_, 3);
}

TEST_F(SceneTest, AHomeSceneReplacingAnotherReportsFromTheNewOnesConstruction) {
  device_ = 100;
  enter("HomeScene");
  device_ = 130;
  // enter() constructs the new scene before the director replaces the old one. The construction
  // moment is shared by home scenes, so it already reads 130 when the old one leaves: 130 - 130 =
  // 0.
  enter("HomeScene");  // constructed at 130: the leaving one reports 0 seconds
  ASSERT_EQ(durations_.size(), 1u);
  EXPECT_EQ(durations_[0], "HomeScene;0");
  device_ = 150;
  enter("StoreScene");  // the moment was forgotten: nothing more
  EXPECT_EQ(durations_.size(), 1u);
}

TEST_F(SceneTest, AuthorizationResultsEnterTheLoginOrTheHomeScene) {
  enter("HomeScene");
  // Requests are recorded without being carried out, so the home scene stays entered and its
  // controller receives each of the messages sent here.
  sendMsg("e_auth_finished", Value::map({{"code", 200}}));
  ASSERT_EQ(requests_.size(), 1u);
  EXPECT_EQ(requests_[0].name, "LoginScene");
  EXPECT_TRUE(requests_[0].instant);
  sendMsg("e_auth_switch_account_finished", Value::map({{"code", 500}}));
  ASSERT_EQ(requests_.size(), 2u);
  EXPECT_EQ(requests_[1].name, "HomeScene");
  EXPECT_EQ(requests_[1].params["toast"].str(), "当前未登录账号,只能进行单机游戏");
  // The switch decides the text: while singleOpen is on, the toast also mentions the offline game,
  // and with it off only the shorter text remains.
  switches_["singleOpen"] = false;
  sendMsg("e_auth_finished", Value::map({{"code", 201}}));
  EXPECT_EQ(requests_.back().params["toast"].str(), "当前未登录账号");
  sendMsg("e_auth_exit");
  EXPECT_EQ(requests_.back().name, "AuthorizeScene");
  // The fallback of -1 keeps an absent mode from passing as 0.
  EXPECT_EQ(requests_.back().params["mode"].asInt(-1), 0);
}

TEST_F(SceneTest, TheHomeControllerShowsItsToastParameter) {
  auto c = enter("HomeScene", Value::map({{"toast", "当前未登录账号"}}));
  EXPECT_EQ(toastTexts(*c), std::vector<std::string>{"当前未登录账号"});
  // 210 frames, or 3.5 seconds at 60 frames a second, after which the toast must have left the
  // stack.
  frames(60 * 3 + 30);
  EXPECT_TRUE(toastTexts(*c).empty());
}

TEST_F(SceneTest, TheWebViewFlagLeavesOnlyTheTopDialogsAndRefusesNewOnes) {
  auto c = enter("StoreScene");
  auto a = probe(*c, 40);
  // Pushed between two ordinary dialogs, so it can survive only by its id and not by being first
  // or last.
  auto top = probe(*c, AlertId::kQianyiTipUpdate);
  auto b = probe(*c, 41);
  c->getLoadingRootLayer()->showLoading();
  c->setDidShowWebView(true);
  ASSERT_EQ(c->getAlertCount(), 1u);
  EXPECT_EQ(c->getAlertRootLayer()->getAlertArr()[0], top);
  EXPECT_EQ(c->getLoadingRootLayer()->getLoadingLayer(), nullptr);
  int pushes = 0;
  struct Counter : MsgListener {};
  Counter counter;
  // Registered after the three accepted pushes, so the counter sees only the refused one.
  regMsg(
      counter, [&pushes](const MsgEvent&) { ++pushes; }, EVENT_UI_DID_PUSH_ALERT);
  auto refused = probe(*c, 42);
  EXPECT_EQ(pushes, 0);
  // The dialog object exists because probe() makes it before pushing; having no parent shows that
  // it was never attached.
  EXPECT_EQ(refused->getParent(), nullptr);
  EXPECT_EQ(c->getAlertCount(), 1u);
}

TEST_F(SceneTest, ShakeMovesThroughTheScaledPointsAndEndsAtTheOrigin) {
  auto c = enter("StoreScene");
  c->shakeAction({0.1f, 10.0f, std::vector<std::optional<eng::Vec2>>{eng::Vec2{0, 0}, eng::Vec2{-1, 1}}});
  EXPECT_EQ(c->getNumberOfRunningActions(), 1u);
  // 12 frames are 0.2 seconds at 60 a second, twice the 0.1 given. The last listed point is (-1,
  // 1), so resting at zero shows that the shake returns to the origin by itself.
  frames(12);
  EXPECT_FLOAT_EQ(c->getPositionX(), 0.0f);
  EXPECT_FLOAT_EQ(c->getPositionY(), 0.0f);
  // A point without coordinates stops the shake before it starts.
  c->shakeAction({0.1f, 10.0f, std::vector<std::optional<eng::Vec2>>{eng::Vec2{0, 0}, std::nullopt}});
  // The first point is valid, yet nothing runs: one missing point anywhere in the list rejects the
  // whole shake.
  EXPECT_EQ(c->getNumberOfRunningActions(), 0u);
}

TEST_F(SceneTest, TheBaseComponentsExportDistinctNames) {
  auto c = enter("StoreScene");
  std::set<std::string_view> names;
  std::size_t total = 0;
  for (const auto& component : c->getComponents()) {
    for (auto name : component->exportMethods()) {
      names.insert(name);
      ++total;
    }
  }
  // A name exported by two components enters the set once but is counted twice, so any clash makes
  // the total larger than the set.
  EXPECT_EQ(names.size(), total);
  EXPECT_TRUE(c->hasExportedMethod("popScene"));
  EXPECT_TRUE(c->hasExportedMethod("checkConnectStatus"));
  // This name belongs to the home screen's controller, so the store must lack it while a freshly
  // entered HomeScene has it.
  EXPECT_FALSE(c->hasExportedMethod("uploadHeadLayerDidHide"));
  EXPECT_TRUE(enter("HomeScene")->hasExportedMethod("uploadHeadLayerDidHide"));
}

}  // namespace
}  // namespace mj::scenetest
