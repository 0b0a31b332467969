/*
 * Turns messages and table values into log lines and appends them to two kinds of file that roll
 * over and are pruned. A line from print, dump or event goes through writeLine, which scrubs it,
 * passes it to the tap and gets a file from fileFor; fileFor closes a full file and calls
 * pruneOldFiles after opening a new one. A secret must be registered before a line that holds it
 * is written, as earlier lines are not revisited.
 */
#include "app/utils/Log.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <tuple>

#include "app/utils/RZTime.h"
#include "app/utils/StoreSettings.h"
#include "app/utils/UserDataPath.h"

namespace mj::log {
namespace {

std::vector<std::string>& secrets() {
  static std::vector<std::string> list = {std::string(store::kDataXXTEAKey), std::string(store::kDataSecretKey)};
  return list;
}

// Matches any part of the key in lower case, so "AccessToken" and "secret_id" both hide their
// values.
bool isSensitiveKey(std::string_view key) {
  std::string lower(key);
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  for (std::string_view word : {"password", "token", "secret"}) {
    if (lower.find(word) != std::string::npos) return true;
  }
  return false;
}

std::string quotedText(std::string_view text) {
  std::string q;
  q.reserve(text.size() + 2);
  q += '"';
  q += text;
  q += '"';
  return q;
}

std::string scalarText(const Value& v) { return v.isString() ? quotedText(v.str()) : v.toString(); }

// Calls itself for the children of a map or list, one level deeper. The redaction test comes
// first, so a table under a sensitive key is hidden whole.
void describe(std::vector<std::string>& out, const Value& value, const std::string& key, const std::string& indent,
              int depth, int nesting, std::size_t keyWidth, bool redacted) {
  const std::string pad(keyWidth > key.size() ? keyWidth - key.size() : 0, ' ');
  if (redacted) {
    out.push_back(indent + key + pad + " = *REDACTED*");
    return;
  }
  if (!value.isMap() && !value.isList()) {
    out.push_back(indent + key + pad + " = " + scalarText(value));
    return;
  }
  // Only tables are cut off: with nesting 3, levels 1 to 3 are opened and a table at level 4
  // becomes one line, while scalars at level 4 are still shown.
  if (depth > nesting) {
    out.push_back(indent + key + " = *MAX NESTING*");
    return;
  }
  out.push_back(indent + key + " = {");
  const std::string inner = indent + "    ";
  if (value.isMap()) {
    std::size_t width = 0;
    // The 2 is for the quotes quotedText adds, so the equals signs of scalar entries line up.
    for (const auto& [k, v] : value.entries()) width = std::max(width, k.size() + 2);
    for (const auto& [k, v] : value.entries()) {
      describe(out, v, quotedText(k), inner, depth + 1, nesting, width, isSensitiveKey(k));
    }
  } else {
    const auto& items = value.items();
    const std::size_t width = items.empty() ? 0 : std::to_string(items.size() - 1).size();
    for (std::size_t i = 0; i < items.size(); ++i) {
      describe(out, items[i], std::to_string(i), inner, depth + 1, nesting, width, false);
    }
  }
  out.push_back(indent + "}");
}

}  // namespace

std::string_view tag(Family family) {
  // The order must match the Family enumerators, which index this table.
  static constexpr std::string_view kTags[kFamilyCount] = {"APP", "INFO", "HTTP", "SOCKET", "MANAGER", "ST", "AI"};
  return kTags[static_cast<std::size_t>(family)];
}

Switches Switches::fromBuild() { return kIsReleaseBuild ? Switches{} : allOn(); }

Switches Switches::allOn() {
  Switches s;
  std::fill(std::begin(s.family), std::end(s.family), true);
  s.appLogFile = true;
  return s;
}

void addSecret(std::string secret) {
  if (!secret.empty()) secrets().push_back(std::move(secret));
}

std::string scrubbed(std::string_view text) {
  std::string out(text);
  for (const std::string& secret : secrets()) {
    // An empty secret would match at each position and the loop would never end, the text growing
    // by three characters a turn.
    if (secret.empty()) continue;
    // The search resumes behind the inserted stars, so a secret made of stars cannot match its own
    // replacement forever.
    for (std::size_t at = out.find(secret); at != std::string::npos; at = out.find(secret, at + 3)) {
      out.replace(at, secret.size(), "***");
    }
  }
  return out;
}

std::vector<std::string> dumpLines(const Value& value, std::string_view description, int nesting) {
  std::vector<std::string> lines;
  describe(lines, value, quotedText(description), "- ", 1, nesting, 0, false);
  for (std::string& line : lines) line = scrubbed(line);
  return lines;
}

namespace {
LineTap& lineTap() {
  static LineTap tap;
  return tap;
}
}  // namespace

void setLineTap(LineTap tap) { lineTap() = std::move(tap); }

void consoleError(std::string_view message) {
  if (lineTap()) lineTap()(scrubbed(message));
  const std::string line = scrubbed(message) + "\n";
  std::fwrite(line.data(), 1, line.size(), stderr);
}

// Formats the text only when the second has changed. A later call may overwrite what the returned
// reference shows, so callers copy it.
const std::string& Logger::timeText() {
  const std::int64_t now = RZTime::deviceTime();
  if (now != timeTextSecond_) {
    timeTextSecond_ = now;
    timeText_ = RZTime::GetTimeString("%H:%M:%S", now);
  }
  return timeText_;
}

Limits Limits::fromEnvironment() {
  Limits limits;
  // Yields 0, which leaves the default in place, for an unset, empty or zero variable and for
  // trailing characters as in "8x". strtoull accepts "-5" and wraps it to a huge number, hence the
  // minus test.
  const auto positive = [](const char* name) -> std::uint64_t {
    const char* text = std::getenv(name);
    if (!text || !*text) return 0;
    char* end = nullptr;
    const unsigned long long n = std::strtoull(text, &end, 10);
    return end && *end == '\0' && text[0] != '-' ? n : 0;
  };
  if (const auto files = positive("MJ_LOG_FILES_KEPT")) limits.filesKept = static_cast<std::size_t>(files);
  if (const auto bytes = positive("MJ_LOG_FILE_BYTES")) limits.bytesPerFile = bytes;
  return limits;
}

namespace {

// A log file of the kind `prefix`, as the logger names them: prefix, the time's digits and
// underscores (and a counter), ".txt". Nothing else in the folder is ever removed.
bool isLogFileOfKind(std::string_view name, std::string_view prefix) {
  constexpr std::string_view kSuffix = ".txt";
  // With prefix "app_", "app_20240102_1530_07.txt" passes, while "app_notes.txt" fails on its
  // letters and "app_.txt" on its empty middle.
  if (!name.starts_with(prefix) || !name.ends_with(kSuffix)) return false;
  const std::string_view middle = name.substr(prefix.size(), name.size() - prefix.size() - kSuffix.size());
  return !middle.empty() &&
         std::all_of(middle.begin(), middle.end(), [](char c) { return (c >= '0' && c <= '9') || c == '_'; });
}

}  // namespace

void Logger::pruneOldFiles(std::string_view prefix, const std::string& current) const {
  namespace fs = std::filesystem;
  std::error_code ec;
  struct Found {
    fs::file_time_type written;
    fs::path path;
  };
  std::vector<Found> found;
  // Errors end the scan instead of throwing. A failed is_regular_file or last_write_time skips
  // just that entry, because increment resets ec before the loop tests it.
  for (fs::directory_iterator it(userDataSavePath(), ec), end; !ec && it != end; it.increment(ec)) {
    const fs::path& path = it->path();
    if (path.filename() == fs::path(current).filename()) continue;
    if (!isLogFileOfKind(path.filename().string(), prefix) || !it->is_regular_file(ec)) continue;
    const auto written = fs::last_write_time(path, ec);
    if (!ec) found.push_back({written, path});
  }
  const std::size_t keep = limits_.filesKept > 0 ? limits_.filesKept - 1 : 0;  // the current file is one
  if (found.size() <= keep) return;
  // Oldest first: by the last write, and among equals by name: the moment of the first line
  // ("%Y%m%d_%H%M_%S", 16 characters), then the counter of the files of one second ("_2" before
  // "_10").
  const auto order = [prefix](const Found& f) {
    const std::string name = f.path.filename().string();
    const std::string moment = name.substr(prefix.size(), 16);
    const std::size_t counterAt = prefix.size() + 17;
    const long counter = name.size() > counterAt + 4 ? std::strtol(name.c_str() + counterAt, nullptr, 10) : 1;
    return std::make_tuple(f.written, moment, counter);
  };
  std::sort(found.begin(), found.end(), [&](const Found& a, const Found& b) { return order(a) < order(b); });
  // With 10 older files and 7 to keep, indexes 0 to 2 are removed.
  for (std::size_t i = 0; i + keep < found.size(); ++i) fs::remove(found[i].path, ec);
}

// Returns nullptr when file logging is off, the path is empty or opening fails; the line is still
// counted, and after a failed open the next call tries again.
std::FILE* Logger::fileFor(File& file, std::string_view prefix, std::size_t lineBytes) {
  // With a bound of 100, 90 bytes written and a 20-byte line, the file is closed and the line
  // starts a new one. A line longer than the bound still goes whole into an empty file.
  if (file.lines >= kLinesPerFile || (file.handle && file.bytes > 0 && file.bytes + lineBytes > limits_.bytesPerFile)) {
    file.lines = 0;
    file.bytes = 0;
    file.handle.reset();
  }
  ++file.lines;
  if (!switches_.appLogFile) return nullptr;
  if (!file.handle) {
    // Files are named after the moment of their first line; a file that rolls over within the
    // same second gets a counter so it never appends to the file it replaces.
    std::string base = std::string(prefix) + RZTime::GetTimeString("%Y%m%d_%H%M_%S", RZTime::deviceTime());
    // lastBase outlives the roll-over, so a second file in the same second gets "_2" and a third
    // "_3".
    const int sameBase = base == file.lastBase ? file.sameBaseCount + 1 : 1;
    const std::string name = sameBase == 1 ? base : base + "_" + std::to_string(sameBase);
    const std::string path = userDataFilePath(name + ".txt");
    if (path.empty()) return nullptr;
    std::FILE* f = std::fopen(path.c_str(), "a");
    if (!f) return nullptr;
    std::setvbuf(f, nullptr, _IOLBF, BUFSIZ);
    // A file of the same name from an earlier run in the same second is appended to: its bytes
    // count towards the bound.
    std::error_code ec;
    const auto existing = std::filesystem::file_size(path, ec);
    file.bytes = ec ? 0 : existing;
    file.handle.reset(f);
    file.lastBase = base;
    file.sameBaseCount = sameBase;
    pruneOldFiles(prefix, path);
  }
  return file.handle.get();
}

void Logger::writeLine(File& file, std::string_view prefix, std::string_view text) {
  const std::string clean = scrubbed(text);
  if (lineTap()) lineTap()(clean);
  const std::string line = clean + "\n";
  std::FILE* f = fileFor(file, prefix, line.size());
  if (!f) return;
  std::fwrite(line.data(), 1, line.size(), f);
  file.bytes += line.size();
}

void Logger::print(Family family, std::string_view message) {
  if (!switches_.on(family)) return;
  std::string line = "[";
  line += timeText();
  line += ' ';
  line += tag(family);
  line += "] ";
  line += message;
  writeLine(app_, "app_", line);
}

// The time is copied into head once, so all lines of a dump carry the same time even if the second
// changes midway.
void Logger::dump(const Value& value, std::string_view description, int nesting, std::string_view location) {
  const std::string head = "[" + timeText() + " APP] ";
  writeLine(app_, "app_", head + "dump from: " + std::string(location));
  for (const std::string& line : dumpLines(value, description, nesting)) writeLine(app_, "app_", head + line);
}

void Logger::event(std::string_view message) { writeLine(events_, "zn_", message); }

// Assigning a fresh File closes the old handle through its fclose deleter and also forgets
// lastBase, so naming starts again without a counter.
void Logger::close() {
  app_ = File{};
  events_ = File{};
}

Logger& logger() {
  static Logger instance(Switches::fromBuild(), Limits::fromEnvironment());
  return instance;
}

void resetForTests() { logger().close(); }

}  // namespace mj::log

namespace mj {

// Keeps the folder name itself: "/work/src/app/a.cpp" and 12 give "src/app/a.cpp:12". A path with
// neither folder stays whole, and a null name gives ":12".
std::string locationText(const char* fileName, int line) {
  std::string_view file = fileName ? fileName : "";
  if (const auto at = file.rfind("/src/"); at != std::string_view::npos) file.remove_prefix(at + 1);
  else if (const auto t = file.rfind("/tests/"); t != std::string_view::npos) file.remove_prefix(t + 1);
  return std::string(file) + ":" + std::to_string(line);
}

}  // namespace mj
