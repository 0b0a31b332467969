#include "support/SharedRunFolder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>

#include "support/ForkedTests.h"

namespace mj::testing {
namespace fs = std::filesystem;

namespace {

// Written last into a folder whose making finished.
constexpr const char* kDoneMark = ".made";
constexpr const char* kSharedPrefix = "mj-shared-";

std::string readFile(const fs::path& file) {
  std::ifstream in(file);
  std::stringstream all;
  all << in.rdbuf();
  return all.str();
}

// The process's start time in clock ticks since boot (field 22 of /proc/PID/stat), or nothing.
std::optional<std::string> startTimeOf(pid_t pid) {
  const std::string stat = readFile("/proc/" + std::to_string(pid) + "/stat");
  // The command name (field 2) is in parentheses and may itself hold spaces and parentheses.
  const auto close = stat.rfind(')');
  if (close == std::string::npos) return std::nullopt;
  std::istringstream fields(stat.substr(close + 1));
  std::string field;
  for (int index = 3; index <= 22; ++index) {
    if (!(fields >> field)) return std::nullopt;
  }
  return field;
}

// Holds an exclusive lock on a file for its life.
class FileLock {
 public:
  explicit FileLock(const fs::path& file) : fd_(::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644)) {
    if (fd_ >= 0) {
      while (::flock(fd_, LOCK_EX) != 0 && errno == EINTR) {}
    }
  }
  ~FileLock() {
    if (fd_ >= 0) ::close(fd_);
  }
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;

 private:
  int fd_ = -1;
};

// Removes the shared folders (and their lock files) of `tag` whose ctest run ended.
void removeEndedRuns(const std::string& tag) {
  const std::string prefix = kSharedPrefix + tag + "-";
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(fs::temp_directory_path(), error)) {
    std::string name = entry.path().filename().string();
    if (name.rfind(prefix, 0) != 0) continue;
    std::string key = name.substr(prefix.size());
    if (key.size() > 5 && key.compare(key.size() - 5, 5, ".lock") == 0) key.resize(key.size() - 5);
    if (!ctestRunIsLive(key)) fs::remove_all(entry.path(), error);
  }
}

}  // namespace

bool makeFolderOnce(const fs::path& folder, const MakeInto& make) {
  fs::path lockFile = folder;
  lockFile += ".lock";
  const FileLock lock(lockFile);
  if (fs::exists(folder / kDoneMark)) return false;
  fs::remove_all(folder);
  fs::create_directories(folder);
  make(folder);
  std::ofstream(folder / kDoneMark) << "made\n";
  return true;
}

std::optional<std::string> ctestRunKeyOf(pid_t pid) {
  std::string name = readFile("/proc/" + std::to_string(pid) + "/comm");
  while (!name.empty() && name.back() == '\n') name.pop_back();
  if (name != "ctest") return std::nullopt;
  const auto start = startTimeOf(pid);
  if (!start) return std::nullopt;
  return std::to_string(pid) + "-" + *start;
}

bool ctestRunIsLive(const std::string& key) {
  const auto dash = key.find('-');
  if (dash == std::string::npos || dash == 0) return false;
  pid_t pid = 0;
  for (std::size_t i = 0; i < dash; ++i) {
    if (key[i] < '0' || key[i] > '9') return false;
    pid = pid * 10 + (key[i] - '0');
  }
  return ctestRunKeyOf(pid) == key;
}

std::optional<std::string> ctestRunOfThisProcess() {
  // A case forked by the serving process (ForkedTests.h) has that process for its parent; the
  // launcher ctest started names the run.
  if (const char* named = std::getenv(kCtestRunVariable); named && ctestRunIsLive(named)) return std::string(named);
  return ctestRunKeyOf(::getppid());
}

fs::path sharedRunFolder(const std::string& tag, const MakeInto& make) {
  const auto run = ctestRunOfThisProcess();
  if (!run) {
    const fs::path own = fs::temp_directory_path() / ("mj-" + tag + "-" + std::to_string(::getpid()));
    fs::remove_all(own);
    fs::create_directories(own);
    make(own);
    return own;
  }
  const fs::path shared = fs::temp_directory_path() / (kSharedPrefix + tag + "-" + *run);
  if (makeFolderOnce(shared, make)) removeEndedRuns(tag);
  return shared;
}

}  // namespace mj::testing
