// A hand's line is the JSON the Value serialiser writes for the hand's fields, byte for byte:
// the same key order, no spaces, integers in full, and it reads back as the same Value.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "app/autoplay/Autoplay.h"
#include "platform/value/Value.h"

namespace mj {
namespace {

// The line as the generic serialiser writes it, from a Value tree of the hand.
Value asValue(const AutoplayHand& hand) {
  Value players = Value::list();
  for (const AutoplayHand::Player& p : hand.players) {
    Value points = Value::list();
    for (int id : p.points) points.push(id);
    players.push(Value::map(
        {{"uid", p.uid}, {"winStatus", p.winStatus}, {"deltaGold", p.deltaGold}, {"points", std::move(points)}}));
  }
  Value line = Value::map({{"hand", static_cast<std::int64_t>(hand.index)},
                           {"hall", hand.hallId},
                           {"gameType", hand.gameType},
                           {"seed", static_cast<std::int64_t>(hand.seed)},
                           {"actions", hand.actions},
                           {"frames", static_cast<std::int64_t>(hand.frames)},
                           {"ended", hand.ended}});
  line.set("players", std::move(players));
  return line;
}

TEST(AutoplayJsonLine, IsTheSerialisedValueOfTheHand) {
  constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
  constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
  struct Case {
    const char* what;
    AutoplayHand hand;
  };
  const std::vector<Case> cases = {
      {"no players, not ended", {0, 101, 1, 1, 0, 0, false, {}}},
      {"two players, one without points",
       {7, 102, 2, 8, 88, 6072, true, {{-1000, 1, 280000, {14, 15, 75}}, {-1006, -1, -280000, {}}}}},
      {"four players, scores of many digits",
       {12345,
        106,
        6,
        12346,
        121,
        36000,
        true,
        {{-1000, -1, -450000, {}},
         {-1006, 0, 0, {0}},
         {-1012, 1, 315000, {1017, 1101, 1105}},
         {-1018, 1, 135000, {1017}}}}},
      {"extremes of every field",
       {std::numeric_limits<long>::max(),
        kMin,
        std::numeric_limits<int>::min(),
        std::numeric_limits<std::uint32_t>::max(),
        kMax,
        std::numeric_limits<long>::min(),
        true,
        {{kMax,
          std::numeric_limits<int>::max(),
          kMin,
          {std::numeric_limits<int>::min(), -1, std::numeric_limits<int>::max()}}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Value expected = asValue(c.hand);
    const std::string line = c.hand.toJsonLine();
    EXPECT_EQ(line, expected.toJson());
    const std::optional<Value> readBack = Value::parseJson(line);
    ASSERT_TRUE(readBack.has_value()) << line;
    EXPECT_EQ(*readBack, expected);
  }
}

}  // namespace
}  // namespace mj
