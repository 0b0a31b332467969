#pragma once
// What the live-operations tests share: a headless engine, the player and day stores on a
// temporary folder with a clock and a delay scheduler the test moves, the shipped tables (a test
// may replace modules), a fake game server the app's socket client is connected to, a device
// bridge that records the ad and notification calls, a statistics reporter whose records the test
// reads, and the services of the other subsystems set to plain test answers.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/GlobalMgr.h"
#include "app/ManagerPaths.h"
#include "app/configs/SettingKeyConfig.h"
#include "app/configs/fromExcel/ExcelTable.h"
#include "app/models/activity/LiveOpsServices.h"
#include "app/models/st/STManager.h"
#include "app/network/Network.h"
#include "app/network/NetworkTestSupport.h"
#include "app/utils/MsgBus.h"
#include "app/utils/Stores.h"
#include "app/utils/UmengConfig.h"
#include "app/utils/UtilsTestSupport.h"
#include "app/utils/bridge/AppMiddleDesktop.h"
#include "engine/EngineFixture.h"
#include "engine/base/Scheduler.h"
#include "fakes/FakeGameServer.h"
#include "support/PeerWait.h"

namespace mj::liveopstest {

// 2023-11-15 14:13:20 in UTC+8.
inline constexpr std::int64_t kNow = 1700028800;
inline constexpr std::int64_t kPlayerUid = 1001;
inline constexpr std::int64_t kDay = 86400;
// The UTC+8 midnight that began kNow's day.
inline constexpr std::int64_t kTodayStart = kNow - (kNow + 28800) % kDay;

// A device bridge that records what the managers ask of the phone.
class RecordingBridge : public AppMiddleManager {
 public:
  struct Call {
    std::string name;
    Value args;
  };

  bool hasSdk = true;
  bool clearAnswer = true;
  std::set<std::string, std::less<>> installedApps;
  std::string notificationsSent = "{}";
  std::string notificationsClicked = "{}";
  std::vector<Call> calls;

  std::size_t count(std::string_view name) const {
    std::size_t n = 0;
    for (const auto& c : calls) n += c.name == name ? 1 : 0;
    return n;
  }
  const Call* last(std::string_view name) const {
    for (auto it = calls.rbegin(); it != calls.rend(); ++it) {
      if (it->name == name) return &*it;
    }
    return nullptr;
  }

  bool ad_getIsHasSdk() override { return hasSdk; }
  bool isApplicationExist(std::string_view pkg) override { return installedApps.contains(pkg); }
  void ad_loadAndShowNative(std::string_view adId, std::int64_t pos, double w, double h, double x, double y,
                            std::string_view style, bool needClose, bool last) override {
    record("native", Value::list({adId, pos, w, h, x, y, style, needClose, last}));
  }
  void ad_loadAndShowNativeExpress(std::string_view adId, std::int64_t pos, double w, double h, double x, double y,
                                   bool needClose, bool last) override {
    record("nativeExpress", Value::list({adId, pos, w, h, x, y, needClose, last}));
  }
  void ad_loadAndShowBanner(std::string_view adId, std::int64_t pos, double w, double h, double x, double y,
                            bool needClose) override {
    record("banner", Value::list({adId, pos, w, h, x, y, needClose}));
  }
  void ad_loadAndShowInterstitial(std::string_view adId, std::int64_t pos) override {
    record("interstitial", Value::list({adId, pos}));
  }
  void ad_loadAndShowVideo(std::string_view adId, std::int64_t pos) override {
    record("video", Value::list({adId, pos}));
  }
  bool ad_clearNative(std::string_view adId, std::int64_t pos) override { return clear("clearNative", adId, pos); }
  bool ad_clearInterstitial(std::string_view adId, std::int64_t pos) override {
    return clear("clearInterstitial", adId, pos);
  }
  bool ad_clearBanner(std::string_view adId, std::int64_t pos) override { return clear("clearBanner", adId, pos); }
  bool ad_clearNativeExpress(std::string_view adId, std::int64_t pos) override {
    return clear("clearNativeExpress", adId, pos);
  }
  bool ad_clearVideo(std::string_view adId, std::int64_t pos) override { return clear("clearVideo", adId, pos); }
  void ad_clearAll() override { record("clearAll", Value::list()); }
  void ad_setNativeVisible(std::int64_t pos, bool v) override { record("nativeVisible", Value::list({pos, v})); }
  void ad_setBannerVisible(std::int64_t pos, bool v) override { record("bannerVisible", Value::list({pos, v})); }
  void ad_setNativeExpressVisible(std::int64_t pos, bool v) override {
    record("nativeExpressVisible", Value::list({pos, v}));
  }
  bool device_notification(std::string_view title, std::string_view content, double delay) override {
    record("notification", Value::list({title, content, delay}));
    return true;
  }
  bool device_clearAllNotification() override {
    record("clearAllNotification", Value::list());
    return true;
  }
  std::string device_getNotificationSent() override { return notificationsSent; }
  std::string device_getNotificationClicked() override { return notificationsClicked; }
  void device_clearNotificationSent() override {
    record("clearNotificationSent", Value::list());
    notificationsSent = "{}";
  }
  void device_clearNotificationClicked() override {
    record("clearNotificationClicked", Value::list());
    notificationsClicked = "{}";
  }

