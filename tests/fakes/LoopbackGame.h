#pragma once
// LoopbackGame: a whole game service on one machine, for the tests of the online road and for a
// person trying it by hand (`mjtool fake-server --port N`). It joins the loopback HTTP server
// (login, version and parameter services, log posts) and the loopback game server (the socket)
// and answers what a client needs to log in as a guest and play online hands:
//
// - HTTP POST: "usr_register" makes a guest account (uid from 2000001 up, a fresh token) whose
//   answer names the game server; "usr_login" and "usr_uuid_banding" log an account in again;
//   every other message is answered {code 200}. GET /version_update answers "no update", GET
//   /client_parameter "nothing changed".
// - Game socket: "usr_auth_token" accepts any token of a known account; "user_self_info" gives the
//   profile with the account's gold; "seat_hall_online_number" gives every online hall a count;
//   "seat_enter_new", "seat_ready_new" and "seat_change_new" seat the player with computer
//   players (uids 101 and up, so the client deals and plays the hand itself, as it does for every
//   table whose other players are robots) and push the table's "on_seat_start"; the settlement of
//   such a hand ("seat_weak_settle", "seat_weak_user_settle") moves the account's gold, and the
//   weak settlement is announced back as the table's "on_seat_settle". Every
//   "keepalive" is answered with a "heartbeat" push; any other request gets {code 200}.
// - The account's own changes (LoopbackAccountAnswers.cpp): a nickname set with
//   "user_setting_info" is kept, and a debug build's successful test payment
//   ("shopping_test_pay_goods") is settled with "on_shop_order" and the gold in "on_user_items".
//
// All of it runs on the two servers' own threads; the accessors are thread-safe.

#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "fakes/FakeGameServer.h"
#include "fakes/FakeHttpServer.h"
#include "platform/sproto/SprotoSchema.h"
#include "platform/value/Value.h"

namespace mj::fakes {

struct LoopbackGameOptions {
  int httpPort = 0;            // 0: an ephemeral port
  std::uint16_t gamePort = 0;  // 0: an ephemeral port
  std::int64_t startGold = 200000;
  std::int64_t firstUid = 2000001;
  // How long "finding a table" takes before the table's start is pushed.
  std::chrono::milliseconds startDelay{0};
};

class LoopbackGame {
 public:
  static constexpr std::int64_t kFirstRobotUid = 101;

  LoopbackGame(std::shared_ptr<const sproto::Schema> schema, LoopbackGameOptions options = {});
  LoopbackGame(const LoopbackGame&) = delete;
  LoopbackGame& operator=(const LoopbackGame&) = delete;

  bool ok() const { return http_.ok() && game_.ok(); }
  int httpPort() const { return http_.port(); }
  std::uint16_t gamePort() const { return game_.port(); }
  // "127.0.0.1:<http port>", what the client is pointed at.
  std::string address() const;

  FakeHttpServer& http() { return http_; }
  FakeGameServer& game() { return game_; }

  // The account's gold (0 for an unknown uid), hands started and settled.
  std::int64_t goldOf(std::int64_t uid) const;
  int handsStarted() const;
  int handsSettled() const;
  std::int64_t lastUid() const;
  // Test payments settled, and the nickname the account now has ("" for an unknown uid).
  int testPaymentsSettled() const;
  std::string nicknameOf(std::int64_t uid) const;
  // Gold a successful test payment delivers for every yuan paid.
  static constexpr std::int64_t kTestPayGoldPerYuan = 10000;

  // The table pushed for a player entering a room: the player and computer players, none of
  // them dealt (the game type is the hall id's last digit; hall 201 seats two, the others four).
  Value seatTable(std::int64_t uid, std::int64_t hallId, std::int64_t roomId, std::int64_t gameId) const;

 private:
  struct Account {
    std::string password;
    std::string token;
    std::string nickname;
    std::int64_t gold = 0;
  };
  Value loginAnswer(std::int64_t uid) const;  // under mutex_
  void serveHttp();
  void serveGame();
  void serveAccountAnswers();  // LoopbackAccountAnswers.cpp
  std::optional<Value> seat(const Value& request);
  std::optional<Value> weakSettle(const Value& request);
  std::optional<Value> userSettle(const Value& request);

  LoopbackGameOptions options_;
  FakeHttpServer http_;
  FakeGameServer game_;
  mutable std::mutex mutex_;
  std::map<std::int64_t, Account> accounts_;
  std::int64_t nextUid_ = 0;
  std::int64_t lastUid_ = 0;
  std::int64_t nextGameId_ = 1;
  int started_ = 0;
  int settled_ = 0;
  int testPaymentsSettled_ = 0;
};

}  // namespace mj::fakes
