// The login welfare tab of the activity centre on the scene framework: each day's card by its
// state and countdown, the row centred on today, receiving against a loopback game server (every
// answer code), UTC+8 midnight moving the row on without an answer, a later day re-derived when
// the player comes back to the tab, the item tip, and an empty record.

#include <gtest/gtest.h>

#include "ActivityPanelClockTest.h"
#include "app/configs/AlertIdConfig.h"
#include "app/configs/IdConfig.h"
#include "app/models/activity/ActivityManager.h"
#include "app/scenes/root/AlertRootLayer.h"
#include "app/uikit/RZButton.h"
#include "app/utils/RZTime.h"
#include "app/views/activity/ActivityAlertLayer.h"
#include "app/views/activity/ActivityTabMenuNode.h"
#include "app/views/activity/ActivityUserWelfareLayer.h"
#include "app/views/activity/ActivityViews.h"
#include "app/views/sign/SignCellInfoLayer.h"
#include "app/views/sign/SignViews.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"

namespace mj::dialogtest::user_welfare_layer_test {
namespace {

// The UTC+8 midnight that begins day 3 of the activity (day 1 began two days earlier).
constexpr std::int64_t kDay3 = kTestMidnight;
// Day n of the activity begins at kStart + (n - 1) * 86400, so day 3 begins at kStart + 172800,
// which is kDay3 again. The tests move now_ against this fixed start and leave the start alone.
constexpr std::int64_t kStart = kDay3 - 2 * 86400;
// The version carried by the record. The award request has to send the same number back, which the
// receiving test checks in the request body.
constexpr std::int64_t kVer = 17;

// One entry of daySignList. Texts and amounts are derived from the id, so a card filled from the
// wrong entry shows in its title and value: day 3 gives "第3天", 3000 of item 101 and "价值3元". The
// status is stored as given and is not checked against any date.
Value welfareDay(std::int64_t id, int status) {
  return Value::map({{"id", id},
                     {"day", id},
                     {"title", "第" + std::to_string(id) + "天"},
                     {"itemsDesc", "金豆x" + std::to_string(id * 1000)},
                     {"representItem", Value::map({{"id", 101}, {"count", id * 1000}})},
                     {"representDesc", "<div fontcolor=#d32f2f>金豆</div>"},
                     {"valueDesc", "价值" + std::to_string(id) + "元"},
                     {"status", status}});
}

// Seven days seen on day 3: 1 received, 2 overdue, 3 receivable, 4-7 to come.
Value welfareRecord(std::int64_t checkedAt) {
  // Only updTime follows the argument; startDate stays at kStart. The states below are those of
  // day 3, so a caller passing a time on another day would get a record whose states do not fit
  // its date.
  Value days = Value::list();
  const int states[] = {kReceived, kOverdue, kCanReceive, kNotReceive, kNotReceive, kNotReceive, kNotReceive};
  for (int i = 0; i < 7; ++i) days.push(welfareDay(i + 1, states[i]));
  return Value::map(
      {{"startDate", kStart}, {"updTime", checkedAt}, {"ver", kVer}, {"tabName", "七日福利"}, {"daySignList", days}});
}

class UserWelfareLayerTest : public ActivityPanelClockTest {
 protected:
  // Opens the centre on the welfare tab with the record as the server sent it at `now_`.
  std::shared_ptr<ActivityUserWelfareLayer> openWelfare(ControllerBase& c, Value record) {
    // The record must be in the manager before the tab is opened, because openTab is given no
    // record of its own. The manager holds the days that the tests later read and change through
    // days().
    gMgr().getActivityManager().setUserWelfareInfo(std::move(record));
    return openTab<ActivityUserWelfareLayer>(c, kUserWelfare);
  }
  // The manager's own day objects, not copies made for the test: a status set here changes the
  // model, and one read here shows what the layer did to it. The list counts from 0 while cellAt
  // counts from 1, so days()[2] and cellAt(3) are both day 3.
  const std::vector<std::shared_ptr<UserWelfareData>>& days() {
    return gMgr().getActivityManager().getUserWelfareDays();
  }
};

TEST_F(UserWelfareLayerTest, EachDayShowsItsStateAndCountdownAndTodayStandsInTheMiddle) {
  auto c = enter("HomeScene");
  auto tab = openWelfare(*c, welfareRecord(now_));
  ASSERT_NE(tab, nullptr);
  EXPECT_TRUE(hasText(tab, ActivityUserWelfareLayer::kHeaderLine1));
  EXPECT_TRUE(hasText(tab, ActivityUserWelfareLayer::kHeaderLine2));
  ASSERT_EQ(tab->dayCount(), 7u);
  EXPECT_EQ(tab->getCurrentDay(), 3);
  // What one card must show. The colour is compared only when a countdown text is expected, so the
  // colours given for days 1 and 2 have no effect.
  struct Case {
    int day;
    bool button;
    bool enabled;
    bool received;
    bool overdue;
    const char* countdown;
    eng::Color3B colour;
  };
  // A third of a second after 20:00:00 on day 3.
  const Case cases[] = {{1, false, false, true, false, "", UserWelfareCell::kOpensColour},
                        {2, false, false, false, true, "", UserWelfareCell::kOpensColour},
                        {3, true, true, false, false, "3:59:59后过期", UserWelfareCell::kExpiresColour},
                        {4, true, false, false, false, "3:59:59后可领取", UserWelfareCell::kOpensColour},
                        {5, true, false, false, false, "2天后可领取", UserWelfareCell::kOpensColour},
                        {6, true, false, false, false, "3天后可领取", UserWelfareCell::kOpensColour},
                        {7, true, false, false, false, "4天后可领取", UserWelfareCell::kOpensColour}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.day);
    auto cell = tab->cellAt(k.day);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->getTitle()->getString(), "第" + std::to_string(k.day) + "天");
    EXPECT_EQ(cell->getValueText()->getString(), "价值" + std::to_string(k.day) + "元");
    EXPECT_EQ(cell->getReceiveButton()->isVisible(), k.button);
    // A hidden button's enabled flag is left unchecked, as the false in the rows of days 1 and 2
    // only fills the column.
    if (k.button) { EXPECT_EQ(cell->getReceiveButton()->getEnabled(), k.enabled); }
    EXPECT_EQ(cell->getReceivedMark()->isVisible(), k.received);
    EXPECT_EQ(cell->getOverdueMark()->isVisible(), k.overdue);
    EXPECT_EQ(cell->getCountdown()->getString(), k.countdown);
    if (*k.countdown) { EXPECT_EQ(cell->getCountdown()->getColor(), k.colour); }
    // A card counts down exactly when it shows a button: until expiry for today, until opening for
    // the later days. Received and overdue cards have nothing left to wait for.
    EXPECT_EQ(cell->isCounting(), k.button);
  }
  // Today's card is centred in the row's window.
  const eng::Rect window = worldBox(*tab->getGrid());
  const eng::Rect today = worldBox(*tab->cellAt(3));
  EXPECT_NEAR(today.getMidX(), window.getMidX(), 1.0f);
  EXPECT_GT(worldBox(*tab->cellAt(1)).getMinX(), window.getMinX() - 3 * 212.0f);
  // The countdown goes on a second later.
  frames(60);
  // No line here moves now_; running the frames is what takes the text from 3:59:59 to 3:59:58.
  EXPECT_EQ(tab->cellAt(3)->getCountdown()->getString(), "3:59:58后过期");
}

