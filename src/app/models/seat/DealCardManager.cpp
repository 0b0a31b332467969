/*
 * Builds deal models from a table and uses them to deal the opening hands of a locally run table.
 * The models, weights, weight sums and weight-to-model indexes are filled together on first use,
 * and the weighted draw relies on them matching. In a deal, a wall of tile ids and a per-id count
 * map start from the same tiles: the model draws through the counts, then its tiles and the
 * reserved winning tiles leave the wall before random filling begins. The variant dealers at the
 * end supply only the table path, tile set, suit exchange and hand analysis that the shared steps
 * call through virtual hooks.
 */
#include "app/models/seat/DealCardManager.h"

#include <algorithm>
#include <sstream>

#include "app/GameApp.h"
#include "app/configs/BuildConfig.h"
#include "app/configs/CardIdConfig.h"
#include "app/configs/fromExcel/ExcelTable.h"
#include "app/engineExt/RandomHelpers.h"
#include "app/models/seat/SeatServices.h"
#include "app/models/seat/mjGuiYangZhuoJi/logic/GuiYangZhuoJiMjHandData.h"
#include "app/models/seat/mjGuoBiao/VariantServices.h"
#include "app/models/seat/mjGuoBiao/logic/GuoBiaoMjHandData.h"
#include "app/models/seat/mjRaVarav/logic/RaVaravMjHandData.h"
#include "app/utils/Log.h"

