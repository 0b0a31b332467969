#include "app/models/seat/mjGuoBiao/logic/GuoBiaoMjCalculate.h"

#include <bitset>

#include "app/configs/PointIdConfig.h"
#include "app/configs/fromExcel/MjPointConfig.h"

namespace mj {

const GuoBiaoPointClassTable& GuoBiaoPointClassConfig() {
  static const GuoBiaoPointClassTable table = [] {
    GuoBiaoPointClassTable t{};
    guobiao_point::registerMajor(t);
    guobiao_point::registerMinor(t);
    return t;
  }();
  return table;
}

std::optional<GuoBiaoPointClass> GuoBiaoMjCalculate::getPointDataWithId(int id) {
  if (id < 1 || id > PointIdConfig::kLastId) return std::nullopt;
  const GuoBiaoPointClass& c = GuoBiaoPointClassConfig()[static_cast<std::size_t>(id)];
  if (!c.isMatch) return std::nullopt;
  return c;
}

std::optional<GuoBiaoPointClass> GuoBiaoMjCalculate::getPointDataWithName(std::string_view className) {
  if (className.empty()) return std::nullopt;
  for (const GuoBiaoPointClass& c : GuoBiaoPointClassConfig())
    if (c.isMatch && c.className == className) return c;
  return std::nullopt;
}

PointList GuoBiaoMjCalculate::calulate(const MjData& d) {
  using namespace PointIdConfig;
  const auto& classes = GuoBiaoPointClassConfig();
  const auto& values = MjPointConfig::values();
  PointList result;
  std::bitset<MjPointConfig::kMaxId + 1> struck;
  for (int id = kFirstId; id <= kLastId; ++id) {
    if (id == CHICKEN_HAND || id == CARD_HOG) continue;
    const auto index = static_cast<std::size_t>(id);
    if (struck.test(index) || !classes[index].isMatch) continue;
    if (!classes[index].isMatch(d)) continue;
    result.push(id);
    struck |= values.mutex[index];
  }
  const int hogs = d.getFourCount() - static_cast<int>(d.getAllGangCardData().size());
  for (int i = 0; i < hogs; ++i) result.push(CARD_HOG);
  if (result.empty()) result.push(CHICKEN_HAND);
  return result;
}

int GuoBiaoMjCalculate::calulateAllPoint(const PointList& points) {
  const auto& values = MjPointConfig::values();
  int total = 0;
  for (auto id : points.view())
    if (id >= 1 && id <= MjPointConfig::kMaxId) total += values.point[static_cast<std::size_t>(id)];
  return total;
}

}  // namespace mj
