// The centre panel's wall count as a new player first reads it: at the start of a four-seat
// hand the wall holds more than a hundred tiles, and the three-digit count the deal counts down
// stands clear of every seat's banker mark on the panel.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "app/road/RoadSteps.h"
#include "platform/value/Value.h"
#include "support/DriverSession.h"

namespace mj {
namespace {

using testing::DriveNode;
using testing::DriverSession;
using testing::DriveTree;

// The digit pictures a rich label of the table's digits shows ("x" and each digit).
std::size_t glyphCount(const DriveNode& label) {
  const std::string& text = label.text.value_or("");
  std::size_t count = 0;
  for (std::size_t at = text.find("font_num_table_"); at != std::string::npos;
       at = text.find("font_num_table_", at + 1))
    ++count;
  return count;
}

class CentrePanelWallCountDrive : public ::testing::TestWithParam<const char*> {};

TEST_P(CentrePanelWallCountDrive, AThreeDigitCountStandsClearOfTheBankerMarks) {
  DriverSession client({"--seed", "3"});
  ASSERT_NO_FATAL_FAILURE(testing::enterOfflineRoom(client, GetParam()));
  // The spin lands within 5 laps of 1/12 s steps, then the count shows the full wall.
  std::optional<DriveNode> count;
  client.until(
      [&] {
        count = client.findByName("remainLabel");
        return count && glyphCount(*count) == 4;
      },
      12, 1.0 / 60);
  ASSERT_TRUE(count && glyphCount(*count) == 4) << (count ? count->describe() : std::string("no wall count"));

  const DriveTree tree = client.tree();
  std::vector<DriveNode> marks;
  std::vector<DriveNode> counted;
  for (const auto& node : tree.nodes()) {
    if (!tree.ancestorOfType(node, "SeatCenterNode")) continue;
    if (node.name == "bankerGrey" || node.name == "banker") marks.push_back(node);
    if (node.name == "remainLabel" || node.name == "remainIcon") counted.push_back(node);
  }
  ASSERT_EQ(marks.size(), 5u) << "four sockets and the lit mark";
  ASSERT_EQ(counted.size(), 2u);
  for (const DriveNode& part : counted) {
    for (const DriveNode& mark : marks)
      EXPECT_FALSE(part.sharesAreaWith(mark)) << part.describe() << " on " << mark.describe();
  }

  // The count still reads from the panel's middle: it stands across the vertical centre line.
  const auto panel = tree.byType("SeatCenterNode");
  ASSERT_TRUE(panel);
  const auto label =
      std::find_if(counted.begin(), counted.end(), [](const DriveNode& n) { return n.name == "remainLabel"; });
  EXPECT_LT(label->x, panel->centreX());
  EXPECT_GT(label->x + label->width, panel->centreX());

  const std::string path = testing::keepShot(client, std::string("wall_count_") + GetParam() + ".png");
  EXPECT_FALSE(path.empty());

  // The layout check, asked at this moment, finds the count running into no mark.
  const Value answer = client.send(Value::map({{"cmd", "layout"}}));
  ASSERT_TRUE(answer["findings"].isList()) << answer.toJson();
  for (const Value& f : answer["findings"].items()) {
    const bool aboutTheCount = f["node"].asString().find("remain") != std::string::npos ||
                               f["detail"].asString().find("remain") != std::string::npos;
    EXPECT_FALSE(aboutTheCount) << f.toJson();
  }
}

// The count a rich label of the table's digits shows ("x104" as its pictures), or -1.
int shownCount(const DriveNode& label) {
  const std::string& text = label.text.value_or("");
  int count = -1;
  const std::string digit = "font_num_table_";
  for (std::size_t at = text.find(digit); at != std::string::npos; at = text.find(digit, at + 1)) {
    const char c = text[at + digit.size()];
    if (c >= '0' && c <= '9') count = (count < 0 ? 0 : count * 10) + (c - '0');
  }
  return count;
}

struct DealtWall {
  const char* hall;
  int tiles;
};
void PrintTo(const DealtWall& w, std::ostream* os) { *os << "hall " << w.hall << ", " << w.tiles << " tiles"; }

class CentrePanelDealCountDrive : public ::testing::TestWithParam<DealtWall> {};

// The deal counts the wall down from its full size: the count never shows the wall as the deal
// leaves it before the deal has counted down to it (a player saw it jump up at the deal's start).
TEST_P(CentrePanelDealCountDrive, TheFirstCountIsTheFullWallAndItOnlyGoesDown) {
  DriverSession client({"--seed", "3"});
  ASSERT_NO_FATAL_FAILURE(testing::enterOfflineRoom(client, GetParam().hall));
  std::vector<int> shown;
  int still = 0;
  for (int frame = 0; frame < 60 * 15 && still < 60 * 2; ++frame) {
    const auto label = client.findByName("remainLabel");
    const int count = label ? shownCount(*label) : -1;
    if (count >= 0 && (shown.empty() || shown.back() != count)) {
      shown.push_back(count);
      still = 0;
    } else if (!shown.empty()) {
      ++still;
    }
    client.wait(1.0 / 60);
  }
  std::string seen;
  for (const int n : shown) seen += " " + std::to_string(n);
  ASSERT_GE(shown.size(), 3u) << "the deal counted:" << seen;
  EXPECT_EQ(shown.front(), GetParam().tiles) << "counted:" << seen;
  EXPECT_TRUE(std::is_sorted(shown.rbegin(), shown.rend())) << "counted:" << seen;
}

INSTANTIATE_TEST_SUITE_P(FourSeatHalls, CentrePanelDealCountDrive,
                         ::testing::Values(DealtWall{"103", 108}, DealtWall{"102", 136}),
                         [](const ::testing::TestParamInfo<DealtWall>& info) {
                           return std::string(info.param.hall) == "103" ? std::string("XueLiuChengHe")
                                                                        : std::string("DaZhong");
                         });

INSTANTIATE_TEST_SUITE_P(FourSeatHalls, CentrePanelWallCountDrive, ::testing::Values("103", "105"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                           return std::string(info.param) == "103" ? std::string("XueLiuChengHe")
                                                                   : std::string("GuiYangZhuoJi");
                         });

}  // namespace
}  // namespace mj
