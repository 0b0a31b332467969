#pragma once
// The account tests' world: a headless engine, the player and day stores in a temporary
// folder, a loopback login server (HTTP) and game server (socket) speaking the shipped schemas,
// the account links pointed at them, and a recorder of bus events. Every account manager the
// registry made is released afterwards and the player record's services restored.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>

#include "app/GlobalMgr.h"
#include "app/ManagerPaths.h"
#include "app/models/UserData.h"
#include "app/models/account/AccountLinks.h"
#include "app/network/HttpClient.h"
#include "app/network/NetworkTestSupport.h"
#include "app/network/SocketClient.h"
#include "app/utils/Stores.h"
#include "app/utils/UtilsTestSupport.h"
#include "engine/EngineFixture.h"
#include "fakes/FakeGameServer.h"
#include "fakes/FakeHttpServer.h"
#include "platform/http/HttpService.h"
#include "support/PeerWait.h"

namespace mj::accounttest {

inline constexpr std::string_view kAccountPaths[] = {
    ManagerPath::kLoginManager,      ManagerPath::kUserManager,      ManagerPath::kVipManager,
    ManagerPath::kTitleManager,      ManagerPath::kGuestManager,     ManagerPath::kAuthorizeManager,
    ManagerPath::kCustomizedManager, ManagerPath::kLoginHelpManager,
};

// 2023-11-14 22:13:20 UTC, 2023-11-15 06:13:20 in UTC+8.
inline constexpr std::int64_t kNow = 1700000000;
inline constexpr const char* kDeviceUdid = "udid-0001";

class AccountTest : public engtest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    env_ = std::make_unique<testing::StoreEnvironment>();
    env_->deviceNow = kNow;
    store_ = std::make_shared<UserDefaultManager>();
    store_->init();
    today_ = std::make_shared<TodayManager>();
    today_->init();
    bindStores(store_, today_);
    savedServices_ = UserData::services();

    schemas_ = nettest::shippedSchemas();
    ASSERT_TRUE(schemas_->schema()) << schemas_->error();
    loginServer_ = std::make_unique<fakes::FakeHttpServer>(schemas_->schema());
    gameServer_ = std::make_unique<fakes::FakeGameServer>(schemas_->schema());
    ASSERT_TRUE(gameServer_->ok());
    endpoints_.LoginHttpIp = "127.0.0.1";
    endpoints_.LoginHttpPort = loginServer_->port();
    endpoints_.UploadHttpIp = "127.0.0.1";
    endpoints_.UploadHttpPort = loginServer_->port();
    endpoints_.UserHeadUrl = "head.test";
    HttpClient::Hooks hooks;
    hooks.endpoints = [this]() -> ServerEndpoints& { return endpoints_; };
    hooks.signSalt = [] { return std::string("00112233445566778899aabbccddeeff"); };
    hooks.rememberLoginHost = [](const std::string&) {};
    http_ = HttpClient::create(schemas_, service_, hooks, HttpClient::Options{});
    socket_ = SocketClient::create(schemas_, director().scheduler());

    AccountLinks links;
    links.http = [this]() -> HttpClient& { return *http_; };
    links.socket = [this]() -> SocketClient& { return *socket_; };
    links.endpoints = [this]() -> ServerEndpoints& { return endpoints_; };
    links.scheduler = [this]() -> eng::Scheduler& { return director().scheduler(); };
    links.deviceUdid = [this] { return udid_; };
    links.channelId = [this] { return channel_; };
    links.appVersion = [] { return std::string("2.3.1"); };
    links.deviceName = [] { return std::string("desk"); };
    links.osPlatformType = [] { return std::string("2"); };
    links.paramSwitch = [this](std::string_view key) {
      auto it = switches_.find(std::string(key));
      return it != switches_.end() && it->second;
    };
    links.paramValue = [this](std::string_view key) {
      auto it = params_.find(std::string(key));
      return it == params_.end() ? Value() : it->second;
    };
    links.releaseBuild = false;
    setAccountLinks(std::move(links));
  }

  void TearDown() override {
    for (std::string_view path : kAccountPaths) gMgr().clearManager(path);
    resetAccountLinks();
    UserData::setServices(savedServices_);
    socket_.reset();
    http_.reset();
    gameServer_.reset();
    loginServer_.reset();
    bindStores(nullptr, nullptr);
    env_.reset();
    EngineTest::TearDown();
  }

  // A good answer of the login server for `uid`, pointing at the fake game server.
  Value loginAnswer(std::int64_t uid, int code = 200) {
    return Value::map({{"code", code},
                       {"uid", uid},
                       {"password", "pw-secret-" + std::to_string(uid)},
                       {"token", "tok-secret-" + std::to_string(uid)},
                       {"ip", "127.0.0.1"},
                       {"port", static_cast<std::int64_t>(gameServer_->port())},
                       {"http", 8080},
                       {"registerTime", kNow - 86400 * 3},
                       {"isGuest", false}});
  }

  // The game server accepts the token and answers the player's own information.
  void serveGame(std::int64_t uid, Value user = Value()) {
    gameServer_->respond("usr_auth_token", [](const Value&) -> std::optional<Value> {
      return Value::map({{"code", 200}});
    });
    if (user.isAbsent())
      user = Value::map({{"uid", uid}, {"nickname", "阿明"}, {"lv", 3}, {"gold", 5000}, {"vipLevel", 2}});
    gameServer_->respond("user_self_info", [user](const Value&) -> std::optional<Value> {
      return Value::map({{"code", 200}, {"user", user}, {"gameId", 0}, {"roomId", 0}});
    });
  }

  std::unique_ptr<testing::StoreEnvironment> env_;
  std::shared_ptr<UserDefaultManager> store_;
  std::shared_ptr<TodayManager> today_;
  UserData::Services savedServices_;
  std::shared_ptr<MessageSchemas> schemas_;
  std::unique_ptr<fakes::FakeHttpServer> loginServer_;
  std::unique_ptr<fakes::FakeGameServer> gameServer_;
  HttpService service_;
  ServerEndpoints endpoints_;
  std::shared_ptr<HttpClient> http_;
  std::shared_ptr<SocketClient> socket_;
  // A frame of no time and the HTTP completions: the answers come in, no timer moves.
  testing::PeerLoop peer_{[this] {
                            headless().advance(0.0);
                            service_.poll();
                          },
                          std::chrono::milliseconds(8000)};
  // The same with 0.05 s of the client's clock a step, for what the client does later by its
  // timers (a retry, a time-out).
  testing::PeerLoop timedPeer_{[this] {
                                 headless().advance(0.05);
                                 service_.poll();
                               },
                               std::chrono::milliseconds(8000)};
  std::string udid_ = kDeviceUdid;
  std::int64_t channel_ = 999;
  std::map<std::string, bool> switches_;
  std::map<std::string, Value> params_;
};

}  // namespace mj::accounttest
