/*
 * Drives real HTTP requests against a loopback fake and checks what the caller and the fake each
 * saw. A request is configured first, then sent, and then moves on only while the test polls the
 * service, which is also where its completion runs. The fixture's helper does the sending and
 * waiting for the plain cases; tests about aborting, nested sends, service lifetime or late
 * setters poll by hand, because they look at the states in between.
 */
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>

#include "fakes/LoopbackHttpServer.h"
#include "platform/http/HttpService.h"

namespace mj {
namespace {

using namespace std::chrono_literals;

// Polls like the frame loop until `done` holds; generous bound, no timing asserted.
template <typename Done>
bool pollUntil(HttpService& service, Done done, std::chrono::seconds limit = 20s) {
  // The steady clock does not jump when the system time is set, so the limit stays a real span of
  // waiting.
  const auto end = std::chrono::steady_clock::now() + limit;
  // The condition is tested before the clock and before polling: if it already holds, the service
  // is not polled at all, and a success in the last round still counts after the limit has passed.
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) return false;
    service.waitAndPoll(10ms);
  }
  return true;
}

// A port nothing listens on: bound once to get it, then closed.
int closedPort() {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  // Zeroing the address leaves the port at 0, which asks the kernel to pick a free one;
  // getsockname then tells which it was, in network byte order, hence the ntohs at the end.
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
  socklen_t len = sizeof a;
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
  ::close(fd);
  return ntohs(a.sin_port);
}

// GoogleTest builds a new fixture for each test, so the fake's record of requests and the
// service's pending count start fresh every time.
class Http : public ::testing::Test {
 protected:
  // Loopback tests must not go through a proxy the machine may have configured.
  void SetUp() override { setenv("no_proxy", "127.0.0.1,localhost,::1,.invalid", 1); }

  // Sends through the fixture's service and returns once the completion has run. It installs its
  // own completion callback, so a test that needs a different one has to send and poll itself.
  std::shared_ptr<HttpRequest> sendAndWait(std::shared_ptr<HttpRequest> request) {
    int calls = 0;
    request->setOnComplete([&](HttpRequest& r) {
      ++calls;
      EXPECT_EQ(&r, request.get());
      EXPECT_EQ(r.readyState(), HttpRequest::kDone) << "completion sees the finished request";
    });
    EXPECT_TRUE(service_.send(request));
    EXPECT_TRUE(pollUntil(service_, [&] { return calls > 0; })) << "request never completed";
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(service_.pending(), 0u);
    return request;
  }

  // Declared before the service, so it is destroyed after it: the client side goes away first, and
  // the fake does not shut down with that client still there.
  fakes::LoopbackHttpServer server_;
  HttpService service_;
};

TEST_F(Http, GetSendsHeadersAndQueryAndReadsTheTextAnswer) {
  auto request = HttpRequest::create(HttpMethod::Get, server_.url("/echo?platform=desktop&channel=3"));
  request->setRequestHeader("Content-type", "Content-Type=application/x-www-form-urlencoded");
  request->setRequestHeader("X-Token", "first");
  request->setRequestHeader("x-token", "abc");  // same name: the later value wins
  sendAndWait(request);

  EXPECT_EQ(request->status(), 200);
  EXPECT_EQ(request->error(), HttpError::None);
  EXPECT_TRUE(request->succeeded());
  // Asked for in lower case here and as X-Method in the POST test: looking up a response header
  // ignores case.
  EXPECT_EQ(request->responseHeader("x-method"), "GET");
  // The echo names channel before platform although the URL has them the other way round, so this
  // compares parsed parameters and not the raw query.
  EXPECT_EQ(request->responseHeader("X-Query"), "channel=3;platform=desktop;");

  const auto seen = server_.seen();
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].method, "GET");
  EXPECT_EQ(seen[0].path, "/echo");
  ASSERT_EQ(seen[0].headers.count("X-Token"), 1u);
  EXPECT_EQ(seen[0].headers.find("X-Token")->second, "abc");
  EXPECT_EQ(seen[0].headers.find("Content-Type")->second, "Content-Type=application/x-www-form-urlencoded");
}

