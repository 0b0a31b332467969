/*
 * Checks the seven-day red-packet sign-in and the local notifications that depend on it. The
 * sign-in tests feed a bit mask and a day number into the manager, directly or through the fake
 * server, and read back day states, times and flags. The notification tests let PushManager plan
 * against a fixed clock and a settable register day, then read the plan from the calls recorded by
 * the device bridge. The two meet in the stored value isReceivedHongBao: the sign-in sets it, and
 * the planner drops today's reminder because of it.
 */
#include <gtest/gtest.h>

#include "app/configs/ProtoConfig.h"
#include "app/configs/RZEventKeyConfig.h"
#include "app/liveops/LiveOpsTestSupport.h"
#include "app/models/hongbao/HongBaoManager.h"
#include "app/models/push/PushManager.h"
#include "app/network/NetCode.h"

namespace mj::liveopstest {
namespace {

class HongBaoTest : public LiveOpsTest {
 protected:
  HongBaoManager& hongbao() { return gMgr().getHongBaoManager(); }
  std::vector<int> states() {
    std::vector<int> out;
    for (const HongBaoData& d : hongbao().getSevenDayHongBaoSignData()) out.push_back(d.status);
    return out;
  }
};

TEST_F(HongBaoTest, DayStatesFollowTheTakenBitsAndTheCurrentDay) {
  struct Case {
    std::int64_t mask;
    std::int64_t day;
    std::vector<int> states;
  };
  // Bit 0 stands for day 1. With mask 0b101 on day 4, days 1 and 3 are taken (0), day 2 was missed
  // (-1), day 4 can be taken now (1) and days 5 to 7 are still ahead (2). On day 8 there is no
  // current or coming day left, so each day is either taken or missed.
  const Case cases[] = {
      {0b101, 4, {0, -1, 0, 1, 2, 2, 2}},
      {0, 1, {1, 2, 2, 2, 2, 2, 2}},
      {0b1111111, 7, {0, 0, 0, 0, 0, 0, 0}},
      {0b0100000, 8, {-1, -1, -1, -1, -1, 0, -1}},
  };
  hongbao().setOpen(true);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mask);
    hongbao().updateRedInfo(Value::map({{"redSignOpen", true}, {"redSignStatus", c.mask}, {"redSignNowDay", c.day}}));
    EXPECT_EQ(states(), c.states);
  }
  // Both calls must give the same object: the reference taken from front() below would dangle if
  // the list were built anew and returned by value.
  EXPECT_EQ(&hongbao().getSevenDayHongBaoSignData(), &hongbao().getSevenDayHongBaoSignData());
  const HongBaoData& first = hongbao().getSevenDayHongBaoSignData().front();
  EXPECT_EQ(first.getItemDataArr()[0]["id"].asInt(), 401);
}

TEST_F(HongBaoTest, TheSevenDaysDoubleDaysAndRemainingTime) {
  struct Case {
    std::int64_t day;
    bool inSignIn;
    bool isDouble;
  };
  const Case cases[] = {{1, true, false}, {2, true, true}, {5, true, false}, {7, true, true}, {8, false, false}};
  // 12:00:00 UTC+8 of kNow's day.
  const std::int64_t noon = kTodayStart + 12 * 3600;
  at(noon);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.day);
    hongbao().updateRedInfo(Value::map({{"redSignOpen", true}, {"redSignNowDay", c.day}}));
    EXPECT_EQ(hongbao().isSevenDayHongBaoSign(), c.inSignIn);
    EXPECT_EQ(hongbao().todayIsDoubleHongBaoSign(), c.isDouble);
    // Despite the name this is a point in time, not a duration: the midnight that ends day 7. On
    // day 5 at noon it is noon plus two days plus twelve hours; on day 7 it is the coming
    // midnight. Outside the seven days it is 0.
    EXPECT_EQ(hongbao().getHongBaoRemainTime(), c.inSignIn ? noon + (7 - c.day) * kDay + 12 * 3600 : 0);
  }
  // Day 3 lies within the range, so here the closed flag alone ends the sign-in.
  hongbao().updateRedInfo(Value::map({{"redSignOpen", false}, {"redSignNowDay", 3}}));
  EXPECT_FALSE(hongbao().isSevenDayHongBaoSign());
  EXPECT_EQ(hongbao().getHongBaoRemainTime(), 0);
}

