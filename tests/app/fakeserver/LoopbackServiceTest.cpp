// The loopback game service as a client on the wire meets it: accounts and their answers,
// several clients at once, the state file across restarts, the daily features with their
// grants, the pay server, the online parameters, the network conditions and the extension
// point. The real client's road through the same service is in OnlineFeaturesDriveTest.cpp.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <ostream>
#include <set>
#include <thread>
#include <vector>

#include "ServiceClient.h"
#include "app/network/MessageSchemas.h"
#include "app/network/NetCode.h"
#include "fakes/LoopbackGame.h"
#include "support/ShippedSchema.h"

namespace mj::fakes {
namespace {

using testing::ServiceClient;
namespace fs = std::filesystem;

ServiceClient clientOf(LoopbackGame& s) {
  return ServiceClient(mj::testing::shippedSchema(), s.httpPort(), s.gamePort());
}

std::int64_t code(const Value& v) { return v["code"].asInt(-1); }

fs::path tempFile(const std::string& name) {
  return fs::temp_directory_path() / ("loopback-" + std::to_string(::getpid()) + "-" + name);
}

// What an item push says of one item's new count; -1 when it does not name it.
std::int64_t pushedCount(const Value& push, std::int64_t item) {
  for (const Value& row : push["items"].items()) {
    if (row["id"].asInt() == item) return row["count"].asInt();
  }
  return -1;
}

TEST(LoopbackService, ClientsThatLogInAtTheSameMomentAllGetIn) {
  LoopbackGame service(mj::testing::shippedSchema());
  ASSERT_TRUE(service.ok());
  constexpr int kClients = 4;
  std::vector<std::unique_ptr<ServiceClient>> clients;
  for (int i = 0; i < kClients; ++i)
    clients.push_back(
        std::make_unique<ServiceClient>(mj::testing::shippedSchema(), service.httpPort(), service.gamePort()));
  std::vector<Value> logins(kClients);
  std::vector<std::thread> threads;
  std::atomic<int> ready{0};
  for (int i = 0; i < kClients; ++i) {
    threads.emplace_back([&, i] {
      ++ready;
      while (ready < kClients) std::this_thread::yield();
      logins[static_cast<std::size_t>(i)] =
          clients[static_cast<std::size_t>(i)]->loginAsGuest("device-" + std::to_string(i));
    });
  }
  for (auto& t : threads) t.join();
  std::set<std::int64_t> uids;
  for (int i = 0; i < kClients; ++i) {
    const ServiceClient& c = *clients[static_cast<std::size_t>(i)];
    EXPECT_EQ(code(logins[static_cast<std::size_t>(i)]), 200) << i;
    EXPECT_EQ(code(c.profile()), 200) << i;
    EXPECT_EQ(c.profile()["user"]["uid"].asInt(), c.uid()) << i;
    EXPECT_TRUE(clients[static_cast<std::size_t>(i)]->connected()) << i;
    uids.insert(clients[static_cast<std::size_t>(i)]->uid());
  }
  EXPECT_EQ(uids.size(), static_cast<std::size_t>(kClients));
  EXPECT_EQ(service.game().openPeers().size(), static_cast<std::size_t>(kClients));
  // Each keeps its own connection: a request of the first is answered to the first.
  EXPECT_EQ(code(clients[0]->call("user_info", Value::map({{"uid", clients[0]->uid()}}))), 200);
}

TEST(LoopbackService, TheLoginServerAnswersEachWayInAsTheAccountPartsSay) {
  LoopbackGame service(mj::testing::shippedSchema());
  ServiceClient c = clientOf(service);
  const Value guest = c.post("usr_register", Value::map({{"udid", "phone-a"}}));
  ASSERT_EQ(code(guest), 200);
  const std::int64_t uid = guest["uid"].asInt();
  const std::string password = guest["password"].asString();
  EXPECT_TRUE(guest["isGuest"].asBool());
  ASSERT_FALSE(password.empty());

  struct Case {
    const char* what;
    Value request;
    std::int64_t code;
  };
  const Case cases[] = {
      {"the account and its password", Value::map({{"uid", uid}, {"password", password}}), 200},
      {"a wrong password", Value::map({{"uid", uid}, {"password", password + "x"}}), 2004},
      {"an empty password", Value::map({{"uid", uid}, {"password", ""}}), 2004},
      {"an unknown account", Value::map({{"uid", uid + 100}, {"password", password}}), 2002},
  };
  for (const Case& k : cases) EXPECT_EQ(code(c.post("usr_login", k.request)), k.code) << k.what;

  // The same device registering again gets its guest account back, with a new password.
  const Value again = c.post("usr_register", Value::map({{"udid", "phone-a"}}));
  EXPECT_EQ(code(again), 2003);
  EXPECT_EQ(again["uid"].asInt(), uid);
  EXPECT_EQ(code(c.post("usr_login", Value::map({{"uid", uid}, {"password", again["password"]}}))), 200);
  EXPECT_EQ(code(c.post("usr_login", Value::map({{"uid", uid}, {"password", password}}))), 2004);
  // Another device is another guest.
  EXPECT_NE(c.post("usr_register", Value::map({{"udid", "phone-b"}}))["uid"].asInt(), uid);
  // A changed device id moves the account when the old id is the account's.
  EXPECT_EQ(
      code(c.post("usr_uuid_banding", Value::map({{"uid", uid}, {"udid", "phone-a2"}, {"oldUdid", "elsewhere"}}))),
      2004);
  const Value moved =
      c.post("usr_uuid_banding", Value::map({{"uid", uid}, {"udid", "phone-a2"}, {"oldUdid", "phone-a"}}));
  EXPECT_EQ(code(moved), 200);
  EXPECT_EQ(c.post("usr_register", Value::map({{"udid", "phone-a2"}}))["uid"].asInt(), uid);
}

TEST(LoopbackService, APasswordOrABoundPhoneMakesAFullAccount) {
  LoopbackGame service(mj::testing::shippedSchema());
  ServiceClient c = clientOf(service);
  const Value guest = c.loginAsGuest("phone-a");
  ASSERT_EQ(code(c.post("usr_login", Value::map({{"uid", c.uid()}, {"password", guest["password"]}}))), 200);
  const std::int64_t uid = c.uid();
  const Value wrongOld =
      c.call("user_setting_password", Value::map({{"uid", uid}, {"oldPassword", "nope"}, {"newPassword", "secret_1"}}));
  EXPECT_EQ(code(wrongOld), 2004);
  const Value set = c.call("user_setting_password",
                           Value::map({{"uid", uid}, {"oldPassword", guest["password"]}, {"newPassword", "secret_1"}}));
  ASSERT_EQ(code(set), 200);
  const Value login = c.post("usr_login", Value::map({{"uid", uid}, {"password", "secret_1"}}));
  EXPECT_EQ(code(login), 200);
  EXPECT_FALSE(login["isGuest"].asBool(true));
  EXPECT_FALSE(login.has("password")) << "a full account's password is never sent back";
  EXPECT_EQ(code(c.post("usr_login", Value::map({{"uid", uid}, {"password", guest["password"]}}))), 2004);
  // Its device registering again no longer gets it: a full account is entered with its password.
  EXPECT_NE(c.post("usr_register", Value::map({{"udid", "phone-a"}}))["uid"].asInt(), uid);

  // Another guest binds a phone: a wrong code is refused, the right one binds, and the phone
  // then names the account at login.
  ServiceClient d = clientOf(service);
  d.loginAsGuest("phone-b");
  EXPECT_EQ(
      code(d.call("user_sms_verification_code", Value::map({{"uid", d.uid()}, {"phone", "123"}, {"smsCode", 1}}))),
      15202);
  EXPECT_EQ(code(d.call("user_sms_verification_code",
                        Value::map({{"uid", d.uid()}, {"phone", "13800138000"}, {"smsCode", 1}}))),
            200);
  EXPECT_EQ(
      code(d.call("user_sms_submit_verification_code",
                  Value::map({{"uid", d.uid()}, {"phone", "13800138000"}, {"verifyCode", "000000"}, {"smsCode", 1}}))),
      15203);
  EXPECT_EQ(
      code(d.call("user_sms_submit_verification_code", Value::map({{"uid", d.uid()},
                                                                   {"phone", "13800138000"},
                                                                   {"verifyCode", std::string(LoopbackGame::kSmsCode)},
                                                                   {"smsCode", 1}}))),
      200);
  EXPECT_FALSE(service.account(d.uid())->guest);
  EXPECT_EQ(d.call("user_self_info", Value::map({{"uid", d.uid()}}))["bindingPhone"].asString(), "13800138000");
}

TEST(LoopbackService, TheStateFileKeepsAccountsGoldAndWeakTablesAcrossARestart) {
  const fs::path file = tempFile("state.json");
  fs::remove(file);
  LoopbackGameOptions options;
  options.dataFile = file.string();
  std::int64_t uid = 0;
  std::string password;
  std::string token;
  std::int64_t gameId = 0;
  {
    LoopbackGame service(mj::testing::shippedSchema(), options);
    ServiceClient c = clientOf(service);
    const Value guest = c.loginAsGuest("phone-a");
    uid = c.uid();
    password = guest["password"].asString();
    token = guest["token"].asString();
    ASSERT_EQ(code(c.call("seat_enter_new", Value::map({{"uid", uid}, {"hall", 203}, {"room", 20301}}))), 200);
    const auto start = c.takePush("on_seat_start");
    ASSERT_TRUE(start);
    gameId = (*start)["gameId"].asInt();
    // A hand lost 1000 gold; the next is left open when the service stops.
    ASSERT_EQ(
        code(c.call("seat_weak_settle",
                    Value::map({{"gameId", gameId},
                                {"roomId", 20301},
                                {"settles",
                                 Value::list({Value::map({{"uid", uid}, {"gold", 199000}, {"deltaGold", -1000}})})}}))),
        200);
    ASSERT_EQ(code(c.call("seat_enter_new", Value::map({{"uid", uid}, {"hall", 203}, {"room", 20301}}))), 200);
    gameId = c.takePush("on_seat_start").value_or(Value())["gameId"].asInt();
    ASSERT_GT(gameId, 0);
  }
  ASSERT_TRUE(fs::exists(file));
  // The file holds no credential in the clear.
  {
    std::ifstream in(file);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text.find(password), std::string::npos);
    EXPECT_EQ(text.find(token), std::string::npos);
  }
  LoopbackGame restarted(mj::testing::shippedSchema(), options);
  ASSERT_TRUE(restarted.dataLoaded());
  // The open hand's fee (200 in room 20301) was paid as it started.
  EXPECT_EQ(restarted.goldOf(uid), 198800);
  ServiceClient c = clientOf(restarted);
  // The old token still enters the socket (a reconnect after the restart); the client asks for
  // its profile naming the weak table it holds.
  ASSERT_TRUE(c.connect());
  EXPECT_EQ(code(c.call("usr_auth_token", Value::map({{"uid", uid}, {"token", token}}))), 200);
  const Value self = c.call("user_self_info", Value::map({{"uid", uid}, {"gameId", gameId}}));
  EXPECT_EQ(self["user"]["gold"].asInt(), 198800);
  // The weak table the client holds is still the server's; once the client holds none, it is gone.
  EXPECT_EQ(self["gameId"].asInt(), gameId);
  EXPECT_EQ(c.call("user_self_info", Value::map({{"uid", uid}, {"gameId", 0}}))["gameId"].asInt(), 0);
  EXPECT_EQ(c.call("user_self_info", Value::map({{"uid", uid}, {"gameId", gameId}}))["gameId"].asInt(), 0);
  // The password logs in too (and makes a new token).
  EXPECT_EQ(code(c.post("usr_login", Value::map({{"uid", uid}, {"password", password}}))), 200);
  EXPECT_EQ(code(c.call("usr_auth_token", Value::map({{"uid", uid}, {"token", token}}))), 2006);
  // New accounts go on after the old ones.
  EXPECT_GT(c.post("usr_register", Value::map({{"udid", "phone-new"}}))["uid"].asInt(), uid);
  fs::remove(file);
}

TEST(LoopbackService, AWeakTableTheClientStillHoldsIsTheServicesUnlessTurnedOff) {
  for (const bool restore : {true, false}) {
    SCOPED_TRACE(restore);
    LoopbackGameOptions options;
    options.restoreWeakTables = restore;
    LoopbackGame service(mj::testing::shippedSchema(), options);
    ServiceClient c = clientOf(service);
    c.loginAsGuest("phone-a");
    ASSERT_EQ(code(c.call("seat_enter_new", Value::map({{"uid", c.uid()}, {"hall", 203}, {"room", 20301}}))), 200);
    const std::int64_t gameId = c.takePush("on_seat_start").value_or(Value())["gameId"].asInt();
    ASSERT_GT(gameId, 0);
    // The client comes back holding that hand.
    EXPECT_EQ(c.call("user_self_info", Value::map({{"uid", c.uid()}, {"gameId", gameId}}))["gameId"].asInt(),
              restore ? gameId : 0);
  }
}

TEST(LoopbackService, AFileTheServiceDidNotWriteIsNeitherReadNorOverwritten) {
  const fs::path file = tempFile("foreign.json");
  {
    std::ofstream out(file);
    out << "{\"something\": \"else\"}";
  }
  LoopbackGameOptions options;
  options.dataFile = file.string();
  {
    LoopbackGame service(mj::testing::shippedSchema(), options);
    EXPECT_FALSE(service.dataLoaded());
    ServiceClient c = clientOf(service);
    c.loginAsGuest("phone-a");
  }
  std::ifstream in(file);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(text, "{\"something\": \"else\"}");
  fs::remove(file);
}

// The gold of one seat of a pushed table; -1 when the table has no such seat.
std::int64_t seatGold(const Value& table, std::int64_t uid) {
  for (const Value& p : table["players"].items()) {
    if (p["uid"].asInt() == uid) return p["gold"].asInt();
  }
  return -1;
}

// Every hand a room starts costs each seat the room's fee, the fee the client announces from the
// shipped room table: the account pays it as the hand starts, the table is dealt with what is
// left, and the hand's settlement moves the gold from there.
TEST(LoopbackService, EveryHandStartChargesEachSeatTheRoomsFee) {
  struct Case {
    std::int64_t hall;
    std::int64_t room;
    std::int64_t fee;  // RoomClientConfig's
  };
  const Case cases[] = {{203, 20301, 200}, {201, 20101, 160}, {202, 20203, 2000}, {206, 20606, 20000}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.room);
    LoopbackGame service(mj::testing::shippedSchema());
    ServiceClient c = clientOf(service);
    c.loginAsGuest("phone-a");
    const std::int64_t start = service.goldOf(c.uid());
    ASSERT_EQ(start, 200000);
    for (const char* message : {"seat_enter_new", "seat_change_new"}) {
      SCOPED_TRACE(message);
      const std::int64_t before = service.goldOf(c.uid());
      ASSERT_EQ(code(c.call(message, Value::map({{"uid", c.uid()}, {"hall", k.hall}, {"room", k.room}}))), 200);
      const auto table = c.takePush("on_seat_start");
      ASSERT_TRUE(table);
      EXPECT_EQ((*table)["room"]["fee"].asInt(), k.fee);
      EXPECT_EQ(service.goldOf(c.uid()), before - k.fee);
      EXPECT_EQ(seatGold(*table, c.uid()), before - k.fee);
      for (const Value& p : (*table)["players"].items()) {
        if (p["isRobot"].truthy()) { EXPECT_EQ(p["gold"].asInt(), 500000 - k.fee) << "the computer players pay too"; }
      }
      // The client settles from the gold it was dealt with: a hand won by 3000.
      const std::int64_t after = before - k.fee + 3000;
      ASSERT_EQ(code(c.call(
                    "seat_weak_settle",
                    Value::map({{"gameId", (*table)["gameId"]},
                                {"roomId", k.room},
                                {"settles",
                                 Value::list({Value::map(
                                     {{"uid", c.uid()}, {"gold", after}, {"deltaGold", 3000}, {"winStatus", 1}})})}}))),
                200);
      EXPECT_EQ(service.goldOf(c.uid()), after);
      // The client's bag hears of the settled gold as of every change of its gold.
      c.drain(std::chrono::milliseconds(100));
      std::optional<std::int64_t> told;
      for (const auto& push : c.pushes()) {
        if (push.name != "on_user_items") continue;
        for (const Value& item : push.body["items"].items()) {
          if (item["id"].asInt() == 101) told = item["count"].asInt();
        }
      }
      EXPECT_EQ(told, after) << "the last gold the client was told of";
      c.clearPushes();
    }
    EXPECT_EQ(service.goldOf(c.uid()), start - 2 * k.fee + 2 * 3000);
  }
}

