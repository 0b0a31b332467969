// The computer players' default table manager is the registry's: whatever the registry holds at
// the moment of asking, also after the manager was released and made again. And the timer
// handle they wait with, on a scheduler of the test's own.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/GlobalMgr.h"
#include "app/models/seat/SeatManager.h"
#include "app/models/seat/ai/AiManager.h"
#include "app/models/seat/ai/AiServices.h"

namespace mj {
namespace {

// A manager of another class, put at the table manager's path.
class NotATableManager : public RegisteredManager {};

class AiServicesDefaultsTest : public ::testing::Test {
 protected:
  void SetUp() override { resetAiServices(); }
  void TearDown() override {
    gMgr().registerManagerFactory(SeatManager::kModulePath, managerFactoryOfSeatManager().factory);
    gMgr().clearManager(SeatManager::kModulePath);
    resetAiServices();
  }
};

TEST_F(AiServicesDefaultsTest, TheTableManagerIsTheOneTheRegistryHoldsNow) {
  const std::shared_ptr<SeatManager> first = aiServices().seatManager();
  ASSERT_TRUE(first);
  EXPECT_EQ(first.get(), &gMgr().getSeatManager());
  EXPECT_EQ(aiServices().seatManager(), first) << "asked again, the same manager";

  // Released and made again (the old one still held here, so the new one lives elsewhere).
  gMgr().clearManager(SeatManager::kModulePath);
  const std::shared_ptr<SeatManager> second = aiServices().seatManager();
  ASSERT_TRUE(second);
  EXPECT_NE(second, first);
  EXPECT_EQ(second.get(), &gMgr().getSeatManager());
}

TEST_F(AiServicesDefaultsTest, AnotherClassAtThePathIsNoTableManager) {
  ASSERT_TRUE(aiServices().seatManager());
  gMgr().registerManagerFactory(SeatManager::kModulePath, [] { return std::make_shared<NotATableManager>(); });
  gMgr().clearManager(SeatManager::kModulePath);
  EXPECT_EQ(aiServices().seatManager(), nullptr);
  EXPECT_EQ(aiServices().seatManager(), nullptr) << "asked again";

  gMgr().registerManagerFactory(SeatManager::kModulePath, managerFactoryOfSeatManager().factory);
  gMgr().clearManager(SeatManager::kModulePath);
  const auto back = aiServices().seatManager();
  ASSERT_TRUE(back);
  EXPECT_EQ(back.get(), &gMgr().getSeatManager());
}

class AiTimerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    AiServices s;
    s.scheduler = [this]() -> eng::Scheduler& { return clock_; };
    setAiServices(std::move(s));
  }
  void TearDown() override { resetAiServices(); }

  // Frames of 0.05 s; the calls heard, by frame.
  void run(int frames) {
    for (int i = 0; i < frames; ++i) {
      ++frame_;
      clock_.beginFrame();
      clock_.update(0.05);
    }
  }
  std::function<void()> note(std::string tag) {
    return [this, tag] { heard_.push_back(tag + "@" + std::to_string(frame_)); };
  }

  eng::Scheduler clock_;
  int frame_ = 0;
  std::vector<std::string> heard_;
};

TEST_F(AiTimerTest, OnceCallsOnceAfterItsDelayAndEveryKeepsCalling) {
  AiTimer once;
  AiTimer every;
  int onceCalls = 0;
  once.once(0.1, [&onceCalls] { ++onceCalls; });
  every.every(0.1, note("every"));
  EXPECT_TRUE(once.active());
  EXPECT_TRUE(every.active());
  run(1);
  EXPECT_EQ(onceCalls, 0);
  run(1);
  EXPECT_EQ(onceCalls, 1);
  EXPECT_FALSE(once.active());
  run(4);
  EXPECT_EQ(onceCalls, 1);
  EXPECT_EQ(heard_, (std::vector<std::string>{"every@2", "every@4", "every@6"}));
  every.cancel();
  EXPECT_FALSE(every.active());
  run(4);
  EXPECT_EQ(heard_.size(), 3u);
}

TEST_F(AiTimerTest, ASecondSettingReplacesTheFirst) {
  struct Case {
    const char* name;
    std::function<void(AiTimer&)> second;
    std::vector<std::string> heard;
    bool active;
  };
  const std::vector<Case> cases = {
      {"a later call", [this](AiTimer& t) { t.once(0.15, note("later")); }, {"later@3"}, true},
      {"an every", [this](AiTimer& t) { t.every(0.05, note("tick")); }, {"tick@1", "tick@2", "tick@3", "tick@4"}, true},
      {"an empty function", [](AiTimer& t) { t.once(0.05, std::function<void()>()); }, {}, false},
      {"an empty every", [](AiTimer& t) { t.every(0.05, std::function<void()>()); }, {}, false},
      {"a function pointer", [](AiTimer& t) { t.once(0.05, static_cast<void (*)()>(nullptr)); }, {}, false},
  };
  for (const Case& c : cases) {
    heard_.clear();
    AiTimer timer;
    timer.once(0.1, note("first"));
    c.second(timer);
    EXPECT_EQ(timer.active(), c.active) << c.name;
    run(4);
    EXPECT_EQ(heard_, c.heard) << c.name;
    timer.cancel();
    frame_ = 0;
  }
}

// The driver's pending answers per uid, on the same scheduler: each uid keeps its own timer
// whatever is set or forgotten beside it.
TEST_F(AiTimerTest, PendingAnswersKeepOneTimerPerUid) {
  AiManager::PendingMap pending;
  for (std::int64_t uid : {-1001, -1002, -1003, -1004}) pending[uid].once(0.1, note(std::to_string(uid)));
  EXPECT_EQ(pending.size(), 4u);
  // Asked again, a uid's timer is the same one, not another.
  pending[-1002].once(0.05, note("again"));
  EXPECT_EQ(pending.size(), 4u);
  // Forgetting a timer does not stop it (it forgets itself as it fires), nor any other.
  pending.erase(-1001);
  pending.erase(-1003);
  pending.erase(-1999);
  EXPECT_EQ(pending.size(), 2u);
  struct Held {
    std::int64_t uid;
    std::size_t count;
  };
  for (const Held h : {Held{-1001, 0}, Held{-1002, 1}, Held{-1003, 0}, Held{-1004, 1}}) {
    EXPECT_EQ(pending.count(h.uid), h.count) << h.uid;
  }
  EXPECT_TRUE(pending[-1004].active());
  run(2);
  EXPECT_EQ(heard_, (std::vector<std::string>{"again@1", "-1001@2", "-1003@2", "-1004@2"}));

  heard_.clear();
  pending[-1002].once(0.05, note("late"));
  pending[-1005].every(0.05, note("tick"));
  pending.cancelAll();
  EXPECT_TRUE(pending.empty());
  run(3);
  EXPECT_TRUE(heard_.empty());
}

}  // namespace
}  // namespace mj
