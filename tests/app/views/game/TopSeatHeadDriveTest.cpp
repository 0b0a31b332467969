// The top seat's head stands right under the top seat's row of tiles, whose right end holds its
// melds. At an offline blood-battle table reached the way a new player goes, no drawn part of
// that head (its frame picture included) reaches into the row, so the third tile of a pung is
// never hidden behind the head.
#include <gtest/gtest.h>

#include <string>

#include "../../road/RoadSteps.h"
#include "support/DriverSession.h"

namespace mj {
namespace {

using testing::DriveNode;
using testing::DriverSession;
using testing::DriveTree;

TEST(TopSeatHeadDriveTest, NoPartOfTheTopHeadReachesIntoTheTopRowOfTilesAndMelds) {
  DriverSession client({"--seed", "7"});
  ASSERT_NO_FATAL_FAILURE(testing::enterOfflineRoom(client, "106"));
  ASSERT_TRUE(client.untilType("TopPairListNode", 10)) << client.stderrText();
  client.wait(1.0);
  const DriveTree tree = client.tree();
  const auto row = tree.byType("TopHandCardsNode");
  ASSERT_TRUE(row);
  const auto melds = tree.allOfType("TopPairNode");
  ASSERT_EQ(melds.size(), 4u) << "the four meld slots of the top row";
  // The top head: the head in the upper right quarter.
  std::optional<DriveNode> head;
  for (const auto& n : tree.allOfType("GameHeadNode")) {
    if (n.x > 569 && n.y > 320) head = n;
  }
  ASSERT_TRUE(head) << testing::touchables(tree);
  // The head's own box, placed by its fixed centre and scale, touches the row by a point and a
  // quarter; anything reaching further in covers the tiles.
  constexpr float kTouch = 1.5f;
  bool sawFrame = false;
  for (const auto& part : tree.subtree(head->id)) {
    if (part.width <= 0 || part.height <= 0) continue;
    sawFrame = sawFrame || (part.image && *part.image == "public_head_table_frame.png");
    EXPECT_FALSE(part.sharesAreaWith(*row, kTouch))
        << part.describe() << " reaches into the top row " << row->describe();
    for (const auto& meld : melds) {
      EXPECT_FALSE(part.sharesAreaWith(meld, kTouch)) << part.describe() << " covers the meld slot " << meld.describe();
    }
  }
  EXPECT_TRUE(sawFrame) << "the head's frame picture is drawn";
}

}  // namespace
}  // namespace mj
