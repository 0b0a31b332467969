// The back key on screens a new player opens from the home screen with no server, reached as a
// person reaches them: once a screen has come in and its guard time (at most two seconds on the
// whole-second clock) is over, one press goes back; a press the screen drops is only one made
// while it is still coming in or within that guard, and the log says why.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/road/RoadSteps.h"
#include "app/views/home/HomeDriveSupport.h"

namespace mj::back_key_drive_test {
namespace {

using testing::DriveNode;
using testing::DriverSession;
using testing::DriveTree;

std::optional<DriveNode> touchableAround(const DriveTree& tree, std::optional<DriveNode> node) {
  for (; node; node = tree.byId(node->parent))
    if (node->touchable) return node;
  return std::nullopt;
}

// The lines the back key wrote since `from` lines of the log.
std::vector<std::string> backKeyLines(DriverSession& client, std::size_t from) {
  std::vector<std::string> out;
  const std::vector<std::string> log = client.log();
  for (std::size_t i = from; i < log.size(); ++i)
    if (log[i].find("back key:") != std::string::npos) out.push_back(log[i]);
  return out;
}

std::string joined(const std::vector<std::string>& lines) {
  std::string out;
  for (const auto& l : lines) out += l + "\n";
  return out;
}

struct Screen {
  const char* label;
  const char* homeImage;  // the picture of the home screen's button that opens it
  const char* scene;
  bool newPlayerGift;  // the offline halls first give the new-player gift
};

class BackKeyDrive : public ::testing::TestWithParam<Screen> {};

TEST_P(BackKeyDrive, OnePressWellAfterTheEntryGoesBack) {
  const Screen& screen = GetParam();
  DriverSession client(std::vector<std::string>{});
  ASSERT_TRUE(hometest::untilHomeReady(client));
  const auto opener = testing::untilImage(client, screen.homeImage, 5);
  ASSERT_TRUE(opener) << testing::touchables(client.tree());
  {
    const DriveTree tree = client.tree();
    const auto button = touchableAround(tree, opener);
    ASSERT_TRUE(button) << testing::touchables(tree);
    ASSERT_TRUE(client.tap(*button));
  }
  ASSERT_TRUE(client.untilScene(screen.scene, 5)) << client.scene();
  if (screen.newPlayerGift) {
    ASSERT_TRUE(client.untilText("领   取", 3)) << "the new-player gift";
    const DriveTree tree = client.tree();
    const auto take = touchableAround(tree, tree.byText("领   取"));
    ASSERT_TRUE(take);
    ASSERT_TRUE(client.tap(*take));
    ASSERT_TRUE(client.wait(1.0));
    ASSERT_FALSE(client.findByText("新手礼包")) << "the gift dialog is still open";
  }
  // Well past the entry's fade and its guard: nothing is open, so the first press is the screen's.
  ASSERT_TRUE(client.wait(3.0));
  const std::size_t before = client.log().size();
  ASSERT_TRUE(client.key("back"));
  ASSERT_TRUE(client.untilScene("HomeScene", 2)) << "one press did not go back; the key said:\n"
                                                 << joined(backKeyLines(client, before));
  const std::vector<std::string> lines = backKeyLines(client, before);
  ASSERT_FALSE(lines.empty());
  EXPECT_NE(lines.front().find("goes back"), std::string::npos) << joined(lines);
  client.quit();
}

INSTANTIATE_TEST_SUITE_P(Screens, BackKeyDrive,
                         ::testing::Values(Screen{"OfflineHalls", "public_topbar_djc.png", "RoomScene", true},
                                           Screen{"MoreModes", "home_wf_btn_more_2.png", "ChooseMjModeScene", false}),
                         [](const ::testing::TestParamInfo<Screen>& info) { return std::string(info.param.label); });

// A press during the entry's guard is dropped and says so; the next one after it goes back.
TEST(BackKeyDriveGuard, APressWithinTheGuardIsDroppedWithItsReasonAndTheNextGoesBack) {
  DriverSession client(std::vector<std::string>{});
  ASSERT_TRUE(hometest::untilHomeReady(client));
  const auto more = testing::untilImage(client, "home_wf_btn_more_2.png", 5);
  ASSERT_TRUE(more);
  {
    const DriveTree tree = client.tree();
    const auto button = touchableAround(tree, more);
    ASSERT_TRUE(button);
    ASSERT_TRUE(client.tap(*button));
  }
  ASSERT_TRUE(client.untilScene("ChooseMjModeScene", 5)) << client.scene();
  std::size_t before = client.log().size();
  ASSERT_TRUE(client.key("back"));
  ASSERT_TRUE(client.wait(0.2));
  EXPECT_EQ(client.scene(), "ChooseMjModeScene") << "a press at the entry went back";
  const std::vector<std::string> dropped = backKeyLines(client, before);
  ASSERT_FALSE(dropped.empty()) << "the dropped press left no reason in the log";
  EXPECT_NE(dropped.front().find("ignored"), std::string::npos) << joined(dropped);

  ASSERT_TRUE(client.wait(3.0));
  before = client.log().size();
  ASSERT_TRUE(client.key("back"));
  EXPECT_TRUE(client.untilScene("HomeScene", 2)) << joined(backKeyLines(client, before));
  client.quit();
}

}  // namespace
}  // namespace mj::back_key_drive_test
