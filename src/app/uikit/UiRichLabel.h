#pragma once
// UiRichLabel: text written in a small markup (RichTextMarkup.h), laid out in lines.
//
//   "<div1 fontcolor=#ff0000>成就奖励</div1>"
//   "<img src='icon_item_middle_b_201.png' scale=0.5 /> 100"
//   "<div1>本局桌费</div1><div1 fontcolor=#ffff00>500</div1><div1>金豆</div1>"
//   "<div shadow=1,-1,1,#000000>%s</div>"
//
// Runs take fontname, fontsize, fontcolor, shadow (x offset, y offset, blur, colour), outline
// (size, colour) and glow (a colour; the engine's labels draw no glow, so it is read and
// ignored); a missing font, size, colour or shadow takes the label's default. Pictures take src
// ("#frame" of a loaded atlas or a file; a missing one draws the engine's placeholder), scale,
// rotate and visible.
//
// Label type 1 (DEFAULT_TYPE_DIV, the default) makes one text node per character, so text wraps
// between any two characters; type 2 (DEFAULT_TYPE_DIV1) one node per run, so it wraps only
// between runs and a run may hold line breaks of its own. A change of type applies from the
// next setString.
//
// Lines: nodes are taken in order with their bounding-box widths; a node that would make its
// line wider than the maximum width (0 or less: no limit) starts the next line, even when the
// line is still empty, and a node that is exactly a newline ends its line. There are always at
// least three lines, the last ones possibly empty. Lines are placed from the top down, each as
// high as its tallest node, the nodes of a line sitting on its bottom, middle or top by the
// vertical alignment; the lines are aligned left, centred or right against the widest line. The
// laid-out height is the sum of the line heights plus a line space after each line but the last
// (the empty lines count), and the width is the widest line's; these are the content size.
//
// The text comes from the app, from tables and from servers: markup that cannot be read (see
// RichTextMarkup.h) or a run with a malformed shadow or outline is logged and the whole text is
// shown as plain text in the default style; nothing is ever half built.
//
// Opacity and colour changes of the label reach every element (cascading).

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/engineExt/DisplayFactories.h"
#include "app/uikit/RichTextMarkup.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Node.h"
#include "platform/value/Value.h"

namespace mj {

// An alignment given as the engine's constant or as the app's texts: "左对齐", "居中",
// "右对齐" horizontally; "居中", "顶部对齐", "底部对齐" vertically.
struct RichAlign {
  RichAlign() = default;
  RichAlign(eng::TextHAlignment a) : constant(static_cast<int>(a)), horizontal(true) {}
  RichAlign(eng::TextVAlignment a) : constant(static_cast<int>(a)), horizontal(false) {}
  RichAlign(const char* t) : text(t ? t : "") {}
  RichAlign(std::string t) : text(std::move(t)) {}
  std::optional<int> constant{};  // the engine's enumerator value
  bool horizontal = true;         // which engine enumeration `constant` came from
  std::optional<std::string> text{};
};

// A shadow: offsets, blur and colour (the engine's labels draw no blur).
struct RichShadow {
  float offsetX = 0.0f;
  float offsetY = 0.0f;
  float blur = 0.0f;
  eng::Color3B color{255, 255, 255};
  bool operator==(const RichShadow&) const = default;
};
// The four comma-separated parts of the shadow form ("1,-1,1,#000000"); nothing unless there
// are exactly four. A part that is no colour gives white.
std::optional<RichShadow> parseRichShadow(const Value& value);

struct RichLabelParams {
  std::string fontName = DEFAULT_TTF_FONT;
  float fontSize = 24.0f;
  eng::Color3B fontColor{255, 255, 255};
  float maxWidth = 0.0f;  // 0 or less: no wrapping
  float lineSpace = 0.0f;
  float charSpace = 0.0f;
  std::optional<RichShadow> shadow{};
  RichAlign align{};   // left when unset
  RichAlign valign{};  // middle when unset

  // From a parameter table: fontName, fontSize, fontColor (a colour text, or a table of r, g,
  // b), maxWidth, lineSpace, charSpace, shadow (the shadow form), align and valign (the
  // engine's constants as numbers, or the texts). Fields of the wrong type keep the default.
  static RichLabelParams fromTable(const Value& table);
};

class UiRichLabel : public eng::Node {
 public:
  static constexpr int DEFAULT_TYPE_DIV = 1;
  static constexpr int DEFAULT_TYPE_DIV1 = 2;
  static constexpr const char* kDebugDrawName = "__UiRichLabel_debugDraw";

  static std::shared_ptr<UiRichLabel> create(const RichLabelParams& params = {});
  explicit UiRichLabel(const RichLabelParams& params = {});
  const char* getDescription() const override { return "UiRichLabel"; }

  // Shows a new text; the same text as now changes nothing (clear it first to apply a changed
  // default style).
  void setString(std::string_view text);
  const std::string& getString() const { return text_; }

