#pragma once
// RZButton: the app's touch button with four looks (normal, pressed "on", selected, disabled),
// each with its own background node, title text and title style.
//
// Touches, at the button's place in the scene graph (what is drawn above is asked first):
// - began: refused (the touch passes on) while disabled, while the button or an ancestor is
//   hidden, or outside containsWorldPoint; otherwise the "on" look, the pressed listener, and
//   the touch is claimed (hidden from the nodes below unless the swallow flag is off);
// - moved more than kButtonCancelDistance from where it began: back to the selected or normal
//   look, and the touch can no longer click, even if it comes back;
// - ended (a cancelled touch ends too): the selected or normal look, the pressed-ended listener,
//   then, when the touch can still click, ends on the button and the button is still enabled,
//   the click sound and the clicked listener.
//
// The clicked listener gets the button and whether the click came from a countdown
// (ButtonHelper's automatic button) rather than a touch.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "app/uikit/NodeBase.h"
#include "app/uikit/UiRichLabel.h"

namespace mj {

inline constexpr const char* kNormalButtonState = "normal";
inline constexpr const char* kOnButtonState = "on";
inline constexpr const char* kSelectedButtonState = "selected";
inline constexpr const char* kDisabledButtonState = "disabled";

inline constexpr float kButtonCancelDistance = 22.0f;

// The title style of one look; a rich-text title takes the size, colour and shadow.
struct ButtonTitleProperties {
  std::optional<float> fontSize{};
  std::optional<eng::Color3B> fontColor{};
  std::optional<RichShadow> shadow{};
  std::optional<std::string> text{};
};

struct RZButtonParams {
  // Whether a touch the button claims is hidden from the nodes below (views inside a scrolling
  // list pass false, so the list still scrolls).
  bool isSwallowTouches = true;
};

class RZButton : public NodeBase {
 public:
  using Listener = std::function<void(RZButton&)>;
  using ClickedListener = std::function<void(RZButton&, bool automatic)>;
  using Params = RZButtonParams;

  static std::shared_ptr<RZButton> create(RZButtonParams params = {}) { return makeView<RZButton>(params); }
  explicit RZButton(RZButtonParams params = {});
  const char* getDescription() const override { return "RZButton"; }
  // Registers the button's touch listener.
  void init() override;

  // A button of class T (constructible from Params) of `size`: each node given is centred on
  // it: the normal background at depth 1 (shown), the pressed and disabled ones at depth 2
  // (hidden), the selected one at depth 1 (hidden), the label at depth 3 (a rich-text label is
  // switched to one node per run). Without a pressed or disabled background the normal one
  // serves; without a selected one there is none.
  template <class T = RZButton>
  static std::shared_ptr<T> createWithNode(eng::Size size, std::shared_ptr<eng::Node> normal,
                                           std::shared_ptr<eng::Node> on = nullptr,
                                           std::shared_ptr<eng::Node> disabled = nullptr,
                                           std::shared_ptr<eng::Node> selected = nullptr,
                                           std::shared_ptr<eng::Node> label = nullptr, bool isSwallowTouches = true) {
    auto button = makeView<T>(Params{isSwallowTouches});
    button->setupWithNodes(size, std::move(normal), std::move(on), std::move(disabled), std::move(selected),
                           std::move(label));
    return button;
  }

  const std::shared_ptr<eng::Node>& getNormalBackground() const { return normal_; }
  const std::shared_ptr<eng::Node>& getOnBackground() const { return on_; }
  const std::shared_ptr<eng::Node>& getDisabledBackground() const { return disabled_; }
  const std::shared_ptr<eng::Node>& getSelectedBackground() const { return selected_; }
  const std::shared_ptr<eng::Node>& getLabel() const { return label_; }
  // The label as a rich-text label, or nullptr.
  UiRichLabel* getRichLabel() const { return dynamic_cast<UiRichLabel*>(label_.get()); }
  bool getEnabled() const { return enabled_; }
  bool getSelected() const { return selected_flag_; }
  const std::string& getState() const { return state_; }
  std::optional<float> getOnScale() const { return onScale_; }
  const ClickedListener& getClickedListener() const { return clicked_; }
  const Listener& getPressedListener() const { return pressed_; }
  bool isSwallowTouches() const { return swallow_; }

