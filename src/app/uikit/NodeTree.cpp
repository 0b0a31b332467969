/*
 * Reads a node tree without changing it, either writing its visible nodes as JSON or searching
 * them by id or query. Both kinds of walk go parent first and skip the whole subtree of a hidden
 * node. NodeQuery::matches and the JSON writer share nodeText and nodeImage, so a query compares
 * the same strings that the output shows. Visibility is judged from the given root downwards; only
 * isShown looks at the ancestors above a node.
 */
#include "app/uikit/NodeTree.h"

#include <charconv>
#include <cmath>

#include "app/uikit/RZButton.h"
#include "app/uikit/UiRichLabel.h"
#include "engine/Director.h"
#include "engine/nodes/BitmapLabel.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture.h"
#include "engine/widgets/EditBox.h"
#include "engine/widgets/TextField.h"

namespace mj::drive {
namespace {

// Prefers the frame's name, then the texture's key cut behind its last "/res/":
// "/data/res/image/a.png" gives "image/a.png". A key without that part is returned whole, and an
// empty result means that there is nothing to name.
std::string imageOfFrame(const std::shared_ptr<eng::SpriteFrame>& frame) {
  if (!frame) return {};
  if (!frame->getName().empty()) return frame->getName();
  const auto& texture = frame->getTexture();
  if (!texture) return {};
  const std::string& key = texture->getKey();
  const auto res = key.rfind("/res/");
  return res == std::string::npos ? key : key.substr(res + 5);
}

// Rounded to a hundredth of a point, so answers stay short and stable.
double tidy(float v) { return std::round(static_cast<double>(v) * 100.0) / 100.0; }

// The walk starts at the node itself, so its own flag counts as well as those of its ancestors.
bool touchDisabledAbove(const eng::Node& node) {
  for (const eng::Node* n = &node; n; n = n->getParent()) {
    if (n->isTouchDisabled()) return true;
  }
  return false;
}

// Plain printable ASCII is written as it stands; any other text goes through the value's own
// JSON writer, so escapes and invalid UTF-8 come out in its forms.
void writeText(std::string_view text, std::string& out) {
  for (const char c : text) {
    // Bytes of multi-byte UTF-8 characters are caught whether char is signed (negative, below
    // 0x20) or unsigned (above 0x7e). One such byte sends the whole text through the JSON writer,
    // and nothing has been appended before that.
    if (c < 0x20 || c > 0x7e || c == '"' || c == '\\') {
      out += Value(text).toJson();
      return;
    }
  }
  out += '"';
  out += text;
  out += '"';
}

void writeInt(std::int64_t v, std::string& out) {
  // The longest 64-bit value, "-9223372036854775808", has 20 characters, so the conversion cannot
  // run out of room. to_chars writes no terminator; the returned end pointer sets the length.
  char digits[24];
  out.append(digits, std::to_chars(digits, digits + sizeof digits, v).ptr);
}

// The shortest form that reads back as the same number (a whole number without a fraction,
// a negative zero as 0); a position that is no number at all is null.
void writeNumber(double v, std::string& out) {
  if (!std::isfinite(v)) {
    out += "null";
    return;
  }
  if (v == 0) {
    out += '0';
    return;
  }
  char digits[32];
  out.append(digits, std::to_chars(digits, digits + sizeof digits, v).ptr);
}

// State of one walk: `left` counts down the entries still allowed across the whole tree, and
// `first` decides whether a comma is due. The references must outlive the writer, which is used
// for a single list.
struct NodeWriter {
  const std::unordered_set<std::uint64_t>& touchable;
  const NodeQuery& only;
  std::size_t left = 0;
  std::string& out;
  bool first = true;

