/*
 * Checks the list of files an update consists of and does the disk work for the folder that holds
 * them. A compressed manifest is inflated, parsed and checked entry by entry into a
 * RegengManifest; writeRecord saves that content as the folder's JSON record, and readRecord
 * brings it back through parseRegengInfo. The same name rule guards both ways in, because names
 * are later joined to folder paths. The functions share no state, and file writes go through a
 * temporary file that is renamed over the target.
 */
#include "app/utils/RegengFiles.h"

#include <fstream>
#include <set>
#include <sstream>
#include <system_error>

#include "app/configs/BuildConfig.h"
#include "platform/crypto/Md5.h"
#include "platform/value/Value.h"
#include "platform/zlib/ZlibInflate.h"

namespace fs = std::filesystem;

namespace mj {
namespace {

// Upper-case digits are refused because matches compares the digest as text with the result of
// md5Hex.
bool isLowerHex(std::string_view s) {
  if (s.size() != 32) return false;
  for (char c : s) {
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  }
  return true;
}

}  // namespace

// Writes the three top-level keys and the three keys per file that parseRegengInfo requires; a
// renamed key here makes stored records unreadable.
std::string formatRegengInfo(const RegengInfo& info) {
  Value files = Value::list();
  for (const RegengFileEntry& f : info.files) {
    files.push(Value::map({{"name", f.name}, {"md5", f.md5}, {"size", f.size}}));
  }
  return Value::map({{"appVersion", info.appVersion}, {"resVersion", info.resVersion}, {"files", std::move(files)}})
      .toJson();
}

// All or nothing: one bad entry discards the whole record, so a caller never works with a partial
// file list.
std::optional<RegengInfo> parseRegengInfo(std::string_view text) {
  std::optional<Value> v = Value::parseJson(text);
  if (!v || !v->isMap()) return std::nullopt;
  const Value& app = (*v)["appVersion"];
  const Value& res = (*v)["resVersion"];
  const Value& files = (*v)["files"];
  if (!app.isString() || !res.isInt() || !files.isList()) return std::nullopt;
  RegengInfo info;
  info.appVersion = app.str();
  info.resVersion = res.asInt();
  for (const Value& f : files.items()) {
    const Value& name = f["name"];
    const Value& md5 = f["md5"];
    const Value& size = f["size"];
    if (!name.isString() || !isSafeRegengName(name.str()) || !md5.isString() || !isLowerHex(md5.str()) ||
        !size.isInt() || size.asInt() < 0) {
      return std::nullopt;
    }
    info.files.push_back({name.str(), md5.str(), size.asInt()});
  }
  return info;
}

// Decides on the text alone, without touching the disk. Names are relative and use '/' as the
// separator, so "a/b.png" passes while "/a", "a//b", "a/" and "a/../b" do not.
bool isSafeRegengName(std::string_view name) {
  if (name.empty() || name.size() > kRegengMaxNameLength || name.front() == '/') return false;
  // The bytes are read as unsigned so that those of multi-byte UTF-8 characters, 0x80 and above,
  // do not turn negative and fall under the control character test.
  for (unsigned char c : name) {
    if (c < 0x20 || c == 0x7f || c == '\\' || c == ':') return false;
  }
  std::size_t start = 0;
  while (true) {
    const std::size_t slash = name.find('/', start);
    const std::string_view segment =
        name.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
    // An empty segment comes from a doubled or trailing slash, and ".." would lead out of the
    // folder.
    if (segment.empty() || segment == "." || segment == "..") return false;
    // A download's temporary names must never collide with a listed file.
    if (segment.ends_with(kRegengPartSuffix)) return false;
    if (slash == std::string_view::npos) break;
    start = slash + 1;
  }
  // The folder's own records are never files of an update.
  return name != kRegengInfoFileName && name != kRegengTargetFileName;
}

// Stops at the first problem with its text in error; ok and the manifest are set only after the
// last check.
ManifestParseResult parseRegengManifest(std::string_view compressed) {
  ManifestParseResult out;
  if (compressed.size() > kManifestCompressedLimit) {
    out.error = "manifest too large";
    return out;
  }
  // The compressed limit alone does not bound memory, since a small input can expand enormously,
  // so the inflater gets its own limit.
  InflateResult inflated = zlibInflate(compressed, kManifestInflateLimit, ZlibFormat::Zlib);
  if (!inflated.ok) {
    out.error = "manifest does not inflate: " + inflated.error;
    return out;
  }
  std::optional<Value> v = Value::parseJson(inflated.data);
  if (!v || !v->isMap()) {
    out.error = "manifest is not a JSON object";
    return out;
  }
  const Value& app = (*v)["appVersion"];
  const Value& res = (*v)["resVersion"];
  const Value& files = (*v)["files"];
  if (!app.isString() || !res.isInt() || !files.isList()) {
    out.error = "manifest lacks appVersion, resVersion or files";
    return out;
  }
  if (files.size() > kManifestMaxFiles) {
    out.error = "manifest lists too many files";
    return out;
  }
  RegengManifest m;
  m.appVersion = app.str();
  m.resVersion = res.asInt();
  // std::less<> lets the folder check below look up a string_view without building a string for
  // each prefix.
  std::set<std::string, std::less<>> names;
  for (const Value& f : files.items()) {
    const Value& name = f["name"];
    const Value& md5 = f["md5"];
    const Value& size = f["size"];
    if (!name.isString() || !isSafeRegengName(name.str())) {
      out.error = "manifest names an unsafe file: " + (name.isString() ? name.str() : std::string("(not a text)"));
      return out;
    }
    if (!md5.isString() || !isLowerHex(md5.str())) {
      out.error = "manifest digest of " + name.str() + " is not an MD5 digest";
      return out;
    }
    if (!size.isInt() || size.asInt() < 0 || size.asInt() > kRegengMaxFileSize) {
      out.error = "manifest size of " + name.str() + " is out of bounds";
      return out;
    }
    if (!names.insert(name.str()).second) {
      out.error = "manifest lists " + name.str() + " twice";
      return out;
    }
    m.totalSize += size.asInt();
    // Tested after every addition, so the sum never passes the limit by more than one file's size.
    if (m.totalSize > kRegengMaxTotalSize) {
      out.error = "manifest total size is out of bounds";
      return out;
    }
    m.files.push_back({name.str(), md5.str(), size.asInt()});
  }
  // A name that is also the folder of another name cannot be written.
  for (const std::string& n : names) {
    for (std::size_t slash = n.find('/'); slash != std::string::npos; slash = n.find('/', slash + 1)) {
      if (names.count(std::string_view(n).substr(0, slash))) {
        out.error = "manifest lists " + n + " below the file " + n.substr(0, slash);
        return out;
      }
    }
  }
  out.ok = true;
  out.manifest = std::move(m);
  return out;
}

std::string regengManifestJson(const RegengManifest& manifest) {
  RegengInfo info{manifest.appVersion, manifest.resVersion, manifest.files};
  return formatRegengInfo(info);
}

// Each segment is encoded on its own and the slashes are put back unchanged, so they remain path
// separators. Nothing is inserted after baseUrl, which therefore has to end in '/' itself: "x/res"
// with "a" gives "x/resa".
std::string regengFileUrl(std::string_view baseUrl, std::string_view relativeName) {
  std::string url(baseUrl);
  std::size_t start = 0;
  while (start <= relativeName.size()) {
    const std::size_t slash = relativeName.find('/', start);
    const std::string_view segment =
        relativeName.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
    url += percentEncode(segment);
    if (slash == std::string_view::npos) break;
    url += '/';
    start = slash + 1;
  }
  return url;
}

}  // namespace mj

