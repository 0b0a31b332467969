/*
 * Splits a line of text into runs by font, then measures, cuts or draws it run by run. Measuring,
 * fitting and drawing each have a second path for a non-zero kerning: they cut the text into
 * character clusters and handle each one with a copy of the face whose kerning is 0, so the
 * recursion goes one level deep. The same unoutlined widths drive both measuring and drawing,
 * which keeps a drawn line in step with its measured width.
 */
#include "engine/text/TextRuns.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Utf8.h"

namespace eng {
namespace {

// A fallback font whose line is taller than this many times the text's own is drawn scaled.
constexpr float kTallFontRatio = 1.2f;

// Characters with no picture of their own that belong to the character before them.
bool isJoiner(char32_t cp) {
  return cp == 0x200D || cp == 0x20E3 || (cp >= 0xFE00 && cp <= 0xFE0F) || (cp >= 0x1F3FB && cp <= 0x1F3FF) ||
         (cp >= 0xE0020 && cp <= 0xE007F);
}

// A null font provides nothing, so callers need no check of their own.
bool provides(TTF_Font* font, char32_t cp) { return font && TTF_GlyphIsProvided32(font, static_cast<Uint32>(cp)); }

// Scales down, never up. With an own height of 20, a run height of 22 stays at 1, while 40 gives
// 20 / 40 = 0.5. Heights of zero or less also give 1, which avoids a division by zero.
float scaleFor(TTF_Font* own, TTF_Font* run) {
  const int ownHeight = TTF_FontHeight(own), runHeight = TTF_FontHeight(run);
  if (ownHeight <= 0 || runHeight <= 0) return 1.0f;
  if (static_cast<float>(runHeight) <= kTallFontRatio * static_cast<float>(ownHeight)) return 1.0f;
  return static_cast<float>(ownHeight) / static_cast<float>(runHeight);
}

int scaled(int pixels, float scale) {
  return scale == 1.0f ? pixels : static_cast<int>(std::lround(static_cast<float>(pixels) * scale));
}

// Width on the line, after scaling. An empty run, or one SDL_ttf fails to measure, counts as 0
// pixels.
int runWidth(const TextRun& run) {
  int w = 0, h = 0;
  if (run.text.empty() || TTF_SizeUTF8(run.font, run.text.c_str(), &w, &h) != 0) return 0;
  return scaled(w, run.scale);
}

// Takes ownership of `s`: the caller gets back either the same surface or a converted one, with
// the source already freed. If the conversion fails the result is null and the source is still
// freed.
SDL_Surface* toRgba(SDL_Surface* s) {
  if (!s) return nullptr;
  SDL_Surface* out =
      s->format->format == SDL_PIXELFORMAT_RGBA32 ? s : SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
  if (out != s) SDL_FreeSurface(s);
  return out;
}

// Also takes ownership of `s` and frees it whether or not the stretch succeeds; at scale 1 it
// hands the same surface back. SDL_SoftStretchLinear needs both surfaces in one 32-bit format, so
// the input has to go through toRgba first.
SDL_Surface* scaledCopy(SDL_Surface* s, float scale) {
  if (!s || scale == 1.0f) return s;
  // A very small picture still keeps one pixel each way, since a surface of size 0 could not be
  // stretched into.
  const int w = std::max(1, scaled(s->w, scale)), h = std::max(1, scaled(s->h, scale));
  SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  if (out && SDL_SoftStretchLinear(s, nullptr, out, nullptr) != 0) {
    SDL_FreeSurface(out);
    out = nullptr;
  }
  SDL_FreeSurface(s);
  return out;
}

// The characters of `text`, each with the joiners that belong to it, as UTF-8.
std::vector<std::string> characterClusters(const std::string& text) {
  std::vector<std::string> clusters;
  for (char32_t cp : decodeUtf8(text)) {
    // A joiner at the very start has nothing to attach to and opens a cluster itself. Only joiners
    // attach, so a letter, a joiner and a second letter give two clusters.
    if (clusters.empty() || !isJoiner(cp)) clusters.emplace_back();
    appendUtf8(clusters.back(), cp);
  }
  return clusters;
}

// A kerning of 0 is what sends the callers down the run-based path and ends their recursion.
FontFace withoutKerning(FontFace face) {
  face.kerning = 0;
  return face;
}

// Copies the pixels of `s` onto `line` at (x, y) wherever they are more opaque than what is
// there: the glyphs of neighbouring characters (and their outlines) may overlap.
void drawOver(SDL_Surface* line, SDL_Surface* s, int x, int y) {
  for (int row = 0; row < s->h; ++row) {
    const int ty = y + row;
    if (ty < 0 || ty >= line->h) continue;
    // The pitch counts bytes, so the row offset is added before the cast to 32-bit pixels.
    const auto* from = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + row * s->pitch);
    auto* to = reinterpret_cast<Uint32*>(static_cast<Uint8*>(line->pixels) + ty * line->pitch);
    for (int col = 0; col < s->w; ++col) {
      const int tx = x + col;
      if (tx < 0 || tx >= line->w) continue;
      Uint8 r, g, b, a, r0, g0, b0, a0;
      SDL_GetRGBA(from[col], s->format, &r, &g, &b, &a);
      SDL_GetRGBA(to[tx], line->format, &r0, &g0, &b0, &a0);
      // The pixel is replaced, not blended: alpha 200 over 120 wins, 120 over 200 is dropped, and
      // a tie keeps what is there. The raw value can be copied because both surfaces are RGBA32.
      if (a > a0) to[tx] = from[col];
    }
  }
}

}  // namespace