// While a table is being found the service keeps answering: the heartbeat and other requests
// come back at once, and the table's start follows when it is found, for a first seat and for
// the next hand at the same table alike. A client that heard nothing for that long would take
// the connection for lost and leave the table it paid for.
TEST(LoopbackService, FindingATableHoldsBackNeitherTheHeartbeatNorOtherAnswers) {
  LoopbackGameOptions options;
  options.startDelay = std::chrono::milliseconds(1500);
  LoopbackGame service(mj::testing::shippedSchema(), options);
  ServiceClient c = clientOf(service);
  c.loginAsGuest("phone-a");
  c.drain(std::chrono::milliseconds(100));
  c.clearPushes();
  for (const char* message : {"seat_enter_new", "seat_ready_new"}) {
    SCOPED_TRACE(message);
    const auto asked = std::chrono::steady_clock::now();
    ASSERT_EQ(code(c.call(message, Value::map({{"uid", c.uid()}, {"hall", 201}, {"room", 20105}}))), 200);
    c.notice("keepalive", Value::map());
    EXPECT_TRUE(c.takePush("heartbeat", std::chrono::milliseconds(700))) << "the heartbeat waited for the table";
    EXPECT_EQ(code(c.call("seat_hall_online_number", Value::map({{"uid", c.uid()}}), std::chrono::milliseconds(700))),
              200)
        << "an answer waited for the table";
    EXPECT_LT(std::chrono::steady_clock::now() - asked, std::chrono::milliseconds(1400));
    const auto table = c.takePush("on_seat_start", std::chrono::seconds(4));
    ASSERT_TRUE(table) << "the table is found all the same";
    EXPECT_GE(std::chrono::steady_clock::now() - asked, std::chrono::milliseconds(1500));
    EXPECT_EQ((*table)["room"]["room"].asInt(), 20105);
    // The hand ends (a draw) before the player continues at the same table.
    const Value row =
        Value::map({{"uid", c.uid()}, {"gold", seatGold(*table, c.uid())}, {"deltaGold", 0}, {"winStatus", 0}});
    ASSERT_EQ(
        code(c.call("seat_weak_settle",
                    Value::map({{"gameId", (*table)["gameId"]}, {"roomId", 20105}, {"settles", Value::list({row})}}))),
        200);
    c.clearPushes();
  }
}

