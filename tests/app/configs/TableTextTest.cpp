/*
 * Checks the small helpers that table readers lean on: filling `#name#` placeholders, reading
 * colours, comparing loosely typed values and reading reward lists. The first three are plain
 * calls checked against fixed results, while the last goes through a RowReader that collects
 * faults in a Problems list.
 */
#include <gtest/gtest.h>

#include "app/configs/fromExcel/RowReader.h"
#include "app/configs/fromExcel/TableText.h"

namespace mj::excel {
namespace {

TEST(FillPlaceholders, LiteralOnePassReplacement) {
  const Value values =
      Value::map({{"price", "6元"}, {"n", 3}, {"r", 2.5}, {"loop", "#price#"}, {"pct", "50%"}, {"empty", ""}});
  struct Case {
    const char* text;
    const char* filled;
  };
  const Case cases[] = {
      {"花#price#购买", "花6元购买"},
      {"#price##n#", "6元3"},    // adjacent placeholders
      {"#n#个#n#个", "3个3个"},  // every occurrence
      {"倍率#r#", "倍率2.5"},
      {"#loop#", "#price#"},  // a value is never read again
      {"#pct# off %d %s", "50% off %d %s"},
      {"#missing# and #n#", "#missing# and 3"},  // no value: stays
      {"5#元#n#", "5#元3"},                      // a "#" that opens no placeholder
      {"##", "##"},
      {"a#empty#b", "ab"},
      {"#n", "#n"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(fillPlaceholders(c.text, values), c.filled) << c.text;
  // Without a map to look names up in, the text comes back unchanged.
  EXPECT_EQ(fillPlaceholders("#n#", Value()), "#n#");
  EXPECT_EQ(fillPlaceholders("#n#", Value::list({1})), "#n#");
}

TEST(ParseRgb, HashOrBareSixDigits) {
  EXPECT_EQ(parseRgb("#054400"), (Rgb{5, 0x44, 0}));
  EXPECT_EQ(parseRgb("FFFF00"), (Rgb{255, 255, 0}));
  EXPECT_EQ(parseRgb("a8A8a8"), (Rgb{0xa8, 0xa8, 0xa8}));
  // One leading # is optional, then exactly six hex digits must fill the text; a space or a
  // seventh digit spoils it.
  for (const char* bad : {"", "#", "#12345", "1234567", "##123456", "12345g", " 123456"})
    EXPECT_FALSE(parseRgb(bad).has_value()) << bad;
}

TEST(LooselyEqual, NumbersAsNumbersTextsAsTexts) {
  EXPECT_TRUE(looselyEqual(Value("88"), Value(88)));
  EXPECT_TRUE(looselyEqual(Value(30.0), Value(30)));
  EXPECT_TRUE(looselyEqual(Value("大三元"), Value("大三元")));
  EXPECT_FALSE(looselyEqual(Value("大三元"), Value("大四喜")));
  // Null is not zero, and a boolean does not match its own spelling.
  EXPECT_FALSE(looselyEqual(Value(), Value(0)));
  EXPECT_FALSE(looselyEqual(Value(true), Value("true")));
}

TEST(ReadItemCounts, RewardListsAndTheirFaults) {
  Problems p;
  const Value row = *Value::parseJson(R"({"items": [{"id": 101, "count": 5}, {"id": 201, "count": 2, "isGift": true}],
                                           "bad": [{"id": 101}], "text": "x"})");
  RowReader r("T row 1", row, p);
  EXPECT_EQ(readItemCounts(r, "items"), (std::vector<ItemCount>{{101, 5, false}, {201, 2, true}}));
  // A missing column is an empty list and no fault, so ok() still holds; the wrong shapes below
  // also return empty but add a problem each and turn ok() false.
  EXPECT_TRUE(readItemCounts(r, "absent").empty());
  EXPECT_TRUE(r.ok());
  EXPECT_TRUE(readItemCounts(r, "bad").empty());
  EXPECT_TRUE(readItemCounts(r, "text").empty());
  EXPECT_FALSE(r.ok());
  ASSERT_EQ(p.size(), 2u);
  EXPECT_EQ(p[0], "T row 1: column `bad` holds an entry that is not {id, count}");
}

}  // namespace
}  // namespace mj::excel
