// Offline hands played by taps in the real client: on the left and the right seats, whose columns
// lay each discard partly over or under the one before, the last-discard arrow points at the
// newest discard: the tile drawn topmost under the arrow's tip is the newest one, never the tile
// before it nor the empty cloth.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>
#include <string>

#include "support/DriverSession.h"
#include "support/HandByTaps.h"
#include "support/ScreenshotFolder.h"

namespace mj {
namespace {

using testing::DriveNode;
using testing::DriverSession;
using testing::DriveTree;

constexpr const char* kArrow = "majiang_icon_dachubs.png";

struct SideHand {
  int hall = 0;
  int seed = 0;
};

void PrintTo(const SideHand& h, std::ostream* os) { *os << "hall " << h.hall << " seed " << h.seed; }

class SideArrowDrive : public ::testing::TestWithParam<SideHand> {};

TEST_P(SideArrowDrive, TheArrowOfASideSeatPointsAtItsNewestDiscard) {
  const SideHand hand = GetParam();
  DriverSession client({"--skip-launch", "--seed", std::to_string(hand.seed), "--enter-table", std::to_string(hand.hall)});
  ASSERT_TRUE(client.untilKind("BottomPlayerCardsNode", 10)) << client.stderrText();
  // The tile views of each side area that showed a face at the last look.
  std::map<std::string, std::set<std::int64_t>> faced;
  std::map<std::string, int> looked;
  std::string wrong;
  const auto look = [&](const DriveTree& tree, testing::LookMoment) {
    for (const char* area : {"LeftOutCardsNode", "RightOutCardsNode"}) {
      const auto box = tree.byKind(area);
      if (!box) continue;
      // The area's tiles with a face, in drawing order, by their background's drawn box.
      std::vector<std::pair<std::int64_t, DriveNode>> tiles;
      std::set<std::int64_t> now;
      std::optional<DriveNode> arrow;
      for (const auto& n : tree.subtree(box->id)) {
        if (n.image == kArrow) arrow = n;
        if (!DriveTree::isKind(n.type, "CardNode")) continue;
        std::optional<DriveNode> body;
        bool face = false;
        for (const auto& part : tree.subtree(n.id)) {
          if (!part.image) continue;
          if (part.image->find("_bg_") != std::string::npos) body = part;
          else if (part.image->rfind("majiang_", 0) == 0 && part.image->rfind("majiang_icon", 0) != 0) face = true;
        }
        if (!face || !body) continue;
        tiles.emplace_back(n.id, *body);
        now.insert(n.id);
      }
      std::vector<std::int64_t> fresh;
      for (const auto id : now) {
        if (!faced[area].count(id)) fresh.push_back(id);
      }
      faced[area] = now;
      // One new discard since the last look, marked by the arrow: the arrow's tip must be on it (a
      // picture of the third such look, a column of tiles by then).
      if (!arrow || fresh.size() != 1) continue;
      // The tip is the arrow's foot; at the top of its bob it may rest on the tile's top edge.
      const float tipX = arrow->centreX(), tipY = arrow->y;
      std::optional<std::int64_t> topmost;
      for (const auto& [id, body] : tiles) {
        if (body.contains(tipX, tipY)) topmost = id;
      }
      if (looked[area]++ == 2) {
        client.screenshot(testing::screenshotFolder(client.folder()) /
                          ("side_arrow_" + std::string(area) + "_" + std::to_string(hand.hall) + ".png"));
      }
      if (topmost != fresh.front()) {
        wrong += std::string(area) + ": the arrow " + arrow->describe() + (topmost ? " points at an older tile" : " points at no tile") + "\n";
        for (const auto& [id, body] : tiles) {
          if (id == fresh.front()) wrong += "  the newest is " + body.describe() + "\n";
        }
      }
    }
  };
  const auto played = testing::playHandLooking(client, look, 2000, testing::LookMoments::BeforeMoves);
  EXPECT_TRUE(played.ended);
  EXPECT_GE(looked["LeftOutCardsNode"], 3) << "the left seat's newest discard was looked at";
  EXPECT_GE(looked["RightOutCardsNode"], 3) << "the right seat's newest discard was looked at";
  EXPECT_EQ(wrong, "");
}

INSTANTIATE_TEST_SUITE_P(Hands, SideArrowDrive, ::testing::Values(SideHand{102, 3}, SideHand{103, 3}),
                         [](const ::testing::TestParamInfo<SideHand>& info) {
                           return "hall_" + std::to_string(info.param.hall) + "_seed_" + std::to_string(info.param.seed);
                         });

}  // namespace
}  // namespace mj