namespace mj::regeng {

// An empty file gives an empty text, not nullopt: inserting nothing sets the fail bit of buf,
// while only the state of in is tested.
std::optional<std::string> readWholeFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream buf;
  buf << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return std::move(buf).str();
}

// The bytes go to a neighbour of the target first, so a failed write leaves the old target as it
// was. Being in the same folder, the temporary file can be renamed without a copy between file
// systems.
bool writeReplacing(const fs::path& target, std::string_view bytes) {
  std::error_code ec;
  // The error is not examined here; if the folder cannot be made, opening the file below fails and
  // returns false.
  fs::create_directories(target.parent_path(), ec);
  fs::path part = target;
  part += std::string(kRegengPartSuffix);
  {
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

bool hasEntrySize(const fs::path& path, const RegengFileEntry& entry) {
  std::error_code ec;
  // symlink_status does not follow links, so a symbolic link never counts as the listed file, even
  // when what it points to has the right size.
  if (!fs::is_regular_file(fs::symlink_status(path, ec))) return false;
  const auto size = fs::file_size(path, ec);
  return !ec && static_cast<std::int64_t>(size) == entry.size;
}

// The size comparison comes first because it spares reading and hashing a file that cannot match.
bool matches(const fs::path& path, const RegengFileEntry& entry) {
  if (!hasEntrySize(path, entry)) return false;
  const std::optional<std::string> bytes = readWholeFile(path);
  return bytes && md5Hex(*bytes) == entry.md5;
}

// A missing record and a malformed one both give nullopt, so callers cannot tell them apart.
std::optional<RegengInfo> readRecord(const fs::path& folder) {
  const std::optional<std::string> text = readWholeFile(folder / std::string(kRegengInfoFileName));
  if (!text) return std::nullopt;
  return parseRegengInfo(*text);
}

bool writeRecord(const fs::path& folder, const RegengManifest& manifest) {
  const RegengInfo info{manifest.appVersion, manifest.resVersion, manifest.files};
  return writeReplacing(folder / std::string(kRegengInfoFileName), formatRegengInfo(info));
}

// Deletes everything below the folder that is neither listed nor in alsoKept, except directories,
// which stay even when emptied. Failed removals are passed over.
void removeStrayFiles(const fs::path& folder, const std::vector<RegengFileEntry>& files,
                      const std::vector<std::string_view>& alsoKept) {
  // The walk yields paths that begin with folder exactly as given, so the kept paths are built
  // from the same value; a differently spelled folder would make listed files look stray.
  std::set<fs::path> keep;
  for (const RegengFileEntry& f : files) keep.insert(folder / f.name);
  for (std::string_view name : alsoKept) keep.insert(folder / std::string(name));
  std::error_code ec;
  // Collected first: removing while the walk is under way would disturb it.
  std::vector<fs::path> stray;
  // A folder that cannot be opened sets ec and the loop does not start. An error during the walk
  // ends it, and the files collected so far are still removed.
  for (auto it = fs::recursive_directory_iterator(folder, ec); !ec && it != fs::recursive_directory_iterator();
       it.increment(ec)) {
    if (!it->is_directory(ec) && !keep.count(it->path())) stray.push_back(it->path());
  }
  for (const fs::path& p : stray) fs::remove(p, ec);
}

// A folder that does not exist is no error for remove_all, so the returned code is then empty.
std::error_code removeFolder(const fs::path& folder) {
  std::error_code ec;
  fs::remove_all(folder, ec);
  return ec;
}

}  // namespace mj::regeng
