/*
 * Builds a node tree, and optionally its timeline, from a JSON layout. loadFromString checks the
 * size, nesting and header, loads the atlases, lets Builder create the nodes recursively, and then
 * has timelineOf bind tracks to nodes found by name. The small readers at the top fetch one field
 * each and report a bad one through refuse, which throws to the single catch in loadFromString.
 * The caller therefore gets either the complete tree or an empty node with the reason, and a
 * layout with one bad field is not shown in part.
 */
#include "engine/layout/Layout.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/Director.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/files/PropertyList.h"
#include "engine/nodes/BitmapLabel.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/Sprite.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/SpriteFrame.h"
#include "engine/text/BitmapFont.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ProgressBar.h"
#include "engine/widgets/TextField.h"

namespace eng {
namespace {

using json = nlohmann::json;

// Raised inside the builder; caught once at the top so nothing half-built escapes.
struct LayoutError {
  std::string why;
};

[[noreturn]] void refuse(const std::string& why) { throw LayoutError{why}; }

std::string where(const std::string& path, const std::string& key) { return path + "." + key; }

// A missing field gives the fallback, but a present field of the wrong kind is refused rather than
// replaced by it.
float num(const json& node, const char* key, float fallback, const std::string& path) {
  auto it = node.find(key);
  if (it == node.end()) return fallback;
  if (!it->is_number()) refuse(where(path, key) + " is not a number");
  const float v = it->get<float>();
  // JSON has no infinity, but a number such as 1e300 can become one when it is narrowed to float.
  if (!std::isfinite(v)) refuse(where(path, key) + " is not finite");
  return v;
}

// Takes the JSON values true and false only; 0 and 1 are refused.
bool flag(const json& node, const char* key, bool fallback, const std::string& path) {
  auto it = node.find(key);
  if (it == node.end()) return fallback;
  if (!it->is_boolean()) refuse(where(path, key) + " is not true or false");
  return it->get<bool>();
}

std::string text(const json& node, const char* key, const std::string& path, std::string fallback = {}) {
  auto it = node.find(key);
  if (it == node.end()) return fallback;
  if (!it->is_string()) refuse(where(path, key) + " is not a text");
  return it->get<std::string>();
}

// An empty result means the field is absent, since a malformed one throws. Callers that have
// already checked the key may therefore use the result directly.
std::optional<Vec2> pair(const json& node, const char* key, const std::string& path) {
  auto it = node.find(key);
  if (it == node.end()) return std::nullopt;
  if (!it->is_array() || it->size() != 2 || !(*it)[0].is_number() || !(*it)[1].is_number()) {
    refuse(where(path, key) + " is not a pair of numbers");
  }
  const Vec2 v{(*it)[0].get<float>(), (*it)[1].get<float>()};
  if (!std::isfinite(v.x) || !std::isfinite(v.y)) refuse(where(path, key) + " is not finite");
  return v;
}

std::optional<Rect> rect(const json& node, const char* key, const std::string& path) {
  auto it = node.find(key);
  if (it == node.end()) return std::nullopt;
  if (!it->is_array() || it->size() != 4) refuse(where(path, key) + " is not four numbers");
  float v[4];
  for (std::size_t i = 0; i < 4; ++i) {
    if (!(*it)[i].is_number()) refuse(where(path, key) + " is not four numbers");
    v[i] = (*it)[i].get<float>();
    if (!std::isfinite(v[i])) refuse(where(path, key) + " is not finite");
  }
  // Only the width and height are limited; the origin may be negative.
  if (v[2] < 0.0f || v[3] < 0.0f) refuse(where(path, key) + " has a negative size");
  return Rect{v[0], v[1], v[2], v[3]};
}

// "#ff8000" gives 255, 128, 0 with alpha 255, and "#ff800080" is the same colour with alpha 128.
// The size is checked first because hex reads two characters at fixed places.
std::optional<Color4B> parseColor(const std::string& s) {
  if ((s.size() != 7 && s.size() != 9) || s[0] != '#') return std::nullopt;
  auto hex = [&](std::size_t i) -> int {
    int v = 0;
    for (std::size_t k = i; k < i + 2; ++k) {
      const char c = s[k];
      // Each digit shifts the earlier one up by four bits: "80" gives 8, then 8 * 16 + 0 = 128. A
      // character that is no hex digit gives -1, which no valid pair can produce.
      v <<= 4;
      if (c >= '0' && c <= '9') v |= c - '0';
      else if (c >= 'a' && c <= 'f') v |= c - 'a' + 10;
      else if (c >= 'A' && c <= 'F') v |= c - 'A' + 10;
      else return -1;
    }
    return v;
  };
  const int r = hex(1), g = hex(3), b = hex(5), a = s.size() == 9 ? hex(7) : 255;
  if (r < 0 || g < 0 || b < 0 || a < 0) return std::nullopt;
  return Color4B{static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g), static_cast<std::uint8_t>(b),
                 static_cast<std::uint8_t>(a)};
}

std::optional<Color4B> color(const json& node, const char* key, const std::string& path) {
  auto it = node.find(key);
  if (it == node.end()) return std::nullopt;
  if (!it->is_string()) refuse(where(path, key) + " is not a colour text");
  auto c = parseColor(it->get<std::string>());
  if (!c) refuse(where(path, key) + " is not \"#rrggbb\" or \"#rrggbbaa\"");
  return c;
}

// An empty text is what text() returns for an absent field, so it selects the default.
TextHAlignment hAlign(const std::string& s, const std::string& path) {
  if (s.empty() || s == "left") return TextHAlignment::Left;
  if (s == "center") return TextHAlignment::Center;
  if (s == "right") return TextHAlignment::Right;
  refuse(path + ".align is not left, center or right");
}

TextVAlignment vAlign(const std::string& s, const std::string& path) {
  if (s.empty() || s == "top") return TextVAlignment::Top;
  if (s == "center") return TextVAlignment::Center;
  if (s == "bottom") return TextVAlignment::Bottom;
  refuse(path + ".valign is not top, center or bottom");
}

// A picture must exist before anything is built from it.
void requirePicture(const std::string& source, const std::string& path, bool optional = false) {
  // Optional covers only a name left out; a name that is given must exist either way.
  if (source.empty()) {
    if (optional) return;
    refuse(path + " names no picture");
  }
  Director& director = Director::instance();
  if (source.front() == '#') {
    // "#coin.png" is looked up as "coin.png" among the loaded sprite frames, so the atlas holding
    // it must be in the cache already. Before the director has started, frame names are refused
    // without touching the cache.
    if (!director.isStarted() || !director.spriteFrameCache().getSpriteFrameByName(source.substr(1))) {
      refuse(path + " names the missing frame " + source);
    }
    return;
  }
  if (!FileUtils::instance().isFileExist(source)) refuse(path + " names the missing picture " + source);
}

// One list for the node types together. A misspelt field is refused, but a field that belongs to
// another type, such as "fnt" on a Sprite, passes and is ignored. A new field must be added here,
// or layouts that use it are refused.
const std::set<std::string, std::less<>>& knownKeys() {
  static const std::set<std::string, std::less<>> keys = {"type",        "name",        "tag",
                                                          "position",    "anchor",      "size",
                                                          "scale",       "rotation",    "z",
                                                          "visible",     "opacity",     "color",
                                                          "flipX",       "flipY",       "children",
                                                          "image",       "capInsets",   "text",
                                                          "font",        "fontSize",    "textColor",
                                                          "align",       "valign",      "outline",
                                                          "fnt",         "normal",      "pressed",
                                                          "disabled",    "scale9",      "title",
                                                          "titleFont",   "titleSize",   "titleColor",
                                                          "enabled",     "zoomOnPress", "swallowTouches",
                                                          "placeholder", "maxLength",   "placeholderColor",
                                                          "percent",     "direction",   "file"};
  return keys;
}

class Builder {
 public:
  // Builds one node and, through recursion, its children. The type's own fields are handled first
  // in make; the fields common to all types are applied to the result, and the children are added
  // last.
  std::shared_ptr<Node> node(const json& desc, const std::string& path, int depth) {
    if (depth > kMaxLayoutDepth) refuse(path + ": nested too deeply");
    // Counts over the whole tree, not per parent, and before anything is built, so a wide layout
    // is stopped as early as a deep one.
    if (++count_ > kMaxLayoutNodes) refuse("more than " + std::to_string(kMaxLayoutNodes) + " nodes");
    if (!desc.is_object()) refuse(path + " is not an object");
    for (auto it = desc.begin(); it != desc.end(); ++it) {
      if (!knownKeys().contains(it.key())) refuse(where(path, it.key()) + " is not a known field");
    }
    const std::string type = text(desc, "type", path);
    // Presence is kept apart from the value: without the field, types such as Sprite and Button
    // keep the size they were created with, while [0, 0] is applied as given.
    const std::optional<Vec2> sizeField = pair(desc, "size", path);
    if (sizeField && (sizeField->x < 0.0f || sizeField->y < 0.0f)) refuse(path + ".size is negative");
    const Size size = sizeField ? Size{sizeField->x, sizeField->y} : Size{};
    std::shared_ptr<Node> n = make(type, desc, path, sizeField.has_value(), size);

    n->setName(text(desc, "name", path));
    // The default is the tag the new node already has. The value passes through a float, where
    // whole numbers are exact up to 16777216.
    n->setTag(static_cast<int>(num(desc, "tag", static_cast<float>(n->getTag()), path)));
    if (auto p = pair(desc, "position", path)) n->setPosition(*p);
    if (auto a = pair(desc, "anchor", path)) n->setAnchorPoint(*a);
    // Either one number for both axes or a pair. Since the key is present here, pair returns a
    // value or refuses it.
    if (auto it = desc.find("scale"); it != desc.end()) {
      if (it->is_number()) {
        n->setScale(num(desc, "scale", 1.0f, path));
      } else if (auto s = pair(desc, "scale", path)) {
        n->setScale(s->x, s->y);
      }
    }
    n->setRotation(num(desc, "rotation", 0.0f, path));
    n->setVisible(flag(desc, "visible", true, path));
    const float opacity = num(desc, "opacity", 255.0f, path);
    // Checked before the cast, because a value outside the range would not fit in eight bits. A
    // fraction is rounded: 127.5 becomes 128.
    if (opacity < 0.0f || opacity > 255.0f) refuse(path + ".opacity is outside 0..255");
    n->setOpacity(static_cast<std::uint8_t>(std::lround(opacity)));
    // The alpha of "#rrggbbaa" is dropped here; transparency comes from the opacity field.
    if (auto c = color(desc, "color", path)) n->setColor({c->r, c->g, c->b});
    // The result is discarded on purpose. For the root this is the one use of z, since nothing in
    // the loader adds the root to a parent.
    num(desc, "z", 0.0f, path);  // checked here, applied by the parent

    if (auto it = desc.find("children"); it != desc.end()) {
      if (!it->is_array()) refuse(path + ".children is not a list");
      for (std::size_t i = 0; i < it->size(); ++i) {
        const json& child = (*it)[i];
        const std::string childPath = path + ".children[" + std::to_string(i) + "]";
        // The child is complete, with its own children, before it is attached. node() has refused
        // anything but an object by then, so z can be read afterwards.
        auto built = node(child, childPath, depth + 1);
        // A fractional z is cut towards zero: 1.9 becomes 1.
        const int childZ = child.is_object() ? static_cast<int>(num(child, "z", 0.0f, childPath)) : 0;
        n->addChild(built, childZ);
      }
    }
    return n;
  }

