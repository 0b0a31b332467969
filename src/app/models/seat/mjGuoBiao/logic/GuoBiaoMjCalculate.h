#pragma once
// GuoBiaoMjCalculate: the GuoBiao scoring loop over one group. Patterns are tried in ascending
// id (chicken hand 51 and card hog 73 aside); each match strikes its mutex ids from those still
// to try. Then one card hog per undeclared four, and the chicken hand when nothing matched.

#include <optional>
#include <string_view>

#include "app/models/seat/mahjongLogic/MjData.h"
#include "app/models/seat/mahjongLogic/PointList.h"
#include "app/models/seat/mjGuoBiao/logic/point/GuoBiaoPoints.h"

namespace mj {

class GuoBiaoMjCalculate {
 public:
  static PointList calulate(const MjData& mjData);
  // Sum of the patterns' fan values.
  static int calulateAllPoint(const PointList& points);
  static std::optional<GuoBiaoPointClass> getPointDataWithId(int id);
  static std::optional<GuoBiaoPointClass> getPointDataWithName(std::string_view className);
};

}  // namespace mj
