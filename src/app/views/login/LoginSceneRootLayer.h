#pragma once
// LoginSceneRootLayer: the login screen's content. It shows the loading picture of the login
// layout ("app/login/scene_login": logo, animated hand, version line, rotating tips and the
// progress bar, all inside its child "layer_loading_bg") behind everything else, and moves the
// bar when the login controller asks. The bar stays hidden until the first move.

#include <memory>

#include "app/scenes/root/SceneRootLayer.h"
#include "app/uikit/LoadingBackground.h"

namespace mj {

class LoginSceneRootLayer : public SceneRootLayer {
 public:
  static constexpr const char* kLayout = "app/login/scene_login";
  static constexpr const char* kLoadingBackground = "layer_loading_bg";

  static std::shared_ptr<LoginSceneRootLayer> create(const RootLayerParams& params) {
    return makeView<LoginSceneRootLayer>(params);
  }
  explicit LoginSceneRootLayer(const RootLayerParams& params) : SceneRootLayer(params) {}
  const char* getDescription() const override { return "LoginSceneRootLayer"; }
  void init() override;

  // Moves the bar to `fraction` (0 to 1) of its length over `seconds`; at once when the target
  // is not ahead of the bar or no time is given.
  void setProgressValueTo(double fraction, double seconds);
  const std::shared_ptr<eng::Node>& getLayout() const { return layout_; }
  LoadingBackgroundMediator* getLoadingBackground() const { return loading_.get(); }

 private:
  std::shared_ptr<eng::Node> layout_;
  std::unique_ptr<LoadingBackgroundMediator> loading_;
};

}  // namespace mj
