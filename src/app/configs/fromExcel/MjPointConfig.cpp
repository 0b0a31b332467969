/*
 * Loads the point table once and offers it in two forms: full rows for display and lookup, and a
 * compact `Values` indexed by id. `values` is built from `rows`, so its first call also loads the
 * table if needed, and both stay unchanged afterwards.
 */
#include "app/configs/fromExcel/MjPointConfig.h"

#include <cstdio>

#include "app/configs/fromExcel/ExcelTable.h"

namespace mj::MjPointConfig {
namespace {

std::vector<int> intList(const Value& v) {
  std::vector<int> out;
  for (const Value& x : v.items())
    if (x.isInt()) out.push_back(x.asInt32());
  return out;
}

std::vector<MjPointConfigRow> load() {
  std::vector<MjPointConfigRow> out;
  for (const Value& row : excel::table("MjPointConfig").items()) {
    MjPointConfigRow r;
    if (!readPointTableRow(row, r, "MjPointConfig")) continue;
    r.help = row["help"].asString();
    r.isTwo = row["isTwo"].asBool(false);
    r.mutex = intList(row["mutex"]);
    const Value& demo = row["demo"];
    // Only a map counts as a demo; `hasDemo` tells a row without one from an empty demo.
    if (demo.isMap()) {
      r.hasDemo = true;
      r.demo.hand = intList(demo["hand"]);
      for (const Value& meld : demo["pair"].items())
        r.demo.pair.push_back({meld["action"].asInt32(), intList(meld["cards"])});
    }
    out.push_back(std::move(r));
  }
  return out;
}

Values buildValues() {
  Values v;
  for (const auto& r : rows()) {
    // Ids index the arrays directly, so others are left out. `present` separates a missing id from
    // a row worth 0 points.
    if (r.id < 1 || r.id > kMaxId) continue;
    const auto id = static_cast<std::size_t>(r.id);
    v.present.set(id);
    v.point[id] = r.point;
    // Exclusions go one way: 5 listing 8 marks 8 under 5, not 5 under 8.
    for (int m : r.mutex)
      if (m >= 1 && m <= kMaxId) v.mutex[id].set(static_cast<std::size_t>(m));
  }
  return v;
}

}  // namespace

const std::vector<MjPointConfigRow>& rows() {
  static const std::vector<MjPointConfigRow> all = load();
  return all;
}

const MjPointConfigRow* row(int id) {
  for (const auto& r : rows())
    if (r.id == id) return &r;
  return nullptr;
}

const Values& values() {
  static const Values v = buildValues();
  return v;
}

}  // namespace mj::MjPointConfig
