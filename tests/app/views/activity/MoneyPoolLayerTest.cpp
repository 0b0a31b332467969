// The money pool tab of the activity centre on the scene framework, its record answered by a
// loopback game server: the piggy bank by the pool, the texts, the refresh count that runs only
// while the tab is shown, the period countdown and a new period, and the three buttons before,
// during and after the period.

#include <gtest/gtest.h>

#include "ActivityPanelClockTest.h"
#include "app/configs/AlertIdConfig.h"
#include "app/configs/IdConfig.h"
#include "app/configs/RZEventKeyConfig.h"
#include "app/models/activity/ActivityManager.h"
#include "app/scenes/root/AlertRootLayer.h"
#include "app/uikit/RZButton.h"
#include "app/uikit/UiRichLabel.h"
#include "app/utils/RZTime.h"
#include "app/views/activity/ActivityAlertLayer.h"
#include "app/views/activity/ActivityMoneyPoolLayer.h"
#include "app/views/activity/ActivityTabMenuNode.h"
#include "app/views/activity/ActivityViews.h"
#include "app/views/public/rank/RechargeRankAlertLayer.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Scale9Sprite.h"

namespace mj::dialogtest::money_pool_layer_test {
namespace {

// Period bounds and clock times below are offsets in seconds from this midnight, so adding 86400
// lands exactly on the next one.
constexpr std::int64_t kToday = kTestMidnight;

// Builds one complete money pool answer with a successful code. Tests vary the pool, the period
// and the refresh interval, while the share of 12345 and the recharge of 68 stay fixed because the
// text checks below rely on them.
Value pool(std::int64_t gold, std::int64_t start, std::int64_t end, std::int64_t refresh = 10) {
  return Value::map({{"code", 200},
                     {"id", 3},
                     {"startTime", start},
                     {"endTime", end},
                     {"goldPool", gold},
                     {"myGold", 12345},
                     {"myRecharge", 68.0},
                     {"refreshTime", refresh},
                     {"actionInfo", "{\"id\": 11, \"params\": {\"tabId\": 2}}"}});
}

class MoneyPoolLayerTest : public ActivityPanelClockTest {
 protected:
  void SetUp() override {
    ActivityPanelClockTest::SetUp();
    // With a period ending at the next midnight, ten o'clock leaves exactly 14 hours, which the
    // countdown text writes as 13 hours 60 minutes.
    now_ = kToday + 10 * 3600;  // 10:00
    connectGameServer();
    // The reply reads answer_ when the request arrives, so a test changes what the server says
    // next by assigning answer_ before it triggers a request.
    gameServer_->respond("activity_tcp_get_money_pool_info",
                         [this](const Value&) -> std::optional<Value> { return answer_; });
  }
  // Counts the requests that have reached the server from any sender: the one openPool makes, the
  // tab's own, and those a test makes directly.
  std::size_t asked() const { return gameServer_->count("activity_tcp_get_money_pool_info"); }
  // The manager learns the pool; then the centre opens on its tab.
  std::shared_ptr<ActivityMoneyPoolLayer> openPool(ControllerBase& c, Value answer) {
    answer_ = std::move(answer);
    gMgr().getActivityManager().requestMoneyPoolInfo();
    // The tab is opened only once the manager holds a record. A timeout gives nullptr, so callers
    // assert on the result before they use the tab.
    if (!nettest::pumpUntil(headless(), [&] { return gMgr().getActivityManager().getMoneyPoolInfo().isMap(); })) {
      return nullptr;
    }
    return openTab<ActivityMoneyPoolLayer>(c, kMoneyPool);
  }
  // Lets the server's next answer arrive.
  bool answered(const ActivityMoneyPoolLayer& tab, std::int64_t pool) {
    // Waiting on the pool value works only if the new answer carries a different pool from the one
    // shown; with an equal value this returns before the answer is in. That is why the tests
    // change the gold with each answer they wait for here.
    return nettest::pumpUntil(headless(), [&] { return tab.getMoneyPool() == pool; });
  }

