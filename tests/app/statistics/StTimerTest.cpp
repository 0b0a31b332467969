// The send timer on the engine's own scheduler, driven by the headless backend's manual clock.

#include <gtest/gtest.h>

#include "app/GameApp.h"
#include "app/configs/SettingKeyConfig.h"
#include "app/models/st/STManager.h"
#include "app/network/RequestBase.h"
#include "app/utils/Stores.h"
#include "app/utils/UserDefaultManager.h"
#include "app/utils/UtilsTestSupport.h"
#include "engine/EngineFixture.h"

namespace mj {
namespace {

class StTimer : public engtest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    store_ = std::make_shared<UserDefaultManager>();
    store_->init();
    bindStores(store_, nullptr);
    RZData()->set(kUid, 42);
    STManager::Hooks hooks;
    hooks.sendLogServer = [this](const std::shared_ptr<RequestBase>& request, std::string&) {
      sentAt_.push_back(elapsed_);
      sizes_.push_back(request->getRequestData()["events"].size());
      return true;
    };
    st_ = std::make_unique<STManager>(std::move(hooks));
    st_->init();
  }
  void TearDown() override {
    st_.reset();
    EngineTest::TearDown();
  }
  // Whole seconds of frames; the device clock shows the end of each second during its frames.
  void seconds(int n) {
    for (int i = 0; i < n; ++i) {
      ++elapsed_;
      ++env_.deviceNow;
      frames(60);
    }
  }

  testing::StoreEnvironment env_;
  std::shared_ptr<UserDefaultManager> store_;
  std::unique_ptr<STManager> st_;
  int elapsed_ = 0;
  std::vector<int> sentAt_;
  std::vector<std::size_t> sizes_;
};

TEST_F(StTimer, RecordsWaitForTheFiveSecondTick) {
  st_->startSendEventScheduler();
  for (int i = 0; i < 11; ++i) st_->addEvent(100, "r");
  seconds(4);
  EXPECT_TRUE(sentAt_.empty());
  seconds(1);
  EXPECT_EQ(sentAt_, (std::vector<int>{5}));
  EXPECT_EQ(sizes_, (std::vector<std::size_t>{11}));

  // Three records: too few until 30 seconds have passed since that message.
  for (int i = 0; i < 3; ++i) st_->addEvent(100, "r");
  seconds(29);
  EXPECT_EQ(sentAt_, (std::vector<int>{5}));
  seconds(1);
  EXPECT_EQ(sentAt_, (std::vector<int>{5, 35}));
  EXPECT_EQ(sizes_.back(), 3u);
}

TEST_F(StTimer, StartingAgainRestartsThePeriodWithOneTimer) {
  const std::size_t before = director().scheduler().timerCount();
  st_->startSendEventScheduler();
  seconds(2);
  st_->startSendEventScheduler();
  EXPECT_EQ(director().scheduler().timerCount(), before + 1);
  st_->addEvent(100, "r");  // batch mode: it waits for the tick
  EXPECT_TRUE(sentAt_.empty());
  seconds(4);
  EXPECT_TRUE(sentAt_.empty());
  seconds(1);
  EXPECT_EQ(sentAt_, (std::vector<int>{7}));
}

TEST_F(StTimer, TheTimerStopsWithTheReporter) {
  const std::size_t before = director().scheduler().timerCount();
  st_->startSendEventScheduler();
  EXPECT_EQ(director().scheduler().timerCount(), before + 1);
  st_.reset();
  seconds(6);
  EXPECT_EQ(director().scheduler().timerCount(), before);
}

}  // namespace
}  // namespace mj
