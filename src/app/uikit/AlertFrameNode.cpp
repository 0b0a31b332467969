/*
 * Builds two dialog frames and a small text bubble out of sprites, stretchable pictures and
 * labels. Each frame keeps its parameters in the constructor and makes its children in init; a
 * click on its close button is passed to the frame's target, and the frame does not remove itself.
 * AlertFrameNode can be resized later, because its title and close button are placed from the
 * current content size. BubbleNode is built whole in its constructor, starts hidden, and is laid
 * out again whenever its text changes.
 */
#include "app/uikit/AlertFrameNode.h"

#include <algorithm>

#include "app/engineExt/DisplayFactories.h"
#include "app/engineExt/NodeExtensions.h"
#include "app/uikit/ButtonHelper.h"
#include "app/uikit/RZButton.h"
#include "app/uikit/UiKit.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/Sprite.h"

namespace mj {
namespace {

constexpr eng::Color4B kTitleColour{64, 24, 0, 255};

// The target is looked up at the moment of the click. If it is null or does not implement Report,
// the cast gives null and the click has no effect.
template <class Report, class View>
void reportClose(View& view) {
  auto target = view.getTarget();
  if (auto* t = dynamic_cast<Report*>(target.get())) t->frameNodeDidClickedClose(view);
}

}  // namespace

// ---- AlertFrameNode

AlertFrameNode::AlertFrameNode(AlertFrameParams params) : params_(std::move(params)) {}

// Creating the close button takes a weak pointer to this node, so init has to run once the node is
// owned by a shared pointer, not from the constructor.
void AlertFrameNode::init() {
  // The frame's pictures are in the shared public sheet, which not every screen loads itself (the
  // variant picker does not): the frame brings it.
  addPlist("texture/public.plist");
  const eng::Size size = params_.frameSize;
  setContentSize(size);
  background_ = newScale9Sprite(params_.bgFile, size.width / 2.0f, size.height / 2.0f, size, eng::Rect{32, 33, 1, 1});
  addChild(background_, 0);
  // The title label and both ornaments are made together or not at all; placeTitle relies on this
  // and tests the label alone before moving the ornaments.
  if (!params_.title.empty()) {
    titleBar_ = newScale9Sprite(kTitleBar, std::nullopt, std::nullopt, eng::Size{size.width - 26.0f, 56.0f});
    addChild(titleBar_, 5);
    titleLabel_ = newRZLable({.text = params_.title, .size = 32, .color = kTitleColour});
    titleLabel_->setAnchorPoint({0.5f, 0.5f});
    addChild(titleLabel_, 8);
    leftOrnament_ = newSprite(kOrnament);
    leftOrnament_->setFlippedX(true);
    // Anchored at its inner edge, as the right one is, so placeTitle can set the gap to the text
    // without knowing the picture's width.
    leftOrnament_->setAnchorPoint({1.0f, 0.5f});
    addChild(leftOrnament_, 6);
    rightOrnament_ = newSprite(kOrnament);
    rightOrnament_->setAnchorPoint({0.0f, 0.5f});
    addChild(rightOrnament_, 6);
  } else {
    thinBar_ = newScale9Sprite(kThinBar, std::nullopt, std::nullopt, eng::Size{size.width - 26.0f, 28.0f});
    addChild(thinBar_, 5);
  }
  placeTitle();
  if (params_.close || params_.showCloseNode) setShowCloseNode(true);
  setBlock(*this, true);
}

// Reads the content size, so that must be set first. In a 600 by 400 frame with a title 200 wide,
// the title is centred at (300, 360), the left ornament ends at x 195 and the right one starts at
// x 405.
void AlertFrameNode::placeTitle() {
  const eng::Size size = getContentSize();
  if (titleBar_) titleBar_->setPosition(size.width / 2.0f, size.height - 40.0f);
  if (titleLabel_) {
    titleLabel_->setPosition(size.width / 2.0f, size.height - 40.0f);
    // The ornaments hug the text: their inner edges 5 points from its ends.
    const float half = titleLabel_->getContentSize().width / 2.0f;
    leftOrnament_->setPosition(size.width / 2.0f - half - 5.0f, size.height - 40.0f);
    rightOrnament_->setPosition(size.width / 2.0f + half + 5.0f, size.height - 40.0f);
  }
  if (thinBar_) thinBar_->setPosition(size.width / 2.0f, size.height - 28.0f);
}

void AlertFrameNode::placeClose() {
  const eng::Size size = getContentSize();
  if (closeButton_) closeButton_->setPosition(size.width - 42.0f, size.height - 48.0f);
}

// The content size comes first because placeTitle and placeClose compute from it. The background
// is used without a check, so init must have run.
void AlertFrameNode::resetFrameSize(float width, float height) {
  setContentSize({width, height});
  background_->setContentSize({width, height});
  background_->setPosition(width / 2.0f, height / 2.0f);
  placeTitle();
  placeClose();
}

// Repeated calls are harmless: a second show keeps the existing button. Hiding also clears the
// pointer, since placeClose and getBodyTop take null to mean that there is no button, and a later
// show makes a new one.
void AlertFrameNode::setShowCloseNode(bool show) {
  if (!show) {
    if (closeButton_) removeChild(closeButton_);
    closeButton_.reset();
    return;
  }
  if (closeButton_) return;
  closeButton_ = ButtonHelper::createScaleButton(newSprite(kCloseImage), 1.06f);
  closeButton_->setAnchorPoint({0.5f, 0.5f});
  // The frame owns the button and the button owns its listener; a strong pointer here would close
  // a cycle and keep the frame alive.
  std::weak_ptr<AlertFrameNode> weak = weakSelfAs<AlertFrameNode>();
  closeButton_->setClickedListener([weak](RZButton& button) {
    if (auto self = weak.lock()) self->closeOnClicked(button);
  });
  addChild(closeButton_, 10);
  placeClose();
}

void AlertFrameNode::closeOnClicked(RZButton&) { reportClose<FrameNodeDidClickedClose>(*this); }

// The height below which content clears the close button. In a frame 400 high the button's centre
// is at 352, so a button 60 high gives 322; without a button the result is 400. The minimum keeps
// the result inside the frame.
float AlertFrameNode::getBodyTop() const {
  const float top = getContentSize().height;
  return closeButton_ ? std::min(top, closeButton_->getBoundingBox().getMinY()) : top;
}

// ---- SubAlertFrameNode

namespace {
// The close button's centre below the frame's top edge (the header band is 60 points high).
constexpr float kCloseFromTop = 32.0f;
}  // namespace

SubAlertFrameNode::SubAlertFrameNode(SubAlertFrameParams params) : params_(std::move(params)) {}

// Everything hangs under root_, placed from the size given in the parameters. At 1000 by 600 the
// close button is centred at (945, 568) and the title at (500, 576).
void SubAlertFrameNode::init() {
  const eng::Size size = params_.size;
  const float w = size.width;
  const float h = size.height;
  setContentSize(size);
  root_ = eng::Node::create();
  root_->setContentSize(size);
  addChild(root_);
  root_->addChild(newScale9Sprite(kBackground, w / 2.0f, h / 2.0f, size, eng::Rect{479, 85, 1, 1}));
  root_->addChild(newSprite(kCorner, 97.0f, h - 48.0f));
  if (!params_.hideClose) {
    closeButton_ = ButtonHelper::createScaleButton(newSprite(AlertFrameNode::kCloseImage), 1.06f);
    closeButton_->setAnchorPoint({0.5f, 0.5f});
    // In the header band's right end, level with the title: lower, it would lie over the
    // first lines of every page the dialog shows below the band.
    closeButton_->setPosition(w * 0.945f, h - kCloseFromTop);
    std::weak_ptr<SubAlertFrameNode> weak = weakSelfAs<SubAlertFrameNode>();
    closeButton_->setClickedListener([weak](RZButton& button) {
      if (auto self = weak.lock()) self->closeOnClicked(button);
    });
    root_->addChild(closeButton_, 10);
  }
  if (!params_.titleUrl.empty()) {
    title_ = newSprite(params_.titleUrl, w * 0.5f, h * 0.96f);
    root_->addChild(title_, 1);
  }
  if (params_.showFrameBg) showFrameBg(true);
  setBlock(*this, true);
  setBlock(*root_, true);
}

// The panel is made on the first show and afterwards only hidden, so toggling reuses one node.
// Hiding before any show does nothing. The first show needs root_, hence init.
void SubAlertFrameNode::showFrameBg(bool show) {
  if (!show) {
    if (frameBg_) frameBg_->setVisible(false);
    return;
  }
  if (!frameBg_) {
    const eng::Size size = params_.size;
    // The panel's size is fixed and does not follow the frame. In a frame 600 high its centre is
    // at 264, so it spans 34 to 494.
    frameBg_ = newScale9Sprite(kInnerPanel, size.width * 0.5f, size.height * 0.44f, eng::Size{924, 460},
                               eng::Rect{12, 12, 1, 1});
    root_->addChild(frameBg_);
  }
  frameBg_->setVisible(true);
}

void SubAlertFrameNode::closeOnClicked(RZButton&) { reportClose<FrameNodeDidClickedClose>(*this); }

// ---- BubbleNode

BubbleNode::BubbleNode(const Value& content, BubbleAlign align) : align_(align) {
  label_ = newRZLable({.text = getTextByContent(content), .size = 20, .color = eng::Color4B{255, 255, 255, 255}});
  // A white shadow one point to the right thickens the letters.
  label_->enableShadow({255, 255, 255, 255}, {1.0f, 0.0f});
  pill_ = newScale9Sprite(kPill, std::nullopt, std::nullopt, std::nullopt, eng::Rect{17, 17, 1, 1});
  pill_->setAnchorPoint({0.0f, 0.0f});
  pill_->setFlippedX(align == BubbleAlign::CentreRight);
  addChild(pill_, 0);
  addChild(label_, 1);
  // The node is anchored at the end it is aligned to, so a longer text grows away from that point:
  // leftwards for CentreRight, rightwards otherwise.
  setAnchorPoint(align == BubbleAlign::CentreRight ? eng::Vec2{1.0f, 0.5f} : eng::Vec2{0.0f, 0.5f});
  layout();
  setVisible(false);
}

// Must follow every change of text, as the pill takes its width from the label. A label 30 wide
// gives a 50 by 32 pill with the text starting at x 10. Both alignments give that same x as long
// as the pill is exactly 20 wider than the label.
void BubbleNode::layout() {
  const eng::Size size = getContentBgSizeByLabel(label_.get());
  pill_->setContentSize(size);
  pill_->setPosition(0.0f, 0.0f);
  setContentSize(size);
  const float labelWidth = label_->getContentSize().width;
  label_->setAnchorPoint({0.0f, 0.5f});
  const float x = align_ == BubbleAlign::CentreRight ? size.width - 10.0f - labelWidth : 10.0f;
  label_->setPosition(x, size.height / 2.0f);
}

void BubbleNode::setContent(const Value& content) {
  label_->setString(getTextByContent(content));
  layout();
}

// The argument is ignored; the text comes from the constructor or setContent. The pill needs its
// own setVisible because hide turns it off separately from the node.
void BubbleNode::show(const Value&) {
  pill_->stopAllActions();
  pill_->setVisible(true);
  setVisible(true);
}

void BubbleNode::hide() {
  pill_->stopAllActions();
  pill_->setVisible(false);
  setVisible(false);
}

// Only numbers are capped: 99 stays as it is, 99.5 and 100 become "99+", while the string "150" is
// shown unchanged. An absent value gives an empty text.
std::string BubbleNode::getTextByContent(const Value& content) {
  if (content.isNumber() && content.asDouble() > 99) return "99+";
  if (content.isString()) return content.str();
  if (content.isAbsent()) return "";
  return content.toString();
}

eng::Size BubbleNode::getContentBgSizeByLabel(const eng::Label* label) {
  if (!label) return {32.0f, 32.0f};
  return {label->getContentSize().width + 20.0f, 32.0f};
}

}  // namespace mj
