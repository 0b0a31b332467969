/*
 * Lets the managers, which know nothing of scenes, show toasts, open or hide the loading overlay,
 * enter the online table and trigger the back action. The callbacks hold no controller; they ask
 * ControllerBase::current() when called, so they follow scene changes, and a request that finds no
 * controller or no matching layer is dropped without an error. The application's own toast hook is
 * bound apart from the rest, because it needs the hooks object passed to the installer.
 */
#include "app/startup/StartupStepsScenes.h"

#include "app/GameApp.h"
#include "app/StartupOrder.h"
#include "app/controllers/ControllerBase.h"
#include "app/controllers/game/GameControllerBase.h"
#include "app/engineExt/MiniGameCommon.h"
#include "app/models/account/AccountLinks.h"
#include "app/models/daily/DailyLinks.h"
#include "app/models/game/GameModeLinks.h"
#include "app/models/item/CommerceServices.h"
#include "app/models/package/PackageServices.h"
#include "app/models/seat/SeatManager.h"
#include "app/models/seat/ai/AiServices.h"
#include "app/scenes/root/LoadingRootLayer.h"
#include "app/scenes/root/ToastRootLayer.h"
#include "app/uikit/ProfileNode.h"
#include "app/utils/StoreLossNotice.h"

namespace mj {
namespace {

// The toast layer of the screen showing now; nothing between screens.
void toast(std::string_view text, double seconds) {
  // The local handle is taken once, so the test and the call below concern the same controller.
  // The text is copied into a string for the layer because a view does not own its characters.
  auto controller = ControllerBase::current();
  if (controller && controller->getToastRootLayer())
    controller->getToastRootLayer()->addToast(std::string(text), seconds);
}
// For the hooks that pass no duration, namely the shop, the daily features and the mini-game:
// their toasts get 1.0 second.
void toast(std::string_view text) { toast(text, 1.0); }

// With no controller the cast gets a null pointer and yields null, so the answer between screens
// is false. Controllers derived from GameControllerBase count as table screens too.
bool tableScreenShows() { return dynamic_cast<GameControllerBase*>(ControllerBase::current().get()) != nullptr; }

void showRestoreLoading() {
  auto controller = ControllerBase::current();
  if (controller && controller->getLoadingRootLayer()) controller->getLoadingRootLayer()->showRestoreLoading();
}

void bindToasts() {
  AccountLinks links;
  links.showToast = [](std::string_view text, double seconds) { toast(text, seconds); };
  links.isTableShown = tableScreenShows;
  setAccountLinks(std::move(links));

  commerceServices().showToast = [](std::string_view text) { toast(text); };
  packageServices().showToast = [](std::string_view text, double seconds) { toast(text, seconds); };

  DailyLinks daily;
  daily.showToast = [](std::string_view text) { toast(text); };
  setDailyLinks(std::move(daily));

  // Extends a copy of the services bound so far, so the AI's other answers are still there when
  // the whole is handed back.
  AiServices ai = aiServices();
  ai.showToast = [](std::string_view text, double seconds) { toast(text, seconds); };
  setAiServices(std::move(ai));

  MiniGameCommon::setToastHook([](std::string_view text) { toast(text); });

  // A store that could not be restored is told on the first screen that stays.
  StoreLossNotice::Hooks lost;
  lost.shownScreen = []() -> const void* {
    auto controller = ControllerBase::current();
    // The condition covers the whole chain: a screen with a toast layer but with back disabled
    // still gives null. The result is an untyped raw pointer that serves to identify the screen;
    // it does not keep the controller alive.
    return controller && controller->getEnableBack() && controller->getToastRootLayer() ? controller.get() : nullptr;
  };
  lost.toast = [](std::string_view text, double seconds) { toast(text, seconds); };
  StoreLossNotice::instance().bind(std::move(lost));
}

// The table manager's and the game modes' questions of the screen: whether a table shows, the
// way into the online table, the restore overlay "正在回到牌局...".
void bindTableScreen() {
  // Starts from the current services, so the statistics and live-operations answers in them are
  // kept.
  SeatManagerServices manager = seatManagerServices();
  manager.isTableScreen = tableScreenShows;
  manager.enterOnlineTable = [] {
    // Without an application object the request does nothing.
    if (GameApp* a = app()) a->enterScene("GameOnlineScene", Value(), std::string("fade"), 0.1);
  };
  manager.showRestoreLoading = showRestoreLoading;
  manager.hideLoading = [] {
    auto controller = ControllerBase::current();
    if (controller && controller->getLoadingRootLayer()) controller->getLoadingRootLayer()->hideLoading();
  };
  setSeatManagerServices(std::move(manager));

  GameModeLinks modes;
  // Answered by kRestoreLoading() and not by the current controller, unlike the calls that show
  // and hide the overlay.
  modes.isRestoreLoadingShown = [] { return kRestoreLoading(); };
  modes.showRestoreLoading = showRestoreLoading;
  setGameModeLinks(std::move(modes));

  profileServicesInForce().backAction = [] {
    if (auto controller = ControllerBase::current()) controller->didClickedBackKey();
  };
}

void bindApplicationHooks(GameAppHooks& hooks) {
  hooks.showToast = [](std::string_view text, double seconds) { toast(text, seconds); };
}

}  // namespace

void bindSceneSeams() {
  bindToasts();
  bindTableScreen();
}

void installScenesStartupStep(StartupSequence& sequence, GameAppHooks& appHooks) {
  // The hooks are captured by reference and written when the step runs, so the object must still
  // exist then, not just during this call.
  sequence.append(StartupStep::kAccessors, [&appHooks] {
    bindSceneSeams();
    bindApplicationHooks(appHooks);
  });
}

}  // namespace mj
