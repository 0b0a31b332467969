/*
 * Turns Value tables into the bag's records and some of them back into tables. Award, run-out, tab
 * and merge records bind table keys to members through a static schema, while bag entries and
 * coupons are built by data::create. Creation gives null when a table holds nothing usable, so
 * callers must test the pointer. Awards also derive item lists from their raw rows and ask the
 * item catalogue what kind an item is.
 */
#include "app/models/bag/BagRecords.h"

#include "app/GlobalMgr.h"
#include "app/models/item/ItemManager.h"

namespace mj {

// ---- AwardData

const Schema& AwardData::schema() {
  // Built on the first call and shared afterwards. It starts from a copy of the base schema, so
  // the inherited keys stay bound.
  static const Schema s = Schema(ModelBase::schema())
                              .number("id", &AwardData::id_, 0)
                              .table("items", &AwardData::items_)
                              .table("vipItems", &AwardData::vipItems_)
                              .table("firstItems", &AwardData::firstItems_);
  return s;
}

// One non-empty list among the three is enough: an empty "items" beside a "vipItems" with one row
// passes, three empty lists do not.
bool AwardData::hasRows(const Value& table) {
  if (!table.isMap()) return false;
  for (std::string_view key : {"items", "vipItems", "firstItems"}) {
    const Value& rows = table[key];
    if (rows.isList() && !rows.empty()) return true;
  }
  return false;
}

// Marks the first-gift rows in the caller's own table, so the caller sees "isFirstGift"
// afterwards. Rows that are not maps are left as they are.
std::shared_ptr<AwardData> AwardData::create(Value& table) {
  if (!hasRows(table)) return nullptr;
  if (table["firstItems"].isList()) {
    for (Value& row : table.slot("firstItems").mutableItems()) {
      if (row.isMap()) row.set("isFirstGift", true);
    }
  }
  return make(table);
}

std::shared_ptr<AwardData> AwardData::create(const Value& table) {
  Value copy = table;
  // The copy is not const, so this picks the overload that writes the marks; passing the const
  // table would call this function again without end.
  return create(copy);
}

void AwardData::deriveMembers() {
  // A missing or empty list becomes nullopt, not an empty list, and the readers below test for
  // that.
  const auto derive = [](const Value& rows) -> std::optional<ItemDataList> {
    if (!rows.isList() || rows.empty()) return std::nullopt;
    return itemDataListOf(rows);
  };
  itemDataArr_ = derive(items_);
  vipItemDataArr_ = derive(vipItems_);
  firstItemDataArr_ = derive(firstItems_);
}

ItemDataList AwardData::getNormalItemDataArr() const {
  // With both lists the normal items are copied, while the first-gift items are shared with this
  // record, as are the items when only one list exists. VIP items are not part of the result.
  if (itemDataArr_ && firstItemDataArr_) {
    ItemDataList out;
    for (const auto& item : *itemDataArr_) out.push_back(std::make_shared<ItemData>(*item));
    out.insert(out.end(), firstItemDataArr_->begin(), firstItemDataArr_->end());
    return out;
  }
  if (itemDataArr_) return *itemDataArr_;
  if (firstItemDataArr_) return *firstItemDataArr_;
  return {};
}

// Only the normal items are searched. The kind is asked of the catalogue entry, not of the award's
// own item, and an id the catalogue lacks is skipped. A false result is cached too, so a catalogue
// filled later does not change the answer.
bool AwardData::scan(std::optional<bool>& cache, bool (ItemData::*kind)() const) const {
  if (cache) return *cache;
  bool found = false;
  if (itemDataArr_) {
    ItemManager& items = gMgr().getItemManager();
    for (const auto& item : *itemDataArr_) {
      const auto entry = items.findItemConfig(item->getId());
      if (entry && ((*entry).*kind)()) {
        found = true;
        break;
      }
    }
  }
  cache = found;
  return found;
}

bool AwardData::hasHuafei() const { return scan(hasHuafei_, &ItemData::isHuafei); }
bool AwardData::hasReal() const { return scan(hasReal_, &ItemData::isReal); }

Value AwardData::toTable() const { return Value::map({{"items", items_}, {"vipItems", vipItems_}}); }

// ---- BagItemData

std::optional<std::int64_t> bidOf(const Value& v) {
  // Anything but a number means no bid, while the number 0 is a bid of its own. Comparing two
  // results therefore keeps an entry without a bid apart from one with bid 0.
  if (!v.isNumber()) return std::nullopt;
  return v.asInt();
}

std::shared_ptr<BagItemData> BagItemData::create(const Value& table) {
  auto record = data::create<BagItemData>(table);
  if (!record) return nullptr;
  return std::make_shared<BagItemData>(std::move(*record));
}

Value BagItemData::totable() const {
  Value out = Value::map({{"id", id}, {"count", count}});
  // Absent optionals leave their key out, so bidOf() reads the row back as having no bid.
  if (bid) out.set("bid", *bid);
  if (endTime) out.set("endTime", *endTime);
  return out;
}

// ---- ItemTimeOverData

const Schema& ItemTimeOverData::schema() {
  static const Schema s =
      Schema(ModelBase::schema()).number("id", &ItemTimeOverData::id_, 0).table("items", &ItemTimeOverData::items_);
  return s;
}

std::shared_ptr<ItemTimeOverData> ItemTimeOverData::create(const Value& table) {
  // An empty list gives null, so a record that exists has at least one row to show.
  if (!table.isMap() || !table["items"].isList() || table["items"].empty()) return nullptr;
  return make(table);
}

// ---- BagTabData

const Schema& BagTabData::schema() {
  static const Schema s = Schema(ModelBase::schema())
                              .number("tid", &BagTabData::tid_, 0)
                              .number("seq", &BagTabData::seq_, 0)
                              .text("name", &BagTabData::name_)
                              .table("typeList", &BagTabData::typeList_)
                              .text("image", &BagTabData::image_);
  return s;
}

bool BagTabData::listsType(std::int64_t type) const {
  for (const Value& t : typeList_.items()) {
    // Text entries are skipped without conversion: a typeList holding "5" as text does not list
    // type 5.
    if (t.isNumber() && t.asInt() == type) return true;
  }
  return false;
}

Value BagTabData::toTable() const {
  return Value::map({{"tid", tid_}, {"seq", seq_}, {"name", name_}, {"image", image_}});
}

// ---- MergeData

const Schema& MergeData::schema() {
  static const Schema s = Schema(ModelBase::schema())
                              .number("fragmentId", &MergeData::fragmentId_, 0)
                              .number("count", &MergeData::count_, 0)
                              .number("mergeId", &MergeData::mergeId_, 0)
                              .number("mergeCount", &MergeData::mergeCount_, 0);
  return s;
}

Value MergeData::toTable() const {
  return Value::map(
      {{"fragmentId", fragmentId_}, {"count", count_}, {"mergeId", mergeId_}, {"mergeCount", mergeCount_}});
}

// ---- CouponData

std::shared_ptr<CouponData> CouponData::create(const Value& table) {
  auto record = data::create<CouponData>(table);
  // A table that data::create rejects gives null instead of a coupon with default values.
  if (!record) return nullptr;
  return std::make_shared<CouponData>(*record);
}

}  // namespace mj
