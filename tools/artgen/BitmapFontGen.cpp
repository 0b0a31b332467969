/*
 * Turns a JSON recipe into a bitmap font: a PNG page of drawn characters and a .fnt text giving
 * each one's rectangle and advance. The recipe is parsed and checked first, which leaves its
 * characters sorted and unique. The build then draws each character, packs the pictures onto
 * shelves, copies them to one page and writes the two files. The pictures stay alive until the
 * .fnt text is composed, because their sizes go into it.
 */
#include "BitmapFontGen.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <vector>

#include "engine/text/BitmapFont.h"
#include "engine/text/FontLibrary.h"

namespace artgen {
namespace {

// The least page width; one picture too wide for it widens the page.
constexpr int kPageWidth = 256;
constexpr int kSpacing = 2;
constexpr std::size_t kMaxChars = 512;

// Returns false so that a caller can report and leave in one statement; error may be null.
bool fail(std::string* error, const std::string& why) {
  if (error) *error = why;
  return false;
}

std::string utf8(char32_t cp) {
  std::string out;
  eng::appendUtf8(out, cp);
  return out;
}

// The caller frees the returned surface, which is null when drawing or converting fails. RGBA32 is
// also the page's format.
SDL_Surface* renderText(TTF_Font* font, const std::string& text, Rgba c) {
  SDL_Surface* s = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{c.r, c.g, c.b, c.a});
  if (!s) return nullptr;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(s);
  return rgba;
}

struct Glyph {
  char32_t id = 0;
  SDL_Surface* picture = nullptr;
  int advance = 0;
  int x = 0;
  int y = 0;
};

}  // namespace

// With exceptions turned off, broken JSON parses to a discarded value, which is no object, so the
// answer is false.
bool isBitmapFontRecipe(const std::string& json) {
  const nlohmann::json doc = nlohmann::json::parse(json, nullptr, false);
  return doc.is_object() && doc.contains("bitmapFont");
}

std::optional<BitmapFontRecipe> parseBitmapFontRecipe(const std::string& json, std::string* error) {
  const nlohmann::json doc = nlohmann::json::parse(json, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) {
    fail(error, "not a JSON object");
    return std::nullopt;
  }
  BitmapFontRecipe r;
  // An absent key keeps the default and counts as success; only a value of another type fails.
  auto textField = [&](const char* key, std::string& out) {
    auto it = doc.find(key);
    if (it == doc.end()) return true;
    if (!it->is_string()) return fail(error, std::string(key) + " is not a text");
    out = it->get<std::string>();
    return true;
  };
  std::string chars, color, outline;
  if (!textField("bitmapFont", r.output) || !textField("font", r.font) || !textField("chars", chars) ||
      !textField("color", color) || !textField("outline", outline)) {
    return std::nullopt;
  }
  if (r.output.empty() || r.output.find("..") != std::string::npos) {
    fail(error, "bitmapFont names no output below the resources");
    return std::nullopt;
  }
  r.size = doc.value("size", 24);
  r.outlineWidth = doc.value("outlineWidth", 0);
  r.bold = doc.value("bold", false);
  if (r.size < 4 || r.size > 256 || r.outlineWidth < 0 || r.outlineWidth > 16) {
    fail(error, "size must be 4..256 and outlineWidth 0..16");
    return std::nullopt;
  }
  r.chars = eng::decodeUtf8(chars);
  // Sorting comes first because unique drops only equal neighbours: "baab" becomes "ab". The limit
  // below thus counts distinct characters.
  std::sort(r.chars.begin(), r.chars.end());
  r.chars.erase(std::unique(r.chars.begin(), r.chars.end()), r.chars.end());
  if (r.chars.empty() || r.chars.size() > kMaxChars) {
    fail(error, "chars must hold 1 to " + std::to_string(kMaxChars) + " characters");
    return std::nullopt;
  }
  if (!color.empty()) {
    auto c = parseColor(color);
    if (!c) {
      fail(error, "bad color");
      return std::nullopt;
    }
    r.color = *c;
  }
  if (!outline.empty()) {
    r.outline = parseColor(outline);
    if (!r.outline) {
      fail(error, "bad outline");
      return std::nullopt;
    }
  }
  return r;
}

