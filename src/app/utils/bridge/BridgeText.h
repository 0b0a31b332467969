#pragma once
// Pure helpers of the device bridge: reading the host's callback texts, checking the paths a
// host hands back, and the small decisions every platform's bridge shares. No state, so each
// is tested on its own.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mj {

// The pieces of `text` between occurrences of `separator` (not empty), in order. An empty text
// is one empty piece; "a||b" split at "|" is "a", "", "b". The pieces refer to `text`.
std::vector<std::string_view> splitFields(std::string_view text, std::string_view separator);

// A whole decimal number with an optional sign, spaces around it allowed. Nothing for an empty
// text, any other character, a fraction or a number outside 64 bits.
std::optional<std::int64_t> parseWholeNumber(std::string_view text);

// A numeric field of a host callback: an empty field counts as 0 (the host left it out),
// anything else must be a whole number.
std::optional<std::int64_t> parseNumericField(std::string_view text);

// The position id of an ad message: the host's message holds fields separated by "##" (ad id,
// a reason, -, position id, an error text); the fourth, as a whole number. 0 when the message
// has fewer than four fields or the fourth is not a number.
std::int64_t adPositionIdFromMsg(std::string_view msg);

// The channel id a bridge answers: a debug build lets a stored debug channel id above 0 stand
// in for the built one; a release build always answers the built one.
constexpr std::int64_t resolveChannelId(std::int64_t builtChannelId, std::int64_t storedDebugChannelId,
                                        bool isRelease) {
  if (!isRelease && storedDebugChannelId > 0) return storedDebugChannelId;
  return builtChannelId;
}

// The name of a connection type of device_getApnType: 1 "WiFi", 2 "G", 3 "2/3G", 4 "4G",
// -1 "无网络", anything else "未知".
std::string_view apnTypeName(int apnType);

// Checks of paths that come from the host. A path is accepted only when it is absolute, has no
// "." or ".." segment and no control character, and lies inside one of `roots` (folders; a
// root without its trailing "/" is taken as if it had one, an empty root is ignored).
//
// A folder: the accepted folder with its trailing "/", nothing when refused.
std::optional<std::string> acceptHostFolder(std::string_view path, const std::vector<std::string>& roots);
// A file: true when accepted. The file must lie below a root, not be the root itself.
bool acceptHostFile(std::string_view path, const std::vector<std::string>& roots);

// `folder` with a trailing "/" (an empty folder stays empty).
std::string withTrailingSlash(std::string_view folder);

}  // namespace mj
