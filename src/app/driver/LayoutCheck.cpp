#include "app/driver/LayoutCheck.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <memory>

#include "app/controllers/ControllerBase.h"
#include "app/engineExt/NodeExtensions.h"
#include "app/scenes/root/AlertRootLayer.h"
#include "app/scenes/root/ToastRootLayer.h"
#include "app/uikit/AlertLayerBase.h"
#include "app/uikit/Effects.h"
#include "app/uikit/MarqueeBox.h"
#include "app/uikit/NodeTree.h"
#include "app/uikit/UiRichLabel.h"
#include "app/views/game/GameRootLayerBase.h"
#include "app/views/game/heads/GameHeadNode.h"
#include "app/views/game/online/GameRankmatchInfoNode.h"
#include "app/views/game/ui/ChatCommonNode.h"
#include "app/views/game/ui/GameToastEventNode.h"
#include "app/views/seat/CardNode.h"
#include "app/views/seat/HandCardsNodeBase.h"
#include "app/views/seat/HandNodeBase.h"
#include "app/views/seat/OutCardsNodeBase.h"
#include "app/views/seat/PairNode.h"
#include "app/views/test/TestRootLayer.h"
#include "engine/Director.h"
#include "engine/backend/HeadlessBackend.h"
#include "engine/nodes/BitmapLabel.h"
#include "engine/nodes/ClippingRectangleNode.h"
#include "engine/nodes/DrawNode.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "engine/widgets/EditBox.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/TableView.h"

namespace mj::drive {
namespace {

// Less than this much of a point is rounding, not a fault.
constexpr float kSlack = 1.0f;
// A control's edge this close to the screen's edge stands on it (float arithmetic of a place set
// on the edge).
constexpr float kFlush = 0.01f;
// The largest picture, each way, that is a mark beside a text rather than something the text is
// laid on.
constexpr float kMarkSide = 48.0f;
// Two boxes overlap when they share at least this much in both directions.
constexpr float kMinOverlap = 2.0f;
// A copy of a text this close to it is its drawn shadow.
constexpr float kShadowDistance = 4.0f;

double tidy(float v) { return std::round(static_cast<double>(v) * 100.0) / 100.0; }

std::string fmt(float v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.1f", static_cast<double>(v));
  return buf;
}

std::string rectText(const eng::Rect& r) {
  return "(" + fmt(r.getMinX()) + ", " + fmt(r.getMinY()) + ", " + fmt(r.size.width) + " x " + fmt(r.size.height) + ")";
}

std::string hex(eng::Color3B c) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "#%02x%02x%02x", c.r, c.g, c.b);
  return buf;
}

eng::Rect intersection(const eng::Rect& a, const eng::Rect& b) {
  const float x0 = std::max(a.getMinX(), b.getMinX());
  const float y0 = std::max(a.getMinY(), b.getMinY());
  const float x1 = std::min(a.getMaxX(), b.getMaxX());
  const float y1 = std::min(a.getMaxY(), b.getMaxY());
  if (x1 <= x0 || y1 <= y0) return {};
  return {x0, y0, x1 - x0, y1 - y0};
}

bool overlaps(const eng::Rect& a, const eng::Rect& b) {
  const eng::Rect i = intersection(a, b);
  return i.size.width >= kMinOverlap && i.size.height >= kMinOverlap;
}

// `inner` lies within `outer`, give or take the slack.
bool inside(const eng::Rect& inner, const eng::Rect& outer) {
  return inner.getMinX() >= outer.getMinX() - kSlack && inner.getMaxX() <= outer.getMaxX() + kSlack &&
         inner.getMinY() >= outer.getMinY() - kSlack && inner.getMaxY() <= outer.getMaxY() + kSlack;
}

bool isAncestor(const eng::Node& ancestor, const eng::Node& node) {
  for (const eng::Node* n = node.getParent(); n; n = n->getParent()) {
    if (n == &ancestor) return true;
  }
  return false;
}

bool empty(const eng::Rect& r) { return r.size.width <= 0.0f || r.size.height <= 0.0f; }

// A node's own box as it is drawn: its four corners on the screen, turned and scaled with it.
// A turned control answers touches inside this quadrilateral only (a button tests a touch in its
// own space), not in the axis-aligned frame around it, whose corners it does not cover.
struct DrawnBox {
  // A convex polygon; clipping a quadrilateral by the four sides of a rectangle adds at most one
  // corner a side.
  std::array<eng::Vec2, 8> corner{};
  int count = 0;

  static DrawnBox of(const eng::Node& node) {
    const eng::AffineTransform t = node.getNodeToWorldTransform();
    const eng::Size size = node.getContentSize();
    DrawnBox box;
    box.corner[0] = t.apply({0.0f, 0.0f});
    box.corner[1] = t.apply({size.width, 0.0f});
    box.corner[2] = t.apply({size.width, size.height});
    box.corner[3] = t.apply({0.0f, size.height});
    box.count = 4;
    return box;
  }

  float area() const {
    float twice = 0.0f;
    for (int i = 0; i < count; ++i) {
      const eng::Vec2 p = corner[i];
      const eng::Vec2 q = corner[(i + 1) % count];
      twice += p.x * q.y - q.x * p.y;
    }
    return std::fabs(twice) / 2.0f;
  }

