/*
 * Deals the starting hands from a pool of tiles, with one seat optionally prepared from a weighted
 * model. Model tiles are picked against a separate count map, completed with reserved winning
 * tiles, and removed from the pool before the random fill. That order keeps the reserved tiles out
 * of the other hands. Forced debug hands switch the prepared path off. Model tables are loaded on
 * first use and kept by game type, and random choices share the engine's generator, so changing
 * the order of draws changes the deal.
 */
#include "app/mahjong-zn/deal/manager_deal.h"

#include <algorithm>

#include "app/configs/fromExcel/DealModelTables.h"
#include "app/configs/fromExcel/WeightedPick.h"
#include "app/mahjong-zn/ZnEngine.h"
#include "app/mahjong-zn/ZnRoot.h"
#include "app/mahjong-zn/cadence/manager_k.h"
#include "app/mahjong-zn/configs/ZnConfig.h"

namespace mj::zn {
namespace {

constexpr int kDealerCardCount = 14;
constexpr int kPlayerCardCount = 13;

std::string joined(const std::vector<int>& tiles) {
  std::string text;
  for (int t : tiles) {
    if (!text.empty()) text += ',';
    text += std::to_string(t);
  }
  return text;
}

Value listOf(const std::vector<int>& tiles) {
  Value v = Value::list();
  for (int t : tiles) v.push(t);
  return v;
}

// Takes one copy of `card` out of `pool`; false when it is not there.
bool takeOne(std::vector<int>& pool, int card) {
  auto it = std::find(pool.begin(), pool.end(), card);
  if (it == pool.end()) return false;
  pool.erase(it);
  return true;
}

}  // namespace

// Optional values are left out rather than written as empty, and the prepared lists appear only
// for the prepared seat.
Value SeatDeal::toValue() const {
  Value v = Value::map({{"cardCount", cardCount}, {"handCardList", listOf(handCardList)}});
  if (drawCard) v.set("drawCard", *drawCard);
  if (isDealSeat) {
    if (dealModelId) v.set("dealModelId", *dealModelId);
    v.set("dealCardList", listOf(dealCardList));
    v.set("dealWinCardList", listOf(dealWinCardList));
  }
  return v;
}

Value dealResultToValue(const DealResult& result) {
  Value v = Value::map();
  for (const auto& [seatId, seat] : result) v.set(std::to_string(seatId), seat.toValue());
  return v;
}

// Ids outside 1-42 are ignored, which keeps the index inside the array and slot 0 at zero.
CardCountMap manager_deal::countMapOf(std::span<const int> cards) {
  CardCountMap counts{};
  for (int t : cards) {
    if (t >= 1 && t <= 42) ++counts[static_cast<std::size_t>(t)];
  }
  return counts;
}

DealConfig& manager_deal::config(std::int64_t wfId) {
  auto& slot = configs_[wfId];
  if (slot) return *slot;
  // The slot is filled before anything can go wrong, so a game type without a deal id or with a
  // bad table keeps an empty config and is not loaded again.
  slot = std::make_unique<DealConfig>();
  // This id belongs to the game type and selects the table file; the deal id of a request selects
  // the weights inside it.
  const auto dealId = engine_.k().getDealIdWithWfId(wfId);
  if (!dealId) return *slot;
  const std::string_view set = currentConfigSet();
  const std::string file = ZnConfig::numberedFile(*dealId, "_deal_config");
  const std::string path = ZnConfig::modulePath(set, file);
  const Value& rows = engine_.config().module(set, file);
  if (rows.isList() && !rows.empty() && !rows.at(0).has("id")) {
    print_zn("BUG: 第一行没有id " + path);
    return *slot;
  }
  const excel::DealModelTable table(rows, path);
  excel::logProblems(table.problems());
  for (const auto& model : table.models()) {
    slot->models.emplace_back(model);
    // Weights are stored per model in the table and regrouped per deal id here: model 5 with
    // weight 30 for deal id 7 adds (5, 30) to the list of 7.
    for (const auto& [id, weight] : model.dealIdWeight) slot->dealIdWeightMap[id].emplace_back(model.id, weight);
  }
  return *slot;
}

const DealConfig& manager_deal::loadDealConfig(std::int64_t wfId) { return config(wfId); }

const data_deal_model* manager_deal::getDealModelDataWithModelId(std::int64_t wfId, std::int64_t modelId) {
  for (const auto& m : config(wfId).models) {
    if (m.getId() == modelId) return &m;
  }
  return nullptr;
}

// The returned pointer refers to the kept config, so it stays valid after the call. A picked id
// without a matching model comes back with a null model, which lets the caller still record the
// id.
manager_deal::ModelPick manager_deal::getRandomDealModelData(std::int64_t wfId, std::int64_t dealId) {
  DealConfig& c = config(wfId);
  auto weights = c.dealIdWeightMap.find(dealId);
  if (weights == c.dealIdWeightMap.end()) return {};
  const auto picked = util_zn::randomWithWeightEntries(weights->second, engine_.random());
  if (!picked || *picked <= 0) return {nullptr, picked};
  for (auto& m : c.models) {
    if (m.getId() == *picked) return {&m, picked};
  }
  return {nullptr, picked};
}

manager_deal::ModelCards manager_deal::getRandomDealCardList(CardCountMap& counts, std::int64_t wfId,
                                                             std::int64_t dealId,
                                                             std::optional<std::int64_t> debugModelId) {
  ModelPick pick;
  if (ISDEBUGZN() && debugModelId) {
    for (auto& m : config(wfId).models) {
      if (m.getId() == *debugModelId) pick = {&m, debugModelId};
    }
  }
  // A debug id that matches no model falls through to the weighted draw. The counts stay untouched
  // when no model is found.
  if (!pick.model) pick = getRandomDealModelData(wfId, dealId);
  if (!pick.model) return {std::nullopt, pick.modelId};
  return {pick.model->getCardList(counts, engine_.random()), pick.modelId};
}

DealWinCards manager_deal::getDealWinCard(const DealWinInput& input) {
  DealWinCards out;
  out.dealCardList = input.cardList;
  std::vector<int>& prepared = out.dealCardList;
  // Any other size, including the empty list of a missing model, is returned unchanged with no
  // winning tiles reserved.
  if (prepared.size() != 13 && prepared.size() != 14) {
    print_zn("Warning：模型不是（十三张或者十四张），直接返回" + joined(prepared));
    return out;
  }
  CardCountMap none{};
  CardCountMap& counts = input.cardCountMap ? *input.cardCountMap : none;
  std::vector<int> winCards;
  if (prepared.size() == 13) {
    if (input.winFun) winCards = input.winFun(prepared);
  } else if (input.tingFun) {
    const auto ready = input.tingFun(prepared);
    const std::vector<int>* bestWins = nullptr;
    int bestDiscard = 0;
    // Starting below zero lets a ready discard win even when none of its winning tiles is free.
    // The strict comparison below keeps the lowest discard id on a tie.
    int bestFree = -1;
    for (const auto& [discard, wins] : ready) {
      int free = 0;
      for (int w : wins) free += w >= 1 && w <= 42 ? counts[static_cast<std::size_t>(w)] : 0;
      if (free > bestFree) {
        bestFree = free;
        bestDiscard = discard;
        bestWins = &wins;
      }
    }
    if (bestWins) {
      // The discarded tile goes back to the free tiles: anybody may be dealt it.
      takeOne(prepared, bestDiscard);
      if (bestDiscard >= 1 && bestDiscard <= 42) ++counts[static_cast<std::size_t>(bestDiscard)];
      // The list is copied because the pointer refers into the analysis result, which ends with
      // this block.
      winCards = *bestWins;
    }
  }
  std::vector<int>& reserved = out.dealWinCardList;
  // Each winning tile enters once per free copy: tiles 2 and 5 with two and one free give 2, 2, 5.
  // The discard was returned to the counts first, so its copy is included if it is also a winning
  // tile.
  for (int w : winCards) {
    const int free = w >= 1 && w <= 42 ? counts[static_cast<std::size_t>(w)] : 0;
    reserved.insert(reserved.end(), static_cast<std::size_t>(std::max(free, 0)), w);
  }
  const auto limit = static_cast<std::size_t>(std::max<std::int64_t>(input.maxWinCount, 0));
  // Surplus copies are dropped one by one at random, so a tile with more free copies is more
  // likely to remain. A negative limit counts as zero.
  while (reserved.size() > limit) {
    const auto at = excel::uniformInt(0, static_cast<std::int64_t>(reserved.size()) - 1, engine_.random());
    reserved.erase(reserved.begin() + at);
  }
  return out;
}

// The seats' card counts are set first because both the prepared hand and the final fill depend on
// them.
DealResult manager_deal::getDealCard(const DealInput& input) {
  ZnRandom& rng = engine_.random();
  std::vector<int> pool = input.allCard;
  DealResult result;
  for (int seatId : input.seatIdList) {
    result[seatId].cardCount = seatId == input.bankerSeatId ? kDealerCardCount : kPlayerCardCount;
  }

  bool forced = false;
  if (ISDEBUGZN() && !input.debugCardListMap.empty()) {
    for (std::size_t i = 0; i < input.seatIdList.size(); ++i) {
      auto it = input.debugCardListMap.find(static_cast<int>(i) + 1);
      if (it == input.debugCardListMap.end() || it->second.empty()) continue;
      SeatDeal& seat = result[input.seatIdList[i]];
      seat.handCardList = it->second;
      for (int t : it->second) takeOne(pool, t);
      forced = true;
    }
  }

  // One forced hand is enough to ignore the request for the whole deal. A request for a seat
  // outside the list also leads to a purely random deal.
  const DealControl* control = input.controlTbl && !forced ? &*input.controlTbl : nullptr;
  auto dealt = control ? result.find(control->seatId) : result.end();
  if (control && control->dealId > 0 && dealt != result.end()) {
    SeatDeal& seat = dealt->second;
    seat.isDealSeat = true;
    // A missing count means 0, so no prepared tile is dealt at once; 20 for a seat that is not the
    // dealer becomes 13.
    const auto dealCount = std::clamp<std::int64_t>(control->dealCardCount.value_or(0), 0, seat.cardCount);
    CardCountMap counts = countMapOf(input.allCard);
    ModelCards model = getRandomDealCardList(counts, input.wfId, control->dealId, input.debugDealModelId);
    const std::int64_t reserve = control->dealWinCardCount ? *control->dealWinCardCount : excel::uniformInt(2, 5, rng);
    DealWinCards cards =
        getDealWinCard({control->winFun, control->tingFun, &counts, model.cards.value_or(std::vector<int>{}), reserve});
    // Both lists leave the pool in full before the hand is cut, so the random fill below cannot
    // give these tiles to anyone.
    for (int t : cards.dealCardList) takeOne(pool, t);
    for (int t : cards.dealWinCardList) takeOne(pool, t);
    std::vector<int> hand;
    hand.reserve(kDealerCardCount);
    hand.assign(cards.dealCardList.begin(), cards.dealCardList.end());
    // With 13 prepared tiles and a deal count of 9, four random ones are removed from the hand and
    // the final loop fills the gap from the pool. The full prepared list is still kept in the
    // seat's record.
    if (dealCount < static_cast<std::int64_t>(hand.size())) {
      // The tiles left out stay in the wall, out of every hand, for the prepared seat's draws.
      while (static_cast<std::int64_t>(hand.size()) > dealCount) {
        hand.erase(hand.begin() + excel::uniformInt(0, static_cast<std::int64_t>(hand.size()) - 1, rng));
      }
    } else if (dealCount == kDealerCardCount && hand.size() == 13 && !cards.dealWinCardList.empty()) {
      // A dealer dealt all fourteen starts with a complete winning hand.
      const int first = cards.dealWinCardList.front();
      // The tile moves from the reserve to the hand, so it is not counted in both.
      cards.dealWinCardList.erase(cards.dealWinCardList.begin());
      hand.push_back(first);
    }
    seat.dealModelId = model.modelId;
    seat.handCardList = std::move(hand);
    seat.dealCardList = std::move(cards.dealCardList);
    seat.dealWinCardList = std::move(cards.dealWinCardList);
  }

  // Seats are filled in list order, each up to its card count, with tiles drawn at random. Hands
  // that are already full are left alone, and an empty pool ends the fill early, leaving a short
  // hand.
  for (int seatId : input.seatIdList) {
    SeatDeal& seat = result[seatId];
    while (static_cast<int>(seat.handCardList.size()) < seat.cardCount && !pool.empty()) {
      const auto at = excel::uniformInt(0, static_cast<std::int64_t>(pool.size()) - 1, rng);
      seat.handCardList.push_back(pool[static_cast<std::size_t>(at)]);
      pool.erase(pool.begin() + at);
    }
    // Index 13 is the fourteenth tile. It is only copied here, so it also remains in the hand
    // list.
    if (seat.handCardList.size() >= 14) seat.drawCard = seat.handCardList[13];
  }
  return result;
}

}  // namespace mj::zn