TEST_F(HongBaoTest, TheEndTimeIsMidnightAfterTheSeventhDayCountingTheRegisterDay) {
  EXPECT_FALSE(hongbao().getHongBaoEndTime());
  const std::int64_t registered = kTodayStart + 20 * 3600;  // 20:00 UTC+8
  services().registerTime = [registered]() -> std::optional<std::int64_t> { return registered; };
  ASSERT_TRUE(hongbao().getHongBaoEndTime());
  // Four hours lead from 20:00 to midnight and 518400 seconds are six more days, which makes seven
  // with the register day counted as the first.
  EXPECT_EQ(*hongbao().getHongBaoEndTime(), registered + 4 * 3600 + 518400);
  EXPECT_FALSE(hongbao().isDidEnd());
  // The clock is set one second beyond a further week after the end time, so this check does not
  // settle what isDidEnd() gives during that week.
  at(*hongbao().getHongBaoEndTime() + 7 * kDay + 1);
  EXPECT_TRUE(hongbao().isDidEnd());
  // The pushed system information sets it back; it is worked out again.
  hongbao().setHongBaoEndTime(std::nullopt);
  EXPECT_EQ(*hongbao().getHongBaoEndTime(), registered + 4 * 3600 + 518400);
}

TEST_F(HongBaoTest, TodaysBitMarksTheRedPacketTakenOnlyWhileTheFeatureIsOpen) {
  hongbao().setOpen(false);
  // Mask 0b10 on day 2 says that today's packet is taken, yet with the feature closed neither the
  // flag nor the stored value follows.
  hongbao().updateRedInfo(Value::map({{"redSignOpen", true}, {"redSignStatus", 0b10}, {"redSignNowDay", 2}}));
  EXPECT_FALSE(hongbao().getTodayHongBaoAwardGot());
  EXPECT_FALSE(getTodayValue("isReceivedHongBao").truthy());

  hongbao().setOpen(true);
  hongbao().updateRedInfo(Value::map({{"redSignOpen", true}, {"redSignStatus", 0b10}, {"redSignNowDay", 2}}));
  EXPECT_TRUE(hongbao().getTodayHongBaoAwardGot());
  EXPECT_TRUE(getTodayValue("isReceivedHongBao").truthy());
  // The map is indexed from zero, so day 2 is the second entry.
  EXPECT_EQ(hongbao().getDidSignMap(), (std::vector<bool>{false, true, false, false, false, false, false}));
}

TEST_F(HongBaoTest, TakingTodaysRedPacketSetsItsBitOnlyOnSuccess) {
  struct Case {
    int code;
    std::int64_t maskAfter;
  };
  // Day 3 owns bit 2, so a success turns 0b001 into 0b101, while code 500 leaves the mask as it
  // was.
  const Case cases[] = {{200, 0b101}, {500, 0b001}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    clearManagers();
    // The server keeps this handler beyond the loop and the case table, so it holds its own copy
    // of c.
    server_->respond(std::string(REQUEST_USER_SIGN_AWARD), [c](const Value&) -> std::optional<Value> {
      return Value::map({{"code", c.code}, {"items", Value::list({Value::map({{"id", 401}, {"count", 88}})})}});
    });
    EventRecorder events{"responseRedSignAward"};
    hongbao().setOpen(true);
    hongbao().updateRedInfo(Value::map({{"redSignOpen", true}, {"redSignStatus", 0b001}, {"redSignNowDay", 3}}));
    const std::size_t before = server_->count(std::string(REQUEST_USER_SIGN_AWARD));
    ASSERT_TRUE(hongbao().requestSignAward(Value(kPlayerUid)));
    ASSERT_TRUE(exchanged(std::string(REQUEST_USER_SIGN_AWARD), before + 1));
    ASSERT_TRUE(peer_.until([&] { return events.count("responseRedSignAward") == 1; }));
    EXPECT_EQ(lastRequest(std::string(REQUEST_USER_SIGN_AWARD)), Value::map({{"uid", kPlayerUid}, {"ver", 0}}));
    EXPECT_EQ(hongbao().getRedSignStatus(), c.maskAfter);
    // Today's flag is set after either code, so only the mask tells a successful award from a
    // refused one.
    EXPECT_TRUE(hongbao().getTodayHongBaoAwardGot());
    EXPECT_EQ(events.events[0].msg["code"].asInt(), c.code);
    EXPECT_EQ(events.events[0].msg["data"]["items"][0]["count"].asInt(), 88);
  }
}

