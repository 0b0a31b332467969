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
// -90, 180; degrees clockwise), "textBold", "margin", "mirrorX" (the finished frame mirrored left to
// right: for a picture the client shows mirrored, so that on screen it reads the right way), and
// "shapes": a drawing over the frame's
// own box and under its text, a list of shapes in the frame's pixels (origin top left, y down),
// each drawn over the ones before it:
//   {"rect": [x, y, w, h], "radius", "fill", "outline", "outlineWidth"}
//   {"ellipse": [cx, cy, rx, ry], "fill", "outline", "outlineWidth"}
//   {"polygon": [[x, y], ...], "fill", "outline", "outlineWidth"}
//   {"line": [[x, y], ...], "color", "width", "arrow": head length (0: none; the head sits at
//    the last point)}
//   {"text": "...", "box": [x, y, w, h], "textColor", "textSize", "textBold", "textRotate"}
//   {"frame": "name", "box": [x, y, w, h]}: another frame or part drawn and fitted into the box
//    (a "%d" / "%02d" in the name takes the number of the frame being drawn, so a numbered entry
//    can draw the tile face of its own number)
// "shapes" may be a list reference ("@list"), so the frames of a numbered entry can each draw a
// picture of their own.
//
// "parts": entries written like frames that are not written out: pictures that frames of any
// recipe compose with "frame" shapes (a drawn tile, a coin, an arrow). A frame of any atlas can be
// composed the same way by its name.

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

struct Shape {
  enum class Kind { Rect, Ellipse, Polygon, Line, Text, Frame };
  Kind kind = Kind::Rect;
  float box[4] = {0, 0, 0, 0};                  // rect and text and frame: x, y, w, h; ellipse: cx, cy, rx, ry
  std::vector<std::pair<float, float>> points;  // polygon and line
  std::optional<Rgba> fill;
  std::optional<Rgba> outline;  // a line's colour
  float outlineWidth = 2.0f;    // a line's width
  float radius = 0.0f;
  float arrow = 0.0f;
  std::string text;  // the text, or the frame's name
  Rgba textColor{30, 30, 30, 255};
  int textSize = 24;
  int textRotate = 0;
  bool textBold = false;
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
  bool mirrorX = false;
  std::vector<Shape> shapes;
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
  // Pictures frames compose with "frame" shapes; never written out.
  std::vector<FrameRecipe> parts;
};

// Reads a recipe; nothing (and `error` set) when it is malformed.
std::optional<AtlasRecipe> parseRecipe(const std::string& json, std::string* error);
// "%d", "%0Nd" and "%%" filled with `number`; nothing for any other conversion.
std::optional<std::string> formatName(const std::string& pattern, int number);
std::optional<Rgba> parseColor(const std::string& text);

}  // namespace artgen
