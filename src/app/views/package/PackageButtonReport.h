#pragma once
// The tap report of the package dialogs that sell several tiers or close on their own (the super
// ATM, the avenger package): stLEPayAlertButtonClicked with the dialog's name, the goods id (0
// without goods), its recommended pay type, the button's title, no shown pay types and its
// first-purchase gift flag.

#include <string>
#include <string_view>

#include "app/models/goods/GoodsData.h"

namespace mj::package {

void reportButton(const std::string& name, std::string_view label, const GoodsDataPtr& goods);

}  // namespace mj::package