namespace mj {

namespace {

// Highest tile id that can be dealt. Count maps are indexed by the id itself, so ids outside 1-34
// must be dropped before they reach one.
constexpr int kMaxDealTile = 34;

// Takes out a single copy and leaves the rest, since the wall holds four equal ids per tile. An id
// that isn't there changes nothing.
void eraseOne(std::vector<int>& list, int id) {
  auto it = std::find(list.begin(), list.end(), id);
  if (it != list.end()) list.erase(it);
}

// `size` must be at least 1, as zero would ask for a draw from 0 to -1. The loops calling this
// check first that the list still has a tile.
std::size_t uniformIndex(std::size_t size, excel::Random& rng) {
  return static_cast<std::size_t>(excel::uniformInt(0, static_cast<std::int64_t>(size) - 1, rng));
}

// Both ends of a range are included, and ids outside the ranges keep the count 0 from the
// value-initialised map.
DealCountMap fourOf(std::initializer_list<std::pair<int, int>> ranges) {
  DealCountMap m{};
  for (const auto& [first, last] : ranges) {
    for (int id = first; id <= last; ++id) m[static_cast<std::size_t>(id)] = 4;
  }
  return m;
}

// The ids of a debug hand: whole numbers 1-34 separated by spaces; anything else is dropped.
std::vector<int> debugHandIds(const Value& setting) {
  std::vector<int> out;
  if (!setting.isString()) return out;
  std::istringstream in(setting.str());
  std::string word;
  while (in >> word) {
    int id = 0;
    // Three characters at most keeps std::stoi within int range. "1 1 035 x 9" gives {1, 1, 9}:
    // 035 parses to 35 and fails the range check, and x is not a number.
    bool digits = !word.empty() && word.size() <= 3;
    for (char ch : word) digits = digits && ch >= '0' && ch <= '9';
    if (!digits) continue;
    id = std::stoi(word);
    if (id >= 1 && id <= kMaxDealTile) out.push_back(id);
  }
  return out;
}

}  // namespace

// ---- the models --------------------------------------------------------------------------------

void DealCardManager::ensureBuilt() {
  // The setters also mark the dealer as built, so models or weights a caller installs are not
  // overwritten by a later table load.
  if (!built_) initConfig();
}

const std::vector<DealCardModelData>& DealCardManager::getAllModel() {
  ensureBuilt();
  return models_;
}

const std::map<std::int64_t, std::vector<std::int64_t>>& DealCardManager::getWeightsMap() {
  ensureBuilt();
  return weights_;
}

const std::map<std::int64_t, std::int64_t>& DealCardManager::getWeightSumMap() {
  ensureBuilt();
  return weightSums_;
}

// The path comes from a virtual hook, which is why loading waits for first use instead of
// happening in the base constructor, where the variant's override would not be reached.
void DealCardManager::initConfig() { initConfigWithRows(seatServices().dealTable(getConfigFilePath())); }

void DealCardManager::initConfigWithRows(const Value& rows) {
  // Set before the rows are checked, so an empty table counts as built and is not loaded again on
  // each lookup.
  built_ = true;
  models_.clear();
  weights_.clear();
  weightSums_.clear();
  weightModels_.clear();
  if (!rows.isList() || rows.empty()) {
    print_manager("Warning: DealCardManager:initConfig the deal table %s has no rows", getConfigFilePath());
    return;
  }
  Value open;  // the opening row of the open model
  Value lines = Value::list();
  // Turns the rows gathered so far into one model. A model that can't be created adds no weights
  // either, which keeps the weight lists in step with models_.
  auto close = [&] {
    if (!open.isMap()) return;
    Value head = open;
    head.set("subs", lines);
    auto model = DealCardModelData::create(head);
    if (model) {
      const Value& weights = open["dealIdWeight"];
      for (const auto& [key, w] : weights.entries()) {
        const auto dealId = excel::parseIdKey(key);
        if (!dealId || !w.isInt()) {
          print_manager("Warning: DealCardManager:initConfig model %d has a weight that is not a whole number",
                        model->getId());
          continue;
        }
        weights_[*dealId].push_back(w.asInt());
        weightSums_[*dealId] += w.asInt();
        // models_.size() is the index this model is about to take, so the weights must be recorded
        // before the push_back below.
        weightModels_[*dealId].push_back(models_.size());
      }
      models_.push_back(std::move(*model));
    }
    open = Value();
    lines = Value::list();
  };
  for (const Value& row : rows.items()) {
    if (!row.isMap()) {
      print_manager("Warning: DealCardManager:initConfig a row of %s is not a table", getConfigFilePath());
      continue;
    }
    const Value& id = row["id"];
    // A row continues the open model when it has no id or repeats the open one. Ids 7, none, 7, 8
    // give model 7 with three lines and then model 8. Only the open model is compared, so an id
    // that returns after another model starts a new one.
    const bool joins = id.isAbsent() || (open.isMap() && id == open["id"]);
    if (!joins) {
      close();
      open = row;
    } else if (!open.isMap()) {
      print_manager("Warning: DealCardManager:initConfig a recipe line before any model in %s", getConfigFilePath());
      continue;
    }
    // The opening row is pushed too: it carries both the model's head values and its first recipe
    // line.
    lines.push(row);
  }
  // No later id follows the last model to close it, so it is closed here.
  close();
}

// ---- drawing -----------------------------------------------------------------------------------

const DealCardModelData* DealCardManager::randomDealCardModel(std::optional<std::int64_t> dealId, excel::Random& rng) {
  // The forced model is looked up before the deal id is examined, so it works without one and uses
  // no random draw. A forced id that matches no model falls through to the weighted draw.
  if constexpr (!kIsRelease) {
    if (auto key = getDebugModelSettingKey()) {
      // The setting may be stored as a number or as the text of one.
      const std::int64_t forced = debugSettingNumber(*key);
      if (forced > 0) {
        if (const auto* model = getDealCardModelDataWithId(forced)) return model;
      }
    }
  }
  if (!dealId) {
    print_manager("Warning: DealCardManager:randomDealCardModel dealId = nil");
    return nullptr;
  }
  // This call must come before weights_ and weightSums_ are read directly, because it is what
  // builds them.
  const auto& models = getAllModel();
  if (models.empty()) return nullptr;
  auto list = weights_.find(*dealId);
  auto sum = weightSums_.find(*dealId);
  if (list == weights_.end() || sum == weightSums_.end()) {
    print_manager("Warning: DealCardManager:randomDealCardModel dealId error %d", *dealId);
    return nullptr;
  }
  // The drawn index counts from 1, and 0 means nothing was drawn.
  const WeightedDraw drawn = RandomWithWeight(list->second, sum->second, rng);
  if (drawn.index == 0) return nullptr;
  // The drawn weight belongs to the drawn-th model that lists the deal id, which is the
  // drawn-th model of the table only while every model lists it.
  std::size_t index = drawn.index - 1;
  // Example: if only the models at indexes 0 and 3 list the deal id, a drawn index of 2 becomes
  // position 1 here and then model 3. Weights installed through setWeightsMap have no owner list,
  // so for them the position is used as the model index itself.
  auto owners = weightModels_.find(*dealId);
  if (owners != weightModels_.end() && owners->second.size() == list->second.size()) index = owners->second[index];
  if (index >= models.size()) return nullptr;
  return &models[index];
}

const DealCardModelData* DealCardManager::getDealCardModelDataWithId(std::int64_t modelId) {
  // The first model with the id wins. The pointer refers into models_ and is good only until the
  // models are rebuilt or replaced.
  for (const auto& m : getAllModel()) {
    if (m.getId() == modelId) return &m;
  }
  return nullptr;
}

std::optional<std::vector<int>> DealCardManager::getCardIdListWithModel(const DealCardModelData* model,
                                                                        DealCountMap* counts, excel::Random& rng) {
  if (!model) return std::nullopt;
  DealCountMap own{};
  if (!counts) {
    own = getCardIdMap();
    counts = &own;
  }
  // The suit order is drawn before the model's tiles; swapping the two would change the deal a
  // given seed produces.
  const auto transform = randomCardTypeTransform(rng);
  return model->getCardIdList(*counts, transform ? &*transform : nullptr, rng);
}

std::optional<DealCardManager::DealIdList> DealCardManager::randomDealCardIdList(DealCountMap& counts,
                                                                                 std::optional<std::int64_t> dealId,
                                                                                 excel::Random& rng) {
  const DealCardModelData* model = randomDealCardModel(dealId, rng);
  if (!model) return std::nullopt;
  auto ids = getCardIdListWithModel(model, &counts, rng);
  // A model that yields no tiles still returns its id with an empty list, so a caller can tell
  // that from no model being drawn.
  return DealIdList{ids.value_or(std::vector<int>{}), model->getId()};
}

DealWinCards DealCardManager::getDealWinCard(DealCountMap& counts, const std::vector<int>& modelCards,
                                             int reservedCount, excel::Random& rng) {
  DealWinCards out;
  out.dealCards = modelCards;
  // Waits can only be worked out for a hand of 13, or of 14 less a discard. Other sizes, including
  // the empty list of a failed draw, come back unchanged with nothing reserved.
  if (modelCards.size() != 13 && modelCards.size() != 14) {
    print_manager("Warning：模型不是（十三张或者十四张），直接返回");
    return out;
  }
  std::vector<CardData> tiles;
  for (int id : modelCards) {
    if (auto c = CardData::create(id)) tiles.push_back(*c);
  }
  const auto hand = newHandData(tiles);
  if (!hand) {
    print_manager("Warning：创建手牌失败，直接返回");
    return out;
  }
  TileMask waits;
  if (modelCards.size() == 13) {
    waits = hand->getEnableWinMask();
  } else {
    // Scores a discard by the free copies of the tiles it would wait for: waits 2 and 5 with 3 and
    // 1 copies left score 4. On a tie the earlier entry stays. If no discard has a free winning
    // tile, all 14 tiles are kept and nothing is reserved.
    std::int64_t best = 0;
    std::optional<int> discard;
    const MjTingDict dict = hand->getTingDictEx();
    for (const auto& entry : dict.view()) {
      std::int64_t score = 0;
      entry.waits.forEach([&](int id) { score += counts[static_cast<std::size_t>(id)]; });
      if (score > 0 && score > best) {
        best = score;
        discard = entry.discard;
        waits = entry.waits;
      }
    }
    if (discard) {
      eraseOne(out.dealCards, *discard);
      // Returned before the waits are expanded, so the discarded copy counts as free if it is
      // itself a winning tile.
      ++counts[static_cast<std::size_t>(*discard)];
    }
  }
  // Lists one entry per free copy: waits 3 and 6 with counts 2 and 1 give {3, 3, 6}.
  waits.forEach([&](int id) {
    for (int i = 0; i < counts[static_cast<std::size_t>(id)]; ++i) out.dealWinCards.push_back(id);
  });
  const auto keep = static_cast<std::size_t>(std::max(0, reservedCount));
  // Random removal, rather than cutting the tail, keeps low ids from being favoured. A negative
  // reserved count acts as zero.
  while (out.dealWinCards.size() > keep) {
    out.dealWinCards.erase(out.dealWinCards.begin() +
                           static_cast<std::ptrdiff_t>(uniformIndex(out.dealWinCards.size(), rng)));
  }
  return out;
}

std::vector<DealSeat> DealCardManager::newDealCard(std::span<const int> allIds, int playerCount, int bankerSeat,
                                                   std::optional<int> preparedSeat, std::optional<int> preparedCount,
                                                   std::optional<int> reservedCount, std::optional<std::int64_t> dealId,
                                                   excel::Random& rng) {
  std::vector<int> pool;
  DealCountMap counts{};
  for (int id : allIds) {
    // `allIds` should name a tile once: a repeat would put four more copies in the wall while its
    // count stays 4.
    if (id < 1 || id > kMaxDealTile) continue;
    for (int i = 0; i < 4; ++i) pool.push_back(id);
    counts[static_cast<std::size_t>(id)] = 4;
  }
  std::vector<DealSeat> seats(static_cast<std::size_t>(std::max(0, playerCount)));
  for (std::size_t i = 0; i < seats.size(); ++i) seats[i].cardCount = static_cast<int>(i) + 1 == bankerSeat ? 14 : 13;

  bool anyDebugHand = false;
  if constexpr (!kIsRelease) {
    if (seatServices().debugValue("debugDealCardsOpen").truthy()) {
      for (std::size_t i = 0; i < seats.size(); ++i) {
        // The setting's number starts at 0, so debugDealCards0 is the hand of seat 1. One usable
        // debug hand turns off the prepared hand for the whole table.
        const auto ids = debugHandIds(seatServices().debugValue("debugDealCards" + std::to_string(i)));
        if (ids.empty()) continue;
        anyDebugHand = true;
        seats[i].handList = ids;
        for (int id : ids) eraseOne(pool, id);
      }
    }
  }

  if (!anyDebugHand && preparedSeat && *preparedSeat >= 1 && *preparedSeat <= static_cast<int>(seats.size())) {
    DealSeat& seat = seats[static_cast<std::size_t>(*preparedSeat - 1)];
    const int c = seat.cardCount;
    // Without a prepared count the whole hand is prepared; otherwise the count is held between 0
    // and the seat's 13 or 14 tiles.
    const int q = std::clamp(preparedCount.value_or(c), 0, c);
    auto drawn = randomDealCardIdList(counts, dealId, rng);
    const int r = reservedCount ? *reservedCount : static_cast<int>(excel::uniformInt(2, 5, rng));
    DealWinCards won = getDealWinCard(counts, drawn ? drawn->cardIds : std::vector<int>{}, r, rng);
    // All prepared and reserved tiles leave the wall here, before trimming. With q = 10 and 13
    // prepared tiles, the three trimmed ones stay listed in seat.dealCards and can't be dealt to
    // another seat; the gap is filled from the wall.
    for (int id : won.dealCards) eraseOne(pool, id);
    for (int id : won.dealWinCards) eraseOne(pool, id);
    std::vector<int> hand = won.dealCards;
    while (static_cast<int>(hand.size()) > q)
      hand.erase(hand.begin() + static_cast<std::ptrdiff_t>(uniformIndex(hand.size(), rng)));
    // q can be 14 only for the banker. His 14-tile model has lost its discard by now, so the
    // winning tile lands at index 13, the position read below as his draw. It then leaves the
    // reserved list because it has been dealt.
    if (q == 14 && !won.dealWinCards.empty() && static_cast<int>(hand.size()) < c) {
      // The banker starts on a complete hand: the first held-back tile is his fourteenth.
      hand.push_back(won.dealWinCards.front());
      won.dealWinCards.erase(won.dealWinCards.begin());
    }
    seat.handList = std::move(hand);
    if (drawn) seat.dealModelId = drawn->modelId;
    seat.dealCards = std::move(won.dealCards);
    seat.dealWinCards = std::move(won.dealWinCards);
  }

  for (DealSeat& seat : seats) {
    // Seats fill completely one after another, so if the wall runs out the later seats are left
    // short.
    while (static_cast<int>(seat.handList.size()) < seat.cardCount && !pool.empty()) {
      const std::size_t at = uniformIndex(pool.size(), rng);
      seat.handList.push_back(pool[at]);
      pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(at));
    }
    // The drawn tile is a copy: it also stays in handList.
    if (seat.handList.size() >= 14) seat.draw = seat.handList[13];
  }
  return seats;
}

