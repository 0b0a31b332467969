/*
 * Builds the K rows of robots and users and answers the random questions asked of them. A row
 * comes either from a typed table row (fromRow) or from a Value map (create), which fills the
 * declared properties and runs their setters; toTable writes the map form that create reads back.
 * The draws take the caller's generator, so adding, dropping or reordering one changes what a
 * seeded hand does afterwards.
 */
#include "app/models/seat/ai/KParamsData.h"

#include <array>
#include <cmath>

#include "app/configs/fromExcel/ExcelTable.h"
#include "app/models/seat/ai/AiKKeys.h"
#include "app/utils/Stores.h"

namespace mj {

namespace {
// The five draw weights of a robot's or a player's row, in the tables' column order.
template <class Params, class Weights>
void takeDrawWeights(Params& out, const Weights& weights) {
  out.bestDrawWeight = weights[0];
  out.goodDrawWeight = weights[1];
  out.normalDrawWeight = weights[2];
  out.badDrawWeight = weights[3];
  out.randomDrawWeight = weights[4];
}
}  // namespace

bool randomWithPro(double percent, AiRandom& rng) {
  // Written as a negation so that NaN also counts as no chance. Nothing is drawn in that case, so
  // the generator does not advance. At 100 or more every draw holds.
  if (!(percent > 0)) return false;
  return static_cast<double>(excel::uniformInt(1, 100, rng)) <= percent;
}

std::optional<std::int64_t> randomWithWeightMap(const DealIdWeights& weights, AiRandom& rng) {
  // The pick is a position in the map's ascending order, turned back into an id by walking there:
  // for {0: 50, 11: 50}, position 1 gives id 11.
  auto picked = excel::pickWeightedBy(
      weights, [](const auto& entry) { return entry.second; }, rng);
  if (!picked) return std::nullopt;
  auto it = weights.begin();
  std::advance(it, static_cast<std::ptrdiff_t>(*picked));
  return it->first;
}

Value dealIdWeightsToValue(const DealIdWeights& weights) {
  Value out = Value::map();
  for (const auto& [id, weight] : weights) out.set(excel::idKey(id), weight);
  return out;
}

std::optional<DealIdWeights> dealIdWeightsFromValue(const Value& v) {
  // An empty list counts as an empty set of weights, while a list with entries is refused.
  if (!v.isMap() && !(v.isList() && v.empty())) return std::nullopt;
  DealIdWeights out;
  for (const auto& [key, weight] : v.entries()) {
    const auto id = excel::parseIdKey(key);
    // A bool is not taken as a weight. Other numbers are rounded to the nearest whole one, so 2.5
    // becomes 3, and when two keys parse to one id the later entry wins.
    const auto w = weight.isBool() ? std::nullopt : weight.toNumber();
    if (!id || !w) continue;
    out[*id] = static_cast<std::int64_t>(std::llround(*w));
  }
  return out;
}

// ---- KParamsData --------------------------------------------------------------------------

std::optional<KParamsData> KParamsData::create(const Value& t) {
  if (!t.isMap()) return std::nullopt;
  return data::create<KParamsData>(t);
}

// Leaves aiLevel, the two prepared-hand chances, the two flags and cardWeightList at their
// defaults.
KParamsData KParamsData::fromRow(const excel::RobotKRow& row) {
  KParamsData out;
  out.k = static_cast<double>(row.k);
  takeDrawWeights(out, row.drawWeights);
  out.notBeChowWin = row.notBeChowWin ? 1 : 0;
  out.doublePro = static_cast<double>(row.doublePro);
  out.minPointWin = static_cast<double>(row.minPointWin);
  out.maxPointDouble = static_cast<double>(row.maxPointDouble);
  return out;
}

void KParamsData::setCardWeightList(const Value& weights) {
  if (!weights.isList()) {
    data::detail::logRefused(kClassName, "cardWeightList", "a value of another kind");
    return;
  }
  std::vector<double> list;
  list.reserve(weights.size());
  // An entry that is not a number becomes 0 instead of being dropped, because its position in the
  // list is its tile level and the later levels would otherwise shift.
  for (const Value& w : weights.items()) {
    const auto n = w.isBool() ? std::nullopt : w.toNumber();
    list.push_back(n ? *n : 0.0);
  }
  cardWeightList = std::move(list);
}

int KParamsData::getDrawLevel(AiRandom& rng) const { return excel::drawLevel(drawWeights(), rng); }

// A number is drawn only between the bounds. With the neutral row's 60 and 100, a win of 59
// doubles and one of 101 is taken; 60 and 100 themselves go to the doublePro draw, which at 0 does
// not double.
bool KParamsData::getDoubleRandom(double point, AiRandom& rng) const {
  if (point < maxPointDouble) return true;
  if (point > minPointWin) return false;
  return randomWithPro(doublePro, rng);
}

namespace {

// The debug setting `key` when it reads as a number in a non-release build.
std::optional<double> debugNumber(std::string_view key, bool releaseBuild) {
  if (releaseBuild) return std::nullopt;
  const Value v = getValue(key);
  if (v.isBool()) return std::nullopt;
  return v.toNumber();
}

// floor of a quotient of sums of weights; the small allowance keeps 0.3 * 10 / 1 from
// landing just below 3.
std::int64_t floorOf(double x) { return static_cast<std::int64_t>(std::floor(x + 1e-9)); }

}  // namespace

double KParamsData::getBestDrawPro(bool releaseBuild) const {
  return debugNumber(kAkTestDealCardDrawPro, releaseBuild).value_or(bestDrawPro);
}

double KParamsData::getBestDrawWinPro(bool releaseBuild) const {
  return debugNumber(kAkTestDealCardDrawwinPro, releaseBuild).value_or(bestDrawWinPro);
}

// Cuts the list in proportion to the weights. For weights 30, 50, 20, 0 and 10 entries, level 1
// gets entries 1 to 3, level 2 gets 4 to 8 and level 3 gets 9 and 10; level 4 would start at 11
// and gets nothing. The span points into the caller's list.
std::optional<std::span<const int>> KParamsData::getCardListWithLevel(std::span<const int> list, int level) const {
  if (list.size() <= 1) return list;
  if (!cardWeightList) return std::nullopt;
  const std::vector<double>& weights = *cardWeightList;
  double total = 0;
  for (double w : weights) total += w;
  if (!(total > 0)) return std::span<const int>{};
  double below = 0;
  double upTo = 0;
  // A level outside the weights leaves both sums at 0, which ends as the first entry alone.
  if (level >= 1 && static_cast<std::size_t>(level) <= weights.size()) {
    for (int i = 0; i + 1 < level; ++i) below += weights[static_cast<std::size_t>(i)];
    upTo = below + weights[static_cast<std::size_t>(level - 1)];
  }
  const auto n = static_cast<std::int64_t>(list.size());
  std::int64_t first = floorOf(below * static_cast<double>(n) / total) + 1;
  if (first < 1) first = 1;
  std::int64_t last = floorOf(upTo * static_cast<double>(n) / total);
  // Keeps a small share from giving an empty slice: with weights 10, 20, 30, 40 and 2 entries,
  // level 1 computes last as 0 and is raised to entry 1.
  if (last < first) last = first;
  if (first > n) return std::span<const int>{};
  if (last > n) last = n;
  return list.subspan(static_cast<std::size_t>(first - 1), static_cast<std::size_t>(last - first + 1));
}

// Every declared field: `cardWeightList` is taken by a setter alone, so never written back.
Value KParamsData::toTable() const { return data::totable(*this); }

// The dereference relies on toTable giving a map, the one thing create insists on.
KParamsData KParamsData::clone() const { return *KParamsData::create(toTable()); }

KParamsData neutralRobotKParams() {
  KParamsData row;
  row.randomDrawWeight = 100;
  row.minPointWin = 100;
  row.maxPointDouble = 60;
  return row;
}

// ---- PlayerKParamsData --------------------------------------------------------------------

std::optional<PlayerKParamsData> PlayerKParamsData::create(const Value& t) {
  if (!t.isMap()) return std::nullopt;
  return data::create<PlayerKParamsData>(t);
}

PlayerKParamsData PlayerKParamsData::fromRow(const excel::PlayerKRow& row) {
  PlayerKParamsData out;
  out.k = static_cast<double>(row.k);
  takeDrawWeights(out, row.drawWeights);
  out.bestDrawPro = static_cast<double>(row.bestDrawPro);
  out.bestDrawWinPro = static_cast<double>(row.bestDrawWinPro);
  out.goodAiWeight = row.goodAiWeight;
  out.normalAiWeight = row.normalAiWeight;
  out.badAiWeight = row.badAiWeight;
  out.controlRobotCount = row.controlRobotCount;
  out.playerDealCount = row.playerDealCount;
  out.bestDealCount = row.bestDealCount;
  // An after-ready row carries no deal weights: it keeps none rather than an empty map.
  if (!row.dealIdWeight.empty()) out.dealIdWeight = DealIdWeights(row.dealIdWeight.begin(), row.dealIdWeight.end());
  return out;
}

PlayerKParamsData PlayerKParamsData::neutral() {
  PlayerKParamsData row;
  // With normalAiWeight the only weight above 0, getRandomAiLevel gives 3; the empty dealIdWeight
  // makes getRandomDealId give 0.
  row.randomDrawWeight = 100;
  row.normalAiWeight = 100;
  row.controlRobotCount = 3;
  row.dealIdWeight = DealIdWeights{};
  return row;
}

void PlayerKParamsData::setDealIdWeight(const Value& weights) {
  // Parsed before anything is stored, so a refused value leaves the weights held so far.
  auto parsed = dealIdWeightsFromValue(weights);
  if (!parsed) {
    data::detail::logRefused(kClassName, "dealIdWeight", "a value of another kind");
    return;
  }
  dealIdWeight = std::move(parsed);
}

int PlayerKParamsData::getRandomAiLevel(AiRandom& rng) const {
  // The leading 0 holds the place of level 1, so that position plus one is the level: weights 0,
  // 0, 100, 0 pick position 2, which is level 3.
  const std::array<std::int64_t, 4> weights{0, goodAiWeight, normalAiWeight, badAiWeight};
  auto picked = excel::pickWeighted(weights, rng);
  return picked ? static_cast<int>(*picked) + 1 : 1;
}

bool PlayerKParamsData::getDoubleRandom(double, AiRandom&) const { return false; }

std::int64_t PlayerKParamsData::getRandomDealId(AiRandom& rng) const {
  if (!dealIdWeight) return 0;
  return randomWithWeightMap(*dealIdWeight, rng).value_or(0);
}

// Hides the base's toTable, which is not virtual: a call through a KParamsData reference writes
// the base's fields instead, and the inherited clone gives a plain KParamsData. isZhuoji and
// isRobotMustGiveup are not among the names, so they come back as false.
Value PlayerKParamsData::toTable() const {
  static const std::vector<std::string_view> kNames = {"k",
                                                       "bestDrawWeight",
                                                       "goodDrawWeight",
                                                       "normalDrawWeight",
                                                       "badDrawWeight",
                                                       "randomDrawWeight",
                                                       "goodAiWeight",
                                                       "normalAiWeight",
                                                       "badAiWeight",
                                                       "controlRobotCount",
                                                       "playerDealCount",
                                                       "bestDealCount",
                                                       "bestDrawPro",
                                                       "bestDrawWinPro",
                                                       "aiLevel"};
  Value out = data::getProperties(*this, kNames);
  // Written only when held, so a row without weights does not come back with an empty map.
  if (dealIdWeight) out.set("dealIdWeight", dealIdWeightsToValue(*dealIdWeight));
  return out;
}

}  // namespace mj