// A player whose client gives up the search before the table is found is not seated later: a
// leave of either kind, or the end of his connection, calls the search off, and when its time
// comes nothing is started, nothing pushed and no fee taken. Without the call-off the table
// starts as usual.
TEST(LoopbackService, ASearchCalledOffBeforeItsTableIsFoundNeverSeatsNorCharges) {
  enum class Off { kNone, kLeave, kForcedLeave, kConnectionEnds };
  struct Case {
    const char* name;
    Off off;
  };
  const Case cases[] = {{"not called off", Off::kNone},
                        {"seat_leave", Off::kLeave},
                        {"seat_force_leave", Off::kForcedLeave},
                        {"the connection ends", Off::kConnectionEnds}};
  constexpr auto kFinding = std::chrono::milliseconds(400);
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    LoopbackGameOptions options;
    options.startDelay = kFinding;
    LoopbackGame service(mj::testing::shippedSchema(), options);
    ServiceClient c = clientOf(service);
    c.loginAsGuest("phone-a");
    const std::int64_t uid = c.uid();
    const std::int64_t start = service.goldOf(uid);
    c.drain(std::chrono::milliseconds(50));
    c.clearPushes();
    ASSERT_EQ(code(c.call("seat_enter_new", Value::map({{"uid", uid}, {"hall", 203}, {"room", 20301}}))), 200);
    EXPECT_TRUE(service.searching(uid));
    EXPECT_EQ(service.goldOf(uid), start) << "the fee was taken before the table was found";
    switch (k.off) {
      case Off::kNone: break;
      case Off::kLeave:
      case Off::kForcedLeave:
        EXPECT_EQ(code(c.call(k.off == Off::kLeave ? "seat_leave" : "seat_force_leave", Value::map({{"uid", uid}}))),
                  200);
        break;
      case Off::kConnectionEnds:
        c.disconnect();
        for (int i = 0; i < 100 && service.searching(uid); ++i)
          std::this_thread::sleep_for(std::chrono::milliseconds(10));
        break;
    }
    if (k.off == Off::kNone) {
      ASSERT_TRUE(c.takePush("on_seat_start", std::chrono::seconds(3))) << "the table is found";
      EXPECT_FALSE(service.searching(uid));
      EXPECT_EQ(service.handsStarted(), 1);
      EXPECT_EQ(service.goldOf(uid), start - 200);
      continue;
    }
    EXPECT_FALSE(service.searching(uid));
    // Past the moment the table would have been found.
    if (c.connected()) {
      EXPECT_FALSE(c.takePush("on_seat_start", kFinding * 3)) << "a table started for a search called off";
    } else {
      std::this_thread::sleep_for(kFinding * 3);
    }
    EXPECT_EQ(service.handsStarted(), 0);
    EXPECT_EQ(service.goldOf(uid), start) << "the fee was taken for a hand never started";
  }
}

// Once the hand has started (its start pushed before the leave came in), a plain leave is
// refused and the hand stays the player's, as the client holds it; a forced leave gives it up.
TEST(LoopbackService, ALeaveAfterTheHandStartedKeepsThePaidHandUnlessForced) {
  for (const char* message : {"seat_leave", "seat_force_leave"}) {
    SCOPED_TRACE(message);
    LoopbackGameOptions options;
    options.startDelay = std::chrono::milliseconds(100);
    LoopbackGame service(mj::testing::shippedSchema(), options);
    ServiceClient c = clientOf(service);
    c.loginAsGuest("phone-a");
    const std::int64_t start = service.goldOf(c.uid());
    ASSERT_EQ(code(c.call("seat_enter_new", Value::map({{"uid", c.uid()}, {"hall", 203}, {"room", 20301}}))), 200);
    ASSERT_TRUE(c.takePush("on_seat_start", std::chrono::seconds(3)));
    const bool forced = std::string(message) == "seat_force_leave";
    EXPECT_EQ(code(c.call(message, Value::map({{"uid", c.uid()}}))), forced ? 200 : NetCode::SEAT::LEVAE_FAILURE);
    ASSERT_TRUE(service.account(c.uid()));
    EXPECT_EQ(service.account(c.uid())->table.has_value(), !forced);
    EXPECT_EQ(service.goldOf(c.uid()), start - 200) << "the fee is taken once, and kept";
  }
}

// A head picture upload is the account's head at once, served where its profile names it, and
// counts as the head's change; an upload without a picture, or for nobody, changes nothing and
// is refused (the client then says "更改失败", not "更改成功").
TEST(LoopbackService, AnUploadedHeadPictureIsTheHeadAndAnUploadWithoutOneIsRefused) {
  constexpr std::int64_t kHeadChanged = 601;  // the achievement "修改一次头像"
  LoopbackGame service(mj::testing::shippedSchema());
  ServiceClient c = clientOf(service);
  c.loginAsGuest("phone-a");
  const std::string picture = std::string("\xFF\xD8\xFF\xE0", 4) + "head picture";
  struct Case {
    const char* what;
    std::int64_t uid;  // 0: the logged-in account
    std::string big;
    bool kept;
  };
  const Case cases[] = {{"no picture", 0, "", false},
                        {"not a picture", 0, "plain text", false},
                        {"nobody's", 999, picture, false},
                        {"a picture", 0, picture, true}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    const std::int64_t uid = k.uid ? k.uid : c.uid();
    const Value answer =
        c.post("resource_upload_review_image", Value::map({{"uid", uid}, {"big", k.big}, {"small", k.big}}));
    ASSERT_FALSE(answer.isAbsent());
    const std::string icon = service.iconOf(c.uid());
    if (!k.kept) {
      EXPECT_NE(code(answer), 200);
      EXPECT_EQ(icon, "");
      EXPECT_EQ(service.account(c.uid())->achievementsReached.count(kHeadChanged), 0u);
      EXPECT_FALSE(c.takePush("on_user_icon_change", std::chrono::milliseconds(200)));
      continue;
    }
    EXPECT_EQ(code(answer), 200);
    ASSERT_FALSE(icon.empty());
    EXPECT_EQ(answer["url"].asString(), icon);
    const auto changed = c.takePush("on_user_icon_change");
    ASSERT_TRUE(changed) << "the client hears of its new head";
    EXPECT_EQ((*changed)["icon"].asString(), icon);
    EXPECT_FALSE((*changed)["reviewIcon"].truthy()) << "nothing stays under review";
    EXPECT_EQ(c.getText("/kolt/res/" + icon), k.big) << "the head picture is served where the profile names it";
    EXPECT_EQ(c.call("user_info", Value::map({{"uid", c.uid()}}))["user"]["icon"].asString(), icon);
    EXPECT_EQ(service.account(c.uid())->achievementsReached.count(kHeadChanged), 1u);
  }
  EXPECT_TRUE(c.getText("/kolt/res/upload_head/none.jpg").empty());
}

// A table the service runs for several players charges each of them, and plays with what is left.
TEST(LoopbackService, AServerRunTableChargesEveryPlayerTheFee) {
  LoopbackGameOptions options;
  options.humansPerTable = 2;
  LoopbackGame service(mj::testing::shippedSchema(), options);
  ServiceClient a = clientOf(service);
  ServiceClient b = clientOf(service);
  a.loginAsGuest("phone-a");
  b.loginAsGuest("phone-b");
  ASSERT_EQ(code(a.call("seat_enter_new", Value::map({{"uid", a.uid()}, {"hall", 202}, {"room", 20201}}))), 200);
  EXPECT_EQ(service.goldOf(a.uid()), 200000) << "nothing is paid while waiting for the others";
  ASSERT_EQ(code(b.call("seat_enter_new", Value::map({{"uid", b.uid()}, {"hall", 202}, {"room", 20201}}))), 200);
  for (ServiceClient* c : {&a, &b}) {
    const auto table = c->takePush("on_seat_start");
    ASSERT_TRUE(table);
    EXPECT_EQ((*table)["room"]["fee"].asInt(), 360);
    EXPECT_EQ(seatGold(*table, a.uid()), 200000 - 360);
    EXPECT_EQ(seatGold(*table, b.uid()), 200000 - 360);
  }
  EXPECT_EQ(service.goldOf(a.uid()), 200000 - 360);
  EXPECT_EQ(service.goldOf(b.uid()), 200000 - 360);
}

// Plays a weak hand at hall `hall` for the client's account, settled with `delta`.
void playWeakHand(ServiceClient& c, std::int64_t hall, std::int64_t delta, std::int64_t gold) {
  ASSERT_EQ(code(c.call("seat_enter_new", Value::map({{"uid", c.uid()}, {"hall", hall}, {"room", hall * 100 + 1}}))),
            200);
  const auto start = c.takePush("on_seat_start");
  ASSERT_TRUE(start);
  ASSERT_EQ(
      code(c.call(
          "seat_weak_settle",
          Value::map(
              {{"gameId", (*start)["gameId"]},
               {"roomId", hall * 100 + 1},
               {"settles",
                Value::list({Value::map(
                    {{"uid", c.uid()}, {"gold", gold}, {"deltaGold", delta}, {"winStatus", delta > 0 ? 1 : -1}})})}}))),
      200);
}

