/*
 * Drives the treasure manager through a scripted peer server and reads the result back from its
 * boxes and its events. A test first connects, then scripts the answer for a request name, sends
 * the request and pumps the peer until the matching event has been heard a given number of times.
 * That number counts from the start of the test, so it rises with each answer. Most tests start
 * from the same four boxes, whose levels, progress and card states are chosen so that neighbouring
 * rules give different results.
 */
#include <gtest/gtest.h>

#include "DailyTestSupport.h"
#include "app/configs/EventConfig.h"
#include "app/models/treasure/TreasureManager.h"

namespace mj {
namespace {

using dailytest::DailyTest;
using dailytest::EventRecorder;
using dailytest::kNow;

// Status 0 is a card still to be drawn and 1 a drawn one. The default id and count serve tests
// that look only at position or status; a test that must tell new cards from old ones passes its
// own.
Value card(std::int64_t pos, std::int64_t status, std::int64_t id = 101, std::int64_t count = 500) {
  return Value::map({{"pos", pos}, {"status", status}, {"id", id}, {"count", count}});
}

// The name is built from the level, so box 1 is called "宝箱1". Progress and target are passed
// separately because a box with target 0 must not count as full although 0 has reached 0.
Value box(std::int64_t level, Value roomLevels, std::int64_t progress, std::int64_t maxProgress, Value cards) {
  return Value::map({{"level", level},
                     {"name", "宝箱" + std::to_string(level)},
                     {"desc", "初级场"},
                     {"roomLevels", std::move(roomLevels)},
                     {"progress", progress},
                     {"maxProgress", maxProgress},
                     {"drawItems", std::move(cards)}});
}

// Four boxes: 1 filling, 2 full, 3 with no target, 4 full with one card left.
Value fourBoxes() {
  // The cards of boxes 1 and 4 are listed out of position order (3, 1, 2 and 2, 3, 1), so keeping
  // the order of the answer would show. Room level 2 stands in both box 1 and box 4, which makes
  // the first-match rule visible.
  return Value::list({
      box(1, Value::list({1, 2}), 2, 5, Value::list({card(3, 0), card(1, 0), card(2, 0)})),
      box(2, Value::list({3}), 6, 6, Value::list({card(1, 1), card(2, 0), card(3, 0)})),
      box(3, Value::list({4, 5}), 0, 0, Value::list({card(1, 0), card(2, 0), card(3, 0)})),
      box(4, Value::list({2, 6}), 8, 8, Value::list({card(2, 1), card(3, 0), card(1, 1)})),
  });
}

class TreasureManagerTest : public DailyTest {
 protected:
  TreasureManager& treasure() { return gMgr().getTreasureManager(); }
  // May be called again in one test to replace the boxes. An ASSERT that fails in here leaves only
  // this helper, not the calling test.
  void loadBoxes(Value list = fourBoxes()) {
    answer("seat_treasure_get_info", Value::map({{"code", 200}, {"boxList", std::move(list)}}));
    // The count is taken before the request, so the wait below needs one event more than those
    // already heard and an earlier answer cannot satisfy it.
    const std::size_t before = events_.count(TreasureManager::kEventResponseTreasureInfo);
    ASSERT_TRUE(treasure().requestTreasureInfo());
    ASSERT_TRUE(peer_.until(events_.heard(TreasureManager::kEventResponseTreasureInfo, before + 1)));
  }
  // Leaves every request of `name` unanswered.
  void hold(const std::string& name) {
    // An empty optional makes the server send nothing back, which keeps the manager's pending mark
    // set until something else lifts it.
    server_->respond(name, [](const Value&) -> std::optional<Value> { return std::nullopt; });
  }
  EventRecorder events_{TreasureManager::kEventResponseTreasureInfo, TreasureManager::kEventResponseRefreshTreasureInfo,
                        TreasureManager::kEventResponseGetTreasureAward, TreasureManager::kEventOnTreasureChestInfo};
};

TEST_F(TreasureManagerTest, TheInfoAnswerRebuildsTheBoxesWithTheirCardsInPositionOrder) {
  connect();
  loadBoxes();
  EXPECT_EQ(requests("seat_treasure_get_info").at(0)["uid"].asInt(), dailytest::kUidOfPlayer);
  // The whole map is compared, so the event may carry the code and nothing more; listeners fetch
  // the boxes from the manager.
  EXPECT_EQ(lastEvent(events_, TreasureManager::kEventResponseTreasureInfo), Value::map({{"code", 200}}));
  // A successful answer leaves a mark in the day's store, which the once-a-day check relies on.
  EXPECT_TRUE(getTodayValue(TreasureManager::kTodayGotTreasureInfo).truthy());
  const Value& first = treasure().getTreasureInfoById(1);
  ASSERT_EQ(first["drawItems"].size(), 3u);
  for (std::int64_t i = 0; i < 3; ++i) EXPECT_EQ(first["drawItems"][i]["pos"].asInt(), i + 1);
  EXPECT_EQ(first["name"].asString(), "宝箱1");
  // Box 4 arrives as positions 2, 3, 1 with statuses 1, 0, 1. Sorted, index 1 is position 2 with
  // status 1; unsorted it would be position 3 with status 0.
  EXPECT_EQ(treasure().getTreasureInfoById(4)["drawItems"][1]["status"].asInt(), 1);

  // A later answer drops the boxes it does not list.
  loadBoxes(Value::list({box(2, Value::list({3}), 1, 6, Value::list({card(1, 0)}))}));
  EXPECT_TRUE(treasure().getTreasureInfoById(1).isAbsent());
  EXPECT_TRUE(treasure().getTreasureInfoById(4).isAbsent());
  EXPECT_EQ(treasure().getTreasureInfoById(2)["progress"].asInt(), 1);
}

TEST_F(TreasureManagerTest, AFailedOrMalformedInfoAnswerChangesNothing) {
  connect();
  loadBoxes();
  // The first load has set the day's mark. It is cleared here so that the checks below can tell
  // whether a bad answer sets it again.
  today_->testClear();
  // The empty list would wipe the boxes if it were taken over in spite of the code.
  answer("seat_treasure_get_info", Value::map({{"code", 500}, {"boxList", Value::list()}}));
  ASSERT_TRUE(treasure().requestTreasureInfo());
  // A failure is announced too, with the server's code, so a waiting listener is released. This is
  // the second event because loading the boxes sent the first.
  ASSERT_TRUE(peer_.until(events_.heard(TreasureManager::kEventResponseTreasureInfo, 2)));
  EXPECT_EQ(lastEvent(events_, TreasureManager::kEventResponseTreasureInfo)["code"].asInt(), 500);
  EXPECT_FALSE(treasure().getTreasureInfoById(1).isAbsent());
  EXPECT_FALSE(getTodayValue(TreasureManager::kTodayGotTreasureInfo).truthy());

  // A box without a level spoils the whole answer: nothing is half taken over.
  Value bad = fourBoxes();
  // Index 2 is box 3. Box 1 stands before it and gets progress 4, so a takeover box by box would
  // have stored the 4 before meeting the broken entry.
  bad.mutableItems()[2].erase("level");
  bad.mutableItems()[0].set("progress", 4);
  answer("seat_treasure_get_info", Value::map({{"code", 200}, {"boxList", bad}}));
  ASSERT_TRUE(treasure().requestTreasureInfo());
  ASSERT_TRUE(peer_.until(events_.heard(TreasureManager::kEventResponseTreasureInfo, 3)));
  // Still the 2 of the first load. The answer's code was 200, so the shape of the list alone is
  // enough to refuse it.
  EXPECT_EQ(treasure().getTreasureInfoById(1)["progress"].asInt(), 2);
  EXPECT_FALSE(getTodayValue(TreasureManager::kTodayGotTreasureInfo).truthy());
}

TEST_F(TreasureManagerTest, DrawingNoticesAndTheLastCardFollowTheBoxes) {
  connect();
  loadBoxes();
  struct Case {
    std::int64_t level;
    bool canGet;
    bool last;
    bool notice;
    const char* text;
  };
  // Box 1 stands at 2 of 5, so its text asks for 5 - 2 = 3 more games. Box 2 is full with two
  // cards left, box 4 is full with only position 3 left, which makes it the last award.
  const Case cases[] = {
      {1, false, false, true, "再打3局就可以抽奖\n要加油哦~"},
      {2, true, false, false, ""},
      {3, false, false, false, ""},  // no target: never drawn, no notice
      {4, true, true, false, ""},
      {5, false, false, false, ""},  // no such box
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    EXPECT_EQ(treasure().isCanGetAward(c.level), c.canGet);
    EXPECT_EQ(treasure().isLastAward(c.level), c.last);
    const auto [shown, text] = treasure().getNoticeInfo(c.level);
    EXPECT_EQ(shown, c.notice);
    EXPECT_EQ(text, c.text);
  }
  // After the first draw ever no box shows the notice.
  setValue(TreasureManager::kTreasureDrawCount, 1);
  EXPECT_FALSE(treasure().getNoticeInfo(1).first);
}

TEST_F(TreasureManagerTest, TheTablesBoxIsTheFirstWhoseRoomLevelsHoldTheRoom) {
  connect();
  // Neither boxes nor a table exist yet. The next check has boxes but still no table, and both
  // give an empty optional; the room id is then 0.
  EXPECT_FALSE(treasure().getRoomBoxLevel());
  loadBoxes();
  EXPECT_FALSE(treasure().getRoomBoxLevel());
  EXPECT_EQ(treasure().getCurRoomId(), 0);
  struct Case {
    std::int64_t roomLevel;
    std::optional<std::int64_t> box;
  };
  // Room level 2 is listed by boxes 1 and 4 and goes to box 1, the first of them. Level 6 is
  // listed only by box 4, and level 7 by none, so no box results.
  const Case cases[] = {{1, 1}, {2, 1}, {3, 2}, {5, 3}, {6, 4}, {7, std::nullopt}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.roomLevel);
    // The second argument is the room id: room level 3 sits in room 2033, which is what the
    // manager must report as the current room.
    sitIn(203, 2030 + c.roomLevel, c.roomLevel);
    EXPECT_EQ(treasure().getRoomBoxLevel(), c.box);
    EXPECT_EQ(treasure().getCurRoomId(), 2030 + c.roomLevel);
  }
  room_.reset();
  EXPECT_FALSE(treasure().getRoomBoxLevel());
}

TEST_F(TreasureManagerTest, ARequestWaitsForItsAnswerUntilASocketLossOrADisconnectingHttpFailure) {
  connect();
  hold("seat_treasure_get_info");
  hold("seat_treasure_refresh");
  ASSERT_TRUE(treasure().requestTreasureInfo());
  // All three requests are made while the list is built, before the loop body runs. A pending info
  // request holds back the refresh and the draw as well as a second info request.
  for (SendAnswer a : {treasure().requestTreasureInfo(), treasure().requestRefreshTreasureInfo(1),
                       treasure().requestGetTreasureAward(1, 1)}) {
    EXPECT_FALSE(a.sent);
    EXPECT_EQ(a.reason, kReasonPending);
  }
  // An HTTP failure that does not ask for a disconnect lifts nothing.
  sendMsg(EVENT_HTTP_REQUEST_FAIL, Value::map({{"needDisconnect", false}}));
  EXPECT_TRUE(treasure().isInfoPending());
  sendMsg(EVENT_HTTP_REQUEST_FAIL, Value::map({{"needDisconnect", true}}));
  EXPECT_FALSE(treasure().isInfoPending());

  // Refresh and draw share one mark, so either of them blocks the other, also for a different box.
  ASSERT_TRUE(treasure().requestRefreshTreasureInfo(1));
  EXPECT_EQ(treasure().requestGetTreasureAward(1, 2).reason, kReasonPending);
  EXPECT_EQ(treasure().requestRefreshTreasureInfo(2).reason, kReasonPending);
  // The info request has a mark of its own.
  ASSERT_TRUE(treasure().requestTreasureInfo());
  // Two, because the repeated info request was refused before it reached the server. Waiting for
  // the arrival makes sure the request is really under way when the connection is closed.
  ASSERT_TRUE(peer_.until([&] { return server_->count("seat_treasure_get_info") == 2; }));

  server_->closeClient();
  // The loss of the socket lifts both marks, whereas the HTTP failure above was tried with the
  // info mark only.
  ASSERT_TRUE(peer_.until([&] { return !treasure().isInfoPending() && !treasure().isActionPending(); }));
  // Refused by the socket (no connection now): the mark stays until the next loss.
  const SendAnswer refused = treasure().requestTreasureInfo();
  EXPECT_FALSE(refused.sent);
  EXPECT_EQ(refused.reason, SocketClient::kNotConnected);
  // The reason is now the pending mark and not the missing connection, so the mark is looked at
  // first.
  EXPECT_EQ(treasure().requestTreasureInfo().reason, kReasonPending);
}

TEST_F(TreasureManagerTest, ARefreshDealsNewCardsAndKeepsTheProgress) {
  connect();
  loadBoxes();
  // The cards come as positions 2, 1, 3 and must be sorted like those of the info answer: index 0
  // becomes position 1 with count 900, index 1 position 2 with id 201.
  answer("seat_treasure_refresh",
         Value::map({{"code", 200},
                     {"drawItems", Value::list({card(2, 0, 201, 5), card(1, 0, 101, 900), card(3, 0, 101, 100)})},
                     {"refreshItem", Value::map({{"id", 201}, {"count", 10}})}}));
  ASSERT_TRUE(treasure().requestRefreshTreasureInfo(1));
  ASSERT_TRUE(peer_.until(events_.heard(TreasureManager::kEventResponseRefreshTreasureInfo, 1)));
  // The answer names no box. The level in the event comes from the request, so the manager has to
  // remember it until the answer is in.
  EXPECT_EQ(lastEvent(events_, TreasureManager::kEventResponseRefreshTreasureInfo),
            Value::map({{"code", 200}, {"boxLevel", 1}}));
  const auto sent = requests("seat_treasure_refresh");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0]["level"].asInt(), 1);
  EXPECT_EQ(sent[0]["uid"].asInt(), dailytest::kUidOfPlayer);
  const Value& refreshed = treasure().getTreasureInfoById(1);
  EXPECT_EQ(refreshed["drawItems"][0]["count"].asInt(), 900);
  EXPECT_EQ(refreshed["drawItems"][1]["id"].asInt(), 201);
  EXPECT_EQ(refreshed["refreshItem"]["count"].asInt(), 10);
  // The answer holds no progress, so the stored 2 has to survive the new cards.
  EXPECT_EQ(refreshed["progress"].asInt(), 2);

  // The refused answer still carries a card, with the default count 500. The 900 found afterwards
  // shows that it was not taken over.
  answer("seat_treasure_refresh", Value::map({{"code", 2040}, {"drawItems", Value::list({card(1, 1)})}}));
  ASSERT_TRUE(treasure().requestRefreshTreasureInfo(1));
  ASSERT_TRUE(peer_.until(events_.heard(TreasureManager::kEventResponseRefreshTreasureInfo, 2)));
  EXPECT_EQ(lastEvent(events_, TreasureManager::kEventResponseRefreshTreasureInfo)["code"].asInt(), 2040);
  EXPECT_EQ(treasure().getTreasureInfoById(1)["drawItems"][0]["count"].asInt(), 900);
}

