#pragma once
// EquipInfoAlertLayer (alert id kEquipInfo): the bag screen's equipment panel put in a dialog, so
// that a player at the table can see and change the equipped items without leaving the table.
// The table's equipment button makes it and pushes it; when the player's equipment changes while
// it is open, the table tells it to reload its panel.
//
// The panel fills the dialog's 440 x 515 root node, centred on the screen; a close button
// ("btn_close_1.png", pressed scale 1.06) stands 42 from the right edge and 48 below the top. The
// panel's target becomes the dialog's target (the controller, once pushed), so a tap on one of
// its slots reaches the controller's bagEquipNodeDidClickedCell. The close button, the back key
// and an outside tap close it: the target's equipInfoAlertDidClickedClose, else an animated hide.
//
// The panel comes from the bag screen, which binds EquipInfoAlertLayer::equipPanel; until it
// does, the dialog shows its frame and close button around an empty panel.

#include <memory>

#include "app/uikit/AlertLayerBase.h"
#include "app/utils/Seam.h"
#include "platform/value/Value.h"

namespace mj {

class RZButton;

// What the dialog asks of the bag's equipment panel.
class EquipPanel {
 public:
  virtual ~EquipPanel() = default;
  virtual void reloadData() = 0;
};

class EquipInfoAlertDidClickedClose {
 public:
  virtual ~EquipInfoAlertDidClickedClose() = default;
  virtual void equipInfoAlertDidClickedClose(AlertLayerBase& dialog) = 0;
};

class EquipInfoAlertLayer : public AlertLayerBase {
 public:
  static constexpr float kWidth = 440.0f;
  static constexpr float kHeight = 515.0f;
  static constexpr const char* kBagSheet = "texture/bag.plist";

  // The bag's equipment panel of a size (a NodeBase that is an EquipPanel).
  static Seam<std::shared_ptr<NodeBase>(eng::Size size)> equipPanel;

  static std::shared_ptr<EquipInfoAlertLayer> create(const Value& params = Value()) {
    return makeView<EquipInfoAlertLayer>(params);
  }
  explicit EquipInfoAlertLayer(const Value&) {}
  const char* getDescription() const override { return "EquipInfoAlertLayer"; }
  void init() override;

  void close() override;
  void closeOnClicked(RZButton& button);
  // The panel's slots follow the equipment again.
  void reloadData();

  const std::shared_ptr<NodeBase>& getEquipNode() const { return equipNode_; }
  const std::shared_ptr<RZButton>& getCloseButton() const { return closeButton_; }

  void onEnter() override;

 private:
  std::shared_ptr<NodeBase> equipNode_;
  std::shared_ptr<RZButton> closeButton_;
};

}  // namespace mj
