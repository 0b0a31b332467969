/*
 * Keeps one welfare day as raw Value members that the schema fills by name, and converts them to
 * plain types only when a getter is called. Export goes the other way: tostring() serialises
 * toTable(), which collects the schema's properties.
 */
#pragma once
// UserWelfareData: one day of the login welfare activity. `status` is a day state of IdConfig.h
// (kCanReceive 0, kReceived 1, kOverdue 2, kNotReceive 3), -1 while none is known.

#include <cstdint>
#include <string>
#include <string_view>

#include "app/engineExt/ModelBase.h"
#include "platform/value/Value.h"

namespace mj {

class UserWelfareData : public SchemaRecord<UserWelfareData> {
 public:
  static constexpr std::string_view kClassName = "UserWelfareData";
  static const Schema& schema();

  std::int64_t getId() const { return id_.asInt(); }
  std::int64_t getDay() const { return day_.asInt(); }
  std::string getTitle() const { return title_.asString(); }
  std::string getTitleImg() const { return titleImg_.asString(); }
  std::string getItemsDesc() const { return itemsDesc_.asString(); }
  std::string getRepresentDesc() const { return representDesc_.asString(); }
  // Returned by reference into this record, so the caller must copy the value if it is to outlive
  // the record.
  const Value& getRepresentItem() const { return representItem_; }
  const Value& getItems() const { return items_; }
  std::string getValueDesc() const { return valueDesc_.asString(); }
  // Passes -1 as the fallback, the same "not known" value that the schema sets.
  int getStatus() const { return status_.asInt32(-1); }
  void setStatus(int status) { status_ = status; }

  Value toTable() const override { return getProperties(); }
  std::string tostring() const override { return toTable().toJson(); }

 private:
  Value id_;
  Value day_;
  Value title_;
  Value titleImg_;
  Value itemsDesc_;
  Value representDesc_;
  Value representItem_;
  Value items_;
  Value valueDesc_;
  Value status_;
};

}  // namespace mj
