/*
 * Turns the item, item type, quality, bag tab and coupon rows into lookup tables, and works out
 * item texts and coupon prices from them. Each constructor skips rows it cannot use and notes why;
 * each load() feeds it the shared rows and logs those notes. The item catalogue has a longer path:
 * merge() picks shipped or stored rows, updateItemConfig() folds in server rows, and
 * attachEquipment() then fills the fields that come from the equipment tables. Its records, source
 * rows and id index share positions and have to change together.
 */
#include "app/configs/fromExcel/ItemTables.h"

#include <algorithm>
#include <cstdio>

#include "app/configs/fromExcel/EquipTables.h"
#include "app/configs/fromExcel/ExcelTable.h"
#include "app/configs/fromExcel/RowReader.h"

namespace mj::excel {
namespace {

constexpr std::int64_t kRedPacketType = 4;
constexpr std::int64_t kCouponType = 74;

// Fills only what the row itself carries; the part, charm and buff fields keep their defaults
// until attachEquipment() runs.
bool readItemRow(RowReader& r, ItemRow& it) {
  it.id = r.integer("id");
  it.type = r.integer("type");
  it.name = r.text("name");
  it.detail = r.textOr("detail", "");
  it.qa = r.integerOr("qa", 0);
  it.level = r.integerOr("level", 0);
  it.vipLimit = r.integerOr("vipLimit", 0);
  it.price = r.integerOr("price", 0);
  it.enableSale = r.booleanOr("enableSale", false);
  it.enableHe = r.booleanOr("enableHe", false);
  it.enableBatchHe = r.booleanOr("enableBatchHe", false);
  it.enableEquip = r.booleanOr("enableEquip", false);
  it.enableUse = r.booleanOr("enableUse", false);
  it.enableBatchUse = r.booleanOr("enableBatchUse", false);
  // Unlike the other flags, this one is true when the row leaves it out.
  it.enableComposite = r.booleanOr("enableComposite", true);
  it.hasLastDate = r.booleanOr("hasLastDate", false);
  it.termOfValidity = r.integerOr("termOfValidity", 0);
  it.seq = r.integerOr("seq", 0);
  it.ver = r.integerOr("ver", 0);
  // The image values are read and discarded, as ItemRow has no field for them; they live on in the
  // source row.
  for (const char* image : {"icon", "middleIcon", "smallIcon", "signIcon"}) r.textOr(image, "");
  return r.ok();
}

// Fen as yuan without trailing zeros: 150 -> "1.5", 100 -> "1".
std::string fenAsYuan(std::int64_t fen) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.2f", static_cast<double>(fen) / 100.0);
  // Two decimals are always printed, so stripping zeros stops at the point at the latest and
  // cannot eat into the whole part: 1000 becomes "10.00", then "10.", then "10".
  std::string s = buf;
  while (s.back() == '0') s.pop_back();
  if (s.back() == '.') s.pop_back();
  return s;
}

}  // namespace

// The order of the tests matters. Type is checked before name, and the counted currencies come
// before hasLastDate, so a currency shows its amount even if that flag is set. For a red packet
// the count is an amount in fen.
std::string ItemRow::nameWithCount(std::int64_t count) const {
  if (type == kRedPacketType) return "金额: " + fenAsYuan(count) + "元";
  if (type == kCouponType) return name;
  if (name == "金币" || name == "钻石" || name == "经验" || name == "金豆") return std::to_string(count) + name;
  if (hasLastDate) return name + std::to_string(count) + "天";
  return name + "x" + std::to_string(count);
}

ItemCatalogue ItemCatalogue::load() {
  ItemCatalogue c(table(kModule));
  logProblems(c.problems());
  return c;
}

ItemCatalogue::ItemCatalogue(const Value& rows) { take(rows, kModule); }

void ItemCatalogue::take(const Value& rows, std::string_view module) {
  forEachRow(module, rows, problems_, [&](RowReader& r, std::size_t n) {
    ItemRow it;
    if (!readItemRow(r, it)) return;
    // The first row with an id wins; a later one is reported and dropped.
    if (byId_.contains(it.id)) {
      r.problem("item " + std::to_string(it.id) + " appears twice");
      return;
    }
    // The size before the push is the position the item will take, and sourceRows_ receives its
    // row at the same position.
    byId_[it.id] = items_.size();
    items_.push_back(std::move(it));
    sourceRows_.push_back(rows.at(n - 1));
  });
}

