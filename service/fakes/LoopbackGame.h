#pragma once
// LoopbackGame: a whole game service on one machine, for the tests of the online features and
// for a person trying them by hand (`mjtool fake-server --port N`). It joins the loopback HTTP
// server (login, version, parameter and pay services, log posts) and the loopback game server
// (the socket, many clients at once) and answers what the client's managers read:
//
// - Accounts (HTTP): "usr_register" makes a guest account for a device (uid from 2000001 up); a
//   device that registers again gets its guest account back (ALREADY_REGISTER, a new password).
//   "usr_login" takes the uid, or a bound phone, and the password: an unknown account answers
//   USER_NOT_EXIST, a wrong password LOGIN_PASSWORD_ERROR. "usr_uuid_banding" moves an account to
//   the device's new id. A guest becomes a full account (`isGuest` false at its next login) by
//   setting a password of its own ("user_setting_password", which checks the old one) or by
//   binding a phone ("user_sms_submit_verification_code" with the code kSmsCode).
// - Profile (socket): "usr_auth_token", "user_self_info" (then the "on_user_system_info" push
//   with the day's tasks, the achievements, the sign-in wheel and mail counts), "user_info",
//   the account's own changes (LoopbackAccountAnswers.cpp: nickname, sex, head and title kept;
//   an uploaded head picture is the head at once, served under /kolt/res/upload_head/),
//   the bag ("backpack_get_info") and every grant pushed as "on_user_items" with the new counts.
// - Tables: "seat_enter_new", "seat_ready_new" and "seat_change_new" seat the player. With one
//   real player per table (the default) the others are computer players (uids 101 and up) and
//   the client deals and plays the hand itself. Finding the table takes `startDelay`; the fee is
//   taken and the start pushed only when it is found, and a "seat_leave" or "seat_force_leave"
//   meanwhile, or the end of the player's connection, calls the search off (nothing is taken,
//   nothing pushed). Once the hand has started a "seat_leave" is refused (LEVAE_FAILURE): the
//   client holds the hand the player paid for. The client's settlement ("seat_weak_settle") moves the
//   account's gold, told as "on_user_items" like every change of gold, and is announced back as
//   "on_seat_settle". Every settled hand gives each
//   player experience (10, a won hand 30; a level takes 100 for each level reached): his row of
//   "on_seat_settle" names it as item 1001, "on_user_items" tells the new total and the profile
//   answers it with the level. With `humansPerTable` above 1, a
//   GuoBiao-family room (halls 201 and 202) waits for that many players and the service runs
//   the table (LoopbackTable.h): every action is pushed to all of them.
// - Daily features from the shipped tables: tasks with progress from the hands played and
//   claims that grant; achievements and titles that follow level, gold, wins, hands, patterns
//   and profile changes; the sign-in wheel with prizes and milestones; mail with attachments (a
//   welcome mail for every new account); the activity list, gift-package pushes
//   (`pushPackage`), the ranked-match sign-up and the mini-game list (game 202); the activity
//   centre's questionnaire (answered once per account, its reward granted) and its
//   diamonds-for-gold exchange (a week-long event, one exchange a day) and its exchange centre's
//   gift code (kGiftCode, once per account; any other code is refused as wrong), and a login
//   welfare of a week from the account's registration (day d pays 1000 x d gold, on its day).
// - Gold relief (LoopbackRelief.cpp): an account with under 1000 gold is offered `reliefsPerDay`
//   reliefs a day (1000, 1500 or 2000 gold, the slot fixed by the offer) with the login's system
//   information and by "user_get_relief_info"; "user_get_relief_award" pays it.
// - Purchases: a paid order delivers its goods' items (GoodsClientConfig, and the goods' first
//   purchase bonus), once. The debug pay types ("shopping_test_pay_goods") are answered by the
//   push "on_shop_order"; the pay server's "/user/order" query answers paid for the orders the
//   desktop's pretend host submitted (MJ_DESKTOP_PAY=success) and for the debug payments already
//   settled, and knows no other order (NO_FOUND_ORDER); taken down (`setPayServerAnswering`),
//   it answers every query HTTP 503 until it is back. The pay record and the diamond
//   shop ("shopping_buy_goods") follow. A fragment chest used from the bag ("backpack_use_item")
//   opens to equipment fragments drawn at random; a sold item ("backpack_sale_item",
//   "backpack_sale_time_item") leaves the bag for its price in gold, and an item not held or not
//   for sale is refused; a free goods is given once a day (then ALREADY_GET_ORDER). Advertising (asked for
//   when the deployment turns ads on) offers the shop's free-gold video, paid 10000 gold five
//   times a day ("advertisement_get_info_229", "advertisement_get_award_229").
// - Noble (VIP) level packages (LoopbackVip.cpp): "user_vip_level_package_get_info" lists every
//   level's package from the shipped level tables, claimable up to the account's noble level
//   (ten points for every yuan paid, or `startVipPoints`) and claimed once taken;
//   "user_vip_level_package_award" grants a claimable package's items, once per account and level.
// - Online parameters: GET /client_parameter answers a deployment's parameter set
//   (`onlineParams`, the tutorial on); GET /version_update "no update".
//
// State: accounts (credentials only as salted hashes), gold, items, daily records, mail, open
// tables and what the features' own fakes keep (featureState). With `dataFile` set it is read at
// start and written after every change, so a client finds its account after a restart; a table
// in play is then reported as the server's when it was a weak table (the client restores it from
// its own copy) and as gone otherwise.
//
// Extra messages: `handle(name, handler)` answers a message name that the service does not, or
// replaces its answer. The handler runs on the game server's thread with the sender's peer, uid
// (0 before the socket login) and request, and may use the public helpers below (grant, pushTo,
// itemCount, spend). A feature's own fake (the mini-game's LoopbackMiniGame) installs its
// handlers this way after constructing the service:
//
//     fakes::LoopbackGame service(schema);
//     service.handle("minigame_game202_settle", [](fakes::LoopbackGame& s, const fakes::LoopbackGame::Call& c) {
//       return Value::map({{"code", 200}});
//     });
//
// Answers go out in answer to the client's messages; only `startDelay` (for a person at the
// keyboard; 0 in most tests) and `latency` use the service's own clock (ServiceClock.h: real
// time, or a driven client's clock while a test drives one).
//
// All of it runs on the two servers' own threads; the accessors are thread-safe.

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "fakes/FakeGameServer.h"
#include "fakes/FakeHttpServer.h"
#include "fakes/LoopbackAccounts.h"
#include "fakes/LoopbackTable.h"
#include "platform/sproto/SprotoSchema.h"
#include "platform/value/Value.h"

