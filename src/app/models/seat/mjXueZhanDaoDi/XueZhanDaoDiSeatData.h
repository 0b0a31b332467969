#pragma once
// XueZhanDaoDiSeatData: the table of the variant: the family's table with its own player tiles and
// dealer; a winner leaves the hand, and the hand ends once at most one player is left.

#include "app/models/seat/mjRaVarav/RaVaravSeatData.h"
#include "app/models/seat/mjXueZhanDaoDi/XueZhanDaoDiDealCardManager.h"
#include "app/models/seat/mjXueZhanDaoDi/XueZhanDaoDiSeatPlayerCardsData.h"

namespace mj {

class XueZhanDaoDiSeatData : public RaVaravSeatData {
 public:
  SeatPlayerCardsData::Ptr newPlayerCardsData(const Value& entry) const override {
    return XueZhanDaoDiSeatPlayerCardsData::create(entry);
  }
  std::unique_ptr<DealCardManager> newDealCardManager(std::optional<int>) const override {
    return std::make_unique<XueZhanDaoDiDealCardManager>();
  }
  bool getEnableWinMore() const override { return false; }
};

}  // namespace mj
