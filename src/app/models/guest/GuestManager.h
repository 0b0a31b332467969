#pragma once
// GuestManager: what a guest account may not do yet. The guest-limit table bars a guest of the
// guest type in force (online parameter kConfigAuthorizeYoukeType, a number) from a feature from
// a start day on, counted in register days (1 on the day of registration). Players that are not
// guests (setting kIsGuest) and limits without a row for the type are never barred.

#include <cstdint>
#include <optional>
#include <string_view>

#include "app/ManagerBase.h"
#include "app/ManagerPaths.h"
#include "platform/value/Value.h"

namespace mj {

class GuestManager : public ManagerBase {
 public:
  static constexpr std::string_view kModulePath = ManagerPath::kGuestManager;
  static constexpr std::int64_t kDefaultGuestType = 1;

  GuestManager() = default;
  // Rows in the form of the guest-limit table; absent: the shipped table.
  explicit GuestManager(Value rows) : rows_(std::move(rows)) {}

  bool isGuest() const;
  std::int64_t getGuestType() const;
  // Whether the limit applies to the player today.
  bool isLimit(int limitId) const;

  bool isLimitLogin() const;
  // Guest pay stays open while kConfigAuthorizeYoukeEnablePay is on.
  bool isLimitPay() const;
  bool isLimitRealItemExchange() const;
  bool isLimitRankmatchJoin() const;
  bool isLimitHongBao() const;
  bool isLimitGetSeatTreasureAward() const;
  bool isLimitGetRotarySignAward() const;
  // Also sets the relief taken today may still be: 2 on register days 4 and 5, 1 on days 6 and
  // 7, 0 later.
  bool isLimitGetReliefAward();
  std::optional<int> getReliefLimitCount() const { return reliefLimitCount_; }
  bool isLimitGetTaskAward() const;
  bool isLimitGetAchievementAward() const;
  bool isLimitGetCustomizedSignAward() const;

 private:
  const Value& rows() const;
  std::int64_t registerDay() const;

  Value rows_;
  std::optional<int> reliefLimitCount_;
};

}  // namespace mj
