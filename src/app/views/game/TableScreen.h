#pragma once
// Where the table's design area sits on the screen: the root layer is the 1138 x 640 design
// area, centred; widgets that belong at a screen edge add the margins left and right of it (or
// above and below), and move further in on screens more than twice as wide as high.

#include "app/DisplayTable.h"
#include "engine/Director.h"

namespace mj {

// The visible screen in design points.
inline eng::Size tableScreenSize() { return eng::Director::instance().getVisibleSize(); }
// (screen width - design width) / 2: how far the screen reaches past the design area sideways.
inline float tableSideMargin() { return (tableScreenSize().width - static_cast<float>(DESIGN_WIDTH)) / 2.0f; }
// (screen height - design height) / 2.
inline float tableTopMargin() { return (tableScreenSize().height - static_cast<float>(DESIGN_HEIGHT)) / 2.0f; }
// Screens more than twice as wide as high keep their edge widgets further in.
inline bool isTableScreenWide() {
  const eng::Size s = tableScreenSize();
  return s.height > 0 && s.width / s.height > 2.0f;
}

}  // namespace mj
