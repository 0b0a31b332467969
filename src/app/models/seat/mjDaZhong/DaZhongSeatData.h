#pragma once
// DaZhongSeatData: the four-player GuoBiao table: the family's table with its own player tiles
// and dealer.

#include "app/models/seat/mjDaZhong/DaZhongSeatPlayerCardsData.h"
#include "app/models/seat/mjGuoBiao/GuoBiaoSeatData.h"

namespace mj {

class DaZhongSeatData : public GuoBiaoSeatData {
 public:
  SeatPlayerCardsData::Ptr newPlayerCardsData(const Value& entry) const override {
    return DaZhongSeatPlayerCardsData::create(entry);
  }
  std::unique_ptr<DealCardManager> newDealCardManager(std::optional<int>) const override {
    return std::make_unique<DaZhongDealCardManager>();
  }
};

}  // namespace mj
