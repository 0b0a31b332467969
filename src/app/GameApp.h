#pragma once
// The application object: decides the first scene, enters scenes by name one change at a time,
// knows the current controller, reacts to the app going to the background and coming back,
// chooses the A/B switches of computer play, checks for an account migration and posts the
// change of day.
//
// Everything it needs of the engine and of other subsystems comes through GameAppHooks, one
// function each, so the integration wires a subsystem with one line. An unset hook does nothing
// (or answers false / nothing), which is also what the app does before that subsystem exists.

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
  std::function<void(double delaySeconds, std::function<void()> fn)> scheduleOnce;
  // Constructs the scene of the request and replaces the running scene with it; gives the new
  // scene's controller (or null).
  std::function<std::shared_ptr<AppController>(const SceneRequest&)> replaceScene;
  std::function<std::shared_ptr<AppController>()> runningSceneController;
  std::function<void()> pauseEngine;
  std::function<void()> resumeEngine;
  std::function<bool()> isEnginePaused;
  std::function<void()> playRunningSceneMusic;  // when the running scene has a music name
  std::function<void()> stopBackgroundMusic;
  std::function<void(const std::string& path)> unloadAtlas;
  std::function<void(const std::string& url)> openUrl;
  std::function<void()> endMainLoop;
  std::function<void()> quitProcess;
  std::function<std::string()> targetPlatform;  // "android", "ios", "windows", "mac", "linux"...
  // -- clocks --
  std::function<std::int64_t()> deviceClockSeconds;  // seeds the random generator
  std::function<double()> now;                       // the server-synchronised clock, seconds
  std::function<bool()> dayChanged;                  // the clock's day check says a new day began
  // -- other subsystems --
  std::function<FirstSceneInputs()> firstSceneInputs;
  std::function<AiModeInputs()> aiModeInputs;
  std::function<void(std::int64_t)> storeAiRandomNum;            // player store, kAiRandomNum
  std::function<void(const AiModeDecision&)> reportAiMode;       // statistics event stLEAiMode2
  std::function<bool()> isLogin;                                 // login manager
  std::function<bool()> hasUserData;                             // user manager holds the profile
  std::function<void()> stopGameAi;                              // AI manager
  std::function<void()> startGameAi;
  std::function<bool()> isPay;                                   // pay manager: a payment is under way
  std::function<void()> payEnterBackground;
  std::function<void()> payEnterForeground;
  std::function<ForegroundTableState()> tableState;              // seat and login managers
  std::function<void()> restoreSeatData;                         // seat manager
  std::function<Value()> migrationFile;                          // content; absent when no file
  std::function<std::string()> channelId;                        // device bridge
  std::function<bool(const std::string& package)> isPackageInstalled;
  std::function<void(std::string_view text, double seconds)> showToast;  // current controller's toast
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
};

// The application object while one exists, else null.
GameApp* app();

}  // namespace mj
