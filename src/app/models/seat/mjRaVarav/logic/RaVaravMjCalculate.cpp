/*
 * Turns a grouped hand into a list of point ids, and such a list into a multiplier. The point
 * table is folded once into arrays indexed by slot, and both steps read them: the first to skip
 * ids without a row and to learn how many roots a pattern already contains, the second to add up
 * points.
 */
#include "app/models/seat/mjRaVarav/logic/RaVaravMjCalculate.h"

#include "app/configs/SCPointIdConfig.h"
#include "app/configs/fromExcel/MjSCPointConfig.h"

namespace mj {

namespace {

// Point and gen of each id, read once from the table (index id - 1001, and 17.. for 1101-1105).
struct ScValues {
  std::array<int, 22> point{};
  std::array<int, 22> gen{};
  std::array<bool, 22> present{};
};

int slotOf(int id) {
  if (id >= 1001 && id <= 1017) return id - 1001;
  if (id >= 1101 && id <= 1105) return 17 + id - 1101;
  return -1;
}

const ScValues& scValues() {
  static const ScValues v = [] {
    ScValues out;
    for (const auto& row : MjSCPointConfig::rows()) {
      const int slot = slotOf(row.id);
      if (slot < 0) continue;
      out.point[static_cast<std::size_t>(slot)] = row.point;
      out.gen[static_cast<std::size_t>(slot)] = row.gen;
      out.present[static_cast<std::size_t>(slot)] = true;
    }
    return out;
  }();
  return v;
}

bool creatable(int id) {
  const int slot = slotOf(id);
  return slot >= 0 && scValues().present[static_cast<std::size_t>(slot)];
}

}  // namespace

std::optional<RaVaravPointClass> RaVaravMjCalculate::getPointDataWithId(int id) {
  for (const auto& c : RaVaravPointClassConfig())
    if (c.id == id) return c;
  return std::nullopt;
}

std::optional<RaVaravPointClass> RaVaravMjCalculate::getPointDataWithName(std::string_view className) {
  if (className.empty()) return std::nullopt;
  for (const auto& c : RaVaravPointClassConfig())
    if (c.className == className) return c;
  return std::nullopt;
}

PointList RaVaravMjCalculate::calulate(const MjData& d) {
  using namespace SCPointIdConfig;
  PointList result;
  int patternGen = 0;
  for (const auto& c : RaVaravPointClassConfig()) {
    // The catalogue is in id order, so the first id past the hand patterns ends the search; the
    // ids behind it are added below.
    if (c.id > SC_ALL_CHOWS) break;
    // A pattern without a table row is passed over, and the hand falls to the next one that
    // matches.
    if (!creatable(c.id) || !c.isMatch(d)) continue;
    patternGen = scValues().gen[static_cast<std::size_t>(slotOf(c.id))];
    result.push(c.id);
    break;
  }
  auto add = [&](int id) {
    if (creatable(id)) result.push(id);
  };
  // A gang win takes the place of the self-draw entry, so the two are not both listed.
  if (d.getIsGangWin()) add(SC_GANG_WIN);
  else if (d.getIsSelfDraw()) add(SC_SELF_DRAW);
  if (d.getIsRobbingGangs()) add(SC_QIANG_GANG_WIN);
  if (d.getIsDiscardGangWin()) add(SC_DISCARD_GANG_WIN);
  // With a four count of 2 and a pattern gen of 1, one SC_GEN is added; a difference of zero or
  // less adds none.
  for (int roots = d.getFourCount() - patternGen; roots > 0; --roots) add(SC_GEN);
  return result;
}

std::int64_t RaVaravMjCalculate::calulateAllPoint(const PointList& points) {
  if (points.empty()) return 1;
  int sum = 0;
  for (auto id : points.view()) {
    const int slot = slotOf(id);
    if (slot >= 0) sum += scValues().point[static_cast<std::size_t>(slot)];
  }
  if (sum < 1) return 0;  // only a table without points gets here
  // The cap keeps the shift within a signed 64-bit value: 62 points give 2 to the power 61, while
  // 3 points give 4.
  if (sum > 62) sum = 62;
  return std::int64_t{1} << (sum - 1);
}

}  // namespace mj
