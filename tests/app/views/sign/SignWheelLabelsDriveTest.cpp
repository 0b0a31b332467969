// The day's sign-in wheel of a logged-in player, as it opens on the home screen: every prize's
// name and count stays clear of the centre button (the top prize's name above it, the bottom
// prize's below it); only the button's own words lie on it.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "app/network/MessageSchemas.h"
#include "fakes/LoopbackGame.h"
#include "support/DriverSession.h"

namespace mj {
namespace {

using testing::DriveNode;
using testing::DriverSession;
using testing::DriveTree;

bool overlap(const DriveNode& a, const DriveNode& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

TEST(SignWheelLabelsDriveTest, NoPrizeWordLiesUnderTheCentreButton) {
  fakes::LoopbackGameOptions options;
  options.onlineParams["tutorialOpen"] = "-1";
  fakes::LoopbackGame server(MessageSchemas::loadShipped()->schema(), options);
  ASSERT_TRUE(server.ok());
  DriverSession client({"--skip-launch", "--server", server.address()});
  // The wheel opens by itself once the login is through and the prizes came.
  DriveTree tree;
  std::optional<DriveNode> topName;
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (std::chrono::steady_clock::now() < end) {
    ASSERT_TRUE(client.wait(0.1));
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    tree = client.tree();
    if (tree.byType("SignAlertLayer") && tree.byName("signPrize_9") && tree.byText("钻石")) break;
  }
  ASSERT_TRUE(tree.byType("SignAlertLayer")) << client.stderrText();
  client.wait(1.5);  // the opening animation
  tree = client.tree();
  const auto button = tree.byName("signZhuan");
  ASSERT_TRUE(button);
  const auto dialog = tree.byType("SignAlertLayer");
  ASSERT_TRUE(dialog);
  int prizeWords = 0;
  std::string under;
  for (const DriveNode& n : tree.subtree(dialog->id)) {
    if (!n.text || n.text->empty() || n.type == "UiRichLabel") continue;
    // The hub's own words ("免费" is a picture, "签到" a label) stand on the button.
    if (*n.text == "签到") continue;
    const float dx = n.centreX() - button->centreX();
    const float dy = n.centreY() - 310.0f;
    if (dx * dx + dy * dy > 260.0f * 260.0f) continue;  // the panel right of the wheel
    ++prizeWords;
    if (overlap(n, *button)) under += "\"" + *n.text + "\" ";
  }
  EXPECT_GE(prizeWords, 8) << "the prizes' names and counts are on the wheel";
  EXPECT_EQ(under, "") << "under the centre button";
  client.quit();
}

}  // namespace
}  // namespace mj
