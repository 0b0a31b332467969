#pragma once
// Sets of operation codes (OPERATE_STATUS of game_status.h): building, testing and naming them,
// and the tiles an operation involves. Every test is a standalone function of the set, so smart
// play can keep a list of them and call each with a set.

#include <string>
#include <utility>
#include <vector>

#include "app/mahjong-zn/configs/game_status.h"
#include "app/mahjong-zn/utils/ZnCards.h"

namespace mj::zn {

class util_operate {
 public:
  using Test = bool (*)(StatusSet set);

  // A negative set or code counts as 0 (nothing).
  static StatusSet addOperate(StatusSet set, StatusSet code);
  // True exactly when the code is above 0 and all its bits are in the set.
  static bool containOperate(StatusSet set, StatusSet code);
  // False and the set when the code is not in it; else true and the set without the code.
  static std::pair<bool, StatusSet> removeOperate(StatusSet set, StatusSet code);
  // The names of the codes in the set joined by "|"; empty when none.
  static std::string getStatusName(StatusSet set);
  static std::vector<StatusSet> getStatusSplit(StatusSet set);

  static bool isDiscard(StatusSet set);
  static bool isLeftChi(StatusSet set);
  static bool isMiddleChi(StatusSet set);
  static bool isRightChi(StatusSet set);
  static bool isPeng(StatusSet set);
  static bool isZhiGang(StatusSet set);
  static bool isWanGang(StatusSet set);
  static bool isAnGang(StatusSet set);
  static bool isHu(StatusSet set);
  static bool isZiMo(StatusSet set);
  static bool isTing(StatusSet set);
  static bool isCrazyBird(StatusSet set);
  static bool isPass(StatusSet set);
  static bool isDeal(StatusSet set);
  static bool isDraw(StatusSet set);
  static bool isBuHua(StatusSet set);
  static bool isDouble(StatusSet set);
  static bool isLack(StatusSet set);
  static bool isGiveUpWinGang(StatusSet set);
  static bool isChi(StatusSet set);
  static bool isGang(StatusSet set);
  static bool isWin(StatusSet set);

  // The tiles the operation on tile `card` lays open from the hand.
  static ZnCards getOperateShowCards(StatusSet set, int card);
  // All tiles of the operation, its own tile first.
  static ZnCards getOperateCards(StatusSet set, int card);
  // A chow, pung, kong or win: an operation that forms a meld or a winning hand.
  static bool isBePairOperate(StatusSet set);
  // 5 win, 4 kong, 3 pung, 1 pass, 2 anything else.
  static int getOperatePriority(StatusSet set);
};

}  // namespace mj::zn