DealCardTypeTransform DealCardManager::randomSuitOrder(excel::Random& rng) {
  std::vector<int> order{1};
  order.insert(order.begin() + excel::uniformInt(0, 1, rng), 2);
  order.insert(order.begin() + excel::uniformInt(0, 2, rng), 3);
  DealCardTypeTransform t;
  // Example: inserting 2 at 0 gives {2, 1}, then 3 at 1 gives {2, 3, 1}, so suit 1 becomes 2, suit
  // 2 becomes 3 and suit 3 becomes 1.
  for (std::size_t i = 0; i < order.size(); ++i) t.to[i + 1] = order[i];
  return t;
}

// ---- the variants' dealers ---------------------------------------------------------------------

std::string dealTablePathByMode(std::string_view engineName, std::string_view spreadsheetName) {
  // kAiMode3 matters only while kAiMode2 is 1; on its own it still selects the spreadsheet table.
  const AiModeSwitches& modes = aiModeSwitches();
  if (modes.kAiMode2 == 1 && modes.kAiMode3 == 1) return seatServices().znConfigPath() + std::string(engineName);
  if (modes.kAiMode2 == 1) return seatServices().znOldConfigPath() + std::string(spreadsheetName);
  return std::string(spreadsheetName);
}

std::string GuoBiaoDealCardManager::getConfigFilePath() const {
  return dealTablePathByMode("wf02_deal_config", excel::DealModelTable::kGuobiaoFour);
}

