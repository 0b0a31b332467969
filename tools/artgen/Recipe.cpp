#include "Recipe.h"

#include <nlohmann/json.hpp>

#include <cctype>
#include <cstdio>
#include <string_view>

namespace artgen {
namespace {

using Json = nlohmann::json;

// Frames per recipe entry and in all are bounded: a typo in "to" must not draw a million frames.
constexpr int kMaxFramesPerEntry = 1000;
constexpr int kMaxFrameSide = 2048;

bool fail(std::string* error, const std::string& what) {
  if (error) *error = what;
  return false;
}

// Resolves "@list" references against the list item at `position`.
const Json* pick(const Json& value, const Json& lists, std::size_t position) {
  if (!value.is_string()) return &value;
  const std::string& s = value.get_ref<const std::string&>();
  if (s.empty() || s.front() != '@') return &value;
  const auto list = lists.find(s.substr(1));
  if (list == lists.end() || !list->is_array() || position >= list->size()) return nullptr;
  return &(*list)[position];
}

bool applyLook(const Json& fields, const Json& lists, std::size_t position, Look& look, std::string* error) {
  for (const auto& [key, raw] : fields.items()) {
    const Json* v = pick(raw, lists, position);
    if (!v) return fail(error, "list reference of '" + key + "' has no item at position " + std::to_string(position));
    auto color = [&](std::optional<Rgba>& out) {
      if (v->is_null()) {
        out.reset();
        return true;
      }
      if (!v->is_string()) return false;
      out = parseColor(v->get<std::string>());
      return out.has_value();
    };
    bool ok = true;
    if (key == "fill") {
      ok = color(look.fill);
    } else if (key == "outline") {
      ok = color(look.outline);
    } else if (key == "outlineWidth" && v->is_number()) {
      look.outlineWidth = v->get<float>();
    } else if (key == "radius" && v->is_number()) {
      look.radius = v->get<float>();
    } else if (key == "band" && v->is_object()) {
      Band band;
      band.side = v->value("side", std::string("bottom"));
      band.size = v->value("size", 0);
      auto c = parseColor(v->value("color", std::string("#000000")));
      if (!c || (band.side != "bottom" && band.side != "top" && band.side != "left" && band.side != "right")) ok = false;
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
      ok = look.textRotate == 0 || look.textRotate == 90 || look.textRotate == -90 || look.textRotate == 180;
    } else if (key == "textBold" && v->is_boolean()) {
      look.textBold = v->get<bool>();
    } else if (key == "margin" && v->is_number_integer()) {
      look.margin = v->get<int>();
    } else if (key == "name" || key == "numbers" || key == "size" || key == "style") {
      // frame fields, not look fields
    } else {
      ok = false;
    }
    if (!ok) return fail(error, "bad look field '" + key + "'");
  }
  return true;
}

}  // namespace

std::optional<Rgba> parseColor(const std::string& text) {
  if (text.size() != 7 && text.size() != 9) return std::nullopt;
  if (text[0] != '#') return std::nullopt;
  unsigned v[4] = {0, 0, 0, 255};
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

std::optional<std::string> formatName(const std::string& pattern, int number) {
  std::string out;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] != '%') {
      out.push_back(pattern[i]);
      continue;
    }
    if (++i >= pattern.size()) return std::nullopt;
    if (pattern[i] == '%') {
      out.push_back('%');
      continue;
    }
    int width = 0;
    bool zero = false;
    if (pattern[i] == '0') {
      zero = true;
      ++i;
    }
    while (i < pattern.size() && std::isdigit(static_cast<unsigned char>(pattern[i]))) {
      width = width * 10 + (pattern[i] - '0');
      if (width > 9) return std::nullopt;
      ++i;
    }
    if (i >= pattern.size() || pattern[i] != 'd') return std::nullopt;
    std::string digits = std::to_string(number);
    while (static_cast<int>(digits.size()) < width) digits.insert(digits.begin(), zero ? '0' : ' ');
    out += digits;
  }
  return out;
}

