/*
 * Keeps the three fields of a settings tab as dynamic values, bound by name to a schema that
 * extends the base model's.
 */
#pragma once
// SettingTabData: one tab of the settings dialog (id, order number, title).

#include <cstdint>
#include <string>
#include <string_view>

#include "app/engineExt/ModelBase.h"
#include "platform/value/Value.h"

namespace mj {

class SettingTabData : public SchemaRecord<SettingTabData> {
 public:
  static constexpr std::string_view kClassName = "SettingTabData";
  static const Schema& schema() {
    // Built on the first call and then shared by all instances, so the field list must not depend
    // on a particular tab.
    static const Schema s = Schema(ModelBase::schema())
                                .number("tid", &SettingTabData::tid_, 0)
                                .number("seq", &SettingTabData::seq_, 0)
                                .text("name", &SettingTabData::name_);
    return s;
  }

  std::int64_t getTId() const { return tid_.asInt(0); }
  void setTId(std::int64_t tid) { tid_ = tid; }
  std::int64_t getSeq() const { return seq_.asInt(0); }
  void setSeq(std::int64_t seq) { seq_ = seq; }
  std::string getName() const { return name_.asString(); }
  void setName(std::string name) { name_ = std::move(name); }

  // Passes the stored values on directly instead of going through the getters, so their
  // conversions and the 0 defaults do not apply here.
  Value toTable() const override { return Value::map({{"tid", tid_}, {"seq", seq_}, {"name", name_}}); }
  std::string tostring() const override { return "<SettingTabData>"; }

 private:
  Value tid_;
  Value seq_;
  Value name_;
};

}  // namespace mj
