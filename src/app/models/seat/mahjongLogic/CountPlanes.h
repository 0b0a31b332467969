#pragma once
// CountPlanes: the tile counts of an analysed hand (every count 0-4) turned into bit sets of
// ids, so that the questions asked of every id at once (which tiles are held, which are pairs,
// which are single) are a few mask operations instead of a pass over the ids. A count has three
// bits: plane k holds bit k of every count. Counts are read eight at a time.

#include <bit>
#include <cstdint>
#include <cstring>

#include "app/models/seat/mahjongLogic/TileFacts.h"

namespace mj {

struct CountPlanes {
  std::uint64_t low = 0;   // bit id: bit 0 of the count of id (1 or 3 copies)
  std::uint64_t mid = 0;   // bit id: bit 1 (2 or 3 copies)
  std::uint64_t high = 0;  // bit id: bit 2 (4 copies)

  TileMask held() const { return {low | mid | high}; }
  TileMask atLeastTwo() const { return {mid | high}; }
  TileMask odd() const { return {low}; }
  TileMask exactly(int copies) const {
    const std::uint64_t b0 = (copies & 1) ? low : ~low;
    const std::uint64_t b1 = (copies & 2) ? mid : ~mid;
    const std::uint64_t b2 = (copies & 4) ? high : ~high;
    return {b0 & b1 & b2 & kIds};
  }

  // The planes of the same counts with the count of `id` set to `count` (0-4): a trial hand one
  // tile off an analysed one has its planes without a pass over the counts.
  constexpr CountPlanes withCount(int id, int count) const {
    const std::uint64_t bit = std::uint64_t{1} << id;
    CountPlanes p = *this;
    p.low = (p.low & ~bit) | ((count & 1) ? bit : 0);
    p.mid = (p.mid & ~bit) | ((count & 2) ? bit : 0);
    p.high = (p.high & ~bit) | ((count & 4) ? bit : 0);
    return p;
  }

  static constexpr std::uint64_t kIds = (std::uint64_t{1} << (kMaxTileId + 1)) - 1;
};

namespace count_words {

// The counts as eight-byte words, byte i of word w the count of id 8w+i (zero past the ids).
inline constexpr std::size_t kWords = (sizeof(TileCounts) + 7) / 8;
static_assert(kWords * 8 <= 64, "one bit per id in 64 bits");
inline constexpr std::uint64_t kLsb = 0x0101010101010101u;
// Multiplying a word holding 0 or 1 in each byte by this gathers byte i into bit 56+i; no two
// products meet in the top byte, so there is no carry into it.
inline constexpr std::uint64_t kGather = 0x0102040810204080u;

// The top bit of every byte of v that is not 0. Per byte: the top bit of (low seven bits + 127)
// is set unless they are all 0, with no carry out of the byte; the byte's own top bit covers
// the rest.
constexpr std::uint64_t nonZeroTops(std::uint64_t v) { return (((v & (0x7f * kLsb)) + 0x7f * kLsb) | v) & (0x80 * kLsb); }

// How many of the bytes have their top bit set, for a word of nothing but top bits.
constexpr int countTops(std::uint64_t tops) { return static_cast<int>(((tops >> 7) * kLsb) >> 56); }

struct Words {
  std::uint64_t w[kWords] = {};
};

inline Words read(const TileCounts& counts) {
  static_assert(std::endian::native == std::endian::little, "counts are read as little-endian words");
  Words words;
  std::memcpy(words.w, counts.data(), sizeof(TileCounts));
  return words;
}

}  // namespace count_words

// The total of the counts and whether one of them (id 0 included) is above 4, eight counts at
// a time; the total is exact whenever no count is above 4.
struct CountsSummary {
  int tiles = 0;
  bool anyAboveFour = false;
};

inline CountsSummary summarise(const TileCounts& counts) {
  using namespace count_words;
  const Words words = read(counts);
  std::uint64_t above = 0, sum = 0;
  for (std::size_t w = 0; w < kWords; ++w) {
    const std::uint64_t v = words.w[w];
    // Per byte: the top bit of (low seven bits + 123) is set from 5 up, with no carry out of
    // the byte; a count of 128 or more has its own top bit.
    above |= (((v & (0x7f * kLsb)) + 0x7b * kLsb) | v) & (0x80 * kLsb);
    sum += v;
  }
  // With counts of 0-4 no byte of the sum passes 4 * kWords and its eight bytes together stay
  // below 256: no byte carries, and one multiply gathers their total in the top byte.
  static_assert(4 * kWords * 8 < 256, "the counts' total fits a byte");
  return {static_cast<int>((sum * kLsb) >> 56), above != 0};
}

// How many ids (id 0 included) have a count of 4 or more; every count must be below 132, so
// that adding 124 to a byte carries out of none.
inline int countsOfFourOrMore(const TileCounts& counts) {
  using namespace count_words;
  const Words words = read(counts);
  // A 1 in each byte of four or more, summed over the words (at most kWords a byte, 8 * kWords
  // in all: no carry), then gathered by one multiply.
  std::uint64_t ones = 0;
  for (std::size_t w = 0; w < kWords; ++w) ones += ((words.w[w] + 0x7c * kLsb) & (0x80 * kLsb)) >> 7;
  return static_cast<int>((ones * kLsb) >> 56);
}

// Whether some id has an odd count.
inline bool anyOddCount(const TileCounts& counts) {
  using namespace count_words;
  const Words words = read(counts);
  std::uint64_t odd = 0;
  for (std::size_t w = 0; w < kWords; ++w) odd |= words.w[w] & kLsb;
  return odd != 0;
}

// Every id with a count other than 0, whatever the count (the planes hold only 0-4).
inline TileMask heldIds(const TileCounts& counts) {
  using namespace count_words;
  const Words words = read(counts);
  TileMask held;
  for (std::size_t w = 0; w < kWords; ++w) {
    held.bits |= (((nonZeroTops(words.w[w]) >> 7) * kGather) >> 56) << (8 * w);
  }
  return held;
}

inline CountPlanes countPlanes(const TileCounts& counts) {
  using namespace count_words;
  const Words words = read(counts);
  auto gather = [](std::uint64_t bytes) { return (bytes * kGather) >> 56; };
  CountPlanes p;
  for (std::size_t w = 0; w < kWords; ++w) {
    const std::uint64_t v = words.w[w];
    const unsigned at = static_cast<unsigned>(8 * w);
    p.low |= gather(v & kLsb) << at;
    p.mid |= gather((v >> 1) & kLsb) << at;
    p.high |= gather((v >> 2) & kLsb) << at;
  }
  return p;
}

}  // namespace mj
