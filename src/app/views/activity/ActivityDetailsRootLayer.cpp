/*
 * Shows one activity in a framed scene, taking one of two paths by the shape of the passed data.
 * Data with contextFileName gets the panel of that class; other map data becomes record_ and is
 * drawn by its template's module. init() builds the frame and an empty content_, then
 * waitingInfo() fills it after the enter transition, or leaves that to a later showInfo() while
 * the template is still updating. details_ holds only a template's view, which later reloads and
 * awards are forwarded to.
 */
#include "app/views/activity/ActivityDetailsRootLayer.h"

#include "app/GlobalMgr.h"
#include "app/controllers/ControllerBase.h"
#include "app/engineExt/DisplayFactories.h"
#include "app/models/activity/ActivityManager.h"
#include "app/scenes/root/LoadingRootLayer.h"
#include "app/uikit/AlertFrameNode.h"
#include "app/uikit/ProfileNode.h"
#include "app/uikit/UiKit.h"
#include "app/views/activity/ActivityPanels.h"
#include "app/views/activity/ActivityTemplates.h"
#include "engine/nodes/Scale9Sprite.h"

namespace mj {

ActivityDetailsRootLayer::ActivityDetailsRootLayer(const RootLayerParams& params)
    : SceneRootLayer(params), args_(params.args) {}

void ActivityDetailsRootLayer::init() {
  SceneRootLayer::init();
  const Value& data = args_["data"];
  // Without map data content_ stays null, and waitingInfo() and showInfo() both return on that.
  if (!data.isMap()) return;
  // A panel record leaves record_ null, so a finished template download reaching showInfo() is
  // ignored for it.
  if (!data.has("contextFileName")) record_ = ActivityData::create(data);
  addPlist("texture/activity.plist");
  const eng::Size screen = screenSize();

  auto background = SceneBackgroundLayer::create(kBackground);
  addChild(background, 0);
  setBackgroundLayer(background);

  SubAlertFrameParams frame;
  frame.size = kFrameSize;
  frame.hideClose = true;
  frame.showFrameBg = false;
  frame.titleUrl = kTitleImage;
  auto frameNode = SubAlertFrameNode::create(frame);
  // The frame stands on its lower-left corner.
  frameNode->setPosition(screen.width / 2.0f - kFrameSize.width / 2.0f,
                         screen.height / 2.0f - 30.0f - kFrameSize.height / 2.0f);
  addChild(frameNode, 1);

  // The inner panel the content stands on.
  auto inner =
      newScale9Sprite("#public_alert_inner_bg.png", screen.width / 2.0f, screen.height / 2.0f - 62.0f, kBorderSize);
  addChild(inner, 2);
  content_ = eng::Node::create();
  // The content is 10 lower in height than the inner panel (535 against 545) and shares its
  // centre, so 5 of the panel shows above and below.
  content_->setContentSize(kViewSize);
  content_->setAnchorPoint({0.5f, 0.5f});
  content_->setPosition(screen.width / 2.0f, screen.height / 2.0f - 62.0f);
  addChild(content_, 2);

  SceneMenuParams menuParams;
  menuParams.hideTopBar = true;
  menuParams.isNotBackBg = true;
  auto menu = SceneMenuNode::create(menuParams);
  menu->setName("activityDetailsMenu");
  if (auto c = getController()) menu->setTarget(c);
  addChild(menu, 4);
  setMenuNode(menu);
}

void ActivityDetailsRootLayer::onEnterTransitionFinish() {
  SceneRootLayer::onEnterTransitionFinish();
  waitingInfo();
}

void ActivityDetailsRootLayer::waitingInfo() {
  const Value& data = args_["data"];
  if (!data.isMap() || !content_) return;
  if (data.has("contextFileName")) {
    auto view = createActivityPanel(data["contextFileName"].asString(), Value::map());
    if (auto c = getController()) view->setTarget(c);
    content_->addChild(view);
    return;
  }
  if (!record_) return;
  if (gMgr().getActivityManager().getUpdateingActivityTplById(record_->getTplId())) {
    // The flag keeps a repeated call from showing the loading again while the same update runs.
    if (!didShowLoading_) {
      didShowLoading_ = true;
      if (auto loading = getLoadingRootLayer()) loading->showGetingActivityInfoLoading();
    }
    return;
  }
  showInfo(record_->getTplId());
}

void ActivityDetailsRootLayer::showInfo(std::int64_t tplId) {
  // Finished downloads of other templates may arrive here too. The loading is hidden only after
  // this check, so they do not take it away early.
  if (!record_ || tplId != record_->getTplId() || !content_) return;
  if (auto loading = getLoadingRootLayer()) loading->hideLoading();
  auto module = openActivityTemplateModule(tplId, kActivityTemplateModule);
  if (!module) return;
  // The module gets its template's directory name and the size it has to fill; the record goes in
  // as a separate argument.
  const Value args = Value::map({{"dir", ActivityManager::templateName(tplId)},
                                 {"size", Value::map({{"width", kViewSize.width}, {"height", kViewSize.height}})}});
  auto view = (*module)(args, record_);
  if (!view) return;
  if (auto c = getController()) view->setTarget(c);
  content_->addChild(view);
  details_ = view;
}

void ActivityDetailsRootLayer::reloadView(const std::shared_ptr<ActivityData>& record) {
  // The cast yields null both before a view exists and for a view without this interface, so the
  // call then does nothing. record_ is not replaced here; setData() does that.
  if (auto* v = dynamic_cast<ActivityDetailsReload*>(details_.get())) v->reloadView(record);
}

void ActivityDetailsRootLayer::pushAwardInfo(const Value& award) {
  // Forwarded the same way: a template that does not implement ActivityDetailsAward simply gets no
  // award call.
  if (auto* v = dynamic_cast<ActivityDetailsAward*>(details_.get())) v->pushAwardInfo(award);
}

}  // namespace mj