TEST_F(TreasureManagerTest, ADrawTurnsTheCardCountsTheDrawAndAFailureCountsNothing) {
  connect();
  loadBoxes();
  const Value won = Value::list({card(2, 1, 201, 5)});
  // Box 2 goes from 6 of 6 to 0 of 6, and positions 1 and 2 are now drawn. The cards are again out
  // of order, so the award path has to sort them too.
  answer("seat_treasure_award", Value::map({{"code", 200},
                                            {"drawItems", Value::list({card(3, 0), card(2, 1, 201, 5), card(1, 1)})},
                                            {"progress", 0},
                                            {"maxProgress", 6},
                                            {"items", won}}));
  ASSERT_TRUE(treasure().requestGetTreasureAward(2, 2));
  ASSERT_TRUE(peer_.until(events_.heard(TreasureManager::kEventResponseGetTreasureAward, 1)));
  const Value event = lastEvent(events_, TreasureManager::kEventResponseGetTreasureAward);
  EXPECT_EQ(event["code"].asInt(), 200);
  EXPECT_EQ(event["boxLevel"].asInt(), 2);
  EXPECT_EQ(event["awardIndex"].asInt(), 2);
  // The server's answer is handed on whole under "data", which is where a listener finds the items
  // won.
  EXPECT_EQ(event["data"]["items"], won);
  EXPECT_EQ(requests("seat_treasure_award").at(0)["awardIndex"].asInt(), 2);
  const Value& drawn = treasure().getTreasureInfoById(2);
  EXPECT_EQ(drawn["drawItems"][0]["pos"].asInt(), 1);
  EXPECT_EQ(drawn["drawItems"][2]["status"].asInt(), 0);
  EXPECT_EQ(drawn["progress"].asInt(), 0);
  EXPECT_FALSE(treasure().isCanGetAward(2));
  // The last award depends on the cards alone: one undrawn card is left, although the empty
  // progress forbids a draw at present.
  EXPECT_TRUE(treasure().isLastAward(2));
  EXPECT_EQ(getValue(TreasureManager::kTreasureDrawCount).asInt(), 1);

  // Box 4 is full, so the request may go out; the refusal must leave its progress at 8 and the
  // draw count at 1.
  answer("seat_treasure_award", Value::map({{"code", 1008}}));
  ASSERT_TRUE(treasure().requestGetTreasureAward(4, 3));
  ASSERT_TRUE(peer_.until(events_.heard(TreasureManager::kEventResponseGetTreasureAward, 2)));
  EXPECT_EQ(lastEvent(events_, TreasureManager::kEventResponseGetTreasureAward)["code"].asInt(), 1008);
  EXPECT_EQ(treasure().getTreasureInfoById(4)["progress"].asInt(), 8);
  EXPECT_EQ(getValue(TreasureManager::kTreasureDrawCount).asInt(), 1);
}

