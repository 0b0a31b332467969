/*
 * Checks getParamValue, which looks a key up across two parameter tables and falls back to the
 * caller's default. The first test reads the tables without installing a reader; the second swaps
 * in two tiny tables to pin down the false case and to show that a lookup leaves the tables
 * unmerged.
 */
#include <gtest/gtest.h>

#include "app/configs/fromExcel/ExcelTable.h"
#include "app/configs/fromExcel/GameParams.h"

namespace mj {
namespace {

struct ParamCase {
  const char* key;
  Value def;
  Value expected;
};

// A found value wins over the default, so dayLimitDegrees gives 5000 although 0 is passed;
// noSuchParameter gives back the 7, or an absent value when no default is supplied.
TEST(GameParams, ShippedParametersAndDefaults) {
  const ParamCase cases[] = {
      {"payInterval", 20, 20},
      {"dayLimitDegrees", 0, 5000},
      {"dayLimitCount", 0, 5},
      {"monthLimitDegrees", 0, 30000},
      {"monthLimitCount", 0, 30},
      {"zhuanYunSkinReplacementCycle", 30, 30},
      {"boxTaskGoldMaxK", Value(), 1.1},
      {"companyName", Value(), "楠枫游戏"},
      {"defaultMarquee", Value(), "感谢您使用楠枫游戏产品，祝您游戏愉快～"},
      {"showkEula", false, true},
      {"noSuchParameter", 7, 7},
      {"noSuchParameter", Value(), Value()},
  };
  for (const auto& c : cases) EXPECT_EQ(getParamValue(c.key, c.def), c.expected) << c.key;
  EXPECT_NE(getParamValue("copyRight").str().find("©"), std::string::npos);
}

TEST(GameParams, FalseGivesTheDefaultAndNothingIsWrittenBack) {
  // Without this, tables loaded by the test above could be used in place of the literals below.
  excel::resetForTests();
  excel::setFileReader([](const std::string& path) -> std::optional<std::string> {
    if (path == "configs/fromExcel/GameParamsConfig.json") return R"({"payInterval":20,"switchedOff":false})";
    if (path == "configs/fromExcel/MaJiaParamsConfig.json") return R"({"companyName":"c"})";
    return std::nullopt;
  });
  // A stored false counts as no value, so the caller gets 5.
  EXPECT_EQ(getParamValue("switchedOff", 5), Value(5));
  EXPECT_EQ(getParamValue("companyName", "x"), Value("c"));
  // The lookup reads both tables in place: neither shared table gains the other's keys.
  EXPECT_FALSE(excel::table("GameParamsConfig").has("companyName"));
  EXPECT_FALSE(excel::table("MaJiaParamsConfig").has("payInterval"));
  excel::setFileReader(nullptr);
  excel::resetForTests();
}

}  // namespace
}  // namespace mj
