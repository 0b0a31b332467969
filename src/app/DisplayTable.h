#pragma once
// The design frame by which views place nodes, and other fixed values bound at start.

#include "engine/Director.h"

namespace mj {

// The engine's design resolution, in the integers the views place nodes by.
inline constexpr int DESIGN_WIDTH = static_cast<int>(eng::kDesignResolution.width);
inline constexpr int DESIGN_HEIGHT = static_cast<int>(eng::kDesignResolution.height);
// Wider screens than this ratio scale to a fixed height instead of a fixed width: the engine's
// design ratio, in double precision.
inline constexpr double kMaxFixedWidthRatio = static_cast<double>(DESIGN_WIDTH) / DESIGN_HEIGHT;

struct DisplayFrame {
  double left = 0;
  double bottom = 0;
  double width = DESIGN_WIDTH;
  double height = DESIGN_HEIGHT;
  double right = DESIGN_WIDTH;
  double top = DESIGN_HEIGHT;
  double cx = DESIGN_WIDTH / 2.0;
  double cy = DESIGN_HEIGHT / 2.0;
};

inline constexpr DisplayFrame displayTable{};

// Seconds after a controller was entered during which its back key is ignored.
inline constexpr double gBackAfterTime = 1;

// The visible width in design points divided by DESIGN_WIDTH: 1 while the screen is no wider
// than kMaxFixedWidthRatio, larger on wider screens (which keep the design height).
constexpr double uiScaleForScreen(double widthPx, double heightPx) {
  if (widthPx <= 0 || heightPx <= 0) return 1;
  const double ratio = widthPx / heightPx;
  if (ratio <= kMaxFixedWidthRatio) return 1;
  return (DESIGN_HEIGHT * ratio) / DESIGN_WIDTH;
}

// uiScaleForScreen of the screen the app runs on, fixed by the start-up step gUIScale; 1 before
// that step.
double gUIScale();
void setUIScale(double scale);

}  // namespace mj
