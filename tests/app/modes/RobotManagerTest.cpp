// The offline balances: records created on first use, balances that never drop below zero,
// account uids refused, every store saved and shown at the offline table, and the profiles.

#include <gtest/gtest.h>

#include <vector>

#include "app/configs/fromExcel/RobotTables.h"
#include "app/models/seat/SeatPlayerData.h"
#include "app/modes/ModesTestSupport.h"
#include "app/utils/GameState.h"
#include "app/utils/StoreSettings.h"

namespace mj::modestest {
namespace {

class RobotManagerTest : public ModesTest {};

TEST_F(RobotManagerTest, ANewDeviceStartsWithNoBeansAndRecordsMadeOnFirstUse) {
  EXPECT_EQ(robots().getBean(), 0);
  EXPECT_TRUE(robots().getFileTable()["playerArr"].has("-1000"));
  // Asked before getRobotData, because that call itself adds the missing record to the table.
  EXPECT_FALSE(robots().getFileTable()["playerArr"].has("-1005"));
  const auto r = robots().getRobotData(-1005);
  ASSERT_TRUE(r);
  EXPECT_EQ(r->gold, 0);
  EXPECT_TRUE(robots().getFileTable()["playerArr"].has("-1005"));
}

TEST_F(RobotManagerTest, AccountUidsHaveNoRecord) {
  // -999 sits just above -1000, the highest uid used with a record in these tests, so it marks the
  // border. Zero and positive uids are refused in the same way, for reading as well as for
  // storing.
  for (std::int64_t uid : {std::int64_t{123456}, std::int64_t{0}, std::int64_t{-999}}) {
    EXPECT_FALSE(robots().getRobotData(uid)) << uid;
    EXPECT_FALSE(robots().getFileTable()["playerArr"].has(std::to_string(uid))) << uid;
    EXPECT_FALSE(robots().setRobotData(uid, Value::map({{"gold", 5}}))) << uid;
  }
  EXPECT_FALSE(robots().getRobotData(std::nullopt));
}

TEST_F(RobotManagerTest, AddBeanNeverGoesBelowZero) {
  // A loss larger than the balance stops at zero: 300 - 500 gives 0, not -200. An absent delta
  // leaves the balance as it was, just like a delta of 0.
  struct Case {
    std::int64_t start;
    std::optional<std::int64_t> delta;
    std::int64_t end;
  } cases[] = {{300, -500, 0}, {300, 200, 500}, {300, 0, 300}, {300, std::nullopt, 300}, {0, -1, 0}};
  for (const Case& c : cases) {
    // Sets the balance afresh, so that no case depends on the result of the one before it.
    robots().setRobotBean(-1003, c.start);
    robots().addBean(c.delta, -1003);
    EXPECT_EQ(robots().getRobotData(-1003)->gold, c.end) << c.start;
  }
}

TEST_F(RobotManagerTest, ThePlayersBeansReachTheOfflineTableAndTheFile) {
  // Entering the room first gives the offline table its seats. Seat 0 belongs to the player, and
  // its gold must follow the stored beans.
  single().enterRoomWithData(rooms().getRoomWithRoomId(10301), false);
  robots().addBean(700);
  EXPECT_EQ(robots().getBean(), 700);
  EXPECT_EQ(single().getPlayerDataArr()[0]->getGold(), 700) << "the offline table shows it";
  // The gold is repeated because the record is written whole: a field left out is stored as 0, as
  // curWins is here.
  robots().setRobotData(-1000, Value::map({{"gold", 700}, {"wins", 2}}));
  EXPECT_EQ(robots().getRobotData(-1000)->wins, 2);
  EXPECT_EQ(robots().getRobotData(-1000)->curWins, 0) << "missing fields store 0";

  // The save is flushed before the manager is dropped, so the next robots() call builds a new
  // manager that has to read the balances back from the file. This pair of calls stands for a
  // restart in the tests below too.
  flushSaves();
  gMgr().clearManager(ManagerPath::kRobotManager);
  EXPECT_EQ(robots().getBean(), 700);
  EXPECT_EQ(robots().getRobotData(-1000)->wins, 2);
}

TEST_F(RobotManagerTest, SetBeanWithDictStoresEveryEntryAndSkipsBadKeys) {
  // Two good entries and two bad keys: "x" is no number and 77 is an account uid. The bad ones
  // must not stop the others from being stored.
  robots().setBeanWithDict(json(R"({"-1000":{"gold":50,"wins":1,"curWins":1},"-1002":{"gold":9},"x":{"gold":1},
      "77":{"gold":3}})"));
  EXPECT_EQ(robots().getBean(), 50);
  EXPECT_EQ(robots().getRobotData(-1002)->gold, 9);
  EXPECT_FALSE(robots().getFileTable()["playerArr"].has("77"));
  // An empty map changes nothing; the 50 beans stay.
  robots().setBeanWithDict(Value::map());
  EXPECT_EQ(robots().getBean(), 50);
}

// A table hands back every player's balance after each payment as numbers: each holder's record
// is written whole (made first for a robot without one), an account uid is left out, the player's
// balance is shown at the offline table, and what is stored survives a reload.
TEST_F(RobotManagerTest, SetBalancesWritesEveryHoldersRecordAndShowsThePlayers) {
  single().enterRoomWithData(rooms().getRoomWithRoomId(10301), false);
  // Starts -1002 with higher numbers than the later balance has, so the test can tell replacing
  // from adding: wins must end at 5, not 14.
  robots().setRobotData(-1002, Value::map({{"gold", 500}, {"wins", 9}, {"curWins", 9}}));
  // Makes sure -1030 really has no record yet, since setBalances has to create it.
  ASSERT_FALSE(robots().getFileTable()["playerArr"].has("-1030"));
  // The members are uid, gold, wins and curWins in that order. The last entry has an account uid
  // and is the one to be left out.
  const RobotBalance balances[] = {{-1000, 40, 3, 1}, {-1030, 12, 0, 0}, {-1002, 9, 5, 2}, {345, 1, 1, 1}};
  robots().setBalances(balances);
  EXPECT_EQ(robots().getBean(), 40);
  EXPECT_EQ(single().getPlayerDataArr()[0]->getGold(), 40) << "the offline table shows it";
  EXPECT_FALSE(robots().getFileTable()["playerArr"].has("345"));
  flushSaves();
  gMgr().clearManager(ManagerPath::kRobotManager);
  for (const RobotBalance& b : balances) {
    // Passes over 345, for which nothing was stored.
    if (b.uid > 0) continue;
    const auto stored = robots().getRobotData(b.uid);
    ASSERT_TRUE(stored) << b.uid;
    EXPECT_EQ(stored->toTable(), b.toTable()) << b.uid;
    // Compares the raw table as well as the record, because a field could be right in one and
    // wrong in the other.
    EXPECT_EQ(robots().getFileTable()["playerArr"][std::to_string(b.uid)], b.toTable()) << b.uid;
  }
}

// A damaged robot file costs the player no beans: its last good copy gives them back. Only when
// the copy is damaged too are the balances empty.
TEST_F(RobotManagerTest, ADamagedFileGivesTheBalancesOfItsLastGoodCopyElseEmptyOnes) {
  const std::string path = env_->dir.path() + "/" + std::string(store::kRobotDataFileName);
  for (const bool copyDamaged : {false, true}) {
    SCOPED_TRACE(copyDamaged ? "copy damaged too" : "copy good");
    // Both passes start from 900 stored beans, so the second does not depend on what the first
    // recovered.
    robots().setRobotBean(-1000, 900);
    flushSaves();
    // The manager goes before the file is overwritten. One still alive would answer from memory
    // with 900 and never read the garbage.
    gMgr().clearManager(ManagerPath::kRobotManager);
    testing::writeFile(path, "garbage");
    if (copyDamaged) testing::writeFile(path + std::string(store::kBackupSuffix), "garbage");
    // This call comes before the check for the .damaged file, because it is the one that loads the
    // balances and so meets the garbage. The unreadable content is then kept under that name
    // instead of being lost.
    EXPECT_EQ(robots().getBean(), copyDamaged ? 0 : 900);
    EXPECT_EQ(testing::readFile(path + ".damaged"), std::optional<std::string>("garbage"));
    flushSaves();
    gMgr().clearManager(ManagerPath::kRobotManager);
  }
}

// A record read from a file need not hold exactly the four fields: a missing one reads 0 (as does
// one of another kind), a stored balance fills every field in and leaves any other member alone,
// also one whose name starts like a field's.
TEST_F(RobotManagerTest, RecordsWithMissingOrForeignMembersReadAndStoreTheirFields) {
  // Drops the running manager before the file is written directly, so that the next robots() call
  // loads exactly the records given here.
  flushSaves();
  gMgr().clearManager(ManagerPath::kRobotManager);
  ASSERT_TRUE(createUserDataState(store::kRobotDataFileName)
                  ->save(json(R"({"playerArr":{"-1004":{"gold":70,"note":"kept","wins":"x"},)"
                              R"("-1006":{"zz":1,"curWins":2,"uid":-1006,"aa":[1],"gem":3,"u":4},"-1008":{}}})")));
  // For each uid: the balance expected on loading, the balance written afterwards, and the members
  // that must outlive the write. In -1006 the names u and gem begin like uid and gold, and aa and
  // zz sort before and after the fields, so a field lookup that matches loosely or loses its place
  // would show.
  struct Case {
    std::int64_t uid;
    RobotBalance read;
    RobotBalance stored;
    const char* stays;
  } cases[] = {{-1004, {0, 70, 0, 0}, {-1004, 5, 6, 7}, R"({"note":"kept"})"},
               {-1006, {-1006, 0, 0, 2}, {-1006, 11, 12, 13}, R"({"aa":[1],"gem":3,"u":4,"zz":1})"},
               {-1008, {0, 0, 0, 0}, {-1008, 21, 0, 22}, "{}"}};
  for (const Case& c : cases) {
    const auto read = robots().getRobotData(c.uid);
    ASSERT_TRUE(read) << c.uid;
    // -1004 reads uid 0 although it is stored under the key -1004: the uid comes from the record's
    // own member, which is missing. Its wins hold a text and read 0 too.
    EXPECT_EQ(read->toTable().toJson(), c.read.toTable().toJson()) << c.uid;
  }
  std::vector<RobotBalance> balances;
  for (const Case& c : cases) balances.push_back(c.stored);
  // Stores all three balances in one call, so each record is merged next to the others.
  robots().setBalances(balances);
  flushSaves();
  gMgr().clearManager(ManagerPath::kRobotManager);
  for (const Case& c : cases) {
    // Builds the expected record from the foreign members and lays the four balance fields over
    // them. For -1004 that is note "kept" plus uid -1004, gold 5, wins 6 and curWins 7, with the
    // text in wins replaced.
    Value expected = json(c.stays);
    const Value stored = c.stored.toTable();
    for (const auto& [key, field] : stored.entries()) expected.set(key, field);
    EXPECT_EQ(robots().getFileTable()["playerArr"][std::to_string(c.uid)].toJson(), expected.toJson()) << c.uid;
    EXPECT_EQ(robots().getRobotData(c.uid)->toTable().toJson(), c.stored.toTable().toJson()) << c.uid;
  }
}

TEST_F(RobotManagerTest, PlayerTablesCarryTheProfile) {
  setValue(kNickname, Value("阿明"));
  Value self = robots().getSingleGamePlayerTable(-1000);
  EXPECT_EQ(self["nickname"], Value("阿明"));
  // Level and city were not set, so the player's table falls back to level 1 and the unknown city.
  EXPECT_EQ(self["lv"], Value(1));
  EXPECT_EQ(self["city"], Value(excel::SingleRobotInfoTable::kUnknownCity));
  Value robot = robots().getSingleGamePlayerTable(-1001);
  EXPECT_EQ(robot["uid"], Value(-1001));
  EXPECT_EQ(robot["lv"], Value(15)) << "the first robot row";
  EXPECT_NE(robot["nickname"], Value(excel::SingleRobotInfoTable::kUnknownNickname));
  // -1030 has no profile row, yet it gets a full table with default values. An account uid such as
  // 42 gets no table at all.
  Value unknown = robots().getSingleGamePlayerTable(-1030);
  EXPECT_EQ(unknown["nickname"], Value(excel::SingleRobotInfoTable::kUnknownNickname));
  EXPECT_EQ(unknown["title"], Value(0)) << "no title id: the seat shows none";
  EXPECT_EQ(unknown["lv"], Value(1));
  EXPECT_FALSE(robots().getSingleGamePlayerTable(42).isMap());
}

// The whole table, field for field: the balance from the stored record, the rest from the
// profile (the player's own from the settings, a robot's from its row).
TEST_F(RobotManagerTest, PlayerTablesHoldExactlyTheBalanceAndProfileFields) {
  // The expected profile is read from the same robot table the manager draws on, so a changed row
  // does not break the test.
  const excel::SingleRobotInfoTable profiles = excel::SingleRobotInfoTable::load();
  const excel::RobotProfile* row = profiles.find(-1002);
  ASSERT_TRUE(row);
  ASSERT_TRUE(robots().setRobotData(-1002, Value::map({{"gold", 77}, {"wins", 4}, {"curWins", 2}})));
  const Value robot = robots().getSingleGamePlayerTable(-1002);
  // Compares whole maps, so an extra or a missing key fails as surely as a wrong value.
  EXPECT_EQ(robot, Value::map({{"uid", -1002},
                               {"gold", 77},
                               {"wins", 4},
                               {"curWins", 2},
                               {"nickname", row->nickname},
                               {"sex", row->sex},
                               {"title", row->title},
                               {"lv", row->lv},
                               {"city", row->city}}))
      << robot.toJson();

  // Sets all five profile settings, so that none of the values expected below can come from a
  // default.
  setValue(kNickname, Value("阿明"));
  setValue(kSex, Value(1));
  setValue(kLv, Value(3));
  setValue(kCity, Value("北京"));
  setValue(kTitleId, Value(5));
  ASSERT_TRUE(robots().setRobotData(-1000, Value::map({{"gold", 900}, {"wins", 1}, {"curWins", 0}})));
  const Value self = robots().getSingleGamePlayerTable(-1000);
  EXPECT_EQ(self, Value::map({{"uid", -1000},
                              {"gold", 900},
                              {"wins", 1},
                              {"curWins", 0},
                              {"nickname", "阿明"},
                              {"sex", 1},
                              {"title", 5},
                              {"lv", 3},
                              {"city", "北京"}}))
      << self.toJson();
}

// The seat record reads "title" as the worn title's id: a name there was dropped with a warning
// at every offline hand.
TEST_F(RobotManagerTest, PlayerTablesCarryATitleIdTheSeatReads) {
  const excel::SingleRobotInfoTable profiles = excel::SingleRobotInfoTable::load();
  const excel::RobotProfile* first = profiles.find(-1001);
  ASSERT_TRUE(first);
  // Without a storedTitleId the setting is cleared. The third case stores a text, which must read
  // as 0 because the seat expects a number.
  struct Case {
    const char* what;
    std::int64_t uid;
    std::optional<Value> storedTitleId;
    std::int64_t title;
  } cases[] = {
      {"the player wearing none", -1000, std::nullopt, 0},
      {"the player's worn title", -1000, Value(12), 12},
      {"a name stored where the id belongs", -1000, Value("雀坛新丁"), 0},
      {"a robot's profile title", -1001, std::nullopt, first->title},
      {"a robot without a profile", -1030, std::nullopt, 0},
  };
  for (const Case& c : cases) {
    // Written for every case, also with an empty Value, or the title stored by the case before
    // would still be worn.
    setValue(kTitleId, c.storedTitleId.value_or(Value()));
    const Value table = robots().getSingleGamePlayerTable(c.uid);
    EXPECT_EQ(table["title"], Value(c.title)) << c.what;
    // Sends the table through the seat record and back, which shows that the seat keeps the id and
    // does not merely receive it.
    EXPECT_EQ(SeatPlayerData::make(table)->toTable()["title"], Value(c.title)) << c.what;
  }
}

TEST_F(RobotManagerTest, StoringABalanceForAPlayerWithoutARecordMakesAndSavesOne) {
  EXPECT_FALSE(robots().getFileTable()["playerArr"].has("-1007"));
  EXPECT_TRUE(robots().setRobotData(-1007, Value::map({{"gold", 40}, {"curWins", 3}})));
  const auto stored = robots().getRobotData(-1007);
  ASSERT_TRUE(stored);
  // The uid comes from the argument, since the stored map does not name one. The missing wins
  // become 0.
  EXPECT_EQ(stored->uid, -1007);
  EXPECT_EQ(stored->gold, 40);
  EXPECT_EQ(stored->wins, 0);
  EXPECT_EQ(stored->curWins, 3);
  EXPECT_EQ(robots().getBean(), 0) << "only the player's own record moves the beans";

  flushSaves();
  gMgr().clearManager(ManagerPath::kRobotManager);
  ASSERT_TRUE(robots().getFileTable()["playerArr"].has("-1007"));
  EXPECT_EQ(robots().getRobotData(-1007)->gold, 40);
}

}  // namespace
}  // namespace mj::modestest
