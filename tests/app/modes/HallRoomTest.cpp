// The hall and room catalogues: display orders, the home list and its quick-start hall, the
// online counts, room choice by balance, the server's room rows and the request limits.

#include <gtest/gtest.h>

#include "app/modes/ModesTestSupport.h"
#include "app/network/NetCode.h"
#include "app/utils/UmengConfig.h"

namespace mj::modestest {
namespace {

class HallRoomTest : public ModesTest {
 protected:
  // Asks the hall manager anew each time, so the result shows whether it rebuilt its home list or
  // kept it.
  std::vector<std::int64_t> homeIds() {
    std::vector<std::int64_t> ids;
    for (const auto& h : halls().getShowOnlineHallDataAtHome()) ids.push_back(h->id);
    return ids;
  }
  // Replaces the whole stored dictionary, so the given hall is the only one with any entries.
  void enterTimes(std::int64_t hall, int times) {
    Value dict = Value::map({{std::to_string(hall), Value::map({{"hallId", hall}, {"count", times}})}});
    setValue(kHallEnterInfoDict, dict);
  }
  // Plays the server's part: the request is completed by hand with the given JSON, and nothing is
  // answered until a test calls this.
  void answer(const std::shared_ptr<RequestBase>& r, const std::string& text) { r->complete(json(text)); }
};

TEST_F(HallRoomTest, DisplayOrdersFollowPriority) {
  EXPECT_EQ(halls().getShowOnlineHallIdList(), (std::vector<std::int64_t>{203, 206, 202, 204, 201, 205}));
  EXPECT_EQ(halls().getShowSingleHallIdList(), (std::vector<std::int64_t>{103, 106, 102, 101, 105}));
  ASSERT_TRUE(halls().getHallWithId(904));
  // Hall 904 can be looked up although neither display list has it: being in the catalogue does
  // not mean being shown.
  EXPECT_TRUE(halls().getHallWithId(904)->isSingle);
  EXPECT_FALSE(halls().getHallWithId(999));
}

TEST_F(HallRoomTest, TheHomeListHonoursTheSingleHallParametersAndTheMostEnteredHall) {
  // The sign and the text form of the parameter do not matter: "-204" shows hall 204. With the A/B
  // test on, the uid decides and showSingle does not, so odd 1000007 gets the single hall with the
  // switch off and even 1000008 the full list with it on. A number that is no shown hall empties
  // the list, while a non-number keeps it full.
  struct Case {
    const char* name;
    Value hallParam;
    bool showSingle;
    bool needAb;
    std::int64_t uid;
    std::vector<std::int64_t> expected;
  } cases[] = {
      {"no parameter", Value(), false, false, kOwnUid, {203, 206, 202, 204, 201, 205}},
      {"single hall", Value("-204"), true, false, kOwnUid, {204}},
      {"single hall switched off", Value(204), false, false, kOwnUid, {203, 206, 202, 204, 201, 205}},
      {"A/B odd uid", Value(204), false, true, 1000007, {204}},
      {"A/B even uid", Value(204), true, true, 1000008, {203, 206, 202, 204, 201, 205}},
      {"not a shown hall", Value(999), true, false, kOwnUid, {}},
      {"not a number", Value("x"), true, false, kOwnUid, {203, 206, 202, 204, 201, 205}},
  };
  for (const Case& c : cases) {
    // The manager is dropped for each case so that its home list is made from this case's
    // parameters and not kept from the last one.
    gMgr().clearManager(ManagerPath::kHallManager);
    params_[std::string(kConfigHomeShowHallId)] = c.hallParam;
    switches_[std::string(kConfigHomeIsShowSingleHall)] = c.showSingle;
    switches_[std::string(kConfigHomeIsNeedAb)] = c.needAb;
    setValue(kUid, Value(c.uid));
    EXPECT_EQ(homeIds(), c.expected) << c.name;
  }
}

TEST_F(HallRoomTest, AHallEnteredSixTimesMovesToTheLastHomeButton) {
  enterTimes(201, 5);
  EXPECT_EQ(homeIds(), (std::vector<std::int64_t>{203, 206, 202, 204, 201, 205}));
  // Six entries are the threshold; five left the order alone. Hall 201 moves from fifth to third
  // place and the halls it passes shift back by one. No manager is cleared here, so the new count
  // itself causes the rebuild.
  enterTimes(201, 6);
  EXPECT_EQ(homeIds(), (std::vector<std::int64_t>{203, 206, 201, 202, 204, 205})) << "rebuilt when the counts change";
  EXPECT_EQ(online().getEnterMostHall(), 201);
}

TEST_F(HallRoomTest, QuickStartPlaysTheLastShownHallElseTheFirstHomeHall) {
  // Hall 999 with the single-hall switch on gives an empty home list, which forces the fallback to
  // 203, the first hall in display order.
  params_[std::string(kConfigHomeShowHallId)] = Value(999);
  switches_[std::string(kConfigHomeIsShowSingleHall)] = true;
  EXPECT_EQ(halls().getHomeQuickStartHallId(), 203) << "empty home list, no last hall";
  online().setLateHallId(205);
  EXPECT_EQ(halls().getHomeQuickStartHallId(), 205);
  online().setLateHallId(903);
  EXPECT_EQ(halls().getHomeQuickStartHallId(), 203) << "a last hall that is not shown is ignored";
  // The home list has to be made again for the new parameter. The last hall is kept by another
  // manager and is still 903, which is again passed over.
  gMgr().clearManager(ManagerPath::kHallManager);
  params_[std::string(kConfigHomeShowHallId)] = Value(206);
  EXPECT_EQ(halls().getHomeQuickStartHallId(), 206) << "the one home hall";
}

TEST_F(HallRoomTest, GuideWordsTakeTheRankedMatchSloganWhereAMatchCoversTheHall) {
  EXPECT_EQ(halls().getHallGuideWordArr(), (std::vector<std::string>{"最火爆", "正宗川麻", "易上手"}));
  // The match covers 206 as well, but its word stays the same; only the first word changes.
  rankmatchHalls_ = {203, 206};
  EXPECT_EQ(halls().getHallGuideWordArr(), (std::vector<std::string>{"赢话费", "正宗川麻", "易上手"}))
      << "only a hall that asks for it takes the slogan";
}

TEST_F(HallRoomTest, OnlineCountsPutTheLeadingHallsFirst) {
  EXPECT_EQ(halls().getHotHall(), 203) << "no counts yet";
  ASSERT_TRUE(halls().requestHallOnlineNum(kOwnUid).sent);
  // The recorder starts after the request has gone out and before it is answered, so it counts
  // answers.
  BusRecorder events({EVENT_RESPONSE_HALL_ONLINE_NUM});
  answer(lastSent(EVENT_RESPONSE_HALL_ONLINE_NUM),
         R"({"code":200,"halls":[{"hall":205,"number":900},{"hall":203,"number":100},{"hall":206,"number":300}]})");
  const auto& list = halls().getHallOnlineNumList();
  ASSERT_EQ(list.size(), 3u);
  // Halls 206 and 203 come first, ordered by their counts of 300 and 100. Hall 205 follows them in
  // spite of its 900, and for the same reason is not the hot hall.
  EXPECT_EQ(list[0].hall, 206);
  EXPECT_EQ(list[1].hall, 203);
  EXPECT_EQ(list[2].hall, 205);
  EXPECT_EQ(halls().getHotHall(), 206) << "the busiest of the leading halls, not the busiest hall";
  EXPECT_EQ(halls().getHallOnlineNum(205), 900);
  EXPECT_EQ(halls().getHallOnlineNum(201), 0);
  ASSERT_EQ(events.of(EVENT_RESPONSE_HALL_ONLINE_NUM).size(), 1u);
  EXPECT_EQ(events.of(EVENT_RESPONSE_HALL_ONLINE_NUM)[0]["code"], Value(200));

  halls().requestHallOnlineNum(kOwnUid);
  answer(lastSent(EVENT_RESPONSE_HALL_ONLINE_NUM), R"({"code":500})");
  EXPECT_TRUE(halls().getHallOnlineNumList().empty()) << "a failed answer leaves no counts";
  EXPECT_EQ(halls().getHotHall(), 203) << "a failed answer falls back";
  const std::size_t before = sent_.size();
  halls().requestHallOnlineNum(kOwnUid, true);
  EXPECT_EQ(sent_.size(), before) << "a refresh sends nothing";
  // The three events are the good answer, the failed one and the refresh. The refresh sends no
  // request but still tells its listeners.
  EXPECT_EQ(events.of(EVENT_RESPONSE_HALL_ONLINE_NUM).size(), 3u);
}

TEST_F(HallRoomTest, RoomChoiceByBalance) {
  struct Case {
    std::int64_t gold;
    std::optional<std::int64_t> room;
  } cases[] = {{60000, 10104}, {500, std::nullopt}, {1000, 10101}, {50001, 10104}, {10000000, 10106}};
  for (const Case& c : cases) {
    auto room = rooms().getRoomWithHallIdAndGold(101, c.gold);
    EXPECT_EQ(room ? std::optional<std::int64_t>(room->roomId) : std::nullopt, c.room) << c.gold;
  }
  // A new player's first room: the lowest whose range holds the balance.
  struct Lowest {
    std::int64_t hall;
    std::optional<std::int64_t> gold;
    std::optional<std::int64_t> room;
  } lowest[] = {{101, 60000, 10102},
                {101, 1000, 10101},
                {101, 500, std::nullopt},
                {101, 10000000, 10105},
                {101, std::nullopt, std::nullopt}};
  for (const Lowest& c : lowest) {
    auto room = rooms().getLowestRoomWithHallIdAndGold(c.hall, c.gold);
    EXPECT_EQ(room ? std::optional<std::int64_t>(room->roomId) : std::nullopt, c.room)
        << c.hall << " " << c.gold.value_or(-1);
    // Whenever a lowest room exists the highest-room search must find one too, at the same level
    // or above, since both look for ranges that hold the balance.
    if (room) {
      EXPECT_EQ(room->statusWithGold(*c.gold), 0) << "the room admits the balance";
      auto highest = rooms().getRoomWithHallIdAndGold(c.hall, c.gold);
      ASSERT_TRUE(highest);
      EXPECT_LE(room->roomLevel, highest->roomLevel);
    }
  }
  // From room 10101 the search goes past the next room up and gives 10104 for 40000.
  EXPECT_EQ(rooms().getFindUpRoomData(101, 10101, 40000)->roomId, 10104);
  EXPECT_EQ(rooms().getMinRoomWithHallId(101)->roomId, 10101);
  EXPECT_EQ(rooms().getMaxRoomWithHallId(101)->roomId, 10106);
  EXPECT_EQ(rooms().getRoomWithRoomId(10101), rooms().getRoomWithHallIdAndRoomId(101, 10101)) << "one shared record";
  EXPECT_EQ(rooms().getRobotIdListWithRoomId(90499, 3), (std::vector<std::int64_t>{-1006, -1012, -1018}));
  EXPECT_TRUE(rooms().getRobotIdListWithRoomId(20101, 1).empty()) << "online rooms have no robots";
}

TEST_F(HallRoomTest, ServerRowsMergeByVersionAndOnlyHighRoomsAreAdded) {
  const std::int64_t ver = rooms().getRoomWithRoomId(10101)->ver;
  Value rows = Value::list();
  // This row has the version the room already has but a minimum of 1, so the stored minimum of
  // 1000 shows that it was not taken. With the version raised by one, the same row replaces the
  // room and the minimum becomes 1.
  Value same = rooms().getRoomWithRoomId(10101) ? json(R"({"roomId":10101,"hallId":101,"roomLevel":1,"modeType":1,
      "gameType":1,"min":1,"max":2,"base":3,"fee":4,"playerCount":2})")
                                                : Value();
  same.set("ver", ver);
  rows.push(same);
  Value added = json(R"({"roomId":20399,"hallId":203,"roomLevel":7,"modeType":2,"gameType":3,"min":1,"max":-1,
      "base":1,"fee":1,"playerCount":4,"ver":1})");
  rows.push(added);
  // The row differs from the added one mainly by its low room id, 903 against 20399, and is left
  // out although hall 203 exists.
  Value low = json(R"({"roomId":903,"hallId":203,"roomLevel":8,"modeType":2,"gameType":3,"min":1,"max":-1,
      "base":1,"fee":1,"playerCount":4,"ver":1})");
  rows.push(low);
  rooms().updateRoomConfig(rows);
  EXPECT_EQ(rooms().getRoomWithRoomId(10101)->min, 1000) << "the same version does not replace";
  EXPECT_TRUE(rooms().getRoomWithRoomId(20399));
  EXPECT_FALSE(rooms().getRoomWithHallIdAndRoomId(203, 903));
  same.set("ver", ver + 1);
  rooms().updateRoomConfig(Value::list({same}));
  EXPECT_EQ(rooms().getRoomWithRoomId(10101)->min, 1);

  // The merged rows are in the room file for the next run.
  flushSaves();
  gMgr().clearManager(ManagerPath::kRoomManager);
  EXPECT_EQ(rooms().getRoomWithRoomId(10101)->min, 1);
  EXPECT_TRUE(rooms().getRoomWithRoomId(20399));
}

