/*
 * Google Test cases for the helper functions in utils, mostly tables of inputs with the expected
 * result. Helpers that depend on the application get their region catalogue, exit handler and file
 * probe through setters, which the fixture or the test fills in and the fixture's destructor
 * clears again. Values that come as the wrong type, malformed or absent are part of the tables,
 * because the helpers answer them with false, a default or nothing.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <stdexcept>

#include "UtilsTestSupport.h"
#include "app/utils/Utils.h"

namespace mj {
namespace {

class UtilsTest : public ::testing::Test {
 protected:
  UtilsTest() {
    // Knows just the region codes used by the tests, so a number with another region, such as
    // 999999, is refused for that reason.
    utils::setRegionCodeCatalogue([](std::int32_t code) {
      static const std::set<std::int32_t> kKnown = {110000, 110100, 110105, 440300, 440305};
      return kKnown.count(code) > 0;
    });
  }
  // The setters change state shared by the whole process, so what one test installs has to be
  // cleared before the next one runs. This matters most for the exit handler, which captures a
  // local variable of its test.
  ~UtilsTest() override {
    utils::setRegionCodeCatalogue(nullptr);
    utils::setExitHandler(nullptr);
    utils::setFileExistsProbe(nullptr);
  }
  testing::StoreEnvironment env;
};

TEST_F(UtilsTest, IdentityNumbers) {
  // The first number has a weighted digit sum of 167, and 167 mod 11 = 2 stands for X; the same 17
  // digits ending in 1 are refused. Rows refused for their date or region carry a correct check
  // character, so that only the named reason can refuse them: 110105189901010017 sums to 148, and
  // 148 mod 11 = 5 gives 7.
  const std::pair<Value, bool> cases[] = {
      {Value("11010519491231002X"), true},
      {Value("440305199003071236"), true},
      {Value("110105209901010012"), true},    // a birth date in the future is not refused
      {Value("110105200002290013"), true},    // 29 February of a leap year
      {Value("11010519491231002x"), false},   // only the upper-case X
      {Value("110105194912310021"), false},   // wrong check character
      {Value("110105189901010017"), false},   // born before 1900
      {Value("11010519900230001X"), false},   // 30 February
      {Value("110105190002290017"), false},   // 1900 is no leap year
      {Value("110105199013010018"), false},   // month 13
      {Value("110105199001000015"), false},   // day 0
      {Value("999999199001010016"), false},   // region not in the catalogue
      {Value("1101051949123100"), false},     // 16 characters
      {Value("11010519491231002X1"), false},  // 19 characters
      {Value("11010A19491231002X"), false},   // a letter among the first 17
      {Value(""), false},
      {Value(), false},
      {Value(110105194912310020LL), false},  // a number, not a text
  };
  for (const auto& [id, valid] : cases) EXPECT_EQ(utils::checkIDCard(id), valid) << id.toString();
}

TEST_F(UtilsTest, IdentityNumbersNeedTheRegionCatalogue) {
  utils::setRegionCodeCatalogue(nullptr);
  ::testing::internal::CaptureStderr();
  // The same number is valid with the catalogue. Without one it is refused and reported, not
  // accepted unchecked.
  EXPECT_FALSE(utils::checkIDCard("11010519491231002X"));
  EXPECT_NE(::testing::internal::GetCapturedStderr().find("no region catalogue"), std::string::npos);
}

TEST_F(UtilsTest, CalendarDates) {
  struct Case {
    Value y, m, d;
    bool valid;
  };
  // Whole numbers given as text count as well, even with a leading zero, while a fraction, a word
  // or an absent part makes the date invalid. The years 1900 and 2000 cover both sides of the
  // century rule for leap years.
  const Case cases[] = {
      {2000, 2, 29, true},        {1900, 2, 29, false}, {2024, 2, 29, true},   {2023, 2, 29, false},
      {2023, 2, 28, true},        {2023, 4, 31, false}, {2023, 4, 30, true},   {2023, 12, 31, true},
      {2023, 1, 32, false},       {2023, 13, 1, false}, {2023, 0, 1, false},   {2023, 6, 0, false},
      {"2023", "07", "31", true}, {"x", 1, 1, false},   {2023, 1.5, 1, false}, {Value(), 1, 1, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(utils::checkYMD(c.y, c.m, c.d), c.valid)
        << c.y.toString() << "-" << c.m.toString() << "-" << c.d.toString();
  }
}

TEST_F(UtilsTest, NamesOfMultiByteCharactersOnly) {
  // One character of a single byte, be it a letter, a digit or a space, makes the whole text fail.
  const std::pair<Value, bool> cases[] = {
      {Value("张三"), true},       {Value("欧阳娜娜"), true}, {Value("张三a"), false}, {Value("张3"), false},
      {Value("张 三"), false},     {Value("Zhang"), false},   {Value("😀"), true},  // four bytes
      {Value("张\xC3"), false},     // a lead byte with nothing after it is one byte
      {Value("张\x80\x80"), true},  // stray continuation bytes are part of the character
      {Value(""), false},          {Value(), false},          {Value(12), false},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(utils::checkIsCCodeByStr(text), expected) << text.toString();
}

TEST_F(UtilsTest, BooleansFromTexts) {
  struct Case {
    Value value, def;
    bool expected;
  };
  // Only the listed spellings, "1", "0" and real booleans decide by themselves. Anything else
  // gives the default, or false when that is absent: the number 1 gives false alone and true with
  // the default true, and "tRuE" is not recognised.
  const Case cases[] = {
      {"true", Value(), true}, {"True", false, true},  {"TRUE", Value(), true}, {"1", Value(), true},
      {true, false, true},     {"false", true, false}, {"False", true, false},  {"FALSE", true, false},
      {"0", true, false},      {false, true, false},   {"yes", true, true},     {"yes", Value(), false},
      {1, Value(), false},     {1, true, true},        {"t", Value(), false},   {Value(), Value(), false},
      {Value(), true, true},   {"tRuE", false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(utils::boolWithString(c.value, c.def), c.expected) << c.value.toString() << " / " << c.def.toString();
  }
}

TEST_F(UtilsTest, DateTextsInUtc8) {
  // A device zone far from UTC+8 shows that the texts do not depend on it.
  testing::ScopedTimeZone tz("PST8PDT,M3.2.0,M11.1.0");
  const std::int64_t t = 1514736000 + 13 * 3600 + 5 * 60 + 9;  // 2018-01-01 13:05:09 UTC+8
  // Styles 1 to 4 cut the text shorter step by step. An unknown or absent style is treated like 2,
  // and the style may also be given as text.
  const std::pair<Value, const char*> cases[] = {
      {1, "2018-01-01 13:05:09"}, {2, "2018-01-01 13:05"}, {3, "2018-01-01 13"},          {4, "2018-01-01"},
      {7, "2018-01-01 13:05"},    {0, "2018-01-01 13:05"}, {Value(), "2018-01-01 13:05"}, {"3", "2018-01-01 13"},
  };
  for (const auto& [style, text] : cases) EXPECT_EQ(utils::timestampToDateString(t, style), text) << style.toString();
  EXPECT_FALSE(utils::timestampToDateString(Value()));
  EXPECT_EQ(utils::dateStringToTimestamp("2018-01-01 13:05:09"), t);
}

TEST_F(UtilsTest, JsonWithDefaults) {
  const Value fallback = Value::map({{"d", 1}});
  EXPECT_EQ(utils::jsonDecode("", Value::map()), Value::map());
  EXPECT_EQ(utils::jsonDecode(Value(), fallback), fallback);
  EXPECT_TRUE(utils::jsonDecode("{broken").isAbsent());
  EXPECT_EQ(utils::jsonDecode("{broken", fallback), fallback);
  EXPECT_EQ(utils::jsonDecode(R"({"a":[1,"x"]})"), Value::map({{"a", Value::list({1, "x"})}}));
  EXPECT_EQ(utils::jsonDecode("12"), Value(12));

  EXPECT_EQ(utils::jsonEncode(Value::map({{"a", 1}})), Value(R"({"a":1})"));
  // JSON has no form for NaN, so encoding fails and the given default is returned.
  EXPECT_EQ(utils::jsonEncode(Value::map({{"nan", std::nan("")}}), "fallback"), Value("fallback"));
  Value deep = Value::list();
  Value* at = &deep;
  for (int i = 0; i < 300; ++i) {
    at->push(Value::list());
    // Follows the innermost list, so each round nests one level deeper. The pointer stays valid
    // because a list gets no further element once its child has been entered.
    at = &at->mutableItems().back();
  }
  // 300 levels are too deep to encode, and without a default the result is absent.
  EXPECT_TRUE(utils::jsonEncode(deep).isAbsent());
}

TEST_F(UtilsTest, ProtectedCallsExitAndFiles) {
  std::string seen;
  utils::tryCatch([] { throw std::runtime_error("boom"); }, [&](const std::string& e) { seen = e; });
  EXPECT_EQ(seen, "boom");
  // Something thrown that is not a std::exception has no message, so the handler gets a fixed
  // text.
  utils::tryCatch([] { throw 42; }, [&](const std::string& e) { seen = e; });
  EXPECT_EQ(seen, "unknown error");
  bool ran = false;
  utils::tryCatch([&] { ran = true; }, [&](const std::string&) { seen = "called"; });
  EXPECT_TRUE(ran);
  // The handler is not called when nothing is thrown, so `seen` still holds the text from the call
  // before.
  EXPECT_EQ(seen, "unknown error");
  EXPECT_NO_THROW(utils::tryCatch([] { throw std::runtime_error("no handler"); }));

  int exits = 0;
  utils::setExitHandler([&] { ++exits; });
  utils::exit();
  EXPECT_EQ(exits, 1);

  const std::string file = env.dir.file("present.txt");
  testing::writeFile(file, "x");
  EXPECT_TRUE(utils::isFileExists(file));
  EXPECT_FALSE(utils::isFileExists(env.dir.file("absent.txt")));
  EXPECT_FALSE(utils::isFileExists(env.dir.path()));  // a folder is not a file
  // A probe replaces the look at the disk entirely: the file that was found a moment ago is now
  // reported as missing.
  utils::setFileExistsProbe([](const std::string& p) { return p == "res/image/a.png"; });
  EXPECT_TRUE(utils::isFileExists("res/image/a.png"));
  EXPECT_FALSE(utils::isFileExists(file));

  EXPECT_EQ(utils::md5("abc"), "900150983cd24fb0d6963f7d28e17f72");
}

}  // namespace
}  // namespace mj
