/*
 * Checks the HTTP client against a fake server on the loopback address that decodes what it
 * receives with the shipped message schemas. A request is encoded, signed, posted to the endpoint
 * of its server, and its callback runs once with the answer, or with code 0 when none came.
 * Nothing moves without polling, so each test sends and then runs the peer loop until the callback
 * has been counted. The fixture's endpoints are shared with the client, which reads them when
 * sending and changes the login host after a successful login. The last test reads the log files
 * to see what was written about the requests.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/network/HttpClient.h"
#include "app/network/NetworkTestSupport.h"
#include "app/network/Requests.h"
#include "app/utils/UtilsTestSupport.h"
#include "fakes/FakeHttpServer.h"
#include "platform/crypto/Md5.h"
#include "support/PeerWait.h"

namespace mj {
namespace {

using namespace std::chrono_literals;

// Handed to the client through the signSalt hook and used again to compute the sign the tests
// expect.
constexpr const char* kSalt = "00112233445566778899aabbccddeeff";
// Loopback addresses nothing listens on (the fake binds 127.0.0.1 only).
constexpr const char* kDeadHost = "127.0.0.2";
// A second dead address, so that both build hosts can fail while still being different hosts.
constexpr const char* kOtherDeadHost = "127.0.0.3";

// What a request's callback saw. The code starts at -1, so a callback that never ran is not
// mistaken for a failed exchange, which reports 0.
struct Outcome {
  int calls = 0;
  int code = -1;
  Value answer;
  std::string failReason;
};

// The callback keeps a reference to out, so the Outcome has to live until the request has
// finished. Counting the calls lets the tests notice a second one.
RequestBase::Callback recordInto(Outcome& out) {
  return [&out](RequestBase& done) {
    ++out.calls;
    out.code = done.getCode();
    out.answer = done.getResponseModel();
    out.failReason = done.getFailReason();
  };
}

class HttpClientTest : public ::testing::Test {
 protected:
  // The schemas come first because both the server and the client are built on them.
  void SetUp() override {
    schemas_ = nettest::shippedSchemas();
    ASSERT_TRUE(schemas_->schema()) << schemas_->error();
    server_ = std::make_unique<fakes::FakeHttpServer>(schemas_->schema());
    client_ = makeClient({});
  }

  // The hooks point back into the fixture: endpoints_ may be changed after the client is made and
  // counts for the next send, and each remembered login host is added to remembered_. Only the
  // options differ between clients.
  std::shared_ptr<HttpClient> makeClient(HttpClient::Options options) {
    HttpClient::Hooks hooks;
    hooks.endpoints = [this]() -> ServerEndpoints& { return endpoints_; };
    hooks.signSalt = [] { return std::string(kSalt); };
    hooks.rememberLoginHost = [this](const std::string& host) { remembered_.push_back(host); };
    return HttpClient::create(schemas_, service_, hooks, options);
  }

  std::shared_ptr<RequestBase> login(Outcome& out, std::int64_t uid = 5) {
    return std::make_shared<RequestUserLogin>(Value::map({{"uid", uid}, {"password", "pw"}}), recordInto(out));
  }

  std::shared_ptr<MessageSchemas> schemas_;
  std::unique_ptr<fakes::FakeHttpServer> server_;
  HttpService service_;
  // A poll of the HTTP service, which waits up to 10 ms for an answer.
  testing::PeerLoop peer_{[this] { service_.waitAndPoll(10ms); }, 20s};
  ServerEndpoints endpoints_;
  std::vector<std::string> remembered_;
  std::shared_ptr<HttpClient> client_;
};

TEST_F(HttpClientTest, APostCarriesTheEncodedMessageSignedWithTheSalt) {
  // Echoes the uid from the request, so the answer depends on what was decoded.
  server_->respond("usr_login", [](const Value& req) {
    return Value::map({{"code", 200}, {"uid", req["uid"]}, {"token", "t-1"}, {"ip", "10.0.0.1"}, {"port", 8500}});
  });
  Outcome out;
  // True only means that the request was sent off. The answer arrives later, during the polling.
  ASSERT_TRUE(client_->send_proto_request(login(out), "127.0.0.1", server_->port()));
  ASSERT_TRUE(peer_.until([&] { return out.calls == 1; }));

  const auto seen = server_->seen();
  ASSERT_EQ(seen.size(), 1u);
  const auto& post = seen[0];
  EXPECT_EQ(post.method, "POST");
  EXPECT_EQ(post.path, "/pb");
  // The sign is the MD5 of the encoded body followed directly by the salt, and it travels in the
  // query while the body is sent as it is. Changing the order or signing before encoding would
  // break this match.
  EXPECT_EQ(post.sign, md5Hex(post.body + kSalt));
  EXPECT_EQ(post.target, "/pb?sign=" + post.sign);
  EXPECT_EQ(client_->signedUrl("127.0.0.1", server_->port(), "pb", post.body),
            "http://127.0.0.1:" + std::to_string(server_->port()) + "/pb?sign=" + md5Hex(post.body + kSalt));
  EXPECT_EQ(post.name, "usr_login");
  EXPECT_EQ(post.fields["uid"].asInt(), 5);
  EXPECT_EQ(post.fields["password"].str(), "pw");

  EXPECT_EQ(out.code, 200);
  EXPECT_EQ(out.answer["token"].str(), "t-1");
  EXPECT_EQ(out.answer["port"].asInt(), 8500);
  EXPECT_TRUE(out.failReason.empty());
  EXPECT_EQ(client_->inFlight(), 0u);
}

TEST_F(HttpClientTest, EachServerIsReachedAtItsOwnEndpoint) {
  // All three servers share one address and port here, so only the path tells them apart. The game
  // server's path is left unset and turns out to be /pb.
  endpoints_.LogHttpIp = "127.0.0.1";
  endpoints_.LogHttpPort = server_->port();
  endpoints_.LogHttpPath = "log";
  endpoints_.UploadHttpIp = "127.0.0.1";
  endpoints_.UploadHttpPort = server_->port();
  endpoints_.UploadHttpPath = "upload";
  endpoints_.GameHttpIp = "127.0.0.1";
  endpoints_.GameHttpPort = server_->port();
  Outcome a, b, c;
  ASSERT_TRUE(client_->sendLogServer(std::make_shared<RequestEvent>(Value::map({{"uid", 1}}), recordInto(a))));
  // Each answer is awaited before the next request is sent, which fixes the order of the entries
  // in seen below.
  ASSERT_TRUE(peer_.until([&] { return a.calls == 1; }));
  ASSERT_TRUE(client_->sendUploadServer(std::make_shared<RequestBase>(Value::map({{"uid", 1}, {"image", "png"}}),
                                                                      recordInto(b), "resource_upload_review_image")));
  ASSERT_TRUE(peer_.until([&] { return b.calls == 1; }));
  ASSERT_TRUE(client_->sendGameServer(std::make_shared<RequestUserInfo>(Value::map({{"uid", 1}}), recordInto(c))));
  ASSERT_TRUE(peer_.until([&] { return c.calls == 1; }));
  const auto seen = server_->seen();
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_EQ(seen[0].path, "/log");
  EXPECT_EQ(seen[0].name, "event_client_event_v3");
  EXPECT_EQ(seen[1].path, "/upload");
  EXPECT_EQ(seen[2].path, "/pb");
  EXPECT_EQ(seen[2].name, "user_info");
  EXPECT_TRUE(remembered_.empty()) << "only the login server's host is remembered";
}

TEST_F(HttpClientTest, RequestsWithoutAnAddressOrDataAreRefused) {
  // Shared by all the cases, so one count at the end shows that none of the refused requests ever
  // called back.
  Outcome out;
  struct Case {
    const char* what;
    std::shared_ptr<RequestBase> request;
    std::string host;
    int port;
    std::string_view reason;
  };
  const int port = server_->port();
  // The address is wrong in the first three cases (70000 is above the highest port, 65535), the
  // request in the others. A missing request, missing data and an empty name share one reason,
  // while a name the schemas do not know has its own.
  const Case cases[] = {
      {"no host", login(out), "", port, "IP错误"},
      {"no port", login(out), "127.0.0.1", 0, "IP错误"},
      {"a port beyond the range", login(out), "127.0.0.1", 70000, "IP错误"},
      {"no request data", std::make_shared<RequestUserLogin>(Value(), recordInto(out)), "127.0.0.1", port,
       "请求的数据是nil类型"},
      {"no message name", std::make_shared<RequestBase>(Value::map({{"uid", 1}}), recordInto(out), ""), "127.0.0.1",
       port, "请求的数据是nil类型"},
      {"no request at all", nullptr, "127.0.0.1", port, "请求的数据是nil类型"},
      {"a message no schema has", std::make_shared<RequestBase>(Value::map({{"uid", 1}}), recordInto(out), "no_such"),
       "127.0.0.1", port, "package为空"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A refusal is reported at once by the return value, with its reason in lastRefusal(), and not
    // through the callback.
    EXPECT_FALSE(client_->send_proto_request(c.request, c.host, c.port));
    EXPECT_EQ(client_->lastRefusal(), c.reason);
  }
  // The game server's HTTP endpoint is unknown until a login answer names it.
  EXPECT_FALSE(client_->sendGameServer(login(out)));
  EXPECT_EQ(client_->lastRefusal(), "IP错误");
  // Gives a request sent by mistake the time to arrive before the hits are counted.
  service_.waitAndPoll(50ms);
  EXPECT_EQ(out.calls, 0);
  EXPECT_EQ(server_->hits(), 0u);
}

TEST_F(HttpClientTest, TheLoginServerFallsBackToTheOtherBuildHost) {
  struct Case {
    const char* what;
    std::string primary, fallback, stored;
    std::size_t hits;  // attempts that reached the live server
    int code;
    std::vector<std::string> remembered;
  };
  // The stored host is tried first. If it is one of the two build hosts, the other one follows:
  // with the fallback stored and dead, the primary answers. A stored host that is neither has no
  // second try, so the last case fails although both build hosts are alive. Only a host that
  // answered is remembered.
  const Case cases[] = {
      {"stored primary fails, fallback answers", kDeadHost, "127.0.0.1", kDeadHost, 1, 200, {"127.0.0.1"}},
      {"nothing stored: primary first", kDeadHost, "127.0.0.1", "", 1, 200, {"127.0.0.1"}},
      {"stored fallback answers at once", kDeadHost, "127.0.0.1", "127.0.0.1", 1, 200, {"127.0.0.1"}},
      {"stored fallback fails, primary answers", "127.0.0.1", kDeadHost, kDeadHost, 1, 200, {"127.0.0.1"}},
      {"both build hosts fail", kDeadHost, kOtherDeadHost, "", 0, 0, {}},
      {"a stored host of its own is tried alone", "127.0.0.1", "127.0.0.1", kOtherDeadHost, 0, 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new server for each case starts the hit count at zero. Its port may differ, so the
    // endpoint is filled in again afterwards.
    server_ = std::make_unique<fakes::FakeHttpServer>(schemas_->schema());
    remembered_.clear();
    endpoints_.LoginHttpIp1 = c.primary;
    endpoints_.LoginHttpIp2 = c.fallback;
    endpoints_.LoginHttpIp = c.stored;
    endpoints_.LoginHttpPort = server_->port();
    Outcome out;
    ASSERT_TRUE(client_->sendLoginServer(login(out)));
    ASSERT_TRUE(peer_.until([&] { return out.calls > 0; }));
    // Polls once more after the first callback, so that a second one from the other attempt would
    // be counted.
    service_.waitAndPoll(20ms);
    EXPECT_EQ(out.calls, 1);
    EXPECT_EQ(out.code, c.code);
    EXPECT_EQ(server_->hits(), c.hits);
    EXPECT_EQ(remembered_, c.remembered);
    // After a success the host that answered becomes the one in use. After a failure the stored
    // host stays unchanged.
    const std::string inUse = c.remembered.empty() ? c.stored : c.remembered.back();
    EXPECT_EQ(endpoints_.LoginHttpIp, inUse);
  }
}

TEST_F(HttpClientTest, AnExchangeWithoutAnAnswerCompletesWithCodeZero) {
  struct Case {
    const char* what;
    std::function<void(fakes::FakeHttpServer&)> arrange;
    std::string reasonPart;
  };
  const Case cases[] = {
      {"a 500 answer", [](fakes::FakeHttpServer& s) { s.setStatus(500); }, "HTTP 500"},
      {"no answer in time", [](fakes::FakeHttpServer& s) { s.holdAnswers(); }, "timeout"},
      {"an answer that does not decode", [](fakes::FakeHttpServer& s) { s.setRawAnswer("\xFF\x09garbage"); },
       "undecodable"},
  };
  HttpClient::Options options;
  // Short, so that the case without an answer ends soon, and applied to a separate client to leave
  // the fixture's own options alone.
  options.timeout = 300ms;
  auto client = makeClient(options);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    server_ = std::make_unique<fakes::FakeHttpServer>(schemas_->schema());
    c.arrange(*server_);
    Outcome out;
    ASSERT_TRUE(client->send_proto_request(login(out), "127.0.0.1", server_->port()));
    ASSERT_TRUE(peer_.until([&] { return out.calls > 0; }));
    // Comes only after the callback, so the held request has truly ended by its timeout and not by
    // a late answer.
    server_->release();
    EXPECT_EQ(out.calls, 1);
    EXPECT_EQ(out.code, 0);
    // The answer is a map holding just code 0, so a callback can read the code in the same way as
    // after a real answer.
    EXPECT_EQ(out.answer, Value::map({{"code", 0}}));
    EXPECT_NE(out.failReason.find(c.reasonPart), std::string::npos) << out.failReason;
  }
}

// Joins the contents of all files in the folder, so the test does not depend on which log file a
// line went to.
std::string allLogText(const std::string& dir) {
  std::string text;
  for (const auto& e : std::filesystem::directory_iterator(dir)) {
    std::ifstream in(e.path(), std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    text += bytes.str();
  }
  return text;
}

TEST_F(HttpClientTest, TheUploadedImageAndTheSaltNeverReachTheLog) {
  // Without a log the checks for text that must be present would fail.
  if (log::kIsReleaseBuild) GTEST_SKIP() << "release builds write no log";
  testing::StoreEnvironment env;
  const std::string image = "IMAGE-BYTES-0123456789";
  endpoints_.UploadHttpIp = "127.0.0.1";
  endpoints_.UploadHttpPort = server_->port();
  endpoints_.LogHttpIp = "127.0.0.1";
  endpoints_.LogHttpPort = server_->port();
  Outcome a, b;
  ASSERT_TRUE(client_->sendUploadServer(std::make_shared<RequestBase>(Value::map({{"uid", 77}, {"image", image}}),
                                                                      recordInto(a), "resource_upload_review_image")));
  ASSERT_TRUE(client_->sendLogServer(
      std::make_shared<RequestEvent>(Value::map({{"uid", 77}, {"ver", "VISIBLE-VERSION"}}), recordInto(b))));
  // Both requests are under way together and may arrive in either order, which is why the upload
  // is picked out by name below.
  ASSERT_TRUE(peer_.until([&] { return a.calls == 1 && b.calls == 1; }));
  const auto seen = server_->seen();
  ASSERT_EQ(seen.size(), 2u);
  const auto& upload = seen[0].name == "resource_upload_review_image" ? seen[0] : seen[1];
  // The image did reach the server whole, so its absence from the log is not because it was never
  // sent.
  EXPECT_EQ(upload.fields["image"].str(), image);
  log::resetForTests();  // closes the files
  const std::string text = allLogText(env.dir.path());
  // These two finds show that the log was really written and read. On an empty text the two checks
  // after them would pass without proving anything.
  EXPECT_NE(text.find("resource_upload_review_image"), std::string::npos);
  EXPECT_NE(text.find("VISIBLE-VERSION"), std::string::npos) << "other requests' data is logged";
  EXPECT_EQ(text.find(image), std::string::npos);
  EXPECT_EQ(text.find(kSalt), std::string::npos);
}

}  // namespace
}  // namespace mj
