/*
 * Finds a room's coefficient by scanning the typed room table by id, and logs the table's problems
 * when it is first built.
 */
#include "app/mahjong-zn/cadence/util_cadence_room.h"

#include "app/mahjong-zn/ZnEngine.h"
#include "app/mahjong-zn/ZnRoot.h"
#include "app/mahjong-zn/configs/ZnConfig.h"

namespace mj::zn {

const excel::AiRoomTable& util_cadence_room::rows() {
  // currentConfigSet() is read on the first lookup only, so this object keeps that set's table.
  if (!rows_) {
    rows_.emplace(engine_.config().module(currentConfigSet(), "zn_room_config"));
    excel::logProblems(rows_->problems());
  }
  return *rows_;
}

std::optional<double> util_cadence_room::getSettlePointK(std::int64_t roomId) {
  for (const auto& [id, c] : rows().rows()) {
    if (id == roomId) return c.winK;
  }
  return std::nullopt;
}

std::optional<double> util_cadence_room::getGoldPointK(std::int64_t roomId) {
  for (const auto& [id, c] : rows().rows()) {
    if (id == roomId) return c.goldK;
  }
  return std::nullopt;
}

}  // namespace mj::zn