// The ranked match counts cups as its rooms' rule says (a cup a hand, two more a win) for the
// signed-up players' hands in the match's halls only, and ranks the round by them: most cups
// first, the own place and the place ahead in the profile.
TEST(LoopbackService, TheRankedMatchCountsTheSignedUpPlayersCupsInItsHallsAndRanksByThem) {
  LoopbackGame service(mj::testing::shippedSchema());
  ServiceClient a = clientOf(service);
  a.loginAsGuest("phone-a");
  ServiceClient b = clientOf(service);
  b.loginAsGuest("phone-b");
  ServiceClient outside = clientOf(service);
  outside.loginAsGuest("phone-c");
  const std::int64_t event = a.call("rankmatch_get_info_config", Value::map({{"uid", a.uid()}}))["data"]["id"].asInt();
  const Value model =
      a.call("rankmatch_get_model_list_config", Value::map({{"uid", a.uid()}, {"id", event}}))["list"][0];
  const Value rooms = a.call("rankmatch_get_room_config", Value::map({{"uid", a.uid()}, {"id", event}}))["config"];
  ASSERT_GT(rooms.size(), 0u);
  EXPECT_EQ(rooms[0]["point"].asInt(), 1);
  EXPECT_EQ(rooms[0]["winPoint"].asInt(), 2);
  const auto roundOf = [&](ServiceClient& c) {
    return c.call("rankmatch_get_round_list_config",
                  Value::map({{"uid", c.uid()}, {"id", event}, {"modelId", model["id"]}}))["list"][0];
  };
  const std::int64_t round = roundOf(a)["id"].asInt();
  for (ServiceClient* c : {&a, &b}) {
    ASSERT_EQ(
        code(c->call("rankmatch_sign_up",
                     Value::map({{"uid", c->uid()}, {"id", event}, {"modelId", model["id"]}, {"roundId", round}}))),
        200);
  }
  // a: a win in 203 (3), a loss in 202 (not the match's), a loss in 206 (1); b: a loss in 203;
  // the player who did not sign up wins in 203.
  ASSERT_NO_FATAL_FAILURE(playWeakHand(a, 203, 1000, 201000));
  ASSERT_NO_FATAL_FAILURE(playWeakHand(a, 202, -1000, 200000));
  ASSERT_NO_FATAL_FAILURE(playWeakHand(a, 206, -1000, 199000));
  ASSERT_NO_FATAL_FAILURE(playWeakHand(b, 203, -1000, 199000));
  ASSERT_NO_FATAL_FAILURE(playWeakHand(outside, 203, 1000, 201000));

  const Value rows =
      a.call("rankmatch_get_rank_list", Value::map({{"uid", a.uid()}, {"id", event}, {"roundId", round}}))["list"];
  ASSERT_EQ(rows.size(), 2u) << "only the signed-up players who won cups";
  EXPECT_EQ(rows[0]["uid"].asInt(), a.uid());
  EXPECT_EQ(rows[0]["rank"].asInt(), 1);
  EXPECT_EQ(rows[0]["value"].asInt(), 4);
  EXPECT_EQ(rows[1]["uid"].asInt(), b.uid());
  EXPECT_EQ(rows[1]["rank"].asInt(), 2);
  EXPECT_EQ(rows[1]["value"].asInt(), 1);

  // The own place and cups come with a page when asked for (the page's own bar), and a page
  // holds the places asked for.
  const Value withSelf = b.call(
      "rankmatch_get_rank_list",
      Value::map(
          {{"uid", b.uid()}, {"id", event}, {"roundId", round}, {"startRank", 1}, {"endRank", 10}, {"getSelf", true}}));
  EXPECT_EQ(withSelf["rank"].asInt(), 2);
  EXPECT_EQ(withSelf["value"].asInt(), 1);
  const Value outsider =
      outside.call("rankmatch_get_rank_list",
                   Value::map({{"uid", outside.uid()}, {"id", event}, {"roundId", round}, {"getSelf", true}}));
  EXPECT_EQ(outsider["rank"].asInt(-1), 0);
  EXPECT_EQ(outsider["value"].asInt(-1), 0);
  const Value secondPage =
      a.call("rankmatch_get_rank_list",
             Value::map({{"uid", a.uid()}, {"id", event}, {"roundId", round}, {"startRank", 2}, {"endRank", 11}}));
  ASSERT_EQ(secondPage["list"].size(), 1u);
  EXPECT_EQ(secondPage["list"][0]["uid"].asInt(), b.uid());
  EXPECT_EQ(secondPage["list"][0]["rank"].asInt(), 2);

  // Each hand of the match tells the player his cups, the hand's share of them and his place.
  const std::optional<Value> afterWin = a.takePush("on_rankmatch_profile_update");
  ASSERT_TRUE(afterWin);
  EXPECT_EQ((*afterWin)["value"].asInt(), 3);
  EXPECT_EQ((*afterWin)["point"].asInt(), 1);
  EXPECT_EQ((*afterWin)["winPoint"].asInt(), 2);
  EXPECT_EQ((*afterWin)["rank"].asInt(), 1);
  EXPECT_EQ((*afterWin)["roundId"].asInt(), round);
  const std::optional<Value> afterLoss = a.takePush("on_rankmatch_profile_update");
  ASSERT_TRUE(afterLoss) << "the hand in 206 counts too; the one in 202 does not";
  EXPECT_EQ((*afterLoss)["value"].asInt(), 4);
  EXPECT_EQ((*afterLoss)["winPoint"].asInt(-1), 0);
  EXPECT_FALSE(outside.takePush("on_rankmatch_profile_update", std::chrono::milliseconds(200))) << "not signed up";

  const Value first = a.call("rankmatch_get_profile", Value::map({{"uid", a.uid()}, {"id", event}}))["data"];
  EXPECT_EQ(first["rank"].asInt(), 1);
  EXPECT_EQ(first["value"].asInt(), 4);
  EXPECT_EQ(first["previousRank"].asInt(0), 0) << "nobody ahead of the first";
  const Value second = b.call("rankmatch_get_profile", Value::map({{"uid", b.uid()}, {"id", event}}))["data"];
  EXPECT_EQ(second["rank"].asInt(), 2);
  EXPECT_EQ(second["value"].asInt(), 1);
  EXPECT_EQ(second["previousRank"].asInt(), 1);
  EXPECT_EQ(second["previousValue"].asInt(), 4);
  EXPECT_EQ(roundOf(a)["rank"].asInt(), 1);
  EXPECT_EQ(roundOf(a)["value"].asInt(), 4);
  EXPECT_EQ(roundOf(outside)["value"].asInt(), 0) << "not signed up: no cups";
  EXPECT_FALSE(
      outside.call("rankmatch_get_profile", Value::map({{"uid", outside.uid()}, {"id", event}}))["data"].has("rank"));
}

// Every settled hand gives experience (more for a win); a full bar raises the level and starts
// the next one. The settlement names it among the player's items, the client hears of it as an
// item change and his profile answers it.
struct ExperienceCase {
  const char* name;
  std::vector<bool> wins;  // the hands in order: won or lost
  std::int64_t lastGain;
  std::int64_t level;
  std::int64_t exp;
  std::int64_t maxExp;
};

void PrintTo(const ExperienceCase& k, std::ostream* os) { *os << k.name; }

class LoopbackServiceExperience : public ::testing::TestWithParam<ExperienceCase> {};

TEST_P(LoopbackServiceExperience, EveryHandGivesExperienceAndAFullBarRaisesTheLevel) {
  const ExperienceCase& k = GetParam();
  LoopbackGame service(mj::testing::shippedSchema());
  ServiceClient c = clientOf(service);
  c.loginAsGuest("phone-a");
  std::int64_t gold = service.goldOf(c.uid());
  std::optional<Value> settle;
  for (bool won : k.wins) {
    c.clearPushes();
    gold += won ? 1000 : -1000;
    ASSERT_NO_FATAL_FAILURE(playWeakHand(c, 203, won ? 1000 : -1000, gold));
    settle = c.takePush("on_seat_settle");
    ASSERT_TRUE(settle);
  }
  // The last hand's row carries its experience as item 1001.
  ASSERT_EQ((*settle)["settles"].size(), 1u);
  EXPECT_EQ(pushedCount((*settle)["settles"][0], 1001), k.lastGain);
  // Among the hand's item changes (the fee's gold first) is the experience now held.
  std::optional<Value> items;
  while (!items) {
    const auto push = c.takePush("on_user_items");
    if (!push) break;
    if (pushedCount(*push, 1001) >= 0) items = push;
  }
  ASSERT_TRUE(items) << "the client is told its experience changed";
  EXPECT_EQ(pushedCount(*items, 1001), k.exp);
  const Value self = c.call("user_self_info", Value::map({{"uid", c.uid()}}));
  ASSERT_EQ(code(self), 200);
  EXPECT_EQ(self["user"]["lv"].asInt(), k.level);
  EXPECT_EQ(self["user"]["exp"].asInt(), k.exp);
  EXPECT_EQ(self["user"]["maxExp"].asInt(), k.maxExp);
  EXPECT_EQ(service.account(c.uid())->exp, k.exp);
}

INSTANTIATE_TEST_SUITE_P(
    Hands, LoopbackServiceExperience,
    ::testing::Values(ExperienceCase{"OneLost", {false}, 10, 1, 10, 100},
                      ExperienceCase{"OneWon", {true}, 30, 1, 30, 100},
                      ExperienceCase{"ThreeWonOneLostFillTheBarExactly", {true, true, true, false}, 10, 2, 0, 200},
                      ExperienceCase{"FourWonGoPastIt", {true, true, true, true}, 30, 2, 20, 200}),
    [](const ::testing::TestParamInfo<ExperienceCase>& info) { return std::string(info.param.name); });

std::int64_t progressOf(const Value& rows, std::int64_t id) {
  for (const Value& r : rows.items()) {
    if (r["id"].asInt() == id) return r["progress"].asInt();
  }
  return -1;
}

TEST(LoopbackService, TasksProgressWithTheHandsPlayedAndTheirClaimsGrant) {
  LoopbackGame service(mj::testing::shippedSchema());
  ServiceClient c = clientOf(service);
  c.loginAsGuest("phone-a");
  const auto info = c.takePush("on_user_system_info");
  ASSERT_TRUE(info);
  EXPECT_EQ(progressOf((*info)["tasks"], 1), 0);
  EXPECT_EQ(code(c.call("user_get_task_award", Value::map({{"uid", c.uid()}, {"id", 1}}))), 12004) << "not done yet";

  // Task 1 counts hands anywhere, task 4 hands of 血流成河 (hall 203), task 3 wins.
  playWeakHand(c, 203, 1000, 201000);
  playWeakHand(c, 206, -1000, 200000);
  playWeakHand(c, 203, -1000, 199000);
  const Value tasks = c.call("user_get_task_info", Value::map({{"uid", c.uid()}}))["tasks"];
  EXPECT_EQ(progressOf(tasks, 1), 3);
  EXPECT_EQ(progressOf(tasks, 4), 2);
  EXPECT_EQ(progressOf(tasks, 5), 1);
  EXPECT_EQ(progressOf(tasks, 3), 1);
  EXPECT_EQ(progressOf(tasks, 11), 0) << "purchases only";
  const auto done = c.takePush("on_usr_task");
  ASSERT_TRUE(done) << "reaching task 1's three hands is announced";
  EXPECT_EQ((*done)["id"].asInt(), 1);

  c.clearPushes();
  const Value award = c.call("user_get_task_award", Value::map({{"uid", c.uid()}, {"id", 1}}));
  ASSERT_EQ(code(award), 200);
  ASSERT_EQ(award["items"].size(), 1u);
  EXPECT_EQ(award["items"][0]["id"].asInt(), 101);
  EXPECT_EQ(award["items"][0]["count"].asInt(), 1000);
  EXPECT_EQ(service.goldOf(c.uid()), 200000);
  const auto items = c.takePush("on_user_items");
  ASSERT_TRUE(items);
  EXPECT_EQ(pushedCount(*items, 101), 200000);
  EXPECT_EQ(code(c.call("user_get_task_award", Value::map({{"uid", c.uid()}, {"id", 1}}))), 12005) << "claimed once";
  EXPECT_TRUE(c.call("user_get_task_info", Value::map({{"uid", c.uid()}}))["tasks"][0]["done"].asBool());
}

