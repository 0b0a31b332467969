// The RaVarav in-play payments: the builders' worked amounts (kongs, wins, refunds, transfers,
// the empty-wall checks), shortness and capping, the display rows' texts and names, and the
// stored form.

#include <gtest/gtest.h>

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
using Rows = std::vector<RaVaravSettleRow>;

// Builds small tables and actions from text, so that a builder can be called directly without a
// hand being played. The golds set here are what the builders cap the payments with.
class RaVaravPaymentsTest : public test::VariantFixture {
 protected:
  // Four players -1000..-1003 with the given golds (and card fields), room base `base`.
  std::shared_ptr<XueLiuChengHeSeatData> table(std::vector<std::int64_t> golds, std::int64_t base = 100,
                                               std::vector<std::string> cards = {"", "", "", ""}) {
    // golds and cards are read by seat number, so both need four entries.
    std::vector<SeatSpec> seats;
    for (int i = 0; i < 4; ++i) {
      // The card text goes into the player's card fields, such as chargeStatus, while the gold is
      // a field of the player himself.
      seats.push_back({-1000 - i, 0, cards[static_cast<std::size_t>(i)],
                       "\"gold\":" + std::to_string(golds[static_cast<std::size_t>(i)])});
    }
    auto seat = tableOf<XueLiuChengHeSeatData>(
        kRaVaravXueLiuGame, seatTable(roomJson(test::roomWithBase(kGameSingleMode, 3, base)), -1000, seats));
    // ASSERT_TRUE returns without a value and so cannot be used in a function that returns a seat;
    // EXPECT_TRUE records the failure instead.
    EXPECT_TRUE(seat);
    return seat;
  }
  static SeatActionData::Ptr action(const std::string& text) { return SeatActionData::create(json(text)); }
};

// A kong brings base x multiplier from each payer, and the maker receives what was really paid.
// With base 100, a concealed kong asks 200 each; a payer with 50 gives 50, so the maker gets 200 +
// 50 + 200 = 450.
TEST_F(RaVaravPaymentsTest, KongPayments) {
  struct Case {
    const char* what;
    const char* kong;
    std::vector<std::int64_t> golds;
    std::vector<std::string> cards;
    // Compared as a list, so the order counts: the payers in seat order first, the maker last.
    Rows settles;
    // 1 for an added kong (action 9), 2 for a concealed one (10) or one on a discard (8). In the
    // last case only the discarder pays.
    std::int64_t multiplier;
  } cases[] = {
      {"added kong, three rich payers",
       R"({"uid":-1000,"action":9,"cards":[5,5,5,5]})",
       {1000, 1000, 1000, 1000},
       {"", "", "", ""},
       {{-1001, kLoseStatus, -100}, {-1002, kLoseStatus, -100}, {-1003, kLoseStatus, -100}, {-1000, kWinStatus, 300}},
       1},
      {"concealed kong, one payer with 50",
       R"({"uid":-1000,"action":10,"cards":[5,5,5,5]})",
       {1000, 1000, 50, 1000},
       {"", "", "", ""},
       {{-1001, kLoseStatus, -200}, {-1002, kLoseStatus, -50}, {-1003, kLoseStatus, -200}, {-1000, kWinStatus, 450}},
       2},
      {"kong on a discard",
       R"({"uid":-1002,"action":8,"cards":[5,5,5,5],"fromUid":-1001})",
       {1000, 1000, 1000, 1000},
       {"", "", "", ""},
       {{-1001, kLoseStatus, -200}, {-1002, kWinStatus, 200}},
       2},
      {"added kong, a player who gave up pays nothing",
       R"({"uid":-1000,"action":9,"cards":[5,5,5,5]})",
       {1000, 1000, 1000, 1000},
       {"", R"("chargeStatus":2)", "", ""},
       {{-1002, kLoseStatus, -100}, {-1003, kLoseStatus, -100}, {-1000, kWinStatus, 200}},
       1},
  };
  for (const Case& c : cases) {
    // A fresh table for each case, because the golds and the charge status decide who pays and how
    // much.
    auto seat = table(c.golds, 100, c.cards);
    auto p = RaVaravRealTimeSettleData::createGangWithSeatData(*seat, *action(c.kong));
    ASSERT_TRUE(p) << c.what;
    EXPECT_EQ(p->getSettles(), c.settles) << c.what;
    // A kong has no fan, so the payment's allPoint field carries the multiplier.
    EXPECT_EQ(p->getAllPoint(), c.multiplier) << c.what;
    EXPECT_TRUE(p->getBeClearUids().empty()) << c.what << ": a kong marks nobody short";
    EXPECT_FALSE(p->getIsWinAction());
  }
  auto seat = table({1000, 1000, 1000, 1000});
  // An action that is no kong, or a kong without tiles, gives no payment at all rather than one
  // with empty rows.
  EXPECT_FALSE(
      RaVaravRealTimeSettleData::createGangWithSeatData(*seat, *action(R"({"uid":-1000,"action":7,"cards":[5,5,5]})")))
      << "a pung is no kong";
  EXPECT_FALSE(RaVaravRealTimeSettleData::createGangWithSeatData(*seat, *action(R"({"uid":-1000,"action":9})")))
      << "no tile";
}

