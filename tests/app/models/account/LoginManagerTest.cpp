/*
 * Drives the login manager against a fake login server and a fake game server and checks the road
 * from the HTTP exchange through the socket entry to the player's own information. Each test first
 * scripts the servers' answers and fills the settings store, then starts a login and pumps the
 * client until a recorded event or a login flag shows how far it got. The calls that start a login
 * only report whether it began; its outcome arrives later through events. Loops over cases share
 * one fixture, so they reset the connection, the store or the event list, or compare with counts
 * taken beforehand.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <memory>

#include "AccountTestSupport.h"
#include "app/configs/EventConfig.h"
#include "app/configs/SettingKeyConfig.h"
#include "app/models/account/AccountNames.h"
#include "app/models/login/LoginManager.h"
#include "app/models/user/UserManager.h"
#include "app/network/NetCode.h"
#include "app/utils/RZTime.h"
#include "app/utils/UmengConfig.h"

namespace mj {
namespace {

using accounttest::AccountTest;
using accounttest::kDeviceUdid;
using accounttest::kNow;
using nettest::EventRecorder;

// A port nothing listens on.
int closedPort() {
  // The port is read before the probe is destroyed at the end of the function, so the caller gets
  // a number whose listener has just gone.
  fakes::FakeGameServer probe(nullptr);
  return probe.port();
}

// Adds to the account fixture a shortcut to the manager under test and a recorder of the login,
// request and socket events. The recorder is a member, so it listens from before the test body
// starts its first login.
class LoginManagerTest : public AccountTest {
 protected:
  LoginManager& login() { return gMgr().getLoginManager(); }
  EventRecorder events_{kEventDidResponseRegiser,  kEventDidResponseLogin,  kEventResponseSocketEntry,
                        kEventDidResponseSelfInfo, EVENT_HTTP_REQUEST_FAIL, EVENT_SOCKET_CLOSE,
                        EVENT_SOCKET_CONNECT_FAIL, EVENT_RECONNECT_TIMEOUT};

  // Searches from the newest event backwards, so a repeated name gives its latest message. The
  // result is null when no such event was recorded, and it points into the recorder's own list:
  // use it before further events arrive or the list is cleared.
  const EventRecorder::Event* last(std::string_view name) const {
    for (auto it = events_.events.rbegin(); it != events_.events.rend(); ++it) {
      if (it->name == name) return &*it;
    }
    return nullptr;
  }
};

// Follows one complete first login. The store holds no account at the start, which is what makes
// quickLoginRegister choose a registration over a login.
TEST_F(LoginManagerTest, ANewDeviceRegistersConnectsEntersWithTheTokenAndLoadsTheProfile) {
  loginServer_->respond("usr_register", [this](const Value&) { return loginAnswer(5001); });
  serveGame(5001);
  setValue(kNickname, "desk");

  ASSERT_TRUE(login().quickLoginRegister());
  EXPECT_TRUE(login().getIsLogining());
  // The self information is the last step of the chain, so once its event is there the post, the
  // stored values and the socket messages can be checked without waiting again.
  ASSERT_TRUE(peer_.until([&] { return events_.count(kEventDidResponseSelfInfo) == 1; }));

  // What went to the login server: the device's data, no account.
  const auto posts = loginServer_->seen();
  // Exactly one post: a registration that succeeds is not followed by a separate login request.
  ASSERT_EQ(posts.size(), 1u);
  EXPECT_EQ(posts[0].name, "usr_register");
  EXPECT_EQ(posts[0].fields["udid"].str(), kDeviceUdid);
  EXPECT_EQ(posts[0].fields["channel"].asInt(), 999);
  EXPECT_EQ(posts[0].fields["platform"].str(), "2");
  EXPECT_EQ(posts[0].fields["appVer"].str(), "2.3.1");
  EXPECT_EQ(posts[0].fields["nickname"].str(), "desk");

  // The account and the game server are stored.
  EXPECT_EQ(getValue(kUid).asInt(), 5001);
  // The token is the device's credential; the password the answer carries is kept nowhere.
  EXPECT_EQ(getValue(kPassword).asString(), "");
  EXPECT_EQ(getValue(kToken).str(), "tok-secret-5001");
  EXPECT_EQ(getValue(kUuid).str(), kDeviceUdid);
  EXPECT_EQ(getValue(kIp).str(), "127.0.0.1");
  EXPECT_EQ(getValue(kPort).asInt(), gameServer_->port());
  EXPECT_EQ(getValue(kAkRegisterTime).asInt(), kNow - 86400 * 3);
  // The default of true makes an absent value fail the check, so the flag must really have been
  // stored as false.
  EXPECT_EQ(getValue(kOriginalPwd).asBool(true), false);
  EXPECT_EQ(getValue(kRegisterVersion).str(), "2.3.1");
  EXPECT_EQ(endpoints_.GameHttpIp, "127.0.0.1");
  EXPECT_EQ(endpoints_.GameHttpPort, 8080);

  // The socket entry carried the uid and token of the answer.
  const auto received = gameServer_->received();
  // Only the first two messages and their order matter: the entry with the token has to come
  // before the request for the player's information.
  ASSERT_GE(received.size(), 2u);
  EXPECT_EQ(received[0].name, "usr_auth_token");
  EXPECT_EQ(received[0].body["uid"].asInt(), 5001);
  EXPECT_EQ(received[0].body["token"].str(), "tok-secret-5001");
  EXPECT_EQ(received[1].name, "user_self_info");
  EXPECT_EQ(received[1].body["uid"].asInt(), 5001);

  EXPECT_TRUE(login().getIsLogin());
  EXPECT_FALSE(login().getIsLogining());
  // Asserted first because the lines below dereference the pointer, which is null if the event was
  // not recorded.
  ASSERT_TRUE(last(kEventDidResponseRegiser));
  EXPECT_EQ(last(kEventDidResponseRegiser)->msg["code"].asInt(), 200);
  // The event carries the account but not its credentials.
  EXPECT_EQ(last(kEventDidResponseRegiser)->msg["data"]["uid"].asInt(), 5001);
  EXPECT_TRUE(last(kEventDidResponseRegiser)->msg["data"]["token"].isAbsent());
  EXPECT_TRUE(last(kEventDidResponseRegiser)->msg["data"]["password"].isAbsent());
  EXPECT_EQ(last(kEventResponseSocketEntry)->msg["code"].asInt(), 200);
  ASSERT_TRUE(gMgr().getUserManager().getUserData());
  EXPECT_EQ(gMgr().getUserManager().getUserData()->getUid(), 5001);
  EXPECT_EQ(events_.count(EVENT_HTTP_REQUEST_FAIL), 0u);

  // The socket client reads the logged-in flag when the connection ends.
  gameServer_->closeClient();
  ASSERT_TRUE(peer_.until([&] { return events_.count(EVENT_SOCKET_CLOSE) == 1; }));
  // The event says true although the manager says false right after it. The flag therefore has to
  // be read for the event before the login state is reset; in the other order listeners could not
  // tell a lost session from a failed login.
  EXPECT_TRUE(last(EVENT_SOCKET_CLOSE)->msg["isLogin"].asBool());
  EXPECT_FALSE(login().getIsLogin());
}

// The account of this device logs in with the token of its last login. A store an older
// version wrote holds the password instead: it is sent for this one login, and the answer's token
// takes its place in the store.
TEST_F(LoginManagerTest, TheStoredAccountOfThisDeviceLogsInWithItsTokenOrOnceWithAnOlderPassword) {
  struct Case {
    const char* name;
    const char* storedPassword;  // nullptr: none
    const char* sentKey;         // the credential the login carries
    const char* sent;
  };
  const Case cases[] = {
      {"a token", nullptr, "token", "tok-stored"},
      {"an older version's password", "stored-pw", "password", "stored-pw"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Ends the session of the previous case before the store is emptied; otherwise the manager
    // would still be logged in and the wait for getIsLogin would be over at once.
    login().closeConnect();
    store_->initLocalData();
    // The login server keeps its posts across the cases, so each case checks that exactly one was
    // added.
    const std::size_t before = loginServer_->seen().size();
    setValue(kUid, 7002);
    setValue(kUuid, kDeviceUdid);
    setValue(kToken, "tok-stored");
    // The token stays in the store beside the password, so the second case also shows which one
    // wins: with both present, the password is sent and the token is left out.
    if (c.storedPassword) setValue(kPassword, c.storedPassword);
    loginServer_->respond("usr_login", [this](const Value&) { return loginAnswer(7002); });
    serveGame(7002);
    ASSERT_TRUE(login().quickLoginRegister());
    ASSERT_TRUE(peer_.until([&] { return login().getIsLogin(); }));
    const auto posts = loginServer_->seen();
    ASSERT_EQ(posts.size(), before + 1);
    const auto& post = posts.back();
    EXPECT_EQ(post.name, "usr_login");
    EXPECT_EQ(post.fields["uid"].asInt(), 7002);
    EXPECT_EQ(post.fields[c.sentKey].str(), c.sent);
    // Looks at the other credential: where the token was sent the password must be empty, and the
    // other way round.
    EXPECT_EQ(post.fields[std::string(c.sentKey) == "token" ? "password" : "token"].asString(), "");
    // Afterwards the store holds the new token and no password.
    EXPECT_EQ(getValue(kToken).str(), "tok-secret-7002");
    EXPECT_EQ(getValue(kPassword).asString(), "");
    EXPECT_EQ(events_.count(kEventDidResponseRegiser), 0u);
  }
  // The event list is not cleared between the cases, so the two logins add up to 2.
  EXPECT_EQ(events_.count(kEventDidResponseLogin), 2u);
}

TEST_F(LoginManagerTest, AChangedDeviceIdBindsTheStoredAccountInsteadOfRegisteringANewOne) {
  setValue(kUid, 7003);
  // The stored id differs from the device's present one. That difference, together with a stored
  // uid, selects the binding request, which carries both the old and the new id.
  setValue(kUuid, "old-udid");
  // ALREADY_REGISTER counts as a success here: the login goes on to the game server, the new
  // device id is stored, and the register event passes this code on in place of 200.
  loginServer_->respond("usr_uuid_banding",
                        [this](const Value&) { return loginAnswer(7003, NetCode::USR::ALREADY_REGISTER); });
  serveGame(7003);
  ASSERT_TRUE(login().quickLoginRegister());
  ASSERT_TRUE(peer_.until([&] { return login().getIsLogin(); }));
  const auto posts = loginServer_->seen();
  ASSERT_EQ(posts.size(), 1u);
  EXPECT_EQ(posts[0].name, "usr_uuid_banding");
  EXPECT_EQ(posts[0].fields["uid"].asInt(), 7003);
  EXPECT_EQ(posts[0].fields["oldUdid"].str(), "old-udid");
  EXPECT_EQ(posts[0].fields["udid"].str(), kDeviceUdid);
  EXPECT_EQ(getValue(kUuid).str(), kDeviceUdid);
  // The device was known to the server: the player has a password of their own.
  EXPECT_TRUE(getValue(kOriginalPwd).asBool());
  EXPECT_EQ(last(kEventDidResponseRegiser)->msg["code"].asInt(), NetCode::USR::ALREADY_REGISTER);
}

// Runs the same test once for each refusal code; the parameter is the code the login server
// answers with.
class LoginFallbackTest : public LoginManagerTest, public ::testing::WithParamInterface<int> {};

// A refused password, or an account the server no longer knows, falls back to a registration
// on the login road; the account switch does not.
TEST_P(LoginFallbackTest, ARefusedOrUnknownAccountFallsBackToRegistrationOnlyWhenAllowed) {
  const int refusal = GetParam();
  loginServer_->respond("usr_login", [refusal](const Value&) {
    return Value::map({{"code", refusal}, {"msg", "密码错误"}});
  });
  loginServer_->respond("usr_register", [this](const Value&) { return loginAnswer(8001); });
  serveGame(8001);

  // The login road falls back to a registration.
  ASSERT_TRUE(login().requestLogin(8000, "wrong", true));
  ASSERT_TRUE(peer_.until([&] { return login().getIsLogin(); }));
  EXPECT_EQ(getValue(kUid).asInt(), 8001);
  // The refusal was taken up by the fallback, so listeners hear of no failure for it.
  EXPECT_EQ(events_.count(EVENT_HTTP_REQUEST_FAIL), 0u);

  // The account switch does not; the current account stays logged in.
  const std::size_t postsBefore = loginServer_->hits();
  ASSERT_TRUE(login().switchAccount("8000", "wrong"));
  ASSERT_TRUE(peer_.until([&] { return events_.count(EVENT_HTTP_REQUEST_FAIL) == 1; }));
  EXPECT_EQ(loginServer_->hits(), postsBefore + 1);
  EXPECT_EQ(last(EVENT_HTTP_REQUEST_FAIL)->msg["code"].asInt(), refusal);
  // The default of true makes a missing field fail. A refused switch must say false, because the
  // current player's connection is to stay open.
  EXPECT_FALSE(last(EVENT_HTTP_REQUEST_FAIL)->msg["needDisconnect"].asBool(true));
  EXPECT_TRUE(login().getIsLogin());
  EXPECT_EQ(getValue(kUid).asInt(), 8001);
}

INSTANTIATE_TEST_SUITE_P(Refusals, LoginFallbackTest,
                         ::testing::Values(NetCode::USR::LOGIN_PASSWORD_ERROR, NetCode::USR::USER_NOT_EXIST),
                         [](const ::testing::TestParamInfo<int>& info) {
                           // Test names have to be unique and made of letters, digits and
                           // underscores, so the codes are turned into words.
                           return info.param == NetCode::USR::USER_NOT_EXIST ? std::string("UnknownAccount")
                                                                             : std::string("WrongPassword");
                         });

TEST_F(LoginManagerTest, FailedLoginAnswersKeepThePlayerLoggedOutAndSayWhy) {
  // One failing answer and the state it must leave behind. The flag storedAccount chooses the
  // request that gets the answer: with an account the manager posts usr_login, without one
  // usr_register.
  struct Case {
    const char* name;
    bool storedAccount;  // the login road logs in (else it registers)
    int httpStatus;
    Value answer;
    int code;
    bool needDisconnect;
    const char* errorText;  // kNetworkErrorMsg afterwards, "" for none
    bool forcedOut;
    std::size_t sends;  // the login-server exchanges before the failure
  };
  const Case cases[] = {
      {"forced out", true, 200, Value::map({{"code", NetCode::USR::FORCE_OUT}, {"msg", "账号在别处登录"}}),
       NetCode::USR::FORCE_OUT, true, "账号在别处登录", true, 1},
      {"registration refused", false, 200, Value::map({{"code", 500}, {"msg", "服务器维护中"}}), 500, true,
       "服务器维护中", false, 1},
      // An exchange without an answer is sent again after 1, 2 and 4 seconds; a refusal is not.
      {"no answer", false, 503, Value(), 0, true, "", false, 4},
      {"good code without a game server", false, 200,
       Value::map({{"code", 200}, {"uid", 9}, {"token", "t"}, {"password", "p"}}), 200, true, "", false, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Empties what the previous case left, such as its error text and forced-out flag, and below
    // it the events, so that the counts start from zero.
    store_->initLocalData();
    events_.events.clear();
    if (c.storedAccount) {
      setValue(kUid, 4242);
      setValue(kUuid, kDeviceUdid);
      setValue(kToken, "tok-secret-4242");
    }
    loginServer_->setStatus(c.httpStatus);
    const Value answer = c.answer;
    // Both requests get the same answer, so the case does not depend on which road is taken. The
    // answer is captured by value, since the handlers stay installed after this pass of the loop.
    loginServer_->respond("usr_login", [answer](const Value&) { return answer; });
    loginServer_->respond("usr_register", [answer](const Value&) { return answer; });
    const std::size_t hitsBefore = loginServer_->hits();

    ASSERT_TRUE(login().quickLoginRegister());
    // Nothing fails before the last send went unanswered.
    if (c.sends > 1) {
      // With four sends this waits for the third. The repeats follow after 1, 2 and 4 seconds of
      // the client's clock, so the failure is due only after the fourth send, and the login must
      // still count as running here.
      ASSERT_TRUE(timedPeer_.until([&] { return loginServer_->hits() == hitsBefore + c.sends - 1; }));
      EXPECT_EQ(events_.count(EVENT_HTTP_REQUEST_FAIL), 0u);
      EXPECT_TRUE(login().getIsLogining());
    }
    ASSERT_TRUE(timedPeer_.until([&] { return events_.count(EVENT_HTTP_REQUEST_FAIL) == 1; }));
    EXPECT_EQ(loginServer_->hits(), hitsBefore + c.sends);
    const auto* fail = last(EVENT_HTTP_REQUEST_FAIL);
    // The row without an answer expects code 0. A default of -1 keeps a missing code from passing
    // as that 0.
    EXPECT_EQ(fail->msg["code"].asInt(-1), c.code);
    EXPECT_EQ(fail->msg["needDisconnect"].asBool(), c.needDisconnect);
    EXPECT_FALSE(login().getIsLogin());
    EXPECT_FALSE(login().getIsLogining());
    // Neither success event may have been sent; adding the counts checks both at once.
    EXPECT_EQ(events_.count(kEventDidResponseLogin) + events_.count(kEventDidResponseRegiser), 0u);
    EXPECT_EQ(getValue(kNetworkErrorMsg).asString(), c.errorText);
    EXPECT_EQ(getValue(kIsForceOut).asBool(), c.forcedOut);
    // No failure gets as far as the game server. That includes the answer with code 200, which
    // names no server to connect to.
    EXPECT_EQ(gameServer_->connections(), 0);
    // A failed login leaves the stored account alone: 4242 survives even being forced out. Without
    // an account the uid stays 0, so the uid 9 of the incomplete answer was not stored either.
    EXPECT_EQ(getValue(kUid).asInt(), c.storedAccount ? 4242 : 0);
  }
}

// Nothing listens where the login server should be: no answer was lost, there is no server. The
// login fails at once (the start goes on offline), without waiting to send it again.
TEST_F(LoginManagerTest, ALoginServerThatIsNotThereFailsTheLoginAtOnce) {
  endpoints_.LoginHttpIp = "127.0.0.1";
  // Set before the login starts, so that its request goes to the closed port and not to the
  // fixture's login server.
  endpoints_.LoginHttpPort = closedPort();
  ASSERT_TRUE(login().quickLoginRegister());
  // No time passes on the client's clock.
  ASSERT_TRUE(peer_.until([&] { return events_.count(EVENT_HTTP_REQUEST_FAIL) == 1; }));
  // Code 0 is the same one an unanswered exchange ends with; what differs here is that it comes
  // without any repeats.
  EXPECT_EQ(last(EVENT_HTTP_REQUEST_FAIL)->msg["code"].asInt(-1), 0);
  EXPECT_FALSE(login().getIsLogining());
  // Ten seconds are more than the 1 + 2 + 4 = 7 a full series of repeats would take, so a repeat
  // wrongly planned would fall due now.
  nettest::advanceSeconds(headless(), 10.0);
  // The condition is never met on purpose: the call keeps the client running for 200 ms of real
  // time, so that a late event would be recorded before the count is checked.
  peer_.until([] { return false; }, std::chrono::milliseconds(200));
  EXPECT_EQ(events_.count(EVENT_HTTP_REQUEST_FAIL), 1u);
  EXPECT_EQ(loginServer_->hits(), 0u);
}

TEST_F(LoginManagerTest, ARefusedSocketEntryEndsTheLoginAndSpendsTheToken) {
  loginServer_->respond("usr_register", [this](const Value&) { return loginAnswer(5005); });
  // The HTTP login succeeds and only the socket entry is refused, which separates the two halves
  // of the login.
  gameServer_->respond("usr_auth_token", [](const Value&) -> std::optional<Value> {
    return Value::map({{"code", NetCode::USR::TOKEN_ERROR}});
  });
  ASSERT_TRUE(login().quickLoginRegister());
  ASSERT_TRUE(peer_.until([&] { return events_.count(kEventResponseSocketEntry) == 1; }));
  EXPECT_EQ(last(kEventResponseSocketEntry)->msg["code"].asInt(), NetCode::USR::TOKEN_ERROR);
  EXPECT_FALSE(login().getIsLogin());
  EXPECT_FALSE(login().getIsLogining());
  // This flag decides what a later loginAgain does. While it is set the socket alone is
  // reconnected with the token at hand; once it is cleared a new HTTP login is needed, as the
  // steps below show.
  EXPECT_FALSE(login().getIsHttpLoginDone());
  EXPECT_FALSE(socket_->isConnected());
  EXPECT_EQ(gameServer_->count("user_self_info"), 0u);
  // Logging in again goes back to the login server for a new token.
  loginServer_->respond("usr_login", [this](const Value&) { return loginAnswer(5005); });
  ASSERT_TRUE(login().loginAgain(false));
  ASSERT_TRUE(peer_.until([&] { return loginServer_->hits() == 2; }));
  // Index 0 is the first registration. The second post is a login, because the account stored by
  // that registration remains after the refused entry.
  EXPECT_EQ(loginServer_->seen()[1].name, "usr_login");
}

// The game server may lose an answer: the entry and then the player's own information are
// asked again (after 2, then 4 seconds of the client's clock) until one is answered; an entry
// never answered ends the login as a refused one (code 0) instead of leaving it running.
TEST_F(LoginManagerTest, UnansweredEntryAndSelfInformationAreAskedAgainUntilAnswered) {
  // Says how many answers are lost in a row for each request. An entry is sent three times at
  // most, so two lost answers still lead to a login and three do not.
  struct Case {
    const char* name;
    int entriesLost;    // answers of "usr_auth_token" the server keeps back
    int selfInfosLost;  // answers of "user_self_info" the server keeps back
    bool loggedIn;
  };
  const Case cases[] = {
      {"the first entry answer lost", 1, 0, true},
      {"two entry answers lost", 2, 0, true},
      {"the first self information lost", 0, 1, true},
      {"every entry answer lost", 3, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    login().closeConnect();
    store_->initLocalData();
    events_.events.clear();
    // The game server counts over the whole test, so the counts at the start of a case are kept
    // and subtracted by the helper below.
    const std::size_t entriesBefore = gameServer_->count("usr_auth_token");
    const std::size_t selfInfosBefore = gameServer_->count("user_self_info");
    const auto sent = [&](const char* name) {
      return gameServer_->count(name) - (std::string_view(name) == "usr_auth_token" ? entriesBefore : selfInfosBefore);
    };
    loginServer_->respond("usr_register", [this](const Value&) { return loginAnswer(5300); });
    // The handlers hold these counters by shared pointer because they stay installed after this
    // pass of the loop. Being atomic, the counters can also be raised from another thread.
    auto entries = std::make_shared<std::atomic<int>>(0);
    auto selfInfos = std::make_shared<std::atomic<int>>(0);
    gameServer_->respond("usr_auth_token", [entries, lost = c.entriesLost](const Value&) -> std::optional<Value> {
      // Counts first and compares after. With one answer lost the first call gives 1 <= 1 and
      // stays unanswered, the second gives 2 <= 1, which is false, and is answered.
      if (++*entries <= lost) return std::nullopt;
      return Value::map({{"code", 200}});
    });
    gameServer_->respond("user_self_info", [selfInfos, lost = c.selfInfosLost](const Value&) -> std::optional<Value> {
      if (++*selfInfos <= lost) return std::nullopt;
      return Value::map(
          {{"code", 200}, {"user", Value::map({{"uid", 5300}, {"gold", 10}})}, {"gameId", 0}, {"roomId", 0}});
    });
    ASSERT_TRUE(login().quickLoginRegister());
    ASSERT_TRUE(timedPeer_.until([&] { return events_.count(kEventResponseSocketEntry) == 1; }));
    if (!c.loggedIn) {
      // A missing code would read as -1, so the 0 must really be in the event.
      EXPECT_EQ(last(kEventResponseSocketEntry)->msg["code"].asInt(-1), 0);
      // The first send, one after 2 seconds and one 4 seconds later; when the third goes
      // unanswered too, the login ends.
      EXPECT_EQ(sent("usr_auth_token"), 3u);
      EXPECT_FALSE(login().getIsLogin());
      EXPECT_FALSE(login().getIsLogining()) << "the login ends";
      EXPECT_FALSE(socket_->isConnected());
      // The login ended at the entry, so there is no self information to wait for.
      continue;
    }
    EXPECT_EQ(last(kEventResponseSocketEntry)->msg["code"].asInt(), 200);
    EXPECT_EQ(sent("usr_auth_token"), static_cast<std::size_t>(c.entriesLost + 1));
    ASSERT_TRUE(timedPeer_.until([&] { return events_.count(kEventDidResponseSelfInfo) == 1; }));
    EXPECT_EQ(last(kEventDidResponseSelfInfo)->msg["code"].asInt(), 200);
    EXPECT_EQ(sent("user_self_info"), static_cast<std::size_t>(c.selfInfosLost + 1));
    EXPECT_TRUE(login().getIsLogin());
    // Nothing more is sent once answered.
    nettest::advanceSeconds(headless(), 10.0);
    peer_.until([] { return false; }, std::chrono::milliseconds(100));
    EXPECT_EQ(sent("usr_auth_token"), static_cast<std::size_t>(c.entriesLost + 1));
    EXPECT_EQ(sent("user_self_info"), static_cast<std::size_t>(c.selfInfosLost + 1));
    EXPECT_EQ(events_.count(kEventResponseSocketEntry), 1u);
  }
}

TEST_F(LoginManagerTest, ARefusedConnectIsTriedOnceMore1Point1SecondsLater) {
  const int port = closedPort();
  // Starts at the socket step with a given address, so no HTTP login takes part in the test.
  ASSERT_TRUE(login().connectGateServer_("127.0.0.1", port));
  EXPECT_TRUE(login().getIsLogining());
  ASSERT_TRUE(peer_.until([&] { return events_.count(EVENT_SOCKET_CONNECT_FAIL) == 1; }));
  // The retry is still to come: the login keeps running.
  EXPECT_TRUE(login().getIsLogining());
  // Together with the 0.2 seconds below this brackets the delay of 1.1: at 1.0 the second try must
  // not have come, at 1.2 it must have.
  nettest::advanceSeconds(headless(), 1.0);
  peer_.until([] { return false; }, std::chrono::milliseconds(100));
  EXPECT_EQ(events_.count(EVENT_SOCKET_CONNECT_FAIL), 1u);
  nettest::advanceSeconds(headless(), 0.2);
  ASSERT_TRUE(peer_.until([&] { return events_.count(EVENT_SOCKET_CONNECT_FAIL) == 2; }));
  EXPECT_FALSE(login().getIsLogining());
  // Well past another 1.1 seconds: the second failure ends the login and plans no third try.
  nettest::advanceSeconds(headless(), 3.0);
  peer_.until([] { return false; }, std::chrono::milliseconds(100));
  EXPECT_EQ(events_.count(EVENT_SOCKET_CONNECT_FAIL), 2u);
}

TEST_F(LoginManagerTest, AutomaticReconnectsCountAgainstTheMaximumAndTimeOut) {
  // Without a reconnect maximum nothing is started.
  auto answer = login().autoLoginAgain();
  // The refusal carries a text here because no reconnect is allowed; a refusal during a running
  // attempt has an empty one. Callers can tell the two apart by the reason.
  EXPECT_FALSE(answer.started);
  EXPECT_EQ(answer.reason, LoginManager::kNotReconnectText);

  // After an HTTP login, loginAgain reconnects the socket and allows two attempts.
  loginServer_->respond("usr_register", [this](const Value&) { return loginAnswer(6001); });
  serveGame(6001);
  ASSERT_TRUE(login().quickLoginRegister());
  ASSERT_TRUE(peer_.until([&] { return login().getIsLogin(); }));
  // Replaces the answering handler from now on, so the reconnects below reach the server but do
  // not end in a login.
  gameServer_->respond("usr_auth_token", [](const Value&) -> std::optional<Value> { return std::nullopt; });
  ASSERT_TRUE(login().loginAgain(true));
  EXPECT_EQ(login().getMaxReconnectCount(), LoginManager::kLoginAgainMaxReconnect);
  // While that runs, another attempt is refused without a reason.
  answer = login().autoLoginAgain();
  EXPECT_FALSE(answer.started);
  EXPECT_TRUE(answer.reason.empty());

  // One entry came from the first login and one from loginAgain, so a count of 2 means the
  // reconnect has reached the server.
  ASSERT_TRUE(peer_.until([&] { return gameServer_->count("usr_auth_token") == 2; }));
  // Ends the attempt still running; without this the next call would be refused as busy and not be
  // counted.
  login().closeConnect();
  answer = login().autoLoginAgain();
  EXPECT_TRUE(answer.started);
  EXPECT_EQ(login().getReconnectCount(), 1);
  EXPECT_TRUE(login().isReconnectTimerRunning());
  login().closeConnect();
  EXPECT_TRUE(login().autoLoginAgain().started);
  EXPECT_EQ(login().getReconnectCount(), 2);
  login().closeConnect();
  // Both allowed attempts are used up, so the third call is refused, and it sets the count and the
  // maximum back to 0. Until a new maximum is set, no automatic reconnect starts.
  answer = login().autoLoginAgain();
  EXPECT_FALSE(answer.started);
  EXPECT_EQ(answer.reason, LoginManager::kReconnectLimitText);
  EXPECT_EQ(login().getReconnectCount(), 0);
  EXPECT_EQ(login().getMaxReconnectCount(), 0);

  // The 15 s timer started by the first attempt runs out (the unanswered entries never
  // connected the player) and resets the counts.
  login().setMaxReconnectCount(2);
  // 14.5 seconds stay below the limit of 15, and 0.6 more make 15.1. The timer has by then
  // outlived two calls of closeConnect and the refusal at the limit.
  nettest::advanceSeconds(headless(), 14.5);
  EXPECT_EQ(events_.count(EVENT_RECONNECT_TIMEOUT), 0u);
  nettest::advanceSeconds(headless(), 0.6);
  EXPECT_EQ(events_.count(EVENT_RECONNECT_TIMEOUT), 1u);
  EXPECT_EQ(login().getMaxReconnectCount(), 0);
  EXPECT_FALSE(login().isReconnectTimerRunning());
}

TEST_F(LoginManagerTest, AConnectCancelsTheReconnectTimerAndInitReconnectResetsTheCounts) {
  setValue(kIp, "127.0.0.1");
  setValue(kPort, static_cast<std::int64_t>(gameServer_->port()));
  loginServer_->respond("usr_register", [this](const Value&) { return loginAnswer(6101); });
  serveGame(6101);
  ASSERT_TRUE(login().quickLoginRegister());
  ASSERT_TRUE(peer_.until([&] { return login().getIsLogin(); }));
  login().closeConnect();
  login().setMaxReconnectCount(2);
  ASSERT_TRUE(login().autoLoginAgain().started);
  EXPECT_TRUE(login().isReconnectTimerRunning());
  ASSERT_TRUE(peer_.until([&] { return login().getIsLogin(); }));
  EXPECT_FALSE(login().isReconnectTimerRunning());
  // One second beyond the 15 of the timer, so a timer that was not cancelled would have reported a
  // timeout.
  nettest::advanceSeconds(headless(), 16.0);
  EXPECT_EQ(events_.count(EVENT_RECONNECT_TIMEOUT), 0u);
  // A successful reconnect stops the timer but does not give the attempt back; the count goes to 0
  // only with initReconnect.
  EXPECT_EQ(login().getReconnectCount(), 1);
  login().initReconnect();
  EXPECT_EQ(login().getReconnectCount(), 0);
  EXPECT_EQ(login().getMaxReconnectCount(), 0);
}

TEST_F(LoginManagerTest, SwitchingToAnotherAccountClearsTheOldAccountsCaches) {
  setValue(kUid, 100);
  setValue(kRechargeCarnivalInfo, Value::map({{"x", 1}}));
  setTodayValue(kDidViewMoneyPool, true);
  int othersCleared = 0;
  AccountLinks links;
  links.clearOtherAccountData = [&othersCleared] { ++othersCleared; };
  setAccountLinks(std::move(links));

  // An id that is not a whole number, or is empty, is refused before any request goes out, which
  // the hit count of 0 confirms.
  EXPECT_FALSE(login().switchAccount("12ab", "pw"));
  EXPECT_FALSE(login().switchAccount("", "pw"));
  EXPECT_EQ(loginServer_->hits(), 0u);

  // Answers with the uid that was asked for, so one handler serves any account number.
  loginServer_->respond("usr_login", [this](const Value& req) { return loginAnswer(req["uid"].asInt()); });
  serveGame(200);
  ASSERT_TRUE(login().switchAccount("200", "new-pw"));
  ASSERT_TRUE(peer_.until([&] { return login().getIsLogin(); }));
  EXPECT_EQ(loginServer_->seen()[0].fields["uid"].asInt(), 200);
  EXPECT_EQ(last(kEventDidResponseLogin)->msg["code"].asInt(), 200);
  EXPECT_EQ(getValue(kUid).asInt(), 200);
  EXPECT_TRUE(getValue(kRechargeCarnivalInfo).isAbsent());
  EXPECT_TRUE(getTodayValue(kDidViewMoneyPool).isAbsent());
  // The link is the hook through which data kept outside the login manager is dropped. It runs
  // once for the change from 100 to 200.
  EXPECT_EQ(othersCleared, 1);

  // The same account again clears nothing.
  ASSERT_TRUE(login().switchAccount("200", "new-pw"));
  ASSERT_TRUE(peer_.until([&] { return events_.count(kEventDidResponseLogin) == 2; }));
  EXPECT_EQ(othersCleared, 1);
}

TEST_F(LoginManagerTest, RegisterDaysCountUtc8DaysOfTheServerClock) {
  // kNow is 06:13:20 in UTC+8; that day began 22213 seconds before it.
  const std::int64_t dayStart = kNow - (6 * 3600 + 13 * 60 + 20);
  struct Case {
    const char* name;
    Value registerTime;
    std::int64_t daysAfter;
  };
  // Days are counted by calendar date, not by 24 hours elapsed. One second before midnight is
  // already day 2, although only about six hours have passed, and three full days back give day 4.
  const Case cases[] = {
      {"unknown", Value(), 1},
      {"earlier today", dayStart + 1, 1},
      {"last second of yesterday", dayStart - 1, 2},
      {"three days before", kNow - 3 * 86400, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    setValue(kAkRegisterTime, c.registerTime);
    EXPECT_EQ(login().getDaysOfRegisterAfter(), c.daysAfter);
    if (!c.registerTime.isAbsent()) {
      EXPECT_EQ(login().getRegisterDay(), c.daysAfter);
      EXPECT_EQ(login().getRegisterTime(), c.registerTime.asInt());
    } else {
      // An unknown time is reported as no value, while getDaysOfRegisterAfter still answers 1 for
      // it.
      EXPECT_FALSE(login().getRegisterTime());
      // Unknown counts from the epoch, so a day-limited rule has long begun.
      EXPECT_GT(login().getRegisterDay(), 19000);
    }
  }
}

TEST_F(LoginManagerTest, TheRecommendedDiscardHintFollowsTheRegisterDayAtLogin) {
  switches_[std::string(kConfigRecommendDiscardOpen)] = true;
  // The setting before the login, whether the player has yet to choose it, and the setting
  // expected afterwards.
  struct Case {
    const char* name;
    std::int64_t registerTime;
    bool before;
    bool neverSet;
    bool after;
  };
  const Case cases[] = {
      {"day 1 turns it on", kNow - 60, false, true, true},
      {"later day turns it off", kNow - 3 * 86400, true, true, false},
      {"later day keeps a choice of the player", kNow - 3 * 86400, true, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    login().closeConnect();
    // The case is captured by value, because the handler stays installed when the loop moves on to
    // the next one.
    loginServer_->respond("usr_register", [this, c](const Value&) {
      Value answer = loginAnswer(3100);
      answer.set("registerTime", c.registerTime);
      return answer;
    });
    serveGame(3100);
    setValue(kRecommendDiscardState, c.before);
    setValue(kFirstSetRecommendDiscardState, c.neverSet);
    // Asks for a registration directly. From the second case on an account is stored, and
    // quickLoginRegister would log in with it.
    ASSERT_TRUE(login().requestRegister());
    ASSERT_TRUE(peer_.until([&] { return login().getIsLogin(); }));
    EXPECT_EQ(getValue(kRecommendDiscardState).asBool(), c.after);
  }
}

TEST_F(LoginManagerTest, NeitherPasswordNorTokenReachesTheLog) {
  loginServer_->respond("usr_register", [this](const Value&) { return loginAnswer(5151); });
  serveGame(5151);
  ASSERT_TRUE(login().quickLoginRegister());
  ASSERT_TRUE(peer_.until([&] { return login().getIsLogin(); }));
  // A login sends the stored password itself.
  login().closeConnect();
  setValue(kPassword, "stored-pw-secret");
  loginServer_->respond("usr_login", [this](const Value&) { return loginAnswer(5151); });
  ASSERT_TRUE(login().quickLoginRegister());
  ASSERT_TRUE(peer_.until([&] { return login().getIsLogin(); }));
  // Confirms that the password really went out; otherwise its absence from the log would prove
  // nothing.
  ASSERT_EQ(loginServer_->seen().back().fields["password"].str(), "stored-pw-secret");
  // Closes the log before its files are read, so that lines still held back are written out first.
  log::logger().close();

  std::string all;
  for (const auto& entry : std::filesystem::directory_iterator(env_->dir.path())) {
    // A prefix test: rfind looks at position 0 only, so app_1.log is read and my_app_1.log is not.
    if (entry.path().filename().string().rfind("app_", 0) == 0)
      all += testing::readFile(entry.path().string()).value_or("");
  }
  // The log does record the road, so the checks below look at real lines.
  ASSERT_NE(all.find("usr_register"), std::string::npos);
  ASSERT_NE(all.find("usr_auth_token"), std::string::npos);
  ASSERT_NE(all.find("usr_login"), std::string::npos);
  EXPECT_EQ(all.find("stored-pw-secret"), std::string::npos);
  EXPECT_EQ(all.find("pw-secret-5151"), std::string::npos);
  EXPECT_EQ(all.find("tok-secret-5151"), std::string::npos);
}

}  // namespace
}  // namespace mj
