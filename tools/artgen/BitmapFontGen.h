#pragma once
// Bitmap-font recipes: a TrueType font drawn into a glyph page and written as an AngelCode text
// font (".fnt") with its picture.
//
// A recipe (res/art/*.json):
//   { "bitmapFont": "fonts/white_num_s",      output files below the resource folder (.fnt, .png)
//     "font": "fonts/font_use.ttf",           font to draw with (default: that file, else the
//                                             system CJK font)
//     "size": 26,                             pixel size
//     "chars": "0123456789+-",                the characters (UTF-8)
//     "color": "#ffffff", "outline": "#000000aa", "outlineWidth": 2, "bold": true }

#include <filesystem>
#include <optional>
#include <string>

#include "Recipe.h"

namespace artgen {

struct BitmapFontRecipe {
  std::string output;
  std::string font;
  int size = 24;
  std::u32string chars;
  Rgba color{255, 255, 255, 255};
  std::optional<Rgba> outline;
  int outlineWidth = 0;
  bool bold = false;
};

// Whether a recipe text describes a bitmap font (has "bitmapFont").
bool isBitmapFontRecipe(const std::string& json);
std::optional<BitmapFontRecipe> parseBitmapFontRecipe(const std::string& json, std::string* error);
// Draws and writes the font below `outRes`; false (reason in `error`) on failure.
bool buildBitmapFont(const BitmapFontRecipe& recipe, const std::filesystem::path& outRes, std::string* error);

}  // namespace artgen
