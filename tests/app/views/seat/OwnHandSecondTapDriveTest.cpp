// The second tap of a discard at the four-seat offline table, reached the way a player goes (the
// home's offline entry, the four-player GuoBiao hall's room): the first tap raises a tile, and the
// second, 0.3 s later, lets it go even when the finger moves a point or two while it is down, or
// rests on the spot where the tile stood before it was raised; and a tile of a ready hand, whose
// waits the list above the hand shows while it is raised, takes the second tap on its top.
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "../../road/RoadSteps.h"
#include "support/DriverSession.h"
#include "support/HandByTaps.h"
#include "support/ScreenshotFolder.h"

namespace mj::own_hand_second_tap_drive_test {
namespace {

using testing::DriveNode;
using testing::DriverSession;
using testing::DriveTree;

// The tile's picture (its background), which rises with the tile; the view itself stays put.
std::optional<DriveNode> pictureOf(const DriveTree& tree, const DriveNode& tile) {
  for (const auto& part : tree.subtree(tile.id)) {
    if (part.image && part.image->rfind("majiang_bg", 0) == 0) return part;
  }
  return std::nullopt;
}

// The faces the own discard area shows.
std::vector<std::string> ownDiscards(const DriveTree& tree) {
  std::vector<std::string> faces;
  for (const auto& [id, face] : testing::tileFaces(tree)) {
    const auto tile = tree.byId(id);
    if (tile && tree.ancestorOfKind(*tile, "BottomOutCardsNode")) faces.push_back(face);
  }
  return faces;
}

// Plays the own seat (passing every claim) until it is its turn to discard; the screen then.
std::optional<DriveTree> untilOwnTurn(DriverSession& client) {
  std::optional<DriveTree> turn;
  client.until(
      [&] {
        DriveTree tree = client.tree();
        if (testing::handEnded(tree)) return true;
        if (const auto pass = testing::shownActionButtonWithWord(tree, "qi")) {
          client.tap(*pass);
          return false;
        }
        if (testing::ownHand(tree).size() % 3 == 2) turn = std::move(tree);
        return turn.has_value();
      },
      60, 0.3);
  return turn;
}

// Where the second tap goes down and lifts, given the raised picture: its place before it rose
// is 25 points lower.
struct Press {
  float fromX = 0, fromY = 0, toX = 0, toY = 0;
};

struct SecondTapCase {
  const char* name;
  Press (*press)(const DriveNode& raised);
};

void PrintTo(const SecondTapCase& c, std::ostream* os) { *os << c.name; }

class OwnHandSecondTapDrive : public ::testing::TestWithParam<SecondTapCase> {};

TEST_P(OwnHandSecondTapDrive, ASecondTapThatMovesALittleStillDiscardsTheRaisedTile) {
  const SecondTapCase& c = GetParam();
  DriverSession client({"--seed", "5"});
  ASSERT_NO_FATAL_FAILURE(testing::enterOfflineRoom(client, "102"));
  ASSERT_TRUE(client.untilKind("BottomPlayerCardsNode", 10)) << client.stderrText();

  // The first tap raises the second tile from the left (once the hand takes touches).
  std::optional<DriveNode> tile;
  std::optional<DriveNode> raised;
  std::size_t handSize = 0;
  for (int attempt = 0; attempt < 10 && !raised; ++attempt) {
    const auto turn = untilOwnTurn(client);
    ASSERT_TRUE(turn) << "the hand ended before the own turn";
    const auto hand = testing::ownHand(*turn);
    handSize = hand.size();
    tile = hand[1];
    const auto before = pictureOf(*turn, *tile);
    ASSERT_TRUE(before);
    client.tapAt(before->centreX(), before->centreY());
    client.wait(0.3);
    const DriveTree now = client.tree();
    const auto after = now.byId(tile->id) ? pictureOf(now, *now.byId(tile->id)) : std::nullopt;
    if (after && after->y > before->y + 20) raised = after;
    else client.wait(0.5);
  }
  ASSERT_TRUE(raised) << "no tap raised the tile";
  client.screenshot(testing::screenshotFolder(client.folder()) / (std::string("second_tap_") + c.name + ".png"));
  const std::size_t thrownBefore = ownDiscards(client.tree()).size();

  const Press p = c.press(*raised);
  ASSERT_TRUE(client.drag(p.fromX, p.fromY, p.toX, p.toY, 0.1));
  client.wait(1.0);
  const DriveTree after = client.tree();
  EXPECT_EQ(testing::ownHand(after).size(), handSize - 1) << "the second tap was not taken";
  EXPECT_EQ(ownDiscards(after).size(), thrownBefore + 1) << "the tile does not lie in the own discards";
}

INSTANTIATE_TEST_SUITE_P(Presses, OwnHandSecondTapDrive,
                         ::testing::Values(SecondTapCase{"MovingAPointOnTheSpotWhereItStood",
                                                         [](const DriveNode& r) {
                                                           const float y = r.y - 25 + 8;
                                                           return Press{r.centreX(), y, r.centreX() + 1, y - 1};
                                                         }},
                                           SecondTapCase{"SlippingTwoPointsDownOffItsLowerEdge",
                                                         [](const DriveNode& r) {
                                                           return Press{r.centreX(), r.y + 2, r.centreX(), r.y - 2};
                                                         }},
                                           SecondTapCase{"SlippingOffItsRightEdgeOntoTheNextTile",
                                                         [](const DriveNode& r) {
                                                           const float right = r.x + r.width;
                                                           return Press{right - 2, r.centreY(), right + 2, r.centreY()};
                                                         }}),
                         [](const ::testing::TestParamInfo<SecondTapCase>& info) {
                           return std::string(info.param.name);
                         });

// Whether the tile shows the ready-hand mark (its discard leaves the hand waiting).
bool showsTingMark(const DriveTree& tree, const DriveNode& tile) {
  for (const auto& part : tree.subtree(tile.id)) {
    if (part.image == "majiang_icon_ting.png") return true;
  }
  return false;
}

TEST(OwnHandReadyTileDrive, TheWaitsOfARaisedTileLeaveItsTopToTheSecondTap) {
  DriverSession client({"--seed", "20"});
  ASSERT_NO_FATAL_FAILURE(testing::enterOfflineRoom(client, "102"));
  ASSERT_TRUE(client.untilKind("BottomPlayerCardsNode", 10)) << client.stderrText();
  // The own turns let the rightmost tile go until the hand holds tiles whose discard leaves it
  // ready; the one nearest the middle of the screen is raised (its waits open over the middle).
  std::optional<DriveNode> marked;
  std::size_t handSize = 0;
  for (int turn = 0; turn < 40 && !marked; ++turn) {
    const auto seen = untilOwnTurn(client);
    ASSERT_TRUE(seen) << "the hand ended before it was ever ready";
    client.wait(1.0);
    const DriveTree tree = client.tree();
    const auto hand = testing::ownHand(tree);
    for (const auto& tile : hand) {
      if (!showsTingMark(tree, tile)) continue;
      if (!marked || std::abs(tile.centreX() - 569) < std::abs(marked->centreX() - 569)) marked = tile;
    }
    handSize = hand.size();
    if (marked) break;
    client.tap(hand.back());
    client.wait(0.2);
    client.tap(hand.back());
    client.wait(0.6);
  }
  ASSERT_TRUE(marked) << "the hand was never one discard from ready";
  const auto before = pictureOf(client.tree(), *marked);
  ASSERT_TRUE(before);
  client.tapAt(before->centreX(), before->centreY());
  client.wait(0.3);
  const DriveTree shown = client.tree();
  client.screenshot(testing::screenshotFolder(client.folder()) / "second_tap_ready_tile.png");
  const auto raised = shown.byId(marked->id) ? pictureOf(shown, *shown.byId(marked->id)) : std::nullopt;
  ASSERT_TRUE(raised);
  ASSERT_GT(raised->y, before->y + 20) << "the first tap did not raise the tile";
  const auto waits = shown.byName("tingFrame");
  ASSERT_TRUE(waits) << "the waits of the raised tile are not shown: the case shows nothing";
  EXPECT_FALSE(waits->sharesAreaWith(*raised))
      << waits->describe() << " lies over the raised tile " << raised->describe();

  client.tapAt(raised->centreX(), raised->y + raised->height - 6);
  client.wait(1.0);
  EXPECT_EQ(testing::ownHand(client.tree()).size(), handSize - 1) << "the tap on the raised tile's top was not taken";
}

}  // namespace
}  // namespace mj::own_hand_second_tap_drive_test