TEST(LoopbackService, AchievementsFollowTheAccountAndTheirTitlesAreAnnounced) {
  LoopbackGameOptions options;
  options.startGold = 40000;
  LoopbackGame service(mj::testing::shippedSchema(), options);
  ServiceClient c = clientOf(service);
  c.loginAsGuest("phone-a");
  const Value rows = c.call("user_get_achievement_info", Value::map({{"uid", c.uid()}}))["achievements"];
  EXPECT_EQ(progressOf(rows, 101), 1) << "level 1";
  for (const Value& r : rows.items()) {
    if (r["id"].asInt() == 101) { EXPECT_TRUE(r["done"].asBool()) << "reached without an award: nothing to claim"; }
    if (r["id"].asInt() == 201) { EXPECT_FALSE(r["done"].asBool()); }
  }
  EXPECT_EQ(progressOf(rows, 201), 4) << "40000 gold, in units of 10000";
  EXPECT_EQ(progressOf(rows, 501), 0);
  EXPECT_EQ(code(c.call("user_get_achievement_award", Value::map({{"uid", c.uid()}, {"id", 201}}))), 12004);
  // A win that brings the gold to 50000 reaches achievement 201 and with it title 201.
  c.clearPushes();
  playWeakHand(c, 203, 10000, 50000);
  const auto reached = c.takePush("on_usr_achievement");
  ASSERT_TRUE(reached);
  EXPECT_EQ((*reached)["id"].asInt(), 201);
  const auto title = c.takePush("on_title");
  ASSERT_TRUE(title);
  EXPECT_EQ((*title)["titles"].size(), 1u);
  EXPECT_EQ((*title)["titles"][0].asInt(), 201);
  const Value award = c.call("user_get_achievement_award", Value::map({{"uid", c.uid()}, {"id", 201}}));
  EXPECT_EQ(code(award), 200);
  EXPECT_FALSE(award["items"].empty());
  const Value after = c.call("user_get_achievement_info", Value::map({{"uid", c.uid()}}))["achievements"];
  bool claimed = false;
  for (const Value& r : after.items()) claimed = claimed || (r["id"].asInt() == 201 && r["done"].asBool());
  EXPECT_TRUE(claimed);
  // A nickname change reaches 602.
  c.clearPushes();
  EXPECT_EQ(code(c.call("user_setting_info", Value::map({{"uid", c.uid()}, {"nickname", "新名字"}}))), 200);
  EXPECT_EQ(c.takePush("on_usr_achievement").value_or(Value())["id"].asInt(), 602);
}

// A socket that enters as another account (the client's "切换账号" keeps its connection) hears
// nothing more of the account it was: news of that account, an achievement its gold reaches,
// waits for that account's own socket.
TEST(LoopbackService, ASocketThatEntersAsAnotherAccountGetsNoPushOfTheFormerOne) {
  LoopbackGameOptions options;
  options.startGold = 40000;
  LoopbackGame service(mj::testing::shippedSchema(), options);
  ServiceClient c = clientOf(service);
  c.loginAsGuest("phone-guest");
  const std::int64_t guest = c.uid();
  ASSERT_GT(guest, 0);
  const Value other = c.post("usr_register", Value::map({{"udid", "phone-other"}, {"channel", 999}}));
  ASSERT_GT(other["uid"].asInt(), 0);
  ASSERT_NE(other["uid"].asInt(), guest);
  ASSERT_EQ(code(c.call("usr_auth_token", Value::map({{"uid", other["uid"]}, {"token", other["token"]}}))), 200);
  c.clearPushes();
  // The guest's gold reaches 50000: achievement 201 is the guest's, not this socket's.
  service.grant(guest, Value::list({Value::map({{"id", 101}, {"count", 10000}})}));
  EXPECT_FALSE(c.takePush("on_usr_achievement", std::chrono::milliseconds(800)));
  EXPECT_FALSE(c.takePush("on_user_items", std::chrono::milliseconds(200)));
  EXPECT_EQ(service.account(guest)->achievementsReached.count(201), 1u) << "reached all the same";
  // The socket's own account still hears its own news.
  service.grant(other["uid"].asInt(), Value::list({Value::map({{"id", 101}, {"count", 10000}})}));
  EXPECT_TRUE(c.takePush("on_user_items"));
}

TEST(LoopbackService, TheWheelGrantsOnceADayAndMailAttachmentsOnce) {
  LoopbackGame service(mj::testing::shippedSchema());
  ServiceClient c = clientOf(service);
  c.loginAsGuest("phone-a");
  const Value wheel = c.call("user_sign02022_get_info", Value::map({{"uid", c.uid()}}));
  ASSERT_EQ(code(wheel), 200);
  EXPECT_EQ(wheel["rouletteList"].size(), 10u) << "eight prizes and two big ones";
  EXPECT_FALSE(wheel["dayInfoList"].empty());
  EXPECT_FALSE(wheel["isDrawToday"].asBool());
  const std::int64_t gold = service.goldOf(c.uid());
  const std::int64_t diamonds = service.itemCount(c.uid(), 201);
  const Value spin = c.call("user_sign02022_draw_award", Value::map({{"uid", c.uid()}}));
  ASSERT_EQ(code(spin), 200);
  const std::int64_t pos = spin["pos"].asInt();
  ASSERT_GE(pos, 1);
  ASSERT_LE(pos, 10);
  // The prize is the slot's, and it is granted.
  const Value& slot = wheel["rouletteList"][static_cast<std::size_t>(pos - 1)]["items"][0];
  EXPECT_EQ(spin["items"][0]["id"].asInt(), slot["id"].asInt());
  EXPECT_EQ(spin["items"][0]["count"].asInt(), slot["count"].asInt());
  const std::int64_t item = slot["id"].asInt();
  EXPECT_EQ(service.itemCount(c.uid(), item), (item == 101   ? gold
                                               : item == 201 ? diamonds
                                                             : 0) +
                                                  slot["count"].asInt());
  EXPECT_EQ(code(c.call("user_sign02022_draw_award", Value::map({{"uid", c.uid()}}))), 6001);
  EXPECT_TRUE(c.call("user_sign02022_get_info", Value::map({{"uid", c.uid()}}))["isDrawToday"].asBool());
  EXPECT_EQ(code(c.call("user_sign02022_award", Value::map({{"uid", c.uid()}, {"day", 3}}))), 12004) << "1 spin of 3";

  const Value mail = c.call("message_get_sys", Value::map({{"uid", c.uid()}}))["msgs"];
  ASSERT_EQ(mail.size(), 1u) << "the welcome mail";
  const auto content = Value::parseJson(mail[0]["content"].asString());
  ASSERT_TRUE(content);
  EXPECT_FALSE((*content)["title"].asString().empty());
  ASSERT_FALSE((*content)["items"].empty());
  const std::int64_t before = service.goldOf(c.uid());
  const Value taken = c.call("message_get_award", Value::map({{"uid", c.uid()}, {"id", mail[0]["id"]}}));
  ASSERT_EQ(code(taken), 200);
  EXPECT_EQ(service.goldOf(c.uid()), before + 5000);
  EXPECT_EQ(code(c.call("message_get_award", Value::map({{"uid", c.uid()}, {"id", mail[0]["id"]}}))), 12005);
  EXPECT_TRUE(c.call("message_get_sys", Value::map({{"uid", c.uid()}}))["msgs"][0]["get"].asBool());
  EXPECT_EQ(c.call("message_get_num", Value::map({{"uid", c.uid()}}))["sysNum"].asInt(), 0);
}

// Goods 202: 25000 gold for 12 yuan and 25000 more on its first purchase.
TEST(LoopbackService, TheFirstPurchaseOfAGoodsAloneBringsItsGiftAndEveryAnswerAboutItTellsIt) {
  LoopbackGame service(mj::testing::shippedSchema());
  ServiceClient c = clientOf(service);
  c.loginAsGuest("phone-first");
  const std::int64_t gold = service.goldOf(c.uid());
  const std::string uid = std::to_string(c.uid());
  struct Ask {
    const char* order;
    std::int64_t gift;  // the gift's gold the answer tells, 0 for none
    std::int64_t gold;  // the account's gold after the answer, over the start
  };
  // The first order asked twice (its first answer may have been lost), then a second order.
  for (const Ask& k : {Ask{"desktop_1700000000_202_1", 25000, 50000}, Ask{"desktop_1700000000_202_1", 25000, 50000},
                       Ask{"desktop_1700000100_202_2", 0, 75000}}) {
    SCOPED_TRACE(k.order);
    const auto answer = Value::parseJson(c.postText("/user/order?orderId=" + std::string(k.order) + "&uid=" + uid));
    ASSERT_TRUE(answer);
    const Value& order = (*answer)["order"];
    EXPECT_EQ(order["status"].asInt(), 1);
    EXPECT_EQ(order["items"][0]["count"].asInt(), 25000);
    if (k.gift > 0) {
      ASSERT_TRUE(order["firstItems"].isList());
      EXPECT_EQ(order["firstItems"][0]["id"].asInt(), 101);
      EXPECT_EQ(order["firstItems"][0]["count"].asInt(), k.gift);
    } else {
      EXPECT_TRUE(order["firstItems"].isAbsent()) << order.toJson();
    }
    EXPECT_EQ(service.goldOf(c.uid()), gold + k.gold);
  }
  const Value record = c.call("shopping_get_pay_record", Value::map({{"uid", c.uid()}}));
  ASSERT_EQ(record["shops"].size(), 1u);
  EXPECT_EQ(record["shops"][0]["id"].asInt(), 202);
  EXPECT_EQ(record["shops"][0]["count"].asInt(), 2);
}

