// The claim buttons of every offline hall, reached by playing the own seat by taps: the whole row
// stands on the screen (the last button, pass, included) and keeps clear of the right-hand
// player's head and of the tiles beside it, so every button can be read and tapped; a row takes
// a tap as soon as its own slide is done, also when the table offers it again meanwhile.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "support/DriverSession.h"
#include "support/HandByTaps.h"

namespace mj::claim_row_drive_test {
namespace {

using testing::DriveNode;
using testing::DriverSession;
using testing::DriveTree;

constexpr float kScreenWidth = 1138;
constexpr float kScreenHeight = 640;

struct Hall {
  int id = 0;
  bool rightPlayer = false;  // four seats: a player sits at the right
};

void PrintTo(const Hall& h, std::ostream* os) {
  *os << "hall " << h.id << (h.rightPlayer ? ", a player at the right" : ", nobody at the right");
}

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
      EXPECT_FALSE(button.sharesAreaWith(*rightHead))
          << testing::actionButtonWord(tree, button) << " covers the right-hand head";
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

// The buttons of a row that has come onto the screen, those still right of its edge included (a
// hidden row stands wholly off it); none while no row is offered.
std::vector<DriveNode> rowOnScreen(DriverSession& client) {
  std::vector<DriveNode> row = client.findAllNamed("actionButton");
  for (const auto& button : row)
    if (button.x < kScreenWidth) return row;
  return {};
}

struct OfferedAgain {
  const char* name = "";
  int hall = 0;
  int seed = 0;
};
void PrintTo(const OfferedAgain& c, std::ostream* os) { *os << c.name; }

// The table offers a claim and the seat's refreshes offer it again, while the row slides in or
// once it stands: the row takes a tap once its own slide is done (n buttons: 10 + 120 n + 5
// points at 0.05 s per 100), keeps taking taps, and the buttons it came with stay the ones on
// the screen. The hands of these seeds offer rows again so.
class ClaimRowTapTest : public ::testing::TestWithParam<OfferedAgain> {};

TEST_P(ClaimRowTapTest, EveryRowTakesATapOnceItsOwnSlideIsDone) {
  const OfferedAgain c = GetParam();
  DriverSession client({"--skip-launch", "--seed", std::to_string(c.seed), "--enter-table", std::to_string(c.hall)});
  ASSERT_TRUE(client.untilScene("GameSingleScene", 10)) << client.stderrText();
  ASSERT_TRUE(client.untilKind("BottomPlayerCardsNode", 10));
  int rows = 0;
  for (int turn = 0; turn < 400 && rows < 12; ++turn) {
    const DriveTree tree = client.tree();
    if (testing::handEnded(tree)) break;
    std::vector<DriveNode> row = rowOnScreen(client);
    if (row.empty()) {
      bool picked = false;
      for (const auto& lack : tree.allNamed("lackButton"))
        if (!picked && lack.touchable) picked = client.tap(lack);
      if (picked) {
        client.wait(1.0);
        continue;
      }
      const auto hand = testing::ownHand(tree);
      if (hand.size() % 3 == 2) {
        client.tap(hand.back());
        client.wait(0.2);
        client.tap(hand.back());
      }
      // Frame by frame: the row's first frame on the screen is where its slide is timed from.
      client.until([&] { return !(row = rowOnScreen(client)).empty(); }, hand.size() % 3 == 2 ? 1.5 : 0.5, 1.0 / 60);
      if (row.empty()) continue;
    }
    ++rows;
    const double slide = (10 + 120.0 * static_cast<double>(row.size()) + 5) * 0.1 / 200;
    const int allowed = static_cast<int>(std::ceil(slide * 60)) + 1;
    std::optional<int> liveAt;
    std::vector<std::int64_t> ids;
    for (const auto& button : row) ids.push_back(button.id);
    for (int frame = 0; frame < 60; ++frame) {
      const auto now = rowOnScreen(client);
      if (now.empty()) break;  // taken back: another seat's claim came first
      std::vector<std::int64_t> nowIds;
      bool live = !now.empty();
      for (const auto& button : now) {
        nowIds.push_back(button.id);
        live = live && button.touchable;
      }
      EXPECT_EQ(nowIds, ids) << "row " << rows << ", frame " << frame << ": the row was laid out again";
      if (live && !liveAt) liveAt = frame;
      EXPECT_TRUE(!liveAt || live) << "row " << rows << ", frame " << frame << ": locked again after it took taps";
      client.wait(1.0 / 60);
    }
    ASSERT_TRUE(liveAt) << "row " << rows << " never took a tap";
    EXPECT_LE(*liveAt, allowed) << "row " << rows << " of " << row.size() << " buttons stayed locked past its slide";
    const auto shown = rowOnScreen(client);
    if (!shown.empty()) client.tap(shown.back());
    client.wait(0.5);
  }
  EXPECT_GE(rows, 1) << "the hand offered no claim";
}

INSTANTIATE_TEST_SUITE_P(OfflineHands, ClaimRowTapTest,
                         ::testing::Values(OfferedAgain{"StandingRowOfferedAgain", 102, 6},
                                           OfferedAgain{"SlidingRowOfferedAgain", 102, 8},
                                           OfferedAgain{"BothOfferedAgain", 105, 6}),
                         [](const ::testing::TestParamInfo<OfferedAgain>& info) {
                           return std::string(info.param.name);
                         });

INSTANTIATE_TEST_SUITE_P(OfflineHalls, ClaimRowDriveTest,
                         ::testing::Values(Hall{101, false}, Hall{102, true}, Hall{103, true}, Hall{105, true},
                                           Hall{106, true}),
                         [](const ::testing::TestParamInfo<Hall>& info) {
                           return "Hall" + std::to_string(info.param.id);
                         });

}  // namespace
}  // namespace mj::claim_row_drive_test
