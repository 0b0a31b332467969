#pragma once
// What the tests of the general dialogs share: the scene framework's recording fakes (a screen is
// entered by name) with real sprite sheets, the player and day stores in a temporary folder, a
// statistics reporter whose records the test reads, the managers the dialogs ask made fresh for
// every test, the general dialogs registered with the alert stack, and screenshots read back by
// pixel.

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "../../scenes/SceneTestSupport.h"
#include "app/GlobalMgr.h"
#include "app/ManagerPaths.h"
#include "app/configs/SettingKeyConfig.h"
#include "app/models/st/STManager.h"
#include "app/models/toast/ToastManager.h"
#include "app/network/Network.h"
#include "app/network/NetworkTestSupport.h"
#include "app/network/RequestBase.h"
#include "app/uikit/RZButton.h"
#include "app/utils/Stores.h"
#include "app/utils/TodayManager.h"
#include "app/utils/UserDefaultManager.h"
#include "app/utils/UtilsTestSupport.h"
#include "app/views/public/GeneralDialogs.h"
#include "engine/base/Scheduler.h"
#include "engine/nodes/Label.h"
#include "engine/render/Texture.h"
#include "fakes/FakeGameServer.h"
#include "platform/http/HttpService.h"
#include "support/PeerWait.h"
#include "support/ScreenshotFolder.h"

namespace mj::dialogtest {

// A picture of the screen, read back from the PNG the headless backend wrote.
class Screenshot {
 public:
  explicit Screenshot(SDL_Surface* surface) : surface_(surface) {
    if (surface_) SDL_LockSurface(surface_);
  }
  ~Screenshot() {
    if (surface_) {
      SDL_UnlockSurface(surface_);
      SDL_FreeSurface(surface_);
    }
  }
  Screenshot(const Screenshot&) = delete;
  Screenshot& operator=(const Screenshot&) = delete;
  bool ok() const { return surface_ && surface_->w == 1138 && surface_->h == 640; }

  // Scene coordinates (y up).
  eng::Color4B at(float x, float y) const {
    const int px = std::clamp(static_cast<int>(x), 0, surface_->w - 1);
    const int py = std::clamp(surface_->h - 1 - static_cast<int>(y), 0, surface_->h - 1);
    const auto* p = static_cast<const std::uint8_t*>(surface_->pixels) + py * surface_->pitch + px * 4;
    return {p[0], p[1], p[2], p[3]};
  }
  template <class Test>
  int count(eng::Rect box, Test test) const {
    int n = 0;
    for (float y = box.getMinY(); y < box.getMaxY(); y += 1.0f)
      for (float x = box.getMinX(); x < box.getMaxX(); x += 1.0f) n += test(at(x, y)) ? 1 : 0;
    return n;
  }
  // Distinct colours in the box (quantised), a measure of how much is drawn there.
  int colours(eng::Rect box) const {
    std::vector<int> seen;
    for (float y = box.getMinY(); y < box.getMaxY(); y += 2.0f) {
      for (float x = box.getMinX(); x < box.getMaxX(); x += 2.0f) {
        const eng::Color4B c = at(x, y);
        const int key = (c.r / 16) << 8 | (c.g / 16) << 4 | (c.b / 16);
        if (std::find(seen.begin(), seen.end(), key) == seen.end()) seen.push_back(key);
      }
    }
    return static_cast<int>(seen.size());
  }

