#pragma once
// A bare client of the loopback game service for its own tests: the login server's messages over
// HTTP and the game socket's requests, answers and pushes, in the wire form the real client
// speaks (packed sproto, two-byte frames), without the real client's managers. Every wait is
// bounded in real time.

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/network/Framing.h"
#include "platform/sproto/SprotoHost.h"
#include "platform/value/Value.h"

namespace mj::fakes::testing {

class ServiceClient {
 public:
  struct Push {
    std::string name;
    Value body;
  };

  ServiceClient(std::shared_ptr<const sproto::Schema> schema, int httpPort, std::uint16_t gamePort)
      : schema_(std::move(schema)), httpPort_(httpPort), gamePort_(gamePort), http_(schema_), game_(schema_) {}
  ~ServiceClient() { disconnect(); }
  ServiceClient(const ServiceClient&) = delete;
  ServiceClient& operator=(const ServiceClient&) = delete;

  // One login-server message; absent when no answer could be read.
  Value post(const std::string& name, const Value& body) {
    std::string packed;
    if (!http_.request(name, body, ++session_, packed)) return Value();
    httplib::Client c("127.0.0.1", httpPort_);
    c.set_read_timeout(5, 0);
    auto res = c.Post("/pb?sign=x", packed, "application/octet-stream");
    if (!res || res->status != 200) return Value();
    sproto::Message m = http_.dispatch(res->body);
    return m.kind == sproto::Message::Kind::Response ? m.body : Value();
  }
  // A plain HTTP exchange (the parameter and pay services); the body, empty on failure.
  std::string getText(const std::string& target) {
    httplib::Client c("127.0.0.1", httpPort_);
    auto res = c.Get(target);
    return res && res->status == 200 ? res->body : std::string();
  }
  std::string postText(const std::string& target) {
    httplib::Client c("127.0.0.1", httpPort_);
    auto res = c.Post(target, "", "application/x-www-form-urlencoded");
    return res && res->status == 200 ? res->body : std::string();
  }

  bool connect() {
    disconnect();
    fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = htons(gamePort_);
    if (::connect(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
      disconnect();
      return false;
    }
    game_ = sproto::Host(schema_);
    in_.clear();
    return true;
  }
  void disconnect() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
  }
  bool connected() const { return fd_ >= 0; }

  // A request on the socket and its answer (pushes that come first are kept); absent on time-out.
  Value call(const std::string& name, const Value& body, std::chrono::milliseconds limit = std::chrono::seconds(5)) {
    const std::int64_t session = ++session_;
    if (!send(name, body, session)) return Value();
    const auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
      if (auto m = next(end)) {
        if (m->kind == sproto::Message::Kind::Response && m->session == session) return m->body;
      }
    }
    return Value();
  }
  void notice(const std::string& name, const Value& body) { send(name, body, std::nullopt); }
  // A request sent without waiting; its session, whose answer `drain` collects.
  std::int64_t sendRequest(const std::string& name, const Value& body) {
    const std::int64_t session = ++session_;
    return send(name, body, session) ? session : 0;
  }
  bool answered(std::int64_t session) const { return answered_.count(session) > 0; }

  // The first push of that name not yet taken, waiting for it up to `limit`.
  std::optional<Value> takePush(const std::string& name, std::chrono::milliseconds limit = std::chrono::seconds(3)) {
    const auto end = std::chrono::steady_clock::now() + limit;
    for (;;) {
      for (auto it = pushes_.begin(); it != pushes_.end(); ++it) {
        if (it->name == name) {
          Value body = it->body;
          pushes_.erase(it);
          return body;
        }
      }
      if (std::chrono::steady_clock::now() >= end || fd_ < 0) return std::nullopt;
      next(end);
    }
  }
  // Reads whatever arrives for `span` and keeps the pushes.
  void drain(std::chrono::milliseconds span) {
    const auto end = std::chrono::steady_clock::now() + span;
    while (std::chrono::steady_clock::now() < end) next(end);
  }
  const std::vector<Push>& pushes() const { return pushes_; }
  void clearPushes() { pushes_.clear(); }

