/*
 * Drives the sign wheel's manager over a connected loopback socket through its info, spin,
 * milestone, push, day change and login roads. A test scripts the server's answer, sends the
 * request, polls until the manager's event arrives and only then reads the record and the flags,
 * because answers come in later frames. connect() has to come before the requests, and the push
 * test also has to register the listener itself. The recorder keeps counting for the whole test,
 * so waits name a running total and not "one more".
 */
#include <gtest/gtest.h>

#include "DailyTestSupport.h"
#include "app/configs/EventConfig.h"
#include "app/models/sign/SignManager.h"
#include "app/network/NetCode.h"

namespace mj {
namespace {

using dailytest::DailyTest;
using dailytest::EventRecorder;

// One wheel slot holding a single item. pos is its place on the wheel, which need not match its
// place in the server's list.
Value slot(std::int64_t pos, std::int64_t itemId, std::int64_t count) {
  return Value::map(
      {{"pos", pos}, {"items", Value::list({Value::map({{"id", itemId}, {"count", count}})})}, {"startTime", 0}});
}

// One milestone of the record. Status 1 is ready to claim and counts as unread, 2 is claimed, and
// 0 counts as neither. The item count repeats the day.
Value milestone(std::int64_t day, std::int64_t status) {
  return Value::map({{"day", day},
                     {"items", Value::list({Value::map({{"id", 201}, {"count", day}})})},
                     {"status", status},
                     {"vipLevelLimit", Value::map({{"min", 3}})}});
}

// A successful info answer. The slots come in the order 2, 1, 3 on purpose, so a lookup by list
// index gives another slot than a lookup by position.
Value wheel(bool drawnToday, Value days) {
  return Value::map({{"code", 200},
                     {"rouletteList", Value::list({slot(2, 201, 5), slot(1, 101, 1000), slot(3, 101, 3000)})},
                     {"dayInfoList", std::move(days)},
                     {"isDrawToday", drawnToday},
                     {"totalTimes", 4},
                     {"endTimestamp", dailytest::kNow + 86400 * 3}});
}

class SignManagerTest : public DailyTest {
 protected:
  SignManager& sign() { return gMgr().getSignManager(); }
  // Scripts the info answer, asks for it and waits for one event more than were heard before the
  // request. Taking the count first lets a test load several wheels in a row. It also serves
  // failure codes, since the event is sent for those too.
  void loadWheel(Value answerBody) {
    answer("user_sign02022_get_info", std::move(answerBody));
    const std::size_t before = events_.count(SignManager::kEventResponseInfo);
    ASSERT_TRUE(sign().requestSign02022Info());
    ASSERT_TRUE(peer_.until(events_.heard(SignManager::kEventResponseInfo, before + 1)));
  }
  EventRecorder events_{SignManager::kEventResponseInfo, SignManager::kEventResponseDrawAward,
                        SignManager::kEventResponseAward, EVENT_ON_USER_SIGN02022_STATUS};
};

TEST_F(SignManagerTest, TheInfoAnswerBecomesTheRecordWithItsSlotsByPosition) {
  connect();
  // Set to true first, so the false checked below can only come from the answer.
  sign().setTodayShowed(true);
  loadWheel(wheel(false, Value::list({milestone(3, 1), milestone(7, 0)})));
  EXPECT_EQ(requests("user_sign02022_get_info").at(0)["uid"].asInt(), dailytest::kUidOfPlayer);
  const Value& record = sign().getSign02022Info();
  // The record keys its slots by position written as text: "1" holds the count 1000 although the
  // server sent that slot second. The first slot of the list would have given 5.
  EXPECT_EQ(record["rouletteDict"]["1"]["items"][0]["count"].asInt(), 1000);
  EXPECT_EQ(record["rouletteDict"]["3"]["items"][0]["count"].asInt(), 3000);
  EXPECT_EQ(record["rouletteDict"].size(), 3u);
  EXPECT_EQ(record["totalTimes"].asInt(), 4);
  EXPECT_TRUE(sign().getIsDidGetSignInfo());
  EXPECT_FALSE(sign().getTodayDrawed());
  EXPECT_FALSE(sign().getTodayShowed());  // an unused spin shows the dialog again
  const Value event = lastEvent(events_, SignManager::kEventResponseInfo);
  EXPECT_EQ(event["code"].asInt(), 200);
  EXPECT_EQ(event["data"]["dayInfoList"][0]["day"].asInt(), 3);

  // Today's spin used: the shown flag stays as the dialog set it.
  sign().setTodayShowed(true);
  loadWheel(wheel(true, Value::list()));
  EXPECT_TRUE(sign().getTodayDrawed());
  EXPECT_TRUE(sign().getTodayShowed());

  // Another code changes nothing.
  loadWheel(Value::map({{"code", 500}}));
  // The event still carries the failure code, while the record of the answer before it stays in
  // place with its spin used.
  EXPECT_EQ(lastEvent(events_, SignManager::kEventResponseInfo)["code"].asInt(), 500);
  EXPECT_TRUE(sign().getSign02022Info()["isDrawToday"].truthy());
}

TEST_F(SignManagerTest, TheUnreadCountIsTheUnusedSpinAndTheMilestonesReadyToClaim) {
  connect();
  // Without a record the count is 0, not 1 for an unused spin, and "all claimed" is false.
  EXPECT_EQ(sign().getSign02022UnreadNum(), 0);
  EXPECT_FALSE(sign().isAllAwardGot());
  struct Case {
    const char* what;
    bool drawn;
    Value days;
    int unread;
    bool allGot;
  };
  // The unused spin adds one and each milestone of status 1 adds one: "not spun, one ready" gives
  // 1 + 1 = 2, as day 3 with status 2 adds nothing. "All claimed" needs at least one milestone, so
  // an empty list gives false.
  const Case cases[] = {
      {"a fresh day, nothing ready", false, Value::list({milestone(3, 0)}), 1, false},
      {"spun, nothing ready", true, Value::list({milestone(3, 0)}), 0, false},
      {"spun, two ready", true, Value::list({milestone(3, 1), milestone(7, 1), milestone(15, 2)}), 2, false},
      {"not spun, one ready", false, Value::list({milestone(3, 2), milestone(7, 1)}), 2, false},
      {"every milestone claimed", true, Value::list({milestone(3, 2), milestone(7, 2)}), 0, true},
      {"no milestones at all", true, Value::list(), 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    loadWheel(wheel(c.drawn, c.days));
    EXPECT_EQ(sign().getSign02022UnreadNum(), c.unread);
    EXPECT_EQ(sign().isAllAwardGot(), c.allGot);
  }
}

TEST_F(SignManagerTest, ASpinAnsweredWithSuccessOrAlreadyDrawnMarksTheDayDrawn) {
  connect();
  struct Case {
    int code;
    bool drawn;
  };
  // "Already drawn" is treated like success because the day's spin is gone in both cases. Any
  // change here must keep the third case: a plain failure leaves the spin usable.
  const Case cases[] = {{NetCode::OK, true}, {NetCode::SIGN_ROULETTE::DRAW_ALREADY, true}, {500, false}};
  std::size_t n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    // Loads an undrawn wheel before each case. Without it the drawn mark of the first two cases
    // would carry over into the failing one.
    loadWheel(wheel(false, Value::list()));
    answer("user_sign02022_draw_award", Value::map({{"code", c.code}, {"pos", 2}, {"items", Value::list()}}));
    ASSERT_TRUE(sign().requestGetSign02022DrawAward());
    ASSERT_TRUE(peer_.until(events_.heard(SignManager::kEventResponseDrawAward, ++n)));
    EXPECT_EQ(sign().getTodayDrawed(), c.drawn);
    EXPECT_EQ(sign().getSign02022Info()["isDrawToday"].truthy(), c.drawn);
    // The mark reaches the record as well as the flag, so the unread count follows at once: 0
    // after a used spin, 1 when it failed.
    EXPECT_EQ(sign().getSign02022UnreadNum(), c.drawn ? 0 : 1);
    const Value event = lastEvent(events_, SignManager::kEventResponseDrawAward);
    EXPECT_EQ(event["code"].asInt(), c.code);
    EXPECT_EQ(event["data"]["pos"].asInt(), 2);
  }
  // Without a record the day is still marked drawn (the new day's info is left unanswered).
  server_->respond("user_sign02022_get_info", [](const Value&) -> std::optional<Value> { return std::nullopt; });
  // The day change drops the record and asks for a new one. The silent responder has to be set
  // before this line, or the last scripted wheel would put a record back.
  sendMsg(EVENT_CHANGE_DAY, Value());
  answer("user_sign02022_draw_award", Value::map({{"code", 200}}));
  ASSERT_TRUE(sign().requestGetSign02022DrawAward());
  ASSERT_TRUE(peer_.until(events_.heard(SignManager::kEventResponseDrawAward, ++n)));
  EXPECT_TRUE(sign().getTodayDrawed());
  // The spin's answer sets the flag but makes no record of its own.
  EXPECT_TRUE(sign().getSign02022Info().isAbsent());
}

TEST_F(SignManagerTest, AMilestoneClaimNeedsADayAndMarksItClaimedOnSuccessOrAlreadyClaimed) {
  connect();
  // A missing, zero or negative day is turned down before sending. The socket is connected here,
  // so the reason is the argument and not the connection.
  for (std::optional<std::int64_t> day :
       {std::optional<std::int64_t>(), std::optional<std::int64_t>(0), std::optional<std::int64_t>(-3)}) {
    const SendAnswer a = sign().requestGetSign02022Award(day);
    EXPECT_FALSE(a.sent);
    EXPECT_EQ(a.reason, kReasonBadArgument);
  }
  struct Case {
    std::int64_t day;
    int code;
    int status;  // of that milestone afterwards
  };
  const Case cases[] = {{3, NetCode::OK, 2}, {7, NetCode::SIGN_ROULETTE::AWARD_ALREADY, 2}, {15, 500, 1}};
  // Loaded once for all three cases, so their claims add up in the same record.
  loadWheel(wheel(true, Value::list({milestone(3, 1), milestone(7, 1), milestone(15, 1)})));
  std::size_t n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.day);
    answer("user_sign02022_award",
           Value::map({{"code", c.code}, {"items", Value::list({Value::map({{"id", 201}, {"count", 3}})})}}));
    ASSERT_TRUE(sign().requestGetSign02022Award(c.day));
    ASSERT_TRUE(peer_.until(events_.heard(SignManager::kEventResponseAward, ++n)));
    const Value event = lastEvent(events_, SignManager::kEventResponseAward);
    // The scripted answer holds no day, so the one in the event has to be carried over from the
    // request.
    EXPECT_EQ(event["day"].asInt(), c.day);
    EXPECT_EQ(event["code"].asInt(), c.code);
    EXPECT_EQ(event["data"]["items"][0]["count"].asInt(), 3);
    EXPECT_EQ(requests("user_sign02022_award").back()["day"].asInt(), c.day);
    for (const Value& m : sign().getSign02022Info()["dayInfoList"].items()) {
      if (m["day"].asInt() == c.day) { EXPECT_EQ(m["status"].asInt(), c.status); }
    }
  }
  // Days 3 and 7 are now claimed, day 15 failed and is still ready, and the spin is used: 0 + 1 =
  // 1.
  EXPECT_EQ(sign().getSign02022UnreadNum(), 1);
}

