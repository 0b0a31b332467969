// The play levels and the game-type classes: the switches of each level, the robot holding a
// prepared hand (wins, melds, discards and draws that steer it to its hand), the RaVarav void
// suit discard and the ErRen doubling.
#include <gtest/gtest.h>

#include <set>

#include "ZnSmartTestSupport.h"
#include "app/mahjong-zn/utils/util_operate.h"
#include "app/mahjong-zn/utils/util_zn.h"
#include "app/mahjong-zn/zn/base/data_zn_levels.h"
#include "app/models/seat/mjErRen/ErRenSeatData.h"

namespace mj::zn::zn_levels_test {
namespace {

using namespace testing;
namespace OS = OPERATE_STATUS;

class ZnLevelsTest : public ZnTableTest {
 protected:
  void extend(SeatServices& s) override {
    s.dealModelData = [this](const SeatData&, std::int64_t id) {
      return std::optional<DealCardModelData>(DealCardModelData{id, "model", enableShang_});
    };
  }
  std::optional<ZnOperate> ask(SeatData& seat, std::int64_t uid, ZnHandler handler) {
    auto d = zn(seat, uid);
    auto& p = player(seat, uid);
    d->updateStatus(seat, p);
    ZnOperates ops = util_zn_game::getOperates(seat, p);
    EXPECT_TRUE(ops.record);
    if (!ops.record) return std::nullopt;
    return ((*d).*handler)(seat, p, *ops.record, d->getData().get());
  }
  bool enableShang_ = true;
};

TEST_F(ZnLevelsTest, EachLevelIsItsSwitches) {
  struct Case {
    int level;
    const char* name;
    bool otherDraw, otherChowDraw, otherChowPop, zuodapai, mingCard;
  };
  const Case cases[] = {
      {1, "发牌", true, true, true, true, true},   {2, "极好", true, true, true, true, true},
      {3, "较好", false, true, true, false, true}, {4, "普通", false, false, false, false, false},
      {7, "较好", false, true, true, false, true},
  };
  for (int wf = 1; wf <= 6; ++wf) {
    for (const Case& c : cases) {
      auto d = util_zn::newZnData(
          engine(), wf, std::make_shared<data_zn_params>(parse("{\"level\":" + std::to_string(c.level) + "}")));
      ASSERT_TRUE(d) << wf << "/" << c.level;
      EXPECT_EQ(d->getName(), c.name) << wf << "/" << c.level;
      EXPECT_EQ(d->getUseOtherDrawEvForDraw(), c.otherDraw);
      EXPECT_EQ(d->getUseOtherChowEvForDraw(), c.otherChowDraw);
      EXPECT_EQ(d->getUseOtherChowEvForPop(), c.otherChowPop);
      EXPECT_EQ(d->getUseZuodapai(), c.zuodapai);
      EXPECT_EQ(d->getMingCard(), c.mingCard);
    }
  }
  EXPECT_TRUE(dynamic_cast<data_zn_best*>(
      util_zn::newZnData(engine(), 3, std::make_shared<data_zn_params>(parse(R"({"level": 1})"))).get()));
  EXPECT_TRUE(dynamic_cast<data_zn_bad*>(
      util_zn::newZnData(engine(), 5, std::make_shared<data_zn_params>(parse(R"({"level": 4})"))).get()));
}

// Robot 1 holds a prepared hand: 2-3-4 11-12-13 21-22-23 5-6 and a pair of 28s, waiting on the
// reserved 7 (and the 4).
const std::string kPrepared =
    "\"dealCards\":[2,3,4,11,12,13,21,22,23,5,6,28,28],\"dealWinCards\":[7],\"dealModelId\":3";
const std::string kBest = params(1, "\"isControlWin\":true,\"robotDrawPro\":0,\"robotDrawWinPro\":0");

class ZnBestLevelTest : public ZnLevelsTest {
 protected:
  // Robot 1 drew `drawn` into `cards`.
  std::shared_ptr<SeatData> drewTable(int wf, const std::string& cards, int drawn, const std::string& deal = kPrepared,
                                      const std::string& best = kBest) {
    return table(wf,
                 {{kUser, 0, hand({29, 29, 29, 30, 30, 30, 31, 31, 31, 32, 32, 32, 33})},
                  {kR1, 0, cards + ",\"draw\":" + std::to_string(drawn) + "," + deal + "," + best},
                  {kR2, 0, hand({14, 15, 16, 17, 18, 24, 25, 26, 27, 33, 33, 34, 34})},
                  {kR3, 0, hand({14, 15, 16, 17, 18, 24, 25, 26, 27, 29, 30, 31, 32})}},
                 drawAction(kR1, drawn), kR1);
  }
  // The user discarded `tile`, robot 1 holds `cards`.
  std::shared_ptr<SeatData> discardTable(int wf, const std::string& cards, int tile,
                                         const std::string& deal = kPrepared, const std::string& best = kBest) {
    return table(wf,
                 {{kUser, 0,
                   hand({29, 29, 29, 30, 30, 30, 31, 31, 31, 32, 32, 32, 33}) +
                       ",\"outList\":[{\"card\":" + std::to_string(tile) + "}]"},
                  {kR1, 0, cards + "," + deal + "," + best},
                  {kR2, 0, hand({14, 15, 16, 17, 18, 24, 25, 26, 27, 33, 33, 34, 34})},
                  {kR3, 0, hand({14, 15, 16, 17, 18, 24, 25, 26, 27, 29, 30, 31, 32})}},
                 discardAction(kUser, tile, {kR1}));
  }
};

const std::string kPreparedHand = hand({2, 3, 4, 11, 12, 13, 21, 22, 23, 5, 6, 28, 28});

TEST_F(ZnBestLevelTest, ItWinsOnlyWithItsPreparedHand) {
  auto complete = drewTable(2, hand({2, 3, 4, 11, 12, 13, 21, 22, 23, 5, 6, 28, 28, 7}), 7);
  const auto win = ask(*complete, kR1, &data_zn::win);
  ASSERT_TRUE(win);
  EXPECT_EQ(win->status, OS::ZI_MO);
  // One tile short of the prepared hand (a 29 it still waits for), the same legal win declines.
  const std::string shortDeal =
      "\"dealCards\":[2,3,4,11,12,13,21,22,23,5,6,28,29],\"dealWinCards\":[7],\"dealModelId\":3";
  auto incomplete = drewTable(2, hand({2, 3, 4, 11, 12, 13, 21, 22, 23, 5, 6, 28, 28, 7}), 7, shortDeal);
  EXPECT_FALSE(ask(*incomplete, kR1, &data_zn::win));
  // ErRen and FengKuang take every win.
  EXPECT_TRUE(
      ask(*drewTable(1, hand({2, 3, 4, 11, 12, 13, 21, 22, 23, 5, 6, 28, 28, 7}), 7, shortDeal), kR1, &data_zn::win));
  EXPECT_TRUE(
      ask(*drewTable(4, hand({2, 3, 4, 11, 12, 13, 21, 22, 23, 5, 6, 28, 28, 7}), 7, shortDeal), kR1, &data_zn::win));
}

TEST_F(ZnBestLevelTest, ItWinsOnADiscardOnlyWhereTheVariantLetsIt) {
  struct Case {
    int wf;
    bool takes;
  };
  for (const Case c : {Case{2, false}, Case{5, false}, Case{6, false}, Case{1, true}, Case{4, true}, Case{3, true}}) {
    auto seat = discardTable(c.wf, kPreparedHand, 7);
    trimWall(*seat, 30, {7});
    EXPECT_EQ(ask(*seat, kR1, &data_zn::win).has_value(), c.takes) << c.wf;
  }
  // Without a live reserved tile (and without the control of its own reserved wins) the base rule
  // decides: a short wall, so the win is taken.
  auto spent = discardTable(2, kPreparedHand, 7, kPrepared, params(1));
  takeFromWall(*spent, {7});
  trimWall(*spent, 30);
  EXPECT_TRUE(ask(*spent, kR1, &data_zn::win));
}

// The prepared hand holds three 9s of which robot 1 has two.
const std::string kNinesDeal = "\"dealCards\":[2,3,4,11,12,13,5,6,9,9,9,28,28],\"dealWinCards\":[7],\"dealModelId\":3";
const std::string kNinesHand = hand({2, 3, 4, 11, 12, 13, 5, 6, 9, 9, 28, 28, 34});

TEST_F(ZnBestLevelTest, ItMeldsOnlyWhatThePreparedHandHolds) {
  const auto pung = ask(*discardTable(2, kNinesHand, 9, kNinesDeal), kR1, &data_zn::peng);
  ASSERT_TRUE(pung);
  EXPECT_EQ(pung->status, OS::PENG);
  // A pung of a tile the prepared hand holds twice only: no.
  EXPECT_FALSE(ask(*discardTable(2, kPreparedHand, 28), kR1, &data_zn::peng));
  // A deal model that forbids claims: no pung.
  enableShang_ = false;
  EXPECT_FALSE(ask(*discardTable(2, kNinesHand, 9, kNinesDeal), kR1, &data_zn::peng));
  enableShang_ = true;
  // With no live reserved tile, the base rule: the pung leaves no edge or closed wait behind.
  auto spent = discardTable(2, kNinesHand, 9, kNinesDeal);
  takeFromWall(*spent, {7});
  EXPECT_TRUE(ask(*spent, kR1, &data_zn::peng));
  // It never chows and never declares ting.
  EXPECT_FALSE(ask(*discardTable(2, hand({3, 4, 11, 12, 13, 21, 22, 23, 5, 6, 28, 28, 34}), 2), kR1, &data_zn::chi));
}

TEST_F(ZnBestLevelTest, AnAddedKongNeedsNoCopyLeftInThePreparedHand) {
  // Robot 1 has a pung of 9 and drew the fourth.
  const std::string melded =
      hand({2, 3, 4, 11, 12, 13, 5, 6, 28, 28, 9}) + ",\"pairList\":[{\"action\":7,\"cards\":[9]}]";
  const auto kong = ask(*drewTable(2, melded, 9, kNinesDeal), kR1, &data_zn::gang);
  ASSERT_TRUE(kong);
  EXPECT_EQ(kong->status, OS::WAN_GANG);
  const std::string fourNines = "\"dealCards\":[2,3,4,11,12,5,6,9,9,9,9,28,28],\"dealWinCards\":[7],\"dealModelId\":3";
  EXPECT_FALSE(ask(*drewTable(2, melded, 9, fourNines), kR1, &data_zn::gang));
}

TEST_F(ZnBestLevelTest, ItDiscardsWhatIsNotPrepared) {
  // The drawn 34 is not part of the prepared hand.
  const auto op =
      ask(*drewTable(2, hand({2, 3, 4, 11, 12, 13, 21, 22, 23, 5, 6, 28, 28, 34}), 34), kR1, &data_zn::popCard);
  ASSERT_TRUE(op);
  EXPECT_EQ(op->card, 34);
}

TEST_F(ZnBestLevelTest, ItDrawsItsMissingAndItsReservedTiles) {
  // One 28 still missing: with robotDrawPro 100 every draw asks for it.
  const std::string missing =
      "\"dealCards\":[2,3,4,11,12,13,21,22,23,5,6,28,28],\"dealWinCards\":[7],\"dealModelId\":3";
  const std::string drawsMissing = params(1, "\"isControlWin\":true,\"robotDrawPro\":100,\"robotDrawWinPro\":0");
  auto seat = discardTable(2, hand({2, 3, 4, 11, 12, 13, 21, 22, 23, 5, 6, 28, 34}), 33, missing, drawsMissing);
  auto d = zn(*seat, kR1);
  for (int i = 0; i < 20; ++i) EXPECT_EQ(d->getZnDrawCard(*seat, player(*seat, kR1)), 28);
  // The prepared hand stands: with robotDrawWinPro 100 it draws the reserved 7.
  const std::string drawsWin = params(1, "\"isControlWin\":true,\"robotDrawPro\":0,\"robotDrawWinPro\":100");
  auto ready = discardTable(2, kPreparedHand, 33, kPrepared, drawsWin);
  auto r = zn(*ready, kR1);
  for (int i = 0; i < 20; ++i) EXPECT_EQ(r->getZnDrawCard(*ready, player(*ready, kR1)), 7);
  // With both chances 0 it draws any allowed tile, one 7 held back for it.
  auto plain = discardTable(2, kPreparedHand, 33);
  auto p = zn(*plain, kR1);
  p->updateStatus(*plain, player(*plain, kR1));
  const ZnTileList allowedTiles = p->getEnableDrawCardList(*plain, player(*plain, kR1));
  EXPECT_EQ(std::count(allowedTiles.begin(), allowedTiles.end(), 7), plain->getRemainCountWithCardId(7) - 1);
  std::set<int> drawn;
  for (int i = 0; i < 50; ++i) {
    const int tile = p->getZnDrawCard(*plain, player(*plain, kR1));
    EXPECT_NE(std::find(allowedTiles.begin(), allowedTiles.end(), tile), allowedTiles.end()) << tile;
    drawn.insert(tile);
  }
  EXPECT_GT(drawn.size(), 5u);
}

TEST_F(ZnLevelsTest, RaVaravDiscardsTheVoidSuitFirst) {
  // Robot 1's void suit is characters; he holds a 5 and a 9 of it and a lone honour.
  auto seat = table(
      3,
      {{kUser, 0, hand({29, 29, 29, 30, 30, 30, 31, 31, 31, 32, 32, 32, 33})},
       {kR1, 0, hand({5, 9, 11, 12, 13, 14, 15, 16, 21, 22, 23, 24, 24, 34}) + ",\"draw\":34,\"lack\":1," + params(3)},
       {kR2, 0, hand({17, 18, 25, 26, 27, 19, 19, 20, 20, 33, 33, 34, 34})},
       {kR3, 0, hand({17, 18, 25, 26, 27, 19, 19, 20, 20, 28, 28, 28, 33})}},
      drawAction(kR1, 34), kR1);
  std::map<int, int> picks;
  for (int i = 0; i < 300; ++i) {
    const auto op = decide(*seat, kR1);
    ASSERT_TRUE(op);
    ++picks[op->card];
  }
  EXPECT_EQ(picks.size(), 2u);
  EXPECT_NEAR(picks[5], 150, 35);
  EXPECT_NEAR(picks[9], 150, 35);
}

class ZnErRenTest : public ZnLevelsTest {
 protected:
  // The user and robot 1 at a two-player ErRen table (room floor `floor`); the robot, ready
  // on 3 and 6, was offered a win with doubling on the user's 3.
  std::shared_ptr<SeatData> offered(
      int level, const std::string& extra = "", std::int64_t floor = 0,
      const std::string& row = kRow({0, 0, 0, 0, 100}, 0, "\"maxPointDouble\":8,\"minPointWin\":24,\"doublePro\":0")) {
    rooms_.clear();
    auto r = mj::test::room(kGameSingleMode, 1, floor);
    return SeatData::createAs<TwoSeatData>(mj::test::seatTable(
        roomJson(r), kUser,
        {{kUser, 0, hand({1, 1, 1, 2, 2, 2, 8, 8, 8, 9, 9, 9, 28}) + ",\"outList\":[{\"card\":3}]"},
         {kR1, 0, hand({4, 5, 7, 7, 7, 29, 29, 29, 30, 30, 30, 31, 31}) + "," + params(level, extra, row)}},
        discardAction(kUser, 3, {kR1})));
  }
  std::optional<ZnOperate> doubling(SeatData& seat, std::int64_t points) {
    auto d = zn(seat, kR1);
    auto& p = player(seat, kR1);
    d->updateStatus(seat, p);
    ZnOperateRecord record = *util_zn_game::getOperates(seat, p).record;
    record.status |= OS::DOUBLE;
    record.allPoint = points;
    return d->doubleOperate(seat, p, record, d->getData().get());
  }
};

TEST_F(ZnErRenTest, ADoublingPlayersDecisionRecordCarriesThePointsOfTheWin) {
  // The offered win at a real ErRen table, whose players may double on a win.
  rooms_.clear();
  auto seat = SeatData::createAs<ErRenSeatData>(
      mj::test::seatTable(roomJson(mj::test::room(kGameSingleMode, 1, 0)), kUser,
                          {{kUser, 0, hand({1, 1, 1, 2, 2, 2, 8, 8, 8, 9, 9, 9, 28}) + ",\"outList\":[{\"card\":3}]"},
                           {kR1, 0, hand({4, 5, 7, 7, 7, 29, 29, 29, 30, 30, 30, 31, 31}) + "," + params(3)}},
                          discardAction(kUser, 3, {kR1})));
  ASSERT_TRUE(seat);
  auto& p = player(*seat, kR1);
  ASSERT_TRUE(p.getEnableDouble());
  const ZnOperates full = util_zn_game::getOperates(*seat, p);
  const ZnOperates lean = util_zn_game::getOperates(*seat, p, util_zn_game::WinPoints::kOnlyWhenDoubling);
  ASSERT_TRUE(full.record && lean.record);
  ASSERT_TRUE(full.record->allPoint.has_value());
  EXPECT_EQ(lean.record->allPoint, full.record->allPoint);
}

TEST_F(ZnErRenTest, DoublingByLevel) {
  struct Case {
    const char* what;
    int level;
    std::int64_t points;
    std::int64_t floor;
    bool doubles;
  };
  const Case cases[] = {
      {"bad, few points", 4, 6, 0, true},
      {"bad, many points", 4, 30, 0, false},
      {"normal, few points", 3, 6, 0, true},
      {"normal, the opponent would fall below the floor", 3, 6, 960, false},
      {"good uses the normal decision", 2, 6, 960, false},
      {"best, first double", 1, 30, 0, true},
  };
  for (const Case& c : cases) {
    auto seat = offered(c.level, c.level == 1 ? "\"isControlWin\":true" : "", c.floor);
    ASSERT_TRUE(seat) << c.what;
    const auto answer = doubling(*seat, c.points);
    EXPECT_EQ(answer.has_value(), c.doubles) << c.what;
    if (answer) { EXPECT_EQ(answer->status, OS::DOUBLE) << c.what; }
  }
}

TEST_F(ZnErRenTest, NoDoublingWithoutAnUnseenWinningTile) {
  auto seat = offered(3);
  takeFromWall(*seat, {3, 6});
  EXPECT_FALSE(doubling(*seat, 6));
  // The bad level counts nothing and doubles by its row.
  auto bad = offered(4);
  takeFromWall(*bad, {3, 6});
  EXPECT_TRUE(doubling(*bad, 6));
}

TEST_F(ZnErRenTest, TheBestLevelDoublesToReachItsHand) {
  const std::string owed = "\"isControlWin\":true";
  // Doubled once already, prepared hand complete, the reserved 6 live: the row decides (30 points: no).
  auto seat = offered(1, owed);
  player(*seat, kR1).setDouble(1);
  player(*seat, kR1).setDealCards(std::vector<int>{4, 5, 7, 7, 7, 29, 29, 29, 30, 30, 30, 31, 31});
  player(*seat, kR1).setDealWinCards(std::vector<int>{6});
  EXPECT_FALSE(doubling(*seat, 30));
  // The prepared hand is not complete yet: double.
  player(*seat, kR1).setDealCards(std::vector<int>{4, 5, 7, 7, 7, 29, 29, 29, 30, 30, 30, 31, 32});
  EXPECT_TRUE(doubling(*seat, 30));
  // No live reserved tile: no doubling.
  takeFromWall(*seat, {6});
  EXPECT_FALSE(doubling(*seat, 30));
}

TEST_F(ZnErRenTest, ErRenTakesEveryWin) {
  for (int level : {1, 2, 3, 4}) {
    auto seat = offered(level, level == 1 ? "\"isControlWin\":true" : "");
    const auto answer = ask(*seat, kR1, &data_zn::win);
    ASSERT_TRUE(answer) << level;
    EXPECT_EQ(answer->status, OS::HU);
  }
}

}  // namespace
}  // namespace mj::zn::zn_levels_test
