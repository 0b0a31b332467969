// The back key at the online table a new player reaches from the tutorial, in the real client
// against the loopback game service: seated there before any hand he takes part in, the key
// leaves the table for home, as it does at a table reached from a hall. Two roads lead there
// without a hand starting by itself: the tutorial's "退出教学", and its finish dialog's "继续游戏"
// after the scripted hand was played by following each guide overlay.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "../fakeserver/ServiceDrive.h"
#include "fakes/LoopbackGame.h"
#include "support/ShippedSchema.h"

namespace mj {
namespace {

using testing::DriveNode;
using testing::DriverSession;
using namespace testing::service;

bool loggedBackKey(const std::vector<std::string>& lines, const std::string& part) {
  for (const auto& line : lines) {
    if (line.find("back key: " + part) != std::string::npos) return true;
  }
  return false;
}

// Home, a blood-battle hall's quick start, and the tutorial it offers a new player, started.
void startTheTutorial(DriverSession& client) {
  ASSERT_TRUE(untilHome(client)) << client.stderrText();
  clearDialogs(client);
  ASSERT_TRUE(client.tapNamed("hall_203"));
  ASSERT_TRUE(client.until([&] { return client.scene() == "ChooseMjModeScene"; }, 5)) << client.scene();
  client.wait(1.0);
  ASSERT_TRUE(client.tapNamed("quickStart"));
  ASSERT_TRUE(client.until([&] { return client.scene() == "GameTutorialScene"; }, 10)) << client.scene();
  ASSERT_TRUE(client.untilName("tutorialStart", 30)) << texts(client);
  ASSERT_TRUE(client.tapNamed("tutorialStart"));
}

void leaveByTheExitButton(DriverSession& client) {
  ASSERT_TRUE(client.untilName("tutorialExit", 15)) << texts(client);
  ASSERT_TRUE(client.tapNamed("tutorialExit"));
}

// Follows each guide overlay as a player does (its message box's button; a tile raised at its
// top and discarded at its middle; a button in its middle) until the finish dialog, then
// "继续游戏".
void playToTheFinishAndContinue(DriverSession& client) {
  for (int step = 0; step < 120 && !client.findByType("GameTutorialFinishAlertLayer"); ++step) {
    ASSERT_TRUE(client.wait(0.8));
    const auto tree = client.tree();
    const auto overlay = tree.byName("guide.GameTutorialGuideLayer");
    if (!overlay) continue;
    std::optional<DriveNode> target;
    std::optional<DriveNode> button;
    for (const auto& node : tree.subtree(overlay->id)) {
      if (node.name == "guideTargetRect") target = node;
      if (node.name == "guideAlertButton") button = node;
    }
    if (button) {
      ASSERT_TRUE(client.tap(*button));
    } else if (target && target->height > 100 && target->width < 100) {
      ASSERT_TRUE(client.tapAt(target->centreX(), target->y + target->height - 6));
      ASSERT_TRUE(client.wait(0.3));
      ASSERT_TRUE(client.tapAt(target->centreX(), target->centreY() + 25));
    } else if (target) {
      ASSERT_TRUE(client.tapAt(target->centreX(), target->centreY()));
    }
  }
  ASSERT_TRUE(client.findByType("GameTutorialFinishAlertLayer")) << "the tutorial did not finish\n" << texts(client);
  ASSERT_TRUE(client.until([&] { return client.findByText("继续游戏").has_value(); }, 5)) << texts(client);
  client.wait(0.5);
  ASSERT_TRUE(client.tapText("继续游戏")) << texts(client);
}

struct Road {
  const char* name;
  std::function<void(DriverSession&)> toTable;
};

void PrintTo(const Road& r, std::ostream* os) { *os << r.name; }

class TutorialToTableBackKey : public ::testing::TestWithParam<Road> {};

TEST_P(TutorialToTableBackKey, TheTableBeforeAHandLeavesForHomeAtTheFirstPress) {
  fakes::LoopbackGame service(mj::testing::shippedSchema());
  ASSERT_TRUE(service.ok());
  DriverSession client({"--skip-launch", "--server", service.address()});
  ASSERT_NO_FATAL_FAILURE(startTheTutorial(client));
  ASSERT_NO_FATAL_FAILURE(GetParam().toTable(client));
  ASSERT_TRUE(client.until([&] { return client.scene() == "GameOnlineScene"; }, 10)) << client.scene();
  // Past the one to two seconds after entering in which the key is ignored.
  client.wait(3.0);
  ASSERT_TRUE(client.findByText("开   始")) << "not waiting before a hand\n" << texts(client);
  client.log();

  ASSERT_TRUE(client.key("back"));
  const bool home = client.until([&] { return client.scene() == "HomeScene"; }, 5);
  const auto lines = client.log();
  EXPECT_TRUE(home) << client.scene() << "\n" << texts(client);
  EXPECT_TRUE(loggedBackKey(lines, "GameOnlineController goes back")) << "the key did not reach the table";
  EXPECT_EQ(service.handsStarted(), 0) << "a hand was asked for";
  client.quit();
}

INSTANTIATE_TEST_SUITE_P(Roads, TutorialToTableBackKey,
                         ::testing::Values(Road{"ExitButton", leaveByTheExitButton},
                                           Road{"FinishedTutorial", playToTheFinishAndContinue}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace mj