  // The part of the box inside `r`, one side of the rectangle at a time.
  DrawnBox clippedTo(const eng::Rect& r) const {
    DrawnBox out = *this;
    // Each side keeps the points p with `along(p) * sign <= limit * sign`.
    const auto clipSide = [&out](auto along, float limit, float sign) {
      DrawnBox kept;
      for (int i = 0; i < out.count; ++i) {
        const eng::Vec2 p = out.corner[i];
        const eng::Vec2 q = out.corner[(i + 1) % out.count];
        const bool pIn = along(p) * sign <= limit * sign;
        const bool qIn = along(q) * sign <= limit * sign;
        if (pIn) kept.corner[kept.count++] = p;
        if (pIn != qIn) {
          const float f = (limit - along(p)) / (along(q) - along(p));
          kept.corner[kept.count++] = {p.x + (q.x - p.x) * f, p.y + (q.y - p.y) * f};
        }
      }
      out = kept;
    };
    const auto x = [](eng::Vec2 p) { return p.x; };
    const auto y = [](eng::Vec2 p) { return p.y; };
    clipSide(x, r.getMinX(), -1.0f);
    clipSide(x, r.getMaxX(), 1.0f);
    clipSide(y, r.getMinY(), -1.0f);
    clipSide(y, r.getMaxY(), 1.0f);
    return out;
  }
};

bool blankText(const std::string& text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c == ' ' || c == '\n' || c == '\t' || c == '\r'; });
}

// The node's path of names from the root, unnamed nodes by their class.
std::string pathOf(const eng::Node& node, const eng::Node& root) {
  std::vector<std::string> parts;
  for (const eng::Node* n = &node; n; n = n->getParent()) {
    parts.push_back(n->getName().empty() ? std::string(n->getDescription()) : n->getName());
    if (n == &root) break;
  }
  std::string out;
  for (auto it = parts.rbegin(); it != parts.rend(); ++it) {
    if (!out.empty()) out += '/';
    out += *it;
  }
  return out;
}

struct Shown {
  eng::Node* node = nullptr;
  int order = 0;   // drawing order
  eng::Rect rect;  // the content box on screen (the part a scrolling list shows)
  eng::Rect text;  // for a text: where it is drawn on screen (the part a scrolling list shows)
};

struct Text {
  Shown at;
  eng::Rect box;  // where the text itself is on screen
  std::string text;
};

struct Control {
  Shown at;
};

// The rich-text label a node is a piece of, or nullptr.
const eng::Node* richTextOf(const eng::Node& node) {
  for (const eng::Node* n = node.getParent(); n; n = n->getParent()) {
    if (dynamic_cast<const UiRichLabel*>(n)) return n;
  }
  return nullptr;
}

// What lies in a UiRichLabel is its own text's pieces, checked as that one text.
bool insideRichText(const eng::Node& node) { return richTextOf(node) != nullptr; }

// An empty entry box shows its placeholder faint on purpose, a hint that goes at the first key;
// what the player types is drawn in the box's own colour and judged like any text.
bool isEntryPlaceholder(const eng::Node& node) {
  for (const eng::Node* n = node.getParent(); n; n = n->getParent()) {
    if (const auto* box = dynamic_cast<const eng::EditBox*>(n))
      return box->getLabel() == &node && box->getText().empty();
  }
  return false;
}

bool isTextNode(const eng::Node& node) {
  return dynamic_cast<const eng::Label*>(&node) || dynamic_cast<const eng::BitmapLabel*>(&node) ||
         dynamic_cast<const UiRichLabel*>(&node);
}

// Where a label's text itself lies in the label's space. A label without a box is as large as
// its text; in a box, the laid-out lines are measured by a label of the same font and size
// without one, and placed by the label's alignment as they are drawn.
eng::Rect labelTextBox(const eng::Label& label) {
  const eng::Size size = label.getContentSize();
  const eng::Size box = label.getDimensions();
  if (box.width <= 0.0f && box.height <= 0.0f) return {0.0f, 0.0f, size.width, size.height};
  std::string joined;
  const auto& lines = label.getLines();
  for (std::size_t i = 0; i < lines.size(); ++i) joined += (i ? "\n" : "") + lines[i];
  if (blankText(joined)) return {};
  auto probe = eng::Label::createWithTTF(joined, label.getFontPath(), label.getFontSize());
  probe->setLineHeight(label.getLineHeight());
  // An outline takes a little room on each side.
  const float pad = label.hasOutline() ? 4.0f : 0.0f;
  const float w = probe->getContentSize().width + pad;
  const float h = probe->getContentSize().height + pad;
  float x = 0.0f;
  if (label.getHorizontalAlignment() == eng::TextHAlignment::Center) x = (size.width - w) / 2.0f;
  if (label.getHorizontalAlignment() == eng::TextHAlignment::Right) x = size.width - w;
  float top = 0.0f;
  if (label.getVerticalAlignment() == eng::TextVAlignment::Center) top = (size.height - h) / 2.0f;
  if (label.getVerticalAlignment() == eng::TextVAlignment::Bottom) top = size.height - h;
  return {x, size.height - top - h, w, h};
}

// The window of the scrolling lists a node lies in, on screen; nothing outside any list.
std::optional<eng::Rect> scrollWindowOf(const eng::Node& node) {
  std::optional<eng::Rect> window;
  for (const eng::Node* n = node.getParent(); n; n = n->getParent()) {
    const auto* list = dynamic_cast<const eng::ScrollView*>(n);
    if (!list || !list->isClippingEnabled()) continue;
    const eng::Rect r = worldRect(*n);
    window = window ? intersection(*window, r) : r;
  }
  return window;
}

