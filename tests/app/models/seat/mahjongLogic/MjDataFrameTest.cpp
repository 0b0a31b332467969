// A frame's derived sets against their definitions, worked out here the plain way from the melds
// given: the order of all melds, each tile list, the pair, the fours, the suit numbers and the
// flush and outside questions, on seeded frames of every kind of meld on every tile (and on ids
// past the tiles, as a frame made by hand may hold). A frame whose melds and group are set in
// one call must be the frame set in two.

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>
#include <vector>

#include "../bench/RulesCorpus.h"
#include "app/models/seat/RulesTestSupport.h"
#include "app/models/seat/mahjongLogic/MjData.h"
#include "app/models/seat/mjGuoBiao/logic/GuoBiaoMjHandData.h"

namespace mj {
namespace {

std::vector<PairData> meldsOfEveryKind() {
  std::vector<PairData> out;
  for (int id = 0; id <= kMaxTileId + 3; ++id) {
    for (MjPairType kind : {MjPairType::kPeng, MjPairType::kChowGang, MjPairType::kMingGang, MjPairType::kAnGang,
                            MjPairType::kAnKe, MjPairType::kJiang})
      out.push_back(test::meld(kind, {id}));
    out.push_back(test::meld(MjPairType::kShunzi, {id - 1, id, id + 1}));
    out.push_back(test::meld(MjPairType::kChow, {id + 1, id - 1, id}));
  }
  out.push_back(test::meld(MjPairType::kKnittedStraight, {1, 4, 7, 11, 14, 17, 21, 24, 27}));
  out.push_back(test::meld(MjPairType::kChow, {1, 5, 9}));
  out.push_back(PairData{});
  return out;
}

std::vector<int> idsOf(std::span<const std::uint8_t> ids) { return {ids.begin(), ids.end()}; }

// The tiles a meld stands for, as the frame counts its fours.
std::vector<int> tilesOf(const PairData& p) {
  const MjPairType k = p.getAction();
  if (p.isSequence() || k == MjPairType::kKnittedStraight) return {p.getCards().begin(), p.getCards().end()};
  const int copies = p.isGang()                                           ? 4
                     : (k == MjPairType::kPeng || k == MjPairType::kAnKe) ? 3
                                                                          : (k == MjPairType::kJiang ? 2 : 0);
  return std::vector<int>(static_cast<std::size_t>(copies), p.getCardId());
}

void expectFrameAsDefined(const MjData& d, const std::vector<PairData>& group, const std::vector<PairData>& shang) {
  // All melds: the pair first, then by the meld tile's number, then by kind code, equal melds
  // in the order given (the group before the declared melds).
  std::vector<PairData> all = group;
  all.insert(all.end(), shang.begin(), shang.end());
  std::stable_sort(all.begin(), all.end(), [](const PairData& a, const PairData& b) {
    auto key = [](const PairData& p) {
      return std::make_tuple(p.getAction() != MjPairType::kJiang, tile::numOf(p.getCardId()),
                             toInt(p.getAction()) & 0xff);
    };
    return key(a) < key(b);
  });
  ASSERT_EQ(std::vector<PairData>(d.getAllPairData().begin(), d.getAllPairData().end()), all);

  std::vector<int> gang, anGang, ke, anKe, shunzi;
  std::vector<PairData> claimed;
  int jiang = 0;
  SuitNumberMasks keNums, chowNums;
  std::array<int, 256> copies{};
  bool flush = !all.empty(), outside = !all.empty();
  for (const PairData& p : all) {
    const MjPairType k = p.getAction();
    const int id = p.getCardId();
    if ((k == MjPairType::kChow || k == MjPairType::kPeng || k == MjPairType::kChowGang) && claimed.size() < 4)
      claimed.push_back(p);
    if (k == MjPairType::kJiang && jiang == 0) jiang = id;
    if (p.isGang()) gang.push_back(id);
    if (k == MjPairType::kAnGang) anGang.push_back(id);
    if (p.isKe()) {
      ke.push_back(id);
      keNums.add(id);
    }
    if (k == MjPairType::kAnGang || k == MjPairType::kAnKe) anKe.push_back(id);
    if (p.isSequence()) {
      shunzi.push_back(id);
      chowNums.add(id);
    }
    flush = flush && tile::typeOf(id) == tile::typeOf(all.front().getCardId());
    outside = outside && (p.containTerminal() || p.containHonor());
    for (int t : tilesOf(p)) ++copies[static_cast<std::size_t>(t & 0xff)];
  }
  int fours = 0;
  for (int id = 1; id <= kMaxTileId; ++id) fours += copies[static_cast<std::size_t>(id)] >= 4;
  // The group's own concealed sequences only, not a declared one.
  SuitNumberMasks groupChowNums;
  for (const PairData& p : group)
    if (p.getAction() == MjPairType::kShunzi) groupChowNums.add(p.getCardId());

  EXPECT_EQ(std::vector<PairData>(d.getAllChowPairData().begin(), d.getAllChowPairData().end()), claimed);
  EXPECT_EQ(d.getJiangCardData(), all.size() == 7 ? 0 : jiang);
  EXPECT_EQ(idsOf(d.getAllGangCardData()), gang);
  EXPECT_EQ(idsOf(d.getAllAnGangCardData()), anGang);
  EXPECT_EQ(idsOf(d.getAllKeCardData()), ke);
  EXPECT_EQ(idsOf(d.getAllAnKeCardData()), anKe);
  EXPECT_EQ(idsOf(d.getAllShunziCardData()), shunzi);
  EXPECT_EQ(d.getKeNumbers().bySuit, keNums.bySuit);
  EXPECT_EQ(d.getShunziNumbers().bySuit, chowNums.bySuit);
  EXPECT_EQ(d.getGroupShunziNumbers().bySuit, groupChowNums.bySuit);
  EXPECT_EQ(d.getFourCount(), fours);
  EXPECT_EQ(d.getIsFullFlush(), flush);
  EXPECT_EQ(d.getIsOutsideHand(), outside);
}

TEST(MjDataFrameTest, DerivedSetsAreTheirDefinitions) {
  const std::vector<PairData> melds = meldsOfEveryKind();
  bench::rules::CorpusRng rng(4242);
  for (int round = 0; round < 4000; ++round) {
    std::vector<PairData> group, shang;
    const int groupSize = rng.below(8);
    const int shangSize = rng.below(5);
    // Now and then one tile again and again, so that fours (and more) are reached.
    const bool sameTile = rng.chance(20);
    const int tileId = rng.below(kMaxTileId + 1);
    auto pick = [&] {
      if (!sameTile) return melds[static_cast<std::size_t>(rng.below(static_cast<int>(melds.size())))];
      return test::meld(rng.chance(50) ? MjPairType::kShunzi : MjPairType::kAnKe, {tileId - 1, tileId, tileId + 1});
    };
    for (int i = 0; i < groupSize; ++i) group.push_back(pick());
    for (int i = 0; i < shangSize; ++i) shang.push_back(pick());
    const MjData d = MjData::createForTest(0, shang, group, {});
    SCOPED_TRACE(round);
    expectFrameAsDefined(d, group, shang);
    if (HasFailure()) return;

    // The same melds and group set in one call, over a frame holding another hand before.
    MjData once = MjData::createForTest(0, group, shang, {});
    once.setShangAndHandPairDataArr(shang, group);
    expectFrameAsDefined(once, group, shang);
    EXPECT_EQ(std::vector<PairData>(once.getShangPairDataArr().begin(), once.getShangPairDataArr().end()), shang);
    EXPECT_EQ(std::vector<PairData>(once.getHandPairDataArr().begin(), once.getHandPairDataArr().end()), group);
    if (HasFailure()) return;
  }
}

// The frame's ordered melds are read through the frame itself: a copy reads its own melds once
// the frame it was copied from holds another hand, and so does a frame copied over another.
TEST(MjDataFrameTest, ACopiedFrameReadsItsOwnMelds) {
  const std::vector<PairData> group = {test::meld(MjPairType::kShunzi, {21, 22, 23}),
                                       test::meld(MjPairType::kJiang, {5, 5}),
                                       test::meld(MjPairType::kAnKe, {2, 2, 2})};
  const std::vector<PairData> shang = {test::chow(12, 11, 13), test::peng(30)};
  const std::vector<PairData> otherGroup = {test::meld(MjPairType::kJiang, {33, 33}),
                                            test::meld(MjPairType::kAnKe, {9, 9, 9})};
  const std::vector<PairData> otherShang = {test::peng(1)};

  MjData original = MjData::createForTest(0, shang, group, {});
  const MjData copy = original;
  MjData assigned = MjData::createForTest(0, otherShang, otherGroup, {});
  assigned = original;
  original.setShangAndHandPairDataArr(otherShang, otherGroup);
  for (const MjData* d : std::array<const MjData*, 2>{&copy, &assigned}) {
    expectFrameAsDefined(*d, group, shang);
    ASSERT_EQ(d->getAllChowPairData().size(), 2u);
    EXPECT_EQ(d->getAllChowPairData()[0], shang[0]);
    EXPECT_EQ(d->getAllChowPairData()[1], shang[1]);
  }
  expectFrameAsDefined(original, otherGroup, otherShang);
  // Two views of one frame walk the same melds: an iterator of one ends the walk of the other.
  std::size_t steps = 0;
  for (auto it = copy.getAllPairData().begin(); it != copy.getAllPairData().end() && steps < 10; ++it) ++steps;
  EXPECT_EQ(steps, group.size() + shang.size());
}

// A scorer counts the fours once per hand and hands the count to every split's frame: the count
// must be the frame's own on every group of every winning hand of the corpus (concealed fours,
// fours made with a declared meld's tiles, seven pairs holding four of a tile), and a frame
// given it must be the frame that counts them itself.
TEST(MjDataFrameTest, FoursCountedOncePerHandAreEveryGroupsFours) {
  const auto corpus = bench::rules::winningHands();
  int groups = 0, withFours = 0, withDeclaredFours = 0;
  for (std::size_t i = 0; i < corpus.size(); ++i) {
    const bench::rules::CorpusWin& w = corpus[i];
    const GuoBiaoMjHandData analysis(w.analysed);
    const std::vector<PairData> shang(w.meldView().begin(), w.meldView().end());
    const int fours = MjData::meldTileFours(analysis.getCounts(), w.meldView());
    const int concealedFours = MjData::meldTileFours(analysis.getCounts(), {});
    MjData given;
    bool first = true;
    analysis.forEachGroup([&](const MjGroup& g) {
      const std::vector<PairData> group(g.view().begin(), g.view().end());
      const MjData counted = MjData::createForTest(0, shang, group, {});
      given.groupSlot() = g;
      if (first) given.setShangPairDataArrOfSplit(w.meldView(), fours);
      else given.splitWritten(fours);
      first = false;
      SCOPED_TRACE(i);
      EXPECT_EQ(fours, counted.getFourCount());
      expectFrameAsDefined(given, group, shang);
      ++groups;
      withFours += fours > 0;
      withDeclaredFours += fours > concealedFours;
    });
    if (HasFailure()) return;
  }
  // The corpus holds every kind of four, so the count was compared where it is not zero.
  EXPECT_GT(groups, 5000);
  EXPECT_GT(withFours, 50);
  EXPECT_GT(withDeclaredFours, 10);

  // A frame keeps four declared melds: a fifth given adds no four to it, nor to the count.
  TileCounts concealed{};
  concealed[5] = 3;
  concealed[30] = 2;
  const std::vector<PairData> five = {test::peng(1), test::peng(2), test::peng(3), test::chow(12, 11, 13),
                                      test::chow(5, 4, 6)};
  const std::vector<PairData> group = {test::meld(MjPairType::kAnKe, {5, 5, 5}),
                                       test::meld(MjPairType::kJiang, {30, 30})};
  const MjData counted = MjData::createForTest(0, five, group, {});
  EXPECT_EQ(counted.getFourCount(), 0);
  EXPECT_EQ(MjData::meldTileFours(concealed, five), 0);
  EXPECT_EQ(MjData::meldTileFours(concealed, std::span(five).first(4)), 0);
  const std::vector<PairData> withFive = {test::chow(5, 4, 6), test::peng(1), test::peng(2), test::peng(3)};
  EXPECT_EQ(MjData::createForTest(0, withFive, group, {}).getFourCount(), 1);
  EXPECT_EQ(MjData::meldTileFours(concealed, withFive), 1);
}

}  // namespace
}  // namespace mj
