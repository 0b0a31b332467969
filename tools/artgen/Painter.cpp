/*
 * Paints one frame recipe into a fresh RGBA surface on the CPU, working out each pixel's coverage
 * so that edges come out smooth. paintFrameAt lays down the look's rounded rectangle, then its
 * shapes in list order, then its text, and mirrors last, so later steps cover earlier ones. Colour
 * reaches the frame through blendPixel, which works on straight-alpha bytes. Texts and composed
 * frames inside a frame get a surface of their own that is blended in afterwards, the latter by
 * calling back into paintFrameAt. Surfaces travel as raw pointers, and rotated and paintBox take
 * over the one they are given.
 */
#include "Painter.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/text/FontLibrary.h"
#include "engine/text/TextRuns.h"

namespace artgen {
namespace {

// Turns a signed distance in pixels into the covered share of a pixel: a ramp one pixel wide,
// centred on the edge. -0.5 and below give 1, 0 gives 0.5, 0.2 gives 0.3, and 0.5 and above give
// 0.
float coverage(float distance) { return std::clamp(0.5f - distance, 0.0f, 1.0f); }

// Signed distance from a pixel centre to the rounded rectangle (negative inside).
float roundedRectDistance(float px, float py, float w, float h, float r) {
  const float cx = w * 0.5f, cy = h * 0.5f;
  // A radius above half the shorter side would make the corner centres cross: a 20 x 10 box asking
  // for 8 gets 5.
  r = std::clamp(r, 0.0f, std::min(cx, cy));
  // Symmetry folds the four corners into one; qx and qy tell how far the point lies beyond the
  // inner rectangle spanned by the corner centres. For a 20 x 10 box with radius 5, the point
  // (19.5, 5) has qx 4.5 and qy 0.
  const float qx = std::abs(px - cx) - (cx - r);
  const float qy = std::abs(py - cy) - (cy - r);
  const float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
  // The root serves points beyond the inner rectangle and the min term those within it; at least
  // one of them is zero. The point above gives 4.5 + 0 - 5 = -0.5, half a pixel inside.
  return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - r;
}

// Straight-alpha "over" of a colour with extra coverage onto a pixel.
void blendPixel(std::uint8_t* d, Rgba c, float cover) {
  const float sa = (c.a / 255.0f) * cover;
  // Leaving here also keeps outA above zero for the division below.
  if (sa <= 0.0f) return;
  const float da = d[3] / 255.0f;
  const float outA = sa + da * (1.0f - sa);
  const std::uint8_t src[3] = {c.r, c.g, c.b};
  for (int i = 0; i < 3; ++i) {
    // Stored colours are not premultiplied, so the weighted sum is divided by the resulting alpha.
    // White at half coverage on an empty pixel stays 255 with alpha 128 instead of turning grey.
    const float v = (src[i] * sa + d[i] * da * (1.0f - sa)) / outA;
    d[i] = static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 255.0f)));
  }
  d[3] = static_cast<std::uint8_t>(std::lround(outA * 255.0f));
}

// Steps by pitch because SDL may pad rows. It assumes four bytes per pixel and checks no bounds,
// so callers must keep x and y on the surface. With RGBA32 the bytes are R, G, B, A in memory on
// either endianness.
std::uint8_t* pixelAt(SDL_Surface* s, int x, int y) {
  return static_cast<std::uint8_t*>(s->pixels) + y * s->pitch + x * 4;
}

// A side other than the three named ones counts as right; applyLook lets just the four names
// through. A bottom band of 6 on a height of 40 takes rows 34 to 39.
bool inBand(const Band& band, int x, int y, int w, int h) {
  if (band.side == "bottom") return y >= h - band.size;
  if (band.side == "top") return y < band.size;
  if (band.side == "left") return x < band.size;
  return x >= w - band.size;
}