// The innermost top-down table the node lies in when nobody has scrolled it (neither a drag nor
// the program): such a table shows its first rows, so what it cuts at its top edge is a fault.
const eng::TableView* unscrolledTopDownTableOf(const eng::Node& node) {
  for (const eng::Node* n = node.getParent(); n; n = n->getParent()) {
    const auto* list = dynamic_cast<const eng::ScrollView*>(n);
    if (!list) continue;
    const auto* table = dynamic_cast<const eng::TableView*>(list);
    const bool topDown = table && table->getDirection() != eng::ScrollDirection::Horizontal &&
                         table->getVerticalFillOrder() == eng::VerticalFillOrder::TopDown;
    return topDown && table->isClippingEnabled() && !table->wasScrolled() ? table : nullptr;
  }
  return nullptr;
}

// Whether the node is part of a news marquee: its lines scroll through the marquee's clipped
// window from edge to edge, under whatever the screen draws over that window.
bool inMarquee(const eng::Node& node) {
  for (const eng::Node* n = &node; n; n = n->getParent()) {
    if (dynamic_cast<const MarqueeBox*>(n)) return true;
  }
  return false;
}

// Whether the node or one of its shown children paints something (a picture, a colour, a
// drawing): an invisible touch area hides nothing of what lies under it.
bool paintsSomething(const eng::Node& node) {
  if (!node.isVisible() || node.getDisplayedOpacity() == 0) return false;
  if (dynamic_cast<const eng::Sprite*>(&node) || dynamic_cast<const eng::Scale9Sprite*>(&node) ||
      dynamic_cast<const eng::LayerColor*>(&node) || dynamic_cast<const eng::DrawNode*>(&node)) {
    return true;
  }
  for (const auto& child : node.getChildren()) {
    if (paintsSomething(*child)) return true;
  }
  return false;
}

// Where a text is drawn on the screen: a label draws only inside its own box.
eng::Rect textBoxOf(const eng::Node& node) {
  if (const auto* label = dynamic_cast<const eng::Label*>(&node)) {
    const eng::Rect own{{0.0f, 0.0f}, label->getContentSize()};
    return node.getNodeToWorldTransform().applyToRect(intersection(labelTextBox(*label), own));
  }
  return worldRect(node);
}

// The nearest ancestor of the node (or the node) of that class, or nullptr.
template <class T>
const T* upTo(const eng::Node& node) {
  for (const eng::Node* n = &node; n; n = n->getParent()) {
    if (const auto* found = dynamic_cast<const T*>(n)) return found;
  }
  return nullptr;
}

// A tile lying in a seat's discard area and showing its face: not the tile a throw carries
// across the table on its way there.
bool isDiscardTile(const eng::Node& node) {
  const auto* tile = dynamic_cast<const CardNode*>(&node);
  return tile && tile->getCardData() && upTo<OutCardsNodeBase>(node) && !upTo<HandNodeBase>(node);
}

// A tile of a seat's hand or of its melds.
bool isHandTile(const eng::Node& node) {
  return dynamic_cast<const CardNode*>(&node) && (upTo<HandCardsNodeBase>(node) || upTo<PairNode>(node)) &&
         !upTo<OutCardsNodeBase>(node);
}

// A tile of a seat's melds.
bool isMeldTile(const eng::Node& node) { return dynamic_cast<const CardNode*>(&node) && upTo<PairNode>(node); }

// The face picture of a tile that shows one: not the tile a throw carries across the table.
bool isTileFace(const eng::Node& node) {
  const auto* tile = node.getParent() ? upTo<CardNode>(*node.getParent()) : nullptr;
  return tile && tile->getCardData() && tile->getCardNum().get() == &node && !upTo<HandNodeBase>(node);
}

// The newest discard's bobbing arrow.
bool isDiscardMarker(const eng::Node& node) {
  return upTo<OutCardsNodeBase>(node) && !upTo<HandNodeBase>(node) &&
         nodeImage(node) == std::string(OutCardsNodeBase::kArrowFrame);
}

// Whether the node draws something of its own (a picture, a colour, a drawing or a text).
bool drawsItself(const eng::Node& node) {
  return dynamic_cast<const eng::Sprite*>(&node) || dynamic_cast<const eng::Scale9Sprite*>(&node) ||
         dynamic_cast<const eng::LayerColor*>(&node) || dynamic_cast<const eng::DrawNode*>(&node) || isTextNode(node);
}

// A small picture of its own (no piece of a text, no tile): the marks and badges texts keep
// clear of.
bool isMark(const eng::Node& node, const eng::Rect& rect) {
  if (!dynamic_cast<const eng::Sprite*>(&node) || insideRichText(node) || isTextNode(node)) return false;
  if (dynamic_cast<const CardNode*>(&node) || upTo<CardNode>(node)) return false;
  // Sparkles drift over whatever stands in their way and are gone a moment later.
  if (upTo<ImageEffect>(node) || upTo<SparkEffect>(node)) return false;
  return rect.size.width <= kMarkSide && rect.size.height <= kMarkSide && !empty(rect);
}

class Checker {
 public:
  Checker(eng::Node& root, const LayoutScope& scope) : root_(root), scope_(scope) {}

