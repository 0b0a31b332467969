#include "app/configs/fromExcel/ExcelTable.h"

#include <gtest/gtest.h>

namespace mj {
namespace {

class ExcelTableTest : public ::testing::Test {
 protected:
  void SetUp() override {
    excel::resetForTests();
    excel::setFileReader([this](const std::string& path) -> std::optional<std::string> {
      ++reads;
      if (path == "configs/fromExcel/Good.json") return R"([{"id":1,"name":"a"},{"id":2}])";
      if (path == "configs/fromExcel/Broken.json") return R"([{"id":1},)";
      return std::nullopt;
    });
  }
  void TearDown() override {
    excel::setFileReader(nullptr);
    excel::resetForTests();
  }
  int reads = 0;
};

TEST_F(ExcelTableTest, LoadsOnceAndSharesOneObject) {
  const Value& first = excel::table("Good");
  const Value& second = excel::table("Good");
  EXPECT_EQ(&first, &second);
  EXPECT_EQ(reads, 1);
  EXPECT_EQ(first.size(), 2u);
  EXPECT_TRUE(first[1]["name"].isAbsent());
  excel::mutableTable("Good").mutableItems()[0].set("name", "changed");
  EXPECT_EQ(excel::table("Good")[0]["name"].str(), "changed");
}

TEST_F(ExcelTableTest, MissingMalformedAndUnsafeNamesGiveAbsent) {
  EXPECT_TRUE(excel::table("Broken").isAbsent());
  EXPECT_TRUE(excel::table("Nowhere").isAbsent());
  EXPECT_FALSE(excel::exists("../Good"));
  EXPECT_FALSE(excel::exists(""));
  EXPECT_TRUE(excel::exists("Good"));
}

}  // namespace
}  // namespace mj
