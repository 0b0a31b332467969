/*
 * Formats log messages printf-style without handing the caller's format text to printf.
 * formatMessage walks the text, collects each directive into a Spec and passes it with the next
 * Arg to appendConversion, which picks the C++ type and lets a helper write the result. A
 * directive that cannot be applied is copied out unchanged. For that, appendConversion must leave
 * the output untouched whenever it returns false.
 */
#include "app/utils/LogFormat.h"

#include <cmath>
#include <cstdio>
#include <limits>

#include "platform/value/Value.h"

namespace mj::log {
namespace {

std::string numberText(double d) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.14g", d);
  return buf;
}

// One conversion directive, rebuilt as a printf format of our own with a known argument type.
struct Spec {
  std::string flags;
  std::string width;
  std::string precision;  // with its leading '.', or empty
  char conversion = 0;
};

// The length modifier, the conversion and T must agree, since snprintf trusts the format: "ll"
// goes with long long, an empty one with int or double. The first call only measures, as "%f" of
// 1e300 needs over 300 characters; the extra byte is for the terminator and is cut off again.
template <typename T>
void appendPrintf(std::string& out, const Spec& spec, const char* length, T value) {
  std::string fmt = "%" + spec.flags + spec.width + spec.precision + length + spec.conversion;
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
  const int n = std::snprintf(nullptr, 0, fmt.c_str(), value);
  if (n <= 0) return;
  std::string buf(static_cast<std::size_t>(n) + 1, '\0');
  std::snprintf(buf.data(), buf.size(), fmt.c_str(), value);
#pragma GCC diagnostic pop
  buf.resize(static_cast<std::size_t>(n));
  out += buf;
}

void appendText(std::string& out, const Spec& spec, const std::string& text) {
  // Width and precision of %s apply to bytes, as printf does; done by hand so a text holding
  // zero bytes is still written whole.
  std::string shown = text;
  if (!spec.precision.empty()) {
    // stoul cannot throw here, as formatMessage lets through at most two digits. A lone "." means
    // 0, as in printf; "%.3s" turns "abcdef" into "abc".
    const std::size_t limit = spec.precision.size() > 1 ? std::stoul(spec.precision.substr(1)) : 0;
    if (shown.size() > limit) shown.resize(limit);
  }
  const std::size_t width = spec.width.empty() ? 0 : std::stoul(spec.width);
  if (shown.size() < width) {
    const std::string pad(width - shown.size(), ' ');
    shown = spec.flags.find('-') != std::string::npos ? shown + pad : pad + shown;
  }
  out += shown;
}

// Escapes line breaks, so a quoted text stays on one log line.
std::string quoted(const std::string& text) {
  std::string q = "\"";
  for (char c : text) {
    switch (c) {
      case '"': q += "\\\""; break;
      case '\\': q += "\\\\"; break;
      case '\n': q += "\\n"; break;
      case '\r': q += "\\r"; break;
      case '\0': q += "\\0"; break;
      default: q += c;
    }
  }
  q += '"';
  return q;
}

// Formats one argument; false when the argument does not fit the conversion.
bool appendConversion(std::string& out, const Spec& spec, const Arg& arg) {
  switch (spec.conversion) {
    case 'd':
    case 'i': {
      if (arg.kind() == Arg::Kind::UInt) {
        // Unsigned values may exceed the signed range; they print the same under %u.
        Spec asUnsigned = spec;
        asUnsigned.conversion = 'u';
        appendPrintf(out, asUnsigned, "ll", static_cast<unsigned long long>(arg.unsignedValue()));
        return true;
      }
      std::int64_t v = 0;
      if (!arg.integer(v)) return false;
      appendPrintf(out, spec, "ll", static_cast<long long>(v));
      return true;
    }
    case 'u':
    case 'x':
    case 'X':
    case 'o':
    case 'c': {
      // integer() turns an unsigned value of 2^63 or more negative, and the cast back to unsigned
      // long long restores it. A negative argument prints wrapped: -1 under %u gives
      // 18446744073709551615.
      std::int64_t v = 0;
      if (!arg.integer(v)) return false;
      if (spec.conversion == 'c') {
        // Keeps the low byte: 321 is 256 + 65 and prints "A".
        appendPrintf(out, spec, "", static_cast<int>(static_cast<unsigned char>(v)));
      } else {
        appendPrintf(out, spec, "ll", static_cast<unsigned long long>(v));
      }
      return true;
    }
    case 'e':
    case 'E':
    case 'f':
    case 'F':
    case 'g':
    case 'G':
    case 'a':
    case 'A': {
      double d = 0;
      if (!arg.number(d)) return false;
      appendPrintf(out, spec, "", d);
      return true;
    }
    case 's': appendText(out, spec, arg.text()); return true;
    case 'q': out += quoted(arg.text()); return true;
    default: return false;
  }
}

bool isFlag(char c) { return c == '-' || c == '+' || c == ' ' || c == '#' || c == '0'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isLength(char c) { return c == 'h' || c == 'l' || c == 'L' || c == 'j' || c == 'z' || c == 't'; }

}  // namespace

// Text and Value arguments are borrowed, so what they point to must still be alive here.
std::string Arg::text() const {
  switch (kind_) {
    case Kind::Bool: return i_ ? "true" : "false";
    case Kind::Int: return std::to_string(i_);
    case Kind::UInt: return std::to_string(u_);
    case Kind::Double: return numberText(d_);
    case Kind::Text: return std::string(text_);
    case Kind::Value: return value_->toString();
  }
  return {};
}

// A double is exact for all integers only up to 2^53; integer() avoids that loss by reading Int
// and UInt directly. Booleans have no number form, so "%d" with true stays "%d".
bool Arg::number(double& out) const {
  switch (kind_) {
    case Kind::Int: out = static_cast<double>(i_); return true;
    case Kind::UInt: out = static_cast<double>(u_); return true;
    case Kind::Double: out = d_; return true;
    case Kind::Text: {
      auto n = mj::Value(text_).toNumber();
      if (!n) return false;
      out = *n;
      return true;
    }
    case Kind::Value: {
      auto n = value_->toNumber();
      if (!n) return false;
      out = *n;
      return true;
    }
    case Kind::Bool: return false;
  }
  return false;
}

bool Arg::integer(std::int64_t& out) const {
  if (kind_ == Kind::Int) {
    out = i_;
    return true;
  }
  if (kind_ == Kind::UInt) {
    out = static_cast<std::int64_t>(u_);
    return true;
  }
  double d = 0;
  if (!number(d)) return false;
  // Only whole numbers have an integer form, as a script's %d demands.
  if (!std::isfinite(d) || d != std::trunc(d) || d < -9.2233720368547758e18 || d >= 9.2233720368547758e18) return false;
  // The check above makes this cast defined: -2^63 fits, while 2^63 does not and is refused.
  out = static_cast<std::int64_t>(d);
  return true;
}

std::string formatMessage(std::string_view format, std::span<const Arg> args) {
  std::string out;
  out.reserve(format.size() + 16 * args.size());
  std::size_t next = 0;
  std::size_t i = 0;
  while (i < format.size()) {
    const char c = format[i];
    if (c != '%') {
      out += c;
      ++i;
      continue;
    }
    const std::size_t start = i++;
    if (i < format.size() && format[i] == '%') {
      out += '%';
      ++i;
      continue;
    }
    // A leading '0' is read as a flag, so "%05d" gives flags "0" and width "5".
    Spec spec;
    while (i < format.size() && isFlag(format[i]) && spec.flags.size() < 5) spec.flags += format[i++];
    while (i < format.size() && isDigit(format[i])) spec.width += format[i++];
    if (i < format.size() && format[i] == '.') {
      spec.precision += format[i++];
      while (i < format.size() && isDigit(format[i])) spec.precision += format[i++];
    }
    while (i < format.size() && isLength(format[i])) ++i;
    // The precision length includes its dot, so both limits mean two digits.
    const bool sane = spec.width.size() <= 2 && spec.precision.size() <= 3;
    if (i < format.size()) spec.conversion = format[i++];
    const std::string_view asWritten = format.substr(start, i - start);
    // No argument is used up here: "%123d %d" with 7 gives "%123d 7".
    if (!sane || spec.conversion == 0 || next >= args.size()) {
      out += asWritten;
      continue;
    }
    // A conversion that does not fit its argument is kept as it stands; the argument is used up
    // all the same, so the following conversions still meet their own arguments.
    if (!appendConversion(out, spec, args[next])) out += asWritten;
    // So "%d %y %d" with 1, 2 and 3 gives "1 %y 3".
    ++next;
  }
  return out;
}

}  // namespace mj::log
