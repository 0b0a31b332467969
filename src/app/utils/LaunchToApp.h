#pragma once
// The operations the launch stage calls on the app stage: whether its version layer may pop up
// an update dialog now, and a toast in the current scene.
//
// They ask the app's current controller. Start-up's launcher-seam step binds them to the
// application object (bindAppStage); before that, and whenever the app has no current
// controller, there is no table in play and toasts are dropped.

#include <functional>
#include <memory>
#include <string_view>

namespace mj {

class AppController;

// What the launch stage asks of a controller. A game controller answers whether its table is in
// play (status playing or choosing the lacking suit); a controller with a toast layer shows the
// text there with the default show time. A controller that does not implement it holds no table
// and shows no toast.
class LaunchSeamController {
 public:
  virtual ~LaunchSeamController() = default;
  virtual bool isTableInPlay() const { return false; }
  virtual void showLaunchToast(std::string_view text) { (void)text; }
};

// Where the app side finds its current controller; empty: the app stage is not there.
using CurrentControllerSource = std::function<std::shared_ptr<AppController>()>;
void bindAppStage(CurrentControllerSource currentController);
// Binds the app side to the application object (app()) and its current controller.
void bindAppStageToApplicationObject();
// The application object's current controller (the binding start-up installs).
std::shared_ptr<AppController> applicationController();

// True when a table is in play under the app's current controller.
bool isTableInPlay();

namespace LaunchToApp {

// True when there is no application object or no current controller; false while a table is
// in play; true otherwise.
bool shouldAutoShowUpdateAlert();
// Adds `text` to the current controller's toast layer; nothing without one.
void showToast(std::string_view text);

}  // namespace LaunchToApp
}  // namespace mj
