/*
 * Shows a list of items as one row of tappable icons in a sideways scrolling grid. init builds an
 * empty grid with this node as its target; setItems stores the list, sizes the window and reloads
 * the grid, whose cells come from gridCellAtIndex. Indexes run from 1, and a tap finds its item
 * through the button's tag.
 */
#include "app/views/activity/vote/VoteAwardStrip.h"

#include <algorithm>

#include "app/uikit/ButtonHelper.h"
#include "app/uikit/RZButton.h"
#include "app/views/package/PackageFlowHelpers.h"

namespace mj {
namespace {

constexpr const char* kAwardNote = "获奖后请前往“邮件”领奖";

}  // namespace

void VoteAwardStrip::init() {
  NodeBase::init();
  setContentSize({0.0f, look_.cell.height});
  grid_ = GridViewLayer::create();
  grid_->setRow(1);
  grid_->setCellSize(look_.cell);
  grid_->setCellPaddingSize({look_.gap, 0.0f});
  grid_->setIsFillLeftRight(true);
  grid_->setAutoEnableScroll(true);
  grid_->setOnceUpdateCellCount(-1);
  grid_->setSize({0.0f, look_.cell.height});
  grid_->setTarget(selfAs<VoteAwardStrip>());
  addChild(grid_);
}

void VoteAwardStrip::setItems(std::vector<ItemRecord> items) {
  items_ = std::move(items);
  // The window stops growing at look_.visible icons: with 66-wide cells, a gap of 6 and six
  // visible, three items give a width of 216 and nine give 432.
  const int shown = std::min(static_cast<int>(items_.size()), look_.visible);
  const eng::Size window{(look_.cell.width + look_.gap) * static_cast<float>(shown), look_.cell.height};
  setContentSize(window);
  grid_->setSize(window);
  grid_->setCellNumber(static_cast<int>(items_.size()));
  // An empty list has no first cell to scroll to, so no index is passed.
  grid_->reloadView(items_.empty() ? std::nullopt : std::optional<int>(1), false);
}

std::shared_ptr<eng::Node> VoteAwardStrip::gridCellAtIndex(GridViewLayer&, int index) {
  if (index < 1 || index > static_cast<int>(items_.size())) return nullptr;
  auto icon = ItemNode::create(true);
  icon->resetData(items_[static_cast<std::size_t>(index - 1)]);
  const eng::Size own = icon->getContentSize();
  // An iconScale of 0 fits the icon to the cell's width; the floor of 1 avoids dividing by a zero
  // width.
  const float scale = look_.iconScale > 0.0f ? look_.iconScale : look_.cell.width / std::max(own.width, 1.0f);
  icon->setScale(scale);
  const eng::Size size{own.width * scale, own.height * scale};
  icon->setAnchorPoint({0.5f, 0.5f});
  icon->setPosition(size.width / 2.0f, size.height / 2.0f);
  auto face = eng::Node::create();
  face->setContentSize(size);
  face->addChild(icon);
  auto button = ButtonHelper::createScaleButton(face, 1.03f, std::nullopt, look_.swallowTouches);
  button->setName(look_.namePrefix + std::to_string(index));
  button->setTag(index);
  // Weak, because the strip owns the grid that holds the button; a strong capture would keep the
  // strip alive in a cycle.
  std::weak_ptr<VoteAwardStrip> weak = weakSelfAs<VoteAwardStrip>();
  button->setClickedListener([weak](RZButton& b) {
    if (auto self = weak.lock()) self->cellOnClicked(b);
  });
  return button;
}

void VoteAwardStrip::cellOnClicked(RZButton& icon) {
  const int index = icon.getTag();
  if (index < 1 || index > static_cast<int>(items_.size())) return;
  package::showItemTooltip(icon, items_[static_cast<std::size_t>(index - 1)], kAwardNote);
}

std::shared_ptr<RZButton> VoteAwardStrip::getIcon(int index) const {
  return std::dynamic_pointer_cast<RZButton>(grid_->getCell(index));
}

}  // namespace mj
