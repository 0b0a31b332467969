/*
 * Turns the JSON text of a recipe into an AtlasRecipe. parseRecipe checks the top-level fields and
 * hands "frames" and "parts" to readEntries, which expands each entry into one FrameRecipe per
 * number. For each of these, applyLook runs on the named style first and on the entry second, so
 * the entry's own fields win; readShape reads the items of "shapes". The position within an
 * entry's numbers travels along to resolve "@list" references. The first failure reported ends the
 * whole parse, with its reason in `error`.
 */
#include "Recipe.h"

#include <cctype>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <string_view>

namespace artgen {
namespace {

using Json = nlohmann::json;

// Frames per recipe entry and in all are bounded: a typo in "to" must not draw a million frames.
constexpr int kMaxFramesPerEntry = 1000;
// Inclusive, and applied to width and height separately: 2048 passes, 2049 does not.
constexpr int kMaxFrameSide = 2048;

// Returning false lets a bool reader report and leave in one statement; callers that return an
// optional give back nullopt themselves. `error` may be null.
bool fail(std::string* error, const std::string& what) {
  if (error) *error = what;
  return false;
}

// Resolves "@list" references against the list item at `position`.
const Json* pick(const Json& value, const Json& lists, std::size_t position) {
  // Values that are not references come back unchanged. The result points into `value` or `lists`,
  // so both must outlive its use.
  if (!value.is_string()) return &value;
  const std::string& s = value.get_ref<const std::string&>();
  if (s.empty() || s.front() != '@') return &value;
  const auto list = lists.find(s.substr(1));
  // An unknown name, a list that is not an array, or one with too few items gives null, which
  // applyLook reports. The index is the place among the entry's numbers, not the number: with
  // numbers [5, 9], frame 9 takes item 1.
  if (list == lists.end() || !list->is_array() || position >= list->size()) return nullptr;
  return &(*list)[position];
}

// Shapes are bounded like frames: a recipe is data, and a runaway list must not hang the build.
constexpr std::size_t kMaxShapes = 400;
// Per polygon or line.
constexpr std::size_t kMaxPoints = 64;

// Demands exactly `count` numbers. On failure `out` may already be partly written, so the caller
// has to drop it.
bool readNumbers(const Json& v, float* out, std::size_t count) {
  if (!v.is_array() || v.size() != count) return false;
  for (std::size_t i = 0; i < count; ++i) {
    if (!v[i].is_number()) return false;
    out[i] = v[i].get<float>();
  }
  return true;
}

// `least` is 3 for polygons and 2 for lines; paintLine in the painter relies on the latter when it
// looks at the last two points.
bool readPoints(const Json& v, std::vector<std::pair<float, float>>& out, std::size_t least) {
  if (!v.is_array() || v.size() < least || v.size() > kMaxPoints) return false;
  for (const Json& p : v) {
    float xy[2];
    if (!readNumbers(p, xy, 2)) return false;
    out.emplace_back(xy[0], xy[1]);
  }
  return true;
}

bool readShapeColor(const Json& shape, const char* key, std::optional<Rgba>& out) {
  const auto it = shape.find(key);
  // A missing key is a success and leaves `out` as it was. A null is refused here, although
  // applyLook accepts it for a look's colours.
  if (it == shape.end()) return true;
  if (!it->is_string()) return false;
  out = parseColor(it->get<std::string>());
  return out.has_value();
}

// One shape; the frame's `number` (when `numbered`) fills a "%d" of a frame shape's name when the frame is numbered.
bool readShape(const Json& v, bool numbered, int number, Shape& shape, std::string* error) {
  if (!v.is_object()) return fail(error, "a shape is an object");
  bool ok = true;
  // The first key found in this order decides the kind; a shape with both "rect" and "text" is a
  // rectangle. Values inside a shape do not go through pick, so "@list" references are not
  // resolved here.
  if (v.contains("rect")) {
    shape.kind = Shape::Kind::Rect;
    ok = readNumbers(v["rect"], shape.box, 4);
  } else if (v.contains("ellipse")) {
    shape.kind = Shape::Kind::Ellipse;
    ok = readNumbers(v["ellipse"], shape.box, 4);
  } else if (v.contains("polygon")) {
    shape.kind = Shape::Kind::Polygon;
    ok = readPoints(v["polygon"], shape.points, 3);
  } else if (v.contains("line")) {
    shape.kind = Shape::Kind::Line;
    ok = readPoints(v["line"], shape.points, 2);
  } else if (v.contains("text")) {
    shape.kind = Shape::Kind::Text;
    // A missing "box" becomes a JSON null, which readNumbers refuses, so a text must state its
    // box.
    ok = v["text"].is_string() && readNumbers(v.value("box", Json()), shape.box, 4);
    if (ok) shape.text = v["text"].get<std::string>();
  } else if (v.contains("frame")) {
    shape.kind = Shape::Kind::Frame;
    ok = v["frame"].is_string() && readNumbers(v.value("box", Json()), shape.box, 4);
    if (ok) {
      const std::string name = v["frame"].get<std::string>();
      // In a numbered frame "arm_%d" becomes "arm_3" for number 3. In a frame without numbers the
      // name is kept as written, percent signs included. A pattern that formatName refuses makes
      // the geometry check below fail.
      const auto formatted =
          numbered && name.find('%') != std::string::npos ? formatName(name, number) : std::optional<std::string>(name);
      ok = formatted && !formatted->empty();
      if (ok) shape.text = *formatted;
    }
  } else {
    return fail(error, "a shape needs one of rect, ellipse, polygon, line, text, frame");
  }
  if (!ok) return fail(error, "a shape's geometry is malformed");
  // "color" writes the same field as "outline" and is read after it, so it wins when both are
  // given; this is how a line gets its colour under either key.
  if (!readShapeColor(v, "fill", shape.fill) || !readShapeColor(v, "outline", shape.outline) ||
      !readShapeColor(v, "color", shape.outline)) {
    return fail(error, "a shape's colour is malformed");
  }
  // Set before the width keys are read, so that an explicit width replaces this default.
  if (shape.kind == Shape::Kind::Line) shape.outlineWidth = 3.0f;
  // Both keys fill one field; "width" comes second and wins.
  for (const char* key : {"outlineWidth", "width"}) {
    if (v.contains(key)) {
      if (!v[key].is_number()) return fail(error, "a shape's width is not a number");
      shape.outlineWidth = v[key].get<float>();
    }
  }
  if (v.contains("radius")) {
    if (!v["radius"].is_number()) return fail(error, "a shape's radius is not a number");
    shape.radius = v["radius"].get<float>();
  }
  if (v.contains("arrow")) {
    if (!v["arrow"].is_number()) return fail(error, "a shape's arrow is not a number");
    shape.arrow = v["arrow"].get<float>();
  }
  if (v.contains("textColor")) {
    auto c = v["textColor"].is_string() ? parseColor(v["textColor"].get<std::string>()) : std::nullopt;
    if (!c) return fail(error, "a shape's text colour is malformed");
    shape.textColor = *c;
  }
  if (v.contains("textSize")) {
    if (!v["textSize"].is_number_integer()) return fail(error, "a shape's text size is not whole");
    shape.textSize = v["textSize"].get<int>();
  }
  if (v.contains("textRotate")) {
    // A turn that is not a whole number becomes 1, which the next check refuses, so both mistakes
    // share one message.
    shape.textRotate = v["textRotate"].is_number_integer() ? v["textRotate"].get<int>() : 1;
    if (shape.textRotate != 0 && shape.textRotate != 90 && shape.textRotate != -90 && shape.textRotate != 180) {
      return fail(error, "a shape's text turn is not a quarter turn");
    }
  }
  if (v.contains("textBold")) {
    if (!v["textBold"].is_boolean()) return fail(error, "a shape's textBold is not a boolean");
    shape.textBold = v["textBold"].get<bool>();
  }
  return true;
}

// Lays `fields` over `look`: a key that is present replaces its value, the others keep what an
// earlier call set. readEntries relies on this to put an entry on top of its style.
bool applyLook(const Json& fields, const Json& lists, std::size_t position, bool numbered, int number, Look& look,
               std::string* error) {
  for (const auto& [key, raw] : fields.items()) {
    // Lists hold one item per number: "fill": "@colors" gives the third number the third colour.
    const Json* v = pick(raw, lists, position);
    if (!v) return fail(error, "list reference of '" + key + "' has no item at position " + std::to_string(position));
    auto color = [&](std::optional<Rgba>& out) {
      // A null clears the colour, which lets an entry drop the fill or outline its style has set.
      if (v->is_null()) {
        out.reset();
        return true;
      }
      if (!v->is_string()) return false;
      out = parseColor(v->get<std::string>());
      return out.has_value();
    };
    bool ok = true;
    // In this chain a known key with a value of the wrong type fails its condition and falls
    // through to the last branch, where it is refused like an unknown key.
    if (key == "fill") {
      ok = color(look.fill);
    } else if (key == "outline") {
      ok = color(look.outline);
    } else if (key == "outlineWidth" && v->is_number()) {
      look.outlineWidth = v->get<float>();
    } else if (key == "radius" && v->is_number()) {
      look.radius = v->get<float>();
    } else if (key == "band" && v->is_object()) {
      // Starts from a fresh Band, so an entry's band replaces the style's as a whole: a side left
      // out becomes bottom, not the style's side.
      Band band;
      band.side = v->value("side", std::string("bottom"));
      band.size = v->value("size", 0);
      auto c = parseColor(v->value("color", std::string("#000000")));
      if (!c || (band.side != "bottom" && band.side != "top" && band.side != "left" && band.side != "right"))
        ok = false;
      if (c) band.color = *c;
      look.band = band;
    } else if (key == "text" && v->is_string()) {
      look.text = v->get<std::string>();
    } else if (key == "textColor" && v->is_string()) {
      auto c = parseColor(v->get<std::string>());
      ok = c.has_value();
      if (c) look.textColor = *c;
    } else if (key == "textSize" && v->is_number_integer()) {
      look.textSize = v->get<int>();
    } else if (key == "textRotate" && v->is_number_integer()) {
      look.textRotate = v->get<int>();
      // The painter takes other angles for a half turn, so they are stopped here.
      ok = look.textRotate == 0 || look.textRotate == 90 || look.textRotate == -90 || look.textRotate == 180;
    } else if (key == "textBold" && v->is_boolean()) {
      look.textBold = v->get<bool>();
    } else if (key == "margin" && v->is_number_integer()) {
      look.margin = v->get<int>();
    } else if (key == "mirrorX" && v->is_boolean()) {
      look.mirrorX = v->get<bool>();
    } else if (key == "shapes" && v->is_array()) {
      // A frame's shapes replace its style's.
      look.shapes.clear();
      if (v->size() > kMaxShapes) return fail(error, "too many shapes");
      for (const Json& item : *v) {
        Shape shape;
        // readShape has already written its reason, so this returns directly and keeps the more
        // exact message.
        if (!readShape(item, numbered, number, shape, error)) return false;
        look.shapes.push_back(std::move(shape));
      }
    } else if (key == "name" || key == "numbers" || key == "size" || key == "style") {
      // frame fields, not look fields
    } else {
      // Unknown keys are errors, so a misspelt field stops the parse instead of being ignored.
      ok = false;
    }
    if (!ok) return fail(error, "bad look field '" + key + "'");
  }
  return true;
}

// The entries of "frames" or "parts"; `folder` set checks the names of a folder's images.
bool readEntries(const Json& entries, const Json& lists, const Json& styles, const std::string& folder,
                 std::vector<FrameRecipe>& out, std::string* error) {
  for (const Json& entry : entries) {
    if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string()) {
      fail(error, "a frame without a name");
      return false;
    }
    const std::string pattern = entry["name"].get<std::string>();
    // A missing size becomes a JSON null and fails the array test below.
    const Json size = entry.value("size", Json());
    if (!size.is_array() || size.size() != 2 || !size[0].is_number_integer() || !size[1].is_number_integer()) {
      fail(error, "frame " + pattern + ": \"size\" must be [width, height]");
      return false;
    }
    const int w = size[0].get<int>(), h = size[1].get<int>();
    if (w <= 0 || h <= 0 || w > kMaxFrameSide || h > kMaxFrameSide) {
      fail(error, "frame " + pattern + ": size out of range");
      return false;
    }
    std::vector<int> numbers;
    const auto nums = entry.find("numbers");
    if (nums == entry.end()) {
      // An entry without numbers makes one frame. This 0 just gives the loop below its single
      // turn, at position 0; it does not enter the name.
      numbers.push_back(0);
    } else if (nums->is_array()) {
      for (const Json& n : *nums) {
        if (!n.is_number_integer()) {
          fail(error, "frame " + pattern + ": numbers must be whole");
          return false;
        }
        numbers.push_back(n.get<int>());
      }
    } else if (nums->is_object() && nums->value("from", Json()).is_number_integer() &&
               nums->value("to", Json()).is_number_integer()) {
      const int from = (*nums)["from"].get<int>(), to = (*nums)["to"].get<int>();
      // Both ends count, so the difference must stay below the limit: 1 to 1000 differs by 999 and
      // gives exactly 1000 frames.
      if (to < from || to - from >= kMaxFramesPerEntry) {
        fail(error, "frame " + pattern + ": bad number range");
        return false;
      }
      for (int n = from; n <= to; ++n) numbers.push_back(n);
    } else {
      fail(error, "frame " + pattern + ": bad \"numbers\"");
      return false;
    }
    // Bounds the array form, whose length has not been checked yet; a range has already passed its
    // own test.
    if (numbers.size() > static_cast<std::size_t>(kMaxFramesPerEntry)) {
      fail(error, "frame " + pattern + ": too many numbers");
      return false;
    }
    for (std::size_t position = 0; position < numbers.size(); ++position) {
      FrameRecipe frame;
      const bool numbered = nums != entry.end();
      const int number = numbers[position];
      // Without "numbers" the name is taken literally and may hold a bare percent sign. With them
      // it is a pattern: "walk_%02d" for number 4 gives "walk_04".
      auto name = nums == entry.end() ? std::optional<std::string>(pattern) : formatName(pattern, numbers[position]);
      if (!name || name->empty()) {
        fail(error, "frame " + pattern + ": the name pattern takes only %d, %0Nd and %%");
        return false;
      }
      // Only a folder recipe's frames become files of their own, so atlas frames and parts, which
      // come with an empty `folder`, may have names of other forms.
      if (!folder.empty()) {
        const auto ends = [&](std::string_view ext) {
          // The strict comparison refuses a name that is nothing but the extension. Case counts:
          // ".PNG" does not match.
          return name->size() > ext.size() && name->compare(name->size() - ext.size(), ext.size(), ext) == 0;
        };
        if (name->find("..") != std::string::npos || name->front() == '/' || !(ends(".png") || ends(".jpg"))) {
          fail(error, "image " + *name + ": a folder's image is named <safe path>.png or .jpg");
          return false;
        }
      }
      frame.name = *name;
      frame.width = w;
      frame.height = h;
      if (entry.contains("style")) {
        const auto style = styles.find(entry.value("style", std::string()));
        if (style == styles.end() || !style->is_object()) {
          fail(error, "frame " + pattern + ": unknown style");
          return false;
        }
        // The style goes first, with the same position and number, so its lists and frame names
        // vary per number too. Swapping the two calls would let the style override the entry.
        if (!applyLook(*style, lists, position, numbered, number, frame.look, error)) return false;
      }
      if (!applyLook(entry, lists, position, numbered, number, frame.look, error)) return false;
      // On a later failure the frames added so far stay in `out`; parseRecipe then discards the
      // whole recipe.
      out.push_back(std::move(frame));
    }
  }
  return true;
}

}  // namespace

