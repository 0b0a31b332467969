/*
 * Converts between the Value tables that carry pay arguments and the goods, order and coupon
 * objects, and works out prices in fen and yuan text. Goods travel as a bare id and are looked up
 * again in the goods manager.
 */
#include "app/views/pay/PayDialogArgs.h"

#include <cmath>
#include <cstdio>

#include "app/GlobalMgr.h"
#include "app/models/goods/GoodsManager.h"

namespace mj::pay {

GoodsDataPtr goodsFromArgs(const Value& args, std::string_view key) {
  // A numeric id directly under key wins over the one nested in goodsData.
  const Value& id = args[key].isNumber() ? args[key] : args["goodsData"]["id"];
  if (!id.isNumber()) return nullptr;
  return gMgr().getGoodsManager().getGoodsWithId(id.asInt());
}

Value goodsArg(const GoodsDataPtr& goods) { return goods ? Value(goods->getId()) : Value(); }

Value orderArg(const OrderData& order) {
  Value table = order.toTable();
  // The order's table keeps its reward under "award"; the record reads the three lists flat.
  const Value award = table["award"];
  // A list absent from award leaves the table's own entry untouched.
  for (const char* key : {"items", "vipItems", "firstItems"}) {
    if (award[key].isList()) table.set(key, award[key]);
  }
  table.erase("award");
  return table;
}

OrderDataPtr orderFromArgs(const Value& table) {
  if (!table.isMap()) return nullptr;
  auto order = OrderData::make(table);
  if (table["goodsId"].isNumber())
    order->setGoodsData(gMgr().getGoodsManager().getGoodsWithId(table["goodsId"].asInt()));
  return order;
}

BagItemPtr couponFromValue(const Value& table) {
  if (!table.isMap() || !table["id"].isNumber()) return nullptr;
  return BagItemData::create(table);
}

std::int64_t priceFen(const GoodsData& goods) {
  const double rmb = goods.getRmb();
  // Rounding matters: 0.29 * 100.0 is slightly below 29 in binary, so truncation would give 28.
  return rmb > 0 ? std::llround(rmb * 100.0) : 0;
}

std::string yuanText(double fen) {
  char buf[64];
  // %.14g drops trailing zeros: 1250 fen gives "12.5", 600 gives "6".
  std::snprintf(buf, sizeof buf, "%.14g", fen / 100.0);
  std::string text = buf;
  if (text == "-0") text = "0";
  return text;
}

std::string textOf(const Value& table, std::string_view key, std::string_view fallback) {
  const Value& v = table[key];
  // A number is not converted; it yields the fallback.
  return v.isString() ? v.str() : std::string(fallback);
}

}  // namespace mj::pay
