// The two statistics messages as the log server receives them: a real HTTP client posting to a
// loopback message server.

#include <gtest/gtest.h>

#include <chrono>

#include "StatisticsTestSupport.h"
#include "app/network/HttpClient.h"
#include "app/network/NetworkTestSupport.h"
#include "fakes/FakeHttpServer.h"
#include "platform/crypto/Md5.h"
#include "support/PeerWait.h"

namespace mj {
namespace {

using namespace std::chrono_literals;

// Runs the statistics reporter against a loopback server through the real HTTP client. The fixture
// joins the pieces: the reporter's send hook hands a request to the client, the client reads its
// address and salt through hooks, and the peer loop polls the HTTP service until no batch is
// pending. The tests then compare what the server decoded with the records put in. Server and
// client share one set of schemas, so both ends work from the same message definitions.
constexpr const char* kSalt = "00112233445566778899aabbccddeeff";

class StHttp : public sttest::StatisticsTest {
 protected:
  // The order matters: the server needs the loaded schema, and the client's endpoint needs the
  // port the server reports once it exists. A schema that fails to load ends the set-up before
  // either is built.
  void SetUp() override {
    StatisticsTest::SetUp();
    schemas_ = nettest::shippedSchemas();
    ASSERT_TRUE(schemas_->schema()) << schemas_->error();
    server_ = std::make_unique<fakes::FakeHttpServer>(schemas_->schema());
    endpoints_.LogHttpIp = "127.0.0.1";
    endpoints_.LogHttpPort = server_->port();
    HttpClient::Hooks hooks;
    hooks.endpoints = [this]() -> ServerEndpoints& { return endpoints_; };
    hooks.signSalt = [] { return std::string(kSalt); };
    client_ = HttpClient::create(schemas_, service_, hooks, HttpClient::Options{});
    setUid(42);
  }
  // The reporter goes first because its send hook calls client_, and the client goes before the
  // server it talks to.
  void TearDown() override {
    manager_.reset();
    client_.reset();
    server_.reset();
    StatisticsTest::TearDown();
  }

  STManager::Hooks httpHooks() {
    STManager::Hooks h = baseHooks();
    h.sendLogServer = [this](const std::shared_ptr<RequestBase>& request, std::string& refusal) {
      const bool sent = client_->sendLogServer(request);
      // The reason is passed on because the reporter acts on it: an address error keeps the batch,
      // a missing package drops it.
      if (!sent) refusal = client_->lastRefusal();
      return sent;
    };
    return h;
  }

  std::shared_ptr<MessageSchemas> schemas_;
  std::unique_ptr<fakes::FakeHttpServer> server_;
  HttpService service_;
  // A poll of the HTTP service, which waits up to 10 ms for an answer.
  testing::PeerLoop peer_{[this] { service_.waitAndPoll(10ms); }, 20s};
  ServerEndpoints endpoints_;
  std::shared_ptr<HttpClient> client_;
};

TEST_F(StHttp, TheLogServerReceivesTheRecordMessageSigned) {
  STManager& st = makeBatching(httpHooks());
  at(1700000000);
  st.addEvent(100, "引导");
  at(1700000004);
  st.addEvent(156, "HomeScene;boom");
  st.sendEvent(1);
  ASSERT_TRUE(peer_.until([&] { return st.pendingBatches() == 0; }));

  const auto seen = server_->seen();
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].path, "/pb");
  // The signature is the MD5 of the body bytes followed directly by the salt.
  EXPECT_EQ(seen[0].sign, md5Hex(seen[0].body + kSalt));
  EXPECT_EQ(seen[0].name, "event_client_event_v3");
  const Value expected = Value::map({
      {"uid", 42},
      {"ver", sttest::kVersion},
      {"chn", sttest::kChannel},
      {"uuid", sttest::kUdid},
      {"events", Value::list({
                     Value::map({{"id", 100}, {"time", 1700000000}, {"label", "1200;引导"}, {"seq", 2}}),
                     Value::map({{"id", 156}, {"time", 1700000004}, {"label", "1200;HomeScene;boom"}, {"seq", 3}}),
                 })},
  });
  EXPECT_EQ(seen[0].fields, expected);
  EXPECT_TRUE(st.getAllEvent().empty());
}

TEST_F(StHttp, AFailedPostKeepsTheBatchAndTheNextPostCarriesItOnce) {
  STManager& st = makeBatching(httpHooks());
  // An HTTP status of 500 counts as no answer, so both records are back in the queue once the
  // batch is no longer pending.
  server_->setStatus(500);
  st.addEvent(100, "a");
  st.addEvent(101, "b");
  st.sendEvent(1);
  ASSERT_TRUE(peer_.until([&] { return st.pendingBatches() == 0; }));
  ASSERT_EQ(st.getAllEvent().size(), 2u);

  server_->setStatus(200);
  st.addEvent(102, "c");
  st.sendEvent(1);
  ASSERT_TRUE(peer_.until([&] { return st.pendingBatches() == 0; }));
  EXPECT_TRUE(st.getAllEvent().empty());
  st.sendEvent(1);  // nothing left to send
  EXPECT_EQ(st.pendingBatches(), 0u);

  const auto seen = server_->seen();
  // The failed post is seen too, so the retry is seen[1]; it holds 100 and 101 once, ahead of 102.
  ASSERT_EQ(seen.size(), 2u);
  std::vector<std::int64_t> delivered;
  for (const Value& e : seen[1].fields["events"].items()) delivered.push_back(e["id"].asInt());
  EXPECT_EQ(delivered, (std::vector<std::int64_t>{100, 101, 102}));
}

TEST_F(StHttp, TheCountMessageDecodesOnTheServer) {
  STManager& st = makeBatching(httpHooks());
  at(100);
  for (int i = 0; i < 60; ++i) st.addEvent(110, "a");
  at(200);
  // 60 + 41 = 101 records, one more than a record message takes, so the check sends two counted
  // groups instead.
  for (int i = 0; i < 41; ++i) st.addEvent(111, "b");
  st.checkAndSendEvent();
  ASSERT_TRUE(peer_.until([&] { return st.pendingBatches() == 0; }));

  const auto seen = server_->seen();
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].name, "event_client_event_count");
  const Value expected = Value::map({
      {"uid", 42},
      {"ver", sttest::kVersion},
      {"chn", sttest::kChannel},
      {"events", Value::list({
                     Value::map({{"id", 110}, {"count", 60}, {"beginTime", 100}, {"endTime", 100}}),
                     Value::map({{"id", 111}, {"count", 41}, {"beginTime", 200}, {"endTime", 200}}),
                 })},
  });
  EXPECT_EQ(seen[0].fields, expected);
}

}  // namespace
}  // namespace mj
