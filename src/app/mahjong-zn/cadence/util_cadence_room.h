#pragma once
// Room coefficients of the cadence ("zn_room_config"): per room, `winK` turns a hand's gold
// change into points and `goldK` turns held gold into points. The rows are the shipped room
// table of the computer players, read by its typed reader.

#include <cstdint>
#include <optional>

#include "app/configs/fromExcel/AiTables.h"

namespace mj::zn {

class ZnEngine;

class util_cadence_room {
 public:
  explicit util_cadence_room(ZnEngine& engine) : engine_(engine) {}

  // Nothing for a room without a row (callers then use 1).
  std::optional<double> getSettlePointK(std::int64_t roomId);
  std::optional<double> getGoldPointK(std::int64_t roomId);

 private:
  const excel::AiRoomTable& rows();

  ZnEngine& engine_;
  std::optional<excel::AiRoomTable> rows_;
};

}  // namespace mj::zn
