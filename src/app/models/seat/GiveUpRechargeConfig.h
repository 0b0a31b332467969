#pragma once
// The quick recharge offered to a player who runs out of gold in a room of the RaVarav variants:
// one row per room {roomId, gid}, gid naming the goods of the recharge. Read by the robots'
// out-of-gold decision and the table screen's recharge dialog.

#include <cstdint>
#include <string_view>
#include <vector>

#include "app/configs/fromExcel/RowReader.h"
#include "platform/value/Value.h"

namespace mj {

class GiveUpRechargeConfig {
 public:
  static constexpr std::string_view kModule = "GiveUpRechargeConfig";
  struct Row {
    std::int64_t roomId = 0;
    std::int64_t gid = 0;
  };

  // The shipped table, read once.
  static const GiveUpRechargeConfig& shipped();
  explicit GiveUpRechargeConfig(const Value& rows);

  // The goods of the first row of the room; 0 when the room has none.
  std::int64_t getGoodsId(std::int64_t roomId) const;
  const std::vector<Row>& rows() const { return rows_; }
  const excel::Problems& problems() const { return problems_; }

 private:
  std::vector<Row> rows_;
  excel::Problems problems_;
};

}  // namespace mj
