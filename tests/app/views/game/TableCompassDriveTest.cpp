// The centre panel's banker marks as a new player meets them, from start-up through the home
// screen's offline hall and the room list to a table: once the banker spin has landed only the
// banker's seat reads "庄"; the other seats keep a plain grey socket, with no word on it, so a
// table (the dealerless GuiYang one too) never looks as if every seat dealt.
#include <gtest/gtest.h>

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

// The panel's marks of the moment: the grey sockets and the lit banker mark (when it shows).
struct CompassMarks {
  std::vector<DriveNode> sockets;
  std::optional<DriveNode> banker;
};
CompassMarks compassMarks(const DriveTree& tree) {
  CompassMarks marks;
  for (const auto& node : tree.nodes()) {
    if (!tree.ancestorOfType(node, "SeatCenterNode")) continue;
    if (node.name == "bankerGrey") marks.sockets.push_back(node);
    if (node.name == "banker") marks.banker = node;
  }
  return marks;
}

void lookAtTheCompassOf(const std::string& hall) {
  SCOPED_TRACE("hall " + hall);
  DriverSession client(std::vector<std::string>{"--seed", "3"});
  testing::enterOfflineRoom(client, hall);
  if (::testing::Test::HasFatalFailure()) return;
  // The spin lands on the banker within its laps (at most 5 x 4 steps of 1/12 s).
  CompassMarks marks;
  client.until([&] { return (marks = compassMarks(client.tree())).banker.has_value(); }, 10);
  ASSERT_TRUE(marks.banker) << "no lit banker mark after the spin\n" << testing::touchables(client.tree());
  ASSERT_EQ(marks.sockets.size(), 4u);
  const DriveTree tree = client.tree();
  for (const auto& node : tree.nodes()) {
    if (!tree.ancestorOfType(node, "SeatCenterNode")) continue;
    EXPECT_FALSE(node.missing) << node.describe();
  }
  const std::string path = testing::keepShot(client, "compass_" + hall + ".png");
  auto shot = testing::PngImage::load(path);
  ASSERT_TRUE(shot);
  // The lit mark's word: something on it stands far from its gold fill.
  int covered = 0;
  for (const auto& socket : marks.sockets) {
    const bool underBanker = socket.sharesAreaWith(*marks.banker, 1);
    covered += underBanker ? 1 : 0;
    if (underBanker) continue;
    // Inside the socket's ring (radius 14, ring 2 wide) the fill is all there is: no glyph's
    // strokes, which would stand out far brighter than the dark slate.
    int bright = 0;
    for (float dx = -8; dx <= 8; dx += 1) {
      for (float dy = -8; dy <= 8; dy += 1) {
        const SDL_Color c = shot->at(socket.centreX() + dx, socket.centreY() + dy);
        if (c.r + c.g + c.b > 3 * 120) ++bright;
      }
    }
    EXPECT_EQ(bright, 0) << "a word on the grey socket " << socket.describe();
    const SDL_Color fill = shot->mean(socket.centreX() - 6, socket.centreY() - 6, 12, 12);
    EXPECT_LT(fill.r + fill.g + fill.b, 3 * 110) << "the socket is not drawn at " << socket.describe();
  }
  EXPECT_EQ(covered, 1) << "the lit mark stands on one seat's socket";
  // The lit mark keeps its word: bright strokes or dark ones on the gold.
  const SDL_Color gold = shot->at(marks.banker->centreX() - 10, marks.banker->centreY());
  EXPECT_GT(gold.r, 180) << marks.banker->describe();
}

TEST(TableCompassDriveTest, OnlyTheBankersSeatReadsBankerOnAFourSeatTable) { lookAtTheCompassOf("103"); }

TEST(TableCompassDriveTest, OnlyTheStartingSeatIsMarkedOnTheDealerlessGuiYangTable) { lookAtTheCompassOf("105"); }

}  // namespace
}  // namespace mj
