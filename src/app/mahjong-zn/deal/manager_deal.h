#pragma once
// manager_deal: the deal of a local hand. With a prepared-hand request one seat gets a hand
// built from a deal model drawn by weight for the request's deal id: the model's tiles (cut at
// random to the deal count), the winning tiles of that hand worked out by the variant's
// analysis, and up to a few copies of them held back. The prepared tiles not dealt and the
// reserved winning tiles stay out of every starting hand, in the wall, for the smart draw to
// hand to the prepared seat. Everybody else, and everybody without a request, gets random tiles.
//
// The model tables ("wf%02d_deal_config" of the game type's deal id) are read once per game
// type and kept.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "app/mahjong-zn/deal/DealTypes.h"
#include "app/mahjong-zn/deal/data_deal_model.h"

namespace mj::zn {

class ZnEngine;

struct DealConfig {
  std::vector<data_deal_model> models;
  // deal id -> (model id, weight), by model id.
  std::map<std::int64_t, std::vector<std::pair<std::int64_t, std::int64_t>>> dealIdWeightMap;
};

struct DealWinInput {
  WinFun winFun;
  TingFun tingFun;
  CardCountMap* cardCountMap = nullptr;  // the free copies after the model's picks
  std::vector<int> cardList;             // the model's tiles
  std::int64_t maxWinCount = 0;
};

struct DealWinCards {
  std::vector<int> dealCardList;     // the prepared tiles (13, after a 14-tile model's discard)
  std::vector<int> dealWinCardList;  // the reserved winning tiles
};

class manager_deal {
 public:
  explicit manager_deal(ZnEngine& engine) : engine_(engine) {}

  DealResult getDealCard(const DealInput& input);
  // The model with that id, or nothing.
  const data_deal_model* getDealModelDataWithModelId(std::int64_t wfId, std::int64_t modelId);

  struct ModelPick {
    data_deal_model* model = nullptr;
    std::optional<std::int64_t> modelId;  // the picked id, even when no model has it
  };
  // A model drawn by the deal id's weights; nothing when the deal id has none.
  ModelPick getRandomDealModelData(std::int64_t wfId, std::int64_t dealId);
  struct ModelCards {
    std::optional<std::vector<int>> cards;  // nothing without a model
    std::optional<std::int64_t> modelId;
  };
  // The drawn model's tiles, taken from `counts`; debug builds may name the model.
  ModelCards getRandomDealCardList(CardCountMap& counts, std::int64_t wfId, std::int64_t dealId,
                                   std::optional<std::int64_t> debugModelId = std::nullopt);
  // The prepared list and the reserved winning tiles of a model's tiles.
  DealWinCards getDealWinCard(const DealWinInput& input);

  const DealConfig& loadDealConfig(std::int64_t wfId);
  const DealConfig& getDealConfigWithWfId(std::int64_t wfId) { return loadDealConfig(wfId); }
  const std::vector<data_deal_model>& getDealModelDataArrWithWfId(std::int64_t wfId) {
    return loadDealConfig(wfId).models;
  }
  const std::map<std::int64_t, std::vector<std::pair<std::int64_t, std::int64_t>>>& getDealIdWeightMapWithWfId(
      std::int64_t wfId) {
    return loadDealConfig(wfId).dealIdWeightMap;
  }

  static CardCountMap countMapOf(std::span<const int> cards);

 private:
  DealConfig& config(std::int64_t wfId);

  ZnEngine& engine_;
  std::map<std::int64_t, std::unique_ptr<DealConfig>> configs_;  // by game type
};

}  // namespace mj::zn