TEST(LoopbackService, ThePayServerDeliversAPaidOrderOnce) {
  LoopbackGame service(mj::testing::shippedSchema());
  ServiceClient c = clientOf(service);
  c.loginAsGuest("phone-a");
  const std::int64_t gold = service.goldOf(c.uid());
  const std::string uid = std::to_string(c.uid());
  // Goods 201: 10000 gold for 6 yuan.
  const std::string order = "desktop_1700000000_201_1";
  const auto first = Value::parseJson(c.postText("/user/order?orderId=" + order + "&uid=" + uid));
  ASSERT_TRUE(first);
  EXPECT_EQ(code(*first), 200);
  EXPECT_EQ((*first)["order"]["status"].asInt(), 1);
  EXPECT_EQ((*first)["order"]["orderId"].asString(), order);
  EXPECT_EQ(service.goldOf(c.uid()), gold + 10000);
  const auto items = c.takePush("on_user_items");
  ASSERT_TRUE(items);
  EXPECT_EQ(pushedCount(*items, 101), gold + 10000);
  // Asked again, the same answer, nothing delivered twice.
  const auto second = Value::parseJson(c.postText("/user/order?orderId=" + order + "&uid=" + uid));
  EXPECT_EQ((*second)["order"]["status"].asInt(), 1);
  EXPECT_EQ(service.goldOf(c.uid()), gold + 10000);
  const auto unknown = Value::parseJson(c.postText("/user/order?orderId=what&uid=" + uid));
  EXPECT_EQ(code(*unknown), 3001);
  // An order the client made for goods it knows, but that no pay channel ever settled (the debug
  // unknown result), is no order of the pay server: it is not paid.
  const std::int64_t unpaidBefore = service.goldOf(c.uid());
  const auto unsettled =
      Value::parseJson(c.postText("/user/order?orderId=1700000000_999_00" + uid + "_201_0&uid=" + uid));
  ASSERT_TRUE(unsettled);
  EXPECT_EQ(code(*unsettled), 3001);
  EXPECT_EQ(service.goldOf(c.uid()), unpaidBefore);
  EXPECT_EQ(c.call("shopping_get_pay_record", Value::map({{"uid", c.uid()}}))["shops"][0]["id"].asInt(), 201);

  // The debug pay types: the result the client names is pushed, and only a success pays.
  struct Case {
    bool status;
    std::int64_t pushed;
    std::int64_t gold;
  };
  std::int64_t expected = service.goldOf(c.uid());
  int serial = 1;
  for (const Case& k : {Case{false, 0, 0}, Case{true, 1, 10000}}) {
    // The client's own order ids: "<time>_<channel>_<uid, nine digits>_<goods>_0".
    const std::string orderId = std::to_string(1700000000 + serial++) + "_999_00" + uid + "_201_0";
    c.clearPushes();
    EXPECT_EQ(
        code(c.call(
            "shopping_test_pay_goods",
            Value::map({{"orderId", orderId}, {"payname", "testPay32"}, {"status", k.status}, {"resMsg", "测试"}}))),
        200);
    const auto pushed = c.takePush("on_shop_order");
    ASSERT_TRUE(pushed);
    EXPECT_EQ((*pushed)["order"]["status"].asInt(), k.pushed);
    expected += k.gold;
    EXPECT_EQ(service.goldOf(c.uid()), expected);
    // The pay server knows a settled debug payment as paid (without paying it twice) and a
    // failed one not at all.
    const auto asked = Value::parseJson(c.postText("/user/order?orderId=" + orderId + "&uid=" + uid));
    ASSERT_TRUE(asked);
    EXPECT_EQ(code(*asked), k.status ? 200 : 3001);
    EXPECT_EQ(service.goldOf(c.uid()), expected);
  }
}

// Every yuan paid gives ten noble points: the level they reach is pushed with the points, the
// profile carries both, and an order asked about again adds nothing.
TEST(LoopbackService, APaidOrderGrantsNoblePointsOnceAndTheLevelTheyReach) {
  LoopbackGame service(mj::testing::shippedSchema());
  ServiceClient c = clientOf(service);
  c.loginAsGuest("phone-noble");
  const std::string uid = std::to_string(c.uid());
  struct Case {
    const char* order;
    std::int64_t points;  // after the order
    std::int64_t level;
    std::int64_t addlevel;
  };
  // Goods 201 costs 6 yuan, 202 12 yuan; levels begin at 30 and 80 points.
  for (const Case& k : {Case{"desktop_1700000000_201_1", 60, 1, 1}, Case{"desktop_1700000001_201_2", 120, 2, 1},
                        Case{"desktop_1700000002_202_3", 240, 2, 0}}) {
    c.clearPushes();
    const auto answer = Value::parseJson(c.postText(std::string("/user/order?orderId=") + k.order + "&uid=" + uid));
    ASSERT_TRUE(answer) << k.order;
    EXPECT_EQ((*answer)["order"]["status"].asInt(), 1) << k.order;
    const auto vip = c.takePush("on_usr_vip");
    ASSERT_TRUE(vip) << k.order;
    EXPECT_EQ((*vip)["vipPoint"].asInt(), k.points) << k.order;
    EXPECT_EQ((*vip)["vipLevel"].asInt(), k.level) << k.order;
    EXPECT_EQ((*vip)["addlevel"].asInt(), k.addlevel) << k.order;
    const Value self = c.call("user_self_info", Value::map({{"uid", c.uid()}}));
    EXPECT_EQ(self["user"]["vipPoint"].asInt(), k.points) << k.order;
    EXPECT_EQ(self["user"]["vipLevel"].asInt(), k.level) << k.order;
  }
  c.clearPushes();
  const auto again = Value::parseJson(c.postText("/user/order?orderId=desktop_1700000002_202_3&uid=" + uid));
  EXPECT_EQ((*again)["order"]["status"].asInt(), 1);
  EXPECT_FALSE(c.takePush("on_usr_vip")) << "nothing granted twice";
  EXPECT_EQ(c.call("user_self_info", Value::map({{"uid", c.uid()}}))["user"]["vipPoint"].asInt(), 240);
}

// The profile's best gold is the most the account has held, not what it holds now.
TEST(LoopbackService, TheProfilesBestGoldStaysAtTheMostEverHeld) {
  LoopbackGame service(mj::testing::shippedSchema());
  ServiceClient c = clientOf(service);
  c.loginAsGuest("phone-best");
  const std::int64_t start = service.goldOf(c.uid());
  auto best = [&] { return c.call("user_self_info", Value::map({{"uid", c.uid()}}))["user"]["maxGold"].asInt(); };
  EXPECT_EQ(best(), start);
  ASSERT_TRUE(service.spend(c.uid(), 101, 1500));
  EXPECT_EQ(best(), start) << "spending keeps the best";
  service.grant(c.uid(), Value::list({Value::map({{"id", 101}, {"count", 4000}})}));
  EXPECT_EQ(best(), start + 2500) << "a new high is the best";
  ASSERT_TRUE(service.spend(c.uid(), 101, 3000));
  EXPECT_EQ(best(), start + 2500);
}

// The profile's streaks: `curWins` the online hands won in a row up to the last one, `wins` the
// longest such run; a lost or drawn hand ends a run, and the best outlives it.
TEST(LoopbackService, TheProfileKeepsTheCurrentAndTheBestRunOfWins) {
  struct Hand {
    int winStatus;
    std::int64_t delta;
    std::int64_t current, best;  // the profile's figures after the hand
  };
  const Hand hands[] = {{1, 3000, 1, 1}, {1, 2000, 2, 2}, {-1, -1500, 0, 2}, {1, 800, 1, 2},
                        {0, 0, 0, 2},    {1, 900, 1, 2},  {1, 900, 2, 2},    {1, 900, 3, 3}};
  LoopbackGame service(mj::testing::shippedSchema());
  ServiceClient c = clientOf(service);
  c.loginAsGuest("phone-streak");
  const Value fresh = c.call("user_self_info", Value::map({{"uid", c.uid()}}))["user"];
  EXPECT_EQ(fresh["wins"].asInt(-1), 0);
  EXPECT_EQ(fresh["curWins"].asInt(-1), 0);
  int n = 0;
  for (const Hand& h : hands) {
    SCOPED_TRACE(++n);
    ASSERT_TRUE(c.playWeakHand(201, 20101, h.delta, h.winStatus));
    const Value user = c.call("user_self_info", Value::map({{"uid", c.uid()}}))["user"];
    EXPECT_EQ(user["curWins"].asInt(-1), h.current);
    EXPECT_EQ(user["wins"].asInt(-1), h.best);
  }
}

// The runs of wins outlive a restart of the service with its state file.
TEST(LoopbackService, TheStateFileKeepsTheRunsOfWins) {
  const fs::path file = tempFile("streak.json");
  fs::remove(file);
  LoopbackGameOptions options;
  options.dataFile = file.string();
  std::int64_t uid = 0;
  std::string token;
  {
    LoopbackGame service(mj::testing::shippedSchema(), options);
    ServiceClient c = clientOf(service);
    token = c.loginAsGuest("phone-runs")["token"].asString();
    uid = c.uid();
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(c.playWeakHand(201, 20101, 1000, 1));
    ASSERT_TRUE(c.playWeakHand(201, 20101, -500, -1));
    ASSERT_TRUE(c.playWeakHand(201, 20101, 1000, 1));
  }
  LoopbackGame restarted(mj::testing::shippedSchema(), options);
  ASSERT_TRUE(restarted.dataLoaded());
  ServiceClient c = clientOf(restarted);
  ASSERT_TRUE(c.connect());
  ASSERT_EQ(code(c.call("usr_auth_token", Value::map({{"uid", uid}, {"token", token}}))), 200);
  const Value user = c.call("user_self_info", Value::map({{"uid", uid}}))["user"];
  EXPECT_EQ(user["curWins"].asInt(-1), 1);
  EXPECT_EQ(user["wins"].asInt(-1), 3);
  fs::remove(file);
}

TEST(LoopbackService, TheOnlineParametersAreADeploymentsWithTheTutorialOn) {
  LoopbackGame service(mj::testing::shippedSchema());
  ServiceClient c = clientOf(service);
  const auto params = Value::parseJson(c.getText("/client_parameter?type=1&time=0"));
  ASSERT_TRUE(params);
  EXPECT_EQ(code(*params), 200);
  EXPECT_EQ((*params)["time"].asInt(), 1);
  EXPECT_EQ((*params)["params"]["tutorialOpen"]["0"].asString(), "0");
  EXPECT_EQ((*params)["params"]["minigamesOpen"]["0"].asString(), "0");
  const auto unchanged = Value::parseJson(c.getText("/client_parameter?type=1&time=1"));
  EXPECT_EQ(code(*unchanged), 201);
  // A test turns one off.
  LoopbackGameOptions options;
  options.onlineParams["tutorialOpen"] = "-1";
  LoopbackGame other(mj::testing::shippedSchema(), options);
  ServiceClient d = clientOf(other);
  EXPECT_EQ(
      Value::parseJson(d.getText("/client_parameter?type=1&time=0"))->get("params")["tutorialOpen"]["0"].asString(),
      "-1");
  // The mini-game list has game 202.
  c.loginAsGuest("phone-a");
  const Value games = c.call("minigame_get_gamelist", Value::map());
  ASSERT_EQ(games["games"].size(), 1u);
  EXPECT_EQ(games["games"][0]["id"].asInt(), 202);
}

