/*
 * Lays out bag entries as a scrolling grid of item cells and passes taps back to the owner. The
 * list view holds the entries in dataSource_; reloadListView splits and sorts them in place, then
 * the table asks for its row count and builds or reuses one row cell per visible row, handing it a
 * slice of the list. Taps travel the other way, from cell to row to list to the list's target.
 * Setting a new data source shows nothing until reloadListView is called.
 */
#include "app/views/bag/BagItemListView.h"

#include <algorithm>
#include <cmath>

#include "app/GlobalMgr.h"
#include "app/controllers/ControllerBase.h"
#include "app/engineExt/DisplayFactories.h"
#include "app/models/bag/BagManager.h"
#include "app/models/item/ItemManager.h"
#include "app/scenes/root/AlertRootLayer.h"
#include "app/uikit/Badges.h"
#include "app/uikit/ItemNode.h"
#include "engine/nodes/Sprite.h"
#include "engine/widgets/TableView.h"

namespace mj {
namespace {

constexpr float kPressScale = 1.05f;

// The sort key: the item's seq, ten times larger while it can be merged. An item without a
// configuration or seq sorts last (key 0).
double sortKeyOf(const BagItemData& entry) {
  const auto config = gMgr().getItemManager().getItemConfigDataWithId(entry.id);
  double key = config ? config->getSeq().asDouble() : 0.0;
  // A seq of 30 becomes 300 when the item can be merged, so it moves ahead of an unmergeable item
  // with seq 200. A key of 0 stays 0 either way.
  if (gMgr().getBagManager().isEnableMerge(entry).now) key *= 10.0;
  return key;
}

}  // namespace

// Changes the entries themselves as well as the list, because a split sets the original's count to
// 1. The caller must therefore pass records it can afford to have altered. Running it again on its
// own result splits nothing further, since each non-stacking entry then has a count of at most 1.
void prepareBagItems(BagItemList& entries) {
  BagItemList split;
  for (const auto& entry : entries) {
    if (!entry) continue;
    const auto config = gMgr().getItemManager().getItemConfigDataWithId(entry->id);
    if (config && !config->getEnableComposite() && entry->count > 1) {
      // Starts at 1 because the original serves as the last piece: a count of 3 adds two copies
      // here, then the original is pushed below with count 1. Entries without a configuration are
      // never split.
      for (std::int64_t i = 1; i < entry->count; ++i) {
        auto piece = std::make_shared<BagItemData>(*entry);
        piece->count = 1;
        split.push_back(std::move(piece));
      }
      entry->count = 1;
    }
    split.push_back(entry);
  }
  std::vector<std::pair<double, BagItemPtr>> keyed;
  // Keys are worked out once per entry, not inside the comparison. std::move is only a cast here,
  // so sortKeyOf still reads a valid entry before the pair's constructor takes the pointer.
  for (auto& entry : split) keyed.emplace_back(sortKeyOf(*entry), std::move(entry));
  std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
    if (a.first != b.first) return a.first > b.first;
    // Pieces of one entry share its bid and compare equal, so the stable sort keeps them in the
    // order they were split. A missing bid counts as 0.
    return a.second->bid.value_or(0) < b.second->bid.value_or(0);
  });
  entries.clear();
  for (auto& [key, entry] : keyed) entries.push_back(std::move(entry));
}

std::size_t bagRowCount(std::size_t entries, int columns) {
  // Zero entries must leave here, as entries - 1 is unsigned and would wrap round to a huge row
  // count.
  if (entries == 0 || columns <= 0) return BagItemListView::kMinRows;
  const std::size_t c = static_cast<std::size_t>(columns);
  // With 4 columns, 20 entries give 19 / 4 + 1 = 5 rows and 21 give 20 / 4 + 1 = 6; 11 entries
  // need only 3, which is raised to 5.
  return std::max(BagItemListView::kMinRows, (entries - 1) / c + 1);
}

// ---- BagItemCell

std::shared_ptr<BagItemCell> BagItemCell::create(BagItemCellParams params) {
  auto cell = makeView<BagItemCell>(RZButtonParams{false});
  cell->build(params);
  return cell;
}

