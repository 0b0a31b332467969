/*
 * Turns a live node tree into plain data and answers questions about single nodes. The recursive
 * walks in the unnamed namespace stop at an invisible node, so whatever hangs below it is neither
 * listed nor found. The walk that lists nodes builds its entries from the same public helpers
 * callers can use on one node, which keeps both views in agreement. Touch answers depend on a set
 * of ids the caller passes in; touchableNodeIds takes that set from the dispatcher, and it should
 * be fresh when the answer matters.
 */
#include "app/driver/NodeTree.h"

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

std::string imageOfFrame(const std::shared_ptr<eng::SpriteFrame>& frame) {
  // The frame's own name wins, then the texture's key cut after its last "/res/". A key of
  // "/data/res/ui/a.png" has "/res/" at 5, so the text from 10 on is returned: "ui/a.png". A key
  // without that folder comes back whole, and a null frame or texture gives an empty string.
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

bool touchDisabledAbove(const eng::Node& node) {
  // Starts at the node itself, so its own disabled flag counts as well as those of its ancestors.
  for (const eng::Node* n = &node; n; n = n->getParent()) {
    if (n->isTouchDisabled()) return true;
  }
  return false;
}

void describe(eng::Node& node, const eng::Node* parent, const std::unordered_set<std::uint64_t>& touchable,
              Value& out) {
  // Returning here drops the whole subtree, so a listed "parent" id belongs to an entry already in
  // the list.
  if (!node.isVisible()) return;
  Value entry = Value::map();
  entry.set("id", static_cast<std::int64_t>(node.getId()));
  if (parent) entry.set("parent", static_cast<std::int64_t>(parent->getId()));
  entry.set("type", std::string(node.getDescription()));
  entry.set("name", node.getName());
  if (auto text = nodeText(node)) entry.set("text", *text);
  if (auto image = nodeImage(node)) {
    entry.set("image", *image);
    if (nodeImageMissing(node)) entry.set("missing", true);
  }
  const eng::Rect r = worldRect(node);
  entry.set("rect", Value::list({tidy(r.origin.x), tidy(r.origin.y), tidy(r.size.width), tidy(r.size.height)}));
  entry.set("touchable", isTouchableNode(node, touchable));
  // The entry is pushed before the children are walked; that gives the parents-first order the
  // header promises.
  out.push(std::move(entry));
  for (const auto& child : node.getChildren()) describe(*child, &node, touchable, out);
}

eng::Node* findShown(eng::Node& node, std::uint64_t id) {
  if (!node.isVisible()) return nullptr;
  if (node.getId() == id) return &node;
  for (const auto& child : node.getChildren()) {
    if (eng::Node* found = findShown(*child, id)) return found;
  }
  return nullptr;
}

// The criteria that are given must all hold on one node: a type match on one node and a text match
// on another do not add up. The text is compared whole, not as a part, and is read only once type
// and name agree.
bool matches(eng::Node& node, std::string_view type, std::string_view name, std::string_view text) {
  if (!node.isVisible()) return false;
  bool self = (type.empty() || type == node.getDescription()) && (name.empty() || name == node.getName());
  if (self && !text.empty()) {
    auto shown = nodeText(node);
    self = shown && *shown == text;
  }
  if (self) return true;
  for (const auto& child : node.getChildren()) {
    if (matches(*child, type, name, text)) return true;
  }
  return false;
}

}  // namespace

std::optional<std::string> nodeText(const eng::Node& node) {
  // A node of one of these classes yields its string even when that is empty; nullopt means the
  // class is none of them.
  if (const auto* label = dynamic_cast<const eng::Label*>(&node)) return label->getString();
  if (const auto* rich = dynamic_cast<const UiRichLabel*>(&node)) return rich->getString();
  if (const auto* bitmap = dynamic_cast<const eng::BitmapLabel*>(&node)) return bitmap->getString();
  if (const auto* field = dynamic_cast<const eng::TextField*>(&node)) return field->getString();
  if (const auto* box = dynamic_cast<const eng::EditBox*>(&node)) return box->getDisplayedText();
  return std::nullopt;
}

std::optional<std::string> nodeImage(const eng::Node& node) {
  if (const auto* sprite = dynamic_cast<const eng::Sprite*>(&node)) {
    if (sprite->isPlaceholder()) return sprite->getMissingName();
    std::string image = imageOfFrame(sprite->getSpriteFrame());
    if (image.empty()) return std::nullopt;
    return image;
  }
  if (const auto* nine = dynamic_cast<const eng::Scale9Sprite*>(&node)) {
    std::string image = imageOfFrame(nine->getSpriteFrame());
    // A placeholder without a usable name still gives an empty string rather than nullopt, because
    // describe asks about "missing" only for nodes that have an image.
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

Value describeVisibleNodes(eng::Node& root, const std::unordered_set<std::uint64_t>& touchable) {
  Value out = Value::list();
  describe(root, nullptr, touchable, out);
  return out;
}

bool isTouchableNode(const eng::Node& node, const std::unordered_set<std::uint64_t>& touchable) {
  // The cheap id lookup comes first; the climb to the root is made only for nodes that listen. A
  // listening button that is not enabled still counts as untouchable.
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
  return matches(root, type, name, text);
}

}  // namespace mj::drive
