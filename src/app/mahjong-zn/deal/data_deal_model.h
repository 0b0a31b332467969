#pragma once
// data_deal_model: one deal model, a recipe of a prepared hand: its group rules in row order,
// moved as a whole to other suits by a random permutation of the suits in play.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/configs/fromExcel/DealModelTables.h"
#include "app/mahjong-zn/deal/data_deal_model_sub.h"

namespace mj::zn {

class data_deal_model {
 public:
  explicit data_deal_model(const excel::DealModel& entry);

  // The model's tiles: a permutation, then each rule's tiles in row order, taken from `counts`.
  std::vector<int> getCardList(CardCountMap& counts, ZnRandom& rng);
  // A suit is in play when its first tile has a free copy. With two or three in play, a
  // uniformly random order of them (each inserted at a random place of the order so far); the
  // i-th suit in play becomes the i-th of that order. Fewer than two: no permutation.
  static std::optional<SuitPermutation> getRandomTransform(const CardCountMap& counts, ZnRandom& rng);

  std::int64_t getId() const { return id_; }
  void setId(std::int64_t v) { id_ = v; }
  const std::string& getName() const { return name_; }
  void setName(std::string v) { name_ = std::move(v); }
  bool getEnableShang() const { return enableShang_; }
  void setEnableShang(bool v) { enableShang_ = v; }
  const std::vector<excel::DealGroupRow>& getSubs() const { return subs_; }
  void setSubs(std::vector<excel::DealGroupRow> v);
  std::vector<data_deal_model_sub>& getSubDataArr() { return subDataArr_; }
  const std::vector<data_deal_model_sub>& getSubDataArr() const { return subDataArr_; }
  void setSubDataArr(std::vector<data_deal_model_sub> v) { subDataArr_ = std::move(v); }

 private:
  std::int64_t id_ = 0;
  std::string name_;
  bool enableShang_ = false;
  std::vector<excel::DealGroupRow> subs_;
  std::vector<data_deal_model_sub> subDataArr_;
};

}  // namespace mj::zn
