// A player with no beans and the day's reliefs used up, on the road from the start-up into the
// lowest room of an offline hall: the room has no cheaper room below it, so its begin offers the
// broke recharge ("破产啦", "离开牌桌" / "立即购买"), never the move down ("去低倍场"), which used
// to drop the player in the hall list with nothing.
#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <string>

#include "../../road/RoadSteps.h"
#include "app/configs/SettingKeyConfig.h"
#include "app/models/relief/ReliefManager.h"
#include "app/utils/StoreSettings.h"
#include "app/utils/Stores.h"
#include "app/utils/UserDataPath.h"
#include "support/DriverSession.h"
#include "support/PlayerStoreFile.h"
#include "support/ScreenshotFolder.h"

namespace mj::offline_broke_drive_test {
namespace {

using testing::DriverSession;
using testing::DriveTree;

// Both of today's bean reliefs used.
void reliefsUsedUp(const std::filesystem::path& writable) {
  setUserDataSavePath(writable.string() + "/");
  const std::int64_t perDay = ReliefManager::kBeanReliefsPerDay;
  EXPECT_TRUE(
      createUserDataState(store::kReliefDataFileName)
          ->save(Value::map({{std::string(ReliefManager::kBeanKey),
                              Value::map({{"awardValue", 0},
                                          {"didAwardTimes", perDay},
                                          {"maxAwardTimes", perDay},
                                          {"lastReliefTime", static_cast<std::int64_t>(std::time(nullptr))}})}})));
  setUserDataSavePath("");
}

// The offline gift already taken (so the beans stay at 0) and both of today's bean reliefs used.
void brokePlayer(const std::filesystem::path& writable) {
  testing::writePlayerStore(writable, [] { setValue(kTutorialIds, Value::map({{"singlereward", true}})); });
  reliefsUsedUp(writable);
}

bool shows(const DriveTree& tree, const std::string& text) { return tree.byText(text).has_value(); }

// The room's begin, unless the table already offered the recharge when it came in.
void beginUnlessOffered(DriverSession& client) {
  if (shows(client.tree(), "立即购买")) return;
  const auto begin = client.findByText("开   始");
  ASSERT_TRUE(begin) << testing::touchables(client.tree());
  client.tap(*begin);
  client.wait(1.0);
}

TEST(OfflineBrokeDrive, TheLowestRoomOffersTheBrokeRechargeNotAMoveDown) {
  DriverSession client({"--seed", "3"}, brokePlayer);
  ASSERT_TRUE(client.untilScene("LoginScene", 5)) << client.stderrText();
  ASSERT_NO_FATAL_FAILURE(testing::enterOfflineRoom(client, "101"));
  client.wait(2.0);

  ASSERT_NO_FATAL_FAILURE(beginUnlessOffered(client));
  const DriveTree offer = client.tree();
  EXPECT_FALSE(shows(offer, "去低倍场")) << "a move down offered where no room is lower";
  EXPECT_TRUE(shows(offer, "破产啦")) << testing::touchables(offer);
  EXPECT_TRUE(shows(offer, "离开牌桌"));
  EXPECT_TRUE(shows(offer, "立即购买"));
  EXPECT_EQ(client.scene(), "GameSingleScene");
}

// Short of the cheapest room without having lost everything: hall 102's cheapest room takes 2000
// beans and the player holds 1500. The broke recharge comes as above, and its words do not say
// the beans were all lost while the seat shows 1500.
TEST(OfflineBrokeDrive, ThePlayerShortOfTheCheapestRoomIsNotToldHisBeansAreAllLost) {
  DriverSession client({"--seed", "3"}, [](const std::filesystem::path& writable) {
    testing::writeOfflinePlayer(writable, 1500);
    reliefsUsedUp(writable);
  });
  ASSERT_TRUE(client.untilScene("LoginScene", 5)) << client.stderrText();
  ASSERT_NO_FATAL_FAILURE(testing::enterOfflineRoom(client, "102"));
  client.wait(2.0);
  ASSERT_NO_FATAL_FAILURE(beginUnlessOffered(client));
  client.screenshot(testing::screenshotFolder(client.folder()) / "offline_short_broke.png");
  const DriveTree offer = client.tree();
  EXPECT_TRUE(shows(offer, "1500")) << "the seat shows the player's beans";
  EXPECT_TRUE(shows(offer, "破产啦")) << testing::touchables(offer);
  EXPECT_TRUE(shows(offer, "离开牌桌"));
  EXPECT_TRUE(shows(offer, "立即购买"));
  EXPECT_FALSE(client.findHolding("输光")) << "the offer says the beans are gone while the seat shows 1500";
  EXPECT_EQ(client.scene(), "GameSingleScene");
}

}  // namespace
}  // namespace mj::offline_broke_drive_test