void BagItemCell::build(const BagItemCellParams& params) {
  params_ = params;
  const eng::Size size = params.size;
  rootNode_ = eng::Node::create();
  rootNode_->setContentSize(size);
  if (params.needBg) rootNode_->addChild(newScale9Sprite(kBackground, size.width / 2, size.height / 2, size));
  itemNode_ = ItemNode::create(params.needCount);
  itemNode_->setAnchorPoint({0.5f, 0.5f});
  // The shorter side sets the scale, so a 100 by 110 cell uses 100 / 120, about 0.83.
  itemNode_->setScale(std::min(size.width, size.height) / 120.0f);
  itemNode_->setPosition(size.width / 2, size.height / 2);
  rootNode_->addChild(itemNode_, 1);
  mergeMark_ = newSprite(kMergeMark);
  mergeMark_->setAnchorPoint({0.0f, 0.0f});
  mergeMark_->setPosition(2.0f, 2.0f);
  mergeMark_->setVisible(false);
  rootNode_->addChild(mergeMark_, 2);
  newMark_ = RedPointNode::create();
  newMark_->setPosition(size.width - 10.0f, size.height - 10.0f);
  newMark_->hide();
  rootNode_->addChild(newMark_, 3);
  setupWithNodes(size, rootNode_, nullptr, nullptr, nullptr, nullptr);
  setOnScale(kPressScale);
}

void BagItemCell::resetData(const BagItemPtr& entry) {
  data_ = entry;
  setName(entry ? "bagItem_" + std::to_string(entry->id) : std::string("bagItem_empty"));
  // Row cells are reused, so an empty slot must clear the marks and icon left by the entry it
  // showed before.
  if (!entry) {
    mergeMark_->setVisible(false);
    newMark_->hide();
    itemNode_->resetData(std::nullopt);
    return;
  }
  BagManager& bag = gMgr().getBagManager();
  mergeMark_->setVisible(bag.isEnableMerge(*entry).now);
  itemNode_->resetData(ItemRecord{entry->id, entry->count});
  updateMarkNew();
}

void BagItemCell::updateMarkNew() {
  // data_ is tested before it is dereferenced, so this can be called on an empty cell, which
  // simply hides the point.
  const bool show = params_.needPoint && data_ && gMgr().getBagManager().isNeedMarkNew(*data_);
  if (show) {
    newMark_->show();
  } else {
    newMark_->hide();
  }
}

// The mark's sprite is created the first time it is switched on and then only shown or hidden.
// Switching it off before that creates nothing.
void BagItemCell::setIsUninstall(bool on) {
  isUninstall_ = on;
  if (on && !uninstallMark_) {
    uninstallMark_ = newSprite(kUninstallMark, getContentSize().width / 2, getContentSize().height / 2);
    rootNode_->addChild(uninstallMark_, 4);
  }
  if (uninstallMark_) uninstallMark_->setVisible(on);
}

// ---- BagItemRowCell

void BagItemRowCell::init() {
  TableViewCellBase::init();
  const eng::Size slot{cellSize_.width + padding_.width, cellSize_.height + padding_.height};
  setContentSize({slot.width * static_cast<float>(count_), slot.height});
  // The row owns its cells and each cell keeps its listener, so a strong pointer in the listener
  // would form a cycle and the row would never be freed.
  std::weak_ptr<BagItemRowCell> weak = std::static_pointer_cast<BagItemRowCell>(shared_from_this());
  for (int i = 0; i < count_; ++i) {
    auto cell = BagItemCell::create({cellSize_, true, true, true});
    cell->setAnchorPoint({0.5f, 0.5f});
    // Cells are anchored at their centre, so half the spacing falls on each side: with slots 110
    // wide the centres are at 55, 165, 275 and so on.
    cell->setPosition(slot.width * (static_cast<float>(i) + 0.5f), slot.height / 2);
    cell->setClickedListener([weak](RZButton& pressed) {
      auto self = weak.lock();
      auto* clicked = dynamic_cast<BagItemCell*>(&pressed);
      if (self && clicked) self->bagItemCellOnClicked(*clicked);
    });
    addChild(cell);
    cellArr_.push_back(std::move(cell));
  }
}