// Accepts a '#' followed by six or eight hex digits in either case; other input gives nullopt.
std::optional<Rgba> parseColor(const std::string& text) {
  if (text.size() != 7 && text.size() != 9) return std::nullopt;
  if (text[0] != '#') return std::nullopt;
  // The fourth value is alpha and stays opaque when the text has six digits.
  unsigned v[4] = {0, 0, 0, 255};
  // i steps through the digit pairs, whose first digit sits at i + 1, and i / 2 is the channel.
  // "#ff8000" runs with i = 0, 2, 4 and gives 255, 128, 0 and alpha 255.
  for (std::size_t i = 0; i + 1 < text.size(); i += 2) {
    unsigned byte = 0;
    for (std::size_t j = 1 + i; j < 3 + i; ++j) {
      const char c = static_cast<char>(std::tolower(static_cast<unsigned char>(text[j])));
      if (c >= '0' && c <= '9') {
        byte = byte * 16 + static_cast<unsigned>(c - '0');
      } else if (c >= 'a' && c <= 'f') {
        byte = byte * 16 + static_cast<unsigned>(c - 'a' + 10);
      } else {
        return std::nullopt;
      }
    }
    v[i / 2] = byte;
  }
  return Rgba{static_cast<std::uint8_t>(v[0]), static_cast<std::uint8_t>(v[1]), static_cast<std::uint8_t>(v[2]),
              static_cast<std::uint8_t>(v[3])};
}

