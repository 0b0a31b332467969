// The offline mode: seating a room's robots with their balances, the robots' top-up, the entry
// fee, the leave penalty, and a whole four-player hand started from a hall through the offline
// manager and played by the plain computer player to its settlement, with every player's beans
// written back to the robot balances.

#include <gtest/gtest.h>

#include "app/models/game/GameRoomData.h"
#include "app/models/seat/SeatSettleData.h"
#include "app/modes/ModesTestSupport.h"

namespace mj::modestest {
namespace {

class GameSingleManagerTest : public ModesTest {
 protected:
  RoomDataPtr room(std::int64_t roomId) {
    auto r = rooms().getRoomWithRoomId(roomId);
    EXPECT_TRUE(r) << roomId;
    return r;
  }
  std::int64_t storedGold(std::int64_t uid) { return robots().getRobotData(uid)->gold; }
};

TEST_F(GameSingleManagerTest, EnteringSeatsThePlayerAndTheRoomsRobotsInRowOrder) {
  robots().setRobotBean(RobotManager::kSelfRobotId, 20000);
  robots().setRobotBean(-1001, 500);
  robots().setRobotBean(-1007, 40000);
  const auto result = single().enterRoomWithData(room(10301), true);
  ASSERT_TRUE(result);
  EXPECT_EQ(*result, 0);
  auto players = single().getPlayerDataArr();
  ASSERT_EQ(players.size(), 4u);
  const std::int64_t uids[] = {-1000, -1001, -1007, -1013};
  const int directions[] = {0, 1, 2, 3};
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(players[i]->getUid(), uids[i]);
    EXPECT_EQ(players[i]->getDirection(), directions[i]);
  }
  EXPECT_EQ(players[0]->getGold(), 20000);
  EXPECT_EQ(players[1]->getGold(), 10000) << "below the minimum: seated with the room's bean value";
  EXPECT_EQ(players[2]->getGold(), 40000);
  EXPECT_EQ(storedGold(-1001), 500) << "the robot's own balance is not changed";
  EXPECT_EQ(single().getSelfUid(), -1000);
  EXPECT_EQ(single().getSelfGold(), 20000);
  EXPECT_EQ(single().getHallId(), 103);
}

TEST_F(GameSingleManagerTest, TwoPlayerRoomsSeatBottomAndTop) {
  single().enterRoomWithData(room(10101), false);
  auto players = single().getPlayerDataArr();
  ASSERT_EQ(players.size(), 2u);
  EXPECT_EQ(players[0]->getDirection(), 0);
  EXPECT_EQ(players[1]->getUid(), -1001);
  EXPECT_EQ(players[1]->getDirection(), 2);
}

TEST_F(GameSingleManagerTest, EnterResultsFollowTheRoomFit) {
  struct Case {
    std::int64_t beans;
    bool stop;
    int status;
    bool prepared;
  } cases[] = {{500, true, -1, false}, {500, false, -1, true}, {60000, true, 1, false}, {20000, true, 0, true}};
  for (const Case& c : cases) {
    single().setGameRoomData(nullptr);
    robots().setRobotBean(RobotManager::kSelfRobotId, c.beans);
    const auto result = single().enterRoomWithData(room(10301), c.stop);
    ASSERT_TRUE(result) << c.beans;
    EXPECT_EQ(*result, c.status) << c.beans;
    EXPECT_EQ(single().getGameRoomData() != nullptr, c.prepared) << c.beans;
  }
  EXPECT_FALSE(single().enterRoomWithData(nullptr, false)) << "no room: no result";
}

TEST_F(GameSingleManagerTest, QuickEnterTakesTheHighestFittingRoomElseTheFirst) {
  robots().setRobotBean(RobotManager::kSelfRobotId, 20000);
  single().quickEnterRoomWithHallId(103, false);
  EXPECT_EQ(single().getRoomData()->roomId, 10303) << "the last room whose range admits 20000";
  robots().setRobotBean(RobotManager::kSelfRobotId, 10);
  single().quickEnterRoomWithHallId(103, false);
  EXPECT_EQ(single().getRoomData()->roomId, 10301);
  single().quickEnterRoomWithMinRoomLevel(103, 4);
  EXPECT_EQ(single().getRoomData()->roomId, 10304);
  single().setGameRoomData(nullptr);
  EXPECT_FALSE(single().quickEnterRoomWithMinRoomLevel(103, 9)) << "the hall has no room of level 9";
  EXPECT_EQ(single().getGameRoomData(), nullptr);
}

TEST_F(GameSingleManagerTest, StartingTakesTheFeeFromThePlayerAndEachRobotChangingTakesNone) {
  useSettlingTables(3);
  robots().setRobotBean(RobotManager::kSelfRobotId, 100);
  BusRecorder events({EVENT_STOP_AICHAT_MODE, EVENT_STOP_GAMEAI, ON_SEAT_START});
  single().enterRoomWithData(room(10301), false);  // fee 200, bean 10000
  ASSERT_TRUE(single().startGame());
  EXPECT_EQ(robots().getBean(), 0) << "a fee above the balance leaves 0, not -100";
  EXPECT_EQ(events.names(), (std::vector<std::string>{std::string(EVENT_STOP_AICHAT_MODE),
                                                      std::string(EVENT_STOP_GAMEAI), std::string(ON_SEAT_START)}));
  auto seat = single().getSeatData();
  ASSERT_TRUE(seat) << "the start push installed the table here";
  EXPECT_EQ(seat, seats().getSeatData());
  for (std::int64_t uid : {-1001, -1007, -1013}) EXPECT_EQ(seat->getGoldWithUid(uid), 10000 - 200) << uid;
  EXPECT_EQ(seat->getGoldWithUid(-1000), 0);

  robots().setRobotBean(RobotManager::kSelfRobotId, 5000);
  single().initSeatData();
  ASSERT_TRUE(single().changeGame());
  EXPECT_EQ(robots().getBean(), 5000) << "changing table takes no fee";
}

// The robot rows' player tables hold only fields of a record's table form, so a record made from
// one is the record made from its record's table form: a hand started from a fresh room is made
// from its tables as they are.
TEST_F(GameSingleManagerTest, ARobotRowTableMakesTheRecordItsTableFormMakes) {
  robots().setRobotBean(RobotManager::kSelfRobotId, 20000);
  for (std::int64_t uid : {RobotManager::kSelfRobotId, std::int64_t{-1001}, std::int64_t{-1007}, std::int64_t{-1013}}) {
    const Value table = robots().getSingleGamePlayerTable(uid);
    ASSERT_TRUE(table.isMap()) << uid;
    const auto record = SeatPlayerData::make(table);
    const auto again = SeatPlayerData::make(record->toTable());
    EXPECT_EQ(again->getProperties(), record->getProperties()) << uid;
    EXPECT_EQ(again->getRobot(), record->getRobot()) << uid;
    EXPECT_EQ(record->getRobot(), uid != RobotManager::kSelfRobotId) << uid;
  }
}

// The seat's players are the records the room's own records describe, whether the room made its
// records before the start (here: a ready mark on one) or not; changing takes no fee, so the
// room's records topped up by updateRobotBean are the whole expectation.
TEST_F(GameSingleManagerTest, AStartedHandSeatsTheRecordsOfItsRoom) {
  useSettlingTables(3);
  struct Case {
    std::int64_t roomId;
    bool recordsFirst;
  } cases[] = {{10301, false}, {10301, true}, {10101, false}};
  for (const Case& c : cases) {
    robots().setRobotBean(RobotManager::kSelfRobotId, 20000);
    single().initSeatData();
    single().enterRoomWithData(room(c.roomId), false);
    const auto entered = single().getGameRoomData();
    ASSERT_TRUE(entered) << c.roomId;
    // A robot left with 1 gold since it sat down: only the start tops it up to the room's bean.
    std::vector<Value> tables = entered->getPlayers();
    ASSERT_GE(tables.size(), 2u) << c.roomId;
    tables[1].set("gold", 1);
    entered->setPlayers(tables);
    GameRoomData expected(entered->getRoomData(), tables);
    if (c.recordsFirst) {
      entered->ready(-1001);
      expected.ready(-1001);
    }
    single().updateRobotBean(expected);

    ASSERT_TRUE(single().changeGame()) << c.roomId;
    auto seat = single().getSeatData();
    ASSERT_TRUE(seat) << c.roomId;
    const auto& want = expected.getPlayerDataArr();
    const auto& seated = seat->getPlayerDataArr();
    ASSERT_EQ(seated.size(), want.size()) << c.roomId;
    for (std::size_t i = 0; i < want.size(); ++i) {
      const auto made = SeatPlayerData::make(want[i]->toTable());
      made->setPosition(seated[i]->getPosition());
      made->setDirection(seated[i]->getDirection());
      EXPECT_EQ(seated[i]->getProperties(), made->getProperties()) << c.roomId << " seat " << i;
      auto cards = seat->getPlayerCardsDataWithUid(want[i]->getUid());
      ASSERT_TRUE(cards) << c.roomId << " seat " << i;
      EXPECT_EQ(cards->getRobot(), want[i]->getUid() != RobotManager::kSelfRobotId) << c.roomId << " seat " << i;
    }
    EXPECT_EQ(seat->getPlayerDataWithUid(-1001)->getGold(), room(c.roomId)->bean) << c.roomId;
    EXPECT_EQ(seat->getPlayerDataWithUid(-1001)->getReady(), c.recordsFirst) << c.roomId;
  }
}

TEST_F(GameSingleManagerTest, StartWithoutARoomChangesNothing) {
  BusRecorder events({ON_SEAT_START, EVENT_STOP_GAMEAI});
  EXPECT_FALSE(single().startGame());
  EXPECT_FALSE(single().changeGame());
  EXPECT_TRUE(events.of(ON_SEAT_START).empty());
  EXPECT_EQ(events.of(EVENT_STOP_GAMEAI).size(), 2u) << "the stop events go out first in any case";
}

TEST_F(GameSingleManagerTest, LeavingARunningHandCostsSixteenBases) {
  useSettlingTables(3);
  robots().setRobotBean(RobotManager::kSelfRobotId, 20000);
  single().enterRoomWithData(room(10302), false);  // base 300, fee 500
  ASSERT_TRUE(single().startGame());
  ASSERT_TRUE(single().getIsPlaying());
  EXPECT_EQ(robots().getBean(), 19500);
  single().didExitScene(false);
  EXPECT_EQ(robots().getBean(), 19500 - 4800);
  EXPECT_EQ(single().getSeatData(), nullptr);
  EXPECT_EQ(single().getGameRoomData(), nullptr);
  EXPECT_EQ(seats().getSeatData(), nullptr) << "the offline table goes from the table manager too";

  // After the hand has ended leaving costs nothing.
  single().enterRoomWithData(room(10302), false);
  ASSERT_TRUE(single().startGame());
  playOn();
  ASSERT_FALSE(single().getIsPlaying());
  const std::int64_t before = robots().getBean();
  single().didExitScene(true);
  EXPECT_EQ(robots().getBean(), before);
  EXPECT_NE(single().getGameRoomData(), nullptr) << "kept on request";
}

TEST_F(GameSingleManagerTest, AFourPlayerHandFromAHallRunsToItsSettlementAndStoresEveryBalance) {
  useSettlingTables(3);
  plain_.claimPungs = true;
  robots().setRobotBean(RobotManager::kSelfRobotId, 20000);
  BusRecorder events({ON_SEAT_START, EVENT_PUBLISH_START, EVENT_PUBLISH_LAST_ACTION, EVENT_SEAT_END});
  ASSERT_TRUE(single().quickEnterRoomWithHallId(103, true));
  const RoomDataPtr r = single().getGameRoomData()->getRoomData();
  ASSERT_EQ(r->roomId, 10303);  // base 900, fee 1500, bean 30000
  ASSERT_TRUE(single().startGame());
  auto seat = single().getSeatData();
  ASSERT_TRUE(seat);
  EXPECT_TRUE(seats().isLocalPublish());
  EXPECT_TRUE(single().getIsPlaying());
  EXPECT_EQ(seat->getPlayerDataArr().size(), 4u);

  const int applied = playOn();
  EXPECT_GT(applied, 8);
  EXPECT_EQ(seat->getStatus(), kSeatEnd);
  EXPECT_EQ(events.of(EVENT_SEAT_END).size(), 1u);
  EXPECT_EQ(events.of(EVENT_PUBLISH_LAST_ACTION).size(), static_cast<std::size_t>(applied));
  EXPECT_TRUE(sent_.empty()) << "nothing goes to a server";

  // Every player's result is in the robot balances: the player paid the fee, the robots were
  // topped up to 30000 and paid it too, and the paying settlement sums to zero.
  std::int64_t total = 0;
  for (std::int64_t uid : {-1000, -1003, -1009, -1015}) {
    EXPECT_EQ(storedGold(uid), seat->getGoldWithUid(uid)) << uid;
    total += storedGold(uid);
  }
  EXPECT_EQ(total, (20000 - 1500) + 3 * (30000 - 1500));
  EXPECT_EQ(robots().getBean(), seat->getGoldWithUid(-1000));

  // The file keeps them for the next run.
  flushSaves();
  gMgr().clearManager(ManagerPath::kRobotManager);
  EXPECT_EQ(robots().getBean(), seat->getGoldWithUid(-1000));
  EXPECT_EQ(storedGold(-1009), seat->getGoldWithUid(-1009));

  // The next hand at the same table starts with the stored beans and no second fee.
  single().updateRobotBean(*single().getGameRoomData());
  ASSERT_TRUE(single().changeGame());
  EXPECT_EQ(single().getSeatData()->getGoldWithUid(-1000), robots().getBean());
}

TEST_F(GameSingleManagerTest, ChatIsEchoedLocally) {
  BusRecorder events({EVENT_PUBLISH_CHAT});
  ChatData chat;
  chat.type = 1;
  chat.tagId = 7;
  EXPECT_TRUE(single().requestChat(-1000, chat));
  ASSERT_EQ(events.of(EVENT_PUBLISH_CHAT).size(), 1u);
  EXPECT_EQ(events.of(EVENT_PUBLISH_CHAT)[0]["chatData"]["tagId"], Value(7));
  EXPECT_TRUE(sent_.empty());
}

}  // namespace
}  // namespace mj::modestest
