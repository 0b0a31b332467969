// The loopback service's noble (VIP) level packages: every level of the shipped level table has a
// package (its items in the level's privilege row). A package is claimable once the account's
// noble points reach its level and until it is taken; a claim grants its items once and tells the
// new counts as every grant does ("on_user_items"). A level above the account's, a level taken
// before or a level without a package is refused and grants nothing.
#include <cstdint>

#include "app/network/NetCode.h"
#include "fakes/LoopbackGame.h"
#include "fakes/LoopbackValues.h"

namespace mj::fakes {
namespace {

constexpr std::int64_t kPackageLocked = 0;
constexpr std::int64_t kPackageClaimable = 1;
constexpr std::int64_t kPackageClaimed = 2;

// A claim of a level the account has not reached, or of a level without a package.
constexpr int kPackageNotClaimable = 500;

}  // namespace

Value LoopbackGame::vipPackageItems(std::int64_t level) const {
  for (const Value& row : vipBoxes_.isList() ? vipBoxes_.items() : Value::List{}) {
    if (intOf(row["level"]) != level || !row["items"].isList()) continue;
    Value items = Value::list();
    for (const Value& item : row["items"].items()) {
      if (intOf(item["id"]) > 0 && intOf(item["count"]) > 0) {
        items.push(Value::map({{"id", intOf(item["id"])}, {"count", intOf(item["count"])}}));
      }
    }
    return items;
  }
  return Value::list();
}

Value LoopbackGame::vipPackages(const LoopbackAccount& a) const {
  const std::int64_t reached = vipLevelOf(a.vipPoint);
  Value packages = Value::list();
  for (const Value& row : vipLevels_.isList() ? vipLevels_.items() : Value::List{}) {
    const std::int64_t level = intOf(row["level"]);
    Value items = vipPackageItems(level);
    if (level <= 0 || items.empty()) continue;
    std::int64_t status = level <= reached ? kPackageClaimable : kPackageLocked;
    if (a.vipPackagesClaimed.count(level)) status = kPackageClaimed;
    packages.push(Value::map({{"level", level}, {"status", status}, {"items", std::move(items)}}));
  }
  return packages;
}

void LoopbackGame::serveVip() {
  respond("user_vip_level_package_get_info", [](LoopbackGame& s, const Call& call) -> std::optional<Value> {
    Lock lock(s.mutex_);
    const LoopbackAccount* a = s.find(call.uid);
    if (!a) return Value::map({{"code", NetCode::USR::USER_NOT_EXIST}});
    return Value::map({{"code", kOk}, {"packages", s.vipPackages(*a)}});
  });
  respond("user_vip_level_package_award", [](LoopbackGame& s, const Call& call) -> std::optional<Value> {
    Lock lock(s.mutex_);
    LoopbackAccount* a = s.find(call.uid);
    if (!a || intOf(call.request["uid"]) != call.uid) return Value::map({{"code", NetCode::USR::USER_NOT_EXIST}});
    const std::int64_t level = intOf(call.request["level"]);
    if (a->vipPackagesClaimed.count(level)) return Value::map({{"code", NetCode::ACTIVITY::AWARD_ALREADY_GET}});
    const Value items = s.vipPackageItems(level);
    if (level <= 0 || items.empty() || level > s.vipLevelOf(a->vipPoint)) {
      return Value::map({{"code", kPackageNotClaimable}});
    }
    a->vipPackagesClaimed.insert(level);
    Value granted = s.grantLocked(*a, items);
    return Value::map({{"code", kOk}, {"items", std::move(granted)}});
  });
}

}  // namespace mj::fakes