bool buildBitmapFont(const BitmapFontRecipe& recipe, const std::filesystem::path& outRes, std::string* error) {
  eng::FontLibrary& fonts = eng::FontLibrary::instance();
  const std::string fontPath = fonts.resolveFontFile(recipe.font);
  if (fontPath.empty()) return fail(error, "no font to draw with");
  const int style = recipe.bold ? eng::kFontBold : eng::kFontNormal;
  TTF_Font* font = fonts.font(fontPath, recipe.size, style);
  // An outline needs both a colour and a width above 0; otherwise ow is 0 and every shift by it
  // below vanishes.
  const int ow = recipe.outline ? recipe.outlineWidth : 0;
  TTF_Font* outlined = ow > 0 ? fonts.font(fontPath, recipe.size, style, ow) : nullptr;
  if (!font || (ow > 0 && !outlined)) return fail(error, "font cannot be opened: " + fontPath);

  std::vector<Glyph> glyphs;
  for (char32_t c : recipe.chars) {
    const std::string text = utf8(c);
    int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
    // TTF_GlyphMetrics takes a 16-bit code, so a character above 0xFFFF is never known here and
    // later gets its picture's width as its advance.
    const bool known =
        c <= 0xFFFF && TTF_GlyphMetrics(font, static_cast<Uint16>(c), &minx, &maxx, &miny, &maxy, &advance) == 0;
    SDL_Surface* face = renderText(font, text, recipe.color);
    if (!face && known) {
      // A blank glyph (a space): nothing to draw, only its advance.
      face = SDL_CreateRGBSurfaceWithFormat(0, 1, TTF_FontHeight(font), 32, SDL_PIXELFORMAT_RGBA32);
      if (face) SDL_FillRect(face, nullptr, 0);
    }
    // A character that gives no picture is left out; the build fails only when none remains.
    if (!face) continue;
    if (!known) advance = face->w;
    Glyph g;
    g.id = c;
    g.advance = advance + ow;
    if (ow > 0) {
      // The outline picture lies underneath and the face goes on top, moved by ow right and down
      // because the outline reaches that far past the letter. When no outline picture can be made,
      // the bare face is kept.
      SDL_Surface* edge = renderText(outlined, text, *recipe.outline);
      if (edge) {
        // Blending lets the outline show through the face's transparent and partly covered pixels,
        // which a plain copy would overwrite.
        SDL_SetSurfaceBlendMode(face, SDL_BLENDMODE_BLEND);
        SDL_Rect at{ow, ow, face->w, face->h};
        SDL_BlitSurface(face, nullptr, edge, &at);
        SDL_FreeSurface(face);
        face = edge;
      }
    }
    g.picture = face;
    glyphs.push_back(g);
  }
  if (glyphs.empty()) return fail(error, "the font draws none of the characters");

  // Shelf packing into a fixed width.
  int x = kSpacing, y = kSpacing, shelf = 0, width = kPageWidth;
  // A picture 300 wide makes the page 304 wide, so the widest one still fits a shelf with its
  // margins.
  for (const Glyph& g : glyphs) width = std::max(width, g.picture->w + 2 * kSpacing);
  for (Glyph& g : glyphs) {
    // At width 256 with x at 200, a picture 54 wide ends at exactly 256 with its margin and stays;
    // one 55 wide opens a new shelf below the tallest picture of this one.
    if (x + g.picture->w + kSpacing > width) {
      x = kSpacing;
      y += shelf + kSpacing;
      shelf = 0;
    }
    g.x = x;
    g.y = y;
    x += g.picture->w + kSpacing;
    shelf = std::max(shelf, g.picture->h);
  }
  // Rounded up to a multiple of 4: y 2 and shelf 30 give 34 with the margin, and 37 / 4 * 4 = 36.
  const int height = (y + shelf + kSpacing + 3) / 4 * 4;
  SDL_Surface* page = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  if (!page) return fail(error, "no page surface");
  SDL_FillRect(page, nullptr, 0);
  for (const Glyph& g : glyphs) {
    // Copies colour and alpha unchanged. Blending onto the empty page would scale the colour of
    // partly covered pixels by their alpha and darken the edges.
    SDL_SetSurfaceBlendMode(g.picture, SDL_BLENDMODE_NONE);
    SDL_Rect at{g.x, g.y, g.picture->w, g.picture->h};
    SDL_BlitSurface(g.picture, nullptr, page, &at);
  }

  const std::filesystem::path base = outRes / recipe.output;
  std::error_code ec;
  std::filesystem::create_directories(base.parent_path(), ec);
  const std::filesystem::path png(base.string() + ".png");
  const std::filesystem::path fnt(base.string() + ".fnt");
  // A failed save is only remembered here and reported after the pictures are freed.
  const bool saved = IMG_SavePNG(page, png.c_str()) == 0;
  SDL_FreeSurface(page);
  // The outline adds ow above and below the line, and the base moves down by the upper one: height
  // 30, ascent 24 and ow 2 give lineHeight 34 and base 26.
  const int lineHeight = TTF_FontHeight(font) + 2 * ow;
  const int baseLine = TTF_FontAscent(font) + ow;
  std::ostringstream out;
  out << "info face=\"" << std::filesystem::path(fontPath).stem().string() << "\" size=" << recipe.size
      << " bold=" << (recipe.bold ? 1 : 0) << " italic=0 charset=\"\" unicode=1 stretchH=100 smooth=1 aa=1"
      << " padding=0,0,0,0 spacing=" << kSpacing << "," << kSpacing << "\n";
  out << "common lineHeight=" << lineHeight << " base=" << baseLine << " scaleW=" << width << " scaleH=" << height
      << " pages=1 packed=0\n";
  out << "page id=0 file=\"" << png.filename().string() << "\"\n";
  out << "chars count=" << glyphs.size() << "\n";
  for (const Glyph& g : glyphs) {
    out << "char id=" << static_cast<unsigned>(g.id) << " x=" << g.x << " y=" << g.y << " width=" << g.picture->w
        << " height=" << g.picture->h << " xoffset=0 yoffset=0 xadvance=" << g.advance << " page=0 chnl=15\n";
  }
  for (Glyph& g : glyphs) SDL_FreeSurface(g.picture);
  if (!saved) return fail(error, "cannot write " + png.string());
  std::ofstream file(fnt, std::ios::binary | std::ios::trunc);
  file << out.str();
  // A file that could not be opened leaves the stream failed through the write, so that case is
  // reported here too.
  if (!file) return fail(error, "cannot write " + fnt.string());
  std::printf("artgen: %s: %zu glyphs, %dx%d\n", fnt.c_str(), glyphs.size(), width, height);
  return true;
}

}  // namespace artgen
