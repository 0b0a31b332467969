/*
 * Reads and replaces state files through POSIX calls, behind the one shared object that system()
 * hands out. A replacement is written in full to a neighbouring temporary file, synced, closed and
 * only then renamed over the target. Failures come back as false or nothing, with no exception or
 * log line from here.
 */
#include "app/utils/StateFileIo.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace mj {
namespace {

// A write may take fewer bytes than asked: of 10000, a first call taking 4096 leaves 5904 for the
// next round. A signal's interruption is retried.
bool writeAll(int fd, std::string_view bytes) {
  const char* p = bytes.data();
  std::size_t left = bytes.size();
  while (left > 0) {
    const ssize_t n = ::write(fd, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    p += n;
    left -= static_cast<std::size_t>(n);
  }
  return true;
}

class SystemStateFileIo final : public StateFileIo {
 public:
  bool exists(const std::string& path) override {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
  }

  std::optional<std::string> readAll(const std::string& path) override {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    std::string out;
    char buf[16384];
    for (;;) {
      const ssize_t n = ::read(fd, buf, sizeof buf);
      if (n < 0) {
        if (errno == EINTR) continue;
        ::close(fd);
        // What was read so far is dropped, so a caller never mistakes part of a file for the
        // whole.
        return std::nullopt;
      }
      if (n == 0) break;
      out.append(buf, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return out;
  }

  bool replaceAtomically(const std::string& path, std::string_view bytes) override {
    const std::string temp = path + ".tmp";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    // The data must be on the disk before the rename makes it the file, or a power cut could
    // leave an empty file where the old state was.
    bool ok = writeAll(fd, bytes) && ::fsync(fd) == 0;
    // close comes first in the expression so that the descriptor is released even after a failed
    // write.
    ok = ::close(fd) == 0 && ok;
    if (ok) ok = ::rename(temp.c_str(), path.c_str()) == 0;
    if (!ok) ::unlink(temp.c_str());
    return ok;
  }

  bool moveAside(const std::string& from, const std::string& to) override {
    return ::rename(from.c_str(), to.c_str()) == 0;
  }

  bool isDirectory(const std::string& path) override {
    struct stat st {};
    // lstat does not follow links, so a link to a directory answers false; exists() uses stat and
    // does follow them.
    return ::lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
  }
};

}  // namespace

std::shared_ptr<StateFileIo> StateFileIo::system() {
  static const std::shared_ptr<StateFileIo> io = std::make_shared<SystemStateFileIo>();
  return io;
}

}  // namespace mj