ItemCatalogue ItemCatalogue::merge(const Value& shippedRows, const Value& storedRows, bool* replacedStored) {
  ItemCatalogue shipped(shippedRows);
  ItemCatalogue stored;
  stored.take(storedRows, "item file");
  // Stored rows stay only when they are strictly newer than the shipped ones.
  const bool replace = stored.items_.empty() || stored.getItemConfigVer() <= shipped.getItemConfigVer();
  if (replacedStored) *replacedStored = replace;
  // Binding a reference avoids copying either catalogue; the move on return is needed for the same
  // reason.
  ItemCatalogue& chosen = replace ? shipped : stored;
  logProblems(chosen.problems_);
  return std::move(chosen);
}

// Rows are applied one by one, so a bad row is skipped while the others still count, and a batch
// may hold an id twice: ver 3 followed by ver 4 ends at 4. Problems are only logged here and do
// not join problems(). Records added or replaced lose or lack their equipment fields until
// attachEquipment() runs again.
bool ItemCatalogue::updateItemConfig(const Value& serverRows) {
  bool changed = false;
  Problems problems;
  forEachRow("server item rows", serverRows, problems, [&](RowReader& r, std::size_t n) {
    ItemRow it;
    if (!readItemRow(r, it)) return;
    const Value& source = serverRows.at(n - 1);
    auto found = byId_.find(it.id);
    if (found == byId_.end()) {
      byId_[it.id] = items_.size();
      items_.push_back(std::move(it));
      sourceRows_.push_back(source);
      changed = true;
    } else if (it.ver > items_[found->second].ver) {
      items_[found->second] = std::move(it);
      sourceRows_[found->second] = source;
      changed = true;
    }
  });
  logProblems(problems);
  return changed;
}

// Each field is set on every run, to its empty value when nothing matches, so repeated calls leave
// no stale data. The part is looked up by item type, the charm and buff by item id.
void ItemCatalogue::attachEquipment(const EquipTables& equip) {
  for (auto& it : items_) {
    const EquipPartRow* part = equip.parts().partOfType(it.type);
    it.partId = part ? part->id : 0;
    it.partName = part ? part->name : "";
    it.evaluation = equip.evaluations().charmOf(it.id);
    const EquipBuffRow* buff = equip.buffs().find(it.id);
    // An absent value means the item has no buff row, which differs from a buff row whose text is
    // empty.
    it.buffDetail = buff ? std::optional<std::string>(buff->buffDetail) : std::nullopt;
  }
}

const ItemRow* ItemCatalogue::getItemConfigDataWithId(std::int64_t id) const {
  auto it = byId_.find(id);
  return it == byId_.end() ? nullptr : &items_[it->second];
}

// Starts from 0, so an empty catalogue and one whose rows omit ver both give 0.
std::int64_t ItemCatalogue::getItemConfigVer() const {
  std::int64_t ver = 0;
  for (const auto& it : items_) ver = std::max(ver, it.ver);
  return ver;
}

Value ItemCatalogue::toRows() const { return Value(Value::List(sourceRows_.begin(), sourceRows_.end())); }

ItemTypeTable ItemTypeTable::load() {
  ItemTypeTable t(table(kModule));
  logProblems(t.problems());
  return t;
}

ItemTypeTable::ItemTypeTable(const Value& rows) {
  forEachRow(kModule, rows, problems_, [&](RowReader& r, std::size_t) {
    const auto id = r.integer("id");
    auto name = r.text("name");
    if (!r.ok()) return;
    if (names_.contains(id)) {
      r.problem("item type " + std::to_string(id) + " appears twice");
      return;
    }
    names_[id] = std::move(name);
  });
}

// The pointer refers to the string inside the map and is valid while this table lives; null marks
// an unknown type.
const std::string* ItemTypeTable::nameOf(std::int64_t type) const {
  auto it = names_.find(type);
  return it == names_.end() ? nullptr : &it->second;
}

namespace {
// A quality colour is six hex digits exactly; "#" forms are not this table's.
std::optional<Rgb> sixDigits(const std::string& text) {
  // The length test comes before parsing, so "#ff8800" with its seven characters is refused, as is
  // the empty text used when the column is absent.
  if (text.size() != 6) return std::nullopt;
  return parseRgb(text);
}
}  // namespace

std::optional<Rgb> QualityRow::frameColor() const { return sixDigits(color); }
std::optional<Rgb> QualityRow::textColor() const { return sixDigits(fontColor); }

QualityTable QualityTable::load() {
  QualityTable t(table(kModule));
  logProblems(t.problems());
  return t;
}

QualityTable::QualityTable(const Value& rows) {
  forEachRow(kModule, rows, problems_, [&](RowReader& r, std::size_t) {
    QualityRow q;
    q.id = r.integer("id");
    q.name = r.text("name");
    q.color = r.textOr("color", "");
    q.fontColor = r.textOr("fontColor", "");
    if (!r.ok()) return;
    // The lookup scans the rows accepted so far, so the first row of an id is the one kept.
    if (getItemQualityDataWithId(q.id)) {
      r.problem("quality " + std::to_string(q.id) + " appears twice");
      return;
    }
    rows_.push_back(std::move(q));
  });
}

