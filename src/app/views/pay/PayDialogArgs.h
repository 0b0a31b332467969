#pragma once
// What the purchase dialogs are opened with.
//
// The alert stack builds every dialog from a table (AlertRootLayer::registerDialog and
// registerView take factories of a Value), so the purchase records travel in tables written and
// read here, in one place:
//   goods    their id under "goodsId" (the goods manager hands out one shared record per id, so
//            a package mark set on the goods survives the trip);
//   an order its own table (orderArg): the order's fields, the goods id, the coupon and the
//            reward lists;
//   a coupon the bag entry's table {id, count, bid, endTime}.
// Money stays in whole fen up to the point where a text shows it.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "app/models/bag/BagRecords.h"
#include "app/models/goods/GoodsData.h"
#include "app/models/pay/OrderData.h"
#include "platform/value/Value.h"

namespace mj::pay {

// The paths of the purchase views that have no dialog id of their own.
inline constexpr const char* kGoodsBuyAlertView = "GoodsBuyAlertLayer";
inline constexpr const char* kPayTypePickerView = "PayTypePickerLayer";
inline constexpr const char* kPackageAlertView = "PackageAlertLayer";
inline constexpr const char* kCertificationView = "CertificationAlertLayer";

// The reason a dialog answers with when it was opened without one.
inline constexpr std::string_view kUnknownReason = "UNKNOWN";

// The goods of `args[key]` (an id), else of "goodsData" (a goods table with its "id"); nothing for
// a missing id or one the goods table lacks.
GoodsDataPtr goodsFromArgs(const Value& args, std::string_view key = "goodsId");
// The id of the goods, or absent without goods.
Value goodsArg(const GoodsDataPtr& goods);

// The order as a table that orderFromArgs reads back.
Value orderArg(const OrderData& order);
// An order from its table (absent or not a map: nothing); its goods from the table's goodsId.
OrderDataPtr orderFromArgs(const Value& table);

// A bag entry of a coupon from its table; nothing for anything else.
BagItemPtr couponFromValue(const Value& table);

// The goods' yuan price in whole fen (0 without a price).
std::int64_t priceFen(const GoodsData& goods);
// An amount of fen written in yuan: at most 14 significant digits, no trailing zeros, no
// decimal point when whole (540 -> "5.4", 600 -> "6").
std::string yuanText(double fen);

// A text field of a table, or `fallback` when it is missing or no text.
std::string textOf(const Value& table, std::string_view key, std::string_view fallback = {});

}  // namespace mj::pay
