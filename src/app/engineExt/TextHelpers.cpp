/*
 * Walks UTF-8 texts character by character, fills templates, and turns values, colours and markup
 * arguments into text or back. The counting, cutting and measuring functions all advance by
 * utf8CharLength, which answers at least 1 inside the text, so their loops end on malformed bytes
 * too. Template filling goes from replaceStr through convertFormatTxt to valueText and numberText,
 * and the markup builders write their numbers with numberText as well. No state is kept between
 * calls.
 */
#include "app/engineExt/TextHelpers.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "app/engineExt/ExtLog.h"

namespace mj {
namespace {

// Continuation bytes have the top bits 10, that is 0x80 to 0xBF.
bool isContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::size_t utf8CharLength(std::string_view text, std::size_t at) {
  if (at >= text.size()) return 0;
  const auto lead = static_cast<unsigned char>(text[at]);
  std::size_t length = 1;
  // 0xC0 and 0xC1 could only begin overlong forms and bytes from 0xF5 up would pass the last code
  // point, so they take the else branch together with ASCII and stray continuation bytes.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
  } else {
    return 1;
  }
  // A sequence cut off by the end of the text counts byte by byte; this check also keeps the loop
  // below from reading past the end.
  if (at + length > text.size()) return 1;
  for (std::size_t k = 1; k < length; ++k) {
    if (!isContinuation(static_cast<unsigned char>(text[at + k]))) return 1;
  }
  return length;
}

std::size_t getCharCount(std::string_view text) {
  std::size_t count = 0;
  for (std::size_t at = 0; at < text.size(); at += utf8CharLength(text, at)) ++count;
  return count;
}

NicknameCharCount getNicknameCharCount(std::string_view text, std::size_t limit) {
  NicknameCharCount out;
  std::size_t fitEnd = 0;
  bool fits = true;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t length = utf8CharLength(text, at);
    out.width += length >= 3 ? 2 : 1;
    at += length;
    // The width goes on counting over the whole text while fitEnd stays at the last character that
    // fitted. "ab中c" with limit 3 has the running widths 1, 2, 4, 5, so it gives width 5 and
    // fitting "ab".
    if (fits && out.width <= limit) {
      fitEnd = at;
    } else {
      fits = false;
    }
  }
  out.fitting = std::string(text.substr(0, fitEnd));
  return out;
}

std::vector<std::string> workListWithString(std::string_view text) {
  std::vector<std::string> chars;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t length = utf8CharLength(text, at);
    chars.emplace_back(text.substr(at, length));
    at += length;
  }
  return chars;
}

std::string SubStringWithLength(std::string_view text, std::size_t count) {
  // A character takes at least one byte, so a text of at most `count` bytes cannot hold more than
  // `count` characters and needs no walk.
  if (text.size() <= count) return std::string(text);
  std::size_t end = 0;
  for (std::size_t n = 0; n < count && end < text.size(); ++n) end += utf8CharLength(text, end);
  return std::string(text.substr(0, end));
}

double getCharLen(std::string_view text, double size) {
  double width = 0.0;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t length = utf8CharLength(text, at);
    // Two-byte characters take the full size here, although getNicknameCharCount counts them as
    // narrow.
    width += length == 1 ? size / 2.0 : size;
    at += length;
  }
  return width;
}

std::vector<std::string> print_char(std::string_view text) {
  std::vector<std::string> lines = workListWithString(text);
  for (std::string& line : lines) {
    // The replacement is made in the list itself, so the caller also gets "empty" in place of the
    // space.
    if (line == " ") line = "empty";
    extLogInfo(line);
  }
  return lines;
}

std::string DicountString(std::int64_t percent) {
  const std::int64_t shown = percent % 10 == 0 ? percent / 10 : percent;
  return std::to_string(shown) + "折";
}

// Only booleans and the listed texts are read directly: the text "1" gives true, but the number 1
// falls through to the truth of `def`, as does a text such as "yes".
bool BoolWithString(const Value& value, const Value& def) {
  if (value.isBool()) return value.asBool();
  if (value.isString()) {
    const std::string& s = value.str();
    if (s == "true" || s == "True" || s == "TRUE" || s == "1") return true;
    if (s == "false" || s == "False" || s == "FALSE" || s == "0") return false;
  }
  return def.truthy();
}

