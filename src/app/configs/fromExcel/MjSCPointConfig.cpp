/*
 * Loads the pattern rows on the first call of rows() and keeps them for the rest of the run; row()
 * searches that same list, so its pointers stay valid.
 */
#include "app/configs/fromExcel/MjSCPointConfig.h"

#include "app/configs/fromExcel/ExcelTable.h"

namespace mj::MjSCPointConfig {
namespace {

std::vector<MjSCPointConfigRow> load() {
  std::vector<MjSCPointConfigRow> out;
  for (const Value& row : excel::table("MjSCPointConfig").items()) {
    MjSCPointConfigRow r;
    // A row the shared reader refuses is left out.
    if (!readPointTableRow(row, r, "MjSCPointConfig")) continue;
    r.gen = row["gen"].asInt32(0);
    out.push_back(std::move(r));
  }
  return out;
}

}  // namespace

const std::vector<MjSCPointConfigRow>& rows() {
  static const std::vector<MjSCPointConfigRow> all = load();
  return all;
}

const MjSCPointConfigRow* row(int id) {
  for (const auto& r : rows())
    if (r.id == id) return &r;
  return nullptr;
}

}  // namespace mj::MjSCPointConfig
