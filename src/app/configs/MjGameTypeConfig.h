#pragma once
// Game types: the variant of a hall, a room and a table.

namespace mj {

inline constexpr int kGuoBiaoErRenGame = 1;      // GuoBiao two-player
inline constexpr int kGuoBiaoDaZhongGame = 2;    // GuoBiao four-player
inline constexpr int kRaVaravXueLiuGame = 3;     // RaVarav XueLiuChengHe
inline constexpr int kRaVaravFengKuangGame = 4;  // RaVarav FengKuangXueZhan
inline constexpr int kGuiYangZhuoJiGame = 5;     // GuiYang ZhuoJi
inline constexpr int kRaVaravXueZhanGame = 6;    // RaVarav XueZhanDaoDi

// Rule families (robot chat, table preview); these are not game types.
inline constexpr int kGuoBiaoGame = 0;
inline constexpr int kRaVaravGame = 1;

}  // namespace mj
