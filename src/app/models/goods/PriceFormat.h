#pragma once
// Filling price and rebate formats that come from online parameters or server answers. Such a
// format is outside input, so it is never handed to printf as it is: only its first conversion
// is filled (a number conversion with the number, "%s" with the number's shortest text), "%%"
// gives "%", and any other "%" sequence is kept as plain text.

#include <string>
#include <string_view>

namespace mj {

// The format with its first conversion filled by `value`.
std::string formatPrice(std::string_view format, double value);
// The format with its first "%s" (or other conversion) filled by `text`.
std::string formatText(std::string_view format, std::string_view text);
// The shortest decimal text of a number: 6 -> "6", 1.5 -> "1.5", 1.01 -> "1.01".
std::string shortestNumberText(double value);

}  // namespace mj
