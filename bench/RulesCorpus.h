#pragma once
// Seeded corpora of GuoBiao hands for the rule-engine benchmarks and for the test that holds
// the engines' answers on them to a recorded reference. Header-only, so the test binary builds
// the very same hands as the benchmark.
//
// Deterministic on every compiler: the generator is splitmix64 and every draw goes through
// `below(n)`, never through a standard distribution (whose results differ between libraries).
// Changing a draw here changes the corpus, and the recorded digests of the reference test with
// it.
//
// Winning hands come in every shape the scorer knows: four sets and a pair (chows, pungs and
// kongs, concealed or declared in every way), seven pairs (with fours counted as two pairs),
// thirteen orphans, the lesser and greater honours-and-knitted hands and nine gates; with the
// win facts drawn at random, each flag in a good share of hands. Tiles come from a palette per
// hand (any tile, one suit, one suit with honours, honours-heavy, terminals-heavy, simples)
// so that flushes, honour hands and the terminal patterns are reached too. Waiting hands are
// the concealed tiles of a winning hand of any shape with one tile taken out, so every one of
// them waits on at least that tile.

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "app/models/seat/mahjongLogic/MjData.h"
#include "app/models/seat/mahjongLogic/PairData.h"
#include "app/models/seat/mahjongLogic/TileFacts.h"

namespace bench::rules {

class CorpusRng {
 public:
  explicit CorpusRng(std::uint64_t seed) : state_(seed) {}
  std::uint64_t next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  // 0 .. n-1, n >= 1.
  int below(int n) { return static_cast<int>(next() % static_cast<std::uint64_t>(n)); }
  bool chance(int percent) { return below(100) < percent; }

 private:
  std::uint64_t state_ = 0;
};

enum class HandShape : std::uint8_t {
  kSets,
  kSevenPairs,
  kThirteenOrphans,
  kLesserKnitted,
  kGreaterKnitted,
  kNineGates
};

// One winning hand as the scorer takes it.
struct CorpusWin {
  HandShape shape = HandShape::kSets;
  mj::TileCounts analysed{};  // the concealed tiles with the win tile
  mj::TileCounts held{};      // the concealed tiles as held (without a claimed win tile)
  int winCard = 0;
  std::array<mj::PairData, 4> melds{};
  std::uint8_t meldCount = 0;
  mj::WinFacts facts{};

