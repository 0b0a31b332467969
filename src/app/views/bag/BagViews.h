#pragma once
// The bag's dialogs on the alert stack: the item detail (AlertId::kItemDetail and the view
// "bag.ItemDetailLayer"), built from {data = the bag entry} and placed beside the rectangle
// given as `itemCellRect` or `rect` ({x, y, width, height} or [x, y, width, height]).

namespace mj {

void registerBagViews();

}  // namespace mj