const QualityRow* QualityTable::getItemQualityDataWithId(std::int64_t qa) const {
  for (const auto& q : rows_) {
    if (q.id == qa) return &q;
  }
  return nullptr;
}

bool BagTabRow::lists(std::int64_t itemType) const {
  return std::find(typeList.begin(), typeList.end(), itemType) != typeList.end();
}

BagTabTable BagTabTable::load() {
  // This is the shared table itself, not a copy, so the new row order is visible to later readers
  // of it.
  Value& shared = mutableTable(kModule);
  sortRowsBySeq(shared);
  BagTabTable t(shared);
  logProblems(t.problems());
  return t;
}

BagTabTable::BagTabTable(const Value& rows) {
  forEachRow(kModule, rows, problems_, [&](RowReader& r, std::size_t) {
    BagTabRow t;
    t.tid = r.integer("tid");
    t.seq = r.integer("seq");
    t.name = r.text("name");
    t.image = r.textOr("image", "");
    t.typeList = r.integers("typeList");
    if (!r.ok()) return;
    if (getTabDataWithId(t.tid)) {
      r.problem("tab " + std::to_string(t.tid) + " appears twice");
      return;
    }
    tabs_.push_back(std::move(t));
  });
  // Sorted here too, so tabs are in order even when the rows did not come through load(). Tabs
  // with equal seq keep their row order.
  std::stable_sort(tabs_.begin(), tabs_.end(), [](const BagTabRow& a, const BagTabRow& b) { return a.seq < b.seq; });
}

const BagTabRow* BagTabTable::getTabDataWithId(std::int64_t tid) const {
  for (const auto& t : tabs_) {
    if (t.tid == tid) return &t;
  }
  return nullptr;
}

CouponTable CouponTable::load() {
  CouponTable t(table(kModule));
  logProblems(t.problems());
  return t;
}

CouponTable::CouponTable(const Value& rows) {
  forEachRow(kModule, rows, problems_, [&](RowReader& r, std::size_t) {
    CouponRow c;
    c.itemId = r.integer("itemId");
    c.deductible = r.integer("deductible");
    c.limit = r.integer("limit");
    if (!r.ok()) return;
    // A coupon must never take a price it applies to down to nothing.
    if (c.deductible <= 0 || c.limit < c.deductible) r.problem("`deductible` must be above 0 and at most `limit`");
    if (byItem_.contains(c.itemId)) r.problem("coupon " + std::to_string(c.itemId) + " appears twice");
    if (r.ok()) byItem_[c.itemId] = c;
  });
}

const CouponRow* CouponTable::getCouponDataWithId(std::int64_t itemId) const {
  auto it = byItem_.find(itemId);
  return it == byItem_.end() ? nullptr : &it->second;
}

// Gives 0 for an item that is not a coupon; accepted rows have a deductible above 0, so the two
// cases cannot be confused.
std::int64_t CouponTable::getCouponDeductible(std::int64_t itemId) const {
  const CouponRow* c = getCouponDataWithId(itemId);
  return c ? c->deductible : 0;
}

std::optional<std::size_t> CouponTable::bestCouponFor(std::span<const BagCoupon> bag, std::int64_t priceFen) const {
  std::optional<std::size_t> best;
  std::int64_t bestDeductible = 0;
  for (std::size_t i = 0; i < bag.size(); ++i) {
    const CouponRow* c = getCouponDataWithId(bag[i].itemId);
    if (!c || !c->appliesTo(priceFen)) continue;
    // For a price above all limits and a bag of 300 ending at 20, 500 ending at 30 and 500 ending
    // at 10, best moves from index 0 to 1 to 2. If deductible and end time are both equal, the
    // earlier index stays. The test of best comes first because it is dereferenced in the last
    // comparison.
    if (!best || c->deductible > bestDeductible ||
        (c->deductible == bestDeductible && bag[i].endTime < bag[*best].endTime)) {
      best = i;
      bestDeductible = c->deductible;
    }
  }
  return best;
}

// Works on bare amounts and does not look at limit, so it checks the result itself: 501 less 500
// gives 1, while 500 less 500 gives nothing.
std::optional<std::int64_t> CouponTable::paidPrice(std::int64_t priceFen, std::int64_t deductible) {
  const std::int64_t paid = priceFen - deductible;
  if (paid <= 0) return std::nullopt;
  return paid;
}

// Integer division drops any part of a yuan, so 550 fen is shown as 5.
std::string CouponTable::buttonLabel(std::int64_t deductible) { return "减" + std::to_string(deductible / 100) + "元"; }

}  // namespace mj::excel
