// libFuzzer target: hostile layout files through the layout loader, on the headless engine with
// the shipped resources on the search path. A refused file gives an empty node and says why; an
// accepted one gives its tree and, when it has one, a timeline that plays.

#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "engine/Director.h"
#include "engine/files/FileUtils.h"
#include "engine/layout/Layout.h"
#include "engine/nodes/Scene.h"

namespace {

bool startEngine() {
  eng::FileUtils::instance().addSearchPath(mj::fuzz::resFolder());
  eng::Director::instance().startHeadless();
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool started = startEngine();
  (void)started;
  const std::string text(reinterpret_cast<const char*>(data), size);
  const eng::LayoutResult result = eng::LayoutLoader::loadFromString(text, "<fuzz>");
  if (!result.root) __builtin_trap();
  if (!result.ok) {
    if (result.error.empty() || result.timeline || !result.root->getChildren().empty()) __builtin_trap();
    return 0;
  }
  if (result.timeline) {
    // A few frames of the timeline on the running scene, then the tree leaves.
    auto scene = eng::Scene::create();
    eng::Director::instance().runWithScene(scene);
    scene->addChild(result.root);
    eng::playTimeline(result, false);
    for (int frame = 0; frame < 5; ++frame) eng::Director::instance().mainLoop(1.0 / 60.0);
    result.root->stopAllActions();
    result.root->removeFromParent();
  }
  return 0;
}
