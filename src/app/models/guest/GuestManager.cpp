/*
 * Decides whether a guest account is barred from a feature today. The isLimit... methods hand
 * their limit id to isLimit, which joins the stored guest flag, the guest type and the register
 * day with the rows of the limit table. Pay adds an online switch, and the relief check also keeps
 * a count for its caller.
 */
#include "app/models/guest/GuestManager.h"

#include "app/GlobalMgr.h"
#include "app/configs/IdConfig.h"
#include "app/configs/fromExcel/ExcelTable.h"
#include "app/models/account/AccountLinks.h"
#include "app/models/login/LoginManager.h"
#include "app/utils/Stores.h"
#include "app/utils/UmengConfig.h"

namespace mj {

MJ_DEFINE_MANAGER(GuestManager)

const Value& GuestManager::rows() const { return rows_.isAbsent() ? excel::table("GuestTypeLimitConfig") : rows_; }

bool GuestManager::isGuest() const { return getValue(kIsGuest).truthy(); }

std::int64_t GuestManager::getGuestType() const {
  // A parameter that does not read as a number gives type 1; a fraction is cut, so 2.7 counts as
  // 2.
  const Value type = askLink(accountLinks().paramValue, Value(), kConfigAuthorizeYoukeType);
  const auto number = type.toNumber();
  return number ? static_cast<std::int64_t>(*number) : kDefaultGuestType;
}

std::int64_t GuestManager::registerDay() const { return gMgr().getLoginManager().getRegisterDay(); }

bool GuestManager::isLimit(int limitId) const {
  if (!isGuest()) return false;
  const std::int64_t type = getGuestType();
  const Value& table = rows();
  if (!table.isList()) return false;
  for (const Value& row : table.items()) {
    // A row whose guestType is not a number never matches, because an empty optional differs from
    // any number.
    if (row["guestType"].toNumber() != static_cast<double>(type)) continue;
    if (row["limitId"].asInt(-1) != limitId) continue;
    // A matching row that has not started does not end the search, since a later row may bar the
    // same limit. With startDay 4, days 1 to 3 stay free and day 4 is barred; without a startDay
    // the bar holds from day 1.
    if (registerDay() >= row["startDay"].asInt(1)) return true;
  }
  return false;
}

bool GuestManager::isLimitLogin() const { return isLimit(kLimitLogin); }
bool GuestManager::isLimitPay() const {
  // The switch is asked only for a guest who is already barred.
  return isLimit(kLimitPay) && !askLink(accountLinks().paramSwitch, false, kConfigAuthorizeYoukeEnablePay);
}
bool GuestManager::isLimitRealItemExchange() const { return isLimit(kLimitRealItemExchange); }
bool GuestManager::isLimitRankmatchJoin() const { return isLimit(kLimitRankmatchJoin); }
bool GuestManager::isLimitHongBao() const { return isLimit(kLimitHongBao); }
bool GuestManager::isLimitGetSeatTreasureAward() const { return isLimit(kLimitGetSeatTreasureAward); }
bool GuestManager::isLimitGetRotarySignAward() const { return isLimit(kLimitGetRotarySignAward); }
bool GuestManager::isLimitGetTaskAward() const { return isLimit(kLimitGetTaskAward); }
bool GuestManager::isLimitGetAchievementAward() const { return isLimit(kLimitGetAchievementAward); }
bool GuestManager::isLimitGetCustomizedSignAward() const { return isLimit(kLimitGetCustomizedSignAward); }

bool GuestManager::isLimitGetReliefAward() {
  // Without the limit the count keeps its former value, so read getReliefLimitCount only after
  // this returned true.
  if (!isLimit(kLimitGetReliefAward)) return false;
  const std::int64_t day = registerDay();
  reliefLimitCount_ = day == 4 || day == 5 ? 2 : day == 6 || day == 7 ? 1 : 0;
  return true;
}

}  // namespace mj
