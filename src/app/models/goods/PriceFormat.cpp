/*
 * Puts a price or a text into the first usable conversion of a printf-like format and copies the
 * rest. fillFirst walks the format and readSpec measures each conversion; the caller's lambda then
 * writes the value or refuses, in which case the percent sign stays as plain text.
 */
#include "app/models/goods/PriceFormat.h"

#include <cctype>
#include <cmath>
#include <cstdio>

#include "platform/value/Value.h"

namespace mj {

namespace {

// One conversion at `format[at]` ('%'): its length, the conversion letter and the flags, width
// and precision as a safe printf spec (digits, '.', '-', '+', ' ', '0', '#' only).
struct Spec {
  std::size_t length = 0;
  char conversion = 0;
  std::string printfSpec;
};

// For "%.2f" this gives length 4, letter f and spec "%.2"; the letter is left out so that the
// caller can add its own. A format that ends before the letter leaves length 0.
Spec readSpec(std::string_view format, std::size_t at) {
  Spec s;
  std::size_t i = at + 1;
  std::string body;
  while (i < format.size() && std::string_view("-+ 0#").find(format[i]) != std::string_view::npos) body += format[i++];
  int digits = 0;
  while (i < format.size() && std::isdigit(static_cast<unsigned char>(format[i])) && digits < 3) {
    body += format[i++];
    ++digits;
  }
  if (i < format.size() && format[i] == '.') {
    body += format[i++];
    digits = 0;
    while (i < format.size() && std::isdigit(static_cast<unsigned char>(format[i])) && digits < 2) {
      body += format[i++];
      ++digits;
    }
  }
  if (i >= format.size()) return s;
  s.conversion = format[i];
  s.length = i - at + 1;
  s.printfSpec = "%" + body;
  return s;
}

// "%%" becomes "%", and conversions after the filled one stay as written: "%s / %s" with the text
// A gives "A / %s".
template <class Fill>
std::string fillFirst(std::string_view format, Fill fill) {
  std::string out;
  bool filled = false;
  for (std::size_t i = 0; i < format.size(); ++i) {
    if (format[i] != '%') {
      out += format[i];
      continue;
    }
    if (i + 1 < format.size() && format[i + 1] == '%') {
      out += '%';
      ++i;
      continue;
    }
    const Spec spec = readSpec(format, i);
    if (filled || spec.length == 0 || !fill(spec, out)) {
      out += '%';
      continue;
    }
    filled = true;
    i += spec.length - 1;
  }
  return out;
}

}  // namespace

std::string shortestNumberText(double value) { return Value(value).toString(); }

std::string formatPrice(std::string_view format, double value) {
  return fillFirst(format, [value](const Spec& spec, std::string& out) {
    char buf[128];
    switch (spec.conversion) {
      case 's': out += shortestNumberText(value); return true;
      case 'f':
      case 'F':
      case 'e':
      case 'E':
      case 'g':
      case 'G':
        // The width can reach 999, more than buf holds; snprintf then cuts the text at 127
        // characters.
        std::snprintf(buf, sizeof buf, (spec.printfSpec + spec.conversion).c_str(), value);
        out += buf;
        return true;
      case 'd':
      case 'i':
        // Rounds to a whole number, so 6.5 becomes 7; the cast matches the added lld.
        std::snprintf(buf, sizeof buf, (spec.printfSpec + "lld").c_str(), static_cast<long long>(std::llround(value)));
        out += buf;
        return true;
      default: return false;
    }
  });
}

std::string formatText(std::string_view format, std::string_view text) {
  return fillFirst(format, [text](const Spec& spec, std::string& out) {
    // Any letter will do, so %d takes the text too; flags, width and precision are ignored.
    if (std::isalpha(static_cast<unsigned char>(spec.conversion)) == 0) return false;
    out += text;
    return true;
  });
}

}  // namespace mj
