/*
 * Keeps a seated player's gold, win streak and table flags up to date during a hand. Payments come
 * in through realTimeSettle, which shifts gold and settleGold_ together while the table settles on
 * the device and the player is still open. didSettle closes the player by setting the final gold,
 * zeroing settleGold_ and raising isDidSettle_; realTimeSettle then changes nothing more. For
 * offline uids, confirmLose and updateProfileGold skip this arithmetic and take the stored balance
 * from seatServices().
 */
#include "app/models/seat/SeatPlayerData.h"

#include <algorithm>

#include "app/models/seat/SeatServices.h"
#include "app/utils/Log.h"

namespace mj {

const Schema& SeatPlayerData::schema() {
  static const Schema s = Schema(UserData::schema())
                              .boolean("ready", &SeatPlayerData::ready_, false)
                              .boolean("host", &SeatPlayerData::host_, false)
                              .boolean("isRobot", &SeatPlayerData::isRobot_, false)
                              .number("direction", &SeatPlayerData::direction_, 0)
                              .number("position", &SeatPlayerData::position_, 0);
  return s;
}

void SeatPlayerData::deriveMembers() {
  UserData::deriveMembers();
  settleGold_ = 0;
  // A robot flag already in the record stays. Otherwise the uid decides: 999999 makes a robot,
  // 1000000 does not. The own offline uid is exempt because it also lies below the limit.
  if (!getRobot() && getUid() != kSelfRobotId) setRobot(getUid() < 1000000);
}

Value SeatPlayerData::toTable() const {
  Value t = UserData::toTable();
  t.set("ready", getReady());
  t.set("host", getHost());
  t.set("isRobot", getRobot());
  t.set("direction", getDirection());
  t.set("position", getPosition());
  return t;
}

void keepSameEquipList(std::vector<std::shared_ptr<ModelBase>>& kept, std::vector<std::shared_ptr<ModelBase>> fresh) {
  // Items are compared by pointer and their order is ignored, so the same objects in another order
  // keep the old list.
  const bool same = kept.size() == fresh.size() && std::all_of(fresh.begin(), fresh.end(), [&](const auto& item) {
                      return std::find(kept.begin(), kept.end(), item) != kept.end();
                    });
  if (!same) kept = std::move(fresh);
}

const std::vector<std::shared_ptr<ModelBase>>& SeatPlayerData::getEquipDataArr() {
  const std::int64_t own = UserData::services().loggedInUid();
  // Uid 0 stands for nobody logged in, so the stored list is used then as well.
  if (own == 0 || getUid() != own) return UserData::getEquipDataArr();
  keepSameEquipList(bagEquipment_,
                    seatServices().installedEquipment().value_or(std::vector<std::shared_ptr<ModelBase>>{}));
  return bagEquipment_;
}

void SeatPlayerData::didWin() {
  printInfo("SeatPlayerData:didWin uid=%d", getUid());
  setCurWins(getCurWins() + 1);
  // wins follows the longest streak: with wins and curWins both 4, a win makes both 5. A loss or a
  // tie resets curWins alone.
  if (getWins() < getCurWins()) setWins(getCurWins());
}

void SeatPlayerData::didLose() {
  printInfo("SeatPlayerData:didLose uid=%d", getUid());
  setCurWins(0);
}

void SeatPlayerData::didTie() {
  printInfo("SeatPlayerData:didTie uid=%d", getUid());
  setCurWins(0);
}

std::optional<std::string> SeatPlayerData::getFromName() const {
  switch (getDirection()) {
    case 0: return "您";
    case 1: return "下家";
    case 2: return "对家";
    case 3: return "上家";
    default: return std::nullopt;
  }
}

bool SeatPlayerData::ready() {
  printInfo("SeatPlayerData:ready uid=%d", getUid());
  setReady(true);
  return true;
}

bool SeatPlayerData::host() {
  printInfo("SeatPlayerData:host uid=%d", getUid());
  setHost(true);
  return true;
}

bool SeatPlayerData::nohost() {
  printInfo("SeatPlayerData:nohost uid=%d", getUid());
  setHost(false);
  return true;
}

std::optional<bool> SeatPlayerData::confirmLose(bool lose, std::optional<std::int64_t> gold) {
  printInfo("SeatPlayerData:confirmLose uid=%d lose=%s", getUid(), lose);
  if (isOfflinePlayer()) {
    if (auto stored = seatServices().singleGamePlayerGold(getUid())) setGold(*stored);
    return true;
  }
  if (!gold) return true;
  if (isDidSettle_.value_or(false)) return std::nullopt;
  if (isLocalSettle_.value_or(false)) {
    std::int64_t g = *gold;
    // Settle gold is added only when lose is false: gold 1000 with settleGold_ -200 gives 800, and
    // with -1200 the floor of zero applies.
    if (!lose) g += settleGold_;
    setGold(std::max<std::int64_t>(g, 0));
    return true;
  }
  setGold(*gold);
  return true;
}

void SeatPlayerData::realTimeSettle(const SeatRealTimeSettle& settle) {
  printInfo("SeatPlayerData:realTimeSettle uid=%d", getUid());
  if (!localAndOpen()) return;
  const std::int64_t delta = settle.getDeltaGoldWithUid(getUid());
  if (delta == 0) return;
  setGold(getGold() + delta);
  // Both move by the same delta, so gold minus settleGold_ stays constant across payments;
  // getConfirmGold relies on that difference.
  settleGold_ += delta;
  printInfo("         SeatPlayerData:realTimeSettle newGold=%d delta=%d", getGold(), delta);
}

void SeatPlayerData::initRealTimeSettle(const SeatRealTimeSettle& settle) {
  printInfo("SeatPlayerData:initRealTimeSettle uid=%d", getUid());
  const std::int64_t delta = settle.getDeltaGoldWithUid(getUid());
  // Only the settle gold moves here; gold stays as it is, unlike in realTimeSettle.
  if (delta != 0) settleGold_ += delta;
}

void SeatPlayerData::didSettle(std::int64_t gold) {
  setGold(gold);
  settleGold_ = 0;
  isDidSettle_ = true;
}

void SeatPlayerData::updateProfileGold(std::optional<std::int64_t> gold) {
  printInfo("SeatPlayerData:updateProfileGold uid=%d", getUid());
  if (isOfflinePlayer()) {
    if (auto stored = seatServices().singleGamePlayerGold(getUid())) setGold(*stored);
    return;
  }
  if (!gold) return;
  setGold(localAndOpen() ? *gold + settleGold_ : *gold);
}

std::int64_t SeatPlayerData::getConfirmGold() const {
  // Takes the hand's payments back out: gold 800 with settleGold_ -200 gives 1000.
  if (isLocalSettle_.value_or(false)) return getGold() > 0 ? getGold() - settleGold_ : 0;
  return getGold();
}

}  // namespace mj
