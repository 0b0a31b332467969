/*
 * Builds the app's buttons and swaps them in for the buttons of layout files. Styled buttons come
 * from a row of the style table: the title is measured first, the width follows from it, and then
 * backgrounds and title styles are set for each state. The scale and push button factories end in
 * one shared function, which the layout replacement also uses. A countdown node, added as a child
 * of its button, rewrites the title from a scheduler timer and finally clicks the button. Coupon
 * badges are passed through a bindable hook, so a button without a bound hook still works, just
 * without a badge.
 */
#include "app/uikit/ButtonHelper.h"

#include <cmath>

#include "app/engineExt/DisplayFactories.h"
#include "app/engineExt/ExtLog.h"
#include "app/engineExt/NodeExtensions.h"
#include "app/uikit/UiKit.h"
#include "app/utils/Seam.h"
#include "engine/Director.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/widgets/Button.h"

namespace mj {
namespace {

// Bound by the purchase dialogs' start-up step (the coupon button component).
Seam<void(RZButton& button, const Value& goods, const CouponBadgeLayout& layout,
          std::function<void(std::int64_t)> changed)>
    couponAttacher{"ButtonHelper.couponBadgeAttacher", SeamOwner::kCommerce};

// The hook is tested at call time, so a badge component bound later adds nothing to buttons that
// already went through here. Callers get no result; the log line is the sole trace of a missing
// badge.
void attachCoupon(RZButton& button, const Value& goods, const CouponBadgeLayout& layout,
                  std::function<void(std::int64_t)> changed = {}) {
  if (!couponAttacher) {
    extLogInfo("ButtonHelper - no coupon badge component bound; no badge on the button");
    return;
  }
  couponAttacher(button, goods, layout, std::move(changed));
}

// Text that cannot be read as a colour gives opaque white, so a bad table cell still leaves a
// visible title and an untinted picture.
eng::Color3B colourOf(const std::string& text) {
  return richtext::convertColor(std::string_view(text)).value_or(eng::Color3B{255, 255, 255});
}

// Joins the look of one state with its text, because the button takes both together for each
// state.
ButtonTitleProperties propertiesOf(const excel::ButtonStateStyle& s, const std::string& text) {
  ButtonTitleProperties p;
  p.fontSize = static_cast<float>(s.fontSize);
  p.fontColor = colourOf(s.fontColor);
  p.shadow = parseRichShadow(s.shadow);
  p.text = text;
  return p;
}

// The countdown of an automatic button: a global timer from the screen's entry transition to
// its exit transition.
class AutoButtonCountdown : public NodeBase {
 public:
  AutoButtonCountdown(std::string baseText, double seconds) : base_(std::move(baseText)), left_(seconds) {}
  const char* getDescription() const override { return "AutoButtonCountdown"; }

  // Stopping first keeps a second entry without an exit from leaving two timers on one node. The
  // timer holds a weak pointer, so it does not keep the node alive. The time left is not reset
  // here: a screen left with 4 seconds to go resumes at 4.
  void onEnterTransitionFinish() override {
    NodeBase::onEnterTransitionFinish();
    stop();
    std::weak_ptr<AutoButtonCountdown> weak = weakSelfAs<AutoButtonCountdown>();
    timer_ = eng::Director::instance().scheduler().schedule(
        [weak](float dt) {
          if (auto self = weak.lock()) self->tick(dt);
        },
        0.0);
  }
  void onExitTransitionStart() override {
    stop();
    NodeBase::onExitTransitionStart();
  }
  // Cleanup and destruction also stop the timer, which covers a node removed without an exit
  // transition.
  void onCleanup() override { stop(); }
  ~AutoButtonCountdown() override { stop(); }

  double getTimeLeft() const { return left_; }

