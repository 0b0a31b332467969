// The GuiYang settlement: win ids and their payers, the readiness payments of a drawn game, the
// chickens and beans of ready and not-ready players, merged rows, totals and gold, and a hand
// played by script from the first 1-bamboo to a win, a flip and its settlement.

#include <gtest/gtest.h>

#include "app/configs/EventConfig.h"
#include "app/configs/IdConfig.h"
#include "app/models/seat/mjGuiYangZhuoJi/GuiYangZhuoJiSeatData.h"
#include "app/models/seat/mjGuiYangZhuoJi/GuiYangZhuoJiSeatLocalSettleData.h"
#include "app/models/seat/variants/VariantTestSupport.h"

namespace mj {
namespace {

using test::json;
using test::SeatSpec;
using test::seatTable;

// Marks a player as ready and says nothing else. It carries no canTingMaxPoint, so the cases that
// use it next to a player who is not ready expect no 2028 readiness row.
const char* kReady = R"("isJiaoZui":true)";

// One expected line of a player's settlement list. Amounts are unsigned and the direction sits in
// receiving: a loser of 3 points on id 2200 is {2200, false, ..., 1, 3}, although his total is -3.
struct ExpectRow {
  int id;
  bool receiving;
  // Names are seen from -1000, the player the table is built for, and not from the owner of the
  // row. So -1001 is 下家, -1002 对家, -1003 上家 and -1000 himself 您, even in the rows of -1001 or
  // -1002.
  const char* fromName;
  // Counts the merged payments of the same kind, not the payers: one win paid by three players is
  // 1, three 1-bamboos paid by three players are 3.
  int num;
  // Sum over all payers and merged payments, so three tiles at 1 point from three players give 9.
  std::int64_t allPoint;
};

// Builds a table from JSON fragments, settles it directly without playing, and compares rows. Only
// the last test plays a hand and lets the seat produce its own settlement.
class GuiYangSettlementTest : public test::VariantFixture {
 protected:
  // Settles one table of four. Both cards and golds are indexed 0 to 3, so each needs four
  // entries; entry i belongs to uid -1000 - i. Gold is points times base, which makes the default
  // base turn 9 points into 90 gold.
  GuiYangZhuoJiSeatLocalSettleData::Ptr settle(std::vector<std::string> cards, const std::string& last,
                                               const std::string& extra = "", std::int64_t base = 10,
                                               std::vector<std::int64_t> golds = {1000, 1000, 1000, 1000},
                                               bool seated = false) {
    std::vector<SeatSpec> seats;
    for (int i = 0; i < 4; ++i) {
      // Seated: -1000..-1003 in seats 1..4, each the next seat of the one before.
      seats.push_back({-1000 - i, seated ? i + 1 : 0, cards[static_cast<std::size_t>(i)],
                       "\"gold\":" + std::to_string(golds[static_cast<std::size_t>(i)])});
    }
    // The table is kept in the fixture and not in a local, because the settlement is built from a
    // raw pointer and RowsThatCannotBeBuilt goes on using the same seat. Each call replaces the
    // table of the call before.
    seat_ = tableOf<GuiYangZhuoJiSeatData>(
        kGuiYangZhuoJiGame,
        seatTable(roomJson(test::roomWithBase(kGameSingleMode, 5, base)), -1000, seats, last, extra));
    EXPECT_TRUE(seat_);
    // EXPECT above does not stop the run, so a table that fails to build comes back as null here.
    // Callers assert on the result before they read rows.
    return seat_ ? GuiYangZhuoJiSeatLocalSettleData::createWithSeatData(seat_.get()) : nullptr;
  }
  // Gives null when the uid has no entry or the entry is of another type. The settlement itself is
  // dereferenced unchecked and must not be null.
  static GuiYangZhuoJiSeatLocalSettlePlayerData::Ptr rowOf(const GuiYangZhuoJiSeatLocalSettleData::Ptr& s,
                                                           std::int64_t uid) {
    return std::dynamic_pointer_cast<GuiYangZhuoJiSeatLocalSettlePlayerData>(s->getSettlePlayerDataWithUid(uid));
  }
  // Compares in order, so the sequence of the rows is part of what is tested. The ASSERTs only
  // leave this helper: the calling test carries on after a failure.
  static void expectRows(const GuiYangZhuoJiSeatLocalSettlePlayerData::Ptr& row, const std::vector<ExpectRow>& expected,
                         const char* what) {
    ASSERT_TRUE(row) << what;
    const auto& rows = row->getShowDataArr();
    // The sizes must match before the loop, which indexes both lists with the same i. An empty
    // expected list therefore proves that the player has no rows at all.
    ASSERT_EQ(rows.size(), expected.size()) << what << " uid " << row->getUid();
    for (std::size_t i = 0; i < rows.size(); ++i) {
      EXPECT_EQ(rows[i]->getPointData().id, expected[i].id) << what << " row " << i;
      EXPECT_EQ(rows[i]->getStatus(), expected[i].receiving) << what << " row " << i;
      EXPECT_EQ(rows[i]->getFromName(), expected[i].fromName) << what << " row " << i;
      EXPECT_EQ(rows[i]->getNum(), expected[i].num) << what << " row " << i;
      EXPECT_EQ(rows[i]->getAllPoint(), expected[i].allPoint) << what << " row " << i;
    }
  }
  std::shared_ptr<GuiYangZhuoJiSeatData> seat_;
};

TEST_F(GuiYangSettlementTest, WinsByKindAndPayer) {
  // The hu allPoint is the price for one payer. Self-drawn (action 12) it is paid by three, 3 * 3
  // = 9; on a discard (11) or a robbed kong (13) only fromUid pays, as with 26 and 81.
  struct Case {
    const char* what;
    std::string last;
    std::vector<std::string> cards;
    // Points by seat index. In the robbed case -1001 holds two 1-bamboos and a concealed kong, yet
    // -81 is the win alone: with isCalculateJi false neither adds a payment.
    std::vector<std::int64_t> totals;
    // Stays empty for a plain 平胡; the two better wins give the joined names of their points.
    std::optional<std::string> best;
  } cases[] = {
      {"self-drawn 平胡: 2200 from each",
       R"({"uid":-1000,"action":12,"cards":[5],"hu":{"uid":-1000,"action":12,"allPoint":3,"points":[2005,2002]}})",
       {kReady, kReady, kReady, kReady},
       {9, -3, -3, -3},
       std::nullopt},
      {"天听 七对 on a discard: 2104 from the discarder",
       R"({"uid":-1000,"action":11,"cards":[5],"fromUid":-1002,"hu":{"uid":-1000,"fromUid":-1002,"action":11,"allPoint":26,"points":[2001,2009]}})",
       {kReady, kReady, kReady, kReady},
       {26, 0, -26, 0},
       "天听七对"},
      {"天听 抢杠 七对: 2134 from the robbed player, whose chickens count nothing",
       R"({"uid":-1000,"action":13,"cards":[5],"fromUid":-1001,"hu":{"uid":-1000,"fromUid":-1001,"action":13,"allPoint":81,"points":[2001,2003,2009]}})",
       {kReady,
        R"("isJiaoZui":true,"isCalculateJi":false,"handList":[10,10],"gangPairArr":[{"action":10,"cards":[4]}])",
        kReady, kReady},
       {81, -81, 0, 0},
       "天听抢杠七对"},
  };
  for (const Case& c : cases) {
    auto s = settle(c.cards, c.last);
    ASSERT_TRUE(s) << c.what;
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(rowOf(s, -1000 - i)->getAllPoint(), c.totals[static_cast<std::size_t>(i)]) << c.what << " seat " << i;
      // The stakes stay below the 1000 gold each player has (the largest is 81 * 10 = 810), so no
      // loss is capped and gold is exactly points times 10.
      EXPECT_EQ(rowOf(s, -1000 - i)->getDeltaGold(), c.totals[static_cast<std::size_t>(i)] * 10) << c.what;
    }
    EXPECT_EQ(rowOf(s, -1000)->getBestPointNameInTable(), c.best) << c.what;
  }
  // Settles the first case again, since the loop keeps no settlement, to look at its rows, ids and
  // win counters.
  auto selfDrawn = settle({kReady, kReady, kReady, kReady}, cases[0].last);
  expectRows(rowOf(selfDrawn, -1000), {{2200, true, "三家", 1, 9}}, "self-drawn");
  expectRows(rowOf(selfDrawn, -1002), {{2200, false, "您", 1, 3}}, "self-drawn");
  EXPECT_EQ(rowOf(selfDrawn, -1000)->getPoints(), (std::vector<int>{2200}));
  // In the id list a payment made is shown by a negative id, while the row of the same payment
  // keeps the positive id and a false status.
  EXPECT_EQ(rowOf(selfDrawn, -1001)->getPoints(), (std::vector<int>{-2200}));
  EXPECT_EQ(rowOf(selfDrawn, -1000)->getCurrentWins(), 1);
  EXPECT_EQ(rowOf(selfDrawn, -1001)->getCurrentWins(), 0);
}

TEST_F(GuiYangSettlementTest, ReadinessPaymentsOfADrawnGame) {
  // With no last action and no win, each player who is not ready pays every ready player that
  // player's canTingMaxPoint. -1000 gets 13 * 2 = 26, -1001 gets 3 * 2 = 6, and the other two pay
  // 13 + 3 = 16 each.
  auto s = settle({R"("isJiaoZui":true,"canTingMaxPoint":13)", R"("isJiaoZui":true,"canTingMaxPoint":3)", "", ""}, "");
  ASSERT_TRUE(s);
  expectRows(rowOf(s, -1000), {{2028, true, "对家、上家", 1, 26}}, "ready 13");
  expectRows(rowOf(s, -1001), {{2028, true, "对家、上家", 1, 6}}, "ready 3");
  // A receiver has his payers joined in one row, but a payer gets a separate row for each
  // receiver, because the amounts owed differ.
  expectRows(rowOf(s, -1002), {{2028, false, "您", 1, 13}, {2028, false, "下家", 1, 3}}, "not ready");
  EXPECT_EQ(rowOf(s, -1003)->getAllPoint(), -16);
  EXPECT_EQ(rowOf(s, -1000)->getDeltaGold(), 260);
  EXPECT_EQ(rowOf(s, -1001)->getDeltaGold(), 60);
  EXPECT_EQ(rowOf(s, -1002)->getDeltaGold(), -160);
  // Everybody ready: no readiness rows, but the 1-bamboo in hand still scores (the chicken tile 0).
  auto all = settle({R"("isJiaoZui":true,"handList":[10])", kReady, kReady, kReady}, "");
  expectRows(rowOf(all, -1000), {{2014, true, "三家", 1, 3}}, "all ready");
  // One 1-bamboo costs each of the other three 1 point, which is the 3 of the row above.
  EXPECT_EQ(rowOf(all, -1003)->getAllPoint(), -1);
}

TEST_F(GuiYangSettlementTest, ChickensOfReadyPlayers) {
  // In the first case the charging chicken brings 6 and the one in hand 2 from each player, hence
  // 18 and 6 and a loss of 8 for each of the other three. The same tiles bring nothing in the
  // second case, where isCalculateJi is false.
  struct Case {
    const char* what;
    std::vector<std::string> cards;
    // Two cases win on a discard. With the 5 as chicken tile the discarder pays 3 + 1 and the
    // other two 1 each, 6 in all; the discarded 1-bamboo is paid by its discarder alone, 3 + 1 =
    // 4.
    std::string last;
    std::string extra;
    // Rows of -1000 only; the other seats are checked by their totals. In the pung case cfjFromUid
    // makes -1001 pay 3 and the other two 1 each for the charging chicken. Without that uid all
    // three pay 3, which gives 9.
    std::vector<ExpectRow> ownerRows;
    // For the pung from -1001 the two further 1-bamboos cost everybody 2, so he pays 3 + 2 = 5 and
    // the others 1 + 2 = 3. For the kongs, -1002 fed the exposed one and pays 3 + 3 + 3 = 9
    // against 6 for the others.
    std::vector<std::int64_t> totals;
  } cases[] = {
      {"the chicken tile is the 1-bamboo: a golden charging chicken and a golden chicken",
       {R"("isJiaoZui":true,"isHasCFJ":true,"handList":[10],"outList":[{"card":10,"status":64}])", kReady, kReady,
        kReady},
       "",
       R"("zhuoJiCardId":10)",
       {{2017, true, "三家", 1, 18}, {2016, true, "三家", 1, 6}},
       {24, -8, -8, -8}},
      {"a ready player whose chickens do not count",
       {R"("isJiaoZui":true,"isCalculateJi":false,"isHasCFJ":true,"handList":[10],"outList":[{"card":10,"status":64}])",
        kReady, kReady, kReady},
       "",
       R"("zhuoJiCardId":10)",
       {},
       {0, 0, 0, 0}},
      {"a win on a discard of the chicken tile: all three pay it",
       {kReady, R"("isJiaoZui":true,"outList":[{"card":5,"status":32}])", kReady, kReady},
       R"({"uid":-1000,"action":11,"cards":[5],"fromUid":-1001,"hu":{"uid":-1000,"fromUid":-1001,"action":11,"allPoint":3,"points":[2005]}})",
       R"("zhuoJiCardId":5)",
       {{2005, true, "下家", 1, 3}, {2015, true, "三家", 1, 3}},
       {6, -4, -1, -1}},
      {"a win on a discard of a 1-bamboo: the discarder pays it",
       {kReady, R"("isJiaoZui":true,"outList":[{"card":10,"status":32}])", kReady, kReady},
       R"({"uid":-1000,"action":11,"cards":[10],"fromUid":-1001,"hu":{"uid":-1000,"fromUid":-1001,"action":11,"allPoint":3,"points":[2005]}})",
       "",
       {{2005, true, "下家", 1, 3}, {2014, true, "下家", 1, 1}},
       {4, -4, 0, 0}},
      {"a pung of the charging chicken from its discarder",
       {R"("isJiaoZui":true,"isHasCFJ":true,"cfjFromUid":-1001,"pairList":[{"action":7,"cards":[10]}])",
        R"("isJiaoZui":true,"outList":[{"card":10,"status":72}])", kReady, kReady},
       "",
       "",
       {{2013, true, "下家", 1, 3}, {2014, true, "对家、上家", 1, 2}, {2014, true, "三家", 2, 6}},
       {11, -5, -3, -3}},
      {"a pung of the charging chicken whose claim came from his own discard",
       {R"("isJiaoZui":true,"isHasCFJ":true,"pairList":[{"action":7,"cards":[10]}])", kReady, kReady, kReady},
       "",
       "",
       {{2013, true, "三家", 1, 9}, {2014, true, "三家", 2, 6}},
       {15, -5, -5, -5}},
      {"beans of scoring kongs",
       {R"("isJiaoZui":true,"gangPairArr":[{"action":10,"cards":[4]},{"action":9,"cards":[6]},{"action":8,"cards":[7],"fromUid":-1002}])",
        kReady, kReady, kReady},
       "",
       "",
       {{2022, true, "三家", 1, 9}, {2023, true, "三家", 1, 9}, {2024, true, "对家", 1, 3}},
       {21, -6, -9, -6}},
      {"three 1-bamboos in hand merge into one row",
       {R"("isJiaoZui":true,"handList":[10,10,10])", kReady, kReady, kReady},
       "",
       "",
       {{2014, true, "三家", 3, 9}},
       {9, -3, -3, -3}},
  };
  for (const Case& c : cases) {
    auto s = settle(c.cards, c.last, c.extra);
    ASSERT_TRUE(s) << c.what;
    expectRows(rowOf(s, -1000), c.ownerRows, c.what);
    for (int i = 0; i < 4; ++i)
      EXPECT_EQ(rowOf(s, -1000 - i)->getAllPoint(), c.totals[static_cast<std::size_t>(i)]) << c.what << " seat " << i;
  }
  auto merged = settle({R"("isJiaoZui":true,"handList":[10,10,10])", kReady, kReady, kReady}, "");
  // Merging touches the rows only: the id list keeps one entry for each tile, on the receiving and
  // on the paying side.
  EXPECT_EQ(rowOf(merged, -1000)->getPoints(), (std::vector<int>{2014, 2014, 2014}));
  EXPECT_EQ(rowOf(merged, -1000)->getShowDataArr()[0]->getDeltaGold(), 90);
  EXPECT_EQ(rowOf(merged, -1002)->getPoints(), (std::vector<int>{-2014, -2014, -2014}));
  auto beans = settle(
      {R"("isJiaoZui":true,"gangPairArr":[{"action":8,"cards":[7],"fromUid":-1002}])", kReady, kReady, kReady}, "");
  expectRows(rowOf(beans, -1002), {{2024, false, "您", 1, 3}}, "the feeder of an exposed kong");
  // The name depends on the side. The payer of a bean gets the passive wording, while the id stays
  // 2024.
  EXPECT_EQ(rowOf(beans, -1002)->getShowDataArr()[0]->getPointData().name, "被点豆");
}

TEST_F(GuiYangSettlementTest, ResponsibilityOfPlayersWhoAreNotReady) {
  // Here the chickens and beans of -1000 turn into debts because he is not ready. Only ready
  // players collect them, so with nobody ready the discarded 1-bamboo costs nothing.
  struct Case {
    const char* what;
    std::vector<std::string> cards;
    // The concealed kong of 1-bamboos is split: one tile counts as the charging chicken (3 to
    // each), the other three as plain ones (1 each), and the kong itself adds 3 to each. That is 9
    // + 9 + 9 = 27.
    std::vector<ExpectRow> ownerRows;
    // In the last case -1003 is not ready either and gets nothing. -1001 receives 3 + 2 and -1002
    // receives 1 + 2, together the 8 that -1000 loses.
    std::vector<std::int64_t> totals;
  } cases[] = {
      {"a concealed kong of four 1-bamboos made before any was discarded",
       {R"("isHasCFJ":true,"pairList":[{"action":10,"cards":[10]}],"gangPairArr":[{"action":10,"cards":[10]}])", kReady,
        kReady, kReady},
       {{2018, false, "三家", 1, 9}, {2019, false, "三家", 3, 9}, {2025, false, "三家", 1, 9}},
       {-27, 9, 9, 9}},
      {"a plain 1-bamboo discarded",
       {R"("outList":[{"card":10,"status":0}])", kReady, kReady, kReady},
       {{2019, false, "三家", 1, 3}},
       {-3, 1, 1, 1}},
      {"a plain 1-bamboo discarded with nobody ready",
       {R"("outList":[{"card":10,"status":0}])", "", "", ""},
       {},
       {0, 0, 0, 0}},
      {"the charging chicken punged from a ready player",
       {R"("isHasCFJ":true,"cfjFromUid":-1001,"pairList":[{"action":7,"cards":[10]}])", kReady, kReady, ""},
       {{2018, false, "下家", 1, 3}, {2019, false, "对家", 1, 1}, {2019, false, "下家、对家", 2, 4}},
       {-8, 5, 3, 0}},
  };
  for (const Case& c : cases) {
    auto s = settle(c.cards, "");
    ASSERT_TRUE(s) << c.what;
    expectRows(rowOf(s, -1000), c.ownerRows, c.what);
    for (int i = 0; i < 4; ++i)
      EXPECT_EQ(rowOf(s, -1000 - i)->getAllPoint(), c.totals[static_cast<std::size_t>(i)]) << c.what << " seat " << i;
  }
}

TEST_F(GuiYangSettlementTest, LosersPayNoMoreThanTheyHaveAndWinnersShareIt) {
  // Both losers owe 30 + 10 = 40 points, 2000 gold at base 50. -1002 has only 500, so 2500 is
  // collected and shared 3 : 1 in the ratio of the winners' points: 1875 and 625.
  auto s = settle({R"("isJiaoZui":true,"canTingMaxPoint":30)", R"("isJiaoZui":true,"canTingMaxPoint":10)", "", ""}, "",
                  "", 50, {1000, 1000, 500, 100000});
  ASSERT_TRUE(s);
  // The cap applies to gold alone; the points keep the full debt.
  EXPECT_EQ(rowOf(s, -1002)->getAllPoint(), -40);
  EXPECT_EQ(rowOf(s, -1002)->getDeltaGold(), -500);
  // Set for the player whose gold is used up, and not for -1003, who pays in full and keeps the
  // rest.
  EXPECT_TRUE(rowOf(s, -1002)->getBeClear());
  EXPECT_EQ(rowOf(s, -1003)->getDeltaGold(), -2000);
  EXPECT_FALSE(rowOf(s, -1003)->getBeClear());
  EXPECT_EQ(rowOf(s, -1000)->getDeltaGold(), 1875);
  EXPECT_EQ(rowOf(s, -1001)->getDeltaGold(), 625);
  EXPECT_EQ(rowOf(s, -1000)->getWinStatus(), kWinStatus);
  EXPECT_EQ(rowOf(s, -1003)->getWinStatus(), kLoseStatus);
}

// Two payers' 2502 shared 3 : 1 is 1876.5 and 625.5: rounded half up each, 2503 would be
// received. The leftover gold goes to the receiver nearest round the table from the payers.
TEST_F(GuiYangSettlementTest, WinnersShareExactlyWhatTheLosersPaid) {
  struct Case {
    const char* what;
    std::vector<std::int64_t> golds;
    // Off a half, plain rounding already fits: 2501 splits into 1875.75 and 625.25, giving 1876
    // and 625. With both short, 7 + 2 = 9 splits into 6.75 and 2.25, giving 7 and 2.
    std::vector<std::int64_t> deltas;
  } cases[] = {
      {"one short payer, the shares on a half", {1000, 1000, 502, 100000}, {1877, 625, -502, -2000}},
      {"one short payer, the shares off a half", {1000, 1000, 501, 100000}, {1876, 625, -501, -2000}},
      {"both pay in full", {1000, 1000, 100000, 100000}, {3000, 1000, -2000, -2000}},
      {"both short", {1000, 1000, 7, 2}, {7, 2, -7, -2}},
  };
  for (const Case& c : cases) {
    // The last argument puts the players into seats 1 to 4, which gives the table an order. Seat 1
    // follows the payers in seats 3 and 4, so the odd gold of the first case goes to -1000.
    auto s = settle({R"("isJiaoZui":true,"canTingMaxPoint":30)", R"("isJiaoZui":true,"canTingMaxPoint":10)", "", ""},
                    "", "", 50, c.golds, true);
    ASSERT_TRUE(s) << c.what;
    std::int64_t net = 0;
    for (int i = 0; i < 4; ++i) {
      const std::int64_t uid = -1000 - i;
      ASSERT_TRUE(rowOf(s, uid)) << c.what;
      EXPECT_EQ(rowOf(s, uid)->getDeltaGold(), c.deltas[static_cast<std::size_t>(i)]) << c.what << " uid " << uid;
      net += rowOf(s, uid)->getDeltaGold();
    }
    // Catches gold that is created or lost by rounding, whatever the single shares are.
    EXPECT_EQ(net, 0) << c.what;
  }
}

TEST_F(GuiYangSettlementTest, RowsThatCannotBeBuilt) {
  auto s = settle({kReady, kReady, kReady, kReady}, "");
  ASSERT_TRUE(s);
  // Each refusal changes one argument of an otherwise valid call: no seat, no uid, no payers, id
  // 0, and an id that has no point data.
  EXPECT_FALSE(GuiYangZhuoJiLocalSettlePlayerShowData::createWithSeatData(nullptr, -1000, 2014, {-1001}, true));
  EXPECT_FALSE(
      GuiYangZhuoJiLocalSettlePlayerShowData::createWithSeatData(seat_.get(), std::nullopt, 2014, {-1001}, true));
  EXPECT_FALSE(GuiYangZhuoJiLocalSettlePlayerShowData::createWithSeatData(seat_.get(), -1000, 2014, {}, true));
  EXPECT_FALSE(GuiYangZhuoJiLocalSettlePlayerShowData::createWithSeatData(seat_.get(), -1000, 0, {-1001}, true));
  EXPECT_FALSE(GuiYangZhuoJiLocalSettlePlayerShowData::createWithSeatData(seat_.get(), -1000, 1999, {-1001}, true));
  // The final false makes -1000 the payer. A bean of 3 to each of two players gives 6 unsigned
  // points, and only the gold carries the sign: -60.
  auto row =
      GuiYangZhuoJiLocalSettlePlayerShowData::createWithSeatData(seat_.get(), -1000, 2023, {-1001, -1003}, false);
  ASSERT_TRUE(row);
  EXPECT_EQ(row->getPointData().name, "被转弯豆");
  EXPECT_EQ(row->getFromName(), "下家、上家");
  EXPECT_EQ(row->getAllPoint(), 6);
  EXPECT_EQ(row->getDeltaGold(), -60);
  EXPECT_FALSE(GuiYangZhuoJiSeatLocalSettleData::createWithSeatData(nullptr));
  // The action lacks its cards, so the winning tile is unknown. The table itself still has to
  // build, as settle() expects; it is the settlement that comes back null.
  EXPECT_FALSE(settle({kReady, kReady, kReady, kReady},
                      R"({"uid":-1000,"action":12,"hu":{"uid":-1000,"action":12,"points":[2005]}})"))
      << "a win without a tile";
}

// A discards the first 1-bamboo (the charging chicken), B pungs it and discards a 5, on which C,
// who has not discarded yet, wins. The flip (forced to 4) makes the 5 the chicken tile.
TEST_F(GuiYangSettlementTest, AHandFromTheChargingChickenToAWinAndItsSettlement) {
  // Must exist before the hand is played, since the flip is announced during the winning move.
  test::EventRecorder flips(EVENT_ZHUO_JI);
  debugSettings_[std::string(GuiYangZhuoJiSeatData::kDebugZhuoJiCardKey)] = Value(4);
  auto seat = tableOf<GuiYangZhuoJiSeatData>(
      kGuiYangZhuoJiGame, seatTable(roomJson(test::room(kGameSingleMode, 5)), -1000,
                                    {{-1000, 0, R"("handList":[10,1,1,1,2,2,2,3,3,3,19,19,20,21],"draw":10)"},
                                     {-1001, 0, R"("handList":[10,10,11,12,13,14,15,16,23,24,25,5,27])"},
                                     {-1002, 0, R"("handList":[4,6,7,8,9,17,17,17,26,26,26,18,18])"},
                                     {-1003, 0, R"("handList":[1,7,8,9,12,13,14,20,21,22,24,25,26])"}},
                                    R"({"action":1,"number":1})", "", 808));
  ASSERT_TRUE(seat);
  // Leaves A with three triplets and 19, 19, 20, 21, a ready hand. He counts as ready in the check
  // after the win without any flag in the stored table.
  ASSERT_TRUE(play(*seat, -1000, MjAction::kDiscard, 10));
  auto B = std::dynamic_pointer_cast<GuiYangZhuoJiSeatPlayerCardsData>(seat->getPlayerCardsDataWithUid(-1001));
  ASSERT_TRUE(play(*seat, SeatActionData::createWillPeng(*seat, -1001, B->getPeng(test::tile(10)))));
  // The claim on the charging chicken passes to the player who pungs it, and the discarder is
  // remembered, because he pays 3 for it where the others pay 1.
  EXPECT_TRUE(B->getIsHasCFJ());
  EXPECT_EQ(B->getCFJFromUid(), -1000);
  // The 5 completes C's 4 and 6. B keeps 11 to 16, 23 to 25 and a single 27, so he is ready as
  // well and can collect for his chickens.
  ASSERT_TRUE(play(*seat, -1001, MjAction::kDiscard, 5));
  ASSERT_TRUE(play(*seat, -1002, MjAction::kWin));
  ASSERT_EQ(seat->getStatus(), kSeatEnd);
  EXPECT_EQ(seat->getLastActionData()->getWinDataArr().at(0).getPoints(), (std::optional<std::vector<int>>{{2005}}));
  EXPECT_EQ(seat->getZhuoJiCardId(), 5);
  ASSERT_EQ(flips.events.size(), 1u);
  // Keys are player indexes. At the flip the discarded 5 is counted for B, whereas the settlement
  // below credits it to C, who won with it.
  EXPECT_EQ(flips.events[0]["data"]["zhuoJiArr"], json(R"({"0":0,"1":1,"2":0,"3":0})"));
  for (std::int64_t uid : {-1000, -1001, -1002, -1003}) {
    EXPECT_TRUE(std::dynamic_pointer_cast<GuiYangZhuoJiSeatPlayerCardsData>(seat->getPlayerCardsDataWithUid(uid))
                    ->getIsJiaoZui())
        << uid;
  }
  auto settleData = std::dynamic_pointer_cast<GuiYangZhuoJiSeatLocalSettleData>(seat->getLocalSettleData());
  ASSERT_TRUE(settleData);
  // B's total is -3 + 3 + 2 + 6 - 1 = 7. His two 2014 rows stay apart because their payers differ:
  // C and D for the charging chicken, all three for the two tiles from his hand.
  expectRows(rowOf(settleData, -1001),
             {{2005, false, "对家", 1, 3},
              {2013, true, "您", 1, 3},
              {2014, true, "对家、上家", 1, 2},
              {2014, true, "三家", 2, 6},
              {2015, false, "对家", 1, 1}},
             "B");
  // For C the same 1-bamboo payments merge into one row of 3, since all of them go to B. His total
  // is 3 - 3 + 3 = 3.
  expectRows(rowOf(settleData, -1002),
             {{2005, true, "下家", 1, 3}, {2014, false, "下家", 3, 3}, {2015, true, "三家", 1, 3}}, "C");
  struct Total {
    std::int64_t uid, points, gold;
  } totals[] = {{-1000, -6, -60}, {-1001, 7, 70}, {-1002, 3, 30}, {-1003, -4, -40}};
  for (const Total& t : totals) {
    EXPECT_EQ(rowOf(settleData, t.uid)->getAllPoint(), t.points) << t.uid;
    EXPECT_EQ(rowOf(settleData, t.uid)->getDeltaGold(), t.gold) << t.uid;
    // The settlement is also booked: the players' gold in the seat has already moved by the
    // amounts shown.
    EXPECT_EQ(seat->getGoldWithUid(t.uid), 1000 + t.gold) << t.uid;
    EXPECT_EQ(rowOf(settleData, t.uid)->getZhuoJiCardId(), 5);
  }
  EXPECT_EQ(rowOf(settleData, -1002)->getHandCardDataArr().size(), 14u) << "the winning tile joins his shown hand";
  EXPECT_EQ(rowOf(settleData, -1002)->getCurrentWins(), 1);
}

}  // namespace
}  // namespace mj