TEST_F(SignManagerTest, TheStatusPushMovesItsMilestoneAndTheSpinCount) {
  connect();
  sign().initPublishListener();
  // Without a record the push leaves one with an empty milestone list.
  server_->push("on_user_sign02022_status", Value::map({{"totalTimes", 1}, {"activeDay", 3}, {"status", 1}}));
  ASSERT_TRUE(peer_.until(events_.heard(EVENT_ON_USER_SIGN02022_STATUS, 1)));
  // The pushed day 3 is not added to the list, and the info still counts as not fetched, so a push
  // cannot stand in for the full answer.
  EXPECT_EQ(sign().getSign02022Info(), Value::map({{"dayInfoList", Value::list()}, {"totalTimes", 1}}));
  EXPECT_FALSE(sign().getIsDidGetSignInfo());

  loadWheel(wheel(true, Value::list({milestone(3, 0), milestone(7, 0)})));
  server_->push("on_user_sign02022_status", Value::map({{"totalTimes", 5}, {"activeDay", 7}, {"status", 1}}));
  ASSERT_TRUE(peer_.until(events_.heard(EVENT_ON_USER_SIGN02022_STATUS, 2)));
  const Value& days = sign().getSign02022Info()["dayInfoList"];
  // Day 7 is the second entry. The first one is checked too, to show that the push is matched by
  // day and touches no other milestone.
  EXPECT_EQ(days[0]["status"].asInt(), 0);
  EXPECT_EQ(days[1]["status"].asInt(), 1);
  EXPECT_EQ(sign().getSign02022Info()["totalTimes"].asInt(), 5);
  EXPECT_EQ(lastEvent(events_, EVENT_ON_USER_SIGN02022_STATUS)["data"]["activeDay"].asInt(), 7);

  // A milestone the record does not list: only the count moves.
  server_->push("on_user_sign02022_status", Value::map({{"totalTimes", 6}, {"activeDay", 30}, {"status", 1}}));
  ASSERT_TRUE(peer_.until(events_.heard(EVENT_ON_USER_SIGN02022_STATUS, 3)));
  EXPECT_EQ(sign().getSign02022Info()["totalTimes"].asInt(), 6);
  EXPECT_EQ(sign().getSign02022Info()["dayInfoList"].size(), 2u);
  // The one unread is day 7, made ready by the push before; day 30 is not in the list and adds
  // nothing.
  EXPECT_EQ(sign().getSign02022UnreadNum(), 1);
}