TEST(LoopbackService, AnExtraHandlerAnswersItsMessageAndCanReplaceTheServicesAnswer) {
  LoopbackGame service(mj::testing::shippedSchema());
  std::atomic<std::int64_t> seenUid{0};
  service.handle("minigame_game202_settle",
                 [&](LoopbackGame& s, const LoopbackGame::Call& call) -> std::optional<Value> {
                   seenUid = call.uid;
                   s.grant(call.uid, Value::list({Value::map({{"id", 101}, {"count", 7}})}));
                   return Value::map({{"code", 200}});
                 });
  service.handle("minigame_get_gamelist", [](LoopbackGame&, const LoopbackGame::Call&) -> std::optional<Value> {
    return Value::map({{"code", 200}, {"games", Value::list()}});
  });
  ServiceClient c = clientOf(service);
  c.loginAsGuest("phone-a");
  const std::int64_t gold = service.goldOf(c.uid());
  EXPECT_EQ(code(c.call("minigame_game202_settle", Value::map({{"seq", 1}}))), 200);
  EXPECT_EQ(seenUid.load(), c.uid());
  EXPECT_EQ(service.goldOf(c.uid()), gold + 7);
  EXPECT_TRUE(c.call("minigame_get_gamelist", Value::map())["games"].empty());
}

TEST(LoopbackService, ActivitiesAndPackagesArePushedAndTheRankedMatchTakesASignUp) {
  LoopbackGame service(mj::testing::shippedSchema());
  ServiceClient c = clientOf(service);
  ServiceClient other = clientOf(service);
  c.loginAsGuest("phone-a");
  other.loginAsGuest("phone-b");
  // A new activity goes to everybody and joins the list; a package only to its player.
  const Value row = Value::map({{"id", 900001}, {"count", 3}, {"status", 1}});
  service.pushActivity(row);
  for (ServiceClient* who : {&c, &other}) {
    const auto added = who->takePush("on_activity_add");
    ASSERT_TRUE(added);
    EXPECT_EQ((*added)["list"][0]["id"].asInt(), 900001);
  }
  EXPECT_EQ(c.call("user_get_activity_list", Value::map({{"uid", c.uid()}}))["list"][0]["count"].asInt(), 3);
  service.pushPackage(c.uid(), Value::map({{"pid", 7}, {"gid", 501}, {"status", 1}}));
  const auto package = c.takePush("on_package_trigger");
  ASSERT_TRUE(package);
  EXPECT_EQ((*package)["packageInfo"][0]["pid"].asInt(), 7);
  EXPECT_FALSE(other.takePush("on_package_trigger", std::chrono::milliseconds(200)));

  // The ranked match: the event, its model over hall 203, today's round; the sign-up is kept in
  // the profile.
  const Value info = c.call("rankmatch_get_info_config", Value::map({{"uid", c.uid()}}));
  ASSERT_EQ(code(info), 200);
  const std::int64_t event = info["data"]["id"].asInt();
  const Value models = c.call("rankmatch_get_model_list_config", Value::map({{"uid", c.uid()}, {"id", event}}));
  ASSERT_EQ(models["list"].size(), 1u);
  EXPECT_EQ(models["list"][0]["hallIds"][0].asInt(), 203);
  const std::int64_t model = models["list"][0]["id"].asInt();
  const Value rounds =
      c.call("rankmatch_get_round_list_config", Value::map({{"uid", c.uid()}, {"id", event}, {"modelId", model}}));
  ASSERT_EQ(rounds["list"].size(), 1u);
  const std::int64_t round = rounds["list"][0]["id"].asInt();
  EXPECT_FALSE(c.call("rankmatch_get_profile", Value::map({{"uid", c.uid()}, {"id", event}}))["data"].has("roundId"));
  EXPECT_NE(code(c.call("rankmatch_sign_up",
                        Value::map({{"uid", c.uid()}, {"id", event}, {"modelId", model}, {"roundId", round + 7}}))),
            200)
      << "a round the event does not have";
  EXPECT_EQ(code(c.call("rankmatch_sign_up",
                        Value::map({{"uid", c.uid()}, {"id", event}, {"modelId", model}, {"roundId", round}}))),
            200);
  EXPECT_EQ(c.call("rankmatch_get_profile", Value::map({{"uid", c.uid()}, {"id", event}}))["data"]["roundId"].asInt(),
            round);
}

TEST(LoopbackService, LatencyDelaysAndTheDropRateLosesAnswers) {
  LoopbackGameOptions slow;
  slow.latency = std::chrono::milliseconds(300);
  LoopbackGame service(mj::testing::shippedSchema(), slow);
  ServiceClient c = clientOf(service);
  const auto began = std::chrono::steady_clock::now();
  c.loginAsGuest("phone-a");
  // The login (HTTP), the socket entry and the profile each wait the latency.
  EXPECT_GE(std::chrono::steady_clock::now() - began, std::chrono::milliseconds(900));
  EXPECT_TRUE(c.connected());

  LoopbackGameOptions lossy;
  lossy.dropRate = 1.0;
  LoopbackGame lost(mj::testing::shippedSchema(), lossy);
  ServiceClient d = clientOf(lost);
  EXPECT_TRUE(d.post("usr_register", Value::map({{"udid", "phone-b"}})).isAbsent());
  EXPECT_GE(lost.http().droppedAnswers(), 1);
  ASSERT_TRUE(d.connect());
  EXPECT_TRUE(d.call("user_info", Value::map({{"uid", 1}}), std::chrono::milliseconds(300)).isAbsent());
  EXPECT_GE(lost.game().dropped(), 1);

  // The same seed loses the same answers.
  auto losses = [](std::uint64_t seed) {
    LoopbackGameOptions o;
    o.dropRate = 0.5;
    o.seed = seed;
    LoopbackGame s(mj::testing::shippedSchema(), o);
    ServiceClient e(mj::testing::shippedSchema(), s.httpPort(), s.gamePort());
    e.connect();
    std::vector<std::int64_t> sessions;
    for (int i = 0; i < 16; ++i) sessions.push_back(e.sendRequest("seat_hall_online_number", Value::map()));
    // Every answer the service did not lose comes back.
    auto back = [&] {
      return std::count_if(sessions.begin(), sessions.end(), [&](std::int64_t x) { return e.answered(x); });
    };
    for (int i = 0; i < 100 && back() + s.game().dropped() < 16; ++i) e.drain(std::chrono::milliseconds(50));
    EXPECT_EQ(back() + s.game().dropped(), 16);
    std::string pattern;
    for (std::int64_t session : sessions) pattern += e.answered(session) ? '.' : 'x';
    return pattern;
  };
  const std::string once = losses(7);
  EXPECT_EQ(once, losses(7));
  EXPECT_NE(once.find('x'), std::string::npos);
  EXPECT_NE(once.find('.'), std::string::npos);
}

// A used fragment chest opens to equipment fragments, five pieces a plain chest and twenty a best
// one; what the account does not hold, or not as many, is refused and takes nothing.
TEST(LoopbackService, AUsedFragmentChestOpensToEquipmentFragmentsAndOnlyWhatIsHeld) {
  LoopbackGame service(mj::testing::shippedSchema());
  ServiceClient c = clientOf(service);
  c.loginAsGuest("phone-a");
  const std::int64_t uid = c.uid();
  service.grant(uid, Value::list({Value::map({{"id", 7201}, {"count", 2}}), Value::map({{"id", 7203}, {"count", 1}})}));
  struct Case {
    std::int64_t id;
    std::int64_t count;
    int code;
    std::int64_t pieces;  // fragments in the answer
    std::int64_t left;    // chests of that kind afterwards
  };
  const Case cases[] = {{7201, 3, 5001, 0, 2}, {7201, 2, 200, 10, 0}, {7201, 1, 5001, 0, 0},
                        {7203, 1, 200, 20, 0}, {7202, 1, 5001, 0, 0}, {7203, 0, 5001, 0, 0}};
  std::int64_t held = 0;
  for (const Case& k : cases) {
    const Value answer = c.call("backpack_use_item", Value::map({{"uid", uid}, {"id", k.id}, {"count", k.count}}));
    EXPECT_EQ(code(answer), k.code) << k.id << " x" << k.count;
    std::int64_t pieces = 0;
    for (const Value& item : answer["items"].items()) {
      const std::int64_t id = item["id"].asInt();
      EXPECT_TRUE(id >= 5001 && id <= 5599) << id;
      pieces += item["count"].asInt();
      held += item["count"].asInt();
    }
    EXPECT_EQ(pieces, k.pieces) << k.id << " x" << k.count;
    EXPECT_EQ(service.itemCount(uid, k.id), k.left) << k.id << " x" << k.count;
  }
  std::int64_t fragments = 0;
  const auto account = service.account(uid);
  ASSERT_TRUE(account);
  for (const auto& [id, count] : account->items) {
    if (id >= 5001 && id <= 5599) fragments += count;
  }
  EXPECT_EQ(fragments, held) << "the fragments answered are the account's";
  EXPECT_EQ(held, 30);
}

