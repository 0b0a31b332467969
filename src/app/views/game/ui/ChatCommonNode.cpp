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

bool saysNothing(const std::optional<std::string>& text) {
  return !text || std::all_of(text->begin(), text->end(), [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; });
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
  performWithDelay(
      *this,
      [weak, callback = std::move(callback)] {
        auto self = weak.lock();
        if (!self) return;
        if (callback) {
          callback(*self);
        } else {
          self->setVisible(false);
        }
      },
      kShowSeconds);
}

}  // namespace mj
