#pragma once
// RaVaravPointDataBase: a RaVarav pattern record (the shared columns plus `gen`) built from
// MjSCPointConfig, and the class catalogue of the 22 patterns.

#include <array>
#include <optional>
#include <string_view>

#include "app/models/seat/mahjongLogic/MjData.h"
#include "app/models/seat/mahjongLogic/PointDataBase.h"

namespace mj {

struct RaVaravPointDataBase : PointDataBase {
  int gen = 0;
  // exists: whether `create(id)` makes a record, answered without making it.
  static bool exists(int id);
  static std::optional<RaVaravPointDataBase> create(int id);
};

struct RaVaravPointClass {
  int id = 0;
  std::string_view className;
  bool (*isMatch)(const MjData&) = nullptr;
};

// RaVaravPointClassConfig: the 22 pattern classes in id order (1001-1017, then 1101-1105).
const std::array<RaVaravPointClass, 22>& RaVaravPointClassConfig();

}  // namespace mj
