// The package manager's operations that forward to one package's own helper.
#include "app/configs/PackageIdConfig.h"
#include "app/models/package/PackageHelpersRecharge.h"
#include "app/models/package/PackageHelpersSeat.h"
#include "app/models/package/PackageHelpersSpecialGold.h"
#include "app/models/package/PackageManager.h"

namespace mj {

namespace {

// The cast yields nullptr when the helper installed for `pid` is not a `Helper`, and each caller
// below tests for that and falls back to a neutral answer or does nothing. The pointer refers to
// the object the manager handed out by reference, so it is used at once and not kept.
template <class Helper>
Helper* helperOf(PackageManager& manager, std::int64_t pid) {
  return dynamic_cast<Helper*>(&manager.getPackageHelper(pid));
}

}  // namespace

// Empty both when the helper is of another class and when the helper itself finds no numeric id,
// so a caller can't tell the two apart.
std::optional<std::int64_t> PackageManager::p07GetId() {
  auto* h = helperOf<PackageHelper07>(*this, PackageIdConfig::kPackage07);
  return h ? h->getId() : std::nullopt;
}

bool PackageManager::p18IsEffecting() {
  auto* h = helperOf<PackageHelper18>(*this, PackageIdConfig::kPackage18);
  return h && h->isEffecting();
}

// The lookup is static and reads only a table, so it needs no helper and works whatever is
// installed for the number.
std::optional<std::int64_t> PackageManager::p22GetFitGidByMaxGold(const Value& maxGold) {
  return PackageHelper22::getFitGidByMaxGold(maxGold);
}

// Packages 33 and 36 are both reached through PackageHelperSpecialGold, so a change in that class
// affects the forwards of both.
bool PackageManager::doesPackage33NeedShow() {
  auto* h = helperOf<PackageHelperSpecialGold>(*this, PackageIdConfig::kPackage33);
  return h && h->doesNeedShow();
}

void PackageManager::didPackage33Show() {
  if (auto* h = helperOf<PackageHelperSpecialGold>(*this, PackageIdConfig::kPackage33)) h->didShow();
}

void PackageManager::package34SetAwardTimes(std::int64_t n) {
  if (auto* h = helperOf<PackageHelper34>(*this, PackageIdConfig::kPackage34)) h->setAwardTimes(n);
}

// 0 stands for a missing helper as well as for a count of zero.
std::int64_t PackageManager::package34GetAwardTimes() {
  auto* h = helperOf<PackageHelper34>(*this, PackageIdConfig::kPackage34);
  return h ? h->getAwardTimes() : 0;
}

// A missing helper counts as a day that has ended, whereas the other yes/no forwards here answer
// false in that case.
bool PackageManager::package34IsDayEnd() {
  auto* h = helperOf<PackageHelper34>(*this, PackageIdConfig::kPackage34);
  return !h || h->isDayEnd();
}

bool PackageManager::doesPackage36NeedShow() {
  auto* h = helperOf<PackageHelperSpecialGold>(*this, PackageIdConfig::kPackage36);
  return h && h->doesNeedShow();
}

void PackageManager::didPackage36Show() {
  if (auto* h = helperOf<PackageHelperSpecialGold>(*this, PackageIdConfig::kPackage36)) h->didShow();
}

std::vector<PackageGoldStep> PackageManager::getPackage36CurGoldArr() {
  auto* h = helperOf<PackageHelperSpecialGold>(*this, PackageIdConfig::kPackage36);
  return h ? h->getCurGoldArr() : std::vector<PackageGoldStep>{};
}

std::optional<std::int64_t> PackageManager::getPackage37MinGold(std::optional<std::int64_t> gid) {
  auto* h = helperOf<PackageHelper37>(*this, PackageIdConfig::kPackage37);
  return h ? h->getMinGold(gid) : std::nullopt;
}

void PackageManager::updatePackage37StoreRedPoint() {
  if (auto* h = helperOf<PackageHelper37>(*this, PackageIdConfig::kPackage37)) h->updatePackageStoreRedPoint();
}

void PackageManager::package38SetSeatShowed(bool flag) {
  if (auto* h = helperOf<PackageHelper38>(*this, PackageIdConfig::kPackage38)) h->setSeatShowedAlert(flag);
}

bool PackageManager::package38IsSeatShowed() {
  auto* h = helperOf<PackageHelper38>(*this, PackageIdConfig::kPackage38);
  return h && h->isSeatShowedAlert();
}

// The first value is the verdict and the second comes from the helper's own check; without a
// helper the verdict is false and no value is given. An empty `amount` is passed on as it is.
std::pair<bool, std::optional<std::int64_t>> PackageManager::chekcEnableTriggerPackage(
    std::optional<std::int64_t> amount) {
  auto* h = helperOf<PackageHelper39>(*this, PackageIdConfig::kPackage39);
  if (!h) return {false, std::nullopt};
  return h->checkEnableTrigger(amount);
}

}  // namespace mj
