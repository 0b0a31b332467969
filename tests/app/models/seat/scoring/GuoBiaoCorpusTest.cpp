// The benchmark corpora (bench/RulesCorpus.h) scored and analysed, held to digests recorded from
// the rule code before its speed work: any change of a pattern, a group or a wait on any of the
// 6,000 winning and 20,000 waiting hands changes a chunk's digest. Should a rule be changed on
// purpose, the failure prints the new digests to paste below, chunk by chunk, so the changed
// hands can be looked at first.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "../bench/RulesCorpus.h"
#include "app/configs/PointIdConfig.h"
#include "app/models/seat/mjGuoBiao/logic/GuoBiaoMjData.h"
#include "app/models/seat/mjGuoBiao/logic/GuoBiaoMjHandData.h"

namespace mj {
namespace {

using bench::rules::CorpusWin;
using bench::rules::HandShape;

constexpr std::size_t kScoreChunk = 100;
constexpr std::size_t kWaitChunk = 200;

// Recorded from the rule code as it stood before the table-driven scoring.
constexpr std::uint64_t kScoreDigests[] = {
#include "GuoBiaoCorpusScores.inc"
};
constexpr std::uint64_t kWaitDigests[] = {
#include "GuoBiaoCorpusWaits.inc"
};

struct Fnv {
  std::uint64_t h = 1469598103934665603ull;
  void add(std::uint64_t v) {
    for (int i = 0; i < 8; ++i) {
      h ^= (v >> (8 * i)) & 0xffu;
      h *= 1099511628211ull;
    }
  }
};

std::string digestText(const std::vector<std::uint64_t>& digests) {
  std::string text;
  char line[32];
  for (std::uint64_t d : digests) {
    std::snprintf(line, sizeof line, "0x%016llxull,\n", static_cast<unsigned long long>(d));
    text += line;
  }
  return text;
}

const std::vector<CorpusWin>& wins() {
  static const auto corpus = bench::rules::winningHands();
  return corpus;
}

const std::vector<TileCounts>& waiting() {
  static const auto corpus = bench::rules::waitingHands();
  return corpus;
}

TEST(GuoBiaoCorpusTest, TheCorpusHoldsEveryShapeMeldAndFlag) {
  std::array<int, 6> shapes{};
  std::array<int, 11> meldKinds{};  // by MjPairType code 6-10
  std::array<int, 12> flags{};
  for (const CorpusWin& w : wins()) {
    ++shapes[static_cast<std::size_t>(w.shape)];
    for (const PairData& p : w.meldView()) ++meldKinds[static_cast<std::size_t>(toInt(p.getAction()))];
    const WinFacts& f = w.facts;
    const bool set[12] = {f.isSelfDraw,         f.isGangWin,          f.isDiscardGangWin, f.isRobbingGangs,
                          f.isSelfDrawLastCard, f.isWinLastCardClaim, f.isWinLastCard,    f.isDidTing,
                          f.isTianTing,         f.isTianHu,           f.isDiHu,           f.isRenHu};
    for (std::size_t i = 0; i < 12; ++i) flags[i] += set[i];
    int held = 0;
    for (auto c : w.held) held += c;
    EXPECT_EQ(held + 3 * w.meldCount + (w.facts.isSelfDraw ? 0 : 1), 14);
  }
  ASSERT_GE(wins().size(), 5000u);
  for (std::size_t s = 0; s < shapes.size(); ++s) EXPECT_GE(shapes[s], 100) << "shape " << s;
  for (int kind = 6; kind <= 10; ++kind)
    EXPECT_GE(meldKinds[static_cast<std::size_t>(kind)], 100) << "meld kind " << kind;
  for (std::size_t i = 0; i < flags.size(); ++i) EXPECT_GE(flags[i], 50) << "flag " << i;

  ASSERT_GE(waiting().size(), 20000u);
  for (const TileCounts& hand : waiting()) {
    int tiles = 0;
    for (auto c : hand) tiles += c;
    ASSERT_EQ(tiles, 13);
  }
}

// Every winning hand wins, in the shape it was drawn as.
TEST(GuoBiaoCorpusTest, EveryWinningHandWinsInItsShape) {
  for (std::size_t i = 0; i < wins().size(); ++i) {
    const CorpusWin& w = wins()[i];
    const GuoBiaoMjHandData analysis(w.analysed);
    ASSERT_TRUE(analysis.getEnableWin()) << "hand " << i;
    EXPECT_EQ(analysis.getIsThirteenOrphans(), w.shape == HandShape::kThirteenOrphans) << "hand " << i;
    EXPECT_EQ(analysis.getIsLesserHonorsAndKnittedCard(), w.shape == HandShape::kLesserKnitted) << "hand " << i;
    EXPECT_EQ(analysis.getIsGreaterHonorsAndKnittedCard(), w.shape == HandShape::kGreaterKnitted) << "hand " << i;
    GuoBiaoMjData d;
    ASSERT_TRUE(d.initWithTiles(w.analysed, w.held, w.winCard, w.meldView(), w.facts)) << "hand " << i;
    EXPECT_GT(d.getAllPoint(), 0) << "hand " << i;
  }
}

// The waits are exactly the tiles that complete the hand, found tile by tile.
TEST(GuoBiaoCorpusTest, WaitsAreTheTilesThatComplete) {
  for (std::size_t i = 0; i < waiting().size(); ++i) {
    const TileCounts& hand = waiting()[i];
    TileMask bySearch;
    for (int id : GuoBiaoCardIdConfig) {
      if (hand[static_cast<std::size_t>(id)] >= 4) continue;
      TileCounts with = hand;
      ++with[static_cast<std::size_t>(id)];
      if (GuoBiaoMjHandData(with).getEnableWin()) bySearch.set(id);
    }
    const TileMask waits = GuoBiaoMjHandData(hand).getEnableWinMask();
    ASSERT_FALSE(waits.empty()) << "hand " << i;
    ASSERT_EQ(waits.bits, bySearch.bits) << "hand " << i;
  }
}

// The chunk digests of the corpus scored by `scorerFor(i)`, the scorer to use for hand i, and
// the pattern ids any hand scored.
template <typename ScorerFor>
std::vector<std::uint64_t> scoreDigests(ScorerFor scorerFor, std::array<bool, 93>& seen) {
  std::vector<std::uint64_t> digests;
  Fnv chunk;
  for (std::size_t i = 0; i < wins().size(); ++i) {
    const CorpusWin& w = wins()[i];
    GuoBiaoMjData& d = scorerFor(i);
    chunk.add(d.initWithTiles(w.analysed, w.held, w.winCard, w.meldView(), w.facts));
    const PointList points = d.getPointDataArr();
    chunk.add(points.size);
    for (auto id : points.view()) {
      chunk.add(static_cast<std::uint64_t>(id));
      seen[static_cast<std::size_t>(id)] = true;
    }
    chunk.add(static_cast<std::uint64_t>(d.getAllPoint()));
    if ((i + 1) % kScoreChunk == 0 || i + 1 == wins().size()) {
      digests.push_back(chunk.h);
      chunk = {};
    }
  }
  return digests;
}

void expectRecordedScores(const std::vector<std::uint64_t>& digests) {
  const std::vector<std::uint64_t> recorded(std::begin(kScoreDigests), std::end(kScoreDigests));
  for (std::size_t c = 0; c < std::min(recorded.size(), digests.size()); ++c)
    EXPECT_EQ(digests[c], recorded[c]) << "hands " << c * kScoreChunk << " to " << (c + 1) * kScoreChunk - 1;
  EXPECT_EQ(digests.size(), recorded.size());
}

TEST(GuoBiaoCorpusTest, ScoresEqualTheRecordedReference) {
  std::array<bool, 93> seen{};
  GuoBiaoMjData fresh;
  const std::vector<std::uint64_t> digests = scoreDigests(
      [&fresh](std::size_t) -> GuoBiaoMjData& {
        fresh = GuoBiaoMjData{};
        return fresh;
      },
      seen);
  // The corpus reaches every pattern a win can score, so the digests speak for all of them;
  // the flower, prevalent and seat wind patterns never match, and the knitted straight is
  // scored only from a frame made by hand.
  std::vector<int> never;
  for (std::size_t id = 1; id < seen.size(); ++id)
    if (!seen[id]) never.push_back(static_cast<int>(id));
  EXPECT_EQ(never, (std::vector<int>{PointIdConfig::KNITTED_STRAIGHT, PointIdConfig::PREVALENT_WIND,
                                     PointIdConfig::SEAT_WIND, PointIdConfig::FLOWER_CARD}));
  expectRecordedScores(digests);
  if (HasFailure()) ADD_FAILURE() << "the scores now:\n" << digestText(digests);
}

// One scorer kept for the whole corpus scores every hand as a new one would, and a hand that
// does not win in between leaves it holding nothing of the win before: no patterns, no total,
// no group and no melds.
TEST(GuoBiaoCorpusTest, OneScorerKeptForEveryHandScoresAsNewOnes) {
  // Fourteen tiles of no winning form.
  TileCounts noWin{};
  for (int id : {1, 1, 2, 5, 9, 11, 13, 15, 19, 20, 22, 24, 28, 31}) ++noWin[static_cast<std::size_t>(id)];
  std::array<bool, 93> seen{};
  GuoBiaoMjData kept;
  int noWinsAsked = 0;
  const std::vector<std::uint64_t> digests = scoreDigests(
      [&](std::size_t i) -> GuoBiaoMjData& {
        if (i % 3 == 2) {
          ++noWinsAsked;
          EXPECT_FALSE(kept.initWithTiles(noWin, noWin, 28, {}, WinFacts{})) << "before hand " << i;
          EXPECT_TRUE(kept.getPointDataArr().empty()) << "before hand " << i;
          EXPECT_EQ(kept.getAllPoint(), 0) << "before hand " << i;
          EXPECT_TRUE(kept.getHandPairDataArr().empty()) << "before hand " << i;
          EXPECT_TRUE(kept.getAllPairData().empty()) << "before hand " << i;
          EXPECT_EQ(kept.getFourCount(), 0) << "before hand " << i;
        }
        return kept;
      },
      seen);
  EXPECT_GE(noWinsAsked, 1000);
  expectRecordedScores(digests);
}

TEST(GuoBiaoCorpusTest, WaitsEqualTheRecordedReference) {
  std::vector<std::uint64_t> digests;
  Fnv chunk;
  for (std::size_t i = 0; i < waiting().size(); ++i) {
    chunk.add(GuoBiaoMjHandData(waiting()[i]).getEnableWinMask().bits);
    if ((i + 1) % kWaitChunk == 0 || i + 1 == waiting().size()) {
      digests.push_back(chunk.h);
      chunk = {};
    }
  }
  const std::vector<std::uint64_t> recorded(std::begin(kWaitDigests), std::end(kWaitDigests));
  for (std::size_t c = 0; c < std::min(recorded.size(), digests.size()); ++c)
    EXPECT_EQ(digests[c], recorded[c]) << "hands " << c * kWaitChunk << " to " << (c + 1) * kWaitChunk - 1;
  EXPECT_EQ(digests.size(), recorded.size());
  if (HasFailure()) ADD_FAILURE() << "the waits now:\n" << digestText(digests);
}

}  // namespace
}  // namespace mj
