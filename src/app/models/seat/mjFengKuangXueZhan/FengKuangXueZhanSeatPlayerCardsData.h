#pragma once
// FengKuangXueZhanSeatPlayerCardsData: a player's tiles in FengKuangXueZhan: a winner stays in the hand and keeps full
// control of it (he chooses his discards, pungs and kongs, and may change what he waits on).

#include "app/models/seat/mjRaVarav/RaVaravSeatPlayerCardsData.h"

namespace mj {

class FengKuangXueZhanSeatPlayerCardsData : public RaVaravSeatPlayerCardsData {
 public:
  static Ptr create(const Value& entry) { return createAs<FengKuangXueZhanSeatPlayerCardsData>(entry); }
  bool getEnableChangeWin() const override { return true; }
};

}  // namespace mj
