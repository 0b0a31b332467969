#pragma once
// The file operations of the state files, behind an interface so that a test or the fuzz target
// can serve bytes from memory and catch any write. The system implementation replaces a file
// through a temporary file renamed over it: a crash or a full disk in the middle of a write
// leaves the previous contents in place.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace mj {

class StateFileIo {
 public:
  virtual ~StateFileIo() = default;
  virtual bool exists(const std::string& path) = 0;
  // The whole contents, or nothing when the file cannot be read.
  virtual std::optional<std::string> readAll(const std::string& path) = 0;
  // Replaces the file with `bytes`, all or nothing; false when the old contents stay.
  virtual bool replaceAtomically(const std::string& path, std::string_view bytes) = 0;
  // Renames `from` to `to`, replacing `to`.
  virtual bool moveAside(const std::string& from, const std::string& to) = 0;
  // Whether a directory stands at `path` (where a file cannot replace it). Sources of bytes that
  // hold no directories keep this answer.
  virtual bool isDirectory(const std::string& /*path*/) { return false; }

  // The real file system, shared by every state file.
  static std::shared_ptr<StateFileIo> system();
};

}  // namespace mj
