#pragma once
// The application object: decides the first scene, enters scenes by name one change at a time,
// knows the current controller, reacts to the app going to the background and coming back,
// chooses the A/B switches of computer play, checks for an account migration and posts the
// change of day.
//
// Everything it needs of the engine and of other subsystems comes through GameAppHooks, one
// named seam each: the engine's part is bound by the client run (ClientMain), every other
// subsystem binds its own in its start-up step before the object is made. An unbound hook
// answers nothing and is warned about once; the wiring check lists it.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <string_view>

#include "app/AppController.h"
#include "app/AppDecisions.h"
#include "app/utils/MsgBus.h"
#include "app/utils/Seam.h"

namespace mj {

// The A/B switches of computer play, each 0 (plan A) or 1 (plan B), decided once at start.
// kAiMode2: 1 the cadence engine of smart dealing, 0 the older K engine; kAiMode3: 1 the smart
// engine's newer play logic and deal tables; kAiMode4: 1 the B set of its configuration tables.
struct AiModeSwitches {
  int kAiMode2 = 0;
  int kAiMode3 = 0;
  int kAiMode4 = 0;
};
AiModeSwitches& aiModeSwitches();

// Name under which the engine's foreground notification is also posted on the bus.
inline constexpr std::string_view APP_ENTER_FOREGROUND_EVENT = "APP_ENTER_FOREGROUND_EVENT";
inline constexpr std::string_view APP_ENTER_BACKGROUND_EVENT = "APP_ENTER_BACKGROUND_EVENT";

struct GameAppHooks {
  // -- engine --
  // Runs `fn` once on the global scheduler after `delaySeconds` (0: the next tick).
  Seam<void(double delaySeconds, std::function<void()> fn)> scheduleOnce{"GameAppHooks.scheduleOnce",
                                                                         SeamOwner::kEngine};
  // Constructs the scene of the request and replaces the running scene with it; gives the new
  // scene's controller (or null).
  Seam<std::shared_ptr<AppController>(const SceneRequest&)> replaceScene{"GameAppHooks.replaceScene",
                                                                         SeamOwner::kEngine};
  Seam<std::shared_ptr<AppController>()> runningSceneController{"GameAppHooks.runningSceneController",
                                                                SeamOwner::kEngine};
  Seam<void()> pauseEngine{"GameAppHooks.pauseEngine", SeamOwner::kEngine};
  Seam<void()> resumeEngine{"GameAppHooks.resumeEngine", SeamOwner::kEngine};
  Seam<bool()> isEnginePaused{"GameAppHooks.isEnginePaused", SeamOwner::kEngine};
  // when the running scene has a music name
  Seam<void()> playRunningSceneMusic{"GameAppHooks.playRunningSceneMusic", SeamOwner::kAudio};
  Seam<void()> stopBackgroundMusic{"GameAppHooks.stopBackgroundMusic", SeamOwner::kAudio};
  Seam<void(const std::string& path)> unloadAtlas{"GameAppHooks.unloadAtlas", SeamOwner::kEngine};
  Seam<void(const std::string& url)> openUrl{"GameAppHooks.openUrl", SeamOwner::kDevice};
  Seam<void()> endMainLoop{"GameAppHooks.endMainLoop", SeamOwner::kEngine};
  Seam<void()> quitProcess{"GameAppHooks.quitProcess", SeamOwner::kEngine};
  // "android", "ios", "windows", "mac", "linux"...
  Seam<std::string()> targetPlatform{"GameAppHooks.targetPlatform", SeamOwner::kEngine};
  // Subscribes the two handlers to the engine's notices "APP_ENTER_BACKGROUND_EVENT" and
  // "APP_ENTER_FOREGROUND_EVENT" with the fixed priority 1; the subscription lasts while the
  // answered token lives.
  Seam<std::shared_ptr<void>(std::function<void()> onBackground, std::function<void()> onForeground)>
      listenForAppNotices{"GameAppHooks.listenForAppNotices", SeamOwner::kEngine};
  // -- clocks --
  // seeds the random generator
  Seam<std::int64_t()> deviceClockSeconds{"GameAppHooks.deviceClockSeconds", SeamOwner::kClock};
  Seam<double()> now{"GameAppHooks.now", SeamOwner::kClock};              // the server-synchronised clock, seconds
  Seam<bool()> dayChanged{"GameAppHooks.dayChanged", SeamOwner::kClock};  // the clock's day check says a new day began
  // no day check has been made in this run yet (the next one has nothing to compare with)
  Seam<bool()> firstDayCheck{"GameAppHooks.firstDayCheck", SeamOwner::kClock};
  // -- other subsystems --
  Seam<FirstSceneInputs()> firstSceneInputs{"GameAppHooks.firstSceneInputs", SeamOwner::kAccount};
  Seam<AiModeInputs()> aiModeInputs{"GameAppHooks.aiModeInputs", SeamOwner::kGameModes};
  // player store, kAiRandomNum
  Seam<void(std::int64_t)> storeAiRandomNum{"GameAppHooks.storeAiRandomNum", SeamOwner::kStores};
  // statistics event stLEAiMode2
  Seam<void(const AiModeDecision&)> reportAiMode{"GameAppHooks.reportAiMode", SeamOwner::kStatistics};
  Seam<bool()> isLogin{"GameAppHooks.isLogin", SeamOwner::kAccount};                // login manager
  Seam<bool()> hasUserData{"GameAppHooks.hasUserData", SeamOwner::kAccount};        // user manager holds the profile
  Seam<void()> stopGameAi{"GameAppHooks.stopGameAi", SeamOwner::kComputerPlayers};  // AI manager
  Seam<void()> startGameAi{"GameAppHooks.startGameAi", SeamOwner::kComputerPlayers};
  Seam<bool()> isPay{"GameAppHooks.isPay", SeamOwner::kCommerce};  // pay manager: a payment is under way
  Seam<void()> payEnterBackground{"GameAppHooks.payEnterBackground", SeamOwner::kCommerce};
  Seam<void()> payEnterForeground{"GameAppHooks.payEnterForeground", SeamOwner::kCommerce};
  Seam<ForegroundTableState()> tableState{"GameAppHooks.tableState", SeamOwner::kTable};  // seat and login managers
  Seam<void()> restoreSeatData{"GameAppHooks.restoreSeatData", SeamOwner::kTable};        // seat manager
  Seam<Value()> migrationFile{"GameAppHooks.migrationFile", SeamOwner::kStores};  // content; absent when no file
  Seam<std::string()> channelId{"GameAppHooks.channelId", SeamOwner::kDevice};    // device bridge
  Seam<bool(const std::string& package)> isPackageInstalled{"GameAppHooks.isPackageInstalled", SeamOwner::kDevice};
  // current controller's toast
  Seam<void(std::string_view text, double seconds)> showToast{"GameAppHooks.showToast", SeamOwner::kScenes};
};

class GameApp {
 public:
  // Seeds the random generator and becomes the app (`app()`) until destroyed.
  explicit GameApp(GameAppHooks hooks, MsgBus& bus = appMsgBus());
  GameApp(const GameApp&) = delete;
  GameApp& operator=(const GameApp&) = delete;
  ~GameApp();