void BagItemRowCell::resetData(const BagItemList& entries) {
  for (std::size_t i = 0; i < cellArr_.size(); ++i) cellArr_[i]->resetData(i < entries.size() ? entries[i] : nullptr);
}

void BagItemRowCell::bagItemCellOnClicked(BagItemCell& cell) {
  if (auto* t = targetAs<BagItemCellOnClicked>()) t->bagItemCellOnClicked(cell);
}

// ---- BagItemListView

void BagItemListView::init() {
  NodeBase::init();
  setContentSize(size_);
  addChild(newScale9Sprite(kBackground, size_.width / 2, size_.height / 2, size_), -1);
  // A width of 470 gives floor(450 / 110) = 4 columns. The minimum of 1 keeps a very narrow list
  // from having no column at all.
  columns_ = std::max(1, static_cast<int>(std::floor((size_.width - 20.0f) / (kCell + kSpacing))));
  const float rowWidth = (kCell + kSpacing) * static_cast<float>(columns_);
  std::weak_ptr<BagItemListView> weak = weakSelfAs<BagItemListView>();
  TableViewParams list;
  list.viewSize = {rowWidth, size_.height - 25.0f};
  list.verticalFillOrder = eng::VerticalFillOrder::TopDown;
  list.cellSize = eng::Size{rowWidth, kCell + kSpacing};
  list.numberOfCellsInTableView = [weak](eng::TableView&) -> std::size_t {
    auto self = weak.lock();
    return self ? bagRowCount(self->dataSource_.size(), self->columns_) : 0;
  };
  list.tableCellAtIndex = [weak](eng::TableView& t, std::size_t row) -> std::shared_ptr<eng::TableViewCell> {
    auto self = weak.lock();
    return self ? self->tableCellAtIndex(t, row) : nullptr;
  };
  tableView_ = newTableView(list);
  tableView_->setPosition((size_.width - rowWidth) / 2, 12.5f);
  addChild(tableView_);
  reloadListView();
}

void BagItemListView::reloadListView() {
  prepareBagItems(dataSource_);
  tableView_->reloadData();
  // Scrolls back to the first row. A 490 high view over a 550 high container gives -60, which
  // brings the two top edges together. The container is measured after reloadData so that its
  // height belongs to the new rows.
  tableView_->setContentOffset({0.0f, tableView_->getViewSize().height - tableView_->getContainerSize().height});
}

std::shared_ptr<eng::TableViewCell> BagItemListView::tableCellAtIndex(eng::TableView& table, std::size_t row) {
  // The cast gives null when there is no cell to reuse, and only then is a row built and given its
  // target. A reused row keeps the target it already has.
  auto cell = std::dynamic_pointer_cast<BagItemRowCell>(table.dequeueCell());
  if (!cell) {
    cell = BagItemRowCell::create(columns_, {kCell, kCell}, {kSpacing, kSpacing});
    cell->setTarget(selfAs<BagItemListView>());
  }
  BagItemList entries;
  const std::size_t from = row * static_cast<std::size_t>(columns_);
  // With 4 columns, row 2 covers entries 8 to 11; if the list holds 10, only 8 and 9 are passed.
  // Rows past the end pass an empty list, which blanks all their cells.
  for (std::size_t i = from; i < from + static_cast<std::size_t>(columns_) && i < dataSource_.size(); ++i)
    entries.push_back(dataSource_[i]);
  cell->resetData(entries);
  return cell;
}

void BagItemListView::bagItemCellOnClicked(BagItemCell& cell) {
  auto controller = ControllerBase::current();
  if (controller && controller->getAlertRootLayer() && !controller->getAlertRootLayer()->getAlertArr().empty()) return;
  auto target = getTarget();
  if (auto* t = mj::targetAs<BagItemListDidClickedCell>(target)) t->bagItemListDidClickedCell(*this, cell);
  // Runs after the target's handler, so if that handler changes whether the item counts as new,
  // the red point follows at once.
  cell.updateMarkNew();
}

void BagItemListView::onExitTransitionStart() {
  NodeBase::onExitTransitionStart();
  if (auto controller = ControllerBase::current()) {
    if (const auto& alerts = controller->getAlertRootLayer()) alerts->popAllAlertLayer();
  }
}

}  // namespace mj
