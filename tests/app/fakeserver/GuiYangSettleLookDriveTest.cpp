// The online GuiYang settlement as a player sees it, in the real client against the loopback
// service: the hand played by taps from the home screen's more-modes picker to its settlement,
// whose flipped-chicken panel ("翻牌鸡") then stands clear of the own hand laid open along the
// bottom, of the players' cards, the return arrow, the hold hint and the table's controls that
// show through the dimmer (the gift icon at the top left), whole on the screen, with
// its yellow label drawn where the tree says it is.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "../road/RoadSteps.h"
#include "ServiceDrive.h"
#include "fakes/LoopbackGame.h"
#include "support/HandByTaps.h"
#include "support/ShippedSchema.h"

namespace mj {
namespace {

using testing::DriveNode;
using testing::DriverSession;
using testing::DriveTree;
using namespace testing::service;

// The drawn parts of a node: the node and what lies below it that shows a picture or a text.
std::vector<DriveNode> drawnParts(const DriveTree& tree, const DriveNode& node) {
  std::vector<DriveNode> parts;
  for (const auto& n : tree.subtree(node.id))
    if ((n.image || (n.text && !n.text->empty())) && n.width > 0 && n.height > 0) parts.push_back(n);
  return parts;
}

// The table's controls that show through the settlement's dimmer (the gift icon, "+", "装备",
// chat, ...): touchable nodes outside the settlement smaller than the screen that paint a picture
// or a text of their own or below them.
std::vector<DriveNode> tableControls(const DriveTree& tree) {
  std::optional<DriveNode> screen;
  for (const auto& n : tree.nodes())
    if (n.type == "GuiYangZhuoJiSettleLayer") screen = n;
  std::vector<DriveNode> controls;
  if (!screen) return controls;
  for (const auto& n : tree.nodes()) {
    if (!n.touchable || n.width <= 0 || n.height <= 0 || n.width >= 1000 || n.height >= 600) continue;
    bool inside = false;
    for (auto up = tree.byId(n.id); up && !inside; up = tree.byId(up->parent)) inside = up->id == screen->id;
    if (inside || DriveTree::isKind(n.type, "CardNode") || n.type.find("HandCards") != std::string::npos) continue;
    bool paints = false;
    for (const auto& in : tree.subtree(n.id)) paints = paints || in.image.has_value() || (in.text && !in.text->empty());
    if (paints) controls.push_back(n);
  }
  return controls;
}

TEST(GuiYangSettleLookDrive, TheChickenPanelStandsClearOfTheOwnHandAndTheCards) {
  OnlineDrive drive;
  DriverSession& client = drive.client;
  ASSERT_NO_FATAL_FAILURE(drive.toTableOfMoreModes("hall_205", "room_20511"));
  const auto played = testing::playHandByTaps(client);
  ASSERT_TRUE(played.ended) << texts(client);
  // The panel comes 2.2 s after the screen, the buttons and the hint a little earlier.
  ASSERT_TRUE(client.until(
      [&] {
        const DriveTree tree = client.tree();
        return tree.byName("chickenPanel").has_value() && tree.byText("长按该处可查看牌桌").has_value();
      },
      15))
      << texts(client);
  client.wait(1.0);
  const DriveTree tree = client.tree();
  const auto panel = tree.byName("chickenPanel");
  ASSERT_TRUE(panel);
  const auto parts = drawnParts(tree, *panel);
  ASSERT_GE(parts.size(), 3u) << "the tile picture and the label";
  std::optional<DriveNode> label;
  for (const auto& part : parts)
    if (part.text == "翻牌鸡") label = part;
  ASSERT_TRUE(label);

  // What the panel must not cover: the own hand's tiles, every player's card, the return arrow
  // and the hold hint.
  std::vector<DriveNode> keepClear = testing::ownHand(tree);
  ASSERT_GE(keepClear.size(), 1u) << "the own hand lies open along the bottom";
  for (int i = 1; i <= 4; ++i) {
    const auto cell = tree.byName("cell_" + std::to_string(i));
    ASSERT_TRUE(cell) << "cell_" << i;
    keepClear.push_back(*cell);
  }
  for (const auto& n : tree.nodes()) {
    if (n.image == "public_topbar_return.png" || n.image == "table_settle_icon_zhiwen.png" ||
        n.text == "长按该处可查看牌桌")
      keepClear.push_back(n);
  }
  ASSERT_GE(keepClear.size(), 7u);
  const auto controls = tableControls(tree);
  bool gift = false;
  for (const auto& c : controls) gift = gift || (c.x < 200 && c.y > 500);
  ASSERT_TRUE(gift) << "the table's top-left gift icon shows under the settlement";
  keepClear.insert(keepClear.end(), controls.begin(), controls.end());
  for (const auto& part : parts) {
    EXPECT_GE(part.x, 0) << part.describe();
    EXPECT_GE(part.y, 0) << part.describe();
    EXPECT_LE(part.x + part.width, 1138) << part.describe();
    EXPECT_LE(part.y + part.height, 640) << part.describe();
    for (const auto& other : keepClear)
      EXPECT_FALSE(part.sharesAreaWith(other, 1)) << part.describe() << " lies over " << other.describe();
  }

  // The label is drawn in its yellow where the tree puts it.
  const std::string shot = testing::keepShot(client, "guiyang_settle.png");
  ASSERT_FALSE(shot.empty());
  const auto image = testing::PngImage::load(shot);
  ASSERT_TRUE(image);
  int yellow = 0;
  for (float x = label->x + 2; x < label->x + label->width - 2; x += 1) {
    for (float y = label->y + 2; y < label->y + label->height - 2; y += 1) {
      const SDL_Color c = image->at(x, y);
      if (c.r > 200 && c.g > 200 && c.b < 140) ++yellow;
    }
  }
  EXPECT_GT(yellow, 40) << "the label's yellow strokes";
  EXPECT_EQ(client.quit(), 0);
}

}  // namespace
}  // namespace mj
