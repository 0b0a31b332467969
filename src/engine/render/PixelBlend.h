#pragma once
// Rows of 32-bit pixels blended on the processor: the software renderer's own drawing of an
// upright, unstretched, untinted picture onto the frame. SDL blends such a copy one pixel at a
// time through a generic loop; these take four pixels a step and skip or copy whole steps that
// are fully transparent or fully opaque (most of a tile is one or the other).
//
// Source and destination share one layout with the alpha in the top byte (RGBA32 on a
// little-endian machine, as the frame and the pictures are); the colour channels are treated
// alike, so their order does not matter. The pixels are exactly those of SDL's software blit of
// an alpha-blended picture onto a surface of the same layout, a = the source pixel's alpha:
//   a == 0:   the destination stays;
//   a == 255: the source replaces it;
//   else:     colour = (s * a >> 8) + (d * (255 - a) >> 8),
//             alpha  = (a * 255 >> 8) + (d_alpha * (255 - a) >> 8).
#include <cstdint>

namespace eng::pixels {

// dst[i] = src[i] blended over dst[i], for i < count.
void blendOver(std::uint32_t* dst, const std::uint32_t* src, int count);

}  // namespace eng::pixels
