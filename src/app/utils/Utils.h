#pragma once
// utils: small functions used all over the app: the MD5 text digest, file existence, date texts
// in UTC+8, booleans from texts, protected calls, JSON with defaults, ending the app, and the
// checks of the real-name form (resident identity number, a name of multi-byte characters, a
// calendar date).
//
// Three seams are bound at start-up: where files are looked for (the engine's search paths),
// what ends the app (the engine's director), and the region codes of identity numbers (the
// catalogue IDCardConfig). Until then files are looked for as plain paths, `exit` only logs,
// and no identity number passes (no region code is known).

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/value/Value.h"

namespace mj::utils {

std::string md5(std::string_view text);

bool isFileExists(const std::string& path);
void setFileExistsProbe(std::function<bool(const std::string& path)> probe);

// RZTime::GetTimestamp of the text.
std::int64_t dateStringToTimestamp(const Value& text);
// Style 1 "%Y-%m-%d %H:%M:%S", 2 (the default, and any other style) "%Y-%m-%d %H:%M",
// 3 "%Y-%m-%d %H", 4 "%Y-%m-%d", in UTC+8; nothing for an absent time.
std::optional<std::string> timestampToDateString(const Value& time, const Value& style = Value());

// true for "true", "True", "TRUE", "1" and true; false for "false", "False", "FALSE", "0" and
// false; anything else gives the default as a boolean (absent: false).
bool boolWithString(const Value& value, const Value& def = Value());

// Ends the engine's scene loop (the main loop then returns and the process ends).
void exit();
void setExitHandler(std::function<void()> endMainLoop);

// Calls `fn`; an exception it throws goes to `onError` (when given) and no further.
void tryCatch(const std::function<void()>& fn, const std::function<void(const std::string& error)>& onError = {});

// The decoded value, or `def` for an absent or empty text and for text that is not JSON.
Value jsonDecode(const Value& text, const Value& def = Value());
// The JSON text of the value, or `def` when it cannot be written faithfully.
Value jsonEncode(const Value& value, const Value& def = Value());
// Whether the JSON text of `value` reads back as the same value: nested no deeper than JSON is
// read (256 levels) and every number finite.
bool isJsonEncodable(const Value& value);

// The 18-character resident identity number: 17 digits, a known region code, a birth date from
// 1900 on that exists, and the MOD 11-2 check character (upper-case X only).
bool checkIDCard(const Value& text);
// Which six-digit region codes exist (the catalogue IDCardConfig).
void setRegionCodeCatalogue(std::function<bool(std::int32_t code)> isKnownRegion);

// Whether the text is non-empty and every UTF-8 character of it is more than one byte.
bool checkIsCCodeByStr(const Value& text);
// Whether year-month-day exists in the Gregorian calendar.
bool checkYMD(const Value& year, const Value& month, const Value& day);

}  // namespace mj::utils
