#pragma once
// The pieces every purchase dialog shares: the online parameters that choose a dialog's
// purchase area, the statistics of a shown dialog and its clicks, the customer-service contact
// line that stands in for the pay buttons when no pay type is available, and the item strip of
// the goods' items with its badges.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/models/goods/GoodsData.h"
#include "app/models/item/ItemData.h"
#include "app/uikit/GridViewLayer.h"
#include "app/uikit/RZButton.h"
#include "platform/value/Value.h"

namespace mj::pay {

// The purchase views' own sheet, and the kit's sheet they also draw from.
inline constexpr const char* kPayAtlas = "texture/pay.plist";
inline constexpr const char* kPublicAtlas = "texture/public.plist";
// The light rounded plate under a row of the bean packages and the equipment skill line.
inline constexpr const char* kBlockPanel = "#pay_block_bg.png";
// Loads both through the current controller.
void loadPurchaseAtlases();

inline constexpr std::string_view kNoPayTypeText = "当前无可用的支付方式，请联系客服";
inline constexpr std::string_view kContactLabel = "联系客服";
inline constexpr std::string_view kCloseLabel = "关闭";

// ---- the online parameters of the purchase dialogs, read afresh on every call
struct PurchaseSettings {
  bool buttonMode = true;    // kConfigPayIsUseButtonMode: buttons, else the inline pay-type picker
  bool showIcons = true;     // kConfigPayIsShowIcon: the goods' items in an item strip
  std::string cancelTitle;   // kConfigPayCancelTitle (empty: no cancel button)
  std::string confirmTitle;  // kConfigPayConfirmTitle ("购   买")
  std::string serviceCall;   // kConfigServiceCall
};
PurchaseSettings purchaseSettings();

// ---- statistics
// The pay types as the reports list them.
Value payTypeList(const std::vector<std::int64_t>& types);
// What every purchase dialog reports with: its reason, goods, the pay manager's recommended pay
// type of the goods and whether the goods still has its first-purchase gift.
struct PurchaseReport {
  std::string reason;
  GoodsDataPtr goods;

  std::optional<std::int64_t> recommendedPayType() const;
  bool hasFirstGift() const;
  // stLEPayAlertShowed with the shown list (a list of the recommended type alone when empty).
  void showed(const std::vector<std::int64_t>& shown, const Value& extra = Value()) const;
  // stLEPayAlertButtonClicked: the pay type (the recommended one when none is given, unless
  // `recommendWhenNone` is false), the label and the shown list (a list of that pay type alone
  // when empty).
  void clicked(std::optional<std::int64_t> payType, const Value& label, const std::vector<std::int64_t>& shown,
               bool recommendWhenNone = true) const;
};

// ---- the contact line
// "当前无可用的支付方式，请联系客服" (size 18) over the service number, centred and underlined
// by a one-point line, as one button `width` wide and 70 high that grows to 1.06 while pressed.
std::shared_ptr<RZButton> newContactButton(float width, eng::Color3B colour = {64, 24, 0});

// ---- the item strip
inline constexpr float kStripCell = 108.0f;
inline constexpr float kStripHeight = 123.0f;
struct StripLayout {
  float width = 0.0f;
  float gap = 0.0f;
  float leftPadding = 10.0f;
  bool scrolls = false;
  bool operator==(const StripLayout&) const = default;
};
// For n cells within the width limit W: 90 apart in a strip just wide enough when
// n x 198 + 20 < W; else stretched to fill W when n x 158 + 20 < W; else 50 apart with a left
// margin of -25, W wide, scrolling.
StripLayout stripLayout(int count, float widthLimit);
// A one-row grid laid out by stripLayout, asking `source` for its cells; not built yet (the
// caller adds it, then reloads it).
std::shared_ptr<GridViewLayer> newItemStrip(int count, float widthLimit);

// Which badge a strip cell may carry, tested in this order.
struct StripBadges {
  bool gift = true;                     // "public_icon_pay_song.png" on gift items
  bool first = true;                    // "public_icon_pay_scs.png" on first-purchase gifts
  bool rebate = true;                   // a red tag with the store's rebate title, or "返利", on rebate gifts
  std::optional<double> rebateValue{};  // the value the title is asked for (none: the current)
};
// An item cell of the strip: the item with its count at 0.9 of its 120 points, with at most one
// badge; an item of the buff type (5) shows instead as the icon of the trigger package the goods
// is sold for (an empty cell without one).
std::shared_ptr<eng::Node> newStripCell(const ItemDataPtr& item, const GoodsData& goods, const StripBadges& badges);
// The red tag: "#public_redpoint_1.png" 36 high, 13 points either side of a white size-20 text.
std::shared_ptr<eng::Node> newCellRedFlag(const std::string& text);

// The item type of buffs, shown as their package's icon.
inline constexpr std::int64_t kBuffItemType = 5;
// The configured type of an item (0 without configuration).
std::int64_t itemTypeOf(std::int64_t itemId);

// ---- VIP
// The badge frame of a VIP level: its record's icon, else the VIP sheet's "icon_vip_<level>.png".
std::string vipBadgeFrame(std::int64_t level);
// The pedestal frame of a VIP level, empty when its record names none.
std::string vipFloorFrame(std::int64_t level);

// ---- small helpers
// A rich-text label.
std::shared_ptr<eng::Node> newRichText(const std::string& markup, float fontSize, float maxWidth,
                                       const std::string& alignment = "居中", eng::Color3B colour = {64, 24, 0},
                                       float lineSpace = 1.0f);
// A plain text label.
std::shared_ptr<eng::Node> newText(const std::string& text, float fontSize, eng::Color3B colour = {64, 24, 0});

}  // namespace mj::pay
