#pragma once
// FengKuangXueZhanSeatData: the table of the variant: the family's table with its own player tiles and
// dealer.

#include "app/models/seat/mjFengKuangXueZhan/FengKuangXueZhanDealCardManager.h"
#include "app/models/seat/mjFengKuangXueZhan/FengKuangXueZhanSeatPlayerCardsData.h"
#include "app/models/seat/mjRaVarav/RaVaravSeatData.h"

namespace mj {

class FengKuangXueZhanSeatData : public RaVaravSeatData {
 public:
  SeatPlayerCardsData::Ptr newPlayerCardsData(const Value& entry) const override {
    return FengKuangXueZhanSeatPlayerCardsData::create(entry);
  }
  std::unique_ptr<DealCardManager> newDealCardManager(std::optional<int>) const override {
    return std::make_unique<FengKuangXueZhanDealCardManager>();
  }
};

}  // namespace mj
