#pragma once
// Shared pieces of the statistics tests: an open player store in a temporary folder with a fixed
// clock, a reporter whose log-server sends are recorded (or refused) instead of posted, and a
// scheduler of its own for the send timer.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/GameApp.h"
#include "app/configs/SettingKeyConfig.h"
#include "app/models/st/STManager.h"
#include "app/network/RequestBase.h"
#include "app/utils/Stores.h"
#include "app/utils/UserDefaultManager.h"
#include "app/utils/UtilsTestSupport.h"
#include "engine/base/Scheduler.h"

namespace mj::sttest {

inline constexpr const char* kVersion = "2.3.1.45";
inline constexpr std::int64_t kChannel = 999;
inline constexpr const char* kUdid = "udid-1";

struct Sent {
  std::string name;
  Value body;
  std::shared_ptr<RequestBase> request;
};

class StatisticsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    store_ = std::make_shared<UserDefaultManager>();
    store_->init();
    bindStores(store_, nullptr);
    aiModeSwitches() = AiModeSwitches{};
  }
  void TearDown() override {
    manager_.reset();
    aiModeSwitches() = AiModeSwitches{};
  }

  // The device answers and the sends of a test; the other members are left unset.
  STManager::Hooks baseHooks() {
    STManager::Hooks h;
    h.version = [this] { return version_; };
    h.channelId = [] { return kChannel; };
    h.udid = [] { return std::string(kUdid); };
    h.gold = [] { return Value(1200); };
    h.sendLogServer = [this](const std::shared_ptr<RequestBase>& request, std::string& refusal) {
      if (!refusal_.empty()) {
        refusal = refusal_;
        return false;
      }
      sent_.push_back(Sent{request->getName(), request->getRequestData(), request});
      return true;
    };
    h.scheduler = [this]() -> eng::Scheduler& { return scheduler_; };
    return h;
  }

  STManager& make(STManager::Hooks hooks) {
    manager_ = std::make_unique<STManager>(std::move(hooks));
    manager_->init();
    return *manager_;
  }
  STManager& make() { return make(baseHooks()); }
  // A reporter in batch mode: records stay queued until the timer or a test sends them.
  STManager& makeBatching(STManager::Hooks hooks) {
    STManager& m = make(std::move(hooks));
    m.startSendEventScheduler();
    return m;
  }
  STManager& makeBatching() { return makeBatching(baseHooks()); }

  void setUid(std::int64_t uid) { RZData()->set(kUid, uid); }
  void at(std::int64_t seconds) { env_.deviceNow = seconds; }
  // Runs the send timer's scheduler for `seconds` in frames of 0.5 s.
  void runTimer(double seconds) {
    for (double t = 0; t < seconds - 1e-9; t += 0.5) {
      scheduler_.beginFrame();
      scheduler_.update(0.5);
    }
  }
  // The label of the last record queued, without the gold prefix "1200;".
  std::string lastLabel() const {
    const auto& queue = manager_->getAllEvent();
    if (queue.empty()) return "<no record>";
    const std::string& label = queue.back().label;
    return label.rfind("1200;", 0) == 0 ? label.substr(5) : "<no gold prefix> " + label;
  }
  std::int64_t lastId() const {
    const auto& queue = manager_->getAllEvent();
    return queue.empty() ? -1 : queue.back().id;
  }

  testing::StoreEnvironment env_;
  std::shared_ptr<UserDefaultManager> store_;
  eng::Scheduler scheduler_;
  std::vector<Sent> sent_;
  std::string refusal_;
  std::string version_ = kVersion;
  std::unique_ptr<STManager> manager_;
};

}  // namespace mj::sttest
