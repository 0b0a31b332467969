#pragma once
// Bitmap fonts in the AngelCode text format (".fnt"): a "common" line with the line height and
// base, one "page" line per picture file (named relative to the .fnt file), one "char" line per
// glyph (id, x, y, width, height, xoffset, yoffset, xadvance, page) and optional "kerning" lines
// (first, second, amount). Values are key=value pairs; texts may be quoted.
//
// A description that cannot be read is refused whole (logged): missing common line or pages,
// glyphs outside their page, negative sizes, more than kMaxBitmapGlyphs glyphs.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Utf8.h"

namespace eng {

class Texture;

inline constexpr std::size_t kMaxBitmapGlyphs = 65536;

struct BitmapGlyph {
  Rect rect;  // pixels of its page, origin top left
  float xOffset = 0.0f;
  float yOffset = 0.0f;
  float xAdvance = 0.0f;
  int page = 0;
};

struct BitmapFontDescription {
  float lineHeight = 0.0f;
  float base = 0.0f;
  std::vector<std::string> pages;  // file names as written, by page id
  std::unordered_map<char32_t, BitmapGlyph> glyphs;
  std::map<std::pair<char32_t, char32_t>, float> kernings;
};

// Parses a description; nothing (and `error` set) when it is malformed.
std::optional<BitmapFontDescription> parseBitmapFont(const std::string& text, std::string* error = nullptr);

class BitmapFont {
 public:
  // The font of a .fnt file found through the search paths with its page pictures loaded; null
  // (logged once) when it is missing or malformed. Fonts are kept for the engine's run.
  static std::shared_ptr<BitmapFont> load(const std::string& file);
  // Drops every kept font (the director's shutdown drops the textures under them).
  static void purgeCache();

  const BitmapFontDescription& description() const { return description_; }
  const BitmapGlyph* glyph(char32_t c) const;
  float kerning(char32_t first, char32_t second) const;
  const std::shared_ptr<Texture>& page(int id) const;
  float getLineHeight() const { return description_.lineHeight; }
  const std::string& getFile() const { return file_; }

 private:
  std::string file_;
  BitmapFontDescription description_;
  std::vector<std::shared_ptr<Texture>> pages_;
};

}  // namespace eng
