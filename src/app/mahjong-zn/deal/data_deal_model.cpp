/*
 * Turns a deal model's rows into rule objects and runs them in order to build the tiles of a
 * prepared hand. One suit permutation is drawn before any tile is taken and shared by the rules,
 * and the same free counts pass from rule to rule, so a later rule sees what earlier ones used up.
 */
#include "app/mahjong-zn/deal/data_deal_model.h"

namespace mj::zn {

data_deal_model::data_deal_model(const excel::DealModel& entry)
    : id_(entry.id), name_(entry.name), enableShang_(entry.enableShang) {
  setSubs(entry.groups);
}

// Rule objects hold copies of the row data, so they are rebuilt here to match the new rows.
void data_deal_model::setSubs(std::vector<excel::DealGroupRow> v) {
  subs_ = std::move(v);
  subDataArr_.clear();
  subDataArr_.reserve(subs_.size());
  for (const auto& row : subs_) subDataArr_.emplace_back(row);
}

std::optional<SuitPermutation> data_deal_model::getRandomTransform(const CardCountMap& counts, ZnRandom& rng) {
  constexpr std::array<int, 3> kFirstTile = {1, 10, 19};
  std::vector<int> inPlay;
  for (int suit = 1; suit <= 3; ++suit) {
    if (counts[static_cast<std::size_t>(kFirstTile[static_cast<std::size_t>(suit - 1)])] > 0) inPlay.push_back(suit);
  }
  if (inPlay.size() < 2) return std::nullopt;
  std::vector<int> order;
  for (int suit : inPlay) {
    const auto at = excel::uniformInt(0, static_cast<std::int64_t>(order.size()), rng);
    order.insert(order.begin() + static_cast<std::ptrdiff_t>(at), suit);
  }
  SuitPermutation permutation = {0, 1, 2, 3};
  // With suits 1 and 3 in play and the order {3, 1}, suit 1 becomes 3, suit 3 becomes 1 and suit 2
  // keeps its own entry.
  for (std::size_t i = 0; i < inPlay.size(); ++i) permutation[static_cast<std::size_t>(inPlay[i])] = order[i];
  return permutation;
}

std::vector<int> data_deal_model::getCardList(CardCountMap& counts, ZnRandom& rng) {
  std::vector<int> tiles;
  if (subDataArr_.empty()) return tiles;
  const auto permutation = getRandomTransform(counts, rng);
  for (auto& sub : subDataArr_) {
    const auto part = sub.getCardList(counts, permutation, rng);
    tiles.insert(tiles.end(), part.begin(), part.end());
  }
  return tiles;
}

}  // namespace mj::zn
