/*
 * Takes its content size from the director's window size once, at construction.
 */
#include "engine/nodes/Scene.h"

#include "engine/Director.h"

namespace eng {

std::shared_ptr<Scene> Scene::create() { return std::make_shared<Scene>(); }

Scene::Scene() { setContentSize(Director::instance().getWinSize()); }

}  // namespace eng
