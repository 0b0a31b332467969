#pragma once
// data_deal_model_sub: one group rule of a deal model. It picks `repeatTimes` groups of `count`
// tiles from the rule's tile classes (1 characters, 2 bamboo, 3 dots, 4 honours, 5 green tiles,
// 6 terminals and honours, 7 every tile), same-tile groups or runs by `pairType` (1, 2, or 0 for
// either anew each group), limited to `numbers` (face numbers; tile ids when the first class is
// 7), each candidate weighted by the complete groups still free.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "app/configs/fromExcel/DealModelTables.h"
#include "app/mahjong-zn/deal/DealTypes.h"
#include "app/mahjong-zn/utils/util_zn.h"

namespace mj::zn {

// Where classes 1-3 go in the current deal: suit s becomes entry s (index 0 unused).
using SuitPermutation = std::array<int, 4>;

class data_deal_model_sub {
 public:
  enum PairType : std::int64_t { kEither = 0, kSameTile = 1, kRun = 2 };

  explicit data_deal_model_sub(const excel::DealGroupRow& row);

  // The rule's tiles; each group taken from `counts`. A rule that runs out of candidates makes
  // fewer groups.
  std::vector<int> getCardList(CardCountMap& counts, const std::optional<SuitPermutation>& permutation, ZnRandom& rng);

  // The union of the classes' tile ids, ascending, each once.
  static std::vector<int> getCardListWithCardTypes(std::span<const std::int64_t> cardTypes);
  // Face-number mode.
  std::vector<int> filterTongzhangCardListWithNumber(std::span<const int> candidates) const;
  std::vector<int> filterShunziCardListWithNumber(std::span<const int> candidates) const;
  // Tile-id mode (first class 7).
  std::vector<int> filterTongzhangCardListWithNumberEx(std::span<const int> candidates) const;
  std::vector<int> filterShunziCardListWithNumberEx(std::span<const int> candidates) const;
  // (tile, entries): a same tile once per complete group its free copies make; a run as often
  // as its scarcest tile is free, at most 4.
  std::vector<std::pair<int, int>> filterCardListWithCardCountMap(std::span<const int> candidates,
                                                                  const CardCountMap& counts, bool run) const;

  const std::vector<std::int64_t>& getCardTypes() const { return cardTypes_; }
  void setCardTypes(std::vector<std::int64_t> v) { cardTypes_ = std::move(v); }
  std::int64_t getPairType() const { return pairType_; }
  void setPairType(std::int64_t v) { pairType_ = v; }
  const std::vector<std::int64_t>& getNumbers() const { return numbers_; }
  void setNumbers(std::vector<std::int64_t> v) { numbers_ = std::move(v); }
  std::int64_t getCount() const { return count_; }
  void setCount(std::int64_t v) { count_ = v; }
  std::int64_t getRepeatTimes() const { return repeatTimes_; }
  void setRepeatTimes(std::int64_t v) { repeatTimes_ = v; }
  const std::vector<std::int64_t>& getTransformCardTypes() const { return transformCardTypes_; }
  void setTransformCardTypes(std::vector<std::int64_t> v) { transformCardTypes_ = std::move(v); }

 private:
  bool allowsNumber(std::int64_t key) const;

  std::vector<std::int64_t> cardTypes_;
  std::int64_t pairType_ = kEither;
  std::vector<std::int64_t> numbers_;  // empty: every number allowed
  std::int64_t count_ = 1;
  std::int64_t repeatTimes_ = 1;
  std::vector<std::int64_t> transformCardTypes_;
};

}  // namespace mj::zn
