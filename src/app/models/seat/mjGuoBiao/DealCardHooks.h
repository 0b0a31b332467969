#pragma once
// DealCardHooks: what a variant tells the common dealer: where its deal models are, how a
// model's suits are placed on real suits, which tiles a prepared hand may take, which hand
// analysis finds a prepared hand's winning tiles and how a model is chosen for a deal id. The
// answers of this class are the common dealer's own (no relabelling, no tile supply, no
// analysis, the weighted choice by deal id); the family dealers replace them.
//
// The models are read once per dealer from the module its getConfigFilePath names: the
// spreadsheet table ("app.configs.fromExcel.DealCardModelRavaravConfig"), the older engine's copy
// ("app.mahjong-zn.configs.from_excel_old.DealCardModelRavaravConfig") or the smart engine's deal
// table ("app.mahjong-zn.configs.from_excel.wf03_deal_config"), which all have the row form of
// the spreadsheet tables.

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/configs/fromExcel/DealModelTables.h"
#include "app/models/seat/SeatServices.h"
#include "app/models/seat/mahjongLogic/MjHandDataEx.h"

namespace mj {

class DealCardHooks {
 public:
  using Ptr = std::shared_ptr<DealCardHooks>;
  virtual ~DealCardHooks() = default;

  // The module of the deal models.
  virtual std::string getConfigFilePath() const { return configFilePath_; }
  void setConfigFilePath(std::string path) { configFilePath_ = std::move(path); }
  // Where a model's suit classes 1, 2, 3 go: class k becomes entry k; empty keeps them.
  virtual std::vector<int> randomCardTypeTransform(excel::Random& rng) const;
  // The copies a prepared hand may take when no supply is given (none in the common dealer).
  virtual excel::TileCopies getCardIdMap() const { return {}; }
  // The analysis that finds a prepared hand's winning tiles; nothing in the common dealer.
  virtual std::optional<MjHandDataEx> newHandData(const TileCounts& tiles) const;
  // The model dealt for a deal id: drawn by the models' weights for it; nothing (logged) for no
  // deal id or one no model names.
  virtual const excel::DealModel* randomDealCardModel(std::optional<std::int64_t> dealId, excel::Random& rng) const;

  // The models of getConfigFilePath, read on first use.
  const std::vector<excel::DealModel>& getAllModel() const { return table().models(); }
  const excel::DealModel* findModel(std::int64_t id) const { return table().findModel(id); }
  std::optional<DealCardModelData> getDealCardModelDataWithId(std::int64_t id) const;
  // A model's tiles taken from `supply` (getCardIdMap when none), its suits placed by
  // randomCardTypeTransform.
  std::vector<int> getCardIdListWithModel(const excel::DealModel& model, std::optional<excel::TileCopies> supply,
                                          excel::Random& rng) const;
  // The winning tiles of a prepared hand of 3n+1 tiles, by newHandData; empty otherwise.
  std::vector<int> getDealWinCard(std::span<const int> tiles) const;

  // The spreadsheet module a module path names (its last segment, the smart engine's deal
  // table names translated to the spreadsheet table of the same rows).
  static std::string dealModuleOf(std::string_view path);

 protected:
  // The model of a positive id in the debug setting `key` (non-release builds), else nothing.
  const excel::DealModel* debugDealModel(std::string_view key) const;

 private:
  const excel::DealModelTable& table() const;

  std::string configFilePath_{};
  mutable std::shared_ptr<const excel::DealModelTable> table_{};
};

// The three suits in a random order: start with (1), put 2 before or after it, then 3 at one of
// the three places; each of the six orders comes out with chance 1/6.
std::vector<int> randomSuitOrder(excel::Random& rng);

}  // namespace mj
