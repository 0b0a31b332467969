// A label field is written as the value's text: whole numbers (written in place) the same as
// every other kind, appended after what the label already holds.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <limits>

#include "app/models/st/StLabel.h"

namespace mj {
namespace {

// Checks how a value becomes text inside a statistics label. The same value is appended to a label
// that already holds "12;" and also turned into a text of its own, and the two must agree. Later
// tests join such fields with semicolons, commas or a list's own separator, and let callables
// write a field themselves. A field that writes nothing still keeps its separator, which holds the
// later fields in place.
TEST(StLabelFieldTest, EachValueIsAppendedAsItsText) {
  const struct {
    Value value;
    const char* text;
  } cases[] = {
      {Value(0), "0"},
      {Value(7), "7"},
      {Value(-1), "-1"},
      {Value(std::int64_t{1000000007}), "1000000007"},
      {Value(std::numeric_limits<std::int64_t>::max()), "9223372036854775807"},
      {Value(std::numeric_limits<std::int64_t>::min()), "-9223372036854775808"},
      {Value(2.5), "2.5"},
      {Value(3.0), "3"},
      {Value(true), "true"},
      {Value(false), "false"},
      {Value(), "nil"},
      {Value("胡;牌"), "胡;牌"},
      {Value(""), ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    std::string label = "12;";
    st::appendField(label, c.value);
    EXPECT_EQ(label, std::string("12;") + c.text);
    EXPECT_EQ(st::fieldText(c.value), c.text);
  }
}

TEST(StLabelFieldTest, AFractionIsWrittenWithFourteenSignificantDigits) {
  const double values[] = {0.1,
                           -0.5,
                           1.0 / 3,
                           2.0 / 3,
                           -1.0 / 7,
                           123456789012.345,
                           1e-5,
                           2.5e-7,
                           -3.75e-300,
                           1e20,
                           -1.5e20,
                           9.87654321098765e-15,
                           1e15 + 0.5,
                           4.9e-324,
                           1.7976931348623157e308,
                           99999999999999.5,
                           0.000123456789012345,
                           0.30000000000000004};
  for (const double d : values) {
    char printed[64];
    std::snprintf(printed, sizeof printed, "%.14g", d);
    // A double keeps its kind even at 1e20, so these inputs can't slip onto the path for whole
    // numbers.
    ASSERT_FALSE(Value(d).isInt());
    SCOPED_TRACE(printed);
    std::string label = "1;";
    st::appendField(label, Value(d));
    EXPECT_EQ(label, std::string("1;") + printed);
    EXPECT_EQ(st::fieldText(Value(d)), Value(d).toString());
  }
  const struct {
    double value;
    const char* text;
  } fixed[] = {{0.25, "0.25"},
               {1.0 / 3, "0.33333333333333"},
               {-2.5e-7, "-2.5e-07"},
               {1e20, "1e+20"},
               {std::numeric_limits<double>::infinity(), "inf"},
               {-std::numeric_limits<double>::infinity(), "-inf"}};
  for (const auto& c : fixed) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(st::fieldText(Value(c.value)), c.text);
  }
}

TEST(StLabelFieldTest, FieldsOfWholeNumbersKeepTheirPlaces) {
  // Inner fields join with commas and outer ones with semicolons; an empty Value holds its place
  // as nil.
  EXPECT_EQ(st::fields(Value(-3), st::subFields(Value(10), Value(), Value(-20)), Value(0)), "-3;10,nil,-20;0");
  EXPECT_EQ(st::joinList(Value::list({Value(1), Value(-22), Value(333)}), "$"), "1$-22$333");
}

TEST(StLabelFieldTest, AFieldThatWritesItselfKeepsItsPlaceWhateverItWrites) {
  const Value fans = Value::list({Value(1), Value(-22), Value(333)});
  auto seat = [](const Value& uid) {
    // The writer holds uid by reference, so the Value must outlive the call that runs it; the
    // absent() temporary below lasts until the end of its full expression.
    return [&uid](std::string& out) {
      if (uid.isAbsent()) return;
      st::appendJoined(out, ",", uid, Value(), Value(true));
    };
  };
  const Value uid(7);
  EXPECT_EQ(st::fields(Value(-3), seat(uid), st::ListField{fans, "$"}, Value(0)), "-3;7,nil,true;1$-22$333;0");
  // Both middle fields write nothing, the seat because its uid is absent and the list because 5 is
  // no list, yet the separators remain: -3, empty, empty, 0.
  EXPECT_EQ(st::fields(Value(-3), seat(Value::absent()), st::ListField{Value(5), "$"}, Value(0)), "-3;;;0");
  std::string label = "12;";
  st::appendJoined(label, ";", st::Raw{"nil"}, seat(uid));
  EXPECT_EQ(label, "12;nil;7,nil,true");
}

}  // namespace
}  // namespace mj
