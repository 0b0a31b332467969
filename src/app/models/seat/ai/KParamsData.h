#pragma once
// One row of a K table as the older computer players use it: the five draw-level weights, the
// doubling thresholds, the tile-level weights, and the fields the per-player record copies in
// (KParamsData); and a user's row, which adds the robots' level weights, the prepared-hand
// weights and the deal counts (PlayerKParamsData).
//
// Rows come from the hall's K tables (fromRow), from the table form saved with a seat table
// (create), or from the smart engine's per-player rows, which also carry `cardWeightList`.
// Every draw takes the caller's generator, so a hand seeded by its game id repeats.

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "app/configs/BuildConfig.h"
#include "app/configs/fromExcel/AiTables.h"
#include "app/configs/fromExcel/WeightedPick.h"
#include "app/models/DataBase.h"
#include "platform/value/Value.h"

namespace mj {

using AiRandom = excel::Random;

// A chance in whole percents: holds when a whole number drawn from 1 to 100 is at most
// `percent`, so fractional chances (qk x 12 = 20.4) keep their meaning.
bool randomWithPro(double percent, AiRandom& rng);

class KParamsData {
 public:
  static constexpr std::string_view kClassName = "KParamsData";

  KParamsData() = default;
  KParamsData(const KParamsData&) = default;
  KParamsData& operator=(const KParamsData&) = default;
  KParamsData(KParamsData&&) = default;
  KParamsData& operator=(KParamsData&&) = default;
  virtual ~KParamsData() = default;

  // A row from a map: each declared field from the map, else its default; other keys ignored.
  // Nothing for anything but a map.
  static std::optional<KParamsData> create(const Value& t);
  static KParamsData fromRow(const excel::RobotKRow& row);

  void setAILevel(std::int64_t level) { aiLevel = level; }
  void setCardWeightList(const Value& weights);

  excel::DrawWeights drawWeights() const {
    return {bestDrawWeight, goodDrawWeight, normalDrawWeight, badDrawWeight, randomDrawWeight};
  }
  // A draw level 1 to 5 by the five weights; 1 when all are 0.
  int getDrawLevel(AiRandom& rng) const;
  // Whether to double rather than take a win worth `point`: below `maxPointDouble` always,
  // above `minPointWin` never, in between with chance `doublePro`.
  virtual bool getDoubleRandom(double point, AiRandom& rng) const;

  // Debug builds may force the prepared hand's draw chances through the settings
  // "dealCardDrawPro" and "dealCardDrawwinPro"; release builds always give the fields.
  double getBestDrawPro(bool releaseBuild = kIsRelease) const;
  double getBestDrawWinPro(bool releaseBuild = kIsRelease) const;

  // The slice of an evaluated tile list (best first) for tile level 1-4 by this row's own
  // `cardWeightList`. A list of at most one entry comes back whole; nothing when the row has
  // no tile-level weights (the caller then slices by the hall's weights). A level of weight 0
  // gives the entry after the slices before it, or nothing when that lies past the end.
  std::optional<std::span<const int>> getCardListWithLevel(std::span<const int> list, int level) const;

  // k, aiLevel, the two chances, the two flags, the five draw weights, notBeChowWin and the
  // doubling fields; never `cardWeightList`.
  Value toTable() const;
  // A new row from the table form (so without `cardWeightList`).
  KParamsData clone() const;

  double k = 0;
  std::int64_t aiLevel = 0;  // 0 the user, 1 best, 2 good, 3 normal, 4 bad
  double bestDrawPro = 0;
  double bestDrawWinPro = 0;
  bool isZhuoji = false;
  bool isRobotMustGiveup = false;
  std::int64_t bestDrawWeight = 0;
  std::int64_t goodDrawWeight = 0;
  std::int64_t normalDrawWeight = 0;
  std::int64_t badDrawWeight = 0;
  std::int64_t randomDrawWeight = 0;
  std::int64_t notBeChowWin = 0;  // 1: avoid discards the user could win on
  double doublePro = 0;
  double minPointWin = 0;
  double maxPointDouble = 0;
  std::optional<std::vector<double>> cardWeightList;  // weights of tile levels 1 to 4

