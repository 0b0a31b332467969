/*
 * Drives the application object through fake hooks and compares what it did, in order, with what
 * was expected. The host answers questions from plain fields that a test may change between calls,
 * and it writes actions into one list of strings; scene changes and bus events go into lists of
 * their own. Delayed work waits in a hand-driven clock until the test moves time or ticks. Tests
 * therefore set fields, call the application, advance the clock and read the lists.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/GameApp.h"
#include "app/configs/BuildConfig.h"
#include "app/configs/EventConfig.h"

namespace mj {
namespace {

// A scheduler and a clock under the test's control: advancing time runs what fell due.
struct ManualTime {
  double now = 1000;
  struct Task {
    double due = 0;
    std::function<void()> fn;
  };
  std::vector<Task> tasks;
  // Stores the absolute due time, so a later jump of `now` makes the task due without further
  // bookkeeping.
  void schedule(double delay, std::function<void()> fn) { tasks.push_back({now + delay, std::move(fn)}); }
  void advance(double seconds) {
    now += seconds;
    tick();
  }
  // Runs due tasks in the order they were added, not by due time. A task scheduled with no delay
  // by a running task also runs in this same call, so one that keeps rescheduling itself that way
  // would not let the loop end.
  void tick() {
    for (bool ran = true; ran;) {
      ran = false;
      for (auto it = tasks.begin(); it != tasks.end(); ++it) {
        if (it->due <= now + 1e-9) {  // tolerate rounding of the sums of delays
          // The function is moved out and its entry erased before the call, because it may
          // schedule more work and so reallocate the vector. For the same reason the scan restarts
          // from the beginning afterwards.
          auto fn = std::move(it->fn);
          tasks.erase(it);
          fn();
          ran = true;
          break;
        }
      }
    }
  }
};

struct FakeController : AppController {
  std::vector<std::string> shown;
  std::vector<std::string> plists;
  // A weak link, so recording the successor does not keep it alive; one test depends on a
  // controller really being destroyed.
  std::weak_ptr<AppController> next;
  int pops = 0;
  void didShowScene(std::string_view name) override { shown.emplace_back(name); }
  void setWillEnterController(const std::weak_ptr<AppController>& n) override { next = n; }
  void popScene() override { ++pops; }
  std::vector<std::string> getPlistArr() const override { return plists; }
};

// The world around the application object: engine, clock and the managers it asks.
struct Host {
  ManualTime time;
  std::vector<std::string> calls;
  std::vector<SceneRequest> scenes;
  std::shared_ptr<FakeController> nextController = std::make_shared<FakeController>();
  // Changed by the pause and resume hooks, so the application reads back the result of its own
  // calls.
  bool paused = false;
  bool login = true;
  bool paying = false;
  ForegroundTableState table;
  AiModeInputs aiInputs;
  FirstSceneInputs firstScene;
  Value migration;
  std::string platform = "linux";
  int platformAsked = 0;
  bool userData = true;
  bool newDay = false;
  int dayAsked = 0;
  bool firstDayCheck = false;

  // The hooks capture this host by pointer: they see later changes to its fields, and the host
  // must stay in place for as long as an application or a waiting task uses them.
  GameAppHooks hooks() {
    GameAppHooks h;
    h.scheduleOnce = [this](double d, std::function<void()> fn) { time.schedule(d, std::move(fn)); };
    h.replaceScene = [this](const SceneRequest& r) -> std::shared_ptr<AppController> {
      scenes.push_back(r);
      return nextController;
    };
    h.pauseEngine = [this] {
      calls.push_back("pauseEngine");
      paused = true;
    };
    h.resumeEngine = [this] {
      calls.push_back("resumeEngine");
      paused = false;
    };
    h.isEnginePaused = [this] { return paused; };
    h.playRunningSceneMusic = [this] { calls.push_back("playMusic"); };
    h.stopBackgroundMusic = [this] { calls.push_back("stopMusic"); };
    h.unloadAtlas = [this](const std::string& p) { calls.push_back("unload " + p); };
    h.openUrl = [this](const std::string& u) { calls.push_back("open " + u); };
    h.endMainLoop = [this] { calls.push_back("endMainLoop"); };
    h.quitProcess = [this] { calls.push_back("quitProcess"); };
    h.targetPlatform = [this] {
      ++platformAsked;
      return platform;
    };
    h.deviceClockSeconds = [] { return std::int64_t{1700000004}; };
    h.now = [this] { return time.now; };
    h.dayChanged = [this] {
      ++dayAsked;
      return newDay;
    };
    h.firstDayCheck = [this] { return firstDayCheck; };
    h.firstSceneInputs = [this] { return firstScene; };
    h.aiModeInputs = [this] { return aiInputs; };
    h.storeAiRandomNum = [this](std::int64_t n) { calls.push_back("store " + std::to_string(n)); };
    h.reportAiMode = [this](const AiModeDecision& d) { calls.push_back("report " + std::to_string(d.kAiMode2)); };
    h.isLogin = [this] { return login; };
    h.hasUserData = [this] { return userData; };
    h.stopGameAi = [this] { calls.push_back("stopGameAi"); };
    h.startGameAi = [this] { calls.push_back("startGameAi"); };
    h.isPay = [this] { return paying; };
    h.payEnterBackground = [this] { calls.push_back("payBackground"); };
    // Clears the payment flag as a side effect, so the application has to read isPay before this
    // call; the return step that comes later would find it false.
    h.payEnterForeground = [this] {
      calls.push_back("payForeground");
      paying = false;
    };
    h.tableState = [this] { return table; };
    h.restoreSeatData = [this] { calls.push_back("restoreSeatData"); };
    h.migrationFile = [this] { return migration; };
    h.channelId = [] { return std::string("1001"); };
    h.isPackageInstalled = [](const std::string& p) { return p == "com.example.mj2"; };
    h.showToast = [this](std::string_view text, double s) {
      calls.push_back("toast " + std::string(text) + " " + std::to_string(int(s)));
    };
    return h;
  }
};

// Records the bus events the application object posts, in order.
struct BusLog : MsgListener {
  std::vector<std::string> events;
  // Starts as true so that a later false proves that an event without data has arrived.
  bool lastHadData = true;
  void listen(MsgBus& bus, std::string_view name) {
    bus.regMsg(
        *this,
        [this](const MsgEvent& e) {
          events.emplace_back(e.name);
          lastHadData = !e.msg.isAbsent();
        },
        name);
  }
};

class GameAppTest : public ::testing::Test {
 protected:
  // Members are destroyed in reverse order: the application goes first, while the log, the bus and
  // the host it uses still exist.
  Host host;
  MsgBus bus;
  BusLog log;
  std::unique_ptr<GameApp> app_;
  void SetUp() override {
    // Only these four events are recorded, so an empty log says nothing about other names.
    for (auto name :
         {EVENT_PAUSE_TABLE_SEAT, EVENT_SOCKET_CONNECT_FAIL, APP_ENTER_FOREGROUND_EVENT, EVENT_CHANGE_DAY}) {
      log.listen(bus, name);
    }
    app_ = std::make_unique<GameApp>(host.hooks(), bus);
  }
  GameApp& game() { return *app_; }

  // An online hand in play, left at the current time and resumed `away` seconds later.
  void leaveAndComeBack(double away) {
    const double left = host.time.now;
    game().onEnterBackground();
    // Cleared after leaving, so that both lists hold only what the return caused.
    host.calls.clear();
    log.events.clear();
    // The clock is set directly, which runs nothing. For 30 seconds away from 1000, the
    // notification comes at 1029.9 and its step falls due at 1030, so the step runs at exactly the
    // limit being tested.
    host.time.now = left + away - 0.1;
    game().onEnterForeground();
    host.time.now = left + away;  // the return step runs 0.1 s after the notification
    host.time.tick();
  }
  void onlineHand() {
    host.table.hasSeatData = true;
    host.table.isLogin = true;
    host.table.seatStatus = kSeatPlaying;
    host.table.roomModeType = kGameOnlineMode;
  }
};

// The constructor makes the object available through app(), and the destructor takes it back.
TEST_F(GameAppTest, BindsItselfAsTheApp) {
  EXPECT_EQ(app(), &game());
  app_.reset();
  EXPECT_EQ(app(), nullptr);
}

// An accepted change closes the gate for its transition time, 0.5 s when no values are given. A
// refused change returns false and does not reach the replaceScene hook, so the scene list keeps
// its size.
TEST_F(GameAppTest, SecondSceneChangeInOneFrameIsRefused) {
  EXPECT_TRUE(game().enterScene("HomeScene"));
  EXPECT_FALSE(game().enterScene("StoreScene"));
  ASSERT_EQ(host.scenes.size(), 1u);
  EXPECT_EQ(host.scenes[0].transition, "FADE");
  EXPECT_DOUBLE_EQ(host.scenes[0].time, 0.5);
  // The controller returned by the hook is told the name of the scene it shows.
  EXPECT_EQ(host.nextController->shown, std::vector<std::string>{"HomeScene"});

  host.time.advance(0.4);
  EXPECT_FALSE(game().enterScene("StoreScene"));
  host.time.advance(0.1);  // the transition time has passed
  EXPECT_TRUE(game().enterScene("StoreScene", Value::list({Value::map({{"tabId", 2}})}), std::string("fade"), 0.1));
  ASSERT_EQ(host.scenes.size(), 2u);
  EXPECT_EQ(host.scenes[1].args[0]["tabId"].asInt(), 2);
  EXPECT_EQ(host.scenes[1].transition, "fade");
}

TEST_F(GameAppTest, ImmediateChangeReopensAtTheNextTick) {
  struct Case {
    std::optional<std::string> transition;
    std::optional<double> time;
  };
  // Either an empty transition or a time of 0 makes the change immediate, and the request then
  // carries neither, even where the caller gave "FADE" or 0.5.
  const Case cases[] = {{std::string(""), 0.5}, {std::string("FADE"), 0.0}, {std::string(""), 0.0}};
  for (const Case& c : cases) {
    EXPECT_TRUE(game().enterScene("LoginScene", Value(), c.transition, c.time));
    EXPECT_EQ(host.scenes.back().transition, "");
    EXPECT_DOUBLE_EQ(host.scenes.back().time, 0);
    EXPECT_FALSE(game().isEnterSceneEnabled());
    // A tick without moving the clock is enough, since the gate is reopened by a task with no
    // delay.
    host.time.tick();
    EXPECT_TRUE(game().isEnterSceneEnabled());
  }
}

// Start-up with the mode 4 choice open and no network. Authorization is pending and offline entry
// is allowed, so the first scene is HomeScene with its toast.
TEST_F(GameAppTest, RunDecidesTheSwitchesAndEntersTheFirstScene) {
  host.aiInputs.aiMode4IsNeedAb = true;  // left open: the device clock picks the group, once
  host.firstScene.needAuthorize = true;
  host.firstScene.networkReachable = false;
  host.firstScene.enableEnterHomeWhenNotReachable = true;
  game().run();
  EXPECT_EQ(aiModeSwitches().kAiMode2, 1);
  EXPECT_EQ(aiModeSwitches().kAiMode3, 1);
  EXPECT_EQ(aiModeSwitches().kAiMode4, 1);  // 1700000004: bit 2 set
  EXPECT_EQ(game().getAiTbl()["paramAb4"].str(), "AB");
  // The drawn number is stored before the decision is reported. An exact comparison also rules out
  // a second draw being stored.
  const std::vector<std::string> calls{"store 1700000004", "report 1"};
  EXPECT_EQ(host.calls, calls);
  ASSERT_EQ(host.scenes.size(), 1u);
  EXPECT_EQ(host.scenes[0].name, "HomeScene");
  EXPECT_EQ(host.scenes[0].args[0]["toast"].str(), "当前未登录账号,只能进行单机游戏");
  game().clearAiTbl();
  EXPECT_TRUE(game().getAiTbl().isAbsent());
}

// The switches are reached without the application object, so values from an earlier test may
// still be there; the modes are decided first and read afterwards. The saved pair (0, 1) turns
// mode 3 off as well.
TEST_F(GameAppTest, SavedOldEngineGameKeepsBothSwitchesOff) {
  host.aiInputs.oldAb = std::make_pair(0, 1);
  game().confirmAiMode();
  EXPECT_EQ(aiModeSwitches().kAiMode2, 0);
  EXPECT_EQ(aiModeSwitches().kAiMode3, 0);
  EXPECT_EQ(aiModeSwitches().kAiMode4, 0);
}

// The engine is paused last, after the music, the computer players and the payment have been dealt
// with. The bus event sits in its own list, so its place among these calls is not checked.
TEST_F(GameAppTest, GoingToTheBackgroundInOrder) {
  host.time.now = 5000;
  game().onEnterBackground();
  const std::vector<std::string> calls{"stopMusic", "stopGameAi", "payBackground", "pauseEngine"};
  EXPECT_EQ(host.calls, calls);
  EXPECT_EQ(log.events, std::vector<std::string>{std::string(EVENT_PAUSE_TABLE_SEAT)});
  EXPECT_EQ(game().getOutTime(), 5000.0);
  EXPECT_EQ(game().getLoginEnterBgTime(), 5000.0);

  host.login = false;
  host.time.now = 6000;
  game().onEnterBackground();
  EXPECT_EQ(game().getOutTime(), 6000.0);
  EXPECT_EQ(game().getLoginEnterBgTime(), 5000.0);  // recorded only while logged in
}

// The engine was not paused, so this is no return from the background: the payment is not told,
// and advancing the clock shows that no return step was scheduled.
TEST_F(GameAppTest, ForegroundWhileNotPausedOnlyResumes) {
  game().onEnterForeground();
  const std::vector<std::string> calls{"resumeEngine", "playMusic"};
  EXPECT_EQ(host.calls, calls);
  host.time.advance(1);
  EXPECT_EQ(host.calls, calls);
  EXPECT_TRUE(log.events.empty());
}

TEST_F(GameAppTest, OnlineHandBackAfter30SecondsRestoresAfter31FailsTheConnection) {
  onlineHand();
  leaveAndComeBack(30);
  EXPECT_NE(std::find(host.calls.begin(), host.calls.end(), "restoreSeatData"), host.calls.end());
  EXPECT_EQ(log.events, std::vector<std::string>{std::string(APP_ENTER_FOREGROUND_EVENT)});

  // The second absence starts from the time the first one ended, with the same hand still in play.
  leaveAndComeBack(31);
  EXPECT_EQ(std::find(host.calls.begin(), host.calls.end(), "restoreSeatData"), host.calls.end());
  // The failed connection is posted before the general foreground event, and listeners may see the
  // two in that order only.
  const std::vector<std::string> events{std::string(EVENT_SOCKET_CONNECT_FAIL),
                                        std::string(APP_ENTER_FOREGROUND_EVENT)};
  EXPECT_EQ(log.events, events);
}

TEST_F(GameAppTest, ReturnStepWaitsOneTenthOfASecond) {
  onlineHand();
  game().onEnterBackground();
  host.calls.clear();
  game().onEnterForeground();
  // The engine, the music and the payment are handled at once; the decision about the table waits
  // for the scheduled step. 0.09 s is too early for it, and 0.11 s in total is enough.
  const std::vector<std::string> immediate{"resumeEngine", "playMusic", "payForeground"};
  EXPECT_EQ(host.calls, immediate);
  host.time.advance(0.09);
  EXPECT_EQ(host.calls, immediate);
  host.time.advance(0.02);
  EXPECT_EQ(host.calls.back(), "restoreSeatData");
}

// The payment flag is cleared on return, before the delayed step, yet still decides its outcome:
// after 45 seconds the computer players start where the online rules would have failed the
// connection.
TEST_F(GameAppTest, PaymentStartedBeforeLeavingCountsFor45Seconds) {
  onlineHand();
  host.paying = true;
  leaveAndComeBack(45);
  EXPECT_NE(std::find(host.calls.begin(), host.calls.end(), "startGameAi"), host.calls.end());
  EXPECT_EQ(std::find(host.calls.begin(), host.calls.end(), "restoreSeatData"), host.calls.end());
  EXPECT_EQ(log.events, std::vector<std::string>{std::string(APP_ENTER_FOREGROUND_EVENT)});

  // Set again because the first return cleared it through the payForeground hook.
  host.paying = true;
  leaveAndComeBack(46);  // the payment no longer counts: the online rules apply
  EXPECT_EQ(std::find(host.calls.begin(), host.calls.end(), "startGameAi"), host.calls.end());
  EXPECT_EQ(log.events.front(), EVENT_SOCKET_CONNECT_FAIL);
}

// Offline, even ten minutes away has no connection to fail, so the computer players simply resume.
// The tutorial skips that but still posts the foreground event.
TEST_F(GameAppTest, OfflineTableStartsTheComputerPlayersExceptInTheTutorial) {
  host.table.isSingle = true;
  host.table.hasSeatData = true;
  host.table.roomModeType = kGameSingleMode;
  leaveAndComeBack(600);
  EXPECT_EQ(host.calls.back(), "startGameAi");

  host.table.roomModeType = kGameTutorialMode;
  leaveAndComeBack(600);
  EXPECT_EQ(std::find(host.calls.begin(), host.calls.end(), "startGameAi"), host.calls.end());
  EXPECT_EQ(log.events, std::vector<std::string>{std::string(APP_ENTER_FOREGROUND_EVENT)});
}

// The waiting task belongs to the clock and outlives the application, so it has to notice that its
// owner is gone before touching it. The log is cleared first because going to the background has
// already posted an event.
TEST_F(GameAppTest, ReturnStepOfADestroyedAppDoesNothing) {
  onlineHand();
  game().onEnterBackground();
  game().onEnterForeground();
  app_.reset();
  log.events.clear();
  host.time.advance(1);
  EXPECT_TRUE(log.events.empty());
}

// A controller that was set explicitly comes before the running scene's one, and setting another
// tells the previous controller about its successor. A second application object is built here
// because the host's hooks offer no running scene.
TEST_F(GameAppTest, CurrentControllerAndItsSuccessor) {
  auto running = std::make_shared<FakeController>();
  GameAppHooks h = host.hooks();
  h.runningSceneController = [running] { return running; };
  GameApp withScene(h, bus);

  EXPECT_EQ(withScene.getController(), running);
  auto first = std::make_shared<FakeController>();
  auto second = std::make_shared<FakeController>();
  withScene.setController(first);
  EXPECT_EQ(withScene.getController(), first);
  withScene.setController(second);
  EXPECT_EQ(first->next.lock(), second);
  withScene.popScene();
  EXPECT_EQ(second->pops, 1);
  // This was the last owner: the application and the first controller hold it weakly.
  second.reset();  // destroyed: the running scene's controller answers again
  EXPECT_EQ(withScene.getController(), running);
}

// The atlas that both controllers list stays loaded, and the others are unloaded in reverse order.
// Without a new controller nothing is unloaded, as the second call shows.
TEST_F(GameAppTest, OldAtlasesAreUnloadedUnlessTheNewControllerUsesThem) {
  auto oldC = std::make_shared<FakeController>();
  auto newC = std::make_shared<FakeController>();
  oldC->plists = {"ui/home.plist", "ui/common.plist", "ui/bag.plist"};
  newC->plists = {"ui/common.plist"};
  game().removeOldSpriteFrames(oldC, newC);
  const std::vector<std::string> calls{"unload ui/bag.plist", "unload ui/home.plist"};
  EXPECT_EQ(host.calls, calls);
  host.calls.clear();
  game().removeOldSpriteFrames(oldC, nullptr);
  EXPECT_TRUE(host.calls.empty());
}

// The file names channel 2002 while the hook answers "1001", and its package is installed, so the
// other app is opened before this one ends. On "mac" ending also quits the process; on "android"
// it stops at the main loop.
TEST_F(GameAppTest, MigrationOpensTheOtherAppAndEnds) {
  game().checkQianyi();  // no file
  EXPECT_TRUE(host.calls.empty());
  host.migration = Value::map(
      {{"info", Value::map({{"match", true},
                            {"award", Value::map({{"qianyiChannel", 2002}, {"qianyiPackage", "com.example.mj2"}})}})}});
  host.platform = "mac";
  game().checkQianyi();
  const std::vector<std::string> calls{"open com.example.mj2://", "endMainLoop", "quitProcess"};
  EXPECT_EQ(host.calls, calls);

  host.calls.clear();
  host.platform = "android";
  game().exit();
  EXPECT_EQ(host.calls, std::vector<std::string>{"endMainLoop"});
}

// The profile is checked before the clock is asked, so a change of day noticed too early is not
// lost and can still be announced once the profile is there.
TEST_F(GameAppTest, ChangeOfDayNeedsAProfile) {
  host.newDay = true;
  host.userData = false;
  game().checkIsSameDay();
  EXPECT_TRUE(log.events.empty());
  EXPECT_EQ(host.dayAsked, 0);  // the clock's check is not spent without a profile

  host.userData = true;
  game().setController(host.nextController);
  game().checkIsSameDay();
  EXPECT_EQ(log.events, std::vector<std::string>{std::string(EVENT_CHANGE_DAY)});
  EXPECT_FALSE(log.lastHadData);
  // The toast belongs to builds that are not releases, so its presence is compared with the build
  // flag and the test holds in both kinds.
  const bool toasted = std::find(host.calls.begin(), host.calls.end(), "toast 跨天了 10") != host.calls.end();
  EXPECT_EQ(toasted, !kIsRelease);

  host.newDay = false;
  game().checkIsSameDay();
  EXPECT_EQ(log.events.size(), 1u);
}

// The run's first check has no earlier day to compare with: the day's records are still fetched
// (the event goes out), but no change of day is toasted; a later one is.
TEST_F(GameAppTest, TheRunsFirstDayCheckPostsTheEventButToastsNoChangeOfDay) {
  host.newDay = true;
  host.userData = true;
  host.firstDayCheck = true;
  game().setController(host.nextController);
  game().checkIsSameDay();
  EXPECT_EQ(log.events, std::vector<std::string>{std::string(EVENT_CHANGE_DAY)});
  auto toasts = [&] { return std::count(host.calls.begin(), host.calls.end(), "toast 跨天了 10"); };
  EXPECT_EQ(toasts(), 0);
  host.firstDayCheck = false;
  // Both checks post the event, which brings the log to two, but only this second one may show the
  // toast.
  game().checkIsSameDay();
  EXPECT_EQ(log.events.size(), 2u);
  EXPECT_EQ(toasts(), kIsRelease ? 0 : 1);
}

// "ios" by itself would give "2". The unchanged "1" and the single question to the host show that
// the first answer is kept.
TEST_F(GameAppTest, PlatformCodeIsComputedOnce) {
  host.platform = "windows";
  EXPECT_EQ(game().getOSPlatformType(), "1");
  host.platform = "ios";
  EXPECT_EQ(game().getOSPlatformType(), "1");
  EXPECT_EQ(host.platformAsked, 1);
}

// With no hooks set, a scene change is refused without closing the gate, so a later attempt is not
// blocked by this one. run() must likewise cope with each missing hook and decide from default
// inputs, which switch mode 2 on.
TEST(GameAppWithoutEngine, RefusesSceneChangesUntilScenesCanBeEntered) {
  MsgBus bus;
  GameApp bare(GameAppHooks{}, bus);
  EXPECT_FALSE(bare.enterScene("LoginScene"));
  EXPECT_TRUE(bare.isEnterSceneEnabled());
  bare.run();  // every decision falls back to its defaults
  EXPECT_EQ(aiModeSwitches().kAiMode2, 1);
  EXPECT_EQ(bare.getController(), nullptr);
}

}  // namespace
}  // namespace mj
