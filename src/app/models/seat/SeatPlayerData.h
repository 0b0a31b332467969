#pragma once
// SeatPlayerData: a seated player: the player record (UserData) with his table state (ready,
// trusteeship, robot, direction, position) and his gold during the hand. At a table that settles
// on the device, until the player is settled, `gold` is his profile gold plus the gold already
// won or lost in this hand (the settle gold); operations that receive a profile gold add it back.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/models/UserData.h"

namespace mj {

// One in-hand payment (the RaVarav family's real-time settlements): the gold it moves to a player.
class SeatRealTimeSettle {
 public:
  virtual ~SeatRealTimeSettle() = default;
  virtual std::int64_t getDeltaGoldWithUid(std::int64_t uid) const = 0;
  virtual Value toTable() const = 0;
};

class SeatPlayerData : public SchemaRecord<SeatPlayerData, UserData> {
 public:
  static constexpr std::string_view kClassName = "SeatPlayerData";
  static const Schema& schema();

  bool getReady() const { return ready_.asBool(); }
  void setReady(bool v) { ready_ = v; }
  bool getHost() const { return host_.asBool(); }
  void setHost(bool v) { host_ = v; }
  bool getRobot() const { return isRobot_.asBool(); }
  void setRobot(bool v) { isRobot_ = v; }
  int getDirection() const { return static_cast<int>(direction_.asInt()); }
  void setDirection(int v) { direction_ = v; }
  int getPosition() const { return static_cast<int>(position_.asInt()); }
  void setPosition(int v) { position_ = v; }

  const std::optional<bool>& getIsLocalSettle() const { return isLocalSettle_; }
  void setIsLocalSettle(bool v) { isLocalSettle_ = v; }
  const std::optional<bool>& getIsDidSettle() const { return isDidSettle_; }
  void setIsDidSettle(bool v) { isDidSettle_ = v; }
  std::int64_t getSettleGold() const { return settleGold_; }
  void setSettleGold(std::int64_t v) { settleGold_ = v; }

  // The own player's installed equipment from the bag (the earlier list again while it holds
  // the same items, so views comparing lists see no change); the stored list for others.
  const std::vector<std::shared_ptr<ModelBase>>& getEquipDataArr();

  void didWin();
  void didLose();
  void didTie();
  // "您", "下家", "对家", "上家" by direction; nothing for another direction.
  std::optional<std::string> getFromName() const;

  bool ready();
  bool host();
  bool nohost();
  // The answer to the pay-in step: true, or nothing once the player is settled.
  std::optional<bool> confirmLose(bool lose, std::optional<std::int64_t> gold);
  void realTimeSettle(const SeatRealTimeSettle& settle);
  void initRealTimeSettle(const SeatRealTimeSettle& settle);
  void addSettleGold(std::int64_t delta) { settleGold_ += delta; }
  void didSettle(std::int64_t gold);
  void updateProfileGold(std::optional<std::int64_t> gold);
  std::int64_t getConfirmGold() const;

  Value toTable() const override;

 protected:
  void deriveMembers() override;

 private:
  bool isOfflinePlayer() const { return getUid() <= kSelfRobotId; }
  bool localAndOpen() const { return isLocalSettle_.value_or(false) && !isDidSettle_.value_or(false); }

  Value ready_;
  Value host_;
  Value isRobot_;
  Value direction_;
  Value position_;

  std::optional<bool> isLocalSettle_{};
  std::optional<bool> isDidSettle_{};
  std::int64_t settleGold_ = 0;
  std::vector<std::shared_ptr<ModelBase>> bagEquipment_{};
};

// The robot-uid rule of the table: every uid but the own offline uid below 1000000.
constexpr bool isRobotUidRule(std::int64_t uid) { return uid != UserData::kSelfRobotId && uid < 1000000; }

// The previously returned list when it holds the same items as `fresh`, else `fresh`.
void keepSameEquipList(std::vector<std::shared_ptr<ModelBase>>& kept, std::vector<std::shared_ptr<ModelBase>> fresh);

}  // namespace mj