TEST_F(HongBaoTest, TheAccountAnswerIsKeptAndAMalformedOneRefused) {
  EventRecorder events{"responseGetHongBaoInfo"};
  hongbao().responseGetHongBaoInfo(
      *answered(std::string(REQUEST_GET_RED_INFO),
                Value::map({{"code", 200}, {"red", 1250}, {"redCode", "AB12"}, {"bindWx", true}})));
  EXPECT_EQ(hongbao().getRemainMoney(), 1250);
  EXPECT_EQ(hongbao().getHongBaoCode(), "AB12");
  EXPECT_TRUE(hongbao().isBindWx());
  // One field of the wrong type refuses the whole answer: the well-formed code ZZ is not taken
  // over either. The event is still posted, which brings the count to two.
  hongbao().responseGetHongBaoInfo(
      *answered(std::string(REQUEST_GET_RED_INFO), Value::map({{"code", 200}, {"red", "lots"}, {"redCode", "ZZ"}})));
  EXPECT_EQ(hongbao().getRemainMoney(), 1250);
  EXPECT_EQ(hongbao().getHongBaoCode(), "AB12");
  EXPECT_EQ(events.count("responseGetHongBaoInfo"), 2u);
}

TEST_F(HongBaoTest, AChangeOfDayAsksForTheSignStateAndClearsTodaysFlags) {
  answer(std::string(REQUEST_USER_SIGN_INFO),
         Value::map({{"code", 200}, {"redSignOpen", true}, {"redSignStatus", 0}, {"redSignNowDay", 4}}));
  hongbao().setOpen(true);
  // Both flags are raised first so that their clearing can be seen. They are read again before any
  // frame runs, so it is the message that clears them and not the server's answer.
  hongbao().setTodayHongBaoAwardGot(true);
  hongbao().setGuestLingQuHongBaoDidRefuseLogin(true);
  changeDay();
  EXPECT_FALSE(hongbao().getTodayHongBaoAwardGot());
  EXPECT_FALSE(hongbao().getGuestLingQuHongBaoDidRefuseLogin());
  ASSERT_TRUE(exchanged(std::string(REQUEST_USER_SIGN_INFO)));
  ASSERT_TRUE(peer_.until([&] { return hongbao().getRedSignNowDay() == 4; }));
  EXPECT_TRUE(hongbao().isOpen());
}

// ---- local notifications ---------------------------------------------------------------------

class PushTest : public LiveOpsTest {
 protected:
  void SetUp() override {
    // The base set-up must come first: it replaces the whole service table and clears the
    // managers, which would undo the two settings below.
    LiveOpsTest::SetUp();
    // The lambda reads registerDay when it is called, so a test can still change the day after the
    // set-up.
    services().daysOfRegisterAfter = [this] { return registerDay; };
    gMgr().getHongBaoManager().setOpen(true);
  }
  PushManager& pushes() { return gMgr().getPushManager(); }
  // Gives title and delay in seconds for each notification ever handed to the bridge. Cancelling
  // removes nothing from the recorded calls, so after a second planning the result holds both
  // rounds.
  std::vector<std::pair<std::string, std::int64_t>> planned() const {
    std::vector<std::pair<std::string, std::int64_t>> out;
    for (const auto& c : bridge_->calls) {
      if (c.name == "notification") out.push_back({c.args[0].str(), static_cast<std::int64_t>(c.args[2].asDouble())});
    }
    return out;
  }
  // Offset 0 is 20:08 UTC+8 on kNow's day, which is still ahead of the 14:13:20 on the clock.
  static std::int64_t at2008(std::int64_t dayOffset) { return kTodayStart + dayOffset * kDay + 20 * 3600 + 8 * 60; }