TEST_F(RaVaravPaymentsTest, TheRowsOfAnAddedKongNameTheMakerAndThreePayers) {
  auto seat = table({1000, 1000, 1000, 1000});
  auto p = RaVaravRealTimeSettleData::createGangWithSeatData(*seat,
                                                             *action(R"({"uid":-1000,"action":9,"cards":[5,5,5,5]})"));
  ASSERT_TRUE(p);
  // The builder has already made the display rows, so they can be asked for by uid at once.
  auto maker = p->getSettlePlayerDataWithUid(-1000);
  ASSERT_TRUE(maker);
  EXPECT_EQ(maker->getPointName(), "刮风");
  // With three payers the maker's row names them together; the single uids remain available in
  // getFromUids.
  EXPECT_EQ(maker->getFromName(), "三家");
  EXPECT_EQ(maker->getFromUids(), (std::vector<std::int64_t>{-1001, -1002, -1003}));
  // The whole text is compared, including the two spaces before the amount.
  EXPECT_EQ(maker->tostring(), "刮风 1倍  300金币 三家");
  auto payer = p->getSettlePlayerDataWithUid(-1002);
  EXPECT_EQ(payer->getPointName(), "被刮风");
  // The names are told from the seat of -1000, who is the maker here, so the payer's row says
  // "you".
  EXPECT_EQ(payer->getFromName(), "您");
  // A payer's row holds his own share and not the total of 300.
  EXPECT_EQ(payer->getDeltaGold(), -100);
  // A uid that is not in the payment gives null.
  EXPECT_FALSE(p->getSettlePlayerDataWithUid(-1005));
}

// A win costs fan x base. Self-drawn at fan 4 that is 400 each; the payer with 150 gives all he
// has, so the winner receives 400 + 150 + 400 = 950.
TEST_F(RaVaravPaymentsTest, WinPayments) {
  struct Case {
    const char* what;
    const char* win;
    std::vector<std::int64_t> golds;
    // Several winners on one discard give one payment each, in the order of huList. Within a
    // payment the winner comes first, unlike in a kong's rows.
    std::vector<Rows> settles;  // one per payment
    // Players who could not pay in full. The discarder with 300 owes 200 + 400 = 600, so his gold
    // is divided 2 to 4, 100 and 200, and he is listed in both payments.
    std::vector<std::int64_t> shortUids;
  } cases[] = {
      {"self-drawn fan 4, one payer with 150",
       R"({"uid":-1001,"action":12,"cards":[5],"hu":{"uid":-1001,"action":12,"allPoint":4,"points":[1012]}})",
       {1000, 1000, 150, 1000},
       {{{-1001, kWinStatus, 950}, {-1000, kLoseStatus, -400}, {-1002, kLoseStatus, -150}, {-1003, kLoseStatus, -400}}},
       {-1002}},
      {"a win on a discard",
       R"({"uid":-1001,"action":11,"cards":[5],"fromUid":-1003,"hu":{"uid":-1001,"action":11,"fromUid":-1003,"allPoint":2,"points":[1017]}})",
       {1000, 1000, 1000, 1000},
       {{{-1001, kWinStatus, 200}, {-1003, kLoseStatus, -200}}},
       {}},
      {"two winners of 2 and 4 on a discarder with 300",
       R"({"action":11,"cards":[5],"fromUid":-1000,"huList":[{"uid":-1001,"allPoint":2,"points":[1017]},{"uid":-1003,"allPoint":4,"points":[1012]}]})",
       {300, 1000, 1000, 1000},
       {{{-1001, kWinStatus, 100}, {-1000, kLoseStatus, -100}}, {{-1003, kWinStatus, 200}, {-1000, kLoseStatus, -200}}},
       {-1000}},
  };
  for (const Case& c : cases) {
    auto seat = table(c.golds);
    const auto payments = RaVaravRealTimeSettleData::createWinWithSeatData(*seat, *action(c.win));
    // The count is asserted first, because the loop uses the same index for the expected rows.
    ASSERT_EQ(payments.size(), c.settles.size()) << c.what;
    for (std::size_t i = 0; i < payments.size(); ++i) {
      EXPECT_EQ(payments[i]->getSettles(), c.settles[i]) << c.what << " payment " << i;
      EXPECT_EQ(payments[i]->getBeClearUids(), c.shortUids) << c.what;
      EXPECT_TRUE(payments[i]->getIsWinAction());
    }
  }
}

