#pragma once
// data_zn_params: one player's per-hand engine parameters, built from the `znParams` map that the
// table keeps on the player's cards record (the map the per-hand set-up attaches, manager_k). It
// copies the fields of the map and rebuilds the two draw rows (before and after ting).

#include <cstdint>
#include <memory>
#include <optional>

#include "app/mahjong-zn/cadence/data_k_player.h"
#include "platform/value/Value.h"

namespace mj::zn {

class data_zn_params {
 public:
  data_zn_params() = default;
  // Nothing is copied from an absent map: every value then reads as absent.
  explicit data_zn_params(const Value& znParams);

  // 1 the dealt robot, 2 good, 3 normal, 4 bad.
  std::optional<std::int64_t> getLevel() const;
  bool getIsControlWin() const { return fields_["isControlWin"].truthy(); }
  bool getIsZhuoji() const { return fields_["isZhuoji"].truthy(); }
  // The draw rows; nothing when the map had none.
  const data_k_player* getNormalKPlayerData() const { return normalKPlayer_ ? &*normalKPlayer_ : nullptr; }
  const data_k_player* getTingKPlayerData() const { return tingKPlayer_ ? &*tingKPlayer_ : nullptr; }
  // Percent chances of a dealt robot's draws before and after ting; absent counts 0.
  std::int64_t getRobotDrawPro() const { return fields_["robotDrawPro"].asInt(); }
  std::int64_t getRobotDrawWinPro() const { return fields_["robotDrawWinPro"].asInt(); }
  // Any copied field by name (k, dealId, dealControlType, dealCount, robotDealWinCount,
  // zhuojiPro, isRobotMustGiveup ...).
  const Value& get(std::string_view field) const { return fields_[field]; }
  // The copied fields, the two rows as maps.
  Value totable() const;

 private:
  Value fields_ = Value::map();
  std::optional<data_k_player> normalKPlayer_;
  std::optional<data_k_player> tingKPlayer_;
};

}  // namespace mj::zn