// Expands %d, %Nd, %0Nd and %%, and gives nullopt for other uses of '%'. A pattern may hold
// several numbers, each replaced by the same value, or none, in which case each frame gets the
// same name.
std::optional<std::string> formatName(const std::string& pattern, int number) {
  std::string out;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] != '%') {
      out.push_back(pattern[i]);
      continue;
    }
    // A '%' at the very end has nothing to follow it and is refused.
    if (++i >= pattern.size()) return std::nullopt;
    if (pattern[i] == '%') {
      out.push_back('%');
      continue;
    }
    int width = 0;
    bool zero = false;
    // A leading 0 chooses zeros over spaces as padding: number 7 gives "007" for "%03d" and "  7"
    // for "%3d".
    if (pattern[i] == '0') {
      zero = true;
      ++i;
    }
    while (i < pattern.size() && std::isdigit(static_cast<unsigned char>(pattern[i]))) {
      width = width * 10 + (pattern[i] - '0');
      // Testing after each digit limits the width to 9 and stops long digit runs before the int
      // can overflow.
      if (width > 9) return std::nullopt;
      ++i;
    }
    if (i >= pattern.size() || pattern[i] != 'd') return std::nullopt;
    // The width is a minimum: 1234 under "%02d" stays "1234".
    std::string digits = std::to_string(number);
    while (static_cast<int>(digits.size()) < width) digits.insert(digits.begin(), zero ? '0' : ' ');
    out += digits;
  }
  return out;
}

