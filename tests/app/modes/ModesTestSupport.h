/*
 * SetUp swaps the services and links for lambdas over plain fields of ModesTest, so a test steers
 * the managers by setting a field and checks them by reading one. Requests from the table manager
 * and from the mode managers land in the same sent_ list, in sending order. Time has two parts:
 * tick moves the step scheduler, while env_->deviceNow is the wall clock that a test sets by hand.
 * The lambdas capture the fixture, so a subclass runs this SetUp before its own steps and this
 * TearDown after them.
 */
#pragma once
// Fixture of the game-mode tests: temporary stores, a manual step scheduler and clock for the
// table, the game modes' links replaced by recorders (sent requests, profile gold, statistics),
// the game modes installed into the table seams, and a driver that plays the current table with
// the plain computer player until it ends.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/GameApp.h"
#include "app/GlobalMgr.h"
#include "app/configs/EventConfig.h"
#include "app/configs/ProtoConfig.h"
#include "app/configs/SettingKeyConfig.h"
#include "app/models/UserData.h"
#include "app/models/account/AccountLinks.h"
#include "app/models/game/GameModeLinks.h"
#include "app/models/game/GameModes.h"
#include "app/models/gameOnline/GameOnlineManager.h"
#include "app/models/gameSingle/GameSingleManager.h"
#include "app/models/gameTutorial/GameTutorialManager.h"
#include "app/models/hall/HallManager.h"
#include "app/models/robot/RobotManager.h"
#include "app/models/room/RoomManager.h"
#include "app/models/seat/SeatManager.h"
#include "app/models/seat/SeatPlainPlayer.h"
#include "app/models/seat/SeatServices.h"
#include "app/models/seat/table/SeatManagerTestSupport.h"
#include "app/models/seat/table/SeatTableTestSupport.h"
#include "app/utils/Stores.h"
#include "app/utils/TodayManager.h"
#include "app/utils/UserDefaultManager.h"
#include "app/utils/UtilsTestSupport.h"
#include "engine/base/Scheduler.h"
#include "support/Probe.h"

namespace mj::modestest {

using test::BusRecorder;
using test::json;

inline constexpr std::int64_t kOwnUid = 1000007;
// 06:13:20 on a UTC+8 clock, so offsets of up to 17 h 46 min ahead stay on the same local day.
// Tests that write a date and a time of day separately rely on that.
inline constexpr std::int64_t kNow = 1700000000;

// A table whose settlement pays the winner and which writes the beans back like every local
// table does.
class SettlingSeatData : public test::PayingSeatData {
 public:
  // Names the base class outright, which bypasses PayingSeatData in between.
  void savePlayer() override { SeatData::savePlayer(); }
};

// Cleared before and after each test, so that no manager carries state from one test into the
// next. A test that uses a manager outside this list has to clear it itself.
inline constexpr std::string_view kModePaths[] = {
    ManagerPath::kSeatManager,         ManagerPath::kGameSingleManager, ManagerPath::kGameOnlineManager,
    ManagerPath::kGameTutorialManager, ManagerPath::kRobotManager,      ManagerPath::kRoomManager,
    ManagerPath::kHallManager,         ManagerPath::kGameToastManager,  ManagerPath::kRankmatchManager,
};

class ModesTest : public ::testing::Test {
 public:
  // One frame that lasts exactly one step interval. It leaves env_->deviceNow alone, so playing a
  // table does not move the wall clock.
  void tick() {
    scheduler_.beginFrame();
    scheduler_.update(SeatData::kStepInterval);
  }

