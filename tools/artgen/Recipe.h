#pragma once
// Atlas recipes: which frames an atlas holds, their exact sizes and the look drawn for each.
//
// A recipe (res/art/*.json):
//   { "atlas": "texture/majiang",            output files below the resource folder
//     "description": ".plist",               extension of the frame description (default .json)
//     "font": "fonts/font_use.ttf",          font for texts (default: that file, else the system
//                                            CJK font)
//     "lists":  { "name": [ ... ] },         values that frames pick by position ("@name")
//     "styles": { "name": { look fields } }, looks that frames start from ("style")
//     "frames": [ { "name": "majiang_bg_%02d_0.png", "numbers": [1, 2] or {"from": 1, "to": 9},
//                   "size": [80, 106], "style": "...", look fields... } ] }
// Several recipe files may name the same atlas: their frames are drawn into one texture (a frame
// name may appear only once per atlas), so each screen keeps the frames it asks for in a recipe of
// its own. A recipe with "folder" instead of "atlas" writes every frame as a file of its own,
// "folder/name" (the name ends in .png or .jpg), for the images views load by file name.
//
// A frame entry with "numbers" makes one frame per number; "%d" / "%02d" in the name take the
// number, and a look field written "@list" takes the list's item at the number's position.
//
// Look fields: "fill", "outline" (colours "#rrggbb" or "#rrggbbaa", absent = none),
// "outlineWidth", "radius", "band": {"side": "bottom|top|left|right", "size", "color"},
// "text", "textColor", "textSize" (largest size; texts shrink to fit), "textRotate" (0, 90,
// -90, 180; degrees clockwise), "textBold", "margin".

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace artgen {

struct Rgba {
  std::uint8_t r = 0, g = 0, b = 0, a = 255;
};

struct Band {
  std::string side = "bottom";
  int size = 0;
  Rgba color;
};

struct Look {
  std::optional<Rgba> fill;
  std::optional<Rgba> outline;
  float outlineWidth = 2.0f;
  float radius = 0.0f;
  std::optional<Band> band;
  std::string text;
  Rgba textColor{30, 30, 30, 255};
  int textSize = 32;
  int textRotate = 0;
  bool textBold = false;
  int margin = 4;
};

struct FrameRecipe {
  std::string name;
  int width = 0;
  int height = 0;
  Look look;
};

struct AtlasRecipe {
  std::string atlas;
  // Set instead of `atlas`: every frame is written as its own image file below this folder.
  std::string folder;
  std::string descriptionExtension = ".json";
  std::string font;
  std::vector<FrameRecipe> frames;
};

// Reads a recipe; nothing (and `error` set) when it is malformed.
std::optional<AtlasRecipe> parseRecipe(const std::string& json, std::string* error);
// "%d", "%0Nd" and "%%" filled with `number`; nothing for any other conversion.
std::optional<std::string> formatName(const std::string& pattern, int number);
std::optional<Rgba> parseColor(const std::string& text);

}  // namespace artgen
