#pragma once
// ToastNode: one toast, a short message on a background strip that waits and then fades away.
// The toast root layer makes one per message, stacks them and removes each in its moveOut
// callback.
//
// Layout: the message sits 118 points from the left and 22 from the bottom of its strip, which
// is 236 points wider and 44 higher than the message; a message too wide for the screen is
// scaled down so that the strip is exactly as wide as the screen.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/engineExt/DisplayFactories.h"
#include "engine/nodes/Node.h"

namespace eng {
class Label;
class Scale9Sprite;
}  // namespace eng

namespace mj {

struct ToastParams {
  float fontSize = 24.0f;
  std::string fontName = DEFAULT_TTF_FONT;
  eng::Color3B fontColor{255, 255, 255};
};

class ToastNode : public eng::Node {
 public:
  static constexpr const char* kBackground = "#public_toast_bg.png";
  static constexpr const char* kSheet = "texture/public.plist";
  static constexpr float kMarginX = 118.0f;
  static constexpr float kMarginY = 22.0f;

  // Nothing (and the error "ToastNode msg is nil") without a message.
  static std::shared_ptr<ToastNode> create(const std::optional<std::string>& msg, const ToastParams& params = {});
  ToastNode(const std::string& msg, const ToastParams& params);
  const char* getDescription() const override { return "ToastNode"; }

  // After `delay` the message and strip fade out over `fadeSeconds`; when the message's fade
  // has ended `callback` gets the toast (which stays until its owner removes it).
  void moveOut(std::function<void(ToastNode&)> callback, double delay = 1.0, double fadeSeconds = 0.3);

  const std::shared_ptr<eng::Label>& getLabel() const { return label_; }
  const std::shared_ptr<eng::Scale9Sprite>& getBackground() const { return background_; }

 private:
  std::shared_ptr<eng::Label> label_;
  std::shared_ptr<eng::Scale9Sprite> background_;
};

}  // namespace mj