 private:
  // Creates the object for one type and applies the fields special to it. Pictures are checked
  // before creation, so a missing one is reported with its path in the layout. A new type needs a
  // branch here and its fields in knownKeys().
  std::shared_ptr<Node> make(const std::string& type, const json& d, const std::string& path, bool hasSize, Size size) {
    if (type == "Node") {
      auto n = Node::create();
      n->setContentSize(size);
      return n;
    }
    if (type == "Sprite") {
      const std::string image = text(d, "image", path);
      requirePicture(image, path + ".image");
      auto s = Sprite::create(image);
      if (hasSize) s->setContentSize(size);
      s->setFlippedX(flag(d, "flipX", false, path));
      s->setFlippedY(flag(d, "flipY", false, path));
      return s;
    }
    if (type == "Scale9") {
      const std::string image = text(d, "image", path);
      requirePicture(image, path + ".image");
      auto s = Scale9Sprite::create(image, rect(d, "capInsets", path).value_or(Rect{}));
      if (hasSize) s->setPreferredSize(size);
      s->setFlippedX(flag(d, "flipX", false, path));
      s->setFlippedY(flag(d, "flipY", false, path));
      return s;
    }
    if (type == "Label") {
      // The font size has to be above zero, while an absent one takes kDefaultFontSize.
      const float fontSize = num(d, "fontSize", kDefaultFontSize, path);
      if (fontSize <= 0.0f) refuse(path + ".fontSize is not above 0");
      auto l = Label::createWithTTF(text(d, "text", path), text(d, "font", path), fontSize, hasSize ? size : Size{},
                                    hAlign(text(d, "align", path), path), vAlign(text(d, "valign", path), path));
      if (auto c = color(d, "textColor", path)) l->setTextColor(*c);
      // An outline object turns the outline on even when it is empty: it then has width 1 in
      // opaque black. The width is cut to a whole number, so 1.8 gives 1. Its fields are not
      // compared with knownKeys().
      if (auto it = d.find("outline"); it != d.end()) {
        if (!it->is_object()) refuse(path + ".outline is not an object");
        const std::string o = path + ".outline";
        const float width = num(*it, "width", 1.0f, o);
        if (width < 0.0f) refuse(o + ".width is negative");
        l->enableOutline(color(*it, "color", o).value_or(Color4B{0, 0, 0, 255}), static_cast<int>(width));
      }
      return l;
    }
    if (type == "BitmapLabel") {
      const std::string fnt = text(d, "fnt", path);
      // Loaded here to test the font before the label is created from it.
      if (fnt.empty() || !BitmapFont::load(fnt)) refuse(path + ".fnt names a missing or bad font " + fnt);
      return BitmapLabel::create(text(d, "text", path), fnt, hAlign(text(d, "align", path), path));
    }
    if (type == "Button") {
      const std::string normal = text(d, "normal", path);
      const std::string pressed = text(d, "pressed", path);
      const std::string disabled = text(d, "disabled", path);
      requirePicture(normal, path + ".normal");
      // The pressed and disabled pictures may be left out, and create then receives empty names
      // for them.
      requirePicture(pressed, path + ".pressed", true);
      requirePicture(disabled, path + ".disabled", true);
      auto b = Button::create(normal, pressed, disabled, flag(d, "scale9", false, path),
                              rect(d, "capInsets", path).value_or(Rect{}));
      if (hasSize) b->setContentSize(size);
      const std::string title = text(d, "title", path);
      // Set only when present, so the button otherwise keeps its own title font, and likewise its
      // title size below.
      if (d.contains("titleFont")) b->setTitleFontName(text(d, "titleFont", path));
      if (d.contains("titleSize")) {
        const float ts = num(d, "titleSize", kDefaultFontSize, path);
        if (ts <= 0.0f) refuse(path + ".titleSize is not above 0");
        b->setTitleFontSize(ts);
      }
      if (auto c = color(d, "titleColor", path)) b->setTitleColor({c->r, c->g, c->b});
      if (!title.empty()) b->setTitleText(title);
      // These three are set on every button, so the defaults here override whatever Button::create
      // chose: enabled, no zoom on press, touches swallowed.
      b->setEnabled(flag(d, "enabled", true, path));
      b->setPressedActionEnabled(flag(d, "zoomOnPress", false, path));
      b->setSwallowTouches(flag(d, "swallowTouches", true, path));
      return b;
    }
    if (type == "TextField") {
      const float fontSize = num(d, "fontSize", kDefaultFontSize, path);
      if (fontSize <= 0.0f) refuse(path + ".fontSize is not above 0");
      auto f = TextField::create(text(d, "placeholder", path), text(d, "font", path), fontSize);
      if (auto c = color(d, "textColor", path)) f->setTextColor(*c);
      if (auto c = color(d, "placeholderColor", path)) f->setPlaceHolderColor(*c);
      const float maxLength = num(d, "maxLength", 0.0f, path);
      if (maxLength < 0.0f) refuse(path + ".maxLength is negative");
      f->setMaxLength(static_cast<int>(maxLength));
      if (hasSize) f->setContentSize(size);
      // The text goes in last, once the length limit and the size are in place.
      f->setString(text(d, "text", path));
      return f;
    }
    if (type == "ProgressBar") {
      const std::string image = text(d, "image", path);
      requirePicture(image, path + ".image");
      auto p = ProgressBar::create(image, num(d, "percent", 100.0f, path));
      if (hasSize) p->setContentSize(size);
      // The field names the side the bar starts from, so "left", also the default, means left to
      // right.
      const std::string direction = text(d, "direction", path, "left");
      if (direction != "left" && direction != "right") refuse(path + ".direction is not left or right");
      p->setDirection(direction == "left" ? ProgressDirection::LeftToRight : ProgressDirection::RightToLeft);
      return p;
    }
    if (type == "Layer") {
      // Starts as opaque white; node() then applies the color and opacity fields, as it does for
      // the other types.
      auto l = LayerColor::create({255, 255, 255, 255}, size.width, size.height);
      return l;
    }
    if (type == "Particle") {
      const std::string file = text(d, "file", path);
      auto p = ParticleSystem::create(file);
      // A failed load shows in isValid(), so the object is created first and then asked.
      if (!p->isValid()) refuse(path + ".file names a missing or bad particle file " + file);
      return p;
    }
    // The last stop for the type field: a missing type and an unknown one get different messages.
    refuse(path + ".type " + (type.empty() ? std::string("is missing") : "\"" + type + "\" is not known"));
  }

