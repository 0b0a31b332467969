#pragma once
// XueZhanDaoDiSeatPlayerCardsData: a player's tiles in XueZhanDaoDi: a winner leaves the hand.

#include "app/models/seat/mjRaVarav/RaVaravSeatPlayerCardsData.h"

namespace mj {

class XueZhanDaoDiSeatPlayerCardsData : public RaVaravSeatPlayerCardsData {
 public:
  static Ptr create(const Value& entry) { return createAs<XueZhanDaoDiSeatPlayerCardsData>(entry); }
  bool getEnableWinMore() const override { return false; }
};

}  // namespace mj
