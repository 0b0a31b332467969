/*
 * Holds two plain records whose fields are `Value` members, tied by a static schema to a key name,
 * a type and, for numbers and flags, a default. Getters read a typed value out of the member (the
 * bubble is handed over raw) and setters overwrite the member directly. Both schemas start from
 * the ModelBase one, so the base's fields come along with those added here.
 */
#pragma once
// Records of the shop: one shop row (`StoreData`: a goods in a tab or sub-tab) and one tab or
// sub-tab (`StoreTabData`, with its red point and bubble).

#include <cstdint>
#include <string>

#include "app/engineExt/ModelBase.h"

namespace mj {

class StoreData : public SchemaRecord<StoreData> {
 public:
  static constexpr std::string_view kClassName = "StoreData";
  // Built on the first call and shared by all records afterwards. A new field needs both a `Value`
  // member and a row here, as the row is what ties the key name to the member.
  static const Schema& schema() {
    static const Schema s = Schema(ModelBase::schema())
                                .number("id", &StoreData::id_, 0)
                                .number("tid", &StoreData::tid_, 0)
                                .number("seq", &StoreData::seq_, 0)
                                .number("subTid", &StoreData::subTid_, 0);
    return s;
  }
  std::int64_t getId() const { return id_.asInt(); }
  std::int64_t getTId() const { return tid_.asInt(); }
  std::int64_t getSeq() const { return seq_.asInt(); }
  std::int64_t getSubTId() const { return subTid_.asInt(); }
  void setTId(std::int64_t v) { tid_ = v; }
  void setSeq(std::int64_t v) { seq_ = v; }
  void setSubTId(std::int64_t v) { subTid_ = v; }
  // The keys are listed by hand, so a field added to the schema does not appear here by itself;
  // `subTid` is read through its getter only.
  Value toTable() const override { return Value::map({{"id", id_}, {"tid", tid_}, {"seq", seq_}}); }
  std::string tostring() const override { return "<StoreData>"; }

 private:
  Value id_, tid_, seq_, subTid_;
};

class StoreTabData : public SchemaRecord<StoreTabData> {
 public:
  static constexpr std::string_view kClassName = "StoreTabData";
  static const Schema& schema() {
    // The text fields have no default, unlike the numbers and flags, so the schema gives no
    // fallback for a tab that comes without them.
    static const Schema s = Schema(ModelBase::schema())
                                .number("tid", &StoreTabData::tid_, 0)
                                .number("seq", &StoreTabData::seq_, 0)
                                .text("name", &StoreTabData::name_)
                                .text("image", &StoreTabData::image_)
                                .boolean("hasSubTab", &StoreTabData::hasSubTab_, false)
                                .boolean("hasRedPoint", &StoreTabData::hasRedPoint_, false)
                                .number("redPointNum", &StoreTabData::redPointNum_, 0)
                                .text("redBubble", &StoreTabData::redBubble_);
    return s;
  }
  std::int64_t getTId() const { return tid_.asInt(); }
  void setTId(std::int64_t v) { tid_ = v; }
  std::int64_t getSeq() const { return seq_.asInt(); }
  std::string getName() const { return name_.asString(); }
  std::string getImage() const { return image_.asString(); }
  bool getHasSubTab() const { return hasSubTab_.asBool(); }
  bool getHasRedPoint() const { return hasRedPoint_.asBool(); }
  void setHasRedPoint(bool v) { hasRedPoint_ = v; }
  std::int64_t getRedPointNum() const { return redPointNum_.asInt(); }
  void setRedPointNum(std::int64_t v) { redPointNum_ = v; }
  // The raw `Value` lets a caller tell an absent bubble from an empty text. The reference points
  // at the member, so it must not be kept longer than the record.
  const Value& getRedBubble() const { return redBubble_; }
  void setRedBubble(Value v) { redBubble_ = std::move(v); }
  Value toTable() const override { return getProperties(); }
  std::string tostring() const override { return "<StoreTabData>"; }

 private:
  Value tid_, seq_, name_, image_, hasSubTab_, hasRedPoint_, redPointNum_, redBubble_;
};

}  // namespace mj
