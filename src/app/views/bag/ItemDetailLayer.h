#pragma once
// ItemDetailLayer: the popup that describes one bag entry beside the touched cell (or equipment
// slot) and offers at most two of the actions the item allows (sell, merge, wear or take off,
// use one or all, exchange, use a coupon, go to a table or the ranked match).
//
// Built complete from {data = {id, count, bid, endTime}} and never refreshed: a validity or a
// level shown stays as it was computed. Without an item id nothing is built. The popup has no
// dimmer and keeps no touch: a touch that none of its buttons takes closes it and still reaches
// what lies below, so touching another grid cell opens that cell's detail. The back key does
// not close it.
//
// Every button reports to the target through itemDetailDidClicked with its action; a target
// without that report (or a click within a second of the previous accepted one, shared by all
// buttons) hides the popup or is ignored. close() asks the target's itemDetailDidClickedClose
// when it has one, else the popup hides at once.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/models/bag/BagRecords.h"
#include "app/uikit/AlertFrameNode.h"
#include "app/uikit/AlertLayerBase.h"
#include "app/views/sign/SignCellInfoLayer.h"
#include "platform/value/Value.h"

namespace mj {

class ItemData;
class ItemDetailLayer;
class RZButton;

// The popup's view path; its alert id is AlertId::kItemDetail.
inline constexpr const char* kItemDetailView = "bag.ItemDetailLayer";

// One per button, in the order the buttons are offered.
enum class ItemDetailAction {
  kSale,
  kMerge,
  kUninstall,
  kInstall,
  kUse,
  kBatchUse,
  kExchangeHuafei,
  kExchangeReal,
  kCoupon,
  kHongBaoKa,
  kGoSeat,
  kGoRankMatch,
};

// The target's answer to a button.
class ItemDetailDidClicked {
 public:
  virtual ~ItemDetailDidClicked() = default;
  virtual void itemDetailDidClicked(ItemDetailLayer& popup, ItemDetailAction action) = 0;
};
// A target that keeps the popup itself (an item preview) closes it.
class ItemDetailLayerDidClickedClose {
 public:
  virtual ~ItemDetailLayerDidClickedClose() = default;
  virtual void itemDetailDidClickedClose(ItemDetailLayer& popup) = 0;
};

// Item kinds by type that have buttons of their own.
inline constexpr std::int64_t kRedPacketType = 4;
inline constexpr std::int64_t kHuafeiCardType = 73;
inline constexpr std::int64_t kCouponType = 74;
inline constexpr std::int64_t kHongBaoKaType = 75;
inline constexpr std::int64_t kRealGoodsType = 100;
inline constexpr std::int64_t kDoubleCardType = 200;
inline constexpr std::int64_t kNoLossCardType = 201;
inline constexpr std::int64_t kTrophyBonusType = 202;

// What the popup reads besides the entry and its configuration.
struct ItemDetailContext {
  std::int64_t now = 0;  // server seconds
  std::int64_t playerLevel = 0;
  std::int64_t vipLevel = 0;
  bool worn = false;
  bool seatPropsOpen = false;
  bool rankMatchButtonShown = false;
};

struct ItemDetailTexts {
  std::string name;
  std::string remainDays;         // "(剩余%d天)" after the name of a day item without a term
  std::vector<std::string> info;  // rich-text lines beside the icon
  std::string detail;
  std::string skill;  // empty: no skill box
  std::string price;  // empty: not for sale
};
ItemDetailTexts itemDetailTexts(const ItemData* config, const BagItemData& entry, const ItemDetailContext& context);

struct ItemDetailButton {
  ItemDetailAction action = ItemDetailAction::kSale;
  std::string title;
  bool green = false;
  bool operator==(const ItemDetailButton&) const = default;
};
// Every button the item allows, in order; the popup shows the first two.
std::vector<ItemDetailButton> itemDetailButtons(const ItemData* config, const BagItemData& entry,
                                                const ItemDetailContext& context);

class ItemDetailLayer : public AlertLayerBase, public FrameNodeDidClickedClose {
 public:
  static constexpr float kWidth = itemcard::kWidth;
  static constexpr float kGap = itemcard::kGap;
  static constexpr float kTopRoom = 44.0f;  // kept free at the top of the screen
  static constexpr float kButtonScale = 0.86f;
  static constexpr float kButtonSpread = 90.0f;
  static constexpr double kClickPause = 1.0;
  static constexpr const char* kWornBadge = "#public_icon_status_2_yzb.png";
  static constexpr const char* kSkillPanel = "#alert_bg_block_05.png";

  static std::shared_ptr<ItemDetailLayer> create(const Value& params) { return makeView<ItemDetailLayer>(params); }
  explicit ItemDetailLayer(Value params) : params_(std::move(params)) {}
  const char* getDescription() const override { return "ItemDetailLayer"; }
  void init() override;

  // Beside a screen rectangle (lower-left corner, size as drawn), on the side with more room.
  void setItemCellRect(const eng::Rect& rect);
  void buttonOnClicked(ItemDetailAction action);
  void close() override;
  void frameNodeDidClickedClose(NodeBase& frame) override;
  void rootNodeShow(double duration, double delay = 0.0) override;

  const std::shared_ptr<BagItemData>& getData() const { return data_; }
  const std::optional<std::int64_t>& getDidInstallPartId() const { return didInstallPartId_; }
  const ItemDetailTexts& getTexts() const { return texts_; }
  // The buttons shown, at most two, with their actions.
  const std::vector<std::pair<ItemDetailAction, std::shared_ptr<RZButton>>>& getButtons() const { return buttons_; }
  std::shared_ptr<RZButton> getButton(ItemDetailAction action) const;
  const std::shared_ptr<AlertFrameNode>& getFrameNode() const { return frameNode_; }
  const std::shared_ptr<eng::Node>& getBottomNode() const { return bottomNode_; }

 private:
  Value params_;
  std::shared_ptr<BagItemData> data_;
  std::optional<std::int64_t> didInstallPartId_;
  ItemDetailTexts texts_;
  bool clickPaused_ = false;
  std::vector<std::pair<ItemDetailAction, std::shared_ptr<RZButton>>> buttons_;
  std::shared_ptr<AlertFrameNode> frameNode_;
  std::shared_ptr<eng::Node> bottomNode_;
};

}  // namespace mj
