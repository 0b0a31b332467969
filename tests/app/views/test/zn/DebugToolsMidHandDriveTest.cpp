// A tester's tools at every offline hall, in the real client: the step debugger (the table's
// centre held for a second) and the per-player inspector (a tap on an opponent's head) are opened
// and closed in the middle of a hand, and the hand, played on by taps, still reaches its result.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

#include "../DebugDriveSteps.h"
#include "app/configs/BuildConfig.h"
#include "support/DriverSession.h"
#include "support/HandByTaps.h"

namespace mj::debug_tools_mid_hand_drive_test {
namespace {

using testing::DriveNode;
using testing::DriverSession;
using testing::DriveTree;
using testing::debugdrive::holdNamed;
using testing::debugdrive::opponentHead;

class DebugToolsMidHand : public ::testing::TestWithParam<int> {};

TEST_P(DebugToolsMidHand, OpeningAndClosingTheStepDebuggerAndTheInspectorLeavesTheHandToItsEnd) {
  if (kIsRelease) GTEST_SKIP() << "the debugging tools are a debug build's";
  const int hall = GetParam();
  DriverSession client({"--skip-launch", "--debug-entry", "--enter-table", std::to_string(hall)});
  ASSERT_TRUE(client.untilScene("GameSingleScene", 30)) << client.stderrText();
  ASSERT_TRUE(client.untilKind("BottomPlayerCardsNode", 20)) << client.stderrText();
  // The deal and the first moves (a blood battle's lack suit picked by a tap).
  const testing::PlayedHand opening = testing::playHandByTaps(client, 12);
  ASSERT_FALSE(opening.ended) << "the hand is still going";

  ASSERT_TRUE(holdNamed(client, "debugZnButton", 1.2));
  ASSERT_TRUE(client.untilType("TestZnGameDebugNode", 2)) << "the held centre opens the step debugger";
  ASSERT_TRUE(client.tapNamedInside("TestZnGameDebugNode", "closeButton"));
  ASSERT_TRUE(client.wait(0.5));
  EXPECT_FALSE(client.findByType("TestZnGameDebugNode"));

  const auto head = opponentHead(client.tree());
  ASSERT_TRUE(head);
  ASSERT_TRUE(client.tap(*head));
  ASSERT_TRUE(client.untilType("TestZnPlayerDebugLayer", 2)) << "the head tap opens the inspector";
  ASSERT_TRUE(client.key("back"));
  ASSERT_TRUE(client.wait(0.4));
  EXPECT_FALSE(client.findByType("TestZnPlayerDebugLayer"));

  const testing::PlayedHand played = testing::playHandByTaps(client, 500);
  EXPECT_TRUE(played.ended) << "the hand of hall " << hall << " reached its result";
  EXPECT_GT(opening.discards + played.discards, 0);
}

INSTANTIATE_TEST_SUITE_P(OfflineHalls, DebugToolsMidHand, ::testing::Values(101, 102, 103, 105, 106),
                         [](const ::testing::TestParamInfo<int>& info) { return "Hall" + std::to_string(info.param); });

}  // namespace
}  // namespace mj::debug_tools_mid_hand_drive_test
