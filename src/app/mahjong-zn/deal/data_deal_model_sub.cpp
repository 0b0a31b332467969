/*
 * Picks the tiles of one group rule by weighted random choice. The rule's classes are moved to
 * their suits and expanded to candidate tiles, the number filters narrow these once per group
 * kind, and then each round weighs what is still free, picks one group and takes it out of the
 * caller's counts. Because the counts are shared and changed in place, the result depends on what
 * was taken before the call.
 */
#include "app/mahjong-zn/deal/data_deal_model_sub.h"

#include <algorithm>

#include "app/configs/fromExcel/DealModelTables.h"
#include "app/mahjong-zn/utils/util_card.h"

namespace mj::zn {
namespace {

constexpr int kMaxRunEntries = 4;

}  // namespace

data_deal_model_sub::data_deal_model_sub(const excel::DealGroupRow& row)
    : cardTypes_(row.cardTypes),
      pairType_(row.pairType),
      numbers_(row.numbers),
      count_(row.count),
      repeatTimes_(row.repeatTimes) {}

// The key is a face number or a tile id, depending on which filter calls.
bool data_deal_model_sub::allowsNumber(std::int64_t key) const {
  return numbers_.empty() || std::find(numbers_.begin(), numbers_.end(), key) != numbers_.end();
}

// Classes may overlap, so duplicates are dropped. The sort must come first because std::unique
// only removes equal neighbours.
std::vector<int> data_deal_model_sub::getCardListWithCardTypes(std::span<const std::int64_t> cardTypes) {
  std::vector<int> tiles;
  for (auto c : cardTypes) excel::appendTilesOfClass(c, tiles);
  std::sort(tiles.begin(), tiles.end());
  tiles.erase(std::unique(tiles.begin(), tiles.end()), tiles.end());
  return tiles;
}

std::vector<int> data_deal_model_sub::filterTongzhangCardListWithNumber(std::span<const int> candidates) const {
  std::vector<int> out;
  for (int t : candidates) {
    if (allowsNumber(util_card::getNum(t))) out.push_back(t);
  }
  return out;
}

std::vector<int> data_deal_model_sub::filterShunziCardListWithNumber(std::span<const int> candidates) const {
  std::vector<int> out;
  const bool nineAllowed = !numbers_.empty() && std::find(numbers_.begin(), numbers_.end(), 9) != numbers_.end();
  for (int t : candidates) {
    if (!util_card::isOrdinalCard(t)) continue;
    const int n = util_card::getNum(t);
    // The start must leave room for the whole run below ten: with a count of 3 it is at most 7,
    // with 2 at most 8.
    if (n > 10 - count_) continue;
    // {9} names the run that ends on the nine, 7-8-9.
    if (allowsNumber(n) || (count_ == 3 && n == 7 && nineAllowed)) out.push_back(t);
  }
  return out;
}

std::vector<int> data_deal_model_sub::filterTongzhangCardListWithNumberEx(std::span<const int> candidates) const {
  std::vector<int> out;
  for (int t : candidates) {
    if (allowsNumber(t)) out.push_back(t);
  }
  return out;
}

// The numbers are ids of the run's first tile here, and the exception for the nine does not apply.
std::vector<int> data_deal_model_sub::filterShunziCardListWithNumberEx(std::span<const int> candidates) const {
  std::vector<int> out;
  for (int t : candidates) {
    if (util_card::isOrdinalCard(t) && util_card::getNum(t) <= 10 - count_ && allowsNumber(t)) out.push_back(t);
  }
  return out;
}

std::vector<std::pair<int, int>> data_deal_model_sub::filterCardListWithCardCountMap(std::span<const int> candidates,
                                                                                     const CardCountMap& counts,
                                                                                     bool run) const {
  std::vector<std::pair<int, int>> out;
  const int count = static_cast<int>(count_);
  // A count below one forms no group, and returning here also keeps the division below from
  // dividing by zero.
  if (count < 1) return out;
  for (int t : candidates) {
    if (run) {
      // The weight of a run is the lowest free count among its tiles: free counts 3, 1 and 4 give
      // 1. An id outside 1-42 counts as 0 and rules the run out.
      int scarcest = kMaxRunEntries;
      for (int i = 0; i < count && scarcest > 0; ++i) {
        const int id = t + i;
        scarcest = id >= 1 && id <= 42 ? std::min(scarcest, counts[static_cast<std::size_t>(id)]) : 0;
      }
      if (scarcest > 0) out.emplace_back(t, scarcest);
    } else {
      const int free = t >= 1 && t <= 42 ? counts[static_cast<std::size_t>(t)] : 0;
      // Integer division counts complete groups only: three free copies with a count of 2 give
      // weight 1.
      if (free >= count) out.emplace_back(t, free / count);
    }
  }
  return out;
}

std::vector<int> data_deal_model_sub::getCardList(CardCountMap& counts,
                                                  const std::optional<SuitPermutation>& permutation, ZnRandom& rng) {
  // The permutation is applied to a fresh copy, so the rule's own classes stay unchanged for the
  // next deal.
  transformCardTypes_ = cardTypes_;
  if (permutation) {
    for (auto& c : transformCardTypes_) {
      if (c >= 1 && c <= 3) c = (*permutation)[static_cast<std::size_t>(c)];
    }
  }
  const std::vector<int> candidates = getCardListWithCardTypes(transformCardTypes_);
  const bool idMode = !transformCardTypes_.empty() && transformCardTypes_.front() == 7;
  bool sameAllowed = pairType_ == kEither || pairType_ == kSameTile;
  bool runAllowed = pairType_ == kEither || pairType_ == kRun;
  // The filtered lists do not depend on the free counts, so each is built at most once, when its
  // kind is first needed.
  std::optional<std::vector<int>> sameCandidates;
  std::optional<std::vector<int>> runCandidates;
  std::vector<int> tiles;
  std::vector<std::int64_t> weights;
  std::int64_t made = 0;
  const int count = static_cast<int>(count_);
  do {
    if (!sameAllowed && !runAllowed) break;
    // The kind is drawn only while both are possible; otherwise the one still allowed is used
    // without a random draw.
    const bool run = sameAllowed && runAllowed ? excel::uniformInt(1, 2, rng) == 2 : runAllowed;
    auto& filtered = run ? runCandidates : sameCandidates;
    if (!filtered) {
      filtered =
          run ? (idMode ? filterShunziCardListWithNumberEx(candidates) : filterShunziCardListWithNumber(candidates))
              : (idMode ? filterTongzhangCardListWithNumberEx(candidates)
                        : filterTongzhangCardListWithNumber(candidates));
    }
    // Weights are worked out anew for each group, since the previous group lowered the counts.
    const auto entries = filterCardListWithCardCountMap(*filtered, counts, run);
    // Counts only fall during this call, so a kind without candidates cannot recover and is
    // switched off. The next round tries the other kind, or stops if none is left.
    if (entries.empty()) {
      (run ? runAllowed : sameAllowed) = false;
      continue;
    }
    weights.clear();
    for (const auto& e : entries) weights.push_back(e.second);
    const auto pick = util_zn::randomWithWeight(weights, rng);
    // The picked position counts from 1, in the same order as the entries.
    const int first = entries[pick.position - 1].first;
    for (int i = 0; i < count; ++i) {
      const int t = run ? first + i : first;
      --counts[static_cast<std::size_t>(t)];
      tiles.push_back(t);
    }
    ++made;
  } while (made < repeatTimes_);
  return tiles;
}

}  // namespace mj::zn
