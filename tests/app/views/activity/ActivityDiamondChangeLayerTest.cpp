// The diamond change tab of the activity centre: its lines filled from the diamonds-to-gold record
// the loopback game server answers, the exchange button's state and titles, the toast of a tap
// with nothing to exchange, the exchange request and the centre's reload after a successful
// answer, the diamonds re-read on a later showing, and the UTC+8 dates.

#include <gtest/gtest.h>

#include "../dialogs/DialogsTestSupport.h"
#include "app/configs/AlertIdConfig.h"
#include "app/configs/IdConfig.h"
#include "app/configs/ProtoConfig.h"
#include "app/models/activity/ActivityManager.h"
#include "app/models/activity/LiveOpsServices.h"
#include "app/scenes/root/AlertRootLayer.h"
#include "app/uikit/RZButton.h"
#include "app/views/activity/ActivityAlertLayer.h"
#include "app/views/activity/ActivityDiamondChangeLayer.h"
#include "app/views/activity/ActivityViews.h"
#include "engine/nodes/Label.h"

namespace mj::dialogtest {
namespace {

// Both times sit on the edge of a day in UTC+8. With 8 hours (28800 s) added, this one lands
// exactly on midnight of 2026-03-02, while the one below stops at 23:59:59 on the 27th. An offset
// one hour too small would show March 1 here, and one hour too large would show February 28 there.
constexpr std::int64_t kMarch1 = 1772380800;      // 2026-03-01 16:00 UTC: 2026-03-02 in UTC+8
constexpr std::int64_t kFebruary27 = 1772207999;  // 2026-02-27 15:59:59 UTC: still the 27th in UTC+8

// Holds the diamond count the tab reads and the record the loopback server answers, so a test can
// set each apart from the other.
class DiamondChangeTest : public DialogsTest {
 protected:
  void SetUp() override {
    DialogsTest::SetUp();
    // Copied before the override below, so that TearDown can put back the services that were
    // there.
    saved_ = liveOpsServices();
    // Reads diamonds_ at each call, so a test can change the member later and a tab that asks
    // again sees the new number.
    liveOpsServices().diamond = [this] { return Value(diamonds_); };
    registerActivityViews();
  }
  void TearDown() override {
    // The override captures this fixture, so it has to be gone before the fixture is destroyed.
    setLiveOpsServices(saved_);
    DialogsTest::TearDown();
  }
  // count is the number of exchanges left and drives the button. mode picks the wording of the
  // rules: 1 gives a limit for the whole period, 0 and 2 a daily one. exchangeQuantity is the
  // limit named in that text.
  static Value record(std::int64_t count, std::int64_t mode) {
    return Value::map({{"code", 200},
                       {"startTime", kFebruary27},
                       {"endTime", kMarch1},
                       {"proportion", 1000},
                       {"count", count},
                       {"mode", mode},
                       {"exchangeQuantity", 3}});
  }
  // The activity manager holds `answer` as its record, through the game socket.
  void serve(const Value& answer) {
    // Connects on the first call only, as one test serves several records in a row.
    if (!gameServer_) connectGameServer();
    gameServer_->respond(std::string(REQUEST_DIAMOND_GOLD_INFO),
                         [answer](const Value&) -> std::optional<Value> { return answer; });
    ActivityManager& a = gMgr().getActivityManager();
    ASSERT_TRUE(a.requestDiamondGoldInfo());
    // Only count and mode are compared. A record that differs from the previous one in other
    // fields alone would end the wait at once, possibly with the old record still held.
    ASSERT_TRUE(nettest::pumpUntil(headless(), [&] {
      return a.getDiamondGoldInfo()["count"] == answer["count"] && a.getDiamondGoldInfo()["mode"] == answer["mode"];
    }));
  }
  // Opens the tab through the whole activity centre and returns null when another tab is selected
  // or the content is of another type, so callers must check the result.
  std::shared_ptr<ActivityDiamondChangeLayer> openTab(ControllerBase& c) {
    centre_ = std::dynamic_pointer_cast<ActivityAlertLayer>(
        c.getAlertRootLayer()->showRegisteredDialog(AlertId::kActivity, Value::map({{"tabId", kDiamondChange}})));
    settleDialogs();
    if (!centre_ || centre_->getSelectedTabId() != kDiamondChange) return nullptr;
    return std::dynamic_pointer_cast<ActivityDiamondChangeLayer>(centre_->getCurrentContentLayer());
  }
  static std::string text(const std::shared_ptr<eng::Label>& label) { return label ? label->getString() : "<none>"; }

