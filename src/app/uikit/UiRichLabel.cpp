/*
 * Turns marked-up text into label and sprite nodes and arranges them in aligned lines. setString
 * clears the old content, parses the text, lets build create the nodes, or buildPlain when parsing
 * or building fails, and ends in layout. nodes_ holds the nodes in reading order, groups_ the same
 * nodes by parsed element, and lines_ indexes into nodes_, so the three must be reset together.
 * Layout can run again without rebuilding nodes, which is how a new maximum width takes effect.
 * The element getters, the walks and the fade-in animation all read these shared lists.
 */
#include "app/uikit/UiRichLabel.h"

#include <algorithm>
#include <cstdlib>

#include "app/engineExt/ExtLog.h"
#include "engine/actions/Actions.h"
#include "engine/nodes/DrawNode.h"
#include "engine/nodes/Sprite.h"
#include "engine/text/LineBreaks.h"

namespace mj {
namespace {

constexpr const char* kLogPrefix = "UiRichLabel: ";

// Reads the number at the start of a part and ignores what follows, so "2px" gives 2 and "abc"
// gives 0. The copy supplies the terminating zero that strtod needs and a string_view does not
// promise.
float partNumber(std::string_view text) {
  const std::string s(text);
  char* end = nullptr;
  const double v = std::strtod(s.c_str(), &end);
  return end == s.c_str() ? 0.0f : static_cast<float>(v);
}

// A bare number is accepted as text with a single part, so it gets past here and is turned down by
// the callers' count checks; other kinds of value give nothing.
std::optional<std::vector<std::string>> partsOf(const Value& value) {
  if (!value.isString() && !value.isNumber()) return std::nullopt;
  return richtext::split(value.isString() ? value.str() : value.toString(), ",");
}

// The horizontal factor of an alignment, or nothing when it names none.
std::optional<float> horizontalFactor(const RichAlign& a) {
  // A constant from the vertical enumeration is refused here, since the same integer would mean
  // something else on this axis.
  if (a.constant) {
    if (!a.horizontal) return std::nullopt;
    switch (*a.constant) {
      case static_cast<int>(eng::TextHAlignment::Left): return 0.0f;
      case static_cast<int>(eng::TextHAlignment::Center): return 0.5f;
      case static_cast<int>(eng::TextHAlignment::Right): return 1.0f;
      default: return std::nullopt;
    }
  }
  if (a.text) {
    if (*a.text == "左对齐") return 0.0f;
    if (*a.text == "居中") return 0.5f;
    if (*a.text == "右对齐") return 1.0f;
    return std::nullopt;
  }
  // Neither a constant nor a text was given, which counts as unset and not as an error.
  return 0.0f;
}

// The mirror of horizontalFactor. Factors grow upwards like the y axis, so top is 1 and bottom is
// 0, and an unset alignment gives the middle.
std::optional<float> verticalFactor(const RichAlign& a) {
  if (a.constant) {
    if (a.horizontal) return std::nullopt;
    switch (*a.constant) {
      case static_cast<int>(eng::TextVAlignment::Top): return 1.0f;
      case static_cast<int>(eng::TextVAlignment::Center): return 0.5f;
      case static_cast<int>(eng::TextVAlignment::Bottom): return 0.0f;
      default: return std::nullopt;
    }
  }
  if (a.text) {
    if (*a.text == "居中") return 0.5f;
    if (*a.text == "顶部对齐") return 1.0f;
    if (*a.text == "底部对齐") return 0.0f;
    return std::nullopt;
  }
  return 0.5f;
}

// An absent value leaves the alignment unset and so takes the default silently. Other kinds, such
// as a boolean, are kept as text, which lets the constructor log them as invalid.
RichAlign alignFromValue(const Value& v, bool horizontal) {
  RichAlign a;
  if (v.isNumber()) {
    a.constant = static_cast<int>(v.asInt());
    a.horizontal = horizontal;
  } else if (v.isString()) {
    a.text = v.str();
  } else if (!v.isAbsent()) {
    a.text = v.toString();
  }
  return a;
}

// Accepts a list in r, g, b order or a map with those keys, and passes anything else to the
// markup's colour reader. One component that is not a number rejects the whole colour; numbers out
// of range are clamped, so 300 becomes 255 and -5 becomes 0.
std::optional<eng::Color3B> colorFromValue(const Value& v) {
  if (v.isMap() || v.isList()) {
    const bool list = v.isList();
    const Value& r = list ? v[0] : v["r"];
    const Value& g = list ? v[1] : v["g"];
    const Value& b = list ? v[2] : v["b"];
    if (!r.isNumber() || !g.isNumber() || !b.isNumber()) return std::nullopt;
    const auto byte = [](const Value& c) {
      return static_cast<std::uint8_t>(std::clamp<std::int64_t>(c.asInt(), 0, 255));
    };
    return eng::Color3B{byte(r), byte(g), byte(b)};
  }
  return richtext::convertColor(v);
}

}  // namespace

std::optional<RichShadow> parseRichShadow(const Value& value) {
  const auto parts = partsOf(value);
  if (!parts || parts->size() != 4) return std::nullopt;
  RichShadow s;
  s.offsetX = partNumber((*parts)[0]);
  s.offsetY = partNumber((*parts)[1]);
  s.blur = partNumber((*parts)[2]);
  s.color = richtext::convertColor(std::string_view((*parts)[3])).value_or(eng::Color3B{255, 255, 255});
  return s;
}

// Starts from the defaults and overwrites field by field, so a bad entry costs just that field,
// and a value that is no map gives plain defaults.
RichLabelParams RichLabelParams::fromTable(const Value& t) {
  RichLabelParams p;
  if (!t.isMap()) return p;
  if (t["fontName"].isString()) p.fontName = t["fontName"].str();
  if (t["fontSize"].isNumber()) p.fontSize = static_cast<float>(t["fontSize"].asDouble());
  if (auto c = colorFromValue(t["fontColor"])) p.fontColor = *c;
  if (t["maxWidth"].isNumber()) p.maxWidth = static_cast<float>(t["maxWidth"].asDouble());
  if (t["lineSpace"].isNumber()) p.lineSpace = static_cast<float>(t["lineSpace"].asDouble());
  if (t["charSpace"].isNumber()) p.charSpace = static_cast<float>(t["charSpace"].asDouble());
  if (t.has("shadow")) p.shadow = parseRichShadow(t["shadow"]);
  if (t.has("align")) p.align = alignFromValue(t["align"], true);
  if (t.has("valign")) p.valign = alignFromValue(t["valign"], false);
  return p;
}

// Shared ownership is required, not a convenience: playAnimation takes a weak pointer to the label
// through weak_from_this.
std::shared_ptr<UiRichLabel> UiRichLabel::create(const RichLabelParams& params) {
  return std::make_shared<UiRichLabel>(params);
}

UiRichLabel::UiRichLabel(const RichLabelParams& p)
    : fontName_(p.fontName),
      fontSize_(p.fontSize),
      fontColor_(p.fontColor),
      lineSpace_(p.lineSpace),
      charSpace_(p.charSpace),
      shadow_(p.shadow),
      maxWidth_(p.maxWidth) {
  // With the anchor at the top left, added lines extend the label downwards while its first line
  // stays put.
  eng::Node::setAnchorPoint({0.0f, 1.0f});
  if (auto h = horizontalFactor(p.align)) {
    hAlign_ = *h;
  } else {
    // Nothing is assigned on this path; the member keeps its initial 0, which is left.
    extLogError(std::string(kLogPrefix) + "invalid alignment of align, left is used");
  }
  if (auto v = verticalFactor(p.valign)) {
    vAlign_ = *v;
  } else {
    extLogError(std::string(kLogPrefix) + "invalid alignment of valign, middle is used");
  }
  // Cascading is switched on for both the label and the container, because a gap at either level
  // would stop a fade or tint before it reached the text nodes.
  setCascadeOpacityEnabled(true);
  setCascadeColorEnabled(true);
  // Text nodes go into a container of their own, so clearing the content leaves other children of
  // the label, such as the debug drawing, in place.
  container_ = eng::Node::create();
  container_->setCascadeOpacityEnabled(true);
  container_->setCascadeColorEnabled(true);
  addChild(container_);
  lines_.assign(3, {});
}

void UiRichLabel::setString(std::string_view text) {
  // An empty text never sets hasText_, so setting it again runs through the clearing path instead
  // of returning here.
  if (hasText_ && text == text_) return;
  clearContent();
  text_ = std::string(text);
  hasText_ = !text_.empty();
  if (text_.empty()) {
    layout();
    return;
  }
  // The label type goes to the parser as well, so it must be settled before this call.
  richtext::Parsed parsed = richtext::parse(text_, labelType_);
  std::string error;
  if (!parsed.ok()) {
    for (const auto& e : parsed.errors) extLogError(std::string(kLogPrefix) + e);
    buildPlain(text_);
  } else if (!build(parsed.elements, &error)) {
    extLogError(std::string(kLogPrefix) + error);
    // build may have added nodes for the elements before the failing one; without this they would
    // stand in front of the plain text.
    clearContent();
    buildPlain(text_);
  }
  layout();
}

void UiRichLabel::clearContent() {
  // Must come first: it walks nodes_, which is emptied below. Nodes that a caller still holds are
  // thereby left at full opacity with no pending actions.
  stopAnimation();
  container_->removeAllChildren();
  elements_.clear();
  groups_.clear();
  nodes_.clear();
  lines_.assign(3, {});
}

// Makes one label per character or one for the whole content, all in the same style. If any label
// cannot be made the result is empty; the pieces made so far are simply dropped, as none has been
// added to the container yet.
std::vector<std::shared_ptr<eng::Node>> UiRichLabel::textNodes(const std::string& content, const Style& style,
                                                               bool perChar) const {
  std::vector<std::shared_ptr<eng::Node>> out;
  const std::vector<std::string> pieces =
      perChar ? richtext::stringToChars(content) : std::vector<std::string>{content};
  out.reserve(pieces.size());
  for (const std::string& piece : pieces) {
    auto label = newTTFLabel(
        {.text = piece, .font = style.fontName, .size = style.fontSize, .color = eng::Color4B(style.color)});
    if (!label) return {};
    if (style.shadow) {
      label->enableShadow(eng::Color4B(style.shadow->color), {style.shadow->offsetX, style.shadow->offsetY});
    }
    if (style.outline)
      label->enableOutline(eng::Color4B(style.outline->second), static_cast<int>(style.outline->first));
    // A line break is a node of its own that ends its line; it takes no height.
    if (piece == "\n") label->setContentSize({label->getContentSize().width, 0.0f});
    out.push_back(std::move(label));
  }
  return out;
}

// Appends the nodes of each element to the container, nodes_ and groups_. On false, error is
// filled and the earlier elements remain in place, so the caller has to clear them.
bool UiRichLabel::build(const std::vector<richtext::Element>& elements, std::string* error) {
  for (const richtext::Element& element : elements) {
    std::vector<std::shared_ptr<eng::Node>> group;
    if (element.tag == "img") {
      const Value& src = element.attrs.count("src") ? element.attrs.at("src") : Value::absent();
      if (!src.isAbsent()) {
        auto sprite = getSprite(src.isString() ? src.str() : src.toString());
        if (!sprite) {
          // A missing picture is logged and leaves an empty group; unlike a malformed shadow or
          // outline it does not fail the whole text.
          extLogError(std::string(kLogPrefix) + "<img> - create sprite failde");
        } else {
          if (auto it = element.attrs.find("scale"); it != element.attrs.end() && it->second.isNumber()) {
            sprite->setScale(static_cast<float>(it->second.asDouble()));
          }
          if (auto it = element.attrs.find("rotate"); it != element.attrs.end() && it->second.isNumber()) {
            sprite->setRotation(static_cast<float>(it->second.asDouble()));
          }
          if (auto it = element.attrs.find("visible"); it != element.attrs.end() && it->second.isBool()) {
            sprite->setVisible(it->second.asBool());
          }
          group.push_back(std::move(sprite));
        }
      }
    } else {
      // Every run starts afresh from the label's defaults, so attributes do not carry over from
      // one run to the next.
      Style style{fontName_, fontSize_, fontColor_, shadow_, std::nullopt};
      const auto attr = [&element](const char* name) -> const Value& {
        const auto it = element.attrs.find(name);
        return it == element.attrs.end() ? Value::absent() : it->second;
      };
      if (attr("fontname").isString()) style.fontName = attr("fontname").str();
      if (attr("fontsize").isNumber()) style.fontSize = static_cast<float>(attr("fontsize").asDouble());
      if (auto c = richtext::convertColor(attr("fontcolor"))) style.color = *c;
      if (!attr("shadow").isAbsent()) {
        auto shadow = parseRichShadow(attr("shadow"));
        if (!shadow) {
          *error = "parser <" + element.tag + "> property shadow error";
          return false;
        }
        // Replaces the default shadow as a whole; offsets and colour are not merged with it.
        style.shadow = shadow;
      }
      if (!attr("outline").isAbsent()) {
        const auto parts = partsOf(attr("outline"));
        if (!parts || parts->size() != 2) {
          *error = "parser <" + element.tag + "> property outline error";
          return false;
        }
        // For "2,#5a2e00" this gives size 2 and that colour. An unreadable colour falls back to
        // white, and textNodes cuts a fractional size to a whole number.
        style.outline =
            std::make_pair(partNumber((*parts)[0]),
                           richtext::convertColor(std::string_view((*parts)[1])).value_or(eng::Color3B{255, 255, 255}));
      }
      // The tag decides the splitting here, not the label type: a "div" run is split into
      // characters even in a label of type 2.
      group = textNodes(element.content.value_or(""), style, element.tag == "div");
      // Empty content may rightly give no nodes, so an empty group means failure only when there
      // was text to show.
      if (group.empty() && !element.content.value_or("").empty()) {
        *error = "<" + element.tag + "> - create label failed";
        return false;
      }
    }
    for (const auto& node : group) {
      container_->addChild(node);
      nodes_.push_back(node);
    }
    // Pushed even when the group is empty, which keeps the n-th group matched to the n-th parsed
    // element.
    elements_.push_back(element);
    groups_.push_back(std::move(group));
  }
  return true;
}

// Shows the raw text, markup included, as a single element in the default style. It appends to the
// lists, so they must be empty beforehand.
void UiRichLabel::buildPlain(std::string_view text) {
  const Style style{fontName_, fontSize_, fontColor_, shadow_, std::nullopt};
  auto group = textNodes(std::string(text), style, labelType_ == DEFAULT_TYPE_DIV);
  for (const auto& node : group) {
    container_->addChild(node);
    nodes_.push_back(node);
  }
  elements_.push_back({labelType_ == DEFAULT_TYPE_DIV ? "div" : "div1", {}, std::string(text)});
  groups_.push_back(std::move(group));
}

// Pictures give an empty string, so layout never takes one for a line break or a punctuation mark.
std::string UiRichLabel::nodeText(const eng::Node& node) const {
  const auto* label = dynamic_cast<const eng::Label*>(&node);
  return label ? label->getString() : std::string();
}

// Works in three passes: share the nodes out among lines, measure each line, then place the nodes
// from the top. Sizes come from bounding boxes, so a picture's scale and rotation count.
void UiRichLabel::layout() {
  // Lines.
  lines_.assign(3, {});
  std::size_t line = 0;
  float width = 0.0f;
  for (std::size_t i = 0; i < nodes_.size(); ++i) {
    const float w = nodes_[i]->getBoundingBox().size.width;
    if (lines_.size() <= line) lines_.resize(line + 1);
    // Spacing goes between nodes, not before the first: a line of 50 with spacing 2 and a node of
    // 20 comes to 72, while an empty line gives just 20.
    const float wider = lines_[line].empty() ? w : width + charSpace_ + w;
    bool startedLine = false;
    if (maxWidth_ > 0.0f && wider > maxWidth_) {
      ++line;
      if (lines_.size() <= line) lines_.resize(line + 1);
      width = w;
      startedLine = true;
      // A closing punctuation mark does not start a line: the character before it comes down
      // with it (and the one before that, while they are marks too).
      auto& previous = lines_[line - 1];
      // Example with a maximum of 100 and characters 30 wide, no spacing: three fill 90 and a
      // closing comma would make 120. The third character moves down with it, leaving 60 on the
      // upper line and 60 on the new one.
      bool carried = eng::startsWithClosingPunctuation(nodeText(*nodes_[i]));
      // The upper line keeps at least one node, and a newline node is never pulled down, since it
      // marks the end of its line.
      while (carried && previous.size() > 1 && nodeText(*nodes_[previous.back()]) != "\n") {
        const std::size_t moved = previous.back();
        previous.pop_back();
        // Inserted at the front because node i is appended only after the loop; this preserves the
        // reading order.
        lines_[line].insert(lines_[line].begin(), moved);
        width += charSpace_ + nodes_[moved]->getBoundingBox().size.width;
        carried = eng::startsWithClosingPunctuation(nodeText(*nodes_[moved]));
      }
    } else {
      width = wider;
    }
    lines_[line].push_back(i);
    // A newline node that overflowed has already begun a new line, so it must not open a second
    // one. The next line is created only when another node arrives.
    if (!startedLine && nodeText(*nodes_[i]) == "\n") {
      ++line;
      width = 0.0f;
    }
  }

  // Measures of each line: its rows (type 2 rows end after a node holding a line break).
  const bool rows = labelType_ == DEFAULT_TYPE_DIV1;
  std::vector<float> lineWidth(lines_.size(), 0.0f);
  std::vector<float> lineHeight(lines_.size(), 0.0f);
  for (std::size_t l = 0; l < lines_.size(); ++l) {
    float rowWidth = 0.0f;
    bool rowEmpty = true;
    for (std::size_t i : lines_[l]) {
      const eng::Size box = nodes_[i]->getBoundingBox().size;
      lineHeight[l] = std::max(lineHeight[l], box.height);
      rowWidth += (rowEmpty ? 0.0f : charSpace_) + box.width;
      rowEmpty = false;
      if (rows && nodeText(*nodes_[i]).find('\n') != std::string::npos) {
        lineWidth[l] = std::max(lineWidth[l], rowWidth);
        rowWidth = 0.0f;
        rowEmpty = true;
      }
    }
    // Takes in the last row, which no break has closed.
    lineWidth[l] = std::max(lineWidth[l], rowWidth);
  }
  float widest = 0.0f;
  float height = 0.0f;
  for (std::size_t l = 0; l < lines_.size(); ++l) {
    widest = std::max(widest, lineWidth[l]);
    // Empty lines add their spacing too: heights 30, 0 and 0 with a line space of 5 total 40.
    height += lineHeight[l] + (l + 1 < lines_.size() ? lineSpace_ : 0.0f);
  }

  // Placing, from the top down.
  float top = height;
  for (std::size_t l = 0; l < lines_.size(); ++l) {
    const float h = lineHeight[l];
    // The slack is shared out by the factor: a line of 120 beside a widest one of 200 starts at 40
    // when centred.
    const float left = hAlign_ * (widest - lineWidth[l]);
    float x = 0.0f;
    int breaksBefore = 0;
    for (std::size_t i : lines_[l]) {
      eng::Node& node = *nodes_[i];
      node.setAnchorPoint({0.5f, vAlign_});
      const eng::Size box = node.getBoundingBox().size;
      // The node's vertical anchor equals the alignment factor, so both meet at the same level:
      // with top 100, line height 40 and middle alignment, y is 80. Nodes after a break inside the
      // line drop by their own height for each break.
      node.setPosition(left + x + box.width / 2.0f,
                       top - h + vAlign_ * h - box.height * static_cast<float>(breaksBefore));
      x += box.width + charSpace_;
      if (rows && nodeText(node).find('\n') != std::string::npos) {
        x = 0.0f;
        ++breaksBefore;
      }
    }
    top -= h + lineSpace_;
  }
  // Also changes where the anchor falls, so this follows every placement.
  setContentSize({widest, height});
}

// Existing nodes are moved, not remade, so pointers taken earlier stay valid and a running fade
// goes on. With no text the width is just stored.
void UiRichLabel::setMaxWidth(float width) {
  maxWidth_ = width;
  if (hasText_) layout();
}

void UiRichLabel::setAnchorPoint(eng::Vec2 anchor) {
  eng::Node::setAnchorPoint(anchor);
  if (hasText_) layout();
}

float UiRichLabel::getLineHeight(int line) const {
  if (line < 1 || static_cast<std::size_t>(line) > lines_.size()) return 0.0f;
  float h = 0.0f;
  // Measured anew on each call, so it reflects a node scaled since the last layout.
  for (std::size_t i : lines_[static_cast<std::size_t>(line - 1)])
    h = std::max(h, nodes_[i]->getBoundingBox().size.height);
  return h;
}

// The three lines kept as a minimum would inflate the count of a short text, so empty ones are
// left out up to that size; beyond three, empty lines count as well.
int UiRichLabel::getLinesCount() const {
  if (lines_.size() > 3) return static_cast<int>(lines_.size());
  return static_cast<int>(std::count_if(lines_.begin(), lines_.end(), [](const auto& l) { return !l.empty(); }));
}

std::shared_ptr<eng::Node> UiRichLabel::getElementWithIndex(int n) const {
  // The test for values below 1 comes before the cast, which would turn a negative number into a
  // huge index.
  if (n < 1 || static_cast<std::size_t>(n) > nodes_.size()) return nullptr;
  return nodes_[static_cast<std::size_t>(n - 1)];
}

std::shared_ptr<eng::Node> UiRichLabel::getElementWithRowCol(int line, int column) const {
  if (line < 1 || static_cast<std::size_t>(line) > lines_.size()) return nullptr;
  const auto& l = lines_[static_cast<std::size_t>(line - 1)];
  if (column < 1 || static_cast<std::size_t>(column) > l.size()) return nullptr;
  return nodes_[l[static_cast<std::size_t>(column - 1)]];
}

// Compares the whole text of a node: with one node per run, searching for one character does not
// find it inside a longer run.
std::vector<std::shared_ptr<eng::Node>> UiRichLabel::getElementsWithLetter(std::string_view text) const {
  std::vector<std::shared_ptr<eng::Node>> out;
  for (const auto& node : nodes_) {
    const auto* label = dynamic_cast<const eng::Label*>(node.get());
    if (label && label->getString() == text) out.push_back(node);
  }
  return out;
}

// An empty result can mean either a number out of range or an element that produced no nodes, such
// as a missing picture.
std::vector<std::shared_ptr<eng::Node>> UiRichLabel::getElementsWithGroup(int n) const {
  if (n < 1 || static_cast<std::size_t>(n) > groups_.size()) return {};
  return groups_[static_cast<std::size_t>(n - 1)];
}

// fn receives the label's own nodes while the list is being read, so it must not set a new text
// from inside the walk.
void UiRichLabel::walkElements(const std::function<bool(eng::Node&, int)>& fn) const {
  for (std::size_t i = 0; i < nodes_.size(); ++i) {
    if (fn(*nodes_[i], static_cast<int>(i + 1))) return;
  }
}

void UiRichLabel::walkLineElements(const std::function<bool(eng::Node&, int, int)>& fn) const {
  for (std::size_t l = 0; l < lines_.size(); ++l) {
    for (std::size_t c = 0; c < lines_[l].size(); ++c) {
      if (fn(*nodes_[lines_[l][c]], static_cast<int>(l + 1), static_cast<int>(c + 1))) return;
    }
  }
}

void UiRichLabel::playAnimation(double speed, ElementCallback callback) {
  // running_ counts the nodes that have not finished fading, so a second call is ignored until it
  // is back at 0. Written this way, the speed test also turns away NaN.
  if (running_ > 0 || !(speed > 0.0)) return;
  // The actions belong to nodes that the label owns; a strong pointer in them would form a cycle
  // and keep the label alive.
  std::weak_ptr<eng::Node> weak = weak_from_this();
  int k = 0;
  for (std::size_t l = 0; l < lines_.size(); ++l) {
    for (std::size_t c = 0; c < lines_[l].size(); ++c) {
      eng::Node& node = *nodes_[lines_[l][c]];
      ++k;
      ++running_;
      node.setOpacity(0);
      std::weak_ptr<eng::Node> weakNode = node.weak_from_this();
      // Fixed at the start, so a layout during the animation does not change the position reported
      // to the callback.
      const int line = static_cast<int>(l + 1);
      const int column = static_cast<int>(c + 1);
      // k runs on across lines: at speed 15 the first node waits about 0.07 seconds and the
      // thirtieth 2 seconds. As each fade lasts 0.2 seconds, neighbouring fades overlap.
      node.runAction(eng::Sequence::create({eng::DelayTime::create(k / speed),
                                            eng::CallFunc::create([callback, weakNode, line, column] {
                                              if (auto n = weakNode.lock(); n && callback) callback(*n, line, column);
                                            }),
                                            eng::FadeIn::create(0.2), eng::CallFunc::create([weak] {
                                              if (auto self = std::static_pointer_cast<UiRichLabel>(weak.lock())) {
                                                self->running_ = std::max(0, self->running_ - 1);
                                              }
                                            })}));
    }
  }
}

// Besides the fade, this stops any other action running on the elements and sets them to full
// opacity, including any that were dimmed on purpose. setString passes through here too.
void UiRichLabel::stopAnimation() {
  running_ = 0;
  for (const auto& node : nodes_) {
    node->stopAllActions();
    node->setOpacity(255);
  }
}

std::shared_ptr<eng::Node> UiRichLabel::getSprite(const std::string& name) {
  // build treats a null result as a missing picture and logs it.
  if (name.empty()) return nullptr;
  return newSprite(name);
}

void UiRichLabel::printf(std::string_view text) const { extLogInfo(std::string(kLogPrefix) + std::string(text)); }

void UiRichLabel::debugDraw(int level) {
  while (auto old = getChildByName(kDebugDrawName)) removeChild(old);
  auto draw = eng::DrawNode::create();
  const eng::Size size = getContentSize();
  const eng::Color4F red{1.0f, 0.0f, 0.0f, 0.5f};
  const eng::Color4F blue{0.0f, 0.0f, 1.0f, 0.5f};
  draw->drawRect({0, 0}, {size.width, size.height}, red);
  draw->drawDot(getAnchorPointInPoints(), 5.0f, red);
  if (level >= 2) {
    for (const auto& node : nodes_) {
      // Element boxes are in the container's space, which matches the label's own because the
      // container stays at the origin.
      const eng::Rect box = node->getBoundingBox();
      draw->drawRect(box.origin, {box.getMaxX(), box.getMaxY()}, blue);
      draw->drawDot(node->getPosition(), 2.0f, blue);
    }
  }
  // The name lets the next call find and replace this drawing. It is a snapshot: a new text or
  // width leaves it unchanged until debugDraw is called again.
  addChild(draw, 1000, kDebugDrawName);
}

std::shared_ptr<UiRichLabel> newRichLable(const Value& params) {
  return UiRichLabel::create(RichLabelParams::fromTable(params));
}
std::shared_ptr<UiRichLabel> newRichLable(const RichLabelParams& params) { return UiRichLabel::create(params); }

}  // namespace mj
