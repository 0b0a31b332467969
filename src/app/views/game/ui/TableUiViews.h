#pragma once
// The table's dialogs by view path, for the alert stack (AlertRootLayer::showRegisteredView):
// "ChatAlertLayer" {uid} and "GameSettingLayer". registerTableUiViews() runs once at the app
// stage's start, beside the scenes.

namespace mj {

inline constexpr const char* kChatAlertView = "ChatAlertLayer";
inline constexpr const char* kGameSettingView = "GameSettingLayer";

void registerTableUiViews();

}  // namespace mj
