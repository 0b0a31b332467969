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
  // calulate into `points` (whatever it held before), returning their total as
  // calulateAllPoint sums it: the scorer that keeps the best of a hand's groups fills one list
  // over and over and sums each as it is listed.
  static int scoreInto(const MjData& mjData, PointList& points);
  // Sum of the patterns' fan values.
  static int calulateAllPoint(const PointList& points);
  static std::optional<GuoBiaoPointClass> getPointDataWithId(int id);
  static std::optional<GuoBiaoPointClass> getPointDataWithName(std::string_view className);
};

}  // namespace mj
