/*
 * Holds each record's fields as Values filled through a schema and turns them into plain types
 * only in the getters. The records offer no setters, so they are meant to be made from a table and
 * then read. EquipData also carries a shared bag entry beside its raw item, and DeskData and
 * CardBackgroundData cache texts built from their fields. What toTable writes differs by record:
 * some give every property, others little more than the id.
 */
#pragma once
// Equipment records: the parts (`EquipPartData`), one installed equipment (`EquipData`), the
// buff and charm of an equipment item (`EquipBuffData`, `EquipEvaluationData`), table cloths
// (`DeskData`) and card backs (`CardBackgroundData`); and the equipment tables they come from.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "app/configs/fromExcel/EquipTables.h"
#include "app/engineExt/ModelBase.h"
#include "app/models/bag/BagRecords.h"

namespace mj {

// The equipment tables of the run, read once.
const excel::EquipTables& sharedEquipTables();

// All four fields go back out through toTable, so a part can be rebuilt from its own table.
class EquipPartData : public SchemaRecord<EquipPartData> {
 public:
  static constexpr std::string_view kClassName = "EquipPartData";
  static const Schema& schema();
  std::int64_t getId() const { return id_.asInt(); }
  std::int64_t getType() const { return type_.asInt(); }
  std::string getName() const { return name_.asString(); }
  std::string getIcon() const { return icon_.asString(); }
  Value toTable() const override;
  std::string tostring() const override { return "<EquipPartData>"; }

 private:
  Value id_, type_, name_, icon_;
};

// Keeps the item in two forms: item_ is the raw value that toTable and tostring write, itemData_
// the typed entry that code reads. Both are set together when the equipment is made; a later
// change to the entry does not reach item_.
class EquipData : public SchemaRecord<EquipData> {
 public:
  static constexpr std::string_view kClassName = "EquipData";
  static const Schema& schema();
  // An equipment of `partId` whose item entry is `entry` itself.
  static std::shared_ptr<EquipData> withEntry(std::int64_t partId, BagItemPtr entry);

  std::int64_t getPartId() const { return partId_.asInt(); }
  // A map for an installed item, or the number 0 when the part is empty.
  const Value& getItem() const { return item_; }
  // Null when the part is empty. After withEntry this is the very object the caller passed, so
  // changes made through it are seen by its other holders.
  const BagItemPtr& getItemData() const { return itemData_; }
  std::optional<std::int64_t> getItemId() const;
  Value toTable() const override { return Value::map({{"partId", partId_}, {"item", item_}}); }
  // Prints the full table as JSON, unlike the other records here, which print only their class
  // name.
  std::string tostring() const override { return toTable().toJson(); }

 protected:
  // Fills itemData_ from item_; it depends on item_ having been read from the table first.
  void deriveMembers() override;

 private:
  Value partId_, item_;
  // Shared ownership keeps the entry alive here even after the list it came from has dropped it.
  BagItemPtr itemData_;
};

using EquipDataPtr = std::shared_ptr<EquipData>;

// The numeric effects default to 0 and the hint flag to false, so a row that leaves out a key
// simply has no such effect.
class EquipBuffData : public SchemaRecord<EquipBuffData> {
 public:
  static constexpr std::string_view kClassName = "EquipBuffData";
  static const Schema& schema();
  std::int64_t getId() const { return id_.asInt(); }
  std::string getBuffDetail() const { return buffDetail_.asString(); }
  std::int64_t getSettleExpAddPer() const { return settleExpAddPer_.asInt(); }
  std::int64_t getSettleWinGoldAddPer() const { return settleWinGoldAddPer_.asInt(); }
  std::int64_t getSeatDiamondPer() const { return seatDiamondPer_.asInt(); }
  std::int64_t getDrawWinPer() const { return drawWinPer_.asInt(); }
  std::int64_t getAddMaxDoubleTimes() const { return addMaxDoubleTimes_.asInt(); }
  bool getEnableShowWinHint() const { return enableShowWinHint_.asBool(); }
  // Takes the fields from the schema instead of naming them, so a field added to the schema needs
  // no change here.
  Value toTable() const override { return getProperties(); }
  std::string tostring() const override { return "<EquipBuffData>"; }

 private:
  Value id_, buffDetail_, settleExpAddPer_, settleWinGoldAddPer_, seatDiamondPer_, drawWinPer_, addMaxDoubleTimes_,
      enableShowWinHint_;
};

class EquipEvaluationData : public SchemaRecord<EquipEvaluationData> {
 public:
  static constexpr std::string_view kClassName = "EquipEvaluationData";
  static const Schema& schema();
  std::int64_t getId() const { return id_.asInt(); }
  std::int64_t getEvaluation() const { return evaluation_.asInt(); }
  Value toTable() const override { return getProperties(); }
  std::string tostring() const override { return "<EquipEvaluationData>"; }

 private:
  Value id_, evaluation_;
};

class DeskData : public SchemaRecord<DeskData> {
 public:
  static constexpr std::string_view kClassName = "DeskData";
  static const Schema& schema();
  std::int64_t getId() const { return id_.asInt(); }
  std::string getSmallImage() const { return smallImage_.asString(); }
  std::string getBigImage() const { return bigImage_.asString(); }
  const std::string& getSmallImageUrl() const;
  const std::string& getBigImageUrl() const;
  // Only the id is written; the image names are left out, so a record made from this table alone
  // would have no images.
  Value toTable() const override { return Value::map({{"id", id_}}); }
  std::string tostring() const override { return "<DeskData>"; }

 private:
  Value id_, smallImage_, bigImage_;
  // Mutable because the const getters fill them on first use. An absent value means not yet
  // computed, which differs from a computed empty text. Filling them takes no lock, so a record
  // should stay on one thread.
  mutable std::optional<std::string> smallImageUrl_, bigImageUrl_;
};

class CardBackgroundData : public SchemaRecord<CardBackgroundData> {
 public:
  static constexpr std::string_view kClassName = "CardBackgroundData";
  static const Schema& schema();
  std::int64_t getId() const { return id_.asInt(); }
  // "majiang_bg_%02d_<id>.png": the tile views fill the "%02d" with their background number.
  const std::string& getFrameName() const;
  Value toTable() const override { return Value::map({{"id", id_}}); }
  std::string tostring() const override { return "<CardBackgroundData>"; }

 private:
  Value id_;
  // Filled by the first getFrameName call and kept, since the id it is built from has no setter.
  mutable std::optional<std::string> frameName_;
};

}  // namespace mj