  std::int64_t registerDay = 1;
};

TEST_F(PushTest, ANewPlayerGetsTheRemindersOfTheSecondSeventhAndFourteenthDays) {
  pushes().updateLocalPush();
  const auto p = planned();
  ASSERT_EQ(p.size(), 3u);
  // The register day counts as day 1, so days 2, 7 and 14 lie 1, 6 and 13 days ahead. The first
  // delay is 86400 + 72480 - 51200 = 107680 seconds.
  EXPECT_EQ(p[0], std::make_pair(std::string("有人@你，你有一个【双倍红包】未领取。"), at2008(1) - kNow));
  EXPECT_EQ(p[1].second, at2008(6) - kNow);
  EXPECT_EQ(p[2].second, at2008(13) - kNow);
  EXPECT_EQ(bridge_->count("clearAllNotification"), 1u);
  EXPECT_EQ(pushes().getPushDataArr()[0]->getDate(), RZTime::GetTimeString("%Y-%m-%d ", kNow + kDay) + "20:08");

  // The same done values: nothing is cancelled or planned again.
  pushes().updateLocalPush();
  EXPECT_EQ(bridge_->count("clearAllNotification"), 1u);
  EXPECT_EQ(planned().size(), 3u);
}

TEST_F(PushTest, TodaysRedPacketReminderGoesOnceTheRedPacketIsTaken) {
  registerDay = 2;
  // On register day 2 the first reminder would fall today at 20:08. The taken packet removes it,
  // and days 7 and 14 remain, now 5 and 12 days ahead.
  setTodayValue("isReceivedHongBao", true);
  pushes().updateLocalPush();
  auto p = planned();
  ASSERT_EQ(p.size(), 2u);
  EXPECT_EQ(p[0].second, at2008(5) - kNow);
  EXPECT_EQ(p[1].second, at2008(12) - kNow);
  // It stays dropped when the done values change back.
  setTodayValue("isReceivedHongBao", false);
  pushes().updateLocalPush();
  // The changed done value forces a new round: a second cancel and two more planned calls, four in
  // total. The list itself still has two entries.
  EXPECT_EQ(bridge_->count("clearAllNotification"), 2u);
  EXPECT_EQ(planned().size(), 4u);
  EXPECT_EQ(pushes().getPushDataArr().size(), 2u);
}

TEST_F(PushTest, PastRemindersAreDroppedAndTheSmallerPriorityWinsASharedMoment) {
  registerDay = 3;
  // The table has to be replaced before pushes() is first used. On day 3, row 1 is already past,
  // rows 2 and 3 compete for 09:30 on day 5, and row 4 covers days 1 to 4.
  setModule("PushConfig", Value::list({
                              Value::map({{"id", 1},
                                          {"title", "过去"},
                                          {"content", "c"},
                                          {"style", 1},
                                          {"priority", 1},
                                          {"days", Value::list({2})},
                                          {"times", Value::list({"20:08"})}}),
                              Value::map({{"id", 2},
                                          {"title", "次要"},
                                          {"content", "c"},
                                          {"style", 2},
                                          {"priority", 2},
                                          {"days", Value::list({5})},
                                          {"times", Value::list({"09:30"})}}),
                              Value::map({{"id", 3},
                                          {"title", "主要"},
                                          {"content", "c"},
                                          {"style", 1},
                                          {"priority", 1},
                                          {"days", Value::list({5})},
                                          {"times", Value::list({"09:30"})}}),
                              Value::map({{"id", 4},
                                          {"title", "区间"},
                                          {"content", "c"},
                                          {"style", 2},
                                          {"priority", 1},
                                          {"days", Value::list({1, 4})},
                                          {"times", Value::list({"21:00"})}}),
                          }));
  pushes().updateLocalPush();
  // The calls come in planning order, not in order of time: the day 5 reminder stands before those
  // of days 3 and 4.
  const auto p = planned();
  std::vector<std::string> titles;
  for (const auto& [title, delay] : p) titles.push_back(title);
  // The range plans today (day 3) and day 4; day 5 keeps the priority-1 reminder only.
  EXPECT_EQ(titles, (std::vector<std::string>{"主要", "区间", "区间"}));
  // Days 1 and 2 of the range are over, so its first reminder is today at 21:00, 75600 - 51200 =
  // 24400 seconds from now.
  EXPECT_EQ(p[1].second, kTodayStart + 21 * 3600 - kNow);
}