  std::vector<LayoutFinding> run() {
    bool underModal = scope_.modalTop != nullptr;
    collect(root_, underModal);
    screen_ = {0.0f, 0.0f, scope_.screenSize.width, scope_.screenSize.height};
    dropPanels();
    for (const Text& t : texts_) checkCut(t);
    checkOverlaps();
    checkTextsOverControls();
    checkTextsOnMarks();
    for (const Control& c : controls_) checkControl(c);
    checkDiscards();
    checkMarkers();
    checkBubbles();
    for (const Shown& s : pictures_) {
      add(s, kMissingArt,
          "the picture \"" + nodeImage(*s.node).value_or("") + "\" is missing: the placeholder is drawn");
    }
    if (scope_.background) {
      // The characters of one rich text are one text: it is reported once.
      std::vector<const eng::Node*> reported;
      for (const Shown& s : contrastLabels_) {
        const eng::Node* rich = richTextOf(*s.node);
        if (rich && std::find(reported.begin(), reported.end(), rich) != reported.end()) continue;
        if (checkContrast(s) && rich) reported.push_back(rich);
      }
    }
    return std::move(findings_);
  }

 private:
  void add(const Shown& at, const char* kind, std::string detail) {
    findings_.push_back(LayoutFinding{scope_.screen, pathOf(*at.node, root_), kind, at.rect, std::move(detail)});
  }

  // The shown nodes in drawing order. While `underModal`, nodes are drawn below the top dialog
  // and only walked to find it.
  void collect(eng::Node& node, bool& underModal) {
    if (!node.isVisible()) return;
    if (std::find(scope_.ignored.begin(), scope_.ignored.end(), &node) != scope_.ignored.end()) return;
    const bool isModal = &node == scope_.modalTop;
    if (isModal) underModal = false;
    std::vector<eng::Node*> before;
    std::vector<eng::Node*> after;
    for (const auto& child : node.getChildren()) (child->getLocalZOrder() < 0 ? before : after).push_back(child.get());
    for (eng::Node* child : before) collect(*child, underModal);
    if (!underModal) note(node);
    for (eng::Node* child : after) collect(*child, underModal);
  }

  void note(eng::Node& node) {
    if (node.getDisplayedOpacity() == 0) return;
    Shown s{&node, order_++, worldRect(node), {}};
    // A scrolling list draws its content only inside its window: the rest is not on screen.
    const auto window = scrollWindowOf(node);
    if (window) {
      s.rect = intersection(s.rect, *window);
      if (empty(s.rect)) return;
    }
    if (isTextNode(node)) {
      s.text = textBoxOf(node);
      if (window) s.text = intersection(s.text, *window);
    }
    if (nodeImageMissing(node)) pictures_.push_back(s);
    if (isDiscardTile(node)) discards_.push_back(s);
    if (isHandTile(node)) handTiles_.push_back(s);
    if (upTo<OutCardsNodeBase>(node) && !upTo<HandNodeBase>(node) && drawsItself(node)) discardParts_.push_back(s);
    if (upTo<GameHeadNode>(node) && drawsItself(node)) headParts_.push_back(s);
    if (isMark(node, s.rect)) marks_.push_back(s);
    if (upTo<GameToastNode>(node) && drawsItself(node)) hintParts_.push_back(s);
    if (isTileFace(node)) faces_.push_back(s);
    if (isDiscardMarker(node)) markers_.push_back(s);
    if (isMeldTile(node)) meldTiles_.push_back(s);
    if (const auto* chat = dynamic_cast<const ChatCommonNode*>(&node); chat && chat->isDrawn()) {
      Shown bubble = s;
      bubble.rect = chat->getBubbleRect();
      bubbles_.push_back(bubble);
    }
    if (dynamic_cast<const GameRankmatchInfoNode*>(&node)) bubbles_.push_back(s);
    if (dynamic_cast<eng::Label*>(&node) && !empty(s.text)) {
      const auto* label = static_cast<eng::Label*>(&node);
      if (!blankText(label->getString()) && label->getTextColor().a > 0 && !isEntryPlaceholder(node)) {
        contrastLabels_.push_back(s);
      }
    }
    if (isTextNode(node) && !insideRichText(node)) {
      const std::string text = nodeText(node).value_or("");
      if (!blankText(text) && !empty(s.text)) texts_.push_back(Text{s, s.text, text});
    }
    if (scope_.isPanel && scope_.isPanel(node)) return;
    if (isTouchableNode(node, scope_.touchable) && !empty(s.rect)) {
      // A layer over the whole screen catches touches for a dialog; it is no control.
      const eng::Rect whole{0.0f, 0.0f, scope_.screenSize.width, scope_.screenSize.height};
      if (!inside(whole, s.rect)) controls_.push_back(Control{s});
    }
  }

  // A touchable node that holds another control drawn over it is the panel they stand on (a
  // dialog's frame swallowing touches, a list cell around its button), not a control itself.
  void dropPanels() {
    std::vector<Control> kept;
    for (const Control& c : controls_) {
      const bool panel = std::any_of(controls_.begin(), controls_.end(), [&](const Control& o) {
        return o.at.order > c.at.order && inside(o.at.rect, c.at.rect) &&
               o.at.rect.size.width * o.at.rect.size.height < c.at.rect.size.width * c.at.rect.size.height;
      });
      if (!panel) kept.push_back(c);
    }
    controls_ = std::move(kept);
  }

