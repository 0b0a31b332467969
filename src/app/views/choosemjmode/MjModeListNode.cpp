/*
 * Lays out one button per online hall in two columns and reports a click on it to the node's
 * target. The halls and their online counts are read once, in init.
 */
#include "app/views/choosemjmode/MjModeListNode.h"

#include <cmath>

#include "app/GlobalMgr.h"
#include "app/engineExt/DisplayFactories.h"
#include "app/models/hall/HallManager.h"
#include "app/uikit/ButtonHelper.h"
#include "app/uikit/UiKit.h"
#include "app/views/home/HomeHallButtons.h"
#include "engine/nodes/Sprite.h"

namespace mj {
namespace {

// The face of a hall's button: the home screen's hall face with the hall's online count.
std::shared_ptr<eng::Node> hallFace(const std::shared_ptr<HallData>& hall, std::int64_t onlineCount) {
  auto face = HomeMjHallNode::create(HomeMjHallParams{hall});
  face->setOnlinePlayerCount(onlineCount);
  return face;
}

}  // namespace

// Counts from 1, left to right and then down: odd numbers fall in the left column. On a 1138 by
// 640 screen, i = 3 is column 1, row 2, so x is 345 and y is one row step below 470.
eng::Vec2 MjModeListNode::buttonPosition(int i, eng::Size screen) {
  const int column = i % 2 == 1 ? 1 : 2;
  const int row = (i + 1) / 2;
  const float x = 345 + (screen.width - 1138) / 2 + (column == 2 ? kColumnStep : 0.0f);
  const float y = screen.height / 2 + 150 - kRowStep * static_cast<float>(row - 1);
  return {x, y};
}

void MjModeListNode::init() {
  const eng::Size screen = screenSize();
  setContentSize(screen);
  HallManager& manager = gMgr().getHallManager();
  for (const auto& hall : manager.getShowOnlineHallData()) halls_.push_back(hall);
  std::weak_ptr<MjModeListNode> weak = weakSelfAs<MjModeListNode>();
  for (std::size_t i = 0; i < halls_.size(); ++i) {
    std::shared_ptr<const HallData> hall = halls_[i];
    const std::int64_t count = manager.getHallOnlineNum(hall->getId());
    // Uses the same index as halls_, which was filled from this list in the same order.
    auto button = ButtonHelper::createScaleButton(hallFace(manager.getShowOnlineHallData()[i], count),
                                                  ButtonHelper::kScaleButtonPressScale, kButtonSize);
    button->setAnchorPoint({0.0f, 0.5f});
    button->setPosition(buttonPosition(static_cast<int>(i) + 1, screen));
    button->setEnabled(true);
    button->setName("hall_" + std::to_string(hall->getId()));
    // The button is a child of this node, so a strong capture would form a cycle. Without a target
    // that takes the report, the click does nothing.
    button->setClickedListener([weak, hall](RZButton&) {
      auto self = weak.lock();
      if (!self) return;
      auto target = self->getTarget();
      if (auto* t = mj::targetAs<GameHallDidClickedCell>(target)) t->gameHallDidClickedCell(*self, hall);
    });
    addChild(button);
    buttons_.push_back(button);
  }
}

}  // namespace mj
