// Settlement records: the server's rows merged into the local ones, the bonus sums, the buff
// order and the multipliers.

#include <gtest/gtest.h>

#include "app/configs/IdConfig.h"
#include "app/models/seat/SeatSettleData.h"
#include "app/models/seat/table/SeatTableTestSupport.h"

namespace mj {
namespace {

using test::json;

// Makes a local row and merges one server row into it. The hearts are set before the merge so that
// a test can see them being cleared.
SeatLocalSettlePlayerData::Ptr mergedRow(const char* serverRow) {
  auto server = SeatOnlineSettlePlayerData::create(json(serverRow));
  EXPECT_TRUE(server);
  auto row = std::make_shared<SeatLocalSettlePlayerData>();
  row->setUid(7);
  row->setDeltaHeart(3);
  row->setOnlineSettlePlayerData(server.get());
  return row;
}

// Bonus experience is the equipment and VIP parts together, 20 + 10 = 30. The hand's own share is
// the sum of the 1001 items less that bonus: 30 + 50 - 30 = 50. It stops at 0 when the items come
// to less, as with 25, and the 101 item is not counted.
TEST(SeatSettleDataTest, ServerRowsSplitExperienceIntoTheHandsAndTheBonuses) {
  struct Case {
    const char* server;
    std::int64_t addExp;
    std::int64_t deltaExp;
  };
  for (
      const Case& c :
      {Case{
           R"({"uid":7,"equipAddExp":20,"vipAddExp":10,"items":[{"id":1001,"count":30},{"id":1001,"count":50},{"id":101,"count":999}]})",
           30, 50},
       Case{R"({"uid":7,"equipAddExp":20,"vipAddExp":10,"items":[{"id":1001,"count":25}]})", 30, 0},
       Case{R"({"uid":7,"equipAddExp":20,"vipAddExp":10,"items":[{"id":1001,"count":30}]})", 30, 0},
       Case{R"({"uid":7})", 0, 0}}) {
    SCOPED_TRACE(c.server);
    auto row = mergedRow(c.server);
    EXPECT_EQ(row->getAddExp(), c.addExp);
    EXPECT_EQ(row->getDeltaExp(), c.deltaExp);
    EXPECT_FALSE(row->getDeltaHeart()) << "the merge clears the hearts";
  }
}

// The sign of deltaGold gives the win status. A loss that leaves gold 0 also marks the player as
// cleared out, while a loss that leaves 10 does not.
TEST(SeatSettleDataTest, ServerGoldDecidesWinStatusAndRemoval) {
  struct Case {
    const char* server;
    int winStatus;
    bool beClear;
  };
  for (const Case& c : {Case{R"({"uid":7,"gold":0,"deltaGold":-5000})", kLoseStatus, true},
                        Case{R"({"uid":7,"gold":10,"deltaGold":-5000})", kLoseStatus, false},
                        Case{R"({"uid":7,"gold":900,"deltaGold":0})", kTieStatus, false},
                        Case{R"({"uid":7,"gold":900,"deltaGold":40,"equipAddGold":6})", kWinStatus, false}}) {
    SCOPED_TRACE(c.server);
    auto row = mergedRow(c.server);
    EXPECT_EQ(row->getWinStatus(), c.winStatus);
    EXPECT_EQ(row->getBeClear(), c.beClear);
  }
  EXPECT_EQ(mergedRow(R"({"uid":7,"gold":900,"deltaGold":40,"equipAddGold":6})")->getAddGold(), 6);
}

// The bonus list is split by the id of its source: 301 counts as VIP and 5 as equipment. Within an
// entry the 101 items are summed, so the two units of 1001 do not reach the 300.
TEST(SeatSettleDataTest, BonusGoldBySource) {
  auto row = mergedRow(R"({"uid":7,"equipAddGoldList":[{"id":301,"addItems":[{"id":101,"count":500}]},
      {"id":5,"addItems":[{"id":101,"count":300},{"id":1001,"count":2}]}]})");
  EXPECT_EQ(row->getVipAddGold(), 500);
  EXPECT_EQ(row->getEquipAddGold(), 300);
  EXPECT_EQ(SeatLocalSettlePlayerData().getEquipAddGold(), 0);
}

class SeatBuffOrderTest : public test::SeatServicesFixture {
 protected:
  void extend(SeatServices& s) override {
    // The priority is the last two digits of the id, so 101 would come first if the status did not
    // matter.
    s.buffShowPriority = [](std::int64_t id) { return static_cast<int>(id % 100); };
  }
};

