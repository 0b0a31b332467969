// The buttons of the offline room list, tapped through the driver as a player taps them, each
// checked against what it has to do: the back button goes home, a hall card opens its room sheet,
// a room or the sheet's quick start enters the offline table, the sheet's question mark opens
// the rules of the hall's variant, the bean-package button opens the bean packages, the top bar's setting button of the
// home opens the settings.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RoadSteps.h"
#include "support/DriverSession.h"

namespace mj::room_buttons_test {
namespace {

using testing::DriverSession;

// What a case taps, one after the other: a picture ("#" + frame), a button by its driver name
// ("@" + name, or "@" + the beginning of a name and "*": the first such button), or a text.
struct Tap {
  std::string what;
};

struct ButtonCase {
  const char* name;
  std::vector<Tap> taps;
  const char* expectScene;  // the scene after the last tap, or nullptr
  const char* expectType;   // a node class on screen after the last tap, or nullptr
};

void PrintTo(const ButtonCase& k, std::ostream* os) { *os << k.name; }

bool tapOne(DriverSession& client, const Tap& tap) {
  if (tap.what.rfind('#', 0) == 0) {
    auto node = testing::untilImage(client, tap.what.substr(1), 3);
    return node && client.tap(*node);
  }
  if (tap.what.rfind('@', 0) == 0) {
    for (double t = 0; t < 3; t += 0.5) {
      if (auto node = testing::byDriverName(client.tree(), tap.what.substr(1))) return client.tap(*node);
      client.wait(0.5);
    }
    return false;
  }
  for (double t = 0; t < 3; t += 0.5) {
    if (auto node = client.findByText(tap.what)) return client.tap(*node);
    client.wait(0.5);
  }
  return false;
}

class RoomButtonsTest : public ::testing::TestWithParam<ButtonCase> {};

TEST_P(RoomButtonsTest, DoesWhatItSays) {
  const ButtonCase& c = GetParam();
  DriverSession client({"--skip-launch"});
  ASSERT_TRUE(client.untilScene("HomeScene", 30)) << client.stderrText();
  testing::clearHomeDialogs(client);
  for (const Tap& tap : c.taps) {
    // The first visit of the offline halls offers their gift (it may come a moment late):
    // taking it closes it.
    if (client.scene() == "RoomScene") {
      if (auto take = client.findByText("领   取")) {
        client.tap(*take);
        client.wait(1.0);
      }
    }
    ASSERT_TRUE(tapOne(client, tap)) << tap.what << "\n" << testing::touchables(client.tree());
    client.wait(1.0);
  }
  if (c.expectScene) { EXPECT_TRUE(client.untilScene(c.expectScene, 5)) << c.name << ": " << client.scene(); }
  if (c.expectType) {
    EXPECT_TRUE(client.untilType(c.expectType, 3)) << c.name << "\n" << testing::touchables(client.tree());
  }
}

const ButtonCase kCases[] = {
    {"OfflineEntryOpensTheRoomList", {{"#public_topbar_djc.png"}}, "RoomScene", "RoomHallCell"},
    {"BackGoesHome", {{"#public_topbar_djc.png"}, {"#public_topbar_return.png"}}, "HomeScene", "HomeMjHallNode"},
    {"AHallCardOpensItsRoomSheet", {{"#public_topbar_djc.png"}, {"@hall_102"}}, "RoomScene", "RoomSmallCell"},
    {"ARoomEntersTheOfflineTable",
     {{"#public_topbar_djc.png"}, {"@hall_102"}, {"@room_102*"}},
     "GameSingleScene",
     nullptr},
    {"QuickStartEntersTheOfflineTable",
     {{"#public_topbar_djc.png"}, {"@hall_102"}, {"@quickStart"}},
     "GameSingleScene",
     nullptr},
    {"TheQuestionMarkOpensTheRules",
     {{"#public_topbar_djc.png"}, {"@hall_102"}, {"@questionMark"}},
     "RoomScene",
     "RulesAlertLayer"},
    {"TheBeanPackageButtonOpensTheBeanPackages",
     {{"#public_topbar_djc.png"}, {"#public_package_icon_01.png"}},
     "RoomScene",
     "BeanPackageAlertLayer"},
    {"TheHomeSettingButtonOpensTheSettings", {{"#public_topbar_setting.png"}}, "HomeScene", "SettingAlertLayer"},
};

INSTANTIATE_TEST_SUITE_P(Offline, RoomButtonsTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<ButtonCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace mj::room_buttons_test
