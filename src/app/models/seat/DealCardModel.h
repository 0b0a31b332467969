#pragma once
// Deal models: recipes of prepared hands, as the dealer reads them from a deal table.
//
// DealCardModelSubData is one recipe line: `repeatTimes` groups of `count` tiles, each group a
// set of copies of one tile (pair type 1), a run of consecutive tiles of one suit (2) or either
// (0, chosen per group), taken from the deal card types of the line and limited to its numbers.
// DealCardModelData is one model: its id, name, claim switch and lines. Neither has a table
// form; a table keeps only a seat's model id and the tiles dealt from it.
//
// Deal card types: 1 characters, 2 bamboo, 3 dots, 4 honours, 5 the green tiles, 6 terminals
// and honours, 7 every tile 1-34. A tile's number is its place in its suit (honours count east
// 1 to white 7); under a line whose first type is 7 the numbers are tile ids instead.
//
// Every draw takes the caller's generator, so a seed fixes the tiles of a model.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "app/configs/fromExcel/DealModelTables.h"
#include "app/configs/fromExcel/WeightedPick.h"
#include "platform/value/Value.h"

namespace mj {

// Tile id -> copies still free for a deal (index 0 unused). Taking tiles lowers it.
using DealCountMap = excel::TileCopies;

// Where the three suits go for one deal: type i (1-3) becomes `to[i]`; an entry of 0 (and types
// 4-7) stays as it is.
struct DealCardTypeTransform {
  std::array<int, 8> to{};
  int apply(int type) const {
    return type >= 1 && type < 8 && to[static_cast<std::size_t>(type)] > 0 ? to[static_cast<std::size_t>(type)] : type;
  }
};

class DealCardModelSubData {
 public:
  enum PairKind : int { kEither = 0, kSame = 1, kRun = 2 };
  static constexpr int kAllTilesType = 7;

  DealCardModelSubData() = default;
  // One recipe line from a table row; fields of the wrong kind are logged and read as absent.
  static DealCardModelSubData fromRow(const Value& row);

  std::int64_t getId() const { return id_; }
  void setId(std::int64_t v) { id_ = v; }
  const std::vector<int>& getCardTypes() const { return cardTypes_; }
  void setCardTypes(std::vector<int> v) { cardTypes_ = std::move(v); }
  int getPairType() const { return pairType_; }
  void setPairType(int v) { pairType_ = v; }
  const std::optional<std::vector<int>>& getNumbers() const { return numbers_; }
  void setNumbers(std::optional<std::vector<int>> v) { numbers_ = std::move(v); }
  int getCount() const { return count_; }
  void setCount(int v) { count_ = v; }
  int getRepeatTimes() const { return repeatTimes_; }
  void setRepeatTimes(int v) { repeatTimes_ = v; }

  // The line's tiles, group by group, taken from `counts` (lowered by every tile taken). A kind
  // that finds no free candidate closes; the line stops early when no kind is left.
  std::vector<int> getCardIdList(DealCountMap& counts, const DealCardTypeTransform* transform,
                                 excel::Random& rng) const;
  // The line's types through the transform, or 1-4 when it names none.
  std::vector<int> initCardTypes(const DealCardTypeTransform* transform) const;
  // The ids of the types, ascending, each once.
  static std::vector<int> cardIdListWithCardTypes(std::span<const int> types);
  // The ids of one deal card type (none for an unknown type).
  static std::vector<int> getCardIdListWithCardType(int type);
  // Candidates of one kind by number: a same-tile candidate is listed once per whole group its
  // free copies make (so tiles with more copies are likelier), a run start once.
  std::vector<int> filterCardIdListWithNumber(std::span<const int> base, int kind, const DealCountMap& counts,
                                              bool numbersAreIds) const;
  // Whether a tile passes the line's numbers for a kind.
  bool filterCardIdListWithNumberEx(int id, int kind, bool numbersAreIds) const;
  // The candidates whose tiles are still free now.
  std::vector<int> filterCardIdListWithCardIdMap(std::span<const int> candidates, int kind,
                                                 const DealCountMap& counts) const;
  // Debug self-test: logs what the filters give on a full set of tiles.
  void test() const;

 private:
  std::int64_t id_ = 0;
  std::vector<int> cardTypes_{};
  int pairType_ = 0;
  std::optional<std::vector<int>> numbers_{};
  int count_ = 0;
  int repeatTimes_ = 0;
};

class DealCardModelData {
 public:
  DealCardModelData() = default;
  // The record the engines hand over: id, name and claim switch, no lines.
  DealCardModelData(std::int64_t id, std::optional<std::string> name, std::optional<bool> enableShang)
      : id_(id), name_(std::move(name)), enableShang_(enableShang) {}
  // A model from its opening row; its `subs` (the model's rows, the opening row first) become
  // its lines. Nothing (logged) for a row that is not a table.
  static std::optional<DealCardModelData> create(const Value& row);

  std::int64_t getId() const { return id_; }
  void setId(std::int64_t v) { id_ = v; }
  const std::optional<std::string>& getName() const { return name_; }
  void setName(std::optional<std::string> v) { name_ = std::move(v); }
  // Whether the holder of a hand dealt from this model may claim discards; absent counts as no.
  bool getEnableShang() const { return enableShang_.value_or(false); }
  const std::optional<bool>& getEnableShangField() const { return enableShang_; }
  void setEnableShang(std::optional<bool> v) { enableShang_ = v; }
  const std::optional<std::vector<DealCardModelSubData>>& getSubDataArr() const { return subs_; }
  void setSubDataArr(std::optional<std::vector<DealCardModelSubData>> v) { subs_ = std::move(v); }

  // Every line's tiles in order, all drawn from the same counts.
  std::vector<int> getCardIdList(DealCountMap& counts, const DealCardTypeTransform* transform,
                                 excel::Random& rng) const;

 private:
  std::int64_t id_ = 0;
  std::optional<std::string> name_{};
  std::optional<bool> enableShang_{};
  std::optional<std::vector<DealCardModelSubData>> subs_{};
};

}  // namespace mj
