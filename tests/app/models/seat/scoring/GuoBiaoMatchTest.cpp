// The scoring loop's one-pass match of the GuoBiao patterns (every test inlined, the families of
// tests behind one branch each on a count of the frame) against the catalogue, which asks each
// pattern's own test alone: on every group of every corpus hand and on random frames of every
// kind of meld, both must find the same patterns. A family put behind a count its tests do not
// require drops matches here.

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <iterator>
#include <utility>
#include <vector>

#include "../bench/RulesCorpus.h"
#include "app/configs/PointIdConfig.h"
#include "app/models/seat/RulesTestSupport.h"
#include "app/models/seat/mjGuoBiao/logic/GuoBiaoMjCalculate.h"
#include "app/models/seat/mjGuoBiao/logic/GuoBiaoMjHandData.h"
#include "app/models/seat/mjGuoBiao/logic/point/GuoBiaoFrameFacts.h"
#include "app/models/seat/mjGuoBiao/logic/point/GuoBiaoPointHelpers.h"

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
  matchAll(f, found);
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
    // Facts no GuoBiao pattern reads, set without a draw so the frames drawn stay the same.
    f.isDiscardGangWin = round % 7 == 3;
    f.isTianTingHuPai = round % 11 == 5;
    const std::vector<int> expected = byCatalogue(d);
    ASSERT_EQ(byMatch(d), expected) << "round " << round;
    seen.add(expected);
  }
  for (int id : {SEVEN_PAIRS, LITTLE_THREE_DRAGONS, TWO_DRAGON_KES, TWO_MINGGANGS, FOUR_GANGS, BIG_FOUR_WINDS,
                 PURE_DOUBLE_CHOW, QUADRUPLE_CHOW, PURE_TRIPLE_CHOW})
    EXPECT_GT(seen.times[static_cast<std::size_t>(id)], 0) << "pattern " << id << " never matched";
}

// The patterns of the win's facts are read from tables by the facts' bytes: on frames of each
// family's counts, every combination of the sixteen facts must find what the tests find, and
// each such pattern must be found.
TEST(GuoBiaoMatchTest, MatchFindsWhatTheCatalogueFindsForEveryCombinationOfWinFacts) {
  const std::vector<std::vector<PairData>> groups = {
      {test::meld(MjPairType::kShunzi, {1, 2, 3}), test::meld(MjPairType::kShunzi, {4, 5, 6}),
       test::meld(MjPairType::kShunzi, {7, 8, 9}), test::meld(MjPairType::kAnKe, {31, 31, 31}),
       test::meld(MjPairType::kJiang, {33, 33})},
      {test::meld(MjPairType::kJiang, {1, 1}), test::meld(MjPairType::kJiang, {3, 3}),
       test::meld(MjPairType::kJiang, {14, 14}), test::meld(MjPairType::kJiang, {16, 16}),
       test::meld(MjPairType::kJiang, {28, 28}), test::meld(MjPairType::kJiang, {29, 29}),
       test::meld(MjPairType::kJiang, {34, 34})},
      {},
  };
  Seen seen;
  for (const std::vector<PairData>& group : groups) {
    for (std::uint32_t combo = 0; combo < 1u << 16; ++combo) {
      MjData d = MjData::createForTest(group.empty() ? 0 : group.back().getCardId(), {}, group, {});
      WinFacts& f = d.facts();
      bool* const flags[] = {&f.isSelfDraw,
                             &f.isGangWin,
                             &f.isDiscardGangWin,
                             &f.isRobbingGangs,
                             &f.isSelfDrawLastCard,
                             &f.isWinLastCardClaim,
                             &f.isWinLastCard,
                             &f.isDidTing,
                             &f.isTianTing,
                             &f.isTianHu,
                             &f.isDiHu,
                             &f.isRenHu,
                             &f.isThirteenOrphans,
                             &f.isQXBK,
                             &f.isQBK,
                             &f.isTianTingHuPai};
      for (std::size_t i = 0; i < std::size(flags); ++i) *flags[i] = ((combo >> i) & 1u) != 0;
      const std::vector<int> expected = byCatalogue(d);
      ASSERT_EQ(byMatch(d), expected) << "combination " << combo;
      seen.add(expected);
    }
  }
  for (int id :
       {THIRTEEN_ORPHANS, TIAN_HU, DI_HU, REN_HU, TIAN_TING, GREATER_HONORS_AND_KNITTED_CARD,
        LESSER_HONORS_AND_KNITTED_CARD, SELF_DRAW_LAST_CARD, LAST_CARD_CLAIM, OUT_WITH_REPLACEMENT_CARD, ROBBING_GANGS,
        LAST_CARD, SELF_DRAW, DID_TING, FULLY_CONCEALED, CONCEALED_HAND, SEVEN_PAIRS, PURE_STRAIGHT})
    EXPECT_GT(seen.times[static_cast<std::size_t>(id)], 0) << "pattern " << id << " never matched";
}

// The packed facts of a win hold each fact in the bit of its place, whatever the others are:
// every one of the 65,536 combinations of the sixteen facts, set through the fields by name.
TEST(GuoBiaoMatchTest, PackedWinFactsHoldEachFactInItsPlace) {
  using Flag = bool WinFacts::*;
  const std::array<std::pair<Flag, std::size_t>, 16> flags = {{
      {&WinFacts::isSelfDraw, offsetof(WinFacts, isSelfDraw)},
      {&WinFacts::isGangWin, offsetof(WinFacts, isGangWin)},
      {&WinFacts::isDiscardGangWin, offsetof(WinFacts, isDiscardGangWin)},
      {&WinFacts::isRobbingGangs, offsetof(WinFacts, isRobbingGangs)},
      {&WinFacts::isSelfDrawLastCard, offsetof(WinFacts, isSelfDrawLastCard)},
      {&WinFacts::isWinLastCardClaim, offsetof(WinFacts, isWinLastCardClaim)},
      {&WinFacts::isWinLastCard, offsetof(WinFacts, isWinLastCard)},
      {&WinFacts::isDidTing, offsetof(WinFacts, isDidTing)},
      {&WinFacts::isTianTing, offsetof(WinFacts, isTianTing)},
      {&WinFacts::isTianHu, offsetof(WinFacts, isTianHu)},
      {&WinFacts::isDiHu, offsetof(WinFacts, isDiHu)},
      {&WinFacts::isRenHu, offsetof(WinFacts, isRenHu)},
      {&WinFacts::isThirteenOrphans, offsetof(WinFacts, isThirteenOrphans)},
      {&WinFacts::isQXBK, offsetof(WinFacts, isQXBK)},
      {&WinFacts::isQBK, offsetof(WinFacts, isQBK)},
      {&WinFacts::isTianTingHuPai, offsetof(WinFacts, isTianTingHuPai)},
  }};
  for (std::uint32_t combo = 0; combo < 1u << flags.size(); ++combo) {
    WinFacts f;
    std::uint32_t expected = 0;
    for (std::size_t i = 0; i < flags.size(); ++i) {
      const bool on = ((combo >> i) & 1u) != 0;
      f.*flags[i].first = on;
      expected |= static_cast<std::uint32_t>(on) << flags[i].second;
    }
    ASSERT_EQ(packWinFacts(f), expected) << "combination " << combo;
  }
}

}  // namespace
}  // namespace mj::guobiao_point
