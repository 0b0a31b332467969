#pragma once
// The start-up step of the room screens (roomScreens): registers the dialogs these screens own
// with the alert stack (the settings dialog and the rules viewer) and binds what the scene
// framework asks of the room entry (whether a hall exists, the quick entry of a hall by id, the
// offline halls shown to the player).

namespace mj {

class StartupSequence;

// What the step does, callable once the registry exists (tests call it directly).
void registerRoomScreens();
void installRoomScreensStep(StartupSequence& sequence);

}  // namespace mj
