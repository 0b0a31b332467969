#pragma once
// DealCardManager: the dealer of a table the device runs. It deals the hands of a new table and
// can give one seat a prepared hand built from a deal model, holding back in the wall the tiles
// that would complete it (the reserved winning tiles), which the computer players later steer
// to that seat.
//
// A dealer lives for one request of the table; its models are built from its deal table on the
// first use and kept. Which seat gets a prepared hand, with which deal id and how many tiles,
// is the computer players' choice; the dealer only carries it out.
//
// The variant tables pick their dealer through SeatData::newDealCardManager; the variants of one
// family share the family's dealer (the three RaVarav variants subclass RaVaravDealCardManager
// by name only).
//
// Every draw of a deal comes from the generator the caller passes, in a fixed order (the model,
// the suit order, each line's groups, the reserved count, the trimming of the reserved tiles and
// of the hand, then the filling seat by seat), so one seed gives one deal.
//
// The variant dealers answer the hooks: the deal table by engine mode, the exchange of suits,
// the full tile map, the hand analysis and the debug model setting.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "app/models/seat/DealCardModel.h"
#include "app/models/seat/mahjongLogic/CardData.h"
#include "app/models/seat/mahjongLogic/MjHandDataEx.h"

namespace mj {

// One seat of a deal.
struct DealSeat {
  int cardCount = 13;
  std::vector<int> handList{};
  std::optional<int> draw{};  // the 14th tile of a 14-tile hand
  std::optional<std::int64_t> dealModelId{};
  std::optional<std::vector<int>> dealCards{};     // the prepared tiles
  std::optional<std::vector<int>> dealWinCards{};  // the reserved winning tiles
};

// The prepared tiles of a model and the winning tiles held back for them.
struct DealWinCards {
  std::vector<int> dealCards{};
  std::vector<int> dealWinCards{};
};

class DealCardManager {
 public:
  DealCardManager() = default;
  virtual ~DealCardManager() = default;
  DealCardManager(const DealCardManager&) = delete;
  DealCardManager& operator=(const DealCardManager&) = delete;

  // ---- the models (built from the deal table on first use) -------------------------------------
  const std::vector<DealCardModelData>& getAllModel();
  // Deal id -> the weights of the models that list it, the i-th for the i-th such model.
  const std::map<std::int64_t, std::vector<std::int64_t>>& getWeightsMap();
  const std::map<std::int64_t, std::int64_t>& getWeightSumMap();
  void setAllModel(std::vector<DealCardModelData> v) {
    models_ = std::move(v);
    built_ = true;
  }
  void setWeightsMap(std::map<std::int64_t, std::vector<std::int64_t>> v) {
    weights_ = std::move(v);
    weightModels_.clear();
    built_ = true;
  }
  void setWeightSumMap(std::map<std::int64_t, std::int64_t> v) {
    weightSums_ = std::move(v);
    built_ = true;
  }
  // The deal table's path (the base answers the field; the variant dealers by engine mode).
  virtual std::string getConfigFilePath() const { return configFilePath_; }
  void setConfigFilePath(std::string path) { configFilePath_ = std::move(path); }
  // Loads the deal table and builds the models, weights and sums (an empty table leaves them
  // unset).
  void initConfig();
  // Builds from rows the caller holds instead of the deal table.
  void initConfigWithRows(const Value& rows);

  // ---- drawing ---------------------------------------------------------------------------------
  // A model drawn by the deal id's weights; nothing without a deal id, without models, or for a
  // deal id no model lists. In debug builds a positive model id in the dealer's debug setting
  // picks that model directly.
  const DealCardModelData* randomDealCardModel(std::optional<std::int64_t> dealId, excel::Random& rng);
  const DealCardModelData* getDealCardModelDataWithId(std::int64_t modelId);
  struct DealIdList {
    std::vector<int> cardIds{};
    std::int64_t modelId = 0;
  };
  // The tiles of a model drawn for the deal id, and its id; nothing when no model is drawn.
  std::optional<DealIdList> randomDealCardIdList(DealCountMap& counts, std::optional<std::int64_t> dealId,
                                                 excel::Random& rng);
  // The tiles of a model (nothing without one), drawn from `counts` or, without it, from the
  // variant's full tile map; the suits go through the variant's transform.
  std::optional<std::vector<int>> getCardIdListWithModel(const DealCardModelData* model, DealCountMap* counts,
                                                         excel::Random& rng);
  // The prepared tiles of a 13- or 14-tile model and the winning tiles held back for it (at most
  // `reservedCount`, drawn from every free copy). A 14-tile model leaves out the discard whose
  // winning tiles have the most free copies; that discard goes back to `counts`.
  DealWinCards getDealWinCard(DealCountMap& counts, const std::vector<int>& modelCards, int reservedCount,
                              excel::Random& rng);
  // The deal: every id of `allIds` four times, 14 tiles for the banker and 13 for the others
  // (seats count from 1), with a prepared hand for `preparedSeat` when given.
  std::vector<DealSeat> newDealCard(std::span<const int> allIds, int playerCount, int bankerSeat,
                                    std::optional<int> preparedSeat, std::optional<int> preparedCount,
                                    std::optional<int> reservedCount, std::optional<std::int64_t> dealId,
                                    excel::Random& rng);

