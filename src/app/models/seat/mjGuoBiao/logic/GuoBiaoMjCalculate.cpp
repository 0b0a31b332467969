#include "app/models/seat/mjGuoBiao/logic/GuoBiaoMjCalculate.h"

#include <array>
#include <bit>

#include "app/configs/PointIdConfig.h"
#include "app/configs/fromExcel/MjPointConfig.h"
#include "app/models/seat/mjGuoBiao/logic/point/GuoBiaoFrameFacts.h"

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

namespace {

// The mutex ids of each pattern as id sets, from the pattern table.
const std::array<PointIdSet, MjPointConfig::kMaxId + 1>& mutexSets() {
  static const auto sets = [] {
    std::array<PointIdSet, MjPointConfig::kMaxId + 1> out{};
    const auto& values = MjPointConfig::values();
    for (int id = 1; id <= MjPointConfig::kMaxId; ++id)
      for (int m = 1; m <= MjPointConfig::kMaxId; ++m)
        if (values.mutex[static_cast<std::size_t>(id)].test(static_cast<std::size_t>(m)))
          out[static_cast<std::size_t>(id)].set(m);
    return out;
  }();
  return sets;
}

}  // namespace

PointList GuoBiaoMjCalculate::calulate(const MjData& d) {
  PointList points;
  scoreInto(d, points);
  return points;
}

// Flattened: the facts of the group, the match and the exclusions are one straight path per
// group, so the facts are kept in registers where the match reads them, not stored by an
// out-of-line constructor and read back (the setup behind the one-time guards is inlined too,
// but never run again).
[[gnu::flatten]] int GuoBiaoMjCalculate::scoreInto(const MjData& d, PointList& result) {
  using namespace PointIdConfig;
  // Whether a pattern matches does not depend on the others, so every test runs first and the
  // exclusions are then applied in ascending id order: an id struck by an earlier match is
  // dropped, exactly as if it had not been tried.
  PointIdSet matched;
  const guobiao_point::FrameFacts facts(d);
  guobiao_point::matchAll(facts, matched);
  const auto& mutex = mutexSets();
  static const MjPointConfig::Values& values = MjPointConfig::values();  // built once, never replaced
  // The count is kept in a local and stored once: an id stored into the list could be a store
  // into its count as far as the compiler knows, which would have it read again per id.
  std::size_t size = 0;
  int total = 0;
  // Every id listed is a pattern id (1-92); only what the list keeps counts, as it would when
  // summed afterwards.
  auto add = [&](int id) {
    if (size == result.ids.size()) return;
    result.ids[size++] = static_cast<std::int16_t>(id);
    total += values.point[static_cast<std::size_t>(id)];
  };
  // Ascending ids, the ids still to take of a word cut by the struck ones before the word and
  // after every take: a struck id is never visited at all. The struck ids are kept as two plain
  // words rather than a set in memory, so that each take's cut reads registers instead of
  // waiting for the set just stored to be read back.
  std::uint64_t struckLow = 0, struckHigh = 0;
  const auto takeWord = [&](std::uint64_t candidates, const std::uint64_t& struck, int firstId) {
    for (std::uint64_t left = candidates & ~struck; left != 0; left &= ~struck) {
      const int id = firstId + std::countr_zero(left);
      left &= left - 1;
      add(id);
      const PointIdSet& strikes = mutex[static_cast<std::size_t>(id)];
      struckLow |= strikes.words[0];
      struckHigh |= strikes.words[1];
    }
  };
  static_assert(PointIdSet{}.words.size() == 2);
  takeWord(matched.words[0], struckLow, 0);
  takeWord(matched.words[1], struckHigh, 64);
  const int hogs = d.getFourCount() - static_cast<int>(d.getAllGangCardData().size());
  for (int i = 0; i < hogs; ++i) add(CARD_HOG);
  if (size == 0) add(CHICKEN_HAND);
  result.size = static_cast<std::uint8_t>(size);
  return total;
}

int GuoBiaoMjCalculate::calulateAllPoint(const PointList& points) {
  static const MjPointConfig::Values& values = MjPointConfig::values();  // built once, never replaced
  int total = 0;
  for (auto id : points.view())
    if (id >= 1 && id <= MjPointConfig::kMaxId) total += values.point[static_cast<std::size_t>(id)];
  return total;
}

}  // namespace mj