void paintShape(SDL_Surface* s, const Look& look) {
  const int w = s->w, h = s->h;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const float d =
          roundedRectDistance(x + 0.5f, y + 0.5f, static_cast<float>(w), static_cast<float>(h), look.radius);
      const float inside = coverage(d);
      if (inside <= 0.0f) continue;
      std::uint8_t* p = pixelAt(s, x, y);
      if (look.fill) {
        // The band's colour replaces the fill instead of being painted over it, so a translucent
        // band does not mix with the fill. Sharing `inside` keeps it within the rounded corners.
        const Rgba color = look.band && inBand(*look.band, x, y, w, h) ? look.band->color : *look.fill;
        blendPixel(p, color, inside);
      } else if (look.band && inBand(*look.band, x, y, w, h)) {
        blendPixel(p, look.band->color, inside);
      }
      if (look.outline && look.outlineWidth > 0.0f) {
        // The ring is the shape's coverage less that of the same shape shrunk by the outline
        // width, so an outline grows inward. With width 2, a pixel at d = -1 gets 1 and one at d =
        // -3 gets 0.
        const float ring = inside * (1.0f - coverage(d + look.outlineWidth));
        blendPixel(p, *look.outline, ring);
      }
    }
  }
}

// The text's lines stacked and centred, unrotated; null when it does not fit `maxW` x `maxH`.
SDL_Surface* layoutText(const std::string& text, const eng::FontFace& face, TTF_Font* font, Rgba color, int maxW,
                        int maxH) {
  std::vector<SDL_Surface*> lines;
  std::size_t start = 0;
  int width = 0;
  const int skip = TTF_FontLineSkip(font);
  // `<=` lets an empty last line through, so "a\n" counts as two lines; without a further newline,
  // start moves past the end and stops the loop.
  while (start <= text.size()) {
    const std::size_t nl = text.find('\n', start);
    const std::string line = text.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
    start = nl == std::string::npos ? text.size() + 1 : nl + 1;
    SDL_Surface* s = line.empty() ? nullptr : eng::renderText(face, line, {color.r, color.g, color.b, color.a});
    // A null entry keeps the slot of a blank line, since the height and the row positions go by
    // index.
    lines.push_back(s);
    if (s) width = std::max(width, s->w);
  }
  // Glyph boxes carry the font's full ascent and descent; CJK glyphs fill most of it.
  const int height = skip * static_cast<int>(lines.size());
  SDL_Surface* block = nullptr;
  // The height may exceed the limit by a quarter line: two lines with a skip of 20 need 40 and
  // still pass in 35. paintText clips the overhang.
  if (width <= maxW && height <= maxH + skip / 4) {
    block = SDL_CreateRGBSurfaceWithFormat(0, std::max(1, width), std::max(1, height), 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(block, nullptr, 0);
    for (std::size_t i = 0; i < lines.size(); ++i) {
      if (!lines[i]) continue;
      SDL_Rect at{(width - lines[i]->w) / 2, static_cast<int>(i) * skip, lines[i]->w, lines[i]->h};
      // Copies the text's alpha into the cleared block as it is; the blending with the frame
      // happens later, in paintText.
      SDL_SetSurfaceBlendMode(lines[i], SDL_BLENDMODE_NONE);
      SDL_BlitSurface(lines[i], nullptr, block, &at);
    }
  }
  for (SDL_Surface* s : lines) {
    if (s) SDL_FreeSurface(s);
  }
  return block;
}

// Takes over `src`: a turn of 0 hands the same surface back, otherwise it is freed and a new one
// returned. The caller must go on with the result alone.
SDL_Surface* rotated(SDL_Surface* src, int degrees) {
  if (degrees == 0) return src;
  const int w = src->w, h = src->h;
  const bool quarter = degrees == 90 || degrees == -90;
  SDL_Surface* dst = SDL_CreateRGBSurfaceWithFormat(0, quarter ? h : w, quarter ? w : h, 32, SDL_PIXELFORMAT_RGBA32);
  for (int y = 0; y < dst->h; ++y) {
    for (int x = 0; x < dst->w; ++x) {
      // Walks the target and looks up the source of each pixel, so no gaps arise. For 90 degrees
      // on a 3 x 2 source, target (1, 0) reads source (0, 0): the top left corner lands at the top
      // right.
      int sx = 0, sy = 0;
      if (degrees == 90) {  // clockwise: the top row becomes the right column
        sx = y;
        sy = h - 1 - x;
      } else if (degrees == -90) {
        sx = w - 1 - y;
        sy = x;
      } else {
        // Values other than 0, 90 and -90 end up here as a half turn.
        sx = w - 1 - x;
        sy = h - 1 - y;
      }
      std::copy_n(pixelAt(src, sx, sy), 4, pixelAt(dst, x, y));
    }
  }
  SDL_FreeSurface(src);
  return dst;
}

void paintText(SDL_Surface* s, const Look& look, const std::string& fontPath);

// Swaps each row's pixels end for end, in place.
void mirrorRows(SDL_Surface* s) {
  for (int y = 0; y < s->h; ++y) {
    for (int x = 0, e = s->w - 1; x < e; ++x, --e)
      std::swap_ranges(pixelAt(s, x, y), pixelAt(s, x, y) + 4, pixelAt(s, e, y));
  }
}

// A composed frame inside a composed frame inside ... stops here (a recipe naming itself).
constexpr int kMaxDepth = 6;
// Subsamples per pixel side for polygon coverage.
constexpr int kSamples = 4;

// Declared ahead because paintShapes and paintFrameAt call each other; `depth` is 0 for the
// requested frame and grows by one per nesting.
SDL_Surface* paintFrameAt(const FrameRecipe& frame, const std::string& fontPath, const FrameLookup& lookup, int depth);

using Point = std::pair<float, float>;

float segmentDistance(float px, float py, Point a, Point b) {
  const float vx = b.first - a.first, vy = b.second - a.second;
  const float len2 = vx * vx + vy * vy;
  // A segment whose ends coincide has no direction and is measured as a point, which avoids
  // dividing by zero.
  float t = len2 > 0.0f ? ((px - a.first) * vx + (py - a.second) * vy) / len2 : 0.0f;
  // Pinning t to the ends gives strokes round caps and joins: 3 pixels past the end of a segment,
  // the distance is 3.
  t = std::clamp(t, 0.0f, 1.0f);
  const float dx = px - (a.first + t * vx), dy = py - (a.second + t * vy);
  return std::sqrt(dx * dx + dy * dy);
}

// Even-odd rule: each edge crossed to the right of the point flips the result, so self-crossing
// outlines can leave holes. j trails i and starts at the last point, which brings in the closing
// edge.
bool insidePolygon(const std::vector<Point>& poly, float x, float y) {
  bool in = false;
  for (std::size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
    const auto [xi, yi] = poly[i];
    const auto [xj, yj] = poly[j];
    // The first test passes over horizontal edges, so yj - yi is never zero in the division, and
    // it counts a vertex shared by two edges consistently.
    if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) in = !in;
  }
  return in;
}