// Action 17 is settled like a self-drawn win, by the players still in the hand. Two of them pay 2
// x 100 each, so the winner gets 400 and not 600.
TEST_F(RaVaravPaymentsTest, ASelfDrawnWinIsNotPaidByAPlayerOutOfTheHand) {
  auto seat = table({1000, 1000, 1000, 1000}, 100, {"", R"("chargeStatus":3)", "", ""});
  const auto payments = RaVaravRealTimeSettleData::createWinWithSeatData(
      *seat,
      *action(
          R"({"uid":-1000,"action":17,"cards":[5],"hu":{"uid":-1000,"action":17,"allPoint":2,"points":[1017,1102]}})"));
  ASSERT_EQ(payments.size(), 1u);
  EXPECT_EQ(payments[0]->getSettles(),
            (Rows{{-1000, kWinStatus, 400}, {-1002, kLoseStatus, -200}, {-1003, kLoseStatus, -200}}));
  // The player who is out has no row at all, not one with a zero amount.
  EXPECT_FALSE(payments[0]->getSettlePlayerDataWithUid(-1001));
}

TEST_F(RaVaravPaymentsTest, TheTextsOfWinRows) {
  auto seat = table({1000, 1000, 1000, 1000});
  // A self-drawn full flush with two roots.
  auto flush = RaVaravRealTimeSettleData::createWinWithSeatData(
      *seat,
      *action(
          R"({"uid":-1001,"action":12,"cards":[5],"hu":{"uid":-1001,"action":12,"allPoint":16,"points":[1012,1101,1105,1105]}})"));
  ASSERT_EQ(flush.size(), 1u);
  EXPECT_EQ(flush[0]->getSettlePlayerDataWithUid(-1001)->getPointName(), "自摸(清一色 2根)");
  // The payer's text is the winner's with 被 in front. For a win on a discard the two sides have
  // different words, 胡 and 点炮.
  EXPECT_EQ(flush[0]->getSettlePlayerDataWithUid(-1000)->getPointName(), "被自摸(清一色 2根)");
  EXPECT_EQ(flush[0]->getSettlePlayerDataWithUid(-1001)->getFromName(), "三家");
  EXPECT_EQ(flush[0]->getSettlePlayerDataWithUid(-1001)->getPointList(), (std::vector<int>{1012, 1101, 1105, 1105}));
  auto plain = RaVaravRealTimeSettleData::createWinWithSeatData(
      *seat,
      *action(
          R"({"uid":-1001,"action":11,"cards":[5],"fromUid":-1002,"hu":{"uid":-1001,"action":11,"fromUid":-1002,"allPoint":1,"points":[1017]}})"));
  EXPECT_EQ(plain[0]->getSettlePlayerDataWithUid(-1001)->getPointName(), "胡(平胡)");
  EXPECT_EQ(plain[0]->getSettlePlayerDataWithUid(-1002)->getPointName(), "点炮(平胡)");
  // Again told from -1000 and not from the owner of the row: -1002 sits opposite -1000, though he
  // is the next player for the winner -1001.
  EXPECT_EQ(plain[0]->getSettlePlayerDataWithUid(-1001)->getFromName(), "对家");
  EXPECT_EQ(plain[0]->getSettlePlayerDataWithUid(-1002)->getFromName(), "下家");
}