  Value answer_;
};

TEST_F(MoneyPoolLayerTest, ThePiggyBankGrowsWithThePool) {
  struct Case {
    std::int64_t pool;
    int pig;
  };
  // Each limit still belongs to the smaller picture: 1000000 gives 1 and 1000001 gives 2. A pool
  // below zero falls to the first picture as well.
  const Case cases[] = {{0, 1},        {1000000, 1},  {1000001, 2},  {5000000, 2},  {5000001, 3},
                        {10000000, 3}, {10000001, 4}, {50000000, 4}, {50000001, 5}, {-5, 1}};
  for (const Case& k : cases) EXPECT_EQ(ActivityMoneyPoolLayer::pigOf(k.pool), k.pig) << k.pool;
  auto c = enter("HomeScene");
  auto tab = openPool(*c, pool(900000, kToday, kToday + 86400));
  ASSERT_NE(tab, nullptr);
  EXPECT_EQ(tab->getPig(), 1);
  // The next answer brings a bigger pool: the picture changes with the value.
  answer_ = pool(50000001, kToday, kToday + 86400);
  gMgr().getActivityManager().requestMoneyPoolInfo();
  ASSERT_TRUE(answered(*tab, 50000001));
  EXPECT_EQ(tab->getPig(), 5);
  // This is the picture of the leading digit of 50000001, not of the pig, so it shows that the
  // pool text was rebuilt from the new value too.
  EXPECT_NE(tab->getPoolText()->getString().find("#activity_012_num_5.png"), std::string::npos);
}

TEST_F(MoneyPoolLayerTest, TheTextsShowTheShareTheRechargeAndThePeriodOnStripsWiderThanThem) {
  auto c = enter("HomeScene");
  auto tab = openPool(*c, pool(2345678, kToday, kToday + 86400));
  ASSERT_NE(tab, nullptr);
  EXPECT_EQ(tab->getCountdown()->getString(), "本期活动倒计时：13时60分（每天0点重置）");
  const eng::Color4B yellow = tab->getCountdown()->getTextColor();
  EXPECT_EQ((eng::Color3B{yellow.r, yellow.g, yellow.b}), ActivityMoneyPoolLayer::kCountdownColour);
  EXPECT_FLOAT_EQ(tab->getCountdownStrip()->getContentSize().width,
                  tab->getCountdown()->getContentSize().width + 20.0f);
  EXPECT_FLOAT_EQ(tab->getCountdownStrip()->getContentSize().height, 30.0f);
  EXPECT_EQ(tab->getShareText()->getString(),
            "可分得: <img src='icon_item_small_b_101.png' scale=0.75 /><div fontcolor=#fff600>12345</div>");
  EXPECT_EQ(tab->getRechargeText()->getString(), "本期累计充值<div fontcolor=#fff600>68元</div>");
  EXPECT_FLOAT_EQ(tab->getRechargeStrip()->getContentSize().width,
                  tab->getRechargeText()->getContentSize().width + 20.0f);
  EXPECT_FLOAT_EQ(tab->getRechargeStrip()->getContentSize().height, 38.0f);
  const std::string digits = tab->getPoolText()->getString();
  EXPECT_EQ(digits.find("<img src='#activity_012_word_1.png' />"), 0u);
  // Looking for 2 directly followed by 3 checks the order of the digits of 2345678 and that
  // nothing stands between them.
  EXPECT_NE(digits.find("#activity_012_num_2.png' scale=1 /><img src='#activity_012_num_3.png"), std::string::npos)
      << digits;
  EXPECT_EQ(tab->getRefreshLabel()->getString(), "10秒后刷新");
  // The screenshot: the purple picture, the yellow countdown on its dark strip.
  auto shot = screenshot("money_pool_tab");
  ASSERT_TRUE(shot->ok());
  const eng::Rect strip = worldBox(*tab->getCountdownStrip());
  EXPECT_GT(shot->count(strip, [](eng::Color4B p) { return p.r > 200 && p.g > 200 && p.b < 90; }), 40);
  const eng::Rect area = worldBox(*tab);
  const eng::Color4B face = shot->at(area.getMinX() + 30, area.getMidY());
  EXPECT_GT(face.b, face.g + 40) << int(face.r) << "," << int(face.g) << "," << int(face.b);
  const eng::Rect go = worldBox(*tab->getRechargeButton());
  EXPECT_GT(shot->count(go, [](eng::Color4B p) { return p.r > 200 && p.g > 140 && p.b < 120; }), 300);
}

TEST_F(MoneyPoolLayerTest, TheRefreshCountRunsOnlyWhileTheTabIsShownAndAsksAgainEveryInterval) {
  auto c = enter("HomeScene");
  auto tab = openPool(*c, pool(100, kToday, kToday + 86400));
  ASSERT_NE(tab, nullptr);
  // The tab asked once more on entering the screen.
  ASSERT_TRUE(nettest::pumpUntil(headless(), [&] { return asked() >= 2; }));
  EXPECT_TRUE(tab->isRefreshing());
  // 10, 9, 8, 7 shown; leave the tab.
  frames(60 * 3 + 20);
  EXPECT_EQ(tab->getRefreshLabel()->getString(), "7秒后刷新");
  auto* menu = dialog_->getTabMenuNode().get();
  menu->cellOnClicked(*menu->cellOf(kExchangeCodeId));
  EXPECT_FALSE(tab->isVisible());
  EXPECT_FALSE(tab->isRefreshing());
  // Twelve seconds is longer than a whole count of ten, so a count still running behind the hidden
  // tab would have sent another request by now.
  frames(60 * 12);
  EXPECT_EQ(asked(), 2u);
  EXPECT_EQ(tab->getRefreshLabel()->getString(), "7秒后刷新");
  // Back: the count goes on from 6; the request leaves on the tick that shows 1.
  menu->cellOnClicked(*menu->cellOf(kMoneyPool));
  // No frames are run between the click and this check: showing the tab takes one step of the
  // count at once, from 7 to 6.
  EXPECT_EQ(tab->getRefreshLabel()->getString(), "6秒后刷新");
  frames(60 * 5 + 10);
  EXPECT_EQ(tab->getRefreshLabel()->getString(), "1秒后刷新");
  ASSERT_TRUE(nettest::pumpUntil(headless(), [&] { return asked() == 3; }));
  frames(60);
  EXPECT_EQ(tab->getRefreshLabel()->getString(), "10秒后刷新");
  // A new interval restarts the count from where it is.
  answer_ = pool(200, kToday, kToday + 86400, 30);
  gMgr().getActivityManager().requestMoneyPoolInfo();
  ASSERT_TRUE(answered(*tab, 200));
  EXPECT_TRUE(tab->isRefreshing());
  // The interval is now 30, yet the count stays within the old ten: a new interval does not throw
  // the running count up to 30.
  EXPECT_LE(tab->getRefreshCount(), 10);
}

TEST_F(MoneyPoolLayerTest, AFailedAnswerKeepsThePoolAndANewPeriodRestartsTheCountdown) {
  auto c = enter("HomeScene");
  auto tab = openPool(*c, pool(300, kToday, kToday + 86400));
  ASSERT_NE(tab, nullptr);
  answer_ = Value::map({{"code", 500}});
  const std::size_t before = asked();
  gMgr().getActivityManager().requestMoneyPoolInfo();
  ASSERT_TRUE(nettest::pumpUntil(headless(), [&] { return asked() > before; }));
  // The server having seen the request does not mean the client has read the answer; these frames
  // give the refusal time to arrive before the pool is checked.
  frames(10);
  EXPECT_EQ(tab->getMoneyPool(), 300);
  // The period ends: the countdown says so and stops.
  now_ = kToday + 86400;
  frames(70);
  EXPECT_EQ(tab->getCountdown()->getString(), ActivityMoneyPoolLayer::kEndedText);
  EXPECT_TRUE(tab->isEnded());
  // The same period again changes nothing; a new one starts its countdown again.
  answer_ = pool(400, kToday, kToday + 86400);
  // The pool moves from 300 to 400 so that the arrival can be seen; start and end are the same, so
  // the ended state must stay.
  gMgr().getActivityManager().requestMoneyPoolInfo();
  ASSERT_TRUE(answered(*tab, 400));
  EXPECT_TRUE(tab->isEnded());
  answer_ = pool(500, kToday + 86400, kToday + 2 * 86400);
  gMgr().getActivityManager().requestMoneyPoolInfo();
  ASSERT_TRUE(answered(*tab, 500));
  EXPECT_FALSE(tab->isEnded());
  EXPECT_EQ(tab->getCountdown()->getString(), "本期活动倒计时：23时60分（每天0点重置）");
}

TEST_F(MoneyPoolLayerTest, TheButtonsBeforeDuringAndAfterThePeriod) {
  auto c = enter("HomeScene");
  // The period starts in two hours.
  auto tab = openPool(*c, pool(700, now_ + 7200, kToday + 86400));
  ASSERT_NE(tab, nullptr);
  // Before the start the countdown runs to the start and not to the end: 7200 seconds read as 1
  // hour 60 minutes.
  EXPECT_EQ(tab->getCountdown()->getString(), "活动开始时间：1时60分");
  EXPECT_TRUE(tab->isNotStarted());
  // Counts the click reports afresh on each call; each tap must add one, whether the button acts
  // or refuses.
  const auto reports = [this] { return stLabels(kLEMoneyPoolAlertClick).size(); };
  std::size_t reported = reports();
  tapNode(*tab->getRankButton());
  auto toasts = toastTexts(*c);
  EXPECT_NE(std::find(toasts.begin(), toasts.end(), ActivityMoneyPoolLayer::kNotStartedToast), toasts.end());
  EXPECT_EQ(reports(), ++reported);
  const std::size_t scenes = requests_.size();
  // Unlike the ranking, recharging is open before the start, so this tap must ask for a new scene.
  tapNode(*tab->getRechargeButton());
  ASSERT_EQ(requests_.size(), scenes + 1);
  EXPECT_EQ(requests_.back().name, "StoreScene");
  EXPECT_EQ(reports(), ++reported);
  tapNode(*tab->getRuleButton());
  settleDialogs();
  EXPECT_NE(c->getAlertRootLayer()->getAlertLayerWithId(AlertId::kMoneyPooRule), nullptr);
  EXPECT_EQ(reports(), ++reported);
  c->getAlertRootLayer()->getAlertLayerWithId(AlertId::kMoneyPooRule)->hide(false);
  settleDialogs();
  // After the end: the ranking opens with the period's start, recharging is refused.
  now_ = kToday + 86400 + 5;
  frames(70);
  frames(200);  // the toast goes
  tapNode(*tab->getRechargeButton());
  toasts = toastTexts(*c);
  EXPECT_NE(std::find(toasts.begin(), toasts.end(), ActivityMoneyPoolLayer::kEndedToast), toasts.end());
  EXPECT_EQ(requests_.size(), scenes + 1);
  tapNode(*tab->getRankButton());
  settleDialogs();
  // The newest alert is last in the list; the cast gives nullptr if it is some other dialog.
  auto rank = std::dynamic_pointer_cast<RechargeRankAlertLayer>(c->getAlertRootLayer()->getAlertArr().back());
  EXPECT_NE(rank, nullptr);
  // Two more since the rules tap: the refused recharge and the ranking.
  EXPECT_EQ(reports(), reported + 2);
  const auto labels = stLabels(kLEMoneyPoolAlertClick);
  EXPECT_NE(labels.back().find("充值排行"), std::string::npos) << labels.back();
  EXPECT_NE(labels.back().find("700"), std::string::npos) << labels.back();
}

}  // namespace
}  // namespace mj::dialogtest::money_pool_layer_test
