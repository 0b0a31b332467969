// The login screen as a new player first sees it: the loading hand is a drawn hand (a pointing
// finger over a palm on the screen's green), not a numbered box; and the debug build's change-of-day
// toast that the first scene after the login raises comes on its dark strip, though the login
// screen never loaded the kit's sheet that holds the strip.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "app/network/MessageSchemas.h"
#include "app/views/home/HomeDriveSupport.h"
#include "fakes/LoopbackGame.h"

namespace mj {
namespace {

using hometest::describe;
using hometest::near;
using testing::DriveNode;
using testing::DriverSession;
using testing::DriveTree;
using testing::PngImage;

TEST(LoginScreenDriveTest, TheLoadingHandIsAHandAndNoNumberedBox) {
  DriverSession client(std::vector<std::string>{});
  ASSERT_TRUE(client.untilScene("LoginScene", 20)) << client.stderrText();
  ASSERT_TRUE(client.untilName("Sprite_hand", 5));
  for (int moment = 0; moment < 3; ++moment) {
    SCOPED_TRACE(moment);
    const auto hand = client.findByName("Sprite_hand");
    ASSERT_TRUE(hand);
    EXPECT_FALSE(hand->missing);
    ASSERT_TRUE(client.screenshot(client.folder() / "login.png"));
    auto image = PngImage::load(client.folder() / "login.png");
    ASSERT_TRUE(image);
    // A point of the picture, from its top left.
    const auto at = [&](float px, float py) { return image->at(hand->x + px, hand->y + hand->height - py); };
    const SDL_Color screen = image->at(hand->x - 20, hand->centreY());
    // The raised finger and the palm are skin.
    EXPECT_TRUE(near(at(26, 12), 255, 215, 176)) << "finger " << describe(at(26, 12));
    EXPECT_TRUE(near(at(27, 40), 255, 215, 176)) << "palm " << describe(at(27, 40));
    // Beside the finger and under the thumb the screen shows through: no box around the hand.
    for (const auto& [px, py] : {std::pair{8.0f, 12.0f}, std::pair{46.0f, 8.0f}, std::pair{3.0f, 60.0f}}) {
      EXPECT_TRUE(near(at(px, py), screen.r, screen.g, screen.b, 12))
          << "at " << px << "," << py << ": " << describe(at(px, py)) << " on " << describe(screen);
    }
    client.wait(0.15);
  }
  client.quit();
}

TEST(LoginScreenDriveTest, TheChangeOfDayToastAtTheFirstLoginHasItsStrip) {
  fakes::LoopbackGameOptions options;
  options.onlineParams["tutorialOpen"] = "-1";
  fakes::LoopbackGame server(MessageSchemas::loadShipped()->schema(), options);
  ASSERT_TRUE(server.ok());
  DriverSession client({"--skip-launch", "--server", server.address()});
  std::optional<DriveNode> toast;
  DriveTree tree;
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(40);
  while (!toast && std::chrono::steady_clock::now() < end) {
    ASSERT_TRUE(client.wait(0.05));
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    tree = client.tree();
    toast = tree.byText("跨天了");
  }
  ASSERT_TRUE(toast) << client.stderrText();
  const auto node = tree.ancestorOfType(*toast, "ToastNode");
  ASSERT_TRUE(node);
  std::optional<DriveNode> strip;
  for (const DriveNode& n : tree.subtree(node->id)) {
    if (n.image && *n.image == "public_toast_bg.png") strip = n;
  }
  ASSERT_TRUE(strip) << "the toast has no strip under its words";
  EXPECT_FALSE(strip->missing) << "the strip's picture is missing";
  EXPECT_TRUE(strip->contains(toast->centreX(), toast->centreY()));
  EXPECT_GT(strip->width, toast->width);
  client.quit();
}

}  // namespace
}  // namespace mj