  // Setters give the button back for chaining. setLabel stores the node only (the caller adds
  // it as a child).
  RZButton& setNormalBackground(std::shared_ptr<eng::Node> node);
  RZButton& setOnBackground(std::shared_ptr<eng::Node> node);
  RZButton& setSelectedBackground(std::shared_ptr<eng::Node> node);
  RZButton& setLabel(std::shared_ptr<eng::Node> label);
  RZButton& setEnabled(bool enabled);
  RZButton& setSelected(bool selected);
  RZButton& setClickedListener(ClickedListener listener);
  RZButton& setClickedListener(Listener listener);
  RZButton& onButtonClicked(ClickedListener listener) { return setClickedListener(std::move(listener)); }
  RZButton& onButtonClicked(Listener listener) { return setClickedListener(std::move(listener)); }
  RZButton& setPressedListener(Listener listener);
  RZButton& setPressedEndedListener(Listener listener);
  RZButton& setOnScale(std::optional<float> scale);
  // Called with the new state at the start of every setEnabled, before the look changes (the
  // coupon badge of a buy button follows the button's state this way).
  RZButton& setWillChangeEnabledListener(std::function<void(RZButton&, bool enabled)> listener);

  // Titles per state; a state without its own entry uses the normal state's.
  void setTitleForState(const std::string& text, const std::string& state = kNormalButtonState);
  // Every state that has a title gets `text`; the current look is drawn again.
  void setTitleForAllState(const std::string& text);
  std::optional<std::string> getTitleForState(const std::string& state) const;
  void setTitlePropertiesForState(const ButtonTitleProperties& properties,
                                  const std::string& state = kNormalButtonState);
  std::optional<ButtonTitleProperties> getTitlePropertiesForState(const std::string& state) const;

  // Switches to the look of `state`.
  virtual void updateTitleState(const std::string& state);
  void playButtonEffect();

  // The touch rules (subclasses may replace them or the hit test).
  virtual bool onTouchBegan(eng::Vec2 worldPoint);
  virtual void onTouchMove(eng::Vec2 worldPoint);
  virtual void onTouchEnded(eng::Vec2 worldPoint);
  // Whether a point in scene coordinates lies on the button (its content rectangle).
  virtual bool containsWorldPoint(eng::Vec2 worldPoint) const;
  // Calls the clicked listener (as a countdown does, with automatic true).
  void click(bool automatic);

 protected:
  void setupWithNodes(eng::Size size, std::shared_ptr<eng::Node> normal, std::shared_ptr<eng::Node> on,
                      std::shared_ptr<eng::Node> disabled, std::shared_ptr<eng::Node> selected,
                      std::shared_ptr<eng::Node> label);
  const std::string& restingState() const;

 private:
  std::shared_ptr<eng::Node> normal_;
  std::shared_ptr<eng::Node> on_;
  std::shared_ptr<eng::Node> disabled_;
  std::shared_ptr<eng::Node> selected_;
  std::shared_ptr<eng::Node> label_;
  bool enabled_ = true;
  bool selected_flag_ = false;
  std::string state_ = kNormalButtonState;
  std::map<std::string, std::string> titles_;
  std::map<std::string, ButtonTitleProperties> titleProperties_;
  std::optional<float> onScale_;
  ClickedListener clicked_;
  Listener pressed_;
  Listener pressedEnded_;
  std::function<void(RZButton&, bool)> willChangeEnabled_;
  std::optional<eng::Vec2> touchStart_;
  bool swallow_ = true;
};

}  // namespace mj