// Runs come out in text order, and joining their texts gives the input back except for dropped
// joiners. "A", an emoji the own font lacks, then "B" make three runs: own font, fallback, own
// font.
std::vector<TextRun> splitTextRuns(const FontFace& face, const std::string& text) {
  std::vector<TextRun> runs;
  FontLibrary& fonts = FontLibrary::instance();
  TTF_Font* own = fonts.font(face.path, face.size, face.style);
  if (!own) return runs;
  const std::u32string chars = decodeUtf8(text);
  // Fast path: the text's own font has every character.
  if (std::all_of(chars.begin(), chars.end(), [&](char32_t cp) { return provides(own, cp) || cp < 0x20; })) {
    if (!text.empty()) runs.push_back({text, face.path, own, 1.0f});
    return runs;
  }
  for (char32_t cp : chars) {
    // A joiner never opens a run of its own unless it is the first character; otherwise it would
    // be looked up separately and could split a sequence across fonts.
    if (isJoiner(cp) && !runs.empty()) {
      if (provides(runs.back().font, cp)) appendUtf8(runs.back().text, cp);
      continue;
    }
    std::string path = face.path;
    TTF_Font* font = own;
    // Control characters below 0x20 are not looked up in the fallback chain and stay with the own
    // font.
    if (!provides(own, cp) && cp >= 0x20) {
      const std::string other = fonts.fallbackFontPath(cp);
      // Without a fallback path, or if that font cannot be opened, `path` and `font` keep the
      // face's own values.
      if (TTF_Font* f = other.empty() ? nullptr : fonts.font(other, face.size, face.style)) {
        path = other;
        font = f;
      }
    }
    // Neighbours are merged when they share the same TTF_Font pointer, so the scale is worked out
    // once per run.
    if (runs.empty() || runs.back().font != font)
      runs.push_back({{}, path, font, font == own ? 1.0f : scaleFor(own, font)});
    appendUtf8(runs.back().text, cp);
  }
  return runs;
}

int measureText(const FontFace& face, const std::string& text) {
  int width = 0;
  if (face.kerning != 0) {
    const FontFace plain = withoutKerning(face);
    const std::vector<std::string> clusters = characterClusters(text);
    for (const std::string& c : clusters) width += measureText(plain, c);
    // Kerning goes between clusters only: three of 10 pixels with kerning 2 make 30 + 4 = 34. A
    // strongly negative kerning could push the sum below zero, hence the clamp.
    if (!clusters.empty()) width += face.kerning * static_cast<int>(clusters.size() - 1);
    return std::max(0, width);
  }
  for (const TextRun& run : splitTextRuns(face, text)) width += runWidth(run);
  return width;
}

int fitText(const FontFace& face, const std::string& text, int maxWidth) {
  int used = 0, count = 0;
  if (face.kerning != 0) {
    const FontFace plain = withoutKerning(face);
    for (const std::string& c : characterClusters(text)) {
      // `count` is above 0 once a cluster has been taken, so the first one carries no kerning.
      // With clusters of 10, kerning 2 and maxWidth 25, the sums are 10, 22 and 34, so two fit.
      const int w = measureText(plain, c) + (count > 0 ? face.kerning : 0);
      if (used + w > maxWidth) break;
      used += w;
      // A cluster is taken whole or not at all, but counted in code points: a character with one
      // joiner adds 2.
      count += static_cast<int>(decodeUtf8(c).size());
    }
    return count;
  }
  for (const TextRun& run : splitTextRuns(face, text)) {
    const int w = runWidth(run);
    const int chars = static_cast<int>(decodeUtf8(run.text).size());
    if (used + w <= maxWidth) {
      used += w;
      count += chars;
      continue;
    }
    // The run is cut: as many of its characters as the rest of the width takes.
    const int room =
        run.scale == 1.0f ? maxWidth - used : static_cast<int>(static_cast<float>(maxWidth - used) / run.scale);
    // `room` is in the font's unscaled pixels, because TTF_MeasureUTF8 knows nothing of the run's
    // scale: 30 pixels left at scale 0.5 become 60. With no room left, `fits` stays 0.
    int extent = 0, fits = 0;
    if (room > 0) TTF_MeasureUTF8(run.font, run.text.c_str(), room, &extent, &fits);
    return count + std::clamp(fits, 0, chars);
  }
  return count;
}

