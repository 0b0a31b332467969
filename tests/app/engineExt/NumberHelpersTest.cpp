/*
 * Checks helpers that turn numbers into short amounts, digit-image markup, time texts, seat
 * directions and grid shapes, mostly from tables of inputs and expected results. For gold and
 * settlement amounts each row is used twice, once for the plain text and once for its images. The
 * local markup function builds the expected tags from that text, so both forms must agree.
 * Remaining time falls back on the game clock when no current time is passed, so that test
 * installs a clock and removes it again.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/engineExt/NumberHelpers.h"
#include "app/utils/RZTime.h"

namespace mj {
namespace {

// The markup of a short form written out character by character, as the digit atlas names them.
std::string markup(const std::string& shortForm, const std::string& prefix = "#n_", const std::string& scale = "1") {
  std::string out;
  for (char c : shortForm) {
    // Stays empty for a character not handled below, and a tag without an image name is then
    // written. The helper under test gives nothing for such characters, so pass only digits, q, w,
    // y and the signs.
    std::string image;
    if (c >= '0' && c <= '9') image = std::string(1, c) + ".png";
    if (c == 'q') image = "qian.png";
    if (c == 'w') image = "wan.png";
    if (c == 'y') image = "yi.png";
    if (c == '+') image = "jiahao.png";
    if (c == '-') image = "jianhao.png";
    out += "<img src='" + prefix + image + "' scale=" + scale + " />";
  }
  return out;
}

TEST(NumberHelpers, DigitMarkupHasOneImagePerKnownCharacter) {
  EXPECT_EQ(formatNumberStr("12", "#font_num_yellow_"),
            "<img src='#font_num_yellow_1.png' scale=1 /><img src='#font_num_yellow_2.png' scale=1 />");
  // The dot has an image name of its own, dian, and the scale is written without padding zeros:
  // 0.8, and 1 above.
  EXPECT_EQ(formatNumberStr("x.5", "#p_", 0.8),
            "<img src='#p_x.png' scale=0.8 /><img src='#p_dian.png' scale=0.8 /><img src='#p_5.png' scale=0.8 />");
  EXPECT_EQ(formatNumberStr("a b", "#p_"), "") << "characters without an image give nothing";
  EXPECT_EQ(formatNumberStr("+-qwy", ""), markup("+-qwy", ""));
}

TEST(NumberHelpers, GoldShortForms) {
  struct Case {
    std::int64_t amount;
    bool withPlus;
    const char* text;
  };
  // Below 100000 the digits are written in full; from there whole units of 10000 count and the
  // rest is cut off, so 123456 gives 12w. From 100000000 the text is y plus full ten-millions as
  // qw: 150000000 gives 1y5qw, while 109999999 has no full ten-million and gives 1y. Negative
  // amounts are not shortened, and zero gets no plus.
  const Case cases[] = {
      {0, false, "0"},
      {99999, false, "99999"},
      {100000, false, "10w"},
      {123456, false, "12w"},
      {99999999, false, "9999w"},
      {100000000, false, "1y"},
      {150000000, false, "1y5qw"},
      {250000000, false, "2y5qw"},
      {109999999, false, "1y"},
      {99999999999, false, "999y9qw"},
      {100000000000, false, "1000y"},
      {150000000000, false, "1500y"},
      {500, true, "+500"},
      {150000000, true, "+1y5qw"},
      {0, true, "0"},
      {-500, true, "-500"},
      {-2000000, false, "-2000000"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(richAmountText(c.amount, c.withPlus), c.text) << c.amount;
    EXPECT_EQ(richWithNumer(c.amount, "#n_", c.withPlus), markup(c.text)) << c.amount;
  }
  // No amount gives empty text, which differs from the amount 0, shown as "0".
  EXPECT_EQ(richWithNumer(std::nullopt, "#n_"), "");
  EXPECT_EQ(richWithNumer(12, "#n_", false, 0.5), markup("12", "#n_", "0.5"));
}

TEST(NumberHelpers, SettlementShortForms) {
  struct Case {
    std::int64_t amount;
    bool withSign;
    bool forceNegative;
    const char* text;
  };
  // Shortening starts later than for gold, at 1000000, and applies to negative amounts too. Zero
  // is signed here, and without a sign -2000000 shows as plain 200w. forceNegative has an effect
  // only together with withSign. INT64_MIN has no positive counterpart in 64 signed bits, so its
  // size cannot be taken by plain negation.
  const Case cases[] = {
      {500000, true, false, "+500000"}, {-2000000, true, false, "-200w"},
      {0, true, false, "+0"},           {999999, true, false, "+999999"},
      {1000000, true, false, "+100w"},  {-150000000, true, false, "-1y5qw"},
      {-2000000, false, false, "200w"}, {300, false, false, "300"},
      {300, true, true, "-300"},        {0, true, true, "-0"},
      {300, false, true, "300"},        {INT64_MIN, true, false, "-92233720368y"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(settleAmountText(c.amount, c.withSign, c.forceNegative), c.text) << c.amount;
    EXPECT_EQ(settleWithNumer(c.amount, "#n_", c.withSign, 1.0, c.forceNegative), markup(c.text)) << c.amount;
  }
  EXPECT_EQ(settleWithNumer(std::nullopt, "#n_"), "");
}

TEST(NumberHelpers, PlainTextWithYiAndQianWan) {
  struct Case {
    std::int64_t amount;
    const char* text;
  };
  // Nothing is shortened below 100000000, so 12345678 stays in full. Above that the remainder is
  // cut off, not rounded: 199999999 gives 1亿9千万.
  const Case cases[] = {
      {250000000, "2亿5千万"},  {100000000, "1亿"}, {12345678, "12345678"}, {199999999, "1亿9千万"}, {0, "0"},
      {100000000000, "1000亿"}, {-5, "-5"},
  };
  for (const Case& c : cases) EXPECT_EQ(stringWithNumer(c.amount), c.text) << c.amount;
}

TEST(NumberHelpers, IntPartTowardZero) {
  EXPECT_EQ(getIntPart(-2.7), -2);
  EXPECT_EQ(getIntPart(2.7), 2);
  EXPECT_EQ(getIntPart(0.0), 0);
  EXPECT_EQ(getIntPart(-0.5), 0);
  // Too large for 64 bits, so the result stops at the highest value; a plain cast would be
  // undefined.
  EXPECT_EQ(getIntPart(1e30), INT64_MAX);
}

TEST(NumberHelpers, RemainingTimesBorrowIntoTheUnitBelow) {
  struct Case {
    std::int64_t seconds;
    const char* text;
  };
  // Two units are shown at most, and a lower unit of zero borrows from the one above. 86400 is 1
  // day and 0 hours, so it becomes 24 hours and 0 minutes, then 23 hours and 60 minutes. In the
  // same way 120 gives 1 minute and 60 seconds. Times already past show 0秒.
  const Case cases[] = {
      {86400, "23时60分"},
      {2 * 86400 + 300, "1天24时"},
      {2 * 86400 + 3600, "2天1时"},
      {3 * 3600, "2时60分"},
      {3 * 3600 + 61, "3时1分"},
      {90, "1分30秒"},
      {120, "1分60秒"},
      {59, "59秒"},
      {60, "60秒"},
      {0, "0秒"},
      {-30, "0秒"},
      {86400 + 59, "23时60分"},
  };
  const std::int64_t now = 1700000000;
  for (const Case& c : cases) EXPECT_EQ(getRemainTime(now + c.seconds, now), c.text) << c.seconds;
}

TEST(NumberHelpers, RemainingTimeFromTheGameClockWhenNoNowIsGiven) {
  // The clock is shared state. It is reset before the test so that earlier settings cannot shift
  // the result, and after it so that the fixed time does not reach other tests.
  RZTime::resetForTests();
  RZTime::setDeviceClock([] { return std::int64_t{1700000000}; });
  EXPECT_EQ(getRemainTime(1700000000 + 90), "1分30秒");
  RZTime::setDeviceClock(nullptr);
  RZTime::resetForTests();
}

TEST(NumberHelpers, DateTextsAreInUtc8) {
  // Second 0 reads as eight in the morning, whatever time zone the machine is set to.
  EXPECT_EQ(dateString(0), "1970-01-01 08:00");
  EXPECT_EQ(dateString(1700000000), "2023-11-15 06:13");
}

TEST(NumberHelpers, SeatDirections) {
  struct Case {
    std::optional<int> index;
    int players;
    int direction;
  };
  // With four players the index wraps, so 5 gives 1. With two, the seats alternate between the
  // opposite directions 0 and 2. A negative or absent index gives -1, and so does a table of
  // three.
  const Case cases[] = {
      {0, 2, 0},
      {1, 2, 2},
      {2, 2, 0},
      {3, 2, 2},
      {0, 4, 0},
      {1, 4, 1},
      {2, 4, 2},
      {3, 4, 3},
      {5, 4, 1},
      {-1, 4, -1},
      {std::nullopt, 4, -1},
      {1, 3, -1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(indexToDirection(c.index, c.players), c.direction) << (c.index ? *c.index : -99) << " of " << c.players;
  }
  EXPECT_EQ(indexToDirection(3), 3) << "four players by default";
}

TEST(NumberHelpers, BestRowsAndColumns) {
  struct Case {
    int perRow;
    int count;
    int rows;
    int columns;
  };
  // The wanted number per row is a guide, not a limit: 41 items at 20 per row give 2 rows of 21
  // instead of a third row. The columns are the count divided by the rows, rounded up, so 11 items
  // in 3 rows need 4.
  const Case cases[] = {
      {4, 8, 2, 4}, {3, 3, 1, 3}, {20, 41, 2, 21}, {3, 5, 2, 3}, {3, 7, 3, 3}, {4, 1, 1, 1}, {5, 11, 3, 4},
  };
  for (const Case& c : cases) {
    const RowsAndColumns got = BestRowAndColumn(c.perRow, c.count);
    EXPECT_EQ(got.rows, c.rows) << c.perRow << "/" << c.count;
    EXPECT_EQ(got.columns, c.columns) << c.perRow << "/" << c.count;
  }
}

}  // namespace
}  // namespace mj
