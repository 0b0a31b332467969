// A new guest's first sign-in on the service: after the wheel's spin the "恭喜获得" celebration
// closes by a tap where its "确  定" button is drawn, at the button's middle as a player's finger
// gives it (a point, not a node), as soon as the button shows.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "app/network/MessageSchemas.h"
#include "fakes/LoopbackGame.h"
#include "support/DriverSession.h"

namespace mj {
namespace {

using testing::DriveNode;
using testing::DriverSession;
using testing::DriveTree;

TEST(SignCelebrationDriveTest, ItsConfirmButtonTakesATapAtItsDrawnMiddle) {
  fakes::LoopbackGameOptions options;
  options.onlineParams["tutorialOpen"] = "-1";
  fakes::LoopbackGame server(MessageSchemas::loadShipped()->schema(), options);
  ASSERT_TRUE(server.ok());
  DriverSession client({"--skip-launch", "--server", server.address()});
  const auto until = [&](double seconds, const auto& done) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < end) {
      if (done()) return true;
      client.wait(0.1);
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return done();
  };
  ASSERT_TRUE(until(60, [&] { return client.findByText("钻石").has_value() && client.findByName("signZhuan").has_value(); }))
      << client.stderrText();
  client.wait(1.5);
  ASSERT_TRUE(client.tap(*client.findByName("signZhuan")));
  ASSERT_TRUE(until(40, [&] { return client.findByType("GainAwardAlertLayer").has_value(); }));
  // The button shows once the reveal is over; the first look that has it drawn is the moment.
  std::optional<DriveNode> button;
  for (int step = 0; step < 30 && !button; ++step) {
    const DriveTree tree = client.tree();
    if (const auto label = tree.byText("确  定")) {
      for (auto at = tree.byId(label->parent); at; at = tree.byId(at->parent)) {
        if (at->type == "RZButton") {
          button = at;
          break;
        }
      }
    }
    if (!button) client.wait(0.05);
  }
  ASSERT_TRUE(button) << "the confirm button shows";
  ASSERT_TRUE(client.screenshot(client.folder() / "celebration.png"));
  auto image = testing::PngImage::load(client.folder() / "celebration.png");
  ASSERT_TRUE(image);
  // The button's face is drawn there (the yellow button), not only its words.
  const SDL_Color face = image->at(button->x + 12, button->centreY());
  EXPECT_GT(face.r, 200);
  EXPECT_GT(face.g, 160);
  EXPECT_LT(face.b, 120);
  ASSERT_TRUE(client.tapAt(button->centreX(), button->centreY()));
  client.wait(1.0);
  EXPECT_FALSE(client.findByType("GainAwardAlertLayer")) << "the celebration closed";
  EXPECT_TRUE(client.findByType("SignAlertLayer")) << "back on the wheel";
  client.quit();
}

}  // namespace
}  // namespace mj
