// The special-rules pages of the rules viewer show drawn examples of the rule: at the GuiYang
// ZhuoJi table the more strip's rules button opens the viewer, "特殊规则" opens the picture pages,
// and the first picture draws a tile (the ivory face of 1 bamboo) on the green cloth and an arrow
// to the hen it stands for.

#include <gtest/gtest.h>

#include <string_view>

#include "app/road/RoadSteps.h"
#include "support/DriverSession.h"

namespace mj {
namespace {

using testing::DriveNode;
using testing::DriverSession;
using testing::DriveTree;
using testing::PngImage;

TEST(RulesPictures, TheSpecialRulesPageDrawsTilesOnTheCloth) {
  DriverSession client({"--skip-launch", "--enter-table", "105"});
  ASSERT_TRUE(testing::openRulesAtTable(client));
  DriveTree tree = client.tree();
  std::optional<DriveNode> special;
  for (const DriveNode& cell : tree.allOfType("RuleContentTabCell")) {
    for (const DriveNode& inner : tree.subtree(cell.id)) {
      if (inner.text && *inner.text == "特殊规则") special = cell;
    }
  }
  ASSERT_TRUE(special) << "the GuiYang ZhuoJi rules have picture pages";
  ASSERT_TRUE(client.tap(*special));
  client.wait(1.0);
  tree = client.tree();
  std::optional<DriveNode> picture;
  for (const DriveNode& n : tree.nodes()) {
    if (n.image && n.image->find("game_tutorial_image_01.jpg") != std::string::npos) picture = n;
  }
  ASSERT_TRUE(picture) << "the first page shows the first picture";
  EXPECT_FALSE(picture->missing);
  ASSERT_TRUE(client.screenshot(client.folder() / "rules_pictures.png"));
  auto image = PngImage::load(client.folder() / "rules_pictures.png");
  ASSERT_TRUE(image);
  // Places in the 600 x 340 picture (from its top left) and what is drawn there.
  const auto at = [&](float fx, float fy) {
    return image->at(picture->x + fx * picture->width, picture->y + (1.0f - fy) * picture->height);
  };
  const SDL_Color tile = at(0.27f, 0.42f), cloth = at(0.08f, 0.5f), arrow = at(0.55f, 0.5f);
  EXPECT_TRUE(tile.r > 220 && tile.g > 210 && tile.b > 180)
      << "the tile's face " << int(tile.r) << "," << int(tile.g) << "," << int(tile.b);
  EXPECT_GT(cloth.g, cloth.r + 40) << "the green cloth " << int(cloth.r) << "," << int(cloth.g) << "," << int(cloth.b);
  EXPECT_TRUE(arrow.r > 200 && arrow.g < 150 && arrow.b < 120)
      << "the arrow from the tile to the hen " << int(arrow.r) << "," << int(arrow.g) << "," << int(arrow.b);
  client.quit();
}

}  // namespace
}  // namespace mj
