/*
 * Reaches the other root layers through a weakly held controller, so each lookup gives null once
 * the controller is gone. The marquee follows the screen's transitions: addMarqueeBox makes it,
 * the end of the entry transition schedules startMarquee, and the start of the exit stops and
 * drops it. A box first added after the entry has ended gets no such timer and has to be started
 * through scrollShowMarquee or clearShowMarquee.
 */
#include "app/scenes/root/SceneRootLayer.h"

#include "app/UpdateAgentFix.h"
#include "app/controllers/SceneServices.h"
#include "app/scenes/root/AlertRootLayer.h"
#include "app/scenes/root/GuideRootLayer.h"
#include "app/scenes/root/LoadingRootLayer.h"
#include "app/scenes/root/ToastRootLayer.h"
#include "app/uikit/ProfileNode.h"
#include "app/uikit/UiKit.h"
#include "app/utils/UmengConfig.h"

namespace mj {

bool& firstMarqueeOfRun() {
  static bool first = true;
  return first;
}

SceneRootLayer::SceneRootLayer(const RootLayerParams& params) : controller_(params.controller) {}

std::shared_ptr<AlertRootLayer> SceneRootLayer::getAlertRootLayer() const {
  auto c = getController();
  return c ? c->getAlertRootLayer() : nullptr;
}
std::shared_ptr<GuideRootLayer> SceneRootLayer::getGuideRootLayer() const {
  auto c = getController();
  return c ? c->getGuideRootLayer() : nullptr;
}
std::shared_ptr<LoadingRootLayer> SceneRootLayer::getLoadingRootLayer() const {
  auto c = getController();
  return c ? c->getLoadingRootLayer() : nullptr;
}
std::shared_ptr<ToastRootLayer> SceneRootLayer::getToastRootLayer() const {
  auto c = getController();
  return c ? c->getToastRootLayer() : nullptr;
}

void SceneRootLayer::reloadProfile() {
  if (profileNode_) profileNode_->resetData(sceneServices().playerProfile());
}

std::shared_ptr<ProfileNode> SceneRootLayer::addProfileBar(ProfileParams params, float left, int depth) {
  const eng::Size screen = screenSize();
  // Overrides any width the caller set: on a screen 1280 wide with left 200 the bar gets 1080.
  params.width = screen.width - left;
  auto bar = ProfileNode::create(params);
  bar->setTarget(getController());
  bar->setPosition(left, screen.height - ProfileNode::kHeight);
  setProfileNode(bar);
  addChild(bar, depth);
  return bar;
}

std::shared_ptr<MarqueeBox> SceneRootLayer::addMarqueeBox(float x, float y, int depth, MarqueeParams params) {
  const SceneServices& s = sceneServices();
  // Callers must expect null here; a marquee added earlier then stays as it is.
  if (!s.onlineSwitch(kConfigMarqueeOpen) || s.onlineSwitch(kConfigShenHeOpen)) return nullptr;
  if (!params.source) params.source = s.marqueeSource();
  // The old box leaves the tree first, otherwise it would stay a child that the slot no longer
  // reaches.
  if (marquee_) marquee_->removeFromParent();
  marquee_ = MarqueeBox::create(std::move(params));
  marquee_->setPosition(x, y);
  addChild(marquee_, depth);
  return marquee_;
}

void SceneRootLayer::scrollShowMarquee() {
  if (marquee_ && !marquee_->isShowing()) marquee_->showMessage();
}

// Works as a switch: a showing marquee is cleared, an idle one shows a message.
void SceneRootLayer::clearShowMarquee() {
  if (!marquee_) return;
  if (marquee_->isShowing()) {
    marquee_->clearShowContent();
  } else {
    marquee_->showMessage();
  }
}

void SceneRootLayer::startMarquee() {
  if (!marquee_) return;
  const SceneServices& s = sceneServices();
  // The null check above comes first, so a screen without a marquee leaves the flag for the next
  // one that has it. This branch only supplies and requests texts; it does not call showMessage
  // itself.
  if (firstMarqueeOfRun()) {
    firstMarqueeOfRun() = false;
    const Value welcome = s.gameParam("defaultMarquee");
    if (welcome.isString() && !welcome.str().empty()) s.addMarqueeInfo(welcome.str());
    s.requestMarqueeInfo();
    return;
  }
  auto source = s.marqueeSource();
  if (source && source->getMessageCount() > 0) marquee_->showMessage();
}

void SceneRootLayer::onEnterTransitionFinish() {
  LayerBase::onEnterTransitionFinish();
  if (!marquee_) return;
  std::weak_ptr<SceneRootLayer> weak = weakSelfAs<SceneRootLayer>();
  // The layer may be gone when the delay ends, hence the weak pointer; startMarquee checks the
  // slot again because an exit within that second empties it.
  performWithDelay(
      *this,
      [weak] {
        if (auto self = weak.lock()) self->startMarquee();
      },
      kMarqueeStartDelay);
}

void SceneRootLayer::onExitTransitionStart() {
  if (marquee_) {
    marquee_->stopScroll();
    marquee_.reset();
  }
  LayerBase::onExitTransitionStart();
}

}  // namespace mj
