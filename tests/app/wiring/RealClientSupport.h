#pragma once
// The client as it starts for a player, inside a test: a headless engine with a fresh writable
// folder, the launcher's boot step and the app stage's real start-up (every step and every seam
// bound as the client binds them). Only servers are faked: a loopback login server (HTTP) and
// game server (socket) speaking the shipped schemas, reached through the build's endpoints.
//
// One start-up per process, as in the client: ctest runs each test in its own process. Several
// tests in one process share what a start-up binds once for the run (the package box's file, the
// push listeners), so a later test there may hear nothing of its own login.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/ClientMain.h"
#include "app/GameApp.h"
#include "app/GlobalMgr.h"
#include "app/StartupOrder.h"
#include "app/configs/BuildConfig.h"
#include "app/network/NetworkTestSupport.h"
#include "app/utils/MsgBus.h"
#include "engine/EngineFixture.h"
#include "fakes/FakeGameServer.h"
#include "fakes/FakeHttpServer.h"
#include "platform/http/HttpService.h"
#include "support/PeerWait.h"

namespace mj::wiringtest {

// Records what the app's bus carries under the names given.
class HeardOnBus : public MsgListener {
 public:
  explicit HeardOnBus(std::initializer_list<std::string_view> names) {
    for (std::string_view name : names) {
      regMsg(
          *this,
          [this](const MsgEvent& e) {
            events.push_back({std::string(e.name), e.msg});
          },
          name);
    }
  }
  struct Heard {
    std::string name;
    Value msg;
  };
  std::size_t count(std::string_view name) const {
    std::size_t n = 0;
    for (const Heard& h : events) n += h.name == name ? 1 : 0;
    return n;
  }
  std::vector<Heard> events;
};

class RealClientTest : public engtest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    startup_ = bootAndStartAppStage();
    ASSERT_TRUE(startup_ && startup_->app());
    frames(10);
  }

  void TearDown() override {
    gameServer_.reset();
    loginServer_.reset();
    startup_.reset();
    EngineTest::TearDown();
  }

  GameApp& application() { return *startup_->app(); }

  // Loopback servers; the build's endpoints of the login server point at the fake one.
  void startServers() {
    schemas_ = nettest::shippedSchemas();
    loginServer_ = std::make_unique<fakes::FakeHttpServer>(schemas_->schema());
    gameServer_ = std::make_unique<fakes::FakeGameServer>(schemas_->schema());
    ASSERT_TRUE(gameServer_->ok());
    ServerEndpoints& endpoints = serverEndpoints();
    endpoints.LoginHttpIp = "127.0.0.1";
    endpoints.LoginHttpPort = loginServer_->port();
  }

  // The login server registers `uid` and sends the client to the fake game server, which accepts
  // its token and answers its own information.
  void serveLogin(std::int64_t uid, Value user = Value()) {
    loginServer_->respond("usr_register", [this, uid](const Value&) {
      return Value::map({{"code", 200},
                         {"uid", uid},
                         {"password", "pw-" + std::to_string(uid)},
                         {"token", "tok-" + std::to_string(uid)},
                         {"ip", "127.0.0.1"},
                         {"port", static_cast<std::int64_t>(gameServer_->port())},
                         {"http", 8080},
                         {"registerTime", 1700000000},
                         {"isGuest", false}});
    });
    loginServer_->respond("usr_login", [this, uid](const Value&) {
      return Value::map({{"code", 200},
                         {"uid", uid},
                         {"token", "tok-" + std::to_string(uid)},
                         {"ip", "127.0.0.1"},
                         {"port", static_cast<std::int64_t>(gameServer_->port())},
                         {"http", 8080},
                         {"registerTime", 1700000000}});
    });
    gameServer_->respond("usr_auth_token", [](const Value&) -> std::optional<Value> {
      return Value::map({{"code", 200}});
    });
    if (user.isAbsent())
      user = Value::map({{"uid", uid}, {"nickname", "阿明"}, {"lv", 3}, {"gold", 5000}, {"vipLevel", 2}});
    gameServer_->respond("user_self_info", [user](const Value&) -> std::optional<Value> {
      return Value::map({{"code", 200}, {"user", user}, {"gameId", 0}, {"roomId", 0}});
    });
  }

  std::unique_ptr<AppStartup> startup_;
  std::shared_ptr<MessageSchemas> schemas_;
  std::unique_ptr<fakes::FakeHttpServer> loginServer_;
  std::unique_ptr<fakes::FakeGameServer> gameServer_;
  // Frames of 1/60 s: the HTTP and socket polls run on them.
  testing::PeerLoop peer_{[this] { frames(1); }, std::chrono::milliseconds(8000)};
  // The same frames with no pause between them, for what the client does alone (an offline
  // hand of computer players).
  testing::FrameLoop clock_{[this] { frames(1); }};
};

}  // namespace mj::wiringtest
