/*
 * Checks the VIP manager on small tables made in memory: how it joins them into level records, how
 * it follows the player's level and points, and how it tracks which level packages can be claimed.
 * The fixture registers a factory, so the manager that the tests fetch is built from these tables.
 * Points and claims travel over the socket and are awaited through events_, so those tests connect
 * first and turn the package switch on. Table lookups and updateVipInfo work without a connection.
 */
#include <gtest/gtest.h>

#include "AccountTestSupport.h"
#include "app/configs/SettingKeyConfig.h"
#include "app/models/account/AccountNames.h"
#include "app/models/login/LoginManager.h"
#include "app/models/user/UserManager.h"
#include "app/models/vip/VipManager.h"
#include "app/utils/UmengConfig.h"

namespace mj {
namespace {

using accounttest::AccountTest;
using nettest::EventRecorder;

// Ten levels have points, but only the first four have a box row, so a lookup of level 10 meets
// the missing row. A box names its crown by vipCrownTypeId, which matches the crown's id: level 4
// has crown 2 and so vip_icon_02.png.
VipManager::Tables fixtureTables() {
  const std::int64_t points[] = {30, 80, 400, 1000, 3000, 10000, 20000, 40000, 100000, 200000};
  VipManager::Tables t;
  t.levels = Value::list();
  for (int i = 0; i < 10; ++i) t.levels.push(Value::map({{"level", i + 1}, {"point", points[i]}}));
  t.boxes = Value::list({
      Value::map({{"level", 1},
                  {"nicknameColor", "FFFF00"},
                  {"reliefGoldPer", 10},
                  {"shopGoldAddPer", 0},
                  {"vipCrownTypeId", 1},
                  {"seatDouble", 1}}),
      Value::map({{"level", 2},
                  {"nicknameColor", "FFFF00"},
                  {"reliefGoldPer", 20},
                  {"shopGoldAddPer", 0},
                  {"vipCrownTypeId", 1}}),
      Value::map({{"level", 3},
                  {"nicknameColor", "FFFF00"},
                  {"reliefGoldPer", 30},
                  {"shopGoldAddPer", 10},
                  {"vipCrownTypeId", 1},
                  {"leftDesc", "#public_icon_triangle.png 赢金加成"}}),
      Value::map({{"level", 4},
                  {"nicknameColor", "00FF00"},
                  {"reliefGoldPer", 40},
                  {"shopGoldAddPer", 20},
                  {"vipCrownTypeId", 2}}),
  });
  t.crowns = Value::list({Value::map({{"id", 1}, {"icon", "vip_icon_01.png"}, {"floor", "vip_icon_01_glow.png"}}),
                          Value::map({{"id", 2}, {"icon", "vip_icon_02.png"}, {"floor", "vip_icon_02_glow.png"}}),
                          Value::map({{"id", 3}, {"icon", "vip_icon_03.png"}, {"floor", "vip_icon_03_glow.png"}})});
  return t;
}

class VipManagerTest : public AccountTest {
 protected:
  void SetUp() override {
    AccountTest::SetUp();
    // Registered before a test first asks for the VIP manager, since the factory decides which
    // tables it is built with.
    gMgr().registerManagerFactory(VipManager::kModulePath,
                                  [] { return std::make_shared<VipManager>(fixtureTables()); });
    setValue(kUid, 5001);
  }
  // Puts the ordinary construction back, so that tests running later in the same process do not
  // get the small tables.
  void TearDown() override {
    AccountTest::TearDown();
    gMgr().registerManagerFactory(VipManager::kModulePath, [] { return std::make_shared<VipManager>(); });
  }
  VipManager& vip() { return gMgr().getVipManager(); }
  void connect() {
    bool connected = false;
    ASSERT_TRUE(
        socket_->connect("127.0.0.1", gameServer_->port(), [&](bool ok, const std::string&) { connected = ok; }));
    ASSERT_TRUE(peer_.until([&] { return connected; }));
  }
  EventRecorder events_{kEventOnPublishVipPointChange, kEventDidResponseVipAddLevel,
                        kEventDidResponseGetVipLevelPackage, kEventDidResponseVipLevelPackageInfo};
};

TEST_F(VipManagerTest, LevelRecordsJoinTheThreeTablesInLevelOrder) {
  const auto& all = vip().getAllVipData();
  ASSERT_EQ(all.size(), 10u);
  for (std::size_t i = 0; i < all.size(); ++i) EXPECT_EQ(all[i]->getLevel(), static_cast<std::int64_t>(i + 1));
  struct Case {
    std::int64_t level;
    std::int64_t maxIntegral;
    const char* icon;
    const char* color;
    std::int64_t shopBonus;
    std::int64_t reliefBonus;
  };
  const Case cases[] = {{1, 30, "vip_icon_01.png", "FFFF00", 0, 10},
                        {3, 400, "vip_icon_01.png", "FFFF00", 10, 30},
                        {4, 1000, "vip_icon_02.png", "00FF00", 20, 40},
                        // A level without a box row keeps its level and points only.
                        {10, 200000, "", "", 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    auto record = vip().getVipDataByLevel(c.level);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->getMaxIntegral(), c.maxIntegral);
    EXPECT_EQ(record->getIcon(), c.icon);
    EXPECT_EQ(record->getNicknameColor(), c.color);
    EXPECT_EQ(record->getShopGoldAddPer(), c.shopBonus);
    EXPECT_EQ(record->getReliefGoldPer(), c.reliefBonus);
  }
  EXPECT_EQ(vip().getVipDataByLevel(3)->getLeftDesc(), "#public_icon_triangle.png 赢金加成");
  EXPECT_EQ(vip().getVipDataByLevel(4)->getFloor(), "vip_icon_02_glow.png");
  // Levels outside the table give a null record instead of the nearest one.
  EXPECT_FALSE(vip().getVipDataByLevel(0));
  EXPECT_FALSE(vip().getVipDataByLevel(11));
  EXPECT_EQ(vip().getCurrentVerMaxVipLevel(), 10);
}

// The shop bonuses of levels 1 to 4 are 0, 0, 10 and 20, and the comparison is strict: 0 leads to
// level 3 and 10 to level 4. Nothing exceeds 20, and then the result is a blank record of level 0,
// not null.
TEST_F(VipManagerTest, TheShopsNextBonusLevelIsTheFirstAboveThePercent) {
  EXPECT_EQ(vip().getAddGoldBeginLevelVipData(0)->getLevel(), 3);
  EXPECT_EQ(vip().getAddGoldBeginLevelVipData(10)->getLevel(), 4);
  auto none = vip().getAddGoldBeginLevelVipData(20);
  ASSERT_TRUE(none);
  EXPECT_EQ(none->getLevel(), 0);
  EXPECT_EQ(none->getShopGoldAddPer(), 0);
}

// Level 0 has no row of its own, so the record of level 1 is shown with the player's 12 points out
// of 30. The old level is set by the first update, here to 0, and a later updateVipInfo to level 4
// leaves it there.
TEST_F(VipManagerTest, TheCurrentRecordCarriesThePlayersPointsAndLevelZeroShowsLevelOne) {
  EXPECT_FALSE(vip().getCurrentVipData());
  EXPECT_FALSE(vip().getOldLevel());
  vip().updateVipInfo(0, 12);
  auto current = vip().getCurrentVipData();
  ASSERT_TRUE(current);
  EXPECT_EQ(current->getLevel(), 1);
  EXPECT_EQ(current->getIntegral(), 12);
  EXPECT_EQ(current->getMaxIntegral(), 30);
  // The shared level record is not changed by one player's points.
  EXPECT_EQ(vip().getVipDataByLevel(1)->getIntegral(), 0);
  EXPECT_EQ(vip().getOldLevel(), 0);
  vip().updateVipInfo(4, 1500);
  EXPECT_EQ(vip().getCurrentVipLevel(), 4);
  EXPECT_EQ(vip().getOldLevel(), 0);
}

// The player goes from level 1 with 40 points to level 3 with 450: two levels and 410 points
// gained. The old values stay readable for display, with 30 as the old maximum. Packages 2 and 3,
// the levels just gained, get status 1 and make the unread count 2; level 1 gets no entry.
TEST_F(VipManagerTest, APointsPushThatGainsLevelsMarksPackagesAndAsksForProfileAndRelief) {
  int reliefAsked = 0;
  AccountLinks links;
  links.requestReliefInfo = [&reliefAsked] { ++reliefAsked; };
  setAccountLinks(std::move(links));
  switches_[std::string(kConfigVipLevelPackageOpen)] = true;
  connect();
  gMgr().getVipManager().initPublishListener();
  vip().updateVipInfo(1, 40);

  gameServer_->push("on_usr_vip", Value::map({{"uid", 5001}, {"vipLevel", 3}, {"vipPoint", 450}}));
  ASSERT_TRUE(peer_.until([&] { return events_.count(kEventOnPublishVipPointChange) == 1; }));
  ASSERT_EQ(events_.count(kEventDidResponseVipAddLevel), 1u);
  // Reading the newest event also shows that the level gain is posted after the change of points.
  EXPECT_EQ(events_.events.back().msg["addlevel"].asInt(), 2);
  EXPECT_EQ(vip().getCurrentVipLevel(), 3);
  EXPECT_EQ(vip().getOldLevel(), 1);
  EXPECT_EQ(vip().getOldVipInteal(), 40);
  EXPECT_EQ(vip().getOldVipMaxInteal(), 30);
  EXPECT_EQ(vip().getVipUpAddIntegral(), 410);
  EXPECT_TRUE(vip().getCanLevelUp());
  EXPECT_EQ(vip().getVipLevelPackageInfo(3)["status"].asInt(), 1);
  EXPECT_EQ(vip().getVipLevelPackageInfo(2)["status"].asInt(), 1);
  EXPECT_TRUE(vip().getVipLevelPackageInfo(1).isAbsent());
  EXPECT_EQ(vip().getUnreadNum(), 2);
  // Not logged in: no red point whatever the count.
  EXPECT_FALSE(vip().getIsHasUnread());
  EXPECT_EQ(reliefAsked, 1);
  ASSERT_TRUE(peer_.until([&] { return gameServer_->count("user_self_info") == 1; }));

  // A level above the top is ignored altogether.
  gameServer_->push("on_usr_vip", Value::map({{"uid", 5001}, {"vipLevel", 11}, {"vipPoint", 999999}}));
  // Sent as a marker: once its event arrives, the push before it has been dealt with, so the
  // ignored level needs no waiting time. It repeats level 3, hence no second gain and no second
  // request for relief.
  gameServer_->push("on_usr_vip", Value::map({{"uid", 5001}, {"vipLevel", 3}, {"vipPoint", 460}}));
  ASSERT_TRUE(peer_.until([&] { return events_.count(kEventOnPublishVipPointChange) == 2; }));
  EXPECT_EQ(vip().getCurrentVipLevel(), 3);
  EXPECT_EQ(events_.count(kEventDidResponseVipAddLevel), 1u);
  EXPECT_EQ(reliefAsked, 1);
}

// Status 2 means claimed and 1 means ready to claim; the unread count is the number of entries
// with 1. The answer has two of them, levels 2 and 3, and claiming level 2 turns its 1 into 2 and
// leaves one.
TEST_F(VipManagerTest, ClaimingALevelPackageMarksItClaimedAndLowersTheCount) {
  switches_[std::string(kConfigVipLevelPackageOpen)] = true;
  connect();
  gameServer_->respond("user_vip_level_package_get_info", [](const Value&) -> std::optional<Value> {
    return Value::map(
        {{"code", 200},
         {"packages",
          Value::list({Value::map({{"level", 1}, {"status", 2}}), Value::map({{"level", 2}, {"status", 1}}),
                       Value::map({{"level", 3}, {"status", 1}}), Value::map({{"level", 4}, {"status", 0}})})}});
  });
  gameServer_->respond("user_vip_level_package_award", [](const Value& req) -> std::optional<Value> {
    if (req["level"].asInt() == 9) return Value::map({{"code", 500}});
    return Value::map({{"code", 200}, {"items", Value::list({Value::map({{"id", 101}, {"count", 5000}})})}});
  });
  ASSERT_TRUE(vip().requestVipLevelPackageInfo());
  ASSERT_TRUE(peer_.until([&] { return events_.count(kEventDidResponseVipLevelPackageInfo) == 1; }));
  EXPECT_EQ(vip().getUnreadNum(), 2);
  ASSERT_TRUE(vip().requestGetVipLevelPackage(5001, 2));
  ASSERT_TRUE(peer_.until([&] { return events_.count(kEventDidResponseGetVipLevelPackage) == 1; }));
  EXPECT_EQ(vip().getVipLevelPackageInfo(2)["status"].asInt(), 2);
  EXPECT_EQ(vip().getUnreadNum(), 1);
  EXPECT_EQ(events_.events.back().msg["data"]["items"][0]["count"].asInt(), 5000);
  // Level 9 is the one the responder refuses. The event still comes, with the code but without
  // data, and the count stays at 1.
  ASSERT_TRUE(vip().requestGetVipLevelPackage(5001, 9));
  ASSERT_TRUE(peer_.until([&] { return events_.count(kEventDidResponseGetVipLevelPackage) == 2; }));
  EXPECT_EQ(events_.events.back().msg["code"].asInt(), 500);
  EXPECT_TRUE(events_.events.back().msg["data"].isAbsent());
  EXPECT_EQ(vip().getUnreadNum(), 1);

  // Packages switched off: nothing is asked.
  switches_[std::string(kConfigVipLevelPackageOpen)] = false;
  EXPECT_FALSE(vip().requestVipLevelPackageInfo());
}

TEST_F(VipManagerTest, PlayerRecordsTakeTheirBadgeAndNicknameColourFromTheLevels) {
  gMgr().getUserManager();  // hands the account side's answers to the player records
  // The badge is found through the tables: level 4, crown 2, icon 2. A level above the table, like
  // 14 below, is cut to the highest one, 10.
  auto record = UserData::make(Value::map({{"uid", 77}, {"vipLevel", 4}}));
  EXPECT_EQ(record->getVipIcon(), "vip_icon_02.png");
  EXPECT_EQ(record->getVipNicknameColor(), "00FF00");
  auto capped = UserData::make(Value::map({{"uid", 78}, {"vipLevel", 14}}));
  EXPECT_EQ(capped->getVipLevel(), 10);
}

}  // namespace
}  // namespace mj
