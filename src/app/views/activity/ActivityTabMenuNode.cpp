/*
 * Builds a column of activity tabs and keeps one of them selected. A reload clears the remembered
 * cells and sets up the grid, which then asks gridCellAtIndex for cells by 1-based index; each new
 * cell draws itself from its record and is remembered for later changes. A tap moves the
 * selection, tells the target, then reports the click to statistics. Cells and data source share
 * the same record objects, so clearing a mark changes both the record's flag and the drawn node,
 * and the mark stays away after the next reload.
 */
#include "app/views/activity/ActivityTabMenuNode.h"

#include <string>

#include "app/engineExt/DisplayFactories.h"
#include "app/models/st/STManager.h"
#include "app/uikit/AlertFrameNode.h"
#include "app/uikit/Badges.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"

namespace mj {

// ---- a tab

std::shared_ptr<ActivityTabCell> ActivityTabCell::create() {
  TabCellLook look;
  look.size = kSize;
  look.normalImage = kNormalImage;
  look.selectedImage = kSelectedImage;
  look.fontSize = 24.0f;
  look.titleX = kTitleX;
  // The cell must exist before build() can add children to it. resetData uses the icon, red point
  // and bubble without null checks, so build() has to run before any record is shown.
  auto cell = createTab<ActivityTabCell>(look);
  cell->build();
  return cell;
}

void ActivityTabCell::build() {
  sprite_ = newSprite();
  sprite_->setPosition(kIconX, kSize.height / 2.0f);
  sprite_->setVisible(false);
  addChild(sprite_, 5);
  redPoint_ = RedPointNode::create(BadgeAlign::Centre, Value(0));
  redPoint_->setPosition(kSize.width - 22.0f, kSize.height - 18.0f);
  redPoint_->hide();
  addChild(redPoint_, 20);
  bubble_ = BubbleNode::create(Value(kBubbleText), BubbleAlign::CentreRight);
  bubble_->setPosition(kSize.width - 8.0f, kSize.height - 18.0f);
  bubble_->hide();
  addChild(bubble_, 20);
}

void ActivityTabCell::placeTitle(bool besideIcon) {
  // The tab has a label for each of its states and all get the same place, so the title does not
  // jump when the tab is pressed or selected. A state without a label is skipped.
  for (const auto& label : {getNormalLabel(), getOnLabel(), getSelectedLabel()}) {
    if (!label) continue;
    if (besideIcon) {
      label->setAnchorPoint({0.0f, 0.5f});
      label->setPosition(kTitleX, kSize.height / 2.0f);
    } else {
      label->setAnchorPoint({0.5f, 0.5f});
      // On a tab 248 wide the centre of the title lands at x = 124 - 12 = 112.
      label->setPosition(kSize.width / 2.0f - 12.0f, kSize.height / 2.0f);
    }
  }
}

void ActivityTabCell::resetData(const std::shared_ptr<ActivityData>& record) {
  data_ = record;
  setTitleText(record ? record->getName() : std::string());
  const std::string icon = record ? record->getTabIcon() : std::string();
  if (!icon.empty()) {
    // A missing picture hides the icon; the title keeps its place beside it.
    sprite_->setVisible(showSpriteSource(*sprite_, "#" + icon));
    placeTitle(true);
  } else {
    sprite_->setVisible(false);
    placeTitle(false);
  }
  // The red point needs both the flag and a number above zero: a record flagged with number 0
  // shows none. The bubble is considered just when no red point is drawn, so the red point takes
  // precedence.
  if (record && record->getHasRedPoint() && record->getRedPointNum() > 0) {
    redPoint_->setContent(Value(record->getRedPointNum()));
    redPoint_->show();
  } else {
    redPoint_->hide();
    if (record && record->getHasBubble()) {
      bubble_->show();
    } else {
      bubble_->hide();
    }
  }
}

// Hides the drawn mark but leaves the record's flag alone; the menu's method of the same name
// clears both.
void ActivityTabCell::hideRedPoint() { redPoint_->hide(); }
void ActivityTabCell::hideBubble() { bubble_->hide(); }

// ---- the column

void ActivityTabMenuNode::init() {
  setContentSize(size_);
  listView_ = GridViewLayer::create();
  listView_->setTarget(selfAs<ActivityTabMenuNode>());
  listView_->setName("activityTabs");
  addChild(listView_);
}

void ActivityTabMenuNode::reloadListView() {
  if (!listView_) return;
  // Emptied before reloadView, because gridCellAtIndex fills the list and the selected cell again.
  // Old cells left here would be found by cellOf and the mark methods.
  cellList_.clear();
  selectedTabCell_.reset();
  // The list is 12 points shorter than the column and starts at y = 6, which leaves 6 points free
  // at both ends: a column 460 high gets a list of 448.
  const eng::Size view{ActivityTabCell::kSize.width, size_.height - 12.0f};
  listView_->setSize(view);
  listView_->setPosition(0.0f, 6.0f);
  listView_->setColumn(1);
  listView_->setCellNumber(static_cast<int>(dataSource_.size()));
  listView_->setCellSize(ActivityTabCell::kSize);
  listView_->setCellPaddingSize({0, 0});
  listView_->setIsFillTopDown(true);
  listView_->setAutoEnableScroll(false);
  listView_->setOnceUpdateCellCount(-1);
  std::optional<int> selectedIndex;
  for (std::size_t i = 0; i < dataSource_.size(); ++i) {
    if (dataSource_[i] && selectedTabId_ && dataSource_[i]->getId() == *selectedTabId_) {
      // The grid counts from 1, so the record at position 0 gives index 1. Null records are passed
      // over, and without a match the index stays empty.
      selectedIndex = static_cast<int>(i) + 1;
    }
  }
  listView_->reloadView(selectedIndex, true);
}

std::shared_ptr<eng::Node> ActivityTabMenuNode::gridCellAtIndex(GridViewLayer&, int index) {
  if (index < 1 || index > static_cast<int>(dataSource_.size())) return nullptr;
  const auto& record = dataSource_[static_cast<std::size_t>(index - 1)];
  auto cell = ActivityTabCell::create();
  cell->resetData(record);
  if (record) cell->setName("activityTab_" + std::to_string(record->getId()));
  // The cell's listener holds the menu weakly. The menu keeps its cells in cellList_, so a strong
  // pointer here would form a cycle and neither would be freed.
  std::weak_ptr<ActivityTabMenuNode> weak = weakSelfAs<ActivityTabMenuNode>();
  cell->setClickedListener([weak](RZButton& button) {
    auto self = weak.lock();
    if (auto* tab = dynamic_cast<ActivityTabCell*>(&button); self && tab) self->cellOnClicked(*tab);
  });
  if (record && selectedTabId_ && record->getId() == *selectedTabId_) {
    cell->setSelected(true);
    // The selected tab is raised to 100 and the others stay at 1; cellOnClicked uses the same two
    // values when the selection moves.
    cell->setLocalZOrder(100);
    selectedTabCell_ = cell;
  } else {
    cell->setLocalZOrder(1);
  }
  cellList_.push_back(cell);
  return cell;
}

void ActivityTabMenuNode::cellOnClicked(ActivityTabCell& cell) {
  // A copy of the pointer, not a reference into the cell: the record is still needed after the
  // target has run, and the target may reload the list or give the cell another record.
  const std::shared_ptr<ActivityData> record = cell.getData();
  if (!record) return;
  const std::int64_t id = record->getId();
  // A tap on the tab already selected ends here, so the target is not told again and no click is
  // counted.
  if (selectedTabId_ && *selectedTabId_ == id) return;
  if (selectedTabCell_) {
    selectedTabCell_->setSelected(false);
    selectedTabCell_->setLocalZOrder(1);
  }
  cell.setSelected(true);
  cell.setLocalZOrder(100);
  selectedTabCell_ = std::static_pointer_cast<ActivityTabCell>(cell.shared_from_this());
  // Set before the target is called, so that a reload made by the target already draws the new tab
  // as selected.
  selectedTabId_ = id;
  if (auto target = getTarget()) {
    if (auto* t = dynamic_cast<ActivityTabMenuDidSelectedTab*>(target.get())) t->tabMenuDidSelectedTab(*this, record);
  }
  // Read after the centre has handled the pick: showing a tab may clear its red point.
  gRZSTMgr().stLEActivityTabClicked(Value(record->getName()), Value(record->getHasRedPoint()));
}

std::shared_ptr<ActivityTabCell> ActivityTabMenuNode::cellOf(std::int64_t id) const {
  for (const auto& cell : cellList_) {
    if (cell->getData() && cell->getData()->getId() == id) return cell;
  }
  return nullptr;
}

void ActivityTabMenuNode::hideRedPoint(std::int64_t id) {
  for (const auto& cell : cellList_) {
    if (!cell->getData() || cell->getData()->getId() != id) continue;
    // The flag is cleared as well as the drawing, since the next reload makes new cells from the
    // records.
    cell->getData()->setHasRedPoint(false);
    cell->hideRedPoint();
  }
}

void ActivityTabMenuNode::hideBubble(std::int64_t id) {
  for (const auto& cell : cellList_) {
    if (!cell->getData() || cell->getData()->getId() != id) continue;
    cell->getData()->setHasBubble(false);
    cell->hideBubble();
  }
}

void ActivityTabMenuNode::updateRedPointNum(const std::shared_ptr<ActivityData>& record) {
  if (!record) return;
  for (const auto& cell : cellList_) {
    // Redraws the whole tab from the given record, so a new name, icon or bubble flag shows along
    // with the number.
    if (cell->getData() && cell->getData()->getId() == record->getId()) cell->resetData(record);
  }
}

}  // namespace mj