// Pixels of the surface a set of points (plus `pad`) can touch.
SDL_Rect bounds(SDL_Surface* s, const std::vector<Point>& points, float pad) {
  float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
  for (const auto& [x, y] : points) {
    x0 = std::min(x0, x);
    y0 = std::min(y0, y);
    x1 = std::max(x1, x);
    y1 = std::max(y1, y);
  }
  const int ix0 = std::max(0, static_cast<int>(std::floor(x0 - pad)));
  const int iy0 = std::max(0, static_cast<int>(std::floor(y0 - pad)));
  // The right and bottom limits are exclusive, hence the + 1. Points from x = 2 to 5 with pad 1
  // give columns 1 to 6. Points wholly off the surface give a zero size, and the callers' loops do
  // not run.
  const int ix1 = std::min(s->w, static_cast<int>(std::ceil(x1 + pad)) + 1);
  const int iy1 = std::min(s->h, static_cast<int>(std::ceil(y1 + pad)) + 1);
  return {ix0, iy0, std::max(0, ix1 - ix0), std::max(0, iy1 - iy0)};
}

void fillPolygon(SDL_Surface* s, const std::vector<Point>& poly, Rgba color) {
  const SDL_Rect r = bounds(s, poly, 1.0f);
  for (int y = r.y; y < r.y + r.h; ++y) {
    for (int x = r.x; x < r.x + r.w; ++x) {
      int hits = 0;
      for (int sy = 0; sy < kSamples; ++sy) {
        for (int sx = 0; sx < kSamples; ++sx) {
          // Samples sit at 0.125, 0.375, 0.625 and 0.875 along each side; 4 hits out of 16 blend
          // with coverage 0.25.
          hits += insidePolygon(poly, x + (sx + 0.5f) / kSamples, y + (sy + 0.5f) / kSamples) ? 1 : 0;
        }
      }
      if (hits) blendPixel(pixelAt(s, x, y), color, static_cast<float>(hits) / (kSamples * kSamples));
    }
  }
}

