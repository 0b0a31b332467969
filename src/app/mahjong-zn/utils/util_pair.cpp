/*
 * Builds meld records and answers questions about them from two fields alone, the tile and the
 * status bits. Records come from a table meld through createWithPairData or from the creators; the
 * status tests then tell the kind, and the tile and face methods use the kind to work out which
 * tiles the card stands for. For a run the card may be its low, middle or high tile, so methods
 * that look at runs either go through getMiddleCard or have a separate bound for each position. No
 * state is shared between calls.
 */
#include "app/mahjong-zn/utils/util_pair.h"

#include "app/mahjong-zn/ZnRoot.h"
#include "app/mahjong-zn/utils/util_card.h"
#include "app/mahjong-zn/utils/util_operate.h"
#include "app/models/seat/mahjongLogic/PairData.h"

namespace mj::zn {

namespace PS = PAIR_STATUS;

Value PairRecord::toValue() const {
  Value v = Value::map({{"card", card}, {"status", status}});
  if (targetUid) v.set("targetUid", *targetUid);
  if (!name.empty()) v.set("name", name);
  return v;
}

// Has to follow each change of status, or the debug name would describe the old bits; create,
// addStatus and removeStatus call it for that reason.
void util_pair::refreshName(PairRecord& r) {
  if (ISDEBUGZN()) r.name = getStatusName(r);
}

PairRecord util_pair::create(int card, StatusSet status, std::optional<std::int64_t> targetUid) {
  PairRecord r{card, status < 0 ? 0 : status, targetUid, {}};
  refreshName(r);
  return r;
}

// Translates the table's meld kinds into status bits. The names do not match one to one: kChowGang
// becomes ZHI_GANG and kMingGang becomes WAN_GANG.
PairRecord util_pair::createWithPairData(const PairData& pair) {
  const auto cards = pair.getCards();
  const int key = pair.getCardId();
  StatusSet status = 0;
  int card = key;
  switch (pair.getAction()) {
    case MjPairType::kChow: {
      // For a chow, getCardId is the middle tile of the run and the first of getCards is taken as
      // the claimed one. With key 5, a claimed 4 gives LEFT_CHI, 5 gives MIDDLE_CHI and 6 gives
      // RIGHT_CHI, all for the run 4-6. Without cards the middle tile stands in as claimed.
      const int claimed = cards.empty() ? key : cards[0];
      status = claimed == key - 1 ? PS::LEFT_CHI : claimed == key ? PS::MIDDLE_CHI : PS::RIGHT_CHI;
      // The record must hold the claimed tile, not the middle one, because the status places the
      // run relative to it.
      card = claimed;
      break;
    }
    case MjPairType::kPeng: status = PS::PENG; break;
    case MjPairType::kChowGang: status = PS::ZHI_GANG; break;
    case MjPairType::kMingGang: status = PS::WAN_GANG; break;
    case MjPairType::kAnGang: status = PS::AN_GANG; break;
    default: break;  // a table meld is one of the five kinds above
  }
  return create(card, status);
}

// These creators fill the fields directly and leave name empty in debug builds too, until
// addStatus or removeStatus refreshes it. Record equality compares name as well.
PairRecord util_pair::createChowLeft(int c, std::optional<std::int64_t> uid) { return {c, PS::LEFT_CHI, uid, {}}; }
PairRecord util_pair::createChowMiddle(int c, std::optional<std::int64_t> uid) { return {c, PS::MIDDLE_CHI, uid, {}}; }
PairRecord util_pair::createChowRight(int c, std::optional<std::int64_t> uid) { return {c, PS::RIGHT_CHI, uid, {}}; }
PairRecord util_pair::createPeng(int c, std::optional<std::int64_t> uid) { return {c, PS::PENG, uid, {}}; }
PairRecord util_pair::createZhiGang(int c, std::optional<std::int64_t> uid) { return {c, PS::ZHI_GANG, uid, {}}; }
PairRecord util_pair::createWanGang(int c, std::optional<std::int64_t> uid) { return {c, PS::WAN_GANG, uid, {}}; }
PairRecord util_pair::createAnGang(int c, std::optional<std::int64_t> uid) { return {c, PS::AN_GANG, uid, {}}; }
PairRecord util_pair::createJiang(int c) { return {c, PS::JIANG, std::nullopt, {}}; }
PairRecord util_pair::createShunZi(int c) { return {c, PS::SHUN_ZI, std::nullopt, {}}; }
PairRecord util_pair::createAnKeZi(int c) { return {c, PS::AN_KE_ZI, std::nullopt, {}}; }

StatusSet util_pair::addStatus(PairRecord& r, StatusSet code) {
  r.status = (r.status < 0 ? 0 : r.status) | (code < 0 ? 0 : code);
  refreshName(r);
  return r.status;
}

// Unlike containOperate this does not test for a negative status; create and addStatus turn one
// into 0 before it is stored.
bool util_pair::containStatus(const PairRecord& r, StatusSet code) { return code > 0 && (r.status & code) == code; }

std::pair<bool, StatusSet> util_pair::removeStatus(PairRecord& r, StatusSet code) {
  if (!containStatus(r, code)) return {false, r.status};
  r.status &= ~code;
  refreshName(r);
  return {true, r.status};
}

std::string util_pair::getStatusName(const PairRecord& r) {
  std::string text;
  for (const auto& entry : PAIR_STATUS_NAME) {
    if (!containStatus(r, entry.code)) continue;
    if (!text.empty()) text += '|';
    text += entry.name;
  }
  return text;
}

bool util_pair::isChowLeft(const PairRecord& r) { return containStatus(r, PS::LEFT_CHI); }
bool util_pair::isChowMiddle(const PairRecord& r) { return containStatus(r, PS::MIDDLE_CHI); }
bool util_pair::isChowRight(const PairRecord& r) { return containStatus(r, PS::RIGHT_CHI); }
bool util_pair::isPeng(const PairRecord& r) { return containStatus(r, PS::PENG); }
bool util_pair::isZhiGang(const PairRecord& r) { return containStatus(r, PS::ZHI_GANG); }
bool util_pair::isWanGang(const PairRecord& r) { return containStatus(r, PS::WAN_GANG); }
bool util_pair::isAnGang(const PairRecord& r) { return containStatus(r, PS::AN_GANG); }
bool util_pair::isJiang(const PairRecord& r) { return containStatus(r, PS::JIANG); }
bool util_pair::isShunZi(const PairRecord& r) { return containStatus(r, PS::SHUN_ZI); }
bool util_pair::isAnKeZi(const PairRecord& r) { return containStatus(r, PS::AN_KE_ZI); }
bool util_pair::isChi(const PairRecord& r) { return isChowLeft(r) || isChowMiddle(r) || isChowRight(r); }
bool util_pair::isGang(const PairRecord& r) { return isZhiGang(r) || isWanGang(r) || isAnGang(r); }
// Added and concealed kongs stay out: the one is completed and the other made whole with the
// player's own tiles.
bool util_pair::isShang(const PairRecord& r) { return isChi(r) || isPeng(r) || isZhiGang(r); }
bool util_pair::isShun(const PairRecord& r) { return isShunZi(r) || isChi(r); }
bool util_pair::isKe(const PairRecord& r) { return isAnKeZi(r) || isPeng(r) || isGang(r); }
bool util_pair::isAnKe(const PairRecord& r) { return isAnKeZi(r) || isAnGang(r); }

ZnCards util_pair::getAllCard(const PairRecord& r) {
  const int c = r.card;
  // Kongs must be tested before isKe, which is true for them too and would give three tiles
  // instead of four.
  if (isGang(r)) return containStatus(r, PS::HU) ? ZnCards{c, c, c} : ZnCards{c, c, c, c};
  if (isKe(r)) return {c, c, c};
  if (isShun(r)) {
    // Going through the middle tile handles the four run statuses alike and gives rising order:
    // RIGHT_CHI on 5 has middle 4 and yields 3, 4, 5.
    const int m = getMiddleCard(r);
    return {m - 1, m, m + 1};
  }
  if (isJiang(r)) return {c, c};
  print_zn("Error: util_pair get_all_card unknown status %d", r.status);
  return {};
}

// Serves table melds only; a pair, run or triplet held in the hand (JIANG, SHUN_ZI, AN_KE_ZI) is
// logged and gives nothing.
ZnCards util_pair::getAllSelfCard(const PairRecord& r) {
  const int c = r.card;
  if (isAnGang(r)) return {c, c, c, c};
  // An added kong counts the two tiles given for the pung and the one added later, hence three
  // here but one in getAllNeedRemoveCard.
  if (isWanGang(r) || isZhiGang(r)) return {c, c, c};
  if (isPeng(r)) return {c, c};
  if (isChowRight(r)) return {c - 2, c - 1};
  if (isChowMiddle(r)) return {c - 1, c + 1};
  if (isChowLeft(r)) return {c + 1, c + 2};
  print_zn("Error: util_pair get_all_self_card unknown status %d", r.status);
  return {};
}

ZnCards util_pair::getAllNeedRemoveCard(const PairRecord& r) {
  const int c = r.card;
  if (isAnGang(r)) return {c, c, c, c};
  if (isWanGang(r)) return {c};
  if (isZhiGang(r)) return {c, c, c};
  if (isPeng(r)) return {c, c};
  if (isChowRight(r)) return {c - 2, c - 1};
  if (isChowMiddle(r)) return {c - 1, c + 1};
  if (isChowLeft(r)) return {c + 1, c + 2};
  print_zn("Error: util_pair get_all_need_remove_card unknown status %d", r.status);
  return {};
}

// MIDDLE_CHI and SHUN_ZI already store the middle tile, and a set has just the one tile, so the
// card itself is right for them.
int util_pair::getMiddleCard(const PairRecord& r) {
  if (isChowLeft(r)) return r.card + 1;
  if (isChowRight(r)) return r.card - 1;
  return r.card;
}

std::optional<int> util_pair::getType(const PairRecord& r) { return util_card::getType(r.card); }
bool util_pair::isOrdinal(const PairRecord& r) { return util_card::isOrdinalCard(r.card); }
bool util_pair::isHonor(const PairRecord& r) { return util_card::isHonorCard(r.card); }
bool util_pair::isWind(const PairRecord& r) { return util_card::isWindCard(r.card); }
bool util_pair::isDragon(const PairRecord& r) { return util_card::isDragonCard(r.card); }

bool util_pair::containCard(const PairRecord& r, int id) {
  if (isShun(r)) {
    const int m = getMiddleCard(r);
    return id >= m - 1 && id <= m + 1;
  }
  return id == r.card;
}

// Shifts the face number to the middle of the run in the way getMiddleCard shifts the id. LEFT_CHI
// on 12 has face 3, so its middle is 4 and it holds faces 3 to 5.
bool util_pair::containOrdinalNum(const PairRecord& r, int num) {
  if (!isOrdinal(r)) return false;
  const int n = util_card::getNum(r.card);
  if (isShun(r)) {
    const int m = n + (isChowLeft(r) ? 1 : isChowRight(r) ? -1 : 0);
    return num >= m - 1 && num <= m + 1;
  }
  return num == n;
}

// A run touches a terminal only as 1-2-3 or 7-8-9. Each position tests both: RIGHT_CHI needs face
// 3 or 9, a middle tile 2 or 8, LEFT_CHI 1 or 7.
bool util_pair::containTerminal(const PairRecord& r) {
  if (!isOrdinal(r)) return false;
  const int n = util_card::getNum(r.card);
  if (isChowRight(r)) return n - 2 == 1 || n == 9;
  if (isChowMiddle(r) || isShunZi(r)) return n - 1 == 1 || n + 1 == 9;
  if (isChowLeft(r)) return n == 1 || n + 2 == 9;
  return n == 1 || n == 9;
}

// A green card is not enough for a run: LEFT_CHI on 12 covers 12 to 14, and 14 is not green. So
// each position accepts just the card that makes 11 to 13, while sets pass on their tile alone.
bool util_pair::isGreen(const PairRecord& r) {
  if (!util_card::isGreenCard(r.card)) return false;
  // The one green run is bamboo two-three-four.
  if (isChowRight(r)) return r.card == 13;
  if (isChowMiddle(r) || isShunZi(r)) return r.card == 12;
  if (isChowLeft(r)) return r.card == 11;
  return true;
}

// The bound applies to the highest tile. For the run 2-3-4 the card is face 2, 3 or 4 by position,
// hence the limits 3, 4 and 5; RIGHT_CHI already stores the highest tile and shares the last line
// with sets.
bool util_pair::isLowerFour(const PairRecord& r) {
  if (!isOrdinal(r)) return false;
  const int n = util_card::getNum(r.card);
  if (isChowMiddle(r) || isShunZi(r)) return n < 4;
  if (isChowLeft(r)) return n < 3;
  return n < 5;
}

// Mirror of isLowerFour, bounding the lowest tile: the run 6-7-8 passes with face 8, 7 or 6.
// LEFT_CHI stores its lowest tile and shares the last line with sets.
bool util_pair::isUpperFour(const PairRecord& r) {
  if (!isOrdinal(r)) return false;
  const int n = util_card::getNum(r.card);
  if (isChowRight(r)) return n > 7;
  if (isChowMiddle(r) || isShunZi(r)) return n > 6;
  return n > 5;
}

bool util_pair::isLower(const PairRecord& r) {
  if (!isOrdinal(r)) return false;
  const int n = util_card::getNum(r.card);
  if (isChowMiddle(r) || isShunZi(r)) return n == 2;
  if (isChowLeft(r)) return n == 1;
  // RIGHT_CHI lands here as well: its card is at least face 3 in a real run, so only 1-2-3 passes.
  return n <= 3;
}

// Each run position needs its own test here. With the range for sets, LEFT_CHI on face 5 would
// pass although its run 5-6-7 reaches face 7.
bool util_pair::isMiddle(const PairRecord& r) {
  if (!isOrdinal(r)) return false;
  const int n = util_card::getNum(r.card);
  if (isChowRight(r)) return n == 6;
  if (isChowMiddle(r) || isShunZi(r)) return n == 5;
  if (isChowLeft(r)) return n == 4;
  return n >= 4 && n <= 6;
}

bool util_pair::isUpper(const PairRecord& r) {
  if (!isOrdinal(r)) return false;
  const int n = util_card::getNum(r.card);
  if (isChowRight(r)) return n == 9;
  if (isChowMiddle(r) || isShunZi(r)) return n == 8;
  // LEFT_CHI lands here as well: its card is at most face 7 in a real run, so only 7-8-9 passes.
  return n >= 7;
}

std::optional<bool> util_pair::isReversible(const PairRecord&) { return std::nullopt; }

// Two failures look different to the caller: no list or an empty one gives nullopt, while a
// missing tile gives an empty vector and leaves the list whole. A status that getAllNeedRemoveCard
// does not know also ends in an empty vector.
std::optional<std::vector<int>> util_pair::removeAllNeedRemoveCardFromCardList(const PairRecord& r,
                                                                               std::vector<int>* list) {
  if (!list || list->empty()) return std::nullopt;
  // Kept in a named variable because view() is deleted for temporaries and the span must stay
  // valid during the removal.
  const ZnCards need = getAllNeedRemoveCard(r);
  return util_card::removeCardListFromHand(*list, need.view());
}

}  // namespace mj::zn
