/*
 * Turns touches into a pressed look and click callbacks. Entering the scene registers one touch
 * listener whose callbacks lead to the touch methods; these set the highlighted and clickable
 * flags, and showState derives the visible picture and the zoom from the flags. Highlighted drives
 * the look, while clickable decides whether the end of the touch counts as a click. The pictures
 * are child nodes kept at the button's size, with the title above them.
 */
#include "engine/widgets/Button.h"

#include "engine/Director.h"
#include "engine/nodes/ClippingNode.h"
#include "engine/nodes/Scale9Sprite.h"

namespace eng {

std::shared_ptr<Button> Button::create(const std::string& normal, const std::string& pressed,
                                       const std::string& disabled, bool scale9, Rect capInsets) {
  auto button = std::make_shared<Button>();
  // The scale-9 settings must be in place before loadTextures, which reads them for each picture
  // it makes.
  button->scale9_ = scale9;
  button->capInsets_ = capInsets;
  button->loadTextures(normal, pressed, disabled);
  return button;
}

Button::Button() {
  setAnchorPoint({0.5f, 0.5f});
  listener_ = EventListenerTouchOneByOne::create();
  listener_->setSwallowTouches(true);
}

void Button::loadTextures(const std::string& normal, const std::string& pressed, const std::string& disabled) {
  // Emptied slots matter: a picture not given this time stays null, which showState takes as
  // missing.
  for (auto* part : {&normal_, &pressed_, &disabled_}) {
    if (*part) removeChild(*part, true);
    part->reset();
  }
  // Negative z orders put the pictures behind the title, which is added at 1.
  auto make = [this](const std::string& source, int z) {
    auto s = Scale9Sprite::create(source, capInsets_);
    s->setScale9Enabled(scale9_);
    s->setAnchorPoint({0.0f, 0.0f});
    addChild(s, z);
    return s;
  };
  normal_ = make(normal, -3);
  if (!pressed.empty()) pressed_ = make(pressed, -2);
  if (!disabled.empty()) disabled_ = make(disabled, -1);
  const Size size = getContentSize();
  // A button with no size yet takes the normal picture's original size; one that has a size keeps
  // it when pictures are reloaded. The setContentSize call after this stretches the new pictures
  // and centres the title in either case.
  if (size.width <= 0.0f || size.height <= 0.0f) { Node::setContentSize(normal_->getOriginalSize()); }
  setContentSize(getContentSize());
  showState();
}

void Button::setScale9Enabled(bool on, Rect capInsets) {
  scale9_ = on;
  capInsets_ = capInsets;
  for (const auto& part : {normal_, pressed_, disabled_}) {
    if (!part) continue;
    part->setScale9Enabled(on);
    part->setCapInsets(capInsets);
  }
}

void Button::setContentSize(Size size) {
  Node::setContentSize(size);
  for (const auto& part : {normal_, pressed_, disabled_}) {
    if (part) part->setPreferredSize(size);
  }
  layoutTitle();
}

// The label is built from the stored font, size and colour, so settings made earlier are not lost.
Label& Button::getTitleLabel() {
  if (!title_) {
    title_ = Label::createWithTTF("", titleFont_, titleSize_);
    title_->setColor(titleColor_);
    addChild(title_, 1);
    layoutTitle();
  }
  return *title_;
}

void Button::setTitleText(const std::string& text) {
  getTitleLabel().setString(text);
  layoutTitle();
}

std::string Button::getTitleText() const { return title_ ? title_->getString() : std::string(); }

void Button::setTitleFontName(const std::string& font) {
  titleFont_ = font;
  if (!title_) return;
  // The font is chosen when a label is made: remake it with the same text.
  const std::string text = title_->getString();
  removeChild(title_, true);
  // With the slot empty, setTitleText goes through getTitleLabel, which builds a label with the
  // new font and the stored size and colour.
  title_.reset();
  setTitleText(text);
}

void Button::setTitleFontSize(float size) {
  titleSize_ = size;
  getTitleLabel().setFontSize(size);
  layoutTitle();
}

void Button::setTitleColor(Color3B color) {
  titleColor_ = color;
  getTitleLabel().setColor(color);
}

void Button::layoutTitle() {
  if (!title_) return;
  const Size s = getContentSize();
  title_->setPosition(s.width * 0.5f, s.height * 0.5f);
}

void Button::setEnabled(bool enabled) {
  enabled_ = enabled;
  // Disabling in the middle of a press drops it, so the end of that touch no longer clicks.
  if (!enabled) {
    highlighted_ = false;
    clickable_ = false;
  }
  showState();
}

void Button::setSwallowTouches(bool swallow) { listener_->setSwallowTouches(swallow); }

bool Button::isSwallowTouches() const { return listener_->isSwallowTouches(); }

void Button::showState() {
  // At most one of the two special pictures shows, and the normal one shows when neither does. A
  // disabled button without a disabled picture therefore looks normal.
  const bool showDisabled = !enabled_ && disabled_;
  const bool showPressed = enabled_ && highlighted_ && pressed_ && !zoomOnPress_;
  if (normal_) normal_->setVisible(!showDisabled && !showPressed);
  if (pressed_) pressed_->setVisible(showPressed);
  if (disabled_) disabled_->setVisible(showDisabled);
  if (zoomOnPress_) {
    // The scale is worked out from the stored base, not the current scale, so repeated calls do
    // not add up: base 1 with zoom 0.1 gives 1.1 each time.
    const float grow = highlighted_ ? 1.0f + zoomScale_ : 1.0f;
    Node::setScale(baseScaleX_ * grow, baseScaleY_ * grow);
  }
}

bool Button::hitTest(Vec2 worldPoint) const {
  // Converting to the button's own space lets a plain rectangle from (0, 0) serve at any position
  // or scale.
  const Vec2 local = convertToNodeSpace(worldPoint);
  const Size s = getContentSize();
  return Rect{0.0f, 0.0f, s.width, s.height}.containsPoint(local) && isWorldPointVisible(*this, worldPoint);
}

void Button::onEnter() {
  Node::onEnter();
  // Entering again while still registered must not add the listener twice. The callbacks are set
  // here and not in the constructor, because weak_from_this yields nothing until a shared_ptr owns
  // the button.
  if (!listener_->isRegistered()) {
    // The button owns the listener, so a strong pointer in its callbacks would form a cycle and
    // keep the button alive.
    std::weak_ptr<Node> weak = weak_from_this();
    auto self = [weak]() { return std::static_pointer_cast<Button>(weak.lock()); };
    listener_->onTouchBegan = [self](const Touch& t) {
      auto b = self();
      return b && b->touchBegan(t);
    };
    listener_->onTouchMoved = [self](const Touch& t) {
      if (auto b = self()) b->touchMoved(t);
    };
    listener_->onTouchEnded = [self](const Touch& t) {
      if (auto b = self()) b->touchEnded(t);
    };
    listener_->onTouchCancelled = [self](const Touch&) {
      if (auto b = self()) b->touchCancelled();
    };
    Director::instance().eventDispatcher().addEventListenerWithSceneGraphPriority(listener_, *this);
  }
}

bool Button::touchBegan(const Touch& touch) {
  if (!enabled_ || isTouchDisabled() || !isRunning() || !isVisibleInTree(*this)) return false;
  if (!hitTest(touch.getLocation())) return false;
  // The base scale is taken only when not already highlighted; otherwise the grown scale would be
  // stored as the base, and 1.1 would grow to 1.21.
  if (zoomOnPress_ && !highlighted_) {
    baseScaleX_ = getScaleX();
    baseScaleY_ = getScaleY();
  }
  highlighted_ = true;
  clickable_ = true;
  showState();
  if (onTouch_) onTouch_(*this, ButtonTouch::Began);
  return true;
}

void Button::touchMoved(const Touch& touch) {
  // The limit itself still clicks: a move of (20, 10) is about 22.4 points and cancels, one of
  // exactly 22 does not. Nothing here sets the flag again, so coming back does not restore the
  // click, though Moved is still reported.
  if (clickable_ && touch.getLocation().distance(touch.getStartLocation()) > kClickCancelDistance) {
    clickable_ = false;
    highlighted_ = false;
    showState();
  }
  if (onTouch_) onTouch_(*this, ButtonTouch::Moved);
}

void Button::touchEnded(const Touch& touch) {
  // Decided before the flags are cleared and before showState shrinks a zoomed button, so the hit
  // test uses the size the user sees.
  const bool click = clickable_ && enabled_ && hitTest(touch.getLocation());
  highlighted_ = false;
  clickable_ = false;
  showState();
  // Keep the button alive through callbacks that may remove it.
  std::shared_ptr<Node> keep = shared_from_this();
  // Ended is reported first, then the click.
  if (onTouch_) onTouch_(*this, ButtonTouch::Ended);
  if (click && onClick_) onClick_(*this);
}

void Button::touchCancelled() {
  highlighted_ = false;
  clickable_ = false;
  showState();
  if (onTouch_) onTouch_(*this, ButtonTouch::Cancelled);
}

}  // namespace eng
