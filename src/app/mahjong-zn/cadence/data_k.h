#pragma once
// data_k: one row of a game type's K table ("wf%02d_k_config"): for one whole K, the weights of
// the prepared deal of a hand (deal id 0 none, 11-13 a robot's grades 1-3, 21-23 the user's),
// how strong a prepared deal is for a robot or for the user, and the weights of the robots'
// play levels. A plain record; its draws are its only logic.

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "app/configs/fromExcel/RowReader.h"
#include "app/mahjong-zn/utils/util_zn.h"
#include "platform/value/Value.h"

namespace mj::zn {

class data_k {
 public:
  using Weights = std::vector<std::pair<std::int64_t, std::int64_t>>;  // deal id -> weight, by id

  data_k() = default;
  // The row's columns; a bad column is a problem of `reader` (the row is then refused).
  static data_k fromRow(excel::RowReader& reader);
  // The map form of totable.
  static data_k fromTable(const Value& map);
  // The twelve fields; absent ones are left out.
  Value totable() const;
  data_k clone() const { return fromTable(totable()); }

  // A play level for a robot without a prepared deal: 2, 3 or 4 by the AI weights (bad 0 when
  // the hand's prepared deal goes to a robot); 0 when the weights are all 0. Never 1.
  int getRandomAiLevel(bool robotDealFlag, ZnRandom& rng) const;
  // A deal id by weight; 0 without weights or when all weigh 0.
  std::int64_t getRandomDealId(ZnRandom& rng) const;
  // A count drawn uniformly from the range, both ends included; nothing without a range.
  std::optional<std::int64_t> getRandomDealWinCount(ZnRandom& rng) const;

  std::int64_t getK() const { return k_; }
  void setK(std::int64_t v) { k_ = v; }
  const std::optional<Weights>& getDealIdWeight() const { return dealIdWeight_; }
  void setDealIdWeight(std::optional<Weights> v) { dealIdWeight_ = std::move(v); }
  std::optional<std::int64_t> getUserDealCount() const { return userDealCount_; }
  void setUserDealCount(std::optional<std::int64_t> v) { userDealCount_ = v; }
  std::optional<std::int64_t> getUserZhuojiPro() const { return userZhuojiPro_; }
  void setUserZhuojiPro(std::optional<std::int64_t> v) { userZhuojiPro_ = v; }
  std::optional<std::int64_t> getRobotDealCount() const { return robotDealCount_; }
  void setRobotDealCount(std::optional<std::int64_t> v) { robotDealCount_ = v; }
  const std::optional<std::vector<std::int64_t>>& getRobotDealWinCountRange() const { return robotDealWinCountRange_; }
  void setRobotDealWinCountRange(std::optional<std::vector<std::int64_t>> v) { robotDealWinCountRange_ = std::move(v); }
  std::optional<std::int64_t> getRobotDrawPro() const { return robotDrawPro_; }
  void setRobotDrawPro(std::optional<std::int64_t> v) { robotDrawPro_ = v; }
  std::optional<std::int64_t> getRobotDrawWinPro() const { return robotDrawWinPro_; }
  void setRobotDrawWinPro(std::optional<std::int64_t> v) { robotDrawWinPro_ = v; }
  std::optional<std::int64_t> getRobotZhuojiPro() const { return robotZhuojiPro_; }
  void setRobotZhuojiPro(std::optional<std::int64_t> v) { robotZhuojiPro_ = v; }
  std::int64_t getGoodAiWeight() const { return goodAiWeight_; }
  void setGoodAiWeight(std::int64_t v) { goodAiWeight_ = v; }
  std::int64_t getNormalAiWeight() const { return normalAiWeight_; }
  void setNormalAiWeight(std::int64_t v) { normalAiWeight_ = v; }
  std::int64_t getBadAiWeight() const { return badAiWeight_; }
  void setBadAiWeight(std::int64_t v) { badAiWeight_ = v; }

 private:
  std::int64_t k_ = 0;
  std::optional<Weights> dealIdWeight_;
  std::optional<std::int64_t> userDealCount_;
  std::optional<std::int64_t> userZhuojiPro_;
  std::optional<std::int64_t> robotDealCount_;
  std::optional<std::vector<std::int64_t>> robotDealWinCountRange_;
  std::optional<std::int64_t> robotDrawPro_;
  std::optional<std::int64_t> robotDrawWinPro_;
  std::optional<std::int64_t> robotZhuojiPro_;
  std::int64_t goodAiWeight_ = 0;
  std::int64_t normalAiWeight_ = 0;
  std::int64_t badAiWeight_ = 0;
};

}  // namespace mj::zn
