#pragma once
// The fixture of the room screens' tests: the scene framework's headless fixture, plus stores in
// a temporary folder, the shipped hall and room catalogues behind the real managers, a player
// profile with a chosen gold, scene changes with their fades recorded, and probe dialogs
// registered for the ids the screens open (so a test sees which dialog opened with what).

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "../../scenes/SceneTestSupport.h"
#include "../../utils/UtilsTestSupport.h"
#include "app/GlobalMgr.h"
#include "app/ManagerPaths.h"
#include "app/configs/AlertIdConfig.h"
#include "app/configs/SettingKeyConfig.h"
#include "app/models/game/GameModeLinks.h"
#include "app/models/game/GameModes.h"
#include "app/models/gameOnline/GameOnlineManager.h"
#include "app/models/gameSingle/GameSingleManager.h"
#include "app/models/gameTutorial/GameTutorialManager.h"
#include "app/models/hall/HallManager.h"
#include "app/models/room/RoomManager.h"
#include "app/models/seat/SeatManager.h"
#include "app/models/user/UserManager.h"
#include "app/utils/Stores.h"
#include "app/utils/TodayManager.h"
#include "app/utils/UserDefaultManager.h"
#include "app/views/public/GeneralDialogs.h"
#include "app/views/room/RoomScreensStartup.h"

namespace mj::roomtest {

inline constexpr std::int64_t kOwnUid = 1000007;

inline constexpr std::string_view kRoomScreenManagers[] = {
    ManagerPath::kSeatManager,         ManagerPath::kGameSingleManager, ManagerPath::kGameOnlineManager,
    ManagerPath::kGameTutorialManager, ManagerPath::kRobotManager,      ManagerPath::kRoomManager,
    ManagerPath::kHallManager,         ManagerPath::kUserManager,       ManagerPath::kRuleManager,
    ManagerPath::kGuideManager,        ManagerPath::kSettingManager,    ManagerPath::kAdvertisementManager,
};

// A dialog that records the arguments it was opened with.
class ArgsDialog : public scenetest::ProbeDialog {
 public:
  ArgsDialog(std::int64_t id, Value args) : ProbeDialog(id), args(std::move(args)) {}
  Value args;
};

struct FadeRecord {
  std::string name;
  Value params;
  double fade = 0;
};

class RoomScreensTest : public scenetest::SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    for (std::string_view path : kRoomScreenManagers) gMgr().clearManager(path);
    env_ = std::make_unique<testing::StoreEnvironment>();
    store_ = std::make_shared<UserDefaultManager>();
    store_->init();
    today_ = std::make_shared<TodayManager>();
    today_->init();
    bindStores(store_, today_);
    setValue(kUid, Value(kOwnUid));
    GameModeLinks l = gameModeLinks();
    // The account's own answers, as its start-up step binds them.
    l.userGold = [] { return gMgr().getUserManager().getGold(); };
    l.setUserGold = [](std::int64_t gold) { gMgr().getUserManager().setGold(gold); };
    l.userData = [] { return gMgr().getUserManager().getUserData(); };
    l.paramSwitch = [this](std::string_view key) {
      auto it = switches_.find(std::string(key));
      return it != switches_.end() && it->second;
    };
    l.sendGameServer = [this](const std::shared_ptr<RequestBase>& r) {
      sent_.push_back(r);
      return RequestSent{true, {}};
    };
    setGameModeLinks(std::move(l));
    installGameModes();
    SceneServices s = sceneServices();
    s.enterSceneWithFade = [this](std::string_view name, const Value& params, double fade) {
      fades_.push_back({std::string(name), params, fade});
      return true;
    };
    setSceneServices(std::move(s));
    // The real dialogs where they exist, probes for the others.
    registerGeneralDialogs();
    registerRoomScreens();
    for (int id : probedIds()) {
      AlertRootLayer::registerDialog(id, [id](const Value& args) { return makeView<ArgsDialog>(id, args); });
    }
  }

  void TearDown() override {
    // The probes leave the registry as the real start-up makes it.
    registerGeneralDialogs();
    registerRoomScreens();
    for (std::string_view path : kRoomScreenManagers) gMgr().clearManager(path);
    resetGameModeLinks();
    bindStores(nullptr, nullptr);
    env_.reset();
    SceneTest::TearDown();
  }

  // The dialog ids the screens open whose own views are other screens' work.
  virtual std::vector<int> probedIds() const { return {9, 10}; }

  // A loaded profile of the own player with that gold.
  void giveProfile(std::int64_t gold) {
    gMgr().getUserManager().onPublishUserInfo(
        Value::map({{"user", Value::map({{"uid", kOwnUid}, {"nickname", "我"}, {"gold", gold}})}}));
    gMgr().getUserManager().setGold(gold);
  }

  // The newest open dialog of that id as an ArgsDialog, or nothing.
  std::shared_ptr<ArgsDialog> openDialog(ControllerBase& c, std::int64_t id) {
    return std::dynamic_pointer_cast<ArgsDialog>(c.getAlertRootLayer()->getAlertLayerWithId(id));
  }

  HallManager& halls() { return gMgr().getHallManager(); }
  RoomManager& rooms() { return gMgr().getRoomManager(); }

  std::unique_ptr<testing::StoreEnvironment> env_;
  std::shared_ptr<UserDefaultManager> store_;
  std::shared_ptr<TodayManager> today_;
  std::vector<FadeRecord> fades_;
  std::vector<std::shared_ptr<RequestBase>> sent_;
};

}  // namespace mj::roomtest
