#pragma once
// How a statistics label is written. The log server splits a label at ";" into fields whose
// position is fixed per event id, so every builder writes its fields the same way:
//
// - each value as text: texts unchanged, whole numbers without a fraction, other numbers with 14
//   significant digits, "true"/"false", "nil" for an absent value;
// - fields joined by ";", sub-fields of one field (one seat, one ad record) by ",", lists inside
//   a field by "$" (fan ids) or "," as the event says;
// - nothing escaped, except that a client error's free text goes through changeString first.
//
// A field that has no value keeps its place (as "nil" or as empty text), so positions never shift.

#include <concepts>
#include <string>
#include <string_view>

#include "platform/value/Value.h"

namespace mj::st {

// A raw piece of label text, written as it stands (an empty field, a literal, a joined list).
struct Raw {
  std::string_view text;
};

// The text of one value as a label field.
std::string fieldText(const Value& value);
void appendField(std::string& out, const Value& value);
inline void appendField(std::string& out, Raw raw) { out += raw.text; }
inline void appendField(std::string& out, const std::string& text) { out += text; }
inline void appendField(std::string& out, const char* text) { out += text; }

// A field that writes itself into the label (a seat's sub-fields), so that it needs no text of
// its own first.
template <typename Write>
requires std::invocable<const Write&, std::string&>
void appendField(std::string& out, const Write& write) { write(out); }

// The items of a list, each as a field text, joined by `separator`, as one field; nothing when
// `list` is not a list or has no items.
struct ListField {
  const Value& list;
  std::string_view separator;
};
void appendField(std::string& out, ListField field);

// The same as text.
std::string joinList(const Value& list, std::string_view separator);

// In a text, every ";", ",", "$", double quote, line feed, carriage return and tab becomes "*",
// so free text cannot add fields. A value that is not text is returned unchanged.
Value changeString(const Value& value);
std::string changeString(std::string_view text);

// Values joined by `separator`, each written as a field, after what `out` holds.
template <typename... Fields>
void appendJoined(std::string& out, std::string_view separator, const Fields&... fields) {
  bool first = true;
  auto add = [&](const auto& field) {
    if (!first) out += separator;
    first = false;
    appendField(out, field);
  };
  (add(fields), ...);
}

// The same as text.
template <typename... Fields>
std::string joinWith(std::string_view separator, const Fields&... fields) {
  std::string out;
  appendJoined(out, separator, fields...);
  return out;
}

// The fields of a label, joined by ";".
template <typename... Fields>
std::string fields(const Fields&... values) {
  return joinWith(";", values...);
}

// The sub-fields of one field, joined by ",".
template <typename... Fields>
std::string subFields(const Fields&... values) {
  return joinWith(",", values...);
}

// `value`, or `fallback` when `value` is absent.
inline const Value& orElse(const Value& value, const Value& fallback) { return value.isAbsent() ? fallback : value; }

}  // namespace mj::st
