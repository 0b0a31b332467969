#pragma once
// data_zn_params: one player's per-hand engine parameters, built from the `znParams` map that the
// table keeps on the player's cards record (the map the per-hand set-up attaches, manager_k). It
// copies the fields of the map and rebuilds the two draw rows (before and after ting), which it
// keeps in their typed form only.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "app/mahjong-zn/cadence/data_k_player.h"
#include "platform/value/Value.h"

namespace mj::zn {

class data_zn_params {
 public:
  // The fields a record keeps of the map; every other key of the map is dropped.
  static constexpr std::array<std::string_view, 14> kFields = {"k",
                                                               "level",
                                                               "dealId",
                                                               "dealControlType",
                                                               "dealCount",
                                                               "robotDealWinCount",
                                                               "zhuojiPro",
                                                               "isZhuoji",
                                                               "robotDrawPro",
                                                               "robotDrawWinPro",
                                                               "isRobotMustGiveup",
                                                               "isControlWin",
                                                               "normalKPlayer",
                                                               "tingKPlayer"};

  data_zn_params() = default;
  // Nothing is copied from an absent map: every value then reads as absent.
  explicit data_zn_params(const Value& znParams);

  // 1 the dealt robot, 2 good, 3 normal, 4 bad.
  std::optional<std::int64_t> getLevel() const { return level_; }
  bool getIsControlWin() const { return isControlWin_; }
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

  // Every field by its own accessors. Setters change this object only, never the raw map it was
  // built from (the params of a hand are changed in the player's raw map).
  const Value& getK() const { return fields_["k"]; }
  void setK(Value v) { put("k", std::move(v)); }
  void setLevel(Value v) {
    put("level", std::move(v));
    level_ = levelOf(fields_);
  }
  const Value& getDealId() const { return fields_["dealId"]; }
  void setDealId(Value v) { put("dealId", std::move(v)); }
  const Value& getDealControlType() const { return fields_["dealControlType"]; }
  void setDealControlType(Value v) { put("dealControlType", std::move(v)); }
  const Value& getDealCount() const { return fields_["dealCount"]; }
  void setDealCount(Value v) { put("dealCount", std::move(v)); }
  const Value& getRobotDealWinCount() const { return fields_["robotDealWinCount"]; }
  void setRobotDealWinCount(Value v) { put("robotDealWinCount", std::move(v)); }
  const Value& getZhuojiPro() const { return fields_["zhuojiPro"]; }
  void setZhuojiPro(Value v) { put("zhuojiPro", std::move(v)); }
  void setIsZhuoji(bool v) { fields_.set("isZhuoji", v); }
  void setRobotDrawPro(Value v) { put("robotDrawPro", std::move(v)); }
  void setRobotDrawWinPro(Value v) { put("robotDrawWinPro", std::move(v)); }
  bool getIsRobotMustGiveUp() const { return fields_["isRobotMustGiveup"].truthy(); }
  void setIsRobotMustGiveUp(bool v) { fields_.set("isRobotMustGiveup", v); }
  void setIsControlWin(bool v) {
    fields_.set("isControlWin", v);
    isControlWin_ = v;
  }
  // A row in its map form; a row set from a map becomes the typed row, anything else is kept as
  // given (and leaves no typed row).
  Value getNormalKPlayer() const { return rowTable(normalKPlayer_, "normalKPlayer"); }
  void setNormalKPlayer(Value v) { setRow(normalKPlayer_, "normalKPlayer", std::move(v)); }
  Value getTingKPlayer() const { return rowTable(tingKPlayer_, "tingKPlayer"); }
  void setTingKPlayer(Value v) { setRow(tingKPlayer_, "tingKPlayer", std::move(v)); }
  void setNormalKPlayerData(std::optional<data_k_player> row) { normalKPlayer_ = std::move(row); }
  void setTingKPlayerData(std::optional<data_k_player> row) { tingKPlayer_ = std::move(row); }
  // The copied fields, the two rows as maps.
  Value totable() const;

 private:
  void put(std::string_view field, Value v) {
    if (v.isAbsent()) {
      fields_.erase(field);
    } else {
      fields_.set(field, std::move(v));
    }
  }

  static std::optional<std::int64_t> levelOf(const Value& fields);
  Value rowTable(const std::optional<data_k_player>& row, std::string_view field) const;
  void setRow(std::optional<data_k_player>& row, std::string_view field, Value v);

  // The copied fields but the typed rows.
  Value fields_ = Value::map();
  // The two fields every draw asks, kept typed beside the map (each setter keeps both).
  std::optional<std::int64_t> level_;
  bool isControlWin_ = false;
  std::optional<data_k_player> normalKPlayer_;
  std::optional<data_k_player> tingKPlayer_;
};

}  // namespace mj::zn