  // Starts the app stage: the A/B decision, the first scene, the migration check.
  void run();
  void confirmAiMode();

  // The engine's background and foreground notifications.
  void onEnterBackground();
  void onEnterForeground();

  // Enters the scene `name`. False when refused because the previous change is still within its
  // transition time. `transition` defaults to "FADE" and `time` to 0.5; an empty transition or a
  // time of 0 changes at once.
  bool enterScene(std::string_view name, Value args = Value(), std::optional<std::string> transition = std::nullopt,
                  std::optional<double> time = std::nullopt);
  bool enterScene(const SceneRequest& request);
  void popScene();

  // The controller last made current while it lives, else the running scene's.
  std::shared_ptr<AppController> getController() const;
  void setController(const std::shared_ptr<AppController>& controller);
  void removeOldSpriteFrames(const std::shared_ptr<AppController>& oldController,
                             const std::shared_ptr<AppController>& newController);

  void checkQianyi();
  void exit();
  void checkIsSameDay();
  // "1" or "2", computed on the first call.
  const std::string& getOSPlatformType();

  bool isEnterSceneEnabled() const { return gate_->open; }
  std::optional<double> getOutTime() const { return outTime_; }
  std::optional<double> getLoginEnterBgTime() const { return loginEnterBgTime_; }
  // The record of the latest A/B decision; absent before it and after clearAiTbl.
  const Value& getAiTbl() const { return aiTbl_; }
  void clearAiTbl() { aiTbl_ = Value(); }
  std::mt19937_64& randomEngine() { return random_; }

 private:
  struct Gate {
    bool open = true;
  };
  void returnFromBackground(bool payCounts);

  GameAppHooks hooks_;
  MsgBus* bus_ = nullptr;
  std::weak_ptr<AppController> controller_;
  // Shared with the scheduled reopening, which holds it weakly: a gate of a destroyed app is
  // never touched.
  std::shared_ptr<Gate> gate_ = std::make_shared<Gate>();
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  std::optional<double> outTime_;
  std::optional<double> loginEnterBgTime_;
  Value aiTbl_;
  std::optional<std::string> osPlatformType_;
  std::mt19937_64 random_;
  // Last, so that the engine's notices stop before anything else of the object goes.
  std::shared_ptr<void> appNotices_;
};

// The application object while one exists, else null.
GameApp* app();

}  // namespace mj
