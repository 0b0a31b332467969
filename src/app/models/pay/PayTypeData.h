/*
 * Holds one pay type as Value fields bound to schema names and hands them out through typed
 * getters and setters. toTable() writes the same five fields back, and tostring() is the JSON text
 * of that table. The image addresses are worked out from the icon fields on demand and kept beside
 * them.
 */
#pragma once
// One pay type (SMS, Alipay, WeChat, the channel's own, the debug types) with its name, icons
// and the percent of the price paid with it.

#include <cstdint>
#include <optional>
#include <string>

#include "app/engineExt/ImageHelpers.h"
#include "app/engineExt/ModelBase.h"

namespace mj {

class PayTypeData : public SchemaRecord<PayTypeData> {
 public:
  static constexpr std::string_view kClassName = "PayTypeData";
  static const Schema& schema() {
    static const Schema s = Schema(ModelBase::schema())
                                .number("id", &PayTypeData::id_, 0)
                                .text("name", &PayTypeData::name_)
                                .text("icon", &PayTypeData::icon_)
                                .text("smallIcon", &PayTypeData::smallIcon_)
                                .number("discount", &PayTypeData::discount_, 100);
    return s;
  }
  std::int64_t getId() const { return id_.asInt(); }
  std::string getName() const { return name_.asString(); }
  void setName(std::string v) { name_ = std::move(v); }
  std::string getIcon() const { return icon_.asString(); }
  void setIcon(std::string v) { icon_ = std::move(v); }
  std::string getSmallIcon() const { return smallIcon_.asString(); }
  void setSmallIcon(std::string v) { smallIcon_ = std::move(v); }
  // The fallback repeats the schema's 100, so a value without a number counts as the full price.
  std::int64_t getDiscount() const { return discount_.asInt(100); }
  void setDiscount(std::int64_t v) { discount_ = v; }
  // Built on the first call from the icon held at that moment and then kept, so the icon has to be
  // set before the first call.
  const std::string& getIconUrl() const {
    if (!iconUrl_) iconUrl_ = NetImageUrl(getIcon(), "");
    return *iconUrl_;
  }
  const std::string& getSmallIconUrl() const {
    if (!smallIconUrl_) smallIconUrl_ = NetImageUrl(getSmallIcon(), "");
    return *smallIconUrl_;
  }
  Value toTable() const override {
    return Value::map(
        {{"id", id_}, {"name", name_}, {"icon", icon_}, {"smallIcon", smallIcon_}, {"discount", discount_}});
  }
  std::string tostring() const override { return toTable().toJson(); }

 private:
  Value id_, name_, icon_, smallIcon_, discount_;
  // Mutable because const getters fill them; an unset optional means not worked out yet, which an
  // empty text could not tell.
  mutable std::optional<std::string> iconUrl_, smallIconUrl_;
};

}  // namespace mj
