#pragma once
// ErRenDealCardManager: the two-player dealer: its own deal models (built on characters and
// honours, so never relabelled), the 16 tile kinds of the game as supply, and a model forced by
// the debug setting "debugErRenDealModelId" in non-release builds.

#include "app/models/seat/mjGuoBiao/GuoBiaoDealCardManager.h"

namespace mj {

class ErRenDealCardManager : public GuoBiaoDealCardManager {
 public:
  static constexpr std::string_view kDebugModelKey = "debugErRenDealModelId";

  std::string getConfigFilePath() const override;
  std::vector<int> randomCardTypeTransform(excel::Random& rng) const override;
  excel::TileCopies getCardIdMap() const override;
  const excel::DealModel* randomDealCardModel(std::optional<std::int64_t> dealId, excel::Random& rng) const override;
};

}  // namespace mj