  // One Builder serves one layout, so the count starts at zero for each load.
  int count_ = 0;
};

// There is no default property: an absent field arrives as an empty text and is refused, unlike
// the ease below, which falls back to linear.
TimelineProperty propertyOf(const std::string& s, const std::string& path) {
  if (s == "position") return TimelineProperty::Position;
  if (s == "scale") return TimelineProperty::Scale;
  if (s == "rotation") return TimelineProperty::Rotation;
  if (s == "opacity") return TimelineProperty::Opacity;
  if (s == "color") return TimelineProperty::Color;
  if (s == "visible") return TimelineProperty::Visible;
  if (s == "frame") return TimelineProperty::Frame;
  refuse(path + ".property \"" + s + "\" is not known");
}

TimelineEase easeOf(const std::string& s, const std::string& path) {
  if (s.empty() || s == "linear") return TimelineEase::Linear;
  if (s == "in") return TimelineEase::In;
  if (s == "out") return TimelineEase::Out;
  if (s == "inOut") return TimelineEase::InOut;
  if (s == "step") return TimelineEase::Step;
  refuse(path + ".ease \"" + s + "\" is not known");
}

int frameOf(const json& j, const std::string& path) {
  // Accepts 30 and also 30.0, but refuses 30.5.
  if (!j.is_number_integer() && !(j.is_number() && std::floor(j.get<double>()) == j.get<double>())) {
    refuse(path + " is not a whole frame number");
  }
  const double f = j.get<double>();
  // Tested as a double, before the cast, so a huge number cannot overflow the int.
  if (f < 0.0 || f > 1e7) refuse(path + " is outside the timeline");
  return static_cast<int>(f);
}

// Reads one key into the shared x, y and z fields, whose meaning depends on the track's property:
// a pair for position and scale, x alone for rotation, opacity and visible, three channels for
// color. A picture name goes to frameName instead.
TimelineKey keyOf(const json& k, TimelineProperty property, const std::string& path) {
  if (!k.is_object()) refuse(path + " is not an object");
  // Has to come before k["frame"]: on a constant JSON object the subscript must not be used with a
  // missing key.
  if (!k.contains("frame")) refuse(path + ".frame is missing");
  TimelineKey key;
  key.frame = frameOf(k["frame"], path + ".frame");
  key.ease = easeOf(text(k, "ease", path), path);
  if (!k.contains("value")) refuse(path + ".value is missing");
  const json& v = k["value"];
  const std::string vp = path + ".value";
  switch (property) {
    case TimelineProperty::Position:
    case TimelineProperty::Scale:
      // A single number scales both axes alike, as in a node's scale field. Position has no such
      // short form and falls through to the pair.
      if (property == TimelineProperty::Scale && v.is_number()) {
        key.x = key.y = v.get<float>();
      } else {
        // The value is known to be present, so pair either returns one or throws and the pointer
        // use below is valid. The same holds for color further down.
        auto p = pair(k, "value", path);
        key.x = p->x;
        key.y = p->y;
      }
      break;
    case TimelineProperty::Rotation:
    case TimelineProperty::Opacity:
      if (!v.is_number()) refuse(vp + " is not a number");
      key.x = v.get<float>();
      if (!std::isfinite(key.x)) refuse(vp + " is not finite");
      if (property == TimelineProperty::Opacity && (key.x < 0.0f || key.x > 255.0f)) refuse(vp + " is outside 0..255");
      break;
    case TimelineProperty::Color: {
      auto c = color(k, "value", path);
      // Channels are kept as 0 to 255 in floats, and the alpha is dropped.
      key.x = c->r;
      key.y = c->g;
      key.z = c->b;
      break;
    }
    case TimelineProperty::Visible:
      if (!v.is_boolean()) refuse(vp + " is not true or false");
      key.x = v.get<bool>() ? 1.0f : 0.0f;
      break;
    case TimelineProperty::Frame:
      if (!v.is_string()) refuse(vp + " is not a picture name");
      key.frameName = v.get<std::string>();
      // Checked at load time, so a track that names a missing picture fails the layout instead of
      // failing during play.
      requirePicture(key.frameName, vp);
      break;
  }
  return key;
}

// Needs the finished tree, because each track names its node and the name is looked up at once.
// Along the way, last collects the greatest frame used by keys, animations and events.
std::shared_ptr<Timeline> timelineOf(const json& t, Node& root) {
  const std::string path = "timeline";
  if (!t.is_object()) refuse("timeline is not an object");
  std::vector<TimelineTrack> tracks;
  std::vector<TimelineAnimation> animations;
  std::vector<TimelineEvent> events;
  int last = 0;
  if (auto it = t.find("tracks"); it != t.end()) {
    if (!it->is_array()) refuse("timeline.tracks is not a list");
    for (std::size_t i = 0; i < it->size(); ++i) {
      const json& tr = (*it)[i];
      const std::string tp = "timeline.tracks[" + std::to_string(i) + "]";
      if (!tr.is_object()) refuse(tp + " is not an object");
      const std::string nodeName = text(tr, "node", tp);
      // When several nodes share a name, the track gets the first one in the order of
      // findNodeByName.
      std::shared_ptr<Node> target = nodeName.empty() ? nullptr : findNodeByName(root, nodeName);
      if (!target) refuse(tp + ".node \"" + nodeName + "\" is not in the tree");
      TimelineTrack track;
      track.node = target;
      track.property = propertyOf(text(tr, "property", tp), tp);
      auto keys = tr.find("keys");
      // An empty key list is refused, so a track that reaches the timeline has at least one key.
      if (keys == tr.end() || !keys->is_array() || keys->empty()) refuse(tp + ".keys is not a list of keys");
      for (std::size_t k = 0; k < keys->size(); ++k) {
        track.keys.push_back(keyOf((*keys)[k], track.property, tp + ".keys[" + std::to_string(k) + "]"));
        last = std::max(last, track.keys.back().frame);
      }
      tracks.push_back(std::move(track));
    }
  }
  if (auto it = t.find("animations"); it != t.end()) {
    if (!it->is_object()) refuse("timeline.animations is not an object");
    for (auto a = it->begin(); a != it->end(); ++a) {
      const std::string& name = a.key();
      const json& range = a.value();
      const std::string ap = "timeline.animations." + name;
      if (!range.is_array() || range.size() != 2) refuse(ap + " is not [start, end]");
      // Both ends are whole frames. The start may equal the end, but a range that runs backwards
      // is refused.
      TimelineAnimation anim{name, frameOf(range[0], ap), frameOf(range[1], ap)};
      if (anim.end < anim.start) refuse(ap + " ends before it starts");
      last = std::max(last, anim.end);
      animations.push_back(anim);
    }
  }
  if (auto it = t.find("events"); it != t.end()) {
    if (!it->is_array()) refuse("timeline.events is not a list");
    for (std::size_t i = 0; i < it->size(); ++i) {
      const json& e = (*it)[i];
      const std::string ep = "timeline.events[" + std::to_string(i) + "]";
      if (!e.is_object() || !e.contains("frame")) refuse(ep + " is not {frame, name}");
      // The frame is required; an absent name is accepted as an empty text.
      events.push_back({frameOf(e["frame"], ep + ".frame"), text(e, "name", ep)});
      last = std::max(last, events.back().frame);
    }
  }
  // Without a duration field the timeline ends at the last frame used. With keys up to 30, an
  // animation ending at 45 and an event at 40, that is 45; a given duration of 40 is then refused,
  // while 60 adds idle frames at the end.
  int duration = last;
  if (auto it = t.find("duration"); it != t.end()) {
    duration = frameOf(*it, "timeline.duration");
    if (duration < last) refuse("timeline.duration is shorter than its keys");
  }
  return Timeline::create(duration, std::move(tracks), std::move(animations), std::move(events));
}

}  // namespace