// Status is compared before priority, which puts 102 and 105 ahead of 101. The sum takes the 101
// items of buffs in effect, 7 + 20 = 27, and leaves out the 1000 of the inactive buff.
TEST_F(SeatBuffOrderTest, BuffsInEffectComeFirstByPriorityAndAddTheirGold) {
  auto row = std::make_shared<SeatLocalSettlePlayerData>();
  row->setDeltaGold(100);
  row->setBuffList(json(R"([{"id":101,"status":0,"addItems":[{"id":101,"count":1000}]},
                            {"id":105,"status":1,"addItems":[{"id":101,"count":20}]},
                            {"id":102,"status":1,"addItems":[{"id":101,"count":7},{"id":1001,"count":3}]}])"));
  std::vector<std::int64_t> order;
  for (const Value& b : row->getBuffList().items()) order.push_back(b["id"].asInt());
  EXPECT_EQ(order, (std::vector<std::int64_t>{102, 105, 101}));
  EXPECT_EQ(row->getBuffAddGold(), 27);
  EXPECT_EQ(row->getDeltaGoldWithBuffList(), 127);
  // Setting an empty list does not reset the sum, so a row that is reused keeps its earlier buff
  // gold.
  row->setBuffList(Value::list());
  EXPECT_EQ(row->getBuffAddGold(), 27) << "an empty list keeps the sum";
  auto server =
      SeatOnlineSettlePlayerData::create(json(R"({"uid":1,"buffList":[{"id":9,"status":0},{"id":3,"status":1}]})"));
  EXPECT_EQ(server->getBuffList()[0]["id"], Value(9)) << "construction keeps the order";
  // Sorting happens in the setter and not during construction, so passing the list back to its own
  // row is enough to bring the active buff 3 to the front.
  server->setBuffList(server->getBuffList());
  EXPECT_EQ(server->getBuffList()[0]["id"], Value(3));
}

// The total multiplies the doubling factor, the points and the task factor: 4 * 8 * 1 = 32. Using
// the task factor 0 as it stands would wipe out the result.
TEST(SeatSettleDataTest, MultipliersAndLevel) {
  SeatLocalSettlePlayerData row;
  row.setDoubleCount(2);
  row.setAllPoint(8);
  row.setTaskTimes(0);
  EXPECT_EQ(row.getDoubleTimes(), 4);
  EXPECT_EQ(row.getSumTimes(), 32) << "a task factor below 1 counts as 1";
  SeatLocalSettlePlayerData top;
  top.setLevel(60);
  top.setMaxLevel(60);
  EXPECT_TRUE(top.isFullLevel());
  top.setMaxLevel(61);
  EXPECT_FALSE(top.isFullLevel());
  EXPECT_EQ(top.getDefaultIconImage(), "image/icon_default/icon_default_head_0.jpg");
}

// Lookups go by uid or by direction, and a miss gives 0 or an empty list instead of failing. The
// merge matches rows by uid.
TEST(SeatSettleDataTest, LookupsAndTheMergeOfAWholeSettlement) {
  SeatLocalSettleData settle;
  auto a = std::make_shared<SeatLocalSettlePlayerData>();
  a->setUid(1);
  a->setDirection(kBottomIndex);
  auto b = std::make_shared<SeatLocalSettlePlayerData>();
  b->setUid(2);
  b->setDirection(kTopIndex);
  b->setDeltaGold(-80);
  settle.setSelfUid(1);
  settle.setSettlePlayerDataArr({a, b});
  EXPECT_EQ(settle.getDeltaGoldWithUid(9), 0);
  EXPECT_EQ(settle.getWinStatusWithDirection(kLeftIndex), 0);
  EXPECT_TRUE(settle.getPointsWithUid(9).empty());
  EXPECT_EQ(settle.getSettlePlayerDataWithDirection(kTopIndex), b);
  auto server = SeatOnlineSettleData::create(
      json(R"({"gameId":3,"settles":[{"uid":2,"gold":50,"deltaGold":-300},{"uid":8,"gold":1,"deltaGold":9}]})"));
  ASSERT_TRUE(server);
  // The server's -300 replaces the local -80 for uid 2. Uid 8 has no local row and none is made
  // for it, so the table still lists two players.
  settle.setOnlineSettleData(server.get());
  EXPECT_EQ(settle.getDeltaGoldWithUid(2), -300);
  EXPECT_EQ(settle.getDeltaGoldWithUid(1), 0) << "a local row without a server row keeps its figures";
  EXPECT_EQ(settle.getSelfSettleData(), a);
  EXPECT_EQ(settle.toTable()["settlePlayers"].size(), 2u);
  for (const char* key :
       {"uid", "winStatus", "nickname", "deltaGold", "handCards", "pairDatas", "points", "taskTimes"}) {
    EXPECT_TRUE(settle.toTable()["settlePlayers"][1].has(key)) << key;
  }
  EXPECT_EQ(server->getItemDataArrWithUid(9), std::nullopt);
  // One malformed row refuses the whole settlement, here a uid given as text and below it an item
  // without a count.
  EXPECT_FALSE(SeatOnlineSettleData::create(json(R"({"settles":[{"uid":"x"}]})")));
  EXPECT_FALSE(SeatOnlineSettleData::create(json(R"({"settles":[{"uid":1,"items":[{"id":1001}]}]})")));
}

}  // namespace
}  // namespace mj