namespace mj::fakes {

struct LoopbackGameOptions {
  int httpPort = 0;            // 0: an ephemeral port
  std::uint16_t gamePort = 0;  // 0: an ephemeral port
  std::int64_t startGold = 200000;
  std::int64_t startDiamonds = 20;
  // Noble points a new account starts with (a player who paid before).
  std::int64_t startVipPoints = 0;
  // Gold reliefs an account with too little gold for the cheapest rooms receives a day.
  std::int64_t reliefsPerDay = 2;
  std::int64_t firstUid = 2000001;
  // New accounts count as registered this many days ago (guest limits start on later days).
  int registeredDaysAgo = 0;
  // How long "finding a table" takes before the table's start is pushed.
  std::chrono::milliseconds startDelay{0};
  // Real players seated together at a GuoBiao-family table (1: each with computer players).
  int humansPerTable = 1;
  // Whether a weak table a client still holds when it logs in again is the service's (the client
  // then restores its hand); off, it is gone and the client starts at home.
  bool restoreWeakTables = true;
  // The slot (1 to 10) every spin of the sign-in wheel stops on; 0: one drawn per account and day.
  int wheelSlot = 0;
  // The commerce switches the login's system information tells ("isOpenGameProp",
  // "couponEnabled", "isShoppingFreePackage"): table props (the props panel and package 35 at
  // the table, the shop's props tabs, the item details' way to a table), coupons (the coupon
  // package offered at the table and in the first-recharge dialog) and the shop's daily free
  // package. Off, the push says so (the service answers the requests all the same).
  bool tableProps = true;
  bool coupons = true;
  bool shopFreePackage = true;
  // Whether the service's item catalogue is newer than the shipped one: one row updated
  // (kUpdatedItemId with kUpdatedItemDetail), named by the system information's
  // "maxItemVersion" and answered to "backpack_get_config". Off, the catalogue is the shipped one.
  bool itemCatalogueUpdate = true;
  // Where the state lives across restarts; empty: in memory only.
  std::string dataFile;
  // Network conditions of both servers.
  std::chrono::milliseconds latency{0};
  double dropRate = 0.0;
  std::uint64_t seed = 1;
  // The online parameters: server key -> the value for every channel. The default is what a
  // deployment of this build sends (see defaultOnlineParams).
  std::map<std::string, std::string> onlineParams;
  bool useDefaultOnlineParams = true;
};

class LoopbackGame {
 public:
  static constexpr std::int64_t kFirstRobotUid = 101;
  // The verification code every text message of the service carries.
  static constexpr std::string_view kSmsCode = "123456";
  // The exchange centre's gift code the service knows: 8888 gold, once per account.
  static constexpr std::string_view kGiftCode = "MJ8888";
  // The row the service's newer item catalogue updates (`itemCatalogueUpdate`): the first
  // gold-doubling prop, with a detail that names its rooms.
  static constexpr std::int64_t kUpdatedItemId = 20001;
  static constexpr std::string_view kUpdatedItemDetail = "使用后本局赢得的金币翻倍，初级场、中级场可用~";
  // The coupon package the service offers once per account (`coupons`): a 5-yuan coupon,
  // offered at the table and in the first-recharge dialog, claimable for three days from each
  // query.
  static constexpr std::int64_t kCouponPackageId = 1;
  static constexpr std::int64_t kCouponPackageCoupon = 7401;
  // What the shop's daily free package holds (`shopFreePackage`).
  static constexpr std::int64_t kFreePackageGold = 2888;

