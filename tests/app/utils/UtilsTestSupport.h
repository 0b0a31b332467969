#pragma once
// Shared fixtures of the stores, clock and logging tests: a temporary user-data folder, a
// manual delay scheduler, a fixed device clock and a temporary time zone.

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/utils/DelayScheduler.h"
#include "app/utils/Log.h"
#include "app/utils/RZTime.h"
#include "app/utils/StateFileIo.h"
#include "app/utils/StoreLossNotice.h"
#include "app/utils/StoreRoster.h"
#include "app/utils/Stores.h"
#include "app/utils/UserDataPath.h"

namespace mj::testing {

class TempDir {
 public:
  TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "mjutils-XXXXXX").string();
    path_ = ::mkdtemp(pattern.data()) ? pattern : std::string();
  }
  ~TempDir() {
    std::error_code ec;
    if (!path_.empty()) std::filesystem::remove_all(path_, ec);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::string& path() const { return path_; }
  std::string file(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

inline std::optional<std::string> readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream buf;
  buf << in.rdbuf();
  return buf.str();
}

inline void writeFile(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

// A scheduler whose time moves only when the test advances it.
class ManualScheduler final : public DelayScheduler {
 public:
  TaskId scheduleOnce(double delaySeconds, std::function<void()> task) override {
    const TaskId id = ++lastId_;
    tasks_.emplace(id, Task{now_ + delaySeconds, std::move(task)});
    return id;
  }
  void cancel(TaskId id) override { tasks_.erase(id); }

  // Runs every task due up to now + seconds, in order of their moment.
  void advance(double seconds) {
    const double until = now_ + seconds + 1e-9;
    for (;;) {
      auto next = tasks_.end();
      for (auto it = tasks_.begin(); it != tasks_.end(); ++it) {
        if (it->second.at <= until && (next == tasks_.end() || it->second.at < next->second.at)) next = it;
      }
      if (next == tasks_.end()) break;
      now_ = std::max(now_, next->second.at);
      auto fn = std::move(next->second.fn);
      tasks_.erase(next);
      fn();
    }
    now_ = until;
  }
  std::size_t pending() const { return tasks_.size(); }

 private:
  struct Task {
    double at = 0;
    std::function<void()> fn;
  };
  std::map<TaskId, Task> tasks_;
  TaskId lastId_ = 0;
  double now_ = 0;
};

// The real file system, counting replacements of the state files (`writes`) and of their last
// good copies (`backupWrites`) apart; a test can make the next writes of either fail.
class CountingIo final : public StateFileIo {
 public:
  bool exists(const std::string& p) override { return real_->exists(p); }
  std::optional<std::string> readAll(const std::string& p) override { return real_->readAll(p); }
  bool replaceAtomically(const std::string& p, std::string_view bytes) override {
    const bool backup = p.ends_with(".bak");
    ++(backup ? backupWrites : writes);
    if (backup ? failBackupWrites : failWrites) return false;
    return real_->replaceAtomically(p, bytes);
  }
  bool moveAside(const std::string& from, const std::string& to) override { return real_->moveAside(from, to); }

  int writes = 0;
  int backupWrites = 0;
  bool failWrites = false;
  bool failBackupWrites = false;

 private:
  std::shared_ptr<StateFileIo> real_ = StateFileIo::system();
};

// Sets TZ for the scope of a test and restores the previous zone afterwards.
class ScopedTimeZone {
 public:
  explicit ScopedTimeZone(const char* zone) {
    if (const char* old = std::getenv("TZ")) previous_ = old;
    ::setenv("TZ", zone, 1);
    ::tzset();
  }
  ~ScopedTimeZone() {
    if (previous_) ::setenv("TZ", previous_->c_str(), 1);
    else ::unsetenv("TZ");
    ::tzset();
  }

 private:
  std::optional<std::string> previous_;
};

// Everything the stores need, bound for one test and unbound afterwards: a temporary user-data
// folder, a manual scheduler and a device clock the test sets.
class StoreEnvironment {
 public:
  StoreEnvironment() {
    setUserDataSavePath(dir.path());
    setDelayScheduler(scheduler);
    RZTime::resetForTests();
    RZTime::setDeviceClock([this] { return deviceNow; });
    log::resetForTests();
    StoreLossNotice::instance().reset();
    StoreRoster::instance().reset();
  }
  ~StoreEnvironment() {
    bindStores(nullptr, nullptr);
    setDelayScheduler(nullptr);
    RZTime::setDeviceClock(nullptr);
    RZTime::resetForTests();
    log::resetForTests();
    StoreLossNotice::instance().reset();
    StoreRoster::instance().reset();
    setUserDataSavePath("");
  }
  StoreEnvironment(const StoreEnvironment&) = delete;
  StoreEnvironment& operator=(const StoreEnvironment&) = delete;

  TempDir dir;
  std::shared_ptr<ManualScheduler> scheduler = std::make_shared<ManualScheduler>();
  std::int64_t deviceNow = 1700000000;
};

}  // namespace mj::testing