// The shop's free-gold video: the advertising information offers it with what is left today;
// each paid view grants 10000 gold and counts down, the sixth of the day is refused, and a record
// the service did not offer pays nothing.
TEST(LoopbackService, TheFreeGoldVideoPaysFiveTimesADay) {
  LoopbackGame service(mj::testing::shippedSchema());
  ServiceClient c = clientOf(service);
  c.loginAsGuest("phone-a");
  const std::int64_t uid = c.uid();
  const auto position17 = [&]() -> Value {
    const Value info = c.call("advertisement_get_info_229", Value::map({{"uid", uid}}));
    EXPECT_EQ(code(info), 200);
    for (const Value& p : info["posList"].items()) {
      if (p["positionId"].asInt() == 17) return p;
    }
    return Value();
  };
  const Value offered = position17();
  ASSERT_TRUE(offered.isMap());
  EXPECT_EQ(offered["awardTimes"].asInt(), 5);
  ASSERT_FALSE(offered["infoList"].empty());
  const std::int64_t record = offered["id"].asInt();
  EXPECT_EQ(code(c.call("advertisement_get_award_229", Value::map({{"uid", uid}, {"id", record + 1}}))), 5001);
  const std::int64_t gold = service.goldOf(uid);
  for (int view = 1; view <= 6; ++view) {
    const Value award = c.call("advertisement_get_award_229", Value::map({{"uid", uid}, {"id", record}}));
    if (view <= 5) {
      EXPECT_EQ(code(award), 200) << view;
      EXPECT_GT(award["lastAwardTime"].asInt(), 0) << view;
      ASSERT_EQ(award["items"].size(), 1u) << view;
      EXPECT_EQ(award["items"][0]["count"].asInt(), 10000) << view;
    } else {
      EXPECT_EQ(code(award), 7001) << "the day's views are used up";
    }
  }
  EXPECT_EQ(service.goldOf(uid), gold + 5 * 10000);
  EXPECT_EQ(position17()["awardTimes"].asInt(), 0);
}

TEST(LoopbackService, TheQuestionnairePaysOnceForAWholeAnswerAndIsThenWithdrawn) {
  const fs::path file = tempFile("questionnaire.json");
  fs::remove(file);
  LoopbackGameOptions options;
  options.dataFile = file.string();
  auto service = std::make_unique<LoopbackGame>(mj::testing::shippedSchema(), options);
  ServiceClient c = clientOf(*service);
  c.loginAsGuest("phone-a");
  const std::int64_t uid = c.uid();
  const Value info = c.call("user_question_get_info", Value::map({{"uid", uid}}));
  ASSERT_EQ(code(info), 200);
  ASSERT_EQ(info["questionList"].size(), 3u);
  for (const Value& q : info["questionList"].items()) EXPECT_GE(q["answerList"].size(), 2u) << q.toJson();
  ASSERT_EQ(info["items"].size(), 1u);
  const std::int64_t reward = info["items"][0]["count"].asInt();
  EXPECT_GT(reward, 0);
  const Value ver = info["ver"];
  auto choice = [](std::int64_t id, const char* select) { return Value::map({{"id", id}, {"select", select}}); };
  auto submit = [&](const Value& answers, const Value& version) {
    return c.call("user_question_submit", Value::map({{"uid", uid}, {"answers", answers}, {"ver", version}}));
  };
  const std::int64_t gold = service->goldOf(uid);
  struct Refused {
    const char* why;
    Value answers;
    Value ver;
  };
  const Refused refused[] = {
      {"a question left out", Value::list({choice(1, "0"), choice(2, "1")}), ver},
      {"a question answered twice", Value::list({choice(1, "0"), choice(1, "1"), choice(3, "2")}), ver},
      {"an answer the question does not have", Value::list({choice(1, "0"), choice(2, "3"), choice(3, "2")}), ver},
      {"an answer that is no position", Value::list({choice(1, "0"), choice(2, "x"), choice(3, "2")}), ver},
      {"another version", Value::list({choice(1, "0"), choice(2, "1"), choice(3, "2")}), Value(ver.asInt() + 1)},
  };
  for (const Refused& r : refused) {
    const Value answer = submit(r.answers, r.ver);
    EXPECT_NE(code(answer), 200) << r.why;
    EXPECT_TRUE(answer["items"].empty()) << r.why;
  }
  EXPECT_EQ(service->goldOf(uid), gold) << "nothing paid for a refused answer";
  EXPECT_EQ(service->account(uid)->questionnaireAnswered, 0);

  const Value whole = Value::list({choice(1, "0"), choice(2, "1"), choice(3, "2")});
  const Value paid = submit(whole, ver);
  ASSERT_EQ(code(paid), 200);
  ASSERT_EQ(paid["items"].size(), 1u);
  EXPECT_EQ(paid["items"][0]["count"].asInt(), reward);
  EXPECT_EQ(service->goldOf(uid), gold + reward);
  // Answered: a second submission is told so and pays nothing; the questionnaire is withdrawn.
  EXPECT_EQ(code(submit(whole, ver)), 2012);
  EXPECT_EQ(service->goldOf(uid), gold + reward);
  EXPECT_EQ(code(c.call("user_question_get_info", Value::map({{"uid", uid}}))), 2012);

  // The answer is kept across a restart of the service on its data.
  c.disconnect();
  service.reset();
  LoopbackGame again(mj::testing::shippedSchema(), options);
  ServiceClient d = clientOf(again);
  d.loginAsGuest("phone-a");
  ASSERT_EQ(d.uid(), uid);
  EXPECT_EQ(code(d.call("user_question_get_info", Value::map({{"uid", uid}}))), 2012);
  fs::remove(file);
}

TEST(LoopbackService, TheDiamondExchangeTurnsAllTheDiamondsIntoGoldOnceADay) {
  LoopbackGame service(mj::testing::shippedSchema());
  ServiceClient c = clientOf(service);
  c.loginAsGuest("phone-a");
  const std::int64_t uid = c.uid();
  const Value info = c.call("activity_tcp_get_diamond_gold_info", Value::map());
  ASSERT_EQ(code(info), 200);
  const std::int64_t now = static_cast<std::int64_t>(std::time(nullptr));
  EXPECT_LT(info["startTime"].asInt(), now);
  EXPECT_GT(info["endTime"].asInt(), now);
  const std::int64_t rate = info["proportion"].asInt();
  EXPECT_GT(rate, 0);
  EXPECT_EQ(info["count"].asInt(), 1);
  EXPECT_EQ(info["exchangeQuantity"].asInt(), 1);
  EXPECT_NE(info["mode"].asInt(), 1) << "counted per day";

  const std::int64_t diamonds = service.itemCount(uid, 201);
  ASSERT_GT(diamonds, 0);
  const std::int64_t gold = service.goldOf(uid);
  const Value first = c.call("activity_tcp_diamond_to_gold", Value::map());
  ASSERT_EQ(code(first), 200);
  EXPECT_EQ(first["count"].asInt(), 0);
  ASSERT_EQ(first["items"].size(), 1u);
  EXPECT_EQ(first["items"][0]["count"].asInt(), diamonds * rate);
  EXPECT_EQ(service.goldOf(uid), gold + diamonds * rate);
  EXPECT_EQ(service.itemCount(uid, 201), 0);
  EXPECT_EQ(c.call("activity_tcp_get_diamond_gold_info", Value::map())["count"].asInt(), 0);

  // The day's exchange is used: the next one is refused even with diamonds held again.
  service.grant(uid, Value::list({Value::map({{"id", 201}, {"count", 5}})}));
  EXPECT_EQ(code(c.call("activity_tcp_diamond_to_gold", Value::map())), 7001);
  EXPECT_EQ(service.itemCount(uid, 201), 5);
  EXPECT_EQ(service.goldOf(uid), gold + diamonds * rate);
}

// Gold relief: a broke account hears of the day's offer at login and after asking, each claim
// pays the slot the offer fixed, and the day's count runs out; an account with gold for the
// cheapest rooms is offered nothing and a claim of it pays nothing.
TEST(LoopbackService, ABrokeAccountGetsTheDaysGoldReliefsAndNoMore) {
  LoopbackGameOptions options;
  options.startGold = 0;
  LoopbackGame service(mj::testing::shippedSchema(), options);
  ServiceClient c = clientOf(service);
  c.loginAsGuest("phone-broke");
  const auto pushed = c.takePush("on_user_system_info");
  ASSERT_TRUE(pushed);
  EXPECT_EQ((*pushed)["maxReliefAwardTimes"].asInt(), 2);
  EXPECT_EQ((*pushed)["didReliefAwardTimes"].asInt(), 0);
  std::int64_t gold = 0;
  for (int claim = 0; claim < 2; ++claim) {
    SCOPED_TRACE(claim);
    const Value offer = c.call("user_get_relief_info", Value::map({{"uid", c.uid()}}));
    ASSERT_EQ(code(offer), 200);
    EXPECT_EQ(offer["didAwardTimes"].asInt(), claim);
    const std::int64_t slot = offer["index"].asInt();
    ASSERT_GE(slot, 1);
    ASSERT_LE(slot, static_cast<std::int64_t>(offer["relief"].size()));
    const std::int64_t paid = offer["relief"][static_cast<std::size_t>(slot - 1)].asInt();
    EXPECT_GE(paid, 1000) << "a relief admits the cheapest rooms";
    const Value award = c.call("user_get_relief_award", Value::map({{"uid", c.uid()}, {"index", slot}}));
    ASSERT_EQ(code(award), 200);
    gold += paid;
    EXPECT_EQ(service.goldOf(c.uid()), gold);
    EXPECT_EQ(award["gold"].asInt(), gold);
    // Spent again at the tables before the next one.
    ASSERT_TRUE(service.spend(c.uid(), 101, gold));
    gold = 0;
  }
  EXPECT_EQ(code(c.call("user_get_relief_info", Value::map({{"uid", c.uid()}}))), NetCode::USR::RELIEF_USE_UP);
  EXPECT_EQ(code(c.call("user_get_relief_award", Value::map({{"uid", c.uid()}, {"index", 1}}))),
            NetCode::USR::RELIEF_USE_UP);
  EXPECT_EQ(service.goldOf(c.uid()), 0);

  LoopbackGame rich(mj::testing::shippedSchema());
  ServiceClient r = clientOf(rich);
  r.loginAsGuest("phone-rich");
  const Value none = r.call("user_get_relief_info", Value::map({{"uid", r.uid()}}));
  ASSERT_EQ(code(none), 200);
  EXPECT_EQ(none["maxAwardTimes"].asInt(0), 0) << "no offer to an account that is not broke";
  EXPECT_NE(code(r.call("user_get_relief_award", Value::map({{"uid", r.uid()}, {"index", 1}}))), 200);
  EXPECT_EQ(rich.goldOf(r.uid()), 200000);
}

}  // namespace
}  // namespace mj::fakes
