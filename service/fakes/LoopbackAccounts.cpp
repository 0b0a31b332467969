/*
 * Turns accounts and the service's whole state into one JSON value and back, and keeps passwords
 * and tokens as salted hashes. LoopbackState::toJson nests the record LoopbackAccount::toJson
 * makes of each account, and the two fromJson functions walk the same shape in reverse, so a key
 * written on one side has to be read under the same name on the other. Reading is strict about the
 * format name and an account's uid, and otherwise drops or corrects single bad entries. The small
 * helpers before the members carry maps and sets across, since JSON has neither number keys nor
 * sets.
 */
#include "fakes/LoopbackAccounts.h"

#include <openssl/evp.h>

#include <algorithm>
#include <array>
#include <random>

#include "fakes/LoopbackValues.h"

namespace mj::fakes {
namespace {

// Written into every state and compared on loading: changing this text makes
// LoopbackState::fromJson turn down all data saved under the former one.
constexpr std::string_view kStateFormat = "loopback-game-state-1";

// The SHA-256 of `text` as lowercase hex: 32 digest bytes become 64 characters, which fit a JSON
// string as they are.
std::string sha256Hex(const std::string& text) {
  std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
  unsigned int length = 0;
  EVP_Digest(text.data(), text.size(), digest.data(), &length, EVP_sha256(), nullptr);
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  for (unsigned int i = 0; i < length; ++i) {
    // High half of the byte first, then the low half: 0xAF gives "af", and 0x05 keeps its leading
    // zero as "05".
    out.push_back(kHex[digest[i] >> 4]);
    out.push_back(kHex[digest[i] & 15]);
  }
  return out;
}

// Sixteen random hex digits, 64 bits in all. Accounts with equal passwords thus end up with
// different hashes.
std::string freshSalt() {
  static std::random_device device;
  std::uniform_int_distribution<int> digit(0, 15);
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  for (int i = 0; i < 16; ++i) out.push_back(kHex[digit(device)]);
  return out;
}

// JSON object keys are text, so each number key is written in decimal: 101 -> 5000 becomes "101":
// 5000. numberMapOf turns it back.
Value numberMap(const std::map<std::int64_t, std::int64_t>& m) {
  Value out = Value::map();
  for (const auto& [k, v] : m) out.set(std::to_string(k), v);
  return out;
}

// Reverses numberMap. Anything but a map gives an empty result, so a record that lacks the key
// loads as having no entries.
std::map<std::int64_t, std::int64_t> numberMapOf(const Value& v) {
  std::map<std::int64_t, std::int64_t> out;
  if (!v.isMap()) return out;
  for (const auto& [k, n] : v.entries()) {
    try {
      // stoll throws on a key without leading digits or beyond 64 bits; the catch drops that one
      // entry and the loop goes on with the rest.
      out[std::stoll(k)] = n.asInt();
    } catch (...) {
      // a key that is not a number is not the service's
    }
  }
  return out;
}

// A set becomes a list in ascending order, so equal sets are written alike whatever order they
// were filled in.
Value numberSet(const std::set<std::int64_t>& s) {
  Value out = Value::list();
  for (std::int64_t n : s) out.push(n);
  return out;
}

Value textList(const std::set<std::string>& s) {
  Value out = Value::list();
  for (const std::string& t : s) out.push(t);
  return out;
}

// Reverses numberSet. Entries that are not numbers are skipped and repeated ones collapse: [3,
// "x", 3, 1] gives {1, 3}.
std::set<std::int64_t> numberSetOf(const Value& v) {
  std::set<std::int64_t> out;
  for (const Value& n : v.items()) {
    if (n.isNumber()) out.insert(n.asInt());
  }
  return out;
}

}  // namespace

// Looks up with find because operator[] would add a zero entry and cannot be used on a const
// account. No entry counts as 0 gold.
std::int64_t LoopbackAccount::gold() const {
  auto it = items.find(kGold);
  return it == items.end() ? 0 : it->second;
}

// The salt is made once and then kept, because tokenHash depends on it as well: a new salt here
// would end the session token's validity along with the old password.
void LoopbackAccount::setPassword(const std::string& password) {
  if (salt.empty()) salt = freshSalt();
  passwordHash = sha256Hex(salt + ":" + password);
}

// Hashes the offered text the same way and compares. An account with no password hash matches
// nothing, not even an empty password.
bool LoopbackAccount::passwordIs(const std::string& password) const {
  return !passwordHash.empty() && sha256Hex(salt + ":" + password) == passwordHash;
}

// Only one hash is held, so a new token displaces the one before. The "#" where setPassword puts
// ":" keeps the two kinds apart: the same text stored as password and as token gives different
// hashes.
void LoopbackAccount::setToken(const std::string& token) {
  if (salt.empty()) salt = freshSalt();
  tokenHash = sha256Hex(salt + "#" + token);
}

bool LoopbackAccount::tokenIs(const std::string& token) const {
  return !tokenHash.empty() && sha256Hex(salt + "#" + token) == tokenHash;
}

// The account as one JSON map. A field added to the struct must be added here and in fromJson, or
// it falls back to its default after a restart.
Value LoopbackAccount::toJson() const {
  Value mails = Value::list();
  for (const LoopbackMail& m : mail) {
    mails.push(
        Value::map({{"id", m.id}, {"time", m.time}, {"content", m.content}, {"taken", m.taken}, {"read", m.read}}));
  }
  Value out = Value::map({{"uid", uid},
                          {"salt", salt},
                          {"passwordHash", passwordHash},
                          {"tokenHash", tokenHash},
                          {"udid", udid},
                          {"guest", guest},
                          {"passwordChosen", passwordChosen},
                          {"phone", phone},
                          {"nickname", nickname},
                          {"sex", sex},
                          {"icon", icon},
                          {"newtitle", newtitle},
                          {"registerTime", registerTime},
                          {"level", level},
                          {"exp", exp},
                          {"items", numberMap(items)},
                          {"maxGold", maxGold},
                          {"vipPoint", vipPoint},
                          {"vipPackagesClaimed", numberSet(vipPackagesClaimed)},
                          {"hands", hands},
                          {"wins", wins},
                          {"winStreak", winStreak},
                          {"bestWinStreak", bestWinStreak},
                          {"patternWins", numberMap(patternWins)},
                          {"changedHead", changedHead},
                          {"changedNickname", changedNickname},
                          {"achievementsClaimed", numberSet(achievementsClaimed)},
                          {"achievementsReached", numberSet(achievementsReached)},
                          {"titlesGained", numberSet(titlesGained)},
                          {"day", day},
                          {"taskProgress", numberMap(taskProgress)},
                          {"tasksClaimed", numberSet(tasksClaimed)},
                          {"spunToday", spunToday},
                          {"spins", spins},
                          {"milestonesClaimed", numberSet(milestonesClaimed)},
                          {"adAwardsToday", adAwardsToday},
                          {"lastAdAwardTime", lastAdAwardTime},
                          {"diamondExchangesToday", diamondExchangesToday},
                          {"reliefsToday", reliefsToday},
                          {"freeGoodsToday", numberSet(freeGoodsToday)},
                          {"freePackageToday", freePackageToday},
                          {"couponPackageTaken", couponPackageTaken},
                          {"questionnaireAnswered", questionnaireAnswered},
                          {"giftCodesRedeemed", textList(giftCodesRedeemed)},
                          {"welfareDaysReceived", numberSet(welfareDaysReceived)},
                          {"mail", std::move(mails)},
                          {"payCounts", numberMap(payCounts)},
                          {"rankmatchRound", rankmatchRound},
                          {"rankmatchCups", rankmatchCups}});
  // The key is written only while a table is open; fromJson takes its absence as no table.
  if (table) {
    out.set("table", Value::map({{"gameId", table->gameId},
                                 {"hallId", table->hallId},
                                 {"roomId", table->roomId},
                                 {"serverRun", table->serverRun},
                                 {"fee", table->fee}}));
  }
  return out;
}

// Rebuilds an account from its record. Nothing comes back without a positive numeric uid, since
// the state files accounts under it. Some fields are derived from earlier ones, so the order of
// the assignments matters.
std::optional<LoopbackAccount> LoopbackAccount::fromJson(const Value& v) {
  if (!v.isMap() || !v["uid"].isNumber() || v["uid"].asInt() <= 0) return std::nullopt;
  LoopbackAccount a;
  a.uid = v["uid"].asInt();
  a.salt = v["salt"].asString();
  a.passwordHash = v["passwordHash"].asString();
  a.tokenHash = v["tokenHash"].asString();
  a.udid = v["udid"].asString();
  // A record that does not say counts as a guest. This and the phone are read before
  // passwordChosen, whose fallback uses both.
  a.guest = v["guest"].asBool(true);
  a.phone = v["phone"].asString();
  // Data files of earlier versions: a full account without a phone got there by a password.
  a.passwordChosen = v["passwordChosen"].isBool() ? v["passwordChosen"].asBool() : !a.guest && a.phone.empty();
  a.nickname = v["nickname"].asString();
  a.sex = v["sex"].asInt();
  a.icon = v["icon"].asString();
  a.newtitle = v["newtitle"].asInt();
  a.registerTime = v["registerTime"].asInt();
  a.level = v["level"].asInt(1);
  // Experience never loads below zero: a stored -20 becomes 0.
  a.exp = std::max<std::int64_t>(0, v["exp"].asInt());
  a.items = numberMapOf(v["items"]);
  // Needs the items already loaded, as gold() reads them. The record cannot be lower than what the
  // account holds now: a stored 500 with 800 gold in hand gives 800.
  a.maxGold = std::max(v["maxGold"].asInt(), a.gold());
  a.vipPoint = v["vipPoint"].asInt();
  a.vipPackagesClaimed = numberSetOf(v["vipPackagesClaimed"]);
  a.hands = v["hands"].asInt();
  a.wins = v["wins"].asInt();
  a.winStreak = v["winStreak"].asInt();
  // The best run includes the current one: a stored best of 3 with a streak of 5 loads as 5.
  a.bestWinStreak = std::max(v["bestWinStreak"].asInt(), a.winStreak);
  a.patternWins = numberMapOf(v["patternWins"]);
  a.changedHead = v["changedHead"].asBool();
  a.changedNickname = v["changedNickname"].asBool();
  a.achievementsClaimed = numberSetOf(v["achievementsClaimed"]);
  a.achievementsReached = numberSetOf(v["achievementsReached"]);
  a.titlesGained = numberSetOf(v["titlesGained"]);
  a.day = v["day"].asInt();
  a.taskProgress = numberMapOf(v["taskProgress"]);
  a.tasksClaimed = numberSetOf(v["tasksClaimed"]);
  a.spunToday = v["spunToday"].asBool();
  a.spins = v["spins"].asInt();
  a.milestonesClaimed = numberSetOf(v["milestonesClaimed"]);
  a.adAwardsToday = v["adAwardsToday"].asInt();
  a.lastAdAwardTime = v["lastAdAwardTime"].asInt();
  a.diamondExchangesToday = v["diamondExchangesToday"].asInt();
  a.reliefsToday = v["reliefsToday"].asInt();
  a.freeGoodsToday = numberSetOf(v["freeGoodsToday"]);
  a.freePackageToday = v["freePackageToday"].truthy();
  a.couponPackageTaken = v["couponPackageTaken"].truthy();
  a.questionnaireAnswered = v["questionnaireAnswered"].asInt();
  a.welfareDaysReceived = numberSetOf(v["welfareDaysReceived"]);
  for (const Value& code : v["giftCodesRedeemed"].items()) {
    if (code.isString()) a.giftCodesRedeemed.insert(code.asString());
  }
  for (const Value& m : v["mail"].items()) {
    // A mail without a numeric id is left out; the other mails still load.
    if (!m.isMap() || !m["id"].isNumber()) continue;
    a.mail.push_back(
        LoopbackMail{m["id"].asInt(), m["time"].asInt(), m["content"], m["taken"].asBool(), m["read"].asBool()});
  }
  a.payCounts = numberMapOf(v["payCounts"]);
  a.rankmatchRound = v["rankmatchRound"].asInt();
  a.rankmatchCups = v["rankmatchCups"].asInt();
  // Game ids start at 1, so a table record with id 0 or none means the account sits nowhere and
  // `table` stays empty.
  if (const Value& t = v["table"]; t.isMap() && t["gameId"].asInt() > 0) {
    a.table = LoopbackOpenTable{t["gameId"].asInt(), t["hallId"].asInt(), t["roomId"].asInt(), t["serverRun"].asBool(),
                                t["fee"].asInt(0)};
  }
  return a;
}

// Accounts go out as a plain list, without their map keys, because each record carries its own
// uid.
Value LoopbackState::toJson() const {
  Value list = Value::list();
  for (const auto& [uid, a] : accounts) list.push(a.toJson());
  Value orders = Value::list();
  for (const std::string& id : deliveredOrders) orders.push(id);
  return Value::map({{"format", kStateFormat},
                     {"accounts", std::move(list)},
                     {"nextUid", nextUid},
                     {"nextGameId", nextGameId},
                     {"nextMailId", nextMailId},
                     {"tokenSerial", tokenSerial},
                     {"deliveredOrders", std::move(orders)},
                     {"handsStarted", handsStarted},
                     {"handsSettled", handsSettled},
                     {"features", features}});
}

// The format name and the account list are required; with either wrong nothing is loaded at all.
// Past that check, bad entries are skipped one by one.
std::optional<LoopbackState> LoopbackState::fromJson(const Value& v) {
  if (!v.isMap() || v["format"].asString() != kStateFormat || !v["accounts"].isList()) return std::nullopt;
  LoopbackState s;
  for (const Value& entry : v["accounts"].items()) {
    // An unreadable account is passed over without failing the load. If two records share a uid,
    // the later one replaces the earlier.
    if (auto a = LoopbackAccount::fromJson(entry)) s.accounts[a->uid] = std::move(*a);
  }
  s.nextUid = v["nextUid"].asInt();
  // Both counters restart at 1 at the lowest: a game id of 0 would be dropped as no table when the
  // account is next loaded.
  s.nextGameId = std::max<std::int64_t>(1, v["nextGameId"].asInt(1));
  s.nextMailId = std::max<std::int64_t>(1, v["nextMailId"].asInt(1));
  s.tokenSerial = v["tokenSerial"].asInt();
  for (const Value& id : v["deliveredOrders"].items()) {
    if (id.isString()) s.deliveredOrders.insert(id.str());
  }
  s.handsStarted = v["handsStarted"].asInt32();
  s.handsSettled = v["handsSettled"].asInt32();
  // Anything but a map is ignored and the empty map from the struct's default stays.
  if (v["features"].isMap()) s.features = v["features"];
  return s;
}

}  // namespace mj::fakes
