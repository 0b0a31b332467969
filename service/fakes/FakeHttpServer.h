#pragma once
// A loopback message server for tests of the HTTP client (cpp-httplib on 127.0.0.1 and an
// ephemeral port, on its own thread). POST to any path: the body is decoded as one packed
// sproto request; the responder of its message name gives the answer, packed for the
// request's session. It records what came (path, sign, body, decoded message), and can be told
// to answer with another HTTP status or to hold answers back (time-outs). GET /file/<name>
// serves bytes set with setFile (image downloads); any other GET goes to the GET responder (the
// version and parameter services answer JSON there), 404 without one. A POST whose path the
// raw POST responder answers (the pay server's order query) gets that answer instead of a
// message; a POST without a body is read as no message at all. A body that is no readable
// message is refused and kept with its reason (`refused`).
//
// Network conditions (`setConditions`): every answer waits `latency` first, and each is lost with
// the chance `dropRate` (a generator seeded with `seed`): a lost answer is HTTP 503 without a
// body, which the client takes as a failed exchange.

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "platform/sproto/SprotoHost.h"
#include "platform/value/Value.h"

namespace mj::fakes {

class FakeHttpServer {
 public:
  struct Seen {
    std::string method;
    std::string path;
    std::string target;  // path and query as sent
    std::string sign;    // the `sign` query value
    std::string body;
    std::string name;  // the decoded message's name (empty when it did not decode)
    Value fields;
  };
  using Responder = std::function<Value(const Value& request)>;
  // The status and body of a GET of `path` with its query parameters.
  struct GetAnswer {
    int status = 200;
    std::string body;
  };
  using GetResponder = std::function<std::optional<GetAnswer>(const std::string& path,
                                                              const std::multimap<std::string, std::string>& query)>;

