#pragma once
// Faults that make a folder's writes fail for real, as a device does to a client running on it:
// a full disk (ENOSPC) and a read-only folder (EROFS, or EACCES for a process that is not root).
//
//   testing::DiskFaults faults;  // before the client starts: it must share the mounts made
//   DriverSession client(args, [&](const std::filesystem::path& writable) {
//     ASSERT_TRUE(faults.smallDisk(writable, 8 << 20));  // the folder on a disk of its own
//   });
//   ...
//   ASSERT_TRUE(faults.fillDisk(client.writableFolder()));  // from now on every write fails
//   ASSERT_FALSE(testing::canWriteIn(client.writableFolder()));
//   ...
//   client.quit();
//   faults.release();  // before the session removes its folder
//
// Root ignores permission bits, and the machines of this project run tests as root: so a folder
// is made read-only by a read-only bind mount of itself, and a small disk is a tmpfs of its own.
// Both are mounted in a mount namespace of this test process's calling thread (made private
// first, so that nothing reaches the machine's mounts; ctest runs each case in a process of its
// own), which DiskFaults enters when it is made: a client started afterwards from the same
// thread shares it and sees a fault the moment it is made. Where mounting is not allowed a small disk cannot be had,
// and a read-only folder falls back to its permission bits, which hold for a process that is not root.

#include <cstddef>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace mj::testing {

class DiskFaults {
 public:
  DiskFaults();
  ~DiskFaults() { release(); }
  DiskFaults(const DiskFaults&) = delete;
  DiskFaults& operator=(const DiskFaults&) = delete;

  // Whether this thread may mount in its namespace of its own; the reason when it may not.
  bool canMount() const;
  const std::string& whyNot() const { return whyNot_; }
  // Mounts a file system of `bytes` (a tmpfs) on `folder`, which must exist and is best empty.
  bool smallDisk(const std::filesystem::path& folder, std::size_t bytes);
  // Fills a small disk this object mounted on `folder` with one file ("disk-filler" in it) until
  // a write fails for want of space; true when it did. Any other folder is refused: never the
  // machine's own disk.
  bool fillDisk(const std::filesystem::path& folder);
  // Makes `folder` refuse every new write: a read-only bind mount of itself where mounting is
  // allowed, else its permission bits.
  bool makeReadOnly(const std::filesystem::path& folder);
  // Lifts every fault made (the mounts, the permission bits), newest first.
  void release();

 private:
  std::vector<std::filesystem::path> mounts_;
  // The small disks mounted, with their sizes.
  std::vector<std::pair<std::filesystem::path, std::size_t>> smallDisks_;
  std::vector<std::pair<std::filesystem::path, std::filesystem::perms>> modes_;
  std::string whyNot_;
};

// Whether a new file holding a byte can be written and synced in `folder` now (the file is
// removed again).
bool canWriteIn(const std::filesystem::path& folder);

}  // namespace mj::testing
