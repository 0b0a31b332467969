/*
 * Checks the hall table and the rooms that belong to halls. HallTable refuses malformed rows and
 * lists the shown halls by mode. RoomCatalogue holds the rooms of one set, chosen by the number
 * passed to load or merge, finds the room that suits a gold balance, and takes newer rows from
 * storage or the server. Hall names reach the rooms just through attachHallNames, so that call has
 * to come before hallName is read.
 */
#include <gtest/gtest.h>

#include "app/configs/fromExcel/HallTables.h"

namespace mj::excel {
namespace {

// Reduces rows to their ids in the given order, so one comparison checks both membership and
// sorting.
std::vector<std::int64_t> ids(const std::vector<const HallRow*>& halls) {
  std::vector<std::int64_t> out;
  for (const auto* h : halls) out.push_back(h->id);
  return out;
}

TEST(HallTable, ShownHallsInPriorityOrderAndTutorialsUnlisted) {
  const HallTable halls = HallTable::load();
  ASSERT_TRUE(halls.problems().empty());
  EXPECT_EQ(halls.rows().size(), 14u);
  // This is priority order, not id order. The six ids here, the five on the next line and the
  // three tutorial halls below make up the 14 rows.
  EXPECT_EQ(ids(halls.shownHalls(HallTable::kOnlineMode)), (std::vector<std::int64_t>{203, 206, 202, 204, 201, 205}));
  EXPECT_EQ(ids(halls.shownHalls(HallTable::kSingleMode)), (std::vector<std::int64_t>{103, 106, 102, 101, 105}));
  EXPECT_TRUE(halls.shownHalls(HallTable::kTutorialMode).empty());
  // No single-player FengKuangXueZhan hall; the tutorial halls are found by id.
  EXPECT_EQ(halls.find(104), nullptr);
  for (std::int64_t tutorial : {903, 904, 906}) {
    const HallRow* h = halls.find(tutorial);
    ASSERT_NE(h, nullptr) << tutorial;
    EXPECT_FALSE(h->isShow);
    EXPECT_TRUE(h->isSingle);
  }
}

TEST(HallTable, RowsCarryTheirColumnsAndDefaults) {
  const HallTable halls = HallTable::load();
  const HallRow* xlch = halls.find(203);
  ASSERT_NE(xlch, nullptr);
  EXPECT_EQ(xlch->name, "血流成河");
  EXPECT_EQ(xlch->guideWord, "最火爆");
  EXPECT_EQ(xlch->tutorialHallId, 903);
  EXPECT_TRUE(xlch->needYHFGuide);
  EXPECT_EQ(xlch->gameRuleTabId, 3);
  EXPECT_EQ(xlch->detail, "四川麻将，可碰不可吃，杠牌立即赢金币；\n胡牌后遇可胡牌，可再次胡牌！");
  // Absent columns take their defaults: online halls are not single, no hall lights up.
  const HallRow* gyzj = halls.find(205);
  ASSERT_NE(gyzj, nullptr);
  EXPECT_FALSE(gyzj->isSingle);
  EXPECT_EQ(gyzj->hue, 0);
  EXPECT_EQ(gyzj->tutorialHallId, 0);
  EXPECT_FALSE(gyzj->needYHFGuide);
  for (const auto& h : halls.rows()) EXPECT_FALSE(h.isShowLight) << h.id;
}

TEST(HallTable, MalformedRowsAreRefusedAndNamed) {
  // Just the first row is sound. Its id fits modeType * 100 + gameType: 2 * 100 + 1 = 201. The
  // third row would need 204 but has 203.
  const auto rows = Value::parseJson(R"([
    {"id": 201, "name": "a", "modeType": 2, "gameType": 1, "isShow": true, "priority": 2},
    {"id": 202, "name": "b", "modeType": 2, "gameType": 2, "isShow": "yes", "priority": 1},
    {"id": 203, "name": "c", "modeType": 2, "gameType": 4},
    "not a row",
    {"id": 201, "name": "again", "modeType": 2, "gameType": 1}
  ])");
  const HallTable halls(*rows);
  ASSERT_EQ(halls.problems().size(), 4u);
  EXPECT_EQ(halls.problems()[0], "HallConfig row 2: column `isShow` is not a boolean");
  EXPECT_EQ(halls.problems()[1], "HallConfig row 3: hall id does not carry its mode and game type");
  EXPECT_EQ(halls.problems()[2], "HallConfig row 4: not a record of columns");
  EXPECT_EQ(halls.problems()[3], "HallConfig row 5: hall id 201 appears twice");
  ASSERT_NE(halls.find(201), nullptr);
  // The first row with an id wins; the repeated one is reported and does not overwrite the name.
  EXPECT_EQ(halls.find(201)->name, "a");
  EXPECT_EQ(halls.find(202), nullptr);
  // A map where a list is expected gives one problem for the whole table.
  EXPECT_TRUE(HallTable(Value::map()).problems().size() == 1);
}

// A status of -1 means too little gold, 0 a fit and 1 too much.
struct FitCase {
  std::int64_t min;
  std::int64_t max;
  std::int64_t gold;
  int status;
};

// Both bounds are inclusive: with 1000..50000, balances of 1000 and 50000 fit, while 999 and 50001
// do not.
TEST(RoomRow, BalanceFit) {
  const FitCase cases[] = {
      {1000, 50000, 999, -1},       {1000, 50000, 1000, 0}, {1000, 50000, 50000, 0},
      {1000, 50000, 50001, 1},      {80000, -1, 79999, -1}, {80000, -1, 80000, 0},
      {80000, -1, 999999999999, 0}, {0, 0, 5, 0},  // a max that is not positive bounds nothing
  };
  for (const auto& c : cases) {
    RoomRow room;
    room.min = c.min;
    room.max = c.max;
    EXPECT_EQ(room.statusWithGold(c.gold), c.status) << c.min << ".." << c.max << " with " << c.gold;
  }
}

TEST(RoomCatalogue, ShippedSetZeroHasTheLegibleRows) {
  const RoomCatalogue rooms = RoomCatalogue::load(0);
  ASSERT_TRUE(rooms.problems().empty());
  struct Legible {
    std::int64_t roomId, level, players, min, max, base, fee, bean;
    const char* name;
  };
  const Legible legible[] = {
      {10101, 1, 2, 1000, 50000, 100, 160, 10000, "初级场"},
      {10102, 2, 2, 5000, 120000, 300, 480, 20000, "中级场"},
      {10103, 3, 2, 15000, 300000, 900, 1400, 30000, "高级场"},
      {10104, 4, 2, 30000, 600000, 2000, 3000, 50000, "精英场"},
      {10105, 5, 2, 80000, -1, 5000, 7600, 100000, "大师场"},
      {10106, 6, 2, 220000, -1, 15000, 20000, 300000, "雀神场"},
      {10201, 1, 4, 2000, 60000, 1000, 360, 10000, "初级场"},
      {10202, 2, 4, 10000, 120000, 2000, 880, 20000, "中级场"},
  };
  for (const auto& l : legible) {
    const RoomRow* r = rooms.find(l.roomId);
    ASSERT_NE(r, nullptr) << l.roomId;
    EXPECT_EQ(r->name, l.name);
    // Comparing whole vectors checks eleven columns at once. The trailing 0, 100, 20 and 1 are the
    // values of ab, ver, actionTime and modeType shared by these rows.
    EXPECT_EQ(std::vector<std::int64_t>({r->roomLevel, r->playerCount, r->min, r->max, r->base, r->fee, r->bean, r->ab,
                                         r->ver, r->actionTime, r->modeType}),
              std::vector<std::int64_t>({l.level, l.players, l.min, l.max, l.base, l.fee, l.bean, 0, 100, 20, 1}))
        << l.roomId;
    EXPECT_TRUE(r->isSingle);
    EXPECT_EQ(r->minPoint, 0);
  }
}

// The sets replace each other: hall 101 has rooms 10101 to 10106 in set 0 and 10111 to 10116 in
// set 1.
TEST(RoomCatalogue, SetOneUsesNoneOfTheLegibleRows) {
  const RoomCatalogue rooms = RoomCatalogue::load(1);
  for (std::int64_t id : {10101, 10102, 10103, 10104, 10105, 10106, 10201, 10202})
    EXPECT_EQ(rooms.find(id), nullptr) << id;
  std::vector<std::int64_t> hall101;
  for (const auto* r : rooms.rooms(101)) hall101.push_back(r->roomId);
  EXPECT_EQ(hall101, (std::vector<std::int64_t>{10111, 10112, 10113, 10114, 10115, 10116}));
  // The tutorial rooms serve both sets.
  for (std::int64_t id : {90399, 90499, 90699}) EXPECT_NE(rooms.find(id), nullptr) << id;
}

// Room ranges overlap, and the highest room that fits wins. A balance of 5000 fits both 10101
// (1000..50000) and 10102 (5000..120000) and gets 10102; 29999 misses the 30000 minimum of 10104
// and gets 10103.
TEST(RoomCatalogue, RoomForBalanceScansFromTheTop) {
  RoomCatalogue rooms = RoomCatalogue::load(0);
  rooms.attachHallNames(HallTable::load());
  struct Case {
    std::int64_t gold;
    std::int64_t roomId;  // 0: none fits
  };
  const Case cases[] = {{500, 0},       {1000, 10101},  {4999, 10101},   {5000, 10102},
                        {29999, 10103}, {50001, 10104}, {220000, 10106}, {5000000000, 10106}};
  for (const auto& c : cases) {
    const RoomRow* r = rooms.roomForBalance(101, c.gold);
    // A null result is turned into 0, the table's mark for no fitting room, as with 500 gold below
    // the lowest minimum of 1000.
    EXPECT_EQ(r ? r->roomId : 0, c.roomId) << c.gold;
  }
  EXPECT_EQ(rooms.minRoom(203)->roomId, 20301);
  EXPECT_EQ(rooms.maxRoom(203)->roomId, 20306);
  EXPECT_EQ(rooms.findByLevel(206, 3)->roomId, 20603);
  EXPECT_EQ(rooms.find(206, 20603)->hallName, "血战到底");
  // The lookup with a hall id also requires the room to belong to that hall; 20603 is a room of
  // hall 206.
  EXPECT_EQ(rooms.find(205, 20603), nullptr);
  EXPECT_EQ(rooms.minRoom(104), nullptr);
}

// The text must be valid JSON, because the parse result is dereferenced unchecked.
Value rowsOf(const char* json) { return *Value::parseJson(json); }

TEST(RoomCatalogue, MergeServerRowsAndStoredRows) {
  const Value shipped = rowsOf(R"([
    {"roomId": 10101, "hallId": 101, "roomLevel": 1, "min": 1000, "max": 50000, "ver": 100, "ab": 0},
    {"roomId": 10111, "hallId": 101, "roomLevel": 1, "min": 1000, "max": 50000, "ver": 100, "ab": 1},
    {"roomId": 10102, "hallId": 101, "roomLevel": 2, "min": 5000, "max": 120000, "ver": 100, "ab": 0}])");
  const Value stored =
      rowsOf(R"([{"roomId": 10101, "hallId": 101, "roomLevel": 1, "min": 1, "max": -1, "ver": 120, "ab": 0}])");
  // Starts as true so that the false expected below has to be written by merge.
  bool replaced = true;
  RoomCatalogue kept = RoomCatalogue::merge(shipped, stored, 0, &replaced);
  EXPECT_FALSE(replaced);  // the stored rows are newer
  // Stored rows are kept as a whole, not mixed with the shipped ones: version 120 beats 100, and
  // the single stored room is all that remains.
  ASSERT_EQ(kept.all().size(), 1u);
  EXPECT_EQ(kept.find(10101)->min, 1);

