#pragma once
// Fixed facts of a tile id (suit, rank, the tile sets the scoring questions use) and the typed
// containers of the hot path: tile counts by id and a bit set of ids. Everything here is
// constexpr table lookups, so the analysis and the patterns never touch the spreadsheet rows.

#include <array>
#include <bit>
#include <cstdint>

#include "app/configs/CardIdConfig.h"

namespace mj {

inline constexpr int kMaxTileId = CardIdConfig::kMaxCardId;

// Copies held of each tile id; index 0 is unused.
using TileCounts = std::array<std::uint8_t, kMaxTileId + 1>;

// A set of tile ids, iterated in ascending id order.
struct TileMask {
  std::uint64_t bits = 0;

  constexpr void set(int id) { bits |= std::uint64_t{1} << id; }
  constexpr void reset(int id) { bits &= ~(std::uint64_t{1} << id); }
  constexpr bool test(int id) const { return id >= 0 && id < 64 && ((bits >> id) & 1u) != 0; }
  constexpr bool empty() const { return bits == 0; }
  constexpr int count() const { return std::popcount(bits); }
  template <typename F>
  constexpr void forEach(F&& f) const {
    for (std::uint64_t b = bits; b != 0; b &= b - 1) f(std::countr_zero(b));
  }
  constexpr bool operator==(const TileMask&) const = default;
};

namespace tile {

struct Facts {
  std::uint8_t type = 0;
  std::uint8_t num = 0;
  bool green = false;
  bool reversible = false;
};

constexpr std::array<Facts, kMaxTileId + 1> makeFacts() {
  std::array<Facts, kMaxTileId + 1> f{};
  for (int id = 1; id <= 27; ++id)
    f[id] = {static_cast<std::uint8_t>((id - 1) / 9 + 1), static_cast<std::uint8_t>((id - 1) % 9 + 1)};
  for (int id = 28; id <= 34; ++id) f[id] = {4, static_cast<std::uint8_t>(id - 27)};
  for (int id = 35; id <= 42; ++id) f[id] = {5, static_cast<std::uint8_t>(id - 34)};
  for (int id : {11, 12, 13, 15, 17, 33}) f[id].green = true;
  for (int id : {19, 20, 21, 22, 23, 26, 27, 11, 13, 14, 15, 17, 18, 34}) f[id].reversible = true;
  return f;
}
inline constexpr auto kFacts = makeFacts();

constexpr bool isValid(int id) { return id >= 1 && id <= kMaxTileId; }
constexpr int typeOf(int id) { return isValid(id) ? kFacts[id].type : 0; }
constexpr int numOf(int id) { return isValid(id) ? kFacts[id].num : 0; }
constexpr bool isOrdinal(int id) { return id >= 1 && id <= 27; }
constexpr bool isHonor(int id) { return id >= 28 && id <= 34; }
constexpr bool isWind(int id) { return id >= 28 && id <= 31; }
constexpr bool isDragon(int id) { return id >= 32 && id <= 34; }
constexpr bool isTerminal(int id) { return isOrdinal(id) && (numOf(id) == 1 || numOf(id) == 9); }
constexpr bool isGreen(int id) { return isValid(id) && kFacts[id].green; }
constexpr bool isReversible(int id) { return isValid(id) && kFacts[id].reversible; }
constexpr bool isOrphan(int id) { return isTerminal(id) || isHonor(id); }
// The id of rank `num` in suit `type` (1-3), or 0.
constexpr int idOf(int type, int num) {
  return (type >= 1 && type <= 3 && num >= 1 && num <= 9) ? 9 * (type - 1) + num : 0;
}

inline constexpr std::array<int, 13> kOrphans = {1, 9, 10, 18, 19, 27, 28, 29, 30, 31, 32, 33, 34};

}  // namespace tile
}  // namespace mj
