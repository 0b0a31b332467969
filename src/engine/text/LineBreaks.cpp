/*
 * Moves a line break back one whole UTF-8 character at a time until the text after it no longer
 * opens with a closing mark. Each test decodes the first character alone, however long the
 * remaining text is.
 */
#include "engine/text/LineBreaks.h"

#include "engine/base/Utf8.h"

namespace eng {
namespace {

constexpr std::u32string_view kClosing = U"。，、；：？！）」』】》〉〕｝］…”’．,.;:?!)]}%％";

// The first code point of the UTF-8 text (U+FFFD for a malformed start, 0 for nothing).
char32_t firstCodePoint(std::string_view utf8) {
  if (utf8.empty()) return 0;
  const auto lead = static_cast<unsigned char>(utf8[0]);
  // The lead byte gives the length: 0xE3 means three bytes. A byte that cannot start a character
  // counts as one, and substr shortens a truncated sequence.
  const std::size_t length = lead < 0x80           ? 1
                             : (lead >> 5) == 0x6  ? 2
                             : (lead >> 4) == 0xE  ? 3
                             : (lead >> 3) == 0x1E ? 4
                                                   : 1;
  const std::u32string decoded = decodeUtf8(std::string(utf8.substr(0, length)));
  return decoded.empty() ? 0 : decoded.front();
}

bool isContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

}  // namespace

bool isClosingPunctuation(char32_t c) { return c != 0 && kClosing.find(c) != std::u32string_view::npos; }

bool startsWithClosingPunctuation(std::string_view utf8) { return isClosingPunctuation(firstCodePoint(utf8)); }

std::size_t breakBeforeClosingPunctuation(const std::string& text, std::size_t bytes) {
  if (bytes == 0 || bytes >= text.size()) return bytes;
  std::size_t at = bytes;
  // For "ab." and 2, the rest "." is a mark, so the break moves to 1; "b." is not, so 1 is
  // returned.
  while (at > 0 && startsWithClosingPunctuation(std::string_view(text).substr(at))) {
    std::size_t previous = at - 1;
    while (previous > 0 && isContinuationByte(text[previous])) --previous;
    at = previous;
  }
  return at == 0 ? bytes : at;
}

}  // namespace eng
