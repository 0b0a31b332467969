// The home menu's task and mail dialogs in the real client, through the driver: each opened on the
// home screen after the real start-up (`--open-dialog`), looked at by pixels (the title, a part of
// its own picture, the screen's middle against the same place once it closed), and closed the
// three ways a player closes it. Offline the server sends no tasks and no mail: the task dialog shows its
// empty frame, the mail box its empty box.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include "support/DriverSession.h"

namespace mj::testing::menu_dialogs_drive_test {
namespace {

enum class Closing { CloseButton, OutsideTap, BackKey };

// A design-point box and the colour its mean has (each channel within 40).
struct Probe {
  float x, y, w, h;
  int r, g, b;
};

struct DialogCase {
  const char* spec;  // what --open-dialog opens
  const char* type;  // the dialog's class
  const char* shot;  // the screenshot's name
  Probe probe;       // a part of the dialog's own picture
  Closing closing;
};

// The left end of the title picture (off its text): the orange of the placeholder title.
constexpr Probe kTitle{459, 572, 30, 16, 0xE8, 0xA3, 0x3A};
// The middle of the empty task frame: its inner panel; the empty mail box: its picture.
constexpr Probe kTaskPanel{300, 150, 200, 60, 0x5B, 0x7D, 0xA6};
constexpr Probe kNoMail{500, 270, 140, 30, 0xE6, 0xD3, 0xB3};

class MenuDialogsDriveTest : public ::testing::TestWithParam<DialogCase> {};

std::string describe(const ::testing::TestParamInfo<DialogCase>& info) {
  static const char* const ways[] = {"CloseButton", "OutsideTap", "BackKey"};
  return std::string(info.param.type) + "_" + ways[static_cast<int>(info.param.closing)];
}

void PrintTo(const DialogCase& k, std::ostream* os) { *os << describe({k, 0}); }

TEST_P(MenuDialogsDriveTest, TheDialogIsDrawnOverTheHomeScreenAndClosesAsThePlayerCloses) {
  const DialogCase& k = GetParam();
  DriverSession client({"--skip-launch", "--open-dialog", k.spec});
  ASSERT_TRUE(client.running());
  ASSERT_TRUE(client.untilScene("HomeScene", 60)) << client.stderrText();
  ASSERT_TRUE(client.untilType(k.type, 30)) << k.spec << " did not open";
  client.wait(0.5);  // the show animation

  const auto path = client.folder() / (std::string(k.shot) + ".png");
  ASSERT_TRUE(client.screenshot(path));
  if (const char* keep = std::getenv("MJ_SCREENSHOT_DIR"); keep && *keep) {
    std::filesystem::create_directories(keep);
    std::filesystem::copy_file(path, std::filesystem::path(keep) / path.filename(),
                               std::filesystem::copy_options::overwrite_existing);
  }
  auto shot = PngImage::load(path);
  ASSERT_TRUE(shot);
  for (const Probe& p : {kTitle, k.probe}) {
    const SDL_Color c = shot->mean(p.x, p.y, p.w, p.h);
    EXPECT_NEAR(c.r, p.r, 40) << "at " << p.x << "," << p.y;
    EXPECT_NEAR(c.g, p.g, 40) << "at " << p.x << "," << p.y;
    EXPECT_NEAR(c.b, p.b, 40) << "at " << p.x << "," << p.y;
  }
  const SDL_Color open = shot->mean(300, 100, 540, 380);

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
    case Closing::OutsideTap: ASSERT_TRUE(client.tapAt(20, 20)); break;
    case Closing::BackKey: ASSERT_TRUE(client.key("back")); break;
  }
  client.wait(1.0);
  EXPECT_FALSE(client.findByType(k.type)) << k.spec << " did not close";
  // The home screen is back where the dialog stood.
  const auto after = client.folder() / "closed.png";
  ASSERT_TRUE(client.screenshot(after));
  const SDL_Color closed = PngImage::load(after)->mean(300, 100, 540, 380);
  EXPECT_GT(std::abs(open.r - closed.r) + std::abs(open.g - closed.g) + std::abs(open.b - closed.b), 40)
      << "the screen looks the same with and without the dialog";
  EXPECT_EQ(client.scene(), "HomeScene");
  const auto lines = client.log();
  for (const std::string& line : lines) EXPECT_EQ(line.find("no dialog registered"), std::string::npos) << line;
  client.quit();
}

INSTANTIATE_TEST_SUITE_P(
    Menu, MenuDialogsDriveTest,
    ::testing::Values(DialogCase{"dialog:1034", "TaskAlertLayer", "task", kTaskPanel, Closing::CloseButton},
                      DialogCase{"dialog:1034", "TaskAlertLayer", "task", kTaskPanel, Closing::OutsideTap},
                      DialogCase{"dialog:1034", "TaskAlertLayer", "task", kTaskPanel, Closing::BackKey},
                      DialogCase{"dialog:1044", "MessageAlertLayer", "mail", kNoMail, Closing::CloseButton},
                      DialogCase{"dialog:1044", "MessageAlertLayer", "mail", kNoMail, Closing::OutsideTap},
                      DialogCase{"dialog:1044", "MessageAlertLayer", "mail", kNoMail, Closing::BackKey}),
    describe);

}  // namespace
}  // namespace mj::testing::menu_dialogs_drive_test
