#pragma once
// The 92 GuoBiao pattern classes, each a stateless test over one prepared frame. The class
// catalogue (GuoBiaoPointClassConfig) maps every id 1-92 to its class name and test.

#include <array>
#include <string_view>

#include "app/models/seat/mahjongLogic/MjData.h"

namespace mj {

using PointTest = bool (*)(const MjData&);

struct GuoBiaoPointClass {
  std::string_view className;
  PointTest isMatch = nullptr;
};

using GuoBiaoPointClassTable = std::array<GuoBiaoPointClass, 93>;

// id -> class; entry 0 is empty.
const GuoBiaoPointClassTable& GuoBiaoPointClassConfig();

namespace guobiao_point {
// Each half fills its ids of the catalogue.
void registerMajor(GuoBiaoPointClassTable& table);  // 1-46
void registerMinor(GuoBiaoPointClassTable& table);  // 47-92
}  // namespace guobiao_point

}  // namespace mj
