#pragma once
// RaVaravMjCalculate: the pattern list of one group (one hand pattern, the ways of winning and
// one root per four beyond the pattern's own) and its multiplier, 2 to the power (points - 1).

#include <cstdint>
#include <optional>
#include <string_view>

#include "app/models/seat/mahjongLogic/MjData.h"
#include "app/models/seat/mahjongLogic/PointList.h"
#include "app/models/seat/mjRaVarav/logic/RaVaravPointDataBase.h"

namespace mj {

class RaVaravMjCalculate {
 public:
  static PointList calulate(const MjData& mjData);
  static std::int64_t calulateAllPoint(const PointList& points);
  static std::optional<RaVaravPointClass> getPointDataWithId(int id);
  static std::optional<RaVaravPointClass> getPointDataWithName(std::string_view className);
};

}  // namespace mj