TEST_F(Http, PostSendsTheBodyAsIsAndReadsBinary) {
  std::string body = "sign";
  // The length of 4 is needed because the text begins with a zero byte; without it nothing would
  // be appended. With it the body is 4 + 4 + 5000 = 5008 bytes.
  body += std::string("\0\x01\xff\0", 4);
  body += std::string(5000, 'b');  // large enough that libcurl would otherwise ask to continue
  for (HttpResponseType type : {HttpResponseType::Binary, HttpResponseType::Text}) {
    auto request = HttpRequest::create(HttpMethod::Post, server_.url("/echo"));
    request->setRequestHeader("Content-Type", "application/octet-stream");
    request->setBody(body);
    request->setResponseType(type);
    sendAndWait(request);
    EXPECT_EQ(request->status(), 200);
    EXPECT_EQ(request->responseHeader("X-Method"), "POST");
    EXPECT_EQ(request->responseBytes(), body);
    // The raw bytes are filled for both response types, but the text only for Text, so a caller
    // that asked for Binary must read responseBytes().
    if (type == HttpResponseType::Binary) EXPECT_TRUE(request->responseText().empty());
    else EXPECT_EQ(request->responseText(), body);
  }
  const auto seen = server_.seen();
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0].method, "POST");
  EXPECT_EQ(seen[0].body, body);
  EXPECT_EQ(seen[0].headers.count("Expect"), 0u);
}

TEST_F(Http, AnErrorStatusCompletesWithItsBody) {
  auto request = sendAndWait(HttpRequest::create(HttpMethod::Get, server_.url("/status/500")));
  EXPECT_EQ(request->readyState(), HttpRequest::kDone);
  EXPECT_EQ(request->status(), 500);
  // An answer with an error status still counts as an answer: status and body are kept, unlike the
  // transport failures in the next test, which leave status 0 and no body.
  EXPECT_EQ(request->error(), HttpError::HttpStatus);
  EXPECT_EQ(request->errorText(), "HTTP status 500");
  EXPECT_EQ(request->responseText(), "status 500");
  EXPECT_FALSE(request->succeeded());
}

TEST_F(Http, FailuresCompleteWithStatusZero) {
  // Only the /slow row has a timeout to run into; the others pass 0 ms and must report their own
  // cause. The .invalid domain is reserved and does not resolve, and the fixture's no_proxy list
  // covers it so that no proxy answers in its place.
  const struct {
    std::string url;
    HttpError error;
    std::chrono::milliseconds timeout;
  } cases[] = {
      {server_.url("/slow"), HttpError::Timeout, 200ms},
      {"http://127.0.0.1:" + std::to_string(closedPort()) + "/", HttpError::ConnectFailed, 0ms},
      {"http://no-such-host.invalid/", HttpError::HostNotFound, 0ms},
      {"file:///etc/hostname", HttpError::Network, 0ms},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.url);
    auto request = HttpRequest::create(HttpMethod::Get, c.url);
    request->setTimeout(c.timeout);
    sendAndWait(request);
    EXPECT_EQ(request->readyState(), HttpRequest::kDone);
    EXPECT_EQ(request->status(), 0);
    EXPECT_EQ(request->error(), c.error) << httpErrorName(request->error()) << ": " << request->errorText();
    EXPECT_FALSE(request->errorText().empty());
    EXPECT_TRUE(request->responseBytes().empty());
  }
}

TEST_F(Http, AbortStopsTheRequestWithoutItsCompletion) {
  auto request = HttpRequest::create(HttpMethod::Get, server_.url("/slow"));
  bool called = false;
  request->setOnComplete([&](HttpRequest&) { called = true; });
  ASSERT_TRUE(service_.send(request));
  // A few polls get the transfer under way, so the abort hits a running request and not one that
  // was merely queued.
  for (int i = 0; i < 5; ++i) service_.waitAndPoll(5ms);
  request->abort();
  EXPECT_EQ(request->readyState(), HttpRequest::kDone);
  EXPECT_EQ(request->error(), HttpError::Cancelled);
  EXPECT_EQ(request->status(), 0);
  EXPECT_EQ(service_.pending(), 0u);
  // Lets the held answer go and polls again, so that a completion wrongly left behind by the abort
  // would have its chance to run.
  server_.release();
  for (int i = 0; i < 5; ++i) service_.waitAndPoll(5ms);
  EXPECT_FALSE(called);
  EXPECT_FALSE(service_.send(request)) << "a request is sent once";
}

