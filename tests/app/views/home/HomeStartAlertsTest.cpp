// The home start-up chain: at most one dialog per run, the first step that shows or holds ends a
// run, the holds (migration, login, open dialogs, the first visit), the once-per-run checks, and
// the idle timer's ranked-match notice.

#include <gtest/gtest.h>

#include "HomeTestSupport.h"
#include "app/configs/AlertIdConfig.h"
#include "app/configs/PackageIdConfig.h"
#include "app/scenes/root/AlertRootLayer.h"

namespace mj::hometest {
namespace {

// Entering the home screen runs the alert chain once by itself, so each test sets the due
// conditions before home() and may then run the chain again by hand. The result has three values:
// true when a step showed something, false when a step held the chain, and no value when every
// step passed. What was shown lands in opened_, ads_ or packageDialogs_, which keep growing over
// several visits within one test. Some once-only flags belong to the controller and start afresh
// with a new visit; others outlive it.
class HomeStartAlertsTest : public HomeTest {
 protected:
  // A home controller entered, its own chain run (on entry) already done.
  std::shared_ptr<HomeController> home() { return enterHome(); }
};

TEST_F(HomeStartAlertsTest, WithNothingDueEveryStepPasses) {
  auto c = home();
  EXPECT_EQ(c->runStartAlertChain(), std::nullopt);
  EXPECT_TRUE(opened_.empty());
  EXPECT_TRUE(ads_.empty());
}

TEST_F(HomeStartAlertsTest, UnknownMigrationInformationHoldsEverythingEvenTheStartUpAd) {
  // The run on entry is held as well, so the ad is still unused when the information arrives and
  // the next run can offer it.
  didGetQianyi_ = false;
  adAllowed_ = {7};
  auto c = home();
  EXPECT_EQ(c->runStartAlertChain(), std::optional<bool>(false));
  EXPECT_TRUE(ads_.empty());
  didGetQianyi_ = true;
  EXPECT_EQ(c->runStartAlertChain(), std::optional<bool>(true));
  EXPECT_EQ(ads_, std::vector<std::int64_t>{7});
}

TEST_F(HomeStartAlertsTest, AMigrationTipShowsBeforeLoginAndOverOtherDialogsButTheAwardWaitsForLogin) {
  isLogin_ = false;
  // Kind 3 is the award notice, which waits for the login; kind 1, set below, is the tip that does
  // not.
  qianyiKind_ = 3;
  auto c = home();
  EXPECT_EQ(c->getAlertCount(), 0u) << "the award notice waits for the login";
  EXPECT_FALSE(didShowQianyi_);
  qianyiKind_ = 1;
  // Puts one dialog up first, so the count of 2 below proves that the tip ignores the hold for
  // open dialogs.
  probe(*c);
  EXPECT_EQ(c->runStartAlertChain(), std::optional<bool>(true));
  EXPECT_EQ(c->getAlertCount(), 2u) << "shown over the open dialog";
  EXPECT_TRUE(didShowQianyi_);
  // Once per run.
  EXPECT_EQ(c->runStartAlertChain(), std::optional<bool>(false)) << "then not logged in: held";
  EXPECT_EQ(c->getAlertCount(), 2u);
}

TEST_F(HomeStartAlertsTest, LoggedOutTheChainHoldsAndDropsThePendingActivity) {
  isLogin_ = false;
  activityOpen_ = true;
  auto c = home();
  // Set after entry, as the run on entry would already have dropped it. The hold for the login
  // clears the id instead of saving it for later.
  openActivityId_ = 4;
  EXPECT_EQ(c->runStartAlertChain(), std::optional<bool>(false));
  EXPECT_FALSE(openActivityId_);
  EXPECT_TRUE(opened_.empty());
}

TEST_F(HomeStartAlertsTest, AnOpenDialogHoldsTheChainAndClosingItShowsTheNextDue) {
  activityOpen_ = true;
  popupActivity_ = true;
  // Makes the first-recharge package due at the same time as the activity centre: day 2 lies
  // within days 1 to 7. The centre's step comes first, so the package has to wait.
  packageData_[PackageIdConfig::kPackage20] = Value::map({{"loginOpenStartDays", 1}, {"loginOpenEndDays", 8}});
  registerDay_ = 2;
  auto c = home();
  ASSERT_EQ(openedWhats(), std::vector<std::string>{"id:1006"}) << "one dialog per run: the activity centre";
  // Keeps the activity step from firing again, so the run after the close can reach the package
  // step.
  popupActivity_ = false;
  sendMsg("responseSignInfo");
  EXPECT_EQ(opened_.size(), 1u) << "held while the centre is open";
  auto centre = c->getAlertRootLayer()->getAlertArr().back();
  // Closing goes through the controller's callback, which runs the chain again. Popping the layer
  // directly would not test that.
  c->activityAlertDidClickedClose(*centre);
  EXPECT_EQ(openedWhats(), (std::vector<std::string>{"id:1006", "id:1057"})) << "then the first-recharge package";
}

TEST_F(HomeStartAlertsTest, APendingActivityTabOpensTheCentreAsTheScreenIsBuilt) {
  activityOpen_ = true;
  // Set before entry this time. The centre opens on tab 12 without its animation, and the id is
  // used up so that a later visit does not open it again. popupActivity_ stays off, so the pending
  // id alone is the cause.
  openActivityId_ = 12;
  home();
  ASSERT_EQ(openedWhats(), std::vector<std::string>{"id:1006"});
  EXPECT_EQ(opened_[0].args["tabId"].asInt(), 12);
  EXPECT_TRUE(opened_[0].args["isAuto"].asBool());
  EXPECT_FALSE(opened_[0].args["animated"].asBool());
  EXPECT_FALSE(openActivityId_);
}

TEST_F(HomeStartAlertsTest, TheStartUpAdIsOfferedOncePerVisit) {
  adAllowed_ = {7};
  auto c = home();
  EXPECT_EQ(ads_, std::vector<std::int64_t>{7});
  EXPECT_TRUE(c->getHomeAdShowed());
  // The flag sits on the controller: a second run on the same one offers nothing, while the
  // controller made by the next home() starts with it unset.
  c->runStartAlertChain();
  EXPECT_EQ(ads_.size(), 1u);
  home();
  EXPECT_EQ(ads_.size(), 2u) << "a new visit offers it again";
}

TEST_F(HomeStartAlertsTest, TheFirstVisitStopsBeforeTheNoticeActivitiesAndPackages) {
  firstVisit_ = true;
  activityOpen_ = true;
  popupActivity_ = true;
  auto c = home();
  // The first visit goes on holding for as long as this controller lives, not just for the run on
  // entry.
  EXPECT_EQ(c->runStartAlertChain(), std::optional<bool>(false));
  EXPECT_TRUE(opened_.empty());
  // The test never clears firstVisit_ itself. Entering once has used it up, so this entry counts
  // as a later visit.
  auto later = home();
  EXPECT_EQ(openedWhats(), std::vector<std::string>{"id:1006"}) << "a later visit";
}

TEST_F(HomeStartAlertsTest, TheReturningPlayerPackageShowsEvenOnTheFirstVisitButNotForAdGroupPlayers) {
  huiGui_ = Value::map({{"isTrigge", 1}});
  adGroup_ = true;
  auto c = home();
  EXPECT_TRUE(packageDialogs_.empty());
  // The blocked visit left the trigger in place, so the package can still show now. Showing it
  // sets isTrigge to 0.
  adGroup_ = false;
  firstVisit_ = true;
  home();
  ASSERT_EQ(packageDialogs_.size(), 1u);
  EXPECT_EQ(packageDialogs_[0]["pid"].asInt(), PackageIdConfig::kHuiGui);
  EXPECT_TRUE(packageDialogs_[0]["isAuto"].asBool());
  EXPECT_EQ(huiGui_["isTrigge"].asInt(), 0);
}

TEST_F(HomeStartAlertsTest, TheFirstRechargePackageFollowsTheRegistrationDays) {
  struct Case {
    std::int64_t day;
    std::int64_t end;
    bool refused;
    bool shown;
  };
  // The start day counts and the end day does not: with an end of 8, day 7 shows the package and
  // day 8 does not. A refused recharge shows it again on day 8, and an end of -1 sets no limit, so
  // day 100 passes.
  const std::vector<Case> cases = {
      {1, 8, false, true}, {7, 8, false, true}, {8, 8, false, false}, {8, 8, true, true}, {100, -1, false, true}};
  for (const Case& k : cases) {
    SCOPED_TRACE(std::to_string(k.day) + " " + std::to_string(k.end));
    // Each case enters the home screen anew, and the comparison is with the whole list, so earlier
    // dialogs must go first.
    opened_.clear();
    registerDay_ = k.day;
    refusedRecharge_ = k.refused;
    packageData_[PackageIdConfig::kPackage20] = Value::map({{"loginOpenStartDays", 1}, {"loginOpenEndDays", k.end}});
    home();
    EXPECT_EQ(openedWhats() == std::vector<std::string>{"id:1057"}, k.shown);
  }
}

TEST_F(HomeStartAlertsTest, ThePackage18DialogNeedsAShowEndAndNoEndTime) {
  packageData_[PackageIdConfig::kPackage18] =
      Value::map({{"endTimestamp", server_ + 600}, {"showEndTimestamp", server_ + 600}});
  home();
  EXPECT_TRUE(packageDialogs_.empty());
  // The same show end, now without endTimestamp. An end time that is present blocks the dialog
  // even though it lies in the future.
  packageData_[PackageIdConfig::kPackage18] = Value::map({{"showEndTimestamp", server_ + 600}});
  home();
  ASSERT_EQ(packageDialogs_.size(), 1u);
  EXPECT_EQ(packageDialogs_[0]["pid"].asInt(), PackageIdConfig::kPackage18);
}

TEST_F(HomeStartAlertsTest, TheBrokeAdNeedsLowGoldAndNoReliefAndComesOncePerRun) {
  adAllowed_ = {2};
  gold_ = 2999;
  reliefAvailable_ = true;
  home();
  EXPECT_TRUE(ads_.empty()) << "relief first";
  reliefAvailable_ = false;
  auto c = home();
  EXPECT_EQ(ads_, std::vector<std::int64_t>{2});
  EXPECT_TRUE(showedAdInHome_);
  // Unlike the start-up ad, this one is remembered in showedAdInHome_ outside the controller, so a
  // new visit does not offer it again.
  home();
  EXPECT_EQ(ads_.size(), 1u) << "once per run";
}

TEST_F(HomeStartAlertsTest, ReliefIsCheckedOncePerRunBelowAThousandGold) {
  reliefChecked_ = false;
  reliefAvailable_ = true;
  // Exactly 1000 is not below the limit, so no relief is shown, yet the check counts as done.
  // Dropping to 500 afterwards changes nothing until reliefChecked_ is cleared.
  gold_ = 1000;
  auto c = home();
  EXPECT_TRUE(reliefChecked_);
  gold_ = 500;
  EXPECT_EQ(c->runStartAlertChain(), std::nullopt) << "not checked again this run";
  reliefChecked_ = false;
  // A hold for the missing profile must not use up the check: the next run, with the profile there
  // and the flag untouched by the test, still shows the relief dialog.
  hasUserData_ = false;
  EXPECT_EQ(c->runStartAlertChain(), std::optional<bool>(false)) << "no profile yet: held";
  hasUserData_ = true;
  EXPECT_EQ(c->runStartAlertChain(), std::optional<bool>(true)) << "999 and below: the relief dialog";
  EXPECT_TRUE(reliefChecked_);
}

TEST_F(HomeStartAlertsTest, TheGuideStartsOnTheHomeMenuAndEndsTheVisitsChain) {
  guideOpen_ = true;
  mainlineFinished_ = false;
  activityOpen_ = true;
  popupActivity_ = true;
  // Step 1 needs a presentation before the home screen is entered; an empty node is enough for the
  // guide layer to exist.
  registerGuidePresentation(1, [](const GuideStepRequest&) { return eng::Node::create(); });
  auto c = home();
  EXPECT_TRUE(c->getIsGuideTrigger());
  EXPECT_NE(c->getGuideRootLayer()->getGuideLayer(), nullptr);
  EXPECT_TRUE(opened_.empty());
  EXPECT_EQ(c->runStartAlertChain(), std::optional<bool>(true)) << "the guide step starts once; the chain says shown";
  // Presentations are registered through a free function rather than on the fixture, so they are
  // cleared here to keep them out of later tests.
  clearGuidePresentations();
}

TEST_F(HomeStartAlertsTest, TheIdleTimerOffersTheRankedMatchNoticeOnlyWhenNothingElseIsUp) {
  rankNotice_ = Value::map(
      {{"show", true}, {"signedUp", true}, {"model", Value::map({{"id", 3}})}, {"round", Value::map({{"id", 8}})}});
  auto c = home();
  // The notice is not part of the run on entry. Nothing may open by 9 seconds, and it must be up
  // by 11, which brackets the timer without relying on the exact frame.
  frames(60 * 9);
  EXPECT_TRUE(opened_.empty());
  frames(60 * 2);
  ASSERT_EQ(openedWhats(), std::vector<std::string>{"id:1056"});
  EXPECT_TRUE(opened_[0].args["signUpFlag"].asBool());
  EXPECT_EQ(opened_[0].args["roundData"]["id"].asInt(), 8);
  frames(60 * 10);
  EXPECT_EQ(opened_.size(), 1u) << "the notice's dialog is up";
  // Logged out before the dialogs are popped, so from here on the login alone keeps the notice
  // away.
  isLogin_ = false;
  c->getAlertRootLayer()->popAllAlertLayer(true);
  frames(60 * 10);
  EXPECT_EQ(opened_.size(), 1u) << "never while logged out";
}

TEST_F(HomeStartAlertsTest, TheGameCentreSignInOpensWhenLaunchedFromTheCentreAndOnlyOnceUntilRearmed) {
  // Both lambdas below capture this one variable, so the chain's write is what its next read sees,
  // as with a real manager.
  bool autoShow = true;
  HomeServices s = fakes();
  s.customizedAutoShow = [&autoShow] { return autoShow; };
  s.setCustomizedAutoShow = [&autoShow](bool f) { autoShow = f; };
  s.hasCustomizedSignData = [] { return true; };
  s.customizedAwardEnabled = [] { return true; };
  s.launchedFromCenter = [] { return true; };
  setHomeServices(s);
  auto c = home();
  EXPECT_EQ(openedWhats(), std::vector<std::string>{"CustomizedSignAlertLayer"});
  EXPECT_FALSE(autoShow) << "disarmed until its manager arms it again";
  // Removes the open dialog, so the second run is stopped by the disarmed flag and not by the hold
  // for open dialogs.
  c->getAlertRootLayer()->popAllAlertLayer(true);
  c->runStartAlertChain();
  EXPECT_EQ(opened_.size(), 1u);
}

// A guest barred from the game centre's sign-in award gets the login hint, which carries the
// limit's id for its statistics.
TEST_F(HomeStartAlertsTest, TheGameCentreGoToOfABarredGuestShowsTheLoginHintWithTheLimitsId) {
  HomeServices s = fakes();
  s.isLimitGetCustomizedSignAward = [] { return true; };
  setHomeServices(s);
  auto c = home();
  // A plain alert layer takes the place of the sign-in dialog. It is pushed first, so the callback
  // receives a dialog that is really open.
  auto dialog = makeView<AlertLayerBase>();
  c->getAlertRootLayer()->pushAlertLayer(dialog);
  c->customizedSignAlertDidClickedGoto(*dialog);
  auto hint = c->getAlertRootLayer()->getAlertLayerWithId(AlertId::kGuestLoginHint);
  ASSERT_TRUE(hint);
  EXPECT_EQ(alertExtrasOf(*hint)["limitId"], Value(11));
}

}  // namespace
}  // namespace mj::hometest
