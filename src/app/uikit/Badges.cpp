/*
 * Builds small status widgets: red badges, progress bars, and icons for VIP levels and titles. The
 * bars share one base that stacks background, fill and optional number, and subclasses only turn
 * their values into a fill width. The VIP bar adds an animated path: resetExp() flies a meteor,
 * whose end reads the state afresh and starts updateProgressEffec(), whose repeating tick moves
 * the fill until finishMovement() settles it and tells the parent. A hidden fill stands for width
 * zero throughout. Widgets built in init() need it to run before their setters, which use the
 * child nodes unchecked.
 */
#include "app/uikit/Badges.h"

#include <algorithm>
#include <cmath>

#include "app/UpdateAgentFix.h"
#include "app/engineExt/DisplayFactories.h"
#include "app/engineExt/ImageHelpers.h"
#include "app/uikit/NetImage.h"
#include "app/uikit/UiKit.h"
#include "app/uikit/UiRichLabel.h"
#include "engine/actions/Actions.h"
#include "engine/nodes/BitmapLabel.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/Sprite.h"
#include "engine/particles/ParticleSystem.h"

namespace mj {
namespace {

constexpr int kMovementTag = 0x56495045;

// Only numbers are capped: 99 stays "99" and 100 becomes "99+", while the string "150" is shown
// unchanged. An absent value gives an empty text.
std::string badgeText(const Value& content) {
  if (content.isNumber() && content.asDouble() > 99) return "99+";
  if (content.isString()) return content.str();
  if (content.isAbsent()) return "";
  return content.toString();
}

}  // namespace

// ---- RedPointNode

RedPointNode::RedPointNode(BadgeAlign align, std::optional<Value> content) : align_(align) {
  // The choice between a plain dot and a labelled badge is made here for good. A content that is
  // given but holds an absent value still builds the labelled kind, with empty text.
  if (!content) {
    auto dot = newSprite(kDot);
    dot->setAnchorPoint({0.0f, 0.0f});
    background_ = dot;
    addChild(dot);
  } else {
    label_ = newRZLable({.text = getTextByContent(*content), .size = 22, .color = eng::Color4B{255, 255, 255, 255}});
    // The one-point centre rectangle is the part that stretches, so the rounded ends keep their
    // shape at any width.
    background_ = newScale9Sprite(kBackground, std::nullopt, std::nullopt, std::nullopt, eng::Rect{17, 17, 1, 1});
    background_->setAnchorPoint({0.0f, 0.0f});
    addChild(background_, 0);
    addChild(label_, 1);
  }
  // The anchor decides which way a badge grows when its text gets longer: CentreLeft keeps its
  // left edge and grows to the right, CentreRight the reverse.
  switch (align) {
    case BadgeAlign::Centre: setAnchorPoint({0.5f, 0.5f}); break;
    case BadgeAlign::CentreLeft: setAnchorPoint({0.0f, 0.5f}); break;
    case BadgeAlign::CentreRight: setAnchorPoint({1.0f, 0.5f}); break;
  }
  layout();
  setVisible(false);
}

// Keeps 10 points on both sides of the text, and widens that margin when the inner width would
// fall below 34. A label 12 wide gives 32, so the margin becomes (34 - 32) / 2 + 10 = 11 and the
// background 36 by 36, a circle's proportions. A label 40 wide keeps margin 10 and gives 62 by 36.
// The last 2 points are a one-point rim on each side, which layout() adds back to the margin.
RedPointNode::BadgeSize RedPointNode::getContentBgSizeByLabel(const eng::Label* label) {
  const float l = label ? label->getContentSize().width : 0.0f;
  float m = 10.0f;
  float width = l + 2.0f * m;
  if (width < 34.0f) {
    m = (34.0f - (l + 20.0f)) / 2.0f + 10.0f;
    width = 34.0f;
  }
  return {{width + 2.0f, 36.0f}, m};
}

void RedPointNode::layout() {
  if (!label_) {
    setContentSize(background_->getContentSize());
    return;
  }
  const BadgeSize size = getContentBgSizeByLabel(label_.get());
  background_->setContentSize(size.background);
  // The node takes the background's size, so its own anchor refers to the visible badge.
  setContentSize(size.background);
  // Lowered a point when the app's font draws the text.
  const float y = size.background.height / 2.0f - (useTTF() ? 1.0f : 0.0f);
  switch (align_) {
    case BadgeAlign::CentreLeft:
      label_->setAnchorPoint({0.0f, 0.5f});
      label_->setPosition(size.margin + 1.0f, y);
      break;
    case BadgeAlign::CentreRight:
      label_->setAnchorPoint({1.0f, 0.5f});
      label_->setPosition(size.background.width - size.margin - 1.0f, y);
      break;
    case BadgeAlign::Centre:
      label_->setAnchorPoint({0.5f, 0.5f});
      label_->setPosition(size.background.width / 2.0f, y);
      break;
  }
}

void RedPointNode::setContent(const Value& content) {
  // A plain dot has no label and ignores new content.
  if (!label_) return;
  label_->setString(getTextByContent(content));
  // The new text may have another width, so the background and the label's place are worked out
  // again.
  layout();
}

void RedPointNode::show() {
  // Ends whatever action runs on the background, so that it cannot change the badge after this
  // call.
  background_->stopAllActions();
  background_->setVisible(true);
  setVisible(true);
}

void RedPointNode::hide() {
  background_->stopAllActions();
  background_->setVisible(false);
  setVisible(false);
}

std::string RedPointNode::getTextByContent(const Value& content) { return badgeText(content); }

// ---- NumberLabelNode

NumberLabelNode::NumberLabelNode() {
  label_ = eng::BitmapLabel::create("", kFont);
  label_->setAnchorPoint({0.5f, 0.5f});
  addChild(label_);
}

// Writes both values as given, for example "3/10"; limiting them is left to the callers.
void NumberLabelNode::updateProgressLabel(std::int64_t current, std::int64_t max) {
  label_->setString(std::to_string(current) + "/" + std::to_string(max));
}

// ---- bars

void ProgressBarBase::build(eng::Size size, bool thick, float startWidth, bool number, float numberScale) {
  setContentSize(size);
  const char* bg = thick ? "#public_progress_thick_bg.png" : "#public_progress_thin_bg.png";
  const char* fill = thick ? "#public_progress_thick_fill.png" : "#public_progress_thin_fill.png";
  background_ = newScale9Sprite(bg, 0.0f, 0.0f, size);
  background_->setAnchorPoint({0.0f, 0.0f});
  addChild(background_, 0);
  fill_ = newScale9Sprite(fill, 0.0f, size.height / 2.0f, eng::Size{startWidth, size.height});
  // Anchored at its left edge, so a change of width moves only the right end.
  fill_->setAnchorPoint({0.0f, 0.5f});
  fill_->setVisible(startWidth > 0.0f);
  addChild(fill_, 1);
  if (number) {
    number_ = NumberLabelNode::create();
    number_->setPosition(size.width / 2.0f, size.height / 2.0f);
    number_->setScale(numberScale);
    addChild(number_, 2);
  }
}

// Negative widths count as zero, and a zero width hides the fill, since a stretched sprite can
// still draw its end caps at that size.
void ProgressBarBase::showFill(float width) {
  fill_->setContentSize({std::max(width, 0.0f), getContentSize().height});
  fill_->setVisible(width > 0.0f);
}

void ProgressBarBase::setExpLabelNomber(std::int64_t current, std::int64_t max) {
  if (number_) number_->updateProgressLabel(current, max);
}

void ExpProgressNode::init() { build(params_.size, false, 0.0f, params_.showNum); }

// Reserves 8 points so that a small value still shows a recognisable fill. On a bar 208 wide, half
// gives 200 x 0.5 + 8 = 108 and full gives 208, while 1 % gives 2 + 8 = 10, raised to 12. Zero
// stays zero and hides the fill, as does a max of zero or less.
void ExpProgressNode::resetExp(std::int64_t current, std::int64_t max) {
  const double r = max > 0 ? static_cast<double>(current) / static_cast<double>(max) : 0.0;
  float w = static_cast<float>((getBarWidth() - 8.0f) * r);
  if (w > 0.0f) w = std::max(w + 8.0f, 12.0f);
  showFill(w);
  setExpLabelNomber(current, max);
}

void ExpProgressWithNumNode::init() { build(params_.size, true, params_.size.width, params_.showNum, 0.8f); }

void ExpProgressWithNumNode::resetExp(std::int64_t current, std::int64_t max) {
  // The fill stops at the full width, while the number keeps the raw value: 12 of 10 fills the bar
  // and reads "12/10".
  const double r = max > 0 ? std::min(static_cast<double>(current) / static_cast<double>(max), 1.0) : 0.0;
  showFill(static_cast<float>(getBarWidth() * r));
  setExpLabelNomber(current, max);
}

// ---- VipExpProgressNode

VipProgressState VipExpProgressNode::state() const {
  return params_.vipState ? params_.vipState() : VipProgressState{};
}

void VipExpProgressNode::init() {
  build({params_.width, 36.0f}, true, params_.width, true);
  // A deep green: the bar stands on the light panels of the pay result.
  word_ = newRZLable({.text = "进度", .size = 23, .color = eng::Color4B{30, 130, 40, 255}});
  word_->setAnchorPoint({1.0f, 0.5f});
  // Right-aligned to end 8 points left of the bar, at half its height of 36.
  word_->setPosition(-8.0f, 18.0f);
  addChild(word_);
  const VipProgressState s = state();
  // Without data the bar keeps the full width it was built with, and its number stays empty.
  if (!s.hasData) return;
  // Added points count only when payState is 0. With 80 old points, 50 added and a max of 100, the
  // sum of 130 is cut to 100 by resetExp() and the bar reads "100/100".
  const std::int64_t points = s.oldPoints + (params_.payState == 0 ? s.addedPoints : 0);
  resetExp(points, s.oldLevel, s.nextMaxAfterOldLevel.value_or(s.oldMaxPoints), 0);
}

// Sets the bar at once when animate is zero or less. Otherwise points and max only aim the meteor,
// and the fill and number change later, from the state read when it lands. The level argument is
// not used.
void VipExpProgressNode::resetExp(std::int64_t points, std::int64_t, std::int64_t max, int animate) {
  points = std::min(points, max);
  const double r = max > 0 ? std::min(1.0, static_cast<double>(points) / static_cast<double>(max)) : 0.0;
  const float w = static_cast<float>(getBarWidth() * r);
  if (animate <= 0) {
    setExpLabelNomber(points, max);
    showFill(w);
    getBackground()->setVisible(true);
    return;
  }
  const float w0 = getFill()->isVisible() ? getFill()->getContentSize().width : 0.0f;
  // The path starts at -w0 and is w + w0 long, so it ends at x = w. With w0 = 50 and w = 120 it
  // runs from -50 over 170 points to 120.
  const float d = w + w0;
  auto meteor = eng::ParticleSystem::create(kMeteor);
  const eng::Vec2 start{-w0, 30.0f};
  meteor->setPosition(start);
  addChild(meteor, 5);
  std::weak_ptr<VipExpProgressNode> weak = weakSelfAs<VipExpProgressNode>();
  // The callback belongs to the meteor's own action, so a strong pointer to the meteor would form
  // a cycle while it runs.
  std::weak_ptr<eng::Node> weakMeteor = meteor;
  meteor->runAction(eng::Sequence::create({eng::MoveTo::create(0.1, start + eng::Vec2{d / 6.0f, -3.0f}),
                                           eng::MoveTo::create(0.1, start + eng::Vec2{d / 2.0f, -18.0f}),
                                           eng::MoveTo::create(0.1, start + eng::Vec2{d, -10.0f}),
                                           eng::CallFunc::create([weak, weakMeteor] {
                                             if (auto m = weakMeteor.lock()) m->removeFromParent();
                                             auto self = weak.lock();
                                             if (!self) return;
                                             const VipProgressState s = self->state();
                                             std::int64_t max = s.currentMaxPoints;
                                             // Once the current level's max is reached, the bar
                                             // measures against the next one if there is one: 120
                                             // points with a max of 100 and a next max of 300 show
                                             // as "120/300". Without a next level they are cut to
                                             // "100/100".
                                             if (s.currentPoints >= max && s.nextMaxAfterCurrentLevel)
                                               max = *s.nextMaxAfterCurrentLevel;
                                             self->updateProgressEffec(s.currentPoints, max);
                                           })}));
}

// Starts from the old values in the state; the first argument is not used.
void VipExpProgressNode::updateVipExpLayer(std::int64_t, int animate) {
  const VipProgressState s = state();
  resetExp(s.oldPoints, s.oldLevel, s.oldMaxPoints, animate);
}

// The passed value is not read; the 1 asks for the animated path.
void VipExpProgressNode::setGoodsAddExp(const Value&) { updateVipExpLayer(state().addedPoints, 1); }

// Sets the exact end width, because the last step of the movement rarely lands on it. The parent
// is told last, when the bar is at rest and the light is gone.
void VipExpProgressNode::finishMovement(float width) {
  showFill(width);
  // Every running movement stops with the first that ends.
  while (getActionByTag(kMovementTag)) stopActionByTag(kMovementTag);
  if (light_) light_->removeFromParent();
  light_.reset();
  if (auto* parent = dynamic_cast<PlayActionParent*>(getParent())) parent->playActionParent();
}

// Moves the fill from its present width to the new one in equal steps, while the number changes at
// once. The step is a twentieth of the larger width, rounded down: from 40 to 100 it is 5, and the
// end is reached on the 12th tick.
void VipExpProgressNode::updateProgressEffec(std::int64_t points, std::int64_t max) {
  points = std::min(points, max);
  const double r = max > 0 ? std::min(1.0, static_cast<double>(points) / static_cast<double>(max)) : 0.0;
  const float barWidth = getBarWidth();
  const float t = static_cast<float>(barWidth * r);
  setExpLabelNomber(points, max);
  const float w0 = getFill()->isVisible() ? getFill()->getContentSize().width : 0.0f;
  const bool growing = t >= w0;
  const float e = growing ? t : w0;
  step_ = std::floor(e / 20.0f);
  // Below 20 points the rounding gives 0 and the fill would never move, so the unrounded twentieth
  // of the target is used: a target of 10 moves by 0.5.
  if (step_ <= 0.0f) step_ = t / 20.0f;

  // A light left from an unfinished movement goes first, so the bar has one at most.
  if (light_) light_->removeFromParent();
  auto light = eng::ParticleSystem::create(kLight);
  light->setPosition(w0, 25.0f);
  light->setVisible(false);
  addChild(light, 4);
  light_ = light;
  if (points <= 0) return;

  // Holds the current width when growing and the distance covered when shrinking. It is shared
  // because the tick is a non-mutable lambda and could not change a captured plain float between
  // calls.
  auto position = std::make_shared<float>(growing ? w0 : 0.0f);
  std::weak_ptr<VipExpProgressNode> weak = weakSelfAs<VipExpProgressNode>();
  const float step = step_;
  auto tick = [weak, position, growing, step, t, w0, barWidth] {
    auto self = weak.lock();
    if (!self) return;
    *position += step;
    if (growing) {
      if (*position < t) {
        // Draws at least kMinFill during the movement, while position keeps counting the true
        // value.
        self->showFill(std::max(*position, kMinFill));
        if (self->light_) {
          // The light trails 15 points behind the end of the fill.
          self->light_->setPositionX(*position - 15.0f);
          self->light_->setVisible(true);
        }
        self->getBackground()->setVisible(true);
      } else {
        self->finishMovement(std::min(t, barWidth));
      }
      return;
    }
    const float left = w0 - *position;
    // Rounding down ends the shrinking as soon as less than a whole point remains above a
    // whole-numbered target. From 200 to 100 the step is 10, and the tenth tick leaves 100 and
    // finishes.
    if (std::floor(left) > t) {
      self->showFill(std::max(left, kMinFill));
      if (self->light_) self->light_->setPositionX(left - 15.0f);
    } else {
      self->finishMovement(t);
    }
  };
  auto action = schedule(*this, tick, kTickSeconds);
  // The tick never ends by itself; finishMovement() finds it by this tag and stops it.
  action->setTag(kMovementTag);
}

// ---- VipIconNode

VipIconNode::VipIconNode() {
  // The sheets are loaded before any frame or level markup is set, since setLevelIcon() refers to
  // images by name.
  addPlist(kVipSheet);
  addPlist(kDigitSheet);
  badge_ = eng::Sprite::create();
  addChild(badge_, 0);
  RichLabelParams params;
  // Negative spacing draws the characters closer together.
  params.charSpace = -5.0f;
  level_ = UiRichLabel::create(params);
  level_->setAnchorPoint({0.5f, 0.5f});
  addChild(level_, 1);
}

// Replaces the badge and the level text together, so callers pass a matching pair. The badge
// sprite is empty until the first call.
void VipIconNode::setLevelIcon(const std::string& levelMarkup, const std::string& badgeFrame) {
  badge_->initWithSource(badgeFrame);
  level_->setString(levelMarkup);
}

// ---- TitleIconNode

std::string TitleIconNode::iconUrl(std::int64_t titleId) {
  // Title 7 asks for "icon_chenhao_7.png".
  return NetImageUrl("icon_chenhao_" + std::to_string(titleId) + ".png");
}

void TitleIconNode::init() {
  image_ = NetImage::create(iconUrl(titleId_), kPlaceholder);
  image_->setScale(0.34f);
  addChild(image_);
}

void TitleIconNode::setTitle(std::int64_t titleId) {
  titleId_ = titleId;
  // Reuses the image node made in init(), so the icon keeps its place in the tree when the title
  // changes.
  image_->setUrl(iconUrl(titleId));
}

}  // namespace mj