TEST_F(TreasureManagerTest, TheProgressPushMovesKnownBoxesAndIsAlwaysPassedOn) {
  connect();
  // Pushes need this registration. The other tests do without it because they use only answers to
  // their own requests.
  treasure().initPublishListener();
  loadBoxes();
  // Level 1 is stored and moves from 2 of 5 to 5 of 5, which makes it drawable. Level 9 is unknown
  // and must not create a box, since a push has neither cards nor room levels.
  const Value push =
      Value::map({{"boxInfoList", Value::list({Value::map({{"level", 1}, {"progress", 5}, {"maxProgress", 5}}),
                                               Value::map({{"level", 9}, {"progress", 1}, {"maxProgress", 3}})})}});
  server_->push("on_seat_treasure_update_status", push);
  ASSERT_TRUE(peer_.until(events_.heard(TreasureManager::kEventOnTreasureChestInfo, 1)));
  EXPECT_TRUE(treasure().isCanGetAward(1));
  EXPECT_TRUE(treasure().getTreasureInfoById(9).isAbsent());
  EXPECT_EQ(lastEvent(events_, TreasureManager::kEventOnTreasureChestInfo)["data"], push);

  // A push for a level that is not stored changes nothing but is still passed on.
  const Value other =
      Value::map({{"boxInfoList", Value::list({Value::map({{"level", 3}, {"progress", 1}, {"maxProgress", 2}})})}});
  // The reload leaves only box 1, so level 3 of the push is now unknown, and box 1 must keep its
  // progress 0.
  loadBoxes(Value::list({box(1, Value::list({1}), 0, 5, Value::list())}));
  server_->push("on_seat_treasure_update_status", other);
  ASSERT_TRUE(peer_.until(events_.heard(TreasureManager::kEventOnTreasureChestInfo, 2)));
  EXPECT_TRUE(treasure().getTreasureInfoById(3).isAbsent());
  EXPECT_EQ(treasure().getTreasureInfoById(1)["progress"].asInt(), 0);
}

