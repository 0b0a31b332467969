#pragma once
// RaVaravMjHandData: the RaVarav hand analysis: seven pairs on, thirteen orphans and the
// knitted hands off, and the void suit: while a player still holds a tile of his void suit he
// has no win and no winning tiles, and he reaches a wait only by discarding his last one.

#include "app/configs/CardIdConfig.h"
#include "app/models/seat/mahjongLogic/MjHandDataEx.h"

namespace mj {

inline MjHandRules raVaravHandRules(int lack) {
  MjHandRules r;
  r.enableAllChow = true;
  r.enableServerPair = true;
  r.voidSuitRules = true;
  r.lack = lack;
  r.allCardIds = RaVaravCardIdConfig;
  return r;
}

class RaVaravMjHandData : public MjHandDataEx {
 public:
  RaVaravMjHandData(const TileCounts& counts, int lack) : MjHandDataEx(raVaravHandRules(lack), counts) {}
  RaVaravMjHandData(std::span<const int> ids, int lack) : MjHandDataEx(raVaravHandRules(lack), ids) {}
  RaVaravMjHandData(const std::vector<CardData>& tiles, int lack) : MjHandDataEx(raVaravHandRules(lack), tiles) {}
};

}  // namespace mj
