// The rebate turntable tab of the activity centre on the scene framework, its record and draws
// answered by a loopback game server: the wheel's texts, the draws left and the draw button, the
// spin that rests on the server's cell, the give-up confirmation, the draws refused outside the
// activity, a failed draw, the rules and the store, and a screenshot.

#include <gtest/gtest.h>

#include "ActivityPanelClockTest.h"
#include "app/configs/IdConfig.h"
#include "app/configs/RZEventKeyConfig.h"
#include "app/configs/StoreTabIdConfig.h"
#include "app/models/activity/ActivityManager.h"
#include "app/scenes/root/AlertRootLayer.h"
#include "app/uikit/NormalAlertLayer.h"
#include "app/uikit/RZButton.h"
#include "app/utils/Stores.h"
#include "app/views/activity/ActivityRebateLayer.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"

namespace mj::dialogtest {
namespace {

// Plays the rebate wheel against scripted replies on a clock that the tests move by hand. The
// fixture keeps the two replies in info_ and draw_, and the server handlers read them at each
// request, so assigning one changes what the next request gets. openRebate loads the record into
// the manager before it opens the tab. A draw then runs from the tap through the request and the
// reply to the spin, and the tests step frames until isDrawing turns false. Times are built from
// kToday or from now_, which starts ten hours after it.
constexpr std::int64_t kToday = kTestMidnight;
// The wheel's values by position; position 5 carries 150, position 9 nothing.
constexpr std::int64_t kBuffs[12] = {10, 20, 30, 200, 150, 50, 60, 70, 0, 80, 90, 100};

// Lists the cells from position 12 down to 1, so the tab has to place them by "pos" and not by
// their order in the list. Position 5 takes kBuffs[4], which is 150.
Value wheel() {
  Value cells = Value::list();
  for (int pos = 12; pos >= 1; --pos) cells.push(Value::map({{"pos", pos}, {"buff", kBuffs[pos - 1]}}));
  return cells;
}

// Three draws a day unless `extra` says otherwise.
Value record(std::int64_t start, std::int64_t end,
             Value extra = Value::map({{"maxDayLotteryTime", 3}, {"dayLotteryTime", 0}})) {
  Value a = Value::map({{"help", "每天可抽奖3次"},
                        {"dataActivty", Value::map({{"name", "幸运大返利"},
                                                    {"startTimestamp", start},
                                                    {"endTimestamp", end},
                                                    {"showStartTimestamp", start - 86400},
                                                    {"showEndTimestamp", end + 86400}})}});
  // Entries of `extra` land beside "help", not inside "dataActivty", and replace a field of the
  // same name. Passing any map drops the default limits, so an empty one gives a record without
  // limits.
  for (const auto& [key, value] : extra.entries()) a.set(key, value);
  return a;
}

class ActivityRebateLayerTest : public ActivityPanelClockTest {
 protected:
  void SetUp() override {
    ActivityPanelClockTest::SetUp();
    // Set after the base set-up so that this value stands. It lies 36000 seconds after kToday,
    // inside an activity running from kToday to kToday + 86400.
    now_ = kToday + 10 * 3600;
    connectGameServer();
    // Returns info_ as it is when the request arrives, so a test can change the record while the
    // tab stays open.
    gameServer_->respond("activity_tcp_rebate_get_info", [this](const Value&) -> std::optional<Value> {
      return Value::map({{"code", 200}, {"activityInfo", info_}, {"roulleteList", wheel()}});
    });
    gameServer_->respond("activity_tcp_rebate_update", [this](const Value&) -> std::optional<Value> { return draw_; });
  }
  std::size_t draws() const { return gameServer_->count("activity_tcp_rebate_update"); }
  // The tab is opened only once the manager holds a map, so it never starts without a record. If
  // none arrives the result is null, which is why callers assert on it first.
  std::shared_ptr<ActivityRebateLayer> openRebate(ControllerBase& c, Value info) {
    info_ = std::move(info);
    gMgr().getActivityManager().requestActivityRebateGetInfo(Value(kUidValue));
    if (!nettest::pumpUntil(headless(),
                            [&] { return gMgr().getActivityManager().getActivityRebateAlertInfo().isMap(); })) {
      return nullptr;
    }
    return openTab<ActivityRebateLayer>(c, kRebateId);
  }
  // The server's answer to a draw that wins `buff`.
  void wins(std::int64_t buff, std::int64_t drawn = 1) {
    // The reply names the value won and no position, so the tab has to find the cell itself: 150
    // leads to cell 5. With the default of one draw used, two of three are left.
    draw_ =
        Value::map({{"code", 200},
                    {"activityInfo",
                     record(kToday, kToday + 86400,
                            Value::map({{"buffTimes", buff}, {"maxDayLotteryTime", 3}, {"dayLotteryTime", drawn}}))}});
  }
  // Runs frames until the draw ends (at most ten seconds of frames).
  bool spinEnds(const ActivityRebateLayer& tab) {
    for (int i = 0; i < 600 && tab.isDrawing(); ++i) {
      frames(1);
      nettest::pumpUntil(headless(), [] { return true; });
    }
    // Asks the tab again instead of trusting the loop, so a spin still running after 600 frames is
    // reported as false.
    return !tab.isDrawing();
  }
  // Counts lit cells over the whole wheel. A count of 1 together with one named visible glow
  // proves that this glow alone is lit.
  int litCells(const ActivityRebateLayer& tab) const {
    int n = 0;
    for (std::size_t i = 0; i < 12; ++i) n += tab.getCellGlow(i)->isVisible() ? 1 : 0;
    return n;
  }
  // Searches all toasts that toastTexts returns, not just the newest, so one from an earlier step
  // also matches.
  bool hasToast(ControllerBase& c, const std::string& text) {
    const auto toasts = toastTexts(c);
    return std::find(toasts.begin(), toasts.end(), text) != toasts.end();
  }

