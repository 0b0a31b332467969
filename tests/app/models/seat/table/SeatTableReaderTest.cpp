/*
 * Feeds small JSON tables to a reader and checks both what a list read returns and whether the
 * reader still accepts the table. The returned optional is empty for a missing key as well as for
 * a refused list, so ok() has to be asked after the read to tell the two apart. Tile lists are
 * also held to an id range, with 0 let in only on request, while number lists take negative and
 * large values.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "app/models/seat/SeatTableReader.h"
#include "app/models/seat/mahjongLogic/TileFacts.h"
#include "support/ParsedJson.h"

namespace mj {
namespace {

using testing::parsedJson;

TEST(SeatTableReader, TileLists) {
  struct Case {
    const char* table;
    bool allowHidden;
    // Empty both for an absent key, where ok stays true, and for a refused list, where ok is
    // false.
    std::optional<std::vector<int>> tiles;
    bool ok;
  };
  // The upper edge is built from kMaxTileId, so the rows follow the constant: the limit itself
  // passes and one more is refused.
  const std::string top = std::to_string(kMaxTileId);
  const std::string past = std::to_string(kMaxTileId + 1);
  // The rows below keep only c_str() pointers, so these strings must be named locals that outlive
  // the array.
  const std::string topList = R"({"t":[1,)" + top + R"(]})";
  const std::string pastList = R"({"t":[1,)" + past + R"(]})";
  const Case cases[] = {
      {R"({"t":[3,1,2]})", false, std::vector<int>{3, 1, 2}, true},  // kept in its order
      {topList.c_str(), false, std::vector<int>{1, kMaxTileId}, true},
      {R"({"t":[]})", false, std::vector<int>{}, true},
      {R"({"t":{}})", false, std::vector<int>{}, true},  // an empty list sent as an empty map
      {R"({"t":[2.0]})", false, std::vector<int>{2}, true},
      {R"({"t":[0,5]})", true, std::vector<int>{0, 5}, true},
      {R"({})", false, std::nullopt, true},
      {R"({"t":[0,5]})", false, std::nullopt, false},
      {pastList.c_str(), false, std::nullopt, false},
      {R"({"t":[-1]})", true, std::nullopt, false},
      {R"({"t":[1.5]})", false, std::nullopt, false},
      {R"({"t":[99,"x"]})", false, std::nullopt, false},  // both faults: refused either way
      {R"({"t":{"a":1}})", false, std::nullopt, false},
      {R"({"t":7})", false, std::nullopt, false},
  };
  for (const Case& c : cases) {
    const Value table = parsedJson(c.table);
    // A new reader for each row, so that ok() speaks for this row alone.
    SeatTableReader reader(table, "TileListCase");
    EXPECT_EQ(reader.tileList("t", c.allowHidden), c.tiles) << c.table;
    EXPECT_EQ(reader.ok(), c.ok) << c.table;
  }
}

TEST(SeatTableReader, IntegerListsTakeAnyWholeNumber) {
  // 123456789012 does not fit in 32 bits, so the row fails if an entry is narrowed on the way. The
  // good list is read first because ok() is expected to turn false after the bad one.
  const Value table = parsedJson(R"({"n":[-4,0,123456789012],"bad":[1,true]})");
  SeatTableReader reader(table, "IntegerListCase");
  EXPECT_EQ(reader.integerList("n"), (std::vector<std::int64_t>{-4, 0, 123456789012}));
  EXPECT_TRUE(reader.ok());
  EXPECT_EQ(reader.integerList("bad"), std::nullopt);
  EXPECT_FALSE(reader.ok());
}

// The number list takes its entries through the same reader as the tile list: a whole double is
// a number, a fraction or a text refuses the table, and the list itself is checked alike.
TEST(SeatTableReader, IntegerListCases) {
  struct Case {
    const char* table;
    std::optional<std::vector<std::int64_t>> numbers;
    bool ok;
  };
  const Case cases[] = {
      {R"({"n":[7.0,-2]})", std::vector<std::int64_t>{7, -2}, true},
      {R"({"n":{}})", std::vector<std::int64_t>{}, true},
      {R"({})", std::nullopt, true},
      {R"({"n":[1,2.5]})", std::nullopt, false},
      {R"({"n":["3"]})", std::nullopt, false},
      {R"({"n":{"a":1}})", std::nullopt, false},
      {R"({"n":4})", std::nullopt, false},
  };
  for (const Case& c : cases) {
    const Value table = parsedJson(c.table);
    SeatTableReader reader(table, "IntegerListCase");
    EXPECT_EQ(reader.integerList("n"), c.numbers) << c.table;
    EXPECT_EQ(reader.ok(), c.ok) << c.table;
  }
}

}  // namespace
}  // namespace mj
