#pragma once
// Small counting helpers the GuoBiao pattern tests share.

#include <cstdint>
#include <span>

#include "app/configs/PointIdConfig.h"
#include "app/models/seat/mahjongLogic/MjData.h"
#include "app/models/seat/mahjongLogic/TileFacts.h"

namespace mj::guobiao_point {

template <typename Pred>
int countIf(std::span<const std::uint8_t> ids, Pred pred) {
  int n = 0;
  for (auto id : ids) n += pred(static_cast<int>(id)) ? 1 : 0;
  return n;
}

template <typename Pred>
bool allMelds(const MjData& d, Pred pred) {
  const auto melds = d.getAllPairData();
  if (melds.empty()) return false;
  for (const PairData& p : melds)
    if (!pred(p)) return false;
  return true;
}

// The most copies of one id in the list (a list of sequence middles: the repeats of a chow).
inline int mostRepeats(std::span<const std::uint8_t> ids) {
  int most = 0;
  for (std::size_t i = 0; i < ids.size(); ++i) {
    int n = 0;
    for (auto other : ids) n += other == ids[i];
    most = n > most ? n : most;
  }
  return most;
}

inline bool has(const SuitNumberMasks& s, int suit, int num) { return s.has(suit, num); }

// Three different suits holding the numbers a, b and c, one each. Answered from a table over
// which of the three numbers each suit holds (three bits a suit): entry m1 | m2 << 3 | m3 << 6
// is true when some order of the suits gives a to one, b to another and c to the third.
inline constexpr auto kThreeSuitsTable = [] {
  std::array<bool, 512> table{};
  constexpr int kPerm[6][3] = {{0, 1, 2}, {0, 2, 1}, {1, 0, 2}, {1, 2, 0}, {2, 0, 1}, {2, 1, 0}};
  for (int index = 0; index < 512; ++index) {
    const int m[3] = {index & 7, (index >> 3) & 7, index >> 6};
    for (const auto& p : kPerm)
      table[static_cast<std::size_t>(index)] = table[static_cast<std::size_t>(index)] || ((m[p[0]] & 1) && (m[p[1]] & 2) && (m[p[2]] & 4));
  }
  return table;
}();

inline bool threeSuits(const SuitNumberMasks& s, int a, int b, int c) {
  auto held = [&](int suit) { return (s.has(suit, a) ? 1 : 0) | (s.has(suit, b) ? 2 : 0) | (s.has(suit, c) ? 4 : 0); };
  return kThreeSuitsTable[static_cast<std::size_t>(held(1) | held(2) << 3 | held(3) << 6)];
}

}  // namespace mj::guobiao_point

// Defines a half's registerX (the catalogue: class name and test per id) and matchX (every test
// inlined in one pass, no call through the catalogue per pattern) from its (id, class) list.
// The chicken hand and the card hog are given by the scoring loop itself, so matchX skips them.
#define MJ_GUOBIAO_REGISTER_PATTERN(id, T) t[id] = {#T, &T::isMatch};
#define MJ_GUOBIAO_MATCH_PATTERN(id, T) \
  if (id != PointIdConfig::CHICKEN_HAND && id != PointIdConfig::CARD_HOG && T::isMatch(d)) matched.set(id);
#define MJ_GUOBIAO_DEFINE_HALF(Half, LIST)                                                     \
  void register##Half(GuoBiaoPointClassTable& t) { LIST(MJ_GUOBIAO_REGISTER_PATTERN) }           \
  void match##Half(const MjData& d, PointIdSet& matched) { LIST(MJ_GUOBIAO_MATCH_PATTERN) }
