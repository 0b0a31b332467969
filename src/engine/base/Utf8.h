#pragma once
// UTF-8 text and code points, for the labels, the edit box, the property-list reader and the
// font generator.

#include <string>

namespace eng {

// UTF-8 to code points; malformed bytes become U+FFFD.
std::u32string decodeUtf8(const std::string& text);
// Appends the UTF-8 bytes of one code point.
void appendUtf8(std::string& out, char32_t cp);
std::string encodeUtf8(const std::u32string& chars);

}  // namespace eng