std::string numberText(double number) {
  // The bound lies just under the largest 64-bit integer (about 9.22e18), so the cast cannot
  // overflow. Larger values, fractions, infinities and NaN go to to_chars.
  if (std::isfinite(number) && number == std::trunc(number) && std::fabs(number) < 9.2e18) {
    return std::to_string(static_cast<long long>(number));
  }
  // The shortest form of a double takes well under 64 characters, so the conversion cannot run out
  // of room.
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, number);
  return std::string(buffer, result.ptr);
}

std::string valueText(const Value& value) {
  if (value.isString()) return value.str();
  // Integers are written directly rather than through numberText, because a double cannot hold
  // every whole number above 2^53.
  if (value.isInt()) return std::to_string(value.asInt());
  if (value.isNumber()) return numberText(value.asDouble());
  if (value.isBool()) return value.asBool() ? "true" : "false";
  return value.toString();
}

std::string convertFormatTxt(std::string_view text, const Value& values) {
  if (!values.isMap() || values.empty()) return std::string(text);
  std::string out;
  out.reserve(text.size());
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t open = text.find('#', at);
    if (open == std::string_view::npos) break;
    const std::size_t close = text.find('#', open + 1);
    if (close == std::string_view::npos) break;
    const std::string_view key = text.substr(open + 1, close - open - 1);
    out.append(text.substr(at, open - at));
    // With only "name" known, as X, "a#b#name#" first tries the key "b", keeps that "#" and moves
    // on by one character; the second "#" can then open "name", and the result is "a#bX". Skipping
    // past the closing "#" instead would lose that template.
    if (!key.empty() && values.has(key)) {
      out += valueText(values[key]);
      at = close + 1;
    } else {
      // Not a template name: keep the "#" and look for a name from the next one on.
      out += '#';
      at = open + 1;
    }
  }
  // Copies what is left, including a "#" that has no partner.
  out.append(text.substr(at));
  return out;
}

std::optional<std::string> replaceStr(const std::optional<std::string>& text, const Value& values) {
  if (!text) {
    extLogError("ERROR not found alert config");
    return std::nullopt;
  }
  if (values.isAbsent()) return text;
  return convertFormatTxt(*text, values);
}

bool CheckIsMobile(std::string_view text) {
  // The length is tested first, so the two indexed reads stay inside the text.
  if (text.size() != 11 || text[0] != '1' || text[1] < '3' || text[1] > '8') return false;
  for (const char c : text) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

std::optional<eng::Color4B> convertColor(std::string_view text) {
  if (text.size() < 6) return std::nullopt;
  // Whatever stands before the last six characters is not checked, be it "#" or anything else.
  const std::string_view digits = text.substr(text.size() - 6);
  std::uint8_t parts[3] = {};
  for (int i = 0; i < 3; ++i) {
    const int hi = hexDigit(digits[static_cast<std::size_t>(2 * i)]);
    const int lo = hexDigit(digits[static_cast<std::size_t>(2 * i + 1)]);
    if (hi < 0 || lo < 0) return std::nullopt;
    // The pair "71" gives 7 * 16 + 1 = 113.
    parts[i] = static_cast<std::uint8_t>(hi * 16 + lo);
  }
  return eng::Color4B{parts[0], parts[1], parts[2], 255};
}

std::string getImageText(std::string_view src, double scale, double rotate) {
  // numberText keeps whole numbers short: the defaults give "scale=1 rotate=0".
  return "<img src=" + std::string(src) + " scale=" + numberText(scale) + " rotate=" + numberText(rotate) + "  />";
}

std::string getColorText(std::string_view colour, std::string_view text) {
  return "<div fontcolor=" + std::string(colour) + ">" + std::string(text) + "</div>";
}

std::string getTextWithFontFromat(std::string_view text, std::string_view colour, double size, std::string_view face) {
  return "<font size='" + numberText(size) + "' face='" + std::string(face) + "' color='" + std::string(colour) + "'>" +
         std::string(text) + "</font>";
}

}  // namespace mj