  LiveOpsServices saved_;
  std::int64_t diamonds_ = 30;
  std::shared_ptr<ActivityAlertLayer> centre_;
};

TEST_F(DiamondChangeTest, TheTabFillsItsLinesFromTheRecordAndTheButtonFollowsTheExchangesLeft) {
  struct Case {
    std::int64_t count, mode, diamonds;
    bool enabled;
    const char* rulesStart;
  };
  auto c = enter("HomeScene");
  // The second case has no diamonds but two exchanges left and stays enabled; the third has 30
  // diamonds but none left and is disabled. The button therefore follows count, not the diamonds
  // held.
  for (const Case& k :
       {Case{2, 1, 30, true, "活动期间内仅可以兑换3次金币"}, Case{2, 0, 0, true, "活动期间内每日可以兑换3次金币"},
        Case{0, 2, 30, false, "活动期间内每日可以兑换3次金币"}}) {
    // Gives each case its own number in a failure message: 240, 200 and 50.
    SCOPED_TRACE(k.count * 100 + k.mode * 10 + k.diamonds);
    diamonds_ = k.diamonds;
    ASSERT_NO_FATAL_FAILURE(serve(record(k.count, k.mode)));
    // Built directly, without the centre around it, so the size passed here is the one the tab
    // must take.
    auto tab = ActivityDiamondChangeLayer::create(activityPanelArgs({690, 460}, Value()));
    c->getSceneRootLayer()->addChild(tab, 500);
    frames(2);
    EXPECT_EQ(tab->getContentSize().width, 690.0f);
    EXPECT_EQ(text(tab->getPeriodLabel()), "活动时间：2026.02.27 - 2026.03.02");
    EXPECT_EQ(text(tab->getRatioLabel()), "兑换比例1:1000");
    EXPECT_EQ(text(tab->getTimesLabel()), std::to_string(k.count));
    EXPECT_EQ(tab->getDiamondPanel()->getCount(), k.diamonds);
    EXPECT_EQ(tab->getGoldPanel()->getCount(), k.diamonds * 1000);
    EXPECT_EQ(text(tab->getGoldPanel()->getCountLabel()), std::to_string(k.diamonds * 1000));
    const eng::Color3B expected =
        k.diamonds == 0 ? DiamondChangeInfoNode::kZeroColour : DiamondChangeInfoNode::kCountColour;
    EXPECT_EQ(tab->getDiamondPanel()->getCountLabel()->getColor(), expected);
    ASSERT_NE(tab->getChangeButton(), nullptr);
    EXPECT_EQ(tab->getChangeButton()->getEnabled(), k.enabled);
    // The disabled title is set in every case, also while the button is enabled.
    EXPECT_EQ(tab->getChangeButton()->getTitleForState(kDisabledButtonState).value_or(""),
              ActivityDiamondChangeLayer::kDisabledTitle);
    // rfind with position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(text(tab->getRulesLabel()).rfind(k.rulesStart, 0), 0u) << text(tab->getRulesLabel());
    tab->removeFromParent();
  }
}

TEST_F(DiamondChangeTest, WithoutARecordTheTabKeepsItsEmptyLinesAndADisabledButton) {
  auto c = enter("HomeScene");
  // No record was served and no size is passed, so the tab falls back to its default size.
  auto tab = ActivityDiamondChangeLayer::create(Value());
  c->getSceneRootLayer()->addChild(tab, 500);
  frames(2);
  EXPECT_EQ(tab->getContentSize().width, ActivityDiamondChangeLayer::kDefaultSize.width);
  EXPECT_EQ(tab->getContentSize().height, ActivityDiamondChangeLayer::kDefaultSize.height);
  EXPECT_EQ(text(tab->getPeriodLabel()), "");
  EXPECT_EQ(text(tab->getTimesLabel()), "0");
  // The panel stays at 0 although 30 diamonds are held, because there is no record to fill it
  // from.
  EXPECT_EQ(tab->getDiamondPanel()->getCount(), 0);
  EXPECT_FALSE(tab->getChangeButton()->getEnabled());
  // The diamonds held are remembered even so, for the next showing.
  EXPECT_EQ(tab->getShownDiamonds(), 30);
}

TEST_F(DiamondChangeTest, NoDiamondsToastsAndSendsNothingAndAnExchangeReloadsTheTabWithNothingLeft) {
  diamonds_ = 0;
  // One exchange left keeps the button enabled, so the tap reaches the check for zero diamonds.
  ASSERT_NO_FATAL_FAILURE(serve(record(1, 0)));
  auto c = enter("HomeScene");
  auto tab = openTab(*c);
  ASSERT_NE(tab, nullptr);
  ASSERT_TRUE(tab->getChangeButton()->getEnabled());
  tapNode(*tab->getChangeButton());
  const auto toasts = toastTexts(*c);
  EXPECT_NE(std::find(toasts.begin(), toasts.end(), ActivityDiamondChangeLayer::kNoDiamondsToast), toasts.end());
  // Gives a request sent by mistake time to reach the server before the count is checked.
  frames(5);
  EXPECT_EQ(gameServer_->count(std::string(REQUEST_DIAMOND_TO_GOLD)), 0u);

  // Diamonds earned since: the next showing of the tab shows them.
  diamonds_ = 12;
  // The same layer is hidden and shown again, not rebuilt. 12 diamonds at 1000 each make 12000
  // gold.
  tab->hideLayer();
  tab->showLayer();
  EXPECT_EQ(tab->getDiamondPanel()->getCount(), 12);
  EXPECT_EQ(tab->getGoldPanel()->getCount(), 12000);
  EXPECT_EQ(tab->getChangeDiamonds(), 12);

  // diamonds_ stays 12 and the info request is still answered with count 1, so the zeros expected
  // after the exchange can come from neither of them.
  gameServer_->respond(std::string(REQUEST_DIAMOND_TO_GOLD), [](const Value&) -> std::optional<Value> {
    return Value::map(
        {{"code", 200}, {"count", 0}, {"items", Value::list({Value::map({{"id", 101}, {"count", 12000}})})}});
  });
  tapNode(*tab->getChangeButton());
  ASSERT_TRUE(received(std::string(REQUEST_DIAMOND_TO_GOLD)));
  // Waits on the layer opened earlier: the reload must update it in place, not replace it.
  ASSERT_TRUE(nettest::pumpUntil(headless(), [&] { return !tab->getChangeButton()->getEnabled(); }));
  // The centre reloaded the tab with nothing to exchange: both panels at 0, no exchange left.
  EXPECT_EQ(tab->getDiamondPanel()->getCount(), 0);
  EXPECT_EQ(tab->getGoldPanel()->getCount(), 0);
  EXPECT_EQ(tab->getGoldPanel()->getCountLabel()->getColor(), DiamondChangeInfoNode::kZeroColour);
  EXPECT_EQ(text(tab->getTimesLabel()), "0");
  EXPECT_EQ(tab->getShownDiamonds(), 0);
}

TEST_F(DiamondChangeTest, AFailedExchangeLeavesTheTabAsItWas) {
  ASSERT_NO_FATAL_FAILURE(serve(record(2, 1)));
  auto c = enter("HomeScene");
  auto tab = openTab(*c);
  ASSERT_NE(tab, nullptr);
  gameServer_->respond(std::string(REQUEST_DIAMOND_TO_GOLD), [](const Value&) -> std::optional<Value> {
    return Value::map({{"code", 500}});
  });
  tapNode(*tab->getChangeButton());
  ASSERT_TRUE(received(std::string(REQUEST_DIAMOND_TO_GOLD)));
  // The request has arrived, but its answer still has to travel back; these frames let it be
  // handled before the tab is checked for no change.
  frames(10);
  EXPECT_TRUE(tab->getChangeButton()->getEnabled());
  EXPECT_EQ(tab->getDiamondPanel()->getCount(), 30);
  EXPECT_EQ(text(tab->getTimesLabel()), "2");

  auto shot = screenshot("activity_diamond_change");
  ASSERT_TRUE(shot->ok());
  // The orange arrow between the panels, the yellow exchange button, the brown count.
  auto arrow = tab->getChildByName("changeArrow");
  ASSERT_NE(arrow, nullptr);
  // Counts pixels within a colour range inside the node's box, so blended edges don't matter as
  // long as enough of the area matches.
  EXPECT_GT(
      shot->count(worldBox(*arrow), [](eng::Color4B p) { return p.r > 220 && p.g > 130 && p.g < 180 && p.b < 60; }),
      1500);
  EXPECT_GT(shot->count(worldBox(*tab->getChangeButton()),
                        [](eng::Color4B p) { return p.r > 200 && p.g > 150 && p.b < 120; }),
            2000);
  EXPECT_GT(shot->count(worldBox(*tab->getDiamondPanel()->getCountLabel()),
                        [](eng::Color4B p) { return p.r > 90 && p.r < 150 && p.g > 40 && p.g < 90 && p.b < 40; }),
            40);
}

TEST_F(DiamondChangeTest, DatesAreThoseOfUtcPlusEight) {
  EXPECT_EQ(ActivityDiamondChangeLayer::dateString(Value(kMarch1)), "2026.03.02");
  EXPECT_EQ(ActivityDiamondChangeLayer::dateString(Value(kFebruary27)), "2026.02.27");
  // A value that is no number counts as time 0, which is 08:00 on the first day of 1970 in UTC+8.
  EXPECT_EQ(ActivityDiamondChangeLayer::dateString(Value()), "1970.01.01");
  EXPECT_EQ(ActivityDiamondChangeLayer::dateString(Value("soon")), "1970.01.01");
}

}  // namespace
}  // namespace mj::dialogtest
