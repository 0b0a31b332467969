/*
 * Splits and parses the host's texts and decides which host paths to accept. splitFields serves
 * both halves: adPositionIdFromMsg picks one of its pieces, and the path check walks the segments
 * between slashes. A path must pass the form check before it is compared with the roots, because
 * that comparison is a bare prefix test which ".." could climb out of.
 */
#include "app/utils/bridge/BridgeText.h"

#include <charconv>

namespace mj {

namespace {

std::string_view trimSpaces(std::string_view text) {
  const auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
  return text;
}

// Absolute, no control character, no "." or ".." segment.
bool isPlainAbsolutePath(std::string_view path) {
  if (path.empty() || path.front() != '/') return false;
  for (char c : path) {
    // The cast keeps bytes above 0x7f, as in UTF-8 names, from turning negative where char is
    // signed and being refused as control characters.
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return false;
  }
  for (std::string_view segment : splitFields(path, "/")) {
    if (segment == "." || segment == "..") return false;
  }
  return true;
}

// Whether `folder` (ending in "/") lies at or below one of the roots.
bool liesInRoots(std::string_view folder, const std::vector<std::string>& roots) {
  for (const std::string& root : roots) {
    if (root.empty()) continue;
    const std::string rootFolder = withTrailingSlash(root);
    // The root is compared with its slash, so "/data/app" admits "/data/app/x.png" but not
    // "/data/apple/x.png".
    if (folder.substr(0, rootFolder.size()) == rootFolder) return true;
  }
  return false;
}

}  // namespace

std::vector<std::string_view> splitFields(std::string_view text, std::string_view separator) {
  std::vector<std::string_view> pieces;
  // An empty separator would be found at `start` again and again without moving on, so the text
  // comes back whole.
  if (separator.empty()) {
    pieces.push_back(text);
    return pieces;
  }
  std::size_t start = 0;
  while (true) {
    const std::size_t at = text.find(separator, start);
    if (at == std::string_view::npos) {
      // A separator at the very end leaves `start` at the text's size, where substr is still
      // valid: "a|" gives "a" and "".
      pieces.push_back(text.substr(start));
      return pieces;
    }
    pieces.push_back(text.substr(start, at - start));
    start = at + separator.size();
  }
}

std::optional<std::int64_t> parseWholeNumber(std::string_view text) {
  text = trimSpaces(text);
  if (!text.empty() && text.front() == '+') {
    text.remove_prefix(1);
    // from_chars reads a minus but no plus, so the plus is removed by hand; without this check
    // "+-5" would then read as -5.
    if (!text.empty() && text.front() == '-') return std::nullopt;
  }
  if (text.empty()) return std::nullopt;
  std::int64_t value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  // Stopping short of the end means leftovers, such as ".5" in "1.5"; a number outside 64 bits
  // sets ec.
  if (ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

std::optional<std::int64_t> parseNumericField(std::string_view text) {
  if (trimSpaces(text).empty()) return 0;
  return parseWholeNumber(text);
}

std::int64_t adPositionIdFromMsg(std::string_view msg) {
  const std::vector<std::string_view> fields = splitFields(msg, "##");
  // "7##ok##-##305##" splits into five fields, the last one empty, and gives 305.
  if (fields.size() < 4) return 0;
  return parseWholeNumber(fields[3]).value_or(0);
}

std::string_view apnTypeName(int apnType) {
  switch (apnType) {
    case 1: return "WiFi";
    case 2: return "G";
    case 3: return "2/3G";
    case 4: return "4G";
    case -1: return "无网络";
    default: return "未知";
  }
}

std::string withTrailingSlash(std::string_view folder) {
  std::string out(folder);
  if (!out.empty() && out.back() != '/') out.push_back('/');
  return out;
}

std::optional<std::string> acceptHostFolder(std::string_view path, const std::vector<std::string>& roots) {
  if (!isPlainAbsolutePath(path)) return std::nullopt;
  std::string folder = withTrailingSlash(path);
  if (!liesInRoots(folder, roots)) return std::nullopt;
  return folder;
}

bool acceptHostFile(std::string_view path, const std::vector<std::string>& roots) {
  // back() is reached only once the form check has ruled out an empty path.
  if (!isPlainAbsolutePath(path) || path.back() == '/') return false;
  return liesInRoots(path, roots);
}

}  // namespace mj
