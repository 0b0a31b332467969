// The noble (VIP) level packages against the loopback game service: a player who paid before
// opens the noble page from the home screen, finds the package of his level claimable, claims it
// with the page's button and sees the award; the gold, diamonds and items reach the account and
// the screen (the profile bar, the bag, the home menu's red point), once. A level above his
// shows what it takes and no claim. A first payment's level brings its package the same way. The
// service's own rules of a claim (refused above the level and a second time, kept across a
// restart) are checked at its socket.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "ServiceClient.h"
#include "ServiceDrive.h"
#include "app/configs/fromExcel/ExcelTable.h"
#include "app/configs/fromExcel/VipTables.h"
#include "fakes/LoopbackGame.h"
#include "support/ScopedTempFolder.h"
#include "support/ScreenshotFolder.h"
#include "support/ShippedSchema.h"

namespace mj::vip_package_drive {
namespace {

using testing::DriveNode;
using testing::DriverSession;
using testing::DriveTree;
using namespace testing::service;
using fakes::testing::ServiceClient;

constexpr std::int64_t kGold = 101;
constexpr std::int64_t kDiamond = 201;
constexpr std::int64_t kChest = 7203;
// 100 noble points: level 2 (80 points) and not level 3 (400). Level 2's package in the shipped
// table: 30000 gold, 50 diamonds and 3 best fragment chests.
constexpr std::int64_t kPoints = 100;
constexpr std::int64_t kPackageGold = 30000;
constexpr std::int64_t kPackageDiamonds = 50;
constexpr std::int64_t kPackageChests = 3;

fakes::LoopbackGameOptions paidBefore() {
  fakes::LoopbackGameOptions options = pastTheGuides();
  options.startVipPoints = kPoints;
  return options;
}

std::int64_t code(const Value& v) { return v["code"].asInt(-1); }

// The package row of a level in a package list; absent when the list has none.
Value packageOf(const Value& answer, std::int64_t level) {
  for (const Value& row : answer["packages"].items()) {
    if (row["level"].asInt() == level) return row;
  }
  return Value();
}

// The count the home menu's red point over the noble button shows; empty when it shows none.
std::string nobleRedPoint(DriverSession& client) {
  const DriveTree tree = client.tree();
  const auto button = tree.byName("vipOnClicked");
  if (!button) return {};
  for (const DriveNode& point : tree.nodes()) {
    const bool over = point.centreX() >= button->x && point.centreX() <= button->x + button->width;
    if (point.type != "RedPointNode" || !over) continue;
    for (const DriveNode& n : tree.subtree(point.id)) {
      if (n.text && !n.text->empty()) return *n.text;
    }
  }
  return {};
}

// The noble page, opened by the home screen's noble button, on the page of the player's level
// with its package shown (the package list answered).
void openNoblePage(DriverSession& client, const std::string& levelLine) {
  ASSERT_TRUE(client.tapNamed("vipOnClicked")) << touchables(client.tree());
  ASSERT_TRUE(client.untilShows(levelLine, 5)) << texts(client);
  ASSERT_TRUE(client.until([&] { return !client.tree().allNamed("packageItem").empty(); }, 5)) << texts(client);
  client.wait(1.0);  // the scale-in ends
}

TEST(VipLevelPackageFromTheService, ThePlayersLevelIsClaimedOnceFromTheNoblePageAndTheLevelAboveIsNot) {
  OnlineDrive drive(paidBefore());
  auto& [service, client] = drive;
  ASSERT_NO_FATAL_FAILURE(drive.toHome());
  const std::int64_t uid = service.lastUid();
  const std::int64_t gold = service.itemCount(uid, kGold);
  const std::int64_t diamonds = service.itemCount(uid, kDiamond);
  const std::int64_t chests = service.itemCount(uid, kChest);
  // Levels 1 and 2 have their packages to claim.
  EXPECT_TRUE(client.until([&] { return nobleRedPoint(client) == "2"; }, 3)) << nobleRedPoint(client);

  ASSERT_NO_FATAL_FAILURE(openNoblePage(client, "当前等级：贵族2"));
  EXPECT_TRUE(client.shows("贵族2福利一览")) << texts(client);
  {
    const DriveTree tree = client.tree();
    EXPECT_EQ(tree.allNamed("packageItem").size(), 3u) << texts(client);
    ASSERT_TRUE(tree.byName("rewardBtn")) << "the level-2 package is not claimable: " << texts(client);
    EXPECT_FALSE(client.findByImage("public_icon_status_1_ylq.png")) << "claimed before the claim";
    EXPECT_FALSE(client.shows("可领取")) << texts(client);
    // The title under the gift: the level's red digits stand off the red gift (at most a quarter
    // of their height over it), and the title keeps inside the panel.
    const auto panel = tree.byType("VipRewardNode");
    const auto gift = client.findByImage("package_public_icon_gift_1.png");
    std::optional<DriveNode> digits;
    for (const DriveNode& n : tree.nodes()) {
      if (n.text && n.text->find("font_num_cqg_2") != std::string::npos) digits = n;
    }
    ASSERT_TRUE(panel && gift && digits) << texts(client);
    EXPECT_LE(digits->y + digits->height - gift->y, digits->height / 4)
        << digits->describe() << " over " << gift->describe();
    EXPECT_GE(digits->y, panel->y + 4) << digits->describe() << " in " << panel->describe();
    EXPECT_LE(gift->y + gift->height, panel->y + panel->height) << gift->describe() << " in " << panel->describe();
  }
  client.screenshot(testing::screenshotFolder(client.folder()) / "vip_package_claimable.png");

  ASSERT_TRUE(client.tapNamed("rewardBtn"));
  ASSERT_TRUE(client.until([&] { return client.findByType("GainAwardAlertLayer").has_value(); }, 5)) << texts(client);
  EXPECT_EQ(service.itemCount(uid, kGold), gold + kPackageGold);
  EXPECT_EQ(service.itemCount(uid, kDiamond), diamonds + kPackageDiamonds);
  EXPECT_EQ(service.itemCount(uid, kChest), chests + kPackageChests);
  // The award dialog names what the package gave, once its opening has played.
  ASSERT_TRUE(client.untilShows("确  定", 5)) << texts(client);
  client.wait(1.0);
  {
    const DriveTree tree = client.tree();
    const auto award = tree.byType("GainAwardAlertLayer");
    ASSERT_TRUE(award);
    std::string awardTexts;
    for (const DriveNode& n : tree.subtree(award->id)) awardTexts += n.text.value_or("") + " | ";
    for (const std::int64_t count : {kPackageGold, kPackageDiamonds, kPackageChests}) {
      EXPECT_NE(awardTexts.find(std::to_string(count)), std::string::npos) << count << " not in " << awardTexts;
    }
  }
  client.screenshot(testing::screenshotFolder(client.folder()) / "vip_package_award.png");
  ASSERT_TRUE(client.tapText("确  定")) << texts(client);
  client.wait(1.0);

  // The page now shows the package taken, with no button to take it again.
  EXPECT_TRUE(client.until([&] { return client.findByImage("public_icon_status_1_ylq.png").has_value(); }, 3))
      << texts(client);
  EXPECT_FALSE(client.findByName("rewardBtn")) << texts(client);

  // The next level's page: its package shows what it takes, and no claim.
  ASSERT_TRUE(client.tapNamed("nextPage"));
  ASSERT_TRUE(client.untilShows("贵族3福利一览", 3)) << texts(client);
  client.wait(1.0);
  EXPECT_TRUE(client.shows("达到贵族3可领取")) << texts(client);
  EXPECT_FALSE(client.findByName("rewardBtn")) << texts(client);
  EXPECT_FALSE(client.findByImage("public_icon_status_1_ylq.png")) << texts(client);
  client.screenshot(testing::screenshotFolder(client.folder()) / "vip_package_locked.png");

  // Back home, the profile bar shows the gold the package gave and the noble button's red point
  // the one package left (level 1's).
  ASSERT_TRUE(client.tapNamed("vipClose"));
  EXPECT_TRUE(client.until([&] { return profileBarShows(client, gold + kPackageGold); }, 5)) << texts(client);
  EXPECT_TRUE(client.until([&] { return nobleRedPoint(client) == "1"; }, 3)) << nobleRedPoint(client);
  EXPECT_EQ(service.itemCount(uid, kGold), gold + kPackageGold);

  // The bag holds the package's chests.
  clearDialogs(client);
  ASSERT_TRUE(client.tapNamed("bagOnClicked")) << touchables(client.tree());
  ASSERT_TRUE(client.until([&] { return client.scene() == "BagScene"; }, 5)) << client.scene();
  const std::string cell = "bagItem_" + std::to_string(kChest);
  ASSERT_TRUE(client.until([&] { return client.findByName(cell).has_value(); }, 5)) << texts(client);
  client.wait(1.0);
  const DriveTree bag = client.tree();
  const auto chestCell = bag.byName(cell);
  ASSERT_TRUE(chestCell);
  const std::string count = std::to_string(chests + kPackageChests);
  bool countShown = false;
  for (const DriveNode& n : bag.subtree(chestCell->id)) countShown = countShown || n.text == count;
  EXPECT_TRUE(countShown) << texts(client);
  client.quit();
}

// A new player's first payment makes him a noble: the success dialog's noble button opens the
// noble page on the level the points reached, whose package is then his to claim.
TEST(VipLevelPackageFromTheService, AFirstPaymentMakesThePackageOfTheReachedLevelClaimable) {
  setenv("MJ_DESKTOP_PAY", "success", 1);
  // A full account: a guest may not pay.
  OnlineDrive drive(pastTheGuides(), ReturningPlayer{"阿贵", "pw_noble_1", 5000});
  auto& [service, client] = drive;
  ASSERT_NO_FATAL_FAILURE(drive.toHome());
  const std::int64_t uid = service.lastUid();
  ASSERT_NO_FATAL_FAILURE(tapGoldPlus(client));
  const bool paid = payUpToTheSuccessDialog(client);
  unsetenv("MJ_DESKTOP_PAY");
  ASSERT_TRUE(paid) << texts(client);
  client.wait(4.0);
  const auto account = service.account(uid);
  ASSERT_TRUE(account);
  std::int64_t level = 0;
  const excel::VipTable vipTable = excel::VipTable::load();  // held: the loop reads its records
  for (const auto& record : vipTable.records()) {
    if (account->vipPoint >= record.maxIntegral) level = std::max(level, record.level);
  }
  ASSERT_GT(level, 0) << account->vipPoint << " points";
  ASSERT_TRUE(client.tapText("确   定")) << texts(client);
  clearDialogs(client);

  ASSERT_NO_FATAL_FAILURE(openNoblePage(client, "当前等级：贵族" + std::to_string(level)));
  EXPECT_TRUE(client.shows("贵族" + std::to_string(level) + "福利一览")) << texts(client);
  ASSERT_TRUE(client.findByName("rewardBtn")) << "the reached level's package is not claimable: " << texts(client);
  const std::int64_t gold = service.itemCount(uid, kGold);
  // The gold of that level's package in the shipped table (its first item).
  std::int64_t packageGold = 0;
  const Value boxes = excel::tableCopy("PlayerVipLevelBoxConfig");
  for (const Value& row : boxes.items()) {
    const Value& first = row["items"][0];
    if (row["level"].asInt() == level && first["id"].asInt() == kGold) packageGold = first["count"].asInt();
  }
  ASSERT_GT(packageGold, 0);
  ASSERT_TRUE(client.tapNamed("rewardBtn"));
  ASSERT_TRUE(client.until([&] { return client.findByType("GainAwardAlertLayer").has_value(); }, 5)) << texts(client);
  EXPECT_EQ(service.itemCount(uid, kGold), gold + packageGold);
  client.quit();
}

// A claim the service refuses grants nothing; a refused claim's code is never success.
struct ClaimCase {
  const char* name;
  std::int64_t level;
  bool claimedBefore;
};

void PrintTo(const ClaimCase& c, std::ostream* os) { *os << c.name; }

class VipLevelPackageClaims : public ::testing::TestWithParam<ClaimCase> {};

TEST_P(VipLevelPackageClaims, ARefusedClaimGrantsNothing) {
  const ClaimCase& k = GetParam();
  fakes::LoopbackGame service(mj::testing::shippedSchema(), paidBefore());
  ServiceClient c(mj::testing::shippedSchema(), service.httpPort(), service.gamePort());
  ASSERT_EQ(code(c.loginAsGuest("phone-vip")), 200);
  const std::int64_t uid = c.uid();
  ASSERT_GT(uid, 0);
  if (k.claimedBefore) {
    ASSERT_EQ(code(c.call("user_vip_level_package_award", Value::map({{"uid", uid}, {"level", k.level}}))), 200);
  }
  const std::int64_t gold = service.itemCount(uid, kGold);
  const std::int64_t diamonds = service.itemCount(uid, kDiamond);
  const Value answer = c.call("user_vip_level_package_award", Value::map({{"uid", uid}, {"level", k.level}}));
  EXPECT_NE(code(answer), 200);
  EXPECT_NE(code(answer), -1) << "no answer";
  EXPECT_TRUE(answer["items"].empty());
  EXPECT_EQ(service.itemCount(uid, kGold), gold);
  EXPECT_EQ(service.itemCount(uid, kDiamond), diamonds);
}

INSTANTIATE_TEST_SUITE_P(Refused, VipLevelPackageClaims,
                         ::testing::Values(ClaimCase{"LevelAbove", 3, false}, ClaimCase{"TopLevel", 10, false},
                                           ClaimCase{"NoSuchLevel", 11, false}, ClaimCase{"LevelZero", 0, false},
                                           ClaimCase{"ClaimedBefore", 2, true},
                                           ClaimCase{"LowerLevelClaimedBefore", 1, true}),
                         [](const ::testing::TestParamInfo<ClaimCase>& info) { return std::string(info.param.name); });

// The list tells every level's package by the account's level, and a claim is kept across a
// restart of the service.
TEST(VipLevelPackageList, FollowsTheLevelAndKeepsAClaimAcrossARestart) {
  // The case's own folder holds the service's data file and goes with it, however the case ends.
  const mj::testing::ScopedTempFolder folder("loopback-vip", mj::testing::caseTag());
  const std::filesystem::path file = folder.path() / "service.json";
  fakes::LoopbackGameOptions options = paidBefore();
  options.dataFile = file.string();
  std::int64_t uid = 0;
  std::string token;
  {
    fakes::LoopbackGame service(mj::testing::shippedSchema(), options);
    ServiceClient c(mj::testing::shippedSchema(), service.httpPort(), service.gamePort());
    const Value guest = c.loginAsGuest("phone-vip");
    token = guest["token"].asString();
    uid = c.uid();
    ASSERT_GT(uid, 0);
    const Value list = c.call("user_vip_level_package_get_info", Value::map({{"uid", uid}}));
    ASSERT_EQ(code(list), 200);
    EXPECT_EQ(list["packages"].size(), 10u);
    EXPECT_EQ(packageOf(list, 1)["status"].asInt(), 1);
    EXPECT_EQ(packageOf(list, 2)["status"].asInt(), 1);
    EXPECT_EQ(packageOf(list, 3)["status"].asInt(), 0);
    EXPECT_EQ(packageOf(list, 10)["status"].asInt(), 0);
    // Level 2's package as the shipped table gives it.
    const Value items = packageOf(list, 2)["items"];
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0]["id"].asInt(), kGold);
    EXPECT_EQ(items[0]["count"].asInt(), kPackageGold);
    EXPECT_EQ(items[2]["id"].asInt(), kChest);
    EXPECT_EQ(items[2]["count"].asInt(), kPackageChests);

