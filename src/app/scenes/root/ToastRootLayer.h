#pragma once
// ToastRootLayer: the top root layer of a screen (depth 400). Toasts stack upwards from the
// screen's centre: each new toast raises the stack's target position by its height and is added
// with its bottom edge on the centre line as seen once the stack has moved there (0.3 s); each
// toast waits its seconds, fades out in 0.3 s and is removed; when none is left the stack goes
// back to the centre at once. Every screen's toasts stand there, the home screen's over its hall
// buttons too: a toast is up for seconds and over whatever lies below.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/controllers/ControllerBase.h"
#include "engine/nodes/Node.h"

namespace mj {

class ToastNode;

class ToastRootLayer : public eng::Node {
 public:
  static constexpr double kMoveSeconds = 0.3;
  static constexpr double kFadeSeconds = 0.3;
  static constexpr int kMoveTag = 0x7057;

  static std::shared_ptr<ToastRootLayer> create(const RootLayerParams& params);
  explicit ToastRootLayer(const RootLayerParams& params);
  const char* getDescription() const override { return "ToastRootLayer"; }

  std::shared_ptr<ControllerBase> getController() const { return controller_.lock(); }
  void setController(const std::shared_ptr<ControllerBase>& controller) { controller_ = controller; }

  // Shows `text` for `seconds` (default 1); gives the toast (nothing for an absent text).
  std::shared_ptr<ToastNode> addToast(const std::optional<std::string>& text, double seconds = 1.0);
  // The toast table's row of `id`, its #field# placeholders filled; nothing without a row.
  std::shared_ptr<ToastNode> addToastByConfigId(std::int64_t id, const Value& fields = Value());

  const std::shared_ptr<eng::Node>& getStackNode() const { return stack_; }
  eng::Vec2 getTargetPosition() const { return target_; }
  std::size_t getToastCount() const;

 private:
  void toastDidFade(ToastNode& toast);

  std::weak_ptr<ControllerBase> controller_;
  std::shared_ptr<eng::Node> stack_;
  eng::Vec2 centre_{};
  eng::Vec2 target_{};
};

}  // namespace mj
