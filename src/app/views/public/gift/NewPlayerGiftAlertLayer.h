#pragma once
// NewPlayerGiftAlertLayer: the welcome gift of a new player: a message, the gift's items in a
// strip and up to two buttons, texts from the alert row kNewPlayerGift (online) or
// kSingleNewPlayerGift (the offline starter gift of 3000 beans, shown by the offline room list
// until it is taken). It decides nothing: its buttons and close go to its target as a standard
// message dialog's do (alertDidClickedLeft / Right / Close; without the answer it hides); the
// controller grants the offline gift on the left button from the award kept on the dialog as
// `awardData`.
//
// Parameters {info, data}: `info` the alert row (absent fields: no title, the message
// "欢迎您的来临!", centred, no buttons, no close control, neither back key nor outside tap,
// height 458), `data` the award {items = [{id, count}]}.
//
// Layout, 618 wide: the frame with title and close control; the message as rich text 550 wide,
// line spacing 10, from 75 below the top; the buttons 30 above the bottom, 155 either side of the
// middle (a lone one in the middle); the items 120 above the bottom in a strip 550 x 152, one
// cell 104 wide per item (the item node with its count at 0.8), centred as a group when they fit
// and scrolling, with a scroll bar, when they do not. An outside tap closes it whenever the row
// allows outside closing, also while it scales in.

#include <memory>
#include <vector>

#include "app/uikit/ItemNode.h"
#include "app/uikit/NormalAlertLayer.h"

namespace eng {
class ScrollView;
}  // namespace eng

namespace mj {

class ScrollBar;
class UiRichLabel;

class NewPlayerGiftAlertLayer : public NormalAlertLayer {
 public:
  static constexpr float kWidth = 618.0f;
  static constexpr float kDefaultHeight = 458.0f;
  static constexpr float kStripWidth = 550.0f;
  static constexpr float kStripHeight = 152.0f;
  static constexpr float kCellWidth = 104.0f;
  static constexpr const char* kScrollBar = "particle/particle_search_china_glow.png";

  static std::shared_ptr<NewPlayerGiftAlertLayer> create(const Value& params) {
    return makeView<NewPlayerGiftAlertLayer>(params);
  }
  explicit NewPlayerGiftAlertLayer(const Value& params);
  const char* getDescription() const override { return "NewPlayerGiftAlertLayer"; }
  void init() override;

  const std::shared_ptr<UiRichLabel>& getMessageRichLabel() const { return message_; }
  // Nothing when the award has no items.
  const std::shared_ptr<eng::ScrollView>& getItemStrip() const { return strip_; }
  const std::vector<std::shared_ptr<ItemNode>>& getItemNodes() const { return items_; }
  // Nothing while the items fit the strip.
  const std::shared_ptr<ScrollBar>& getScrollBar() const { return scrollBar_; }

 private:
  void buildStrip();

  Value award_;
  std::shared_ptr<UiRichLabel> message_;
  std::shared_ptr<eng::ScrollView> strip_;
  std::vector<std::shared_ptr<ItemNode>> items_;
  std::shared_ptr<ScrollBar> scrollBar_;
};

}  // namespace mj
