#pragma once
// The daily features' tests' world: a headless engine, the player and day stores in a temporary
// folder with a fixed device clock, a loopback game server speaking the shipped schemas with a
// connected socket client, and the daily links pointed at the test: the current online room, the
// gold, the room that gold fits, the login flag, and recorders of marquee lines, toasts, speech
// calls, played effects and delayed calls. Every daily manager the registry made is released
// afterwards and the links restored.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "app/GlobalMgr.h"
#include "app/ManagerPaths.h"
#include "app/configs/SettingKeyConfig.h"
#include "app/models/account/AccountLinks.h"
#include "app/models/daily/DailyLinks.h"
#include "app/network/NetworkTestSupport.h"
#include "app/network/SocketClient.h"
#include "app/utils/RZTime.h"
#include "app/utils/Stores.h"
#include "app/utils/UtilsTestSupport.h"
#include "engine/EngineFixture.h"
#include "fakes/FakeGameServer.h"
#include "support/PeerWait.h"

namespace mj::dailytest {

inline constexpr std::string_view kDailyPaths[] = {
    ManagerPath::kSurpassManager,       ManagerPath::kTreasureManager,    ManagerPath::kSignManager,
    ManagerPath::kTaskManager,          ManagerPath::kAchievementManager, ManagerPath::kSpeechManager,
    ManagerPath::kToastManager,         ManagerPath::kTipManager,         ManagerPath::kSettingManager,
    ManagerPath::kSensitiveWordManager,
};

// 2023-11-14 22:13:20 UTC, 2023-11-15 06:13:20 in UTC+8.
inline constexpr std::int64_t kNow = 1700000000;
inline constexpr std::int64_t kUidOfPlayer = 5001;

using nettest::EventRecorder;

class DailyTest : public engtest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    env_ = std::make_unique<testing::StoreEnvironment>();
    env_->deviceNow = kNow;
    store_ = std::make_shared<UserDefaultManager>();
    store_->init();
    today_ = std::make_shared<TodayManager>();
    today_->init();
    bindStores(store_, today_);
    setValue(kUid, kUidOfPlayer);

    schemas_ = nettest::shippedSchemas();
    ASSERT_TRUE(schemas_->schema()) << schemas_->error();
    server_ = std::make_unique<fakes::FakeGameServer>(schemas_->schema());
    ASSERT_TRUE(server_->ok());
    socket_ = SocketClient::create(schemas_, director().scheduler());

    DailyLinks links;
    links.socket = [this]() -> SocketClient& { return *socket_; };
    links.isLogin = [this] { return loggedIn_; };
    links.hasGameRoom = [this] { return hasGameRoom_; };
    links.onlineRoom = [this] { return room_; };
    links.selfGold = [this] { return gold_; };
    links.roomLevelForGold = [this](std::int64_t hallId, std::int64_t gold) -> std::optional<std::int64_t> {
      goldAsked_.push_back({hallId, gold});
      return fittingLevel_;
    };
    links.addSurpassMarquee = [this](const std::string& winner, const std::string& prize) {
      marquee_.push_back({winner, prize});
    };
    links.showToast = [this](std::string_view text) { toasts_.emplace_back(text); };
    links.speechStartRecord = [this] {
      ++startCalls_;
      return false;
    };
    links.speechStopRecord = [this](bool cancel) {
      stopCalls_.push_back(cancel);
      return false;
    };
    links.deviceSeconds = [this] { return deviceSeconds_; };
    links.playEffect = [this](const std::string& path) { effects_.push_back(path); };
    links.scheduleOnce = [this](double seconds, std::function<void()> task) {
      ++delayedCalls_;
      env_->scheduler->scheduleOnce(seconds, std::move(task));
    };
    setDailyLinks(std::move(links));
  }

  void TearDown() override {
    for (std::string_view path : kDailyPaths) gMgr().clearManager(path);
    resetDailyLinks();
    resetAccountLinks();
    socket_.reset();
    server_.reset();
    bindStores(nullptr, nullptr);
    env_.reset();
    EngineTest::TearDown();
  }

  void connect() {
    bool connected = false;
    ASSERT_TRUE(socket_->connect("127.0.0.1", server_->port(), [&](bool ok, const std::string&) { connected = ok; }));
    ASSERT_TRUE(peer_.until([&] { return connected; }));
  }

  // Answers every request of `name` with `answer`.
  void answer(const std::string& name, Value answer) {
    server_->respond(name, [answer](const Value&) -> std::optional<Value> { return answer; });
  }

  // The last recorded event of `name`; absent when none.
  static Value lastEvent(const EventRecorder& events, std::string_view name) {
    for (auto it = events.events.rbegin(); it != events.events.rend(); ++it) {
      if (it->name == name) return it->msg;
    }
    return Value();
  }

  // The requests of `name` the server received, in order.
  std::vector<Value> requests(const std::string& name) const {
    std::vector<Value> out;
    for (const auto& r : server_->received()) {
      if (r.name == name) out.push_back(r.body);
    }
    return out;
  }

  void sitIn(std::int64_t hallId, std::int64_t roomId, std::int64_t level) {
    hasGameRoom_ = true;
    room_ = OnlineRoomRef{hallId, roomId, level};
  }

  void setDeviceNow(std::int64_t t) { env_->deviceNow = t; }

  std::unique_ptr<testing::StoreEnvironment> env_;
  std::shared_ptr<UserDefaultManager> store_;
  std::shared_ptr<TodayManager> today_;
  std::shared_ptr<MessageSchemas> schemas_;
  std::unique_ptr<fakes::FakeGameServer> server_;
  std::shared_ptr<SocketClient> socket_;
  // Frames of no time: the socket is polled, no timer moves.
  testing::PeerLoop peer_{[this] { headless().advance(0.0); }, std::chrono::milliseconds(8000)};

  bool loggedIn_ = true;
  bool hasGameRoom_ = false;
  std::optional<OnlineRoomRef> room_;
  std::int64_t gold_ = 0;
  std::optional<std::int64_t> fittingLevel_;
  std::vector<std::pair<std::int64_t, std::int64_t>> goldAsked_;
  std::vector<std::pair<std::string, std::string>> marquee_;
  std::vector<std::string> toasts_;
  int startCalls_ = 0;
  std::vector<bool> stopCalls_;
  double deviceSeconds_ = 1000.0;
  std::vector<std::string> effects_;
  int delayedCalls_ = 0;
};

}  // namespace mj::dailytest
