#include "app/controllers/SceneControllers.h"

#include "app/controllers/protocals/BaseProtocals.h"
#include "app/scenes/root/ToastRootLayer.h"

namespace mj {

void HomeController::initComponent(const Value& params) {
  ControllerBase::initComponent(params);
  addComponent(std::make_shared<UploadHeadProtocal>());
}

void HomeController::onEnterTransitionFinish() {
  ControllerBase::onEnterTransitionFinish();
  const Value& toast = getParams()["toast"];
  if (toast.isString() && !toast.str().empty() && getToastRootLayer())
    getToastRootLayer()->addToast(toast.str(), kToastSeconds);
}

}  // namespace mj