// Without points the text depends on the action and the side alone. For 18 and 21 the payer has
// the active form and the receiver the one with 被, the reverse of the kongs and the end checks.
TEST_F(RaVaravPaymentsTest, TheTextsOfPaymentsWithoutPoints) {
  auto seat = table({1000, 1000, 1000, 1000});
  struct Case {
    int action;
    const char* receiver;
    const char* payer;
  } cases[] = {
      {8, "刮风", "被刮风"},          {9, "刮风", "被刮风"},      {10, "下雨", "被下雨"},     {18, "被退税", "退税"},
      {21, "被呼叫转移", "呼叫转移"}, {19, "查花猪", "被查花猪"}, {20, "查大叫", "被查大叫"}, {4, "", ""}};
  for (const Case& c : cases) {
    // Made from the stored form, which allows any action number. An action without a text of its
    // own, such as 4, gives empty names and no failure.
    auto p = RaVaravRealTimeSettleData::create(Value::map(
        {{"action", c.action},
         {"settles", json(R"([{"uid":-1000,"status":1,"deltaGold":10},{"uid":-1001,"status":-1,"deltaGold":-10}])")}}));
    ASSERT_TRUE(p);
    // create knows only the record and not the players, so the display rows have to be made from
    // the seat before they are asked for.
    p->initSettlePlayerData(*seat);
    EXPECT_EQ(p->getSettlePlayerDataWithUid(-1000)->getPointName(), c.receiver) << c.action;
    EXPECT_EQ(p->getSettlePlayerDataWithUid(-1001)->getPointName(), c.payer) << c.action;
  }
}

// A row's point list and its point records name the same ids, in the payment's order, and an id
// the point table does not hold is in neither (the records are made on first use, the list is
// read without them).
TEST_F(RaVaravPaymentsTest, ARowsPointListAndRecordsHoldTheKnownIdsInOrder) {
  auto seat = table({1000, 1000, 1000, 1000});
  // 4242 stands between known ids, so dropping it must neither cut the list short nor change the
  // order of the rest.
  auto p = RaVaravRealTimeSettleData::create(json(R"({"action":12,"points":[1105,4242,1012,1105],
      "settles":[{"uid":-1000,"status":1,"deltaGold":10},{"uid":-1001,"status":-1,"deltaGold":-10}]})"));
  ASSERT_TRUE(p);
  p->initSettlePlayerData(*seat);
  const auto receiver = p->getSettlePlayerDataWithUid(-1000);
  const auto payer = p->getSettlePlayerDataWithUid(-1001);
  ASSERT_TRUE(receiver && payer);
  // The payer's list is read first on purpose, while no records have been made, to see that it
  // does not depend on them.
  EXPECT_EQ(payer->getPointList(), (std::vector<int>{1105, 1012, 1105})) << "the list read before the records";
  std::vector<int> recordIds;
  for (const auto& record : receiver->getPointDataArr()) recordIds.push_back(record.id);
  EXPECT_EQ(recordIds, (std::vector<int>{1105, 1012, 1105}));
  EXPECT_EQ(receiver->getPointList(), recordIds) << "the list read after the records";
  // The two 1105 are not next to each other and still count as two roots. Action 12 alone does not
  // bring the self-drawn wording: this payment has no 1101 and a single payer, and it reads 胡.
  EXPECT_EQ(receiver->getPointName(), "胡(清一色 2根)");
  EXPECT_EQ(payer->getPointName(), "点炮(清一色 2根)");
}

