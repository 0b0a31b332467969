#pragma once
// Property lists: the XML form (<plist><dict><key>..</key><real>..</real>...</dict></plist>)
// read into a JSON tree: dict -> object, array -> array, string/data/date -> string, integer
// and real -> number, true/false -> boolean. A document that starts with "{" is read as JSON.
//
// Malformed text, unknown elements, nesting deeper than kMaxPropertyListDepth or a document
// larger than kMaxPropertyListBytes give nothing (with the reason in `error`).

#include <cstddef>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

namespace eng {

inline constexpr int kMaxPropertyListDepth = 64;
inline constexpr std::size_t kMaxPropertyListBytes = 8u << 20;

std::optional<nlohmann::json> parsePropertyList(const std::string& text, std::string* error = nullptr);

// The deepest nesting of arrays and objects in a JSON text (strings skipped): checked before
// parsing, so a hostile file cannot exhaust the parser's stack.
int jsonNestingDepth(const std::string& text);

}  // namespace eng
