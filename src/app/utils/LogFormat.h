#pragma once
// printf-style formatting of log messages, safe for any format text: the arguments carry their
// types, each conversion is checked against its argument, and a conversion that does not fit
// (or has no argument) is written as it stands instead of reading memory it should not.
//
// Conversions: d i u c x X o, e E f F g G a A, s (any argument in its text form), q (a quoted
// text), %% ; flags "-+ #0", width and precision of at most two digits each; the length
// modifiers h l L j z t are accepted and ignored.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace mj {
class Value;
}  // namespace mj

namespace mj::log {

class Arg {
 public:
  enum class Kind : std::uint8_t { Bool, Int, UInt, Double, Text, Value };

  Arg(bool b) : kind_(Kind::Bool), i_(b ? 1 : 0) {}
  template <typename T>
  requires(std::is_integral_v<T> && !std::is_same_v<T, bool>) Arg(T v) {
    if constexpr (std::is_signed_v<T>) {
      kind_ = Kind::Int;
      i_ = static_cast<std::int64_t>(v);
    } else {
      kind_ = Kind::UInt;
      u_ = static_cast<std::uint64_t>(v);
    }
  }
  template <typename T>
  requires std::is_floating_point_v<T> Arg(T v) : kind_(Kind::Double), d_(static_cast<double>(v)) {}
  Arg(const char* s) : kind_(Kind::Text), text_(s ? s : "") {}
  Arg(const std::string& s) : kind_(Kind::Text), text_(s) {}
  Arg(std::string_view s) : kind_(Kind::Text), text_(s) {}
  Arg(const mj::Value& v) : kind_(Kind::Value), value_(&v) {}

  Kind kind() const { return kind_; }
  // The text form used by %s: texts as they are, numbers as numbers, booleans "true"/"false".
  std::string text() const;
  // The argument as a number when it is one (or a text that wholly is one).
  bool number(double& out) const;
  bool integer(std::int64_t& out) const;
  std::uint64_t unsignedValue() const { return u_; }

 private:
  Kind kind_ = Kind::Bool;
  std::int64_t i_ = 0;
  std::uint64_t u_ = 0;
  double d_ = 0.0;
  std::string_view text_;
  const mj::Value* value_ = nullptr;
};

std::string formatMessage(std::string_view format, std::span<const Arg> args);

}  // namespace mj::log
