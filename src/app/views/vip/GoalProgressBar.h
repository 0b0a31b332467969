#pragma once
// GoalProgressBar: the bar of a value towards a goal, as the VIP top bar and the rows of the
// title dialog draw it: a track and a fill 36 points high ("public_progress_b_02.png" under
// "public_progress_b_01.png") and "value/goal" centred on it, the value lowered to the goal.
// The fill is the whole width once the goal is reached (or when the caller says the row counts
// as reached), otherwise width x value / goal but at least 42 points for any value above 0, so
// a first point is seen; no value leaves it empty.

#include <cstdint>
#include <memory>

#include "app/uikit/NodeBase.h"

namespace eng {
class Scale9Sprite;
}

namespace mj {

class NumberLabelNode;

class GoalProgressBar : public NodeBase {
 public:
  static constexpr float kHeight = 36.0f;
  static constexpr float kMinFill = 42.0f;
  static constexpr const char* kTrack = "#public_progress_b_02.png";
  static constexpr const char* kFill = "#public_progress_b_01.png";

  static std::shared_ptr<GoalProgressBar> create(float width) { return makeView<GoalProgressBar>(width); }
  explicit GoalProgressBar(float width) : width_(width) {}
  const char* getDescription() const override { return "GoalProgressBar"; }
  void init() override;

  // The width of the fill of `value` towards `goal` on a bar `width` wide.
  static float fillWidth(float width, std::int64_t value, std::int64_t goal, bool reached = false);
  void setProgress(std::int64_t value, std::int64_t goal, bool reached = false);

  float getFillWidth() const;
  const std::shared_ptr<eng::Scale9Sprite>& getFill() const { return fill_; }
  const std::shared_ptr<NumberLabelNode>& getNumber() const { return number_; }

 private:
  float width_ = 0.0f;
  std::shared_ptr<eng::Scale9Sprite> track_;
  std::shared_ptr<eng::Scale9Sprite> fill_;
  std::shared_ptr<NumberLabelNode> number_;
};

}  // namespace mj