  // A message a handler answers: who sent it and what.
  struct Call {
    FakeGameServer::PeerId peer = 0;
    std::int64_t uid = 0;  // the peer's account after its socket login, else 0
    const Value& request;
  };
  using Handler = std::function<std::optional<Value>(LoopbackGame& service, const Call& call)>;

  LoopbackGame(std::shared_ptr<const sproto::Schema> schema, LoopbackGameOptions options = {});
  ~LoopbackGame();
  LoopbackGame(const LoopbackGame&) = delete;
  LoopbackGame& operator=(const LoopbackGame&) = delete;

  // The parameters a deployment of this build sends (the tutorial and the mini-game on, the
  // pay types of the shop).
  static std::map<std::string, std::string> defaultOnlineParams();

  bool ok() const { return http_.ok() && game_.ok(); }
  // Whether the data file named in the options was read (or was not there yet).
  bool dataLoaded() const { return dataLoaded_; }
  int httpPort() const { return http_.port(); }
  std::uint16_t gamePort() const { return game_.port(); }
  // "127.0.0.1:<http port>", what the client is pointed at.
  std::string address() const;

  FakeHttpServer& http() { return http_; }
  FakeGameServer& game() { return game_; }

  // ---- extension point
  void handle(const std::string& name, Handler handler);
  // What a feature's own fake keeps with the service's state, by the feature's name, so that it
  // outlives a restart on the data file like the accounts do (absent until something was kept).
  // Keeping it saves the state.
  Value featureState(const std::string& feature) const;
  void keepFeatureState(const std::string& feature, Value state);

  // ---- helpers for handlers and tests
  // Adds the items to the account and pushes their new counts; the items as granted.
  Value grant(std::int64_t uid, const Value& items);
  // Takes `count` of an item when the account holds it; false otherwise.
  bool spend(std::int64_t uid, std::int64_t itemId, std::int64_t count);
  std::int64_t itemCount(std::int64_t uid, std::int64_t itemId) const;
  void pushTo(std::int64_t uid, const std::string& name, const Value& body);
  // A gift package the server triggers for the player ("on_package_trigger").
  void pushPackage(std::int64_t uid, const Value& package);
  // A new activity for everybody ("on_activity_add").
  void pushActivity(const Value& row);
  // A full account (not a guest) with that password, as a player who made it earlier; its uid.
  std::int64_t makeAccount(const std::string& nickname, const std::string& password, std::int64_t gold);
  // Today's progress of a task (a player who played some hands before).
  void setTaskProgress(std::int64_t uid, std::int64_t taskId, std::int64_t progress);
  // How long finding a table takes from now on (`startDelay`).
  void setStartDelay(std::chrono::milliseconds delay);
  // Whether the pay server answers its order queries (it does from the start). Off, it is down:
  // each query gets HTTP 503 without a body and nothing is delivered.
  void setPayServerAnswering(bool answering);
  // A mail for the account; its id.
  std::int64_t sendMail(std::int64_t uid, const std::string& title, const std::string& message, const Value& items);