 private:
  SDL_Surface* surface_ = nullptr;
};

inline bool near(eng::Color4B a, eng::Color4B b, int tolerance = 12) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

// The scene box of a node.
inline eng::Rect worldBox(const eng::Node& node) {
  const eng::Size size = node.getContentSize();
  const eng::Vec2 a = node.convertToWorldSpace({0, 0});
  const eng::Vec2 b = node.convertToWorldSpace({size.width, size.height});
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

// Whether two boxes share a strip of some width and height (boxes that only touch do not).
inline bool sharesStrip(const eng::Rect& a, const eng::Rect& b) {
  return std::min(a.getMaxX(), b.getMaxX()) > std::max(a.getMinX(), b.getMinX()) &&
         std::min(a.getMaxY(), b.getMaxY()) > std::max(a.getMinY(), b.getMinY());
}

// Every node below `root` (depth first) of class T.
template <class T>
std::vector<std::shared_ptr<T>> findAll(const std::shared_ptr<eng::Node>& root) {
  std::vector<std::shared_ptr<T>> out;
  std::function<void(const std::shared_ptr<eng::Node>&)> walk = [&](const std::shared_ptr<eng::Node>& node) {
    if (!node) return;
    if (auto t = std::dynamic_pointer_cast<T>(node)) out.push_back(t);
    for (const auto& child : node->getChildren()) walk(child);
  };
  walk(root);
  return out;
}

// The texts of every label below `root`.
inline std::vector<std::string> labelTexts(const std::shared_ptr<eng::Node>& root) {
  std::vector<std::string> out;
  for (const auto& label : findAll<eng::Label>(root)) out.push_back(label->getString());
  return out;
}
inline bool hasText(const std::shared_ptr<eng::Node>& root, const std::string& text) {
  const auto texts = labelTexts(root);
  return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// Statistics labels without the context field the reporter puts in front of every label.
inline std::vector<std::string> tails(const std::vector<std::string>& labels, std::size_t drop = 1) {
  std::vector<std::string> out;
  for (const std::string& label : labels) {
    std::size_t at = 0;
    for (std::size_t i = 0; i < drop && at != std::string::npos; ++i) {
      const std::size_t semi = label.find(';', at);
      at = semi == std::string::npos ? std::string::npos : semi + 1;
    }
    out.push_back(at == std::string::npos ? label : label.substr(at));
  }
  return out;
}

class DialogsTest : public scenetest::SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    userDefault_->init();
    today_->init();
    bindStores(userDefault_, today_);
    setValue(kUid, kUidValue);
    clearManagers();
    installReporter();
    registerGeneralDialogs();
    SceneServices s = fakes();
    // Real sheets, so the screenshots show the pictures.
    const SceneServices real = defaultSceneServices();
    s.loadAtlas = real.loadAtlas;
    s.unloadAtlas = [](const std::string&) {};
    s.fullPath = real.fullPath;
    s.playerUid = [] { return std::optional<std::string>(std::to_string(kUidValue)); };
    s.singleHallIds = [] { return Value::list({101, 102}); };
    s.gameParam = [this](std::string_view key) { return params_[std::string(key)]; };
    s.playerProfile = [this] { return profile_; };
    s.openUrl = [this](const std::string& url) { opened_.push_back(url); };
    s.enterSceneWithFade = [this](std::string_view name, const Value& params, double) {
      requests_.push_back({std::string(name), params, false});
      return true;
    };
    s.alertData = real.alertData;
    s.toastData = [](std::int64_t id, const Value& fields) -> const Value* {
      return gMgr().getToastManager().getToastData(id, fields);
    };
    adjust(s);
    setSceneServices(s);
  }
  void TearDown() override {
    if (gameServer_) {
      gSocketClient().close();
      gameServer_.reset();
    }
    // The running scene's views hold the managers they were made with; they leave first.
    eng::Director::instance().shutdown();
    clearManagers();
    gMgr().clearManager(ManagerPath::kSTManager);
    const GlobalMgr::FactoryEntry st = managerFactoryOfSTManager();
    gMgr().registerManagerFactory(st.path, st.factory);
    bindStores(nullptr, nullptr);
    SceneTest::TearDown();
  }
  // A test fixture may change the services further.
  virtual void adjust(SceneServices&) {}

  static void clearManagers() {
    for (std::string_view path :
         {ManagerPath::kItemManager,          ManagerPath::kUserManager,      ManagerPath::kReliefManager,
          ManagerPath::kAdvertisementManager, ManagerPath::kGuestManager,     ManagerPath::kPackageManager,
          ManagerPath::kNoticeManager,        ManagerPath::kActivityManager,  ManagerPath::kSeatManager,
          ManagerPath::kGameOnlineManager,    ManagerPath::kBagManager,       ManagerPath::kMessageManager,
          ManagerPath::kCustomizedManager,    ManagerPath::kStoreManager,     ManagerPath::kGoodsManager,
          ManagerPath::kPayManager,           ManagerPath::kTaskManager,      ManagerPath::kAuthorizeManager,
          ManagerPath::kSensitiveWordManager, ManagerPath::kSeatPropsManager, ManagerPath::kRankmatchManager,
          ManagerPath::kGameSingleManager,    ManagerPath::kVipManager}) {
      gMgr().clearManager(path);
    }
  }

  // A reporter that keeps its records queued.
  void installReporter() {
    gMgr().clearManager(ManagerPath::kSTManager);
    gMgr().registerManagerFactory(ManagerPath::kSTManager, [this] {
      STManager::Hooks h;
      h.sendLogServer = [](const std::shared_ptr<RequestBase>&, std::string& refusal) {
        refusal = "not in tests";
        return false;
      };
      h.scheduler = [this]() -> eng::Scheduler& { return stScheduler_; };
      return std::make_shared<STManager>(std::move(h));
    });
  }
  // The labels of the statistics records of event `id`, oldest first.
  std::vector<std::string> stLabels(std::int64_t id) const {
    std::vector<std::string> out;
    for (const StRecord& r : gRZSTMgr().getAllEvent()) {
      if (r.id == id) out.push_back(r.label);
    }
    return out;
  }
  std::size_t stCount() const { return gRZSTMgr().getAllEvent().size(); }

  // Connects the app's game socket to a loopback game server.
  void connectGameServer() {
    gameServer_ = std::make_unique<fakes::FakeGameServer>(gSocketClient().schemas()->schema());
    ASSERT_TRUE(gameServer_->ok());
    bool connected = false;
    ASSERT_TRUE(gSocketClient().connect("127.0.0.1", gameServer_->port(),
                                        [&](bool ok, const std::string&) { connected = ok; }));
    ASSERT_TRUE(nettest::pumpUntil(headless(), [&] { return connected && gameServer_->connections() >= 1; }));
  }
  // Frames until `name` reached the game server `n` times.
  bool received(const std::string& name, std::size_t n = 1) {
    return nettest::pumpUntil(headless(), [&] { return gameServer_->count(name) >= n; });
  }
  Value lastReceived(const std::string& name) const {
    Value out;
    for (const auto& r : gameServer_->received()) {
      if (r.name == name) out = r.body;
    }
    return out;
  }

  // Writes the screen as a PNG (kept under MJ_SCREENSHOT_DIR when set) and reads it back.
  std::unique_ptr<Screenshot> screenshot(const std::string& name) {
    const std::filesystem::path folder = testing::screenshotFolder(tempDir_);
    const std::string path = (folder / (name + ".png")).string();
    if (!headless().saveScreenshot(path)) return std::make_unique<Screenshot>(nullptr);
    return std::make_unique<Screenshot>(eng::loadImageSurface(path));
  }

  // Lets the show animations finish.
  void settleDialogs() { wait(20.0 / 60); }
  // Frames of no time with `http`'s completions until `done`: the server answers on a thread of
  // this process, so the wait is bounded in real time.
  bool untilAnswered(HttpService& http, const std::function<bool()>& done) {
    return testing::untilPeer(
        done,
        [&] {
          headless().advance(0.0);
          http.poll();
        },
        std::chrono::seconds(8));
  }

  static constexpr std::int64_t kUidValue = 1001;
  testing::StoreEnvironment stores_;
  std::shared_ptr<UserDefaultManager> userDefault_ = std::make_shared<UserDefaultManager>();
  std::shared_ptr<TodayManager> today_ = std::make_shared<TodayManager>();
  eng::Scheduler stScheduler_;
  std::map<std::string, Value> params_;
  std::optional<ProfileRecord> profile_ = ProfileRecord{};
  std::vector<std::string> opened_;
  std::unique_ptr<fakes::FakeGameServer> gameServer_;
};

}  // namespace mj::dialogtest
