#pragma once
// TipData: one hint of the loading screen.

#include <cstdint>
#include <string>
#include <string_view>

#include "app/engineExt/ModelBase.h"
#include "platform/value/Value.h"

namespace mj {

class TipData : public SchemaRecord<TipData> {
 public:
  static constexpr std::string_view kClassName = "TipData";
  static const Schema& schema() {
    static const Schema s =
        Schema(ModelBase::schema()).number("id", &TipData::id_, 0).text("content", &TipData::content_);
    return s;
  }

  std::int64_t getTipId() const { return id_.asInt(0); }
  // The hint's text; "" when it has none.
  std::string getContent() const { return content_.asString(); }

  Value toTable() const override { return Value::map({{"id", id_}, {"content", content_}}); }
  std::string tostring() const override { return toTable().toJson(); }

 private:
  Value id_;
  Value content_;
};

}  // namespace mj
