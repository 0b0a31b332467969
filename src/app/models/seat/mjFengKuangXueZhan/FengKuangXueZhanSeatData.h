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
  DealCardHooks::Ptr getDealCardManager() const override {
    const auto& room = getRoom();
    return std::make_shared<FengKuangXueZhanDealCardManager>(room ? std::optional<std::int64_t>(room->hall) : std::nullopt);
  }
};

}  // namespace mj
