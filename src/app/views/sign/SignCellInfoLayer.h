#pragma once
// SignCellInfoLayer: the item card that opens beside a touched item icon (rewards of the sign-in
// wheel, mails, VIP packages, gift packages, the treasure chest ...). It shows the icon, the name
// in its quality's colour, the facts (validity, use level, equipment, quantity), the description,
// the equipment skill, the sale price and the caller's note. It changes no data.
//
// Built from {data = {id, count}, bottomStr = note}; without an item id nothing is built and the
// layer takes no touches. No alert id, no dimmer, no opening animation. The frame (430 wide, its
// height the content's plus 82) takes the touches that begin on it; any other touch closes the
// card and still reaches what lies below, so touching another icon opens that one's card.
//
// close(): the target's itemDetailDidClickedClose when it has one (it then owns the card),
// otherwise the card hides at once. setItemCellRect places the card beside a rectangle in screen
// coordinates (the side with more room, the right one on a tie), its bottom at the rectangle's
// bottom but its top at least 22 points below the screen's top.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/uikit/AlertFrameNode.h"
#include "app/uikit/AlertLayerBase.h"
#include "platform/value/Value.h"

namespace mj {

class ItemData;
class SignCellInfoLayer;

// The card's view path, under which the screens that show items open it.
inline constexpr const char* kSignCellInfoView = "sign.SignCellInfoLayer";

// The report of a target that keeps the card itself (an item preview).
class ItemDetailDidClickedClose {
 public:
  virtual ~ItemDetailDidClickedClose() = default;
  virtual void itemDetailDidClickedClose(SignCellInfoLayer& card) = 0;
};

// The texts of an item's card, from its configuration row (none: an unknown item), its count and
// the player's level (none before the profile is known: every positive use level is out of reach).
struct ItemCardTexts {
  std::string name;
  std::vector<std::string> facts;  // one rich-text line each
  std::string detail;
  std::string skill;  // empty: no skill line
  std::string price;  // empty: not for sale
};
ItemCardTexts itemCardTexts(const ItemData* config, std::int64_t count, std::optional<std::int64_t> playerLevel);

struct ItemRecord;
// Opens the card of `item` on the current controller's alert stack beside `icon` as drawn (its
// lower-left corner on the screen, its size times its scale); nothing without a controller.
std::shared_ptr<AlertLayerBase> showItemCardBeside(const eng::Node& icon, const ItemRecord& item);

class SignCellInfoLayer : public AlertLayerBase, public FrameNodeDidClickedClose {
 public:
  static constexpr float kWidth = 430.0f;
  static constexpr float kExtraHeight = 82.0f;
  static constexpr float kGap = 16.0f;
  static constexpr float kTopMargin = 22.0f;
  static constexpr const char* kPanel = "#alert_bg_block_05.png";
  static constexpr const char* kGoldIcon = "icon_item_middle_b_101.png";

  // {data = {id, count}, bottomStr}; a `rect` ({x, y, width, height} or [x, y, width, height])
  // is passed to setItemCellRect by the factory of the alert stack.
  static std::shared_ptr<SignCellInfoLayer> create(const Value& params) { return makeView<SignCellInfoLayer>(params); }
  explicit SignCellInfoLayer(Value params) : params_(std::move(params)) {}
  const char* getDescription() const override { return "SignCellInfoLayer"; }
  void init() override;

  void setItemCellRect(const eng::Rect& rect);
  // The rectangle of a {x, y, width, height} table or a list of the four; nothing otherwise.
  static std::optional<eng::Rect> rectOf(const Value& rect);

  void close() override;
  void frameNodeDidClickedClose(NodeBase& frame) override;
  // The card shows at once.
  void rootNodeShow(double duration, double delay = 0.0) override;

  const std::optional<std::int64_t>& getItemId() const { return itemId_; }
  std::int64_t getCount() const { return count_; }
  const std::shared_ptr<AlertFrameNode>& getFrameNode() const { return frameNode_; }
  const std::shared_ptr<eng::Node>& getBottomNode() const { return bottomNode_; }
  const ItemCardTexts& getTexts() const { return texts_; }

 private:
  Value params_;
  std::optional<std::int64_t> itemId_;
  std::int64_t count_ = 0;
  ItemCardTexts texts_;
  std::shared_ptr<AlertFrameNode> frameNode_;
  std::shared_ptr<eng::Node> bottomNode_;
};

}  // namespace mj