TEST_F(TreasureManagerTest, TheBoxesAreAskedForOncePerDayAndAgainAfterMidnight) {
  connect();
  // One scripted answer serves each later request of this name until it is replaced; this test
  // relies on it three times.
  answer("seat_treasure_get_info", Value::map({{"code", 200}, {"boxList", fourBoxes()}}));
  EXPECT_TRUE(treasure().checkForChangeDay());
  ASSERT_TRUE(peer_.until(events_.heard(TreasureManager::kEventResponseTreasureInfo, 1)));
  // False means that nothing was sent, because the answer has set the day's mark. The frames below
  // give a request sent by mistake the time to reach the server before it is counted.
  EXPECT_FALSE(treasure().checkForChangeDay());
  frames(2);
  EXPECT_EQ(server_->count("seat_treasure_get_info"), 1u);

  // 06:13 in UTC+8 now; 18 hours on it is past midnight and the day store no longer holds it.
  setDeviceNow(kNow + 18 * 3600);
  EXPECT_TRUE(treasure().checkForChangeDay());
  ASSERT_TRUE(peer_.until(events_.heard(TreasureManager::kEventResponseTreasureInfo, 2)));
  EXPECT_EQ(server_->count("seat_treasure_get_info"), 2u);

  // The change of day asks by itself.
  sendMsg(EVENT_CHANGE_DAY, Value());
  // The second answer has set the mark for the new day, so a third answer shows that the event is
  // not held back by it.
  ASSERT_TRUE(peer_.until(events_.heard(TreasureManager::kEventResponseTreasureInfo, 3)));
}

}  // namespace
}  // namespace mj