  // ---- what tests read
  // The account's gold (0 for an unknown uid), hands started and settled.
  std::int64_t goldOf(std::int64_t uid) const;
  int handsStarted() const;
  int handsSettled() const;
  // The player's own row of the last hand settlement a client sent ("seat_weak_settle"), if any.
  std::optional<Value> lastSettleRowOf(std::int64_t uid);
  std::int64_t lastUid() const;
  // Paid test payments (the debug pay types) settled, and the nickname an account has now (""
  // for an unknown uid).
  int testPaymentsSettled() const;
  std::string nicknameOf(std::int64_t uid) const;
  // The account's head picture as its profile names it ("" for an unknown uid or none).
  std::string iconOf(std::int64_t uid) const;
  std::optional<LoopbackAccount> account(std::int64_t uid) const;
  // The uid a peer logged in with on the socket (0 before).
  std::int64_t uidOfPeer(FakeGameServer::PeerId peer) const;
  // Whether a table is being found for the player (asked for, not yet started or called off).
  bool searching(std::int64_t uid) const;
  // The table the service runs for a player, if any (a copy).
  std::optional<LoopbackTable> serverTable(std::int64_t uid) const;

  // The table pushed for a player entering a room: the player and computer players, none of
  // them dealt (the game type is the hall id's last digit; hall 201 seats two, the others four).
  Value seatTable(std::int64_t uid, std::int64_t hallId, std::int64_t roomId, std::int64_t gameId) const;

 private:
  using Lock = std::lock_guard<std::recursive_mutex>;
  struct Waiting {
    std::int64_t uid = 0;
    std::int64_t hallId = 0;
    std::int64_t roomId = 0;
  };

  void serveHttp();
  void serveGame();
  void serveAccounts();
  void serveProfile();
  void serveAccountAnswers();  // LoopbackAccountAnswers.cpp
  void serveTables();
  void serveDaily();
  void serveShop();
  // The offers the commerce switches open: the table's package list, the coupon package, the
  // shop's free package, props bought at the table, and newer item rows (LoopbackShop.cpp).
  void serveSwitchedOffers();
  void serveActivities();
  void serveActivityTabs();  // LoopbackActivityTabs.cpp
  void serveRelief();        // LoopbackRelief.cpp
  void serveVip();           // LoopbackVip.cpp
  void respond(const std::string& name, Handler handler);

  // Under mutex_.
  LoopbackAccount* find(std::int64_t uid);
  const LoopbackAccount* find(std::int64_t uid) const;
  LoopbackAccount& newAccount(const Value& request);
  // A new token unless `keptToken` (the one the login came with) stays the account's.
  Value loginAnswer(LoopbackAccount& a, int code, const std::string& password, const std::string& keptToken = {});
  std::string newToken(std::int64_t uid);
  Value userRecord(const LoopbackAccount& a) const;
  // GET below /kolt/res/: an uploaded head picture; nothing for other paths.
  std::optional<FakeHttpServer::GetAnswer> uploadedHead(std::string_view path) const;
  Value systemInfo(LoopbackAccount& a);
  // The newest `ver` of the service's item catalogue.
  std::int64_t itemCatalogueVersion() const;
  // The day's gold relief offer: as answered to "user_get_relief_info", and under the names the
  // "on_user_system_info" push gives it.
  Value reliefOffer(const LoopbackAccount& a) const;
  Value reliefOfferPushed(const LoopbackAccount& a) const;
  void save();
  void load();
  std::int64_t today() const;
  void rollDay(LoopbackAccount& a);
  Value grantLocked(LoopbackAccount& a, const Value& items);
  void pushItems(const LoopbackAccount& a, const Value& changes);
  // Takes the fee as a hand starts; what was taken (never more than the account holds).
  std::int64_t chargeFee(LoopbackAccount& a, std::int64_t fee);
  // The account's open table is gone unsettled (its client kept no copy, or the service that ran
  // it stopped): nobody will settle the hand, so its fee goes back.
  void voidOpenTable(LoopbackAccount& a);
  void setGold(LoopbackAccount& a, std::int64_t gold);
  FakeGameServer::PeerId peerOf(std::int64_t uid) const;

