/*
 * Treats an operation set as a bit mask and answers questions about it without keeping state.
 * containOperate is the base: the single-code tests call it, the group tests such as isGang
 * combine those, and the tile and priority methods run through them in a fixed order. A set may
 * hold several codes at once, so in those methods the first test that matches decides and the
 * order of the lines is part of the result.
 */
#include "app/mahjong-zn/utils/util_operate.h"

namespace mj::zn {

namespace OS = OPERATE_STATUS;

StatusSet util_operate::addOperate(StatusSet set, StatusSet code) {
  if (set < 0) set = 0;
  if (code < 0) code = 0;
  return containOperate(set, code) ? set : (set | code);
}

// The check for a code above 0 matters because (set & 0) == 0 holds for every set, which would
// make the empty code part of each one. A code of several bits must be present whole.
bool util_operate::containOperate(StatusSet set, StatusSet code) {
  return code > 0 && set >= 0 && (set & code) == code;
}

// A partial overlap removes nothing: set 5 (bits 4 and 1) with code 6 (bits 4 and 2) gives {false,
// 5}, while code 4 gives {true, 1}.
std::pair<bool, StatusSet> util_operate::removeOperate(StatusSet set, StatusSet code) {
  if (!containOperate(set, code)) return {false, set};
  return {true, set & ~code};
}

// Names come in the order of the OPERATE_STATUS_NAME table, not in the order the codes were added.
// getStatusSplit walks the same table, so both list the codes alike, and bits without an entry
// there are dropped by both.
std::string util_operate::getStatusName(StatusSet set) {
  std::string text;
  for (const auto& entry : OPERATE_STATUS_NAME) {
    if (!containOperate(set, entry.code)) continue;
    if (!text.empty()) text += '|';
    text += entry.name;
  }
  return text;
}

std::vector<StatusSet> util_operate::getStatusSplit(StatusSet set) {
  std::vector<StatusSet> codes;
  for (const auto& entry : OPERATE_STATUS_NAME) {
    if (containOperate(set, entry.code)) codes.push_back(entry.code);
  }
  return codes;
}

bool util_operate::isDiscard(StatusSet s) { return containOperate(s, OS::POP_CARD); }
bool util_operate::isLeftChi(StatusSet s) { return containOperate(s, OS::LEFT_CHI); }
bool util_operate::isMiddleChi(StatusSet s) { return containOperate(s, OS::MIDDLE_CHI); }
bool util_operate::isRightChi(StatusSet s) { return containOperate(s, OS::RIGHT_CHI); }
bool util_operate::isPeng(StatusSet s) { return containOperate(s, OS::PENG); }
bool util_operate::isZhiGang(StatusSet s) { return containOperate(s, OS::ZHI_GANG); }
bool util_operate::isWanGang(StatusSet s) { return containOperate(s, OS::WAN_GANG); }
bool util_operate::isAnGang(StatusSet s) { return containOperate(s, OS::AN_GANG); }
bool util_operate::isHu(StatusSet s) { return containOperate(s, OS::HU); }
bool util_operate::isZiMo(StatusSet s) { return containOperate(s, OS::ZI_MO); }
bool util_operate::isTing(StatusSet s) { return containOperate(s, OS::TING); }
bool util_operate::isCrazyBird(StatusSet s) { return containOperate(s, OS::CRAZY_BIRD); }
bool util_operate::isPass(StatusSet s) { return containOperate(s, OS::PASS); }
bool util_operate::isDeal(StatusSet s) { return containOperate(s, OS::DEAL); }
bool util_operate::isDraw(StatusSet s) { return containOperate(s, OS::DRAW); }
bool util_operate::isBuHua(StatusSet s) { return containOperate(s, OS::BU_HUA); }
bool util_operate::isDouble(StatusSet s) { return containOperate(s, OS::DOUBLE); }
bool util_operate::isLack(StatusSet s) { return containOperate(s, OS::LACK); }
bool util_operate::isGiveUpWinGang(StatusSet s) { return containOperate(s, OS::GIVEUP_WIN_GANG); }
bool util_operate::isChi(StatusSet s) { return isLeftChi(s) || isMiddleChi(s) || isRightChi(s); }
bool util_operate::isGang(StatusSet s) { return isZhiGang(s) || isWanGang(s) || isAnGang(s); }
bool util_operate::isWin(StatusSet s) { return isHu(s) || isZiMo(s); }

// The claimed tile is left out for a chow. With c = 5, a left chow gives 6 and 7, a middle one 4
// and 6, a right one 3 and 4. The caller must pass a tile for which the run exists, as no bounds
// are checked.
ZnCards util_operate::getOperateShowCards(StatusSet s, int c) {
  if (isDiscard(s)) return {c};
  if (isLeftChi(s)) return {c + 1, c + 2};
  if (isMiddleChi(s)) return {c - 1, c + 1};
  if (isRightChi(s)) return {c - 2, c - 1};
  if (isPeng(s)) return {c, c};
  if (isZhiGang(s)) return {c, c, c};
  // The pung already lies on the table, so an added kong brings just its fourth tile from the
  // hand.
  if (isWanGang(s)) return {c};
  if (isAnGang(s)) return {c, c, c, c};
  if (isHu(s)) return {};
  if (isZiMo(s)) return {c};
  return {};
}

// Chows put the claimed tile first and so are not sorted: a right chow on 5 gives 5, 3, 4.
ZnCards util_operate::getOperateCards(StatusSet s, int c) {
  if (isDiscard(s)) return {c};
  if (isLeftChi(s)) return {c, c + 1, c + 2};
  if (isMiddleChi(s)) return {c, c - 1, c + 1};
  if (isRightChi(s)) return {c, c - 2, c - 1};
  if (isPeng(s)) return {c, c, c};
  if (isZhiGang(s)) return {c, c, c, c};
  // A kong whose fourth tile is won on by a robbing player keeps three.
  if (isWanGang(s)) return isWin(s) ? ZnCards{c, c, c} : ZnCards{c, c, c, c};
  if (isAnGang(s)) return {c, c, c, c};
  if (isHu(s)) return {c};
  if (isZiMo(s)) return {c};
  return {};
}

bool util_operate::isBePairOperate(StatusSet s) { return isChi(s) || isPeng(s) || isGang(s) || isWin(s); }

// Tested from the strongest down, so a set with both a kong and a win gets 5, and a pass beside a
// pung gets 3. Chows have no line of their own and share 2 with discards and the empty set.
int util_operate::getOperatePriority(StatusSet s) {
  if (isWin(s)) return 5;
  if (isGang(s)) return 4;
  if (isPeng(s)) return 3;
  if (isPass(s)) return 1;
  return 2;
}

}  // namespace mj::zn