  void checkCut(const Text& t) {
    const auto quoted = "\"" + t.text + "\"";
    // By its own box: the label's dimensions are too small for its text.
    if (const auto* label = dynamic_cast<const eng::Label*>(t.at.node)) {
      const eng::Rect own = labelTextBox(*label);
      const eng::Size size = label->getContentSize();
      const bool wide = own.getMinX() < -kSlack || own.getMaxX() > size.width + kSlack;
      const bool tall = own.getMinY() < -kSlack || own.getMaxY() > size.height + kSlack;
      if (wide || tall) {
        add(t.at, kTextCut,
            quoted + " needs " + fmt(own.size.width) + " x " + fmt(own.size.height) + " and its box is " +
                fmt(size.width) + " x " + fmt(size.height));
        return;
      }
    }
    // By the top edge of a table nobody scrolled: it should open at its first rows.
    if (const eng::TableView* table = unscrolledTopDownTableOf(*t.at.node)) {
      const float top = worldRect(*table).getMaxY();
      const eng::Rect whole = textBoxOf(*t.at.node);
      if (whole.getMaxY() > top + kSlack && whole.getMinY() < top) {
        add(t.at, kTextCut,
            quoted + " is cut by the top of " + pathOf(*table, root_) +
                ", a list nobody scrolled: it opened away from its first rows");
        return;
      }
    }
    // By a clipping parent (a scrolling list's edge excepted: its content scrolls into view; so
    // is a marquee's window, which its lines cross on their way).
    for (const eng::Node* n = t.at.node->getParent(); n; n = n->getParent()) {
      const auto* clip = dynamic_cast<const eng::ClippingRectangleNode*>(n);
      if (!clip || !clip->isClippingEnabled() || !clip->getClippingRegion()) continue;
      if (dynamic_cast<const eng::ScrollView*>(n) || inMarquee(*n)) break;
      const eng::Rect region = n->getNodeToWorldTransform().applyToRect(*clip->getClippingRegion());
      if (!inside(t.box, region) && overlaps(t.box, region)) {
        add(t.at, kTextCut, quoted + " is cut by the clipping of " + pathOf(*n, root_));
        return;
      }
    }
    if (!inside(t.box, screen_) && overlaps(t.box, screen_))
      add(t.at, kTextCut, quoted + " is cut by the screen's edge");
  }

  // Whether two texts are parts of one thing: one inside the other's node, characters of one
  // rich text, or the same words a few points apart (a drawn shadow).
  static bool sameThing(const Text& a, const Text& b) {
    if (isAncestor(*a.at.node, *b.at.node) || isAncestor(*b.at.node, *a.at.node)) return true;
    if (a.text == b.text && std::abs(a.box.getMinX() - b.box.getMinX()) <= kShadowDistance &&
        std::abs(a.box.getMinY() - b.box.getMinY()) <= kShadowDistance)
      return true;
    return false;
  }

  void checkOverlaps() {
    for (std::size_t i = 0; i < texts_.size(); ++i) {
      for (std::size_t j = i + 1; j < texts_.size(); ++j) {
        const Text& a = texts_[i];
        const Text& b = texts_[j];
        if (!overlaps(a.box, b.box) || sameThing(a, b)) continue;
        add(b.at, kTextOverlap,
            "\"" + b.text + "\" is drawn over \"" + a.text + "\" (" + pathOf(*a.at.node, root_) + ")");
      }
    }
  }

  // A small picture standing beside a text (a mark, a badge, a socket of a panel) that the text
  // runs into: the text reads as if it went on under the mark, or the mark as if it were one of
  // its letters. A picture the text stands on whole (a plate) or that stands whole inside the
  // text's box (an icon set into a line) is placed there on purpose.
  void checkTextsOnMarks() {
    for (const Text& t : texts_) {
      for (const Shown& m : marks_) {
        if (!overlaps(t.box, m.rect) || inside(t.box, m.rect) || inside(m.rect, t.box)) continue;
        if (isAncestor(*m.node, *t.at.node) || isAncestor(*t.at.node, *m.node)) continue;
        add(t.at, kTextOnMark, "\"" + t.text + "\" runs into the picture " + pathOf(*m.node, root_));
        break;
      }
    }
  }

  // A text belongs to a control below which it lies in the tree, or that holds it entirely
  // (its caption, wherever the caption's node hangs).
  static bool belongsTo(const Text& t, const Control& c) {
    if (isAncestor(*c.at.node, *t.at.node)) return true;
    if (isAncestor(*t.at.node, *c.at.node)) return true;
    return inside(t.box, c.at.rect);
  }

  void checkTextsOverControls() {
    for (const Text& t : texts_) {
      for (const Control& c : controls_) {
        if (!overlaps(t.box, c.at.rect) || belongsTo(t, c)) continue;
        // A control drawn later hides the part of the text it covers (a button over a line of
        // the cloth, a turning pointer over a prize's name).
        const bool under = t.at.order < c.at.order;
        // A touch blocker drawn later only keeps touches; it hides nothing.
        if (under && (isBlocking(*c.at.node) || !paintsSomething(*c.at.node))) continue;
        // A marquee's line passes under what stands over its window and is read as it moves on.
        if (under && inMarquee(*t.at.node)) continue;
        add(t.at, under ? kTextUnderControl : kTextOverControl,
            "\"" + t.text + (under ? "\" lies under the control " : "\" lies over the control ") +
                pathOf(*c.at.node, root_));
        break;
      }
    }
  }

