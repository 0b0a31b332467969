#pragma once
// Tabs of the shop; the shop scene opens on the tab passed to it.

namespace mj::StoreTabId {

inline constexpr int kGold = 1;
inline constexpr int kDiamond = 2;
inline constexpr int kItem = 3;
inline constexpr int kEquip = 4;

}  // namespace mj::StoreTabId
