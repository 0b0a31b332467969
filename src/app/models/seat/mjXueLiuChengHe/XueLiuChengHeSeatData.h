#pragma once
// XueLiuChengHeSeatData: the table of the variant: the family's table with its own player tiles and
// dealer.

#include "app/models/seat/mjRaVarav/RaVaravSeatData.h"
#include "app/models/seat/mjXueLiuChengHe/XueLiuChengHeDealCardManager.h"
#include "app/models/seat/mjXueLiuChengHe/XueLiuChengHeSeatPlayerCardsData.h"

namespace mj {

class XueLiuChengHeSeatData : public RaVaravSeatData {
 public:
  SeatPlayerCardsData::Ptr newPlayerCardsData(const Value& entry) const override {
    return XueLiuChengHeSeatPlayerCardsData::create(entry);
  }
  std::unique_ptr<DealCardManager> newDealCardManager(std::optional<int>) const override {
    return std::make_unique<XueLiuChengHeDealCardManager>();
  }
};

}  // namespace mj
