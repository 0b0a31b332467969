#include "app/models/st/StLabel.h"

#include <charconv>
#include <cmath>

namespace mj::st {

std::string fieldText(const Value& value) {
  std::string out;
  appendField(out, value);
  return out;
}

void appendField(std::string& out, const Value& value) {
  // Every kind a label holds is written in place, as toString writes it, without a text of its
  // own; only lists, maps and numbers that are not finite go through toString.
  switch (value.type()) {
    case Value::Type::Absent: out += "nil"; return;
    case Value::Type::Bool: out += value.asBool() ? "true" : "false"; return;
    case Value::Type::Int: {
      char digits[24];
      const auto end = std::to_chars(digits, digits + sizeof digits, value.asInt()).ptr;
      out.append(digits, end);
      return;
    }
    case Value::Type::Double: {
      // 14 significant digits in the shorter of fixed and exponent form, as toString's "%.14g".
      const double d = value.asDouble();
      if (!std::isfinite(d)) break;
      char digits[32];
      const auto end = std::to_chars(digits, digits + sizeof digits, d, std::chars_format::general, 14).ptr;
      out.append(digits, end);
      return;
    }
    case Value::Type::String: out += value.str(); return;
    default: break;
  }
  out += value.toString();
}

void appendField(std::string& out, ListField field) {
  if (!field.list.isList()) return;
  bool first = true;
  for (const Value& item : field.list.items()) {
    if (!first) out += field.separator;
    first = false;
    appendField(out, item);
  }
}

std::string joinList(const Value& list, std::string_view separator) {
  std::string out;
  appendField(out, ListField{list, separator});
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
