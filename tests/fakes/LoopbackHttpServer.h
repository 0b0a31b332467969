#pragma once
// A real HTTP server on 127.0.0.1 and an ephemeral port, run on its own thread, for tests of
// the HTTP client. It records every request it receives. Routes:
//   /echo    answers 200 with the request body; headers X-Method and X-Query say what came
//   /status/N answers status N with the body "status N"
//   /slow    answers only when release() is called (or after 20 s), for time-outs and cancels

#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace mj::fakes {

class LoopbackHttpServer {
 public:
  struct Seen {
    std::string method;
    std::string path;
    std::string body;
    std::multimap<std::string, std::string, httplib::detail::ci> headers;
    std::multimap<std::string, std::string> params;
  };

  LoopbackHttpServer() {
    // Each route records the request before it answers, so the test sees it once answered.
    server_.Post("/echo", [this](const httplib::Request& req, httplib::Response& res) {
      record(req);
      echo(req, res);
    });
    server_.Get("/echo", [this](const httplib::Request& req, httplib::Response& res) {
      record(req);
      echo(req, res);
    });
    server_.Get(R"(/status/(\d+))", [this](const httplib::Request& req, httplib::Response& res) {
      record(req);
      res.status = std::stoi(req.matches[1]);
      res.set_content("status " + std::string(req.matches[1]), "text/plain");
    });
    server_.Get("/slow", [this](const httplib::Request& req, httplib::Response& res) {
      record(req);
      std::unique_lock lock(mutex_);
      released_.wait_for(lock, std::chrono::seconds(20), [this] { return release_; });
      res.set_content("late", "text/plain");
    });
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    // The socket already listens; wait for the loop so stop() cannot race its start.
    for (int i = 0; i < 5000 && !server_.is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }

  ~LoopbackHttpServer() {
    release();
    server_.stop();
    if (thread_.joinable()) thread_.join();
  }

  LoopbackHttpServer(const LoopbackHttpServer&) = delete;
  LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

  int port() const { return port_; }
  std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

  void release() {
    std::lock_guard lock(mutex_);
    release_ = true;
    released_.notify_all();
  }

  std::vector<Seen> seen() const {
    std::lock_guard lock(mutex_);
    return seen_;
  }

 private:
  void record(const httplib::Request& req) {
    Seen s;
    s.method = req.method;
    s.path = req.path;
    s.body = req.body;
    for (const auto& h : req.headers) s.headers.insert(h);
    for (const auto& p : req.params) s.params.insert(p);
    std::lock_guard lock(mutex_);
    seen_.push_back(std::move(s));
  }

  static void echo(const httplib::Request& req, httplib::Response& res) {
    res.set_header("X-Method", req.method);
    std::string query;
    for (const auto& [k, v] : req.params) query += k + "=" + v + ";";
    res.set_header("X-Query", query);
    res.set_content(req.body, "application/octet-stream");
  }

  httplib::Server server_;
  std::thread thread_;
  int port_ = 0;
  mutable std::mutex mutex_;
  std::condition_variable released_;
  bool release_ = false;
  std::vector<Seen> seen_;
};

}  // namespace mj::fakes
