// The home controller: what its construction and entry do with the scene parameters, its bus
// answers, and its answers to the menu, the profile bar and the home dialogs.

#include <gtest/gtest.h>

#include "HomeTestSupport.h"
#include "app/configs/PackageIdConfig.h"
#include "app/uikit/Badges.h"
#include "app/views/home/HomePackageBoard.h"
#include "app/views/home/HomePackageButtons.h"
#include "app/views/home/HomeSideButtons.h"
#include "engine/nodes/Label.h"

namespace mj::hometest {
namespace {

// Sets up login state, stores, switches and the server clock through fixture fields, lets the home
// controller run, and reads back what it asked for. A test sets the fields that construction and
// entry read, calls enterHome, then sends a bus message or calls a menu handler directly. Scene
// requests, opened dialogs, quick enters, clicks and guide finishes are collected in fixture
// lists, so many checks count entries there. The lists and stores belong to the fixture, not to
// the controller, so a second enterHome in one test meets what the first left behind.
class HomeControllerTest : public HomeTest {};

TEST_F(HomeControllerTest, AToastParameterIsShownForThreeSecondsAndWinsOverTheFailureCode) {
  isLogin_ = false;  // the login failed
  auto c = enterHome(Value::map({{"toast", "当前未登录账号,只能进行单机游戏"}, {"failedCode", 6}}));
  EXPECT_EQ(c->getFailedCode(), 6);
  EXPECT_EQ(toastTexts(*c), std::vector<std::string>{"当前未登录账号,只能进行单机游戏"});
  EXPECT_EQ(c->getAlertCount(), 0u) << "no network-error dialog with a toast";
  // 210 frames are 3.5 seconds at 60 frames a second, half a second past the toast's three
  // seconds, so the check does not fall on the moment it disappears.
  frames(60 * 3 + 30);
  EXPECT_TRUE(toastTexts(*c).empty());
}

// The login screen gave up while the account manager's login still ran, or after its socket login
// held: home shows the one state the login is in, not the toast that says nobody is logged in.
TEST_F(HomeControllerTest, WhileALoginStillRunsHomeShowsItsOverlayAndNotTheLoginScreensToast) {
  isLogin_ = false;
  // This flag turns the toast off although isLogin_ is false. The parameters carry both the toast
  // and a failure code, and neither may show while the login is undecided.
  isLogining_ = true;
  auto c = enterHome(Value::map({{"toast", "当前未登录账号,只能进行单机游戏"}, {"failedCode", 0}}));
  frames(30);
  EXPECT_TRUE(toastTexts(*c).empty());
  EXPECT_EQ(c->getAlertCount(), 0u) << "nor the network-error dialog of the failure code";
  EXPECT_NE(c->getLoadingRootLayer()->getLoadingLayer(), nullptr) << "the running login's overlay";
}

TEST_F(HomeControllerTest, APlayerWhoseSocketLoginHeldIsNotToldHeIsLoggedOut) {
  // With the login held, the stale parameters are dropped as in the test before, but here no
  // overlay may stay either, since nothing is left to wait for.
  isLogin_ = true;
  auto c = enterHome(Value::map({{"toast", "当前未登录账号,只能进行单机游戏"}, {"failedCode", 0}}));
  frames(30);
  EXPECT_TRUE(toastTexts(*c).empty());
  EXPECT_EQ(c->getAlertCount(), 0u);
  EXPECT_EQ(c->getLoadingRootLayer()->getLoadingLayer(), nullptr);
}

// With no toast in the parameters the code is no longer just stored: code 3 becomes the text
// "其它界面:3", which stands in the dialog and is reported once as a network error.
TEST_F(HomeControllerTest, AFailureCodeAloneOpensTheNetworkErrorDialogWithItsCode) {
  auto c = enterHome(Value::map({{"failedCode", 3}}));
  ASSERT_EQ(c->getAlertCount(), 1u);
  auto dialog = c->getAlertRootLayer()->getAlertArr().back();
  EXPECT_EQ(AlertRootLayer::errorMsgOf(*dialog), std::optional<std::string>("其它界面:3"));
  EXPECT_EQ(netErrors_, std::vector<std::string>{"其它界面:3"});
}

TEST_F(HomeControllerTest, EntryAsksForTheOnlineCountsAndMailAndWritesTheQuickStartHall) {
  quickStartHall_ = 206;
  auto c = enterHome();
  EXPECT_TRUE(c->getEnableAutoLogin());
  EXPECT_EQ(onlineRequests_, 1);
  EXPECT_EQ(mailRequests_, 0) << "the system mail count is known (2)";
  auto face = menuOf(*c)->getQuickStartFace();
  EXPECT_EQ(face->getHallId(), 206);
  // Without a robot challenge the quick start asks for no minimum level, so the face holds 0. The
  // next test shows the other case.
  EXPECT_EQ(face->getMinRoomLevel(), 0);
  ASSERT_NE(face->getTitleLabel(), nullptr);
  EXPECT_EQ(face->getTitleLabel()->getString(), "（血战到底）");
  EXPECT_TRUE(c->isIdleTimerRunning());
  EXPECT_EQ(pushChecks_, 1) << "the push events are checked once per run";
  // This builds a second controller in the same run. The count stays at 1, so the mark that the
  // check was done must outlive a single controller.
  enterHome();
  EXPECT_EQ(pushChecks_, 1);
}

TEST_F(HomeControllerTest, ARunningRobotChallengeTakesTheQuickStart) {
  // The challenge supplies both values of the quick start, hall 204 and level 3. It has to be set
  // before entry, because entry writes the face.
  surpass_ = Value::map({{"hallId", 204}, {"roomLevel", 3}});
  auto c = enterHome();
  auto face = menuOf(*c)->getQuickStartFace();
  EXPECT_EQ(face->getHallId(), 204);
  EXPECT_EQ(face->getMinRoomLevel(), 3);
}

TEST_F(HomeControllerTest, TheFirstVisitFlagIsTakenOncePerConstruction) {
  // The controller keeps the value it took, so the first one still answers true after the stored
  // flag went false. Reading the flag a second time would give the later controller's answer.
  firstVisit_ = true;
  auto first = enterHome();
  EXPECT_TRUE(first->getFirstEnterHomeFlag());
  auto second = enterHome();
  EXPECT_FALSE(second->getFirstEnterHomeFlag()) << "written false at once";
}

TEST_F(HomeControllerTest, OnlineCountsGoOnTheHallFacesInTheMenusOrder) {
  auto c = enterHome();
  // The answer below carries only a code. The numbers come from this store, so it must be filled
  // before the message is sent. Face 0 shows hall 203's 120 and face 2 shows hall 202's 9.
  onlineNum_ = {{203, 120}, {206, 45}, {202, 9}};
  switches_["onlinePlayerOpen"] = true;
  sendMsg("seat_hall_online_number", Value::map({{"code", 200}}));
  const auto& faces = menuOf(*c)->getHallFaces();
  EXPECT_EQ(faces[0]->getCountLabel()->getString(), "120");
  EXPECT_EQ(faces[2]->getCountLabel()->getString(), "9");
  // onlinePlayerOpen is still on, so this checks that review mode wins over it. The answer is sent
  // again to make the faces take up the changed switch.
  switches_["shenHeOpen"] = true;  // review mode hides the counts
  sendMsg("seat_hall_online_number", Value::map({{"code", 200}}));
  EXPECT_FALSE(faces[0]->getCountLabel()->isVisible());
  EXPECT_FALSE(faces[0]->getCountIcon()->isVisible());
}

TEST_F(HomeControllerTest, PackageTriggerAnswersOpenTheLoopedPackagesOnly) {
  auto c = enterHome();
  // Of the four answers, 23 and 31 open a dialog and 32 and 21 are dropped. isAuto is true for
  // these, while a package opened by the player's own press carries false.
  for (int pid : {23, 31, 32, 21})
    sendMsg("responsePackageTrigger", Value::map({{"data", Value::map({{"pid", pid}})}}));
  ASSERT_EQ(packageDialogs_.size(), 2u);
  EXPECT_EQ(packageDialogs_[0]["pid"].asInt(), 23);
  EXPECT_EQ(packageDialogs_[1]["pid"].asInt(), 31);
  EXPECT_TRUE(packageDialogs_[1]["isAuto"].asBool());
}

TEST_F(HomeControllerTest, TheDelayedPackageTriggerPausesForOtherDialogsAndResumesWhenTheyClose) {
  auto c = enterHome();
  // Entry may already have started the timer, so starts are counted from here. The task dialog
  // starts it (+1), the notice dialog stops it, and closing all dialogs starts it again (+2).
  const int starts = delayTimerStarts_;
  sendMsg("didPushAlert", Value::map({{"layer", Value::map({{"className", "TaskAlertLayer"}})}}));
  EXPECT_EQ(delayTimerStarts_, starts + 1);
  sendMsg("didPushAlert", Value::map({{"layer", Value::map({{"className", "NoticeAlertLayer"}})}}));
  EXPECT_EQ(delayTimerStops_, 1);
  sendMsg("didCloseAllAlert");
  EXPECT_EQ(delayTimerStarts_, starts + 2);
}

TEST_F(HomeControllerTest, AwardAnswersShowTheirFailureTexts) {
  auto c = enterHome();
  sendMsg("responseGetUserWelfare", Value::map({{"code", 7003}}));
  sendMsg("responseGetSign02022Award", Value::map({{"code", 6002}}));
  sendMsg("responseGetCommentAward", Value::map({{"code", 500}}));
  sendMsg("responseRelief", Value::map({{"code", 500}}));
  // The toasts come in the order the answers were sent. Code 500 gives two different texts, one
  // for the comment award and one for the relief, so the text depends on the message as well as on
  // the code.
  EXPECT_EQ(toastTexts(*c),
            (std::vector<std::string>{"对不起，该天奖励已经过期了", "您已领取该奖励", "网络错误", "领取救济失败"}));
}

// ---- the menu's answers

TEST_F(HomeControllerTest, TheMenuAnswersOpenTheirDialogsAndScenesAfterTheConnectionCheck) {
  struct Case {
    std::string button;  // the bar button's operation, or a column's name
    std::string opened;  // "scene:Name" or the dialog ("id:1033")
    std::string statistic;
  };
  const std::vector<Case> cases = {
      {"storeOnClicked", "scene:StoreScene", "商城"}, {"vipOnClicked", "id:1033", "VIP"},
      {"newsOnClicked", "id:1044", "消息"},           {"titleOnClicked", "id:1032", "称号"},
      {"bagOnClicked", "scene:BagScene", "背包"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.button);
    // Each button is tried logged out and logged in with a newly entered home, since the expected
    // result is the opposite in the two rounds.
    for (bool loggedIn : {false, true}) {
      isLogin_ = loggedIn;
      auto c = enterHome();
      settleHome();
      // The lists still hold the earlier rounds, and entering and settling may add entries of
      // their own. They are emptied here so that the checks below see this press alone.
      requests_.clear();
      opened_.clear();
      menuClicks_.clear();
      auto m = menuOf(*c);
      RZButton* button = nullptr;
      for (const auto& b : m->getBarButtons())
        if (b->getName() == k.button) button = b.get();
      ASSERT_NE(button, nullptr);
      m->runOperation(k.button, button);
      // The click is reported in both rounds, so the statistic does not depend on the connection
      // check that stops a logged-out player.
      ASSERT_EQ(menuClicks_.size(), 1u);
      EXPECT_EQ(menuClicks_[0].name, k.statistic);
      // rfind with position 0 matches only at the start, so this is a prefix test.
      // "scene:StoreScene" is looked up among the scene requests, "id:1033" among the opened
      // dialogs.
      const bool sceneCase = k.opened.rfind("scene:", 0) == 0;
      bool done = false;
      for (const auto& r : requests_) done = done || (sceneCase && "scene:" + r.name == k.opened);
      for (const auto& o : opened_) done = done || o.what == k.opened;
      EXPECT_EQ(done, loggedIn) << (loggedIn ? "opens" : "stops at the connection check");
    }
  }
}

TEST_F(HomeControllerTest, HallButtonsIgnoreASecondPressWithinAFifteenthOfASecond) {
  auto c = enterHome();
  settleHome();
  auto m = menuOf(*c);
  c->homeMenuDidClickedGameHall(m.get(), hall(203));
  // No frame passes between the two presses, so the second is dropped even though it names another
  // hall: the pause covers the hall buttons together, not each hall by itself.
  c->homeMenuDidClickedGameHall(m.get(), hall(206));
  EXPECT_EQ(requests_.size(), 1u);
  // A fifteenth of a second is 4 frames at 60 a second, so 10 frames are well past the pause and
  // the same press now counts.
  frames(10);  // 0.167 s
  c->homeMenuDidClickedGameHall(m.get(), hall(206));
  ASSERT_EQ(requests_.size(), 2u);
  EXPECT_EQ(requests_[1].params["hallId"].asInt(), 206);
}

TEST_F(HomeControllerTest, DuringTheHallGuideAPressedHallQuickEntersItAndFinishesTheGuide) {
  // An empty node is enough as the step's overlay: the test only needs a guide layer to exist. The
  // registration must come before the step is executed.
  registerGuidePresentation(1, [](const GuideStepRequest&) { return eng::Node::create(); });
  mainLineFinished_ = false;  // the guide model of the scene framework: step 1 is current
  mainlineFinished_ = false;  // the home screen's view of it
  auto c = enterHome();
  settleHome();
  c->getGuideRootLayer()->executeGuideStep(1, Value::map(), menuOf(*c)->getHallColumn());
  ASSERT_NE(c->getGuideRootLayer()->getGuideLayer(), nullptr);
  c->homeMenuDidClickedGameHall(menuOf(*c).get(), hall(206));
  // The same handler requests a scene when no guide is up. With the guide layer present it enters
  // the hall directly, so the request list must stay empty.
  EXPECT_TRUE(requests_.empty()) << "no hall picker";
  ASSERT_EQ(quickEnters_.size(), 1u);
  EXPECT_EQ(quickEnters_[0].first, 206);
  EXPECT_TRUE(mainlineFinished_);
  EXPECT_EQ(guideFinishes_, std::vector<std::string>{"1:血战到底"});
  EXPECT_EQ(guideHallClicks_, std::vector<std::string>{"血战到底"});
  // The presentation was registered before the controller existed and does not go with it, so it
  // is removed here to keep step 1's empty overlay out of later tests.
  clearGuidePresentations();
}

TEST_F(HomeControllerTest, TheQuickStartEntersItsHallAtItsMinimumLevelUnlessTheTutorialTakesOver) {
  surpass_ = Value::map({{"hallId", 204}, {"roomLevel", 2}});
  mainlineFinished_ = false;
  auto c = enterHome();
  auto m = menuOf(*c);
  c->homeMenuDidClickedQuickStart(*m, *m->getQuickStartButton());
  ASSERT_EQ(quickEnters_.size(), 1u);
  // The pair is hall and minimum room level, both taken from the running challenge. The click's
  // extra text below is the same hall id, "204".
  EXPECT_EQ(quickEnters_[0], (std::pair<std::int64_t, std::int64_t>{204, 2}));
  EXPECT_TRUE(mainlineFinished_);
  EXPECT_EQ(menuClicks_.back().extra, "204");
  tutorial_ = true;
  c->homeMenuDidClickedQuickStart(*m, *m->getQuickStartButton());
  EXPECT_EQ(quickEnters_.size(), 1u) << "the tutorial took over";
  // The relief dialog's play button presses the quick start.
  tutorial_ = false;
  // tutorial_ has to be off again by now, because this call takes the same path as the button and
  // the tutorial would otherwise take it over, leaving the count at 1.
  c->reliefStartGame();
  EXPECT_EQ(quickEnters_.size(), 2u);
}

TEST_F(HomeControllerTest, MoreModesAndTheHallSimulationWorkWithoutALogin) {
  isLogin_ = false;
  homeHalls_ = {203, 206, 202, 201};  // more halls than the column shows: the menu offers "more"
  auto c = enterHome();
  auto m = menuOf(*c);
  ASSERT_TRUE(m->getMoreModesButton());
  c->handleMenuDidClickedMoreMode(*m, *m->getMoreModesButton());
  ASSERT_EQ(requests_.size(), 1u);
  EXPECT_EQ(requests_[0].name, "ChooseMjModeScene");
  EXPECT_TRUE(requests_[0].params.isAbsent() || requests_[0].params.empty());
  isLogin_ = true;
  // 20 frames are a third of a second, longer than the fifteenth of a second in which hall buttons
  // ignore another press.
  frames(20);
  c->simulationClickRoomHallBtn(202);
  ASSERT_EQ(requests_.size(), 2u);
  EXPECT_EQ(requests_[1].params["hallId"].asInt(), 202);
  c->simulationClickRoomHallBtn(99999);  // unknown: nothing
  EXPECT_EQ(requests_.size(), 2u);
}

TEST_F(HomeControllerTest, TheStoredPackagesButtonOpensOnePackageDirectlyAndABoardForSeveral) {
  // The end lies one hour after the fixture's server time, so the stored packages are still
  // running when the button is pressed.
  const std::int64_t end = server_ + 3600;
  storage_ = {Value::map({{"pid", 23}, {"endTimestamp", end}, {"iconUrl", "icon_package_23.png"}})};
  storageRedPoints_ = 1;
  auto c = enterHome();
  auto m = menuOf(*c);
  auto button = m->getPackageButton();
  ASSERT_NE(button, nullptr);
  c->homeMenuPackageOnClicked(*m, *button);
  ASSERT_EQ(packageDialogs_.size(), 1u);
  EXPECT_EQ(packageDialogs_[0]["pid"].asInt(), 23);
  EXPECT_FALSE(packageDialogs_[0]["isAuto"].asBool());
  EXPECT_EQ(removedGuides_, std::vector<std::int64_t>{23});
  EXPECT_EQ(c->getHomeRootLayer()->getPackageBoard(), nullptr);

  storage_.push_back(Value::map({{"pid", 24}, {"endTimestamp", end + 60}, {"iconUrl", "icon_package_24.png"}}));
  // The menu was built with one package, so it has to be told about the second before the press.
  // With two stored, the press opens the board and no further package dialog.
  c->reloadPackageBtn();
  c->homeMenuPackageOnClicked(*m, *button);
  auto board = c->getHomeRootLayer()->getPackageBoard();
  ASSERT_NE(board, nullptr);
  EXPECT_EQ(board->getBoardNode()->getIcons().size(), 2u);
  // The getter is false while the board is open and true again once it is closed. Read it as the
  // button's face, not as the state of the board.
  EXPECT_FALSE(button->getIsShowBoardLayer()) << "the open-box face while the board is open";
  EXPECT_FALSE(button->getRedPoint()->isVisible());
  // The back key closes the board first and gives the button back its face.
  c->backOnClicked();
  EXPECT_EQ(c->getHomeRootLayer()->getPackageBoard(), nullptr);
  EXPECT_TRUE(button->getIsShowBoardLayer());
  EXPECT_TRUE(button->getRedPoint()->isVisible());
  EXPECT_EQ(exits_, 0);
  c->backOnClicked();
  EXPECT_EQ(exits_, 1) << "then the exit dialog";

  storage_.clear();
  // No reload is called after the store was emptied. The press itself finds nothing stored and
  // hides the button.
  c->homeMenuPackageOnClicked(*m, *button);
  EXPECT_FALSE(button->isVisible()) << "nothing stored: the button hides";
}

TEST_F(HomeControllerTest, TheBackKeyDoesNothingWhileTheGuideIsUp) {
  registerGuidePresentation(1, [](const GuideStepRequest&) { return eng::Node::create(); });
  auto c = enterHome();
  c->getGuideRootLayer()->executeGuideStep(1, Value::map(), menuOf(*c)->getHallColumn());
  server_ += 5;
  pressBack();
  EXPECT_EQ(exits_, 0);
  // Only the guide layer is taken away between the two presses, so the exit dialog that now opens
  // shows that the layer alone held the back key.
  c->getGuideRootLayer()->removeGuideLayer();
  pressBack();
  EXPECT_EQ(exits_, 1);
  clearGuidePresentations();
}

TEST_F(HomeControllerTest, TheActivityButtonOpensTheCentreUnlessATabIsPendingOrItIsOpen) {
  activityOpen_ = true;
  auto c = enterHome();
  auto m = menuOf(*c);
  auto button = m->findColumnButton(HomeMenuNode::kActivityButton);
  ASSERT_NE(button, nullptr);
  openActivityId_ = 5;
  c->homeMenuDidClickedActivity(*m, *button);
  EXPECT_TRUE(opened_.empty()) << "a tab is about to open";
  openActivityId_.reset();
  c->homeMenuDidClickedActivity(*m, *button);
  ASSERT_EQ(opened_.size(), 1u);
  EXPECT_EQ(opened_[0].what, "id:1006");
  // The centre opened by the press before is still open, so this press opens no second one: the
  // count stays at 1 and the pending tab 9 is dropped.
  openActivityId_ = 9;
  c->homeMenuDidClickedActivity(*m, *button);
  EXPECT_EQ(opened_.size(), 1u);
  EXPECT_FALSE(openActivityId_) << "the open centre clears the pending tab";
}

TEST_F(HomeControllerTest, AnExpiredGoldenEggIconRemovesItself) {
  // The event must be running before entry, or the menu has no icon to find. It ends 10 seconds
  // after the server time.
  goldenEggs_ = Value::map({{"status", 1}, {"endTimestamp", server_ + 10}});
  auto c = enterHome();
  auto m = menuOf(*c);
  auto icon = std::dynamic_pointer_cast<GoldenEggsIconNode>(m->findColumnButton(HomeMenuNode::kGoldenEggs));
  ASSERT_NE(icon, nullptr);
  goldenEggsAlert_ = Value::map({{"status", 1}});
  c->goldenEggsIconNodeOnClick(*icon, false);
  ASSERT_EQ(opened_.size(), 1u);
  EXPECT_EQ(opened_[0].what, "id:1081");
  // The clock has not moved, so the expiry comes from the second argument and not from the end
  // time. The handler then shows the toast and takes the icon out of the column.
  c->goldenEggsIconNodeOnClick(*icon, true);
  EXPECT_EQ(toastTexts(*c).back(), "金蛋活动已过期");
  EXPECT_EQ(m->findColumnButton(HomeMenuNode::kGoldenEggs), nullptr);
}

TEST_F(HomeControllerTest, TheFirstRechargeButtonOpensItsDialogOrGoesWhenThePackageDid) {
  packageData_[PackageIdConfig::kPackage20] = Value::map({{"showHomeEndDays", 8}});
  // The player registers at the present server time, which puts him inside the 8 days in which the
  // button is shown.
  registerTime_ = server_;
  auto c = enterHome();
  auto m = menuOf(*c);
  auto button = m->findColumnButton(HomeMenuNode::kPackage20Button);
  ASSERT_NE(button, nullptr);
  c->homeMenuDidClickedPackage20(*m, *button);
  ASSERT_EQ(opened_.size(), 1u);
  EXPECT_EQ(opened_[0].what, "id:1057");
  packageData_.clear();
  // The button stays in the column until this press notices that its package is gone. The local
  // shared pointer keeps the node alive while the handler removes it from the menu.
  c->homeMenuDidClickedPackage20(*m, *button);
  EXPECT_EQ(m->findColumnButton(HomeMenuNode::kPackage20Button), nullptr);
}

}  // namespace
}  // namespace mj::hometest
