#pragma once
// GuiYangZhuoJiMjCalculate: the pattern list of one group (one hand pattern from 2012 down to
// 2005, then the ways of winning that apply) and its plain sum of points.

#include <optional>
#include <string_view>

#include "app/models/seat/mahjongLogic/MjData.h"
#include "app/models/seat/mahjongLogic/PointList.h"
#include "app/models/seat/mjGuiYangZhuoJi/logic/GuiYangZhuoJiPointDataBase.h"

namespace mj {

class GuiYangZhuoJiMjCalculate {
 public:
  static PointList calulate(const MjData& mjData);
  // The first hand pattern that matches, 2012 down to 2005 (0: none).
  static int getCanWinPointData(const MjData& mjData);
  static int calulateAllPoint(const PointList& points);
  // A row's points (0 when the table has no row).
  static int pointOf(int id);
  static std::optional<GuiYangZhuoJiPointClass> getPointDataWithId(int id);
  static std::optional<GuiYangZhuoJiPointClass> getPointDataWithName(std::string_view className);
};

}  // namespace mj