 protected:
  void SetUp() override {
    for (std::string_view path : kModePaths) gMgr().clearManager(path);
    env_ = std::make_unique<testing::StoreEnvironment>();
    env_->deviceNow = kNow;
    store_ = std::make_shared<UserDefaultManager>();
    store_->init();
    today_ = std::make_shared<TodayManager>();
    today_->init();
    // The stores must be bound before the first setValue below, which writes through them.
    bindStores(store_, today_);
    setValue(kUid, Value(kOwnUid));
    aiModeSwitches() = AiModeSwitches{};
    SeatData::resetRobotMemory();
    UserData::Services u;
    u.loggedInUid = [] { return kOwnUid; };
    UserData::setServices(std::move(u));

    SeatServices s;
    s.stepScheduler = [this]() -> eng::Scheduler& { return scheduler_; };
    s.serverTime = [this] { return env_->deviceNow; };
    s.random = [this]() -> excel::Random& { return rng_; };
    s.aiActionWithUid = [this](SeatData& seat, std::int64_t uid) {
      return SeatPlainPlayer::nextAction(seat, uid, plain_);
    };
    setSeatServices(std::move(s));

    SeatManagerServices m;
    // The table manager gets its refusal through the out parameter, the mode managers get theirs
    // inside RequestSent. Both obey sendWorks_, and a refused request is not recorded.
    m.sendGameServer = [this](const std::shared_ptr<RequestBase>& r, std::string& refusal) {
      if (!sendWorks_) {
        refusal = "网络未连接无法请求";
        return false;
      }
      sent_.push_back(r);
      return true;
    };
    m.isTableScreen = [] { return true; };
    setSeatManagerServices(std::move(m));

    GameModeLinks l;
    l.sendGameServer = [this](const std::shared_ptr<RequestBase>& r) {
      if (!sendWorks_) return RequestSent{false, "网络未连接无法请求"};
      sent_.push_back(r);
      return RequestSent{true, {}};
    };
    // A key the test has not set reads as off here, and as an absent Value in paramValue.
    l.paramSwitch = [this](std::string_view key) {
      auto it = switches_.find(std::string(key));
      return it != switches_.end() && it->second;
    };
    l.paramValue = [this](std::string_view key) {
      auto it = params_.find(std::string(key));
      return it == params_.end() ? Value() : it->second;
    };
    l.scheduler = [this]() -> eng::Scheduler& { return scheduler_; };
    l.userGold = [this] { return gold_; };
    // Later reads of userGold see the new amount, and goldSets_ keeps the order of the writes.
    // user_ is a separate holder and keeps the 8000 it was created with.
    l.setUserGold = [this](std::int64_t g) {
      gold_ = g;
      goldSets_.push_back(g);
    };
    l.requestUserInfo = [this](std::int64_t uid) { userInfoAsked_.push_back(uid); };
    l.userData = [this] { return user_; };
    l.isRestoreLoadingShown = [this] { return loadingShown_; };
    l.showRestoreLoading = [this] { ++loadingShows_; };
    l.loginEnterBgTime = [this] { return bgTime_; };
    l.miniGameDidSettle = [this](const std::shared_ptr<SeatData>& seat) { miniGameSettles_.push_back(seat); };
    l.treasureCheckForChangeDay = [this] { ++treasureChecks_; };
    l.turnOfLuckPackageId = [this] { return turnOfLuck_; };
    // Paired with didUserSettle below: once a uid has been reported there, this answers true for
    // it for the rest of the test, whichever seat is passed.
    l.userSettleFlag = [this](SeatData&, std::int64_t uid) { return settledAlone_.count(uid) > 0; };
    l.didUserSettle = [this](SeatData&, std::int64_t uid) { settledAlone_.insert(uid); };
    l.reportSeatRestore = [this](std::int64_t g, std::int64_t r) { restoreReports_.push_back({g, r}); };
    l.reportEnterTutorial = [this](std::int64_t h, const std::string& why) {
      tutorialReports_.push_back(std::to_string(h) + "|" + why);
    };
    l.reportHomeShowHallId = [this](std::int64_t h) { homeHallReports_.push_back(h); };
    l.rankmatchCoversHall = [this](std::int64_t h) { return rankmatchHalls_.count(h) > 0; };
    l.lastLogoutTime = [this] { return lastLogout_; };
    l.chargingChickenFromUid = [this](const SeatPlayerCardsData&) { return chickenFrom_; };
    setGameModeLinks(std::move(l));

    user_ = UserData::create(json("{\"uid\":" + std::to_string(kOwnUid) + ",\"nickname\":\"me\",\"gold\":8000}"));
    installGameModes();
    gMgr().getSeatManager().initPublishListener();
    gMgr().getGameOnlineManager().initPublishListener();
  }

  // Managers go first, while the links and services they were given still exist. The resets that
  // follow drop the lambdas holding this fixture's address before the fixture is destroyed.
  void TearDown() override {
    for (std::string_view path : kModePaths) gMgr().clearManager(path);
    // The class registry outlives the fixture, so each game type taken over by useSettlingTables
    // is given back here.
    for (int gameType : registered_) registerSeatDataClass(gameType, nullptr);
    resetGameModeLinks();
    resetSeatManagerServices();
    resetSeatServices();
    resetAccountLinks();
    UserData::setServices({});
    SeatData::resetRobotMemory();
    aiModeSwitches() = AiModeSwitches{};
    // Unbound before env_ is released, because env_ holds the scheduler that the delayed saves run
    // on.
    bindStores(nullptr, nullptr);
    env_.reset();
  }

