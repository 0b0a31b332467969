/*
 * Reads the running scene through the JSON node answer that DriveTree parses, and turns taps and
 * waits into engine touches and frames.
 */
#include "support/ScreenProbe.h"

#include <cmath>
#include <string>

#include "app/uikit/NodeTree.h"
#include "engine/Director.h"
#include "engine/nodes/Scene.h"

namespace mj::testing {

DriveTree ScreenProbe::tree() {
  eng::Scene* scene = eng::Director::instance().getRunningScene();
  if (!scene) return {};
  std::string answer = "{\"nodes\":";
  drive::writeVisibleNodes(*scene, drive::touchableNodeIds(), answer);
  answer += '}';
  return DriveTree(DriveTree::nodesOfAnswer(answer));
}

bool ScreenProbe::tapAt(float x, float y) {
  engine_.tap({x, y});
  return true;
}

bool ScreenProbe::tap(const eng::Node& node) {
  const eng::Rect r = drive::worldRect(node);
  return tapAt(r.origin.x + r.size.width / 2, r.origin.y + r.size.height / 2);
}

bool ScreenProbe::wait(double seconds) {
  // Rounded to the nearest frame: 0.5 s runs 30, and a wait below 1/120 s asks for none.
  engine_.advanceFrames(static_cast<int>(std::lround(seconds * 60.0)));
  return true;
}

}  // namespace mj::testing
