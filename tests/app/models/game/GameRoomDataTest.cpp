// The game room of a running table: its player tables come from the table's own records.

#include <gtest/gtest.h>

#include "app/configs/GameModeConfig.h"
#include "app/models/game/GameRoomData.h"
#include "app/models/seat/SeatData.h"
#include "app/models/seat/table/SeatTableTestSupport.h"

namespace mj {
namespace {

using test::json;
using test::seatTable;

class GameRoomDataTest : public test::SeatServicesFixture {
 protected:
  SeatData::Ptr runningTable() {
    return SeatData::create(seatTable(roomJson(test::room(kGameSingleMode, 4)), 900,
                                      {{900, 0, "", "\"gold\":1500,\"wins\":2"}, {901}, {902}, {-1000}}));
  }
  static std::vector<Value> tablesOf(const std::vector<GameRoomData::PlayerPtr>& records) {
    std::vector<Value> out;
    for (const auto& p : records) out.push_back(p->toTable());
    return out;
  }
};

TEST_F(GameRoomDataTest, ARoomFromATableGivesItsRecordsAndTheirTables) {
  auto seat = runningTable();
  ASSERT_TRUE(seat);
  auto room = GameRoomData::fromSeat(*seat);
  ASSERT_TRUE(room->getRoomData());
  EXPECT_EQ(room->getRoomData()->hallId, seat->getRoomData()->hallId);
  // The records are the table's own, in its order.
  ASSERT_EQ(room->getPlayerDataArr().size(), 4u);
  for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(room->getPlayerDataArr()[i], seat->getPlayerDataArr()[i]);
  EXPECT_EQ(room->getPlayerCount(), 4u);
  const std::vector<Value>& tables = room->getPlayers();
  EXPECT_EQ(tables, tablesOf(seat->getPlayerDataArr()));
  ASSERT_EQ(tables.size(), 4u);
  EXPECT_EQ(tables[0]["uid"], Value(900));
  EXPECT_EQ(tables[0]["gold"], Value(1500));
  EXPECT_EQ(tables[0]["wins"], Value(2));
  EXPECT_EQ(tables[3]["uid"], Value(-1000));
}

TEST_F(GameRoomDataTest, TheTablesOutliveTheRecordsTheyWereMadeFrom) {
  auto seat = runningTable();
  ASSERT_TRUE(seat);
  const std::vector<Value> expected = tablesOf(seat->getPlayerDataArr());
  // Dropping or replacing the records first still leaves the tables of the table's players.
  auto cleared = GameRoomData::fromSeat(*seat);
  cleared->clearPlayerDataArr();
  EXPECT_EQ(cleared->getPlayers(), expected);
  EXPECT_EQ(cleared->getPlayerCount(), 4u);
  // Records built again come from those tables.
  ASSERT_EQ(cleared->getPlayerDataArr().size(), 4u);
  EXPECT_EQ(cleared->getPlayerDataArr()[0]->getGold(), 1500);
  EXPECT_NE(cleared->getPlayerDataArr()[0], seat->getPlayerDataArr()[0]);

  auto replaced = GameRoomData::fromSeat(*seat);
  replaced->setPlayerDataArr(std::nullopt);
  EXPECT_EQ(replaced->getPlayers(), expected);
}

TEST_F(GameRoomDataTest, NewPlayerTablesReplaceTheRecordsTables) {
  auto seat = runningTable();
  ASSERT_TRUE(seat);
  auto room = GameRoomData::fromSeat(*seat);
  const std::vector<Value> two = {json(R"({"uid":-1000,"gold":10})"), json(R"({"uid":-1001,"gold":20})")};
  room->setPlayers(two);
  EXPECT_EQ(room->getPlayers(), two);
  EXPECT_EQ(room->getPlayerCount(), 2u);
  // The records stay until whoever replaced the tables clears them.
  EXPECT_EQ(room->getPlayerDataArr().size(), 4u);
  room->clearPlayerDataArr();
  ASSERT_EQ(room->getPlayerDataArr().size(), 2u);
  EXPECT_EQ(room->getPlayerDataArr()[1]->getGold(), 20);
}

TEST(GameRoomDataPlain, ARoomOfTablesCountsAndReadsThem) {
  const std::vector<Value> players = {json(R"({"uid":-1000,"gold":10})"), json(R"({"uid":-1001,"gold":20})"),
                                      json(R"({"uid":-1002,"gold":30})")};
  GameRoomData room(nullptr, players);
  EXPECT_EQ(room.getPlayerCount(), 3u);
  EXPECT_EQ(room.getPlayers(), players);
  ASSERT_EQ(room.getPlayerDataArr().size(), 3u);
  EXPECT_EQ(room.getPlayerDataArr()[2]->getGold(), 30);
  EXPECT_EQ(room.getPlayerDataWithUid(-1001)->getGold(), 20);
}

TEST(GameRoomDataPlain, AHandFromTheTablesTakesThemWithTheRoomsRecordsMadeFromThem) {
  const std::vector<Value> players = {json(R"({"uid":-1000,"gold":10})"), json(R"({"uid":-1001,"gold":20})")};
  GameRoomData room(nullptr, players);
  const SeatGameRoomData start = room.toSeatGameRoomData();
  EXPECT_EQ(start.players, players);
  // The room's own records, so that what the start sets on them is in the hand's players too.
  ASSERT_EQ(start.records.size(), 2u);
  for (std::size_t i = 0; i < 2; ++i) EXPECT_EQ(start.records[i], room.getPlayerDataArr()[i]);
  EXPECT_EQ(start.records[1]->getGold(), 20);
}

TEST_F(GameRoomDataTest, AHandFromTheRecordsTakesTheirTablesAndNoRecords) {
  auto seat = runningTable();
  ASSERT_TRUE(seat);
  auto room = GameRoomData::fromSeat(*seat);
  const SeatGameRoomData start = room->toSeatGameRoomData();
  // The records belong to the hand before: the new hand makes its players from their tables.
  EXPECT_EQ(start.players, tablesOf(seat->getPlayerDataArr()));
  EXPECT_TRUE(start.records.empty());
}

}  // namespace
}  // namespace mj