  // Tables.
  std::optional<Value> seat(FakeGameServer::PeerId peer, const Value& request);
  // The found table of a player alone with computer players: the fee taken, the start pushed.
  void startWeakTable(std::int64_t uid, std::int64_t hallId, std::int64_t roomId);
  std::optional<Value> weakSettle(FakeGameServer::PeerId peer, const Value& request);
  std::optional<Value> userSettle(const Value& request);
  std::optional<Value> serverAction(FakeGameServer::PeerId peer, const Value& request);
  void startServerTable(std::vector<Waiting> group);
  void pushToTable(const LoopbackTable& table, const std::string& name, const Value& body);
  void settleServerTable(LoopbackTable& table, const Value& settle);
  // A hand's records for one account: tasks, experience (levels), achievements (pushes of what
  // it reached). Answers the hand's items for the account's settlement row (its experience).
  Value countHand(LoopbackAccount& a, std::int64_t hallId, bool won, const Value& points, bool selfDrawn);
  // A hand's cups for an account signed up to the ranked match, when the hall is the match's.
  void countRankmatchCups(LoopbackAccount& a, std::int64_t hallId, bool won);
  // Adds a hand's experience, raising the level as often as it fills, and tells the client.
  std::int64_t grantExperience(LoopbackAccount& a, bool won);

  // Daily features.
  Value taskRows(LoopbackAccount& a);
  Value achievementRows(const LoopbackAccount& a) const;
  // An achievement's progress: what the account has now, and at least the goal once reached.
  std::int64_t achievementProgress(const LoopbackAccount& a, const Value& row) const;
  std::int64_t progressNow(const LoopbackAccount& a, const Value& row) const;
  // Pushes the achievements and titles the account has reached since they were last announced.
  void pushReached(LoopbackAccount& a);
  bool titleGained(const LoopbackAccount& a, const Value& title) const;
  void addTaskProgress(LoopbackAccount& a, const std::string& kind, std::int64_t hallId, std::int64_t amount);
  Value wheelInfo(LoopbackAccount& a);
  Value mailRows(const LoopbackAccount& a) const;
  void welcomeMail(LoopbackAccount& a);

  // Shop.
  std::optional<FakeHttpServer::GetAnswer> orderQuery(const std::multimap<std::string, std::string>& query);
  // Delivers a paid order once; the order record as the pay server and the push report it.
  Value deliverOrder(LoopbackAccount& a, const std::string& orderId, std::int64_t goodsId, bool paid,
                     const std::string& message);
  const Value* goodsRow(std::int64_t goodsId) const;
  // The noble level that many noble points reach (the shipped level table's thresholds).
  std::int64_t vipLevelOf(std::int64_t points) const;
  // Every noble level's package for the account: {level, status (0 above its level, 1 claimable,
  // 2 claimed), items}, in level order.
  Value vipPackages(const LoopbackAccount& a) const;
  // The items of a level's package; an empty list for a level without a package.
  Value vipPackageItems(std::int64_t level) const;
  const Value* itemRow(std::int64_t itemId) const;
  // What `chests` fragment chests of that item row hold (equipment fragments).
  Value openFragmentChests(const Value& chest, std::int64_t chests);
  // The answer to the advertising information: the shop's free-gold video and what is left of it today.
  Value adInfo(const LoopbackAccount& a) const;
  Value onlineParamsAnswer() const;

  LoopbackGameOptions options_;
  FakeHttpServer http_;
  FakeGameServer game_;
  mutable std::recursive_mutex mutex_;
  LoopbackState state_;
  bool dataLoaded_ = true;
  std::int64_t lastUid_ = 0;
  int testPaymentsSettled_ = 0;
  std::atomic<bool> payServerAnswering_{true};
  // The first-purchase items each paid order granted, told again in every answer about it.
  std::map<std::string, Value> orderFirstItems_;
  // Uploaded head pictures by file name (kept in memory only), and how many were uploaded.
  std::map<std::string, std::string> uploadedHeads_;
  std::int64_t headUploads_ = 0;
  std::map<FakeGameServer::PeerId, std::int64_t> peerUids_;
  std::map<std::int64_t, FakeGameServer::PeerId> uidPeers_;
  std::vector<Waiting> waiting_;
  // Players whose table (with computer players) is being found: uid -> the search's number, so
  // that a search called off, or replaced by a newer one, starts nothing when its time comes.
  std::map<std::int64_t, std::int64_t> searches_;
  std::int64_t lastSearch_ = 0;
  std::map<std::int64_t, std::shared_ptr<LoopbackTable>> tables_;  // by gameId
  std::map<std::int64_t, std::int64_t> tableOf_;                   // uid -> gameId of a server-run table
  std::map<std::string, std::int64_t> paramsTime_;
  std::mt19937_64 chestDraws_;

  // Shipped tables the service reads, copied at construction.
  Value goods_;
  Value tasks_;
  Value achievements_;
  Value titles_;
  Value halls_;
  Value activities_ = Value::list();
  Value points_;
  Value items_;
  Value vipLevels_;
  Value vipBoxes_;  // the levels' privileges and packages
};

}  // namespace mj::fakes
