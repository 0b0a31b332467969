#include "app/mahjong-zn/cadence/data_k_player.h"

#include <algorithm>
#include <cmath>

namespace mj::zn {
namespace {

// The five draw-weight names, best to random.
constexpr std::span<const std::string_view, 5> kDrawColumns{data_k_player::kNumberFields.data() + 1, 5};

}  // namespace

data_k_player data_k_player::fromRow(const excel::RobotKRow& row) {
  data_k_player p;
  p.k_ = row.k;
  for (std::size_t i = 0; i < p.drawWeights_.size(); ++i) p.drawWeights_[i] = row.drawWeights[i];
  p.notBeChowWin_ = row.notBeChowWin ? 1 : 0;
  p.doublePro_ = row.doublePro;
  p.minPointWin_ = row.minPointWin;
  p.maxPointDouble_ = row.maxPointDouble;
  return p;
}

data_k_player data_k_player::fromTable(const Value& m) {
  // One walk over the map reads every field: each seat's parameters are read back from this form
  // at every hand's start, and a lookup per field would descend the map's tree a dozen times.
  // Keys are compared as views: their lengths tell most names apart before any byte is compared.
  data_k_player p;
  p.held_ = 0;
  for (const auto& [name, v] : m.entries()) {
    const std::string_view key = name;
    if (key == "k") {
      p.setK(v.asInt());
    } else if (key == "notBeChowWin") {
      p.setNotBeChowWin(v.asInt());
    } else if (key == "doublePro") {
      p.setDoublePro(v.asInt());
    } else if (key == "minPointWin") {
      p.setMinPointWin(v.asInt());
    } else if (key == "maxPointDouble") {
      p.setMaxPointDouble(v.asInt());
    } else if (key == "cardWeightList") {
      if (!v.isList()) continue;
      std::vector<double> list;
      list.reserve(v.size());
      for (const auto& w : v.items()) list.push_back(w.asDouble());
      p.cardWeightList_ = std::move(list);
    } else if (key == "evSectionList") {
      if (!v.isList()) continue;
      std::vector<EvSection> list;
      list.reserve(v.size());
      for (const auto& s : v.items()) {
        EvSection section;
        for (const auto& [endName, bound] : s.entries()) {
          const std::string_view end = endName;
          if (end == "min") section.min = bound.asDouble();
          else if (end == "max") section.max = bound.asDouble();
        }
        list.push_back(section);
      }
      p.evSectionList_ = std::move(list);
    } else if (auto column = std::find(kDrawColumns.begin(), kDrawColumns.end(), key); column != kDrawColumns.end()) {
      const auto i = static_cast<std::size_t>(column - kDrawColumns.begin());
      p.hold(static_cast<Field>(static_cast<std::size_t>(Field::bestDrawWeight) + i), p.drawWeights_[i], v.asInt());
    }
  }
  return p;
}

Value data_k_player::totable() const {
  Value m = Value::map();
  const std::array<std::int64_t, kNumberFields.size()> values = {
      k_,         drawWeights_[0], drawWeights_[1], drawWeights_[2], drawWeights_[3], drawWeights_[4], notBeChowWin_,
      doublePro_, minPointWin_,    maxPointDouble_};
  for (std::size_t i = 0; i < kNumberFields.size(); ++i) {
    if (holds(static_cast<Field>(i))) m.set(kNumberFields[i], values[i]);
  }
  if (cardWeightList_) {
    Value list = Value::list();
    for (double w : *cardWeightList_) list.push(w);
    m.set("cardWeightList", std::move(list));
  }
  if (evSectionList_) {
    Value list = Value::list();
    for (const auto& s : *evSectionList_) list.push(Value::map({{"min", s.min}, {"max", s.max}}));
    m.set("evSectionList", std::move(list));
  }
  return m;
}

data_k_player::DrawLevelPick data_k_player::getDrawLevel(const std::array<bool, 4>& levelHeld, ZnRandom& rng) const {
  DrawLevelPick pick;
  for (std::size_t i = 0; i < 4; ++i) pick.weights[i] = levelHeld[i] ? drawWeights_[i] : 0;
  pick.weights[4] = drawWeights_[4];
  pick.level = static_cast<int>(util_zn::randomWithWeight(pick.weights, rng).position);
  return pick;
}

bool data_k_player::getDoubleRandom(double points, ZnRandom& rng) const {
  if (points < static_cast<double>(maxPointDouble_)) return true;
  if (points <= static_cast<double>(minPointWin_)) return util_zn::randomWithPro(doublePro_, rng);
  return false;
}

std::vector<int> data_k_player::getCardListWithLevel(std::span<const int> sorted, int level) const {
  if (sorted.size() <= 1) return {sorted.begin(), sorted.end()};
  const std::vector<double> none;
  const std::vector<double>& weights = cardWeightList_ ? *cardWeightList_ : none;
  double total = 0;
  for (double w : weights) total += w;
  double lo = 0;
  double hi = 0;
  if (level >= 1 && static_cast<std::size_t>(level) <= weights.size()) {
    for (int i = 0; i < level - 1; ++i) lo += weights[static_cast<std::size_t>(i)];
    hi = lo + weights[static_cast<std::size_t>(level - 1)];
  }
  // Without any weight there are no segments: every level is the first tile, like a level
  // outside the list.
  const double n = static_cast<double>(sorted.size());
  auto first = total > 0 ? static_cast<std::int64_t>(std::floor(lo * n / total)) + 1 : 1;
  auto last = total > 0 ? static_cast<std::int64_t>(std::floor(hi * n / total)) : 0;
  first = std::max<std::int64_t>(first, 1);
  last = std::max(last, first);
  std::vector<int> out;
  for (auto pos = first; pos <= last && pos <= static_cast<std::int64_t>(sorted.size()); ++pos) {
    out.push_back(sorted[static_cast<std::size_t>(pos - 1)]);
  }
  return out;
}

}  // namespace mj::zn
