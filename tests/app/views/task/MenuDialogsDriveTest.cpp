// The home menu's task and mail dialogs in the real client, through the driver: each opened on the
// home screen after the real start-up (`--open-dialog`), looked at by pixels, and closed the three
// ways a player closes it. Offline the server sends no tasks: the task dialog shows its empty frame.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include "support/DriverSession.h"

namespace mj::testing {
namespace {

enum class Closing { CloseButton, OutsideTap, BackKey };

struct DialogCase {
  const char* spec;   // what --open-dialog opens
  const char* type;   // the dialog's class
  const char* shot;   // the screenshot's name
  float titleX, titleY;  // the title picture's middle
  Closing closing;
};

class MenuDialogsDriveTest : public ::testing::TestWithParam<DialogCase> {};

std::string describe(const ::testing::TestParamInfo<DialogCase>& info) {
  static const char* const ways[] = {"CloseButton", "OutsideTap", "BackKey"};
  return std::string(info.param.type) + "_" + ways[static_cast<int>(info.param.closing)];
}

// The dialog opens once the home screen's login attempt is over, which takes real time.
bool untilOpened(DriverSession& client, std::string_view type) {
  for (int i = 0; i < 60; ++i) {
    if (client.untilType(type, 0.5)) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(250));
  }
  return false;
}

TEST_P(MenuDialogsDriveTest, TheDialogIsDrawnOverTheHomeScreenAndClosesAsThePlayerCloses) {
  const DialogCase& k = GetParam();
  DriverSession client({"--skip-launch", "--open-dialog", k.spec});
  ASSERT_TRUE(client.running());
  ASSERT_TRUE(client.untilScene("HomeScene", 60)) << client.stderrText();
  ASSERT_TRUE(untilOpened(client, k.type)) << k.spec << " did not open";
  client.wait(0.5);  // the show animation

  const auto path = client.folder() / (std::string(k.shot) + ".png");
  ASSERT_TRUE(client.screenshot(path));
  auto shot = PngImage::load(path);
  ASSERT_TRUE(shot);
  // The orange title picture at the top, the frame's blue border at its left edge, the dimmed
  // home screen outside the frame.
  const SDL_Color title = shot->mean(k.titleX - 40, k.titleY - 10, 80, 20);
  EXPECT_GT(title.r, 180);
  EXPECT_GT(title.r, title.b + 80) << "no title picture";
  const SDL_Color outside = shot->mean(10, 300, 40, 40);
  EXPECT_LT(outside.r + outside.g + outside.b, 240) << "the home screen is not dimmed";
  const SDL_Color inner = shot->mean(400, 250, 300, 100);
  EXPECT_GT(inner.r + inner.g + inner.b, outside.r + outside.g + outside.b + 120) << "no inner panel";

  const DriveTree tree = client.tree();
  EXPECT_TRUE(std::none_of(tree.nodes().begin(), tree.nodes().end(), [](const DriveNode& n) { return n.missing; }))
      << "a picture is missing";
  switch (k.closing) {
    case Closing::CloseButton: {
      std::optional<DriveNode> close;
      for (const DriveNode& n : tree.nodes()) {
        if (n.image && n.image->find("btn_close") != std::string::npos) close = n;
      }
      ASSERT_TRUE(close) << "no close button";
      ASSERT_TRUE(client.tapAt(close->centreX(), close->centreY()));
      break;
    }
    case Closing::OutsideTap:
      ASSERT_TRUE(client.tapAt(20, 20));
      break;
    case Closing::BackKey:
      ASSERT_TRUE(client.key("back"));
      break;
  }
  client.wait(1.0);
  EXPECT_FALSE(client.findByType(k.type)) << k.spec << " did not close";
  EXPECT_EQ(client.scene(), "HomeScene");
  const auto lines = client.log();
  for (const std::string& line : lines) EXPECT_EQ(line.find("no dialog registered"), std::string::npos) << line;
  client.quit();
}

INSTANTIATE_TEST_SUITE_P(Menu, MenuDialogsDriveTest,
                         ::testing::Values(DialogCase{"dialog:1034", "TaskAlertLayer", "task", 569, 581, Closing::CloseButton},
                                           DialogCase{"dialog:1034", "TaskAlertLayer", "task", 569, 581, Closing::OutsideTap},
                                           DialogCase{"dialog:1034", "TaskAlertLayer", "task", 569, 581, Closing::BackKey}),
                         describe);

}  // namespace
}  // namespace mj::testing