    const std::int64_t gold = service.itemCount(uid, kGold);
    c.clearPushes();
    const Value award = c.call("user_vip_level_package_award", Value::map({{"uid", uid}, {"level", 1}}));
    ASSERT_EQ(code(award), 200);
    EXPECT_EQ(award["items"].size(), 3u);
    EXPECT_EQ(service.itemCount(uid, kGold), gold + 5000);
    // The grant is told as every grant is.
    const auto pushed = c.takePush("on_user_items");
    ASSERT_TRUE(pushed.has_value());
    bool toldGold = false;
    for (const Value& row : (*pushed)["items"].items()) {
      if (row["id"].asInt() == kGold) toldGold = row["count"].asInt() == gold + 5000;
    }
    EXPECT_TRUE(toldGold) << pushed->toJson();
    EXPECT_EQ(packageOf(c.call("user_vip_level_package_get_info", Value::map({{"uid", uid}})), 1)["status"].asInt(), 2);
  }
  fakes::LoopbackGame restarted(mj::testing::shippedSchema(), options);
  ASSERT_TRUE(restarted.dataLoaded());
  ServiceClient c(mj::testing::shippedSchema(), restarted.httpPort(), restarted.gamePort());
  ASSERT_TRUE(c.connect());
  ASSERT_EQ(code(c.call("usr_auth_token", Value::map({{"uid", uid}, {"token", token}}))), 200);
  const Value list = c.call("user_vip_level_package_get_info", Value::map({{"uid", uid}}));
  EXPECT_EQ(packageOf(list, 1)["status"].asInt(), 2);
  EXPECT_EQ(packageOf(list, 2)["status"].asInt(), 1);
  EXPECT_NE(code(c.call("user_vip_level_package_award", Value::map({{"uid", uid}, {"level", 1}}))), 200);
}

}  // namespace
}  // namespace mj::vip_package_drive