TEST_F(UserWelfareLayerTest, TheCountdownTextsCountHoursMinutesAndSecondsOrDays) {
  struct Case {
    int status;
    std::int64_t seconds;
    const char* text;
  };
  // A receivable day keeps counting in hours past a full day, so 30 hours stay "30:00:00". A day
  // to come changes to days at exactly 24 hours, as the whole days left plus one: 24 and 30 hours
  // both give 1 + 1 = 2, and 52 hours give 2 + 1 = 3. Hours are not padded, minutes and seconds
  // are. The unknown status -1 reads like a day to come.
  const Case cases[] = {{kCanReceive, 5 * 3600 + 7 * 60 + 9, "5:07:09后过期"},
                        {kCanReceive, 30 * 3600, "30:00:00后过期"},
                        {kNotReceive, 23 * 3600 + 59 * 60 + 59, "23:59:59后可领取"},
                        {kNotReceive, 24 * 3600, "2天后可领取"},
                        {kNotReceive, 30 * 3600, "2天后可领取"},
                        {kNotReceive, 52 * 3600, "3天后可领取"},
                        {-1, 59, "0:00:59后可领取"}};
  for (const Case& k : cases) {
    EXPECT_EQ(UserWelfareCell::countdownText(k.status, k.seconds), k.text) << k.status << " " << k.seconds;
  }
}

