/*
 * Builds a screen-sized node that claims touches and counts their starts and ends; its listener
 * holds `this`, so the catcher must outlive its use.
 */
#include "UiKitTestSupport.h"

#include "app/UpdateAgentFix.h"

namespace mj::uitest {

TouchCatcher::TouchCatcher(eng::Node& parent, int z) {
  node = eng::Node::create();
  node->setContentSize({1138, 640});
  parent.addChild(node, z);
  addNodeEventListener(*node, NODE_TOUCH_EVENT, [this](const NodeTouchEvent& e) {
    if (e.name == "began") ++began;
    if (e.name == "ended") ++ended;
    return true;
  });
}

}  // namespace mj::uitest
