#pragma once
// The ten VIP levels: points per level (`PlayerVipLevelConfig`), privileges and texts per level
// (`PlayerVipLevelBoxConfig`) and crown images (`PlayerVipCrownType`), joined into one record
// per level.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "app/configs/fromExcel/Problems.h"
#include "platform/value/Value.h"

namespace mj::excel {

class RowReader;

struct VipRecord {
  std::int64_t id = 0;  // the crown type (the joined crown row's id)
  std::int64_t level = 0;
  std::string icon;
  std::string floor;          // the crown's glow
  std::int64_t integral = 0;  // the player's points, set at run time
  std::int64_t maxIntegral = 0;
  std::string leftDesc;
  std::string rightDesc;
  std::string nicknameColor;  // RRGGBB without "#"
  std::int64_t shopGoldAddPer = 0;
  std::int64_t reliefGoldPer = 0;
  std::string desc;
};

class VipTable {
 public:
  static constexpr std::string_view kLevelModule = "PlayerVipLevelConfig";
  static constexpr std::string_view kBoxModule = "PlayerVipLevelBoxConfig";
  static constexpr std::string_view kCrownModule = "PlayerVipCrownType";

  static VipTable load();
  VipTable(const Value& levels, const Value& boxes, const Value& crowns);

  // The record of `level`; nothing for a level without a row (0 and 11 included).
  const VipRecord* byLevel(std::int64_t level) const;
  // The record a player of `level` is shown with: level 0 shows as level 1.
  const VipRecord* shownFor(std::int64_t level) const;
  // The first level whose shop bonus exceeds `percent`; nothing when none does.
  const VipRecord* nextShopBonusLevel(std::int64_t percent) const;
  // `amount` raised by `percent`, rounded to the nearest whole number.
  static std::int64_t raiseByPercent(std::int64_t amount, std::int64_t percent);
  const std::vector<VipRecord>& records() const { return records_; }
  const Problems& problems() const { return problems_; }

 private:
  std::vector<VipRecord> records_;
  Problems problems_;
};

}  // namespace mj::excel