  // ---- hooks -----------------------------------------------------------------------------------
  // Where the suits go for this deal; nothing keeps them.
  virtual std::optional<DealCardTypeTransform> randomCardTypeTransform(excel::Random& rng) {
    (void)rng;
    return std::nullopt;
  }
  // Tile id -> 4 for the variant's tiles; empty in the base.
  virtual DealCountMap getCardIdMap() const { return {}; }
  // The variant's analysis of a tile list; nothing in the base.
  virtual std::optional<MjHandDataEx> newHandData(const std::vector<CardData>& tiles) const {
    (void)tiles;
    return std::nullopt;
  }
  // The tutorial's fixed hands, one entry per seat; nothing for dealers without a tutorial.
  virtual std::optional<std::vector<DealSeat>> newTutorialDealCard(std::span<const int> allIds, int playerCount,
                                                                   int bankerSeat) {
    (void)allIds, (void)playerCount, (void)bankerSeat;
    return std::nullopt;
  }
  // The debug setting naming a model to deal whatever the deal id; none in the base.
  virtual std::optional<std::string> getDebugModelSettingKey() const { return std::nullopt; }

  // The hall of the table being dealt (the tutorial's hands are kept per hall); none when the
  // table has no room yet.
  const std::optional<std::int64_t>& getHallId() const { return hallId_; }
  void setHallId(std::optional<std::int64_t> hallId) { hallId_ = hallId; }

  // The random order of suits: start from {1}, insert 2 at one of two places, then 3 at one of
  // three, so all six orders are equally likely.
  static DealCardTypeTransform randomSuitOrder(excel::Random& rng);

 protected:
  void ensureBuilt();

 private:
  std::string configFilePath_{};
  std::optional<std::int64_t> hallId_{};
  bool built_ = false;
  std::vector<DealCardModelData> models_{};
  std::map<std::int64_t, std::vector<std::int64_t>> weights_{};
  std::map<std::int64_t, std::int64_t> weightSums_{};
  // Deal id -> the index in models_ of the model each weight came from.
  std::map<std::int64_t, std::vector<std::size_t>> weightModels_{};
};

// ---- the variants' dealers ---------------------------------------------------------------------

// The deal table of a variant by the engine switches: the engine's own table while both kAiMode2
// and kAiMode3 are 1, its older copy while only kAiMode2 is 1, else the spreadsheet table.
std::string dealTablePathByMode(std::string_view engineName, std::string_view spreadsheetName);

class GuoBiaoDealCardManager : public DealCardManager {
 public:
  std::string getConfigFilePath() const override;
  std::optional<DealCardTypeTransform> randomCardTypeTransform(excel::Random& rng) override {
    return randomSuitOrder(rng);
  }
  DealCountMap getCardIdMap() const override;
  std::optional<MjHandDataEx> newHandData(const std::vector<CardData>& tiles) const override;
};

class DaZhongDealCardManager : public GuoBiaoDealCardManager {
 public:
  std::optional<std::string> getDebugModelSettingKey() const override { return "debugDaZhongDealModelId"; }
};

class ErRenDealCardManager : public GuoBiaoDealCardManager {
 public:
  std::string getConfigFilePath() const override;
  // The two-player game plays one suit only: nothing to exchange.
  std::optional<DealCardTypeTransform> randomCardTypeTransform(excel::Random&) override { return std::nullopt; }
  DealCountMap getCardIdMap() const override;
  std::optional<std::string> getDebugModelSettingKey() const override { return "debugErRenDealModelId"; }
};

class RaVaravDealCardManager : public DealCardManager {
 public:
  RaVaravDealCardManager() = default;
  explicit RaVaravDealCardManager(std::optional<std::int64_t> hallId) { setHallId(hallId); }
  std::string getConfigFilePath() const override;
  std::optional<DealCardTypeTransform> randomCardTypeTransform(excel::Random& rng) override {
    return randomSuitOrder(rng);
  }
  DealCountMap getCardIdMap() const override;
  // The RaVarav analysis with the honours (which it never deals) as the void suit.
  std::optional<MjHandDataEx> newHandData(const std::vector<CardData>& tiles) const override;
  // The tutorial's hands (bottom, right, top, left) from the installed tutorial, else the
  // shipped tutorial rows of the dealer's hall; nothing without either.
  std::optional<std::vector<DealSeat>> newTutorialDealCard(std::span<const int> allIds, int playerCount,
                                                           int bankerSeat) override;
  std::optional<std::string> getDebugModelSettingKey() const override { return "debugRaVaravDealModelId"; }
};

class GuiYangZhuoJiDealCardManager : public DealCardManager {
 public:
  std::string getConfigFilePath() const override;
  std::optional<DealCardTypeTransform> randomCardTypeTransform(excel::Random& rng) override {
    return randomSuitOrder(rng);
  }
  DealCountMap getCardIdMap() const override;
  std::optional<MjHandDataEx> newHandData(const std::vector<CardData>& tiles) const override;
  std::optional<std::string> getDebugModelSettingKey() const override { return "debugGuiYangZhuoJiDealModelId"; }
};

// The dealer of a game type (1-6); the GuoBiao four-player dealer for any other.
std::unique_ptr<DealCardManager> newDealCardManagerForGameType(std::optional<int> gameType);

}  // namespace mj
