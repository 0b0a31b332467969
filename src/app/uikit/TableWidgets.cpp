/*
 * Builds four small display pieces out of engine nodes and actions. The avatar button and the fee
 * label assemble their children in init and are changed afterwards through setters that use those
 * children. The chat face keeps one sprite and swaps the action running on it, so a new animation
 * replaces the last. The entrance effect holds no state: it turns a parameter set into an action,
 * which the caller has to run.
 */
#include "app/uikit/TableWidgets.h"

#include "app/configs/IdConfig.h"
#include "app/engineExt/DisplayFactories.h"
#include "app/engineExt/ExtLog.h"
#include "app/uikit/NetImage.h"
#include "app/uikit/UiKit.h"
#include "app/uikit/UiRichLabel.h"
#include "engine/actions/Actions.h"
#include "engine/nodes/ClippingNode.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/Animation.h"

namespace mj {

// ---- HeadButtonNode

void HeadButtonNode::init() {
  // The hooks are virtual, so they are asked here and not in a constructor, where a subclass's
  // overrides would not yet be reached.
  RZButton::init();
  addPlist("texture/public.plist");
  const eng::Size size = getSize();
  content_ = eng::Node::create();
  content_->setContentSize(size);
  head_ = NetImage::create("", kDefaultHeadFemale);
  head_->setContentSize(size);
  const eng::Vec2 centre{size.width / 2.0f, size.height / 2.0f};
  if (auto mark = getMarkSprite()) {
    auto clip = eng::ClippingNode::create(mark);
    clip->setContentSize(size);
    clip->setAnchorPoint({0.5f, 0.5f});
    clip->setPosition(centre);
    // Shape, picture and decoration share the clip's centre, so the shape cuts the middle of the
    // picture whatever size the subclass chose.
    mark->setPosition(centre);
    head_->setPosition(centre);
    clip->addChild(head_, 0);
    if (auto decoration = getClippingDecorateNode()) {
      decoration->setPosition(centre);
      clip->addChild(decoration, 1);
    }
    content_->addChild(clip, 0);
    clipping_ = clip;
  } else {
    head_->setPosition(centre);
    content_->addChild(head_, 0);
  }
  if (auto frame = getFrameSprite()) {
    frame->setPosition(centre);
    // Added to the content node and not to the clip, so the shape does not cut the frame.
    content_->addChild(frame, 2);
    frame_ = frame;
  }
  setupWithNodes(size, content_, nullptr, nullptr, nullptr, nullptr);
  setOnScale(kPressScale);
}

HeadButtonNode& HeadButtonNode::setSex(int sex) {
  head_->setDefaultSpriteName(sex == kMale ? kDefaultHeadMale : kDefaultHeadFemale);
  return *this;
}

HeadButtonNode& HeadButtonNode::setIconUrl(const std::string& url, const std::string& placeholder) {
  if (!placeholder.empty()) head_->setDefaultSpriteName(placeholder);
  head_->setUrl(url);
  return *this;
}

// ---- FeeLabelNode

void FeeLabelNode::init() {
  setContentSize({246, 44});
  backing_ = eng::LayerColor::create({0, 0, 0, 77}, 246, 44);
  addChild(backing_, 0);
  RichLabelParams params;
  params.fontSize = 21;
  label_ = UiRichLabel::create(params);
  label_->setDefaultLabelType(UiRichLabel::DEFAULT_TYPE_DIV1);
  label_->setAnchorPoint({0.5f, 0.5f});
  label_->setPosition(123, 22);
  addChild(label_, 1);
  // Comes last because setFeeInfo writes to both the label and the backing. It applies the values
  // the constructor could only store.
  setFeeInfo(mode_, fee_);
}

// A fee of 500 in mode 1 reads 本局桌费500金豆, and in any other mode it ends in 金币. A fee of 0 or less
// empties the text and hides the backing, and a later positive fee brings both back.
void FeeLabelNode::setFeeInfo(int gameMode, std::int64_t fee) {
  mode_ = gameMode;
  fee_ = fee;
  if (fee > 0) {
    // Offline tables (mode 1) are played for beans.
    const char* currency = gameMode == 1 ? "金豆" : "金币";
    label_->setString("<div1>本局桌费</div1><div1 fontcolor=#ffff00>" + std::to_string(fee) + "</div1><div1>" +
                      currency + "</div1>");
  } else {
    label_->setString("");
  }
  label_->setAnchorPoint({0.5f, 0.5f});
  backing_->setVisible(fee > 0);
}

// ---- ChatFaceAnimateNode

ChatFaceAnimateNode::ChatFaceAnimateNode() {
  addPlist(kSheet);
  setAnchorPoint({0.5f, 0.5f});
  sprite_ = eng::Sprite::create();
  addChild(sprite_);
}

void ChatFaceAnimateNode::playAnim(const std::string& name, int first, int count,
                                   std::function<void(ChatFaceAnimateNode&)> callback) {
  auto animation = addAnimationCache(name, "_%02d", first, count, 0.2);
  // Stopped before the check below, so a name without frames still ends the previous animation and
  // its pending callback.
  sprite_->stopAllActions();
  if (!animation) {
    extLogError("ChatFaceAnimateNode - no frames for " + name);
    return;
  }
  sprite_->setVisible(true);
  // The node owns the sprite and the sprite holds its running action, so a strong pointer in the
  // callback would keep the node alive through its own child.
  std::weak_ptr<ChatFaceAnimateNode> weak = weakSelfAs<ChatFaceAnimateNode>();
  sprite_->runAction(eng::Sequence::create(
      {eng::Repeat::create(eng::Animate::create(animation), kPlays), eng::CallFunc::create([weak, callback] {
         auto self = weak.lock();
         if (!self) return;
         if (callback) {
           // A given callback replaces clear, so the sprite stays visible after the last play
           // unless the callback hides it. The locked pointer keeps the node alive during the
           // call, even if the callback removes it from its parent.
           callback(*self);
         } else {
           self->clear();
         }
       })}));
}

void ChatFaceAnimateNode::playRepeatForeverAnim(const std::string& name, int first, int count, bool flipX) {
  auto animation = addAnimationCache(name, "_%02d", first, count, 0.5);
  sprite_->setFlippedX(flipX);
  sprite_->stopAllActions();
  if (!animation) {
    extLogError("ChatFaceAnimateNode - no frames for " + name);
    return;
  }
  sprite_->setVisible(true);
  sprite_->runAction(eng::RepeatForever::create(eng::Animate::create(animation)));
}

void ChatFaceAnimateNode::clear() {
  sprite_->stopAllActions();
  sprite_->setVisible(false);
}

// ---- GameEffect

void GameEffect::setNodePositionOpacityScale__(eng::Node* node, std::optional<eng::Vec2> pos,
                                               std::optional<std::uint8_t> opacity, std::optional<float> scale) {
  if (!node) {
    extLogError("GameEffect.setNodePositionOpacityScale__() - invalid effectNode ");
    return;
  }
  node->setPosition(pos.value_or(eng::Vec2{}));
  node->setOpacity(opacity.value_or(1));
  node->setScale(scale.value_or(1.0f));
}

// Only builds the action. Moving, scaling and fading act on whichever node runs it, while the
// resets act on effectNode, so it has to be run on effectNode for the two to agree.
eng::ActionPtr GameEffect::getMoveToScaleToFadeToActionWithNode(const std::optional<GameEffectParams>& params) {
  if (!params) {
    extLogError("GameEffect.getMoveToScaleToFadeToActionWithNode() - invalid params ");
    return nullptr;
  }
  if (!params->effectNode) {
    extLogError("GameEffect.getMoveToScaleToFadeToActionWithNode() - invalid params.effectNode ");
    return nullptr;
  }
  const GameEffectParams p = *params;
  std::weak_ptr<eng::Node> weak = p.effectNode;
  const auto reset = [weak, p] {
    if (auto node = weak.lock()) setNodePositionOpacityScale__(node.get(), p.startPos, p.startOpacity, p.startScale);
  };
  std::vector<eng::FiniteActionPtr> steps;
  if (p.beforeAction) steps.push_back(p.beforeAction);
  // The reset is a step of the sequence, not done at once, so it waits for beforeAction and
  // happens again on every round of an endless run.
  steps.push_back(eng::CallFunc::create(reset));
  // Spawned together, the three changes take actionTime in all, not three times that.
  steps.push_back(
      eng::Spawn::create({eng::MoveTo::create(p.actionTime, p.endPos), eng::ScaleTo::create(p.actionTime, p.endScale),
                          eng::FadeTo::create(p.actionTime, p.endOpacity)}));
  // Put before endAction, so a closing step such as a delay passes with the node back at its start
  // values.
  if (p.isForever) steps.push_back(eng::CallFunc::create(reset));
  if (p.endAction) steps.push_back(p.endAction);
  auto sequence = eng::Sequence::create(std::move(steps));
  // The whole sequence is repeated, beforeAction and endAction included.
  if (p.isForever) return eng::RepeatForever::create(sequence);
  return sequence;
}

}  // namespace mj
