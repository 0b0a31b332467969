#pragma once
// Where a wrapped line may end: a closing punctuation mark (a full stop, a comma, a closing
// bracket or quote) belongs to the text before it and never starts a line of its own. The
// labels' wrapping asks this at each break it picks and moves the break back over such marks,
// so the character before the mark goes down with it.

#include <string>
#include <string_view>

namespace eng {

// Whether `c` is a closing punctuation mark (Chinese full-width and ASCII).
bool isClosingPunctuation(char32_t c);
// Whether the UTF-8 text begins with a closing punctuation mark.
bool startsWithClosingPunctuation(std::string_view utf8);

// The break to use in `text` instead of `bytes` (a character boundary, 0 < bytes < size): moved
// back by whole characters while the text after it would begin with a closing punctuation mark,
// but never to 0 (a line of nothing but marks keeps its own break).
std::size_t breakBeforeClosingPunctuation(const std::string& text, std::size_t bytes);

}  // namespace eng