  const Value older = rowsOf(R"([{"roomId": 10101, "hallId": 101, "roomLevel": 1, "min": 1, "ver": 90, "ab": 0}])");
  RoomCatalogue fresh = RoomCatalogue::merge(shipped, older, 0, &replaced);
  EXPECT_TRUE(replaced);
  // Version 90 is older than 100, so the shipped rows are used. Room 10111 has ab 1 and is left
  // out of set 0, leaving two of three.
  EXPECT_EQ(fresh.all().size(), 2u);
  EXPECT_EQ(fresh.find(10101)->min, 1000);
  EXPECT_EQ(fresh.toRows().size(), 2u);
  EXPECT_EQ(fresh.toRows()[0]["roomId"].asInt(), 10101);

  struct ServerCase {
    const char* row;
    bool changes;
  };
  const ServerCase cases[] = {
      {R"({"roomId": 10101, "hallId": 101, "roomLevel": 1, "min": 7, "ver": 100})", false},  // same ver
      {R"({"roomId": 10101, "hallId": 101, "roomLevel": 1, "min": 7, "ver": 101, "minPoint": 3})", true},
      {R"({"roomId": 9999, "hallId": 99, "roomLevel": 99, "ver": 1})", false},                // unknown and too low
      {R"({"roomId": 10103, "hallId": 101, "roomLevel": 3, "min": 15000, "ver": 1})", true},  // unknown, above 9999
      {R"({"roomId": "10104", "hallId": 101, "roomLevel": 4})", false},                       // malformed
  };
  // The cases run in order on the same catalogue, so earlier changes persist. The first leaves min
  // at 1000 because its version equals the 100 already held; the second, with 101, sets it to 7.
  for (const auto& c : cases) EXPECT_EQ(fresh.applyServerRow(rowsOf(c.row)), c.changes) << c.row;
  EXPECT_EQ(fresh.find(10101)->min, 7);
  EXPECT_EQ(fresh.find(10101)->minPoint, 3);
  EXPECT_EQ(fresh.find(9999), nullptr);
  EXPECT_EQ(fresh.maxRoom(101)->roomId, 10103);
  // Two rooms after the merge plus the added 10103; the refused rows left no trace.
  EXPECT_EQ(fresh.toRows().size(), 3u);
}

}  // namespace
}  // namespace mj::excel
