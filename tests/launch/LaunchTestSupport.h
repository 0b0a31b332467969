#pragma once
// Shared pieces of the launcher's tests: a loopback version and parameter service, a resource
// fixture that builds real zlib manifests, and a pump that moves HTTP answers along.

#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "launch/LaunchRegengUpdater.h"
#include "platform/crypto/Md5.h"
#include "platform/http/HttpService.h"
#include "platform/zlib/ZlibInflate.h"
#include "support/PeerWait.h"
#include "support/ScopedTempFolder.h"

namespace mj::launchtest {

namespace fs = std::filesystem;

// GET /version_update and /client_parameter answer what the test set; every request is kept.
class LaunchServiceServer {
 public:
  struct Seen {
    std::string path;
    std::multimap<std::string, std::string> params;
  };

  LaunchServiceServer() {
    server_.set_keep_alive_max_count(1);
    server_.Get("/version_update",
                [this](const httplib::Request& req, httplib::Response& res) { answer(req, res, version_); });
    server_.Get("/client_parameter",
                [this](const httplib::Request& req, httplib::Response& res) { answer(req, res, params_); });
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    for (int i = 0; i < 5000 && !server_.is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~LaunchServiceServer() {
    release();
    server_.stop();
    if (thread_.joinable()) thread_.join();
  }
  LaunchServiceServer(const LaunchServiceServer&) = delete;
  LaunchServiceServer& operator=(const LaunchServiceServer&) = delete;

  std::string host() const { return "127.0.0.1:" + std::to_string(port_); }
  void setVersionAnswer(std::string body, int status = 200) {
    std::lock_guard lock(mutex_);
    version_ = {status, std::move(body)};
  }
  void setParamAnswer(std::string body, int status = 200) {
    std::lock_guard lock(mutex_);
    params_ = {status, std::move(body)};
  }
  // Answers wait until release() (or 20 s).
  void holdAnswers() {
    std::lock_guard lock(mutex_);
    hold_ = true;
  }
  void release() {
    std::lock_guard lock(mutex_);
    hold_ = false;
    released_.notify_all();
  }
  std::vector<Seen> seen() const {
    std::lock_guard lock(mutex_);
    return seen_;
  }

 private:
  void answer(const httplib::Request& req, httplib::Response& res, const std::pair<int, std::string>& what) {
    std::unique_lock lock(mutex_);
    seen_.push_back({req.path, {req.params.begin(), req.params.end()}});
    released_.wait_for(lock, std::chrono::seconds(20), [this] { return !hold_; });
    res.status = what.first;
    res.set_content(what.second, "application/json");
  }

  httplib::Server server_;
  std::thread thread_;
  int port_ = 0;
  mutable std::mutex mutex_;
  std::condition_variable released_;
  std::pair<int, std::string> version_{200, R"({"code":200,"params":{}})"};
  std::pair<int, std::string> params_{200, R"({"code":201})"};
  bool hold_ = false;
  std::vector<Seen> seen_;
};

// A poll of the shared HTTP service, which waits up to 5 ms for an answer: the launch stage's
// requests go through it.
inline void pollSharedHttp() { HttpService::shared().waitAndPoll(std::chrono::milliseconds(5)); }
inline const testing::PeerLoop kSharedHttpPolls{pollSharedHttp, std::chrono::milliseconds(10000)};

inline std::string readFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

inline void writeFile(const fs::path& p, const std::string& bytes) {
  fs::create_directories(p.parent_path());
  std::ofstream(p, std::ios::binary | std::ios::trunc) << bytes;
}

// One resource version: file names and contents, and the manifest that lists them.
struct ResourceSet {
  std::string appVersion;
  std::int64_t resVersion = 0;
  std::vector<std::pair<std::string, std::string>> files;

  RegengManifest manifest() const {
    RegengManifest m;
    m.appVersion = appVersion;
    m.resVersion = resVersion;
    for (const auto& [name, bytes] : files) {
      m.files.push_back({name, md5Hex(bytes), static_cast<std::int64_t>(bytes.size())});
      m.totalSize += static_cast<std::int64_t>(bytes.size());
    }
    return m;
  }
  std::string flist() const { return zlibDeflate(regengManifestJson(manifest())); }
};

// A folder below the system's temporary folder, removed afterwards.
class TempFolder : public mj::testing::ScopedTempFolder {
 public:
  explicit TempFolder(const std::string& tag) : ScopedTempFolder("mj-launch", tag) {}
};

}  // namespace mj::launchtest