std::optional<AtlasRecipe> parseRecipe(const std::string& text, std::string* error) {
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
  if (recipe.atlas.empty() == recipe.folder.empty() || !safe(recipe.atlas.empty() ? recipe.folder : recipe.atlas)) {
    fail(error, "a recipe needs one safe \"atlas\" or \"folder\"");
    return std::nullopt;
  }
  const Json lists = doc.value("lists", Json::object());
  const Json styles = doc.value("styles", Json::object());
  const auto frames = doc.find("frames");
  if (frames == doc.end() || !frames->is_array()) {
    fail(error, "missing \"frames\"");
    return std::nullopt;
  }
  for (const Json& entry : *frames) {
    if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string()) {
      fail(error, "a frame without a name");
      return std::nullopt;
    }
    const std::string pattern = entry["name"].get<std::string>();
    const Json size = entry.value("size", Json());
    if (!size.is_array() || size.size() != 2 || !size[0].is_number_integer() || !size[1].is_number_integer()) {
      fail(error, "frame " + pattern + ": \"size\" must be [width, height]");
      return std::nullopt;
    }
    const int w = size[0].get<int>(), h = size[1].get<int>();
    if (w <= 0 || h <= 0 || w > kMaxFrameSide || h > kMaxFrameSide) {
      fail(error, "frame " + pattern + ": size out of range");
      return std::nullopt;
    }
    std::vector<int> numbers;
    const auto nums = entry.find("numbers");
    if (nums == entry.end()) {
      numbers.push_back(0);
    } else if (nums->is_array()) {
      for (const Json& n : *nums) {
        if (!n.is_number_integer()) {
          fail(error, "frame " + pattern + ": numbers must be whole");
          return std::nullopt;
        }
        numbers.push_back(n.get<int>());
      }
    } else if (nums->is_object() && nums->value("from", Json()).is_number_integer() &&
               nums->value("to", Json()).is_number_integer()) {
      const int from = (*nums)["from"].get<int>(), to = (*nums)["to"].get<int>();
      if (to < from || to - from >= kMaxFramesPerEntry) {
        fail(error, "frame " + pattern + ": bad number range");
        return std::nullopt;
      }
      for (int n = from; n <= to; ++n) numbers.push_back(n);
    } else {
      fail(error, "frame " + pattern + ": bad \"numbers\"");
      return std::nullopt;
    }
    if (numbers.size() > static_cast<std::size_t>(kMaxFramesPerEntry)) {
      fail(error, "frame " + pattern + ": too many numbers");
      return std::nullopt;
    }
    for (std::size_t position = 0; position < numbers.size(); ++position) {
      FrameRecipe frame;
      auto name = nums == entry.end() ? std::optional<std::string>(pattern) : formatName(pattern, numbers[position]);
      if (!name || name->empty()) {
        fail(error, "frame " + pattern + ": the name pattern takes only %d, %0Nd and %%");
        return std::nullopt;
      }
      if (!recipe.folder.empty()) {
        const auto ends = [&](std::string_view ext) {
          return name->size() > ext.size() && name->compare(name->size() - ext.size(), ext.size(), ext) == 0;
        };
        if (name->find("..") != std::string::npos || name->front() == '/' || !(ends(".png") || ends(".jpg"))) {
          fail(error, "image " + *name + ": a folder's image is named <safe path>.png or .jpg");
          return std::nullopt;
        }
      }
      frame.name = *name;
      frame.width = w;
      frame.height = h;
      if (entry.contains("style")) {
        const auto style = styles.find(entry.value("style", std::string()));
        if (style == styles.end() || !style->is_object()) {
          fail(error, "frame " + pattern + ": unknown style");
          return std::nullopt;
        }
        if (!applyLook(*style, lists, position, frame.look, error)) return std::nullopt;
      }
      if (!applyLook(entry, lists, position, frame.look, error)) return std::nullopt;
      recipe.frames.push_back(std::move(frame));
    }
  }
  return recipe;
}

}  // namespace artgen
