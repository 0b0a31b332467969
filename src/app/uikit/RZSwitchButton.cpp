/*
 * Builds a sliding switch from supplied nodes and turns touches into an on/off value. The
 * constructor makes the empty containers, init fills them and works out the travel limits, and
 * setOn puts everything in the resting place of a value. During a drag the content and the thumb
 * move together from the positions saved at touch start; the release picks a value and hands it to
 * setOn, so the switch does not rest halfway. init must succeed before setOn or a touch, since
 * they use its nodes.
 */
#include "app/uikit/RZSwitchButton.h"

#include <algorithm>
#include <cmath>

#include "app/UpdateAgentFix.h"
#include "app/engineExt/ExtLog.h"
#include "app/engineExt/NodeExtensions.h"
#include "app/uikit/UiKit.h"
#include "engine/nodes/ClippingNode.h"

namespace mj {

std::shared_ptr<RZSwitchButton> RZSwitchButton::create(
    std::shared_ptr<eng::Node> markNode, std::shared_ptr<eng::Node> offNode, std::shared_ptr<eng::Node> onNode,
    std::shared_ptr<eng::Node> offThumbNode, std::shared_ptr<eng::Node> onThumbNode,
    std::shared_ptr<eng::Node> offFrameNode, std::shared_ptr<eng::Node> onFrameNode) {
  // Created as a shared pointer before init runs, because init takes a weak pointer to the switch
  // for its touch listener.
  auto button = std::make_shared<RZSwitchButton>();
  if (!button->init(std::move(markNode), std::move(offNode), std::move(onNode), std::move(offThumbNode),
                    std::move(onThumbNode), std::move(offFrameNode), std::move(onFrameNode))) {
    return nullptr;
  }
  return button;
}

// The frame and the thumb are children of the switch, not of the clipping node, so the mask cuts
// just the sliding content. Depths 0, 2 and 3 draw content, frame, then thumb.
RZSwitchButton::RZSwitchButton() {
  clipping_ = eng::ClippingNode::create();
  clipping_->setAnchorPoint({0.5f, 0.5f});
  clipping_->setAlphaThreshold(0.1f);
  addChild(clipping_, 0);
  root_ = eng::Node::create();
  root_->setAnchorPoint({0.5f, 0.5f});
  clipping_->addChild(root_, 1);
  frame_ = eng::Node::create();
  frame_->setAnchorPoint({0.5f, 0.5f});
  addChild(frame_, 2);
  thumb_ = eng::Node::create();
  thumb_->setAnchorPoint({0.5f, 0.5f});
  addChild(thumb_, 3);
}

bool RZSwitchButton::init(std::shared_ptr<eng::Node> mark, std::shared_ptr<eng::Node> off,
                          std::shared_ptr<eng::Node> on, std::shared_ptr<eng::Node> offThumb,
                          std::shared_ptr<eng::Node> onThumb, std::shared_ptr<eng::Node> offFrame,
                          std::shared_ptr<eng::Node> onFrame) {
  // The required nodes are checked before anything is attached, so a failed init leaves the passed
  // nodes untouched.
  if (!mark) {
    extLogError("Warning: RZSwitchButton create failed. markNode == nil");
    return false;
  }
  if (!off) {
    extLogError("Warning: RZSwitchButton create failed. offNode == nil");
    return false;
  }
  if (!on) {
    extLogError("Warning: RZSwitchButton create failed. onNode == nil");
    return false;
  }
  const eng::Size size = mark->getContentSize();
  const float w = size.width;
  const float h = size.height;
  // The off thumb alone sets the travel; without it the width is 0 and the content slides the
  // mark's full width.
  const float t = offThumb ? offThumb->getContentSize().width : 0.0f;
  setContentSize(size);

  clipping_->setContentSize(size);
  clipping_->setPosition(w / 2.0f, h / 2.0f);
  mark->setAnchorPoint({0.5f, 0.5f});
  mark->setPosition(w / 2.0f, h / 2.0f);
  clipping_->setStencil(mark);

  // With a mark 100 wide and a thumb 40 wide the limits are 20 and 80, which keeps the thumb's
  // edges within the mark.
  minX_ = t / 2.0f;
  maxX_ = w - t / 2.0f;

  // In the same example the content is 160 wide and centred on its position. At 20 it spans -60 to
  // 100, so an off node 100 wide, aligned right, fills the mask; at 80 it spans 0 to 160 and the
  // on node, aligned left, does.
  root_->setContentSize({2.0f * w - t, h});
  root_->setPosition(minX_, h / 2.0f);
  off->setAnchorPoint({1.0f, 0.5f});
  off->setPosition(2.0f * w - t, h / 2.0f);
  root_->addChild(off, 1);
  on->setAnchorPoint({0.0f, 0.5f});
  on->setPosition(0.0f, h / 2.0f);
  root_->addChild(on, 0);
  offNode_ = off;
  onNode_ = on;

  thumb_->setContentSize({t, offThumb ? offThumb->getContentSize().height : 0.0f});
  thumb_->setPosition(minX_, h / 2.0f);
  const eng::Size thumbSize = thumb_->getContentSize();
  for (const auto& node : {offThumb, onThumb}) {
    if (!node) continue;
    node->setAnchorPoint({0.5f, 0.5f});
    node->setPosition(thumbSize.width / 2.0f, thumbSize.height / 2.0f);
    thumb_->addChild(node);
  }
  offThumb_ = offThumb;
  onThumb_ = onThumb;

  frame_->setContentSize(size);
  frame_->setPosition(w / 2.0f, h / 2.0f);
  for (const auto& node : {offFrame, onFrame}) {
    if (!node) continue;
    node->setAnchorPoint({0.5f, 0.5f});
    node->setPosition(w / 2.0f, h / 2.0f);
    frame_->addChild(node);
  }
  offFrame_ = offFrame;
  onFrame_ = onFrame;

  std::weak_ptr<RZSwitchButton> weak = weakSelfAs<RZSwitchButton>();
  addNodeEventListener(*this, NODE_TOUCH_EVENT, [weak](const NodeTouchEvent& event) {
    auto self = weak.lock();
    if (!self) return false;
    const eng::Vec2 at{event.x, event.y};
    if (event.name == "began") return self->touchBegan(at);
    if (event.name == "moved") {
      self->touchMoved(at);
    } else {
      self->touchEnded(at);
    }
    return true;
  });
  // Comes last because setOn uses the nodes stored above; it also hides the on thumb and on frame
  // when both of a pair exist.
  setOn(false);
  return true;
}

void RZSwitchButton::setOn(bool on) {
  on_ = on;
  const float x = on ? maxX_ : minX_;
  root_->setPositionX(x);
  thumb_->setPositionX(x);
  // The two content nodes can overlap (by 40 in the example above), so the one for the current
  // value is raised to cover the other.
  onNode_->setLocalZOrder(on ? 1 : 0);
  offNode_->setLocalZOrder(on ? 0 : 1);
  // With one thumb (or one frame) only, that one shows in both states.
  if (onThumb_ && offThumb_) {
    onThumb_->setVisible(on);
    offThumb_->setVisible(!on);
  }
  if (onFrame_ && offFrame_) {
    onFrame_->setVisible(on);
    offFrame_->setVisible(!on);
  }
}

void RZSwitchButton::playButtonEffect() { playClickSound(); }

bool RZSwitchButton::touchBegan(eng::Vec2 p) {
  if (!containsWorldPoint(*this, p) || !isRealVisible(*this)) return false;
  begin_ = p;
  last_ = p;
  moved_ = false;
  // This starting value decides nothing: moved_ needs a horizontal shift, and that shift sets the
  // direction first.
  rightward_ = true;
  rootBeginX_ = root_->getPositionX();
  thumbBeginX_ = thumb_->getPositionX();
  return true;
}

// Must run before last_ is updated, or the direction would be lost. Vertical movement keeps the
// last direction, and moved_ stays set when the finger returns: from 50 to 70 and back to 52 is a
// leftward drag, not a tap.
void RZSwitchButton::trackDirection(eng::Vec2 p) {
  if (p.x > last_.x) rightward_ = true;
  if (p.x < last_.x) rightward_ = false;
  if (std::fabs(p.x - begin_.x) > kSwitchTapDistance) moved_ = true;
}

void RZSwitchButton::touchMoved(eng::Vec2 p) {
  trackDirection(p);
  const float dx = p.x - begin_.x;
  // Taken from the start positions rather than added up, so a finger that overshoots a limit must
  // come back past it before the thumb follows. std::clamp needs minX_ <= maxX_, so the off thumb
  // must not be wider than the mark.
  root_->setPositionX(std::clamp(rootBeginX_ + dx, minX_, maxX_));
  thumb_->setPositionX(std::clamp(thumbBeginX_ + dx, minX_, maxX_));
  last_ = p;
}

void RZSwitchButton::touchEnded(eng::Vec2 p) {
  trackDirection(p);
  last_ = p;
  const bool old = on_;
  const bool value = moved_ ? rightward_ : !old;
  // Called even when the value stays the same, because the drag may have left the thumb between
  // its limits.
  setOn(value);
  playButtonEffect();
  if (value != old && listener_) {
    // Keeps the switch alive if the listener drops the last other pointer to it. getOn already
    // gives the new value there.
    std::shared_ptr<eng::Node> keep = shared_from_this();
    listener_(*this);
  }
}

}  // namespace mj