  void checkControl(const Control& c) {
    // A touch blocker (an area that only keeps touches from what lies under it) has nothing to
    // lose when something covers it or when it reaches past the screen; what it covers is still
    // found, the blocker being the control above.
    if (isBlocking(*c.at.node)) return;
    const eng::Rect& r = c.at.rect;
    // A corner button's touch box may reach a little past the edges (its picture is on the
    // screen and a finger finds it); a control with more than a quarter of it off the screen
    // cannot be reached as it is drawn.
    // The share is taken of the box as drawn: a turned button's frame reaches further out than
    // the button does.
    DrawnBox drawn = DrawnBox::of(*c.at.node);
    if (const auto window = scrollWindowOf(*c.at.node)) drawn = drawn.clippedTo(*window);
    const float area = drawn.area();
    if (overlaps(r, screen_) && drawn.clippedTo(screen_).area() < 0.75f * area) {
      add(c.at, kControlOffScreen,
          "the control is partly off the screen (" + fmt(r.getMinX()) + ", " + fmt(r.getMinY()) + ", " +
              fmt(r.size.width) + " x " + fmt(r.size.height) + ")");
    } else if (const char* edge = edgeGrazed(r)) {
      add(c.at, kControlOffScreen,
          std::string("the control grazes the screen's ") + edge + " edge (" + fmt(r.getMinX()) + ", " +
              fmt(r.getMinY()) + ", " + fmt(r.size.width) + " x " + fmt(r.size.height) + ")");
    }
    for (const Control& other : controls_) {
      if (other.at.order <= c.at.order) continue;
      if (isAncestor(*c.at.node, *other.at.node) || isAncestor(*other.at.node, *c.at.node)) continue;
      // Even a sliver shared is a strip where a finger meant for one control works the other;
      // less than the rounding slack is two controls touching.
      const eng::Rect shared = intersection(r, other.at.rect);
      if (shared.size.width <= kSlack || shared.size.height <= kSlack) continue;
      add(c.at, kControlCovered, "the control is under " + pathOf(*other.at.node, root_) + ", which takes its touches");
      return;
    }
  }

  // The screen edge a control ends less than a point from, on either side, without standing on
  // it: a control set on an edge (a bar's button, a corner button) is placed there and ends on it
  // exactly, while one placed from something else (a frame, a panel) that lands against the edge
  // by its own size shows its border cut by the edge and grows past it when pressed.
  const char* edgeGrazed(const eng::Rect& r) const {
    const auto grazes = [](float gap) { return std::abs(gap) > kFlush && std::abs(gap) < kSlack; };
    if (grazes(r.getMinY() - screen_.getMinY())) return "bottom";
    if (grazes(screen_.getMaxY() - r.getMaxY())) return "top";
    if (grazes(r.getMinX() - screen_.getMinX())) return "left";
    if (grazes(screen_.getMaxX() - r.getMaxX())) return "right";
    return nullptr;
  }

  // A discard under a drawn part of a head or of the table's teaching hint (both stand above the
  // table) cannot be read, nor one whose place a hand or meld tile takes, whichever of the two is
  // drawn over the other.
  void checkDiscards() {
    for (const Shown& tile : discards_) {
      const auto over = [&tile](const Shown& other) { return overlaps(tile.rect, other.rect); };
      const auto head = std::find_if(headParts_.begin(), headParts_.end(), over);
      if (head != headParts_.end()) {
        add(tile, kTileCovered, "the discard lies under " + pathOf(*head->node, root_) + ", a part of a player's head");
        continue;
      }
      const auto hint = std::find_if(hintParts_.begin(), hintParts_.end(), over);
      if (hint != hintParts_.end()) {
        add(tile, kTileCovered,
            "the discard lies under " + pathOf(*hint->node, root_) + ", a part of the table's hint");
        continue;
      }
      const auto hand = std::find_if(handTiles_.begin(), handTiles_.end(), over);
      if (hand != handTiles_.end())
        add(tile, kTileCovered, "the discard shares its place with the tile " + pathOf(*hand->node, root_));
    }
  }

  // The newest discard's arrow points at its tile from beside it: over its whole bob (6 points
  // either way of its rest in its holder, along its length) it leaves every tile face on the
  // table in sight.
  void checkMarkers() {
    constexpr float kBob = 6.0f;
    for (const Shown& marker : markers_) {
      const eng::Node& arrow = *marker.node;
      const eng::Node* holder = arrow.getParent();
      const eng::Size size = arrow.getContentSize();
      const eng::Vec2 anchor = arrow.getAnchorPoint();
      const eng::Rect local{arrow.getPositionX() - anchor.x * size.width, -kBob - anchor.y * size.height, size.width,
                            size.height + 2.0f * kBob};
      const eng::Rect swept = holder ? holder->getNodeToWorldTransform().applyToRect(local) : marker.rect;
      for (const Shown& face : faces_) {
        if (!overlaps(swept, face.rect)) continue;
        add(marker, kMarkOverTile,
            "the newest discard's arrow (over its bob " + rectText(swept) + ") covers the face " +
                pathOf(*face.node, root_) + " " + rectText(face.rect));
        break;
      }
    }
  }

