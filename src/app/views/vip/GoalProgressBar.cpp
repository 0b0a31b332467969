/*
 * Stacks a track, a fill and a number label, and sizes the fill from a value and a goal.
 * setProgress needs init to have built those nodes first.
 */
#include "app/views/vip/GoalProgressBar.h"

#include <algorithm>

#include "app/engineExt/DisplayFactories.h"
#include "app/uikit/Badges.h"
#include "engine/nodes/Scale9Sprite.h"

namespace mj {

void GoalProgressBar::init() {
  setContentSize({width_, kHeight});
  setAnchorPoint({0.5f, 0.5f});
  track_ = newScale9Sprite(kTrack, 0.0f, 0.0f, eng::Size{width_, kHeight});
  track_->setAnchorPoint({0.0f, 0.0f});
  addChild(track_, 0);
  fill_ = newScale9Sprite(kFill, 0.0f, kHeight / 2.0f, eng::Size{0.0f, kHeight});
  fill_->setAnchorPoint({0.0f, 0.5f});
  fill_->setVisible(false);
  addChild(fill_, 1);
  number_ = NumberLabelNode::create();
  number_->setPosition(width_ / 2.0f, kHeight / 2.0f);
  addChild(number_, 2);
}

// Testing value >= goal first means the division runs only for 0 < value < goal, so a goal of 0
// never divides. On a bar 302 wide, 50 of 100 gives 151, while 1 of 100 gives 3.02 and is raised
// to 42.
float GoalProgressBar::fillWidth(float width, std::int64_t value, std::int64_t goal, bool reached) {
  if (reached || value >= goal) return width;
  if (value <= 0) return 0.0f;
  const float share = width * static_cast<float>(static_cast<double>(value) / static_cast<double>(goal));
  return std::min(width, std::max(share, kMinFill));
}

void GoalProgressBar::setProgress(std::int64_t value, std::int64_t goal, bool reached) {
  const float w = fillWidth(width_, value, goal, reached);
  fill_->setContentSize({w, kHeight});
  fill_->setVisible(w > 0.0f);
  number_->updateProgressLabel(std::min(value, goal), goal);
}

float GoalProgressBar::getFillWidth() const { return fill_->isVisible() ? fill_->getContentSize().width : 0.0f; }

}  // namespace mj