// A pattern id exists exactly when a record can be made of it: the row lists that skip records
// ask `exists`, the screens make the records, and the two must agree on every id.
TEST_F(RaVaravPaymentsTest, APatternExistsExactlyWhenItsRecordCanBeMade) {
  struct Case {
    int id;
    bool known;
  };
  // Besides known ids this takes zero, a negative id and numbers just past known ones, 1018 and
  // 1106, where a range check in place of a lookup would go wrong.
  const Case cases[] = {{1001, true},  {1012, true}, {1017, true}, {1101, true},  {1105, true},
                        {4242, false}, {0, false},   {-1, false},  {1018, false}, {1106, false}};
  for (const auto& c : cases) {
    EXPECT_EQ(RaVaravPointDataBase::exists(c.id), c.known) << c.id;
    const auto record = RaVaravPointDataBase::create(c.id);
    EXPECT_EQ(record.has_value(), c.known) << c.id;
    if (record) { EXPECT_EQ(record->id, c.id); }
  }
  // Walks the config itself, so a pattern added there is covered without a change to the cases
  // above.
  for (const auto& cls : RaVaravPointClassConfig()) EXPECT_TRUE(RaVaravPointDataBase::exists(cls.id)) << cls.id;
  // Only agreement is asked for here, not which ids are known, so the scan stays valid when the
  // table grows.
  for (int id = 990; id < 1200; ++id) {
    EXPECT_EQ(RaVaravPointDataBase::exists(id), RaVaravPointDataBase::create(id).has_value()) << id;
  }
}

// A refund turns the kong's rows round: the maker pays back 300 and each payer receives the 100 he
// gave.
TEST_F(RaVaravPaymentsTest, RefundOfARobbedKong) {
  auto seat = table({1000, 1000, 1000, 1000});
  auto kong = RaVaravRealTimeSettleData::createGangWithSeatData(
      *seat, *action(R"({"uid":-1000,"action":9,"cards":[5,5,5,5]})"));
  auto refund = RaVaravRealTimeSettleData::createTuiShui(*seat, *kong);
  ASSERT_TRUE(refund);
  EXPECT_EQ(refund->getAction(), toInt(MjAction::kTuiShui));
  // The refund is nobody's own action, so it carries uid 0; its rows say who pays.
  EXPECT_EQ(refund->getUid(), 0);
  EXPECT_EQ(
      refund->getSettles(),
      (Rows{{-1000, kLoseStatus, -300}, {-1001, kWinStatus, 100}, {-1002, kWinStatus, 100}, {-1003, kWinStatus, 100}}));
  EXPECT_EQ(refund->getSettlePlayerDataWithUid(-1000)->getPointName(), "退税");
  // A payer who has given up since gets nothing back; the maker with 150 pays what he has.
  auto later = table({150, 1000, 1000, 1000}, 100, {"", "", R"("chargeStatus":2)", ""});
  // The kong was made at another table, so the amounts come from its own rows, while the golds and
  // charge status come from the seat passed in. Two payers are owed 200, the maker has 150, and
  // each gets 75.
  auto shortRefund = RaVaravRealTimeSettleData::createTuiShui(*later, *kong);
  ASSERT_TRUE(shortRefund);
  EXPECT_EQ(shortRefund->getSettles(),
            (Rows{{-1000, kLoseStatus, -150}, {-1001, kWinStatus, 75}, {-1003, kWinStatus, 75}}));
  // Unlike the making of a kong, its refund does mark a player who cannot pay in full.
  EXPECT_EQ(shortRefund->getBeClearUids(), (std::vector<std::int64_t>{-1000}));
}

// The maker of a kong discards a winning tile and hands the kong's gain to the winners: 3 x 200 =
// 600, which is 300 for each of two winners with equal points.
TEST_F(RaVaravPaymentsTest, TransferOfKongWinnings) {
  auto seat = table({1000, 1000, 1000, 1000});
  auto kong = RaVaravRealTimeSettleData::createGangWithSeatData(
      *seat, *action(R"({"uid":-1000,"action":10,"cards":[5,5,5,5]})"));
  auto transfer = RaVaravRealTimeSettleData::createHuJiaoZhuanYiWithSeatData(
      *seat, *kong,
      *action(
          R"({"action":11,"cards":[6],"fromUid":-1000,"huList":[{"uid":-1001,"allPoint":1},{"uid":-1003,"allPoint":1}]})"));
  ASSERT_TRUE(transfer);
  EXPECT_EQ(transfer->getSettles(),
            (Rows{{-1000, kLoseStatus, -600}, {-1001, kWinStatus, 300}, {-1003, kWinStatus, 300}}));
  EXPECT_EQ(transfer->getSettlePlayerDataWithUid(-1001)->getPointName(), "被呼叫转移");
}

