/*
 * Judges a nickname by whole code points instead of bytes: the text is decoded, the hidden
 * characters are erased, and the rest is encoded again.
 */
#include "app/models/account/NicknameText.h"

#include <algorithm>
#include <utility>

#include "engine/base/Utf8.h"

namespace mj {
namespace {

// The format characters (category Cf) and the two separators, as closed ranges.
constexpr std::pair<char32_t, char32_t> kHiddenRanges[] = {
    {0x00AD, 0x00AD},   {0x0600, 0x0605},   {0x061C, 0x061C},   {0x06DD, 0x06DD},   {0x070F, 0x070F},
    {0x0890, 0x0891},   {0x08E2, 0x08E2},   {0x180E, 0x180E},   {0x200B, 0x200F},   {0x2028, 0x202E},
    {0x2060, 0x2064},   {0x2066, 0x206F},   {0xFEFF, 0xFEFF},   {0xFFF9, 0xFFFB},   {0x110BD, 0x110BD},
    {0x110CD, 0x110CD}, {0x13430, 0x1343F}, {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A}, {0xE0001, 0xE0001},
    {0xE0020, 0xE007F},
};

}  // namespace

bool isHiddenNicknameChar(char32_t cp) {
  // The space at 0x20 stays, since the first test ends at 0x1F.
  if (cp < 0x20 || (cp >= 0x7F && cp <= 0x9F)) return true;
  // Both ends of a range belong to it: 0x200F is hidden, 0x2010 is not.
  return std::any_of(std::begin(kHiddenRanges), std::end(kHiddenRanges),
                     [cp](const auto& r) { return cp >= r.first && cp <= r.second; });
}

std::string cleanNickname(const std::string& text) {
  std::u32string chars = eng::decodeUtf8(text);
  // A name made only of hidden characters comes out empty, so callers must expect that.
  std::erase_if(chars, isHiddenNicknameChar);
  return eng::encodeUtf8(chars);
}

}  // namespace mj