TEST_F(UserWelfareLayerTest, ReceivingSendsTheDayAndVersionAndEachAnswerCodeSetsTheDay) {
  connectGameServer();
  // The responder holds this by reference, so assigning it before a tap chooses the code of the
  // next reply. The items are sent with every code, the failing ones too, so their presence alone
  // must not mark the day as received.
  int answer = 200;
  gameServer_->respond("activity_tcp_player_welfare_award", [&answer](const Value&) -> std::optional<Value> {
    return Value::map({{"code", answer}, {"items", Value::list({Value::map({{"id", 101}, {"count", 3000}})})}});
  });
  auto c = enter("HomeScene");
  auto tab = openWelfare(*c, welfareRecord(now_));
  ASSERT_NE(tab, nullptr);
  struct Case {
    int code;
    int status;  // of day 3 afterwards
  };
  // Code 500 leaves the day receivable so the player can try again. An award the server says was
  // already taken ends in the same state as a fresh success, and an expired one becomes overdue.
  const Case cases[] = {{500, kCanReceive},
                        {NetCode::ACTIVITY::NEWBIE_GIFT_ALREADY_GET_AWARD, kReceived},
                        {NetCode::ACTIVITY::NEWBIE_GIFT_OUT_DATE, kOverdue},
                        {200, kReceived}};
  // Requests add up over the whole test, so the first pass waits for a total of 1 and the fourth
  // for a total of 4.
  std::size_t sent = 0;
  for (const Case& k : cases) {
    SCOPED_TRACE(k.code);
    // The pass before may have left day 3 received or overdue with its button hidden. The model is
    // set first and the card then refilled from it, otherwise there would be no button to tap.
    days()[2]->setStatus(kCanReceive);
    tab->cellAt(3)->resetData(days()[2]);
    answer = k.code;
    auto button = tab->cellAt(3)->getReceiveButton();
    tapNode(*button);
    ASSERT_TRUE(received("activity_tcp_player_welfare_award", ++sent));
    const Value body = lastReceived("activity_tcp_player_welfare_award");
    EXPECT_EQ(body["day"].asInt(), 3);
    EXPECT_EQ(body["ver"].asInt(), kVer);
    EXPECT_EQ(body["uid"].asInt(), kUidValue);
    ASSERT_TRUE(nettest::pumpUntil(headless(),
                                   [&] { return gameServer_->count("activity_tcp_player_welfare_award") == sent; }));
    // The server having counted the request does not mean that the client has handled the reply;
    // these frames give it time to arrive and be applied.
    frames(30);
    auto cell = tab->cellAt(3);
    // Model and card are checked separately, since a card could change its look while the
    // manager's day keeps the old status, or the other way round.
    EXPECT_EQ(days()[2]->getStatus(), k.status);
    EXPECT_EQ(cell->getStatus(), k.status);
    EXPECT_EQ(cell->getReceivedMark()->isVisible(), k.status == kReceived);
    EXPECT_EQ(cell->getOverdueMark()->isVisible(), k.status == kOverdue);
    EXPECT_EQ(cell->getReceiveButton()->isVisible(), k.status == kCanReceive);
    if (k.status == kCanReceive) { EXPECT_TRUE(cell->getReceiveButton()->getEnabled()); }
    // The other days are untouched.
    EXPECT_EQ(days()[3]->getStatus(), kNotReceive);
  }
}