  // A phrase bubble or the ranked-match badge stands over no control but its own and over no
  // meld: both pass or stay while the player acts on what lies under them.
  void checkBubbles() {
    for (const Shown& bubble : bubbles_) {
      for (const Control& c : controls_) {
        if (c.at.node == bubble.node || isAncestor(*bubble.node, *c.at.node) || isAncestor(*c.at.node, *bubble.node))
          continue;
        if (!overlaps(bubble.rect, c.at.rect)) continue;
        add(bubble, kBubbleOverControl,
            "it stands over the control " + pathOf(*c.at.node, root_) + " " + rectText(c.at.rect));
        break;
      }
      for (const Shown& tile : meldTiles_) {
        if (!overlaps(bubble.rect, tile.rect)) continue;
        add(bubble, kBubbleOverMeld,
            "it stands over the meld tile " + pathOf(*tile.node, root_) + " " + rectText(tile.rect));
        break;
      }
    }
  }

  // True when the text is reported.
  bool checkContrast(const Shown& s) {
    const auto* label = static_cast<const eng::Label*>(s.node);
    const eng::Rect box = intersection(s.text, screen_);
    if (empty(box)) return false;
    const eng::Color4B text = label->getTextColor();
    const eng::Color3B tint = label->getDisplayedColor();
    const eng::Color3B ink{static_cast<std::uint8_t>(text.r * tint.r / 255),
                           static_cast<std::uint8_t>(text.g * tint.g / 255),
                           static_cast<std::uint8_t>(text.b * tint.b / 255)};
    const double alpha = (text.a / 255.0) * (label->getDisplayedOpacity() / 255.0);
    // What the text is drawn on, a grid of points over its box; the median point decides, so a
    // background with a few dark specks is judged by what most of the text stands on.
    std::vector<double> ratios;
    std::vector<eng::Color3B> seen;
    constexpr int kColumns = 12;
    constexpr int kRows = 5;
    for (int row = 0; row < kRows; ++row) {
      for (int col = 0; col < kColumns; ++col) {
        const eng::Vec2 p{box.getMinX() + box.size.width * (col + 0.5f) / kColumns,
                          box.getMinY() + box.size.height * (row + 0.5f) / kRows};
        // A discard laid over the text (the cloth's lettering under the tiles) hides that part
        // of it: what the text is read against is the rest.
        if (underLaterDiscard(s, p)) continue;
        const auto pixel = scope_.background(p);
        if (!pixel) continue;
        const eng::Color3B under{pixel->r, pixel->g, pixel->b};
        // A half-transparent text is seen mixed with what lies under it.
        auto mix = [alpha](std::uint8_t f, std::uint8_t b) {
          return static_cast<std::uint8_t>(std::lround(alpha * f + (1.0 - alpha) * b));
        };
        const eng::Color3B drawn{mix(ink.r, under.r), mix(ink.g, under.g), mix(ink.b, under.b)};
        ratios.push_back(contrastRatio(drawn, under));
        seen.push_back(under);
      }
    }
    if (ratios.empty()) return false;
    if (label->hasOutline() && outlineStandsOut(box, ink)) return false;
    std::vector<std::size_t> index(ratios.size());
    for (std::size_t i = 0; i < index.size(); ++i) index[i] = i;
    std::sort(index.begin(), index.end(), [&](std::size_t a, std::size_t b) { return ratios[a] < ratios[b]; });
    const std::size_t median = index[index.size() / 2];
    const double ratio = ratios[median];
    if (ratio >= kMinContrast) return false;
    char buf[16];
    std::snprintf(buf, sizeof buf, "%.2f", ratio);
    add(s, kLowContrast,
        "\"" + label->getString() + "\" in " + hex(ink) + " on " + hex(seen[median]) + " has a contrast of " + buf +
            ":1");
    return true;
  }

  // Whether a part of a discard area (a tile's face, its edge, its shadow) is drawn over the
  // text at that point.
  bool underLaterDiscard(const Shown& text, eng::Vec2 p) const {
    return std::any_of(discardParts_.begin(), discardParts_.end(),
                       [&](const Shown& tile) { return tile.order > text.order && tile.rect.containsPoint(p); });
  }

  // Whether the pixels the text changed (glyphs and outline) include enough that stand out
  // from the text's colour: the outline the text is read against.
  bool outlineStandsOut(const eng::Rect& box, eng::Color3B ink) const {
    if (!scope_.drawn) return false;
    int changed = 0;
    int standOut = 0;
    for (float y = box.getMinY() + 0.5f; y < box.getMaxY(); y += 1.0f) {
      for (float x = box.getMinX() + 0.5f; x < box.getMaxX(); x += 1.0f) {
        const auto under = scope_.background({x, y});
        const auto drawn = scope_.drawn({x, y});
        if (!under || !drawn) continue;
        const int diff = std::abs(under->r - drawn->r) + std::abs(under->g - drawn->g) + std::abs(under->b - drawn->b);
        if (diff < 48) continue;
        ++changed;
        if (contrastRatio({drawn->r, drawn->g, drawn->b}, ink) >= kMinContrast) ++standOut;
      }
    }
    return changed > 0 && standOut * 5 >= changed;
  }

  eng::Node& root_;
  const LayoutScope& scope_;
  eng::Rect screen_;
  int order_ = 0;
  std::vector<Text> texts_;
  std::vector<Control> controls_;
  std::vector<Shown> pictures_;
  std::vector<Shown> discards_;
  std::vector<Shown> discardParts_;  // whatever a discard area draws
  std::vector<Shown> handTiles_;
  std::vector<Shown> headParts_;
  std::vector<Shown> hintParts_;
  std::vector<Shown> faces_;      // the shown tile faces
  std::vector<Shown> markers_;    // the newest discards' arrows
  std::vector<Shown> meldTiles_;  // the tiles of the seats' melds
  std::vector<Shown> bubbles_;    // phrase bubbles and the ranked-match badge
  std::vector<Shown> marks_;      // small pictures outside any text
  std::vector<Shown> contrastLabels_;
  std::vector<LayoutFinding> findings_;
};

