// Offline GuoBiao and blood-battle hands played through the real client as a player plays them:
// whenever a seat's discards have grown into a further column or row, the layout check finds no
// discard under a head's drawn parts (frame, name and gold plates) nor sharing its place with a
// hand or meld tile.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "support/DriverSession.h"
#include "support/HandByTaps.h"

namespace mj {
namespace {

using testing::DriverSession;
using testing::DriveTree;

struct OfflineHand {
  int hall = 0;
  int seed = 0;
};

void PrintTo(const OfflineHand& h, std::ostream* os) { *os << "hall " << h.hall << " seed " << h.seed; }

// The discards each seat's area shows, by the area's class.
std::map<std::string, int> discardCounts(const DriveTree& tree) {
  std::map<std::string, int> counts;
  for (const auto& [tileId, face] : testing::tileFaces(tree)) {
    (void)face;
    const auto tile = tree.byId(tileId);
    if (!tile) continue;
    const auto area = tree.byId(tile->parent);
    if (area && area->type.find("OutCardsNode") != std::string::npos) ++counts[area->type];
  }
  return counts;
}

class DiscardsClearOfHeadsDrive : public ::testing::TestWithParam<OfflineHand> {};

TEST_P(DiscardsClearOfHeadsDrive, NoDiscardLiesUnderAHeadOrAHandTileAsTheAreasFill) {
  DriverSession client(
      {"--skip-launch", "--seed", std::to_string(GetParam().seed), "--enter-table", std::to_string(GetParam().hall)});
  ASSERT_TRUE(client.untilType("BottomPlayerCardsNode", 10)) << client.stderrText();
  // A look at every seventh discard of a seat (a new column or row begins) and at the hand's end.
  std::map<std::string, int> checkedAt;
  int checks = 0;
  std::string found;
  const auto look = [&](const DriveTree& tree, testing::LookMoment moment) {
    if (moment != testing::LookMoment::BeforeMove) return;
    bool due = testing::handEnded(tree);
    for (const auto& [area, count] : discardCounts(tree)) {
      if (count / 7 > checkedAt[area] / 7) due = true;
      checkedAt[area] = count;
    }
    if (!due) return;
    ++checks;
    const Value answer = client.send(Value::map({{"cmd", "layout"}}));
    for (const Value& f : answer["findings"].items()) {
      if (f["kind"].asString() == "tile-covered") found += f.toJson() + "\n";
    }
  };
  const auto played = testing::playHandLooking(client, look, 2000, testing::LookMoments::BeforeMoves);
  EXPECT_TRUE(played.ended);
  EXPECT_GE(checks, 2) << "the areas filled past their first row";
  EXPECT_EQ(found, "");
}

INSTANTIATE_TEST_SUITE_P(Hands, DiscardsClearOfHeadsDrive,
                         ::testing::Values(OfflineHand{102, 3}, OfflineHand{102, 11}, OfflineHand{106, 5},
                                           OfflineHand{106, 8}),
                         [](const ::testing::TestParamInfo<OfflineHand>& info) {
                           return "hall_" + std::to_string(info.param.hall) + "_seed_" +
                                  std::to_string(info.param.seed);
                         });

}  // namespace
}  // namespace mj