  void entry(const eng::Node& node, const eng::Node* parent) {
    out += first ? "{\"id\":" : ",{\"id\":";
    first = false;
    writeInt(static_cast<std::int64_t>(node.getId()), out);
    // This is the direct parent in the tree. With a query it may be a node that was not written
    // itself, so a reader cannot rely on finding the id in the list.
    if (parent) {
      out += ",\"parent\":";
      writeInt(static_cast<std::int64_t>(parent->getId()), out);
    }
    out += ",\"type\":";
    writeText(node.getDescription(), out);
    out += ",\"name\":";
    writeText(node.getName(), out);
    // An empty text is still written as "", which tells a label showing nothing from a node that
    // has no text at all.
    if (auto text = nodeText(node)) {
      out += ",\"text\":";
      writeText(*text, out);
    }
    if (auto image = nodeImage(node)) {
      out += ",\"image\":";
      writeText(*image, out);
      if (nodeImageMissing(node)) out += ",\"missing\":true";
    }
    const eng::Rect r = worldRect(node);
    out += ",\"rect\":[";
    writeNumber(tidy(r.origin.x), out);
    out += ',';
    writeNumber(tidy(r.origin.y), out);
    out += ',';
    writeNumber(tidy(r.size.width), out);
    out += ',';
    writeNumber(tidy(r.size.height), out);
    out += isTouchableNode(node, touchable) ? "],\"touchable\":true}" : "],\"touchable\":false}";
  }

