// A label field is written as the value's text: whole numbers (written in place) the same as
// every other kind, appended after what the label already holds.

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "app/models/st/StLabel.h"

namespace mj {
namespace {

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

TEST(StLabelFieldTest, FieldsOfWholeNumbersKeepTheirPlaces) {
  EXPECT_EQ(st::fields(Value(-3), st::subFields(Value(10), Value(), Value(-20)), Value(0)), "-3;10,nil,-20;0");
  EXPECT_EQ(st::joinList(Value::list({Value(1), Value(-22), Value(333)}), "$"), "1$-22$333");
}

}  // namespace
}  // namespace mj
