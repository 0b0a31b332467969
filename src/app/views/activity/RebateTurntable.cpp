/*
 * Turns elapsed time into whole highlight steps along a speed-up, full-speed and slow-down curve.
 * start sets a distant target, advance moves towards it, and setStopCell replaces it during the
 * run.
 */
#include "app/views/activity/RebateTurntable.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace mj {

std::string rebateValueText(std::int64_t value, const std::string& fallback) {
  // Exactly 100 stays a percentage.
  if (value > 100) {
    char text[32];
    // %g writes the shortest form: 150 -> 1.5, 200 -> 2.
    std::snprintf(text, sizeof text, "%g", static_cast<double>(value) / 100.0);
    return std::string(text) + "倍";
  }
  if (value > 0) return std::to_string(value) + "%";
  return fallback;
}

void RebateTurntable::start(int startCell, int slowDown) {
  start_ = std::clamp(startCell, 1, kCells);
  slowDown_ = std::clamp(slowDown, kMinSlowDownSteps, kMaxSlowDownSteps);
  total_ = kFarLaps * kCells + 1 - start_;
  steps_ = 0;
  elapsed_ = 0.0;
  running_ = true;
}

void RebateTurntable::setStopCell(int stopCell) {
  if (!running_) return;
  const int stop = std::clamp(stopCell, 1, kCells);
  // From cell 5 after 6 steps with stop cell 3, laps is 3 and the total is 36 + 3 - 5 = 34; 34
  // steps from cell 5 end on cell 3.
  const std::int64_t laps = std::max<std::int64_t>(steps_ / kCells + 2, 3);
  total_ = kCells * laps + stop - start_;
}

double RebateTurntable::distanceAt(double t) const {
  const double ta = speedUpTime();
  const double tp = fullSpeedTime();
  if (t < ta) return kLowSpeed * t + (kFullSpeed - kLowSpeed) / ta * t * t / 2.0;
  // The speed-up covers 8 steps in 16 / 10.25, about 1.56 seconds.
  if (t < ta + tp) return kSpeedUpSteps + kFullSpeed * (t - ta);
  const double u = t - ta - tp;
  const double slowRate = (kLowSpeed - kFullSpeed) / slowDownTime();
  return static_cast<double>(kSpeedUpSteps + fullSpeedSteps()) + kFullSpeed * u + slowRate * u * u / 2.0;
}

bool RebateTurntable::advance(double dt) {
  if (!running_ || steps_ >= total_) return false;
  elapsed_ += dt;
  const auto s = static_cast<std::int64_t>(std::floor(distanceAt(elapsed_)));
  // The lower bound keeps the highlight from ever stepping back.
  steps_ = std::clamp<std::int64_t>(s, steps_, total_);
  // A frame that lands after the slow-down still rests on the stop cell.
  if (steps_ >= total_ || elapsed_ >= restTime()) {
    steps_ = total_;
    running_ = false;
    return true;
  }
  return false;
}

}  // namespace mj
