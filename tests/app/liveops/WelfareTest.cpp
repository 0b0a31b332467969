/*
 * Runs ActivityManager against a scripted server and a settable clock to check the seven-day
 * welfare, the recharge carnival, the money pool and the diamond exchange. A typical test
 * registers an answer, sends a request, waits with exchanged(), then compares the stored record,
 * the tab built from it and the events told. The number passed to exchanged() is a running total
 * per request name, so the steps inside a test depend on their order. Some replies are handed
 * straight to a response method instead. The carnival record is also kept in stored values and so
 * outlives clearManagers().
 */
#include <gtest/gtest.h>

#include "app/configs/EventConfig.h"
#include "app/configs/IdConfig.h"
#include "app/configs/ProtoConfig.h"
#include "app/liveops/LiveOpsTestSupport.h"
#include "app/models/activity/ActivityManager.h"
#include "app/network/NetCode.h"

namespace mj::liveopstest {
namespace {

// Adds builders for server records to the shared fixture. Day numbers and award ids count from 1,
// while the lists compared here are indexed from 0, so day 4 is dayStates()[3].
class WelfareTest : public LiveOpsTest {
 protected:
  // Asks gMgr() on each call instead of keeping a reference, since some tests call clearManagers()
  // halfway and must then reach the new manager.
  ActivityManager& activity() { return gMgr().getActivityManager(); }

