#pragma once
// The treasure chest views: the chest dialog under its view path "TreasureChestAlertLayer"
// (opened by the online table's chest button) and the table's chest button itself, bound to
// OnlineTableWidgets.newTreasureChestNode. Run at start-up beside the other screens'
// registrations; tests call it directly.

namespace mj {

void registerTreasureViews();

}  // namespace mj