  // Listens on 127.0.0.1 at `port`, or an ephemeral port when 0.
  explicit FakeHttpServer(std::shared_ptr<const sproto::Schema> schema, int port = 0) : host_(schema) {
    // One request per connection, so stopping never waits for an idle kept-alive connection.
    server_.set_keep_alive_max_count(1);
    server_.Post(R"(/(.*))", [this](const httplib::Request& req, httplib::Response& res) { onPost(req, res); });
    server_.Get(R"(/(.*))", [this](const httplib::Request& req, httplib::Response& res) { onGet(req, res); });
    if (port > 0) {
      port_ = server_.bind_to_port("127.0.0.1", port) ? port : -1;
    } else {
      port_ = server_.bind_to_any_port("127.0.0.1");
    }
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    for (int i = 0; i < 5000 && !server_.is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~FakeHttpServer() { stop(); }
  // Ends the server (the destructor does too): no responder runs after it.
  void stop() {
    release();
    server_.stop();
    if (thread_.joinable()) thread_.join();
  }
  FakeHttpServer(const FakeHttpServer&) = delete;
  FakeHttpServer& operator=(const FakeHttpServer&) = delete;

  int port() const { return port_; }
  bool ok() const { return port_ > 0; }
  std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

  void respond(const std::string& name, Responder responder) {
    std::lock_guard lock(mutex_);
    responders_[name] = std::move(responder);
  }
  // Every later answer has this HTTP status (and no message) unless it is 200.
  void setStatus(int status) { status_ = status; }
  // Answers wait until release() (or 20 s).
  void holdAnswers() { hold_ = true; }
  void release() {
    std::lock_guard lock(mutex_);
    hold_ = false;
    released_.notify_all();
  }
  // The next answers are these bytes instead of an encoded message.
  void setRawAnswer(std::string bytes) {
    std::lock_guard lock(mutex_);
    rawAnswer_ = std::move(bytes);
  }
  void setGetResponder(GetResponder responder) {
    std::lock_guard lock(mutex_);
    getResponder_ = std::move(responder);
  }
  // Answers POSTs of the paths it knows with JSON (nothing: the path is a message path).
  void setRawPostResponder(GetResponder responder) {
    std::lock_guard lock(mutex_);
    rawPostResponder_ = std::move(responder);
  }
  void setConditions(std::chrono::milliseconds latency, double dropRate, std::uint64_t seed = 1) {
    std::lock_guard lock(mutex_);
    latency_ = latency;
    dropRate_ = dropRate;
    drops_.seed(seed);
  }
  int droppedAnswers() const { return dropped_.load(); }
  void setFile(const std::string& name, std::string bytes, int status = 200) {
    std::lock_guard lock(mutex_);
    files_[name] = {status, std::move(bytes)};
  }

  std::vector<Seen> seen() const {
    std::lock_guard lock(mutex_);
    return seen_;
  }
  std::size_t hits() const {
    std::lock_guard lock(mutex_);
    return seen_.size();
  }
  // Why each POST body that was no readable message was refused, in the order they came.
  std::vector<std::string> refused() const {
    std::lock_guard lock(mutex_);
    return refused_;
  }

 private:
  // Waits the latency (outside the lock) and says whether the answer is lost.
  bool delayOrDrop() {
    std::chrono::milliseconds latency{0};
    bool drop = false;
    {
      std::lock_guard lock(mutex_);
      latency = latency_;
      drop = dropRate_ > 0 && std::uniform_real_distribution<double>(0.0, 1.0)(drops_) < dropRate_;
    }
    if (latency.count() > 0) std::this_thread::sleep_for(latency);
    if (drop) ++dropped_;
    return drop;
  }

  void onPost(const httplib::Request& req, httplib::Response& res) {
    if (delayOrDrop()) {
      res.status = 503;
      return;
    }
    std::unique_lock lock(mutex_);
    Seen s;
    s.method = req.method;
    s.path = req.path;
    s.target = req.target;
    s.sign = req.has_param("sign") ? req.get_param_value("sign") : std::string();
    s.body = req.body;
    // A POST without a body is no message (every message carries its header): the pay server's
    // order query names its order in the query alone.
    sproto::Message m;
    if (!req.body.empty()) m = host_.dispatch(req.body);
    if (m.kind == sproto::Message::Kind::Request) {
      s.name = m.name;
      s.fields = m.body;
    } else if (!req.body.empty()) {
      refused_.push_back(m.error);
    }
    seen_.push_back(s);
    released_.wait_for(lock, std::chrono::seconds(20), [this] { return !hold_; });
    if (m.kind != sproto::Message::Kind::Request && rawPostResponder_) {
      if (std::optional<GetAnswer> raw = rawPostResponder_(req.path, req.params)) {
        res.status = raw->status;
        res.set_content(raw->body, "application/json");
        return;
      }
    }
    if (status_ != 200) {
      res.status = status_;
      res.set_content("failure", "text/plain");
      return;
    }
    if (rawAnswer_) {
      res.set_content(*rawAnswer_, "application/octet-stream");
      return;
    }
    Value answer = Value::map({{"code", 200}});
    if (auto it = responders_.find(m.name); it != responders_.end()) answer = it->second(m.body);
    std::string packed;
    if (m.kind == sproto::Message::Kind::Request && m.session) host_.response(m.name, *m.session, answer, packed);
    res.set_content(packed, "application/octet-stream");
  }

  void onGet(const httplib::Request& req, httplib::Response& res) {
    if (delayOrDrop()) {
      res.status = 503;
      return;
    }
    std::lock_guard lock(mutex_);
    Seen s;
    s.method = req.method;
    s.path = req.path;
    s.target = req.target;
    seen_.push_back(s);
    const std::string filePrefix = "/file/";
    if (req.path.rfind(filePrefix, 0) != 0) {
      std::optional<GetAnswer> answer;
      if (getResponder_) answer = getResponder_(req.path, req.params);
      if (!answer) {
        res.status = 404;
        return;
      }
      res.status = answer->status;
      res.set_content(answer->body, "application/json");
      return;
    }
    auto it = files_.find(req.path.substr(filePrefix.size()));
    if (it == files_.end()) {
      res.status = 404;
      return;
    }
    res.status = it->second.first;
    res.set_content(it->second.second, "application/octet-stream");
  }

  httplib::Server server_;
  std::thread thread_;
  int port_ = 0;
  mutable std::mutex mutex_;
  std::condition_variable released_;
  sproto::Host host_;
  std::map<std::string, Responder> responders_;
  GetResponder getResponder_;
  GetResponder rawPostResponder_;
  std::chrono::milliseconds latency_{0};
  double dropRate_ = 0.0;
  std::mt19937_64 drops_{1};
  std::atomic<int> dropped_{0};
  std::map<std::string, std::pair<int, std::string>> files_;
  std::optional<std::string> rawAnswer_;
  std::atomic<int> status_{200};
  bool hold_ = false;
  std::vector<Seen> seen_;
  std::vector<std::string> refused_;
};

// Answers the client's three ways in (register, login, device login) as the account `uid`, whose
// game server listens on `gamePort` and whose HTTP services are this server.
inline void answerLoginsAs(FakeHttpServer& login, std::int64_t uid, int gamePort,
                           std::int64_t registerTime = 1700000000 - 86400 * 3) {
  const std::string id = std::to_string(uid);
  const Value answer = Value::map({{"code", 200},
                                   {"uid", uid},
                                   {"password", "pw-" + id},
                                   {"token", "tok-" + id},
                                   {"ip", "127.0.0.1"},
                                   {"port", static_cast<std::int64_t>(gamePort)},
                                   {"http", static_cast<std::int64_t>(login.port())},
                                   {"registerTime", registerTime},
                                   {"isGuest", false}});
  for (const char* name : {"usr_register", "usr_login", "usr_login_udid"}) {
    login.respond(name, [answer](const Value&) { return answer; });
  }
}

}  // namespace mj::fakes
