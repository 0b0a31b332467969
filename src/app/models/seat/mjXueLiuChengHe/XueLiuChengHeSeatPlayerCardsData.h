#pragma once
// XueLiuChengHeSeatPlayerCardsData: a player's tiles in XueLiuChengHe: a winner stays in the hand and may win again,
// but from his first win his hand is locked (he discards the tile he draws, takes no pung, and kongs only as the family
// allows).

#include "app/models/seat/mjRaVarav/RaVaravSeatPlayerCardsData.h"

namespace mj {

class XueLiuChengHeSeatPlayerCardsData : public RaVaravSeatPlayerCardsData {
 public:
  static Ptr create(const Value& entry) { return createAs<XueLiuChengHeSeatPlayerCardsData>(entry); }
};

}  // namespace mj
