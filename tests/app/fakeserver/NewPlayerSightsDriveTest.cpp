// What a new player sees of the shop's free gold, the noble page's package, the day's sign-in
// wheel and the settings' questions, in the real client logged in to the loopback game service:
// - the free gold's confirmation has no title, and the thin bar over it is a rule, not an empty
//   title plate (most of the bar's box shows the dialog's background);
// - the noble package's title ("贵族", the level's digits, "礼包") stands clear under its gift
//   picture, both inside the package panel;
// - the debug version line never lies on the wheel's title plate, also while the wheel scales in;
// - an answer of the questions that sends the player to the profile for a record names a record
//   the profile shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "ServiceDrive.h"
#include "fakes/LoopbackGame.h"
#include "support/ShippedSchema.h"

namespace mj {
namespace {

using testing::DriveNode;
using testing::DriverSession;
using testing::DriveTree;
using testing::PngImage;
using namespace testing::service;

int distance(SDL_Color a, SDL_Color b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b); }

// The shop from the home screen's bottom bar, its shelf slid in.
void openTheShop(DriverSession& client) {
  ASSERT_TRUE(client.tapNamed("storeOnClicked")) << texts(client);
  ASSERT_TRUE(client.until([&] { return client.scene() == "StoreScene"; }, 5)) << client.scene();
  client.wait(1.5);
}

TEST(NewPlayerSightsDrive, TheFreeGoldsConfirmationHasNoEmptyTitlePlate) {
  OnlineDrive drive(pastTheGuides());
  auto& [service, client] = drive;
  ASSERT_NO_FATAL_FAILURE(drive.toHome());
  ASSERT_NO_FATAL_FAILURE(openTheShop(client));
  // The gold tab's first goods is the free gold; its price reads "免费".
  ASSERT_TRUE(client.shows("免费金币")) << texts(client);
  const auto price = client.findByText("免费");
  ASSERT_TRUE(price) << texts(client);
  ASSERT_TRUE(client.tapAt(price->centreX(), price->centreY()));
  ASSERT_TRUE(client.until([&] { return client.findByType("GoodsBuyAlertLayer").has_value(); }, 5)) << texts(client);
  client.wait(1.0);  // the scale-in ends

  const DriveTree tree = client.tree();
  const auto dialog = tree.byType("GoodsBuyAlertLayer");
  ASSERT_TRUE(dialog);
  std::optional<DriveNode> bar;
  std::optional<DriveNode> name;
  for (const auto& n : tree.subtree(dialog->id)) {
    if (n.image == "alert_title_small.png") bar = n;
    if (n.name == "title") name = n;
  }
  // The dialog is untitled: the goods' name heads its body, under the frame's thin bar.
  ASSERT_TRUE(bar && name) << texts(client);
  EXPECT_EQ(name->text.value_or(""), "免费金币");
  EXPECT_LT(name->y + name->height, bar->y);

  ASSERT_TRUE(client.screenshot(client.folder() / "free_gold.png"));
  auto image = PngImage::load(client.folder() / "free_gold.png");
  ASSERT_TRUE(image);
  // The dialog's own background, between the bar and the name under it.
  const SDL_Color ground = image->at(bar->centreX(), bar->y - 4.0f);
  int marked = 0;
  int all = 0;
  for (float y = bar->y + 1.0f; y < bar->y + bar->height - 1.0f; y += 1.0f) {
    for (float x = bar->x + 1.0f; x < bar->x + bar->width - 1.0f; x += 2.0f) {
      ++all;
      marked += distance(image->at(x, y), ground) > 40 ? 1 : 0;
    }
  }
  ASSERT_GT(all, 0);
  // A plate would fill its box; the rule's line and end pieces take a small part of it.
  EXPECT_LT(marked * 100 / all, 40) << marked << " of " << all << " points of the bar differ from the background";
  EXPECT_GT(marked, 0) << "the thin bar is drawn";
  client.quit();
}

TEST(NewPlayerSightsDrive, TheNoblePackagesTitleStandsClearUnderItsGift) {
  OnlineDrive drive(pastTheGuides());
  auto& [service, client] = drive;
  ASSERT_NO_FATAL_FAILURE(drive.toHome());
  ASSERT_TRUE(client.tapNamed("vipOnClicked")) << touchables(client.tree());
  ASSERT_TRUE(client.until([&] { return !client.tree().allNamed("packageItem").empty(); }, 5)) << texts(client);
  client.wait(1.0);

  const DriveTree tree = client.tree();
  const auto panel = tree.byType("VipRewardNode");
  ASSERT_TRUE(panel);
  std::optional<DriveNode> gift;
  std::vector<DriveNode> title;
  for (const auto& n : tree.subtree(panel->id)) {
    if (n.image == "package_public_icon_gift_1.png") gift = n;
    if (n.image == "vip_word_guizu.png" || n.image == "vip_word_libao.png") title.push_back(n);
    if (n.text && n.text->find("font_num_cqg_1") != std::string::npos) title.push_back(n);
  }
  ASSERT_TRUE(gift) << texts(client);
  ASSERT_EQ(title.size(), 3u) << "贵族, the digits of level 1 and 礼包: " << texts(client);
  for (const auto& part : title) {
    EXPECT_LE(part.y + part.height + 2.0f, gift->y) << part.describe() << " touches " << gift->describe();
    EXPECT_GE(part.y, panel->y + 4.0f) << part.describe() << " in " << panel->describe();
  }
  EXPECT_LE(gift->y + gift->height, panel->y + panel->height) << gift->describe() << " in " << panel->describe();
  client.quit();
}

std::optional<DriveNode> versionLine(const DriveTree& tree) {
  for (const auto& n : tree.nodes()) {
    if (n.name == "versionLabel") return n;
  }
  return std::nullopt;
}

TEST(NewPlayerSightsDrive, TheVersionLineNeverLiesOnTheSignInWheelsTitleAsTheWheelOpens) {
  OnlineDrive drive(pastTheGuides());
  auto& [service, client] = drive;
  ASSERT_TRUE(service.ok());
  ASSERT_TRUE(untilHome(client)) << client.stderrText();
  // A new player's first start opens the wheel by itself; watched from its first frame.
  ASSERT_TRUE(client.until([&] { return client.tree().byType("SignAlertLayer").has_value(); }, 15, 1.0 / 60.0))
      << texts(client);
  int plateFrames = 0;
  std::string hits;
  for (int frame = 0; frame < 45; ++frame) {
    client.wait(1.0 / 60.0);
    const DriveTree tree = client.tree();
    const auto plate = testing::byImage(tree, "sign_title_02.png");
    const auto line = versionLine(tree);
    if (!plate) continue;
    ++plateFrames;
    if (line && line->sharesAreaWith(*plate)) hits += std::to_string(frame) + ": " + line->describe() + "; ";
  }
  EXPECT_GT(plateFrames, 20) << "the wheel's title shows";
  EXPECT_EQ(hits, "") << "the line over the title plate at frames";
  // Once the wheel stands, the line is back, beside the plate.
  const DriveTree tree = client.tree();
  const auto line = versionLine(tree);
  const auto plate = testing::byImage(tree, "sign_title_02.png");
  ASSERT_TRUE(line && plate);
  EXPECT_FALSE(line->sharesAreaWith(*plate)) << line->describe() << " on " << plate->describe();
  EXPECT_GE(line->y + line->height, 620.0f) << "at the top edge";
  client.quit();
}

// The texts of the subtree of the first node of `type`.
std::vector<std::string> textsOf(DriverSession& client, const std::string& type) {
  std::vector<std::string> out;
  const DriveTree tree = client.tree();
  const auto root = tree.byType(type);
  if (!root) return out;
  for (const auto& n : tree.subtree(root->id)) {
    if (n.text && !n.text->empty()) out.push_back(*n.text);
  }
  return out;
}

TEST(NewPlayerSightsDrive, AnAnswerSendingThePlayerToTheProfileForARecordNamesOneItShows) {
  OnlineDrive drive(pastTheGuides());
  auto& [service, client] = drive;
  ASSERT_NO_FATAL_FAILURE(drive.toHome());
  ASSERT_NO_FATAL_FAILURE(openProfile(client));
  const std::vector<std::string> profile = textsOf(client, "DetailedInfoAlertLayer");
  ASSERT_FALSE(profile.empty());
  clearDialogs(client);

  const auto settings = client.findByImage("public_topbar_setting.png");
  ASSERT_TRUE(settings) << texts(client);
  ASSERT_TRUE(client.tap(*settings));
  ASSERT_TRUE(client.until([&] { return client.findByType("SettingAlertLayer").has_value(); }, 5));
  client.wait(1.0);
  ASSERT_TRUE(client.tapText("常见问题")) << texts(client);
  client.wait(1.0);
  const std::vector<std::string> answers = textsOf(client, "SettingAlertLayer");
  const bool lostGoldAsked = std::any_of(answers.begin(), answers.end(), [](const std::string& t) {
    return t.find("我的金币为什么少了") != std::string::npos;
  });
  ASSERT_TRUE(lostGoldAsked) << "the questions are shown";
  const bool profileHasRecords = std::any_of(profile.begin(), profile.end(),
                                             [](const std::string& t) { return t.find("记录") != std::string::npos; });
  for (const std::string& answer : answers) {
    if (answer.find("个人信息") == std::string::npos || answer.find("记录") == std::string::npos) continue;
    EXPECT_TRUE(profileHasRecords) << "\"" << answer << "\" points at records the profile does not show";
  }
  client.quit();
}

}  // namespace
}  // namespace mj
