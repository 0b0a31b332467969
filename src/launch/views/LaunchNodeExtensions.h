#pragma once
// setClickHandler: the press behaviour of the launcher's layout widgets (and of every view that
// borrows it). A touch that begins on a visible widget grows it to 1.05 times its scale in 0.1 s;
// released on the widget it shrinks back in 0.1 s and then the click function runs; released
// elsewhere it shrinks back and the cancel function runs. With `noScale` the click function runs
// at once on release and the widget does not grow. After a click the widget ignores touches for
// 0.2 s, so a double tap cannot click twice.

#include <functional>

namespace eng {
class Node;
}

namespace mj {

struct ClickHandlers {
  std::function<void()> onClick;
  std::function<void()> onBegan;
  std::function<void()> onMoved;
  std::function<void()> onCancelled;
  bool noScale = false;
};

inline constexpr float kClickPressedScale = 1.05f;
inline constexpr double kClickScaleSeconds = 0.1;
inline constexpr double kClickIgnoreSeconds = 0.2;
// The tag of the press animation, so a new press replaces the one running.
inline constexpr int kClickScaleActionTag = 0x6c61;

void setClickHandler(eng::Node& widget, ClickHandlers handlers);
void setClickHandler(eng::Node& widget, std::function<void()> onClick);

}  // namespace mj
