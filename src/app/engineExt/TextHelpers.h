#pragma once
// Text helpers shared by managers and views: counting and cutting texts by character, filling
// "#name#" templates, the markup snippets of the rich-text label, colour texts and the mobile
// number check.
//
// Characters are UTF-8 code points: a lead byte says how many bytes follow (two, three or
// four), and a byte that begins no valid sequence counts as one character of its own, so a
// text is never cut inside a character whatever it holds.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Geometry.h"
#include "platform/value/Value.h"

namespace mj {

// Byte length of the character starting at `at` (1 for a byte that begins no valid sequence).
std::size_t utf8CharLength(std::string_view text, std::size_t at);

// The number of characters; 0 for an empty text.
std::size_t getCharCount(std::string_view text);

// The width of a text counting 2 for a wide character (three or four bytes: Chinese, emoji)
// and 1 for any other, and the longest beginning whose width is not above `limit`.
struct NicknameCharCount {
  std::size_t width = 0;
  std::string fitting;
};
NicknameCharCount getNicknameCharCount(std::string_view text, std::size_t limit);

// The characters of the text, in order; empty for an empty text.
std::vector<std::string> workListWithString(std::string_view text);

// The first `count` characters; a text of at most `count` bytes is returned whole.
std::string SubStringWithLength(std::string_view text, std::size_t count);

// An estimate of the drawn width: half of `size` for each one-byte character, `size` for any
// other.
double getCharLen(std::string_view text, double size);

// Logs each character on a line of its own ("empty" for a space); returns the lines.
std::vector<std::string> print_char(std::string_view text);

// "%d折" of percent / 10 when percent is a multiple of 10, else of percent (80: 8折, 85: 85折).
std::string DicountString(std::int64_t percent);

// true for "true", "True", "TRUE", "1" and true; false for "false", "False", "FALSE", "0" and
// false; anything else gives the truth of `def` (absent and false are false, any other value
// true).
bool BoolWithString(const Value& value, const Value& def = Value());

// A number as players read it: whole numbers without a decimal point (100), others in their
// shortest decimal form (0.8).
std::string numberText(double number);
// The text of a template value: texts as they are, numbers by numberText, booleans
// "true"/"false", anything else by its printable form.
std::string valueText(const Value& value);

// Every "#key#" of the text whose key is in `values` replaced by the text of its value; keys
// and values are taken literally (a "%" or a "#" in a value is inserted as it is and never read
// as a template again).
std::string convertFormatTxt(std::string_view text, const Value& values);
// As convertFormatTxt; absent values give the text unchanged; an absent text logs
// "ERROR not found alert config" and gives nothing.
std::optional<std::string> replaceStr(const std::optional<std::string>& text, const Value& values = Value());

// Whether the text is a mainland mobile number: "1", one of 3 to 8, then nine digits.
bool CheckIsMobile(std::string_view text);

// The last six characters read as red, green and blue in hexadecimal, opaque: "#713815" and
// "713815" give the same colour. Nothing for a shorter text or one that is not hexadecimal.
std::optional<eng::Color4B> convertColor(std::string_view text);

// Markup snippets of the rich-text label.
std::string getImageText(std::string_view src, double scale = 1.0, double rotate = 0.0);
std::string getColorText(std::string_view colour = "#ff0000", std::string_view text = {});
std::string getTextWithFontFromat(std::string_view text = {}, std::string_view colour = "#111111", double size = 24.0,
                                  std::string_view face = {});

}  // namespace mj