TEST_F(Http, CompletionsRunInsidePollAndMaySendMore) {
  auto first = HttpRequest::create(HttpMethod::Get, server_.url("/echo?n=1"));
  // Kept outside the callback so the second request can still be read after both are done.
  std::shared_ptr<HttpRequest> second;
  int completed = 0;
  first->setOnComplete([&](HttpRequest&) {
    ++completed;
    second = HttpRequest::create(HttpMethod::Get, server_.url("/echo?n=2"));
    second->setOnComplete([&](HttpRequest&) { ++completed; });
    // Sending from inside a completion means the service takes on a new request in the middle of
    // its own poll, so that poll must cope with its set of requests growing.
    EXPECT_TRUE(service_.send(second));
  });
  ASSERT_TRUE(service_.send(first));
  // Nothing is called back before the frame loop polls, however long we wait.
  std::this_thread::sleep_for(50ms);
  EXPECT_EQ(completed, 0);
  EXPECT_EQ(first->readyState(), HttpRequest::kOpened);
  ASSERT_TRUE(pollUntil(service_, [&] { return completed == 2; }));
  EXPECT_EQ(second->responseHeader("X-Query"), "n=2;");
}

TEST_F(Http, HeadersWithLineBreaksAreNotSent) {
  auto request = HttpRequest::create(HttpMethod::Get, server_.url("/echo"));
  request->setRequestHeader("X-Evil", "a\r\nX-Injected: 1");
  request->setRequestHeader("X-Good", "ok");
  sendAndWait(request);
  const auto seen = server_.seen();
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].headers.count("X-Injected"), 0u);
  // The whole header is dropped, not cut at the line break, and the request still goes out with
  // its other headers.
  EXPECT_EQ(seen[0].headers.count("X-Evil"), 0u);
  EXPECT_EQ(seen[0].headers.count("X-Good"), 1u);
}

TEST_F(Http, AServiceGoingAwayCancelsWithoutCompletions) {
  bool called = false;
  std::shared_ptr<HttpRequest> request = HttpRequest::create(HttpMethod::Get, server_.url("/slow"));
  {
    HttpService shortLived;
    request->setOnComplete([&](HttpRequest&) { called = true; });
    ASSERT_TRUE(shortLived.send(request));
    shortLived.waitAndPoll(10ms);
  }
  // The service's destructor has run by now. The request outlives it through the test's own
  // pointer and ends as Cancelled without its callback.
  EXPECT_FALSE(called);
  EXPECT_EQ(request->error(), HttpError::Cancelled);
  request->abort();  // the service is gone; nothing to reach, nothing breaks
}

TEST_F(Http, SettersAfterSendChangeNothing) {
  auto request = HttpRequest::create(HttpMethod::Post, server_.url("/echo"));
  request->setBody("kept");
  request->setOnComplete([](HttpRequest&) {});
  ASSERT_TRUE(service_.send(request));
  request->setBody("changed");
  request->setRequestHeader("X-Late", "1");
  // Waits on the request's own state, since its completion callback does nothing here.
  ASSERT_TRUE(pollUntil(service_, [&] { return request->isDone(); }));
  EXPECT_EQ(request->responseBytes(), "kept");
  EXPECT_EQ(server_.seen().at(0).headers.count("X-Late"), 0u);
}

}  // namespace
}  // namespace mj

namespace mj {
namespace {

TEST_F(Http, SendWithoutAServiceUsesTheFrameLoopsService) {
  auto request = HttpRequest::create(HttpMethod::Get, server_.url("/echo?via=shared"));
  // The shared service outlives the fake; keep no idle connection for the fake to wait on.
  request->setRequestHeader("Connection", "close");
  bool done = false;
  request->setOnComplete([&](HttpRequest&) { done = true; });
  ASSERT_TRUE(request->send());
  EXPECT_EQ(service_.pending(), 0u);
  // Counts on the shared service being idle beforehand: a request left pending there by another
  // test would make this 2.
  EXPECT_EQ(HttpService::shared().pending(), 1u);
  // The shared service has to be polled here; polling the fixture's own would not move this
  // request.
  ASSERT_TRUE(pollUntil(HttpService::shared(), [&] { return done; }));
  EXPECT_EQ(request->responseHeader("X-Query"), "via=shared;");
  EXPECT_FALSE(request->send()) << "a request is sent once";
}

}  // namespace
}  // namespace mj
