#pragma once
// What the application object needs of a scene's controller. The scene framework's controller
// base implements it; the application object keeps only weak handles, so a controller that has
// gone away is never called.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace mj {

class AppController {
 public:
  virtual ~AppController() = default;
  // Told which controller replaces this one, when it can record it.
  virtual void setWillEnterController(const std::weak_ptr<AppController>& next) { (void)next; }
  // Goes back one scene (its history, or the home scene).
  virtual void popScene() {}
  // The scene `sceneName` has been shown with this controller (the scene history).
  virtual void didShowScene(std::string_view sceneName) { (void)sceneName; }
  // Full paths of the sprite-sheet atlases this controller loaded.
  virtual std::vector<std::string> getPlistArr() const { return {}; }
};

}  // namespace mj
