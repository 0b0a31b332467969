/*
 * Drives the app stage through its hooks: a run settles the A/B switches, enters the first scene,
 * then checks for a migration. Scene changes pass a gate that closes on entry and is reopened by
 * the scheduler after the transition time. Going to the background records the time and pauses the
 * engine; coming back resumes it and, 0.1 seconds later, picks one recovery action from the table
 * state, payment and clock. Delayed callbacks hold weak references, so they do nothing once the
 * app is gone.
 */
#include "app/GameApp.h"

#include <cstdio>

#include "app/configs/BuildConfig.h"
#include "app/configs/EventConfig.h"

namespace mj {
namespace {

GameApp*& currentApp() {
  static GameApp* current = nullptr;
  return current;
}

// An unbound hook is called (and so warned about once) and gives nothing.
template <class Hook, class... Args>
void call(const Hook& hook, Args&&... args) {
  hook(std::forward<Args>(args)...);
}

template <class R, class Hook>
R ask(const Hook& hook, R fallback) {
  return hook.answerOr(std::move(fallback));
}

}  // namespace

AiModeSwitches& aiModeSwitches() {
  static AiModeSwitches switches;
  return switches;
}

GameApp* app() { return currentApp(); }

GameApp::GameApp(GameAppHooks hooks, MsgBus& bus) : hooks_(std::move(hooks)), bus_(&bus) {
  // With no clock bound the seed is 0, which gives the same random sequence in every run.
  random_.seed(static_cast<std::uint64_t>(ask<std::int64_t>(hooks_.deviceClockSeconds, 0)));
  std::weak_ptr<bool> alive = alive_;
  appNotices_ = hooks_.listenForAppNotices(
      [this, alive] {
        if (auto a = alive.lock(); a && *a) onEnterBackground();
      },
      [this, alive] {
        if (auto a = alive.lock(); a && *a) onEnterForeground();
      });
  currentApp() = this;
}

GameApp::~GameApp() {
  *alive_ = false;
  appNotices_.reset();
  // A GameApp made later may already have taken this place, and destroying the older one must not
  // clear it.
  if (currentApp() == this) currentApp() = nullptr;
}

void GameApp::run() {
  confirmAiMode();
  enterScene(decideFirstScene(ask<FirstSceneInputs>(hooks_.firstSceneInputs, FirstSceneInputs{})));
  checkQianyi();
}

void GameApp::confirmAiMode() {
  const AiModeInputs inputs = ask<AiModeInputs>(hooks_.aiModeInputs, AiModeInputs{});
  // The clock is passed as a function, so it is read only if decideAiModes calls it.
  const AiModeDecision d = decideAiModes(inputs, [this] { return ask<std::int64_t>(hooks_.deviceClockSeconds, 0); });
  if (d.aiRandomNumToStore) call(hooks_.storeAiRandomNum, *d.aiRandomNumToStore);
  aiModeSwitches() = AiModeSwitches{d.kAiMode2, d.kAiMode3, d.kAiMode4};
  call(hooks_.reportAiMode, d);
  aiTbl_ = d.aiTbl();
}

void GameApp::onEnterBackground() {
  call(hooks_.stopBackgroundMusic);
  call(hooks_.stopGameAi);
  outTime_ = ask<double>(hooks_.now, 0);
  // Left as it was when nobody is logged in, so it can be older than outTime_ or still absent.
  if (ask<bool>(hooks_.isLogin, false)) loginEnterBgTime_ = outTime_;
  bus_->sendMsg(EVENT_PAUSE_TABLE_SEAT);
  call(hooks_.payEnterBackground);
  call(hooks_.pauseEngine);
}

void GameApp::onEnterForeground() {
  // Must be read before resumeEngine ends the pause. When the engine was not paused, only the
  // resume and the music happen: no recovery action, no pay notice and no event on the bus.
  const bool wasPaused = ask<bool>(hooks_.isEnginePaused, false);
  call(hooks_.resumeEngine);
  call(hooks_.playRunningSceneMusic);
  if (!wasPaused) return;
  // Read before the pay manager hears of the return, which clears its flag.
  const bool payCounts = payStillCounts(ask<bool>(hooks_.isPay, false), outTime_, ask<double>(hooks_.now, 0));
  std::weak_ptr<bool> alive = alive_;
  call(hooks_.scheduleOnce, 0.1, std::function<void()>([this, alive, payCounts] {
         if (alive.lock()) returnFromBackground(payCounts);
       }));
  call(hooks_.payEnterForeground);
}

void GameApp::returnFromBackground(bool payCounts) {
  const ForegroundTableState table = ask<ForegroundTableState>(hooks_.tableState, ForegroundTableState{});
  switch (decideForegroundReturn(table, payCounts, outTime_, ask<double>(hooks_.now, 0))) {
    case ForegroundReturn::PostSocketConnectFail: bus_->sendMsg(EVENT_SOCKET_CONNECT_FAIL); break;
    case ForegroundReturn::RestoreSeatData: call(hooks_.restoreSeatData); break;
    case ForegroundReturn::StartGameAi: call(hooks_.startGameAi); break;
    case ForegroundReturn::None: break;
  }
  // Sent after the recovery action, and also when the decision was None.
  bus_->sendMsg(APP_ENTER_FOREGROUND_EVENT);
}

bool GameApp::enterScene(std::string_view name, Value args, std::optional<std::string> transition,
                         std::optional<double> time) {
  SceneRequest request;
  request.name = std::string(name);
  request.args = std::move(args);
  if (transition) request.transition = *transition;
  if (time) request.time = *time;
  return enterScene(request);
}

bool GameApp::enterScene(const SceneRequest& given) {
  SceneRequest request = given;
  // Either one missing makes the change immediate: "FADE" with time 0 becomes an empty transition
  // with time 0, and the gate then reopens on the next tick.
  if (request.transition.empty() || request.time <= 0) {
    request.transition.clear();
    request.time = 0;
  }
  if (!gate_->open) return false;
  if (!hooks_.replaceScene) {
    std::fprintf(stderr, "[app] no scene entry yet: %s not entered\n", request.name.c_str());
    return false;
  }
  // Closed before replaceScene runs, so a scene that asks for another scene while it is being
  // built is refused. With a time of 0.5, further requests return false until the scheduler
  // reopens the gate half a second later.
  gate_->open = false;
  if (hooks_.scheduleOnce) {
    std::weak_ptr<Gate> gate = gate_;
    hooks_.scheduleOnce(request.time, [gate] {
      if (auto g = gate.lock()) g->open = true;
    });
  }
  // A null controller only skips the didShowScene call; the change still counts as entered.
  if (auto controller = hooks_.replaceScene(request)) controller->didShowScene(request.name);
  // Without a scheduler there is no transition to wait for.
  if (!hooks_.scheduleOnce) gate_->open = true;
  return true;
}

void GameApp::popScene() {
  if (auto controller = getController()) controller->popScene();
}

std::shared_ptr<AppController> GameApp::getController() const {
  if (auto controller = controller_.lock()) return controller;
  return ask<std::shared_ptr<AppController>>(hooks_.runningSceneController, nullptr);
}

void GameApp::setController(const std::shared_ptr<AppController>& controller) {
  // The outgoing controller hears of its successor while it is still the current one. Setting the
  // same controller again notifies nobody, and since the app holds controllers weakly, this does
  // not keep one alive.
  if (auto current = controller_.lock(); current && current != controller) current->setWillEnterController(controller);
  controller_ = controller;
}

void GameApp::removeOldSpriteFrames(const std::shared_ptr<AppController>& oldController,
                                    const std::shared_ptr<AppController>& newController) {
  if (!oldController || !newController) return;
  for (const std::string& path : atlasesToUnload(oldController->getPlistArr(), newController->getPlistArr())) {
    std::fprintf(stderr, "[app] remove plist %s\n", path.c_str());
    call(hooks_.unloadAtlas, path);
  }
}

void GameApp::checkQianyi() {
  const Value file = ask<Value>(hooks_.migrationFile, Value());
  if (file.isAbsent()) return;
  const std::string channel = ask<std::string>(hooks_.channelId, std::string());
  const auto isInstalled = [this](const std::string& package) { return hooks_.isPackageInstalled(package); };
  // A URL from the decision means this installation hands over: it is opened first, then the app
  // exits. No URL lets the run go on.
  if (auto url = decideMigration(file, channel, isInstalled)) {
    call(hooks_.openUrl, *url);
    exit();
  }
}

void GameApp::exit() {
  call(hooks_.endMainLoop);
  const std::string platform = ask<std::string>(hooks_.targetPlatform, std::string());
  if (platform == "windows" || platform == "mac") call(hooks_.quitProcess);
}

void GameApp::checkIsSameDay() {
  if (!ask<bool>(hooks_.hasUserData, false)) return;
  // Asked before dayChanged, because that call is itself a day check and would end the "first
  // check" state.
  const bool first = ask<bool>(hooks_.firstDayCheck, false);
  if (!ask<bool>(hooks_.dayChanged, false)) return;
  bus_->sendMsg(EVENT_CHANGE_DAY);
  // The run's first check has nothing to compare with: the managers still fetch the day's
  // records, but no day has changed under the player's eyes, so nothing says so.
  if (!first && !kIsRelease && getController()) call(hooks_.showToast, std::string_view("跨天了"), 10.0);
}

const std::string& GameApp::getOSPlatformType() {
  // Worked out once and kept, so a platform hook bound after the first call no longer changes the
  // answer.
  if (!osPlatformType_) osPlatformType_ = osPlatformTypeFor(ask<std::string>(hooks_.targetPlatform, std::string()));
  return *osPlatformType_;
}

}  // namespace mj
