#pragma once
// CountPlanes: the tile counts of an analysed hand (every count 0-4) turned into bit sets of
// ids, so that the questions asked of every id at once (which tiles are held, which are pairs,
// which are single) are a few mask operations instead of a pass over the ids. A count has three
// bits: plane k holds bit k of every count. Counts are read sixteen at a time where the target
// has byte vectors (x86-64 always does), eight at a time in plain words elsewhere; both ways
// give the same answers for any bytes (the tests hold the word way to the vector way).

#include <bit>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#define MJ_COUNT_VECTORS 1
#else
#define MJ_COUNT_VECTORS 0
#endif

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
constexpr std::uint64_t nonZeroTops(std::uint64_t v) {
  return (((v & (0x7f * kLsb)) + 0x7f * kLsb) | v) & (0x80 * kLsb);
}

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

// The total of the counts and whether one of them (id 0 included) is above 4; the total is
// exact whenever no count is above 4.
struct CountsSummary {
  int tiles = 0;
  bool anyAboveFour = false;
};

// The word way: eight counts at a time in plain 64-bit words.
namespace count_words {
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

}  // namespace count_words

#if MJ_COUNT_VECTORS
// The vector way: the 43 counts as three loads of sixteen bytes, ids 0-15, 16-31 and 27-42 (the
// last overlaps the second so that no byte past the counts is read). A byte's bit k is moved to
// its top bit by a 16-bit shift by 7-k (a lane's low byte spills only into bits the mask does
// not read), and one move-mask gathers sixteen top bits.
namespace count_vectors {

static_assert(sizeof(TileCounts) == 43, "three loads of sixteen bytes cover the counts");

struct Loads {
  __m128i low, mid, top;  // ids 0-15, 16-31, 27-42
};

inline Loads load(const TileCounts& counts) {
  const auto* p = reinterpret_cast<const __m128i*>(counts.data());
  return {_mm_loadu_si128(p), _mm_loadu_si128(reinterpret_cast<const __m128i*>(counts.data() + 16)),
          _mm_loadu_si128(reinterpret_cast<const __m128i*>(counts.data() + 27))};
}

// Bit id set for every id whose byte has its top bit set in `bytes` (as loaded by `load`).
inline std::uint64_t ids(const __m128i low, const __m128i mid, const __m128i top) {
  return static_cast<std::uint64_t>(static_cast<unsigned>(_mm_movemask_epi8(low))) |
         static_cast<std::uint64_t>(static_cast<unsigned>(_mm_movemask_epi8(mid))) << 16 |
         static_cast<std::uint64_t>(static_cast<unsigned>(_mm_movemask_epi8(top))) << 27;
}

template <int Bit>
std::uint64_t plane(const Loads& l) {
  return ids(_mm_slli_epi16(l.low, 7 - Bit), _mm_slli_epi16(l.mid, 7 - Bit), _mm_slli_epi16(l.top, 7 - Bit));
}

inline CountPlanes countPlanes(const TileCounts& counts) {
  const Loads l = load(counts);
  CountPlanes p;
  p.low = plane<0>(l);
  p.mid = plane<1>(l);
  p.high = plane<2>(l);
  return p;
}

inline TileMask heldIds(const TileCounts& counts) {
  const Loads l = load(counts);
  const __m128i zero = _mm_setzero_si128();
  const std::uint64_t none = ids(_mm_cmpeq_epi8(l.low, zero), _mm_cmpeq_epi8(l.mid, zero), _mm_cmpeq_epi8(l.top, zero));
  return {~none & CountPlanes::kIds};
}

inline CountsSummary summarise(const TileCounts& counts) {
  const Loads l = load(counts);
  // The last load's first five bytes are the second's last five: shifted out of the sum.
  const __m128i top = _mm_srli_si128(l.top, 5);
  const __m128i sums =
      _mm_add_epi64(_mm_add_epi64(_mm_sad_epu8(l.low, _mm_setzero_si128()), _mm_sad_epu8(l.mid, _mm_setzero_si128())),
                    _mm_sad_epu8(top, _mm_setzero_si128()));
  const int tiles = _mm_cvtsi128_si32(sums) + _mm_cvtsi128_si32(_mm_unpackhi_epi64(sums, sums));
  // A count above 4 leaves something when 4 is taken off it, saturating at 0.
  const __m128i four = _mm_set1_epi8(4);
  const __m128i over =
      _mm_or_si128(_mm_or_si128(_mm_subs_epu8(l.low, four), _mm_subs_epu8(l.mid, four)), _mm_subs_epu8(l.top, four));
  const bool above = _mm_movemask_epi8(_mm_cmpeq_epi8(over, _mm_setzero_si128())) != 0xffff;
  return {tiles, above};
}

inline bool anyOddCount(const TileCounts& counts) { return plane<0>(load(counts)) != 0; }

}  // namespace count_vectors
#endif

#if MJ_COUNT_VECTORS
inline CountsSummary summarise(const TileCounts& counts) { return count_vectors::summarise(counts); }
inline TileMask heldIds(const TileCounts& counts) { return count_vectors::heldIds(counts); }
inline CountPlanes countPlanes(const TileCounts& counts) { return count_vectors::countPlanes(counts); }
inline bool anyOddCount(const TileCounts& counts) { return count_vectors::anyOddCount(counts); }
#else
inline CountsSummary summarise(const TileCounts& counts) { return count_words::summarise(counts); }
inline TileMask heldIds(const TileCounts& counts) { return count_words::heldIds(counts); }
inline CountPlanes countPlanes(const TileCounts& counts) { return count_words::countPlanes(counts); }
inline bool anyOddCount(const TileCounts& counts) { return count_words::anyOddCount(counts); }
#endif

}  // namespace mj
