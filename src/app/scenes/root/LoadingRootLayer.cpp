#include "app/scenes/root/LoadingRootLayer.h"

#include <cstdint>
#include <unordered_set>
#include <vector>

#include "app/UpdateAgentFix.h"
#include "app/controllers/ControllerBase.h"
#include "app/controllers/SceneServices.h"
#include "app/engineExt/DisplayFactories.h"
#include "app/scenes/root/AlertRootLayer.h"
#include "app/uikit/NodeTree.h"
#include "app/uikit/UiKit.h"
#include "engine/actions/Actions.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"

namespace mj {

bool& kRestoreLoading() {
  static bool flag = false;
  return flag;
}

// ---- LoadingLayer

LoadingLayer::LoadingLayer(LoadingOptions options)
    : initial_(std::move(options)), delayShowTime_(initial_.delayShowTime.value_or(0.0)) {}

void LoadingLayer::init() {
  AlertLayerBase::init();
  setEnableBackKeyToClose(false);
  addBlockLayer(kAlertBgColor4B);
  auto root = std::make_shared<eng::Node>();
  addChild(root, 1);
  setRootNode(root);
  spinner_ = newSprite(std::string(kSpinner));
  spinner_->runAction(eng::RepeatForever::create(eng::RotateBy::create(1.0, 720.0f)));
  root->addChild(spinner_);
  hintLabel_ = newRZLable({.text = "", .size = kTextSize, .color = eng::Color4B{144, 240, 251, 255}});
  hintLabel_->setAnchorPoint({0.5f, 1.0f});
  root->addChild(hintLabel_);
  const eng::Size screen = screenSize();
  root->setPosition(screen.width / 2.0f, screen.height / 2.0f);
  placeHint();
  reset(initial_);
  show(true, delayShowTime_);
}

void LoadingLayer::placeHint() {
  if (!spinner_ || !hintLabel_) return;
  const float half = spinner_->getContentSize().height * spinner_->getScaleY() / 2.0f;
  hintLabel_->setPosition(spinner_->getPositionX(), spinner_->getPositionY() - half - 14.0f);
}

void LoadingLayer::reset(const LoadingOptions& options) {
  setNeedBlock(options.needBlock.value_or(false));
  setEnableBackKeyToClose(options.enableBackKeyToClose.value_or(false));
  setEnableOutside(options.enableOutside.value_or(false));
  applyTouchMode();
  if (options.pos) {
    setCirclePosition(options.pos->x, options.pos->y);
  } else {
    const eng::Size screen = screenSize();
    setCirclePosition(screen.width / 2.0f, screen.height / 2.0f);
  }
  setString(options.text);
  setDelayTime(options.delayTime, options.callBack);
}

void LoadingLayer::setNeedBlock(bool on) {
  needBlock_ = on;
  if (auto block = getBlockLayer()) {
    if (block->getColorLayer()) block->getColorLayer()->setVisible(on);
  }
  applyTouchMode();
}

void LoadingLayer::applyTouchMode() {
  auto block = getBlockLayer();
  if (!block) return;
  // Without blocking a touch goes on to what lies below from the first moment, also while the
  // overlay fades in; an outside tap is still reported when outside closing is on.
  block->setIsTouchFalse(needBlock_ ? std::optional<bool>() : std::optional<bool>(true));
  setChildrenDisableTouch(*block, !needBlock_ && !getEnableOutside());
}

void LoadingLayer::setCirclePosition(std::optional<float> x, std::optional<float> y) {
  if (!x && !y) return;
  if (auto root = getRootNode()) {
    root->setPosition(x.value_or(root->getPositionX()), y.value_or(root->getPositionY()));
  }
}

void LoadingLayer::setString(const std::optional<std::string>& text) {
  text_ = text.value_or(std::string());
  if (hintLabel_) hintLabel_->setString(text_);
}

void LoadingLayer::setDelayTime(std::optional<double> seconds, std::function<void(LoadingLayer&)> callBack) {
  if (!seconds) return;
  stopActionByTag(kTimeoutTag);
  std::weak_ptr<LoadingLayer> weak = weakSelfAs<LoadingLayer>();
  auto action = performWithDelay(
      *this,
      [weak, callBack = std::move(callBack)] {
        auto self = weak.lock();
        if (!self) return;
        if (callBack) {
          callBack(*self);
        } else {
          self->hide(false);
        }
      },
      *seconds);
  if (action) action->setTag(kTimeoutTag);
}

bool LoadingLayer::hasTimeout() const { return getActionByTag(kTimeoutTag) != nullptr; }

// ---- LoadingRootLayer

LoadingRootLayer::LoadingRootLayer(const RootLayerParams& params) : controller_(params.controller) {}

void LoadingRootLayer::init() {
  LayerBase::init();
  if (sceneServices().isRelease()) return;
  const eng::Size screen = screenSize();
  versionLabel_ = newRZLable(
      {.text = "版本：" + sceneServices().appVersion(), .size = 13.0f, .color = eng::Color4B{235, 235, 235, 255}});
  // The line crosses the lobby's blue bar, the table's green and the red of the wheel: a light
  // ink with a dark rim reads on all of them.
  versionLabel_->enableOutline(eng::Color4B{20, 20, 20, 255}, 1);
  // The top centre holds the currency counters of the lobby screens and the far wall of the
  // table: the line sits at the top edge further left, in the strip those screens leave free
  // between the head (or the gift button) and the next button. What a screen or a dialog puts
  // on that strip (a dialog's title band, a screen's title, a table's gift button) it steps past.
  versionLabel_->setName("versionLabel");
  versionLabel_->setAnchorPoint({0.0f, 1.0f});
  versionLabel_->setPosition(kVersionLineHomeX, screen.height - 1.0f);
  addChild(versionLabel_, 2);
  std::weak_ptr<LoadingRootLayer> weak = weakSelfAs<LoadingRootLayer>();
  schedule(
      *this,
      [weak] {
        if (auto self = weak.lock()) self->placeVersionLine();
      },
      kVersionLinePlaceInterval);
  schedule(
      *this,
      [weak] {
        if (auto self = weak.lock()) self->followDialogOpenings();
      },
      0.0);
}

namespace {

// What the running screen shows that the version line must not lie on: texts, pictures and
// controls smaller than half the screen each way (backgrounds, bars, dimmers and the layers that
// take every touch are what everything lies on), shown and not fully transparent, outside `own`
// (the layer of the line itself).
void collectMarks(const eng::Node& node, const eng::Node& own, const eng::Size& screen,
                  const std::unordered_set<std::uint64_t>& touchable, std::vector<eng::Rect>& marks) {
  if (!node.isVisible() || &node == &own) return;
  if (node.getDisplayedOpacity() > 0 &&
      (drive::nodeText(node) || drive::nodeImage(node) || drive::isTouchableNode(node, touchable))) {
    const eng::Rect box = drive::worldRect(node);
    if (box.size.width > 0 && box.size.height > 0 && box.size.width < screen.width / 2 &&
        box.size.height < screen.height / 2) {
      marks.push_back(box);
    }
  }
  for (const auto& child : node.getChildren()) collectMarks(*child, own, screen, touchable, marks);
}

}  // namespace

void LoadingRootLayer::placeVersionLine() {
  if (!versionLabel_) return;
  eng::Scene* scene = getScene();
  if (!scene) return;
  const eng::Size screen = screenSize();
  std::vector<eng::Rect> marks;
  collectMarks(*scene, *this, screen, drive::touchableNodeIds(), marks);
  const eng::Size size = versionLabel_->getContentSize();
  const float top = versionLabel_->getPositionY();
  // The line's box at x, in design points (this layer spans the screen from its origin), with
  // the gap it keeps from what lies beside it.
  const auto clearAt = [&](float x) {
    const eng::Rect box{convertToWorldSpace({x - kVersionLineGap, top - size.height - kVersionLineGap}),
                        {size.width + 2 * kVersionLineGap, size.height + 2 * kVersionLineGap}};
    for (const eng::Rect& mark : marks) {
      if (box.intersectsRect(mark)) return false;
    }
    return true;
  };
  // The nearest free place to the line's home, rightwards first; none free: home.
  float place = kVersionLineHomeX;
  const float last = screen.width - size.width;
  for (float step = 0; kVersionLineHomeX + step <= last || kVersionLineHomeX - step >= 0; step += kVersionLineStep) {
    if (kVersionLineHomeX + step <= last && clearAt(kVersionLineHomeX + step)) {
      place = kVersionLineHomeX + step;
      break;
    }
    if (step > 0 && kVersionLineHomeX - step >= 0 && clearAt(kVersionLineHomeX - step)) {
      place = kVersionLineHomeX - step;
      break;
    }
  }
  versionLabel_->setPositionX(place);
}

namespace {

// Whether a dialog of the screen's alert stack is scaling in.
bool aDialogOpens(const AlertRootLayer& alerts) {
  for (const auto& child : alerts.getChildren()) {
    const auto* dialog = dynamic_cast<const AlertLayerBase*>(child.get());
    if (dialog && dialog->isVisible() && dialog->getShowing()) return true;
  }
  return false;
}

}  // namespace

void LoadingRootLayer::followDialogOpenings() {
  if (!versionLabel_) return;
  const std::shared_ptr<ControllerBase> controller = controller_.lock();
  const AlertRootLayer* alerts = controller ? controller->getAlertRootLayer().get() : nullptr;
  if (alerts && aDialogOpens(*alerts)) {
    if (versionLabel_->isVisible()) versionLabel_->setVisible(false);
    framesSinceOpening_ = 0;
    return;
  }
  if (versionLabel_->isVisible() || ++framesSinceOpening_ < kVersionLineSettleFrames) return;
  placeVersionLine();
  versionLabel_->setVisible(true);
}

std::shared_ptr<LoadingLayer> LoadingRootLayer::showLoading(const LoadingOptions& options) {
  if (loading_) {
    loading_->reset(options);
    return loading_;
  }
  loading_ = LoadingLayer::create(options);
  addChild(loading_, 1);
  loading_->setAlertTarget(selfAs<LoadingRootLayer>());
  return loading_;
}

void LoadingRootLayer::hideLoading(bool animated) {
  kRestoreLoading() = false;
  if (auto overlay = loading_) overlay->hide(animated);
}

void LoadingRootLayer::didCloseAlertLayer(AlertLayerBase& alert) {
  if (loading_.get() == &alert) loading_.reset();
}

bool LoadingRootLayer::backKeyOnClicked() {
  auto overlay = loading_;
  if (!overlay) return false;
  overlay->backKeyOnClicked();
  return true;
}

std::function<void(LoadingLayer&)> LoadingRootLayer::networkErrorAtTimeout(std::string reason) {
  std::weak_ptr<ControllerBase> weak = controller_;
  return [weak, reason = std::move(reason)](LoadingLayer& overlay) {
    if (auto controller = weak.lock()) {
      if (auto alerts = controller->getAlertRootLayer()) alerts->showNetworkError(reason);
    }
    if (!overlay.getHiding()) overlay.hide(false);
  };
}

std::shared_ptr<LoadingLayer> LoadingRootLayer::showLoginAgain() {
  LoadingOptions o;
  o.text = std::string(kLoginAgainText);
  o.delayShowTime = 0.2;
  o.needBlock = true;
  o.delayTime = 15.0;
  o.callBack = networkErrorAtTimeout(std::string(AlertRootLayer::kReconnectTimeoutText));
  return showLoading(o);
}

std::shared_ptr<LoadingLayer> LoadingRootLayer::showPayLoading(bool appStoreBuild) {
  LoadingOptions o;
  o.text = std::string(kPayText);
  o.needBlock = true;
  o.delayTime = appStoreBuild ? 15.0 : 2.0;
  return showLoading(o);
}

std::shared_ptr<LoadingLayer> LoadingRootLayer::showRestoreLoading() {
  kRestoreLoading() = true;
  LoadingOptions o;
  o.text = std::string(kRestoreText);
  o.needBlock = true;
  o.delayTime = 30.0;
  o.callBack = [](LoadingLayer& overlay) {
    kRestoreLoading() = false;
    if (!overlay.getHiding()) overlay.hide(false);
  };
  return showLoading(o);
}

std::shared_ptr<LoadingLayer> LoadingRootLayer::showGetingActivityInfoLoading() {
  LoadingOptions o;
  o.text = std::string(kActivityInfoText);
  o.needBlock = false;
  return showLoading(o);
}

std::shared_ptr<LoadingLayer> LoadingRootLayer::showNetworkLoading(const std::string& text, double delay) {
  LoadingOptions o;
  o.text = text;
  o.delayShowTime = delay;
  o.needBlock = true;
  o.delayTime = 10.0;
  return showLoading(o);
}

std::shared_ptr<LoadingLayer> LoadingRootLayer::showSwitchAccount() {
  LoadingOptions o;
  o.text = std::string(kSwitchAccountText);
  o.needBlock = true;
  o.delayTime = 15.0;
  o.callBack = networkErrorAtTimeout(std::string(AlertRootLayer::kLoginTimeoutText));
  return showLoading(o);
}

}  // namespace mj