 private:
  void record(std::string name, Value args) { calls.push_back({std::move(name), std::move(args)}); }
  bool clear(std::string name, std::string_view adId, std::int64_t pos) {
    record(std::move(name), Value::list({adId, pos}));
    return clearAnswer;
  }
};

// Records the events of some names posted on the app's bus.
using EventRecorder = nettest::EventRecorder;

class LiveOpsTest : public engtest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    stores_.deviceNow = kNow;
    userDefault_->init();
    today_->init();
    bindStores(userDefault_, today_);
    setValue(kUid, kPlayerUid);
    setValue(kNickname, "雀友");
    excel::resetForTests();
    excel::setFileReader([this](const std::string& path) -> std::optional<std::string> {
      if (auto it = modules_.find(path); it != modules_.end()) return it->second;
      std::ifstream in(std::filesystem::read_symlink("/proc/self/exe").parent_path() / "res" / path, std::ios::binary);
      if (!in) return std::nullopt;
      std::ostringstream bytes;
      bytes << in.rdbuf();
      return bytes.str();
    });
    bridge_ = new RecordingBridge;
    previousBridge_ = setAppMiddleMgr(std::unique_ptr<AppMiddleMgr>(bridge_));
    installServices();
    clearManagers();
    installReporter();
    server_ = std::make_unique<fakes::FakeGameServer>(gSocketClient().schemas()->schema());
    connectSocket();
  }

  void TearDown() override {
    gSocketClient().close();
    server_.reset();
    clearManagers();
    gMgr().clearManager(ManagerPath::kSTManager);
    const GlobalMgr::FactoryEntry st = managerFactoryOfSTManager();
    gMgr().registerManagerFactory(st.path, st.factory);
    resetLiveOpsServices();
    setAppMiddleMgr(std::move(previousBridge_));
    excel::setFileReader(nullptr);
    excel::resetForTests();
    EngineTest::TearDown();
  }

  // ---- services and parameters
  void installServices() {
    LiveOpsServices s;
    s.isLogin = [this] { return loggedIn; };
    s.paramSwitch = [this](std::string_view key) {
      if (auto it = switches.find(std::string(key)); it != switches.end()) return it->second;
      return ConfigDefaultValueMap()[key].truthy();
    };
    s.paramText = [this](std::string_view key) {
      if (auto it = texts.find(std::string(key)); it != texts.end()) return it->second;
      return ConfigDefaultValueMap()[key];
    };
    s.didRelief = [this] {
      ++reliefsTold;
      return std::vector<std::string>{"relief told"};
    };
    setLiveOpsServices(std::move(s));
  }
  LiveOpsServices& services() { return liveOpsServices(); }

  // Replaces the table module `name` for this test (before a manager first reads it).
  void setModule(const std::string& name, const Value& table) {
    modules_[std::string(excel::kExcelPath) + name + ".json"] = table.toJson();
    excel::resetForTests();
  }

  // ---- managers
  static void clearManagers() {
    for (std::string_view path :
         {ManagerPath::kActivityManager, ManagerPath::kAdvertisementManager, ManagerPath::kAlertManager,
          ManagerPath::kHongBaoManager, ManagerPath::kMarqueeManager, ManagerPath::kMessageManager,
          ManagerPath::kNoticeManager, ManagerPath::kPushManager, ManagerPath::kReliefManager}) {
      gMgr().clearManager(path);
    }
  }

  // A statistics reporter that keeps its records queued (nothing is sent).
  void installReporter() {
    gMgr().clearManager(ManagerPath::kSTManager);
    gMgr().registerManagerFactory(ManagerPath::kSTManager, [this] {
      STManager::Hooks h;
      h.sendLogServer = [](const std::shared_ptr<RequestBase>&, std::string& refusal) {
        refusal = "not in tests";
        return false;
      };
      h.scheduler = [this]() -> eng::Scheduler& { return stScheduler_; };
      h.smartTodayGameCount = [this] { return todayGames; };
      h.oldTodayGameCount = [this] { return todayGames; };
      auto st = std::make_shared<STManager>(std::move(h));
      return st;
    });
    gRZSTMgr().startSendEventScheduler();
  }
  // The statistics records of event `id`, oldest first.
  std::vector<StRecord> records(std::int64_t id) const {
    std::vector<StRecord> out;
    for (const StRecord& r : gRZSTMgr().getAllEvent()) {
      if (r.id == id) out.push_back(r);
    }
    return out;
  }

  // ---- the game server
  void connectSocket() {
    bool connected = false;
    ASSERT_TRUE(server_->ok());
    ASSERT_TRUE(
        gSocketClient().connect("127.0.0.1", server_->port(), [&](bool ok, const std::string&) { connected = ok; }));
    ASSERT_TRUE(peer_.until([&] { return connected && server_->connections() >= 1; }));
  }
  // Answers every request named `name` with `answer`.
  void answer(const std::string& name, Value answer) {
    server_->respond(name, [answer](const Value&) -> std::optional<Value> { return answer; });
  }
  // Waits until `n` requests named `name` reached the server and their answers came back.
  bool exchanged(const std::string& name, std::size_t n = 1) {
    return peer_.until([&] { return server_->count(name) >= n && gSocketClient().pendingRequests() == 0; });
  }
  // The fields of the last request named `name` the server received.
  Value lastRequest(const std::string& name) const {
    Value out;
    for (const auto& r : server_->received()) {
      if (r.name == name) out = r.body;
    }
    return out;
  }
  void push(const std::string& name, const Value& body) { server_->push(name, body); }
  // A request that got `answer`, for handing straight to a manager's answer operation (tables of
  // answers that need no wire); `extra` is what the manager keeps with its requests.
  static std::shared_ptr<RequestBase> answered(std::string name, const Value& answer,
                                               const Value& extra = Value::map()) {
    auto request = std::make_shared<RequestBase>(Value::map(), RequestBase::Callback{}, std::move(name));
    for (const auto& [key, value] : extra.entries()) request->extra().set(key, value);
    request->complete(answer);
    return request;
  }

  // ---- time
  void at(std::int64_t seconds) { stores_.deviceNow = seconds; }
  static void changeDay() { sendMsg("kDidChangeDay"); }

  testing::StoreEnvironment stores_;
  std::shared_ptr<UserDefaultManager> userDefault_ = std::make_shared<UserDefaultManager>();
  std::shared_ptr<TodayManager> today_ = std::make_shared<TodayManager>();
  std::map<std::string, std::string> modules_;
  RecordingBridge* bridge_ = nullptr;
  std::unique_ptr<AppMiddleMgr> previousBridge_;
  std::unique_ptr<fakes::FakeGameServer> server_;
  eng::Scheduler stScheduler_;
  // Frames of no time: the socket is polled, no timer moves.
  testing::PeerLoop peer_{[this] { headless().advance(0.0); }};
  std::map<std::string, bool> switches;
  std::map<std::string, Value> texts;
  bool loggedIn = true;
  Value todayGames;
  int reliefsTold = 0;
};

}  // namespace mj::liveopstest
