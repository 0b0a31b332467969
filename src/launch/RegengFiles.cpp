/*
 * Reads, writes and checks whole files for the downloads, reporting failure through the return
 * value. matches builds on readWholeFile, so a checked file is held in memory in full while it is
 * hashed.
 */
#include "launch/RegengFiles.h"

#include <fstream>
#include <sstream>
#include <system_error>

#include "launch/LaunchConfig.h"
#include "platform/crypto/Md5.h"

namespace fs = std::filesystem;

namespace mj::regeng {

std::optional<std::string> readWholeFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream buf;
  buf << in.rdbuf();
  // An empty file sets failbit on buf, not badbit on in, so it gives an empty string and not
  // nullopt.
  if (in.bad()) return std::nullopt;
  return std::move(buf).str();
}

bool writeReplacing(const fs::path& target, std::string_view bytes) {
  std::error_code ec;
  fs::create_directories(target.parent_path(), ec);
  fs::path part = target;
  part += std::string(kRegengPartSuffix);
  {
    // The inner block closes the stream before the rename below.
    std::ofstream out(part, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.flush();
    if (!out) {
      out.close();
      fs::remove(part, ec);
      return false;
    }
  }
  fs::rename(part, target, ec);
  if (ec) {
    fs::remove(part, ec);
    return false;
  }
  return true;
}

bool matches(const fs::path& path, const RegengFileEntry& entry) {
  std::error_code ec;
  if (!fs::is_regular_file(fs::symlink_status(path, ec))) return false;
  // Comparing sizes first spares reading and hashing a file of the wrong length.
  const auto size = fs::file_size(path, ec);
  if (ec || static_cast<std::int64_t>(size) != entry.size) return false;
  const std::optional<std::string> bytes = readWholeFile(path);
  return bytes && md5Hex(*bytes) == entry.md5;
}

}  // namespace mj::regeng