SDL_Surface* renderText(const FontFace& face, const std::string& text, SDL_Color color, int outline) {
  if (face.kerning != 0) {
    const FontFace plain = withoutKerning(face);
    TTF_Font* own = FontLibrary::instance().font(face.path, face.size, face.style);
    if (!own || text.empty()) return nullptr;
    const int width = measureText(face, text);
    SDL_Surface* line = SDL_CreateRGBSurfaceWithFormat(0, std::max(1, width + 2 * outline),
                                                       TTF_FontHeight(own) + 2 * outline, 32, SDL_PIXELFORMAT_RGBA32);
    if (!line) return nullptr;
    // Starts fully transparent, so in drawOver any pixel with some opacity wins over the empty
    // line.
    SDL_FillRect(line, nullptr, 0);
    int x = 0;
    for (const std::string& c : characterClusters(text)) {
      if (SDL_Surface* s = renderText(plain, c, color, outline)) {
        // Each cluster picture has its own outline margins, so neighbouring pictures overlap by
        // them; drawOver keeps the more opaque pixel there.
        drawOver(line, s, x, 0);
        SDL_FreeSurface(s);
      }
      // The advance uses the width without outline, and is made even when the cluster gave no
      // picture, so later clusters stay where measureText puts them.
      x += measureText(plain, c) + face.kerning;
    }
    return line;
  }
  const std::vector<TextRun> runs = splitTextRuns(face, text);
  if (runs.empty()) return nullptr;
  FontLibrary& fonts = FontLibrary::instance();
  TTF_Font* own = fonts.font(face.path, face.size, face.style);
  if (!own) return nullptr;
  // A single run in a fallback font does not take this shortcut: it still has to be scaled and set
  // on the own font's baseline and line height.
  if (runs.size() == 1 && runs.front().font == own) {
    TTF_Font* font = outline > 0 ? fonts.font(face.path, face.size, face.style, outline) : own;
    return font ? toRgba(TTF_RenderUTF8_Blended(font, text.c_str(), color)) : nullptr;
  }
  int width = 0;
  std::vector<int> widths;
  for (const TextRun& run : runs) {
    widths.push_back(runWidth(run));
    width += widths.back();
  }
  // The own ascent fixes the shared baseline. If it is 20, a run with ascent 18 is drawn from y =
  // 2, and one with ascent 40 at scale 0.5 from y = 0.
  const int ascent = TTF_FontAscent(own);
  SDL_Surface* line = SDL_CreateRGBSurfaceWithFormat(0, std::max(1, width + 2 * outline),
                                                     TTF_FontHeight(own) + 2 * outline, 32, SDL_PIXELFORMAT_RGBA32);
  if (!line) return nullptr;
  SDL_FillRect(line, nullptr, 0);
  int x = 0;
  for (std::size_t i = 0; i < runs.size(); ++i) {
    const TextRun& run = runs[i];
    // A scaled run is a picture font (colour emoji): it has no outline to draw.
    const bool drawn = outline == 0 || run.scale == 1.0f;
    // The run's own font handle carries no outline, so an outlined drawing opens the same file
    // again with the outline width.
    TTF_Font* font = outline > 0 ? fonts.font(run.fontPath, face.size, face.style, outline) : run.font;
    if (drawn && font) {
      if (SDL_Surface* s = scaledCopy(toRgba(TTF_RenderUTF8_Blended(font, run.text.c_str(), color)), run.scale)) {
        // Every run on the text's own baseline.
        const int y = ascent - scaled(TTF_FontAscent(run.font), run.scale);
        // Copies colour and alpha as they are. Blending would multiply the glyph's colour by its
        // alpha against the transparent line and darken the soft edges.
        SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
        SDL_Rect at{x, y, s->w, s->h};
        SDL_BlitSurface(s, nullptr, line, &at);
        SDL_FreeSurface(s);
      }
    }
    // Runs that were skipped or failed to draw still take up their width.
    x += widths[i];
  }
  return line;
}

}  // namespace eng
