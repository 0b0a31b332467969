// The switches of the settings dialog, opened from the home screen's settings button as a player
// does: each switch shows its state on its track (lit with "开" when on, dark with "关" when off),
// not only by where its dot stands, and a tap turns both the word and the track over.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/views/home/HomeDriveSupport.h"

namespace mj::setting_switch_drive_test {
namespace {

using hometest::describe;
using hometest::near;
using testing::DriveNode;
using testing::DriverSession;
using testing::DriveTree;
using testing::PngImage;

// The state word a switch shows, or "" when it shows none or both.
std::string wordOf(const DriveTree& tree, const DriveNode& toggle) {
  std::string word;
  int words = 0;
  for (const auto& n : tree.subtree(toggle.id)) {
    if (n.text && (*n.text == "开" || *n.text == "关")) {
      word = *n.text;
      ++words;
    }
  }
  return words == 1 ? word : std::string();
}

// The track's colour on the side between the word and the dot: lit green when on, dark brown
// when off (the dot stands at 57 points from the left when off, 117 when on).
SDL_Color trackColour(const PngImage& shot, const DriveNode& toggle, bool on) {
  const float x = toggle.x + (on ? 70.0f : 103.0f);
  return shot.mean(x - 3, toggle.y + toggle.height / 2 - 3, 6, 6);
}

bool lit(SDL_Color c) { return near(c, 62, 155, 58, 40); }
bool dark(SDL_Color c) { return near(c, 58, 42, 24, 40); }

TEST(SettingSwitchDriveTest, EachSwitchShowsItsStateOnItsTrackAndATapTurnsItOver) {
  DriverSession client({"--skip-launch"});
  ASSERT_TRUE(hometest::untilHomeReady(client));
  const auto settings = testing::byImage(client.tree(), "public_topbar_setting.png");
  ASSERT_TRUE(settings);
  ASSERT_TRUE(client.tap(*settings));
  ASSERT_TRUE(client.untilType("SettingAlertLayer", 3));
  client.wait(1.0);  // the scale-in

  DriveTree tree = client.tree();
  const std::vector<DriveNode> switches = tree.allOfType("RZSwitchButton");
  ASSERT_GE(switches.size(), 4u) << "the settings panel's switches";
  ASSERT_TRUE(client.screenshot(client.folder() / "switches.png"));
  auto shot = PngImage::load(client.folder() / "switches.png");
  ASSERT_TRUE(shot);
  int on = 0;
  int off = 0;
  for (const auto& toggle : switches) {
    const std::string word = wordOf(tree, toggle);
    ASSERT_FALSE(word.empty()) << "switch " << toggle.id << " shows one state word";
    const bool isOn = word == "开";
    (isOn ? on : off) += 1;
    const SDL_Color track = trackColour(*shot, toggle, isOn);
    EXPECT_TRUE(isOn ? lit(track) : dark(track)) << word << " track " << describe(track);
  }
  // A fresh player has the sound on.
  EXPECT_GT(on, 0);
  EXPECT_EQ(on + off, static_cast<int>(switches.size()));

  // A tap on the first switch turns its word and its track over.
  const DriveNode first = switches.front();
  const bool wasOn = wordOf(tree, first) == "开";
  ASSERT_TRUE(client.tap(first));
  client.wait(0.5);
  tree = client.tree();
  const auto again = tree.byId(first.id);
  ASSERT_TRUE(again);
  EXPECT_EQ(wordOf(tree, *again), wasOn ? "关" : "开");
  ASSERT_TRUE(client.screenshot(client.folder() / "switched.png"));
  shot = PngImage::load(client.folder() / "switched.png");
  ASSERT_TRUE(shot);
  const SDL_Color track = trackColour(*shot, *again, !wasOn);
  EXPECT_TRUE(wasOn ? dark(track) : lit(track)) << describe(track);
}

}  // namespace
}  // namespace mj::setting_switch_drive_test
