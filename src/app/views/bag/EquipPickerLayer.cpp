/*
 * Fills a fixed grid of cells with the bag items that fit one equipment part and passes taps on to
 * the layer's target. init makes the nodes once, gives them a provisional place and ends in
 * reloadData, which fetches the bag's list, sorts it, lets equipPickerSlots assign it to cells and
 * writes the result into cellArr_ index by index. The two free functions work on plain lists, so
 * order and assignment stay apart from the nodes. A part id of 0 marks a layer that was not built,
 * and reloadData then does nothing.
 */
#include "app/views/bag/EquipPickerLayer.h"

#include <algorithm>

#include "app/GlobalMgr.h"
#include "app/configs/AlertIdConfig.h"
#include "app/engineExt/DisplayFactories.h"
#include "app/engineExt/NodeExtensions.h"
#include "app/models/bag/BagManager.h"
#include "app/models/item/ItemData.h"
#include "app/models/item/ItemManager.h"
#include "app/uikit/UiKit.h"
#include "app/views/bag/BagEquipNode.h"
#include "app/views/bag/BagItemListView.h"
#include "engine/nodes/Scale9Sprite.h"

namespace mj {

// Walks the cells with an offset that turns from 0 to 1 when the worn item is met, so later
// entries move up by one. Entries 5, 7, 9 with 7 worn and five cells give 5, 9, take-off, empty,
// empty. If the worn id is not met within the cells, the offset stays 0 and no take-off choice
// appears.
std::vector<EquipPickSlot> equipPickerSlots(const BagItemList& sorted, std::int64_t wornId, std::size_t cells) {
  std::vector<EquipPickSlot> out(cells);
  std::size_t skip = 0;
  bool uninstallPlaced = false;
  // Reading past the end gives null, which is how the cells after the last entry become empty.
  const auto at = [&](std::size_t i) { return i < sorted.size() ? sorted[i] : nullptr; };
  for (std::size_t i = 0; i < cells; ++i) {
    BagItemPtr entry = at(i + skip);
    // The test stops once one entry was skipped, so a second entry with the worn id is still
    // offered.
    if (skip == 0 && wornId != 0 && entry && entry->id == wornId) {
      skip = 1;
      entry = at(i + skip);
    }
    out[i].entry = entry;
    // The first cell left empty once the worn item was passed offers to take it off.
    if (!entry && skip == 1 && !uninstallPlaced) {
      out[i].uninstall = true;
      uninstallPlaced = true;
    }
  }
  return out;
}

// A null entry or an item without configuration counts as quality 0, and a null entry as id 0.
// Entries equal in both quality and id keep the order the bag gave them.
void sortEquipPickerEntries(BagItemList& entries) {
  ItemManager& items = gMgr().getItemManager();
  const auto quality = [&](const BagItemPtr& e) {
    const auto config = e ? items.getItemConfigDataWithId(e->id) : nullptr;
    return config ? config->getQuality() : 0;
  };
  std::stable_sort(entries.begin(), entries.end(), [&](const BagItemPtr& a, const BagItemPtr& b) {
    const std::int64_t qa = quality(a);
    const std::int64_t qb = quality(b);
    if (qa != qb) return qa > qb;
    return (a ? a->id : 0) < (b ? b->id : 0);
  });
}

void EquipPickerLayer::init() {
  AlertLayerBase::init();
  // Leaving here keeps partId_ at 0 and the nodes null, which reloadData and setItemCellRect test
  // for.
  if (!params_["partId"].isNumber()) return;
  partId_ = params_["partId"].asInt();
  setId(AlertId::kEquipPicker);
  addPlist("texture/bag.plist");
  addPlist("texture/public.plist");
  setEnableOutside(true);
  addBlockLayer();

  // With the constants of the header this is 3 * 100 + 2 * 5 + 28 = 338 wide and 3 * 100 + 2 * 8 +
  // 28 = 344 high.
  const eng::Size grid{kColumns * kCell + (kColumns - 1) * kColumnGap + 2.0f * kPadding,
                       kRows * kCell + (kRows - 1) * kRowGap + 2.0f * kPadding};
  gridNode_ = eng::Node::create();
  gridNode_->setName("equipPickerGrid");
  gridNode_->setContentSize(grid);
  gridNode_->addChild(newScale9Sprite(kBackground, grid.width / 2.0f, grid.height / 2.0f, grid), 0);
  // Touches on the grid's area are not outside ones.
  setBlock(*gridNode_, true);
  // The layer owns the cells and the cells own their listeners, so a strong pointer in the
  // listener would keep the layer alive for ever.
  std::weak_ptr<EquipPickerLayer> weak = weakSelfAs<EquipPickerLayer>();
  for (int row = 0; row < kRows; ++row) {
    for (int column = 0; column < kColumns; ++column) {
      auto cell = BagItemCell::create({.size = {kCell, kCell}});
      cell->setAnchorPoint({0.5f, 0.5f});
      // Rows count downwards from the top edge while y grows upwards: the first cell's centre is
      // at x = 64, y = 344 - 14 - 50 = 280.
      cell->setPosition(kPadding + column * (kCell + kColumnGap) + kCell / 2.0f,
                        grid.height - kPadding - row * (kCell + kRowGap) - kCell / 2.0f);
      cell->setClickedListener([weak](RZButton& pressed) {
        auto self = weak.lock();
        auto* clicked = dynamic_cast<BagItemCell*>(&pressed);
        if (self && clicked) self->cellOnClicked(*clicked);
      });
      gridNode_->addChild(cell, 1);
      cellArr_.push_back(std::move(cell));
    }
  }
  addChild(gridNode_, 1);
  setRootNode(gridNode_);

  equipCell_ = EquipCell::create({.size = {kCell, kCell}, .partId = partId_, .needMarkNew = true});
  equipCell_->setName("equipPickerSlot");
  equipCell_->setAnchorPoint({0.5f, 0.5f});
  equipCell_->resetData(nullptr);
  addChild(equipCell_, 2);

  const eng::Size screen = screenSize();
  // A provisional place near the middle of the screen until a caller passes the touched slot's
  // rectangle. Both the grid and the slot must exist by now, or the call does nothing.
  setItemCellRect({screen.width / 2.0f - grid.width / 2.0f - kCell, screen.height / 2.0f - kCell / 2.0f, kCell, kCell});
  reloadData();
}

void EquipPickerLayer::reloadData() {
  if (!partId_) return;
  BagManager& bag = gMgr().getBagManager();
  const EquipDataPtr equip = bag.getEquipWithPartId(partId_);
  BagItemList entries = bag.getItemDataArrWithPartId(partId_);
  sortEquipPickerEntries(entries);
  // 0 stands for nothing worn, the value for which equipPickerSlots skips no entry.
  const std::int64_t worn = equip ? equip->getItemId().value_or(0) : 0;
  const auto slots = equipPickerSlots(entries, worn, cellArr_.size());
  for (std::size_t i = 0; i < cellArr_.size(); ++i) {
    auto& cell = *cellArr_[i];
    cell.resetData(slots[i].entry);
    cell.setIsUninstall(slots[i].uninstall);
    cell.setName(slots[i].entry       ? "equipPick_" + std::to_string(slots[i].entry->id)
                 : slots[i].uninstall ? std::string("equipPick_uninstall")
                                      : std::string("equipPick_empty"));
  }
  equipCell_->resetData(equip);
}

void EquipPickerLayer::setItemCellRect(const eng::Rect& rect) {
  if (!gridNode_ || !equipCell_) return;
  const eng::Size screen = screenSize();
  const eng::Size grid = gridNode_->getContentSize();
  const eng::Vec2 centre{rect.getMidX(), rect.getMidY()};
  equipCell_->setPosition(centre);
  const float half = equipCell_->getContentSize().width / 2.0f;
  const float slotLeft = centre.x - half;
  const float slotRight = centre.x + half;
  const float slotBottom = centre.y - half;
  const float slotTop = centre.y + half;
  // A slot centred at 1000 on a screen 1280 wide, 100 wide itself, puts the grid's left edge at
  // 950 - 20 - 338 = 592; one centred at 200 puts it at 250 + 20 = 270.
  const float left = centre.x > screen.width / 2.0f ? slotLeft - kBesideGap - grid.width : slotRight + kBesideGap;
  // With more room above the slot the lower edges line up and the grid extends upwards; otherwise
  // the upper edges line up and it extends downwards.
  const float bottom = screen.height - slotTop > slotBottom ? slotBottom : slotTop - grid.height;
  gridNode_->setPosition(left, bottom);
}

// Taps that arrive while the popup is hiding are dropped. The popup does not close itself after a
// tap, so that is left to the target's handler.
void EquipPickerLayer::cellOnClicked(BagItemCell& cell) {
  if (getHiding()) return;
  if (auto* t = targetAs<EquipPickerDidClickedCell>()) t->equipPickerDidClickedCell(*this, cell);
}

void EquipPickerLayer::close() { hide(false); }

}  // namespace mj
