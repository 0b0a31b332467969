#pragma once
// ItemTimeOverAlertLayer: the expiry notice, a standard message dialog with a scrolling row of
// the time-limited items that ran out since the last check; one link of the home screen's
// start-up chain. Its buttons and close go to its target as a standard message dialog's do (the
// controller: left opens the bag, right hides, close continues the chain on the home screen).
//
// Parameters {info, data}: `info` the alert row kItemTimeOver (absent fields: "温馨提示",
// "报告主人，以下装备剩余的天数不多了。", no buttons, no close control, neither back key nor outside
// tap, 420 high), `data` the expired items {items = [{id, count}]}.
//
// Layout, 652 wide: the message (size 23, unwrapped) centred with its top 85 below the frame's
// top; the buttons 30 above the bottom, 155 either side of the middle (a lone one in the middle);
// the items, highest configuration `seq` first (no configuration counts lowest), in a strip
// 572 x 180 centred 125 above the bottom, one 130 x 180 cell each: the item node with its count
// and below it the item's name (size 20, the quality's colour, fitted into 165). The strip
// bounces only when its cells are wider than it; cells that fit stand centred.

#include <memory>
#include <vector>

#include "app/uikit/ItemNode.h"
#include "app/uikit/NormalAlertLayer.h"

namespace eng {
class Label;
class ScrollView;
}  // namespace eng

namespace mj {

class ItemTimeOverAlertLayer : public NormalAlertLayer {
 public:
  static constexpr float kWidth = 652.0f;
  static constexpr float kDefaultHeight = 420.0f;
  static constexpr float kStripWidth = 572.0f;
  static constexpr float kStripHeight = 180.0f;
  static constexpr float kCellWidth = 130.0f;

  static std::shared_ptr<ItemTimeOverAlertLayer> create(const Value& params) {
    return makeView<ItemTimeOverAlertLayer>(params);
  }
  explicit ItemTimeOverAlertLayer(const Value& params);
  const char* getDescription() const override { return "ItemTimeOverAlertLayer"; }
  void init() override;

  struct Cell {
    std::shared_ptr<eng::Node> node;
    std::shared_ptr<ItemNode> item;
    std::shared_ptr<eng::Label> name;  // none without a configuration row
  };
  const std::vector<Cell>& getCells() const { return cells_; }
  // Nothing when there are no items.
  const std::shared_ptr<eng::ScrollView>& getItemStrip() const { return strip_; }
  const std::shared_ptr<eng::Label>& getMessageText() const { return message_; }

 private:
  void buildStrip();

  Value items_;
  std::shared_ptr<eng::Label> message_;
  std::shared_ptr<eng::ScrollView> strip_;
  std::vector<Cell> cells_;
};

}  // namespace mj
