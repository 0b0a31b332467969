/*
 * Checks table loading against JSON literals held in the test. The fixture installs a reader that
 * answers a few paths, gives nullopt for the rest and counts its calls, so object addresses plus
 * that count tell a shared table from a second load. Loaded tables and the reader outlive a single
 * test, so both are reset around each fixture test. The key parsing test at the end needs neither.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

#include "app/configs/fromExcel/ExcelTable.h"

namespace mj {
namespace {

class ExcelTableTest : public ::testing::Test {
 protected:
  // Clears loaded tables before installing the reader, since a table left from an earlier test
  // would be served without a call and upset the counts. The lambda captures this, so it must not
  // stay installed once the fixture is gone.
  void SetUp() override {
    excel::resetForTests();
    excel::setFileReader([this](const std::string& path) -> std::optional<std::string> {
      ++reads;
      if (path == "configs/fromExcel/Good.json") return R"([{"id":1,"name":"a"},{"id":2}])";
      if (path == "configs/fromExcel/Broken.json") return R"([{"id":1},)";
      // The 0102 row carries buffId 9, so a lookup that mixed it up with key 102 could show 9
      // instead of 102.
      if (path == "configs/fromExcel/Buffs.json")
        return R"({"102":{"buffId":102},"103":{"buffId":103},"0102":{"buffId":9}})";
      if (path == "configs/fromExcel/Storage.json") return R"({"0":{"text":"only"}})";
      if (path == "configs/fromExcel/Alerts.json") return R"([{"id":1,"msg":"#name#"}])";
      return std::nullopt;
    });
  }
  // Drops the reader while the fixture it points to still exists, then the tables built from its
  // literals.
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
  // The text breaks off after one row; the whole table is absent, not a list of that one row.
  EXPECT_TRUE(excel::table("Broken").isAbsent());
  EXPECT_TRUE(excel::table("Nowhere").isAbsent());
  EXPECT_FALSE(excel::exists("../Good"));
  EXPECT_FALSE(excel::exists(""));
  EXPECT_TRUE(excel::exists("Good"));
}

TEST_F(ExcelTableTest, NamesBuiltAtRunTimeLoadTheSameTable) {
  EXPECT_EQ(excel::modulePath("Good"), "configs/fromExcel/Good");
  const Value& byName = excel::table("Good");
  const Value& byPath = excel::table(excel::modulePath("Good"));
  // Equal addresses and a single read show that the short name and the full path reach the same
  // loaded table.
  EXPECT_EQ(&byName, &byPath);
  EXPECT_EQ(reads, 1);
  // Only the table folder's own prefix is taken off; any other path stays refused.
  EXPECT_TRUE(excel::table("configs/fromExcel/../Good").isAbsent());
  EXPECT_TRUE(excel::table("other/Good").isAbsent());
}

TEST_F(ExcelTableTest, MapFormTablesAreReadByNumericKey) {
  const Value& buffs = excel::table("Buffs");
  EXPECT_EQ(excel::entry(buffs, 102)["buffId"].asInt(), 102);
  EXPECT_EQ(excel::entry(buffs, 103)["buffId"].asInt(), 103);
  // No rows 1 to 3, and the non-canonical key "0102" never stands for id 102.
  for (int id : {1, 2, 3, 104}) EXPECT_TRUE(excel::entry(buffs, id).isAbsent()) << id;
  // Id 0 is an ordinary key in map form, whereas row 0 of a list is absent.
  EXPECT_EQ(excel::entry(excel::table("Storage"), 0)["text"].str(), "only");
}

TEST_F(ExcelTableTest, ListRowsAreNumberedFromOne) {
  const Value& good = excel::table("Good");
  EXPECT_EQ(excel::rowAt(good, 1)["name"].str(), "a");
  EXPECT_EQ(excel::rowAt(good, 2)["id"].asInt(), 2);
  EXPECT_TRUE(excel::rowAt(good, 0).isAbsent());
  EXPECT_TRUE(excel::rowAt(good, 3).isAbsent());
  EXPECT_TRUE(excel::rowAt(good, -1).isAbsent());
}

TEST_F(ExcelTableTest, CopiesKeepPlaceholderFillsPrivate) {
  Value mine = excel::tableCopy("Alerts");
  mine.mutableItems()[0].set("msg", "filled");
  // Both the shared table and a second copy still hold the unfilled text, so a fill touches just
  // the copy it was made on.
  EXPECT_EQ(excel::table("Alerts")[0]["msg"].str(), "#name#");
  EXPECT_EQ(excel::tableCopy("Alerts")[0]["msg"].str(), "#name#");
  EXPECT_EQ(reads, 1);
}

// An id of nullopt means the key must be refused.
struct KeyCase {
  const char* key;
  std::optional<std::int64_t> id;
};

TEST(ExcelIdKeys, OnlyCanonicalDecimalKeysAreIds) {
  const KeyCase cases[] = {
      {"0", 0},
      {"102", 102},
      {"-3", -3},
      {"20001", 20001},
      {"9223372036854775807", INT64_MAX},
      {"", std::nullopt},
      {"-", std::nullopt},
      {"0102", std::nullopt},
      {"-0", std::nullopt},
      {"+5", std::nullopt},
      {" 5", std::nullopt},
      {"5 ", std::nullopt},
      {"1e3", std::nullopt},
      {"=", std::nullopt},
      {"max", std::nullopt},
      {"9223372036854775808", std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(excel::parseIdKey(c.key), c.id) << '"' << c.key << '"';
    // Accepted keys must survive the round trip: "-3" parses to -3 and is written back as "-3". A
    // key such as "0102" could not, as 102 is written "102".
    if (c.id) { EXPECT_EQ(excel::idKey(*c.id), c.key); }
  }
}

}  // namespace
}  // namespace mj
