#pragma once
// What a loopback server (one a test runs on this machine) has done with each of its
// connections, published in a small shared file so the client at the other end can tell that no
// answer is on its way without waiting for one.
//
// The server keeps one file per listening port in a folder of its process
// (`folderOf(getpid())`) and, after each round of reading, answering and writing, publishes per
// connection (named by the client's port) the bytes it has read and handled, the bytes it has
// written, and whether it holds anything back (an answer or push due later, bytes the kernel did
// not take yet). A client told the folder (`MJ_LOOPBACK_LEDGER`) compares those with its own
// counts: when the server has handled every byte sent, everything it wrote was read, and it holds
// nothing back, a request still unanswered stays unanswered for now.
//
// One writer per file (the server's own thread); readers in other processes take a consistent
// copy of a slot with a sequence counter.

#include <cstdint>
#include <filesystem>
#include <optional>

namespace mj {

struct LoopbackLedgerEntry {
  std::uint64_t handled = 0;  // bytes from the client read and handled
  std::uint64_t written = 0;  // bytes written to the client
  bool holding = false;       // something for the client is due later
};

// The server's side.
class LoopbackLedgerWriter {
 public:
  // The folder a process's servers keep their files in.
  static std::filesystem::path folderOf(long pid);

  // A fresh file for `serverPort` in this process's folder; publish() does nothing when it
  // could not be made.
  explicit LoopbackLedgerWriter(std::uint16_t serverPort);
  ~LoopbackLedgerWriter();
  LoopbackLedgerWriter(const LoopbackLedgerWriter&) = delete;
  LoopbackLedgerWriter& operator=(const LoopbackLedgerWriter&) = delete;

  bool ok() const { return slots_ != nullptr; }
  void publish(std::uint16_t clientPort, const LoopbackLedgerEntry& entry);
  // The connection ended: its slot is free again.
  void forget(std::uint16_t clientPort);

  struct Slot;

 private:
  Slot* slotOf(std::uint16_t clientPort, bool create);

  std::filesystem::path path_;
  Slot* slots_ = nullptr;
};

// The client's side: the file of the server at `serverPort`, when the environment names a folder
// and the server keeps one there.
class LoopbackLedgerReader {
 public:
  // The folder from MJ_LOOPBACK_LEDGER (empty when unset).
  static std::filesystem::path folderFromEnvironment();

  LoopbackLedgerReader(const std::filesystem::path& folder, std::uint16_t serverPort);
  ~LoopbackLedgerReader();
  LoopbackLedgerReader(const LoopbackLedgerReader&) = delete;
  LoopbackLedgerReader& operator=(const LoopbackLedgerReader&) = delete;

  bool ok() const { return slots_ != nullptr; }
  // The connection's entry, or nothing when the server has not published one.
  std::optional<LoopbackLedgerEntry> read(std::uint16_t clientPort) const;

 private:
  const LoopbackLedgerWriter::Slot* slots_ = nullptr;
};

}  // namespace mj
