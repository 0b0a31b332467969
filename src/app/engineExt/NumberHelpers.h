#pragma once
// Numbers players read: gold amounts as image-digit markup with the short forms w (ten
// thousand), qw (ten million) and y (hundred million), or as text with 亿 and 千万; remaining
// times; date texts; seat directions and grid layouts.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace mj {

// The image-digit markup of each character of `text`, joined: one
// "<img src='<prefix><image>' scale=<scale> />" per character that has a digit image ("0" to
// "9", "q", "w", "y", "+", "-", "x", "."); other characters give nothing.
std::string formatNumberStr(std::string_view text, std::string_view prefix, double scale = 1.0);
// The digit image of one character ("7" gives "7.png", "w" gives "wan.png"), empty when none.
std::string_view digitImageName(char c);

// The short form of a gold amount ("2y5qw", "12w", "99999"), "+" in front when withPlus and
// the amount is positive.
std::string richAmountText(std::int64_t amount, bool withPlus = false);
// Its markup; an absent amount gives the empty text.
std::string richWithNumer(std::optional<std::int64_t> amount, std::string_view prefix, bool withPlus = false,
                          double scale = 1.0);

// The short form of a settlement amount: tiers on the absolute value, "w" only from one
// million. Negative is amount < 0, or forceNegative; with withSign the text starts with "-"
// when negative and "+" otherwise (0 included); without it no sign is shown.
std::string settleAmountText(std::int64_t amount, bool withSign = false, bool forceNegative = false);
std::string settleWithNumer(std::optional<std::int64_t> amount, std::string_view prefix, bool withSign = false,
                            double scale = 1.0, bool forceNegative = false);

// Plain text with 亿 and 千万: 250000000 gives "2亿5千万", 100000000 gives "1亿"; amounts below
// one hundred million are written in full.
std::string stringWithNumer(std::int64_t amount);

// The whole part of x toward zero.
std::int64_t getIntPart(double x);

// The time left until endTime (from `now`, else the game clock): "%d天%d时", "%d时%d分",
// "%d分%d秒" or "%d秒", borrowing so that exactly one day reads "23时60分". With
// `keepLastMinute` exactly one minute reads "1分0秒" rather than "60秒" (the ranked-match
// countdown to a round's start).
std::string getRemainTime(std::int64_t endTime, std::optional<std::int64_t> now = std::nullopt,
                          bool keepLastMinute = false);

// The time as "%Y-%m-%d %H:%M" in UTC+8.
std::string dateString(std::int64_t time = 0);

// The seat direction of a player index (0 bottom, 1 right, 2 top, 3 left): for two players
// index 0 is the bottom and 1 the top; for four the index modulo 4. -1 for a negative index
// or a player count other than 2 and 4.
int indexToDirection(std::optional<int> index, int playerCount = 4);

struct RowsAndColumns {
  int rows = 0;
  int columns = 0;
};
// Rows and columns for `count` items with at most `maxPerRow` per row, spread evenly.
RowsAndColumns BestRowAndColumn(int maxPerRow, int count);

}  // namespace mj
