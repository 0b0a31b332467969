#pragma once
// SceneRootLayer: the base of every screen's main layer (depth 0 under its controller). It gives
// every screen the same slots (background layer, top menu, profile bar, marquee), one way to
// refresh the profile bar, shortcuts to the controller's other root layers, and the screen's
// scrolling news line.
//
// The subclasses fill the slots in their constructors or init(); the base never creates them.
// One second after the entry transition the marquee (when the screen has one) starts: the first
// time in the run the welcome line ("defaultMarquee") is added and the texts are requested, later
// screens start it when texts are waiting.

#include <memory>
#include <optional>

#include "app/controllers/ControllerBase.h"
#include "app/uikit/MarqueeBox.h"

namespace mj {

class AlertRootLayer;
struct ProfileParams;
class GuideRootLayer;
class LoadingRootLayer;
class ToastRootLayer;

// The run-wide flag: true until the first marquee of the run was started.
bool& firstMarqueeOfRun();

class SceneRootLayer : public LayerBase {
 public:
  static constexpr double kMarqueeStartDelay = 1.0;

  static std::shared_ptr<SceneRootLayer> create(const RootLayerParams& params) {
    return makeView<SceneRootLayer>(params);
  }
  explicit SceneRootLayer(const RootLayerParams& params);
  const char* getDescription() const override { return "SceneRootLayer"; }

  std::shared_ptr<ControllerBase> getController() const { return controller_.lock(); }
  void setController(const std::shared_ptr<ControllerBase>& controller) { controller_ = controller; }
  const std::shared_ptr<eng::Node>& getBackgroundLayer() const { return backgroundLayer_; }
  void setBackgroundLayer(std::shared_ptr<eng::Node> layer) { backgroundLayer_ = std::move(layer); }
  const std::shared_ptr<eng::Node>& getMenuNode() const { return menuNode_; }
  void setMenuNode(std::shared_ptr<eng::Node> node) { menuNode_ = std::move(node); }
  const std::shared_ptr<ProfileNode>& getProfileNode() const { return profileNode_; }
  void setProfileNode(std::shared_ptr<ProfileNode> node) { profileNode_ = std::move(node); }
  const std::shared_ptr<MarqueeBox>& getMarqueeBox() const { return marquee_; }

  std::shared_ptr<AlertRootLayer> getAlertRootLayer() const;
  std::shared_ptr<GuideRootLayer> getGuideRootLayer() const;
  std::shared_ptr<LoadingRootLayer> getLoadingRootLayer() const;
  std::shared_ptr<ToastRootLayer> getToastRootLayer() const;

  // Refreshes the profile bar with the player's record, when the layer has a bar.
  virtual void reloadProfile();
  virtual void reloadView() {}
  // The update progress node of screens that show one; nothing in the base.
  virtual std::shared_ptr<eng::Node> getUpdateProgressNode() const { return nullptr; }

  // Makes the profile bar along the top of the screen from `left` to its right edge, reporting to
  // the controller, keeps it in the profile slot and adds it at `depth`.
  std::shared_ptr<ProfileNode> addProfileBar(ProfileParams params, float left, int depth);
  // Makes the marquee, only while kConfigMarqueeOpen is on and kConfigShenHeOpen is off.
  std::shared_ptr<MarqueeBox> addMarqueeBox(float x, float y, int depth, MarqueeParams params = {});
  void scrollShowMarquee();
  void clearShowMarquee();

  void onEnterTransitionFinish() override;
  void onExitTransitionStart() override;

 private:
  void startMarquee();

  std::weak_ptr<ControllerBase> controller_;
  std::shared_ptr<eng::Node> backgroundLayer_;
  std::shared_ptr<eng::Node> menuNode_;
  std::shared_ptr<ProfileNode> profileNode_;
  std::shared_ptr<MarqueeBox> marquee_;
};

}  // namespace mj