TEST_F(HallRoomTest, RoomRequestsAreLimitedToFiveAndNeverTwoAtOnce) {
  for (int i = 0; i < 5; ++i) {
    ASSERT_TRUE(rooms().requestRoomConfig().sent) << i;
    EXPECT_EQ(rooms().requestRoomConfig().reason, RoomManager::kRefusedOutstanding) << "one at a time";
    // Completing the request frees the way for the next one; without it every later round would be
    // refused as outstanding.
    lastSent(REQUEST_SEAT_GET_CONFIG)->complete(json(R"({"code":200})"));
  }
  EXPECT_EQ(rooms().requestRoomConfig().reason, RoomManager::kRefusedTooMany);
  EXPECT_EQ(rooms().requestRoomConfig().reason, RoomManager::kRefusedOutstanding);
  // Neither the refusals inside the loop nor the two after it sent anything, so just the five
  // accepted requests are counted.
  EXPECT_EQ(sentCount(REQUEST_SEAT_GET_CONFIG), 5u);
}

TEST_F(HallRoomTest, AnEnterAnswerWithANewerVersionUpdatesTheSharedRoom) {
  BusRecorder events({EVENT_RESPONSE_CURROOM_CONFIG_CHANGE});
  // The record is fetched before the check and read again after it, so the new values must be
  // written into the shared record itself and not into a replacement.
  auto room = rooms().getRoomWithRoomId(20301);
  rooms().checkRoomVersion(203, 20301, json(R"({"ver":999,"min":7,"max":8,"fee":9,"minPoint":1,"base":2,"maxVer":0})"));
  EXPECT_EQ(room->min, 7);
  EXPECT_EQ(room->base, 2);
  EXPECT_EQ(events.of(EVENT_RESPONSE_CURROOM_CONFIG_CHANGE).size(), 1u);
  EXPECT_EQ(sentCount(REQUEST_SEAT_GET_CONFIG), 0u);
  // Version 0 is not newer, so the room stays as it is, but maxVer 99999 is above what is held and
  // causes one request. The maxVer of 0 in the first answer caused none.
  rooms().checkRoomVersion(203, 20301, json(R"({"ver":0,"maxVer":99999})"));
  EXPECT_EQ(sentCount(REQUEST_SEAT_GET_CONFIG), 1u) << "a newer table on the server is asked for";
}

}  // namespace
}  // namespace mj::modestest
