/*
 * Starts the app's network layer on a headless engine and checks that its clients work from there.
 * The peer loop runs engine frames until a condition holds, so a real HTTP exchange with a local
 * fake server is driven by the engine alone.
 */
#include <gtest/gtest.h>

#include "app/configs/ProtoConfig.h"
#include "app/network/Network.h"
#include "app/network/NetworkTestSupport.h"
#include "engine/EngineFixture.h"
#include "fakes/FakeHttpServer.h"
#include "support/PeerWait.h"

namespace mj {
namespace {

class NetworkTest : public engtest::EngineTest {
 protected:
  // Frames of no time: the socket is polled, no timer moves.
  testing::PeerLoop peer_{[this] { headless().advance(0.0); }};
};

TEST_F(NetworkTest, InitMakesBothClientsOnTheShippedSchemasAndPollsHttpEveryFrame) {
  network::init();
  EXPECT_TRUE(network::isInitialized());
  EXPECT_TRUE(network::schemas()->hasMessage(REQUEST_SEAT_ACTION));
  EXPECT_EQ(gSocketClient().schemas(), network::schemas());
  EXPECT_FALSE(gSocketClient().isConnected());
  // Both calls have to return the same object, so that callers share one client.
  EXPECT_EQ(&gHttpClient(), &gHttpClient());

  // A request on the app's HTTP service completes from the engine's frames alone.
  fakes::FakeHttpServer server(nullptr);
  server.setFile("x", "hello");
  // -1 stands for not finished: the callback overwrites it, and the wait below ends on that
  // change.
  int status = -1;
  auto request =
      network::createHTTPRequest([&](HttpRequest& done) { status = done.status(); }, server.url("/file/x"), "get");
  ASSERT_TRUE(request);
  ASSERT_TRUE(request->send());
  ASSERT_TRUE(peer_.until([&] { return status != -1; }));
  EXPECT_EQ(status, 200);
  EXPECT_EQ(request->responseText(), "hello");
}

TEST_F(NetworkTest, CreateHttpRequestTakesGetAndPostOnly) {
  struct Case {
    const char* method;
    bool made;
    HttpMethod kind;
  };
  // The case of the method's letters does not matter. In the two refused rows the kind is filler,
  // as there is no request to compare it with.
  const Case cases[] = {{"GET", true, HttpMethod::Get},
                        {"post", true, HttpMethod::Post},
                        {"Post", true, HttpMethod::Post},
                        {"PUT", false, HttpMethod::Get},
                        {"", false, HttpMethod::Get}};
  for (const Case& c : cases) {
    auto request = network::createHTTPRequest({}, "http://127.0.0.1:1/", c.method);
    EXPECT_EQ(request != nullptr, c.made) << c.method;
    if (request) { EXPECT_EQ(request->method(), c.kind) << c.method; }
  }
}

}  // namespace
}  // namespace mj
