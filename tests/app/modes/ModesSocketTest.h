#pragma once
// The game-mode fixture with the real socket client connected to the loopback game server
// through the shipped schemas: the managers' requests are encoded, sent, answered and decoded as
// in the client. `peer_` runs the client's frames until a condition holds (5 s at most).

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "app/modes/ModesTestSupport.h"
#include "app/network/NetworkTestSupport.h"
#include "app/network/SocketClient.h"
#include "fakes/LoopbackGame.h"
#include "support/PeerWait.h"

namespace mj::modestest {

class ModesSocketTest : public ModesTest {
 protected:
  void SetUp() override {
    ModesTest::SetUp();
    schemas_ = nettest::shippedSchemas();
    ASSERT_TRUE(schemas_->schema()) << schemas_->error();
    loopback_ = std::make_unique<fakes::LoopbackGame>(schemas_->schema());
    ASSERT_TRUE(loopback_->ok());
    client_ = SocketClient::create(schemas_, netScheduler_);
    bool connected = false;
    ASSERT_TRUE(
        client_->connect("127.0.0.1", loopback_->gamePort(), [&](bool ok, const std::string&) { connected = ok; }));
    ASSERT_TRUE(peer_.until([&] { return connected && server().connections() == 1; }));
    GameModeLinks l = gameModeLinks();
    l.sendGameServer = [this](const std::shared_ptr<RequestBase>& r) {
      RequestSent sent{client_->sendGameServer(r), {}};
      if (!sent.sent) sent.reason = client_->lastRefusal();
      return sent;
    };
    setGameModeLinks(std::move(l));
  }
  void TearDown() override {
    client_.reset();
    loopback_.reset();
    ModesTest::TearDown();
  }
  fakes::FakeGameServer& server() { return loopback_->game(); }

  std::shared_ptr<MessageSchemas> schemas_;
  std::unique_ptr<fakes::LoopbackGame> loopback_;
  eng::Scheduler netScheduler_;
  std::shared_ptr<SocketClient> client_;
  // A poll of the socket and a step of the table.
  testing::PeerLoop peer_{[this] {
    client_->pollFrame();
    tick();
  }};
};

}  // namespace mj::modestest
