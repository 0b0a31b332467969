#pragma once
// A stand-in for the online-parameter service on 127.0.0.1 and an ephemeral port: answers
// GET /client_parameter with the status and body the test sets, and records each request's
// query and headers.

#include <httplib.h>

#include <chrono>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace mj::testing {

class FakeParamServer {
 public:
  struct Seen {
    std::multimap<std::string, std::string> params;
    std::multimap<std::string, std::string, httplib::detail::ci> headers;
  };

  FakeParamServer() {
    server_.Get("/client_parameter", [this](const httplib::Request& req, httplib::Response& res) {
      std::lock_guard lock(mutex_);
      Seen s;
      for (const auto& p : req.params) s.params.insert(p);
      for (const auto& h : req.headers) s.headers.insert(h);
      seen_.push_back(std::move(s));
      res.status = status_;
      res.set_content(body_, "application/json");
    });
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    for (int i = 0; i < 5000 && !server_.is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~FakeParamServer() {
    server_.stop();
    if (thread_.joinable()) thread_.join();
  }
  FakeParamServer(const FakeParamServer&) = delete;
  FakeParamServer& operator=(const FakeParamServer&) = delete;

  // "host:port", the form of the parameter endpoint.
  std::string hostPort() const { return "127.0.0.1:" + std::to_string(port_); }
  void answer(int status, std::string body) {
    std::lock_guard lock(mutex_);
    status_ = status;
    body_ = std::move(body);
  }
  std::vector<Seen> seen() const {
    std::lock_guard lock(mutex_);
    return seen_;
  }

 private:
  httplib::Server server_;
  std::thread thread_;
  int port_ = 0;
  mutable std::mutex mutex_;
  int status_ = 200;
  std::string body_;
  std::vector<Seen> seen_;
};

}  // namespace mj::testing