std::optional<AtlasRecipe> parseRecipe(const std::string& text, std::string* error) {
  // The false turns parse exceptions off; malformed text yields a discarded value, tested next.
  const Json doc = Json::parse(text, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) {
    fail(error, "not a JSON object");
    return std::nullopt;
  }
  AtlasRecipe recipe;
  recipe.atlas = doc.value("atlas", std::string());
  recipe.folder = doc.value("folder", std::string());
  recipe.descriptionExtension = doc.value("description", std::string(".json"));
  recipe.font = doc.value("font", std::string("fonts/font_use.ttf"));
  const auto safe = [](const std::string& path) {
    return !path.empty() && path.find("..") == std::string::npos && path.front() != '/';
  };
  // With neither output named, the recipe supplies parts alone, and the checks below follow a
  // different course for it.
  const bool library = recipe.atlas.empty() && recipe.folder.empty();
  // Refuses both outputs at once, and an output path that starts with '/' or contains "..".
  if ((!recipe.atlas.empty() && !recipe.folder.empty()) ||
      (!library && !safe(recipe.atlas.empty() ? recipe.folder : recipe.atlas))) {
    fail(error, "a recipe needs one safe \"atlas\" or \"folder\"");
    return std::nullopt;
  }
  // Empty objects stand in when a recipe has no lists or styles, so later lookups simply find
  // nothing.
  const Json lists = doc.value("lists", Json::object());
  const Json styles = doc.value("styles", Json::object());
  const auto frames = doc.find("frames");
  const auto parts = doc.find("parts");
  // A recipe without an output is a library of parts for the others.
  if (library && (parts == doc.end() || (frames != doc.end() && !(frames->is_array() && frames->empty())))) {
    fail(error, "a recipe needs one safe \"atlas\" or \"folder\" (or only \"parts\")");
    return std::nullopt;
  }
  // A recipe with an output must have the "frames" array, though it may be empty.
  if (!library && (frames == doc.end() || !frames->is_array())) {
    fail(error, "missing \"frames\"");
    return std::nullopt;
  }
  // The end test still matters: a library of parts may come without "frames". Passing the folder
  // switches on the image name checks.
  if (frames != doc.end() && !readEntries(*frames, lists, styles, recipe.folder, recipe.frames, error))
    return std::nullopt;
  if (parts != doc.end() && (!parts->is_array() || !readEntries(*parts, lists, styles, {}, recipe.parts, error))) {
    // When "parts" is an array, readEntries has already given the reason, which must not be
    // overwritten.
    if (!parts->is_array()) fail(error, "\"parts\" is a list of frames");
    return std::nullopt;
  }
  return recipe;
}

}  // namespace artgen