TEST_F(PushTest, RemindersAreCancelledWhileTheSwitchIsOffAndCountAsDoneInStoreReview) {
  switches[std::string(kConfigLocalPushOpen)] = false;
  pushes().updateLocalPush();
  // With the switch off, a repeated update cancels again, unlike the planning case, where
  // unchanged done values end the call early.
  pushes().updateLocalPush();
  EXPECT_EQ(bridge_->count("clearAllNotification"), 2u);
  EXPECT_TRUE(planned().empty());

  switches[std::string(kConfigLocalPushOpen)] = true;
  switches[std::string(kConfigShenHeOpen)] = true;
  registerDay = 2;
  pushes().updateLocalPush();
  // Today's red-packet reminder counts as done; the later ones stay.
  EXPECT_EQ(planned().size(), 2u);
  ASSERT_TRUE(pushes().lastDoneValues());
  // Both done values are true although no test value marked the red packet as taken; the switch
  // alone brings this about.
  EXPECT_EQ(*pushes().lastDoneValues(), std::make_pair(true, true));
}

TEST_F(PushTest, ShownAndOpenedNotificationsAreReportedOnceAndCleared) {
  bridge_->notificationsSent =
      R"([{"title":"有人@你","content":"快","date":"2023-11-16 20:08"},{"title":"t2","content":"c2","date":"d2"}])";
  // The opened list is deliberately unreadable: it gives no record and is not cleared, while the
  // shown list beside it is reported normally.
  bridge_->notificationsClicked = "not json";
  pushes().checkPushEvent();
  const auto sent = records(kLENotificationSent);
  ASSERT_EQ(sent.size(), 2u);
  // The label joins title, content and date with semicolons.
  EXPECT_NE(sent[0].label.find("有人@你;快;2023-11-16 20:08"), std::string::npos) << sent[0].label;
  EXPECT_EQ(bridge_->count("clearNotificationSent"), 1u);
  EXPECT_TRUE(records(kLENotificationClicked).empty());
  EXPECT_EQ(bridge_->count("clearNotificationClicked"), 0u);
  // The clear call emptied the bridge's list, so a second check finds nothing more to report.
  pushes().checkPushEvent();
  EXPECT_EQ(records(kLENotificationSent).size(), 2u);
}

TEST_F(PushTest, AnAccountChangeForgetsThePlanAndTodaysDoneValues) {
  registerDay = 2;
  setTodayValue("isReceivedHongBao", true);
  pushes().updateLocalPush();
  EXPECT_EQ(pushes().getPushDataArr().size(), 2u);
  pushes().clearLocalData();
  EXPECT_FALSE(getTodayValue("isReceivedHongBao", true).truthy());
  // Forgetting the plan brings the dropped day 2 reminder back into the list, which has three
  // entries again without another updateLocalPush().
  EXPECT_EQ(pushes().getPushDataArr().size(), 3u);
}

}  // namespace
}  // namespace mj::liveopstest
