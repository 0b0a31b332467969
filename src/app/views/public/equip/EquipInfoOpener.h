#pragma once
// The table's equipment button and the opener of the equipment dialog.
//
// EquipButtonNode: a small "装备" button for the table; a tap opens the equipment dialog on the
// current controller's alert stack (which makes the controller the dialog's and its panel's
// target), so a player changes equipment without leaving the table. While the dialog stands,
// a second tap opens no second one.
//
// reloadOpenEquipInfo: the table calls it when the player's equipment changed; the open
// dialog's panel follows the equipment again.

#include <memory>

#include "app/uikit/NodeBase.h"

namespace mj {

class AlertLayerBase;
class AlertRootLayer;
class RZButton;

// Opens the equipment dialog on the stack, or gives the one already open.
std::shared_ptr<AlertLayerBase> openEquipInfo(AlertRootLayer& alerts);
// The open equipment dialog's panel reloads; nothing when none is open.
void reloadOpenEquipInfo(AlertRootLayer& alerts);

class EquipButtonNode : public NodeBase {
 public:
  static constexpr const char* kSheet = "texture/table_equip.plist";
  static constexpr const char* kFrame = "#table_public_menu_zhuangbei.png";
  static constexpr float kPressedScale = 1.06f;

  static std::shared_ptr<EquipButtonNode> create() { return makeView<EquipButtonNode>(); }
  const char* getDescription() const override { return "EquipButtonNode"; }
  void init() override;

  void equipOnClicked(RZButton& button);
  const std::shared_ptr<RZButton>& getButton() const { return button_; }

 private:
  std::shared_ptr<RZButton> button_;
};

}  // namespace mj
