#pragma once
// Registers the activity centre's selling panels with the panel registry: the daily first
// recharge (package 19), the first-recharge carnival (package 20), the diamond change, the
// special-offer gifts and the flash sale. Run by registerActivityViews, beside the other panels.

namespace mj {

void registerActivityOfferPanels();

}  // namespace mj
