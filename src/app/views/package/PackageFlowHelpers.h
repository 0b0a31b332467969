#pragma once
// What the package dialogs with a flow of their own share.
//
// reportButton: the tap report of the dialogs that sell several tiers or close on their own (the
// table props, the super ATM, the avenger package): stLEPayAlertButtonClicked with the dialog's name, the goods id
// (0 without goods), its recommended pay type, the button's title, no shown pay types and its
// first-purchase gift flag.
// toast: a toast on the current screen (the offers that have ended say so this way).
// goldOf: the gold among an offer's items {id, count} (item 101), 0 without any.
// showItemTooltip: the item detail tooltip ("sign.SignCellInfoLayer" with {data {id, count},
// rect}) beside the touched icon: its lower left corner in the world and its size times its scale;
// a `bottomStr` note, when given, closes the card.

#include <cstdint>
#include <string>
#include <string_view>

#include "app/models/goods/GoodsData.h"
#include "app/uikit/ItemNode.h"
#include "app/uikit/RZButton.h"
#include "platform/value/Value.h"

namespace mj::package {

void reportButton(const std::string& name, std::string_view label, const GoodsDataPtr& goods);
void toast(std::string_view text, double seconds = 1.0);
std::int64_t goldOf(const Value& items);
void showItemTooltip(const RZButton& icon, const ItemRecord& item, std::string_view bottomStr = {});

}  // namespace mj::package
