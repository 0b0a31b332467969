/*
 * Blends a row of source pixels over a destination row, four at a time where SSE2 is compiled in
 * and singly for what remains. Both routes shift each product down before adding, so a pixel comes
 * out the same whichever route takes it.
 */
#include "engine/render/PixelBlend.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace eng::pixels {

namespace {

constexpr std::uint32_t kAlpha = 0xFF000000u;

std::uint32_t blendPixel(std::uint32_t d, std::uint32_t s) {
  const std::uint32_t a = s >> 24;
  if (a == 0) return d;
  // Opaque pixels can't go through the formula: 255 * 255 >> 8 is 254, so they would lose a step.
  if (a == 255) return s;
  const std::uint32_t keep = 255 - a;
  std::uint32_t out = 0;
  for (int shift = 0; shift < 24; shift += 8) {
    const std::uint32_t sc = s >> shift & 0xFF, dc = d >> shift & 0xFF;
    // With s = 200, a = 128, d = 100 this gives (25600 >> 8) + (12700 >> 8) = 100 + 49 = 149. The
    // two terms sum to at most 254, so no carry reaches the next channel.
    out |= ((sc * a >> 8) + (dc * keep >> 8)) << shift;
  }
  return out | ((a * 255 >> 8) + ((d >> 24) * keep >> 8)) << 24;
}

}  // namespace

void blendOver(std::uint32_t* dst, const std::uint32_t* src, int count) {
  int i = 0;
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128();
  const __m128i alphaBits = _mm_set1_epi32(static_cast<int>(kAlpha));
  // 16-bit lanes of two unpacked pixels: 255 where the alpha sits (its multiplier), else 0.
  const __m128i alphaLane = _mm_set_epi16(0xFF, 0, 0, 0, 0xFF, 0, 0, 0);
  // XOR with 255 turns an alpha of 0 to 255 into 255 - a without a subtraction.
  const __m128i lowByte = _mm_set1_epi16(0xFF);
  for (; i + 4 <= count; i += 4) {
    const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
    const __m128i sa = _mm_and_si128(s, alphaBits);
    const __m128i clear = _mm_cmpeq_epi32(sa, zero);
    const __m128i opaque = _mm_cmpeq_epi32(sa, alphaBits);
    if (_mm_movemask_epi8(clear) == 0xFFFF) continue;
    auto* out = reinterpret_cast<__m128i*>(dst + i);
    if (_mm_movemask_epi8(opaque) == 0xFFFF) {
      _mm_storeu_si128(out, s);
      continue;
    }
    const __m128i d = _mm_loadu_si128(out);
    // Each pixel's alpha in the four 16-bit lanes of its unpacked channels.
    const __m128i a32 = _mm_srli_epi32(s, 24);
    const __m128i a16 = _mm_or_si128(a32, _mm_slli_epi32(a32, 16));
    const __m128i aLo = _mm_unpacklo_epi32(a16, a16);
    const __m128i aHi = _mm_unpackhi_epi32(a16, a16);
    const __m128i sLo = _mm_unpacklo_epi8(s, zero), sHi = _mm_unpackhi_epi8(s, zero);
    const __m128i dLo = _mm_unpacklo_epi8(d, zero), dHi = _mm_unpackhi_epi8(d, zero);
    const __m128i lo = _mm_add_epi16(_mm_srli_epi16(_mm_mullo_epi16(sLo, _mm_or_si128(aLo, alphaLane)), 8),
                                     _mm_srli_epi16(_mm_mullo_epi16(dLo, _mm_xor_si128(aLo, lowByte)), 8));
    const __m128i hi = _mm_add_epi16(_mm_srli_epi16(_mm_mullo_epi16(sHi, _mm_or_si128(aHi, alphaLane)), 8),
                                     _mm_srli_epi16(_mm_mullo_epi16(dHi, _mm_xor_si128(aHi, lowByte)), 8));
    __m128i blended = _mm_packus_epi16(lo, hi);
    // A mixed group went through the formula whole, so its opaque pixels are put back from s here
    // and its clear ones from d below, as blendPixel's early returns do.
    blended = _mm_or_si128(_mm_and_si128(opaque, s), _mm_andnot_si128(opaque, blended));
    blended = _mm_or_si128(_mm_and_si128(clear, d), _mm_andnot_si128(clear, blended));
    _mm_storeu_si128(out, blended);
  }
#endif
  // The last zero to three pixels, or the whole row without SSE2.
  for (; i < count; ++i) dst[i] = blendPixel(dst[i], src[i]);
}

}  // namespace eng::pixels
