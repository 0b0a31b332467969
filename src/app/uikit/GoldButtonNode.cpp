/*
 * Draws a currency counter whose width follows its text, and runs the repeating glints on its
 * icon. Text enters through setString, which calls update at once or schedules it; update writes
 * the label, computes the width and hands over to relayout, which reads that width back from the
 * content size and places the parts. text_, pulse_ and pending_ carry a waiting change from
 * setString to update. Clicks and layout changes go to the target if it implements the matching
 * interface; with no such target they are dropped.
 */
#include "app/uikit/GoldButtonNode.h"

#include <algorithm>

#include "app/UpdateAgentFix.h"
#include "app/engineExt/DisplayFactories.h"
#include "app/uikit/ButtonHelper.h"
#include "app/uikit/RZButton.h"
#include "engine/actions/Actions.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/Sprite.h"

namespace mj {
namespace {

constexpr const char* kStar = "#public_star_glow_2.png";
constexpr const char* kFlash = "#public_glow_02.png";
constexpr double kStep = 0.08;

eng::FiniteActionPtr growFadeIn(double t, float scale) {
  return eng::Spawn::create({eng::ScaleTo::create(t, scale), eng::FadeIn::create(t)});
}
eng::FiniteActionPtr shrinkFadeOut(double t) {
  return eng::Spawn::create({eng::ScaleTo::create(t, 0.0f), eng::FadeOut::create(t)});
}

// The sprite starts at scale 0 and opacity 0, so it stays unseen until growFadeIn runs on it.
std::shared_ptr<eng::Sprite> glint(eng::Node& icon, const char* picture, eng::Vec2 at) {
  const eng::Size size = icon.getContentSize();
  auto s = newSprite(picture, at.x + size.width / 2.0f, at.y + size.height / 2.0f);
  s->setScale(0.0f);
  s->setOpacity(0);
  icon.addChild(s, 5);
  return s;
}

// Icon coordinates of the glint (from the icon's centre) in the icon's own space.
eng::Vec2 iconPoint(const eng::Node& icon, eng::Vec2 p) {
  return {p.x + icon.getContentSize().width / 2.0f, p.y + icon.getContentSize().height / 2.0f};
}

}  // namespace

void GoldButtonNode::init() {
  getBackgroundNode();
  getIcon();
  getLabel();
  getAddButton();
  setString(std::nullopt);
}

std::shared_ptr<eng::Scale9Sprite> GoldButtonNode::getBackgroundNode() {
  if (!background_) {
    background_ = newScale9Sprite(kBackground, std::nullopt, std::nullopt, eng::Size{kMinWidth, 46.0f});
    addChild(background_, 0);
  }
  return background_;
}

std::shared_ptr<eng::Node> GoldButtonNode::makeIcon() {
  auto picture = newSprite("icon_item_middle_b_" + std::to_string(itemId()) + ".png");
  picture->setScale(0.75f);
  // The holder takes the picture's size after the 0.75 scale. That scale stays on the inner
  // picture because the pulse in update scales the holder and ends at 1.0; on a single node the
  // icon would end at full size.
  const eng::Size scaled = picture->getBoundingBox().size;
  auto holder = eng::Node::create();
  holder->setContentSize(scaled);
  picture->setPosition(scaled.width / 2.0f, scaled.height / 2.0f);
  holder->addChild(picture);
  return holder;
}

std::shared_ptr<eng::Node> GoldButtonNode::getIcon() {
  if (!icon_) {
    icon_ = makeIcon();
    addChild(icon_, 2);
  }
  return icon_;
}

std::shared_ptr<eng::Label> GoldButtonNode::getLabel() {
  if (!label_) {
    label_ = newRZLable({.text = "", .size = 26, .color = eng::Color4B{255, 255, 229, 255}});
    label_->setAnchorPoint({1.0f, 0.5f});
    addChild(label_, 3);
  }
  return label_;
}

std::shared_ptr<RZButton> GoldButtonNode::getAddButton() {
  if (!addButton_) {
    auto blank = eng::Node::create();
    blank->setContentSize({80, 80});
    addButton_ = ButtonHelper::createScaleButton(blank, 1.06f);
    addButton_->setAnchorPoint({0.5f, 0.5f});
    // The counter owns the button and the button holds these listeners; a shared pointer in them
    // would form a cycle that keeps both alive.
    std::weak_ptr<GoldButtonNode> weak = weakSelfAs<GoldButtonNode>();
    addButton_->setClickedListener([weak](RZButton&) {
      if (auto self = weak.lock()) self->addOnClicked();
    });
    // The whole counter grows a little while the pill is held.
    addButton_->setPressedListener([weak](RZButton&) {
      if (auto self = weak.lock()) self->setScale(1.02f);
    });
    addButton_->setPressedEndedListener([weak](RZButton&) {
      if (auto self = weak.lock()) self->setScale(1.0f);
    });
    addChild(addButton_, 4);
  }
  return addButton_;
}

GoldButtonNode& GoldButtonNode::setString(std::optional<std::string> text, double delay, bool animate) {
  text_ = text && !text->empty() ? *text : std::string(kNoValue);
  // A delayed call also replaces the pulse choice of a waiting update, while an undelayed one
  // changes only its text.
  if (delay > 0.0) pulse_ = animate;
  // One timer runs at a time: with an update due in 2 seconds, a call with delay 0 or 5 stores its
  // text, which still appears when those 2 seconds are over.
  if (pending_) return *this;
  pulse_ = animate;
  if (delay <= 0.0) {
    update();
    return *this;
  }
  pending_ = true;
  std::weak_ptr<GoldButtonNode> weak = weakSelfAs<GoldButtonNode>();
  performWithDelay(
      *this,
      [weak] {
        if (auto self = weak.lock()) self->update();
      },
      delay);
  return *this;
}

void GoldButtonNode::update() {
  // Cleared before relayout tells the target, so a delayed setString made from there schedules a
  // new update.
  pending_ = false;
  getLabel()->setString(text_);
  // 53 is the 37 points kept right of the text plus a gap of 16 after the icon. A 100-point label
  // and a 34-point icon give 187: the text spans 50 to 150 and the icon ends at 34. With a
  // 60-point label the sum is 147 and kMinWidth wins.
  const float width =
      std::max(getLabel()->getContentSize().width + getIcon()->getContentSize().width + 53.0f, kMinWidth);
  setContentSize({width, 0.0f});
  if (pulse_) {
    for (const auto& node : {std::static_pointer_cast<eng::Node>(getLabel()), getIcon()}) {
      node->runAction(eng::Sequence::create({eng::ScaleTo::create(0.5, 1.2f), eng::ScaleTo::create(0.5, 1.0f)}));
    }
  }
  relayout();
}

void GoldButtonNode::relayout() {
  const float w = getContentSize().width;
  auto background = getBackgroundNode();
  background->setContentSize({w, 46.0f});
  background->setAnchorPoint({0.5f, 0.5f});
  background->setPosition(w / 2.0f, 0.0f);
  auto icon = getIcon();
  icon->setAnchorPoint({0.0f, 0.5f});
  icon->setPosition(0.0f, 0.0f);
  auto button = getAddButton();
  // The button was made around an 80 by 80 node, so its size and the centre of its background are
  // set anew for the current width.
  button->setContentSize({w, 30.0f});
  if (button->getNormalBackground()) button->getNormalBackground()->setPosition(w / 2.0f, 15.0f);
  button->setPosition(w / 2.0f, 0.0f);
  // A point lower when the app's own font draws the text.
  getLabel()->setPosition(w - 37.0f, useTTF() ? -1.0f : 0.0f);
  auto target = getTarget();
  if (auto* t = dynamic_cast<GoldDidUpdatePosition*>(target.get())) t->goldDidUpdatePosition(*this);
}

void GoldButtonNode::addOnClicked() {
  auto target = getTarget();
  if (auto* t = dynamic_cast<GoldDidClickedAdd*>(target.get())) t->goldDidClickedAdd(*this);
}

void GoldButtonNode::playGrowAnim() { runGoldGlint(); }

void GoldButtonNode::runGoldGlint() {
  auto icon = getIcon();
  auto star = glint(*icon, kStar, {-6, 15});
  auto flash = glint(*icon, kFlash, {11, -12});
  const auto to = [&icon](float x, float y) { return eng::MoveTo::create(kStep, iconPoint(*icon, {x, y})); };
  std::weak_ptr<eng::Sprite> weakFlash = flash;
  auto flashOnce = eng::CallFunc::create([weakFlash] {
    auto f = weakFlash.lock();
    if (!f) return;
    // The last round left the rotation at 720; from 0 the turn is the same in every round.
    f->setRotation(0.0f);
    f->runAction(
        eng::Sequence::create({growFadeIn(kStep, 1.5f), eng::RotateTo::create(kStep, 720.0f), shrinkFadeOut(kStep)}));
  });
  // The star's round; it rests 3 seconds from the flash's start.
  star->runAction(eng::RepeatForever::create(eng::Sequence::create(
      {growFadeIn(kStep, 1.5f), eng::ScaleTo::create(kStep, 0.5f), eng::DelayTime::create(0.1), to(2, 15), to(9, 13),
       to(14, 5), to(15, -4), eng::Spawn::create({to(11, -12), shrinkFadeOut(kStep)}), to(-6, 15), flashOnce,
       eng::DelayTime::create(3.0)})));
}

void DiamondButtonNode::playGrowAnim() {
  auto icon = getIcon();
  auto flash = glint(*icon, "#public_glow_02.png", {-14, 9});
  auto star = glint(*icon, "#public_star_glow_2.png", {9, 2});
  const auto place = [&icon](float x, float y) { return eng::Place::create(iconPoint(*icon, {x, y})); };
  std::weak_ptr<eng::Sprite> weakStar = star;
  // The star has two spots: it glows at (9, 2), jumps to (-17, -5) while at scale 0, spins there
  // and jumps back for the next round. That takes 0.98 seconds, well inside the flash's 3-second
  // rest.
  auto starRound = eng::CallFunc::create([weakStar, icon] {
    auto s = weakStar.lock();
    if (!s) return;
    s->setRotation(0.0f);
    s->runAction(eng::Sequence::create({growFadeIn(0.2, 0.8f), eng::DelayTime::create(0.1), shrinkFadeOut(0.2),
                                        eng::Place::create(iconPoint(*icon, {-17, -5})), growFadeIn(0.2, 1.2f),
                                        eng::RotateTo::create(0.08, 720.0f), shrinkFadeOut(0.2),
                                        eng::Place::create(iconPoint(*icon, {9, 2}))}));
  });
  // Here the flash carries the endless loop and starts the star, the reverse of runGoldGlint. A
  // loop lasts 4 seconds, 1 of flashes and 3 of rest.
  flash->runAction(eng::RepeatForever::create(eng::Sequence::create(
      {growFadeIn(0.2, 1.5f), eng::DelayTime::create(0.1), shrinkFadeOut(0.2), place(4, 17), growFadeIn(0.2, 1.0f),
       eng::DelayTime::create(0.1), shrinkFadeOut(0.2), place(-14, 9), starRound, eng::DelayTime::create(3.0)})));
}

}  // namespace mj
