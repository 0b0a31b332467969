#pragma once
// Fitting a text (nicknames, titles) into a width when drawn with the standard label: the text
// is cut by whole characters and ends with "..." when asked. Results are cached for the run
// per width and font size.

#include <functional>
#include <string>
#include <string_view>

namespace mj {

// The drawn width of a standard label (newRZLable) with that text and font size.
float getNicknameWidth(std::string_view text, float size = 24.0f);

// `text` cut so that it fits `maxWidth` when drawn at `size` (see the fitting rule in the
// source). A repeated width, size and text gives the cached result without measuring again;
// the ellipsis flag is not part of the cache key.
std::string getNicknameLabelString(int maxWidth = 1000, std::string_view text = {}, int size = 24,
                                   bool withEllipsis = true);

// The same fitting, tightened until the drawn width is at most `maxWidth` (the rule above may
// give one character more than fits): for strips that clip what passes their edge.
std::string getNicknameLabelStringWithin(int maxWidth, std::string_view text, int size = 24);

// The measure the fitting uses (getNicknameWidth unless replaced; tests replace it). Setting
// it empties the cache.
using TextWidthMeasure = std::function<float(std::string_view text, float size)>;
void setNicknameWidthMeasure(TextWidthMeasure measure);
void clearNicknameCache();

}  // namespace mj