 private:
  // Resetting the id makes repeated calls harmless, which matters because exit, cleanup,
  // destruction and the tick itself can each call this.
  void stop() {
    if (timer_ != eng::kInvalidTimer) eng::Director::instance().scheduler().unschedule(timer_);
    timer_ = eng::kInvalidTimer;
  }
  // Ends by itself when the target is gone or is not an RZButton, since there is nothing left to
  // update or click.
  void tick(float dt) {
    auto button = std::dynamic_pointer_cast<RZButton>(getTarget());
    if (!button) {
      stop();
      return;
    }
    // Seconds are rounded up and held at 0 or above: 2.5 left shows "(3)", and a tick that takes
    // 0.2 down to -0.3 shows "(0)". Once the value is negative this block is skipped, so the title
    // stays as it is.
    if (left_ >= 0.0) {
      left_ -= dt;
      const auto shown = static_cast<long long>(std::ceil(std::max(left_, 0.0)));
      const std::string title = base_ + "(" + std::to_string(shown) + ")";
      // The title is set when the shown second changes, not at each tick, which avoids rebuilding
      // it needlessly. It replaces the text of all states, so separate texts for the pressed,
      // disabled or selected state give way to the normal title with its counter.
      if (title != shownTitle_) {
        shownTitle_ = title;
        button->setTitleForAllState(title);
      }
    }
    // Without a listener the timer keeps running, and the click comes on the first tick after one
    // is set. The timer is stopped before the click so that it fires once, even if the listener
    // removes the button or leaves the screen.
    if (left_ < 0.0 && button->getClickedListener()) {
      stop();
      button->click(true);
    }
  }

