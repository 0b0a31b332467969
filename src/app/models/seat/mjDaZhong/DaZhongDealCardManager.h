#pragma once
// DaZhongDealCardManager: the four-player dealer: the family's dealer with a model forced by the
// debug setting "debugDaZhongDealModelId" in non-release builds.

#include "app/models/seat/mjGuoBiao/GuoBiaoDealCardManager.h"

namespace mj {

class DaZhongDealCardManager : public GuoBiaoDealCardManager {
 public:
  static constexpr std::string_view kDebugModelKey = "debugDaZhongDealModelId";

  const excel::DealModel* randomDealCardModel(std::optional<std::int64_t> dealId, excel::Random& rng) const override {
    if (const excel::DealModel* forced = debugDealModel(kDebugModelKey)) return forced;
    return GuoBiaoDealCardManager::randomDealCardModel(dealId, rng);
  }
};

}  // namespace mj
