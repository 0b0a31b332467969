#pragma once
// GuoBiaoMjHandData: the GuoBiao hand analysis, with all four special-form switches on and the
// GuoBiao tiles 1-34 as its tile list.

#include "app/configs/CardIdConfig.h"
#include "app/models/seat/mahjongLogic/MjHandDataEx.h"

namespace mj {

// One constant, so that an analysis copies its rules from memory written long before rather
// than from a value just assembled field by field, which wide loads would have to wait for.
inline constexpr MjHandRules kGuoBiaoHandRules = [] {
  MjHandRules r;
  r.enableAllChow = true;
  r.enableServerPair = true;
  r.enableThirteenOrphans = true;
  r.enableLesserHonorsAndKnitted = true;
  r.allCardIds = GuoBiaoCardIdConfig;
  return r;
}();

class GuoBiaoMjHandData : public MjHandDataEx {
 public:
  explicit GuoBiaoMjHandData(const TileCounts& counts) : MjHandDataEx(kGuoBiaoHandRules, counts) {}
  explicit GuoBiaoMjHandData(std::span<const int> ids) : MjHandDataEx(kGuoBiaoHandRules, ids) {}
  explicit GuoBiaoMjHandData(const std::vector<CardData>& tiles) : MjHandDataEx(kGuoBiaoHandRules, tiles) {}
};

}  // namespace mj