  static constexpr auto kProperties = data::properties(
      data::prop("k", &KParamsData::k), data::prop("aiLevel", &KParamsData::aiLevel),
      data::prop("bestDrawPro", &KParamsData::bestDrawPro), data::prop("bestDrawWinPro", &KParamsData::bestDrawWinPro),
      data::prop("isZhuoji", &KParamsData::isZhuoji), data::prop("isRobotMustGiveup", &KParamsData::isRobotMustGiveup),
      data::prop("bestDrawWeight", &KParamsData::bestDrawWeight),
      data::prop("goodDrawWeight", &KParamsData::goodDrawWeight),
      data::prop("normalDrawWeight", &KParamsData::normalDrawWeight),
      data::prop("badDrawWeight", &KParamsData::badDrawWeight),
      data::prop("randomDrawWeight", &KParamsData::randomDrawWeight),
      data::prop("notBeChowWin", &KParamsData::notBeChowWin), data::prop("doublePro", &KParamsData::doublePro),
      data::prop("minPointWin", &KParamsData::minPointWin), data::prop("maxPointDouble", &KParamsData::maxPointDouble),
      data::setter("cardWeightList", &KParamsData::setCardWeightList));
};

// Prepared-hand weights: deal id (0 none, 10-19 a robot's, 20-29 the user's) to weight.
using DealIdWeights = std::map<std::int64_t, std::int64_t>;

// A deal id drawn by weight over the map's entries (ascending ids); nothing for an empty map or
// weights that sum to 0 or less.
std::optional<std::int64_t> randomWithWeightMap(const DealIdWeights& weights, AiRandom& rng);

class PlayerKParamsData : public KParamsData {
 public:
  static constexpr std::string_view kClassName = "PlayerKParamsData";

  static std::optional<PlayerKParamsData> create(const Value& t);
  static PlayerKParamsData fromRow(const excel::PlayerKRow& row);
  // The row of a K the hall's table lacks: random draws, robots at level 3, no prepared hand.
  static PlayerKParamsData neutral();

  void setDealIdWeight(const Value& weights);

  // A robot's AI level: 2, 3 or 4 by the three weights; 1 when all three are 0.
  int getRandomAiLevel(AiRandom& rng) const;
  // A user's row never doubles.
  bool getDoubleRandom(double point, AiRandom& rng) const override;
  // A deal id by `dealIdWeight`; 0 when there is none or the weights sum to 0.
  std::int64_t getRandomDealId(AiRandom& rng) const;

  // k, the five draw weights, the three AI weights, controlRobotCount, the two deal counts,
  // the two chances, dealIdWeight and aiLevel. Rows rebuilt from it never double and never
  // avoid discards.
  Value toTable() const;

  std::int64_t goodAiWeight = 0;
  std::int64_t normalAiWeight = 0;
  std::int64_t badAiWeight = 0;
  std::int64_t controlRobotCount = 0;  // carried with the row; no rule consults it
  std::int64_t playerDealCount = 0;
  std::int64_t bestDealCount = 0;
  std::optional<DealIdWeights> dealIdWeight;

  static constexpr auto kProperties =
      data::properties(KParamsData::kProperties, data::prop("goodAiWeight", &PlayerKParamsData::goodAiWeight),
                       data::prop("normalAiWeight", &PlayerKParamsData::normalAiWeight),
                       data::prop("badAiWeight", &PlayerKParamsData::badAiWeight),
                       data::prop("controlRobotCount", &PlayerKParamsData::controlRobotCount),
                       data::prop("playerDealCount", &PlayerKParamsData::playerDealCount),
                       data::prop("bestDealCount", &PlayerKParamsData::bestDealCount),
                       data::setter("dealIdWeight", &PlayerKParamsData::setDealIdWeight));
};

// The neutral robot row: random draws, doubling below 60 and taking every win above 100.
KParamsData neutralRobotKParams();

// A weight map as a Value map with canonical decimal keys ("0", "11"), and back; entries whose
// key is not an id or whose weight is not a number are dropped.
Value dealIdWeightsToValue(const DealIdWeights& weights);
std::optional<DealIdWeights> dealIdWeightsFromValue(const Value& v);

}  // namespace mj