  void useSettlingTables(int gameType) {
    registerSeatDataClass(gameType, [] { return std::make_shared<SettlingSeatData>(); });
    registered_.push_back(gameType);
  }

  SeatManager& seats() { return gMgr().getSeatManager(); }
  GameSingleManager& single() { return gMgr().getGameSingleManager(); }
  GameOnlineManager& online() { return gMgr().getGameOnlineManager(); }
  GameTutorialManager& tutorial() { return gMgr().getGameTutorialManager(); }
  RobotManager& robots() { return gMgr().getRobotManager(); }
  RoomManager& rooms() { return gMgr().getRoomManager(); }
  HallManager& halls() { return gMgr().getHallManager(); }

  // Runs the delayed saves of the stores.
  void flushSaves() { env_->scheduler->advance(1.0); }

  // Runs the step timer until the table manager has no action in hand (200 ticks at most).
  void settle() {
    // Both conditions are needed: the manager may be between two actions while others still wait
    // in its queue.
    steps_.until([this] { return !seats().getIsActioning() && seats().getTmpActionDataArr().empty(); }, 200);
  }

  // Plays the current table with the plain computer player for everybody the last action
  // names, until it ends (or `maxActions` actions); the number of actions applied.
  int playOn(int maxActions = 400) {
    int applied = 0;
    for (int i = 0; i < maxActions; ++i) {
      settle();
      auto seat = seats().getSeatData();
      if (!seat || !seat->getIsPlaying() || !seat->getLastActionData()) break;
      const std::int64_t before = seats().getNumber();
      // An action is requested under the number it would get, one above the last applied. With 12
      // applied, everybody asked in this round answers for 13.
      const std::int64_t number = before + 1;
      bool asked = false;
      for (std::int64_t uid : seat->getLastActionData()->getNextUids()) {
        auto action = SeatPlainPlayer::nextAction(*seat, uid, plain_);
        if (!action) continue;
        asked = true;
        seats().requestAction(action, number);
        // Stops asking once an answer is being played or has already been counted. Otherwise the
        // next named player is asked for the same number, as when several may respond to one tile.
        if (seats().getIsActioning() || seats().getNumber() >= number) break;
      }
      if (!asked) break;
      settle();
      // An unchanged number means that the answers led to no action. Without this exit the loop
      // would repeat the same question until maxActions.
      if (seats().getNumber() == before) break;
      ++applied;
    }
    return applied;
  }

  // The last request sent under `name`, or null.
  std::shared_ptr<RequestBase> lastSent(std::string_view name) const {
    // Searches from the newest, so a repeated request yields its latest instance, which may
    // already be completed.
    for (auto it = sent_.rbegin(); it != sent_.rend(); ++it) {
      if ((*it)->getName() == name) return *it;
    }
    return nullptr;
  }
  std::size_t sentCount(std::string_view name) const {
    std::size_t n = 0;
    for (const auto& r : sent_) n += r->getName() == name ? 1 : 0;
    return n;
  }

  std::unique_ptr<testing::StoreEnvironment> env_;
  std::shared_ptr<UserDefaultManager> store_;
  std::shared_ptr<TodayManager> today_;
  eng::Scheduler scheduler_;
  // Ticks of the step timer: the table's clock.
  mj::testing::FrameLoop steps_{[this] { tick(); }};
  // A fixed seed, so a test draws the same random sequence on each run.
  excel::Random rng_{20240601};
  SeatPlainPlayerOptions plain_{};
  std::vector<std::shared_ptr<RequestBase>> sent_;
  bool sendWorks_ = true;
  std::map<std::string, bool> switches_;
  std::map<std::string, Value> params_;
  std::optional<std::int64_t> gold_ = 8000;
  std::vector<std::int64_t> goldSets_;
  std::vector<std::int64_t> userInfoAsked_;
  std::shared_ptr<UserData> user_;
  bool loadingShown_ = false;
  int loadingShows_ = 0;
  std::optional<double> bgTime_;
  std::vector<std::shared_ptr<SeatData>> miniGameSettles_;
  int treasureChecks_ = 0;
  std::optional<std::int64_t> turnOfLuck_;
  std::set<std::int64_t> settledAlone_;
  std::vector<std::pair<std::int64_t, std::int64_t>> restoreReports_;
  std::vector<std::string> tutorialReports_;
  std::vector<std::int64_t> homeHallReports_;
  std::set<std::int64_t> rankmatchHalls_;
  std::vector<int> registered_;
  std::int64_t lastLogout_ = 0;
  std::int64_t chickenFrom_ = 0;
};

}  // namespace mj::modestest
