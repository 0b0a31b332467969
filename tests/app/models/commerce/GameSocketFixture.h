/*
 * Adds a socket client and a server to a commerce fixture, so requests and pushes are encoded,
 * sent and decoded instead of being handed over in memory. Tests register answers or push on the
 * server, then wait through the peer loop, which advances frames and timers until a condition
 * holds.
 */
#pragma once
// A commerce fixture (`Base`: the bag's, the packages', ...) whose managers send through a real
// socket client to a loopback game server speaking the real framing and schemas.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "app/models/commerce/CommerceTestSupport.h"
#include "app/network/MessageSchemas.h"
#include "app/network/NetworkTestSupport.h"
#include "app/network/SocketClient.h"
#include "engine/EngineFixture.h"
#include "fakes/FakeGameServer.h"
#include "platform/value/Value.h"
#include "support/PeerWait.h"

namespace mj::commercetest {

template <class Base>
class GameSocketFixture : public Base {
 protected:
  void SetUp() override {
    // Must run first: it installs the memory server's hooks, which the assignments at the end of
    // this method replace.
    Base::SetUp();
    schemas_ = nettest::shippedSchemas();
    ASSERT_TRUE(schemas_->schema()) << schemas_->error();
    game_ = std::make_unique<fakes::FakeGameServer>(schemas_->schema());
    client_ = SocketClient::create(schemas_, this->director().scheduler());
    bool connected = false;
    ASSERT_TRUE(client_->connect("127.0.0.1", game_->port(), [&](bool ok, const std::string&) { connected = ok; }));
    ASSERT_TRUE(peer_.until([&] { return connected; }));
    commerceServices().sendGameServer = [this](const std::shared_ptr<RequestBase>& r) {
      return client_->sendGameServer(r);
    };
    commerceServices().lastSendRefusal = [this] { return client_->lastRefusal(); };
  }
  void TearDown() override {
    // The client closes before its server, and both before the base tears down the engine whose
    // scheduler the client was given.
    client_.reset();
    game_.reset();
    Base::TearDown();
  }
  Value lastReceived(const std::string& name) const {
    // Later matches overwrite earlier ones, so the newest body is returned, or a null Value when
    // none arrived.
    Value body;
    for (const auto& r : game_->received()) {
      if (r.name == name) body = r.body;
    }
    return body;
  }

  std::shared_ptr<MessageSchemas> schemas_;
  std::unique_ptr<fakes::FakeGameServer> game_;
  std::shared_ptr<SocketClient> client_;
  // A frame and the managers' timers.
  testing::PeerLoop peer_{[this] {
    this->headless().advance(engtest::kFrame);
    this->env->scheduler->advance(0.02);
  }};
};

}  // namespace mj::commercetest
