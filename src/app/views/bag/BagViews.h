#pragma once
// The bag's dialogs on the alert stack: the item detail (AlertId::kItemDetail and the view
// "bag.ItemDetailLayer"), built from {data = the bag entry}, and the equipment picker
// (AlertId::kEquipPicker and "bag.EquipPickerLayer"), built from {partId}; each placed by the
// rectangle given as `itemCellRect` or `rect` ({x, y, width, height} or [x, y, width, height]).
// The sale popups ("bag.SaleItemLayer", "bag.SaleTimeItemLayer") and the merge popup
// ("bag.MergeFragmentLayer") by view path, from {data = the bag entry}. Also binds the
// equipment panel that the table's equipment dialog shows.

namespace mj {

void registerBagViews();

}  // namespace mj
