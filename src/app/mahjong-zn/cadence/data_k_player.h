#pragma once
// data_k_player: one row of a per-player draw table for one K (user or robot, before or after
// ting): the weights of the five draw levels (1 excellent, 2 good, 3 useless, 4 harmful tile,
// 5 any allowed tile), the doubling thresholds, whether the player avoids discarding into an
// opponent's win, and, attached per hand, the evaluation sections of draw levels 1-4 (or in the
// older configuration the relative sizes of the level segments of a sorted tile list).

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "app/configs/fromExcel/AiTables.h"
#include "app/mahjong-zn/utils/util_zn.h"
#include "platform/value/Value.h"

namespace mj::zn {

// The range of tile evaluations that belongs to one draw level.
struct EvSection {
  double min = 0;
  double max = 0;
  bool operator==(const EvSection&) const = default;
};

class data_k_player {
 public:
  struct DrawLevelPick {
    int level = 0;                          // 1-5, 0 when every weight is 0
    std::array<std::int64_t, 5> weights{};  // the effective weights, for the draw log
  };

  // The names of the number fields in their map form, in the order of `Field`: what a row's table
  // form holds besides its two lists, and so what a view of a row shows.
  static constexpr std::array<std::string_view, 10> kNumberFields = {"k",
                                                                     "bestDrawWeight",
                                                                     "goodDrawWeight",
                                                                     "normalDrawWeight",
                                                                     "badDrawWeight",
                                                                     "randomDrawWeight",
                                                                     "notBeChowWin",
                                                                     "doublePro",
                                                                     "minPointWin",
                                                                     "maxPointDouble"};

  data_k_player() = default;
  // A row as the shipped table reader reads it.
  static data_k_player fromRow(const excel::RobotKRow& row);
  // The map form of totable. The row keeps which of its number fields the map held, and its
  // table form writes back only those: the engine keeps a player's rows typed rather than as
  // maps, and a row read from a map written by hand still gives that map back.
  static data_k_player fromTable(const Value& map);
  Value totable() const;

  // A level among the five by the draw weights, counting only the first four that hold a
  // candidate tile (level 5 always counts).
  DrawLevelPick getDrawLevel(const std::array<bool, 4>& levelHeld, ZnRandom& rng) const;
  // Always below maxPointDouble, with chance doublePro up to minPointWin, never above it.
  bool getDoubleRandom(double points, ZnRandom& rng) const;
  // The segment of a sorted list that belongs to a level, by the card weight list.
  std::vector<int> getCardListWithLevel(std::span<const int> sorted, int level) const;

  std::int64_t getK() const { return k_; }
  void setK(std::int64_t v) { hold(Field::k, k_, v); }
  std::int64_t getBestDrawWeight() const { return drawWeights_[0]; }
  void setBestDrawWeight(std::int64_t v) { hold(Field::bestDrawWeight, drawWeights_[0], v); }
  std::int64_t getGoodDrawWeight() const { return drawWeights_[1]; }
  void setGoodDrawWeight(std::int64_t v) { hold(Field::goodDrawWeight, drawWeights_[1], v); }
  std::int64_t getNormalDrawWeight() const { return drawWeights_[2]; }
  void setNormalDrawWeight(std::int64_t v) { hold(Field::normalDrawWeight, drawWeights_[2], v); }
  std::int64_t getBadDrawWeight() const { return drawWeights_[3]; }
  void setBadDrawWeight(std::int64_t v) { hold(Field::badDrawWeight, drawWeights_[3], v); }
  std::int64_t getRandomDrawWeight() const { return drawWeights_[4]; }
  void setRandomDrawWeight(std::int64_t v) { hold(Field::randomDrawWeight, drawWeights_[4], v); }
  std::int64_t getNotBeChowWin() const { return notBeChowWin_; }
  void setNotBeChowWin(std::int64_t v) { hold(Field::notBeChowWin, notBeChowWin_, v); }
  std::int64_t getDoublePro() const { return doublePro_; }
  void setDoublePro(std::int64_t v) { hold(Field::doublePro, doublePro_, v); }
  std::int64_t getMinPointWin() const { return minPointWin_; }
  void setMinPointWin(std::int64_t v) { hold(Field::minPointWin, minPointWin_, v); }
  std::int64_t getMaxPointDouble() const { return maxPointDouble_; }
  void setMaxPointDouble(std::int64_t v) { hold(Field::maxPointDouble, maxPointDouble_, v); }
  const std::optional<std::vector<double>>& getCardWeightList() const { return cardWeightList_; }
  void setCardWeightList(std::optional<std::vector<double>> v) { cardWeightList_ = std::move(v); }
  const std::optional<std::vector<EvSection>>& getEvSectionList() const { return evSectionList_; }
  void setEvSectionList(std::optional<std::vector<EvSection>> v) { evSectionList_ = std::move(v); }

 private:
  // The number fields, in the order of their bits in `held_` and of `kNumberFields`.
  enum class Field : std::uint8_t {
    k,
    bestDrawWeight,
    goodDrawWeight,
    normalDrawWeight,
    badDrawWeight,
    randomDrawWeight,
    notBeChowWin,
    doublePro,
    minPointWin,
    maxPointDouble,
    count
  };
  static_assert(static_cast<std::size_t>(Field::count) == kNumberFields.size());
  static constexpr std::uint16_t bitOf(Field f) { return static_cast<std::uint16_t>(1u << static_cast<unsigned>(f)); }
  bool holds(Field f) const { return (held_ & bitOf(f)) != 0; }
  void hold(Field f, std::int64_t& field, std::int64_t v) {
    field = v;
    held_ |= bitOf(f);
  }

  // The number fields the row holds: all of them unless it was read from a map that lacked some.
  std::uint16_t held_ = static_cast<std::uint16_t>(bitOf(Field::count) - 1);
  std::int64_t k_ = 0;
  std::array<std::int64_t, 5> drawWeights_{};  // best, good, normal, bad, random
  std::int64_t notBeChowWin_ = 0;
  std::int64_t doublePro_ = 0;
  std::int64_t minPointWin_ = 0;
  std::int64_t maxPointDouble_ = 0;
  std::optional<std::vector<double>> cardWeightList_;
  std::optional<std::vector<EvSection>> evSectionList_;
};

}  // namespace mj::zn
