#pragma once
// Scene: the root of a node tree that the director runs. Its content size is the design area.

#include <memory>

#include "engine/nodes/Node.h"

namespace eng {

class Scene : public Node {
 public:
  static std::shared_ptr<Scene> create();
  Scene();
  const char* getDescription() const override { return "Scene"; }
  Scene* asScene() override { return this; }
};

}  // namespace eng
