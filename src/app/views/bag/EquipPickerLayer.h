#pragma once
// EquipPickerLayer (alert kEquipPicker, view "bag.EquipPickerLayer"): the small popup over a
// touched equipment slot that lists the bag's items for that part in a grid of 3 x 3 cells, so
// the player can wear one or take off the worn one.
//
// Built once from {partId} (nothing without one) and not refreshed while open. The entries are
// the bag's items for the part (for a secret book, none worn on the other secret-book part),
// highest quality first, equal ones by rising item id; the worn item is not offered, the others
// follow in order, and the take-off choice stands in the first free cell after them (a part with
// nothing worn, or with nine others to offer, has none). The picker's own slot covers the
// touched one; the grid stands beside it on the side with more room. A dimmer closes it when
// touched outside the grid, as does the back key; a cell reports equipPickerDidClickedCell.

#include <cstdint>
#include <memory>
#include <vector>

#include "app/models/bag/BagRecords.h"
#include "app/uikit/AlertLayerBase.h"
#include "platform/value/Value.h"

namespace mj {

class BagItemCell;
class EquipCell;
class EquipPickerLayer;

inline constexpr const char* kEquipPickerView = "bag.EquipPickerLayer";

class EquipPickerDidClickedCell {
 public:
  virtual ~EquipPickerDidClickedCell() = default;
  virtual void equipPickerDidClickedCell(EquipPickerLayer& picker, BagItemCell& cell) = 0;
};

// What one cell of the picker offers: an entry, the take-off choice, or nothing.
struct EquipPickSlot {
  BagItemPtr entry;
  bool uninstall = false;
};
// The cells of a picker from its entries in order and the worn item's id (0: none worn).
std::vector<EquipPickSlot> equipPickerSlots(const BagItemList& sorted, std::int64_t wornId, std::size_t cells = 9);
// Highest quality first, equal qualities by rising item id.
void sortEquipPickerEntries(BagItemList& entries);

class EquipPickerLayer : public AlertLayerBase {
 public:
  static constexpr int kColumns = 3;
  static constexpr int kRows = 3;
  static constexpr float kCell = 100.0f;
  static constexpr float kColumnGap = 5.0f;
  static constexpr float kRowGap = 8.0f;
  static constexpr float kPadding = 14.0f;
  static constexpr float kBesideGap = 20.0f;
  static constexpr const char* kBackground = "#alert_bg_block_20.png";

  static std::shared_ptr<EquipPickerLayer> create(const Value& params) { return makeView<EquipPickerLayer>(params); }
  explicit EquipPickerLayer(Value params) : params_(std::move(params)) {}
  const char* getDescription() const override { return "EquipPickerLayer"; }
  void init() override;

  void reloadData();
  // Puts the picker's own slot over a screen rectangle and the grid beside it.
  void setItemCellRect(const eng::Rect& rect);
  void cellOnClicked(BagItemCell& cell);
  // Hides at once, without the animation.
  void close() override;

  std::int64_t getPartId() const { return partId_; }
  const std::vector<std::shared_ptr<BagItemCell>>& getCellArr() const { return cellArr_; }
  const std::shared_ptr<EquipCell>& getEquipCell() const { return equipCell_; }
  const std::shared_ptr<eng::Node>& getGridNode() const { return gridNode_; }

 private:
  Value params_;
  std::int64_t partId_ = 0;
  std::vector<std::shared_ptr<BagItemCell>> cellArr_;
  std::shared_ptr<EquipCell> equipCell_;
  std::shared_ptr<eng::Node> gridNode_;
};

}  // namespace mj