TEST_F(SignManagerTest, TheDayChangeDropsTheRecordWhileLossesAndAccountChangesKeepIt) {
  connect();
  loadWheel(wheel(true, Value::list({milestone(3, 1)})));
  sign().setTodayShowed(true);
  // Any angle other than 0 serves here: it tells a kept value from a reset one in the checks
  // below.
  sign().setLastAngle(216.0);

  // A failed connection resets the three flags but keeps the record and the wheel's angle.
  sendMsg(EVENT_SOCKET_CONNECT_FAIL, Value());
  EXPECT_FALSE(sign().getIsDidGetSignInfo());
  EXPECT_FALSE(sign().getTodayDrawed());
  EXPECT_FALSE(sign().getTodayShowed());
  EXPECT_FALSE(sign().getSign02022Info().isAbsent());
  EXPECT_EQ(sign().getLastAngle(), 216.0);

  // Loads and marks again, because the failed connection has just reset the flags and the checks
  // after clearLocalData would otherwise prove nothing.
  loadWheel(wheel(true, Value::list({milestone(3, 1)})));
  sign().setTodayShowed(true);
  sign().clearLocalData();
  EXPECT_FALSE(sign().getIsDidGetSignInfo());
  EXPECT_FALSE(sign().getTodayDrawed());
  EXPECT_FALSE(sign().getTodayShowed());
  // Unlike a failed connection, clearing the local data also turns the angle back to 0. The record
  // survives both.
  EXPECT_EQ(sign().getLastAngle(), 0.0);
  EXPECT_FALSE(sign().getSign02022Info().isAbsent());

  loadWheel(wheel(true, Value::list({milestone(3, 1)})));
  // The coming request stays unanswered, so no new record can hide that the old one was dropped.
  // The earlier requests are counted first, as the server's count runs on.
  server_->respond("user_sign02022_get_info", [](const Value&) -> std::optional<Value> { return std::nullopt; });
  const std::size_t asked = server_->count("user_sign02022_get_info");
  sendMsg(EVENT_CHANGE_DAY, Value());
  // Read straight after the message, without running a frame: the drop happens inside the call,
  // and only the new request needs the socket.
  EXPECT_TRUE(sign().getSign02022Info().isAbsent());
  EXPECT_FALSE(sign().getIsDidGetSignInfo());
  EXPECT_FALSE(sign().getTodayDrawed());
  ASSERT_TRUE(peer_.until([&] { return server_->count("user_sign02022_get_info") == asked + 1; }));
}

TEST_F(SignManagerTest, TheLoginAnswerOpensTheWheelAndAsksForItOnlyWhenOffered) {
  connect();
  sign();  // started: hands the login road its way in
  answer("user_sign02022_get_info", wheel(false, Value::list()));
  ASSERT_TRUE(accountLinks().updateSign02022);
  // The first argument says whether the wheel is offered, the second whether today's spin is used.
  // The second is taken over even when the wheel is closed.
  accountLinks().updateSign02022(false, true);
  EXPECT_FALSE(sign().getSign02022Open());
  EXPECT_TRUE(sign().getTodayDrawed());
  // A few frames give an unwanted request time to reach the server; a count of 0 straight away
  // would prove little.
  frames(3);
  EXPECT_EQ(server_->count("user_sign02022_get_info"), 0u);

  accountLinks().updateSign02022(true, false);
  EXPECT_TRUE(sign().getSign02022Open());
  ASSERT_TRUE(peer_.until(events_.heard(SignManager::kEventResponseInfo, 1)));
  EXPECT_TRUE(sign().getIsDidGetSignInfo());
}

}  // namespace
}  // namespace mj