std::string LayoutLoader::pathForName(const std::string& name) {
  // "menu" and "menu.json" give the same path. The length test comes first so that size() - 5
  // cannot wrap below zero; a bare ".json" does not count as having an extension.
  const bool hasExtension = name.size() > 5 && name.compare(name.size() - 5, 5, ".json") == 0;
  return std::string(kLayoutFolder) + name + (hasExtension ? "" : ".json");
}

LayoutResult LayoutLoader::load(const std::string& name) {
  const std::string file = pathForName(name);
  // The emptiness test has to precede front(). Two dots are refused anywhere in the name, so
  // "a..b" fails as well as "../a".
  if (name.empty() || name.find("..") != std::string::npos || name.front() == '/') {
    LayoutResult r{Node::create(), nullptr, false, "bad layout name"};
    logError("layout %s refused: bad name", name.c_str());
    return r;
  }
  const std::optional<std::string> data = FileUtils::instance().getDataFromFile(file);
  if (!data) {
    logError("layout %s not found", file.c_str());
    // The result holds an empty node even on failure, so callers can add the root without a null
    // test and read ok for the outcome.
    return {Node::create(), nullptr, false, "not found"};
  }
  return loadFromString(*data, file);
}

// Only LayoutError is caught here; other exceptions, such as one for lack of memory, pass to the
// caller.
LayoutResult LayoutLoader::loadFromString(const std::string& text, const std::string& source) {
  LayoutResult result{Node::create(), nullptr, false, {}};
  try {
    if (text.size() > kMaxPropertyListBytes) refuse("file too large");
    // A coarse limit ahead of the parser, which recurses or stores state per level. A node level
    // costs two brackets, the children list and the child object, so a tree within kMaxLayoutDepth
    // stays well under four per level and meets the exact check in Builder.
    if (jsonNestingDepth(text) > 4 * kMaxLayoutDepth + 8) refuse("nested too deeply");
    const json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) refuse("not a JSON object");
    const auto format = doc.find("format");
    if (format == doc.end() || !format->is_string() || format->get<std::string>() != "mj-layout") {
      refuse("format is not \"mj-layout\"");
    }
    // The tests run left to right: the key must exist before the subscript, and be an integer
    // before it is read as one.
    if (!doc.contains("version") || !doc["version"].is_number_integer() || doc["version"].get<int>() != 1) {
      refuse("version is not 1");
    }
    // Atlases go first, since requirePicture looks for "#" names in the sprite frame cache while
    // the tree is built. Frames loaded here are not taken out again if the layout is refused
    // later.
    if (auto it = doc.find("atlases"); it != doc.end()) {
      if (!it->is_array()) refuse("atlases is not a list");
      Director& director = Director::instance();
      for (const auto& a : *it) {
        if (!a.is_string()) refuse("atlases holds a non-text");
        if (!director.isStarted() || !director.spriteFrameCache().addSpriteFramesWithFile(a.get<std::string>())) {
          refuse("atlas " + a.get<std::string>() + " cannot be loaded");
        }
      }
    }
    auto rootDesc = doc.find("root");
    if (rootDesc == doc.end()) refuse("no root");
    Builder builder;
    // The root is at depth 1, and its name begins each path in the messages.
    std::shared_ptr<Node> root = builder.node(*rootDesc, "root", 1);
    std::shared_ptr<Timeline> timeline;
    if (auto t = doc.find("timeline"); t != doc.end()) timeline = timelineOf(*t, *root);
    // Filled in only after both the tree and the timeline have been built, so a throw above leaves
    // the empty node, no timeline and ok false.
    result.root = std::move(root);
    result.timeline = std::move(timeline);
    result.ok = true;
  } catch (const LayoutError& e) {
    logError("layout %s refused: %s", source.c_str(), e.why.c_str());
    result.error = e.why;
  }
  return result;
}

