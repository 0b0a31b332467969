// RaVarav payments whose payer's gold is shared among several receivers (the empty-wall checks,
// refunds, transfers, several winners on one discard): whether the payer is short, pays exactly
// what he owes or has more, the receivers get in all exactly what was paid, each within one gold
// of his proportional share, and a leftover gold goes to the receiver nearest the payer's seat.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>

#include "app/configs/ChargeStatusConfig.h"
#include "app/configs/IdConfig.h"
#include "app/models/seat/mjRaVarav/RaVaravRealTimeSettleData.h"
#include "app/models/seat/mjXueLiuChengHe/XueLiuChengHeSeatData.h"
#include "app/models/seat/variants/VariantTestSupport.h"

namespace mj {
namespace {

using test::json;
using test::SeatSpec;
using test::seatTable;
using Payments = std::vector<RaVaravRealTimeSettleData::Ptr>;
using Table = std::shared_ptr<XueLiuChengHeSeatData>;

// Each case names a payer's gold through table(), builds one or more payments from it and states
// how the gold must be split. The payments are only inspected, except in the last case, where they
// are also applied to the table to bring the payer down to the wanted gold.
class RaVaravSharedPaymentsTest : public test::VariantFixture {
 public:  // the cases' builders make their tables
  // Four players -1000..-1003 in seats 1..4 (each the next seat of the one before) with the
  // given golds, room base `base`.
  Table table(std::vector<std::int64_t> golds, std::int64_t base) {
    std::vector<SeatSpec> seats;
    for (int i = 0; i < 4; ++i) {
      seats.push_back({-1000 - i, i + 1, "", "\"gold\":" + std::to_string(golds[static_cast<std::size_t>(i)])});
    }
    rooms_.clear();  // the room of this base, not of an earlier case
    auto seat = tableOf<XueLiuChengHeSeatData>(
        kRaVaravXueLiuGame, seatTable(roomJson(test::roomWithBase(kGameSingleMode, 3, base)), -1000, seats));
    EXPECT_TRUE(seat);
    return seat;
  }
  // Turns JSON text into an action as it would stand in a stored table. The cases dereference the
  // result at once, so the text must be a valid action.
  static SeatActionData::Ptr action(const std::string& text) { return SeatActionData::create(json(text)); }
};

TEST_F(RaVaravSharedPaymentsTest, ReceiversGetExactlyWhatWasPaid) {
  using Build = std::function<Payments(RaVaravSharedPaymentsTest&)>;
  // `owed` and `received` must have the same receivers, since the check looks each uid of `owed`
  // up in `received` with at(). The weights are relative: 1, 1, 1 and 1600, 1600, 1600 mean the
  // same.
  struct Case {
    const char* what;
    Build build;
    std::map<std::int64_t, std::int64_t> owed;      // receiver -> how much of what is owed is his (any unit)
    std::map<std::int64_t, std::int64_t> received;  // receiver -> gold received
    std::int64_t paid;
  } cases[] = {
      {"a flower pig with 2800 owing 4800 to three",
       [](auto& t) {
         // At base 100 the pig owes 16 * 100 = 1600 to each of three. His 2800 gives 933 each with
         // 1 left over, and -1001, the next seat after the payer, gets it.
         return Payments{RaVaravRealTimeSettleData::createHuaZhuWithSeatData(*t.table({2800, 9000, 9000, 9000}, 100),
                                                                             {-1000}, {-1001, -1002, -1003})};
       },
       {{-1001, 1}, {-1002, 1}, {-1003, 1}},
       {{-1001, 934}, {-1002, 933}, {-1003, 933}},
       2800},
      {"a flower pig with exactly the 4800 he owes",
       [](auto& t) {
         // The boundary: the gold equals the debt, so everybody is paid in full and there is
         // nothing to round.
         return Payments{RaVaravRealTimeSettleData::createHuaZhuWithSeatData(*t.table({4800, 9000, 9000, 9000}, 100),
                                                                             {-1000}, {-1001, -1002, -1003})};
       },
       {{-1001, 1}, {-1002, 1}, {-1003, 1}},
       {{-1001, 1600}, {-1002, 1600}, {-1003, 1600}},
       4800},
      {"a rich flower pig",
       [](auto& t) {
         // The payment is limited by the debt and not by the purse: of 90000 gold just 3 * 1600 =
         // 4800 moves.
         return Payments{RaVaravRealTimeSettleData::createHuaZhuWithSeatData(*t.table({90000, 9000, 9000, 9000}, 100),
                                                                             {-1000}, {-1001, -1002, -1003})};
       },
       {{-1001, 1}, {-1002, 1}, {-1003, 1}},
       {{-1001, 1600}, {-1002, 1600}, {-1003, 1600}},
       4800},
      {"a flower pig with 150 owing 160 to one",
       [](auto& t) {
         // The third gold belongs to -1002, the payer here. At base 10 he owes 160 and has 150; a
         // single receiver takes the lot, with no share to round.
         return Payments{RaVaravRealTimeSettleData::createHuaZhuWithSeatData(*t.table({9000, 9000, 150, 9000}, 10),
                                                                             {-1002}, {-1001})};
       },
       {{-1001, 1}},
       {{-1001, 150}},
       150},
      // 101 among two: the next seat round from -1002 is -1003's.
      {"one not ready with 101 owing 160 to two",
       [](auto& t) {
         // 101 / 2 gives 50 each and 1 over. The order of the receiver list doesn't decide: -1000
         // is named first, but -1003 sits nearer to the payer and gets the 51.
         return Payments{RaVaravRealTimeSettleData::createDaJiaoWithSeatData(*t.table({9000, 9000, 101, 9000}, 10),
                                                                             {-1002}, {-1000, -1003})};
       },
       {{-1000, 1}, {-1003, 1}},
       {{-1000, 50}, {-1003, 51}},
       101},
      {"two not ready, one short, paying 215 to two",
       [](auto& t) {
         // Each payer is shared out by himself. -1000 has 55 of the 160 he owes, split 28 and 27,
         // with the odd gold going to -1002 as the nearer seat. -1001 pays 80 and 80. Together
         // that is 108 and 107.
         return Payments{RaVaravRealTimeSettleData::createDaJiaoWithSeatData(*t.table({55, 9000, 9000, 9000}, 10),
                                                                             {-1000, -1001}, {-1002, -1003})};
       },
       {{-1002, 1}, {-1003, 1}},
       {{-1002, 108}, {-1003, 107}},
       215},
      {"a kong's refund by a maker with 250 of 300",
       [](auto& t) {
         // The kong is paid at a table where everybody is rich, 100 from each of three. The refund
         // is then worked out at a second table where the maker has just 250, which gives 83 each
         // and 1 over for -1001.
         auto kong = RaVaravRealTimeSettleData::createGangWithSeatData(
             *t.table({9000, 9000, 9000, 9000}, 100), *action(R"({"uid":-1000,"action":9,"cards":[5,5,5,5]})"));
         return Payments{RaVaravRealTimeSettleData::createTuiShui(*t.table({250, 9000, 9000, 9000}, 100), *kong)};
       },
       {{-1001, 1}, {-1002, 1}, {-1003, 1}},
       {{-1001, 84}, {-1002, 83}, {-1003, 83}},
       250},
      {"a kong's refund of unequal payments by a maker with 350",
       [](auto& t) {
         // This kong costs 200 a head, but -1002 had 50, so 450 was paid and the refund follows
         // what each really paid. 350 * 200 / 450 = 155.6 and 350 * 50 / 450 = 38.9. Rounded down
         // that is 155, 38 and 155, or 348, and the two golds left go one each to the nearest
         // seats, -1001 and -1002.
         auto kong = RaVaravRealTimeSettleData::createGangWithSeatData(
             *t.table({9000, 9000, 50, 9000}, 100), *action(R"({"uid":-1000,"action":10,"cards":[5,5,5,5]})"));
         return Payments{RaVaravRealTimeSettleData::createTuiShui(*t.table({350, 9000, 9000, 9000}, 100), *kong)};
       },
       {{-1001, 200}, {-1002, 50}, {-1003, 200}},
       {{-1001, 156}, {-1002, 39}, {-1003, 155}},
       350},
      {"a transfer of 301 to two winners",
       [](auto& t) {
         // The kong brought in 3 * 200 = 600, but the maker has 301 left to pass on. That is 150
         // for each winner and 1 over for -1001, who sits next to him.
         auto kong = RaVaravRealTimeSettleData::createGangWithSeatData(
             *t.table({9000, 9000, 9000, 9000}, 100), *action(R"({"uid":-1000,"action":10,"cards":[5,5,5,5]})"));
         return Payments{RaVaravRealTimeSettleData::createHuJiaoZhuanYiWithSeatData(
             *t.table({301, 9000, 9000, 9000}, 100), *kong,
             *action(
                 R"({"action":11,"cards":[6],"fromUid":-1000,"huList":[{"uid":-1001,"allPoint":1},{"uid":-1003,"allPoint":1}]})"))};
       },
       {{-1001, 1}, {-1003, 1}},
       {{-1001, 151}, {-1003, 150}},
       301},
      {"two winners of 2 and 2 on a discarder with 301",
       [](auto& t) {
         // Each winner is owed 2 * 100 = 200, together 400 against 301. A win makes a separate
         // payment for each winner, so the purse has to be shared across the records; were each
         // worked out alone, the first winner would get his 200 in full.
         return RaVaravRealTimeSettleData::createWinWithSeatData(
             *t.table({301, 9000, 9000, 9000}, 100),
             *action(
                 R"({"action":11,"cards":[5],"fromUid":-1000,"huList":[{"uid":-1001,"allPoint":2,"points":[1017]},{"uid":-1003,"allPoint":2,"points":[1017]}]})"));
       },
       {{-1001, 1}, {-1003, 1}},
       {{-1001, 151}, {-1003, 150}},
       301},
      {"three winners of 1, 2 and 3 on a discarder with 1001",
       [](auto& t) {
         // At base 1000 the winners are owed 1000, 2000 and 3000. The shares of 1001 are 166.8,
         // 333.7 and 500.5, rounded down 166, 333 and 500, which is 999. The two golds left go to
         // -1003 and then -1000, the first two seats after the payer; -1001 is third and stays at
         // 500.
         return RaVaravRealTimeSettleData::createWinWithSeatData(
             *t.table({9000, 9000, 1001, 9000}, 1000),
             *action(
                 R"({"action":11,"cards":[5],"fromUid":-1002,"huList":[{"uid":-1003,"allPoint":1,"points":[1017]},{"uid":-1000,"allPoint":2,"points":[1017]},{"uid":-1001,"allPoint":3,"points":[1017]}]})"));
       },
       {{-1003, 1}, {-1000, 2}, {-1001, 3}},
       {{-1003, 167}, {-1000, 334}, {-1001, 500}},
       1001},
      // -1002 has 1001 + 600 of his kong - 1300 of a win on his discard = 301 left.
      {"empty-wall refunds of 400 by a maker with 301",
       [](auto& t) {
         auto seat = t.table({9000, 9000, 1001, 9000}, 100);
         // The kong must be applied before the win is built. Its 600 lifts the maker to 1601,
         // enough for the full 1300; in the other order he would be cut off at 1001 and end with
         // 600.
         seat->addWeakGameRealTimeSettle(RaVaravRealTimeSettleData::createGangWithSeatData(
             *seat, *action(R"({"uid":-1002,"action":10,"cards":[5,5,5,5]})")));
         for (
             const auto& p : RaVaravRealTimeSettleData::createWinWithSeatData(
                 *seat,
                 *action(
                     R"({"uid":-1001,"action":11,"cards":[6],"fromUid":-1002,"hu":{"uid":-1001,"action":11,"fromUid":-1002,"allPoint":13,"points":[1017]}})"))) {
           seat->addWeakGameRealTimeSettle(p);
         }
         // Guards the starting point of this case: if the two payments left another amount, the
         // split below would fail for a reason that has nothing to do with sharing.
         EXPECT_EQ(seat->getPlayerDataWithUid(-1002)->getGold(), 301);
         // The two receivers had paid 200 each for the kong, and 301 has to cover the 400. -1001
         // is not among the receivers named, so he gets nothing back.
         return Payments{RaVaravRealTimeSettleData::createTuiShuiWithSeatData(*seat, {-1002}, {-1000, -1003})};
       },
       {{-1000, 1}, {-1003, 1}},
       {{-1000, 150}, {-1003, 151}},
       301},
  };
  for (Case& c : cases) {
    const Payments payments = c.build(*this);
    ASSERT_FALSE(payments.empty()) << c.what;
    // The changes are added up by uid over the records of a case, so several payers or several
    // winners are judged by their total and not by a single record.
    std::map<std::int64_t, std::int64_t> net;
    std::int64_t paid = 0;
    for (const auto& p : payments) {
      ASSERT_TRUE(p) << c.what;
      for (const RaVaravSettleRow& row : p->getSettles()) {
        net[row.uid] += row.deltaGold;
        // The payer's change is negative, so subtracting it builds up a positive total. The
        // receivers' rows are left out here and compared with this total further down.
        if (row.status == kLoseStatus) paid -= row.deltaGold;
      }
    }
    EXPECT_EQ(paid, c.paid) << c.what;
    std::int64_t received = 0;
    std::int64_t weights = 0;
    for (const auto& [uid, weight] : c.owed) weights += weight;
    for (const auto& [uid, weight] : c.owed) {
      EXPECT_EQ(net[uid], c.received.at(uid)) << c.what << ", receiver " << uid;
      received += net[uid];
      // The exact share before rounding, for example 200 * 350 / 450 = 155.6 against the 156
      // received, a difference of 0.4. One whole gold or more would mean that a leftover was given
      // twice to the same seat or was dropped.
      const double exact = static_cast<double>(weight) * static_cast<double>(c.paid) / static_cast<double>(weights);
      EXPECT_LT(std::abs(static_cast<double>(net[uid]) - exact), 1.0) << c.what << ", receiver " << uid;
    }
    EXPECT_EQ(received, paid) << c.what << ": the receivers get what was paid, no more, no less";
    // This sum takes in the payers and anybody else named in a row, so gold credited to a player
    // outside `owed` is noticed too.
    std::int64_t sum = 0;
    for (const auto& [uid, delta] : net) sum += delta;
    EXPECT_EQ(sum, 0) << c.what;
  }
}

}  // namespace
}  // namespace mj