// A stroke of `width` along the segments (closed: back to the first point too).
void strokePath(SDL_Surface* s, const std::vector<Point>& points, bool closed, float width, Rgba color) {
  if (points.size() < 2 || width <= 0.0f) return;
  const SDL_Rect r = bounds(s, points, width);
  const std::size_t segments = closed ? points.size() : points.size() - 1;
  for (int y = r.y; y < r.y + r.h; ++y) {
    for (int x = r.x; x < r.x + r.w; ++x) {
      // Takes the nearest segment first and blends once per pixel, so a translucent stroke does
      // not get denser where segments meet.
      float d = 1e9f;
      for (std::size_t i = 0; i < segments; ++i) {
        d = std::min(d, segmentDistance(x + 0.5f, y + 0.5f, points[i], points[(i + 1) % points.size()]));
      }
      const float cover = coverage(d - width * 0.5f);
      if (cover > 0.0f) blendPixel(pixelAt(s, x, y), color, cover);
    }
  }
}

void paintRectShape(SDL_Surface* s, const Shape& shape) {
  const float bx = shape.box[0], by = shape.box[1], bw = shape.box[2], bh = shape.box[3];
  const SDL_Rect r = bounds(s, {{bx, by}, {bx + bw, by + bh}}, 1.0f);
  for (int y = r.y; y < r.y + r.h; ++y) {
    for (int x = r.x; x < r.x + r.w; ++x) {
      // The distance function expects a box at the origin, so the pixel centre is shifted by the
      // box's corner, which may be fractional.
      const float d = roundedRectDistance(x + 0.5f - bx, y + 0.5f - by, bw, bh, shape.radius);
      const float inside = coverage(d);
      if (inside <= 0.0f) continue;
      std::uint8_t* p = pixelAt(s, x, y);
      if (shape.fill) blendPixel(p, *shape.fill, inside);
      if (shape.outline && shape.outlineWidth > 0.0f)
        blendPixel(p, *shape.outline, inside * (1.0f - coverage(d + shape.outlineWidth)));
    }
  }
}

void paintEllipse(SDL_Surface* s, const Shape& shape) {
  // Here the box holds centre and radii, unlike the corner and size of a rectangle. The floor of
  // 0.5 keeps the divisions below defined.
  const float cx = shape.box[0], cy = shape.box[1], rx = std::max(0.5f, shape.box[2]),
              ry = std::max(0.5f, shape.box[3]);
  const SDL_Rect r = bounds(s, {{cx - rx, cy - ry}, {cx + rx, cy + ry}}, 1.0f);
  for (int y = r.y; y < r.y + r.h; ++y) {
    for (int x = r.x; x < r.x + r.w; ++x) {
      const float nx = (x + 0.5f - cx) / rx, ny = (y + 0.5f - cy) / ry;
      // Distance to the rim in pixels, near enough for shapes this small.
      const float d = (std::sqrt(nx * nx + ny * ny) - 1.0f) * std::min(rx, ry);
      const float inside = coverage(d);
      if (inside <= 0.0f) continue;
      std::uint8_t* p = pixelAt(s, x, y);
      if (shape.fill) blendPixel(p, *shape.fill, inside);
      if (shape.outline && shape.outlineWidth > 0.0f)
        blendPixel(p, *shape.outline, inside * (1.0f - coverage(d + shape.outlineWidth)));
    }
  }
}

