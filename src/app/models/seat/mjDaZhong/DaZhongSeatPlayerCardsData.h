#pragma once
// DaZhongSeatPlayerCardsData: a player's tiles at the four-player GuoBiao table (the family's
// rules unchanged).

#include "app/models/seat/mjGuoBiao/GuoBiaoSeatPlayerCardsData.h"

namespace mj {

class DaZhongSeatPlayerCardsData : public GuoBiaoSeatPlayerCardsData {
 public:
  static Ptr create(const Value& entry) { return createAs<DaZhongSeatPlayerCardsData>(entry); }
};

}  // namespace mj
