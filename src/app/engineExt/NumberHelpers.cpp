/*
 * Turns amounts, times and seat indexes into the text and numbers a view shows. Amounts are first
 * shortened to digits with the letters y, q and w, then formatNumberStr swaps each character for
 * an image tag, so a new letter in the short form also needs an entry in digitImageName. The
 * optional amounts give an empty string when unset.
 */
#include "app/engineExt/NumberHelpers.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "app/engineExt/TextHelpers.h"
#include "app/utils/RZTime.h"

namespace mj {
namespace {

constexpr std::int64_t kYi = 100000000;      // hundred million
constexpr std::int64_t kQianWan = 10000000;  // ten million
constexpr std::int64_t kWan = 10000;         // ten thousand
constexpr std::int64_t kYiOnlyFrom = 100000000000;

// The tiers the gold and settlement forms share; `wanFrom` is where the "w" form starts.
std::string shortAmount(std::int64_t a, std::int64_t wanFrom) {
  // Divisions drop the remainder and never round up: 1234567890 becomes "12y3qw" and 105000000
  // just "1y". From 1000 y on, the qw part is left out. A negative amount is below every tier and
  // is written in full.
  if (a >= kYiOnlyFrom) return std::to_string(a / kYi) + "y";
  if (a >= kYi) {
    std::string text = std::to_string(a / kYi) + "y";
    const std::int64_t tenMillions = (a % kYi) / kQianWan;
    if (tenMillions > 0) text += std::to_string(tenMillions) + "qw";
    return text;
  }
  if (a >= wanFrom) return std::to_string(a / kWan) + "w";
  return std::to_string(a);
}

}  // namespace

std::string_view digitImageName(char c) {
  static constexpr std::string_view kDigits[10] = {"0.png", "1.png", "2.png", "3.png", "4.png",
                                                   "5.png", "6.png", "7.png", "8.png", "9.png"};
  if (c >= '0' && c <= '9') return kDigits[c - '0'];
  switch (c) {
    case 'q': return "qian.png";
    case 'w': return "wan.png";
    case 'y': return "yi.png";
    case '+': return "jiahao.png";
    case '-': return "jianhao.png";
    case 'x': return "x.png";
    case '.': return "dian.png";
    default: return {};
  }
}

std::string formatNumberStr(std::string_view text, std::string_view prefix, double scale) {
  std::string out;
  const std::string scaleText = numberText(scale);
  for (const char c : text) {
    const std::string_view image = digitImageName(c);
    // Characters without an image vanish from the output. The prefix is joined directly to the
    // file name, so it must bring its own separator.
    if (image.empty()) continue;
    out += "<img src='";
    out += prefix;
    out += image;
    out += "' scale=";
    out += scaleText;
    out += " />";
  }
  return out;
}

std::string richAmountText(std::int64_t amount, bool withPlus) {
  std::string text = shortAmount(amount, 100000);
  // Zero gets no plus, and a negative amount already carries its minus.
  if (withPlus && amount > 0) text.insert(0, 1, '+');
  return text;
}

std::string richWithNumer(std::optional<std::int64_t> amount, std::string_view prefix, bool withPlus, double scale) {
  if (!amount) return {};
  return formatNumberStr(richAmountText(*amount, withPlus), prefix, scale);
}

std::string settleAmountText(std::int64_t amount, bool withSign, bool forceNegative) {
  const bool negative = amount < 0 || forceNegative;
  // The magnitude without overflow at the lowest value.
  const std::int64_t magnitude = amount < 0 ? (amount == INT64_MIN ? INT64_MAX : -amount) : amount;
  // Working on the magnitude shortens losses as well: -2500000 gives "-250w" with the sign and
  // "250w" without. Zero is signed "+0", or "-0" when forceNegative is set.
  std::string text = shortAmount(magnitude, 1000000);
  if (withSign) text.insert(0, 1, negative ? '-' : '+');
  return text;
}

std::string settleWithNumer(std::optional<std::int64_t> amount, std::string_view prefix, bool withSign, double scale,
                            bool forceNegative) {
  if (!amount) return {};
  return formatNumberStr(settleAmountText(*amount, withSign, forceNegative), prefix, scale);
}

std::string stringWithNumer(std::int64_t a) {
  if (a >= kYiOnlyFrom) return std::to_string(a / kYi) + "亿";
  if (a >= kYi) {
    std::string text = std::to_string(a / kYi) + "亿";
    const std::int64_t tenMillions = (a % kYi) / kQianWan;
    if (tenMillions > 0) text += std::to_string(tenMillions) + "千万";
    return text;
  }
  return std::to_string(a);
}

std::int64_t getIntPart(double x) {
  if (!std::isfinite(x)) return 0;
  const double whole = std::trunc(x);
  // The limits lie just inside the 64-bit range, because casting a double beyond it is undefined.
  // Fractions are cut toward zero, so -2.7 gives -2.
  if (whole >= 9.2e18) return INT64_MAX;
  if (whole <= -9.2e18) return INT64_MIN;
  return static_cast<std::int64_t>(whole);
}

std::string getRemainTime(std::int64_t endTime, std::optional<std::int64_t> now, bool keepLastMinute) {
  const std::int64_t from = now ? *now : RZTime::GetCurrentTime();
  const std::int64_t r = std::max<std::int64_t>(endTime - from, 0);
  std::int64_t s = r % 60;
  std::int64_t m = r / 60 % 60;
  std::int64_t h = r / 3600 % 24;
  std::int64_t d = r / 86400;
  // Round values are borrowed down to the next smaller unit, largest first, since each step can
  // create the zero the next one tests. 3600 seconds become 60 minutes, then "59分60秒"; 86400
  // become "23时60分". With keepLastMinute, 60 seconds stay "1分0秒" instead of "60秒".
  if (d > 0 && h == 0) {
    --d;
    h = 24;
  }
  if (d == 0 && h > 0 && m == 0) {
    --h;
    m = 60;
  }
  if (d == 0 && h == 0 && m > (keepLastMinute ? 1 : 0) && s == 0) {
    --m;
    s = 60;
  }
  char buffer[64];
  if (d > 0) {
    std::snprintf(buffer, sizeof buffer, "%lld天%lld时", static_cast<long long>(d), static_cast<long long>(h));
  } else if (h > 0) {
    std::snprintf(buffer, sizeof buffer, "%lld时%lld分", static_cast<long long>(h), static_cast<long long>(m));
  } else if (m > 0) {
    std::snprintf(buffer, sizeof buffer, "%lld分%lld秒", static_cast<long long>(m), static_cast<long long>(s));
  } else {
    std::snprintf(buffer, sizeof buffer, "%lld秒", static_cast<long long>(s));
  }
  return buffer;
}

std::string dateString(std::int64_t time) { return RZTime::GetTimeString("%Y-%m-%d %H:%M", time); }

int indexToDirection(std::optional<int> index, int playerCount) {
  if (!index || *index < 0) return -1;
  // Two players sit opposite each other: indexes 0 and 1 give directions 0 and 2.
  if (playerCount == 2) return *index % 2 * 2;
  if (playerCount == 4) return *index % 4;
  return -1;
}

RowsAndColumns BestRowAndColumn(int maxPerRow, int count) {
  const int perRow = std::max(maxPerRow, 1);
  if (count <= perRow) return {1, count};
  // Taking off 0.1 before rounding down stops an exact quotient from gaining an extra row: 8 items
  // at 4 per row give 2 rows of 4. Ten items give 3 rows, and the columns are then evened out to
  // 4.
  const int rows = static_cast<int>(std::floor(static_cast<double>(count) / perRow - 0.1)) + 1;
  const int columns = static_cast<int>(std::floor(static_cast<double>(count) / rows - 0.1)) + 1;
  return {rows, columns};
}

}  // namespace mj
