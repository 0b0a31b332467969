#pragma once
// The start-up step lobbyScreens: the login, home and authorization screens register what the
// rest of the app opens of them by name — the guide overlays of steps 1 and 3 to 6 with the
// guide root layer, and the login help dialog ("LoginHelpAlertLayer") with the alert stack.

namespace mj {

class StartupSequence;

void registerLobbyScreens();
void installLobbyScreensStep(StartupSequence& sequence);

}  // namespace mj