// Each payer owes each receiver a fixed multiple of the base, 16 for a pig and 8 for a player who
// is not ready. With two pigs and two others at base 10, a pig pays 2 x 160 = 320 and each
// receiver also collects 320.
TEST_F(RaVaravPaymentsTest, EndOfWallChecks) {
  struct Case {
    const char* what;
    int kind;  // 19 flower pig, 20 not ready
    std::vector<std::int64_t> golds;
    std::vector<std::int64_t> payers, receivers;
    std::int64_t base;
    Rows settles;
    // The poor pig owes 3 x 160 = 480 but has 300, so the three receivers get 100 each and he is
    // listed as short.
    std::vector<std::int64_t> shortUids;
  } cases[] = {
      {"two pigs, two others, base 10",
       19,
       {1000, 1000, 1000, 1000},
       {-1000, -1001},
       {-1002, -1003},
       10,
       {{-1000, kLoseStatus, -320}, {-1001, kLoseStatus, -320}, {-1002, kWinStatus, 320}, {-1003, kWinStatus, 320}},
       {}},
      {"one pig against three, base 10",
       19,
       {1000, 1000, 1000, 1000},
       {-1000},
       {-1001, -1002, -1003},
       10,
       {{-1000, kLoseStatus, -480}, {-1001, kWinStatus, 160}, {-1002, kWinStatus, 160}, {-1003, kWinStatus, 160}},
       {}},
      {"a poor pig shares out his 300",
       19,
       {300, 1000, 1000, 1000},
       {-1000},
       {-1001, -1002, -1003},
       10,
       {{-1000, kLoseStatus, -300}, {-1001, kWinStatus, 100}, {-1002, kWinStatus, 100}, {-1003, kWinStatus, 100}},
       {-1000}},
      {"one not ready against two ready",
       20,
       {1000, 1000, 1000, 1000},
       {-1002},
       {-1000, -1003},
       10,
       {{-1002, kLoseStatus, -160}, {-1000, kWinStatus, 80}, {-1003, kWinStatus, 80}},
       {}},
  };
  for (const Case& c : cases) {
    auto seat = table(c.golds, c.base);
    auto p = c.kind == 19 ? RaVaravRealTimeSettleData::createHuaZhuWithSeatData(*seat, c.payers, c.receivers)
                          : RaVaravRealTimeSettleData::createDaJiaoWithSeatData(*seat, c.payers, c.receivers);
    ASSERT_TRUE(p) << c.what;
    EXPECT_EQ(p->getAction(), c.kind) << c.what;
    // The field holds the multiple for one receiver, so it stays 16 or 8 however many players pay
    // or receive and even when a payer falls short.
    EXPECT_EQ(p->getAllPoint(), c.kind == 19 ? 16 : 8) << c.what;
    EXPECT_EQ(p->getSettles(), c.settles) << c.what;
    EXPECT_EQ(p->getBeClearUids(), c.shortUids) << c.what;
  }
  auto seat = table({1000, 1000, 1000, 1000});
  // With nobody on one of the two sides there is nothing to settle and the builder gives null.
  EXPECT_FALSE(RaVaravRealTimeSettleData::createHuaZhuWithSeatData(*seat, {}, {-1000}));
  EXPECT_FALSE(RaVaravRealTimeSettleData::createDaJiaoWithSeatData(*seat, {-1000}, {}));
}

