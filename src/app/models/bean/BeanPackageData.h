/*
 * Holds one offer as Values bound to table keys by a schema, with typed getters and setters over
 * them, so it can be filled from a table or field by field. Counts are whole numbers, while the
 * price and bean amounts are read as doubles. The table it writes covers only part of the fields.
 */
#pragma once
// One bean package offer, built by the gift package manager from its bean package table and the
// goods, and shown by the bean package dialogs.

#include <cstdint>
#include <string>

#include "app/engineExt/ModelBase.h"

namespace mj {

class BeanPackageData : public SchemaRecord<BeanPackageData> {
 public:
  static constexpr std::string_view kClassName = "BeanPackageData";
  static const Schema& schema() {
    // Number fields start at 0, so an offer whose keys were not supplied reads as zero price,
    // beans and counts.
    static const Schema s = Schema(ModelBase::schema())
                                .number("gid", &BeanPackageData::gid_, 0)
                                .text("icon", &BeanPackageData::icon_)
                                .text("rebateImg", &BeanPackageData::rebateImg_)
                                .number("maxBuyCount", &BeanPackageData::maxBuyCount_, 0)
                                .number("buyCount", &BeanPackageData::buyCount_, 0)
                                .text("info", &BeanPackageData::info_)
                                .number("price", &BeanPackageData::price_, 0)
                                .number("bean", &BeanPackageData::bean_, 0)
                                .number("giftBean", &BeanPackageData::giftBean_, 0);
    return s;
  }
  std::int64_t getGid() const { return gid_.asInt(); }
  void setGid(std::int64_t v) { gid_ = v; }
  std::string getIcon() const { return icon_.asString(); }
  void setIcon(std::string v) { icon_ = std::move(v); }
  std::string getRebateImg() const { return rebateImg_.asString(); }
  void setRebateImg(std::string v) { rebateImg_ = std::move(v); }
  std::int64_t getMaxBuyCount() const { return maxBuyCount_.asInt(); }
  void setMaxBuyCount(std::int64_t v) { maxBuyCount_ = v; }
  std::int64_t getBuyCount() const { return buyCount_.asInt(); }
  void setBuyCount(std::int64_t v) { buyCount_ = v; }
  std::string getInfo() const { return info_.asString(); }
  void setInfo(std::string v) { info_ = std::move(v); }
  // Read as a double so that a fraction in the price survives; asInt, used for the counts, would
  // give a whole number.
  double getPrice() const { return price_.asDouble(); }
  void setPrice(double v) { price_ = v; }
  double getBean() const { return bean_.asDouble(); }
  void setBean(double v) { bean_ = v; }
  double getGiftBean() const { return giftBean_.asDouble(); }
  void setGiftBean(double v) { giftBean_ = v; }
  // Leaves out buyCount, price, bean and giftBean. An offer rebuilt from this table would have
  // these four at 0, so they must be set again.
  Value toTable() const override { return getProperties({"gid", "icon", "rebateImg", "maxBuyCount", "info"}); }

 private:
  Value gid_, icon_, rebateImg_, maxBuyCount_, buyCount_, info_, price_, bean_, giftBean_;
};

}  // namespace mj