  void setDefaultLabelType(int type) { labelType_ = type == DEFAULT_TYPE_DIV1 ? DEFAULT_TYPE_DIV1 : DEFAULT_TYPE_DIV; }
  int getDefaultLabelType() const { return labelType_; }
  // Stores the width and lays the current text out again.
  void setMaxWidth(float width);
  float getMaxWidth() const { return maxWidth_; }
  void setAnchorPoint(eng::Vec2 anchor);
  void setAnchorPoint(float x, float y) { setAnchorPoint({x, y}); }

  // The default style (taken by runs that give none), for the next setString.
  void setFontName(std::string font) { fontName_ = std::move(font); }
  const std::string& getFontName() const { return fontName_; }
  void setFontSize(float size) { fontSize_ = size; }
  float getFontSize() const { return fontSize_; }
  void setFontColor(eng::Color3B color) { fontColor_ = color; }
  eng::Color3B getFontColor() const { return fontColor_; }
  void setShadow(std::optional<RichShadow> shadow) { shadow_ = shadow; }
  const std::optional<RichShadow>& getShadow() const { return shadow_; }
  float getLineSpace() const { return lineSpace_; }
  float getCharSpace() const { return charSpace_; }
  // 0 left, 0.5 centred, 1 right; 0 bottom, 0.5 middle, 1 top.
  float getAlignFactor() const { return hAlign_; }
  float getVAlignFactor() const { return vAlign_; }

  // The laid-out width and height.
  eng::Size getSize() const { return getContentSize(); }
  // The tallest element of the line (1-based), 0 for a line that does not exist.
  float getLineHeight(int line) const;
  // The number of lines when there are more than three, else the non-empty ones.
  int getLinesCount() const;

  // Elements (1-based): in order; by line and column; every text node showing exactly `text`;
  // the nodes built from the n-th parsed element.
  std::shared_ptr<eng::Node> getElementWithIndex(int n) const;
  std::shared_ptr<eng::Node> getElementWithRowCol(int line, int column) const;
  std::vector<std::shared_ptr<eng::Node>> getElementsWithLetter(std::string_view text) const;
  std::vector<std::shared_ptr<eng::Node>> getElementsWithGroup(int n) const;
  std::size_t getElementCount() const { return nodes_.size(); }
  // Calls `fn` for every node in order; a call that answers true stops the walk.
  void walkElements(const std::function<bool(eng::Node&, int index)>& fn) const;
  void walkLineElements(const std::function<bool(eng::Node&, int line, int column)>& fn) const;

  // Fades the elements in one after another, `speed` per second (nothing while one runs);
  // `callback` is called with each element, its line and column just before it fades in.
  using ElementCallback = std::function<void(eng::Node&, int line, int column)>;
  void playAnimation(double speed = 15.0, ElementCallback callback = {});
  bool isAnimationPlaying() const { return running_ > 0; }
  void stopAnimation();

  static std::optional<eng::Color3B> convertColor(const Value& value) { return richtext::convertColor(value); }
  static std::vector<std::string> stringToChars(std::string_view text, std::size_t* bytes = nullptr) {
    return richtext::stringToChars(text, bytes);
  }
  static std::optional<std::vector<std::string>> split(std::string_view text, std::string_view sep) {
    return richtext::split(text, sep);
  }

  // The picture of an img element; subclasses may replace it.
  virtual std::shared_ptr<eng::Node> getSprite(const std::string& name);
  // Logs the label's prefix followed by the text.
  void printf(std::string_view text) const;
  // Outlines the label (and at level 2 or more every element) for development.
  void debugDraw(int level = 2);

 private:
  struct Style {
    std::string fontName;
    float fontSize = 24.0f;
    eng::Color3B color;
    std::optional<RichShadow> shadow;
    std::optional<std::pair<float, eng::Color3B>> outline;
  };
  bool build(const std::vector<richtext::Element>& elements, std::string* error);
  void buildPlain(std::string_view text);
  std::vector<std::shared_ptr<eng::Node>> textNodes(const std::string& content, const Style& style, bool perChar) const;
  void clearContent();
  void layout();
  std::string nodeText(const eng::Node& node) const;

  std::string fontName_ = DEFAULT_TTF_FONT;
  float fontSize_ = 24.0f;
  eng::Color3B fontColor_{255, 255, 255};
  float lineSpace_ = 0.0f;
  float charSpace_ = 0.0f;
  std::optional<RichShadow> shadow_;
  float hAlign_ = 0.0f;
  float vAlign_ = 0.5f;
  float maxWidth_ = 0.0f;
  int labelType_ = DEFAULT_TYPE_DIV;

  std::string text_;
  bool hasText_ = false;
  std::vector<richtext::Element> elements_;
  std::vector<std::vector<std::shared_ptr<eng::Node>>> groups_;
  std::vector<std::shared_ptr<eng::Node>> nodes_;
  std::vector<std::vector<std::size_t>> lines_;
  std::shared_ptr<eng::Node> container_;
  int running_ = 0;
};

// The display factory of the rich-text label: a UiRichLabel made from a parameter table.
std::shared_ptr<UiRichLabel> newRichLable(const Value& params = Value());
std::shared_ptr<UiRichLabel> newRichLable(const RichLabelParams& params);

}  // namespace mj
