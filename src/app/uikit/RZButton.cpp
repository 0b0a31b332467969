/*
 * Runs a touch button as a small state machine over named looks. Touches, setEnabled and
 * setSelected change the look through updateTitleState, which records the state name, then sets
 * the title, the scales and the background that shows. touchStart_ links the touch handlers: it
 * holds a value from an accepted press until the finger strays too far or lifts, and a touch needs
 * it to click. The enabled and selected flags decide which look comes back after a press.
 */
#include "app/uikit/RZButton.h"

#include "app/UpdateAgentFix.h"
#include "app/engineExt/NodeExtensions.h"
#include "app/uikit/UiKit.h"

namespace mj {

RZButton::RZButton(RZButtonParams params) : swallow_(params.isSwallowTouches) {}

void RZButton::init() {
  // A strong pointer captured by the listener would keep the button alive for as long as the
  // listener exists.
  std::weak_ptr<RZButton> weak = weakSelfAs<RZButton>();
  addNodeEventListener(
      *this, NODE_TOUCH_EVENT,
      [weak](const NodeTouchEvent& event) {
        // The locked pointer holds the button until this handler returns, even if a listener
        // called on the way removes it.
        auto self = weak.lock();
        if (!self) return false;
        const eng::Vec2 at{event.x, event.y};
        if (event.name == "began") return self->onTouchBegan(at);
        if (event.name == "moved") {
          self->onTouchMove(at);
        } else {
          // Names other than "began" and "moved" all land here, so a cancelled press gets its look
          // restored too.
          self->onTouchEnded(at);
        }
        return true;
      },
      swallow_);
}

void RZButton::setupWithNodes(eng::Size size, std::shared_ptr<eng::Node> normal, std::shared_ptr<eng::Node> on,
                              std::shared_ptr<eng::Node> disabled, std::shared_ptr<eng::Node> selected,
                              std::shared_ptr<eng::Node> label) {
  setContentSize(size);
  const eng::Vec2 centre{size.width / 2.0f, size.height / 2.0f};
  const auto place = [this, centre](const std::shared_ptr<eng::Node>& node, int z, bool visible) {
    if (!node) return;
    node->setAnchorPoint({0.5f, 0.5f});
    node->setPosition(centre);
    node->setVisible(visible);
    addChild(node, z);
  };
  // These visibilities match the initial state_, "normal", so no updateTitleState call has to
  // follow.
  place(normal, 1, true);
  place(on, 2, false);
  place(disabled, 2, false);
  place(selected, 1, false);
  if (label) {
    if (auto* rich = dynamic_cast<UiRichLabel*>(label.get())) rich->setDefaultLabelType(UiRichLabel::DEFAULT_TYPE_DIV1);
    label->setAnchorPoint({0.5f, 0.5f});
    label->setPosition(centre);
    addChild(label, 3);
  }
  normal_ = normal;
  // The fallbacks are set after placing, so the normal node is added as a child once even when on_
  // and disabled_ also point to it. selected_ may stay null; updateTitleState then shows the
  // normal node.
  on_ = on ? on : normal;
  disabled_ = disabled ? disabled : normal;
  selected_ = selected;
  label_ = label;
}

// Stores the node without adding it as a child or redrawing; the next updateTitleState call uses
// it.
RZButton& RZButton::setNormalBackground(std::shared_ptr<eng::Node> node) {
  normal_ = std::move(node);
  return *this;
}
RZButton& RZButton::setOnBackground(std::shared_ptr<eng::Node> node) {
  on_ = std::move(node);
  return *this;
}
RZButton& RZButton::setSelectedBackground(std::shared_ptr<eng::Node> node) {
  selected_ = std::move(node);
  return *this;
}
RZButton& RZButton::setLabel(std::shared_ptr<eng::Node> label) {
  label_ = std::move(label);
  return *this;
}

const std::string& RZButton::restingState() const {
  // The result is a reference, so the strings must outlive the call; a local string would dangle.
  static const std::string normal = kNormalButtonState;
  static const std::string selected = kSelectedButtonState;
  return selected_flag_ ? selected : normal;
}

RZButton& RZButton::setEnabled(bool enabled) {
  // Runs before the flag changes, so getEnabled still gives the old value inside the listener.
  if (willChangeEnabled_) willChangeEnabled_(*this, enabled);
  enabled_ = enabled;
  updateTitleState(enabled ? restingState() : std::string(kDisabledButtonState));
  return *this;
}

RZButton& RZButton::setWillChangeEnabledListener(std::function<void(RZButton&, bool)> listener) {
  willChangeEnabled_ = std::move(listener);
  return *this;
}

RZButton& RZButton::setSelected(bool selected) {
  selected_flag_ = selected;
  // While disabled, just the flag is kept; setEnabled(true) shows it later through restingState.
  if (enabled_) updateTitleState(restingState());
  return *this;
}

RZButton& RZButton::setClickedListener(ClickedListener listener) {
  clicked_ = std::move(listener);
  return *this;
}
RZButton& RZButton::setClickedListener(Listener listener) {
  // Wrapping an empty listener would give a non-empty clicked_ that passes the check in click and
  // throws std::bad_function_call when called.
  if (!listener) {
    clicked_ = nullptr;
  } else {
    clicked_ = [listener = std::move(listener)](RZButton& button, bool) { listener(button); };
  }
  return *this;
}
RZButton& RZButton::setPressedListener(Listener listener) {
  pressed_ = std::move(listener);
  return *this;
}
RZButton& RZButton::setPressedEndedListener(Listener listener) {
  pressedEnded_ = std::move(listener);
  return *this;
}
RZButton& RZButton::setOnScale(std::optional<float> scale) {
  onScale_ = scale;
  return *this;
}

void RZButton::setTitleForState(const std::string& text, const std::string& state) {
  titles_[state] = text;
  if (state == state_) updateTitleState(state_);
}

void RZButton::setTitleForAllState(const std::string& text) {
  for (auto& [state, title] : titles_) title = text;
  updateTitleState(state_);
}

// With a title for "normal" alone, asking for "on" gives the normal title. With neither entry the
// result is empty and updateTitleState leaves the label's text as it is.
std::optional<std::string> RZButton::getTitleForState(const std::string& state) const {
  if (auto it = titles_.find(state); it != titles_.end()) return it->second;
  if (auto it = titles_.find(kNormalButtonState); it != titles_.end()) return it->second;
  return std::nullopt;
}

void RZButton::setTitlePropertiesForState(const ButtonTitleProperties& properties, const std::string& state) {
  // Stored before the redraw below, which reads it back. The entry is replaced whole, not merged
  // with the earlier one.
  titleProperties_[state] = properties;
  if (properties.text) {
    setTitleForState(*properties.text, state);
  } else if (state == state_) {
    updateTitleState(state_);
  }
}

std::optional<ButtonTitleProperties> RZButton::getTitlePropertiesForState(const std::string& state) const {
  // The fallback works by entry, not by field: a state with its own entry takes nothing from the
  // normal one, even for fields left empty.
  if (auto it = titleProperties_.find(state); it != titleProperties_.end()) return it->second;
  if (auto it = titleProperties_.find(kNormalButtonState); it != titleProperties_.end()) return it->second;
  return std::nullopt;
}

void RZButton::updateTitleState(const std::string& state) {
  // Callers may pass state_ itself; assigning a string to itself leaves it unchanged.
  state_ = state;
  if (label_) {
    if (auto* rich = getRichLabel()) {
      if (auto props = getTitlePropertiesForState(state)) {
        // Size and colour left empty stay as the previous look set them, while the shadow is
        // passed on even when empty.
        if (props->fontSize) rich->setFontSize(*props->fontSize);
        if (props->fontColor) rich->setFontColor(*props->fontColor);
        rich->setShadow(props->shadow);
      }
      if (auto title = getTitleForState(state)) {
        // Cleared first, so a new style shows even when the text is the same.
        rich->setString("");
        rich->setString(*title);
      }
    } else if (auto* plain = dynamic_cast<eng::Label*>(label_.get())) {
      if (auto title = getTitleForState(state)) plain->setString(*title);
    }
  }
  // Several fields may hold the same node, so all are hidden first and one is shown afterwards;
  // hiding node by node later could hide the one just shown.
  for (const auto& bg : {normal_, on_, disabled_, selected_}) {
    if (bg) bg->setVisible(false);
  }
  if (state == kOnButtonState) {
    const float s = onScale_.value_or(1.0f);
    if (label_) label_->setScale(s);
    if (const auto& bg = on_ ? on_ : normal_) {
      bg->setScale(s);
      bg->setVisible(true);
    }
    return;
  }
  // Undoes the pressed scale. Only the label and on_ or normal_ are ever scaled above, so the
  // other two backgrounds need no reset.
  if (label_) label_->setScale(1.0f);
  if (normal_) normal_->setScale(1.0f);
  if (on_) on_->setScale(1.0f);
  std::shared_ptr<eng::Node> shown = normal_;
  if (state == kSelectedButtonState && selected_) shown = selected_;
  if (state == kDisabledButtonState && disabled_) shown = disabled_;
  if (shown) shown->setVisible(true);
}

void RZButton::playButtonEffect() { playClickSound(); }

// The mj:: prefix is needed because the member of the same name hides the free function.
bool RZButton::containsWorldPoint(eng::Vec2 worldPoint) const { return mj::containsWorldPoint(*this, worldPoint); }

bool RZButton::onTouchBegan(eng::Vec2 p) {
  if (!enabled_ || !isRealVisible(*this) || !containsWorldPoint(p)) return false;
  updateTitleState(kOnButtonState);
  touchStart_ = p;
  // Called last, so a look the listener sets, for example with setEnabled(false), is not
  // overwritten by the pressed one.
  if (pressed_) pressed_(*this);
  return true;
}

void RZButton::onTouchMove(eng::Vec2 p) {
  if (!touchStart_) return;
  // Measured in a straight line from the start: a shift of (20, 10) is about 22.4 and cancels,
  // exactly 22 does not. Clearing touchStart_ makes later moves return at the top.
  if (p.distance(*touchStart_) > kButtonCancelDistance) {
    if (enabled_) updateTitleState(restingState());
    touchStart_.reset();
  }
}

void RZButton::onTouchEnded(eng::Vec2 p) {
  // A button disabled while pressed keeps its disabled look and does not click.
  updateTitleState(enabled_ ? restingState() : std::string(kDisabledButtonState));
  // Read before the reset, which comes before the listeners so that they run with the press
  // already over.
  const bool canClick = touchStart_.has_value();
  touchStart_.reset();
  if (pressedEnded_) pressedEnded_(*this);
  // enabled_ is read after the pressed-ended listener, which can therefore stop the click by
  // disabling the button. A press near the edge can leave the button without passing the cancel
  // distance, hence the hit test.
  if (canClick && enabled_ && containsWorldPoint(p)) {
    playButtonEffect();
    click(false);
  }
}

// Does not look at enabled_ or touchStart_; onTouchEnded checks them before calling, and other
// callers must decide for themselves.
void RZButton::click(bool automatic) {
  if (!clicked_) return;
  // The listener may replace itself or remove the button.
  ClickedListener listener = clicked_;
  std::shared_ptr<eng::Node> keep = shared_from_this();
  listener(*this, automatic);
}

}  // namespace mj
