/*
 * Registers the guide, task, message, account, profile and login help views in one function, and
 * installs that function as the kLobbyScreens step of the start-up sequence. Installing only hands
 * over a callback, which does the registering when it is called.
 */
#include "app/views/home/LobbyScreensStartup.h"

#include "app/StartupOrder.h"
#include "app/scenes/root/AlertRootLayer.h"
#include "app/utils/DebugTrace.h"
#include "app/views/detail/DetailedInfoAlertLayer.h"
#include "app/views/detail/SwitchAccountLayer.h"
#include "app/views/guide/GuideOverlays.h"
#include "app/views/login/LoginHelpAlertLayer.h"
#include "app/views/message/MessageDialogs.h"
#include "app/views/task/TaskDialogs.h"

namespace mj {

void registerLobbyScreens() {
  registerGuidePresentations();
  registerTaskDialogs();
  registerMessageDialogs();
  registerSwitchAccountForm();
  registerProfileViews();
  // The factory ignores its parameter and makes a new dialog on each call.
  AlertRootLayer::registerView(LoginHelpAlertLayer::kViewPath, [](const Value&) -> std::shared_ptr<AlertLayerBase> {
    return LoginHelpAlertLayer::create();
  });
}

void installLobbyScreensStep(StartupSequence& sequence) {
  sequence.install(StartupStep::kLobbyScreens, [] { guardedCall("start-up step lobbyScreens", registerLobbyScreens); });
}

}  // namespace mj
