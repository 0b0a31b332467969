#pragma once
// TestScene: a scene with nothing of its own that opens the root debug menu as soon as it is
// built (the controller's debug layer does it; a release build has none, and the scene then
// opens nothing). The debug menu enters it through a row with `sceneName` "TestScene".

#include <string>

#include "app/scenes/SceneBase.h"

namespace mj {

class TestScene : public SceneBase {
 public:
  explicit TestScene(std::string name) : SceneBase(std::move(name)) {}
  const char* getDescription() const override { return "TestScene"; }
  // The base's controller (a plain ControllerBase), then the root menu.
  void initController(const Value& params) override;
};

}  // namespace mj
