/*
 * Tracks where the stack is heading in target_, apart from where it stands, so toasts added during
 * a move still pile up correctly. The fade callback given to moveOut leads to toastDidFade, which
 * resets both positions only when the last toast has gone; until then the target is never lowered.
 */
#include "app/scenes/root/ToastRootLayer.h"

#include "app/controllers/SceneServices.h"
#include "app/uikit/ToastNode.h"
#include "app/uikit/UiKit.h"
#include "engine/actions/Actions.h"

namespace mj {

std::shared_ptr<ToastRootLayer> ToastRootLayer::create(const RootLayerParams& params) {
  return std::make_shared<ToastRootLayer>(params);
}

ToastRootLayer::ToastRootLayer(const RootLayerParams& params) : controller_(params.controller) {
  const eng::Size screen = screenSize();
  setContentSize(screen);
  centre_ = {screen.width / 2.0f, screen.height / 2.0f};
  target_ = centre_;
  stack_ = std::make_shared<eng::Node>();
  stack_->setPosition(centre_);
  addChild(stack_);
}

std::size_t ToastRootLayer::getToastCount() const { return stack_->getChildren().size(); }

std::shared_ptr<ToastNode> ToastRootLayer::addToast(const std::optional<std::string>& text, double seconds) {
  auto toast = ToastNode::create(text);
  if (!toast) return nullptr;
  const float height = toast->getContentSize().height;
  target_.y += height;
  // Bottom centre at the centre line as seen once the stack has reached its target.
  toast->setAnchorPoint({0.5f, 0.0f});
  // With the centre at 360, a first toast 40 high gives target 400 and local y -40; a second 50
  // high gives 450 and -90. After the move they stand at 410 and 360.
  toast->setPosition(0.0f, centre_.y - target_.y);
  stack_->addChild(toast);
  // Two moves running together would both set the position, so the newest target replaces the
  // earlier one.
  stack_->stopActionByTag(kMoveTag);
  auto move = eng::MoveTo::create(kMoveSeconds, target_);
  move->setTag(kMoveTag);
  stack_->runAction(move);
  std::weak_ptr<ToastRootLayer> weak = std::static_pointer_cast<ToastRootLayer>(shared_from_this());
  toast->moveOut(
      [weak](ToastNode& faded) {
        if (auto self = weak.lock()) self->toastDidFade(faded);
      },
      seconds, kFadeSeconds);
  return toast;
}

void ToastRootLayer::toastDidFade(ToastNode& toast) {
  toast.removeFromParent();
  if (!stack_->getChildren().empty()) return;
  target_ = centre_;
  // A move still running would carry the empty stack away from the centre again.
  stack_->stopActionByTag(kMoveTag);
  stack_->setPosition(centre_);
}

std::shared_ptr<ToastNode> ToastRootLayer::addToastByConfigId(std::int64_t id, const Value& fields) {
  // Fields that are not a map are passed on as absent.
  const Value* row = sceneServices().toastData(id, fields.isMap() ? fields : Value::absent());
  if (!row) return nullptr;
  const Value& content = (*row)["content"];
  if (!content.isString()) return nullptr;
  return addToast(content.str(), (*row)["showTime"].asDouble(1.0));
}

}  // namespace mj
