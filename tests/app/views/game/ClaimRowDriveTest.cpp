// The claim buttons of every offline hall, reached by playing the own seat by taps: the whole row
// stands on the screen (the last button, pass, included) and keeps clear of the right-hand
// player's head and of the tiles beside it, so every button can be read and tapped.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "support/DriverSession.h"
#include "support/HandByTaps.h"

namespace mj::claim_row_drive_test {
namespace {

using testing::DriveNode;
using testing::DriverSession;
using testing::DriveTree;

constexpr float kScreenWidth = 1138;
constexpr float kScreenHeight = 640;

bool overlap(const DriveNode& a, const DriveNode& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

struct Hall {
  int id = 0;
  bool rightPlayer = false;  // four seats: a player sits at the right
};

void PrintTo(const Hall& h, std::ostream* os) { *os << "hall " << h.id << (h.rightPlayer ? ", a player at the right" : ", nobody at the right"); }

class ClaimRowDriveTest : public ::testing::TestWithParam<Hall> {};

TEST_P(ClaimRowDriveTest, TheWholeRowStandsOnScreenClearOfTheRightHandPlayer) {
  const Hall hall = GetParam();
  DriverSession client({"--skip-launch", "--enter-table", std::to_string(hall.id)});
  ASSERT_TRUE(client.untilScene("GameSingleScene", 10)) << client.stderrText();
  ASSERT_TRUE(client.untilKind("BottomPlayerCardsNode", 10));
  const std::optional<DriveTree> shown = testing::playUntilActionMenu(client);
  ASSERT_TRUE(shown) << "the hand of hall " << hall.id << " never offered an action";
  const DriveTree& tree = *shown;

  const auto buttons = tree.allNamed("actionButton");
  ASSERT_FALSE(buttons.empty());
  bool passSeen = false;
  for (const auto& button : buttons) {
    const std::string word = testing::actionButtonWord(tree, button);
    passSeen = passSeen || word == "qi";
    EXPECT_TRUE(button.touchable) << word;
    EXPECT_GE(button.x, 0) << word;
    EXPECT_LE(button.x + button.width, kScreenWidth) << word << " runs off the right edge";
    EXPECT_GE(button.y, 0) << word;
    EXPECT_LE(button.y + button.height, kScreenHeight) << word;
  }
  EXPECT_TRUE(passSeen) << "a claim always offers to pass";

  if (hall.rightPlayer) {
    std::optional<DriveNode> rightHead;
    for (const auto& head : tree.allOfType("GameHeadNode"))
      if (!rightHead || head.centreX() > rightHead->centreX()) rightHead = head;
    ASSERT_TRUE(rightHead);
    ASSERT_GT(rightHead->centreX(), kScreenWidth / 2) << "the right-hand head";
    for (const auto& button : buttons) {
      EXPECT_FALSE(overlap(button, *rightHead)) << testing::actionButtonWord(tree, button) << " covers the right-hand head";
      EXPECT_LT(button.x + button.width, rightHead->x) << testing::actionButtonWord(tree, button);
    }
  }

  // Tapping the rightmost button is taken: the row goes back off the screen.
  const DriveNode* last = &buttons.front();
  for (const auto& button : buttons)
    if (button.x > last->x) last = &button;
  ASSERT_TRUE(client.tap(*last));
  client.wait(0.5);
  bool stillShown = false;
  for (const auto& button : client.tree().allNamed("actionButton"))
    stillShown = stillShown || (button.id == last->id && button.x < kScreenWidth);
  EXPECT_FALSE(stillShown) << "the tap on the last button was not taken";
}

INSTANTIATE_TEST_SUITE_P(OfflineHalls, ClaimRowDriveTest,
                         ::testing::Values(Hall{101, false}, Hall{102, true}, Hall{103, true}, Hall{105, true},
                                           Hall{106, true}),
                         [](const ::testing::TestParamInfo<Hall>& info) { return "Hall" + std::to_string(info.param.id); });

}  // namespace
}  // namespace mj::claim_row_drive_test
