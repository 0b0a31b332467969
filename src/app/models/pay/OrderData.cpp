/*
 * Maps an order's named properties onto its fields through a schema and builds the goods and award
 * objects from them. Code that needs the award goes through getAwardData, which puts the order's
 * own award before one made from the goods. toTable relies on the same choice, so an exported
 * order and a direct reader see the same items.
 */
#include "app/models/pay/OrderData.h"

namespace mj {

// Built once, at the first call. The -1 for a missing status is also the fallback of getStatus.
// toTable asks for fields by these keys, so a renamed key must change there too.
const Schema& OrderData::schema() {
  static const Schema s = Schema(ModelBase::schema())
                              .number("status", &OrderData::status_, -1)
                              .text("orderId", &OrderData::orderId_)
                              .table("goodsData", &OrderData::goodsTable_)
                              .text("errMsg", &OrderData::errMsg_)
                              .text("reason", &OrderData::reason_)
                              .number("price", &OrderData::price_, 0)
                              .number("payType", &OrderData::payType_, 0)
                              .number("pollingCount", &OrderData::pollingCount_, 0)
                              .table("extData", &OrderData::extData_)
                              .text("payname", &OrderData::payname_)
                              .text("errcode", &OrderData::errcode_)
                              .table("items", &OrderData::items_)
                              .table("vipItems", &OrderData::vipItems_)
                              .table("firstItems", &OrderData::firstItems_)
                              .table("couponItemData", &OrderData::couponItemData_)
                              .number("rebateBuff", &OrderData::rebateBuff_)
                              .table("rebateItems", &OrderData::rebateItems_);
  return s;
}

void OrderData::deriveMembers() {
  if (goodsTable_.isMap()) goodsData_ = GoodsData::make(goodsTable_);
  // Assigned on each call, even when all three lists are missing, so it replaces an award set
  // earlier through setAwardData.
  award_ = AwardData::create(Value::map({{"items", items_}, {"vipItems", vipItems_}, {"firstItems", firstItems_}}));
}

AwardDataPtr OrderData::getAwardData() const {
  if (award_) return award_;
  if (goodsData_) return AwardData::create(Value::map({{"items", goodsData_->getItems()}}));
  return nullptr;
}

Value OrderData::toTable() const {
  Value t = getProperties({"status", "orderId", "errMsg", "reason", "price", "payType", "payname", "errcode",
                           "couponItemData", "rebateBuff", "rebateItems", "extData"});
  // Without a goods object the table has no goodsId at all, so a receiver must allow for its
  // absence.
  if (goodsData_) t.set("goodsId", goodsData_->getId());
  if (const auto award = getAwardData()) t.set("award", award->getProperties({"items", "vipItems", "firstItems"}));
  return t;
}

std::string OrderData::tostring() const {
  return "[orderId:" + getOrderId() + "][" + std::to_string(getStatus()) + "][" + getPayname() + "][" + getErrorMsg() +
         "][" + getErrCode() + "][" + getReason() + "]";
}

}  // namespace mj
