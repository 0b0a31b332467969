#pragma once
// Button: the push button of layout files, with normal, pressed and disabled pictures and a
// title.
//
// A touch that begins on the visible, enabled button (and not on a part clipped away by an
// ancestor) is claimed; it is swallowed unless swallowing is switched off, so a button inside
// a scroll view can let the view scroll. While pressed the button shows its pressed picture
// (or, with the zoom switched on, grows by the zoom scale). A touch that moves farther than
// kClickCancelDistance points from where it began can no longer click, even if it comes back;
// a click is a touch that ends on the button without that.
//
// Pictures are "#frame" or image files, stretched to the button's size (as nine-slices when
// scale-9 is on). A missing pressed or disabled picture falls back to the normal one.

#include <functional>
#include <memory>
#include <string>

#include "engine/events/Events.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Node.h"

namespace eng {

class Scale9Sprite;

inline constexpr float kClickCancelDistance = 22.0f;

enum class ButtonTouch { Began, Moved, Ended, Cancelled };

class Button : public Node {
 public:
  using ClickCallback = std::function<void(Button&)>;
  using TouchCallback = std::function<void(Button&, ButtonTouch)>;

  static std::shared_ptr<Button> create(const std::string& normal, const std::string& pressed = {},
                                        const std::string& disabled = {}, bool scale9 = false, Rect capInsets = {});
  Button();
  const char* getDescription() const override { return "Button"; }

  void loadTextures(const std::string& normal, const std::string& pressed, const std::string& disabled);
  void setScale9Enabled(bool on, Rect capInsets = {});
  bool isScale9Enabled() const { return scale9_; }
  // Resizes the pictures with the button.
  void setContentSize(Size size) override;

  void setTitleText(const std::string& text);
  std::string getTitleText() const;
  void setTitleFontName(const std::string& font);
  void setTitleFontSize(float size);
  void setTitleColor(Color3B color);
  // The title label (made on first use).
  Label& getTitleLabel();

  void setEnabled(bool enabled);
  bool isEnabled() const { return enabled_; }
  void setSwallowTouches(bool swallow);
  bool isSwallowTouches() const;
  // Grow while pressed instead of showing the pressed picture.
  void setPressedActionEnabled(bool on) { zoomOnPress_ = on; }
  void setZoomScale(float scale) { zoomScale_ = scale; }
  bool isHighlighted() const { return highlighted_; }

  void setClickCallback(ClickCallback callback) { onClick_ = std::move(callback); }
  void setTouchCallback(TouchCallback callback) { onTouch_ = std::move(callback); }
  // Whether a world point lies on the button and is not clipped away.
  bool hitTest(Vec2 worldPoint) const;

  void onEnter() override;

 private:
  bool touchBegan(const Touch& touch);
  void touchMoved(const Touch& touch);
  void touchEnded(const Touch& touch);
  void touchCancelled();
  void showState();
  void layoutTitle();

  std::shared_ptr<Scale9Sprite> normal_;
  std::shared_ptr<Scale9Sprite> pressed_;
  std::shared_ptr<Scale9Sprite> disabled_;
  std::shared_ptr<Label> title_;
  std::string titleFont_;
  float titleSize_ = kDefaultFontSize;
  Color3B titleColor_;
  bool scale9_ = false;
  Rect capInsets_;
  bool enabled_ = true;
  bool highlighted_ = false;
  bool clickable_ = false;
  bool zoomOnPress_ = false;
  float zoomScale_ = 0.1f;
  float baseScaleX_ = 1.0f;
  float baseScaleY_ = 1.0f;
  std::shared_ptr<EventListenerTouchOneByOne> listener_;
  ClickCallback onClick_;
  TouchCallback onTouch_;
};

}  // namespace eng