void paintLine(SDL_Surface* s, const Shape& shape) {
  // A line is coloured by `outline`; its fill plays no part.
  if (!shape.outline) return;
  std::vector<Point> points = shape.points;
  if (shape.arrow > 0.0f) {
    // The head is a triangle on the last point; the stroke stops at its base.
    const Point tip = points.back(), from = points[points.size() - 2];
    const float vx = tip.first - from.first, vy = tip.second - from.second;
    const float len = std::sqrt(vx * vx + vy * vy);
    if (len > 0.0f) {
      const float ux = vx / len, uy = vy / len;
      // The head's half width is 0.6 of its length but no less than the stroke width: arrow 10
      // with width 3 gives a base 12 wide.
      const float head = shape.arrow, half = std::max(shape.arrow * 0.6f, shape.outlineWidth);
      const Point base{tip.first - ux * head, tip.second - uy * head};
      // Pulls the stroke's end back to the middle of the head, so it overlaps the triangle and
      // does not show past the tip. A tip at (100, 0) with arrow 10, reached from the left, ends
      // the stroke at (95, 0).
      points.back() = {tip.first - ux * head * 0.5f, tip.second - uy * head * 0.5f};
      strokePath(s, points, false, shape.outlineWidth, *shape.outline);
      fillPolygon(
          s,
          {tip, {base.first - uy * half, base.second + ux * half}, {base.first + uy * half, base.second - ux * half}},
          *shape.outline);
      return;
    }
  }
  // Also reached when the last two points coincide, since the head then has no direction.
  strokePath(s, points, false, shape.outlineWidth, *shape.outline);
}

// Blends `src` over `s` at (x, y).
void blendOver(SDL_Surface* s, SDL_Surface* src, int ox, int oy) {
  for (int y = 0; y < src->h; ++y) {
    for (int x = 0; x < src->w; ++x) {
      const int dx = ox + x, dy = oy + y;
      if (dx < 0 || dy < 0 || dx >= s->w || dy >= s->h) continue;
      const std::uint8_t* p = pixelAt(src, x, y);
      blendPixel(pixelAt(s, dx, dy), {p[0], p[1], p[2], p[3]}, 1.0f);
    }
  }
}

// Draws a box of its own (a text, a composed frame) and blends it in at the shape's box.
void paintBox(SDL_Surface* s, const Shape& shape, SDL_Surface* picture) {
  // Owns `picture` from here on: it is freed on each path, either after stretching or as `fitted`
  // after blending.
  if (!picture) return;
  const int w = std::max(1, static_cast<int>(std::lround(shape.box[2])));
  const int h = std::max(1, static_cast<int>(std::lround(shape.box[3])));
  SDL_Surface* fitted = picture;
  if (picture->w != w || picture->h != h) {
    fitted = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    // A failed stretch drops the picture, so the shape draws nothing and the frame goes on.
    if (fitted && SDL_SoftStretchLinear(picture, nullptr, fitted, nullptr) != 0) {
      SDL_FreeSurface(fitted);
      fitted = nullptr;
    }
    SDL_FreeSurface(picture);
  }
  if (!fitted) return;
  blendOver(s, fitted, static_cast<int>(std::lround(shape.box[0])), static_cast<int>(std::lround(shape.box[1])));
  SDL_FreeSurface(fitted);
}