  std::span<const mj::PairData> meldView() const { return {melds.data(), meldCount}; }
};

namespace detail {

// The tiles one hand is drawn from.
struct Palette {
  std::array<std::uint8_t, 34> ids{};
  std::uint8_t size = 0;
  void add(int id) { ids[size++] = static_cast<std::uint8_t>(id); }
};

inline Palette palette(CorpusRng& rng) {
  Palette p;
  const int kind = rng.below(13);
  const int suit = rng.below(3);
  auto ranks = [&](int low, int high) {
    for (int s = 0; s < 3; ++s)
      for (int n = low; n <= high; ++n) p.add(9 * s + n);
  };
  switch (kind) {
    case 0:  // one suit
      for (int n = 1; n <= 9; ++n) p.add(9 * suit + n);
      break;
    case 1:  // one suit and the honours
      for (int n = 1; n <= 9; ++n) p.add(9 * suit + n);
      for (int id = 28; id <= 34; ++id) p.add(id);
      break;
    case 2:  // the terminals and the honours
      for (int id : mj::tile::kOrphans) p.add(id);
      break;
    case 3:  // simples only
      ranks(2, 8);
      break;
    case 4:  // no honours
      ranks(1, 9);
      break;
    case 5:  // the green tiles
      for (int id = 1; id <= 34; ++id)
        if (mj::tile::isGreen(id)) p.add(id);
      break;
    case 6:  // honours only
      for (int id = 28; id <= 34; ++id) p.add(id);
      break;
    case 7: ranks(7, 9); break;  // upper
    case 8: ranks(4, 6); break;  // middle
    case 9: ranks(1, 3); break;  // lower
    case 10:                     // chows from 1 and 7 and pairs of 5: the terminal-chow hands
      for (int s = 0; s < 3; ++s)
        for (int n : {1, 5, 7}) p.add(9 * s + n);
      break;
    default:  // any tile
      for (int id = 1; id <= 34; ++id) p.add(id);
      break;
  }
  return p;
}

inline int pick(CorpusRng& rng, const Palette& p) { return p.ids[static_cast<std::size_t>(rng.below(p.size))]; }

// Adds n copies of id when the set still holds them.
inline bool take(mj::TileCounts& used, int id, int n) {
  if (used[static_cast<std::size_t>(id)] + n > 4) return false;
  used[static_cast<std::size_t>(id)] = static_cast<std::uint8_t>(used[static_cast<std::size_t>(id)] + n);
  return true;
}

inline mj::PairData single(mj::MjPairType kind, int id) {
  const int cards[1] = {id};
  return mj::PairData(kind, cards);
}

inline void addFacts(CorpusRng& rng, CorpusWin& w) {
  mj::WinFacts& f = w.facts;
  f.isSelfDraw = rng.chance(45);
  f.isGangWin = f.isSelfDraw && rng.chance(8);
  f.isDiscardGangWin = !f.isSelfDraw && rng.chance(5);
  f.isRobbingGangs = !f.isSelfDraw && rng.chance(5);
  f.isSelfDrawLastCard = f.isSelfDraw && rng.chance(6);
  f.isWinLastCardClaim = !f.isSelfDraw && rng.chance(6);
  f.isWinLastCard = rng.chance(6);
  f.isDidTing = rng.chance(15);
  f.isTianTing = rng.chance(4);
  f.isTianHu = f.isSelfDraw && rng.chance(3);
  f.isDiHu = rng.chance(3);
  f.isRenHu = rng.chance(3);
}

// A set as drawn: kind 0-4 chow (from id up), 5-8 pung, 9 kong.
struct SetDraw {
  int kind = 0;
  int id = 0;
};

// A few rare frames drawn whole, suits at random, so the patterns they score are in the
// corpus: four kongs, pure and three-suited terminal chows, the mixed straight.
inline void drawFrame(CorpusRng& rng, std::array<SetDraw, 4>& sets, int& pair, bool concealedOnly) {
  static constexpr int kOrders[6][3] = {{0, 1, 2}, {0, 2, 1}, {1, 0, 2}, {1, 2, 0}, {2, 0, 1}, {2, 1, 0}};
  const auto& o = kOrders[rng.below(6)];
  const int a = 9 * o[0];
  const int b = 9 * o[1];
  const int c = 9 * o[2];
  switch (rng.below(concealedOnly ? 3 : 4)) {
    case 0:
      sets = {{{0, a + 1}, {0, a + 7}, {0, b + 1}, {0, b + 7}}};
      pair = c + 5;
      return;
    case 1:
      sets = {{{0, a + 1}, {0, a + 1}, {0, a + 7}, {0, a + 7}}};
      pair = a + 5;
      return;
    case 2:
      sets = {{{0, a + 1}, {0, b + 4}, {0, c + 7}, {5, 28 + rng.below(7)}}};
      pair = 1 + rng.below(34);
      return;
    default:
      for (auto& s : sets) s = {9, 1 + rng.below(34)};
      pair = 1 + rng.below(34);
      return;
  }
}

// Four sets and a pair; false when the draws ran out of copies (the caller draws again). With
// `concealedOnly` nothing is declared and a kong's draw is a pung.
inline bool drawSets(CorpusRng& rng, CorpusWin& w, mj::TileCounts& concealed, bool concealedOnly) {
  using mj::MjPairType;
  const Palette p = palette(rng);
  std::array<SetDraw, 4> sets{};
  int pair = 0;
  if (rng.chance(4)) {
    drawFrame(rng, sets, pair, concealedOnly);
  } else {
    for (std::size_t set = 0; set < sets.size(); ++set) {
      SetDraw& d = sets[set];
      d = {concealedOnly ? rng.below(9) : rng.below(10), pick(rng, p)};
      // Now and then the set before again, or its chow in another suit or a step up, for the
      // patterns of repeated and shifted sets.
      if (set > 0 && rng.chance(20)) {
        const int shift = rng.below(3);
        d = sets[set - 1];
        if (mj::tile::isOrdinal(d.id) && shift == 1) d.id = (d.id + 8) % 27 + 1;
        else if (mj::tile::isOrdinal(d.id) && shift == 2) d.id = d.id + 1;
      }
      // No chow starts on an honour or above 7: that draw is a pung.
      if (d.kind <= 4 && (!mj::tile::isOrdinal(d.id) || mj::tile::numOf(d.id) > 7)) d.kind = 5;
    }
    pair = pick(rng, p);
  }

  mj::TileCounts used{};
  concealed = {};
  w.meldCount = 0;
  const int declaredShare = concealedOnly ? 0 : rng.below(4) * 25;  // 0, 25, 50 or 75 per cent of the sets
  for (const SetDraw& d : sets) {
    const bool declared = rng.chance(declaredShare);
    const int id = d.id;
    if (d.kind <= 4) {
      for (int k = 0; k < 3; ++k)
        if (!take(used, id + k, 1)) return false;
      if (declared) {
        // The claimed tile first, then the other two ascending, as the table records a chow.
        const int claimed = id + rng.below(3);
        int cards[3] = {claimed, 0, 0};
        int n = 1;
        for (int k = 0; k < 3; ++k)
          if (id + k != claimed) cards[n++] = id + k;
        w.melds[w.meldCount++] = mj::PairData(MjPairType::kChow, cards);
      } else {
        for (int k = 0; k < 3; ++k) ++concealed[static_cast<std::size_t>(id + k)];
      }
    } else if (d.kind <= 8) {
      if (!take(used, id, 3)) return false;
      if (declared) w.melds[w.meldCount++] = single(MjPairType::kPeng, id);
      else concealed[static_cast<std::size_t>(id)] += 3;
    } else {
      if (!take(used, id, 4)) return false;
      static constexpr MjPairType kKongs[3] = {MjPairType::kAnGang, MjPairType::kMingGang, MjPairType::kChowGang};
      w.melds[w.meldCount++] = single(kKongs[rng.below(3)], id);
    }
  }
  if (!take(used, pair, 2)) return false;
  concealed[static_cast<std::size_t>(pair)] += 2;
  return true;
}

inline bool drawSevenPairs(CorpusRng& rng, mj::TileCounts& concealed) {
  concealed = {};
  const int style = rng.below(6);
  if (style == 0) {  // seven pairs climbing in one suit (or the seven honours)
    const int suit = rng.below(4);
    if (suit == 3) {
      for (int id = 28; id <= 34; ++id) concealed[static_cast<std::size_t>(id)] = 2;
    } else {
      const int start = 1 + rng.below(3);
      for (int n = start; n < start + 7; ++n) concealed[static_cast<std::size_t>(9 * suit + n)] = 2;
    }
    return true;
  }
  const Palette p = palette(rng);
  for (int i = 0; i < 7; ++i) {
    const int id = pick(rng, p);
    // A four is two pairs; a third pair of one tile cannot be.
    if (!take(concealed, id, 2)) return false;
  }
  return true;
}

inline void drawThirteenOrphans(CorpusRng& rng, mj::TileCounts& concealed) {
  concealed = {};
  for (int id : mj::tile::kOrphans) concealed[static_cast<std::size_t>(id)] = 1;
  ++concealed[static_cast<std::size_t>(mj::tile::kOrphans[static_cast<std::size_t>(rng.below(13))])];
}

// 147, 258 and 369 spread over the three suits in a drawn order, with the honours: the greater
// hand keeps all seven honours and drops two knitted tiles, the lesser drops two of the sixteen
// with at least one honour among them.
inline void drawKnitted(CorpusRng& rng, bool greater, mj::TileCounts& concealed) {
  concealed = {};
  static constexpr int kOrders[6][3] = {{1, 2, 3}, {1, 3, 2}, {2, 1, 3}, {2, 3, 1}, {3, 1, 2}, {3, 2, 1}};
  const auto& order = kOrders[rng.below(6)];
  std::array<int, 16> pool{};
  int n = 0;
  for (int suit = 0; suit < 3; ++suit)
    for (int k = 0; k < 3; ++k) pool[static_cast<std::size_t>(n++)] = 9 * suit + order[suit] + 3 * k;
  for (int id = 28; id <= 34; ++id) pool[static_cast<std::size_t>(n++)] = id;
  int first = 0;
  int second = 0;
  do {
    first = greater ? rng.below(9) : rng.below(16);
    second = greater ? rng.below(9) : 9 + rng.below(7);
  } while (first == second);
  for (int i = 0; i < 16; ++i)
    if (i != first && i != second) concealed[static_cast<std::size_t>(pool[static_cast<std::size_t>(i)])] = 1;
}

inline void drawNineGates(CorpusRng& rng, mj::TileCounts& concealed) {
  concealed = {};
  const int suit = rng.below(3);
  static constexpr int kShape[9] = {3, 1, 1, 1, 1, 1, 1, 1, 3};
  for (int n = 1; n <= 9; ++n)
    concealed[static_cast<std::size_t>(9 * suit + n)] = static_cast<std::uint8_t>(kShape[n - 1]);
  ++concealed[static_cast<std::size_t>(9 * suit + 1 + rng.below(9))];
}

inline HandShape drawShape(CorpusRng& rng) {
  const int r = rng.below(100);
  if (r < 70) return HandShape::kSets;
  if (r < 82) return HandShape::kSevenPairs;
  if (r < 86) return HandShape::kThirteenOrphans;
  if (r < 92) return HandShape::kLesserKnitted;
  if (r < 96) return HandShape::kGreaterKnitted;
  return HandShape::kNineGates;
}

// The concealed tiles of a complete hand of `shape` (with melds for the sets unless
// `concealedOnly`).
inline void drawConcealed(CorpusRng& rng, HandShape shape, CorpusWin& w, mj::TileCounts& concealed,
                          bool concealedOnly) {
  switch (shape) {
    case HandShape::kSets:
      while (!drawSets(rng, w, concealed, concealedOnly)) {}
      break;
    case HandShape::kSevenPairs:
      while (!drawSevenPairs(rng, concealed)) {}
      break;
    case HandShape::kThirteenOrphans: drawThirteenOrphans(rng, concealed); break;
    case HandShape::kLesserKnitted: drawKnitted(rng, false, concealed); break;
    case HandShape::kGreaterKnitted: drawKnitted(rng, true, concealed); break;
    case HandShape::kNineGates: drawNineGates(rng, concealed); break;
  }
}

// A tile of the counts, each copy equally likely.
inline int anyTileOf(CorpusRng& rng, const mj::TileCounts& counts) {
  int total = 0;
  for (auto c : counts) total += c;
  int k = rng.below(total);
  for (int id = 1; id <= mj::kMaxTileId; ++id) {
    k -= counts[static_cast<std::size_t>(id)];
    if (k < 0) return id;
  }
  return 0;
}

}  // namespace detail

inline constexpr std::uint64_t kCorpusSeed = 20261227;
inline constexpr std::size_t kWinningHands = 6000;
inline constexpr std::size_t kWaitingHands = 20000;

inline std::vector<CorpusWin> winningHands(std::size_t count = kWinningHands, std::uint64_t seed = kCorpusSeed) {
  CorpusRng rng(seed);
  std::vector<CorpusWin> out;
  out.reserve(count);
  while (out.size() < count) {
    CorpusWin w;
    w.shape = detail::drawShape(rng);
    detail::drawConcealed(rng, w.shape, w, w.analysed, false);
    w.winCard = detail::anyTileOf(rng, w.analysed);
    detail::addFacts(rng, w);
    w.held = w.analysed;
    if (!w.facts.isSelfDraw) --w.held[static_cast<std::size_t>(w.winCard)];
    out.push_back(w);
  }
  return out;
}

// Thirteen concealed tiles each, every hand waiting.
inline std::vector<mj::TileCounts> waitingHands(std::size_t count = kWaitingHands,
                                                std::uint64_t seed = kCorpusSeed + 1) {
  CorpusRng rng(seed);
  std::vector<mj::TileCounts> out;
  out.reserve(count);
  while (out.size() < count) {
    CorpusWin w;
    mj::TileCounts concealed{};
    detail::drawConcealed(rng, detail::drawShape(rng), w, concealed, true);
    --concealed[static_cast<std::size_t>(detail::anyTileOf(rng, concealed))];
    out.push_back(concealed);
  }
  return out;
}

}  // namespace bench::rules
