#pragma once
// The rebate wheel's highlight run: 12 cells in layout order, the highlight stepping cell by cell
// (12 wraps to 1). It speeds up evenly over the first 8 steps from 0.25 to 10 steps a second,
// runs at 10 steps a second and slows down evenly over the last `slowDown` steps, so that it
// comes to rest exactly on the stop cell. Until the server names that cell the run aims at a far
// target (99999 laps), so the wheel keeps turning at full speed; `setStopCell` then moves the
// target to the stop cell at least two laps (three in all) ahead of where the highlight is.
//
// Nothing here draws: the panel feeds it frame times and shows the cell it names.

#include <cstdint>
#include <string>

namespace mj {

// The text of a rebate value: above 100 a multiple ("1.5倍", "2倍"), above 0 a percentage ("30%"),
// else `fallback`.
std::string rebateValueText(std::int64_t value, const std::string& fallback);

class RebateTurntable {
 public:
  static constexpr int kCells = 12;
  static constexpr int kSpeedUpSteps = 8;
  static constexpr int kMinSlowDownSteps = 8;
  static constexpr int kMaxSlowDownSteps = 16;
  static constexpr double kLowSpeed = 0.25;
  static constexpr double kFullSpeed = 10.0;
  static constexpr std::int64_t kFarLaps = 99999;

  // A new run from cell `startCell` (1 to 12) slowing down over `slowDown` steps (8 to 16).
  void start(int startCell, int slowDown);
  // The stop cell (1 to 12) is known: the run ends on it.
  void setStopCell(int stopCell);
  // One frame of `dt` seconds; true on the frame that ends the run.
  bool advance(double dt);

  bool isRunning() const { return running_; }
  // The highlighted cell, 1 to 12.
  int currentCell() const { return cellAt(steps_); }
  std::int64_t stepsTaken() const { return steps_; }
  std::int64_t totalSteps() const { return total_; }
  int slowDownSteps() const { return slowDown_; }
  double elapsed() const { return elapsed_; }
  // The time from the start at which the slow-down ends.
  double restTime() const { return speedUpTime() + fullSpeedTime() + slowDownTime(); }

 private:
  int cellAt(std::int64_t steps) const { return static_cast<int>((start_ + steps - 1) % kCells) + 1; }
  double speedUpTime() const { return 2.0 * kSpeedUpSteps / (kLowSpeed + kFullSpeed); }
  double slowDownTime() const { return 2.0 * slowDown_ / (kLowSpeed + kFullSpeed); }
  std::int64_t fullSpeedSteps() const { return total_ - kSpeedUpSteps - slowDown_; }
  double fullSpeedTime() const { return static_cast<double>(fullSpeedSteps()) / kFullSpeed; }
  double distanceAt(double t) const;

  int start_ = 1;
  int slowDown_ = kMinSlowDownSteps;
  std::int64_t total_ = 0;
  std::int64_t steps_ = 0;
  double elapsed_ = 0.0;
  bool running_ = false;
};

}  // namespace mj
