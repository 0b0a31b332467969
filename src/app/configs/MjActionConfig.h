#pragma once
// Action codes of the table. A claim is won by the highest code, and the exposed meld kinds
// equal the codes that make them (MjPairConfig.h), so the values bind.

namespace mj {

enum class MjAction : int {
  kUnkown = 0,
  kGameStart = 1,
  kDraw = 2,
  kGangDraw = 3,
  kDiscard = 4,
  kTing = 5,
  kChow = 6,
  kPeng = 7,
  kChowGang = 8,  // kong claimed from a discard
  kMingGang = 9,  // kong added to an own exposed pung
  kAnGang = 10,   // concealed kong
  kChowWin = 11,
  kDrawWin = 12,
  kQiangGangWin = 13,
  kDouble = 14,
  kPass = 15,
  kDiscardGangWin = 16,
  kGangDrawWin = 17,
  kTuiShui = 18,
  kChaHuaZhu = 19,
  kChaDaJiao = 20,
  kHuJiaoZhuanYi = 21,
  kGang = 200,  // some kong, resolved to 8, 9 or 10 by its meld
  kWin = 201,   // some win, resolved by the table
};

constexpr int toInt(MjAction a) { return static_cast<int>(a); }

constexpr bool isGangAction(MjAction a) {
  return a == MjAction::kChowGang || a == MjAction::kMingGang || a == MjAction::kAnGang;
}

constexpr bool isWinAction(MjAction a) {
  return a == MjAction::kChowWin || a == MjAction::kDrawWin || a == MjAction::kQiangGangWin ||
         a == MjAction::kDiscardGangWin || a == MjAction::kGangDrawWin;
}

// Whether `code` is one of the codes above (codes arrive from servers and saved tables).
constexpr bool isKnownAction(int code) { return (code >= 0 && code <= 21) || code == 200 || code == 201; }

}  // namespace mj
