/*
 * Supplies the dealer with what is particular to this game: its model file, its tile supply, its
 * hand analysis and its tutorial deal. The choice of a model falls back to the shared
 * DealCardHooks unless a debug model is forced.
 */
#include "app/models/seat/mjRaVarav/RaVaravDealCardManager.h"

#include "app/configs/CardIdConfig.h"
#include "app/models/seat/mjGuoBiao/GuoBiaoDealCardManager.h"
#include "app/models/seat/mjGuoBiao/VariantServices.h"
#include "app/models/seat/mjRaVarav/logic/RaVaravMjHandData.h"
#include "app/utils/Log.h"

namespace mj {

std::string RaVaravDealCardManager::getConfigFilePath() const {
  return GuoBiaoDealCardManager::dealModelPath("wf03_deal_config", excel::DealModelTable::kRavarav);
}

const excel::DealModel* RaVaravDealCardManager::randomDealCardModel(std::optional<std::int64_t> dealId,
                                                                    excel::Random& rng) const {
  // A forced model wins over everything, including a dealId the caller passed.
  if (const excel::DealModel* forced = debugDealModel(kDebugModelKey)) return forced;
  return DealCardHooks::randomDealCardModel(dealId, rng);
}

std::vector<int> RaVaravDealCardManager::randomCardTypeTransform(excel::Random& rng) const { return randomSuitOrder(rng); }

excel::TileCopies RaVaravDealCardManager::getCardIdMap() const {
  excel::TileCopies copies{};
  // Ids 1 to 27 get four copies each, 108 tiles in all; index 0 and the ids above 27 stay at 0.
  for (int id = 1; id <= 27; ++id) copies[static_cast<std::size_t>(id)] = 4;
  return copies;
}

std::optional<MjHandDataEx> RaVaravDealCardManager::newHandData(const TileCounts& tiles) const {
  // The honour type is passed as the void suit: the supply holds no honours, so nothing is
  // excluded.
  return RaVaravMjHandData(tiles, CardIdConfig::kZiType);
}

TutorialDeal RaVaravDealCardManager::newTutorialDealCard(std::span<const int> allCardIds, int playerCount,
                                                         int bankerIndex) const {
  TutorialDeal deal;
  std::optional<std::array<std::vector<int>, 4>> preset;
  if (hallId_) preset = variantServices().tutorialHands(*hallId_);
  // Without preset hands the deal is still made: the seats keep their tile counts and have empty
  // hand lists.
  if (!preset) print_manager("Warning: RaVaravDealCardManager:newTutorialDealCard no tutorial hands for this hall");
  for (int index = 1; index <= playerCount; ++index) {
    TutorialDealSeat seat;
    seat.cardCount = index == bankerIndex ? 14 : 13;
    // Seats count from 1 and the preset array from 0; a fifth seat would get no hand.
    if (preset && index <= 4) seat.handList = (*preset)[static_cast<std::size_t>(index - 1)];
    deal.seats.push_back(std::move(seat));
  }
  // The full supply, with the preset hands' tiles still in it.
  for (int id : allCardIds) {
    for (int i = 0; i < 4; ++i) deal.tiles.push_back(id);
  }
  return deal;
}

}  // namespace mj
