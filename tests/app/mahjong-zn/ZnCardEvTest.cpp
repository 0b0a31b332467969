// Tile evaluation: the two classifiers of a tile against a hand, the value table's lookup with
// its companions, the own, other-draw, other-claim and void-suit values and how the level's
// switches combine them into a discard's and a draw's ev, and the shipped value tables.
#include <gtest/gtest.h>

#include <algorithm>

#include "ZnSmartTestSupport.h"
#include "app/mahjong-zn/cadence/manager_k.h"
#include "app/mahjong-zn/utils/util_zn.h"
#include "app/mahjong-zn/zn/base/data_zn_card_ev.h"
#include "app/mahjong-zn/zn/base/data_zn_levels.h"
#include "app/mahjong-zn/zn/base/manager_card_ev.h"

namespace mj::zn {
namespace {

using namespace testing;

TileCounts countsOf(std::initializer_list<int> ids) {
  TileCounts c{};
  for (int id : ids) ++c[static_cast<std::size_t>(id)];
  return c;
}

std::vector<PairData> pungOf(int id) { return {*PairData::createPeng(id)}; }

TEST(ZnCardClassifiers, SameTileRowsOfADrawAndOfAHandTile) {
  using R = std::optional<CardEvRow>;
  struct Case {
    const char* what;
    std::initializer_list<int> hand;
    bool pungOfTile;
    bool control;
    R draw;
    R pop;
  };
  const Case cases[] = {
      {"three held", {5, 5, 5}, false, true, CardEvRow::AN_GANG, CardEvRow::CHENG_KE},
      {"three held after ting", {5, 5, 5}, false, false, std::nullopt, CardEvRow::CHENG_KE},
      {"two held", {5, 5}, false, true, CardEvRow::CHENG_KE, CardEvRow::CHENG_DUI},
      {"one held", {5}, false, true, CardEvRow::CHENG_DUI, std::nullopt},
      {"four held", {5, 5, 5, 5}, false, true, std::nullopt, CardEvRow::AN_GANG},
      {"none held, an exposed pung", {}, true, false, CardEvRow::WAN_GANG, std::nullopt},
      {"one held, an exposed pung", {5}, true, true, CardEvRow::CHENG_DUI, CardEvRow::WAN_GANG},
      {"none held", {}, false, true, std::nullopt, std::nullopt},
  };
  for (const Case& c : cases) {
    const TileCounts hand = countsOf(c.hand);
    const auto melds = c.pungOfTile ? pungOf(5) : std::vector<PairData>{};
    const data_zn_draw_card_ev draw(c.control, hand, melds, TileMask{}, 0, 0);
    const data_zn_pop_card_ev pop(hand, melds, 0, 0);
    EXPECT_EQ(draw.getTypeForSameCard(5), c.draw) << c.what;
    EXPECT_EQ(pop.getTypeForSameCard(5), c.pop) << c.what;
  }
}

TEST(ZnCardClassifiers, RunRowsGapCountAndRankWeight) {
  using R = std::optional<CardEvRow>;
  struct Case {
    std::initializer_list<int> hand;
    int tile;
    R drawRow;
    std::optional<int> gaps;
  };
  const Case cases[] = {
      {{2, 3}, 4, CardEvRow::CHENG_SHUN1, std::nullopt},  // a run is completed: no gap count
      {{2, 3, 4}, 4, CardEvRow::CHENG_SHUN2, std::nullopt},
      {{3, 5}, 4, CardEvRow::CHENG_SHUN1, std::nullopt},
      {{1, 5}, 3, CardEvRow::KAN_ZHANG, 2},  // a and e present, b and d absent
      {{3}, 2, CardEvRow::XIANG_LIAN, 1},    // 2-3 is open on both sides
      {{2}, 1, CardEvRow::BIAN_ZHANG, 1},    // 1-2 waits on 3 only
      {{1}, 2, CardEvRow::BIAN_ZHANG, 1},
      {{8}, 9, CardEvRow::BIAN_ZHANG, 1},
      {{7}, 8, CardEvRow::XIANG_LIAN, 1},
      {{9}, 7, CardEvRow::KAN_ZHANG, 1},
      {{10}, 9, std::nullopt, 0},  // 10 is of another suit
      {{28, 29}, 30, std::nullopt, std::nullopt},
  };
  for (const Case& c : cases) {
    const data_zn_draw_card_ev draw(true, countsOf(c.hand), {}, TileMask{}, 0, 0);
    EXPECT_EQ(draw.getTypeForShun(c.tile), c.drawRow) << c.tile;
    EXPECT_EQ(draw.getBiankanCount(c.tile), c.gaps) << c.tile;
  }
  const data_zn_draw_card_ev draw(true, TileCounts{}, {}, TileMask{}, 0, 0);
  EXPECT_EQ(draw.getNumK(1), 0);
  EXPECT_EQ(draw.getNumK(9), 0);
  EXPECT_EQ(draw.getNumK(14), 4);
  EXPECT_EQ(draw.getNumK(21), 2);
  EXPECT_FALSE(draw.getNumK(31));
  // A hand the player may no longer choose from gets no run, suit, gap or rank terms.
  const data_zn_draw_card_ev locked(false, countsOf({2, 3}), {}, TileMask{}, 0, 0);
  EXPECT_FALSE(locked.getTypeForShun(4));
  EXPECT_FALSE(locked.getSameTypeCount(4));
  EXPECT_FALSE(locked.getBiankanCount(5));
  EXPECT_FALSE(locked.getNumK(5));
  // The hand classifier: the one copy of the judged tile completes a run without another.
  const data_zn_pop_card_ev pop(countsOf({2, 3, 4}), {}, 0, 0);
  EXPECT_EQ(pop.getTypeForShun(4), CardEvRow::CHENG_SHUN1);
  EXPECT_EQ(data_zn_pop_card_ev(countsOf({2, 3, 4, 4}), {}, 0, 0).getTypeForShun(4), CardEvRow::CHENG_SHUN2);
}

TEST(ZnCardClassifiers, TheRunShapeIsTheRunRowAndTheGapsTogether) {
  // Every tile against hands of runs, gaps, pairs, suit ends and honours, for both classifiers
  // and for a draw that may no longer choose from the hand.
  const std::initializer_list<int> hands[] = {
      {}, {2, 3}, {2, 3, 4}, {1, 5}, {3}, {1, 2, 8, 9}, {4, 4, 6, 6}, {7, 9, 10, 12, 19, 27}, {28, 29, 30, 31}};
  int runs = 0;
  int gaps = 0;
  for (const auto& list : hands) {
    const TileCounts hand = countsOf(list);
    const data_zn_draw_card_ev draw(true, hand, {}, TileMask{}, 0, 0);
    const data_zn_draw_card_ev locked(false, hand, {}, TileMask{}, 0, 0);
    const data_zn_pop_card_ev pop(hand, {}, 0, 0);
    for (int t = 1; t <= kMaxTileId; ++t) {
      const auto d = draw.getRunShape(t);
      EXPECT_EQ(d.shun(), draw.getTypeForShun(t)) << t;
      EXPECT_EQ(d.biankan(), draw.getBiankanCount(t)) << t;
      const auto l = locked.getRunShape(t);
      EXPECT_EQ(l.shun(), locked.getTypeForShun(t)) << t;
      EXPECT_EQ(l.biankan(), locked.getBiankanCount(t)) << t;
      const auto p = pop.getRunShape(t);
      EXPECT_EQ(p.shun(), pop.getTypeForShun(t)) << t;
      EXPECT_EQ(p.biankan(), pop.getBiankanCount(t)) << t;
      runs += d.shun() ? 1 : 0;
      gaps += d.biankan().value_or(0) > 0 ? 1 : 0;
    }
  }
  EXPECT_GT(runs, 0);
  EXPECT_GT(gaps, 0);
}

TEST(ZnCardClassifiers, TheRunShapeOfEveryNeighbourhoodIsTheRule) {
  // Every suited tile with every set of the ids two below to two above it held (those of another
  // suit too, which must not count), and one or none of its own copy: the shape read from the
  // table is what the run row and the gap count give one by one.
  int differing = 0;
  int shapes = 0;
  for (int t = 1; t <= 27; ++t) {
    for (unsigned held = 0; held < 32; ++held) {
      TileCounts hand{};
      for (int bit = 0; bit < 5; ++bit) {
        const int id = t - 2 + bit;
        if ((held & (1u << bit)) != 0 && id >= 1 && id <= kMaxTileId) hand[static_cast<std::size_t>(id)] = 1;
      }
      const data_zn_draw_card_ev draw(true, hand, {}, TileMask{}, 0, 0);
      const data_zn_pop_card_ev pop(hand, {}, 0, 0);
      const auto d = draw.getRunShape(t);
      const auto p = pop.getRunShape(t);
      differing += d.shun() != draw.getTypeForShun(t) || d.biankan() != draw.getBiankanCount(t) ? 1 : 0;
      differing += p.shun() != pop.getTypeForShun(t) || p.biankan() != pop.getBiankanCount(t) ? 1 : 0;
      shapes += d.shun() ? 1 : 0;
    }
  }
  EXPECT_EQ(differing, 0);
  EXPECT_GT(shapes, 27 * 16);
  // Across the end of a suit nothing is a neighbour: the 9 of characters beside the 1 and 2 of
  // bamboo, and the 1 of bamboo beside the 8 and 9 of characters.
  const data_zn_draw_card_ev above(true, countsOf({10, 11}), {}, TileMask{}, 0, 0);
  EXPECT_EQ(above.getRunShape(9).shun(), std::nullopt);
  EXPECT_EQ(above.getRunShape(9).biankan(), 0);
  const data_zn_draw_card_ev below(true, countsOf({8, 9}), {}, TileMask{}, 0, 0);
  EXPECT_EQ(below.getRunShape(10).shun(), std::nullopt);
  EXPECT_EQ(below.getRunShape(10).biankan(), 0);
  EXPECT_EQ(below.getRunShape(7).shun(), CardEvRow::CHENG_SHUN1);
}

TEST(ZnCardClassifiers, SuitCountsAndWins) {
  TileMask wins;
  wins.set(6);
  const data_zn_draw_card_ev draw(true, countsOf({1, 2, 3, 10, 28}), {}, wins, 9, 2);
  EXPECT_EQ(draw.getTypeForWin(6), CardEvRow::ZI_MO);
  EXPECT_FALSE(draw.getTypeForWin(7));
  EXPECT_FALSE(draw.getTypeForTing(7));
  EXPECT_EQ(draw.getSameTypeCount(5), 3);   // characters in the hand
  EXPECT_EQ(draw.getSameTypeCount(11), 9);  // the aimed suit counts its aim
  EXPECT_EQ(draw.getSameTypeCount(31), 1);
  const data_zn_pop_card_ev pop(countsOf({1, 2, 3, 10, 28}), {}, 9, 2);
  EXPECT_EQ(pop.getSameTypeCount(1), 2);
  EXPECT_EQ(pop.getSameTypeCount(10), 8);
  EXPECT_FALSE(pop.getTypeForWin(1));
}

TEST(ZnCardClassifiers, TypeCountsTakeEveryTileOfTheTypeUpToTheEdgesOfItsIds) {
  // Tiles on both sides of every boundary between types, and the last flower.
  struct Case {
    std::initializer_list<int> hand;
    std::array<int, 6> types;  // by type 1 to 5
  };
  const Case cases[] = {
      {{1, 9, 10}, {0, 2, 1, 0, 0, 0}},
      {{18, 19, 19}, {0, 0, 1, 2, 0, 0}},
      {{27, 28, 34, 34}, {0, 0, 0, 1, 3, 0}},
      {{34, 35, 42, 42}, {0, 0, 0, 0, 1, 3}},
      {{}, {0, 0, 0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    const data_zn_pop_card_ev pop(countsOf(c.hand), {}, 0, 0);
    const data_zn_draw_card_ev draw(true, countsOf(c.hand), {}, {}, 0, 0);
    for (int type = 1; type <= 5; ++type) {
      EXPECT_EQ(pop.getCardTypeCount(type), c.types[static_cast<std::size_t>(type)]) << "type " << type;
      EXPECT_EQ(draw.getCardTypeCount(type), c.types[static_cast<std::size_t>(type)]) << "type " << type;
    }
  }
}

TEST(ZnCardEvTables, RowsAndCompanionsAreReadTyped) {
  const ZnEvTable t = ZnEvTable::fromRows(parse(R"({
    "OTHER": {"normalSelfEv": -5, "normalSelfEvQys": 20, "otherChowEvZipai": 3, "tingSelfEvYaoji": 7},
    "NOT_A_ROW": {"normalSelfEv": 1},
    "TONG_HUA": {"normalSelfEv": "text"}})"));
  EXPECT_TRUE(t.has(CardEvRow::OTHER));
  EXPECT_TRUE(t.has(CardEvRow::TONG_HUA));
  EXPECT_FALSE(t.has(CardEvRow::ZI_MO));
  EXPECT_EQ(t.at(CardEvRow::OTHER, EvColumn::normalSelfEv, EvColumnSlot::plain), -5);
  EXPECT_EQ(t.at(CardEvRow::OTHER, EvColumn::normalSelfEv, EvColumnSlot::Qys), 20);
  EXPECT_EQ(t.at(CardEvRow::OTHER, EvColumn::otherChowEv, EvColumnSlot::Zipai), 3);
  EXPECT_EQ(t.at(CardEvRow::OTHER, EvColumn::tingSelfEv, EvColumnSlot::Yaoji), 7);
  EXPECT_EQ(t.at(CardEvRow::TONG_HUA, EvColumn::normalSelfEv, EvColumnSlot::plain), 0);
  const auto points = manager_card_ev::parseSpecialPoints(parse(R"({"3": {"qys": 9, "pph": 2}, "x": {}, "0005": {}})"));
  ASSERT_EQ(points.size(), 4u);
  EXPECT_FALSE(points[2]);
  ASSERT_TRUE(points[3]);
  EXPECT_EQ(points[3]->qys, 9);
  EXPECT_FALSE(points[3]->qdz);
  EXPECT_EQ(points[3]->pph, 2);
}

TEST(ZnCardEvTables, AColumnReadsATypesCountWhereItsSameTypeRowHasAValue) {
  // The kept draw values of a column are kept across a change of a type's count only when the
  // column's same-type row is 0 in every form and with every aim.
  const ZnEvTable t = ZnEvTable::fromRows(parse(R"({
    "TONG_HUA": {"normalSelfEv": 1, "tingSelfEv": 0, "otherDrawEvQys": 2},
    "OTHER": {"otherChowEv": 3}})"));
  EXPECT_TRUE(t.readsTypeCount(EvColumn::normalSelfEv));
  EXPECT_FALSE(t.readsTypeCount(EvColumn::tingSelfEv));
  EXPECT_TRUE(t.readsTypeCount(EvColumn::otherDrawEv)) << "an aim's addition alone is read";
  EXPECT_FALSE(t.readsTypeCount(EvColumn::otherChowEv)) << "another row's value is not";
  EXPECT_FALSE(ZnEvTable::fromRows(parse("{}")).readsTypeCount(EvColumn::normalSelfEv));
}

TEST(ZnCardEvTables, EveryGameTypeShipsItsTables) {
  ZnFixture z;
  const std::map<int, int> walls = {{1, 64 - 27},  {2, 136 - 53}, {3, 108 - 53},
                                    {4, 108 - 53}, {5, 108 - 53}, {6, 108 - 53}};
  for (const auto& [wf, wall] : walls) {
    const ZnEvTable& t = z.engine->cardEv().getCardEvaluationMapWithWfId(wf);
    for (CardEvRow row : {CardEvRow::ZI_MO, CardEvRow::OTHER, CardEvRow::TONG_HUA}) EXPECT_TRUE(t.has(row)) << wf;
    if (wf == 3 || wf == 4 || wf == 6) { EXPECT_TRUE(t.has(CardEvRow::LACK)) << wf; }
    if (wf <= 2) {
      EXPECT_NE(t.at(CardEvRow::OTHER, EvColumn::normalSelfEv, EvColumnSlot::Zipai), 0) << wf;
      EXPECT_NE(t.at(CardEvRow::CHENG_KE, EvColumn::normalSelfEv, EvColumnSlot::Zipai), 0) << wf;
    }
    if (wf == 5) { EXPECT_NE(t.at(CardEvRow::OTHER, EvColumn::normalSelfEv, EvColumnSlot::Yaoji), 0); }
    // The win row dominates the sections of the draw rows: a winning tile is the best draw.
    EXPECT_GE(t.at(CardEvRow::ZI_MO, EvColumn::tingSelfEv, EvColumnSlot::plain), 1000) << wf;
    for (int left = 0; left <= wall; ++left) {
      const ZnSpecialPointRow* row = z.engine->cardEv().getSpecialPointRow(wf, left);
      ASSERT_NE(row, nullptr) << wf << " at " << left;
      EXPECT_TRUE(row->qys && row->qdz && row->pph) << wf << " at " << left;
    }
  }
}

// Tables with the values below, so each term shows.
const char* kTestTable = R"({
  "ZI_MO": {"normalSelfEv": 500, "tingSelfEv": 1000, "otherDrawEv": 300, "otherChowEv": -1000},
  "AN_GANG": {"normalSelfEv": 60, "otherDrawEv": 12, "otherChowEv": -50},
  "CHENG_KE": {"normalSelfEv": 40, "otherDrawEv": 8, "otherChowEv": -30, "normalSelfEvPph": 25},
  "CHENG_DUI": {"normalSelfEv": 20, "otherDrawEv": 4, "otherChowEv": 0, "normalSelfEvQdz": 15,
                "normalSelfEvZipai": 33, "normalSelfEvYaoji": 44},
  "WAN_GANG": {"normalSelfEv": -7},
  "CHENG_SHUN1": {"normalSelfEv": 30, "otherDrawEv": 6, "otherChowEv": -12},
  "CHENG_SHUN2": {"normalSelfEv": 18, "otherChowEv": -6},
  "XIANG_LIAN": {"normalSelfEv": 12, "otherChowEv": -4},
  "KAN_ZHANG": {"normalSelfEv": 8, "otherChowEv": -2},
  "BIAN_ZHANG": {"normalSelfEv": 5, "otherChowEv": -1},
  "OTHER": {"normalSelfEv": -6, "otherDrawEv": 1, "otherChowEv": 3, "normalSelfEvQys": 10},
  "TONG_HUA": {"normalSelfEv": 1, "normalSelfEvQys": 2},
  "LACK": {"normalSelfEv": -100, "tingSelfEv": -90, "otherDrawEv": 7, "otherChowEv": 9}})";

class NoChowCards : public SeatPlayerCardsData {
 public:
  bool getEnableRequestChow() const override { return false; }
};
class NoChowSeatData : public SeatData {
 public:
  SeatPlayerCardsData::Ptr newPlayerCardsData(const Value& entry) const override {
    auto r = std::make_shared<NoChowCards>();
    if (!r->construct(entry)) return nullptr;
    return r;
  }
};

class ZnEvaluationTest : public ZnTableTest {
 protected:
  void SetUp() override {
    ZnTableTest::SetUp();
    for (const char* file :
         {"wf01_card_ev_config", "wf02_card_ev_config", "wf03_card_ev_config", "wf05_card_ev_config"}) {
      setModule(file, parse(kTestTable));
    }
  }
  // The user discarded the 6 and three robots hold the hands given.
  template <class T = SeatData>
  std::shared_ptr<T> claimTable(const std::string& r1, const std::string& r2, const std::string& r3, int wf = 2) {
    return table<T>(
        wf,
        {{kUser, 0, hand({1, 2, 3, 10, 11, 12, 19, 20, 21, 28, 28, 28, 31})}, {kR1, 0, r1}, {kR2, 0, r2}, {kR3, 0, r3}},
        discardAction(kUser, 6, {kR1}));
  }
  std::shared_ptr<data_zn> levelObject(int wf, int level) {
    return util_zn::newZnData(engine(), wf,
                              std::make_shared<data_zn_params>(parse("{\"level\":" + std::to_string(level) + "}")));
  }
};

const std::string kFiller = hand({13, 14, 15, 22, 23, 24, 25, 26, 27, 32, 32, 32, 33});

TEST_F(ZnEvaluationTest, AClaimOfAnHonourIsWorthOnlyItsWin) {
  // Robot 1 waits on 31 and 34; robot 2 holds two 30 he could pung; robot 3 two 13.
  auto seat = claimTable(hand({4, 5, 6, 7, 8, 9, 16, 17, 18, 31, 31, 34, 34}),
                         hand({13, 14, 15, 22, 23, 24, 25, 26, 27, 30, 30, 31, 33}),
                         hand({13, 13, 15, 22, 23, 24, 25, 26, 27, 32, 32, 32, 33}));
  auto d = levelObject(3, 4);
  ZnEvContext ctx;
  ctx.seat = seat.get();
  const ZnEvView waiting = d->getDrawCardEvaluationData(*seat, player(*seat, kR1));
  const ZnEvView punging = d->getDrawCardEvaluationData(*seat, player(*seat, kR2));
  const ZnEvView pairs = d->getDrawCardEvaluationData(*seat, player(*seat, kR3));
  EXPECT_EQ(d->getCardEvaluationForOtherShang(ctx, waiting, 34, kUser).value, -1000);
  EXPECT_EQ(d->getCardEvaluationForOtherShang(ctx, punging, 30, kUser).value, 0) << "no pung term and no OTHER row";
  // A suited tile he could pung is worth the pung; one he has no use for the OTHER row.
  EXPECT_EQ(d->getCardEvaluationForOtherShang(ctx, pairs, 13, kUser).value, -30);
  EXPECT_EQ(d->getCardEvaluationForOtherShang(ctx, pairs, 8, kUser).value, 3);
}

TEST_F(ZnEvaluationTest, TheChowTermCountsForTheNextPlayerWhoMayChow) {
  // Robots 1 and 2 both hold 4 and 5 and are not ready; only robot 1 sits right after the user.
  const std::string r1 = hand({4, 5, 7, 9, 16, 17, 18, 29, 29, 29, 30, 30, 30});
  const std::string r2 = hand({4, 5, 9, 11, 13, 14, 15, 22, 23, 24, 33, 33, 33});
  auto seat = claimTable(r1, r2, kFiller);
  auto d = levelObject(3, 4);
  ZnEvContext ctx;
  ctx.seat = seat.get();
  const ZnEvView next = d->getDrawCardEvaluationData(*seat, player(*seat, kR1));
  const ZnEvView across = d->getDrawCardEvaluationData(*seat, player(*seat, kR2));
  EXPECT_EQ(d->getCardEvaluationForOtherShang(ctx, next, 6, kUser).value, -12);
  EXPECT_EQ(d->getCardEvaluationForOtherShang(ctx, across, 6, kUser).value, 3);
  // A next player who may not chow gets no chow term either.
  auto noChow = claimTable<NoChowSeatData>(r1, r2, kFiller);
  const ZnEvView barred = d->getDrawCardEvaluationData(*noChow, player(*noChow, kR1));
  ZnEvContext noChowCtx;
  noChowCtx.seat = noChow.get();
  EXPECT_EQ(d->getCardEvaluationForOtherShang(noChowCtx, barred, 6, kUser).value, 3);
}

TEST_F(ZnEvaluationTest, OwnValueTermsAndTheOtherRow) {
  // Robot 1 after drawing: a lone honour, an honour beside a pung of it, a pair, a run tile, a
  // lone dot.
  auto seat = table(
      3,
      {{kUser, 0, hand({1, 2, 3, 10, 11, 12, 19, 20, 21, 28, 28, 28, 29})},
       {kR1, 0,
        hand({2, 3, 4, 7, 7, 16, 17, 18, 30, 31, 25}) + ",\"draw\":25,\"pairList\":[{\"action\":7,\"cards\":[30]}]"},
       {kR2, 0, kFiller},
       {kR3, 0, hand({13, 14, 15, 22, 23, 24, 5, 6, 8, 9, 33, 33, 33})}},
      drawAction(kR1, 25), kR1);
  auto d = levelObject(3, 4);  // the bad level adds nothing of the other players
  const TileCounts& h = player(*seat, kR1).getCardCountDict();
  const ZnEvMap map = d->getHandCardEvaluationTableMap(*seat, player(*seat, kR1), h, h);
  struct Case {
    int tile;
    double ev;
    const char* why;
    const char* log;  // the terms added, as the debug panels show them
  };
  const Case cases[] = {
      {31, -6 + 1, "OTHER, one other honour", " 其他+-6 同花+1"},
      {30, -7 + 1, "the exposed-pung row is negative: no OTHER row", " 同张+-7 同花+1"},
      {7, 20 + 4 + 0.02, "a pair, four other characters, rank weight 2", " 同张+20 同花+4 序数+0.02"},
      {3, 30 + 4 + 0.02, "a completed run with its one copy, rank weight 2", " 连张+30 同花+4 序数+0.02"},
      {25, -6 + 0.02, "a lone dot: OTHER and rank weight 2", " 其他+-6 序数+0.02"},
  };
  for (const Case& c : cases) {
    const ZnEvRecord* r = map.find(c.tile);
    ASSERT_NE(r, nullptr) << c.tile;
    EXPECT_NEAR(r->ev, c.ev, 1e-9) << c.tile << ": " << c.why;
    EXPECT_EQ(r->selfEvLog, c.log) << c.tile;
    EXPECT_FALSE(r->minOtherChowEvLog) << c.tile << ": the bad level asks no other player";
    EXPECT_EQ(r->ev, r->selfEv) << c.tile;
    EXPECT_EQ(r->minOtherChowEv, 0) << c.tile;
  }
  EXPECT_EQ(map.ids.count(), 10);  // one record per distinct tile
  // A hand map of no tiles is empty.
  EXPECT_TRUE(d->getHandCardEvaluationTableMap(*seat, player(*seat, kR1), TileCounts{}, h).empty());
}

// Robot 1's turn at a RaVarav table: the user waits on 6 and 9, robot 2 (next after robot 1)
// holds two 1s.
class ZnOtherPlayersTest : public ZnEvaluationTest {
 protected:
  std::shared_ptr<SeatData> turnOfRobot1(const std::string& r1Cards, const std::string& lastAction) {
    return table(3,
                 {{kUser, 0, hand({7, 8, 10, 11, 12, 19, 20, 21, 28, 28, 28, 31, 31})},
                  {kR1, 0, r1Cards},
                  {kR2, 0, hand({1, 1, 17, 17, 17, 25, 25, 26, 26, 27, 32, 34, 34})},
                  {kR3, 0, hand({3, 4, 6, 12, 13, 18, 18, 18, 30, 30, 30, 32, 32})}},
                 lastAction, kR1);
  }
};

TEST_F(ZnOtherPlayersTest, ADiscardBelowTenIsJudgedByTheWorstClaimOnIt) {
  auto seat =
      turnOfRobot1(hand({1, 5, 9, 14, 15, 16, 22, 23, 24, 29, 29, 29, 33, 33}) + ",\"draw\":5", drawAction(kR1, 5));
  auto& r1 = player(*seat, kR1);
  const TileCounts& h = r1.getCardCountDict();
  struct Case {
    int tile;
    double normalEv;  // the worst claim subtracted
    double badEv;     // the own value alone
  };
  const Case cases[] = {
      {1, -4 + 30, -4},       // robot 2 would pung it
      {9, -4 + 1000, -4},     // the user wins on it
      {5, -3.96 - 3, -3.96},  // nobody wants it: the OTHER claim row
      {29, 44, 44},           // worth 10 or more: the others are not asked
  };
  auto normal = levelObject(3, 3);
  auto bad = levelObject(3, 4);
  const ZnEvMap normalMap = normal->getHandCardEvaluationTableMap(*seat, r1, h, h);
  const ZnEvMap badMap = bad->getHandCardEvaluationTableMap(*seat, r1, h, h);
  for (const Case& c : cases) {
    EXPECT_NEAR(normalMap.find(c.tile)->ev, c.normalEv, 1e-9) << c.tile;
    EXPECT_NEAR(badMap.find(c.tile)->ev, c.badEv, 1e-9) << c.tile;
  }
  EXPECT_EQ(normalMap.find(29)->minOtherChowEv, 0);
  // The discard is the lowest ev: the 5 for the normal level; the bad level sees 1 and 9 tie.
  ZnOperateRecord record;
  record.status = OPERATE_STATUS::POP_CARD;
  for (int i = 0; i < 20; ++i) {
    EXPECT_EQ(normal->popCard(*seat, r1, record, nullptr)->card, 5);
    const int badPick = bad->popCard(*seat, r1, record, nullptr)->card;
    EXPECT_TRUE(badPick == 1 || badPick == 9) << badPick;
  }
}

TEST_F(ZnOtherPlayersTest, TheHandsEvsWithoutTheMapAreTheMapsOwn) {
  auto seat =
      turnOfRobot1(hand({1, 5, 9, 14, 15, 16, 22, 23, 24, 29, 29, 29, 33, 33}) + ",\"draw\":5", drawAction(kR1, 5));
  auto& r1 = player(*seat, kR1);
  const TileCounts& h = r1.getCardCountDict();
  constexpr double kUntouched = -12345;
  // The normal level subtracts the others' worst claim, the bad one does not.
  struct Case {
    int level;
    double evOf1;
  };
  for (const Case& c : {Case{3, -4 + 30}, Case{4, -4}}) {
    auto d = levelObject(3, c.level);
    const ZnEvMap map = d->getHandCardEvaluationTableMap(*seat, r1, h, h);
    std::array<double, kMaxTileId + 1> ev;
    ev.fill(kUntouched);
    const TileMask judged = d->handEvaluations(*seat, r1, h, h, ev);
    EXPECT_EQ(judged, map.ids) << c.level;
    EXPECT_EQ(judged.count(), 11) << c.level;  // the distinct tiles of the hand
    for (int id = 1; id <= kMaxTileId; ++id) {
      if (judged.test(id)) {
        EXPECT_EQ(ev[static_cast<std::size_t>(id)], map.find(id)->ev) << c.level << " " << id;
      } else {
        EXPECT_EQ(ev[static_cast<std::size_t>(id)], kUntouched) << c.level << " " << id;
      }
    }
    EXPECT_NEAR(ev[1], c.evOf1, 1e-9) << c.level;
    // No tiles, nothing judged and nothing written.
    std::array<double, kMaxTileId + 1> none;
    none.fill(kUntouched);
    EXPECT_TRUE(d->handEvaluations(*seat, r1, TileCounts{}, h, none).empty()) << c.level;
    EXPECT_TRUE(std::all_of(none.begin(), none.end(), [&](double v) { return v == kUntouched; })) << c.level;
  }
}

TEST_F(ZnOtherPlayersTest, ADrawIsJudgedByWhatTheOthersWouldGainOrClaim) {
  auto seat = turnOfRobot1(hand({2, 3, 14, 15, 16, 22, 23, 24, 29, 29, 31, 33, 33}), discardAction(kUser, 34, {kR1}));
  auto& r1 = player(*seat, kR1);
  auto good = levelObject(3, 2);
  auto bad = levelObject(3, 4);
  const ZnEvMap goodMap = good->getEvaluationTableMapForPoolCard(*seat, r1);
  const ZnEvMap badMap = bad->getEvaluationTableMapForPoolCard(*seat, r1);
  // The 4 completes 2-3-4 (32.03 to him); robot 3 would value it most (a pair, 4).
  EXPECT_NEAR(goodMap.find(4)->ev, 32.03 + 4, 1e-9);
  EXPECT_NEAR(goodMap.find(4)->maxOtherDrawEv, 4, 1e-9);
  // The 9 is of no use to him (-4) and the user wins on it.
  EXPECT_NEAR(goodMap.find(9)->ev, -4 - 1000, 1e-9);
  EXPECT_NEAR(goodMap.find(9)->minOtherChowEv, -1000, 1e-9);
  for (int id : {4, 9}) EXPECT_EQ(badMap.find(id)->ev, badMap.find(id)->selfEv) << id;
  // Every distinct wall tile is judged, once.
  int distinct = 0;
  for (int id = 1; id <= kMaxTileId; ++id) distinct += seat->getRemainCountWithCardId(id) > 0 ? 1 : 0;
  EXPECT_EQ(goodMap.ids.count(), distinct);
}

TEST_F(ZnOtherPlayersTest, TheOthersTermsCarryTheUidAndTheLogOfThePlayerTheyCameFrom) {
  auto seat = turnOfRobot1(hand({2, 3, 14, 15, 16, 22, 23, 24, 29, 29, 31, 33, 33}), discardAction(kUser, 34, {kR1}));
  auto& r1 = player(*seat, kR1);
  const ZnEvMap map = levelObject(3, 2)->getEvaluationTableMapForPoolCard(*seat, r1);
  // The 4: worth 10 or more to him, so the others' gain is asked; robot 3 would value it most.
  const ZnEvRecord& four = *map.find(4);
  ASSERT_TRUE(four.maxOtherDrawEvLog);
  EXPECT_TRUE(four.maxOtherDrawEvLog->starts_with(std::to_string(kR3) + " ")) << *four.maxOtherDrawEvLog;
  EXPECT_FALSE(four.minOtherChowEvLog) << "a tile worth 10 is not judged by claims";
  // The 9: of no use to him; the user wins on it.
  const ZnEvRecord& nine = *map.find(9);
  ASSERT_TRUE(nine.minOtherChowEvLog);
  EXPECT_TRUE(nine.minOtherChowEvLog->starts_with(std::to_string(kUser) + " 点炮+-1000")) << *nine.minOtherChowEvLog;
  EXPECT_FALSE(nine.maxOtherDrawEvLog);
  // Every record's own log adds up to its own value.
  map.ids.forEach([&](int id) {
    const ZnEvRecord& r = *map.find(id);
    double sum = 0;
    for (std::size_t at = r.selfEvLog.find('+'); at != std::string::npos; at = r.selfEvLog.find('+', at + 1)) {
      sum += std::stod(r.selfEvLog.substr(at + 1));
    }
    EXPECT_NEAR(sum, r.selfEv, 1e-9) << id << ": " << r.selfEvLog;
  });
  // The record as the debug panels read it.
  const Value shown = nine.toValue();
  EXPECT_EQ(shown["minOtherChowEvLog"].asString(), *nine.minOtherChowEvLog);
  EXPECT_TRUE(shown["maxOtherDrawEvLog"].isAbsent());
  EXPECT_EQ(shown["selfEvLog"].asString(), nine.selfEvLog);
}

TEST_F(ZnOtherPlayersTest, TheDrawJudgesOnlyTheTilesItIsGivenAsThePoolMapDoes) {
  // The draw judges just the tiles it may hand out; each must come out as in the map of the
  // whole wall, whether the level looks at the other players (good, normal) or not (bad).
  auto seat = turnOfRobot1(hand({2, 3, 14, 15, 16, 22, 23, 24, 29, 29, 31, 33, 33}), discardAction(kUser, 34, {kR1}));
  auto& r1 = player(*seat, kR1);
  TileMask some{};
  for (int id : {4, 9, 13, 27, 33}) some.set(id);
  for (int level : {2, 3, 4}) {
    auto d = levelObject(3, level);
    const ZnEvMap whole = d->getEvaluationTableMapForPoolCard(*seat, r1);
    const ZnEvMap part = d->drawEvaluationMap(*seat, r1, some);
    EXPECT_EQ(part.ids, some) << level;
    some.forEach([&](int id) {
      ASSERT_NE(whole.find(id), nullptr) << level << " " << id;
      const ZnEvRecord& w = *whole.find(id);
      const ZnEvRecord& p = *part.find(id);
      EXPECT_EQ(p.id, id);
      EXPECT_EQ(p.ev, w.ev) << level << " " << id;
      EXPECT_EQ(p.selfEv, w.selfEv) << level << " " << id;
      EXPECT_EQ(p.maxOtherDrawEv, w.maxOtherDrawEv) << level << " " << id;
      EXPECT_EQ(p.minOtherChowEv, w.minOtherChowEv) << level << " " << id;
    });
  }
  // The good level's 9 carries the user's win on it: the other players were asked.
  EXPECT_NEAR(levelObject(3, 2)->drawEvaluationMap(*seat, r1, some).find(9)->minOtherChowEv, -1000, 1e-9);
}

TEST_F(ZnOtherPlayersTest, TheDrawsEvsWithoutTheMapAreTheMapsOwn) {
  // The draw reads the ev alone, without a record or its logs: every level of every family must
  // come out as its map, tile for tile, and leave the tiles it was not given untouched.
  auto seat = turnOfRobot1(hand({2, 3, 14, 15, 16, 22, 23, 24, 29, 29, 31, 33, 33}), discardAction(kUser, 34, {kR1}));
  auto& r1 = player(*seat, kR1);
  constexpr double kUntouched = -12345;
  TileMask wall{};
  for (int id = 1; id <= kMaxTileId; ++id) {
    if (seat->getRemainCountWithCardId(id) > 0) wall.set(id);
  }
  TileMask some{};
  for (int id : {4, 9, 13, 27, 33}) some.set(id);
  int farFromOwn = 0;  // tiles whose ev is not their own value: the others were asked
  for (int family : {2, 3, 5}) {
    for (int level : {1, 2, 3, 4}) {
      auto d = levelObject(family, level);
      for (const TileMask& tiles : {wall, some}) {
        const ZnEvMap map = d->drawEvaluationMap(*seat, r1, tiles);
        std::array<double, kMaxTileId + 1> ev;
        ev.fill(kUntouched);
        d->drawEvaluations(*seat, r1, tiles, ev);
        for (int id = 1; id <= kMaxTileId; ++id) {
          if (!tiles.test(id)) {
            EXPECT_EQ(ev[static_cast<std::size_t>(id)], kUntouched) << family << "/" << level << " " << id;
            continue;
          }
          ASSERT_NE(map.find(id), nullptr) << family << "/" << level << " " << id;
          EXPECT_EQ(ev[static_cast<std::size_t>(id)], map.find(id)->ev) << family << "/" << level << " " << id;
          if (map.find(id)->ev != map.find(id)->selfEv) ++farFromOwn;
        }
      }
    }
  }
  EXPECT_GT(farFromOwn, 0) << "no level asked the other players: the case shows nothing";
}

TEST_F(ZnOtherPlayersTest, ADrawsValuesKeptFromEarlierDrawsFollowTheHands) {
  // One decision object judges the draws of a run of tables, as one player's draws of a hand: the
  // values it keeps from one draw to the next must be those a fresh judgement finds, whatever
  // changed in between (a tile of a suit for another of it, a tile for one of another suit, an
  // honour, another player's hand, a hand that becomes ready).
  const std::string r2 = hand({1, 1, 17, 17, 17, 25, 25, 26, 26, 27, 32, 34, 34});
  struct State {
    const char* what;
    std::string r1;
    std::string r2;
  };
  const State states[] = {
      {"first", hand({2, 3, 14, 15, 16, 22, 23, 24, 29, 29, 31, 33, 33}), r2},
      {"same", hand({2, 3, 14, 15, 16, 22, 23, 24, 29, 29, 31, 33, 33}), r2},
      {"within a suit", hand({2, 5, 14, 15, 16, 22, 23, 24, 29, 29, 31, 33, 33}), r2},
      {"across suits", hand({2, 5, 14, 15, 16, 20, 22, 23, 24, 29, 29, 33, 33}), r2},
      {"another player", hand({2, 5, 14, 15, 16, 20, 22, 23, 24, 29, 29, 33, 33}),
       hand({1, 1, 17, 17, 18, 25, 25, 26, 26, 27, 32, 34, 34})},
      {"ready", hand({2, 3, 4, 14, 15, 16, 22, 23, 24, 29, 29, 33, 33}), r2},
      {"back", hand({2, 3, 14, 15, 16, 22, 23, 24, 29, 29, 31, 33, 33}), r2},
  };
  int changedValues = 0;
  for (int family : {2, 3, 5}) {
    for (int level : {1, 2, 3, 4}) {
      auto kept = levelObject(family, level);
      std::array<double, kMaxTileId + 1> before{};
      for (const State& state : states) {
        auto seat = table(3,
                          {{kUser, 0, hand({7, 8, 10, 11, 12, 19, 20, 21, 28, 28, 28, 31, 31})},
                           {kR1, 0, state.r1},
                           {kR2, 0, state.r2},
                           {kR3, 0, hand({3, 4, 6, 12, 13, 18, 18, 18, 30, 30, 30, 32, 32})}},
                          discardAction(kUser, 34, {kR1}), kR1);
        auto& r1 = player(*seat, kR1);
        TileMask all{};
        for (int id = 1; id <= 34; ++id) all.set(id);
        std::array<double, kMaxTileId + 1> ev{};
        kept->drawEvaluations(*seat, r1, all, ev);
        const ZnEvMap fresh = levelObject(family, level)->drawEvaluationMap(*seat, r1, all);
        const std::string where = std::to_string(family) + "/" + std::to_string(level) + " " + state.what;
        for (int id = 1; id <= 34; ++id) {
          ASSERT_NE(fresh.find(id), nullptr) << where << " tile " << id;
          EXPECT_EQ(ev[static_cast<std::size_t>(id)], fresh.find(id)->ev) << where << " tile " << id;
          if (ev[static_cast<std::size_t>(id)] != before[static_cast<std::size_t>(id)]) ++changedValues;
        }
        before = ev;
      }
    }
  }
  EXPECT_GT(changedValues, 0) << "no change of the tables reached a value: the run shows nothing";
}

TEST(ZnDrawClassifierTest, TheTilesAChangeReaches) {
  // What a drawn tile's rows read of the hand: its own count and pung, its run neighbours within
  // two in its suit, its type's count, and whether it wins; the hand's choice and the aim apply
  // to every tile.
  const TileCounts base = [] {
    TileCounts c{};
    for (int id : {2, 3, 5, 14, 15, 16, 22, 23, 24, 29, 29, 31, 33}) ++c[static_cast<std::size_t>(id)];
    return c;
  }();
  auto mask = [](std::initializer_list<int> ids) {
    TileMask m{};
    for (int id : ids) m.set(id);
    return m;
  };
  auto range = [](int from, int to) {
    TileMask m{};
    for (int id = from; id <= to; ++id) m.set(id);
    return m;
  };
  auto with = [&](std::initializer_list<int> add, std::initializer_list<int> remove) {
    TileCounts c = base;
    for (int id : add) ++c[static_cast<std::size_t>(id)];
    for (int id : remove) --c[static_cast<std::size_t>(id)];
    return c;
  };
  const std::vector<PairData> noMelds;
  const std::vector<PairData> pungOf7 = {*PairData::createPeng(7)};
  const data_zn_draw_card_ev was(true, base, noMelds, mask({4}), 0, 0);
  struct Case {
    const char* what;
    data_zn_draw_card_ev now;
    TileMask reached;
  };
  const Case cases[] = {
      {"nothing", data_zn_draw_card_ev(true, base, noMelds, mask({4}), 0, 0), {}},
      // 6 for 5 in characters: the type's count stands; the tiles within two of either move.
      {"within a suit", data_zn_draw_card_ev(true, with({6}, {5}), noMelds, mask({4}), 0, 0), range(3, 8)},
      // The neighbours of a 9 stop at its suit's edge: the 1 and 2 of bamboo (10, 11) stand.
      {"at a suit's edge", data_zn_draw_card_ev(true, with({9}, {5}), noMelds, mask({4}), 0, 0), range(3, 9)},
      // A type whose count changed moves whole.
      {"across suits", data_zn_draw_card_ev(true, with({18}, {22}), noMelds, mask({4}), 0, 0),
       TileMask{range(10, 18).bits | range(19, 27).bits}},
      {"an honour", data_zn_draw_card_ev(true, with({29}, {31}), noMelds, mask({4}), 0, 0), mask({29, 31})},
      {"an honour for a suit tile", data_zn_draw_card_ev(true, with({1}, {33}), noMelds, mask({4}), 0, 0),
       TileMask{range(1, 9).bits | range(28, 34).bits}},
      {"the winning tiles", data_zn_draw_card_ev(true, base, noMelds, mask({4, 7}), 0, 0), mask({7})},
      {"a pung", data_zn_draw_card_ev(true, base, pungOf7, mask({4}), 0, 0), mask({7})},
      {"the hand's choice", data_zn_draw_card_ev(false, base, noMelds, mask({4}), 0, 0), TileMask{~std::uint64_t{0}}},
      {"the aim", data_zn_draw_card_ev(true, base, noMelds, mask({4}), 9, 1), TileMask{~std::uint64_t{0}}},
  };
  for (const Case& c : cases) EXPECT_EQ(c.now.tilesChangedSince(was), c.reached) << c.what;
  // Apart: a changed count reaches its neighbours, a changed type count every tile of the type.
  const data_zn_draw_card_ev::Changes split =
      data_zn_draw_card_ev(true, with({18}, {22}), noMelds, mask({4}), 0, 0).changesSince(was);
  EXPECT_EQ(split.rows, TileMask{range(16, 18).bits | range(20, 24).bits});
  EXPECT_EQ(split.types, TileMask{range(10, 18).bits | range(19, 27).bits});
  const data_zn_draw_card_ev::Changes inSuit =
      data_zn_draw_card_ev(true, with({6}, {5}), noMelds, mask({4}), 0, 0).changesSince(was);
  EXPECT_EQ(inSuit.rows, range(3, 8));
  EXPECT_TRUE(inSuit.types.empty());
}

TEST_F(ZnOtherPlayersTest, ADrawsLevelsHoldTheTilesWhoseEvLiesInThem) {
  // The draw places each judged tile in every level whose section holds its ev, and before the
  // pick stops at the first tile after which every level holds one: the tiles judged must be the
  // lowest of those given, up to that tile, whatever the level and family.
  auto seat = turnOfRobot1(hand({2, 3, 14, 15, 16, 22, 23, 24, 29, 29, 31, 33, 33}), discardAction(kUser, 34, {kR1}));
  TileMask wall{};
  for (int id = 1; id <= kMaxTileId; ++id) {
    if (seat->getRemainCountWithCardId(id) > 0) wall.set(id);
  }
  // Every tile lies in the last section; the others split the values at 0 and 10.
  const std::array<EvSection, 4> sections = {{{10, 1e9}, {0, 10}, {-1e9, 0}, {-1e9, 1e9}}};
  int stoppedEarly = 0;
  for (int family : {2, 3, 5}) {
    for (int level : {1, 2, 3, 4}) {
      auto d = levelObject(family, level);
      const std::string where = std::to_string(family) + "/" + std::to_string(level);
      ZnEvContext ctx;
      ctx.seat = seat.get();
      for (std::int64_t uid : {kR1, kUser, kR2, kR3}) {
        ctx.views[ctx.count] = d->getDrawCardEvaluationData(*seat, player(*seat, uid));
        if (uid != kR1) ctx.others[ctx.otherCount++] = &ctx.views[ctx.count];
        ++ctx.count;
      }
      std::array<TileMask, 4> expected{};
      TileMask untilAllHeld{};
      bool allHeld = false;
      wall.forEach([&](int id) {
        const double ev = d->drawEv(ctx, id);
        if (!allHeld) untilAllHeld.set(id);
        for (std::size_t l = 0; l < 4; ++l) {
          if (sections[l].min <= ev && ev < sections[l].max) expected[l].set(id);
        }
        allHeld = allHeld || std::all_of(expected.begin(), expected.end(), [](TileMask m) { return !m.empty(); });
      });
      ZnDrawLevels whole;
      whole.sections = sections;
      EXPECT_EQ(d->placeDraws(ctx, wall, whole, false), wall) << where;
      EXPECT_EQ(whole.tiles, expected) << where;
      EXPECT_EQ(whole.held, static_cast<int>(
                                std::count_if(expected.begin(), expected.end(), [](TileMask m) { return !m.empty(); })))
          << where;
      ZnDrawLevels early;
      early.sections = sections;
      EXPECT_EQ(d->placeDraws(ctx, wall, early, true), untilAllHeld) << where;
      if (untilAllHeld != wall) ++stoppedEarly;
      // The rest judged after the pick completes every level.
      const TileMask rest{wall.bits & ~untilAllHeld.bits};
      d->placeDraws(ctx, rest, early, false);
      EXPECT_EQ(early.tiles, expected) << where;
    }
  }
  EXPECT_GT(stoppedEarly, 0) << "every case judged the whole wall: the stop is not shown";
}

TEST_F(ZnOtherPlayersTest, EachValueAloneIsItsTermsValue) {
  // The decisions read the values alone, the maps the terms with their texts: for every view,
  // tile, level and family (the void suit's included: robot 1 is void in characters) the two
  // must agree, and a void-suit tile is worth the LACK row of the column asked.
  auto seat = turnOfRobot1(hand({2, 3, 14, 15, 16, 22, 23, 24, 29, 29, 31, 33, 33}) + ",\"lack\":1",
                           discardAction(kUser, 34, {kR1}));
  int voidTiles = 0;
  int plainVoidTiles = 0;
  for (int family : {2, 3, 5}) {
    for (int level : {1, 2, 3, 4}) {
      auto d = levelObject(family, level);
      ZnEvContext ctx;
      ctx.seat = seat.get();
      for (std::int64_t uid : {kUser, kR1, kR2, kR3}) {
        const ZnEvView view = d->getDrawCardEvaluationData(*seat, player(*seat, uid));
        for (int id = 1; id <= 34; ++id) {
          const std::string where = std::to_string(family) + "/" + std::to_string(level) + " uid " +
                                    std::to_string(uid) + " tile " + std::to_string(id);
          const double self = d->getValueForSelf(ctx, view, id);
          const double otherDraw = d->getValueForOtherDraw(ctx, view, id);
          const double claim = d->getValueForOtherShang(ctx, view, id, kUser);
          EXPECT_EQ(self, d->getCardEvaluationForSelf(ctx, view, id).value) << where;
          EXPECT_EQ(otherDraw, d->getCardEvaluationForOtherDraw(ctx, view, id).value) << where;
          EXPECT_EQ(claim, d->getCardEvaluationForOtherShang(ctx, view, id, kUser).value) << where;
          if (family != 3 && uid == kR1 && id <= 9) {
            // The other families value a void-suit tile by its terms, as if no suit were void.
            ZnEvView noVoid = view;
            noVoid.lack = 0;
            const double lackRow = view.evConfig->at(CardEvRow::LACK, data_zn::selfColumn(view), EvColumnSlot::plain);
            if (self != lackRow) ++plainVoidTiles;
            EXPECT_EQ(self, d->getValueForSelf(ctx, noVoid, id)) << where;
            EXPECT_EQ(otherDraw, d->getValueForOtherDraw(ctx, noVoid, id)) << where;
            EXPECT_EQ(claim, d->getValueForOtherShang(ctx, noVoid, id, kUser)) << where;
          }
          if (family == 3 && uid == kR1 && id <= 9) {
            ++voidTiles;
            const ZnEvTable& t = *view.evConfig;
            EXPECT_EQ(self, t.at(CardEvRow::LACK, data_zn::selfColumn(view), EvColumnSlot::plain)) << where;
            EXPECT_EQ(otherDraw, t.at(CardEvRow::LACK, EvColumn::otherDrawEv, EvColumnSlot::plain)) << where;
            EXPECT_EQ(claim, t.at(CardEvRow::LACK, EvColumn::otherChowEv, EvColumnSlot::plain)) << where;
          }
        }
      }
    }
  }
  EXPECT_EQ(voidTiles, 4 * 9);
  EXPECT_GT(plainVoidTiles, 0) << "no void-suit tile of the other families is worth other than its LACK row";
}

TEST_F(ZnEvaluationTest, TheVoidSuitValueCountsEveryCopy) {
  auto seat = claimTable(kFiller, hand({1, 2, 3, 10, 11, 12, 16, 17, 18, 29, 29, 30, 30}),
                         hand({4, 5, 7, 9, 16, 17, 18, 19, 19, 30, 30, 31, 31}), 3);
  auto d = levelObject(3, 4);
  auto& r1 = player(*seat, kR1);
  EXPECT_EQ(d->getEvaluationForLack(*seat, r1, countsOf({5, 5})), 40);
  EXPECT_EQ(d->getEvaluationForLack(*seat, r1, countsOf({5})), 0);
  EXPECT_EQ(d->getEvaluationForLack(*seat, r1, countsOf({5, 6})), 24);
}

TEST_F(ZnEvaluationTest, FamiliesReadTheirOwnColumns) {
  const ZnEvTable table = ZnEvTable::fromRows(parse(kTestTable));
  auto gb = levelObject(2, 4);
  auto gz = levelObject(5, 4);
  auto sc = levelObject(3, 4);
  struct Case {
    std::shared_ptr<data_zn> object;
    int tile;
    double value;
  };
  const Case cases[] = {
      {gb, 31, 33 + 15},                     // an honour: "Zipai" in place of the plain column; the aim keeps its name
      {gb, 5, 20 + 15},  {gz, 10, 44 + 15},  // the chicken tile: "Yaoji"
      {gz, 11, 20 + 15}, {sc, 31, 20 + 15},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.object->getEvaluation(table, EvColumn::normalSelfEv, CardEvRow::CHENG_DUI, false, true, false, c.tile),
              c.value)
        << c.tile;
  }
  EXPECT_EQ(sc->getEvaluation(table, EvColumn::normalSelfEv, CardEvRow::OTHER, true, false, false, 5), -6 + 10);
  EXPECT_EQ(sc->getEvaluation(table, EvColumn::normalSelfEv, CardEvRow::CHENG_KE, false, false, true, 5), 40 + 25);
}

}  // namespace
}  // namespace mj::zn
