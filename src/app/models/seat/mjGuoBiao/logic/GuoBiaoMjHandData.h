#pragma once
// GuoBiaoMjHandData: the GuoBiao hand analysis, with all four special-form switches on and the
// GuoBiao tiles 1-34 as its tile list.

#include "app/configs/CardIdConfig.h"
#include "app/models/seat/mahjongLogic/MjHandDataEx.h"

namespace mj {

inline MjHandRules guoBiaoHandRules() {
  MjHandRules r;
  r.enableAllChow = true;
  r.enableServerPair = true;
  r.enableThirteenOrphans = true;
  r.enableLesserHonorsAndKnitted = true;
  r.allCardIds = GuoBiaoCardIdConfig;
  return r;
}

class GuoBiaoMjHandData : public MjHandDataEx {
 public:
  explicit GuoBiaoMjHandData(const TileCounts& counts) : MjHandDataEx(guoBiaoHandRules(), counts) {}
  explicit GuoBiaoMjHandData(std::span<const int> ids) : MjHandDataEx(guoBiaoHandRules(), ids) {}
  explicit GuoBiaoMjHandData(const std::vector<CardData>& tiles) : MjHandDataEx(guoBiaoHandRules(), tiles) {}
};

}  // namespace mj