DealCountMap GuoBiaoDealCardManager::getCardIdMap() const { return fourOf({{1, 34}}); }

std::optional<MjHandDataEx> GuoBiaoDealCardManager::newHandData(const std::vector<CardData>& tiles) const {
  return GuoBiaoMjHandData(tiles);
}

std::string ErRenDealCardManager::getConfigFilePath() const {
  return dealTablePathByMode("wf01_deal_config", excel::DealModelTable::kGuobiaoTwo);
}

// One suit and the honours: 16 ids, 64 tiles.
DealCountMap ErRenDealCardManager::getCardIdMap() const { return fourOf({{1, 9}, {28, 34}}); }

std::string RaVaravDealCardManager::getConfigFilePath() const {
  return dealTablePathByMode("wf03_deal_config", excel::DealModelTable::kRavarav);
}

// Three suits without honours: 27 ids, 108 tiles.
DealCountMap RaVaravDealCardManager::getCardIdMap() const { return fourOf({{1, 27}}); }

std::optional<MjHandDataEx> RaVaravDealCardManager::newHandData(const std::vector<CardData>& tiles) const {
  return RaVaravMjHandData(tiles, CardIdConfig::kZiType);
}

std::optional<std::vector<DealSeat>> RaVaravDealCardManager::newTutorialDealCard(std::span<const int>, int playerCount,
                                                                                 int bankerSeat) {
  // Installed hands take precedence; the shipped rows are read only when there are none and the
  // hall is known.
  auto hands = seatServices().tutorialPreparedHands();
  if (!hands && getHallId()) {
    if (auto shipped = variantServices().tutorialHands(*getHallId())) hands.emplace(shipped->begin(), shipped->end());
  }
  if (!hands) {
    print_manager("Warning: RaVaravDealCardManager:newTutorialDealCard no tutorial hands for this hall");
    return std::nullopt;
  }
  std::vector<DealSeat> seats(static_cast<std::size_t>(std::max(0, playerCount)));
  for (std::size_t i = 0; i < seats.size(); ++i) {
    DealSeat& seat = seats[i];
    seat.cardCount = static_cast<int>(i) + 1 == bankerSeat ? 14 : 13;
    // Nothing is drawn at random here. A seat without a row gets an empty hand, a short row stays
    // short, and a 14-tile row for a non-banker loses its last tile.
    if (i < hands->size()) seat.handList = (*hands)[i];
    if (static_cast<int>(seat.handList.size()) > seat.cardCount)
      seat.handList.resize(static_cast<std::size_t>(seat.cardCount));
    if (seat.handList.size() >= 14) seat.draw = seat.handList[13];
  }
  return seats;
}

std::string GuiYangZhuoJiDealCardManager::getConfigFilePath() const {
  return dealTablePathByMode("wf05_deal_config", excel::DealModelTable::kGuiYang);
}

DealCountMap GuiYangZhuoJiDealCardManager::getCardIdMap() const { return fourOf({{1, 27}}); }

std::optional<MjHandDataEx> GuiYangZhuoJiDealCardManager::newHandData(const std::vector<CardData>& tiles) const {
  return GuiYangZhuoJiMjHandData(tiles);
}

std::unique_ptr<DealCardManager> newDealCardManagerForGameType(std::optional<int> gameType) {
  // A missing type becomes 0 and takes the default. The RaVarav dealer is created without a hall,
  // so setHallId must be called before its shipped tutorial hands can be found.
  switch (gameType.value_or(0)) {
    case 1: return std::make_unique<ErRenDealCardManager>();
    case 3:
    case 4:
    case 6: return std::make_unique<RaVaravDealCardManager>();
    case 5: return std::make_unique<GuiYangZhuoJiDealCardManager>();
    default: return std::make_unique<DaZhongDealCardManager>();
  }
}

}  // namespace mj
