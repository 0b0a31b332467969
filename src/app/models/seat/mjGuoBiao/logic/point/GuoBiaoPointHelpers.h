#pragma once
// Small counting helpers the GuoBiao pattern tests share.

#include <cstdint>
#include <span>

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

// Bit (type-1)*9 + (num-1) for each suited id; a per-suit view of which numbers are present.
struct SuitNumbers {
  std::array<std::uint16_t, 4> bySuit{};  // index 1-3: bit n-1 set when number n is present
  std::array<std::uint8_t, kMaxTileId + 1> count{};
};

inline SuitNumbers suitNumbers(std::span<const std::uint8_t> ids) {
  SuitNumbers s;
  for (auto id : ids) {
    ++s.count[id];
    if (tile::isOrdinal(id)) s.bySuit[static_cast<std::size_t>(tile::typeOf(id))] |= static_cast<std::uint16_t>(1u << (tile::numOf(id) - 1));
  }
  return s;
}

inline bool has(const SuitNumbers& s, int suit, int num) {
  return num >= 1 && num <= 9 && (s.bySuit[static_cast<std::size_t>(suit)] >> (num - 1)) & 1u;
}

// Three different suits holding the numbers a, b and c, one each.
inline bool threeSuits(const SuitNumbers& s, int a, int b, int c) {
  static constexpr int kPerm[6][3] = {{1, 2, 3}, {1, 3, 2}, {2, 1, 3}, {2, 3, 1}, {3, 1, 2}, {3, 2, 1}};
  for (const auto& p : kPerm)
    if (has(s, p[0], a) && has(s, p[1], b) && has(s, p[2], c)) return true;
  return false;
}

}  // namespace mj::guobiao_point
