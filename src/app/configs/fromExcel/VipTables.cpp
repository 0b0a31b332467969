/*
 * Joins the level, box and crown tables into one record per VIP level and answers lookups over the
 * result. The box and crown rows are checked first, so their problems are reported once per row
 * however often they are joined. Then each level row takes the first box row of its level and the
 * first crown row which that box row names. The lookups scan the records in level-table order and
 * return pointers into this table's own storage, valid only while it lives.
 */
#include "app/configs/fromExcel/VipTables.h"

#include <cmath>

#include "app/configs/fromExcel/ExcelTable.h"
#include "app/configs/fromExcel/RowReader.h"
#include "app/configs/fromExcel/TableText.h"

namespace mj::excel {

VipTable VipTable::load() {
  VipTable t(table(kLevelModule), table(kBoxModule), table(kCrownModule));
  logProblems(t.problems());
  return t;
}

VipTable::VipTable(const Value& levels, const Value& boxes, const Value& crowns) {
  // Checks the columns of the box and crown rows once; the join below reads them by name.
  forEachRow(kBoxModule, boxes, problems_, [&](RowReader& r, std::size_t) {
    r.integer("level");
    r.textOr("leftDesc", "");
    r.textOr("rightDesc", "");
    // The fallbacks given in these checks are not stored: the records below take their values from
    // the raw rows.
    if (!parseRgb(r.textOr("nicknameColor", "FFFFFF"))) r.problem("`nicknameColor` is not six hex digits");
    r.integerOr("reliefGoldPer", 0);
    r.integerOr("shopGoldAddPer", 0);
    r.integer("vipCrownTypeId");
  });
  forEachRow(kCrownModule, crowns, problems_, [&](RowReader& r, std::size_t) {
    r.integer("id");
    r.text("icon");
    r.textOr("floor", "");
  });
  auto firstWith = [](const Value& rows, std::string_view column, std::int64_t v) -> const Value* {
    for (const auto& row : rows.items()) {
      if (row[column].isInt() && row[column].asInt() == v) return &row;
    }
    return nullptr;
  };
  forEachRow(kLevelModule, levels, problems_, [&](RowReader& r, std::size_t) {
    const auto level = r.integer("level");
    const auto point = r.integer("point");
    if (!r.ok()) return;
    // Searches the records built so far, so the first row of a level wins and a repeat is only
    // reported.
    if (byLevel(level)) {
      r.problem("level " + std::to_string(level) + " appears twice");
      return;
    }
    // The joined row: the level row, the box row laid over it, then the crown row.
    Value joined = Value::map();
    joined.set("level", level);
    joined.set("point", point);
    if (const Value* box = firstWith(boxes, "level", level)) {
      for (const auto& [k, v] : box->entries()) joined.set(k, v);
      if (const Value* crown = firstWith(crowns, "id", (*box)["vipCrownTypeId"].asInt())) {
        for (const auto& [k, v] : crown->entries()) joined.set(k, v);
      }
    }
    VipRecord rec;
    // The crown row is laid last, so its `id` replaces one from the box row.
    rec.id = joined["id"].asInt();
    rec.level = level;
    rec.icon = joined["icon"].asString();
    rec.floor = joined["floor"].asString();
    rec.maxIntegral = point;
    rec.leftDesc = joined["leftDesc"].asString();
    rec.rightDesc = joined["rightDesc"].asString();
    rec.nicknameColor = joined["nicknameColor"].asString();
    rec.shopGoldAddPer = joined["shopGoldAddPer"].asInt();
    rec.reliefGoldPer = joined["reliefGoldPer"].asInt();
    records_.push_back(std::move(rec));
  });
}

const VipRecord* VipTable::byLevel(std::int64_t level) const {
  for (const auto& r : records_) {
    if (r.level == level) return &r;
  }
  return nullptr;
}

const VipRecord* VipTable::shownFor(std::int64_t level) const { return byLevel(level == 0 ? 1 : level); }

const VipRecord* VipTable::nextShopBonusLevel(std::int64_t percent) const {
  // Finds the first match in table order: with bonuses 0, 5, 10 and `percent` 5, the comparison is
  // strict and 10 is chosen.
  for (const auto& r : records_) {
    if (r.shopGoldAddPer > percent) return &r;
  }
  return nullptr;
}

std::int64_t VipTable::raiseByPercent(std::int64_t amount, std::int64_t percent) {
  // Halves round away from zero: 50 raised by 5 percent is 5250 / 100 = 52.5, which gives 53.
  return std::llround(static_cast<double>(amount) * static_cast<double>(100 + percent) / 100.0);
}

}  // namespace mj::excel
