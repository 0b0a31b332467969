// The offline table's turn countdown runs on the drive's simulated clock, also when the drive
// starts with the launch stage (logo and version check) and the app stage begins later: one
// simulated second takes the shown count down by one, however little real time passed.
#include <gtest/gtest.h>

#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "support/DriverSession.h"

namespace mj {
namespace {

using testing::DriverSession;

// The count the centre panel shows, read from its digit pictures; nothing while it shows none.
std::optional<int> shownCount(DriverSession& client) {
  const auto label = client.findByName("tickLabel");
  if (!label || !label->text) return std::nullopt;
  static const std::regex digit("font_num_table_([0-9])\\.png");
  std::string digits;
  for (auto it = std::sregex_iterator(label->text->begin(), label->text->end(), digit); it != std::sregex_iterator();
       ++it) {
    digits += (*it)[1].str();
  }
  if (digits.empty()) return std::nullopt;
  return std::stoi(digits);
}

struct Start {
  const char* name;
  std::vector<std::string> args;
};

void PrintTo(const Start& s, std::ostream* os) { *os << s.name; }

class TurnClockDrive : public ::testing::TestWithParam<Start> {};

TEST_P(TurnClockDrive, TheCountdownFollowsTheSimulatedSeconds) {
  DriverSession client(GetParam().args);
  ASSERT_TRUE(client.untilScene("GameSingleScene", 60)) << client.stderrText();
  std::vector<int> counts;
  for (int i = 0; i < 14; ++i) {
    ASSERT_TRUE(client.wait(1.0));
    if (auto count = shownCount(client)) counts.push_back(*count);
  }
  // Turns restart the count; within one turn each simulated second takes one off (two where the
  // second's edge fell between two looks).
  int steps = 0;
  std::string seen;
  for (std::size_t i = 0; i < counts.size(); ++i) {
    seen += std::to_string(counts[i]) + " ";
    if (i > 0 && (counts[i - 1] - counts[i] == 1 || counts[i - 1] - counts[i] == 2)) ++steps;
  }
  EXPECT_GE(steps, 6) << "counts a second apart: " << seen;
}

INSTANTIATE_TEST_SUITE_P(Starts, TurnClockDrive,
                         ::testing::Values(Start{"ThroughTheLaunchStage", {"--enter-table", "101"}},
                                           Start{"SkippingTheLaunchStage", {"--skip-launch", "--enter-table", "101"}}),
                         [](const ::testing::TestParamInfo<Start>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace mj