  void visit(eng::Node& node, const eng::Node* parent) {
    // A spent limit ends the remaining walk, siblings included.
    if (left == 0 || !node.isVisible()) return;
    // A node that fails the query is left out, but its children are still visited.
    if (only.empty() || only.matches(node)) {
      entry(node, parent);
      --left;
    }
    for (const auto& child : node.getChildren()) visit(*child, &node);
  }
};

eng::Node* findShown(eng::Node& node, std::uint64_t id) {
  if (!node.isVisible()) return nullptr;
  if (node.getId() == id) return &node;
  for (const auto& child : node.getChildren()) {
    if (eng::Node* found = findShown(*child, id)) return found;
  }
  return nullptr;
}

eng::Node* firstShown(eng::Node& node, const NodeQuery& query) {
  if (!node.isVisible()) return nullptr;
  if (query.matches(node)) return &node;
  for (const auto& child : node.getChildren()) {
    if (eng::Node* found = firstShown(*child, query)) return found;
  }
  return nullptr;
}

}  // namespace

std::optional<std::string> nodeText(const eng::Node& node) {
  if (const auto* label = dynamic_cast<const eng::Label*>(&node)) return label->getString();
  if (const auto* rich = dynamic_cast<const UiRichLabel*>(&node)) return rich->getString();
  if (const auto* bitmap = dynamic_cast<const eng::BitmapLabel*>(&node)) return bitmap->getString();
  if (const auto* field = dynamic_cast<const eng::TextField*>(&node)) return field->getString();
  if (const auto* box = dynamic_cast<const eng::EditBox*>(&node)) return box->getDisplayedText();
  return std::nullopt;
}

std::optional<std::string> nodeImage(const eng::Node& node) {
  if (const auto* sprite = dynamic_cast<const eng::Sprite*>(&node)) {
    // For a missing picture this is the name asked for, so a query by image finds the sprite
    // although its placeholder is drawn.
    if (sprite->isPlaceholder()) return sprite->getMissingName();
    std::string image = imageOfFrame(sprite->getSpriteFrame());
    if (image.empty()) return std::nullopt;
    return image;
  }
  if (const auto* nine = dynamic_cast<const eng::Scale9Sprite*>(&node)) {
    std::string image = imageOfFrame(nine->getSpriteFrame());
    // A nine-slice placeholder without a frame name yields an empty string instead of nothing, so
    // the writer still emits "image" and with it the "missing" flag.
    if (image.empty()) return nine->isPlaceholder() ? std::optional<std::string>("") : std::nullopt;
    return image;
  }
  return std::nullopt;
}

bool nodeImageMissing(const eng::Node& node) {
  if (const auto* sprite = dynamic_cast<const eng::Sprite*>(&node)) return sprite->isPlaceholder();
  if (const auto* nine = dynamic_cast<const eng::Scale9Sprite*>(&node)) return nine->isPlaceholder();
  return false;
}

eng::Rect worldRect(const eng::Node& node) {
  return node.getNodeToWorldTransform().applyToRect(eng::Rect{{0, 0}, node.getContentSize()});
}

bool isShown(const eng::Node& node) {
  for (const eng::Node* n = &node; n; n = n->getParent()) {
    if (!n->isVisible()) return false;
  }
  return true;
}

bool isKindOf(std::string_view type, std::string_view kind) {
  // The variants' and the families' own classes, and the offline and online tables' ones.
  static constexpr std::string_view kVariantPrefixes[] = {
      "GuiYangZhuoJi", "XueLiuChengHe", "FengKuangXueZhan", "XueZhanDaoDi", "ErRen",
      "DaZhong",       "GuoBiao",       "RaVarav",          "Single",       "Online"};
  if (type == kind) return true;
  for (std::string_view prefix : kVariantPrefixes) {
    // The length test demands that prefix and kind make up the type exactly.
    // "GuiYangZhuoJiBottomHandCardsNode" has 32 characters; against "HandCardsNode" the sum is 13
    // + 13 = 26, so it is refused despite its fitting start and end, while "BottomHandCardsNode"
    // gives 13 + 19 = 32 and passes.
    if (type.size() == prefix.size() + kind.size() && type.starts_with(prefix) && type.ends_with(kind)) return true;
  }
  return false;
}

bool NodeQuery::matches(const eng::Node& node) const {
  if (!type.empty() && type != node.getDescription()) return false;
  if (!kind.empty() && !isKindOf(node.getDescription(), kind)) return false;
  if (!name.empty() && name != node.getName()) return false;
  if (!image.empty()) {
    const auto drawn = nodeImage(node);
    if (!drawn || *drawn != image) return false;
  }
  // Without a text criterion the node has passed. Beyond this point a node that shows no text
  // fails, even if the other criteria hold.
  if (text.empty() && holds.empty()) return true;
  const auto shown = nodeText(node);
  if (!shown) return false;
  if (!text.empty() && *shown != text) return false;
  return holds.empty() || shown->find(holds) != std::string::npos;
}

void writeVisibleNodes(eng::Node& root, const std::unordered_set<std::uint64_t>& touchable, std::string& out,
                       const NodeQuery& only, std::size_t limit) {
  out += '[';
  // The limit becomes the writer's countdown. A hidden root or a limit of 0 leaves "[]", which is
  // still a valid list.
  NodeWriter writer{touchable, only, limit, out};
  writer.visit(root, nullptr);
  out += ']';
}

Value describeVisibleNodes(eng::Node& root, const std::unordered_set<std::uint64_t>& touchable) {
  std::string text;
  writeVisibleNodes(root, touchable, text);
  // Goes through the text writer, so both forms carry the same fields; text that does not parse
  // gives an empty list.
  return Value::parseJson(text).value_or(Value::list());
}

bool isTouchableNode(const eng::Node& node, const std::unordered_set<std::uint64_t>& touchable) {
  // The listener set comes first, as a lookup by id is cheaper than the walk up the ancestors.
  if (!touchable.count(node.getId()) || touchDisabledAbove(node)) return false;
  if (const auto* button = dynamic_cast<const RZButton*>(&node)) return button->getEnabled();
  return true;
}

std::unordered_set<std::uint64_t> touchableNodeIds() {
  const auto ids = eng::Director::instance().eventDispatcher().touchListeningNodeIds();
  return {ids.begin(), ids.end()};
}

eng::Node* findShownNode(eng::Node& root, std::uint64_t id) { return findShown(root, id); }

bool hasShownNode(eng::Node& root, std::string_view type, std::string_view name, std::string_view text) {
  NodeQuery query;
  query.type = type;
  query.name = name;
  query.text = text;
  // With three empty criteria the query matches the root itself, so the answer is then just
  // whether the root is visible.
  return firstShown(root, query) != nullptr;
}

bool hasShownNode(eng::Node& root, const NodeQuery& query) { return firstShown(root, query) != nullptr; }

eng::Node* findShownNode(eng::Node& root, const NodeQuery& query) { return firstShown(root, query); }

}  // namespace mj::drive