void paintShapes(SDL_Surface* s, const Look& look, const std::string& fontPath, const FrameLookup& lookup, int depth) {
  for (const Shape& shape : look.shapes) {
    switch (shape.kind) {
      case Shape::Kind::Rect: paintRectShape(s, shape); break;
      case Shape::Kind::Ellipse: paintEllipse(s, shape); break;
      case Shape::Kind::Polygon:
        if (shape.fill) fillPolygon(s, shape.points, *shape.fill);
        if (shape.outline) strokePath(s, shape.points, true, shape.outlineWidth, *shape.outline);
        break;
      case Shape::Kind::Line: paintLine(s, shape); break;
      case Shape::Kind::Text: {
        const int w = std::max(1, static_cast<int>(std::lround(shape.box[2])));
        const int h = std::max(1, static_cast<int>(std::lround(shape.box[3])));
        SDL_Surface* box = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        if (!box) break;
        SDL_FillRect(box, nullptr, 0);
        Look text;
        text.text = shape.text;
        text.textColor = shape.textColor;
        text.textSize = shape.textSize;
        text.textBold = shape.textBold;
        text.textRotate = shape.textRotate;
        // The box is already the text's area, so Look's own margin must not shrink it again.
        text.margin = 0;
        paintText(box, text, fontPath);
        paintBox(s, shape, box);
        break;
      }
      case Shape::Kind::Frame: {
        // Frame shapes met at depth 6 draw nothing, which ends recipes that refer to themselves;
        // an unknown name is skipped too.
        const FrameRecipe* part = lookup && depth < kMaxDepth ? lookup(shape.text) : nullptr;
        // The part is painted at its own recipe size and then stretched to the shape's box.
        if (part) paintBox(s, shape, paintFrameAt(*part, fontPath, lookup, depth + 1));
        break;
      }
    }
  }
}

void paintText(SDL_Surface* s, const Look& look, const std::string& fontPath) {
  if (look.text.empty() || fontPath.empty()) return;
  const bool quarter = look.textRotate == 90 || look.textRotate == -90;
  const int boxW = s->w - 2 * look.margin, boxH = s->h - 2 * look.margin;
  const int maxW = quarter ? boxH : boxW, maxH = quarter ? boxW : boxH;
  SDL_Surface* block = nullptr;
  // Tries sizes downward until layoutText fits; text that does not fit even at 6, or asks for
  // less, is left out.
  for (int size = look.textSize; size >= 6 && !block; --size) {
    const eng::FontFace face{fontPath, size, look.textBold ? eng::kFontBold : eng::kFontNormal};
    TTF_Font* font = eng::FontLibrary::instance().font(face.path, face.size, face.style);
    if (!font) return;
    block = layoutText(look.text, face, font, look.textColor, maxW, maxH);
  }
  if (!block) return;
  block = rotated(block, look.textRotate);
  // The offset turns negative when the block uses its quarter-line allowance, hence the clipping
  // in the loop.
  const int ox = (s->w - block->w) / 2, oy = (s->h - block->h) / 2;
  for (int y = 0; y < block->h; ++y) {
    for (int x = 0; x < block->w; ++x) {
      const int dx = ox + x, dy = oy + y;
      if (dx < 0 || dy < 0 || dx >= s->w || dy >= s->h) continue;
      const std::uint8_t* p = pixelAt(block, x, y);
      blendPixel(pixelAt(s, dx, dy), {p[0], p[1], p[2], p[3]}, 1.0f);
    }
  }
  SDL_FreeSurface(block);
}

SDL_Surface* paintFrameAt(const FrameRecipe& frame, const std::string& fontPath, const FrameLookup& lookup, int depth) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, frame.width, frame.height, 32, SDL_PIXELFORMAT_RGBA32);
  if (!s) return nullptr;
  // blendPixel reads what is already there, so the surface must start fully transparent.
  SDL_FillRect(s, nullptr, 0);
  paintShape(s, frame.look);
  paintShapes(s, frame.look, fontPath, lookup, depth);
  paintText(s, frame.look, fontPath);
  // Comes last so that shapes and text flip with the frame; a composed part has applied its own
  // flip before being placed.
  if (frame.look.mirrorX) mirrorRows(s);
  return s;
}

}  // namespace

// The caller owns the returned surface and frees it with SDL_FreeSurface.
SDL_Surface* paintFrame(const FrameRecipe& frame, const std::string& fontPath, const FrameLookup& lookup) {
  return paintFrameAt(frame, fontPath, lookup, 0);
}

}  // namespace artgen
