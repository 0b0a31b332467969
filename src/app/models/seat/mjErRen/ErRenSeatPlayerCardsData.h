#pragma once
// ErRenSeatPlayerCardsData: a player's tiles at the two-player GuoBiao table, where every win
// offered comes with the offer to double instead (up to the player's `maxDouble`).

#include "app/models/seat/mjGuoBiao/GuoBiaoSeatPlayerCardsData.h"

namespace mj {

class ErRenSeatPlayerCardsData : public GuoBiaoSeatPlayerCardsData {
 public:
  static Ptr create(const Value& entry) { return createAs<ErRenSeatPlayerCardsData>(entry); }
  bool getEnableRequestDouble() const override { return true; }
};

}  // namespace mj
