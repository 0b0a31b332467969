// The home screen's new-player guide (step 1) through the real client. The guide is for a
// logged-in player (the home screen's start-up chain stops before it while nobody is logged in),
// so the client plays against the loopback game service on this machine: a new player's home
// screen darkens all but the hall column, names the halls by arrows, lets only the column take a
// touch, and a hall tapped through the hole starts at once instead of opening its room picker;
// the link "关闭引导" ends the guide as well. Either way a later start on the device shows no guide.
//
// The guide's other steps (3 to 6: the level gift, its use, equipping an item) have their
// overlays, but nothing in the client starts them, so no drive reaches them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/network/MessageSchemas.h"
#include "app/road/RoadSteps.h"
#include "fakes/LoopbackGame.h"
#include "support/DriverSession.h"

namespace mj {
namespace {

using testing::DriveNode;
using testing::DriverSession;
using testing::DriveTree;
using testing::PngImage;

// With activities on, the home's start-up chain shows the sign-in calendar and the activity
// centre before the guide, so they are off.
std::vector<std::string> argsFor(const fakes::LoopbackGame& server) {
  return {"--skip-launch", "--server", server.address(), "--online-param", "activityOpen=0"};
}

bool guideShown(DriverSession& client) { return client.findByType("HomeGuideLayer").has_value(); }

// The home screen of a logged-in player with its guide up (dialogs the chain shows first are
// closed, as a player closes them).
::testing::AssertionResult untilGuide(DriverSession& client) {
  if (!client.untilScene("HomeScene", 30)) return ::testing::AssertionFailure() << client.stderrText();
  for (int tries = 0; tries < 4; ++tries) {
    if (client.until([&] { return guideShown(client); }, 5)) return ::testing::AssertionSuccess();
    testing::clearHomeDialogs(client);
  }
  return ::testing::AssertionFailure() << "no guide on the home screen\n" << testing::touchables(client.tree());
}

// A later start on the same device: the home screen of the same player, without the guide.
void expectNoGuideOnALaterStart(const fakes::LoopbackGame& server, const std::filesystem::path& writable) {
  DriverSession again(argsFor(server), writable);
  ASSERT_TRUE(again.untilScene("HomeScene", 30)) << again.stderrText();
  ASSERT_TRUE(again.until([&] { return testing::tappable(again.tree(), "HomeMjHallNode").has_value(); }, 10));
  EXPECT_FALSE(again.until([&] { return guideShown(again); }, 8)) << "the finished guide showed again";
}

class HomeGuideDrive : public ::testing::Test {
 protected:
  void SetUp() override {
    schemas_ = MessageSchemas::loadShipped();
    ASSERT_TRUE(schemas_->schema()) << schemas_->error();
    // The hand the guide's hall starts may still be open when the first start quits; a later
    // start would restore it, and the restore is not this test's.
    fakes::LoopbackGameOptions options;
    options.restoreWeakTables = false;
    server_ = std::make_unique<fakes::LoopbackGame>(schemas_->schema(), options);
    ASSERT_TRUE(server_->ok());
  }
  std::shared_ptr<MessageSchemas> schemas_;
  std::unique_ptr<fakes::LoopbackGame> server_;
};

TEST_F(HomeGuideDrive, OnlyTheHallColumnTakesATouchAndItsHallStartsAtOnce) {
  {
    DriverSession client(argsFor(*server_));
    ASSERT_TRUE(untilGuide(client));
    // The halls fly in from the right under the cover; the arrows' glows start.
    client.wait(1.5);
    DriveTree tree = client.tree();
    const auto halls = tree.allOfType("HomeMjHallNode");
    ASSERT_GE(halls.size(), 2u) << "the column form of the guide needs two halls or more";
    EXPECT_TRUE(tree.byText("关闭引导"));
    EXPECT_TRUE(tree.byText("选择一个您喜欢的\n玩法开始牌局吧！")) << "the hall column's bubble (row 1)";
    int arrows = 0;
    for (const DriveNode& n : tree.nodes()) arrows += n.image && *n.image == "guide_jt_1.png" ? 1 : 0;
    EXPECT_EQ(arrows, static_cast<int>(halls.size())) << "one arrow naming each hall";

    // The picture: the first hall keeps its red inside the hole, the rest is under 70 % black.
    const DriveNode first = halls.front();
    ASSERT_TRUE(client.screenshot(client.folder() / "home_guide.png"));
    auto image = PngImage::load(client.folder() / "home_guide.png");
    ASSERT_TRUE(image);
    const SDL_Color red = image->at(first.x + 20, first.centreY());
    EXPECT_TRUE(red.r > 170 && red.g < 90 && red.b < 90)
        << "the first hall, undimmed: " << int(red.r) << "," << int(red.g) << "," << int(red.b);
    const SDL_Color dark = image->at(100, 200);
    EXPECT_LT(dark.r + dark.g + dark.b, 130) << "the background under the cover";

    // Outside the hole a touch reaches nothing: the shop in the bottom bar stays closed.
    ASSERT_TRUE(client.tapAt(113, 30));
    client.wait(1.0);
    EXPECT_EQ(client.scene(), "HomeScene");
    EXPECT_TRUE(guideShown(client)) << "a touch outside the hole ended the guide";
    EXPECT_EQ(client.tree().allOfType("HomeMjHallNode").size(), halls.size()) << "a dialog opened over the halls";

    // The first hall through the hole: its game starts at once, no room picker.
    ASSERT_TRUE(client.tap(first));
    std::string scene;
    client.until(
        [&] {
          scene = client.scene();
          return scene != "HomeScene";
        },
        10);
    EXPECT_TRUE(scene == "SearchScene" || scene == "GameOnlineScene") << "the hall led to " << scene;
    // The player store is written a moment after the change.
    client.wait(2.5);
    EXPECT_EQ(client.quit(), 0);
    // The session's folder lives as long as the session: the later start copies it.
    expectNoGuideOnALaterStart(*server_, client.writableFolder());
  }
}

// The glints that sweep along the arrows pass beside the halls' slogans, never over one (four
// characters among them), at every moment of a few sweeps.
TEST_F(HomeGuideDrive, TheArrowGlintsNeverCrossTheSlogans) {
  DriverSession client(argsFor(*server_));
  ASSERT_TRUE(untilGuide(client));
  client.wait(1.0);
  bool fourCharacters = false;
  for (int moment = 0; moment < 16; ++moment) {
    const DriveTree tree = client.tree();
    const auto words = tree.allNamed("guideArrowWord");
    const auto glints = tree.allNamed("guideArrowGlow");
    ASSERT_GE(words.size(), 2u);
    ASSERT_EQ(glints.size(), 2 * words.size());
    for (const DriveNode& w : words) fourCharacters = fourCharacters || (w.text && w.text->size() >= 12);
    for (const DriveNode& g : glints) {
      for (const DriveNode& w : words) {
        const float across = std::min(g.x + g.width, w.x + w.width) - std::max(g.x, w.x);
        const float down = std::min(g.y + g.height, w.y + w.height) - std::max(g.y, w.y);
        EXPECT_FALSE(across > 0.5f && down > 0.5f) << "a glint at " << g.x << "," << g.y << " lies over \""
                                                   << w.text.value_or("") << "\" at moment " << moment;
      }
    }
    client.wait(0.2);
  }
  EXPECT_TRUE(fourCharacters) << "a slogan of four characters is among the words";
  client.quit();
}

TEST_F(HomeGuideDrive, TheLinkEndsTheGuideForGood) {
  {
    DriverSession client(argsFor(*server_));
    ASSERT_TRUE(untilGuide(client));
    DriveTree tree = client.tree();
    auto link = tree.byText("关闭引导");
    ASSERT_TRUE(link);
    ASSERT_TRUE(client.tap(*link));
    client.wait(1.0);
    EXPECT_FALSE(guideShown(client)) << "the link left the overlay";
    EXPECT_EQ(client.scene(), "HomeScene") << "the link enters no hall";
    // The player store is written a moment after the change.
    client.wait(2.5);
    EXPECT_EQ(client.quit(), 0);
    // The session's folder lives as long as the session: the later start copies it.
    expectNoGuideOnALaterStart(*server_, client.writableFolder());
  }
}

}  // namespace
}  // namespace mj
