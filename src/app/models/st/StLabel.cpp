#include "app/models/st/StLabel.h"

#include <charconv>

namespace mj::st {

std::string fieldText(const Value& value) { return value.toString(); }

void appendField(std::string& out, const Value& value) {
  if (value.isString()) {
    out += value.str();
  } else if (value.isInt()) {
    // Most fields are whole numbers: written in place, as toString writes them.
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value.asInt()).ptr;
    out.append(digits, end);
  } else {
    out += value.toString();
  }
}

std::string joinList(const Value& list, std::string_view separator) {
  std::string out;
  if (!list.isList()) return out;
  bool first = true;
  for (const Value& item : list.items()) {
    if (!first) out += separator;
    first = false;
    appendField(out, item);
  }
  return out;
}

std::string changeString(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    switch (c) {
      case ';':
      case ',':
      case '$':
      case '"':
      case '\n':
      case '\r':
      case '\t': c = '*'; break;
      default: break;
    }
  }
  return out;
}

Value changeString(const Value& value) {
  if (!value.isString()) return value;
  return Value(changeString(std::string_view(value.str())));
}

}  // namespace mj::st
