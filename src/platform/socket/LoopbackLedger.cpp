/*
 * Shares per-connection byte counts between a server process and its clients through a
 * memory-mapped file of fixed slots. The writer creates the file, finds or claims a slot by client
 * port, and updates it under a sequence counter; the reader maps the same file read-only and
 * repeats its copy until the counter shows that no update overlapped it. No lock is shared, so
 * this works only with a single writer per file. If set-up fails on either side, `slots_` stays
 * null and the calls do nothing or return nothing.
 */
#include "platform/socket/LoopbackLedger.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <string>
#include <system_error>

namespace mj {

// A slot is free while its port is 0. `sequence` is odd while the writer changes the slot.
struct LoopbackLedgerWriter::Slot {
  std::uint64_t sequence = 0;
  std::uint64_t clientPort = 0;
  std::uint64_t handled = 0;
  std::uint64_t written = 0;
  std::uint64_t holding = 0;
  std::uint64_t spare[3] = {};
};

namespace {

using Slot = LoopbackLedgerWriter::Slot;
// More connections than one test's server ever holds at once.
constexpr std::size_t kSlots = 256;
// 256 slots of 64 bytes make 16384 bytes. Writer and reader must agree on this layout, since the
// file carries no description of it.
constexpr std::size_t kFileSize = kSlots * sizeof(Slot);
static_assert(sizeof(Slot) == 64);

std::atomic_ref<std::uint64_t> field(std::uint64_t& f) { return std::atomic_ref<std::uint64_t>(f); }
// The cast is there because atomic_ref is given a non-const type; only a load follows, which
// matters as the reader's mapping cannot be written.
std::uint64_t load(const std::uint64_t& f) {
  return std::atomic_ref<std::uint64_t>(const_cast<std::uint64_t&>(f)).load(std::memory_order_relaxed);
}

std::filesystem::path fileOf(const std::filesystem::path& folder, std::uint16_t port) {
  return folder / (std::to_string(port) + ".ledger");
}

}  // namespace

std::filesystem::path LoopbackLedgerWriter::folderOf(long pid) {
  std::error_code ec;
  std::filesystem::path temp = std::filesystem::temp_directory_path(ec);
  if (ec) temp = "/tmp";
  return temp / ("mj-loopback-" + std::to_string(pid));
}

LoopbackLedgerWriter::LoopbackLedgerWriter(std::uint16_t serverPort) {
  const std::filesystem::path folder = folderOf(static_cast<long>(::getpid()));
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec) return;
  path_ = fileOf(folder, serverPort);
  // Made whole under another name first, so a reader never maps a file shorter than the slots.
  const std::filesystem::path making = path_.string() + ".new";
  const int fd = ::open(making.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return;
  void* map = MAP_FAILED;
  // Growing the empty file fills it with zeros, so every slot starts free with an even sequence.
  if (::ftruncate(fd, static_cast<off_t>(kFileSize)) == 0)
    map = ::mmap(nullptr, kFileSize, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
  ::close(fd);
  if (map == MAP_FAILED || ::rename(making.c_str(), path_.c_str()) != 0) {
    if (map != MAP_FAILED) ::munmap(map, kFileSize);
    ::unlink(making.c_str());
    return;
  }
  slots_ = static_cast<Slot*>(map);
}

LoopbackLedgerWriter::~LoopbackLedgerWriter() {
  // Without a mapping this object did not put a file in place, so there is nothing of its own to
  // remove.
  if (!slots_) return;
  ::munmap(slots_, kFileSize);
  ::unlink(path_.c_str());
  // The folder goes with the process's last server (another one's file keeps it).
  ::rmdir(path_.parent_path().c_str());
}

LoopbackLedgerWriter::Slot* LoopbackLedgerWriter::slotOf(std::uint16_t clientPort, bool create) {
  if (!slots_ || clientPort == 0) return nullptr;
  Slot* free = nullptr;
  for (std::size_t i = 0; i < kSlots; ++i) {
    const std::uint64_t port = load(slots_[i].clientPort);
    if (port == clientPort) return &slots_[i];
    // The search goes on after a free slot, because the port may sit further along: with slots 0
    // and 5000, asking for 5000 must return the second, or the port would be listed twice.
    if (port == 0 && !free) free = &slots_[i];
  }
  return create ? free : nullptr;
}

void LoopbackLedgerWriter::publish(std::uint16_t clientPort, const LoopbackLedgerEntry& entry) {
  Slot* slot = slotOf(clientPort, true);
  // With all slots taken, a new connection goes unpublished and read() finds nothing for it.
  if (!slot) return;
  auto sequence = field(slot->sequence);
  const std::uint64_t s = sequence.load(std::memory_order_relaxed);
  // Odd from here until the last store: a sequence of 4 becomes 5, then 6. The fence keeps the
  // field stores from being seen ahead of the odd value, and the final release store makes them
  // visible with the even one.
  sequence.store(s + 1, std::memory_order_relaxed);
  std::atomic_thread_fence(std::memory_order_release);
  field(slot->clientPort).store(clientPort, std::memory_order_relaxed);
  field(slot->handled).store(entry.handled, std::memory_order_relaxed);
  field(slot->written).store(entry.written, std::memory_order_relaxed);
  field(slot->holding).store(entry.holding ? 1 : 0, std::memory_order_relaxed);
  sequence.store(s + 2, std::memory_order_release);
}

void LoopbackLedgerWriter::forget(std::uint16_t clientPort) {
  Slot* slot = slotOf(clientPort, false);
  if (!slot) return;
  auto sequence = field(slot->sequence);
  const std::uint64_t s = sequence.load(std::memory_order_relaxed);
  sequence.store(s + 1, std::memory_order_relaxed);
  std::atomic_thread_fence(std::memory_order_release);
  // The sequence keeps counting instead of returning to 0, so a reader in the middle of its copy
  // notices the change.
  field(slot->clientPort).store(0, std::memory_order_relaxed);
  field(slot->handled).store(0, std::memory_order_relaxed);
  field(slot->written).store(0, std::memory_order_relaxed);
  field(slot->holding).store(0, std::memory_order_relaxed);
  sequence.store(s + 2, std::memory_order_release);
}

std::filesystem::path LoopbackLedgerReader::folderFromEnvironment() {
  const char* folder = std::getenv("MJ_LOOPBACK_LEDGER");
  return folder && *folder ? std::filesystem::path(folder) : std::filesystem::path();
}

LoopbackLedgerReader::LoopbackLedgerReader(const std::filesystem::path& folder, std::uint16_t serverPort) {
  if (folder.empty() || serverPort == 0) return;
  const int fd = ::open(fileOf(folder, serverPort).c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return;
  struct stat info {};
  void* map = MAP_FAILED;
  // Touching a mapped page beyond the end of the file raises SIGBUS, so a shorter file is not
  // mapped.
  if (::fstat(fd, &info) == 0 && static_cast<std::size_t>(info.st_size) >= kFileSize)
    map = ::mmap(nullptr, kFileSize, PROT_READ, MAP_SHARED, fd, 0);
  ::close(fd);
  if (map != MAP_FAILED) slots_ = static_cast<const Slot*>(map);
}

LoopbackLedgerReader::~LoopbackLedgerReader() {
  if (slots_) ::munmap(const_cast<Slot*>(slots_), kFileSize);
}

std::optional<LoopbackLedgerEntry> LoopbackLedgerReader::read(std::uint16_t clientPort) const {
  if (!slots_ || clientPort == 0) return std::nullopt;
  for (std::size_t i = 0; i < kSlots; ++i) {
    const Slot& slot = slots_[i];
    if (load(slot.clientPort) != clientPort) continue;
    // A copy taken while the writer was changing the slot is taken again.
    for (int attempt = 0; attempt < 1000; ++attempt) {
      const std::uint64_t before =
          std::atomic_ref<std::uint64_t>(const_cast<std::uint64_t&>(slot.sequence)).load(std::memory_order_acquire);
      if (before & 1) continue;
      const std::uint64_t port = load(slot.clientPort);
      LoopbackLedgerEntry entry{load(slot.handled), load(slot.written), load(slot.holding) != 0};
      std::atomic_thread_fence(std::memory_order_acquire);
      const std::uint64_t after = load(slot.sequence);
      if (before != after) continue;
      // The slot may have been freed or given to another connection since the search matched it,
      // so the port copied with the counts decides.
      if (port != clientPort) return std::nullopt;
      return entry;
    }
    // After 1000 disturbed attempts the caller gets nothing rather than mixed counts.
    return std::nullopt;
  }
  return std::nullopt;
}

}  // namespace mj
