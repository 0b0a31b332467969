// The title dialog, its achievement list and the title badge, on the scene framework with the
// real sprite sheets: the order of the tabs and rows, the rows' states, wearing and taking off a
// title against a loopback game server (toast, marks, the badge on the worn tab), claiming (and
// the guest's hint instead), the badge's effects and timing, and the seats' badge factory.

#include <gtest/gtest.h>

#include "../dialogs/DialogsTestSupport.h"
#include "app/configs/AlertIdConfig.h"
#include "app/configs/SettingKeyConfig.h"
#include "app/models/achievement/AchievementManager.h"
#include "app/models/guest/GuestManager.h"
#include "app/models/title/TitleManager.h"
#include "app/models/user/UserManager.h"
#include "app/scenes/root/AlertRootLayer.h"
#include "app/uikit/Badges.h"
#include "app/uikit/RZButton.h"
#include "app/uikit/UiRichLabel.h"
#include "app/views/game/seat/SeatAnimations.h"
#include "app/views/title/TitleAlertLayer.h"
#include "app/views/title/TitleAnimNode.h"
#include "app/views/title/TitleCompleteAlertLayer.h"
#include "app/views/title/TitleViews.h"
#include "app/views/vip/GoalProgressBar.h"
#include "engine/nodes/BitmapLabel.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"

