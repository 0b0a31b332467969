#pragma once
// A payment order from the native pay call to its final result. Its state (`OrderStatus`) only
// moves to an earlier stage number: call (3), submission (2), final (1).

#include <cstdint>
#include <memory>
#include <string>

#include "app/engineExt/ModelBase.h"
#include "app/models/bag/BagRecords.h"
#include "app/models/goods/GoodsData.h"

namespace mj {

class OrderData : public SchemaRecord<OrderData> {
 public:
  static constexpr std::string_view kClassName = "OrderData";
  static const Schema& schema();

  int getStatus() const { return static_cast<int>(status_.asInt(-1)); }
  void setStatus(int v) { status_ = v; }
  std::string getOrderId() const { return orderId_.asString(); }
  void setOrderId(std::string v) { orderId_ = std::move(v); }
  const GoodsDataPtr& getGoodsData() const { return goodsData_; }
  void setGoodsData(GoodsDataPtr v) { goodsData_ = std::move(v); }
  std::string getErrorMsg() const { return errMsg_.asString(); }
  void setErrorMsg(std::string v) { errMsg_ = std::move(v); }
  std::string getReason() const { return reason_.asString(); }
  void setReason(std::string v) { reason_ = std::move(v); }
  std::int64_t getPayType() const { return payType_.asInt(); }
  void setPayType(std::int64_t v) { payType_ = v; }
  double getPrice() const { return price_.asDouble(); }
  void setPrice(double v) { price_ = v; }
  std::int64_t getPollingCount() const { return pollingCount_.asInt(); }
  void setPollingCount(std::int64_t v) { pollingCount_ = v; }
  // The award of the order, or a new one of the goods' items.
  AwardDataPtr getAwardData() const;
  void setAwardData(AwardDataPtr v) { award_ = std::move(v); }
  const AwardDataPtr& getOwnAward() const { return award_; }
  const Value& getExtData() const { return extData_; }
  void setExtData(Value v) { extData_ = std::move(v); }
  std::string getPayname() const { return payname_.asString(); }
  void setPayname(std::string v) { payname_ = std::move(v); }
  std::string getErrCode() const { return errcode_.asString(); }
  void setErrCode(std::string v) { errcode_ = std::move(v); }
  const Value& getCouponItemData() const { return couponItemData_; }
  void setCouponItemData(Value v) { couponItemData_ = std::move(v); }
  const Value& getRebateItems() const { return rebateItems_; }
  void setRebateItems(Value v) { rebateItems_ = std::move(v); }
  const Value& getRebateBuff() const { return rebateBuff_; }
  void setRebateBuff(Value v) { rebateBuff_ = std::move(v); }

  // The order as the bus events carry it: its fields, the goods id and the award's lists.
  Value toTable() const override;
  // "[orderId:%s][%s][%s][%s][%s][%s]": order id, status, payname, error text, error code, reason.
  std::string tostring() const override;

 protected:
  void deriveMembers() override;

 private:
  Value status_, orderId_, goodsTable_, errMsg_, reason_, price_, payType_, pollingCount_, extData_, payname_, errcode_,
      items_, vipItems_, firstItems_, couponItemData_, rebateBuff_, rebateItems_;
  GoodsDataPtr goodsData_;
  AwardDataPtr award_;
};

using OrderDataPtr = std::shared_ptr<OrderData>;

}  // namespace mj