// Searches depth first, testing a node before its children and the children in list order; the
// first match wins. A deep match under the first child therefore comes before a direct second
// child.
std::shared_ptr<Node> findNodeByName(Node& root, std::string_view name) {
  // Nodes without a name field get an empty name, so an empty search would otherwise match the
  // first of them.
  if (name.empty()) return nullptr;
  // The node must already be owned by a shared_ptr, otherwise shared_from_this throws.
  if (root.getName() == name) return root.shared_from_this();
  for (const auto& child : root.getChildren()) {
    if (auto found = findNodeByName(*child, name)) return found;
  }
  return nullptr;
}

void playTimeline(const LayoutResult& layout, bool loop) {
  if (!layout.root || !layout.timeline) return;
  // Calling this again while the timeline runs must not add the same action a second time; the
  // jump to frame 0 below restarts it in both cases.
  if (!layout.timeline->isRunning()) layout.root->runAction(layout.timeline);
  layout.timeline->gotoFrameAndPlay(0, loop);
}

// Plays the timeline once and, as a separate action on the root, waits for its length, calls done
// and removes the root. Without a root, nothing happens and done is not called.
void playOnceThenRemove(const LayoutResult& layout, std::function<void()> done) {
  if (!layout.root) return;
  playTimeline(layout, false);
  // A layout without a timeline waits zero seconds but still goes through the same sequence, so
  // done is called and the root removed.
  const double seconds = layout.timeline ? layout.timeline->getDurationSeconds() : 0.0;
  // The callback comes before the removal, so done runs while the sequence has not yet removed the
  // root. An empty done is allowed and skipped.
  layout.root->runAction(Sequence::create({DelayTime::create(seconds), CallFunc::create([d = std::move(done)]() {
                                             if (d) d();
                                           }),
                                           RemoveSelf::create(true)}));
}

}  // namespace eng
