/*
 * Turns short lists of tile ids into the counts, melds and win facts that rule tests take as
 * input, and adds an independent way to judge whether a suit is complete. A WinCase keeps the win
 * tile apart from the concealed tiles, and its two count methods differ in when they add it back.
 * The recursive search works on plain counts alone, so its verdict can be set against other
 * analysis code.
 */
#pragma once
// Builders shared by the hand-analysis and scoring tests.

#include <array>
#include <initializer_list>
#include <vector>

#include "app/models/seat/mahjongLogic/MjData.h"
#include "app/models/seat/mahjongLogic/PairData.h"
#include "app/models/seat/mahjongLogic/PointList.h"
#include "app/models/seat/mahjongLogic/TileFacts.h"

namespace mj::test {

// One id per copy: {5, 5, 5, 9} gives 3 at index 5 and 1 at index 9.
inline TileCounts counts(std::initializer_list<int> ids) {
  TileCounts c{};
  for (int id : ids) ++c[static_cast<std::size_t>(id)];
  return c;
}

inline TileCounts plus(TileCounts c, int id) {
  ++c[static_cast<std::size_t>(id)];
  return c;
}

inline std::vector<int> ids(TileMask m) {
  std::vector<int> out;
  m.forEach([&](int id) { out.push_back(id); });
  return out;
}

inline std::vector<int> ids(const PointList& p) { return {p.view().begin(), p.view().end()}; }

inline PairData meld(MjPairType kind, std::initializer_list<int> cards) {
  return PairData(kind, std::vector<int>(cards));
}
inline PairData peng(int id) { return meld(MjPairType::kPeng, {id}); }
inline PairData chow(int a, int b, int c) { return meld(MjPairType::kChow, {a, b, c}); }
inline PairData chowGang(int id) { return meld(MjPairType::kChowGang, {id}); }
inline PairData mingGang(int id) { return meld(MjPairType::kMingGang, {id}); }
inline PairData anGang(int id) { return meld(MjPairType::kAnGang, {id}); }
inline PairData jiang(int id) { return meld(MjPairType::kJiang, {id}); }
inline PairData anKe(int id) { return meld(MjPairType::kAnKe, {id}); }
// Named by its middle tile, so 5 gives 4, 5, 6; the centre must have a neighbour on both sides.
inline PairData shunzi(int centre) { return meld(MjPairType::kShunzi, {centre - 1, centre, centre + 1}); }

// A scored hand: concealed tiles without the win tile, declared melds, the win tile, facts.
struct WinCase {
  std::vector<int> hand;
  std::vector<PairData> melds;
  int win = 0;
  WinFacts facts{};

  // Adds the win tile however it was won, so 13 concealed tiles give 14; held() stays at 13 on a
  // discard.
  TileCounts analysed() const {
    TileCounts c{};
    for (int id : hand) ++c[static_cast<std::size_t>(id)];
    ++c[static_cast<std::size_t>(win)];
    return c;
  }
  TileCounts held() const {
    TileCounts c{};
    for (int id : hand) ++c[static_cast<std::size_t>(id)];
    if (facts.isSelfDraw) ++c[static_cast<std::size_t>(win)];
    return c;
  }
};

inline WinFacts selfDrawn() {
  WinFacts f;
  f.isSelfDraw = true;
  return f;
}

// Brute force over one suit's counts (index 0 is number 1): whether they split into `melds`
// pungs or sequences and, when `pairLeft`, one pair, found by trying every meld on the lowest
// held number.
inline bool completeBySearch(std::array<int, 9>& c, int melds, bool pairLeft) {
  int i = 0;
  while (i < 9 && c[static_cast<std::size_t>(i)] == 0) ++i;
  if (i == 9) return melds == 0 && !pairLeft;
  auto& x = c[static_cast<std::size_t>(i)];
  // The lowest tile must belong to something, so a failed pair is not final: 1,1,1,1,2,3 with one
  // meld fails as pair 1,1 plus 1,1,2,3 and needs the later branches to be tried as well.
  if (pairLeft && x >= 2) {
    x -= 2;
    const bool ok = completeBySearch(c, melds, false);
    x += 2;
    if (ok) return true;
  }
  if (melds > 0 && x >= 3) {
    x -= 3;
    const bool ok = completeBySearch(c, melds - 1, pairLeft);
    x += 3;
    if (ok) return true;
  }
  // The bound keeps i + 2 at index 8 or below, so the highest sequence is 7-8-9.
  if (melds > 0 && i <= 6 && c[static_cast<std::size_t>(i + 1)] > 0 && c[static_cast<std::size_t>(i + 2)] > 0) {
    --x;
    --c[static_cast<std::size_t>(i + 1)];
    --c[static_cast<std::size_t>(i + 2)];
    const bool ok = completeBySearch(c, melds - 1, pairLeft);
    ++x;
    ++c[static_cast<std::size_t>(i + 1)];
    ++c[static_cast<std::size_t>(i + 2)];
    if (ok) return true;
  }
  return false;
}

}  // namespace mj::test
