/*
 * Supplies the common dealer's defaults and the steps that the family dealers share. A path from
 * getConfigFilePath is reduced by dealModuleOf to a module name, table() loads that module and
 * keeps it, and the model lookups all read from there. A chosen model then becomes tiles in
 * getCardIdListWithModel, and getDealWinCard tells which tiles complete such a hand. Both of these
 * call virtual hooks, so a family dealer changes the result by overriding the hooks, not the
 * steps.
 */
#include "app/models/seat/mjGuoBiao/DealCardHooks.h"

#include <map>

#include "app/mahjong-zn/ZnRoot.h"
#include "app/mahjong-zn/configs/ZnConfig.h"
#include "app/models/seat/mjGuoBiao/VariantServices.h"
#include "app/utils/Log.h"

namespace mj {

std::vector<int> randomSuitOrder(excel::Random& rng) {
  std::vector<int> order{1};
  order.insert(order.begin() + excel::uniformInt(0, 1, rng), 2);
  // The upper bound equals the present size, so 3 can also go at the end. Draws of 0 and then 1
  // give {2, 1} and then {2, 3, 1}.
  order.insert(order.begin() + excel::uniformInt(0, 2, rng), 3);
  return order;
}

std::vector<int> DealCardHooks::randomCardTypeTransform(excel::Random&) const { return {}; }

std::optional<MjHandDataEx> DealCardHooks::newHandData(const TileCounts&) const { return std::nullopt; }

std::string DealCardHooks::dealModuleOf(std::string_view path) {
  const std::size_t dot = path.rfind('.');
  // Without a dot the whole path counts as the file name.
  const std::string_view file = dot == std::string_view::npos ? path : path.substr(dot + 1);
  if (auto excelModule = zn::ZnConfig::excelModuleOf(zn::kConfigFolderA, file)) return std::string(*excelModule);
  return std::string(file);
}

const excel::DealModelTable& DealCardHooks::table() const {
  // The path is asked for on the first lookup and the table is then held, so setConfigFilePath has
  // to be called before any model is read.
  if (!table_) {
    // Every dealer of one module shares the table: the rows never change during a run.
    static std::map<std::string, std::shared_ptr<const excel::DealModelTable>, std::less<>> loaded;
    const std::string module = dealModuleOf(getConfigFilePath());
    auto it = loaded.find(module);
    if (it == loaded.end()) {
      it = loaded.emplace(module, std::make_shared<const excel::DealModelTable>(excel::DealModelTable::load(module))).first;
    }
    table_ = it->second;
  }
  return *table_;
}

const excel::DealModel* DealCardHooks::randomDealCardModel(std::optional<std::int64_t> dealId, excel::Random& rng) const {
  if (!dealId) {
    print_manager("Warning: DealCardManager:randomDealCardModel dealId == nil");
    return nullptr;
  }
  const excel::DealModel* model = table().pickModel(*dealId, rng);
  if (!model) print_manager("Warning: DealCardManager:randomDealCardModel no model weighs deal id %d", *dealId);
  return model;
}

std::optional<DealCardModelData> DealCardHooks::getDealCardModelDataWithId(std::int64_t id) const {
  const excel::DealModel* model = findModel(id);
  if (!model) return std::nullopt;
  return DealCardModelData{model->id, model->name, model->enableShang};
}

std::vector<int> DealCardHooks::getCardIdListWithModel(const excel::DealModel& model,
                                                       std::optional<excel::TileCopies> supply,
                                                       excel::Random& rng) const {
  excel::TileCopies copies = supply ? *supply : getCardIdMap();
  excel::SuitMap suits = excel::kSameSuits;
  const std::vector<int> order = randomCardTypeTransform(rng);
  // An empty order leaves the suits as they are, and entries beyond the suit map are ignored.
  for (std::size_t k = 0; k < order.size() && k < suits.size(); ++k) suits[k] = order[k];
  return model.buildTiles(copies, suits, rng);
}

std::vector<int> DealCardHooks::getDealWinCard(std::span<const int> tiles) const {
  // 13 tiles pass (13 % 3 = 1), as do 4 or 1 beside melds; 14 tiles give an empty list.
  if (tiles.size() % 3 != 1) return {};
  TileCounts counts{};
  for (int id : tiles) {
    // The check must precede the count, because the id is used as an array index.
    if (!tile::isValid(id)) return {};
    ++counts[static_cast<std::size_t>(id)];
  }
  auto analysis = newHandData(counts);
  if (!analysis) return {};
  std::vector<int> out;
  analysis->getEnableWinMask().forEach([&](int id) { out.push_back(id); });
  return out;
}

const excel::DealModel* DealCardHooks::debugDealModel(std::string_view key) const {
  // Zero and negative settings mean that no model is forced.
  const std::int64_t id = debugSettingNumber(key);
  if (id <= 0) return nullptr;
  return findModel(id);
}

}  // namespace mj
