/*
 * Loads the table of rooms and recharge goods once and answers lookups from it with a linear
 * search in row order.
 */
#include "app/models/seat/GiveUpRechargeConfig.h"

#include "app/configs/fromExcel/ExcelTable.h"

namespace mj {

const GiveUpRechargeConfig& GiveUpRechargeConfig::shipped() {
  static const GiveUpRechargeConfig config = [] {
    GiveUpRechargeConfig c(excel::table(kModule));
    excel::logProblems(c.problems());
    return c;
  }();
  return config;
}

GiveUpRechargeConfig::GiveUpRechargeConfig(const Value& rows) {
  excel::forEachRow(kModule, rows, problems_, [&](excel::RowReader& r, std::size_t) {
    Row row;
    row.roomId = r.integer("roomId");
    row.gid = r.integer("gid");
    // A row whose fields did not read well is left out, so rows_ holds complete rows only.
    if (r.ok()) rows_.push_back(row);
  });
}

std::int64_t GiveUpRechargeConfig::getGoodsId(std::int64_t roomId) const {
  for (const Row& row : rows_) {
    if (row.roomId == roomId) return row.gid;
  }
  return 0;
}

}  // namespace mj
