// The robot challenge on the online table in the real client (`mahjong --headless --drive`): a
// guest of the loopback game service who is invited quick-starts a table; the hand is dealt at
// once, so the invitation waits in the banner, whose tap opens the invitation dialog; joining
// sends the sign-up, and the server's answer brings the progress box with the time left.

#include <gtest/gtest.h>

#include <ctime>

#include "../../road/RoadSteps.h"
#include "app/network/MessageSchemas.h"
#include "fakes/LoopbackGame.h"
#include "support/DriverSession.h"

namespace mj {
namespace {

using testing::DriverSession;

Value challenge(int status) {
  const std::int64_t now = static_cast<std::int64_t>(std::time(nullptr));
  return Value::map({{"id", 9},
                     {"hallId", 203},
                     {"roomId", 20301},
                     {"roomLevel", 1},
                     {"surpassCnt", 2},
                     {"surpassStatus", status},
                     {"inviteEndTime", now + 3600},
                     {"endTime", now + 7200},
                     {"robotNickname", "机器人"},
                     {"robotSex", 1},
                     {"item", Value::map({{"id", 101}, {"count", 500}, {"name", "金币"}})},
                     {"myWinCnt", 0},
                     {"robotWinCnt", 0}});
}

TEST(SurpassTableDrive, AnInvitedPlayerJoinsAtTheTableAndSeesTheProgressBox) {
  auto schemas = MessageSchemas::loadShipped();
  ASSERT_TRUE(schemas->schema()) << schemas->error();
  // The tutorial the service offers a new guest at hall 203 is the tutorial's test, not this one.
  fakes::LoopbackGameOptions options;
  options.onlineParams["tutorialOpen"] = "-1";
  fakes::LoopbackGame server(schemas->schema(), options);
  ASSERT_TRUE(server.ok());
  server.game().respond("surpass_get_info", [](const Value&) -> std::optional<Value> {
    return Value::map({{"code", 200}, {"info", challenge(1)}});
  });
  server.game().respond("surpass_sign_up", [](const Value&) -> std::optional<Value> {
    return Value::map({{"code", 200}, {"info", challenge(2)}});
  });

  DriverSession client({"--skip-launch", "--server", server.address()});
  ASSERT_NO_FATAL_FAILURE(testing::quickStartOnlineTable(client, "hall_203"));

  // The hand is dealt at once: the invitation waits in the banner, whose tap opens the dialog.
  std::optional<testing::DriveNode> banner;
  ASSERT_TRUE(client.until([&] { return (banner = client.findByName("surpassBanner")).has_value(); }, 10))
      << testing::touchables(client.tree());
  client.wait(1.0);
  EXPECT_TRUE(client.findByText("免费报名") || client.findByName("surpassSignUp"));
  testing::keepShot(client, "surpass_banner_table.png");
  banner = client.findByName("surpassBanner");
  ASSERT_TRUE(banner);
  // Away from the sign-up button and the close button.
  ASSERT_TRUE(client.tapAt(banner->x + 150, banner->y + 15));
  std::optional<testing::DriveNode> join;
  ASSERT_TRUE(client.until([&] { return (join = client.findByName("surpassJoin")).has_value(); }, 5))
      << testing::touchables(client.tree());
  client.wait(0.5);
  EXPECT_TRUE(client.findByType("SurpassInviteAlertLayer"));
  testing::keepShot(client, "surpass_invite_table.png");
  join = client.findByName("surpassJoin");
  ASSERT_TRUE(join);
  ASSERT_TRUE(client.tap(*join));
  ASSERT_TRUE(client.until([&] { return server.game().count("surpass_sign_up") >= 1; }, 5));

  // The answer: the banner leaves and the box stands with the time left.
  std::optional<testing::DriveNode> box;
  ASSERT_TRUE(client.until([&] { return (box = client.findByName("surpassInfoBox")).has_value(); }, 10))
      << testing::touchables(client.tree());
  client.wait(8.0);
  box = client.findByName("surpassInfoBox");
  ASSERT_TRUE(box);
  {
    const std::string path = testing::keepShot(client, "surpass_box_table.png");
    auto shot = testing::PngImage::load(path);
    ASSERT_TRUE(shot);
    // The purple box inside its left edge, between the counts and the time (the table's own
    // dialogs may dim it, so its hue is checked: blue over red over green, unlike the table).
    const SDL_Color body = shot->mean(box->centreX() - 30, box->centreY() - 8, 4, 4);
    EXPECT_GT(body.b, body.r) << int(body.r) << "," << int(body.g) << "," << int(body.b);
    EXPECT_GT(body.b * 2, body.g * 3) << int(body.r) << "," << int(body.g) << "," << int(body.b);
  }
  // Two hours less the seconds the drive took, in minutes and seconds.
  bool clock = false;
  const testing::DriveTree tree = client.tree();
  for (const auto& n : tree.nodes()) {
    if (n.text && n.text->size() == 6 && n.text->rfind("119:", 0) == 0) clock = true;
  }
  EXPECT_TRUE(clock) << testing::touchables(client.tree());
  client.quit();
}

}  // namespace
}  // namespace mj
