#pragma once
// Scenes entered by name: each scene module registers a factory under its name, and the
// application object's scene entry makes the scene and its controller through it. A name with no
// factory yet gives a plain scene that shows the name, so start-up never stops on a missing
// screen (and the log says which one it was).

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/AppController.h"
#include "engine/nodes/Scene.h"
#include "platform/value/Value.h"

namespace mj {

struct MadeScene {
  std::shared_ptr<eng::Scene> scene;
  std::shared_ptr<AppController> controller;  // may be null
};

using SceneFactory = std::function<MadeScene(const Value& args)>;

// Registers (or replaces) the factory of the scene `name`.
void registerScene(std::string name, SceneFactory factory);
bool hasScene(std::string_view name);
// The names with a factory, in ascending order.
std::vector<std::string> registeredSceneNames();
// Makes the scene `name` with `args`; a plain named scene when no factory is registered.
MadeScene createScene(std::string_view name, const Value& args);

}  // namespace mj
