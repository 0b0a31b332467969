// The subsystems' own bindings, one step at a time: after the account, game modes and commerce
// steps have bound their answers, the commerce, daily and live-operation questions reach the
// login, profile, room and game-mode managers.
#include <gtest/gtest.h>

#include "app/GlobalMgr.h"
#include "app/models/activity/LiveOpsServices.h"
#include "app/models/daily/DailyLinks.h"
#include "app/models/item/CommerceServices.h"
#include "app/models/user/UserManager.h"
#include "app/startup/StartupStepsAccount.h"
#include "app/startup/StartupStepsCommerce.h"
#include "app/startup/StartupStepsGameModes.h"
#include "app/startup/StartupStepsLiveOps.h"

namespace mj {
namespace {

class SubsystemSeamsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    gMgr().clearManager(ManagerPath::kUserManager);
    bindAccountSeams();
    bindGameModeSeams();
    bindCommerceSeams();
    bindLiveOpsSeams();
  }
  void TearDown() override {
    resetCommerceServices();
    resetDailyLinks();
    resetLiveOpsServices();
    gMgr().clearManager(ManagerPath::kUserManager);
    gMgr().clearManager(ManagerPath::kRoomManager);
  }
};

TEST_F(SubsystemSeamsTest, CommerceAndLiveOperationsSeeTheProfilesGoldAndDiamonds) {
  UserManager& user = gMgr().getUserManager();
  EXPECT_TRUE(liveOpsServices().gold().isAbsent()) << "nothing known before the profile";
  commerceServices().setGold(4321);
  commerceServices().setDiamond(17);
  EXPECT_EQ(user.getGold(), std::optional<std::int64_t>(4321));
  EXPECT_EQ(user.getDiamond(), std::optional<std::int64_t>(17));
  EXPECT_EQ(liveOpsServices().gold(), Value(4321));
  EXPECT_EQ(liveOpsServices().diamond(), Value(17));
}

TEST_F(SubsystemSeamsTest, TheDailyFeaturesAskTheRoomCatalogueAndSeeNoRoomOffTheTable) {
  // The catalogue's answer: hall 103's highest room whose range admits the gold.
  EXPECT_EQ(dailyLinks().roomLevelForGold(103, 20000), std::optional<std::int64_t>(3));
  EXPECT_FALSE(dailyLinks().roomLevelForGold(9999, 20000)) << "an unknown hall has no room";
  EXPECT_FALSE(commerceServices().currentRoom());
  EXPECT_FALSE(dailyLinks().hasGameRoom());
  EXPECT_FALSE(dailyLinks().onlineRoom());
  EXPECT_EQ(dailyLinks().roomLevelForGold.unboundCalls(), 0u);
}

}  // namespace
}  // namespace mj
