// The start-up road of the daily features: the registry's push-listener step makes each daily
// manager that receives pushes, and the pushes reach it from the socket.
#include <gtest/gtest.h>

#include "DailyTestSupport.h"
#include "app/configs/EventConfig.h"
#include "app/models/achievement/AchievementManager.h"
#include "app/models/sign/SignManager.h"
#include "app/models/speech/SpeechManager.h"
#include "app/models/surpass/SurpassManager.h"
#include "app/models/task/TaskManager.h"
#include "app/models/treasure/TreasureManager.h"

namespace mj {
namespace {

using dailytest::DailyTest;
using dailytest::EventRecorder;

// Clears the managers named in kPublishManagers before the base tear-down, while the socket and
// the links still stand. The base class clears its own kDailyPaths list alone, so a manager named
// only in the other list would outlive the test.
class DailyStartupTest : public DailyTest {
 protected:
  void TearDown() override {
    for (std::string_view path : ManagerPath::kPublishManagers) gMgr().clearManager(path);
    DailyTest::TearDown();
  }
};

TEST_F(DailyStartupTest, ThePushListenerStepMakesEveryDailyManagerWithItsOnePushObject) {
  gMgr().initPublishListener();
  gMgr().initPublishListener();  // a second run replaces, never doubles, the push objects
  struct Case {
    std::string_view path;
    std::size_t publishers;
  };
  // The speech manager is expected to exist with no push object: the step makes it but it
  // subscribes to nothing.
  const Case cases[] = {{ManagerPath::kSurpassManager, 1},     {ManagerPath::kTreasureManager, 1},
                        {ManagerPath::kSignManager, 1},        {ManagerPath::kTaskManager, 1},
                        {ManagerPath::kAchievementManager, 1}, {ManagerPath::kSpeechManager, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    // hasManager is asked before getManager, so the proof that the step made the manager does not
    // rest on a lookup.
    ASSERT_TRUE(gMgr().hasManager(c.path));
    auto manager = std::dynamic_pointer_cast<ManagerBase>(gMgr().getManager(c.path));
    ASSERT_TRUE(manager);
    EXPECT_EQ(manager->publishers().size(), c.publishers);
  }

  // The recorder stands before the first push, so no event can be missed. It listens to one name
  // for each of the five pushes below.
  EventRecorder events{EVENT_ON_SURPASS_INFO, EVENT_ON_USER_SIGN02022_STATUS,
                       TreasureManager::kEventOnTreasureChestInfo, TaskManager::kEventOnPublishTask,
                       AchievementManager::kEventOnPublishAchievement};
  connect();
  server_->push("on_surpass_info", Value::map({{"myWinCnt", 1}}));
  server_->push("on_user_sign02022_status", Value::map({{"totalTimes", 2}}));
  server_->push("on_seat_treasure_update_status", Value::map({{"boxInfoList", Value::list()}}));
  server_->push("on_usr_task", Value::map({{"id", 1}}));
  server_->push("on_usr_achievement", Value::map({{"id", 102}}));
  ASSERT_TRUE(peer_.until([&] { return events.events.size() == 5; }));
  // No info request was made before, so these values can come from the pushes alone. The treasure
  // and task pushes are proved by their events.
  EXPECT_EQ(gMgr().getSurpassManager().getSurpassGameInfo()["myWinCnt"].asInt(), 1);
  EXPECT_EQ(gMgr().getSignManager().getSign02022Info()["totalTimes"].asInt(), 2);
  EXPECT_EQ(gMgr().getAchievementManager().getNewAchievementList().size(), 1u);
}

}  // namespace
}  // namespace mj