  Value info_;
  // Failure is the default answer: a test that draws without calling wins() gets code 500.
  Value draw_ = Value::map({{"code", 500}});
};

TEST_F(ActivityRebateLayerTest, TheWheelShowsItsValuesAndTheDrawsLeft) {
  auto c = enter("HomeScene");
  auto tab = openRebate(*c, record(kToday, kToday + 86400));
  ASSERT_NE(tab, nullptr);
  // Values up to 100 read as a percentage, 150 and 200 as the multiples 1.5倍 and 2倍, and 0 as the
  // two-line "no prize" text.
  const char* texts[12] = {"10%", "20%", "30%",        "2倍", "1.5倍", "50%",
                           "60%", "70%", "谢谢\n参与", "80%", "90%",   "100%"};
  for (std::size_t i = 0; i < 12; ++i) {
    EXPECT_EQ(tab->getCellText(i)->getString(), texts[i]) << i;
    // Cells are fetched by an index from 0, but their tags and the start index count from 1. Start
    // index 1 therefore goes with getCellGlow(0).
    EXPECT_EQ(tab->getCell(i)->getTag(), static_cast<int>(i) + 1);
  }
  // The first draw starts on cell 1: its highlight alone is lit.
  EXPECT_EQ(tab->getStartIndex(), 1);
  EXPECT_TRUE(tab->getCellGlow(0)->isVisible());
  EXPECT_EQ(litCells(*tab), 1);
  // Only the beginning is compared, because the time left follows it.
  EXPECT_EQ(tab->getClockText()->getString().rfind("活动结束倒计时：", 0), 0u) << tab->getClockText()->getString();
  EXPECT_TRUE(tab->isClockTicking());
  EXPECT_EQ(tab->getHeldText()->getString(), "未获得");
  EXPECT_EQ(tab->getTimesText()->getString(), "剩余次数：3");

  // One set of limits with the display it must give. `limits` is passed to record() as `extra`.
  struct Case {
    Value limits;
    const char* times;
    bool enabled;
    bool hint;
  };
  // A limit that is absent does not restrict the draws. When both are set the smaller remainder
  // counts: 5 - 1 = 4 in total and 3 - 1 = 2 for the day show 2.
  const Case cases[] = {
      {Value::map({}), "不限次数", true, true},
      {Value::map({{"maxDayLotteryTime", 3}, {"dayLotteryTime", 3}}), "剩余次数：0", false, true},
      {Value::map({{"maxLotteryTime", 5}, {"totalLotteryTime", 1}}), "剩余次数：4", true, false},
      {Value::map({{"maxLotteryTime", 5}, {"totalLotteryTime", 1}, {"maxDayLotteryTime", 3}, {"dayLotteryTime", 1}}),
       "剩余次数：2", true, true},
  };
  for (const Case& k : cases) {
    info_ = record(kToday, kToday + 86400, k.limits);
    gMgr().getActivityManager().requestActivityRebateGetInfo(Value(kUidValue));
    // The open tab must refresh itself from the new record. Each case's text differs from the one
    // shown before it, so the wait cannot end on the previous state.
    ASSERT_TRUE(nettest::pumpUntil(headless(), [&] { return tab->getTimesText()->getString() == k.times; }))
        << k.times << " got " << tab->getTimesText()->getString();
    EXPECT_EQ(tab->getDrawButton()->getEnabled(), k.enabled) << k.times;
    // The button's face keeps its full colour when enabled and drops to about half, 127, when
    // disabled.
    const eng::Color3B tint = tab->getDrawFace()->getColor();
    EXPECT_EQ(tint.r, k.enabled ? 255 : 127) << k.times;
    EXPECT_EQ(tint.g, k.enabled ? 255 : 127) << k.times;
    // The reset hint shows with a daily limit and is hidden when only a total limit is set. The
    // unlimited record makes no claim about it.
    if (std::string(k.times) != "不限次数") { EXPECT_EQ(tab->getResetTips()->isVisible(), k.hint) << k.times; }
  }
}

TEST_F(ActivityRebateLayerTest, ADrawSpinsToTheServersCellAndTheNextOneStartsThere) {
  auto c = enter("HomeScene");
  auto tab = openRebate(*c, record(kToday, kToday + 86400));
  ASSERT_NE(tab, nullptr);
  // The answer must be in place before the tap, because the handler reads it when the request
  // arrives.
  wins(150);
  const std::size_t reports = stLabels(kLEActivityRebateButtonClicked).size();
  tapNode(*tab->getDrawButton());
  EXPECT_TRUE(tab->isDrawing());
  EXPECT_FALSE(tab->getDrawButton()->getEnabled());
  ASSERT_TRUE(received("activity_tcp_rebate_update"));
  // Compares the whole body: the client sends nothing but the uid, so the result is the server's
  // choice.
  EXPECT_EQ(lastReceived("activity_tcp_rebate_update"), Value::map({{"uid", kUidValue}}));
  EXPECT_EQ(stLabels(kLEActivityRebateButtonClicked).size(), reports + 1);
  EXPECT_NE(stLabels(kLEActivityRebateButtonClicked).back().find("开始抽奖"), std::string::npos);
  ASSERT_TRUE(spinEnds(*tab));
  // 150 is on cell 5: the highlight rests there alone, the held rebate and the draws left follow.
  EXPECT_TRUE(tab->getCellGlow(4)->isVisible());
  EXPECT_EQ(litCells(*tab), 1);
  EXPECT_EQ(tab->getStartIndex(), 5);
  EXPECT_EQ(tab->getHeldText()->getString(), "1.5倍");
  EXPECT_EQ(tab->getTimesText()->getString(), "剩余次数：2");
  EXPECT_TRUE(tab->getDrawButton()->getEnabled());
  // The toast is not there yet when the spin stops; it follows within the next 70 frames.
  EXPECT_FALSE(hasToast(*c, "恭喜您抽到1.5倍返利，欢迎前往商城使用"));
  frames(70);
  EXPECT_TRUE(hasToast(*c, "恭喜您抽到1.5倍返利，欢迎前往商城使用"));
  // The resting cell is stored under a key made from the uid, which lets it outlive the tab.
  EXPECT_EQ(getValue(ActivityManager::rebateStartKey(Value(kUidValue))).asInt(), 5);

  // The centre opened again: the next draw starts on cell 5.
  dialog_->hide(false);
  settleDialogs();
  // Opened without asking for the record again. Start index 5 now has to come from what was kept
  // after the draw.
  tab = openTab<ActivityRebateLayer>(*c, kRebateId);
  ASSERT_NE(tab, nullptr);
  EXPECT_EQ(tab->getStartIndex(), 5);
  EXPECT_TRUE(tab->getCellGlow(4)->isVisible());
}

TEST_F(ActivityRebateLayerTest, AHeldRebateIsGivenUpOnlyAfterTheConfirmation) {
  auto c = enter("HomeScene");
  auto tab = openRebate(*c, record(kToday, kToday + 86400, Value::map({{"buffTimes", 150}, {"maxDayLotteryTime", 3}})));
  ASSERT_NE(tab, nullptr);
  EXPECT_EQ(tab->getHeldText()->getString(), "1.5倍");
  // Looks afresh on each call and matches by message and visibility, so other alerts and a hidden
  // confirmation do not count. Null after a tap means that the question has closed.
  const auto confirmation = [&]() -> std::shared_ptr<NormalAlertLayer> {
    for (const auto& a : c->getAlertRootLayer()->getAlertArr()) {
      auto n = std::dynamic_pointer_cast<NormalAlertLayer>(a);
      if (n && n->getData().msg == ActivityRebateLayer::kGiveUpMessage && n->isVisible()) return n;
    }
    return nullptr;
  };
  tapNode(*tab->getDrawButton());
  settleDialogs();
  auto ask = confirmation();
  ASSERT_NE(ask, nullptr);
  EXPECT_EQ(ask->getData().title, "温馨提示");
  EXPECT_FALSE(ask->getData().needCloseBtn);
  // With a rebate of 150 held, the tap only opens the question; the draw has not begun.
  EXPECT_FALSE(tab->isDrawing());
  // "取 消": the rebate stays, nothing is sent.
  tapNode(*ask->getRightButton());
  settleDialogs();
  EXPECT_EQ(confirmation(), nullptr);
  // Gives a request that was wrongly sent time to reach the server before the count is read.
  frames(30);
  EXPECT_EQ(draws(), 0u);
  EXPECT_EQ(tab->getHeldValue(), 150);
  // "确 定": the draw goes on at once.
  wins(30);
  tapNode(*tab->getDrawButton());
  settleDialogs();
  ask = confirmation();
  ASSERT_NE(ask, nullptr);
  tapNode(*ask->getLeftButton());
  // Read straight after the tap, with no frames run by the test in between: confirming starts the
  // draw without a second press on the draw button.
  EXPECT_TRUE(tab->isDrawing());
  ASSERT_TRUE(received("activity_tcp_rebate_update"));
  ASSERT_TRUE(spinEnds(*tab));
  // A confirmation is good for one draw. It is cleared when the spin ends, although a rebate of 30
  // is now held.
  EXPECT_FALSE(tab->isConfirmed());
  EXPECT_TRUE(tab->getCellGlow(2)->isVisible());
  EXPECT_EQ(tab->getHeldText()->getString(), "30%");
}

TEST_F(ActivityRebateLayerTest, DrawsOutsideTheActivityAndFailedDrawsSendOrHoldNothing) {
  auto c = enter("HomeScene");
  // The start lies two hours after the test clock, so the tab opens in the countdown to the start.
  auto tab = openRebate(*c, record(now_ + 7200, kToday + 86400));
  ASSERT_NE(tab, nullptr);
  EXPECT_EQ(tab->getClockText()->getString().rfind("活动开始倒计时：", 0), 0u) << tab->getClockText()->getString();
  const std::size_t reports = stLabels(kLEActivityRebateButtonClicked).size();
  tapNode(*tab->getDrawButton());
  EXPECT_TRUE(hasToast(*c, ActivityRebateLayer::kNotStartedToast));
  // The activity starts: the clock turns to the end countdown.
  now_ += 7201;
  // The clock now stands one second past the start. At 60 frames a second, 70 frames are a little
  // over a second, enough for the tab's clock to tick.
  frames(70);
  EXPECT_EQ(tab->getClockText()->getString().rfind("活动结束倒计时：", 0), 0u) << tab->getClockText()->getString();
  // A failed draw: the wheel stops on its start cell and the button comes back.
  draw_ = Value::map({{"code", 500}});
  tapNode(*tab->getDrawButton());
  ASSERT_TRUE(received("activity_tcp_rebate_update"));
  ASSERT_TRUE(nettest::pumpUntil(headless(), [&] { return !tab->isDrawing(); }));
  EXPECT_TRUE(tab->getDrawButton()->getEnabled());
  // Nothing has been won yet, so the wheel returns to its first start cell, cell 1 at index 0.
  EXPECT_TRUE(tab->getCellGlow(0)->isVisible());
  EXPECT_EQ(litCells(*tab), 1);
  EXPECT_TRUE(hasToast(*c, ActivityRebateLayer::kDrawFailedToast));
  // The count was taken before the refused tap, yet it rises by one only: the draw that went out
  // is reported and the refused one is not.
  EXPECT_EQ(stLabels(kLEActivityRebateButtonClicked).size(), reports + 1);
  // After the end: "活动已结束" and the end toast, no request.
  now_ = kToday + 86400 + 5;
  frames(70);
  EXPECT_EQ(tab->getClockText()->getString(), ActivityRebateLayer::kEndedText);
  const std::size_t sent = draws();
  frames(200);
  tapNode(*tab->getDrawButton());
  EXPECT_TRUE(hasToast(*c, ActivityRebateLayer::kEndedToast));
  frames(10);
  // Compared with the count taken after the end, so the earlier failed draw does not matter.
  EXPECT_EQ(draws(), sent);
  EXPECT_FALSE(tab->isDrawing());
}

TEST_F(ActivityRebateLayerTest, TheHeldRebatesChangePointAsksForTheRecordUntilItMovesOn) {
  auto c = enter("HomeScene");
  auto tab =
      openRebate(*c, record(kToday, kToday + 86400,
                            Value::map({{"buffTimes", 30}, {"buffTimestamp", now_ + 3}, {"maxDayLotteryTime", 3}})));
  ASSERT_NE(tab, nullptr);
  const auto asked = [this] { return gameServer_->count("activity_tcp_rebate_get_info"); };
  const std::size_t before = asked();
  // The clock stands still at three seconds before the change point, so ticks alone must not cause
  // a request.
  frames(70);
  EXPECT_EQ(asked(), before);
  // The change point is reached: every tick asks until an answer brings a later one.
  info_ = record(kToday, kToday + 86400,
                 Value::map({{"buffTimes", 0}, {"buffTimestamp", now_ + 86400}, {"maxDayLotteryTime", 3}}));
  // Lands exactly on buffTimestamp, so the moment itself already counts as reached. The later
  // record was put in place first, ready for the request this triggers.
  now_ += 3;
  frames(65);
  ASSERT_TRUE(nettest::pumpUntil(headless(), [&] { return tab->getHeldValue() == 0; }));
  EXPECT_GT(asked(), before);
  EXPECT_EQ(tab->getHeldText()->getString(), "未获得");
  const std::size_t after = asked();
  // About two more ticks. The new change point is almost a day away, so the count must stay as it
  // is.
  frames(130);
  EXPECT_EQ(asked(), after);
}

TEST_F(ActivityRebateLayerTest, TheRulesAndTheStoreAndTheScreenshot) {
  auto c = enter("HomeScene");
  auto tab = openRebate(*c, record(kToday, kToday + 86400));
  ASSERT_NE(tab, nullptr);
  auto shot = screenshot("rebate_tab");
  ASSERT_TRUE(shot->ok());
  // The red picture, the cream cells, the red draw button and the yellow store button.
  const eng::Rect area = worldBox(*tab);
  // A point near the corner of the tab, clear of the wheel. Red has to exceed green by more than
  // 60, which allows for shading.
  const eng::Color4B face = shot->at(area.getMinX() + 12, area.getMinY() + 30);
  EXPECT_GT(face.r, face.g + 60) << int(face.r) << "," << int(face.g) << "," << int(face.b);
  // Index 6 is cell 7, which is not lit because the wheel starts on cell 1. The check counts
  // matching pixels instead of reading one point, so text on the cell does not upset it.
  const eng::Rect cell = worldBox(*tab->getCell(6));
  EXPECT_GT(shot->count(cell, [](eng::Color4B p) { return p.r > 230 && p.g > 220 && p.b > 180; }), 200);
  const eng::Rect draw = worldBox(*tab->getDrawButton());
  EXPECT_GT(shot->count(draw, [](eng::Color4B p) { return p.r > 200 && p.g < 110 && p.b < 110; }), 400);
  const eng::Rect go = worldBox(*tab->getGotoButton());
  EXPECT_GT(shot->count(go, [](eng::Color4B p) { return p.r > 200 && p.g > 140 && p.b < 120; }), 300);
  const eng::Rect lit = worldBox(*tab->getCellGlow(0));
  EXPECT_GT(shot->count(lit, [](eng::Color4B p) { return p.r > 230 && p.g > 200 && p.b < 90; }), 60);

  tapNode(*tab->getHelpButton());
  settleDialogs();
  // The dialog opened last is at the end of the alert array.
  auto rules = std::dynamic_pointer_cast<NormalAlertLayer>(c->getAlertRootLayer()->getAlertArr().back());
  ASSERT_NE(rules, nullptr);
  EXPECT_EQ(rules->getData().title, "规则说明");
  // The text is the "help" field of the record.
  EXPECT_EQ(rules->getData().msg, "每天可抽奖3次");
  EXPECT_EQ(rules->getData().alignment, "左对齐");
  // The rules are closed first so that the next tap reaches the store button.
  rules->hide(false);
  settleDialogs();
  const std::size_t scenes = requests_.size();
  tapNode(*tab->getGotoButton());
  ASSERT_EQ(requests_.size(), scenes + 1);
  EXPECT_EQ(requests_.back().name, "StoreScene");
  EXPECT_EQ(requests_.back().params["tabId"].asInt(), StoreTabId::kGold);
  const auto labels = stLabels(kLEActivityRebateButtonClicked);
  // Guards the index size() - 2 below. The rules were tapped before the store, so their reports
  // are the last two in that order.
  ASSERT_GE(labels.size(), 2u);
  EXPECT_NE(labels[labels.size() - 2].find("活动规则"), std::string::npos);
  EXPECT_NE(labels.back().find("前往商城"), std::string::npos);
}

}  // namespace
}  // namespace mj::dialogtest
