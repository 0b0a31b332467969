#pragma once
// RaVaravDealCardManager: the dealer of the RaVarav family: its deal models by the A/B switches
// of computer play (a model forced by "debugRaVaravDealModelId" in non-release builds), a
// model's suits dealt in a random order, the 27 suited tile kinds as supply, the RaVarav hand
// analysis (with no suit void, so no tile is excluded) and the tutorial's preset hands.

#include <optional>
#include <vector>

#include "app/models/seat/mjGuoBiao/DealCardHooks.h"

namespace mj {

// One seat of a tutorial deal: its tile count (14 for the banker) and its preset hand.
struct TutorialDealSeat {
  int cardCount = 13;
  std::vector<int> handList;
};
struct TutorialDeal {
  std::vector<TutorialDealSeat> seats;
  std::vector<int> tiles;  // every id of the game four times
};

class RaVaravDealCardManager : public DealCardHooks {
 public:
  static constexpr std::string_view kDebugModelKey = "debugRaVaravDealModelId";

  // `hallId`: the hall whose tutorial row holds the preset hands.
  explicit RaVaravDealCardManager(std::optional<std::int64_t> hallId = std::nullopt) : hallId_(hallId) {}

  std::string getConfigFilePath() const override;
  const excel::DealModel* randomDealCardModel(std::optional<std::int64_t> dealId, excel::Random& rng) const override;
  std::vector<int> randomCardTypeTransform(excel::Random& rng) const override;
  excel::TileCopies getCardIdMap() const override;
  std::optional<MjHandDataEx> newHandData(const TileCounts& tiles) const override;
  // Player indices 1..playerCount (the banker's 14 tiles, 13 for the others); the first four
  // take the bottom, right, top and left preset hands of the hall (none without its row).
  TutorialDeal newTutorialDealCard(std::span<const int> allCardIds, int playerCount, int bankerIndex) const;

 private:
  std::optional<std::int64_t> hallId_{};
};

}  // namespace mj
