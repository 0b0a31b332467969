#pragma once
// The answers to the bag's equipment panel and picker, as components of the bag controller and
// of the table controllers (whose equipment dialog shows the same panel):
//
//   EquipNodeProtocal: in the bag, a slot that holds an item opens that item's detail beside the
//     slot; any other slot (an empty one, or any slot at a table) opens the picker for its part
//     over the slot, unless more than two dialogs are open (one when the panel stands in a
//     dialog). Gives false when it refuses the picker.
//   EquipPickerProtocal: a picked entry is worn on the picker's part when the player's level
//     allows it ("等级不足，可前往商城购买经验" and the picker stays, otherwise; a refusal of the
//     bag manager is toasted); the take-off choice takes the worn item off; both hide the picker
//     at once. An empty cell does nothing.

#include <string_view>
#include <vector>

#include "app/controllers/ControllerComponent.h"
#include "app/views/bag/BagEquipNode.h"
#include "app/views/bag/EquipPickerLayer.h"

namespace mj {

inline constexpr const char* kEquipLevelTooLowToast = "等级不足，可前往商城购买经验";

class EquipNodeProtocal : public ControllerComponent, public BagEquipNodeDidClickedCell {
 public:
  std::string_view getName() const override { return "EquipNodeProtocal"; }
  std::vector<std::string_view> exportMethods() const override { return {"bagEquipNodeDidClickedCell"}; }
  void bagEquipNodeDidClickedCell(BagEquipNode& panel, EquipCell& cell) override { openFor(panel, cell); }
  bool openFor(BagEquipNode& panel, EquipCell& cell);
};

class EquipPickerProtocal : public ControllerComponent, public EquipPickerDidClickedCell {
 public:
  std::string_view getName() const override { return "EquipPickerProtocal"; }
  std::vector<std::string_view> exportMethods() const override { return {"equipPickerDidClickedCell"}; }
  void equipPickerDidClickedCell(EquipPickerLayer& picker, BagItemCell& cell) override;
};

}  // namespace mj
