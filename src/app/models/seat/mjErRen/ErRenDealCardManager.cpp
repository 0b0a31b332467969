/*
 * Supplies the two-player table's dealing: its own deal model table, tile ids 1 to 9 and 28 to 34
 * only, and a forced debug model that is tried before the inherited random pick.
 */
#include "app/models/seat/mjErRen/ErRenDealCardManager.h"

namespace mj {

std::string ErRenDealCardManager::getConfigFilePath() const {
  return dealModelPath("wf01_deal_config", excel::DealModelTable::kGuobiaoTwo);
}

std::vector<int> ErRenDealCardManager::randomCardTypeTransform(excel::Random&) const { return {}; }

excel::TileCopies ErRenDealCardManager::getCardIdMap() const {
  excel::TileCopies copies{};
  // Ids not set here keep zero copies, so the supply totals 64.
  for (int id = 1; id <= 9; ++id) copies[static_cast<std::size_t>(id)] = 4;
  for (int id = 28; id <= 34; ++id) copies[static_cast<std::size_t>(id)] = 4;
  return copies;
}

const excel::DealModel* ErRenDealCardManager::randomDealCardModel(std::optional<std::int64_t> dealId,
                                                                  excel::Random& rng) const {
  if (const excel::DealModel* forced = debugDealModel(kDebugModelKey)) return forced;
  return GuoBiaoDealCardManager::randomDealCardModel(dealId, rng);
}

}  // namespace mj