  std::string base_;
  double left_ = 0.0;
  std::string shownTitle_;
  eng::TimerId timer_ = eng::kInvalidTimer;
};

// The frame a layout button shows for one look (its pictures stand at depths -3, -2, -1).
std::shared_ptr<eng::SpriteFrame> layoutButtonFrame(const eng::Node& button, int depth) {
  // Other kinds of children at the same depth are passed over; no matching picture gives null,
  // which callers treat as a look without a picture.
  for (const auto& child : button.getChildren()) {
    if (child->getLocalZOrder() != depth) continue;
    if (auto picture = std::dynamic_pointer_cast<eng::Scale9Sprite>(child)) return picture->getSpriteFrame();
  }
  return nullptr;
}

// Opacity and content size are left out: the new button keeps the size it was built with, and a
// caller that wants the old opacity copies it itself.
void takePlace(const eng::Node& from, eng::Node& to) {
  to.setVisible(from.isVisible());
  to.setPosition(from.getPosition());
  to.setScale(from.getScaleX(), from.getScaleY());
  to.setAnchorPoint(from.getAnchorPoint());
  to.setRotation(from.getRotation());
}

// The old node must have a parent; both callers check this before building anything. Name and
// depth are read while the old node is still attached, and the lookup entry is pointed at the
// replacement before the old node goes.
void replaceInParent(const std::shared_ptr<eng::Node>& old, const std::shared_ptr<RZButton>& replacement) {
  eng::Node* parent = old->getParent();
  const std::string name = old->getName();
  const int z = old->getLocalZOrder();
  parent->addChild(replacement, z, name);
  cacheViewByName(*parent, name, replacement);
  old->removeFromParent();
}

}  // namespace

// An unknown state name falls through to the normal title. A state text that is set but empty
// counts as given and is returned empty. The reference points into this object, so it must not
// outlive it.
const std::string& ButtonTitle::forState(const std::string& state) const {
  if (state == kOnButtonState && on) return *on;
  if (state == kDisabledButtonState && disabled) return *disabled;
  if (state == kSelectedButtonState && selected) return *selected;
  return normal;
}

// Loaded on the first call and kept until the program ends, so row pointers taken from it can be
// held while a button is built.
const excel::ButtonStyleTable& ButtonHelper::styles() {
  static const excel::ButtonStyleTable table = excel::ButtonStyleTable::load();
  return table;
}

// An unknown id is logged and gives null, which callers must check before using the button.
std::shared_ptr<RZButton> ButtonHelper::createButtonWithType(std::int64_t styleId, const ButtonTitle& title,
                                                             std::optional<float> width, bool swallow) {
  const excel::ButtonStyle* style = styles().find(styleId);
  if (!style) {
    extLogError("ButtonHelper - no button style " + std::to_string(styleId));
    return nullptr;
  }
  return createButtonWithConfig(*style, title, width, swallow);
}

std::shared_ptr<RZButton> ButtonHelper::createButtonWithConfig(const excel::ButtonStyle& style,
                                                               const ButtonTitle& title, std::optional<float> width,
                                                               bool swallow) {
  // The title is built before anything else because the button's width may depend on its measured
  // width. It is measured with the normal state's text and style, so a longer text in another
  // state does not widen the button.
  RichLabelParams params;
  params.fontSize = static_cast<float>(style.normal.fontSize);
  params.fontColor = colourOf(style.normal.fontColor);
  params.shadow = parseRichShadow(style.normal.shadow);
  auto label = UiRichLabel::create(params);
  label->setDefaultLabelType(UiRichLabel::DEFAULT_TYPE_DIV1);
  label->setString(title.normal);

  const float w =
      static_cast<float>(style.width(label->getSize().width, width ? std::optional<double>(*width) : std::nullopt));
  const eng::Size size{w, static_cast<float>(style.height)};
  // A state without an image gets a null background. The size is captured by reference, which
  // holds because the lambda is used within this function alone.
  const auto background = [&size](const excel::ButtonStateStyle& s) -> std::shared_ptr<eng::Node> {
    if (s.image.empty()) return nullptr;
    auto picture = newScale9Sprite(s.image, std::nullopt, std::nullopt, size);
    picture->setColor(colourOf(s.imageColor));
    return picture;
  };
  auto button = RZButton::createWithNode(size, background(style.normal), background(style.on),
                                         background(style.disabled), background(style.selected), label, swallow);
  // A row without a press scale passes on an empty value rather than a number.
  button->setOnScale(style.onScale ? std::optional<float>(static_cast<float>(*style.onScale)) : std::nullopt);
  // One label serves all four states; these calls store the text and style that belong to each.
  button->setTitlePropertiesForState(propertiesOf(style.normal, title.normal), kNormalButtonState);
  button->setTitlePropertiesForState(propertiesOf(style.on, title.forState(kOnButtonState)), kOnButtonState);
  button->setTitlePropertiesForState(propertiesOf(style.disabled, title.forState(kDisabledButtonState)),
                                     kDisabledButtonState);
  button->setTitlePropertiesForState(propertiesOf(style.selected, title.forState(kSelectedButtonState)),
                                     kSelectedButtonState);
  return button;
}

std::shared_ptr<RZButton> ButtonHelper::createAutoButtonWithType(std::int64_t styleId, const ButtonTitle& title,
                                                                 std::optional<float> width, double seconds,
                                                                 bool swallow) {
  auto button = createButtonWithType(styleId, title, width, swallow);
  if (!button) return nullptr;
  // The countdown keeps the plain normal title as its base, so each update appends to that and not
  // to an already counted title. Its timer starts with the entry transition, so the title has no
  // counter until the first tick after it.
  auto countdown = makeView<AutoButtonCountdown>(button->getTitleForState(kNormalButtonState).value_or(""), seconds);
  countdown->setTarget(button);
  button->addChild(countdown, 0, kAutoNodeName);
  return button;
}

std::shared_ptr<RZButton> ButtonHelper::createScaleButton(std::shared_ptr<eng::Node> node, float onScale,
                                                          std::optional<eng::Size> size, bool swallow) {
  return createScaleButtonEx(std::move(node), nullptr, nullptr, onScale, size, swallow);
}

std::shared_ptr<RZButton> ButtonHelper::createScaleButtonEx(std::shared_ptr<eng::Node> normal,
                                                            std::shared_ptr<eng::Node> pressed,
                                                            std::shared_ptr<eng::Node> disabled, float onScale,
                                                            std::optional<eng::Size> size, bool swallow) {
  // The size must be read before the node is moved into the button on the next line. With neither
  // a size nor a normal node, the button gets a default size.
  const eng::Size s = size.value_or(normal ? normal->getContentSize() : eng::Size{});
  auto button = RZButton::createWithNode(s, std::move(normal), std::move(pressed), std::move(disabled), nullptr,
                                         nullptr, swallow);
  button->setOnScale(onScale);
  return button;
}

std::shared_ptr<RZButton> ButtonHelper::createPushButton(const ButtonImages& images, float onScale,
                                                         std::optional<eng::Size> size, bool swallow) {
  // An empty name becomes a null node, so the button is built without that look.
  const auto picture = [](const std::string& name) -> std::shared_ptr<eng::Node> {
    return name.empty() ? nullptr : newSprite(name);
  };
  return createScaleButtonEx(picture(images.normal), picture(images.pressed), picture(images.disabled), onScale, size,
                             swallow);
}

std::shared_ptr<eng::Button> ButtonHelper::createImageTitleButton(const ButtonImages& images,
                                                                  const std::string& titleImage, float rotation,
                                                                  std::function<void(eng::Button&)> callback) {
  auto button = eng::Button::create(images.normal, images.pressed, images.disabled);
  button->setRotation(rotation);
  // The title turns with the button, being its child.
  auto title = newSprite(titleImage);
  const eng::Size size = button->getContentSize();
  title->setPosition(size.width / 2.0f, size.height / 2.0f);
  button->addChild(title, 2);
  // These scales are absolute, not relative to the current one: after a touch the button stands at
  // 1.0, whatever scale it had before.
  button->setTouchCallback([](eng::Button& b, eng::ButtonTouch touch) {
    if (touch == eng::ButtonTouch::Began) {
      b.setScale(1.1f);
    } else if (touch == eng::ButtonTouch::Ended || touch == eng::ButtonTouch::Cancelled) {
      b.setScale(1.0f);
    }
  });
  // The sound plays before the callback, and an empty callback is allowed: the click is then just
  // heard.
  button->setClickCallback([callback = std::move(callback)](eng::Button& b) {
    playClickSound();
    if (callback) callback(b);
  });
  return button;
}

std::shared_ptr<RZSwitchButton> ButtonHelper::createSwitchButton() {
  // Gives a new node at each call, since a node can have just one parent and the switch needs
  // several of this size.
  const auto blank = [] {
    auto node = eng::Node::create();
    node->setContentSize({174, 64});
    return node;
  };
  auto dot = newSprite(kSwitchDot);
  // The thumb is a 114-point holder with the dot at its middle, 57. In the 174-point frame that
  // leaves 174 - 114 = 60 points of travel, which takes the dot's centre from 57 to 117. Changing
  // either width changes the travel.
  auto thumb = eng::Node::create();
  thumb->setContentSize({114, dot->getContentSize().height});
  dot->setPosition(57, dot->getContentSize().height / 2.0f);
  thumb->addChild(dot);
  // The dot alone moves too little to read the state at a glance: each state has its own
  // track, lit when on, with the state's word on the side the dot leaves free.
  const auto track = [&blank](const char* picture, const char* word, float wordX, eng::Color4B colour) {
    auto frame = blank();
    frame->addChild(newSprite(picture, 87, 32));
    auto label = newRZLable({.text = word, .size = 26.0f, .color = colour});
    label->setName("switchWord");
    label->setAnchorPoint({0.5f, 0.5f});
    label->setPosition(wordX, 32);
    frame->addChild(label, 1);
    return frame;
  };
  // The words mirror each other about the centre at 87: 132 is 45 to its right, 42 is 45 to its
  // left. Moving one without the other breaks the balance with the dot.
  auto offFrame = track(kSwitchBackground, "关", 132, eng::Color4B{190, 170, 140, 255});
  auto onFrame = track("#btn_switch_bg_on.png", "开", 42, eng::Color4B{255, 255, 255, 255});
  return RZSwitchButton::create(blank(), blank(), blank(), thumb, nullptr, offFrame, onFrame);
}

std::shared_ptr<RZButton> ButtonHelper::exchangeLayoutScaleButton(const std::shared_ptr<eng::Node>& layoutButton,
                                                                  float onScale, std::optional<eng::Size> size,
                                                                  bool swallow, bool skipPressed, bool skipDisabled) {
  if (!layoutButton || !layoutButton->getParent()) return nullptr;
  const auto picture = [&layoutButton](int depth) -> std::shared_ptr<eng::Node> {
    auto frame = layoutButtonFrame(*layoutButton, depth);
    return frame ? newSprite(SpriteSource(frame)) : nullptr;
  };
  // A skipped look and a look whose picture is not found both end up as null nodes. Without a
  // given size the button takes that of the normal picture, not that of the layout button.
  auto button = createScaleButtonEx(picture(-3), skipPressed ? nullptr : picture(-2),
                                    skipDisabled ? nullptr : picture(-1), onScale, size, swallow);
  takePlace(*layoutButton, *button);
  button->setOpacity(layoutButton->getOpacity());
  replaceInParent(layoutButton, button);
  return button;
}

std::shared_ptr<RZButton> ButtonHelper::exchangeLayoutButton(const std::shared_ptr<eng::Node>& layoutButton,
                                                             std::int64_t styleId, const ButtonTitle& title,
                                                             std::optional<float> width, bool swallow) {
  if (!layoutButton || !layoutButton->getParent()) return nullptr;
  // The new button is made before the layout is touched, so an unknown style id leaves the old
  // button in place.
  auto button = createButtonWithType(styleId, title, width, swallow);
  if (!button) return nullptr;
  takePlace(*layoutButton, *button);
  replaceInParent(layoutButton, button);
  return button;
}

// Values run in the order scale, distance from the left, distance below the top, font size, bound
// to enabled. kCouponA2, for example, draws the background at 0.68 with its centre 21 from the
// left and 28 below the top. kCouponStore alone passes false, so its badge is not tied to the
// enabled state.
const CouponBadgeLayout ButtonHelper::kCouponA1{0.84f, 27, 33, 16, true};
const CouponBadgeLayout ButtonHelper::kCouponA2{0.68f, 21, 28, 12, true};
const CouponBadgeLayout ButtonHelper::kCouponP22{1.0f, 26, 34, 18, true};
const CouponBadgeLayout ButtonHelper::kCouponCHDF{1.0f, 27, 32, 18, true};
const CouponBadgeLayout ButtonHelper::kCouponStore{0.84f, 25, 31, 16, false};
const CouponBadgeLayout ButtonHelper::kCouponPayType{0.84f, 20, 21, 16, true};

void ButtonHelper::setCouponBadgeAttacher(CouponBadgeAttacher attacher) { couponAttacher = std::move(attacher); }
void ButtonHelper::addCouponForA1(RZButton& b, const Value& goods) { attachCoupon(b, goods, kCouponA1); }
void ButtonHelper::addCouponForA2(RZButton& b, const Value& goods) { attachCoupon(b, goods, kCouponA2); }
void ButtonHelper::addCouponForP22(RZButton& b, const Value& goods) { attachCoupon(b, goods, kCouponP22); }
void ButtonHelper::addCouponForCHDF(RZButton& b, const Value& goods) { attachCoupon(b, goods, kCouponCHDF); }
void ButtonHelper::addCouponForStore(RZButton& b, const Value& goods) { attachCoupon(b, goods, kCouponStore); }

void ButtonHelper::addCouponForPayType(RZButton& b, const Value& goods,
                                       const std::shared_ptr<UpdateCouponDeductible>& cell) {
  // The badge's callback may outlive the cell, so it holds a weak pointer and does nothing once
  // the cell is gone. Fen become yuan by a floating-point division that keeps the fraction: 250
  // fen is reported as 2.5.
  std::weak_ptr<UpdateCouponDeductible> weak = cell;
  attachCoupon(b, goods, kCouponPayType, [weak](std::int64_t fen) {
    if (auto c = weak.lock()) c->updateCouponDeductible(static_cast<double>(fen) / 100.0);
  });
}

}  // namespace mj
