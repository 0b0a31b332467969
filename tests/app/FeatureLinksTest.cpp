// The links between the feature managers: after installFeatureLinks the commerce, daily and
// live-operation services answer from the login, profile, game-mode and room managers.
#include <gtest/gtest.h>

#include "app/FeatureLinks.h"
#include "app/GlobalMgr.h"
#include "app/models/activity/LiveOpsServices.h"
#include "app/models/daily/DailyLinks.h"
#include "app/models/item/CommerceServices.h"
#include "app/models/user/UserManager.h"

namespace mj {
namespace {

class FeatureLinksTest : public ::testing::Test {
 protected:
  void SetUp() override {
    gMgr().clearManager(ManagerPath::kUserManager);
    installFeatureLinks();
  }
  void TearDown() override {
    resetCommerceServices();
    resetDailyLinks();
    resetLiveOpsServices();
    gMgr().clearManager(ManagerPath::kUserManager);
    gMgr().clearManager(ManagerPath::kRoomManager);
  }
};

TEST_F(FeatureLinksTest, CommerceAndLiveOperationsSeeTheProfilesGoldAndDiamonds) {
  UserManager& user = gMgr().getUserManager();
  EXPECT_TRUE(liveOpsServices().gold().isAbsent()) << "nothing known before the profile";
  commerceServices().setGold(4321);
  commerceServices().setDiamond(17);
  EXPECT_EQ(user.getGold(), std::optional<std::int64_t>(4321));
  EXPECT_EQ(user.getDiamond(), std::optional<std::int64_t>(17));
  EXPECT_EQ(liveOpsServices().gold(), Value(4321));
  EXPECT_EQ(liveOpsServices().diamond(), Value(17));
}

TEST_F(FeatureLinksTest, TheDailyFeaturesAskTheRoomCatalogueAndSeeNoRoomOffTheTable) {
  // The catalogue's answer: hall 103's highest room whose range admits the gold.
  EXPECT_EQ(dailyLinks().roomLevelForGold(103, 20000), std::optional<std::int64_t>(3));
  EXPECT_FALSE(dailyLinks().roomLevelForGold(9999, 20000)) << "an unknown hall has no room";
  EXPECT_FALSE(commerceServices().currentRoom());
  EXPECT_FALSE(dailyLinks().hasGameRoom());
  EXPECT_FALSE(dailyLinks().onlineRoom());
}

}  // namespace
}  // namespace mj
