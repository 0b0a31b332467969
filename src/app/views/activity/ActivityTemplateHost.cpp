/*
 * Stacks three layers in one area: a clipped node for template views at depth 0, a failure panel
 * at 10 and a loading panel at 11. The panels are switched by visibility and stay in the tree once
 * made. A failure record is kept from showFailLayer until addNode drops it, and the reload button
 * hands it to the target.
 */
#include "app/views/activity/ActivityTemplateHost.h"

#include "app/configs/ButtonIdConfig.h"
#include "app/engineExt/DisplayFactories.h"
#include "app/uikit/RZButton.h"
#include "app/views/public/DialogParts.h"
#include "engine/actions/Actions.h"
#include "engine/nodes/ClippingRectangleNode.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"

namespace mj {

void SpecialActivityRootLayer::init() {
  setContentSize(size_);
  clip_ = newClippingRectangleNode(eng::Rect{0, 0, size_.width, size_.height});
  clip_->setContentSize(size_);
  addChild(clip_, 0);

  failLayer_ = eng::Node::create();
  failLayer_->setContentSize(size_);
  auto text = dialogs::label(kFailText, 26);
  text->setPosition(size_.width / 2.0f, size_.height / 2.0f + 40.0f);
  failLayer_->addChild(text);
  // The button may come back null; the panel then shows its text alone.
  if (auto reload = dialogs::button(*this, kA2YellowButton, kReloadTitle, std::nullopt,
                                    &SpecialActivityRootLayer::reloadOnClicked)) {
    reload->setName("activityTplReload");
    reload->setAnchorPoint({0.5f, 0.5f});
    reload->setPosition(size_.width / 2.0f, size_.height / 2.0f - 40.0f);
    failLayer_->addChild(reload);
  }
  failLayer_->setVisible(false);
  addChild(failLayer_, 10);
}

void SpecialActivityRootLayer::show() {
  hideLoadingLayer();
  failLayer_->setVisible(false);
  setVisible(true);
}

void SpecialActivityRootLayer::showLoadingLayer() {
  // Built at the first showing and reused after that, so hideLoadingLayer has to allow for a panel
  // that was never made.
  if (!loading_) {
    loading_ = eng::Node::create();
    loading_->setContentSize(size_);
    auto spinner = newSprite(kLoadingImage, size_.width / 2.0f, size_.height / 2.0f + 20.0f);
    spinner->setName("activityTplSpinner");
    loading_->addChild(spinner);
    auto text = dialogs::label(kLoadingText, 22);
    text->setPosition(size_.width / 2.0f, size_.height / 2.0f - 40.0f);
    loading_->addChild(text);
    addChild(loading_, 11);
  }
  // The spin restarts with every showing: the host's actions stop when the centre leaves.
  if (auto spinner = loading_->getChildByName("activityTplSpinner")) {
    // Stopped first, so that repeated calls leave one rotation running; two at once would add up
    // to two turns a second.
    spinner->stopAllActions();
    spinner->runAction(eng::RepeatForever::create(eng::RotateBy::create(1.0, 360.0f)));
  }
  loading_->setVisible(true);
}

void SpecialActivityRootLayer::hideLoadingLayer() {
  if (!loading_) return;
  loading_->setVisible(false);
  if (auto spinner = loading_->getChildByName("activityTplSpinner")) spinner->stopAllActions();
}

void SpecialActivityRootLayer::showFailLayer(const Value& failure) {
  failure_ = failure;
  failLayer_->setVisible(true);
  hideLoadingLayer();
}

bool SpecialActivityRootLayer::isShowedFialLayer() const { return failLayer_->isVisible(); }

void SpecialActivityRootLayer::addNode(const std::shared_ptr<eng::Node>& layer) {
  if (!layer) return;
  // The tag decides whether a view is already here, so it must be set before the call and differ
  // between activities. If a child with tag 7 exists, a new view tagged 7 is not added and the old
  // child is shown instead. Other views in the area keep their visibility, and the loading panel
  // is left as it is.
  if (auto existing = clip_->getChildByTag(layer->getTag())) {
    existing->setVisible(true);
  } else {
    clip_->addChild(layer);
  }
  failLayer_->setVisible(false);
  failure_ = Value();
}

void SpecialActivityRootLayer::reloadOnClicked(RZButton&) {
  auto target = getTarget();
  // The cast of a null pointer gives null, so without a target, or with one that does not take
  // reload reports, the tap does nothing.
  if (auto* t = dynamic_cast<ActivityUpdateFailReload*>(target.get()))
    t->activityUpdateFialLayerOnClickedReload(*this, failure_);
}

}  // namespace mj
