/*
 * Installs message handlers on an HTTP server and a socket server so that a client can register,
 * authenticate, be seated and settle hands against one in-memory account map. The HTTP answers
 * hand out the game port and a token, the socket side checks that token against the same account,
 * seating schedules the table push, and settlement writes the client's gold figures back.
 * Accounts, counters and hand counts are shared by the handlers of both servers and guarded by one
 * mutex. That mutex is not recursive, so a function that locks it must be called without it held.
 */
#include "fakes/LoopbackGame.h"

#include <array>
#include <string_view>

namespace mj::fakes {
namespace {

constexpr int kOk = 200;
constexpr int kLoginPasswordError = 2004;  // what the login server says of an unknown account
constexpr int kParamsUnchanged = 201;
constexpr int kSeatLack = 1;     // a hand that opens with the choice of the void suit
constexpr int kSeatPlaying = 2;

struct Robot {
  std::string_view nickname;
  std::int64_t sex;
};
// A four-seat table needs three robots beside the player, which is the size of this array;
// seatTable() indexes it by seat, so a larger table would need more entries.
constexpr std::array<Robot, 3> kRobots{{{"清风徐来", 0}, {"一筒到底", 1}, {"东风不败", 0}}};
constexpr std::int64_t kRobotGold = 500000;

// The halls of the online rooms and their game types (the last digit of the hall id).
constexpr std::array<std::int64_t, 6> kOnlineHalls{201, 202, 203, 204, 205, 206};

// Anything that is not a number reads as 0, which lets seat() refuse a missing hall or room with
// its test for values above zero.
std::int64_t intOf(const Value& v) { return v.isNumber() ? v.asInt() : 0; }

// The serial tells one account's tokens apart: uid 2000001 with serial 1 gives loopback-2000001-1.
std::string tokenFor(std::int64_t uid, std::int64_t serial) {
  return "loopback-" + std::to_string(uid) + "-" + std::to_string(serial);
}

}  // namespace

LoopbackGame::LoopbackGame(std::shared_ptr<const sproto::Schema> schema, LoopbackGameOptions options)
    : options_(options), http_(schema, options.httpPort), game_(schema, options.gamePort) {
  // Set before the handlers go in, because usr_register hands this number out.
  nextUid_ = options_.firstUid;
  serveHttp();
  serveGame();
  serveAccountAnswers();
}

std::string LoopbackGame::address() const { return "127.0.0.1:" + std::to_string(http_.port()); }

std::int64_t LoopbackGame::goldOf(std::int64_t uid) const {
  std::lock_guard lock(mutex_);
  auto it = accounts_.find(uid);
  return it == accounts_.end() ? 0 : it->second.gold;
}

int LoopbackGame::handsStarted() const {
  std::lock_guard lock(mutex_);
  return started_;
}

int LoopbackGame::handsSettled() const {
  std::lock_guard lock(mutex_);
  return settled_;
}

std::int64_t LoopbackGame::lastUid() const {
  std::lock_guard lock(mutex_);
  return lastUid_;
}

// Builds the answer from the stored account, so a new password or token has to be in accounts_
// before the call. at() throws std::out_of_range for an unknown uid; the handlers here insert or
// look up the uid first.
Value LoopbackGame::loginAnswer(std::int64_t uid) const {
  const Account& a = accounts_.at(uid);
  return Value::map({{"code", kOk},
                     {"uid", uid},
                     {"password", a.password},
                     {"token", a.token},
                     {"ip", "127.0.0.1"},
                     {"port", static_cast<std::int64_t>(game_.port())},
                     {"http", static_cast<std::int64_t>(http_.port())},
                     {"isGuest", true},
                     {"registerTime", std::int64_t{1}}});
}

void LoopbackGame::serveHttp() {
  http_.respond("usr_register", [this](const Value& request) {
    std::lock_guard lock(mutex_);
    const std::int64_t uid = nextUid_++;
    Account a;
    a.password = "pw" + std::to_string(uid);
    a.token = tokenFor(uid, 1);
    // A nickname that is missing, not a string or empty is replaced by one made from the uid, so
    // uid 2000001 becomes 游客2000001.
    a.nickname = request["nickname"].isString() && !request["nickname"].str().empty() ? request["nickname"].str()
                                                                                       : "游客" + std::to_string(uid);
    a.gold = options_.startGold;
    accounts_[uid] = a;
    lastUid_ = uid;
    return loginAnswer(uid);
  });
  // A login of an account this server does not hold (or with another password) is refused the
  // way the login server refuses it, so the client registers the device afresh.
  http_.respond("usr_login", [this](const Value& request) {
    std::lock_guard lock(mutex_);
    const std::int64_t uid = intOf(request["uid"]);
    auto it = accounts_.find(uid);
    // The lookup is tested first, since the iterator may be read only when the account exists. An
    // unknown uid and a wrong password get the same code.
    if (it == accounts_.end() || !request["password"].isString() || request["password"].str() != it->second.password) {
      return Value::map({{"code", kLoginPasswordError}});
    }
    // The serial comes from the counter that also numbers the hands. On a fresh server the first
    // login makes it 2, so the token differs from the registration's serial 1, and the next hand
    // then gets game id 2.
    it->second.token = tokenFor(uid, ++nextGameId_);
    lastUid_ = uid;
    return loginAnswer(uid);
  });
  http_.respond("usr_uuid_banding", [this](const Value& request) {
    std::lock_guard lock(mutex_);
    const std::int64_t uid = intOf(request["uid"]);
    // Goes by the uid alone and, unlike usr_login, keeps the current token, so one handed out
    // earlier still authenticates.
    if (!accounts_.count(uid)) return Value::map({{"code", kLoginPasswordError}});
    lastUid_ = uid;
    return loginAnswer(uid);
  });
  http_.setGetResponder([](const std::string& path, const std::multimap<std::string, std::string>&)
                            -> std::optional<FakeHttpServer::GetAnswer> {
    if (path == "/version_update") return FakeHttpServer::GetAnswer{200, R"({"code":200,"params":{}})"};
    if (path == "/client_parameter") {
      return FakeHttpServer::GetAnswer{200, "{\"code\":" + std::to_string(kParamsUnchanged) + "}"};
    }
    return std::nullopt;
  });
}

void LoopbackGame::serveGame() {
  game_.onNotice("keepalive", [this](const Value&) { game_.push("heartbeat", Value::map()); });
  game_.respond("usr_auth_token", [this](const Value& request) -> std::optional<Value> {
    std::lock_guard lock(mutex_);
    auto it = accounts_.find(intOf(request["uid"]));
    // Compares with the account's current token, so a usr_login makes the token from before it
    // unusable here.
    const bool known = it != accounts_.end() && request["token"].isString() && request["token"].str() == it->second.token;
    return Value::map({{"code", known ? kOk : kLoginPasswordError}});
  });
  game_.respond("user_self_info", [this](const Value& request) -> std::optional<Value> {
    std::lock_guard lock(mutex_);
    const std::int64_t uid = intOf(request["uid"]);
    auto it = accounts_.find(uid);
    if (it == accounts_.end()) return Value::map({{"code", kLoginPasswordError}});
    const Account& a = it->second;
    Value user = Value::map({{"uid", uid},
                             {"nickname", a.nickname},
                             {"sex", std::int64_t{0}},
                             {"lv", std::int64_t{1}},
                             {"exp", std::int64_t{0}},
                             {"maxExp", std::int64_t{100}},
                             {"gold", a.gold},
                             {"maxGold", a.gold},
                             {"vipLevel", std::int64_t{0}}});
    return Value::map({{"code", kOk}, {"user", std::move(user)}, {"gameId", std::int64_t{0}}, {"roomId", std::int64_t{0}}});
  });
  game_.respond("seat_hall_online_number", [](const Value&) -> std::optional<Value> {
    Value halls = Value::list();
    std::int64_t number = 1288;
    for (const std::int64_t hall : kOnlineHalls) {
      halls.push(Value::map({{"hall", hall}, {"number", number}}));
      // Integer arithmetic that gives each hall a smaller, repeatable count: 1288, 932, 683, 509,
      // 387, 301.
      number = number * 7 / 10 + 31;
    }
    return Value::map({{"code", kOk}, {"halls", std::move(halls)}});
  });
  game_.respond("seat_get_config", [](const Value&) -> std::optional<Value> {
    return Value::map({{"code", kOk}, {"rooms", Value::list()}});
  });
  for (const char* name : {"seat_enter_new", "seat_ready_new", "seat_change_new"}) {
    // The three messages share one path, so a ready or a table change also takes a new game id and
    // counts as another started hand.
    game_.respond(name, [this](const Value& request) { return seat(request); });
  }
  game_.respond("seat_weak_settle", [this](const Value& request) { return weakSettle(request); });
  game_.respond("seat_weak_user_settle", [this](const Value& request) { return userSettle(request); });
  game_.respondToOthers([](const std::string&, const Value&) -> std::optional<Value> {
    return Value::map({{"code", kOk}});
  });
}

// Locks mutex_ itself, just long enough to copy the nickname and gold, so a caller holding the
// lock would deadlock. An unknown uid still gets a table, with a guest nickname and the starting
// gold.
Value LoopbackGame::seatTable(std::int64_t uid, std::int64_t hallId, std::int64_t roomId, std::int64_t gameId) const {
  // Hall 201 gives type 1 and two seats; hall 206 gives type 6, four seats and an opening with the
  // void suit choice.
  const std::int64_t gameType = hallId % 100;
  const std::int64_t playerCount = gameType == 1 ? 2 : 4;
  const bool opensWithLack = gameType == 3 || gameType == 4 || gameType == 6;
  std::string nickname = "游客" + std::to_string(uid);
  std::int64_t gold = options_.startGold;
  {
    std::lock_guard lock(mutex_);
    if (auto it = accounts_.find(uid); it != accounts_.end()) {
      nickname = it->second.nickname;
      gold = it->second.gold;
    }
  }
  Value players = Value::list();
  Value cards = Value::list();
  // Adds to both lists together, so players and playerCards stay in the same seat order, the human
  // first.
  auto seatOne = [&](std::int64_t who, std::string_view name, std::int64_t sex, std::int64_t coins, bool robot) {
    players.push(Value::map({{"uid", who},
                             {"nickname", std::string(name)},
                             {"sex", sex},
                             {"lv", std::int64_t{1}},
                             {"gold", coins},
                             {"isRobot", robot},
                             {"ready", true},
                             {"online", true}}));
    cards.push(Value::map({{"uid", who}, {"host", false}, {"ready", true}, {"ting", false}, {"isRobot", robot}}));
  };
  seatOne(uid, nickname, 0, gold, false);
  // Seat i takes robot i - 1: a four-seat table adds uids 101, 102 and 103, a two-seat table just
  // 101.
  for (std::int64_t i = 1; i < playerCount; ++i) {
    const Robot& r = kRobots[static_cast<std::size_t>(i - 1)];
    seatOne(kFirstRobotUid + i - 1, r.nickname, r.sex, kRobotGold, true);
  }
  return Value::map({{"bid", uid},
                     {"status", opensWithLack ? kSeatLack : kSeatPlaying},
                     {"room", Value::map({{"hall", hallId},
                                          {"room", roomId},
                                          {"playerCount", playerCount},
                                          {"gameType", gameType}})},
                     {"gameId", gameId},
                     {"players", std::move(players)},
                     {"playerCards", std::move(cards)},
                     {"needDeal", true}});
}

// Answers the request at once and leaves the table itself to a later push of on_seat_start.
std::optional<Value> LoopbackGame::seat(const Value& request) {
  const std::int64_t uid = intOf(request["uid"]);
  const std::int64_t hall = intOf(request["hall"]);
  const std::int64_t room = intOf(request["room"]);
  std::int64_t gameId = 0;
  {
    std::lock_guard lock(mutex_);
    // A refusal returns before the counters move, so it uses up no game id and starts no hand.
    if (!accounts_.count(uid) || hall <= 0 || room <= 0) return Value::map({{"code", kLoginPasswordError}});
    gameId = nextGameId_++;
    ++started_;
  }
  // The lock is released by now because seatTable() takes it again. The table is built here, not
  // when the delay ends, so it shows the gold held at the time of the request.
  game_.pushAfter(options_.startDelay, "on_seat_start", seatTable(uid, hall, room, gameId));
  return Value::map({{"code", kOk}});
}

std::optional<Value> LoopbackGame::weakSettle(const Value& request) {
  // The server takes the client's figures for its own account (the robots' gold is not kept) and
  // announces the settlement to the table, which then shows the hand's end.
  Value rows = Value::list();
  {
    std::lock_guard lock(mutex_);
    for (const Value& row : request["settles"].items()) {
      const std::int64_t uid = intOf(row["uid"]);
      auto it = accounts_.find(uid);
      // The row's gold is the new total, not a change: with 200000 held, a row of gold 201500 and
      // deltaGold 1500 stores 201500, and sending it twice leaves the same sum. Rows of uids
      // without an account, such as the robots, change nothing here.
      if (it != accounts_.end() && row["gold"].isNumber()) it->second.gold = row["gold"].asInt();
      // Every row is announced, including the robots', with 0 for a figure that is not a number.
      rows.push(Value::map({{"uid", uid}, {"gold", intOf(row["gold"])}, {"deltaGold", intOf(row["deltaGold"])}}));
    }
    ++settled_;
  }
  game_.push("on_seat_settle",
             Value::map({{"gameId", intOf(request["gameId"])}, {"roomId", intOf(request["roomId"])}, {"settles", rows}}));
  return Value::map({{"code", kOk}, {"keepalive", request["keepalive"].truthy()}});
}

// Stores one player's new total the way weakSettle() does, but neither counts a settled hand nor
// pushes on_seat_settle; the row just goes back in the answer.
std::optional<Value> LoopbackGame::userSettle(const Value& request) {
  std::lock_guard lock(mutex_);
  const Value& row = request["settle"];
  auto it = accounts_.find(intOf(row["uid"]));
  if (it != accounts_.end() && row["gold"].isNumber()) it->second.gold = row["gold"].asInt();
  return Value::map({{"code", kOk}, {"settle", row}});
}

}  // namespace mj::fakes
