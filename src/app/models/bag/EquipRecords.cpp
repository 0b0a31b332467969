/*
 * Builds the schemas and the derived values of the equipment records. Each schema extends the base
 * record's schema and ties table keys to Value members, with the defaults used for them. EquipData
 * keeps its bag entry in step with the raw item, either by deriving it or by taking a given entry.
 * The equipment tables and schemas are built on first use and kept for the run, while image
 * addresses and frame names are computed on first read and cached in their record.
 */
#include "app/models/bag/EquipRecords.h"

#include "app/engineExt/ImageHelpers.h"

namespace mj {

// The load runs on the first call only; later callers get a reference to the same tables, valid
// until the program ends.
const excel::EquipTables& sharedEquipTables() {
  static const excel::EquipTables tables = excel::EquipTables::load();
  return tables;
}

const Schema& EquipPartData::schema() {
  static const Schema s = Schema(ModelBase::schema())
                              .number("id", &EquipPartData::id_, 0)
                              .number("type", &EquipPartData::type_, 0)
                              .text("name", &EquipPartData::name_)
                              .text("icon", &EquipPartData::icon_);
  return s;
}
Value EquipPartData::toTable() const {
  return Value::map({{"id", id_}, {"type", type_}, {"name", name_}, {"icon", icon_}});
}

const Schema& EquipData::schema() {
  // A part with nothing on it carries the number 0 as its item, not an empty table, which is what
  // deriveMembers and withEntry rely on.
  static const Schema s =
      Schema(ModelBase::schema()).number("partId", &EquipData::partId_, 0).table("item", &EquipData::item_, Value(0));
  return s;
}

// Anything but a map, such as the default 0, leaves no entry, so itemData_ must be checked for
// null before use.
void EquipData::deriveMembers() { itemData_ = item_.isMap() ? BagItemData::create(item_) : nullptr; }

std::shared_ptr<EquipData> EquipData::withEntry(std::int64_t partId, BagItemPtr entry) {
  auto equip = make(Value::map({{"partId", partId}, {"item", entry ? entry->totable() : Value(0)}}));
  // Puts the caller's own object in place of any entry derived from the table, so a later change
  // to its count shows here too, while item_ keeps the values written when the equipment was made.
  equip->itemData_ = std::move(entry);
  return equip;
}

// Nothing stands for an empty part, so callers need not treat an id of 0 as special.
std::optional<std::int64_t> EquipData::getItemId() const {
  if (!itemData_) return std::nullopt;
  return itemData_->id;
}

const Schema& EquipBuffData::schema() {
  static const Schema s = Schema(ModelBase::schema())
                              .number("id", &EquipBuffData::id_, 0)
                              .text("buffDetail", &EquipBuffData::buffDetail_)
                              .number("settleExpAddPer", &EquipBuffData::settleExpAddPer_, 0)
                              .number("settleWinGoldAddPer", &EquipBuffData::settleWinGoldAddPer_, 0)
                              .number("seatDiamondPer", &EquipBuffData::seatDiamondPer_, 0)
                              .number("drawWinPer", &EquipBuffData::drawWinPer_, 0)
                              .number("addMaxDoubleTimes", &EquipBuffData::addMaxDoubleTimes_, 0)
                              .boolean("enableShowWinHint", &EquipBuffData::enableShowWinHint_, false);
  return s;
}

const Schema& EquipEvaluationData::schema() {
  static const Schema s = Schema(ModelBase::schema())
                              .number("id", &EquipEvaluationData::id_, 0)
                              .number("evaluation", &EquipEvaluationData::evaluation_, 0);
  return s;
}

const Schema& DeskData::schema() {
  static const Schema s = Schema(ModelBase::schema())
                              .number("id", &DeskData::id_, 0)
                              .text("smallImage", &DeskData::smallImage_)
                              .text("bigImage", &DeskData::bigImage_);
  return s;
}
const std::string& DeskData::getSmallImageUrl() const {
  // The address is worked out once; the returned reference points into this record and must not
  // outlive it.
  if (!smallImageUrl_) smallImageUrl_ = NetImageUrl(getSmallImage());
  return *smallImageUrl_;
}
const std::string& DeskData::getBigImageUrl() const {
  if (!bigImageUrl_) bigImageUrl_ = NetImageUrl(getBigImage());
  return *bigImageUrl_;
}

const Schema& CardBackgroundData::schema() {
  static const Schema s = Schema(ModelBase::schema()).number("id", &CardBackgroundData::id_, 0);
  return s;
}
const std::string& CardBackgroundData::getFrameName() const {
  // For id 3 this gives "majiang_bg_%02d_3.png": plain joining leaves the "%02d" in the text and
  // adds the id without padding.
  if (!frameName_) frameName_ = "majiang_bg_%02d_" + std::to_string(getId()) + ".png";
  return *frameName_;
}

}  // namespace mj
