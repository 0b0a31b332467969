/*
 * Lays out a hall's rooms as a grid of buttons and reports taps to the layer's target. init()
 * returns before building any node when there is no hall or no room, which is why the later
 * methods check the root and the title first. The grid is laid out at full size inside a block
 * node that is scaled as a whole, while the title, description and start button sit on the
 * unscaled root and apply the same factor to their own offsets. Listeners look the target up at
 * the moment of the tap, so it can be set after creation.
 */
#include "app/views/room/RoomBigPickerLayer.h"

#include <algorithm>

#include "app/GlobalMgr.h"
#include "app/configs/ButtonIdConfig.h"
#include "app/engineExt/DisplayFactories.h"
#include "app/models/hall/HallManager.h"
#include "app/models/room/RoomManager.h"
#include "app/uikit/ButtonHelper.h"
#include "app/uikit/UiKit.h"
#include "app/views/room/RoomCells.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"

namespace mj {

// The two branches meet at 1122, where (1122 - 70) / 1052 is 1, so the scale has no jump. A width
// of 596 gives 526 / 1052 = 0.5.
float RoomBigPickerLayer::blockScale(float screenWidth) {
  return screenWidth < 1122.0f ? (screenWidth - 70.0f) / kBlockWidth : 1.0f;
}

void RoomBigPickerLayer::init() {
  LayerBase::init();
  if (hall_) rooms_ = gMgr().getRoomManager().getRoomListWithHallId(hall_->getId());
  // Covers a missing hall as well, since the list is then never filled from one.
  if (rooms_.empty()) return;
  const eng::Size screen = screenSize();
  const float cx = screen.width / 2;
  const float s = blockScale(screen.width);
  root_ = eng::Node::create();
  root_->setContentSize({screen.width, kHeight});
  root_->setAnchorPoint({0.0f, 0.0f});
  addChild(root_);

  const int n = static_cast<int>(rooms_.size());
  // Rounds up to whole rows: 5 rooms give (5 + 2) / 3 = 2 rows and a block height of 2 * 165 + 25
  // = 355.
  const int rows = (n + 2) / 3;
  const float blockHeight = kCellSize.height * static_cast<float>(rows) + kGap * static_cast<float>(rows - 1);
  auto block = eng::Node::create();
  block->setContentSize({kBlockWidth, blockHeight});
  block->setAnchorPoint({0.5f, 0.5f});
  block->setScale(s);
  block->setPosition(cx, kHeight - blockHeight / 2);
  root_->addChild(block);
  std::weak_ptr<RoomBigPickerLayer> weak = weakSelfAs<RoomBigPickerLayer>();
  for (int k = 1; k <= n; ++k) {
    RoomDataPtr room = rooms_[static_cast<std::size_t>(k - 1)];
    auto cell = RoomBigCell::create(kCellSize);
    cell->resetData(room);
    auto button = ButtonHelper::createScaleButton(cell, ButtonHelper::kScaleButtonPressScale, kCellSize);
    button->setAnchorPoint({0.5f, 0.5f});
    const int column = (k - 1) % 3;
    const int row = (k - 1) / 3;
    // y grows upwards, so rows are counted down from the block's top. With 5 rooms, the fifth has
    // column 1 and row 1: x = 359 + 167 = 526, y = 355 - 190 - 82.5 = 82.5.
    button->setPosition(static_cast<float>(column) * (kCellSize.width + kGap) + kCellSize.width / 2,
                        blockHeight - static_cast<float>(row) * (kCellSize.height + kGap) - kCellSize.height / 2);
    // The layer owns this button, so a strong capture of the layer would keep both alive for good.
    button->setClickedListener([weak, room](RZButton&) {
      auto self = weak.lock();
      if (!self) return;
      auto target = self->getTarget();
      if (auto* t = mj::targetAs<RoomPickerDidSelectedRoom>(target)) t->roomPickerDidSelectedRoom(*self, room);
    });
    block->addChild(button);
    roomButtons_.push_back(button);
  }

  title_ = newSprite("#room_single_wf_name_" + std::to_string(hall_->getGameType()) + ".png");
  title_->setAnchorPoint({0.0f, 0.0f});
  // 526 is half of kBlockWidth, so the title starts at the scaled block's left edge and the start
  // button ends at its right edge.
  title_->setPosition(cx - 526 * s, 40);
  root_->addChild(title_, 1);

  LabelParams p;
  p.text = hall_->detail;
  p.size = 24;
  p.align = eng::TextHAlignment::Left;
  p.valign = eng::TextVAlignment::Bottom;
  // The floor of 1 keeps the width positive when a narrow screen or a wide title uses up the row.
  p.dimensions = {std::max(1.0f, kBlockWidth * s - title_->getContentSize().width - 225), 0};
  description_ = newRZLable(p);
  description_->setAnchorPoint({0.0f, 0.0f});
  description_->setPosition(title_->getPositionX() + title_->getContentSize().width + 10, 40);
  root_->addChild(description_, 1);

  quick_ = ButtonHelper::createButtonWithType(kNewYellowButton, ButtonTitle("快速开始"));
  if (quick_) {
    quick_->setAnchorPoint({1.0f, 0.0f});
    quick_->setPosition(cx + 526 * s, 27);
    quick_->setClickedListener([weak](RZButton&) {
      auto self = weak.lock();
      if (!self) return;
      auto target = self->getTarget();
      if (auto* t = mj::targetAs<RoomPickerDidClickedStart>(target)) t->roomPickerDidClickedStart(*self);
    });
    root_->addChild(quick_, 1);
  }
  // Comes after the title is placed, because the mark's position is derived from it.
  reloadOnlineNum(isSingle_);
}

// Centred on the title, 13 points below its bottom edge: a title at y = 40 puts the mark at 27.
// Callers must make sure that title_ is set.
eng::Vec2 RoomBigPickerLayer::markPosition() const {
  const eng::Size t = title_->getContentSize();
  return {title_->getPositionX() + t.width / 2, title_->getPositionY() - 13};
}

void RoomBigPickerLayer::reloadOnlineNum(bool isSingle) {
  if (!hall_) return;
  if (isSingle) {
    showSingleMode();
  } else {
    showOnlineNum(gMgr().getHallManager().getHallOnlineNum(hall_->getId()));
  }
}

void RoomBigPickerLayer::showOnlineNum(std::int64_t count) {
  if (!root_ || !title_) return;
  // The node is made on the first call and reused afterwards, so later counts only reload its
  // text.
  if (!onlineNum_) {
    onlineNum_ = HallOnlineNumNode::create();
    onlineNum_->setPosition(markPosition());
    root_->addChild(onlineNum_, 2);
  }
  onlineNum_->reloadData(Value::map({{"num", count}}));
}

void RoomBigPickerLayer::showSingleMode() {
  // The mark has no data to refresh, so a second call returns early instead of stacking another
  // node.
  if (!root_ || !title_ || singleMode_) return;
  singleMode_ = HallSingleModeNode::create();
  singleMode_->setPosition(markPosition());
  root_->addChild(singleMode_, 2);
}

}  // namespace mj