TEST_F(UserWelfareLayerTest, AnAnswerForADayOutsideTheRowOrWithoutADayChangesNothing) {
  auto c = enter("HomeScene");
  auto tab = openWelfare(*c, welfareRecord(now_));
  ASSERT_NE(tab, nullptr);
  // With seven days, 0 and 8 lie just outside the valid range of 1 to 7, -1 is further below it,
  // and the empty Value stands for an answer that names no day.
  for (const Value& day : {Value(0), Value(8), Value(-1), Value()}) {
    tab->handleGetUserWelfare(Value::map({{"code", 200}, {"day", day}, {"data", Value::map()}}));
  }
  // The day is valid and receivable here, so only the code's type is tested: the string "200" must
  // not pass for the number 200.
  tab->handleGetUserWelfare(Value::map({{"code", "200"}, {"day", 3}}));
  for (std::size_t i = 0; i < days().size(); ++i) {
    EXPECT_EQ(tab->cellAt(static_cast<int>(i + 1))->getStatus(), days()[i]->getStatus());
  }
  // The loop only proves that cards and model agree, which would also hold if both had changed
  // together. These two lines pin the actual states.
  EXPECT_EQ(days()[2]->getStatus(), kCanReceive);
  EXPECT_EQ(days()[3]->getStatus(), kNotReceive);
  // Without a connection no answer comes: the button is not held disabled meanwhile.
  tapNode(*tab->cellAt(3)->getReceiveButton());
  frames(30);
  EXPECT_TRUE(tab->cellAt(3)->getReceiveButton()->getEnabled());
  EXPECT_EQ(days()[2]->getStatus(), kCanReceive);
}

TEST_F(UserWelfareLayerTest, AtMidnightTodayTurnsOverdueAndTomorrowOpensWithoutAnAnswer) {
  now_ = kDay3 + 86400 - 2;  // 23:59:58 on day 3
  auto c = enter("HomeScene");
  auto tab = openWelfare(*c, welfareRecord(now_));
  ASSERT_NE(tab, nullptr);
  // Slightly under two seconds remain, because the test clock runs a fraction past the whole
  // second, and the part second is dropped: the text reads 0:00:01.
  EXPECT_EQ(tab->cellAt(3)->getCountdown()->getString(), "0:00:01后过期");
  EXPECT_EQ(tab->cellAt(4)->getCountdown()->getString(), "0:00:01后可领取");
  now_ = kDay3 + 86400;  // midnight: day 4 begins
  // Enough frames for the countdowns of days 3 and 4 to run out, yet few enough that day 4's new
  // countdown still reads 23:59:59. The clock is moved beforehand, so it already stands at
  // midnight when they end.
  frames(150);
  auto today = tab->cellAt(3);
  EXPECT_EQ(days()[2]->getStatus(), kOverdue);
  EXPECT_TRUE(today->getOverdueMark()->isVisible());
  EXPECT_FALSE(today->getReceiveButton()->isVisible());
  EXPECT_FALSE(today->isCounting());
  auto tomorrow = tab->cellAt(4);
  EXPECT_EQ(days()[3]->getStatus(), kCanReceive);
  EXPECT_TRUE(tomorrow->getReceiveButton()->isVisible());
  EXPECT_TRUE(tomorrow->getReceiveButton()->getEnabled());
  EXPECT_EQ(tomorrow->getCountdown()->getString(), "23:59:59后过期");
  EXPECT_EQ(tomorrow->getCountdown()->getColor(), UserWelfareCell::kExpiresColour);
  // Day 5 keeps counting to its own opening.
  EXPECT_EQ(days()[4]->getStatus(), kNotReceive);
  EXPECT_TRUE(tab->cellAt(5)->isCounting());
}

TEST_F(UserWelfareLayerTest, ComingBackToTheTabOnALaterDayRederivesTheStatesAndRebuildsTheRow) {
  auto c = enter("HomeScene");
  auto tab = openWelfare(*c, welfareRecord(now_));
  ASSERT_NE(tab, nullptr);
  // Kept to tell a reused card from a rebuilt one: the same card is expected after a return on the
  // same day, a different one after the day has changed.
  const auto before = tab->cellAt(3);
  auto* menu = dialog_->getTabMenuNode().get();
  ASSERT_NE(menu, nullptr);
  auto other = menu->cellOf(kExchangeCodeId);
  ASSERT_NE(other, nullptr);
  menu->cellOnClicked(*other);
  // Leaving the tab only hides it. The same layer is shown again later, so it has to notice by
  // itself that the day has changed meanwhile.
  EXPECT_FALSE(tab->isVisible());
  // Coming back the same day changes nothing.
  menu->cellOnClicked(*menu->cellOf(kUserWelfare));
  EXPECT_TRUE(tab->isVisible());
  EXPECT_EQ(tab->cellAt(3), before);
  menu->cellOnClicked(*other);
  now_ = kDay3 + 86400 + 10 * 3600;  // 10:00 on day 4
  menu->cellOnClicked(*menu->cellOf(kUserWelfare));
  frames(5);
  EXPECT_TRUE(tab->isVisible());
  EXPECT_EQ(tab->getCurrentDay(), 4);
  EXPECT_NE(tab->cellAt(3), before);
  // A received day stays received whatever the date, while day 3, never taken, turns overdue.
  // Re-deriving from dates alone would lose the first.
  EXPECT_EQ(days()[0]->getStatus(), kReceived);
  EXPECT_EQ(days()[2]->getStatus(), kOverdue);
  EXPECT_EQ(days()[3]->getStatus(), kCanReceive);
  EXPECT_TRUE(tab->cellAt(3)->getOverdueMark()->isVisible());
  EXPECT_TRUE(tab->cellAt(4)->getReceiveButton()->getEnabled());
  // From 10:00 to midnight is 14 hours, less the clock's fraction of a second, hence 13:59:59.
  EXPECT_EQ(tab->cellAt(4)->getCountdown()->getString(), "13:59:59后过期");
  EXPECT_NEAR(worldBox(*tab->cellAt(4)).getMidX(), worldBox(*tab->getGrid()).getMidX(), 1.0f);
}

