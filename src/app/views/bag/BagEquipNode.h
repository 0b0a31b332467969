#pragma once
// The bag's equipment panel: what the player wears on each of the seven parts, with a preview of
// the result (the animated hand with its skin, ring and tattoo on the worn table cloth, a short
// stretch of face-down tiles with the worn tile back) and the total charm of the worn items.
//
// BagEquipNode ("bag.BagEquipNode") is the panel: the hand skin's slot at the top in the middle,
// ring and tattoo below it, table cloth and tile back below them, the two secret books at the
// bottom; the charm bar under them. reloadData rebuilds everything from the bag manager. A slot
// touched within 0.3 s of the previous accepted one is ignored; otherwise the target hears
// bagEquipNodeDidClickedCell. A touch that begins on the panel and that no slot takes stays with
// the panel, so nothing beneath it receives it.
//
// EquipCell ("bag.EquipCell") is one part's slot: its background, the worn item's icon (the
// part's placeholder picture when nothing is worn; the count is what the bag holds of the item,
// days for a day-limited skin), the can-equip mark (nothing worn there and the bag holds an item
// for the part whose level the player has reached) and the part's name under it.

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "app/models/bag/EquipRecords.h"
#include "app/uikit/NodeBase.h"
#include "app/uikit/RZButton.h"
#include "app/views/public/equip/EquipInfoAlertLayer.h"

namespace eng {
class Label;
class Scale9Sprite;
class Sprite;
}  // namespace eng

namespace mj {

class BagEquipNode;
class CardNode;
class EquipCell;
class HandNodeBase;
class ItemNode;
class NetImage;

inline constexpr const char* kBagEquipNodeView = "bag.BagEquipNode";
inline constexpr const char* kEquipCellView = "bag.EquipCell";

// The panel's report: a slot was touched.
class BagEquipNodeDidClickedCell {
 public:
  virtual ~BagEquipNodeDidClickedCell() = default;
  virtual void bagEquipNodeDidClickedCell(BagEquipNode& panel, EquipCell& cell) = 0;
};

struct EquipCellParams {
  eng::Size size{100, 100};
  std::int64_t partId = 0;
  bool needName = false;
  bool needMarkNew = false;
};

class EquipCell : public RZButton {
 public:
  static constexpr const char* kBackground = "#bag_item_bg.png";
  static constexpr const char* kCanEquipMark = "#bag_item_icon_kezb.png";
  static constexpr float kIconScale = 0.72f;

  static std::shared_ptr<EquipCell> create(EquipCellParams params = {});
  explicit EquipCell(RZButtonParams params) : RZButton(params) {}
  const char* getDescription() const override { return "EquipCell"; }

  // Shows the worn equipment (or the part's placeholder for none), then the can-equip mark.
  void resetData(const EquipDataPtr& equip);
  void updateMarkNew();
  EquipCell& setLabelVisible(bool on);

  std::int64_t getPartId() const { return params_.partId; }
  const EquipDataPtr& getData() const { return data_; }
  const std::shared_ptr<eng::Label>& getLabel() const { return label_; }
  const std::shared_ptr<eng::Sprite>& getNewMark() const { return newMark_; }
  const std::shared_ptr<ItemNode>& getItemNode() const { return itemNode_; }

 private:
  void build(const EquipCellParams& params);

  EquipCellParams params_;
  EquipDataPtr data_;
  std::shared_ptr<eng::Label> label_;
  std::shared_ptr<eng::Sprite> newMark_;
  std::shared_ptr<ItemNode> itemNode_;
};

class BagEquipNode : public NodeBase, public EquipPanel {
 public:
  static constexpr const char* kBorder = "#alert_bg_block_21.png";
  static constexpr const char* kDeskPlaceholder = "image/bag/bag_hand_bg_v2.jpg";
  static constexpr const char* kCharmBar = "#alert_bg_gradual_21.png";
  static constexpr float kSlotScale = 0.8f;
  static constexpr float kSideInset = 63.0f;
  static constexpr double kClickPause = 0.3;
  static constexpr int kWallTiles = 8;

  static std::shared_ptr<BagEquipNode> create(eng::Size size = {420, 520}) { return makeView<BagEquipNode>(size); }
  explicit BagEquipNode(eng::Size size) : size_(size) {}
  const char* getDescription() const override { return "BagEquipNode"; }
  void init() override;

  void reloadData() override;
  void cellOnClicked(EquipCell& cell);

  const std::map<std::int64_t, std::shared_ptr<EquipCell>>& getEquipCellDict() const { return equipCellDict_; }
  std::shared_ptr<EquipCell> getEquipCell(std::int64_t partId) const;
  const std::shared_ptr<HandNodeBase>& getHandNode() const { return handNode_; }
  const std::shared_ptr<NetImage>& getDeskImage() const { return deskImage_; }
  const std::vector<std::shared_ptr<CardNode>>& getWallTiles() const { return wallTiles_; }
  const std::shared_ptr<eng::Label>& getEvaluationLabel() const { return evaluationLabel_; }
  const std::shared_ptr<eng::Scale9Sprite>& getEvaluationBg() const { return evaluationBg_; }
  std::int64_t getEvaluation() const { return evaluation_; }

 private:
  void buildPreview();
  void buildSlots();

  eng::Size size_;
  std::map<std::int64_t, std::shared_ptr<EquipCell>> equipCellDict_;
  std::shared_ptr<HandNodeBase> handNode_;
  std::shared_ptr<NetImage> deskImage_;
  std::vector<std::shared_ptr<CardNode>> wallTiles_;
  std::shared_ptr<eng::Scale9Sprite> evaluationBg_;
  std::shared_ptr<eng::Label> evaluationLabel_;
  std::int64_t evaluation_ = 0;
  bool clickPaused_ = false;
};

}  // namespace mj