  // Registers the device `udid` as a guest, enters the socket with the token and asks for the
  // profile: the login answer (absent fields on failure).
  Value loginAsGuest(const std::string& udid) {
    Value answer = post("usr_register", Value::map({{"udid", udid}, {"channel", 999}}));
    if (answer["code"].asInt() != 200 && answer["code"].asInt() != 2003) return answer;
    enter(answer);
    return answer;
  }
  // The socket entry of a login answer, then the own profile: the profile's answer.
  Value enter(const Value& loginAnswer) {
    uid_ = loginAnswer["uid"].asInt();
    if (!connect()) return Value();
    const Value entry = call("usr_auth_token", Value::map({{"uid", uid_}, {"token", loginAnswer["token"]}}));
    if (entry["code"].asInt() != 200) return entry;
    profile_ = call("user_self_info", Value::map({{"uid", uid_}}));
    return profile_;
  }
  std::int64_t uid() const { return uid_; }
  // One hand at a table the client deals itself (a weak table of room `room` in hall `hall`),
  // settled with the own gold moved by `delta` and the win status `winStatus` (1 won, -1 lost,
  // 0 drawn): whether the service took both the seating and the settlement.
  bool playWeakHand(std::int64_t hall, std::int64_t room, std::int64_t delta, int winStatus) {
    if (call("seat_enter_new", Value::map({{"uid", uid_}, {"hall", hall}, {"room", room}}))["code"].asInt() != 200)
      return false;
    const auto table = takePush("on_seat_start");
    if (!table) return false;
    std::int64_t dealtWith = 0;
    for (const Value& p : (*table)["players"].items()) {
      if (p["uid"].asInt() == uid_) dealtWith = p["gold"].asInt();
    }
    const Value row =
        Value::map({{"uid", uid_}, {"gold", dealtWith + delta}, {"deltaGold", delta}, {"winStatus", winStatus}});
    return call("seat_weak_settle",
                Value::map({{"gameId", (*table)["gameId"]}, {"roomId", room}, {"settles", Value::list({row})}}))["code"]
               .asInt() == 200;
  }
  // The own profile's answer of the last entry.
  const Value& profile() const { return profile_; }

 private:
  bool send(const std::string& name, const Value& body, std::optional<std::int64_t> session) {
    if (fd_ < 0) return false;
    std::string packed;
    if (!game_.request(name, body, session, packed)) return false;
    std::string framed;
    net::appendFrame(packed, framed);
    return ::send(fd_, framed.data(), framed.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(framed.size());
  }
  // The next message (a push is kept as well as returned), or nothing by `end`.
  std::optional<sproto::Message> next(std::chrono::steady_clock::time_point end) {
    for (;;) {
      const net::Frame frame = net::nextFrame(in_);
      if (frame.status == net::FrameStatus::Complete) {
        sproto::Message m = game_.dispatch(frame.body);
        in_.erase(0, frame.used);
        if (m.kind == sproto::Message::Kind::Request) pushes_.push_back(Push{m.name, m.body});
        if (m.kind == sproto::Message::Kind::Response && m.session) answered_.insert(*m.session);
        return m;
      }
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
      if (fd_ < 0 || left.count() <= 0) return std::nullopt;
      pollfd p{fd_, POLLIN, 0};
      if (::poll(&p, 1, static_cast<int>(left.count())) <= 0) return std::nullopt;
      char buf[65536];
      const ssize_t n = ::recv(fd_, buf, sizeof buf, 0);
      if (n <= 0) {
        disconnect();
        return std::nullopt;
      }
      in_.append(buf, static_cast<std::size_t>(n));
    }
  }

  std::shared_ptr<const sproto::Schema> schema_;
  int httpPort_ = 0;
  std::uint16_t gamePort_ = 0;
  sproto::Host http_;
  sproto::Host game_;
  int fd_ = -1;
  std::int64_t session_ = 0;
  std::int64_t uid_ = 0;
  Value profile_;
  std::string in_;
  std::vector<Push> pushes_;
  std::set<std::int64_t> answered_;
};

}  // namespace mj::fakes::testing