namespace mj::dialogtest {
namespace {

// Checks the title dialog and its parts against the managers and a scripted game server.
// Achievement states go into the achievement manager, the title manager derives its red points
// from them, and the dialog, rows and badges are read back after frames have run. The managers are
// shared through gMgr(), so each test of this fixture starts and ends by clearing them. Where a
// server is used together with progress(), connect it first, then feed the progress, enter the
// scene and open the dialog.
class TitleDialogsTest : public DialogsTest {
 protected:
  // The base fixture comes first, then the managers are emptied before the user is published. The
  // title views must be registered because open() asks for the dialog by its id alone. The user
  // starts with newtitle 0, from which the wearing test expects the wear button.
  void SetUp() override {
    DialogsTest::SetUp();
    clearTitles();
    registerTitleViews();
    gMgr().getUserManager().onPublishUserInfo(
        Value::map({{"user", Value::map({{"uid", kUidValue}, {"nickname", "阿称"}, {"newtitle", 0}})}}));
    ASSERT_NE(gMgr().getUserManager().getUserData(), nullptr);
  }
  void TearDown() override {
    clearTitles();
    DialogsTest::TearDown();
  }
  static void clearTitles() {
    gMgr().clearManager(ManagerPath::kAchievementManager);
    gMgr().clearManager(ManagerPath::kTitleManager);
  }
  // The player's achievement states {id, progress, done}, also what the game server answers
  // when the dialog asks for them; the titles' red points counted from them.
  void progress(std::initializer_list<std::tuple<int, int, bool>> rows) {
    Value list = Value::list();
    for (const auto& [id, p, done] : rows) list.push(Value::map({{"id", id}, {"progress", p}, {"done", done}}));
    gMgr().getAchievementManager().updateAchievementInfo(list);
    // Must follow the update above, since the red points are counted from the achievements just
    // stored.
    gMgr().getTitleManager().updateTabRedPoint();
    // Without connectGameServer() there is no server to script, and only the managers get the
    // states. Connecting after this call would leave the server without this answer.
    if (gameServer_) {
      // The handler keeps its own Value because it runs after progress() has returned and the
      // local one is gone.
      gameServer_->respond("user_get_achievement_info", [list](const Value&) -> std::optional<Value> {
        return Value::map({{"code", 200}, {"achievements", list}});
      });
    }
  }
  // Shows the dialog through the registry and lets it settle before handing it back. The result is
  // null when nothing is shown or it is another type, so callers check it before use.
  std::shared_ptr<TitleAlertLayer> open(ControllerBase& c, Value args = Value::map()) {
    auto d = std::dynamic_pointer_cast<TitleAlertLayer>(
        c.getAlertRootLayer()->showRegisteredDialog(AlertId::kTitleAlertLayer, args));
    settleDialogs();
    return d;
  }
  static AchievementPtr achievement(int id) { return gMgr().getAchievementManager().getAchievementDataWithId(id); }
};

TEST_F(TitleDialogsTest, TitlesWithAClaimableRewardComeFirstAndTheTabIdChoosesTheFirstSelection) {
  // 102 and 301 have a reward waiting; the other titles keep their id order after them.
  progress({{102, 5, false}, {301, 100000, false}});
  auto c = enter("HomeScene");
  struct Case {
    Value tabId;
    std::int64_t selected;
  };
  // No tabId selects the first tab, 102; 405 is selected although it carries no reward; 9999
  // matches no title and falls back to 102.
  for (const Case& k : {Case{Value(), 102}, Case{Value(405), 405}, Case{Value(9999), 102}}) {
    SCOPED_TRACE(k.selected);
    Value args = Value::map();
    if (!k.tabId.isAbsent()) args.set("tabId", k.tabId);
    auto d = open(*c, args);
    ASSERT_NE(d, nullptr);
    const auto& tabs = d->getTabMenu()->getDataSource();
    ASSERT_GT(tabs.size(), 3u);
    const bool redFirst = tabs[0].getIsHasTabRedPoint() && tabs[1].getIsHasTabRedPoint();
    if (gMgr().getAchievementManager().getAchievementDataWithId(301)) {
      EXPECT_TRUE(redFirst);
      EXPECT_LT(tabs[0].getId(), tabs[1].getId());
    }
    // Starts at 3 to compare tabs 2 and 3 first: the step from the red 301 to the titles without a
    // waiting reward may go back to a lower id and must not be compared.
    for (std::size_t i = 3; i < tabs.size(); ++i) EXPECT_LT(tabs[i - 1].getId(), tabs[i].getId());
    EXPECT_EQ(d->getSelectedTabId(), k.selected);
    ASSERT_NE(d->getTabMenu()->getSelectedTabCell(), nullptr);
    EXPECT_TRUE(d->getTabMenu()->getSelectedTabCell()->getSelected());
    EXPECT_EQ(d->getTabMenu()->getSelectedTabCell()->getData()->getId(), k.selected);
    EXPECT_NE(d->getListView()->getHeading()->getString().find("title_icon_word_" + std::to_string(k.selected)),
              std::string::npos);
    // Each case opens a dialog of its own, so the last one is closed before the next round.
    c->getAlertRootLayer()->popAllAlertLayer(true);
    frames(10);
  }
}

TEST_F(TitleDialogsTest, ARowShowsItsConditionBarAndButtonByItsState) {
  struct Case {
    int id;
    int progress;
    bool done;
    const char* suffix;
    // The three flags for the visible button or stamp; in each case below exactly one is true.
    bool go, claim, stamp;
    const char* number;
  };
  const auto max = achievement(102)->getMaxProgress();
  ASSERT_GT(max, 1);
  const std::string of = "/" + std::to_string(max);
  // Progress beyond the target is shown capped, so 9 of 5 reads 5/5. The stamp depends on the
  // claim and not on the count, as 2/5 with the stamp shows.
  for (const Case& k : {Case{102, 1, false, "(1/5)", true, false, false, "1/5"},
                        Case{102, 5, false, "(已达成)", false, true, false, "5/5"},
                        Case{102, 9, true, "(已达成)", false, false, true, "5/5"},
                        // marked claimed short of the target: the stamp, the count still short
                        Case{102, 2, true, "(2/5)", false, false, true, "2/5"},
                        // no rewards: reached and claimed at progress 0, the number still 0/1
                        Case{101, 0, false, "(已达成)", false, false, true, "0/1"}}) {
    SCOPED_TRACE(std::to_string(k.id) + " at " + std::to_string(k.progress));
    progress({{k.id, k.progress, k.done}});
    auto cell = TitleAchievementCell::create({654, 138});
    cell->resetData(achievement(k.id));
    EXPECT_EQ(cell->getDetailLabel()->getString(), achievement(k.id)->getContent() + k.suffix);
    EXPECT_EQ(cell->getActionButton()->isVisible(), k.go);
    EXPECT_EQ(cell->getAwardButton()->isVisible(), k.claim);
    EXPECT_EQ(cell->getDoneSprite()->isVisible(), k.stamp);
    EXPECT_EQ(cell->getProgress()->getNumber()->getLabel()->getString(), k.number);
    // Reached means progress at or above the target: 5 and 9 fill the bar, 1 and 2 do not.
    // Achievement 101 counts as reached at 0, so its bar is full next to 0/1.
    const bool full = k.progress >= achievement(k.id)->getMaxProgress() || k.id == 101;
    EXPECT_EQ(cell->getProgress()->getFillWidth() == TitleAchievementCell::kProgressMaxWidth, full);
    EXPECT_EQ(cell->getAwardLabel()->isVisible(), k.id != 101);
  }
}

TEST(GoalProgressBarTest, TheFillIsProportionalButAtLeast42PointsAndFullWhenReached) {
  struct Case {
    float width;
    std::int64_t value, goal;
    bool reached;
    float fill;
  };
  // The fill is width x value / goal: 302 x 400 / 1000 = 120.8. A share such as 238 x 1 / 100 =
  // 2.38 is raised to 42, a value of 0 stays at 0, 7 of 5 is capped at the full 238, and the
  // reached flag fills the bar even at 0 of 1.
  for (const Case& k : {Case{238, 1, 100, false, 42}, Case{238, 0, 100, false, 0}, Case{238, 7, 5, false, 238},
                        Case{302, 400, 1000, false, 120.8f}, Case{302, 1, 1000, false, 42}, Case{238, 0, 1, true, 238},
                        Case{302, 12, 30, false, 120.8f}}) {
    EXPECT_NEAR(GoalProgressBar::fillWidth(k.width, k.value, k.goal, k.reached), k.fill, 0.01f)
        << k.value << "/" << k.goal;
  }
}

TEST_F(TitleDialogsTest, RowsAreClaimableThenUnclaimedThenClaimedEachById) {
  progress({{103, 9999, false}, {101, 0, false}, {102, 99999, true}, {104, 0, false}});
  auto list = TitleAchievementListView::create(TitleAchievementListView::kDialogSize);
  std::vector<AchievementPtr> rows;
  for (int id : {101, 102, 103, 104}) rows.push_back(achievement(id));
  list->setDataSource(rows);
  std::vector<std::int64_t> order;
  for (const auto& a : list->getDataSource()) order.push_back(a->getAchievementId());
  // 103 can be claimed, 101 and 104 are unclaimed, 102 is claimed. 101 stands before 104, so for
  // the order it counts as unclaimed although its row shows the stamp at progress 0.
  EXPECT_EQ(order, (std::vector<std::int64_t>{103, 101, 104, 102}));
}

TEST_F(TitleDialogsTest, WearingAGainedTitleTogglesTheButtonTheMarksTheToastAndTheBadgeOnce) {
  // A fatal assertion in a helper only leaves the helper; this wrapper ends the test as well.
  ASSERT_NO_FATAL_FAILURE(connectGameServer());
  gameServer_->respond("user_setting_info", [](const Value&) -> std::optional<Value> {
    return Value::map({{"code", 200}});
  });
  progress({{102, 5, true}});
  auto c = enter("HomeScene");
  auto d = open(*c, Value::map({{"tabId", 102}}));
  ASSERT_NE(d, nullptr);
  auto& list = *d->getListView();
  // The states seen in these tests are 0 for gained but not worn, 1 for worn and -1 for not
  // gained.
  EXPECT_EQ(list.getState(), 0);
  auto tab = d->getTabMenu()->getSelectedTabCell();
  ASSERT_NE(tab, nullptr);
  const auto cells = d->getTabMenu()->cells();
  EXPECT_NE(std::find(cells.begin(), cells.end(), tab), cells.end()) << cells.size();
  EXPECT_TRUE(gMgr().getTitleManager().isCompleteTitleById(102));
  EXPECT_TRUE(tab->getGainedMark()->isVisible());
  EXPECT_FALSE(tab->getWornMark()->isVisible());
  ASSERT_NE(list.getStateButton(), nullptr);
  EXPECT_EQ(list.getStateButton()->getName(), "titleWear");
  tapNode(*list.getStateButton());
  ASSERT_TRUE(received("user_setting_info"));
  EXPECT_EQ(lastReceived("user_setting_info")["newtitle"].asInt(), 102);
  ASSERT_TRUE(nettest::pumpUntil(headless(), [&] { return list.getState() == 1; }));
  EXPECT_EQ(list.getStateButton()->getName(), "titleTakeOff");
  frames(2);
  const auto toasts = toastTexts(*c);
  ASSERT_FALSE(toasts.empty());
  EXPECT_EQ(toasts.back(), "您已装备称号：" + gMgr().getTitleManager().getTitleDataById(102)->getName());
  EXPECT_TRUE(tab->getWornMark()->isVisible());
  EXPECT_FALSE(tab->getGainedMark()->isVisible());
  auto badge = tab->getTitleAnim();
  ASSERT_NE(badge, nullptr) << "the worn selected tab plays its badge";
  EXPECT_FALSE(tab->getIcon()->isVisible());
  // A second refresh during the badge does not start another.
  d->reloadView(true);
  EXPECT_EQ(tab->getTitleAnim(), badge);
  // Five frames beyond the playing time at 60 frames a second: 2.5 s makes 150 + 5 = 155.
  frames(static_cast<int>(TitleAnimNode::kPlaySeconds * 60) + 5);
  EXPECT_EQ(tab->getTitleAnim(), nullptr);
  EXPECT_TRUE(tab->getIcon()->isVisible());

  // Taking it off: the wear button again, the gained mark, no new toast.
  const std::size_t toastCount = toastTexts(*c).size();
  tapNode(*list.getStateButton());
  ASSERT_TRUE(received("user_setting_info", 2));
  EXPECT_EQ(lastReceived("user_setting_info")["newtitle"].asInt(), TitleManager::kTakeOffTitleId);
  ASSERT_TRUE(nettest::pumpUntil(headless(), [&] { return list.getState() == 0; }));
  frames(2);
  EXPECT_LE(toastTexts(*c).size(), toastCount);
  EXPECT_TRUE(tab->getGainedMark()->isVisible());
  EXPECT_FALSE(tab->getWornMark()->isVisible());
}

TEST_F(TitleDialogsTest, SwitchingTabsShowsThatTitlesRowsAndNotGainedDoesNothing) {
  ASSERT_NO_FATAL_FAILURE(connectGameServer());
  auto c = enter("HomeScene");
  auto d = open(*c);
  ASSERT_NE(d, nullptr);
  auto cells = d->getTabMenu()->cells();
  ASSERT_GT(cells.size(), 2u);
  auto second = cells[1];
  d->getTabMenu()->cellOnClicked(*second);
  EXPECT_EQ(d->getSelectedTabId(), second->getData()->getId());
  EXPECT_TRUE(second->getSelected());
  EXPECT_FALSE(cells[0]->getSelected());
  ASSERT_FALSE(d->getListView()->getDataSource().empty());
  // The first row must belong to the second title, which shows that the list was refilled and not
  // just the tab marked.
  EXPECT_EQ(d->getListView()->getDataSource()[0]->getAchievementId(), second->getData()->getAchievementIds()[0]);
  EXPECT_EQ(d->getListView()->getState(), -1);
  EXPECT_FALSE(d->getListView()->getStateButton()->getEnabled());
  // The handler is called directly, past the disabled button, so its own check is what must keep
  // the request from being sent.
  d->getListView()->stateOnClicked(*d->getListView()->getStateButton());
  frames(5);
  EXPECT_EQ(gameServer_->count("user_setting_info"), 0u);
}

TEST_F(TitleDialogsTest, AClaimAsksForTheAwardUnlessTheGuestIsBarredWhoGetsTheLoginHint) {
  ASSERT_NO_FATAL_FAILURE(connectGameServer());
  progress({{102, 5, false}});
  auto c = enter("HomeScene");
  auto d = open(*c, Value::map({{"tabId", 102}}));
  ASSERT_NE(d, nullptr);
  auto cells = findAll<TitleAchievementCell>(d->getListView());
  ASSERT_FALSE(cells.empty());
  auto cell = cells.front();
  ASSERT_TRUE(cell->getAwardButton()->isVisible());
  tapNode(*cell->getAwardButton());
  ASSERT_TRUE(received("user_get_achievement_award"));
  EXPECT_EQ(lastReceived("user_get_achievement_award")["id"].asInt(), 102);
  EXPECT_EQ(lastReceived("user_get_achievement_award")["uid"].asInt(), kUidValue);
  EXPECT_EQ(c->getAlertRootLayer()->getAlertLayerWithId(AlertId::kGuestLoginHint), nullptr);

  // A guest barred from achievement rewards from his first day: the hint, nothing sent.
  gMgr().clearManager(ManagerPath::kGuestManager);
  // The manager is cleared before the factory is replaced, so the next access builds one with this
  // limit.
  gMgr().registerManagerFactory(ManagerPath::kGuestManager, [] {
    return std::make_shared<GuestManager>(
        Value::list({Value::map({{"guestType", GuestManager::kDefaultGuestType}, {"limitId", 10}, {"startDay", 0}})}));
  });
  setValue(kIsGuest, true);
  // The same row is tapped again; the test scripts no answer to the first claim, so the award
  // button is expected to be there still.
  tapNode(*cell->getAwardButton());
  settleDialogs();
  EXPECT_NE(c->getAlertRootLayer()->getAlertLayerWithId(AlertId::kGuestLoginHint), nullptr);
  frames(10);
  EXPECT_EQ(gameServer_->count("user_get_achievement_award"), 1u);
  // The plain factory is put back, or later tests in this process would get the limited guest.
  // Only EXPECTs stand between the swap and this line; an ASSERT there could leave before the
  // restoring.
  gMgr().clearManager(ManagerPath::kGuestManager);
  gMgr().registerManagerFactory(ManagerPath::kGuestManager, [] { return std::make_shared<GuestManager>(); });
}

TEST(TitleAnimNodeTest, TheEffectFollowsTheTitleIdsRange) {
  struct Case {
    std::int64_t id;
    int mode;
  };
  // The cases show both ends of the ranges: 201 and 299 give 1, 301 and 601 give 2, while the
  // round 200 and 300 fall back to 0 like 101.
  for (const Case& k :
       {Case{101, 0}, Case{200, 0}, Case{300, 0}, Case{201, 1}, Case{299, 1}, Case{301, 2}, Case{601, 2}}) {
    EXPECT_EQ(TitleAnimNode::modeOf(k.id), k.mode) << k.id;
  }
}

TEST_F(TitleDialogsTest, TheBadgePlaysOnceAndCallsBackAfterTwoAndAHalfSeconds) {
  auto c = enter("HomeScene");
  for (std::int64_t id : {101, 205, 301}) {
    SCOPED_TRACE(id);
    auto badge = TitleAnimNode::create(id);
    ASSERT_FALSE(badge->isNotRes());
    int ends = 0;
    // The callback refers to the local counter, so the badge is taken off the screen before the
    // counter goes out of scope.
    badge->play([&ends] { ++ends; });
    c->getAlertRootLayer()->addChild(badge);
    frames(2);
    EXPECT_EQ(ends, 0);
    EXPECT_EQ(badge->getGlowLine() != nullptr, id == 301);
    // 2 + 60 = 62 frames are about 1.03 s, past both effect starts; 90 more make 152 frames or
    // 2.53 s, just past the end at 2.5 s.
    frames(60);
    EXPECT_TRUE(badge->getEffect()->isVisible()) << "the effect plays from 0.5 s (0.6 s for the big fire)";
    frames(90);
    EXPECT_EQ(ends, 1);
    EXPECT_NEAR(badge->getBadge()->getScale(), 1.0f, 0.01f);
    badge->removeFromParent();
  }
  // A badge gone from the screen never calls back.
  auto gone = TitleAnimNode::create(102);
  int ends = 0;
  gone->play([&ends] { ++ends; });
  c->getAlertRootLayer()->addChild(gone);
  frames(10);
  gone->removeFromParent();
  // 200 frames are over 3.3 s, longer than the whole play. The test still holds the node, so it is
  // the removal and not destruction that stops the callback.
  frames(200);
  EXPECT_EQ(ends, 0);
}

TEST_F(TitleDialogsTest, TheSeatsPlayTheTitleBadgeThroughTheirFactory) {
  auto c = enter("HomeScene");
  auto seat = SeatTitleAnimateNode::create();
  c->getAlertRootLayer()->addChild(seat);
  seat->playAnim(203);
  auto badges = findAll<TitleAnimNode>(seat);
  ASSERT_EQ(badges.size(), 1u);
  EXPECT_EQ(badges[0]->getId(), 203);
  frames(static_cast<int>(TitleAnimNode::kPlaySeconds * 60) + 40);
  EXPECT_TRUE(findAll<TitleAnimNode>(seat).empty()) << "the seat removes the badge once it has played";
}

TEST_F(TitleDialogsTest, TheDialogIsDrawnWithTabsRowsAndTheStateButton) {
  progress({{102, 5, false}});
  auto c = enter("HomeScene");
  auto d = open(*c, Value::map({{"tabId", 102}}));
  ASSERT_NE(d, nullptr);
  frames(10);
  auto shot = screenshot("title_dialog");
  ASSERT_TRUE(shot->ok());
  // The selected tab is drawn in its light "on" colour; the next tab in the darker normal one.
  const auto cells = d->getTabMenu()->cells();
  ASSERT_GT(cells.size(), 1u);
  const eng::Rect selected = worldBox(*d->getTabMenu()->getSelectedTabCell());
  const eng::Color4B on = shot->at(selected.getMaxX() - 20.0f, selected.getMidY());
  EXPECT_GT(on.r, 200);
  EXPECT_GT(on.g, 180);
  // The claim button of the first row and the green fill of its full bar.
  auto cell = findAll<TitleAchievementCell>(d->getListView()).front();
  const eng::Rect bar = worldBox(*cell->getProgress());
  // Twenty points in is green even for the smallest fill of 42 points, so this proves the colour
  // and not the length, which the row test checks.
  const eng::Color4B fill = shot->at(bar.getMinX() + 20.0f, bar.getMidY() - 8.0f);
  EXPECT_GT(fill.g, fill.r + 40);
  EXPECT_GE(shot->colours(worldBox(*d->getListView())), 6);
}

// ---- the title-gained celebration

TEST_F(TitleDialogsTest, TheGainedTitlesFlyIntoTheirBlockAndTheButtonsComeAfterASecond) {
  auto c = enter("HomeScene");
  struct Case {
    std::vector<std::int64_t> titles;
    int rows;
  };
  for (const Case& k : {Case{{101}, 1}, Case{{101, 102, 103, 201, 202, 301}, 2}}) {
    SCOPED_TRACE(k.titles.size());
    Value list = Value::list();
    for (auto id : k.titles) list.push(id);
    auto alert =
        std::dynamic_pointer_cast<TitleCompleteAlertLayer>(c->getAlertRootLayer()->showTitleCompleteAlert(list));
    ASSERT_NE(alert, nullptr);
    const auto& places = alert->getCellPlaces();
    ASSERT_EQ(places.size(), k.titles.size());
    const eng::Size screen = screenSize();
    if (k.rows == 1) {
      EXPECT_NEAR(places[0].x, screen.width / 2.0f, 0.5f);
    } else {
      // Six titles: two rows of three, the second 194 points below the first.
      EXPECT_NEAR(places[0].y - places[3].y, 194.0f, 0.5f);
      EXPECT_NEAR(places[1].x, screen.width / 2.0f, 0.5f);
      EXPECT_NEAR(places[1].x - places[0].x, 275.0f, 0.5f);
    }
    // The first second: no button, the back key does nothing.
    frames(30);
    EXPECT_EQ(alert->getConfirmButton(), nullptr);
    pressBack();
    frames(2);
    EXPECT_NE(alert->getParent(), nullptr);
    frames(40);
    ASSERT_NE(alert->getConfirmButton(), nullptr);
    EXPECT_EQ(alert->getShareButton(), nullptr) << "sharing is off by default";
    EXPECT_NEAR(worldBox(*alert->getConfirmButton()).getMidX(), screen.width / 2.0f, 1.0f);
    EXPECT_GE(worldBox(*alert->getConfirmButton()).getMinY(), 0.0f);
    frames(60);  // every title has landed
    auto shot = screenshot("title_gained_" + std::to_string(k.titles.size()));
    ASSERT_TRUE(shot->ok());
    // The yellow confirm button is drawn where it stands.
    const eng::Rect button = worldBox(*alert->getConfirmButton());
    const eng::Color4B yellow = shot->at(button.getMidX() - 40.0f, button.getMidY() + 10.0f);
    EXPECT_GT(yellow.r, 180);
    EXPECT_GT(yellow.g, 150);
    EXPECT_LT(yellow.b, 120);
    tapNode(*alert->getConfirmButton());
    frames(20);
    // The test's own pointer keeps the alert alive, so its missing parent can still be read.
    EXPECT_EQ(alert->getParent(), nullptr) << "the controller hides it on confirm";
  }
  // Nothing to celebrate: refused.
  EXPECT_EQ(c->getAlertRootLayer()->showTitleCompleteAlert(Value::list()), nullptr);
}

}  // namespace
}  // namespace mj::dialogtest
