#pragma once
// What the loopback game service keeps of its players: accounts with their items, profile, daily
// records and mail, the open table of each, and the service's counters. The whole state turns
// into one JSON object and back, which is what `--data FILE` keeps across restarts.
//
// Credentials are never kept in the clear: an account holds a salted SHA-256 of its password
// and of its session token. A guest's password is one the service made; it is handed to the
// device that registered it and made anew when that device registers again. The token is what
// a device logs in with from then on: a login by token keeps it, a login by password or a
// registration issues a new one (the old one no longer enters).

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/value/Value.h"

namespace mj::fakes {

// One mail of an account: the content is the mail's JSON record {title, message, items}.
struct LoopbackMail {
  std::int64_t id = 0;
  std::int64_t time = 0;
  Value content;
  bool taken = false;
  bool read = false;
};

// A table the account sits at that has not been settled: a weak table (the client runs it) or
// a table the service runs.
struct LoopbackOpenTable {
  std::int64_t gameId = 0;
  std::int64_t hallId = 0;
  std::int64_t roomId = 0;
  bool serverRun = false;
  // The gold its start took from the account (the room's fee, or what was left of it): a hand
  // that is never settled gives it back.
  std::int64_t fee = 0;
};

struct LoopbackAccount {
  std::int64_t uid = 0;
  // The login credential: the one the service made at registration until the player sets one.
  std::string salt;
  std::string passwordHash;
  std::string tokenHash;
  std::string udid;
  // A guest until the player sets a password of his own or binds a phone.
  bool guest = true;
  // The password is one the player chose (not the one the service made at registration).
  bool passwordChosen = false;
  std::string phone;
  std::string nickname;
  std::int64_t sex = 0;
  std::string icon;
  std::int64_t newtitle = 0;
  std::int64_t registerTime = 0;
  std::int64_t level = 1;
  std::int64_t exp = 0;                        // experience gathered towards the next level
  std::map<std::int64_t, std::int64_t> items;  // item id -> count (101 gold, 201 diamonds, ...)
  std::int64_t maxGold = 0;                    // the most gold the account has held
  std::int64_t vipPoint = 0;                   // noble points: ten for every yuan paid
  std::set<std::int64_t> vipPackagesClaimed;   // the noble levels whose package was taken

  // Lifetime records (achievements).
  std::int64_t hands = 0;
  std::int64_t wins = 0;
  std::int64_t winStreak = 0;                        // online hands won in a row up to the last one
  std::int64_t bestWinStreak = 0;                    // the longest such run
  std::map<std::int64_t, std::int64_t> patternWins;  // scoring pattern id -> wins with it
  bool changedHead = false;
  bool changedNickname = false;
  std::set<std::int64_t> achievementsClaimed;
  // Reached achievements and gained titles already announced to the client.
  std::set<std::int64_t> achievementsReached;
  std::set<std::int64_t> titlesGained;

  // The day's records (tasks, sign-in wheel); `day` is the UTC+8 day number they belong to.
  std::int64_t day = 0;
  std::map<std::int64_t, std::int64_t> taskProgress;
  std::set<std::int64_t> tasksClaimed;
  bool spunToday = false;
  std::int64_t spins = 0;  // spins of the wheel in its period
  std::set<std::int64_t> milestonesClaimed;
  std::int64_t adAwardsToday = 0;          // rewarded videos paid today
  std::int64_t lastAdAwardTime = 0;        // when the last one was paid (seconds)
  std::int64_t diamondExchangesToday = 0;  // diamonds-for-gold exchanges made today
  std::int64_t reliefsToday = 0;           // gold reliefs received today
  std::set<std::int64_t> freeGoodsToday;   // free goods (no price) taken today
  bool freePackageToday = false;           // the shop's daily free package taken today
  bool couponPackageTaken = false;         // the coupon package (a red packet of coupons) claimed
  // The version of the questionnaire the account answered (0: none); it is not offered again.
  std::int64_t questionnaireAnswered = 0;
  std::set<std::string> giftCodesRedeemed;     // the exchange centre's codes used
  std::set<std::int64_t> welfareDaysReceived;  // the login welfare's days received

  std::vector<LoopbackMail> mail;
  std::map<std::int64_t, std::int64_t> payCounts;  // goods id -> purchases
  std::int64_t rankmatchRound = 0;                 // the ranked-match round signed up for
  std::int64_t rankmatchCups = 0;                  // the cups won in that round
  std::optional<LoopbackOpenTable> table;

  std::int64_t gold() const;
  void setPassword(const std::string& password);
  bool passwordIs(const std::string& password) const;
  void setToken(const std::string& token);
  bool tokenIs(const std::string& token) const;
  Value toJson() const;
  static std::optional<LoopbackAccount> fromJson(const Value& v);
};

// The service's whole state.
struct LoopbackState {
  std::map<std::int64_t, LoopbackAccount> accounts;
  std::int64_t nextUid = 0;
  std::int64_t nextGameId = 1;
  std::int64_t nextMailId = 1;
  std::int64_t tokenSerial = 0;
  // Paid orders already delivered, so a repeated query or push never pays twice.
  std::set<std::string> deliveredOrders;
  int handsStarted = 0;
  int handsSettled = 0;
  // What a feature's own fake keeps (the mini-game's books), by the feature's name.
  Value features = Value::map();

  Value toJson() const;
  // Nothing when `v` is not a state this service wrote.
  static std::optional<LoopbackState> fromJson(const Value& v);
};

}  // namespace mj::fakes