TEST_F(UserWelfareLayerTest, TheIconOpensItsItemTipAndTheScreenShowsTheCards) {
  auto c = enter("HomeScene");
  auto tab = openWelfare(*c, welfareRecord(now_));
  ASSERT_NE(tab, nullptr);
  auto shot = screenshot("user_welfare_tab");
  ASSERT_TRUE(shot->ok());
  // Today's card: its cream face under the title band, and the yellow receive button.
  const eng::Rect card = worldBox(*tab->cellAt(3));
  // The y axis points up here, so subtracting from the middle samples a point below it, and
  // getMinY() is the card's bottom edge.
  const eng::Color4B face = shot->at(card.getMinX() + 12, card.getMidY() - 20);
  EXPECT_GT(face.r, 230) << int(face.r) << "," << int(face.g) << "," << int(face.b);
  EXPECT_GT(face.g, 210);
  const eng::Rect button = worldBox(*tab->cellAt(3)->getReceiveButton());
  // Counting over the whole box avoids depending on what covers one sampled spot.
  EXPECT_GT(shot->count(button, [](eng::Color4B p) { return p.r > 200 && p.g > 140 && p.b < 120; }), 200);
  // The overdue mark of day 2 is grey.
  const eng::Rect overdue = worldBox(*tab->cellAt(2)->getOverdueMark());
  // Day 2 stands left of the centred card; if its mark began outside the row's window, the pixels
  // counted next would not all be the mark's.
  ASSERT_GT(overdue.getMinX(), worldBox(*tab->getGrid()).getMinX());
  EXPECT_GT(shot->count(overdue, [](eng::Color4B p) { return p.r > 100 && p.r < 140 && std::abs(p.r - p.b) < 10; }),
            30);
  // The dark foot under today's countdown, at the card's bottom.
  const eng::Color4B foot = shot->at(card.getMinX() + 10, card.getMinY() + 12);
  EXPECT_LT(foot.r + foot.g + foot.b, 300) << int(foot.r) << "," << int(foot.g) << "," << int(foot.b);
  tapNode(*tab->cellAt(3)->getItemButton());
  settleDialogs();
  // The newest alert is last in the array, so the dialogs must have settled before it is read. The
  // cast gives null if something other than the item tip is on top.
  auto tip = std::dynamic_pointer_cast<SignCellInfoLayer>(c->getAlertRootLayer()->getAlertArr().back());
  ASSERT_NE(tip, nullptr);
}

TEST_F(UserWelfareLayerTest, ARecordWithoutDaysShowsTheHeaderAndAnEmptyRow) {
  auto c = enter("HomeScene");
  Value record = welfareRecord(now_);
  record.set("daySignList", Value::list());
  auto tab = openWelfare(*c, record);
  ASSERT_NE(tab, nullptr);
  EXPECT_EQ(tab->dayCount(), 0u);
  // Asking for a card that does not exist gives null, so callers must check before using it.
  EXPECT_EQ(tab->cellAt(1), nullptr);
  EXPECT_TRUE(hasText(tab, ActivityUserWelfareLayer::kHeaderLine1));
  // Running on without cards shows that neither the countdown nor the centring on today relies on
  // a card being there.
  frames(10);
}

}  // namespace
}  // namespace mj::dialogtest::user_welfare_layer_test
