/*
 * Mounts small tmpfs disks and read-only bind mounts over folders, fills such a disk until it
 * reports ENOSPC, and undoes it all again. The mounts live in the namespace that the calling
 * thread enters through privateNamespace(), so making, filling and releasing faults belong on one
 * thread. smallDisk() records the folder with its size, and fillDisk() accepts only folders
 * recorded there. makeReadOnly() records either a mount or the old permission bits, and release()
 * walks both records backwards.
 */
#include "support/DiskFaults.h"

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <system_error>

namespace mj::testing {
namespace fs = std::filesystem;

namespace {

// The mount namespace of this thread, once: 0 when made, else the errno of the failed step.
int privateNamespace() {
  // The first call on a thread settles the answer: a failed step is remembered too and not tried
  // again.
  static thread_local int result = [] {
    if (::unshare(CLONE_NEWNS) != 0) return errno;
    // Private from the root down: no mount made here propagates to the machine's namespace.
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return errno;
    return 0;
  }();
  return result;
}

bool writeAll(int fd, const char* data, std::size_t size, int& error) {
  while (size > 0) {
    const ssize_t n = ::write(fd, data, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      error = errno;
      return false;
    }
    // write() may take only part of the data, so the loop goes on from the first byte not yet
    // written.
    data += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

DiskFaults::DiskFaults() {
  if (const int error = privateNamespace(); error != 0) {
    whyNot_ = std::string("no mount namespace of its own: ") + std::strerror(error);
  }
}

bool DiskFaults::canMount() const { return privateNamespace() == 0; }

bool DiskFaults::smallDisk(const fs::path& folder, std::size_t bytes) {
  if (!canMount()) return false;
  const std::string options = "size=" + std::to_string(bytes) + ",mode=0755";
  if (::mount("tmpfs", folder.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, options.c_str()) != 0) {
    whyNot_ = std::string("tmpfs: ") + std::strerror(errno);
    return false;
  }
  mounts_.push_back(folder);
  smallDisks_.emplace_back(folder, bytes);
  return true;
}

bool DiskFaults::fillDisk(const fs::path& folder) {
  // Paths are compared as written, so the folder must be spelled as it was for smallDisk().
  const auto disk =
      std::find_if(smallDisks_.begin(), smallDisks_.end(), [&](const auto& d) { return d.first == folder; });
  if (disk == smallDisks_.end()) {
    whyNot_ = "not a small disk of this test: " + folder.string();
    return false;
  }
  // Never more than the disk holds, whatever the file system answers.
  std::size_t left = disk->second + 1;
  const fs::path filler = folder / "disk-filler";
  const int fd = ::open(filler.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  static const std::string chunk(64 * 1024, 'f');
  // Stays 0 unless a write fails, so running out of `left` first is not reported as a full disk.
  // The pieces run 65536, 8192, 1024, 128, 16 and 2 bytes; 2 / 8 is 0 and ends the loop.
  int error = 0;
  // Large pieces first, then ever smaller ones, until not one byte more fits.
  for (std::size_t piece = chunk.size(); piece > 0 && left > 0; piece /= 8) {
    while (left > 0 && writeAll(fd, chunk.data(), std::min(piece, left), error)) left -= std::min(piece, left);
    if (error != ENOSPC) break;
  }
  ::fsync(fd);
  ::close(fd);
  return error == ENOSPC;
}

bool DiskFaults::makeReadOnly(const fs::path& folder) {
  if (canMount()) {
    if (::mount(folder.c_str(), folder.c_str(), nullptr, MS_BIND, nullptr) != 0) {
      whyNot_ = std::string("bind: ") + std::strerror(errno);
      return false;
    }
    // Recorded before the remount, so release() takes the bind mount away even when the next step
    // fails.
    mounts_.push_back(folder);
    // Making a bind mount ignores MS_RDONLY; the flag takes effect only through this second call.
    if (::mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0) {
      whyNot_ = std::string("read-only remount: ") + std::strerror(errno);
      return false;
    }
    return true;
  }
  std::error_code ec;
  const fs::perms before = fs::status(folder, ec).permissions();
  if (ec) return false;
  fs::permissions(folder,
                  fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read | fs::perms::group_exec |
                      fs::perms::others_read | fs::perms::others_exec,
                  ec);
  if (ec) return false;
  modes_.emplace_back(folder, before);
  return true;
}

void DiskFaults::release() {
  // The newest mount on a folder lies on top, so a read-only bind over a small disk has to go
  // first. MNT_DETACH lets go of a folder that is still in use.
  for (auto it = mounts_.rbegin(); it != mounts_.rend(); ++it) ::umount2(it->c_str(), MNT_DETACH);
  mounts_.clear();
  smallDisks_.clear();
  // A folder made read-only twice has its original bits in the older entry; going backwards
  // applies that entry last.
  for (auto it = modes_.rbegin(); it != modes_.rend(); ++it) {
    std::error_code ec;
    fs::permissions(it->first, it->second, ec);
  }
  modes_.clear();
}

bool canWriteIn(const fs::path& folder) {
  const fs::path probe = folder / ".write-probe";
  const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  int error = 0;
  // Some file systems report a failed write only when it is synced, so the write alone proves too
  // little.
  const bool ok = writeAll(fd, "x", 1, error) && ::fsync(fd) == 0;
  ::close(fd);
  ::unlink(probe.c_str());
  return ok;
}

}  // namespace mj::testing
