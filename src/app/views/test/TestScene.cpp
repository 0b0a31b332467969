/*
 * Opens the debug menu after the base has set up the controller, and skips it when there is no
 * debug layer.
 */
#include "app/views/test/TestScene.h"

#include "app/configs/BuildConfig.h"
#include "app/views/test/TestRootLayer.h"

namespace mj {

void TestScene::initController(const Value& params) {
  SceneBase::initController(params);
  if constexpr (!kIsRelease) {
    const auto& controller = getController();
    if (controller && controller->getTestRootLayer()) controller->getTestRootLayer()->showTestMenu();
  }
}

}  // namespace mj
