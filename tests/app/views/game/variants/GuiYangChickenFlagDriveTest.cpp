// The charging-chicken flag at the GuiYang table, in the real client: the seat that holds the
// claim gets the round "鸡" flag beside its head, on the side of the corner the flag is anchored by, and
// the flag leaves every name and balance of the heads readable.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "app/road/RoadSteps.h"
#include "support/DriverSession.h"

namespace mj {
namespace {

using testing::DriveNode;
using testing::DriverSession;
using testing::DriveTree;

// The texts of every head on the table (names and balances), as they are drawn.
std::vector<DriveNode> flagHeadTexts(const DriveTree& tree) {
  std::vector<DriveNode> texts;
  for (const DriveNode& node : tree.nodes()) {
    if (node.type != "Label" || !node.text || node.text->empty() || node.width <= 0) continue;
    if (tree.ancestorOfKind(node, "GameHeadNode")) texts.push_back(node);
  }
  return texts;
}

// Whether the round flag drawn in `flag`'s square reaches into `text` by more than a point.
bool roundFlagCovers(const DriveNode& flag, const DriveNode& text) {
  const float radius = std::min(flag.width, flag.height) / 2;
  const float nearestX = std::clamp(flag.centreX(), text.x, text.x + text.width);
  const float nearestY = std::clamp(flag.centreY(), text.y, text.y + text.height);
  return std::hypot(flag.centreX() - nearestX, flag.centreY() - nearestY) < radius - 1;
}

// The deal of seed 3 gives the right seat the first 1 of bamboo, and with it the claim.
TEST(GuiYangChickenFlagDrive, TheFlagStandsBesideItsHeadAndLeavesTheNamesReadable) {
  DriverSession client({"--skip-launch", "--seed", "3", "--enter-table", "105"});
  const auto flagsOn = [](const DriveTree& tree) {
    std::vector<DriveNode> flags;
    for (const DriveNode& node : tree.nodes()) {
      if (node.image == "table_anim_chongfengji.png" && node.width > 0) flags.push_back(node);
    }
    return flags;
  };
  bool shown = false;
  for (int look = 0; look < 80 && !shown; ++look) {
    shown = !flagsOn(client.tree()).empty();
    if (!shown) { ASSERT_TRUE(client.wait(0.5)) << client.stderrText(); }
  }
  ASSERT_TRUE(shown) << "no seat got the charging chicken's flag";
  // The flag lands from twice its size: look at it once it stands at its own size.
  DriveTree tree = client.tree();
  std::vector<DriveNode> flags = flagsOn(tree);
  for (int look = 0; look < 40; ++look) {
    const bool landed =
        !flags.empty() && std::all_of(flags.begin(), flags.end(), [](const DriveNode& f) { return f.width < 60; });
    if (landed) break;
    ASSERT_TRUE(client.wait(0.1));
    tree = client.tree();
    flags = flagsOn(tree);
  }
  ASSERT_FALSE(flags.empty());
  for (const DriveNode& flag : flags) ASSERT_LT(flag.width, 60) << "the flag never landed: " << flag.describe();
  const auto texts = flagHeadTexts(tree);
  ASSERT_GE(texts.size(), 8u) << "four heads, each with a name and a balance";
  for (const DriveNode& flag : flags) {
    // The flag node is placed by one corner (bottom left on the left half of the table, bottom
    // right on the right half): its picture lies on that corner's side, not centred on it.
    const auto holder = tree.ancestorOfKind(flag, "SeatCFJFlagNode");
    ASSERT_TRUE(holder) << flag.describe();
    EXPECT_GE(flag.y, holder->y - 1) << "the flag hangs below its corner: " << flag.describe();
    for (const DriveNode& text : texts) {
      EXPECT_FALSE(roundFlagCovers(flag, text)) << "the flag " << flag.describe() << " covers " << text.describe();
    }
  }
  testing::keepShot(client, "guiyang_chicken_flag.png");
}

}  // namespace
}  // namespace mj
