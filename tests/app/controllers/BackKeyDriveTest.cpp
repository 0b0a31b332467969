// The back key on a screen a new player opens from the home screen with no server (the more
// modes), reached as a person reaches it: a press the screen drops is one made while it is still
// coming in or within its guard time (at most two seconds on the whole-second clock), and the log
// says why; once that is over, one press goes back at once.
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

// The lines the back key wrote since the log was last read (reading it empties it).
std::vector<std::string> backKeyLines(DriverSession& client) {
  std::vector<std::string> out;
  for (const std::string& line : client.log())
    if (line.find("back key:") != std::string::npos) out.push_back(line);
  return out;
}

std::string joined(const std::vector<std::string>& lines) {
  std::string out;
  for (const auto& l : lines) out += l + "\n";
  return out;
}

TEST(BackKeyDriveGuard, APressWithinTheGuardIsDroppedWithItsReasonAndOneWellAfterGoesBack) {
  DriverSession client(std::vector<std::string>{});
  ASSERT_TRUE(hometest::untilHomeReady(client));
  const auto more = testing::untilImage(client, "home_wf_btn_more_2.png", 5);
  ASSERT_TRUE(more);
  {
    const DriveTree tree = client.tree();
    const auto button = touchableAround(tree, *more);
    ASSERT_TRUE(button);
    ASSERT_TRUE(client.tap(*button));
  }
  ASSERT_TRUE(client.untilScene("ChooseMjModeScene", 5)) << client.scene();
  client.log();
  ASSERT_TRUE(client.key("back"));
  ASSERT_TRUE(client.wait(0.2));
  EXPECT_EQ(client.scene(), "ChooseMjModeScene") << "a press at the entry went back";
  const std::vector<std::string> dropped = backKeyLines(client);
  ASSERT_FALSE(dropped.empty()) << "the dropped press left no reason in the log";
  EXPECT_NE(dropped.front().find("ignored"), std::string::npos) << joined(dropped);

  // Well past the entry and its guard, with nothing open: the first press is the screen's.
  ASSERT_TRUE(client.wait(3.0));
  client.log();
  ASSERT_TRUE(client.key("back"));
  const bool wentBack = client.untilScene("HomeScene", 2);
  const std::vector<std::string> lines = backKeyLines(client);
  ASSERT_TRUE(wentBack) << "one press did not go back; the key said:\n" << joined(lines);
  ASSERT_FALSE(lines.empty());
  EXPECT_NE(lines.front().find("goes back"), std::string::npos) << joined(lines);
  client.quit();
}

}  // namespace
}  // namespace mj::back_key_drive_test
