#include <gtest/gtest.h>

#include <vector>

#include "app/configs/EventConfig.h"
#include "app/utils/MsgBus.h"
#include "app/utils/NetworkManager.h"
#include "engine/base/Scheduler.h"

namespace mj {
namespace {

class NetworkManagerTest : public ::testing::Test {
 protected:
  struct Listener : MsgListener {
    std::vector<Value> posted;
  };

  void SetUp() override {
    regMsg(
        listener, [this](const MsgEvent& e) { listener.posted.push_back(e.msg); }, EVENT_NETWORK_STATUS_CHANGE);
  }
  // Runs the frame loop for `seconds` in frames of 0.5 s.
  void run(double seconds) {
    for (double t = 0; t < seconds - 1e-9; t += 0.5) {
      scheduler.beginFrame();
      scheduler.update(0.5);
    }
  }

  eng::Scheduler scheduler;
  int device = kCCNetworkStatusReachableViaWiFi;
  int asked = 0;
  NetworkManager monitor{scheduler, [this] {
                           ++asked;
                           return device;
                         }};
  Listener listener;
};

TEST_F(NetworkManagerTest, EachChangeIsPostedOnceAtTheNextPoll) {
  struct Step {
    int device;
    std::vector<int> posted;  // statuses posted by the next poll
  };
  // The first poll learns the status and posts nothing; then one event per change.
  const Step steps[] = {
      {kCCNetworkStatusReachableViaWiFi, {}},
      {kCCNetworkStatusReachableViaWWAN, {2}},
      {kCCNetworkStatusReachableViaWWAN, {}},
      {kCCNetworkStatusNotReachable, {0}},
      {kCCNetworkStatusNotReachable, {}},
      {kCCNetworkStatusReachableViaWiFi, {1}},
      {7, {}},  // not a status: ignored, the known one stays
      {kCCNetworkStatusReachableViaWiFi, {}},
  };
  monitor.startLinstener();
  for (const Step& step : steps) {
    SCOPED_TRACE(step.device);
    device = step.device;
    listener.posted.clear();
    run(NetworkManager::kPollInterval);
    std::vector<Value> expected;
    for (int s : step.posted) expected.push_back(Value::map({{"status", s}}));
    EXPECT_EQ(listener.posted, expected);
  }
  EXPECT_EQ(monitor.getNetStatus(), kCCNetworkStatusReachableViaWiFi);
}

TEST_F(NetworkManagerTest, TheDeviceIsAskedEveryTwoSecondsOnlyWhileListening) {
  monitor.startLinstener();
  monitor.startLinstener();  // already running: still one poll
  run(1.5);
  EXPECT_EQ(asked, 0);
  run(0.5);
  EXPECT_EQ(asked, 2);  // the poll's own question and the first read of the known status
  run(2.0);
  EXPECT_EQ(asked, 3);
  monitor.stopLinstener();
  EXPECT_FALSE(monitor.isListening());
  run(6.0);
  EXPECT_EQ(asked, 3);
  monitor.startLinstener();
  run(2.0);
  EXPECT_EQ(asked, 4);
}

TEST_F(NetworkManagerTest, AShortLossBetweenPollsGoesUnnoticed) {
  monitor.startLinstener();
  run(2.0);
  device = kCCNetworkStatusNotReachable;
  run(1.0);
  device = kCCNetworkStatusReachableViaWiFi;
  run(1.0);
  EXPECT_TRUE(listener.posted.empty());
}

TEST_F(NetworkManagerTest, TheKnownStatusIsAskedOnceAndCanBeSet) {
  device = kCCNetworkStatusReachableViaWWAN;
  EXPECT_EQ(monitor.getNetStatus(), kCCNetworkStatusReachableViaWWAN);
  device = kCCNetworkStatusNotReachable;
  EXPECT_EQ(monitor.getNetStatus(), kCCNetworkStatusReachableViaWWAN);  // known now
  EXPECT_EQ(asked, 1);
  monitor.setNetStatus(kCCNetworkStatusReachableViaWiFi);
  monitor.tick();
  EXPECT_EQ(listener.posted, std::vector<Value>{Value::map({{"status", 0}})});
}

}  // namespace
}  // namespace mj
