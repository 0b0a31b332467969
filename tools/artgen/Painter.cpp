#include "Painter.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/text/FontLibrary.h"

namespace artgen {
namespace {

float coverage(float distance) { return std::clamp(0.5f - distance, 0.0f, 1.0f); }

// Signed distance from a pixel centre to the rounded rectangle (negative inside).
float roundedRectDistance(float px, float py, float w, float h, float r) {
  const float cx = w * 0.5f, cy = h * 0.5f;
  r = std::clamp(r, 0.0f, std::min(cx, cy));
  const float qx = std::abs(px - cx) - (cx - r);
  const float qy = std::abs(py - cy) - (cy - r);
  const float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
  return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - r;
}

// Straight-alpha "over" of a colour with extra coverage onto a pixel.
void blendPixel(std::uint8_t* d, Rgba c, float cover) {
  const float sa = (c.a / 255.0f) * cover;
  if (sa <= 0.0f) return;
  const float da = d[3] / 255.0f;
  const float outA = sa + da * (1.0f - sa);
  const std::uint8_t src[3] = {c.r, c.g, c.b};
  for (int i = 0; i < 3; ++i) {
    const float v = (src[i] * sa + d[i] * da * (1.0f - sa)) / outA;
    d[i] = static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 255.0f)));
  }
  d[3] = static_cast<std::uint8_t>(std::lround(outA * 255.0f));
}

std::uint8_t* pixelAt(SDL_Surface* s, int x, int y) {
  return static_cast<std::uint8_t*>(s->pixels) + y * s->pitch + x * 4;
}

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
      const float d = roundedRectDistance(x + 0.5f, y + 0.5f, static_cast<float>(w), static_cast<float>(h), look.radius);
      const float inside = coverage(d);
      if (inside <= 0.0f) continue;
      std::uint8_t* p = pixelAt(s, x, y);
      if (look.fill) {
        const Rgba color = look.band && inBand(*look.band, x, y, w, h) ? look.band->color : *look.fill;
        blendPixel(p, color, inside);
      } else if (look.band && inBand(*look.band, x, y, w, h)) {
        blendPixel(p, look.band->color, inside);
      }
      if (look.outline && look.outlineWidth > 0.0f) {
        const float ring = inside * (1.0f - coverage(d + look.outlineWidth));
        blendPixel(p, *look.outline, ring);
      }
    }
  }
}

SDL_Surface* toRgba(SDL_Surface* s) {
  if (!s) return nullptr;
  SDL_Surface* out = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(s);
  return out;
}

// The text's lines stacked and centred, unrotated; null when it does not fit `maxW` x `maxH`.
SDL_Surface* layoutText(const std::string& text, TTF_Font* font, Rgba color, int maxW, int maxH) {
  std::vector<SDL_Surface*> lines;
  std::size_t start = 0;
  int width = 0;
  const int skip = TTF_FontLineSkip(font);
  while (start <= text.size()) {
    const std::size_t nl = text.find('\n', start);
    const std::string line = text.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
    start = nl == std::string::npos ? text.size() + 1 : nl + 1;
    SDL_Surface* s = line.empty() ? nullptr : toRgba(TTF_RenderUTF8_Blended(font, line.c_str(), {color.r, color.g, color.b, color.a}));
    lines.push_back(s);
    if (s) width = std::max(width, s->w);
  }
  // Glyph boxes carry the font's full ascent and descent; CJK glyphs fill most of it.
  const int height = skip * static_cast<int>(lines.size());
  SDL_Surface* block = nullptr;
  if (width <= maxW && height <= maxH + skip / 4) {
    block = SDL_CreateRGBSurfaceWithFormat(0, std::max(1, width), std::max(1, height), 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(block, nullptr, 0);
    for (std::size_t i = 0; i < lines.size(); ++i) {
      if (!lines[i]) continue;
      SDL_Rect at{(width - lines[i]->w) / 2, static_cast<int>(i) * skip, lines[i]->w, lines[i]->h};
      SDL_SetSurfaceBlendMode(lines[i], SDL_BLENDMODE_NONE);
      SDL_BlitSurface(lines[i], nullptr, block, &at);
    }
  }
  for (SDL_Surface* s : lines) {
    if (s) SDL_FreeSurface(s);
  }
  return block;
}

SDL_Surface* rotated(SDL_Surface* src, int degrees) {
  if (degrees == 0) return src;
  const int w = src->w, h = src->h;
  const bool quarter = degrees == 90 || degrees == -90;
  SDL_Surface* dst = SDL_CreateRGBSurfaceWithFormat(0, quarter ? h : w, quarter ? w : h, 32, SDL_PIXELFORMAT_RGBA32);
  for (int y = 0; y < dst->h; ++y) {
    for (int x = 0; x < dst->w; ++x) {
      int sx = 0, sy = 0;
      if (degrees == 90) {  // clockwise: the top row becomes the right column
        sx = y;
        sy = h - 1 - x;
      } else if (degrees == -90) {
        sx = w - 1 - y;
        sy = x;
      } else {
        sx = w - 1 - x;
        sy = h - 1 - y;
      }
      std::copy_n(pixelAt(src, sx, sy), 4, pixelAt(dst, x, y));
    }
  }
  SDL_FreeSurface(src);
  return dst;
}

void paintText(SDL_Surface* s, const Look& look, const std::string& fontPath) {
  if (look.text.empty() || fontPath.empty()) return;
  const bool quarter = look.textRotate == 90 || look.textRotate == -90;
  const int boxW = s->w - 2 * look.margin, boxH = s->h - 2 * look.margin;
  const int maxW = quarter ? boxH : boxW, maxH = quarter ? boxW : boxH;
  SDL_Surface* block = nullptr;
  for (int size = look.textSize; size >= 6 && !block; --size) {
    TTF_Font* font = eng::FontLibrary::instance().font(fontPath, size, look.textBold ? eng::kFontBold : eng::kFontNormal);
    if (!font) return;
    block = layoutText(look.text, font, look.textColor, maxW, maxH);
  }
  if (!block) return;
  block = rotated(block, look.textRotate);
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

}  // namespace

SDL_Surface* paintFrame(const FrameRecipe& frame, const std::string& fontPath) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, frame.width, frame.height, 32, SDL_PIXELFORMAT_RGBA32);
  if (!s) return nullptr;
  SDL_FillRect(s, nullptr, 0);
  paintShape(s, frame.look);
  paintText(s, frame.look, fontPath);
  return s;
}

}  // namespace artgen
