#pragma once
// TestRootLayer: the debug layer every controller of a debug build makes (depth 99, above the
// scene's content and below the alert stack, so open dialogs and panels cover it). It holds the
// draggable "调试" button (TestMenuLayer), which opens the debug menu. A release build makes none
// (ControllerBase::initTestRootLayer).

#include <memory>

#include "app/controllers/ControllerBase.h"
#include "app/uikit/NodeBase.h"

namespace mj {

class TestMenuLayer;

// Whether the controllers of a debug build make the debug layer (on unless the run was started
// with `--no-debug-entry`). Drives of the player's roads leave it out, as the build a player has
// does; the drives of the debug menu ask for it.
void setDebugEntryEnabled(bool enabled);
bool debugEntryEnabled();

class TestRootLayer : public LayerBase {
 public:
  static constexpr int kButtonDepth = 99;

  static std::shared_ptr<TestRootLayer> create(const RootLayerParams& params) {
    return makeView<TestRootLayer>(params);
  }
  explicit TestRootLayer(const RootLayerParams& params) : controller_(params.controller) {}
  const char* getDescription() const override { return "TestRootLayer"; }
  // Makes the button and adds it at depth 99.
  void init() override;

  std::shared_ptr<ControllerBase> getController() const { return controller_.lock(); }
  void setController(const std::shared_ptr<ControllerBase>& controller) { controller_ = controller; }
  const std::shared_ptr<TestMenuLayer>& getTestEnterLayer() const { return button_; }
  void setTestEnterLayer(std::shared_ptr<TestMenuLayer> button) { button_ = std::move(button); }

  // Opens the root debug menu (nothing without a button).
  void showTestMenu();

 private:
  std::weak_ptr<ControllerBase> controller_;
  std::shared_ptr<TestMenuLayer> button_;
};

}  // namespace mj