TEST_F(RaVaravPaymentsTest, EmptyWallRefundsCoverTheKongsStillStanding) {
  auto seat = table({1000, 1000, 1000, 1000});
  // Puts a payment into the seat's list, which the empty-wall refund searches for kongs. The order
  // of the calls below is the order of the hand, each refund straight after its kong.
  auto add = [&](const RaVaravRealTimeSettleData::Ptr& p) { seat->addWeakGameRealTimeSettle(p); };
  // -1002 made a concealed kong, refunded after a win on his discard that followed it: it is
  // refunded again. -1001's added kong was robbed and refunded: it is not.
  auto concealed = RaVaravRealTimeSettleData::createGangWithSeatData(
      *seat, *action(R"({"uid":-1002,"action":10,"cards":[5,5,5,5]})"));
  add(concealed);
  add(RaVaravRealTimeSettleData::createTuiShui(*seat, *concealed));
  // The same sequence as before, a kong and its refund, but with an added kong, which is the kind
  // that can be robbed.
  auto added = RaVaravRealTimeSettleData::createGangWithSeatData(
      *seat, *action(R"({"uid":-1001,"action":9,"cards":[6,6,6,6]})"));
  add(added);
  add(RaVaravRealTimeSettleData::createTuiShui(*seat, *added));
  auto refund = RaVaravRealTimeSettleData::createTuiShuiWithSeatData(*seat, {-1002, -1001}, {-1000, -1003});
  ASSERT_TRUE(refund);
  // -1002 took 200 from each of three, but only the two receivers named in the call get theirs
  // back, so he pays 400 and not 600. -1001 has no row, as his kong no longer stands.
  EXPECT_EQ(refund->getSettles(),
            (Rows{{-1002, kLoseStatus, -400}, {-1000, kWinStatus, 200}, {-1003, kWinStatus, 200}}));
  // Nobody to refund: no payment.
  EXPECT_FALSE(RaVaravRealTimeSettleData::createTuiShuiWithSeatData(*seat, {-1001}, {-1000, -1003}));
  EXPECT_FALSE(RaVaravRealTimeSettleData::createTuiShuiWithSeatData(*seat, {}, {-1000}));
}

// Uses a win with a short payer, so that the list of short players is not empty when the payment
// is stored and read back.
TEST_F(RaVaravPaymentsTest, TheStoredFormAndRefusedRecords) {
  auto seat = table({1000, 1000, 300, 1000});
  const auto payments = RaVaravRealTimeSettleData::createWinWithSeatData(
      *seat,
      *action(R"({"uid":-1001,"action":12,"cards":[5],"hu":{"uid":-1001,"action":12,"allPoint":4,"points":[1012]}})"));
  ASSERT_EQ(payments.size(), 1u);
  const Value stored = payments[0]->toTable();
  EXPECT_EQ(stored["beClearUids"], json("[-1002]"));
  EXPECT_EQ(stored["points"], json("[1012]"));
  EXPECT_EQ(stored["isWinAction"], Value(true));
  auto again = RaVaravRealTimeSettleData::create(stored);
  ASSERT_TRUE(again);
  // Storing the loaded payment again must give the same table, so nothing is lost or added by a
  // save and a load.
  EXPECT_EQ(again->toTable(), stored);
  // The stored list of uids is also offered as a map for lookups by uid.
  EXPECT_EQ(again->getBeClearMap(), (std::map<std::int64_t, bool>{{-1002, true}}));
  EXPECT_EQ(again->getDeltaGoldWithUid(-1002), -300);
  // A uid outside the payment has a delta of 0, so sums need no special case, while its status is
  // unset, which keeps it apart from a player who is in the payment.
  EXPECT_EQ(again->getDeltaGoldWithUid(-1009), 0);
  EXPECT_EQ(again->getStatusWithUid(-1009), std::nullopt);
  EXPECT_EQ(again->getUidsWithStatus(kLoseStatus), (std::vector<std::int64_t>{-1000, -1002, -1003}));
  // One malformed field refuses the whole record: settles that is no list, a row without a uid or
  // with a text for it, a status outside the known ones, a negative point id, or a list at the
  // top. An unknown positive point id is accepted by create and merely left out of the rows.
  for (const char* bad : {R"({"settles":{"a":1}})", R"({"settles":[{"status":1}]})", R"({"settles":[{"uid":"x"}]})",
                          R"({"settles":[{"uid":1,"status":7}]})", R"({"points":[-3]})", R"([1,2])"}) {
    EXPECT_FALSE(RaVaravRealTimeSettleData::create(json(bad))) << bad;
  }
}

}  // namespace
}  // namespace mj
