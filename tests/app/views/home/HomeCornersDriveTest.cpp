// Corners of the home screen a new player looked at, through the real client: the variant picker
// that "更多" opens fills the screen's left side (the hall buttons stand right of it), and the
// activity button's "有金币" point, once the service has an unread activity, stays clear of the
// player's avatar in the top bar.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "HomeDriveSupport.h"
#include "app/network/MessageSchemas.h"
#include "fakes/LoopbackGame.h"

namespace mj::hometest {
namespace {

// The picker keeps its hall buttons in two columns from x = 345; the picture behind them shows
// something left of the list, not the bare sky.
TEST(VariantPickerDrive, TheMoreButtonOpensAPickerWhoseLeftSideIsDrawn) {
  DriverSession client({"--skip-launch"});
  ASSERT_TRUE(untilHomeReady(client));
  const auto more = client.findByName("moreModes");
  ASSERT_TRUE(more);
  ASSERT_TRUE(client.tap(*more));
  ASSERT_TRUE(client.untilScene("ChooseMjModeScene", 3)) << client.scene();
  ASSERT_TRUE(client.wait(1.0));
  const DriveTree tree = client.tree();
  const auto halls = tree.allOfType("HomeMjHallNode");
  ASSERT_EQ(halls.size(), 6u);
  float left = 10000.0f;
  for (const DriveNode& h : halls) left = std::min(left, h.x);
  EXPECT_NEAR(left, 345.0f, 4.0f) << "the list's left column";

  ASSERT_TRUE(client.screenshot(client.folder() / "picker.png"));
  auto shot = PngImage::load(client.folder() / "picker.png");
  ASSERT_TRUE(shot);
  // The sky of the background, where nothing stands (between the list's rows, right of centre).
  const SDL_Color sky = shot->at(735, 395);
  ASSERT_TRUE(near(sky, 0x6F, 0xA8, 0xDC, 30)) << describe(sky);
  // A grid over the side left of the list, below the top bar and the clouds.
  int drawn = 0, points = 0;
  for (float x = 30.0f; x <= 320.0f; x += 10.0f) {
    for (float y = 40.0f; y <= 360.0f; y += 10.0f) {
      ++points;
      if (!near(shot->at(x, y), sky.r, sky.g, sky.b, 40)) ++drawn;
    }
  }
  EXPECT_GT(drawn * 4, points) << drawn << " of " << points << " points differ from the sky";
  client.quit();
}

// Logged in to the one-machine service with activities on: the activity list comes with unread
// activities, and the activity button shows its "有金币" point, which must not lie over the avatar.
TEST(ActivityPointDrive, TheGoldPointOfTheActivityButtonStaysClearOfTheAvatar) {
  auto schemas = MessageSchemas::loadShipped();
  ASSERT_TRUE(schemas->schema()) << schemas->error();
  fakes::LoopbackGameOptions options;
  options.onlineParams["guideOpen"] = "-1";
  options.onlineParams["tutorialOpen"] = "-1";
  fakes::LoopbackGame server(schemas->schema(), options);
  ASSERT_TRUE(server.ok());
  DriverSession client({"--skip-launch", "--server", server.address()});
  ASSERT_TRUE(client.untilScene("HomeScene", 30)) << client.stderrText();
  testing::clearHomeDialogs(client);
  std::optional<DriveNode> label;
  ASSERT_TRUE(client.until([&] { return (label = client.findByText("有金币")).has_value(); }, 15))
      << "no activity point";
  const DriveTree tree = client.tree();
  label = tree.byText("有金币");
  ASSERT_TRUE(label);
  const auto point = tree.ancestorOfType(*label, "RedPointNode");
  ASSERT_TRUE(point) << "the text is not a red point's";
  const auto head = tree.byType("SceneHeadNode");
  ASSERT_TRUE(head) << "no avatar";
  EXPECT_FALSE(point->sharesAreaWith(*head)) << point->describe() << " lies over " << head->describe();
  EXPECT_FALSE(label->sharesAreaWith(*head)) << label->describe() << " lies over " << head->describe();
  // It still marks its own button: it touches the activity button.
  const auto button = tree.byName("kActivityButton");
  ASSERT_TRUE(button);
  EXPECT_TRUE(point->sharesAreaWith(*button)) << point->describe() << " away from " << button->describe();
  client.quit();
}

}  // namespace
}  // namespace mj::hometest
