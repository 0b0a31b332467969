#pragma once
// What a nickname may hold. Every other player reads it at the table, in the rankings and in the
// chat, so it keeps no character that changes how the text around it is shown without showing
// itself: control characters (C0, DEL and C1: line breaks, escapes) and the format characters
// of the Unicode category Cf (bidi embeddings, overrides and isolates that turn a name and what
// follows it around; zero-width spaces and joiners that make two names look alike; the byte
// order mark; the invisible operators and tags), with the line and paragraph separators. The
// client's profile form and the loopback service both clean a nickname with it.

#include <string>

namespace mj {

// True for a code point a nickname never holds (see above).
bool isHiddenNicknameChar(char32_t cp);
// `text` without those characters; malformed UTF-8 becomes U+FFFD.
std::string cleanNickname(const std::string& text);

}  // namespace mj
