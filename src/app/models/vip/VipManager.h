#pragma once
// VipManager: the VIP levels (joined once from the VIP tables), the player's VIP state, the
// level packages and the VIP points push.
//
// The player's level and points become known with the own profile (`updateVipInfo`) and change
// with the push "on_usr_vip". Events: "onPublishVipPointChange" after every accepted push,
// "didResponseVipAddLevel" {addlevel} when levels were gained over a known old level,
// "didResponseVipLevelPackageInfo" {code, data} and "didResponseGetVipLevelPackage" {code, data};
// "kDidVipIsHasUnread" (no payload) whenever the count of claimable packages was set, so the
// home menu's red point follows the list, a claim and a level gained.

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "app/ManagerBase.h"
#include "app/ManagerPaths.h"
#include "app/models/vip/VipData.h"
#include "platform/value/Value.h"

namespace mj {

class RequestBase;

class VipManager : public ManagerBase, public std::enable_shared_from_this<VipManager> {
 public:
  static constexpr std::string_view kModulePath = ManagerPath::kVipManager;
  static constexpr std::int64_t kMaxVipLevel = 10;
  static constexpr std::string_view kEventDidVipIsHasUnread = "kDidVipIsHasUnread";

  // The three VIP tables; absent members are read from the shipped tables.
  struct Tables {
    Value levels;  // PlayerVipLevelConfig
    Value boxes;   // PlayerVipLevelBoxConfig
    Value crowns;  // PlayerVipCrownType
  };

  VipManager() = default;
  explicit VipManager(Tables tables) : tables_(std::move(tables)) {}

  void initPublishListener() override;

  // ---- the level records
  const std::vector<std::shared_ptr<VipData>>& getAllVipData();
  std::shared_ptr<VipData> getVipDataByLevel(std::int64_t level);
  std::int64_t getCurrentVerMaxVipLevel() const { return kMaxVipLevel; }
  // The lowest level whose shop gold bonus is above `percent`; an empty record when none.
  std::shared_ptr<VipData> getAddGoldBeginLevelVipData(std::int64_t percent);

  // ---- the player's state
  // The own profile's VIP level and points (no events).
  void updateVipInfo(std::int64_t level, std::int64_t points);
  std::int64_t getCurrentVipLevel() const { return level_.value_or(0); }
  // The record of the player's level (level 1 at level 0) carrying the player's points; nothing
  // before the VIP state is known.
  std::shared_ptr<VipData> getCurrentVipData();
  std::optional<std::int64_t> getOldLevel() const { return oldLevel_; }
  void setOldLevel(std::optional<std::int64_t> level) { oldLevel_ = level; }
  std::optional<std::int64_t> getOldVipInteal() const { return oldIntegral_; }
  std::optional<std::int64_t> getOldVipMaxInteal() const { return oldMaxIntegral_; }
  std::optional<std::int64_t> getVipUpAddIntegral() const { return addIntegral_; }
  bool getCanLevelUp() const { return canLevelUp_; }
  void setCanLevelUp(bool flag) { canLevelUp_ = flag; }
  // Forgets the state of the previous account.
  void clearLocalData();

  // ---- level packages
  bool isOpenVipLevelPackage() const;
  bool requestVipLevelPackageInfo();
  bool requestGetVipLevelPackage(std::int64_t uid, std::int64_t level);
  // {level, status (0 not reached, 1 claimable, 2 claimed), items}; absent otherwise.
  Value getVipLevelPackageInfo(std::int64_t level) const;
  bool getIsHasUnread() const;
  int getUnreadNum() const { return unreadNum_; }

  // ---- the points push
  void onPublishVipPointChange(const Value& push);

 private:
  void buildRecords();
  void recountUnread();
  void setUnreadNum(int count);
  void responseVipLevelPackageInfo(RequestBase& request);
  void responseGetVipLevelPackage(RequestBase& request, std::int64_t level);

  Tables tables_;
  bool built_ = false;
  std::vector<std::shared_ptr<VipData>> records_;
  std::optional<std::int64_t> level_;
  std::optional<std::int64_t> points_;
  std::optional<std::int64_t> oldLevel_;
  std::optional<std::int64_t> oldIntegral_;
  std::optional<std::int64_t> oldMaxIntegral_;
  std::optional<std::int64_t> addIntegral_;
  bool canLevelUp_ = false;
  Value packages_ = Value::list();
  int unreadNum_ = 0;
};

}  // namespace mj
