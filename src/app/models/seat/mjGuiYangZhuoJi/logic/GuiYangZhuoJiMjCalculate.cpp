/*
 * Turns an analysed winning hand into a list of pattern ids and sums their points. calulate takes
 * at most one hand pattern from getCanWinPointData and then appends the ways of winning that
 * match. The class catalogue says whether a pattern matches, while the config table says what it
 * is worth and whether it can be used at all.
 */
#include "app/models/seat/mjGuiYangZhuoJi/logic/GuiYangZhuoJiMjCalculate.h"

#include "app/configs/GYZJPointIdConfig.h"
#include "app/configs/fromExcel/MjGYZJPointConfig.h"

namespace mj {

namespace {

// Points of the twelve pattern rows, read once (index id - 2001), and whether each row exists.
struct PatternValues {
  std::array<int, 12> point{};
  std::array<bool, 12> present{};
};

// The table is read on the first call and kept for the life of the program. Rows outside 2001-2012
// are skipped because they have no slot: 2005 goes to index 4, 2013 would run past the end.
const PatternValues& patternValues() {
  static const PatternValues v = [] {
    PatternValues out;
    for (const auto& row : MjGYZJPointConfig::rows()) {
      if (row.id < 2001 || row.id > 2012) continue;
      out.point[static_cast<std::size_t>(row.id - 2001)] = row.point;
      out.present[static_cast<std::size_t>(row.id - 2001)] = true;
    }
    return out;
  }();
  return v;
}

// There is no range check here; callers must pass an id from 2001 to 2012.
const GuiYangZhuoJiPointClass& classOf(int id) {
  return GuiYangZhuoJiPointClassConfig()[static_cast<std::size_t>(id - 2001)];
}

bool creatable(int id) {
  return id >= 2001 && id <= 2012 && patternValues().present[static_cast<std::size_t>(id - 2001)];
}

}  // namespace

int GuiYangZhuoJiMjCalculate::pointOf(int id) {
  if (id >= 2001 && id <= 2012) return patternValues().point[static_cast<std::size_t>(id - 2001)];
  const MjGYZJPointConfigRow* row = MjGYZJPointConfig::row(id);
  return row ? row->point : 0;
}

std::optional<GuiYangZhuoJiPointClass> GuiYangZhuoJiMjCalculate::getPointDataWithId(int id) {
  if (id < 2001 || id > 2012) return std::nullopt;
  return classOf(id);
}

std::optional<GuiYangZhuoJiPointClass> GuiYangZhuoJiMjCalculate::getPointDataWithName(std::string_view className) {
  if (className.empty()) return std::nullopt;
  for (const auto& c : GuiYangZhuoJiPointClassConfig())
    if (c.className == className) return c;
  return std::nullopt;
}

// Going downwards puts the narrower pattern first: a one-suit seven pairs hand stops at 2010 and
// does not reach 2009 or 2006. A pattern without a config row is skipped and the next one down is
// tried.
int GuiYangZhuoJiMjCalculate::getCanWinPointData(const MjData& d) {
  for (int id = GYZJPointIdConfig::GYZJ_FULL_FLUSH_DRAGON_SEVEN_PAIRS; id >= GYZJPointIdConfig::GYZJ_ALL_CHOWS; --id)
    if (creatable(id) && classOf(id).isMatch(d)) return id;
  return 0;
}

PointList GuiYangZhuoJiMjCalculate::calulate(const MjData& d) {
  PointList result;
  if (const int pattern = getCanWinPointData(d)) result.push(pattern);
  // Unlike hand patterns these do not exclude one another, so a self-drawn win can also carry the
  // 2001 row.
  for (int id = GYZJPointIdConfig::GYZJ_TIAN_TING_HU_PAI; id <= GYZJPointIdConfig::GYZJ_DISCARD_GANG_WIN; ++id)
    if (creatable(id) && classOf(id).isMatch(d)) result.push(id);
  return result;
}

int GuiYangZhuoJiMjCalculate::calulateAllPoint(const PointList& points) {
  int sum = 0;
  for (auto id : points.view()) sum += pointOf(id);
  return sum;
}

}  // namespace mj
