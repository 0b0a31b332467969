// The scoring loop's one-pass match of the GuoBiao patterns (every test inlined, the families of
// tests behind one branch each on a count of the frame) against the catalogue, which asks each
// pattern's own test alone: on every group of every corpus hand and on random frames of every
// kind of meld, both must find the same patterns. A family put behind a count its tests do not
// require drops matches here.

#include <gtest/gtest.h>

#include <vector>

#include "../bench/RulesCorpus.h"
#include "app/configs/PointIdConfig.h"
#include "app/models/seat/RulesTestSupport.h"
#include "app/models/seat/mjGuoBiao/logic/GuoBiaoMjCalculate.h"
#include "app/models/seat/mjGuoBiao/logic/GuoBiaoMjHandData.h"
#include "app/models/seat/mjGuoBiao/logic/point/GuoBiaoFrameFacts.h"

namespace mj::guobiao_point {
namespace {

using namespace PointIdConfig;

// The patterns the scoring loop asks the match for: all but the two it gives itself.
bool asked(int id) { return id != CHICKEN_HAND && id != CARD_HOG; }

std::vector<int> byCatalogue(const MjData& d) {
  std::vector<int> out;
  for (int id = 1; id <= 92; ++id)
    if (asked(id) && GuoBiaoMjCalculate::getPointDataWithId(id)->isMatch(d)) out.push_back(id);
  return out;
}

std::vector<int> byMatch(const MjData& d) {
  const FrameFacts f(d);
  PointIdSet found;
  matchMajor(f, found);
  matchMinor(f, found);
  std::vector<int> out;
  found.forEach([&](int id) { out.push_back(id); });
  return out;
}

std::vector<int> idsOf(const TileCounts& counts) {
  std::vector<int> out;
  for (int id = 1; id <= kMaxTileId; ++id)
    for (int k = 0; k < counts[static_cast<std::size_t>(id)]; ++k) out.push_back(id);
  return out;
}

// Counts, over the frames checked, how often each pattern matched, so that the test shows it
// reached the families behind every count.
struct Seen {
  std::vector<int> times = std::vector<int>(93, 0);
  void add(const std::vector<int>& ids) {
    for (int id : ids) ++times[static_cast<std::size_t>(id)];
  }
};

TEST(GuoBiaoMatchTest, MatchFindsWhatTheCatalogueFindsOnEveryCorpusGroup) {
  Seen seen;
  int frames = 0;
  for (const bench::rules::CorpusWin& w : bench::rules::winningHands()) {
    const GuoBiaoMjHandData analysis(w.analysed);
    const int knitted = analysis.getHonorsAndKnittedCardMark();
    auto check = [&](std::span<const PairData> group) {
      MjData d = MjData::createForTest(w.winCard, w.meldView(), group, idsOf(w.held), analysis.getIsThirteenOrphans(),
                                       knitted == 2, knitted == 1);
      const WinFacts special = d.facts();
      d.facts() = w.facts;
      d.facts().isThirteenOrphans = special.isThirteenOrphans;
      d.facts().isQXBK = special.isQXBK;
      d.facts().isQBK = special.isQBK;
      const std::vector<int> expected = byCatalogue(d);
      ASSERT_EQ(byMatch(d), expected) << "corpus frame " << frames;
      seen.add(expected);
      ++frames;
    };
    if (analysis.getIsThirteenOrphans() || knitted != 0) check({});
    analysis.forEachGroup([&](const MjGroup& g) { check(g.view()); });
  }
  EXPECT_GT(frames, 6000);
  // One pattern of each family at least, from seven pairs to three sequences.
  for (int id : {SEVEN_PAIRS, LITTLE_THREE_DRAGONS, DOUBLE_KE, TWO_ANKES, ALL_KES, TRIPLE_KE, PURE_DOUBLE_CHOW,
                 SHORT_STRAIGHT, PURE_STRAIGHT, MIXED_TRIPLE_CHOW, ALL_CHOWS, THIRTEEN_ORPHANS})
    EXPECT_GT(seen.times[static_cast<std::size_t>(id)], 0) << "pattern " << id << " never matched";
}

TEST(GuoBiaoMatchTest, MatchFindsWhatTheCatalogueFindsOnRandomFrames) {
  // Melds of every kind on every tile and past the tiles, in frames of any size: counts of
  // pungs, kongs and sequences that no hand reaches test the families' counts at their edges.
  std::vector<PairData> melds;
  for (int id = 0; id <= kMaxTileId + 3; ++id) {
    for (MjPairType kind : {MjPairType::kPeng, MjPairType::kChowGang, MjPairType::kMingGang, MjPairType::kAnGang,
                            MjPairType::kAnKe, MjPairType::kJiang})
      melds.push_back(test::meld(kind, {id}));
    melds.push_back(test::meld(MjPairType::kShunzi, {id - 1, id, id + 1}));
    melds.push_back(test::meld(MjPairType::kChow, {id + 1, id - 1, id}));
  }
  melds.push_back(test::meld(MjPairType::kKnittedStraight, {1, 4, 7, 11, 14, 17, 21, 24, 27}));
  // Frames drawn from a few tiles, so that equal and neighbouring melds come often.
  std::vector<PairData> close;
  for (const PairData& p : melds)
    if ((p.getCardId() >= 1 && p.getCardId() <= 4) || (p.getCardId() >= 28 && p.getCardId() <= 34)) close.push_back(p);

  bench::rules::CorpusRng rng(4242);
  Seen seen;
  for (int round = 0; round < 20000; ++round) {
    const std::vector<PairData>& from = round % 2 ? melds : close;
    auto draw = [&] { return from[static_cast<std::size_t>(rng.below(static_cast<int>(from.size())))]; };
    std::vector<PairData> group, shang;
    const int groupSize = rng.below(8);
    const int shangSize = rng.below(5);
    for (int i = 0; i < groupSize; ++i) group.push_back(draw());
    for (int i = 0; i < shangSize; ++i) shang.push_back(draw());
    std::vector<int> hand;
    for (int i = rng.below(15); i > 0; --i) hand.push_back(1 + rng.below(kMaxTileId));
    MjData d = MjData::createForTest(rng.below(kMaxTileId + 1), shang, group, hand);
    WinFacts& f = d.facts();
    for (bool* flag : {&f.isSelfDraw, &f.isGangWin, &f.isRobbingGangs, &f.isSelfDrawLastCard, &f.isWinLastCardClaim,
                       &f.isWinLastCard, &f.isDidTing, &f.isTianTing, &f.isTianHu, &f.isDiHu, &f.isRenHu,
                       &f.isThirteenOrphans, &f.isQXBK, &f.isQBK})
      *flag = rng.chance(10);
    const std::vector<int> expected = byCatalogue(d);
    ASSERT_EQ(byMatch(d), expected) << "round " << round;
    seen.add(expected);
  }
  for (int id : {SEVEN_PAIRS, LITTLE_THREE_DRAGONS, TWO_DRAGON_KES, TWO_MINGGANGS, FOUR_GANGS, BIG_FOUR_WINDS,
                 PURE_DOUBLE_CHOW, QUADRUPLE_CHOW, PURE_TRIPLE_CHOW})
    EXPECT_GT(seen.times[static_cast<std::size_t>(id)], 0) << "pattern " << id << " never matched";
}

}  // namespace
}  // namespace mj::guobiao_point
