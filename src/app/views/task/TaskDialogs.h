#pragma once
// The task dialog with the alert stack: registered under its id kTaskAlertLayer, so the stack's
// showTaskAlertLayer, the home menu's task button, the exit alerts and the navigation action 32
// open it. The start-up step lobbyScreens registers it.

namespace mj {

void registerTaskDialogs();

}  // namespace mj
