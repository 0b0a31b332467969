/*
 * Keeps the app's single schemas object, HTTP client and socket client in one shared state and
 * makes whichever is missing on first use. Start-up goes through the same path, then adds the
 * timer that polls the HTTP service; without that timer, HTTP completions wait for someone else to
 * poll.
 */
#include "app/network/Network.h"

#include <algorithm>
#include <cctype>

#include "app/configs/BuildConfig.h"
#include "app/network/NetDelay.h"
#include "app/network/SocketRequestTimes.h"
#include "app/utils/Log.h"
#include "engine/Director.h"
#include "platform/http/HttpService.h"

namespace mj {
namespace {

struct NetworkState {
  std::shared_ptr<MessageSchemas> schemas;
  std::shared_ptr<HttpClient> http;
  std::shared_ptr<SocketClient> socket;
  eng::TimerId httpPoll = eng::kInvalidTimer;
  bool initialized = false;
};

NetworkState& state() {
  static NetworkState s;
  return s;
}

// Each member is made only when null, so repeated calls are cheap. The schemas come first because
// both clients share that one object, and a message added later reaches both.
void makeClients() {
  NetworkState& s = state();
  if (!s.schemas) s.schemas = MessageSchemas::loadShipped();
  if (!s.http) s.http = HttpClient::create(s.schemas, HttpService::shared());
  if (!s.socket) {
    s.socket = SocketClient::create(s.schemas, eng::Director::instance().scheduler());
    if constexpr (!kIsRelease) {
      s.socket->setAnswerTimer(recordSocketRequestTime);
      s.socket->setAnswerDelay(storedNetDelay);
    }
  }
}

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    // toupper is undefined for negative char values, hence the casts.
    if (std::toupper(static_cast<unsigned char>(a[i])) != std::toupper(static_cast<unsigned char>(b[i]))) return false;
  }
  return true;
}

}  // namespace

HttpClient& gHttpClient() {
  makeClients();
  return *state().http;
}

SocketClient& gSocketClient() {
  makeClients();
  return *state().socket;
}

namespace network {

void init() {
  NetworkState& s = state();
  // Registered before the clients are made, so that log lines from their creation are covered too.
  log::addSecret(deploymentSettings().httpSignSalt);
  makeClients();
  eng::Scheduler& scheduler = eng::Director::instance().scheduler();
  // A second init adds no second poll, but a timer the scheduler has dropped is scheduled again.
  if (s.httpPoll == eng::kInvalidTimer || !scheduler.isScheduled(s.httpPoll)) {
    s.httpPoll = scheduler.schedule([](float) { HttpService::shared().poll(); }, 0.0);
  }
  s.initialized = true;
  print_app("network client ready: %d message schemas",
            s.schemas->schema() ? static_cast<int>(s.schemas->schema()->protocols().size()) : 0);
}

bool isInitialized() { return state().initialized; }

void settle(std::chrono::milliseconds limit) {
  // Both waits share one deadline: with a limit of 100 ms, an HTTP wait of 70 ms leaves the socket
  // about 30. Once the time is used up, left() gives 0, not a negative wait.
  const auto deadline = std::chrono::steady_clock::now() + limit;
  auto left = [&] {
    return std::max(std::chrono::milliseconds(0),
                    std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()));
  };
  HttpService::shared().settle(left());
  // The socket's clients exist once something connected; nothing is made here.
  if (state().socket) state().socket->settle(left());
}

const std::shared_ptr<MessageSchemas>& schemas() {
  makeClients();
  return state().schemas;
}

std::shared_ptr<HttpRequest> createHTTPRequest(std::function<void(HttpRequest& request)> handler, std::string url,
                                               std::string_view method) {
  HttpMethod m = HttpMethod::Get;
  // "post" and "POST" both match, while "PUT" falls through to the null return, which callers must
  // check before setting headers.
  if (equalsIgnoringCase(method, "POST")) {
    m = HttpMethod::Post;
  } else if (!equalsIgnoringCase(method, "GET")) {
    print_http("createHTTPRequest: method %s refused", method);
    return nullptr;
  }
  auto request = HttpRequest::create(m, std::move(url));
  if (handler) request->setOnComplete(std::move(handler));
  return request;
}

}  // namespace network
}  // namespace mj
