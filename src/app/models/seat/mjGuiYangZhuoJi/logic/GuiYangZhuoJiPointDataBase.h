#pragma once
// GuiYangZhuoJiPointDataBase: a GuiYang ZhuoJi row record (any of the 84 rows, combined rows
// included) built from MjGYZJPointConfig, and the class catalogue of the twelve patterns.

#include <array>
#include <optional>
#include <string_view>

#include "app/models/seat/mahjongLogic/MjData.h"
#include "app/models/seat/mahjongLogic/PointDataBase.h"

namespace mj {

struct GuiYangZhuoJiPointDataBase : PointDataBase {
  static std::optional<GuiYangZhuoJiPointDataBase> create(int id);
};

struct GuiYangZhuoJiPointClass {
  int id = 0;
  std::string_view className;
  bool (*isMatch)(const MjData&) = nullptr;
};

// GuiYangZhuoJiPointClassConfig: the twelve classes, 2001-2012 in id order.
const std::array<GuiYangZhuoJiPointClass, 12>& GuiYangZhuoJiPointClassConfig();

}  // namespace mj
