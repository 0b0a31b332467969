// The version texts of the real client: the debug build's small version line names the app
// version alone ("t.2.32.1") and stands where it covers nothing a player reads or touches, on
// the home screen and at the table, and for a new player logged in to the service over the
// day's sign-in wheel and in the shop, whose titles stand at the top edge; the about page names
// the app version and the resource version apart.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "app/fakeserver/ServiceDrive.h"
#include "app/views/home/HomeDriveSupport.h"

namespace mj {
namespace {

using testing::DriveNode;
using testing::DriverSession;
using testing::DriveTree;

constexpr const char* kAppVersion = "t.2.32.1";

// Every node the line would hide: buttons, texts and pictures smaller than the screen's bands
// (backgrounds and the bars they lie on are wider than 600 points).
std::string covered(const DriveTree& tree, const DriveNode& line) {
  std::string hits;
  for (const auto& n : tree.nodes()) {
    if (n.id == line.id || n.width <= 0 || n.height <= 0 || n.width > 600) continue;
    const bool shown = n.touchable || n.text || n.image;
    if (shown && n.sharesAreaWith(line))
      hits += n.type + " " + n.name + " " + n.text.value_or(n.image.value_or("")) + "; ";
  }
  return hits;
}

std::optional<DriveNode> versionLine(const DriveTree& tree) {
  for (const auto& n : tree.nodes())
    if (n.text && n.text->rfind("版本：", 0) == 0) return n;
  return std::nullopt;
}

TEST(VersionLineDriveTest, TheLineNamesTheAppVersionAndCoversNothingOnTheHomeScreen) {
  DriverSession client({"--skip-launch"});
  ASSERT_TRUE(hometest::untilHomeReady(client));
  const DriveTree tree = client.tree();
  const auto line = versionLine(tree);
  ASSERT_TRUE(line);
  EXPECT_EQ(*line->text, std::string("版本：") + kAppVersion);
  EXPECT_GE(line->y + line->height, 620) << "at the top of the screen";
  EXPECT_EQ(covered(tree, *line), "");
}

TEST(VersionLineDriveTest, TheLineCoversNothingAtATableOfEitherSize) {
  for (const char* hall : {"101", "102"}) {
    SCOPED_TRACE(hall);
    DriverSession client({"--skip-launch", "--enter-table", hall});
    ASSERT_TRUE(client.untilScene("GameSingleScene", 10)) << client.stderrText();
    ASSERT_TRUE(client.untilKind("BottomPlayerCardsNode", 10));
    client.wait(4.0);  // the deal
    const DriveTree tree = client.tree();
    const auto line = versionLine(tree);
    ASSERT_TRUE(line);
    EXPECT_EQ(*line->text, std::string("版本：") + kAppVersion);
    EXPECT_EQ(covered(tree, *line), "");
  }
}

// The line finds its place again a moment after a screen or a dialog comes.
void expectTheLineCoversNothing(DriverSession& client, const char* where) {
  SCOPED_TRACE(where);
  client.wait(0.5);
  const DriveTree tree = client.tree();
  const auto line = versionLine(tree);
  ASSERT_TRUE(line);
  EXPECT_GE(line->y + line->height, 620) << "at the top of the screen";
  EXPECT_EQ(covered(tree, *line), "");
}

TEST(VersionLineDriveTest, TheLineCoversNoTitleOfTheSignInWheelOrTheShopForANewPlayerOnline) {
  testing::service::OnlineDrive drive;
  auto& [service, client] = drive;
  ASSERT_TRUE(service.ok());
  ASSERT_TRUE(testing::service::untilHome(client)) << client.stderrText();
  // A new player's first start opens the sign-in wheel, its title band at the top edge.
  ASSERT_TRUE(client.until([&] { return client.tree().byType("SignAlertLayer").has_value(); }, 10))
      << testing::service::texts(client);
  ASSERT_TRUE(client.until([&] { return testing::byImage(client.tree(), "sign_title_02.png").has_value(); }, 5));
  ASSERT_NO_FATAL_FAILURE(expectTheLineCoversNothing(client, "the sign-in wheel"));
  testing::service::clearDialogs(client);
  testing::clearHomeDialogs(client);
  ASSERT_NO_FATAL_FAILURE(expectTheLineCoversNothing(client, "the home screen logged in"));
  ASSERT_TRUE(client.tapNamed("storeOnClicked")) << testing::service::texts(client);
  ASSERT_TRUE(client.until([&] { return client.scene() == "StoreScene"; }, 5)) << client.scene();
  client.wait(1.5);  // the shelf slides in
  ASSERT_NO_FATAL_FAILURE(expectTheLineCoversNothing(client, "the shop"));
}

TEST(VersionLineDriveTest, TheAboutPageNamesTheAppAndTheResourceVersionApart) {
  DriverSession client({"--skip-launch"});
  ASSERT_TRUE(hometest::untilHomeReady(client));
  const auto settings = testing::byImage(client.tree(), "public_topbar_setting.png");
  ASSERT_TRUE(settings);
  ASSERT_TRUE(client.tap(*settings));
  ASSERT_TRUE(client.untilType("SettingAlertLayer", 3));
  client.wait(1.0);
  const auto aboutTab = client.findByText("关    于");
  ASSERT_TRUE(aboutTab);
  ASSERT_TRUE(client.tap(*aboutTab));
  client.wait(0.5);
  std::optional<std::string> text;
  const DriveTree about = client.tree();
  for (const auto& n : about.nodes())
    if (n.text && n.text->rfind("版本号: ", 0) == 0) text = n.text;
  ASSERT_TRUE(text);
  const std::string prefix = std::string("版本号: ") + kAppVersion + "    资源号: ";
  ASSERT_EQ(text->rfind(prefix, 0), 0u) << *text;
  const std::string res = text->substr(prefix.size());
  ASSERT_FALSE(res.empty()) << *text;
  EXPECT_EQ(res.find_first_not_of("0123456789"), std::string::npos) << "a resource number: " << *text;
}

}  // namespace
}  // namespace mj
