/*
 * Checks lookups and rules over the shipped equipment, merge, table prop and buff tables. Most
 * tests load a table group, look rows up by item, buff or part id, and compare them with known
 * shipped values, so a change to that data can fail them too. Small case lists then run the rules
 * built on those rows: which part to equip, how many merges a stock allows, which props a room
 * offers and how buffs are ordered.
 */
#include <gtest/gtest.h>

#include "app/configs/fromExcel/EquipTables.h"
#include "app/configs/fromExcel/ExcelTable.h"
#include "app/configs/fromExcel/PropTables.h"

namespace mj::excel {
namespace {

TEST(EquipTables, PartsOfItemTypes) {
  const EquipTables equip = EquipTables::load();
  // The streamed message is evaluated only when the assertion fails, so front() is not called on
  // an empty list.
  ASSERT_TRUE(equip.problems().empty()) << equip.problems().front();
  EXPECT_EQ(equip.parts().partOfType(30)->id, 1);
  EXPECT_EQ(equip.parts().partOfType(34)->name, "牌桌");
  EXPECT_EQ(equip.parts().partOfType(33)->id, 6);  // the lower of the two manual parts
  EXPECT_EQ(equip.parts().partOfType(50), nullptr);
  // A second manual: part 7 while it is free, part 6 otherwise.
  struct Case {
    std::int64_t type;
    bool part7Free;
    std::optional<std::int64_t> part;
  };
  // Type 33 fits parts 6 and 7: it goes to 7 while that is free and otherwise to 6. Type 31 fits
  // part 2 alone, so part 7 makes no difference, and type 72 fits no part.
  const Case cases[] = {{33, true, 7}, {33, false, 6}, {31, true, 2}, {31, false, 2}, {72, true, std::nullopt}};
  for (const auto& c : cases) {
    // The callback reports whether a part is free; every part but 7 is given as free.
    auto part = equip.parts().partToEquip(c.type, [&](std::int64_t id) { return id == 7 ? c.part7Free : true; });
    EXPECT_EQ(part, c.part) << c.type << " " << c.part7Free;
  }
}

TEST(EquipTables, EffectsAndCharm) {
  const EquipTables equip = EquipTables::load();
  const EquipBuffRow* hand = equip.buffs().find(3006);
  ASSERT_NE(hand, nullptr);
  EXPECT_EQ(hand->settleExpAddPer, 80);
  EXPECT_EQ(hand->buffDetail, "牌局结束后结算经验+80%");
  EXPECT_TRUE(equip.buffs().find(3301)->enableShowWinHint);
  EXPECT_EQ(equip.buffs().find(3406)->drawWinPer, 5);
  EXPECT_EQ(equip.buffs().find(3406)->buffDetail, "胡牌的概率增加5%");
  EXPECT_EQ(equip.buffs().all().size(), 35u);
  EXPECT_EQ(equip.evaluations().charmOf(3006), 1440);
  EXPECT_EQ(equip.evaluations().charmOf(3203), 400);
  // An item without a row adds nothing.
  const std::int64_t equipped[] = {3001, 3101, 9999, 3508};
  EXPECT_EQ(equip.evaluations().charmSum(equipped), 880 + 360 + 0 + 460);
}

TEST(EquipTables, TableClothAndTileBackInForce) {
  const EquipTables equip = EquipTables::load();
  ASSERT_NE(equip.currentDesk(0), nullptr);
  EXPECT_EQ(equip.currentDesk(0)->bigImage, "table_bg_v5.jpg");
  EXPECT_EQ(equip.currentDesk(3405)->bigImage, "table_bg_red_v5.jpg");
  EXPECT_EQ(equip.currentDesk(3405)->smallImage, "bag_hand_bg_red_v2.jpg");
  // An id without a row gives null; it does not fall back to the default row 0.
  EXPECT_EQ(equip.currentDesk(3409), nullptr);
  // The result is a printf pattern with the frame number still open: frame 7 of item 0 would be
  // majiang_bg_07_0.png.
  EXPECT_EQ(equip.currentCardBack(0)->frameFormat(), "majiang_bg_%02d_0.png");
  EXPECT_EQ(equip.currentCardBack(3503)->frameFormat(), "majiang_bg_%02d_3503.png");
  EXPECT_EQ(equip.currentCardBack(3401), nullptr);
}

TEST(MergeTable, OneMergeAndMergingAll) {
  const EquipTables equip = EquipTables::load();
  EXPECT_EQ(equip.merges().all().size(), 75u);
  const MergeRecipe* hand = equip.merges().find(5001);
  ASSERT_NE(hand, nullptr);
  EXPECT_EQ(hand->mergeId, 3001);
  EXPECT_EQ(hand->count, 20);
  EXPECT_EQ(hand->mergeCount, 30);
  const MergeRecipe* phone = equip.merges().find(5606);
  EXPECT_EQ(phone->mergeId, 10122);
  EXPECT_EQ(phone->count, 30);
  EXPECT_EQ(phone->mergeCount, 1);
  EXPECT_EQ(equip.merges().find(3001), nullptr);

  struct Case {
    std::int64_t held;
    std::optional<MergePlan> once;
    std::optional<MergePlan> all;
  };
  auto plan = [](std::int64_t t, std::int64_t f, std::int64_t r) {
    return std::optional<MergePlan>(MergePlan{t, f, r});
  };
  // The recipe turns 20 fragments into 30 items. 19 are too few for any plan; 59 allow 59 / 20 = 2
  // merges, using 40 fragments for 60 items and leaving 19; 60 allow 3. Merging once ignores the
  // surplus.
  const Case cases[] = {{19, std::nullopt, std::nullopt},
                        {20, plan(1, 20, 30), plan(1, 20, 30)},
                        {59, plan(1, 20, 30), plan(2, 40, 60)},
                        {60, plan(1, 20, 30), plan(3, 60, 90)}};
  // Two plans match if both are absent or their three fields agree; `!a` keeps the empty case from
  // being dereferenced.
  auto same = [](const std::optional<MergePlan>& a, const std::optional<MergePlan>& b) {
    return a.has_value() == b.has_value() &&
           (!a || (a->times == b->times && a->fragments == b->fragments && a->result == b->result));
  };
  for (const auto& c : cases) {
    EXPECT_TRUE(same(MergeTable::mergeOnce(*hand, c.held), c.once)) << c.held;
    EXPECT_TRUE(same(MergeTable::mergeAll(*hand, c.held), c.all)) << c.held;
  }
}

TEST(SeatPropsTable, PropsOfARoom) {
  const SeatPropsTable props = SeatPropsTable::load();
  ASSERT_TRUE(props.problems().empty());
  struct Case {
    std::int64_t level;
    bool ranked;
    std::vector<std::int64_t> props;
  };
  // Prop 20201 lists no room levels and comes with ranked rooms instead, so it is offered at level
  // 7, where no other prop is, once the room is ranked.
  const Case cases[] = {{3, false, {20002, 20102}},
                        {1, false, {20001, 20101}},
                        {6, true, {20003, 20103, 20201}},
                        {7, false, {}},
                        {7, true, {20201}}};
  for (const auto& c : cases) EXPECT_EQ(props.propsForRoom(c.level, c.ranked), c.props) << c.level << " " << c.ranked;
  EXPECT_TRUE(props.getSeatPropsConfigWithItemId(20201)->roomLevels.empty());
  EXPECT_EQ(props.getSeatPropsConfigWithItemId(101), nullptr);
}

// The order of the tests matters. A prop in use wins over everything, and a VIP level of 0 against
// a required 1 blocks the prop even with 5 in the bag. A level equal to the required one is
// enough.
TEST(PropStatus, InUseThenVipThenBag) {
  EXPECT_EQ(propStatus(true, 0, 1, 0), PropStatus::kInUse);
  EXPECT_EQ(propStatus(false, 0, 1, 5), PropStatus::kVipTooLow);
  EXPECT_EQ(propStatus(false, 1, 1, 5), PropStatus::kInBag);
  EXPECT_EQ(propStatus(false, 3, 1, 0), PropStatus::kBuyAndUse);
}

TEST(BuffTable, PrioritiesAndSettlementOrder) {
  const BuffTable buffs = BuffTable::load();
  ASSERT_TRUE(buffs.problems().empty());
  EXPECT_EQ(buffs.getShowPriorityByBuffId(104), 1);
  EXPECT_EQ(buffs.getShowPriorityByBuffId(102), 2);
  EXPECT_EQ(buffs.getShowPriorityByBuffId(103), 3);
  EXPECT_EQ(buffs.getShowPriorityByBuffId(1), std::nullopt);
  // Buffs in effect come first, then the rest by show priority: 104 has 1, 102 has 2 and 103 has
  // 3. So the 103 in effect leads although its priority number is the highest.
  std::vector<SettledBuff> settled = {{103, false}, {102, false}, {104, false}, {103, true}};
  buffs.sortForSettlement(settled);
  std::vector<std::int64_t> order;
  // The sign carries the flag, so one list of numbers shows both order and state: -103 is the buff
  // in effect.
  for (const auto& b : settled) order.push_back(b.buffId * (b.inEffect ? -1 : 1));
  EXPECT_EQ(order, (std::vector<std::int64_t>{-103, 104, 102, 103}));
}

TEST(BuffPropsTable, WhatEachPropDoes) {
  const BuffPropsTable actions(table(BuffPropsTable::kModule));
  ASSERT_TRUE(actions.problems().empty());
  const auto& shield = actions.all().at(20102);
  ASSERT_EQ(shield.size(), 1u);
  EXPECT_EQ(shield[0].buffId, 103);
  EXPECT_EQ(shield[0].op, "=");
  EXPECT_EQ(shield[0].amount, 100);
  EXPECT_EQ(actions.all().at(20201)[0].amount, 50);
  // The first row has an operator that is not accepted and the second has no actions. Each gives
  // one problem, and neither prop is kept.
  const BuffPropsTable bad(
      *Value::parseJson(R"([{"itemId": 1, "actionList": [[102, "*", 5]]}, {"itemId": 2, "actionList": []}])"));
  EXPECT_EQ(bad.problems().size(), 2u);
  EXPECT_TRUE(bad.all().empty());
}

}  // namespace
}  // namespace mj::excel
