/*
 * Lets launch code query and reach the app through a bound function that looks up the current
 * controller on every call.
 */
#include "app/utils/LaunchToApp.h"

#include "app/AppController.h"
#include "app/GameApp.h"

namespace mj {
namespace {

CurrentControllerSource& source() {
  static CurrentControllerSource s;
  return s;
}

}  // namespace

void bindAppStage(CurrentControllerSource currentController) { source() = std::move(currentController); }

void bindAppStageToApplicationObject() {
  bindAppStage([]() -> std::shared_ptr<AppController> {
    // app() is read when asked, not when bound, so binding may come before the application object
    // exists.
    GameApp* a = app();
    return a ? a->getController() : nullptr;
  });
}

std::shared_ptr<AppController> applicationController() { return source() ? source()() : nullptr; }

bool isTableInPlay() {
  const std::shared_ptr<AppController> controller = applicationController();
  // The cast gives null both for no controller and for one without this interface; either counts
  // as no table in play.
  const auto* seam = dynamic_cast<const LaunchSeamController*>(controller.get());
  return seam && seam->isTableInPlay();
}

namespace LaunchToApp {

bool shouldAutoShowUpdateAlert() {
  if (!applicationController()) return true;
  return !isTableInPlay();
}

void showToast(std::string_view text) {
  const std::shared_ptr<AppController> controller = applicationController();
  if (auto* seam = dynamic_cast<LaunchSeamController*>(controller.get())) seam->showLaunchToast(text);
}

}  // namespace LaunchToApp
}  // namespace mj
