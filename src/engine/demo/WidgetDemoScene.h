#pragma once
// The widget demonstration scene (`mahjong --demo widgets`): one panel per engine widget —
// nine-slices, stencil and polygon clipping with a guide hole, a layout file playing its
// timeline with a bitmap-font label, particles, a render texture, a scroll view of buttons,
// a table view of 1,000 rows, edit boxes, a web view hand-off and the 3-D flip.

#include <memory>

namespace eng {

class Scene;

std::shared_ptr<Scene> createWidgetDemoScene();

}  // namespace eng
