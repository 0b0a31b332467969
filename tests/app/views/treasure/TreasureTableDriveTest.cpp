// The treasure chest on the online table in the real client (`mahjong --headless --drive`): a
// guest of the loopback game service whose first box is full quick-starts a table, sees the
// chest button with its progress, opens the dialog from it, and is told that a guest may not
// draw.

#include <gtest/gtest.h>

#include "../../road/RoadSteps.h"
#include "app/network/MessageSchemas.h"
#include "fakes/LoopbackGame.h"
#include "support/DriverSession.h"

namespace mj {
namespace {

using testing::DriverSession;

Value card(int pos, int status) {
  return Value::map({{"pos", pos}, {"status", status}, {"id", 101}, {"count", 1000 * pos}});
}

// Every room level fills box 1, which is full: a draw is ready.
Value boxes() {
  Value list = Value::list();
  for (int level = 1; level <= 4; ++level) {
    list.push(Value::map({{"level", level},
                          {"name", "宝箱" + std::to_string(level)},
                          {"desc", "初级场"},
                          {"roomLevels", level == 1 ? Value::list({0, 1, 2, 3, 4, 5}) : Value::list({90 + level})},
                          {"progress", level == 1 ? 5 : 0},
                          {"maxProgress", 5},
                          {"drawItems", Value::list({card(1, 0), card(2, 0), card(3, 0)})},
                          {"items", Value::list({Value::map({{"id", 101}, {"count", 1000}})})}}));
  }
  return Value::map({{"code", 200}, {"boxList", list}});
}

TEST(TreasureTableDrive, TheTablesChestButtonOpensTheDialogWhereAGuestMayNotDraw) {
  auto schemas = MessageSchemas::loadShipped();
  ASSERT_TRUE(schemas->schema()) << schemas->error();
  // The tutorial the service offers a new guest at hall 203 is the tutorial's test, not this one.
  fakes::LoopbackGameOptions options;
  options.onlineParams["tutorialOpen"] = "-1";
  // A guest of some days: the chest's draw is barred for guests from their second day.
  options.registeredDaysAgo = 3;
  fakes::LoopbackGame server(schemas->schema(), options);
  ASSERT_TRUE(server.ok());
  server.game().respond("seat_treasure_get_info", [](const Value&) -> std::optional<Value> { return boxes(); });

  DriverSession client({"--skip-launch", "--server", server.address()});
  ASSERT_NO_FATAL_FAILURE(testing::quickStartOnlineTable(client, "hall_203"));

  // The chest button: box 1 full, 5/5.
  std::optional<testing::DriveNode> chest;
  ASSERT_TRUE(client.until([&] { return (chest = client.findByName("treasureChestButton")).has_value(); }, 10))
      << testing::touchables(client.tree());
  ASSERT_TRUE(client.until([&] { return client.findByText("5/5").has_value(); }, 5));
  {
    const std::string path = testing::keepShot(client, "treasure_table.png");
    auto shot = testing::PngImage::load(path);
    ASSERT_TRUE(shot);
    // The bronze box body in the button's middle.
    const SDL_Color body = shot->mean(chest->centreX() - 6, chest->centreY() + 4, 12, 8);
    EXPECT_GT(body.r, body.b + 40) << int(body.r) << "," << int(body.g) << "," << int(body.b);
  }
  ASSERT_TRUE(client.tap(*chest));
  ASSERT_TRUE(client.until([&] { return client.findByType("TreasureChestAlertLayer").has_value(); }, 5));
  client.wait(1.0);
  EXPECT_TRUE(client.findByText("恭喜您获得一次开奖机会")) << testing::touchables(client.tree());

  // A guest may not draw: the draw button brings the guest login hint naming the chest, and the
  // page stays as it was.
  auto draw = client.findByName("treasureDraw");
  ASSERT_TRUE(draw);
  client.tap(*draw);
  EXPECT_TRUE(client.until(
      [&] {
        const testing::DriveTree tree = client.tree();
        for (const auto& n : tree.nodes()) {
          if (n.text && n.text->find("牌局宝箱") != std::string::npos && n.text->find("游客") != std::string::npos)
            return true;
        }
        return false;
      },
      3))
      << testing::touchables(client.tree());
  testing::keepShot(client, "treasure_guest.png");
  EXPECT_EQ(server.game().count("seat_treasure_award"), 0u);
  EXPECT_TRUE(client.findByName("treasureDraw"));
  EXPECT_FALSE(client.findByText("点击开启"));
  client.quit();
}

}  // namespace
}  // namespace mj
