#include "app/views/game/ui/ChatCommonNode.h"

#include <algorithm>

#include "app/UpdateAgentFix.h"
#include "app/engineExt/DisplayFactories.h"
#include "engine/actions/Actions.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Scale9Sprite.h"

namespace mj {

void ChatCommonNode::init() {
  bgNode_ = newScale9Sprite(kBubbleFrame, std::nullopt, std::nullopt, std::nullopt, rect_);
  bgNode_->setRotation(rotation_);
  addChild(bgNode_, 0);
  LabelParams params;
  params.size = 20;
  params.color = eng::Color4B{0, 0, 0, 255};
  params.align = eng::TextHAlignment::Left;
  params.valign = eng::TextVAlignment::Top;
  params.dimensions = {kTextWidth, 0};
  label_ = newRZLable(params);
  label_->setAnchorPoint({0.5f, 0.5f});
  addChild(label_, 1);
  setVisible(false);
}

namespace {

// The repeating check of the controls the bubble gives way to.
constexpr int kGiveWayTag = 0x43484154;

bool saysNothing(const std::optional<std::string>& text) {
  return !text || std::all_of(text->begin(), text->end(),
                              [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; });
}

}  // namespace

void ChatCommonNode::playAnim(const std::optional<std::string>& text, std::function<void(ChatCommonNode&)> callback) {
  // A bubble with nothing to say would stand empty beside the head for its three seconds: a chat
  // record without a text (or with only blanks) leaves the bubble as it is.
  if (saysNothing(text)) return;
  label_->setString(*text);
  const eng::Size label = label_->getContentSize();
  const eng::Size bubble{label.width + 2 * kMargin, label.height + 2 * kMargin};
  setContentSize(bubble);
  bgNode_->setContentSize({bubble.height, bubble.width});
  bgNode_->setPosition(bubble.width / 2.0f, bubble.height / 2.0f);
  const float shift = rotation_ == 90.0f ? 3.0f : -3.0f;
  label_->setPosition(bubble.width / 2.0f + shift, bubble.height / 2.0f);

  // The owner scales the bubble like its head (uniformly): it grows back to that scale.
  const float scale = getScaleY();
  setScaleX(0.0f);
  runAction(eng::ScaleTo::create(kGrowSeconds, scale, scale));
  setVisible(true);
  std::weak_ptr<ChatCommonNode> weak = weakSelfAs<ChatCommonNode>();
  giveWay();
  stopActionByTag(kGiveWayTag);
  auto check = schedule(
      *this,
      [weak] {
        if (auto self = weak.lock()) self->giveWay();
      },
      kGiveWayCheckSeconds);
  check->setTag(kGiveWayTag);
  performWithDelay(
      *this,
      [weak, callback = std::move(callback)] {
        auto self = weak.lock();
        if (!self) return;
        if (callback) {
          callback(*self);
        } else {
          self->clear();
        }
      },
      kShowSeconds);
}

void ChatCommonNode::clear() {
  setVisible(false);
  stopGivingWay();
}

eng::Rect ChatCommonNode::getBubbleRect() const {
  // As grown: the node at its vertical scale both ways (it grows sideways from 0).
  const eng::Size size = getContentSize();
  const float scale = getScaleY();
  const eng::Vec2 anchor = getAnchorPoint();
  const eng::Vec2 origin{getPositionX() - anchor.x * size.width * scale,
                         getPositionY() - anchor.y * size.height * scale};
  const eng::Rect local{origin, {size.width * scale, size.height * scale}};
  const eng::Node* parent = getParent();
  return parent ? parent->getNodeToWorldTransform().applyToRect(local) : local;
}

bool ChatCommonNode::isDrawn() const { return isVisible() && bgNode_->isVisible(); }

void ChatCommonNode::giveWay() {
  bool clear = true;
  if (giveWayTo_) {
    const eng::Rect bubble = getBubbleRect();
    for (const eng::Rect& control : giveWayTo_()) {
      const float w = std::min(bubble.getMaxX(), control.getMaxX()) - std::max(bubble.getMinX(), control.getMinX());
      const float h = std::min(bubble.getMaxY(), control.getMaxY()) - std::max(bubble.getMinY(), control.getMinY());
      if (w > 1.0f && h > 1.0f) clear = false;
    }
  }
  bgNode_->setVisible(clear);
  label_->setVisible(clear);
}

void ChatCommonNode::stopGivingWay() {
  stopActionByTag(kGiveWayTag);
  if (bgNode_) bgNode_->setVisible(true);
  if (label_) label_->setVisible(true);
}

}  // namespace mj