  // A seven-day login welfare starting `startDate`, the states given per day (-1: none).
  static Value welfareRecord(std::int64_t startDate, const std::vector<int>& states, std::int64_t updTime = 0) {
    Value days = Value::list();
    for (std::size_t i = 0; i < states.size(); ++i) {
      // Rows are numbered from 1, and `id` equals `day`, so states[0] becomes day 1 with id 1.
      const auto id = static_cast<std::int64_t>(i + 1);
      days.push(
          Value::map({{"id", id}, {"day", id}, {"title", "第" + std::to_string(id) + "天"}, {"status", states[i]}}));
    }
    // Award requests are expected to send this `ver` of 4 back.
    Value r = Value::map({{"startDate", startDate}, {"ver", 4}, {"daySignList", days}});
    // Left out when 0, so the record looks as if no day check has touched it; a time within today
    // makes checkGiftStatus() skip it.
    if (updTime != 0) r.set("updTime", updTime);
    return r;
  }
  // Reads the states in list order, so one comparison covers the whole week and also catches a
  // change to a neighbouring day.
  std::vector<int> dayStates() {
    std::vector<int> out;
    for (const auto& d : activity().getUserWelfareDays()) out.push_back(d->getStatus());
    return out;
  }
  // A carnival record: completion package then `days` day rows; `status` and `backupCount`.
  static Value carnival(int days, const Value& status, const Value& backupCount, std::int64_t endTime) {
    // The package has id 1 and day d, counted from 0, has id d + 2, so carnival(3, ...) yields ids
    // 1 to 4. `status` runs parallel to these rows: entry 0 belongs to the package, and award id n
    // is found at entry n - 1.
    Value rows = Value::list({Value::map({{"id", 1}, {"title", "完成礼包"}})});
    for (int d = 0; d < days; ++d)
      rows.push(Value::map({{"id", d + 2}, {"title", "第" + std::to_string(d + 1) + "天"}}));
    // The start lies two days back, so `endTime` alone decides whether the carnival is still
    // running.
    Value r = Value::map({{"code", 200},
                          {"ver", 9},
                          {"startTime", kTodayStart - 2 * kDay},
                          {"endTime", endTime},
                          {"awardInfo", rows},
                          {"status", status}});
    // A missing count and a count of 0 are different inputs, so the field is set only when the
    // caller passes a value.
    if (!backupCount.isAbsent()) r.set("backupCount", backupCount);
    return r;
  }
};

TEST_F(WelfareTest, TodaysDayNumberCountsCalendarDaysInUtc8) {
  struct Case {
    std::int64_t startDate;
    std::int64_t now;
    std::int64_t day;
  };
  // The day number is the count of midnights between start and now, plus one. In the first case
  // only 120 seconds pass, but a midnight lies between them, which gives day 2; dividing the
  // elapsed time by kDay would give day 1.
  const Case cases[] = {
      {kTodayStart - 60, kTodayStart + 60, 2},           // yesterday 23:59 -> today 00:01
      {kTodayStart, kTodayStart + kDay - 1, 1},          // the whole first day
      {kTodayStart - 3 * kDay + 5, kTodayStart + 5, 4},  // three midnights later
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.now - c.startDate);
    at(c.now);
    // One row is enough, because the number follows from `startDate` and the clock, not from the
    // length of the list.
    activity().setUserWelfareInfo(welfareRecord(c.startDate, {-1}));
    EXPECT_EQ(activity().getUserWelfareCurrentDay(), c.day);
  }
}

TEST_F(WelfareTest, TheDayCheckBringsStatesToTodayOncePerDay) {
  at(kNow);
  // Day 3 of 7: day 1 taken, day 2 not.
  activity().setUserWelfareInfo(welfareRecord(kTodayStart - 2 * kDay, {kReceived, kCanReceive, -1, -1, -1, -1, -1}));
  // The start is two days back, so today is day 2 + 1 = 3. Day 1 was taken and stays so, the
  // unclaimed day 2 becomes overdue, day 3 opens, and days 4 to 7 turn from -1 into not yet
  // claimable.
  EXPECT_TRUE(activity().checkGiftStatus());
  EXPECT_EQ(dayStates(),
            (std::vector<int>{kReceived, kOverdue, kCanReceive, kNotReceive, kNotReceive, kNotReceive, kNotReceive}));
  // The check stamps the record with the current time; this stamp is what makes a second call on
  // the same day do nothing.
  EXPECT_EQ(activity().getUserWelfareInfo()["updTime"].asInt(), kNow);
  // Checked today already: nothing changes, even when the states look stale.
  activity().updateStatusOfTheDay(4, kCanReceive);
  EXPECT_FALSE(activity().checkGiftStatus());
  EXPECT_EQ(dayStates()[3], kCanReceive);

  // A record the server brought up to date today is left as sent.
  activity().setUserWelfareInfo(welfareRecord(kTodayStart - 2 * kDay, {kOverdue, kOverdue, kOverdue}, kTodayStart + 1));
  EXPECT_FALSE(activity().checkGiftStatus());
  EXPECT_EQ(dayStates(), (std::vector<int>{kOverdue, kOverdue, kOverdue}));

  // The next day the check runs again.
  at(kNow + kDay);
  // This is day 4, but the record has three rows, so no state is left to open. The result is true
  // all the same: it tells that the check ran, not that a state changed.
  EXPECT_TRUE(activity().checkGiftStatus());
  EXPECT_EQ(dayStates(), (std::vector<int>{kOverdue, kOverdue, kOverdue}));
  // An absent record is accepted, and the check then reports false.
  activity().setUserWelfareInfo(Value());
  EXPECT_FALSE(activity().checkGiftStatus());
}

TEST_F(WelfareTest, TheWelfareTabFollowsTodaysGiftAndAwardsMarkTheDayTaken) {
  EXPECT_FALSE(activity().getUserWelfareActivityData());
  EventRecorder events{"responseUserWelfareInfo", "responseGetUserWelfare"};
  // The start was yesterday, so today is day 2. The -1 states must come out as claimable for day 2
  // and not yet claimable for day 3, although the test itself never calls checkGiftStatus().
  Value reply = welfareRecord(kTodayStart - kDay, {kReceived, -1, -1});
  reply.set("code", 200);
  reply.set("tabName", "七日福利");
  answer("activity_tcp_player_welfare_get_info", reply);
  ASSERT_TRUE(activity().requestUserWelfareInfo());
  ASSERT_TRUE(exchanged("activity_tcp_player_welfare_get_info"));
  EXPECT_EQ(lastRequest("activity_tcp_player_welfare_get_info"), Value::map({{"uid", kPlayerUid}}));
  ASSERT_EQ(events.count("responseUserWelfareInfo"), 1u);
  EXPECT_EQ(events.events[0].msg["code"].asInt(), 200);
  EXPECT_EQ(dayStates(), (std::vector<int>{kReceived, kCanReceive, kNotReceive}));
  ASSERT_EQ(activity().getUserWelfareDays().size(), 3u);
  EXPECT_EQ(activity().getUserWelfareDays()[1]->getTitle(), "第2天");

  auto tab = activity().getUserWelfareActivityData();
  ASSERT_TRUE(tab);
  EXPECT_EQ(tab->getName(), "七日福利");
  EXPECT_TRUE(tab->getHasRedPoint());
  // Counts today's open gift, which is day 2; the gift already taken on day 1 adds nothing.
  EXPECT_EQ(tab->getRedPointNum(), 1);
  // The sequence number follows the state of the gift: 8 while today's waits, 994 once it is
  // taken, as checked further down.
  EXPECT_EQ(tab->getCurrentSeq(), 8);

  // Day 3 is refused and other days are paid. Neither reply names the day, so the day found in the
  // events below must come from the request.
  server_->respond("activity_tcp_player_welfare_award", [](const Value& req) -> std::optional<Value> {
    if (req["day"].asInt() == 3) return Value::map({{"code", 500}});
    return Value::map({{"code", 200}, {"items", Value::list({Value::map({{"id", 101}, {"count", 800}})})}});
  });
  // The version is read from the stored record, as a caller would do it, and has to arrive as 4 in
  // the request.
  ASSERT_TRUE(activity().requestGetUserWelfare(Value(3), activity().getUserWelfareInfo()["ver"]));
  ASSERT_TRUE(exchanged("activity_tcp_player_welfare_award"));
  // The refused claim comes first, so a state wrongly marked as taken could not be hidden by the
  // later success.
  EXPECT_EQ(dayStates()[2], kNotReceive);
  ASSERT_TRUE(activity().requestGetUserWelfare(Value(2), activity().getUserWelfareInfo()["ver"]));
  ASSERT_TRUE(exchanged("activity_tcp_player_welfare_award", 2));
  EXPECT_EQ(lastRequest("activity_tcp_player_welfare_award"),
            Value::map({{"uid", kPlayerUid}, {"day", 2}, {"ver", 4}}));
  // Only the claimed day moves to received; day 3 keeps the state it had before the refusal.
  EXPECT_EQ(dayStates(), (std::vector<int>{kReceived, kReceived, kNotReceive}));
  ASSERT_EQ(events.count("responseGetUserWelfare"), 2u);
  // Entry 0 is the info reply, so the two award replies are entries 1 and 2, in the order they
  // were asked for. A refusal is told as well, with its code and its day.
  EXPECT_EQ(events.events[1].msg["code"].asInt(), 500);
  EXPECT_EQ(events.events[1].msg["day"].asInt(), 3);
  EXPECT_EQ(events.events[2].msg["day"].asInt(), 2);

  // The tab is fetched again after the claim, so that it is compared with the record as it stands
  // now.
  tab = activity().getUserWelfareActivityData();
  EXPECT_FALSE(tab->getHasRedPoint());
  EXPECT_EQ(tab->getRedPointNum(), 0);
  EXPECT_EQ(tab->getCurrentSeq(), 994);

  // A failed or malformed info reply keeps the record and is still told (the malformed one
  // cannot travel the typed wire, so it is handed over directly).
  answer("activity_tcp_player_welfare_get_info", Value::map({{"code", 500}}));
  ASSERT_TRUE(activity().requestUserWelfareInfo());
  ASSERT_TRUE(exchanged("activity_tcp_player_welfare_get_info", 2));
  EXPECT_EQ(dayStates(), (std::vector<int>{kReceived, kReceived, kNotReceive}));
  activity().responseUserWelfareInfo(
      *answered("activity_tcp_player_welfare_get_info", Value::map({{"code", 200}, {"daySignList", "x"}})));
  EXPECT_EQ(dayStates(), (std::vector<int>{kReceived, kReceived, kNotReceive}));
  // One good, one failed and one malformed reply make three events, so a screen waiting for the
  // answer hears of each.
  EXPECT_EQ(events.count("responseUserWelfareInfo"), 3u);
}

TEST_F(WelfareTest, TheCarnivalTabCountsWhatCanBeClaimed) {
  struct Case {
    const char* name;
    Value status;
    Value backupCount;
    std::int64_t endTime;
    bool checkedBefore;
    bool offered;
    std::int64_t redNum;  // 0: no red point
  };
  // The red number is the count of entries with status 1 plus `backupCount`; status 2 adds
  // nothing. The first case gives 2 + 1 = 3. After the end the tab stays only while something can
  // be filled in, as the second and third cases show. With nothing to claim, a carnival that was
  // never opened still shows 1 until it has been looked at.
  const Case cases[] = {
      {"two claimable and one to fill in", Value::list({0, 1, 1, 2}), Value(1), kNow + kDay, true, true, 3},
      {"ended but one to fill in", Value::list({0, 2, 2}), Value(1), kNow - 1, true, true, 1},
      {"ended with nothing left", Value::list({0, 2, 2}), Value(), kNow - 1, false, false, 0},
      {"nothing yet, never opened", Value::list({0, 0, 0}), Value(), kNow + kDay, false, true, 1},
      {"nothing yet, opened once", Value::list({0, 0, 0}), Value(0), kNow + kDay, true, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts with a new manager, so no record held in memory carries over from the case
    // before.
    clearManagers();
    // An absent value stands for a carnival that has not been opened yet.
    setValue("kIsCheckRechargeCarnivalActiviy", c.checkedBefore ? Value(true) : Value());
    activity().responseRechargeCarnivalInfo(
        *answered(std::string(REQUEST_RECHARGE_CARNIVAL_INFO), carnival(2, c.status, c.backupCount, c.endTime)));
    auto tab = activity().getRechargeCarnivalData();
    // Checked with ASSERT so that the lines below never read a tab that should not exist; the
    // cases without a tab end at the `continue`.
    ASSERT_EQ(tab != nullptr, c.offered);
    if (!tab) continue;
    EXPECT_EQ(tab->getHasRedPoint(), c.redNum > 0);
    EXPECT_EQ(tab->getRedPointNum(), c.redNum);
  }
  clearManagers();
  // A new manager offers no tab before an info reply has reached it.
  EXPECT_FALSE(activity().getRechargeCarnivalData());
}

TEST_F(WelfareTest, TheCarnivalRecordIsStoredAndAnUnchangedReplyOnlyBringsItsStates) {
  EventRecorder events{std::string(EVENT_RESPONSE_RECHARGE_CARNIVAL_INFO)};
  // Nothing stored: a reply without rows changes nothing.
  answer(std::string(REQUEST_RECHARGE_CARNIVAL_INFO), Value::map({{"code", 200}, {"status", Value::list({1})}}));
  ASSERT_TRUE(activity().requestRechargeCarnivalInfo());
  ASSERT_TRUE(exchanged(std::string(REQUEST_RECHARGE_CARNIVAL_INFO)));
  // With no stored record there is no version to send, so the server cannot assume that the rows
  // are known.
  EXPECT_TRUE(lastRequest(std::string(REQUEST_RECHARGE_CARNIVAL_INFO))["ver"].isAbsent());
  EXPECT_TRUE(activity().getRechargeCarnivalInfo().isAbsent());
  EXPECT_TRUE(getValue("rechargeCarnivalInfo").isAbsent());

  answer(std::string(REQUEST_RECHARGE_CARNIVAL_INFO), carnival(3, Value::list({0, 0, 0, 0}), Value(), kNow + kDay));
  ASSERT_TRUE(activity().requestRechargeCarnivalInfo());
  ASSERT_TRUE(exchanged(std::string(REQUEST_RECHARGE_CARNIVAL_INFO), 2));
  EXPECT_EQ(getValue("rechargeCarnivalInfo")["ver"].asInt(), 9);
  // The first row is split off as the completion package, and the list holds the remaining rows.
  // Four rows therefore give three days, beginning with id 2.
  EXPECT_EQ(activity().getRechargeCarnivalPackageInfo()["title"].str(), "完成礼包");
  const Value days = activity().getRechargeCarnivalList();
  ASSERT_EQ(days.size(), 3u);
  EXPECT_EQ(days[0]["id"].asInt(), 2);

  // A restart keeps the record; the next ask sends its version and gets only the states back.
  clearManagers();
  // This reply has neither rows nor a version. Its states and count must be merged into the stored
  // record; replacing the record would lose the four rows checked below.
  answer(std::string(REQUEST_RECHARGE_CARNIVAL_INFO),
         Value::map({{"code", 200}, {"status", Value::list({0, 1, 0, 0})}, {"backupCount", 2}}));
  ASSERT_TRUE(activity().requestRechargeCarnivalInfo());
  ASSERT_TRUE(exchanged(std::string(REQUEST_RECHARGE_CARNIVAL_INFO), 3));
  EXPECT_EQ(lastRequest(std::string(REQUEST_RECHARGE_CARNIVAL_INFO)), Value::map({{"uid", kPlayerUid}, {"ver", 9}}));
  const Value& record = activity().getRechargeCarnivalInfo();
  EXPECT_EQ(record["status"], Value::list({0, 1, 0, 0}));
  EXPECT_EQ(record["backupCount"].asInt(), 2);
  EXPECT_EQ(record["awardInfo"].size(), 4u);
  // The merged record is written back to the stored values as well, so a further restart would not
  // return to the old states.
  EXPECT_EQ(getValue("rechargeCarnivalInfo")["backupCount"].asInt(), 2);
  // One entry with status 1 plus two to fill in gives 3.
  EXPECT_EQ(activity().getRechargeCarnivalData()->getRedPointNum(), 3);
  // The recorder keeps counting across clearManagers(), and the first reply is included even
  // though it changed nothing.
  EXPECT_EQ(events.count(std::string(EVENT_RESPONSE_RECHARGE_CARNIVAL_INFO)), 3u);

  // A failed reply keeps it.
  answer(std::string(REQUEST_RECHARGE_CARNIVAL_INFO), Value::map({{"code", 500}}));
  ASSERT_TRUE(activity().requestRechargeCarnivalInfo());
  ASSERT_TRUE(exchanged(std::string(REQUEST_RECHARGE_CARNIVAL_INFO), 4));
  EXPECT_EQ(activity().getRechargeCarnivalInfo()["backupCount"].asInt(), 2);
}

TEST_F(WelfareTest, CarnivalAwardsAndPushesUpdateTheStates) {
  // Has to come before the push below, which reaches the manager through this listener.
  activity().initPublishListener();
  activity().responseRechargeCarnivalInfo(*answered(std::string(REQUEST_RECHARGE_CARNIVAL_INFO),
                                                    carnival(3, Value::list({0, 1, 0, 0}), Value(1), kNow + kDay)));
  // The day list is taken once and kept.
  EXPECT_EQ(activity().getRechargeCarnivalList().size(), 3u);
  EventRecorder events{std::string(EVENT_RESPONSE_RECHARGE_CARNIVAL_AWARD),
                       std::string(EVENT_ON_RECHARGE_CARNIVAL_STATUS)};
  // Without an award id the request is turned down at once and tells no event, which is why only
  // two events are expected later.
  EXPECT_FALSE(activity().requestRechargeCarnivalAward(Value(9), Value()));

  // Award 4 is refused. The success reply carries the complete new status list but no award id, so
  // the id in the event must come from the request.
  server_->respond(std::string(REQUEST_RECHARGE_CARNIVAL_AWARD), [](const Value& req) -> std::optional<Value> {
    if (req["awardId"].asInt() == 4) return Value::map({{"code", 7002}});
    return Value::map({{"code", 200},
                       {"status", Value::list({0, 2, 0, 0})},
                       {"backupCount", 1},
                       {"items", Value::list({Value::map({{"id", 101}, {"count", 3000}})})}});
  });
  ASSERT_TRUE(activity().requestRechargeCarnivalAward(Value(9), Value(4)));
  ASSERT_TRUE(exchanged(std::string(REQUEST_RECHARGE_CARNIVAL_AWARD)));
  // A refusal leaves the states alone: award 2, at entry 1, is still claimable.
  EXPECT_EQ(activity().getRechargeCarnivalInfo()["status"], Value::list({0, 1, 0, 0}));
  ASSERT_TRUE(activity().requestRechargeCarnivalAward(Value(9), Value(2)));
  ASSERT_TRUE(exchanged(std::string(REQUEST_RECHARGE_CARNIVAL_AWARD), 2));
  EXPECT_EQ(lastRequest(std::string(REQUEST_RECHARGE_CARNIVAL_AWARD)),
            Value::map({{"uid", kPlayerUid}, {"ver", 9}, {"awardId", 2}}));
  EXPECT_EQ(activity().getRechargeCarnivalInfo()["status"], Value::list({0, 2, 0, 0}));
  ASSERT_EQ(events.events.size(), 2u);
  EXPECT_EQ(events.events[0].msg["code"].asInt(), 7002);
  // Award data is attached only on success, so a listener has to look at the code first.
  EXPECT_TRUE(events.events[0].msg["awardData"].isAbsent());
  EXPECT_EQ(events.events[1].msg["awardId"].asInt(), 2);
  EXPECT_EQ(events.events[1].msg["awardData"]["items"][0]["count"].asInt(), 3000);

  // A push names a single award instead of sending the list. Award 3 is entry 2, so {0, 2, 0, 0}
  // becomes {0, 2, 1, 0}.
  push(std::string(ON_RECHARGE_CARNIVAL_STATUS), Value::map({{"awardId", 3}, {"status", 1}, {"backupCount", 2}}));
  ASSERT_TRUE(peer_.until([&] { return events.count(std::string(EVENT_ON_RECHARGE_CARNIVAL_STATUS)) == 1; }));
  EXPECT_EQ(activity().getRechargeCarnivalInfo()["status"], Value::list({0, 2, 1, 0}));
  EXPECT_EQ(activity().getRechargeCarnivalInfo()["backupCount"].asInt(), 2);
  // Neither an award id nor a fill-in count: the fill-in count is cleared.
  activity().onPublishRechargeCarnivalStatus(Value::map());
  EXPECT_TRUE(activity().getRechargeCarnivalInfo()["backupCount"].isAbsent());
  EXPECT_EQ(activity().getRechargeCarnivalInfo()["status"], Value::list({0, 2, 1, 0}));
  // Entry 2 is the one claimable award, and the cleared fill-in count adds nothing, so the total
  // is 1.
  EXPECT_EQ(activity().getRechargeCarnivalData()->getRedPointNum(), 1);
  EXPECT_EQ(activity().getRechargeCarnivalList().size(), 3u);
}

TEST_F(WelfareTest, MoneyPoolRankPagesRunInTensAndStartAgainAfterAReset) {
  EventRecorder events{std::string(EVENT_RESPONSE_MONEY_POOL_RANK)};
  // Both ends of the range are included, so ranks 1 to 10 give ten rows. `hasMore` is true for the
  // first page (10 < 20) and false for the second. `rankCount` differs by pool, which shows whose
  // reply was stored last.
  server_->respond(std::string(REQUEST_MONEY_POOL_RANK), [](const Value& req) -> std::optional<Value> {
    Value rows = Value::list();
    for (std::int64_t r = req["startRank"].asInt(); r <= req["endRank"].asInt(); ++r) {
      rows.push(Value::map({{"rank", r}, {"value", 1000 - r}}));
    }
    return Value::map({{"code", 200},
                       {"list", rows},
                       {"myRank", Value::map({{"rank", 0}, {"value", 6}})},
                       {"hasMore", req["endRank"].asInt() < 20},
                       {"rankCount", 20 + req["id"].asInt()}});
  });
  struct Step {
    std::int64_t pool;
    bool resetFirst;
    std::int64_t startRank;
    std::size_t rowsOfPool;
  };
  // Pool 0 loads ranks 1 to 10, then 11 to 20 added to them. After the reset it starts again at 1
  // and holds ten rows, not thirty. Pool 1 starts at 1 by its own index.
  const Step steps[] = {{0, false, 1, 10}, {0, false, 11, 20}, {0, true, 1, 10}, {1, false, 1, 10}};
  // Runs on through the loop and the failed page below, because exchanged() expects the total so
  // far.
  std::size_t sent = 0;
  for (const Step& s : steps) {
    SCOPED_TRACE(s.startRank);
    if (s.resetFirst) activity().resetMoneyPoolEndRankIndex();
    ASSERT_TRUE(activity().requestMoneyPoolRank(s.pool));
    ASSERT_TRUE(exchanged(std::string(REQUEST_MONEY_POOL_RANK), ++sent));
    EXPECT_EQ(
        lastRequest(std::string(REQUEST_MONEY_POOL_RANK)),
        Value::map({{"uid", kPlayerUid}, {"id", s.pool}, {"startRank", s.startRank}, {"endRank", s.startRank + 9}}));
    const std::string key = std::to_string(s.pool);
    EXPECT_EQ(activity().getMyMoneyPollRankList(key).size(), s.rowsOfPool);
    EXPECT_EQ(activity().getMoneyPoolEndRankIndex()[key].asInt(), s.startRank + 9);
    // The reply holds neither `startRank` nor `id`; both are added from the request, so a listener
    // can tell which page arrived.
    EXPECT_EQ(events.events.back().msg["startRank"].asInt(), s.startRank);
    EXPECT_EQ(events.events.back().msg["id"].asInt(), s.pool);
  }
  // The first page of pool 1 dropped the pages of pool 0.
  EXPECT_TRUE(activity().getMyMoneyPollRankList("0").isAbsent());
  EXPECT_EQ(activity().getMyMoneyPollRankInfo("1")["value"].asInt(), 6);
  EXPECT_TRUE(activity().getMoneyPoolRankHasMore("1").asBool());
  // 20 + 1 = 21: the count is held once for the latest reply and not per pool, unlike the rows.
  EXPECT_EQ(activity().getMoneyPoolRankCount().asInt(), 21);

  // A failed page keeps the rows and the last rank loaded.
  answer(std::string(REQUEST_MONEY_POOL_RANK), Value::map({{"code", 500}}));
  ASSERT_TRUE(activity().requestMoneyPoolRank(1));
  ASSERT_TRUE(exchanged(std::string(REQUEST_MONEY_POOL_RANK), ++sent));
  EXPECT_EQ(activity().getMyMoneyPollRankList("1").size(), 10u);
  // The index moves only when a page has loaded. It stays at 10, so the next request would ask for
  // ranks 11 to 20 again.
  EXPECT_EQ(activity().getMoneyPoolEndRankIndex()["1"].asInt(), 10);
  EXPECT_EQ(events.events.back().msg["code"].asInt(), 500);
}

TEST_F(WelfareTest, MoneyPoolAndDiamondTabs) {
  EXPECT_FALSE(activity().getMoneyPoolData());
  answer(std::string(REQUEST_MONEY_POOL_INFO),
         Value::map({{"code", 200}, {"endTime", kNow + 100}, {"goldPool", 5000}}));
  ASSERT_TRUE(activity().requestMoneyPoolInfo());
  ASSERT_TRUE(exchanged(std::string(REQUEST_MONEY_POOL_INFO)));
  auto pool = activity().getMoneyPoolData();
  ASSERT_TRUE(pool);
  EXPECT_TRUE(pool->getHasRedPoint());
  EXPECT_EQ(pool->getRedPointNum(), 1);
  // Marks the pool as viewed today, which removes the red point but leaves the tab in place.
  setTodayValue("didViewMoneyPool", true);
  EXPECT_FALSE(activity().getMoneyPoolData()->getHasRedPoint());
  // One second past `endTime`, where the tab is no longer offered although the record is still
  // held.
  at(kNow + 101);
  EXPECT_FALSE(activity().getMoneyPoolData());
  // The clock goes back so that the diamond half runs at the usual time.
  at(kNow);

  std::int64_t diamonds = 0;
  // Captures `diamonds` by reference, so changing the variable below changes the balance the
  // manager sees.
  services().diamond = [&] { return Value(diamonds); };
  EXPECT_FALSE(activity().getDiamondChangePackageActivityData());
  answer(std::string(REQUEST_DIAMOND_GOLD_INFO), Value::map({{"code", 200}, {"count", 1}, {"proportion", 100}}));
  ASSERT_TRUE(activity().requestDiamondGoldInfo());
  ASSERT_TRUE(exchanged(std::string(REQUEST_DIAMOND_GOLD_INFO)));
  // This request is sent without fields, not even the player's uid.
  EXPECT_TRUE(lastRequest(std::string(REQUEST_DIAMOND_GOLD_INFO)).size() == 0);
  auto diamond = activity().getDiamondChangePackageActivityData();
  ASSERT_TRUE(diamond);
  EXPECT_FALSE(diamond->getHasRedPoint());  // exchanges left but no diamonds
  // The red point needs both an exchange left and diamonds to spend; here `count` is 1 and the
  // balance becomes 30.
  diamonds = 30;
  EXPECT_TRUE(activity().getDiamondChangePackageActivityData()->getHasRedPoint());

  EventRecorder events{std::string(EVENT_RESPONSE_DIAMOND_TO_GOLD)};
  answer(std::string(REQUEST_DIAMOND_TO_GOLD), Value::map({{"code", 200}, {"count", 0}}));
  ASSERT_TRUE(activity().requestDiamondToGold());
  ASSERT_TRUE(exchanged(std::string(REQUEST_DIAMOND_TO_GOLD)));
  // The reply holds only a new count. It is merged into the record, so the proportion of 100
  // remains, and with 0 exchanges left the red point goes out despite the 30 diamonds.
  EXPECT_EQ(activity().getDiamondGoldInfo()["count"].asInt(), 0);
  EXPECT_EQ(activity().getDiamondGoldInfo()["proportion"].asInt(), 100);
  EXPECT_FALSE(activity().getDiamondChangePackageActivityData()->getHasRedPoint());
  ASSERT_EQ(events.count(std::string(EVENT_RESPONSE_DIAMOND_TO_GOLD)), 1u);
  EXPECT_EQ(events.events[0].msg["code"].asInt(), 200);
}

TEST_F(WelfareTest, AChangeOfDayAsksAgainForTheDailyRecords) {
  // Raised beforehand so that the change of day has something to clear.
  activity().setDidShowedGoldenEggsAlert(true);
  const char* const daily[] = {"activity_tcp_player_welfare_get_info", "activity_tcp_golden_egg_get_info",
                               "activity_tcp_rebate_get_info", "votematch_get_info"};
  // Failure replies are enough here, since the test is about which requests go out and not about
  // what they bring.
  for (const char* name : daily) answer(name, Value::map({{"code", 500}}));
  changeDay();
  for (const char* name : daily) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(exchanged(name));
    EXPECT_EQ(lastRequest(name), Value::map({{"uid", kPlayerUid}}));
  }
  EXPECT_FALSE(activity().getDidShowedGoldenEggsAlert());
  // The money pool and the diamond exchange are left to their screens.
  EXPECT_EQ(server_->count(std::string(REQUEST_MONEY_POOL_INFO)), 0u);
  EXPECT_EQ(server_->count(std::string(REQUEST_DIAMOND_GOLD_INFO)), 0u);
}

}  // namespace
}  // namespace mj::liveopstest
