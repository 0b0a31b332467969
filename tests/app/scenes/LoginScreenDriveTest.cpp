// The login screen as a new player first sees it: the loading hand is a drawn hand (a pointing
// finger over a palm on the screen's green), not a numbered box.
#include <gtest/gtest.h>

#include "app/views/home/HomeDriveSupport.h"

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
  // Three frames of its animation, while the login screen lasts (it goes on by itself).
  int looked = 0;
  for (int moment = 0; moment < 3; ++moment) {
    SCOPED_TRACE(moment);
    const auto hand = client.findByName("Sprite_hand");
    if (!hand && looked > 0) break;
    ASSERT_TRUE(hand);
    ++looked;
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
    client.wait(0.1);
  }
  client.quit();
}

}  // namespace
}  // namespace mj
