/*
 * Exercises the manager of the duel against a robot: the checks on its stored record, the requests
 * with their answers, and the end and progress pushes. The checks are fed through
 * setSurpassGameInfo and the fixture's room and gold, and need no connection. The network tests
 * connect, script the answer, wait for the manager's event and then read the record. The status in
 * that record steers nearly everything: 1 is invited, 2 running, 3 over and -1 refused. Times are
 * compared with the fixture's fixed clock, kNow.
 */
#include <gtest/gtest.h>

#include "DailyTestSupport.h"
#include "app/configs/EventConfig.h"
#include "app/models/surpass/SurpassManager.h"

namespace mj {
namespace {

using dailytest::DailyTest;
using dailytest::EventRecorder;
using dailytest::kNow;

constexpr std::int64_t kHall = 203;

// A duel in progress at level 2 of the hall, by default ending an hour after the fixed clock. The
// robot's name and the item's name are what the marquee line is later built from.
Value runningRecord(std::int64_t endTime = kNow + 3600) {
  return Value::map({{"id", 9},
                     {"hallId", kHall},
                     {"roomId", 2031},
                     {"roomLevel", 2},
                     {"surpassCnt", 3},
                     {"surpassStatus", 2},
                     {"endTime", endTime},
                     {"robotNickname", "小龙"},
                     {"item", Value::map({{"id", 3001}, {"count", 1}, {"name", "话费券"}})}});
}

class SurpassManagerTest : public DailyTest {
 protected:
  SurpassManager& surpass() { return gMgr().getSurpassManager(); }
  EventRecorder events_{EVENT_RESPONSE_SURPASS_GET_INFO, EVENT_RESPONSE_SURPASS_CHECK, EVENT_RESPONSE_SURPASS_SIGN_UP,
                        EVENT_RESPONSE_SURPASS_REFUSE, EVENT_ON_SURPASS_INFO};
};

TEST_F(SurpassManagerTest, TheChecksFollowTheStatusTheEndTimeAndTheRoom) {
  // With nothing stored the manager wants a check and reports no running duel.
  EXPECT_TRUE(surpass().getSurpassFirstShowAtHome());
  EXPECT_TRUE(surpass().isNeedCheckSurpass());
  EXPECT_FALSE(surpass().isInSurpassGame());

  struct Case {
    const char* what;
    Value record;
    bool inGame;
    bool needCheck;
  };
  // Each variant changes one field of the running record, so a changed result points to that
  // field.
  Value noEnd = runningRecord();
  noEnd.erase("endTime");
  Value invited = runningRecord();
  invited.set("surpassStatus", 1);
  Value over = runningRecord();
  over.set("surpassStatus", 3);
  Value refused = runningRecord();
  refused.set("surpassStatus", -1);
  // Being in the duel needs status 2 and an end time later than now, so kNow itself is already too
  // late. The need for a check looks at the status alone: a duel that has run out but was never
  // closed by a push is neither in play nor due for a check.
  const Case cases[] = {
      {"running", runningRecord(), true, false},
      {"running, end time passed before any end push", runningRecord(kNow - 1), false, false},
      {"running, ends this very second", runningRecord(kNow), false, false},
      {"running without an end time", noEnd, false, false},
      {"invited", invited, false, true},
      {"over", over, false, true},
      {"refused", refused, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    surpass().setSurpassGameInfo(c.record);
    EXPECT_EQ(surpass().isInSurpassGame(), c.inGame);
    EXPECT_EQ(surpass().isNeedCheckSurpass(), c.needCheck);
  }
}

TEST_F(SurpassManagerTest, ARoomCountsInTheDuelsHallFromItsLevelUp) {
  struct Case {
    const char* what;
    bool hasGameRoom;
    std::optional<OnlineRoomRef> room;
    std::int64_t endTime;
    bool inRoom;
  };
  // Four things must hold together: a table record, a known room, the duel's hall and at least its
  // level. With a duel of level 2 in hall 203, level 4 there counts and level 1 does not, and
  // level 2 in hall 202 does not either.
  const Case cases[] = {
      {"the duel's level", true, OnlineRoomRef{kHall, 2031, 2}, kNow + 60, true},
      {"a higher level of the hall", true, OnlineRoomRef{kHall, 2033, 4}, kNow + 60, true},
      {"a lower level of the hall", true, OnlineRoomRef{kHall, 2030, 1}, kNow + 60, false},
      {"the right level in another hall", true, OnlineRoomRef{202, 2021, 2}, kNow + 60, false},
      {"no table record", false, OnlineRoomRef{kHall, 2031, 2}, kNow + 60, false},
      {"no room", true, std::nullopt, kNow + 60, false},
      {"the duel's time is over", true, OnlineRoomRef{kHall, 2031, 2}, kNow - 5, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    hasGameRoom_ = c.hasGameRoom;
    room_ = c.room;
    surpass().setSurpassGameInfo(runningRecord(c.endTime));
    EXPECT_EQ(surpass().isInSurpassRoom(), c.inRoom);
  }
  surpass().setSurpassGameInfo(Value());
  // The room would fit, so the false below is due to the missing record alone.
  sitIn(kHall, 2031, 2);
  EXPECT_FALSE(surpass().isInSurpassRoom());
}

TEST_F(SurpassManagerTest, LeavingIsAheadWhenTheGoldFitsOnlyARoomBelowTheDuelsLevel) {
  gold_ = 12345;
  struct Case {
    const char* what;
    OnlineRoomRef room;
    std::optional<std::int64_t> fitting;
    bool running;
    bool willOut;
  };
  // The duel is at level 2. Gold that fits level 1, or no room at all, puts the player on the way
  // out; level 2 or 3 does not. The two cases with a fitting level of 0 would be out by gold
  // alone, so their false shows that the room has to count first.
  const Case cases[] = {
      {"gold fits a lower room", {kHall, 2031, 2}, 1, true, true},
      {"gold fits no room of the hall", {kHall, 2031, 2}, std::nullopt, true, true},
      {"gold fits the duel's level", {kHall, 2031, 2}, 2, true, false},
      {"gold fits a higher room", {kHall, 2031, 2}, 3, true, false},
      {"a room that does not count", {kHall, 2030, 1}, 0, true, false},
      {"another hall", {202, 2021, 3}, 0, true, false},
      {"no running duel", {kHall, 2031, 2}, 1, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    sitIn(c.room.hallId, c.room.roomId, c.room.roomLevel);
    fittingLevel_ = c.fitting;
    surpass().setSurpassGameInfo(runningRecord(c.running ? kNow + 60 : kNow - 60));
    EXPECT_EQ(surpass().isWillOutSurpassGame(), c.willOut);
  }
  // The room manager is asked for the current room's hall with the player's gold.
  ASSERT_FALSE(goldAsked_.empty());
  // The first case sat in hall 203 with 12345 gold, and exactly that pair has to reach the link.
  EXPECT_EQ(goldAsked_.front(), (std::pair<std::int64_t, std::int64_t>{kHall, 12345}));
  hasGameRoom_ = false;
  EXPECT_FALSE(surpass().isWillOutSurpassGame());
}

TEST_F(SurpassManagerTest, TheInfoAnswerReplacesOrClearsTheRecordAndAFailureKeepsIt) {
  connect();
  answer("surpass_get_info", Value::map({{"code", 200}, {"info", runningRecord()}}));
  ASSERT_TRUE(surpass().requestSurpassGetInfo());
  ASSERT_TRUE(peer_.until(events_.heard(EVENT_RESPONSE_SURPASS_GET_INFO, 1)));
  EXPECT_EQ(surpass().getSurpassGameInfo()["robotNickname"].asString(), "小龙");
  EXPECT_EQ(lastEvent(events_, EVENT_RESPONSE_SURPASS_GET_INFO)["code"].asInt(), 200);
  EXPECT_EQ(lastEvent(events_, EVENT_RESPONSE_SURPASS_GET_INFO)["data"]["info"]["hallId"].asInt(), kHall);

  // A failure code is announced like any other answer, but the stored status 2 stays.
  answer("surpass_get_info", Value::map({{"code", 500}}));
  ASSERT_TRUE(surpass().requestSurpassGetInfo());
  ASSERT_TRUE(peer_.until(events_.heard(EVENT_RESPONSE_SURPASS_GET_INFO, 2)));
  EXPECT_EQ(lastEvent(events_, EVENT_RESPONSE_SURPASS_GET_INFO)["code"].asInt(), 500);
  EXPECT_EQ(surpass().getSurpassGameInfo()["surpassStatus"].asInt(), 2);

  // Success without a record: the duel is gone and every check says so.
  answer("surpass_get_info", Value::map({{"code", 200}}));
  ASSERT_TRUE(surpass().requestSurpassGetInfo());
  ASSERT_TRUE(peer_.until(events_.heard(EVENT_RESPONSE_SURPASS_GET_INFO, 3)));
  EXPECT_TRUE(surpass().getSurpassGameInfo().isAbsent());
  // Seats the player in the duel's own room, so the checks cannot be false merely for want of a
  // room.
  sitIn(kHall, 2031, 2);
  EXPECT_FALSE(surpass().isInSurpassGame());
  EXPECT_FALSE(surpass().isInSurpassRoom());
  EXPECT_FALSE(surpass().isWillOutSurpassGame());
  EXPECT_TRUE(surpass().isNeedCheckSurpass());
}

// An invitation has lapsed when its status is 1 and inviteEndTime lies before the clock. The
// manager then stores it as refused and sends the refusal by itself; the test never calls
// requestSurpassRefuse.
TEST_F(SurpassManagerTest, ALapsedInvitationIsStoredRefusedAndRefusedOnceOnTheServer) {
  connect();
  sitIn(kHall, 2031, 2);
  Value lapsed = runningRecord();
  lapsed.set("surpassStatus", 1);
  lapsed.set("inviteEndTime", kNow - 10);
  Value open = lapsed;
  open.set("inviteEndTime", kNow + 30);
  answer("surpass_sign_up", Value::map({{"code", 200}}));

  struct Case {
    const char* message;
    const char* field;
    std::string_view event;
  };
  // Both answers go through the same treatment, though they carry the record under different
  // names: "info" in one, "surpassInfo" in the other.
  const Case cases[] = {{"surpass_get_info", "info", EVENT_RESPONSE_SURPASS_GET_INFO},
                        {"surpass_check", "surpassInfo", EVENT_RESPONSE_SURPASS_CHECK}};
  std::size_t refusals = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    answer(c.message, Value::map({{"code", 200}, {c.field, lapsed}}));
    // The recorder is not emptied between the two sends of a case, so the lapsed answer is event
    // before + 1 and the open one before + 2.
    const std::size_t before = events_.count(c.event);
    ASSERT_TRUE(std::string(c.message) == "surpass_get_info" ? surpass().requestSurpassGetInfo().sent
                                                             : surpass().requestSurpassCheck().sent);
    ASSERT_TRUE(peer_.until(events_.heard(c.event, before + 1)));
    EXPECT_EQ(surpass().getSurpassGameInfo()["surpassStatus"].asInt(), -1);
    ++refusals;
    // Waits for the refusal's own answer before the next one is scripted, so its request has
    // surely reached the server when the sign-ups are counted.
    ASSERT_TRUE(peer_.until(events_.heard(EVENT_RESPONSE_SURPASS_REFUSE, refusals)));
    const auto signUps = requests("surpass_sign_up");
    ASSERT_EQ(signUps.size(), refusals);
    EXPECT_FALSE(signUps.back()["agree"].asBool(true));

    // An invitation still open is stored as it came and nothing is refused.
    answer(c.message, Value::map({{"code", 200}, {c.field, open}}));
    ASSERT_TRUE(std::string(c.message) == "surpass_get_info" ? surpass().requestSurpassGetInfo().sent
                                                             : surpass().requestSurpassCheck().sent);
    ASSERT_TRUE(peer_.until(events_.heard(c.event, before + 2)));
    EXPECT_EQ(surpass().getSurpassGameInfo()["surpassStatus"].asInt(), 1);
  }
  // Lets any surplus refusal arrive before counting. Two are right: one for each lapsed answer and
  // none for the open ones.
  frames(3);
  EXPECT_EQ(requests("surpass_sign_up").size(), 2u);
}

TEST_F(SurpassManagerTest, TheCheckNeedsTheRoomAndKeepsTheRecordWhenTheAnswerHasNone) {
  connect();
  // The table record is looked at before the room, and each has its own reason. The fixture starts
  // with neither, so the first call stops at the table record and the second, with that set, at
  // the room.
  SendAnswer a = surpass().requestSurpassCheck();
  EXPECT_FALSE(a.sent);
  EXPECT_EQ(a.reason, SurpassManager::kNoGameRoom);
  hasGameRoom_ = true;
  a = surpass().requestSurpassCheck();
  EXPECT_FALSE(a.sent);
  EXPECT_EQ(a.reason, SurpassManager::kNoRoom);
  // Runs frames first, so a request sent in spite of the refusal would show up in the count.
  frames(2);
  EXPECT_EQ(server_->count("surpass_check"), 0u);

  sitIn(kHall, 2032, 3);
  surpass().setSurpassGameInfo(runningRecord());
  answer("surpass_check", Value::map({{"code", 200}}));
  ASSERT_TRUE(surpass().requestSurpassCheck());
  ASSERT_TRUE(peer_.until(events_.heard(EVENT_RESPONSE_SURPASS_CHECK, 1)));
  const auto sent = requests("surpass_check");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0]["hallId"].asInt(), kHall);
  // The request names the room the player sits in, 2032, and not the 2031 of the stored record.
  EXPECT_EQ(sent[0]["roomId"].asInt(), 2032);
  // A successful check without a record keeps the stored one, whereas the same answer to
  // surpass_get_info clears it. Merging the two handlers would break one of these rules.
  EXPECT_EQ(surpass().getSurpassGameInfo()["surpassStatus"].asInt(), 2);
  EXPECT_EQ(lastEvent(events_, EVENT_RESPONSE_SURPASS_CHECK)["code"].asInt(), 200);
}

TEST_F(SurpassManagerTest, SigningUpRunsTheDuelAndRefusingMarksItRefused) {
  connect();
  // Signing up and refusing share one message and differ only in "agree". The responder returns a
  // record for a yes only, so the refusal below has to set its status without help from the
  // server.
  server_->respond("surpass_sign_up", [](const Value& request) -> std::optional<Value> {
    if (request["agree"].asBool(false)) return Value::map({{"code", 200}, {"info", runningRecord()}});
    return Value::map({{"code", 200}});
  });
  ASSERT_TRUE(surpass().requestSurpassSignUp());
  ASSERT_TRUE(peer_.until(events_.heard(EVENT_RESPONSE_SURPASS_SIGN_UP, 1)));
  EXPECT_EQ(requests("surpass_sign_up").at(0)["agree"].asBool(false), true);
  EXPECT_TRUE(surpass().isInSurpassGame());
  EXPECT_EQ(lastEvent(events_, EVENT_RESPONSE_SURPASS_SIGN_UP)["code"].asInt(), 200);

  // A refusal with nothing stored leaves a record that only says "refused".
  surpass().setSurpassGameInfo(Value());
  ASSERT_TRUE(surpass().requestSurpassRefuse());
  ASSERT_TRUE(peer_.until(events_.heard(EVENT_RESPONSE_SURPASS_REFUSE, 1)));
  EXPECT_EQ(surpass().getSurpassGameInfo(), Value::map({{"surpassStatus", -1}}));

  // A failed refusal leaves the status as it was.
  Value invited = runningRecord();
  invited.set("surpassStatus", 1);
  surpass().setSurpassGameInfo(invited);
  // Replaces the responder above, so the next refusal fails and the invitation has to stay at
  // status 1.
  answer("surpass_sign_up", Value::map({{"code", 500}}));
  ASSERT_TRUE(surpass().requestSurpassRefuse());
  ASSERT_TRUE(peer_.until(events_.heard(EVENT_RESPONSE_SURPASS_REFUSE, 2)));
  EXPECT_EQ(lastEvent(events_, EVENT_RESPONSE_SURPASS_REFUSE)["code"].asInt(), 500);
  EXPECT_EQ(surpass().getSurpassGameInfo()["surpassStatus"].asInt(), 1);
}

TEST_F(SurpassManagerTest, AnEndPushClosesTheDuelAndAnnouncesTheWinnerWithThePrize) {
  // The player's own name is read from the store when the player wins, so it is set before the
  // pushes.
  setValue(kNickname, "阿明");
  connect();
  // Nothing in the fixture registers the push listener; without this call the wait for the event
  // below would time out.
  surpass().initPublishListener();
  struct Case {
    std::int64_t winFlg;
    const char* winner;  // nullptr: no marquee line
  };
  // The sign picks the name: 1 is the player's nickname, -1 the robot's name from the record, and
  // 0 closes the duel without a line.
  const Case cases[] = {{0, nullptr}, {1, "阿明"}, {-1, "小龙"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.winFlg);
    marquee_.clear();
    // Each case needs a fresh running record, since the push before it has left status 3.
    surpass().setSurpassGameInfo(runningRecord());
    const std::size_t before = events_.count(EVENT_ON_SURPASS_INFO);
    server_->push("on_surpass_info",
                  Value::map({{"myWinCnt", 4}, {"robotWinCnt", 1}, {"winFlg", c.winFlg}, {"endFlg", true}}));
    ASSERT_TRUE(peer_.until(events_.heard(EVENT_ON_SURPASS_INFO, before + 1)));
    const Value& record = surpass().getSurpassGameInfo();
    EXPECT_EQ(record["surpassStatus"].asInt(), 3);
    EXPECT_EQ(record["myWinCnt"].asInt(), 4);
    EXPECT_EQ(record["robotWinCnt"].asInt(), 1);
    // The push does not carry the hall, so finding it here shows that the push is merged into the
    // record and does not replace it.
    EXPECT_EQ(record["hallId"].asInt(), kHall);
    EXPECT_EQ(lastEvent(events_, EVENT_ON_SURPASS_INFO)["data"]["winFlg"].asInt(), c.winFlg);
    if (c.winner) {
      ASSERT_EQ(marquee_.size(), 1u);
      EXPECT_EQ(marquee_[0].first, c.winner);
      // The prize comes from the stored item's name; the push does not mention it.
      EXPECT_EQ(marquee_[0].second, "话费券");
    } else {
      EXPECT_TRUE(marquee_.empty());
    }
  }
}

TEST_F(SurpassManagerTest, AProgressPushWithoutARecordMakesOneOfTheCountsOnly) {
  connect();
  surpass().initPublishListener();
  server_->push("on_surpass_info",
                Value::map({{"myWinCnt", 2}, {"robotWinCnt", 3}, {"winFlg", 0}, {"robotStatus", -1}}));
  ASSERT_TRUE(peer_.until(events_.heard(EVENT_ON_SURPASS_INFO, 1)));
  // Only the two counts and the win flag are stored. robotStatus is missing from the record but
  // still reaches the listeners through the event, and without endFlg no status is set.
  EXPECT_EQ(surpass().getSurpassGameInfo(), Value::map({{"myWinCnt", 2}, {"robotWinCnt", 3}, {"winFlg", 0}}));
  EXPECT_EQ(lastEvent(events_, EVENT_ON_SURPASS_INFO)["data"]["robotStatus"].asInt(), -1);
  EXPECT_TRUE(marquee_.empty());

  // A push of the wrong form is refused whole.
  surpass().onPublishSurpassInfo(Value::map({{"myWinCnt", "lots"}, {"endFlg", true}}));
  EXPECT_EQ(surpass().getSurpassGameInfo()["myWinCnt"].asInt(), 2);
  EXPECT_FALSE(surpass().getSurpassGameInfo().has("surpassStatus"));
  EXPECT_EQ(events_.count(EVENT_ON_SURPASS_INFO), 1u);
}

TEST_F(SurpassManagerTest, TheDebugRequestsAskForTheRecordAgainWhateverTheirAnswer) {
  connect();
  // One request is answered with a failure and the other with success, to show that the follow-up
  // does not depend on the code.
  answer("surpass_clear", Value::map({{"code", 500}}));
  answer("surpass_set_activie_day", Value::map({{"code", 200}}));
  answer("surpass_get_info", Value::map({{"code", 200}, {"info", runningRecord()}}));
  ASSERT_TRUE(surpass().requestClearSurpassInfo());
  // The test never asks for the info itself: the event it waits for belongs to the request the
  // manager sends after the debug answer.
  ASSERT_TRUE(peer_.until(events_.heard(EVENT_RESPONSE_SURPASS_GET_INFO, 1)));
  ASSERT_TRUE(surpass().requestSetActivieDay(7));
  ASSERT_TRUE(peer_.until(events_.heard(EVENT_RESPONSE_SURPASS_GET_INFO, 2)));
  EXPECT_EQ(requests("surpass_set_activie_day").at(0)["count"].asInt(), 7);
  // Exactly one follow-up for each of the two debug requests.
  EXPECT_EQ(server_->count("surpass_get_info"), 2u);
}

TEST_F(SurpassManagerTest, ARequestTheSocketRefusesAnswersItsReason) {
  // connect() is left out here, so the socket turns the request down and the manager has to hand
  // its reason back unchanged.
  const SendAnswer a = surpass().requestSurpassGetInfo();
  EXPECT_FALSE(a.sent);
  EXPECT_EQ(a.reason, SocketClient::kNotConnected);
}

}  // namespace
}  // namespace mj
