#pragma once
// SuitKey: the counts of one suit's nine numbers read as one base-5 number (the count of number
// n times 5^(n-1)), the key both the suit table and the split table look a suit up by. Read
// from the counts as one word, without a pass over the numbers.

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "app/models/seat/mahjongLogic/TileFacts.h"

namespace mj {

// 5^n: a count's weight in a key built number by number.
inline constexpr std::array<std::uint32_t, 10> kPow5 = {1, 5, 25, 125, 625, 3125, 15625, 78125, 390625, 1953125};

// The first slot of a key in a table of 2^(32 - shift) slots found by Fibonacci hashing: the top
// bits of key * 2^32/phi.
inline std::size_t keySlot(std::uint32_t key, std::uint32_t shift) {
  return static_cast<std::size_t>((key * 2654435769u) >> shift);
}

struct SuitKey {
  std::uint32_t low = 0;   // numbers 1-4: 0-624
  std::uint32_t high = 0;  // numbers 5-9: 0-3124
  int tiles = 0;           // the suit's tile count

  std::uint32_t whole() const { return low + 625 * high; }
};

// The key of nine counts (each 0-4): those of numbers 1-8 as the bytes of one little-endian
// word, that of number 9 on its own.
inline SuitKey suitKeyOfWord(std::uint64_t v, std::uint32_t nine) {
  // Base 5 by two multiplies, each product's lanes holding sums that stay within them: times
  // 5 + 2^8 puts count 2k + 5 * count 2k+1 in byte 2k+1 (at most 24), and those four pairs,
  // moved to the even bytes, times 25 + 2^16 put pair 2j + 25 * pair 2j+1 in 16-bit lane 2j+1
  // (at most 624): lane 1 holds numbers 1-4, lane 3 numbers 5-8. Two dependent multiplies
  // instead of the two rounds of masks, shifts and adds of halving, which take more steps.
  const std::uint64_t pairs = ((v * 0x105u) >> 8) & 0x00ff00ff00ff00ffu;
  const std::uint64_t quads = pairs * 0x10019u;
  SuitKey k;
  k.low = static_cast<std::uint32_t>((quads >> 16) & 0xffffu);
  k.high = static_cast<std::uint32_t>(quads >> 48) + 625 * nine;
  // The eight counts added up in the top byte (at most 32: no byte carries).
  k.tiles = static_cast<int>((v * 0x0101010101010101u) >> 56) + static_cast<int>(nine);
  return k;
}

// The key of the nine counts from `first` (the id of number 1), each 0-4.
inline SuitKey suitKeyOf(const TileCounts& counts, std::size_t first) {
  static_assert(std::endian::native == std::endian::little, "counts are read as little-endian words");
  std::uint64_t v = 0;
  std::memcpy(&v, counts.data() + first, sizeof v);
  return suitKeyOfWord(v, counts[first + 8]);
}

}  // namespace mj
