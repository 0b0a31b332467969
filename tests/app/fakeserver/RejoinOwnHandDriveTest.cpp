// Re-entering a running online hand, in the real client against the loopback game service: the
// player leaves the hand mid-way ("确定退出"), asks a hall for a table, takes "返回牌局", and the
// rebuilt table shows the own hand on its row: every tile at full size on the same line, on the
// slots a normal deal and draw use (the drawn tile one step and the draw gap right of the last
// one), none left hanging where a deal's flight from the table's middle stopped. The rebuilt
// table's centre keeps counting too: the wall count falls with the draws and the turn clock runs,
// whether the player came back through a hall's table request or the home's "小游戏".
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "../road/RoadSteps.h"
#include "ServiceDrive.h"
#include "fakes/LoopbackGame.h"
#include "support/ShippedSchema.h"

namespace mj {
namespace {

using testing::DriveNode;
using testing::DriverSession;
using testing::DriveTree;
using testing::touchables;
namespace service = testing::service;

constexpr float kStep = 76.0f;            // one tile's step along the own hand
constexpr float kDrawGap = 0.2f * kStep;  // the extra gap before the drawn tile

// The own hand's tiles that show a face or a back, left to right.
std::vector<DriveNode> ownHandTiles(const DriveTree& tree) {
  std::vector<DriveNode> tiles;
  const auto hand = tree.byKind("BottomHandCardsNode");
  if (!hand) return tiles;
  for (const DriveNode& each : tree.subtree(hand->id)) {
    if (!DriveTree::isKind(each.type, "CardNode") || each.parent != hand->id || each.width <= 1 || each.height <= 1)
      continue;
    bool drawn = false;
    for (const DriveNode& inner : tree.subtree(each.id)) drawn = drawn || (inner.id != each.id && inner.image);
    if (drawn) tiles.push_back(each);
  }
  std::sort(tiles.begin(), tiles.end(), [](const DriveNode& a, const DriveNode& b) { return a.x < b.x; });
  return tiles;
}

std::string describeAll(const std::vector<DriveNode>& tiles) {
  std::string all;
  for (const auto& t : tiles) all += t.describe() + "\n";
  return all;
}

// Every tile at the first one's size and height, each on a slot of the hand's step; the 14th
// tile of a full hand one draw gap further.
void expectTilesOnTheirSlots(const std::vector<DriveNode>& tiles, const char* when) {
  ASSERT_GE(tiles.size(), 2u) << when;
  const DriveNode& first = tiles.front();
  for (std::size_t i = 0; i < tiles.size(); ++i) {
    const DriveNode& t = tiles[i];
    EXPECT_NEAR(t.y, first.y, 1.0f) << when << ": tile " << i + 1 << " off the row\n" << describeAll(tiles);
    EXPECT_NEAR(t.width, first.width, 1.0f) << when << ": tile " << i + 1 << " not at full size\n"
                                            << describeAll(tiles);
    const float slots = (t.x - first.x) / kStep;
    const float fromSlot = std::min(
        std::fabs(slots - std::round(slots)) * kStep,
        std::fabs((t.x - first.x - kDrawGap) / kStep - std::round((t.x - first.x - kDrawGap) / kStep)) * kStep);
    EXPECT_LE(fromSlot, 2.5f) << when << ": tile " << i + 1 << " between slots\n" << describeAll(tiles);
  }
}

// The number on one of the centre's digit labels ("remainLabel": the wall, "tickLabel": the
// turn clock), read from its digit pictures; nothing while it shows none.
std::optional<int> centreNumber(const DriveTree& tree, const char* label) {
  const auto node = tree.byName(label);
  if (!node || !node->text) return std::nullopt;
  static const std::regex digit("font_num_table_([0-9])\\.png");
  std::string digits;
  for (auto it = std::sregex_iterator(node->text->begin(), node->text->end(), digit); it != std::sregex_iterator();
       ++it) {
    digits += (*it)[1].str();
  }
  if (digits.empty()) return std::nullopt;
  return std::stoi(digits);
}

// Leaves the running hand by the back key's "确定退出", lets it go on at the server a moment,
// comes back by `toPicker` and its "返回牌局", until the rebuilt table shows the own hand.
template <class ToPicker>
void leaveAndComeBack(DriverSession& client, ToPicker toPicker) {
  client.wait(3.0);  // the deal has landed
  ASSERT_NO_FATAL_FAILURE(expectTilesOnTheirSlots(ownHandTiles(client.tree()), "after the deal"));
  ASSERT_TRUE(client.key("back"));
  ASSERT_TRUE(client.until([&] { return client.findByText("确定退出").has_value(); }, 3)) << touchables(client.tree());
  client.wait(1.0);
  ASSERT_TRUE(client.tapText("确定退出")) << touchables(client.tree());
  ASSERT_TRUE(client.untilScene("HomeScene", 5)) << client.scene();
  client.wait(2.0);  // the hand goes on at the server meanwhile
  service::clearDialogs(client);
  ASSERT_NO_FATAL_FAILURE(toPicker());
  ASSERT_TRUE(client.untilShows("返回牌局", 5)) << touchables(client.tree());
  client.wait(1.0);
  ASSERT_TRUE(client.tapText("返回牌局")) << touchables(client.tree());
  ASSERT_TRUE(client.untilScene("GameOnlineScene", 10)) << client.scene();
  ASSERT_TRUE(client.until([&] { return client.findByKind("BottomPlayerCardsNode").has_value(); }, 10));
}

// Comes back as above and checks the rebuilt own hand.
template <class ToPicker>
void leaveAndRejoin(DriverSession& client, ToPicker toPicker) {
  ASSERT_NO_FATAL_FAILURE(leaveAndComeBack(client, toPicker));
  ASSERT_TRUE(client.scene() == "GameOnlineScene");
  // Long enough for any deal flight or draw drop to land.
  for (int i = 0; i < 4; ++i) {
    client.wait(1.0);
    ASSERT_TRUE(client.screenshot(client.folder() / ("rejoined_hand_" + std::to_string(i) + ".png")));
  }
  const auto tiles = ownHandTiles(client.tree());
  ASSERT_GE(tiles.size(), 2u);
  expectTilesOnTheirSlots(tiles, "after re-entering");
}

TEST(RejoinOwnHand, TheRebuiltHandStandsOnItsRowWithTheDrawnTileOnItsSlot) {
  service::OnlineDrive drive;
  DriverSession& client = drive.client;
  ASSERT_NO_FATAL_FAILURE(drive.toTable("hall_202"));
  leaveAndRejoin(client, [&] { testing::tapQuickStartOfHall(client, "hall_202"); });
  client.quit();
}

TEST(RejoinOwnHand, TheRebuiltGuiYangHandStandsOnItsRow) {
  service::OnlineDrive drive;
  DriverSession& client = drive.client;
  ASSERT_NO_FATAL_FAILURE(drive.toTableOfMoreModes("hall_205", "room_20511"));
  leaveAndRejoin(client, [&] {
    ASSERT_TRUE(client.tapNamed("moreModes")) << service::texts(client);
    ASSERT_TRUE(client.until([&] { return client.scene() == "ChooseMjModeScene"; }, 5)) << client.scene();
    client.wait(1.0);
    ASSERT_TRUE(client.tapNamed("hall_205")) << touchables(client.tree());
    ASSERT_TRUE(client.until([&] { return client.findByName("room_20511").has_value(); }, 3));
    client.wait(1.0);
    ASSERT_TRUE(client.tapNamed("quickStart")) << touchables(client.tree());
  });
  client.quit();
}

// Comes back as above, then watches the centre for a while: the wall count falls as the hand
// goes on, and the turn clock counts down within a turn (a turn's restart may raise it).
template <class ToPicker>
void expectTheCentreRunsAfterComingBack(DriverSession& client, ToPicker toPicker) {
  ASSERT_NO_FATAL_FAILURE(leaveAndComeBack(client, toPicker));
  client.wait(2.0);
  std::vector<int> walls;
  std::vector<int> clocks;
  std::string seen;
  for (int i = 0; i < 24 && client.scene() == "GameOnlineScene"; ++i) {
    const DriveTree tree = client.tree();
    const auto wall = centreNumber(tree, "remainLabel");
    const auto clock = centreNumber(tree, "tickLabel");
    if (wall) walls.push_back(*wall);
    if (clock) clocks.push_back(*clock);
    seen += "(" + (wall ? std::to_string(*wall) : "-") + "," + (clock ? std::to_string(*clock) : "-") + ") ";
    client.wait(1.0);
  }
  ASSERT_TRUE(client.screenshot(client.folder() / "rejoined_centre.png"));
  ASSERT_GE(walls.size(), 2u) << "the wall count shows: " << seen;
  EXPECT_LT(walls.back(), walls.front()) << "the wall count falls with the draws: " << seen;
  int countedDown = 0;
  for (std::size_t i = 1; i < clocks.size(); ++i) countedDown += clocks[i] < clocks[i - 1] ? 1 : 0;
  EXPECT_GE(countedDown, 3) << "the turn clock runs: " << seen;
}

TEST(RejoinOwnHand, TheCentreKeepsCountingAfterComingBackThroughAHall) {
  service::OnlineDrive drive;
  DriverSession& client = drive.client;
  ASSERT_NO_FATAL_FAILURE(drive.toTable("hall_202"));
  expectTheCentreRunsAfterComingBack(client, [&] { testing::tapQuickStartOfHall(client, "hall_202"); });
  client.quit();
}

TEST(RejoinOwnHand, TheCentreKeepsCountingAfterComingBackThroughTheMiniGames) {
  service::OnlineDrive drive;
  DriverSession& client = drive.client;
  ASSERT_NO_FATAL_FAILURE(drive.toTable("hall_202"));
  expectTheCentreRunsAfterComingBack(client, [&] { ASSERT_TRUE(client.tapNamed("miniGamesOnClicked")); });
  client.quit();
}

}  // namespace
}  // namespace mj
