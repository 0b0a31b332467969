/*
 * Overwrites a player's draw weights in place with the robot or the human set, the same five
 * numbers in both rows, and fixes the level for robots only.
 */
#include "app/mahjong-zn/zn/base/ZnSmartPlay.h"

#include <array>
#include <string_view>

namespace mj::zn {

void chargeProtectZnParams(Value& znParams, bool robot) {
  if (!znParams.isMap()) return;
  constexpr std::array<std::string_view, 5> kColumns = {"bestDrawWeight", "goodDrawWeight", "normalDrawWeight",
                                                        "badDrawWeight", "randomDrawWeight"};
  constexpr std::array<int, 5> kRobot = {0, 0, 50, 50, 0};
  constexpr std::array<int, 5> kHuman = {30, 50, 20, 0, 0};
  const auto& weights = robot ? kRobot : kHuman;
  if (robot) znParams.set("level", 4);
  for (std::string_view rowKey : {"normalKPlayer", "tingKPlayer"}) {
    Value& row = znParams.slot(rowKey);
    if (!row.isMap()) row = Value::map();
    // Columns and weights pair by position; a row that was already a map keeps its other entries.
    for (std::size_t i = 0; i < kColumns.size(); ++i) row.set(kColumns[i], weights[i]);
  }
}

}  // namespace mj::zn
