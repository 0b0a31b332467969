#pragma once
// A plain demonstration scene of the engine: nodes, atlas frames (the generated tile atlas),
// labels with Chinese text, drawing, actions and touch. The executable shows it until the app's
// own start-up takes its place.

#include <memory>

namespace eng {

class Scene;

std::shared_ptr<Scene> createDemoScene();

}  // namespace eng
