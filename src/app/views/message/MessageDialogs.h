#pragma once
// The mail box with the alert stack: registered under its id kMessageAlertLayer, so the home
// menu's mail button opens it. The start-up step lobbyScreens registers it.

namespace mj {

void registerMessageDialogs();

}  // namespace mj
