/*
 * Lays out touchable cells in a bubble over the home bar and hands their touches back to the menu.
 * While the panel is up, its red points fill the menu's slots, so the menu's own reloads keep them
 * current; the slots are emptied on exit. The menu is held weakly, so each use first checks that
 * it still exists.
 */
#include "app/views/home/HomeMenuBottomMorePanel.h"

#include <algorithm>

#include "app/engineExt/DisplayFactories.h"
#include "app/uikit/Badges.h"
#include "app/uikit/ButtonHelper.h"
#include "app/views/home/HomeMenuNode.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/Sprite.h"

namespace mj {

void HomeMenuBottomMorePanel::init() {
  AlertLayerBase::init();
  // A fully transparent catcher: a touch outside the panel closes it.
  addBlockLayer(eng::Color4B{0, 0, 0, 0});
  setEnableBackKeyToClose(false);
  setEnableOutside(true);
  const std::size_t n = rows_.size();
  // The test for 0 is needed because n - 1 is unsigned and would wrap. Four rows give one further
  // line: 120 + 85 = 205 high.
  const std::size_t extraRows = n == 0 ? 0 : (n - 1) / 3;
  const float width = kCellWidth * static_cast<float>(std::min<std::size_t>(n, 3));
  const float height = 120.0f + kRowStep * static_cast<float>(extraRows);
  bubble_ = newScale9Sprite("#public_qipao_bg_01.png", std::nullopt, std::nullopt, eng::Size{width, height},
                            eng::Rect{58, 50, 1, 1});
  bubble_->setAnchorPoint({1.0f, 0.0f});
  // The bubble's right end lies half a cell past x_, so the first column is centred on x_.
  bubble_->setPosition(x_ + kCellWidth / 2.0f, 60.0f);
  addChild(bubble_, 1);
  std::weak_ptr<HomeMenuBottomMorePanel> weak = weakSelfAs<HomeMenuBottomMorePanel>();
  for (std::size_t i = 0; i < n; ++i) {
    const HomeBottomMenuItem& row = *rows_[i];
    auto cell = eng::Node::create();
    cell->setContentSize({kCellWidth, kCellHeight});
    cell->addChild(newSprite("#" + std::string(row.icon), kCellWidth / 2.0f, kCellHeight / 2.0f + 16.0f));
    cell->addChild(newSprite("#" + std::string(row.font), kCellWidth / 2.0f, kCellHeight / 2.0f - 18.0f));
    if (!row.setRedPoint.empty()) {
      if (auto menu = menu_.lock()) {
        auto point = RedPointNode::create(BadgeAlign::CentreLeft, Value(0));
        point->setPosition(3.0f, 50.0f);
        point->hide();
        if (menu->setRedPointSlot(row.setRedPoint, point)) {
          cell->addChild(point, 5);
          // Runs after the slot is filled, as the reload writes to the point in it.
          if (!row.reload.empty()) menu->runOperation(row.reload, nullptr);
        }
      }
    }
    auto button = ButtonHelper::createScaleButton(cell, ButtonHelper::kScaleButtonPressScale, cell->getContentSize());
    const std::string_view callback = row.callback;
    button->setClickedListener([weak, callback](RZButton& b) {
      auto self = weak.lock();
      if (!self) return;
      auto menu = self->menu_.lock();
      // The menu is taken before the panel closes, and the operation runs after the hide.
      self->close();
      if (menu) menu->runOperation(callback, &b);
    });
    const float col = static_cast<float>(i % 3);
    const float line = static_cast<float>(i / 3);
    button->setAnchorPoint({0.5f, 0.5f});
    // Three columns stand at x 200, 120 and 40 in a 240-point bubble.
    button->setPosition(width - kCellWidth / 2.0f - col * kCellWidth, height / 2.0f + line * kRowStep - 10.0f);
    bubble_->addChild(button, 2);
    cells_.push_back(button);
  }
}

void HomeMenuBottomMorePanel::close() {
  hide(false);
  if (auto menu = menu_.lock()) menu->menuBottomMorePanelClosed();
}

void HomeMenuBottomMorePanel::onExitTransitionStart() {
  // Emptied here so that later reloads do not write to points of a panel that is gone.
  if (auto menu = menu_.lock()) {
    for (const HomeBottomMenuItem* row : rows_)
      if (!row->setRedPoint.empty()) menu->setRedPointSlot(row->setRedPoint, nullptr);
  }
  AlertLayerBase::onExitTransitionStart();
}

}  // namespace mj