double channel(std::uint8_t v) {
  const double c = v / 255.0;
  return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(eng::Color3B c) { return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b); }

// The newest dialog of the running screen's stack, as drawn.
const eng::Node* topDialog() {
  auto controller = ControllerBase::current();
  if (!controller || !controller->getAlertRootLayer()) return nullptr;
  const eng::Node* top = nullptr;
  for (const auto& child : controller->getAlertRootLayer()->getChildren()) {
    if (child->isVisible() && dynamic_cast<const AlertLayerBase*>(child.get())) top = child.get();
  }
  return top;
}

void textNodes(eng::Node& node, std::vector<eng::Node*>& out) {
  if (!node.isVisible()) return;
  if (dynamic_cast<eng::Label*>(&node) || dynamic_cast<eng::BitmapLabel*>(&node)) out.push_back(&node);
  for (const auto& child : node.getChildren()) textNodes(*child, out);
}

}  // namespace

Value LayoutFinding::toValue() const {
  return Value::map(
      {{"screen", screen},
       {"node", node},
       {"kind", kind},
       {"rect", Value::list({tidy(rect.origin.x), tidy(rect.origin.y), tidy(rect.size.width), tidy(rect.size.height)})},
       {"detail", detail}});
}

double contrastRatio(eng::Color3B a, eng::Color3B b) {
  const double la = luminance(a);
  const double lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

std::vector<LayoutFinding> checkLayout(eng::Node& root, const LayoutScope& scope) { return Checker(root, scope).run(); }

std::vector<LayoutFinding> checkRunningScreen(eng::HeadlessBackend& backend, const std::string& screen) {
  eng::Scene* scene = eng::Director::instance().getRunningScene();
  if (!scene) return {};
  LayoutScope scope;
  scope.screen = screen.empty() ? scene->getName() : screen;
  scope.screenSize = eng::Director::instance().getVisibleSize();
  scope.modalTop = topDialog();
  scope.touchable = touchableNodeIds();
  // A dialog's frame takes every touch inside it so a tap on its body is no tap outside it.
  scope.isPanel = [](const eng::Node& node) {
    const std::string_view type = node.getDescription();
    return type == "AlertFrameNode" || type == "SubAlertFrameNode" || type == "PackageAlertFrameNode";
  };
  // Toasts come and go over whatever is there, and the debug layer is the developer's, absent
  // from a release: neither is part of the screen.
  std::vector<eng::Node*> hidden;
  if (auto controller = ControllerBase::current()) {
    for (eng::Node* layer : {static_cast<eng::Node*>(controller->getToastRootLayer().get()),
                             static_cast<eng::Node*>(controller->getTestRootLayer().get())}) {
      if (layer && layer->isVisible()) {
        scope.ignored.push_back(layer);
        hidden.push_back(layer);
      }
    }
  }
  // The table's hold area for the step debugger is the developer's too: invisible, at the centre.
  std::function<void(eng::Node&)> ignoreDebugControls = [&](eng::Node& node) {
    if (node.getName() == GameRootLayerBase::kStepDebuggerButtonName) {
      scope.ignored.push_back(&node);
      return;
    }
    for (const auto& child : node.getChildren()) ignoreDebugControls(*child);
  };
  ignoreDebugControls(*scene);
  // The frame as drawn (a copy kept), then without its texts: what each text is drawn on.
  for (eng::Node* n : hidden) n->setVisible(false);
  backend.renderFrame();
  SDL_Surface* frame = backend.frameSurface();
  std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> drawn(frame ? SDL_DuplicateSurface(frame) : nullptr,
                                                             SDL_FreeSurface);
  for (eng::Node* n : hidden) n->setVisible(true);
  textNodes(*scene, hidden);
  for (eng::Node* n : hidden) n->setVisible(false);
  backend.renderFrame();
  for (eng::Node* n : hidden) n->setVisible(true);
  const auto onScreen = [&scope](eng::Vec2 p) {
    return p.x >= 0 && p.y >= 0 && p.x < scope.screenSize.width && p.y < scope.screenSize.height;
  };
  scope.background = [&backend, onScreen](eng::Vec2 p) -> std::optional<eng::Color4B> {
    if (!onScreen(p)) return std::nullopt;
    return backend.readDesignPixel(p);
  };
  if (drawn) {
    const float scale = eng::Director::instance().getContentScale();
    scope.drawn = [surface = drawn.get(), scale, onScreen](eng::Vec2 p) -> std::optional<eng::Color4B> {
      if (!onScreen(p)) return std::nullopt;
      const int x = static_cast<int>(std::floor(p.x * scale));
      const int y = static_cast<int>(std::floor(static_cast<float>(surface->h) - p.y * scale));
      if (x < 0 || y < 0 || x >= surface->w || y >= surface->h || surface->format->BytesPerPixel != 4)
        return std::nullopt;
      const auto* px = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch + x * 4;
      return eng::Color4B{px[0], px[1], px[2], px[3]};
    };
  }
  auto findings = checkLayout(*scene, scope);
  backend.renderFrame();
  return findings;
}

}  // namespace mj::drive
