#pragma once
// Game modes: the mode type of a hall and of a game manager.

namespace mj {

inline constexpr int kGameSingleMode = 1;    // offline play against computer players
inline constexpr int kGameOnlineMode = 2;    // online play at the game server
inline constexpr int kGameTutorialMode = 9;  // the scripted tutorial

}  // namespace mj
