#pragma once
// The format and the file steps shared by every verified download into the writable area (the
// launch stage's resource update and the activity templates' downloads): the manifest and the
// folder's record with their checks and bounds, the names a download may write, whole-file
// reads, writes that replace their target in one rename, and the check of a file against its
// manifest entry. They lie in the core, below both of their users.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace mj {

// The record of an installed (or completely downloaded) resource version, written last.
inline constexpr std::string_view kRegengInfoFileName = "RegengInfo.txt";
// The download's own record of what it is downloading (so a resumed download knows its target).
inline constexpr std::string_view kRegengTargetFileName = "RegengTarget.txt";
// A file being downloaded is written under its name followed by this, then renamed.
inline constexpr std::string_view kRegengPartSuffix = ".part";

// Bounds on what the resource server may send.
inline constexpr std::size_t kManifestCompressedLimit = 4u * 1024u * 1024u;
inline constexpr std::size_t kManifestInflateLimit = 16u * 1024u * 1024u;
inline constexpr std::size_t kManifestMaxFiles = 20000;
inline constexpr std::int64_t kRegengMaxFileSize = 64ll * 1024 * 1024;
inline constexpr std::int64_t kRegengMaxTotalSize = 512ll * 1024 * 1024;
inline constexpr std::size_t kRegengMaxNameLength = 240;

struct RegengFileEntry {
  std::string name;  // relative to the hot-update folder
  std::string md5;   // 32 lower-case hexadecimal digits
  std::int64_t size = 0;
  bool operator==(const RegengFileEntry&) const = default;
};

struct RegengInfo {
  std::string appVersion;
  std::int64_t resVersion = 0;
  std::vector<RegengFileEntry> files;
};

// The record of a downloaded folder (kRegengInfoFileName, written last): {"appVersion": text,
// "resVersion": number, "files": [{name, md5, size}]}. Its text, and its reading (nothing for a
// text that is not a valid record).
std::string formatRegengInfo(const RegengInfo& info);
std::optional<RegengInfo> parseRegengInfo(std::string_view text);

// True when `name` is a plain relative path that stays inside its folder: no empty, "." or ".."
// segment, no leading "/", no "\\", no control character, not one of the folder's own records.
bool isSafeRegengName(std::string_view name);

struct RegengManifest {
  std::string appVersion;
  std::int64_t resVersion = 0;
  std::vector<RegengFileEntry> files;
  std::int64_t totalSize = 0;
};

struct ManifestParseResult {
  bool ok = false;
  RegengManifest manifest;
  std::string error;
};

// Inflates and checks a manifest: one zlib stream (inflated with a size bound) of the JSON list
// {"appVersion", "resVersion", "files": [{"name", "md5", "size"}]}. It is outside input: a name
// isSafeRegengName refuses, a digest that is not 32 lower-case hexadecimal digits, a size out of
// bounds, a duplicate, a name below another listed file or a stream that does not inflate is
// refused with the reason.
ManifestParseResult parseRegengManifest(std::string_view compressed);
// The manifest's JSON text (tests and tools build manifests with it).
std::string regengManifestJson(const RegengManifest& manifest);

// The URL of a manifest name below a base, each path segment percent-encoded.
std::string regengFileUrl(std::string_view baseUrl, std::string_view relativeName);

}  // namespace mj

namespace mj::regeng {

std::optional<std::string> readWholeFile(const std::filesystem::path& path);

// Written beside the target (with the ".part" suffix) and renamed over it, so the target is
// whole or absent; false, with nothing left behind, when any step fails.
bool writeReplacing(const std::filesystem::path& target, std::string_view bytes);

// A copy of `entry` at `path` as far as its size tells: a regular file (not a link) of the
// entry's size. The cheap check, for a folder whose files were verified when they were written.
bool hasEntrySize(const std::filesystem::path& path, const RegengFileEntry& entry);
// A verified copy of `entry` at `path`: hasEntrySize, and the entry's MD5.
bool matches(const std::filesystem::path& path, const RegengFileEntry& entry);

// The folder's record (kRegengInfoFileName); nothing when it is missing or not a valid record.
std::optional<RegengInfo> readRecord(const std::filesystem::path& folder);
// Writes the folder's record of `manifest`, replacing the old one whole; false when it cannot.
bool writeRecord(const std::filesystem::path& folder, const RegengManifest& manifest);
// Removes every file below `folder` but the manifest's files and the named `alsoKept` ones
// (relative to the folder), so nothing unverified stays beside a record.
void removeStrayFiles(const std::filesystem::path& folder, const std::vector<RegengFileEntry>& files,
                      const std::vector<std::string_view>& alsoKept);
// Removes `folder` and all below it; the error, when one was left.
std::error_code removeFolder(const std::filesystem::path& folder);

}  // namespace mj::regeng
