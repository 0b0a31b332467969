#pragma once
// GuoBiaoRuleTables: every pattern written as a rule over the frame summary (GuoBiaoFrameSummary.h)
// answered at once, from one table per summary byte. The entry of a byte's value holds the
// patterns whose conditions on that byte the value meets (a pattern with no condition there is
// met by every value), so a pattern is matched when it is in all sixteen entries the summary
// picks: sixteen reads and ands for seventy-six patterns. Built from the catalogue's rules on
// first use.

#include <array>
#include <cstdint>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "app/models/seat/mjGuoBiao/logic/point/GuoBiaoFrameSummary.h"
#include "app/models/seat/mjGuoBiao/logic/point/GuoBiaoPoints.h"

namespace mj::guobiao_point {

// Aligned to sixteen bytes, so that each entry is one aligned 128-bit read. The entries are kept
// value by value, the sixteen bytes' entries of one value side by side: kept byte by byte, the
// tables would lie 4 KB apart, so that the entries of equal values (small counts, most of them)
// would all fall in one set of the data cache and push each other out.
struct alignas(16) RuleTables {
  std::array<std::array<PointIdSet, summary_byte::kCount>, 256> entries{};

  PointIdSet& entry(int byte, unsigned value) { return entries[value][static_cast<std::size_t>(byte)]; }

  // The patterns whose rules the summary meets: one and per byte, of both words at once with
  // SSE2 on x86-64 (the same ands word by word elsewhere).
  PointIdSet match(const FrameSummary& s) const {
    static_assert(sizeof(PointIdSet) == 16);
#if defined(__SSE2__)
    __m128i all = _mm_set1_epi32(-1);
    for (std::size_t b = 0; b < summary_byte::kCount; ++b)
      all = _mm_and_si128(all, _mm_load_si128(reinterpret_cast<const __m128i*>(&entries[s.bytes[b]][b])));
    PointIdSet out;
    std::memcpy(out.words.data(), &all, sizeof all);
    return out;
#else
    std::uint64_t low = ~std::uint64_t{0}, high = ~std::uint64_t{0};
    for (std::size_t b = 0; b < summary_byte::kCount; ++b) {
      const PointIdSet& e = entries[s.bytes[b]][b];
      low &= e.words[0];
      high &= e.words[1];
    }
    return PointIdSet{{low, high}};
#endif
  }
};

// The tables of the catalogue's rules (GuoBiaoPointClass::rule).
const RuleTables& ruleTables();

}  // namespace mj::guobiao_point
