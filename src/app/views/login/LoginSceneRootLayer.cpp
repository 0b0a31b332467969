#include "app/views/login/LoginSceneRootLayer.h"

#include "app/GlobalMgr.h"
#include "app/controllers/SceneServices.h"
#include "app/models/tip/TipManager.h"
#include "app/uikit/UiKit.h"
#include "app/utils/Log.h"
#include "engine/layout/Layout.h"

namespace mj {

void LoginSceneRootLayer::init() {
  SceneRootLayer::init();
  // The layout's loading hand names a frame of its own sheet, loaded first: the scene is entered
  // again from the authorization screen after the sheets were let go.
  addPlist(LoadingBackgroundMediator::kHandSheet);
  eng::LayoutResult layout = eng::LayoutLoader::load(kLayout);
  layout_ = layout.root;
  layout_->setContentSize(screenSize());
  addChild(layout_, -1);
  auto background = eng::findNodeByName(*layout_, kLoadingBackground);
  if (!background) {
    print_app(std::string("login layout without ") + kLoadingBackground);
    return;
  }
  LoadingBackgroundInputs inputs;
  inputs.appVersion = sceneServices().appVersion();
  inputs.resVersion = sceneServices().resVersion();
  if (auto tips = gMgr().getTipManager().getAllTipString()) inputs.tips = std::move(*tips);
  loading_ = std::make_unique<LoadingBackgroundMediator>(background, std::move(inputs));
}

void LoginSceneRootLayer::setProgressValueTo(double fraction, double seconds) {
  if (loading_) loading_->setProgress(fraction * 100.0, seconds);
}

}  // namespace mj
