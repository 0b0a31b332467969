// GuoBiao patterns 1 to 46.
#include "app/configs/CardIdConfig.h"
#include "app/configs/PointIdConfig.h"
#include "app/models/seat/mjGuoBiao/logic/point/GuoBiaoPointHelpers.h"
#include "app/models/seat/mjGuoBiao/logic/point/GuoBiaoPoints.h"

namespace mj::guobiao_point {
namespace {

using namespace PointIdConfig;
using tile::numOf;
using tile::typeOf;

// Seven pairs whose tiles climb by one in one suit from a given start.
bool climbingPairs(const MjData& d, bool honours, int maxStart) {
  const auto melds = d.getAllPairData();
  if (melds.size() != 7) return false;
  const int first = melds[0].getCardId();
  if (honours ? !tile::isHonor(first) || numOf(first) != 1 : !tile::isOrdinal(first) || numOf(first) > maxStart) return false;
  for (std::size_t i = 1; i < melds.size(); ++i) {
    const int prev = melds[i - 1].getCardId();
    const int id = melds[i].getCardId();
    if (typeOf(id) != typeOf(prev) || numOf(id) != numOf(prev) + 1) return false;
  }
  return true;
}

bool sevenPairsHold(const MjData& d, std::initializer_list<int> ids) {
  const auto melds = d.getAllPairData();
  if (melds.size() != 7) return false;
  for (int want : ids) {
    bool found = false;
    for (const PairData& p : melds) found = found || p.getCardId() == want;
    if (!found) return false;
  }
  return true;
}

struct SpecialSevenPairs {
  static bool isMatch(const MjData& d) { return climbingPairs(d, true, 1); }
};
struct BigFourWinds {
  static bool isMatch(const MjData& d) {
    const auto ke = d.getAllKeCardData();
    return ke.size() == 4 && countIf(ke, tile::isWind) == 4;
  }
};
struct BigThreeDragons {
  static bool isMatch(const MjData& d) {
    const auto ke = d.getAllKeCardData();
    return ke.size() >= 3 && countIf(ke, tile::isDragon) == 3;
  }
};
struct AllGreen {
  static bool isMatch(const MjData& d) {
    return d.getAllPairData().size() == 5 && allMelds(d, [](const PairData& p) { return p.isGreen(); });
  }
};
// Nine gates: the concealed 1112345678999 of one suit waiting on any tile of that suit. The
// thirteen tiles beside the win tile must be exactly that shape; a hand that only fits within
// the allowance (such as 1123455678999 winning on a claimed 5) is not nine gates.
struct NineGate {
  static bool isMatch(const MjData& d) {
    const int win = d.getWinCardData();
    if (!tile::isOrdinal(win) || !d.getShangPairDataArr().empty()) return false;
    const int held = d.getHandCardCount();
    if (held != 13 && held != 14) return false;
    TileCounts rest = d.getHandCardDataArr();
    if (held == 14) {
      if (rest[win] == 0) return false;
      --rest[win];
    }
    const int suit = typeOf(win);
    static constexpr int kShape[9] = {3, 1, 1, 1, 1, 1, 1, 1, 3};
    for (int id = 1; id <= kMaxTileId; ++id) {
      const int want = typeOf(id) == suit ? kShape[numOf(id) - 1] : 0;
      if (rest[id] != want) return false;
    }
    return true;
  }
};
struct FourGangs {
  static bool isMatch(const MjData& d) { return d.getAllGangCardData().size() == 4; }
};
struct SevenShiftedPairs {
  static bool isMatch(const MjData& d) { return climbingPairs(d, false, 3); }
};
struct ThirteenOrphans {
  static bool isMatch(const MjData& d) { return d.getIsThirteenOrphans(); }
};
struct TianHu {
  static bool isMatch(const MjData& d) { return d.getIsTianHu(); }
};
struct DiHu {
  static bool isMatch(const MjData& d) { return d.getIsDiHu(); }
};
struct RenHu {
  static bool isMatch(const MjData& d) { return d.getIsRenHu(); }
};
struct AllTerminals {
  static bool isMatch(const MjData& d) {
    const auto ke = d.getAllKeCardData();
    return ke.size() == 4 && tile::isTerminal(d.getJiangCardData()) && countIf(ke, tile::isTerminal) == 4;
  }
};
struct LittleFourWinds {
  static bool isMatch(const MjData& d) {
    const auto ke = d.getAllKeCardData();
    return ke.size() >= 3 && countIf(ke, tile::isWind) == 3 && tile::isWind(d.getJiangCardData());
  }
};
struct LittleThreeDragons {
  static bool isMatch(const MjData& d) {
    const auto ke = d.getAllKeCardData();
    return ke.size() >= 2 && countIf(ke, tile::isDragon) == 2 && tile::isDragon(d.getJiangCardData());
  }
};
struct AllHonors {
  static bool isMatch(const MjData& d) {
    return d.getAllPairData().size() == 5 && allMelds(d, [](const PairData& p) { return tile::isHonor(p.getCardId()); });
  }
};
struct FourAnKe {
  static bool isMatch(const MjData& d) { return d.getAllAnKeCardData().size() == 4; }
};
struct PureTerminalChows {
  static bool isMatch(const MjData& d) {
    const auto chows = d.getAllShunziCardData();
    const int pair = d.getJiangCardData();
    if (chows.size() != 4 || !tile::isOrdinal(pair) || numOf(pair) != 5) return false;
    const int suit = typeOf(pair);
    int twos = 0, eights = 0;
    for (auto id : chows) {
      if (typeOf(id) != suit) continue;
      twos += numOf(id) == 2;
      eights += numOf(id) == 8;
    }
    return twos == 2 && eights == 2;
  }
};
struct QuadrupleChow {
  static bool isMatch(const MjData& d) {
    const auto chows = d.getAllShunziCardData();
    return chows.size() == 4 && chows[0] == chows[1] && chows[1] == chows[2] && chows[2] == chows[3];
  }
};
struct FourPureShiftedKes {
  static bool isMatch(const MjData& d) {
    const auto ke = d.getAllKeCardData();
    if (ke.size() != 4 || !tile::isOrdinal(ke[0])) return false;
    for (std::size_t i = 1; i < 4; ++i)
      if (typeOf(ke[i]) != typeOf(ke[0]) || numOf(ke[i]) != numOf(ke[i - 1]) + 1) return false;
    return true;
  }
};
struct ThreeDragonsSevenPairs {
  static bool isMatch(const MjData& d) {
    return sevenPairsHold(d, {CardIdConfig::ZI_ZHONG, CardIdConfig::ZI_FA, CardIdConfig::ZI_BAI});
  }
};
struct FourWindsSevenPairs {
  static bool isMatch(const MjData& d) {
    return sevenPairsHold(d, {CardIdConfig::ZI_DONG, CardIdConfig::ZI_NAN, CardIdConfig::ZI_XI, CardIdConfig::ZI_BEI});
  }
};
struct FourPureShiftedChows {
  static bool isMatch(const MjData& d) {
    const auto chows = d.getAllShunziCardData();
    if (chows.size() != 4) return false;
    for (auto id : chows)
      if (typeOf(id) != typeOf(chows[0])) return false;
    for (int step : {1, 2}) {
      bool ok = true;
      for (std::size_t i = 1; i < 4; ++i) ok = ok && numOf(chows[i]) == numOf(chows[i - 1]) + step;
      if (ok) return true;
    }
    return false;
  }
};
struct ThreeGangs {
  static bool isMatch(const MjData& d) { return d.getAllGangCardData().size() == 3; }
};
struct AllTerminalAndHonors {
  static bool isMatch(const MjData& d) {
    if (d.getAllKeCardData().size() != 4) return false;
    bool terminal = false, honour = false;
    for (const PairData& p : d.getAllPairData()) {
      if (!p.containTerminal() && !p.containHonor()) return false;
      terminal = terminal || p.containTerminal();
      honour = honour || p.containHonor();
    }
    return terminal && honour;
  }
};
struct TianTing {
  static bool isMatch(const MjData& d) { return d.getIsTianTing(); }
};
struct FourHonorsKes {
  static bool isMatch(const MjData& d) {
    const auto ke = d.getAllKeCardData();
    return ke.size() == 4 && countIf(ke, tile::isHonor) == 4;
  }
};
struct ThreeWinds {
  static bool isMatch(const MjData& d) {
    const auto ke = d.getAllKeCardData();
    return ke.size() >= 3 && countIf(ke, tile::isWind) == 3;
  }
};
struct PureTripleChow {
  static bool isMatch(const MjData& d) {
    const auto chows = d.getAllShunziCardData();
    return chows.size() >= 3 && mostRepeats(chows) >= 3;
  }
};
struct SevenPairs {
  static bool isMatch(const MjData& d) { return d.getAllPairData().size() == 7; }
};
struct GreaterHonorsAndKnittedCard {
  static bool isMatch(const MjData& d) { return d.getIsQXBK(); }
};
struct AllEvenKes {
  static bool isMatch(const MjData& d) {
    const auto ke = d.getAllKeCardData();
    auto even = [](int id) { return tile::isOrdinal(id) && numOf(id) % 2 == 0; };
    return ke.size() == 4 && even(d.getJiangCardData()) && countIf(ke, even) == 4;
  }
};
struct FullFlush {
  static bool isMatch(const MjData& d) {
    const auto melds = d.getAllPairData();
    if (melds.empty() || tile::isHonor(melds[0].getCardId())) return false;
    const int suit = typeOf(melds[0].getCardId());
    for (const PairData& p : melds)
      if (typeOf(p.getCardId()) != suit) return false;
    return true;
  }
};
struct PureShiftedKes {
  static bool isMatch(const MjData& d) {
    const auto ke = d.getAllKeCardData();
    if (ke.size() < 3) return false;
    const SuitNumberMasks& s = d.getKeNumbers();
    for (int suit = 1; suit <= 3; ++suit)
      for (int n = 1; n <= 7; ++n)
        if (has(s, suit, n) && has(s, suit, n + 1) && has(s, suit, n + 2)) return true;
    return false;
  }
};
struct UpperCards {
  static bool isMatch(const MjData& d) { return allMelds(d, [](const PairData& p) { return p.isUpper(); }); }
};
struct MiddleCards {
  static bool isMatch(const MjData& d) { return allMelds(d, [](const PairData& p) { return p.isMiddle(); }); }
};
struct LowerCards {
  static bool isMatch(const MjData& d) { return allMelds(d, [](const PairData& p) { return p.isLower(); }); }
};
struct PureStraight {
  static bool isMatch(const MjData& d) {
    const auto chows = d.getAllShunziCardData();
    if (chows.size() < 3) return false;
    const SuitNumberMasks& s = d.getShunziNumbers();
    for (int suit = 1; suit <= 3; ++suit)
      if (has(s, suit, 2) && has(s, suit, 5) && has(s, suit, 8)) return true;
    return false;
  }
};
struct ThreeSuitedTerminalChows {
  static bool isMatch(const MjData& d) {
    const auto chows = d.getAllShunziCardData();
    const int pair = d.getJiangCardData();
    if (chows.size() != 4 || !tile::isOrdinal(pair) || numOf(pair) != 5) return false;
    for (std::size_t i = 0; i < chows.size(); ++i) {
      const int id = chows[i];
      if (typeOf(id) == typeOf(pair)) return false;
      if (numOf(id) != 2 && numOf(id) != 8) return false;
      bool seenSame = false, seenLow = false;
      for (std::size_t k = 0; k < i; ++k) {
        seenSame = seenSame || chows[k] == id;
        seenLow = seenLow || chows[k] == id - 6;
      }
      if (seenSame) return false;
      if (numOf(id) == 8 && !seenLow) return false;
    }
    return true;
  }
};
struct PureShiftedChows {
  static bool isMatch(const MjData& d) {
    const auto chows = d.getAllShunziCardData();
    if (chows.size() < 3) return false;
    const SuitNumberMasks& s = d.getShunziNumbers();
    for (int suit = 1; suit <= 3; ++suit)
      for (int step : {1, 2})
        for (int n = 2; n + 2 * step <= 8; ++n)
          if (has(s, suit, n) && has(s, suit, n + step) && has(s, suit, n + 2 * step)) return true;
    return false;
  }
};
struct AllFives {
  static bool isMatch(const MjData& d) {
    return d.getAllPairData().size() == 5 && allMelds(d, [](const PairData& p) { return p.containOrdinalNum(5); });
  }
};
struct TripleKe {
  static bool isMatch(const MjData& d) {
    const auto ke = d.getAllKeCardData();
    if (ke.size() < 3) return false;
    const SuitNumberMasks& s = d.getKeNumbers();
    for (int n = 1; n <= 9; ++n)
      if (has(s, 1, n) && has(s, 2, n) && has(s, 3, n)) return true;
    return false;
  }
};
struct ThreeAnKes {
  static bool isMatch(const MjData& d) { return d.getAllAnKeCardData().size() == 3; }
};
struct LesserHonorsAndKnittedCard {
  static bool isMatch(const MjData& d) { return d.getIsQBK(); }
};
struct KnittedStraight {
  static bool isMatch(const MjData& d) { return d.getKnittedStraight() != nullptr; }
};
struct UpperFour {
  static bool isMatch(const MjData& d) { return allMelds(d, [](const PairData& p) { return p.isUpperFour(); }); }
};
struct LowerFour {
  static bool isMatch(const MjData& d) { return allMelds(d, [](const PairData& p) { return p.isLowerFour(); }); }
};

// The half's catalogue: (pattern id, class), in id order. The class name is the catalogue's
// name of the pattern; the scoring loop and the single lookups both read this one list.
#define MJ_GUOBIAO_MAJOR_PATTERNS(X) \
  X(SPECIAL_SEVEN_PAIRS, SpecialSevenPairs) \
  X(BIG_FOUR_WINDS, BigFourWinds) \
  X(BIG_THREE_DRAGONS, BigThreeDragons) \
  X(ALL_GREEN, AllGreen) \
  X(NINE_GATE, NineGate) \
  X(FOUR_GANGS, FourGangs) \
  X(SEVEN_SHIFTED_PAIRS, SevenShiftedPairs) \
  X(THIRTEEN_ORPHANS, ThirteenOrphans) \
  X(TIAN_HU, TianHu) \
  X(DI_HU, DiHu) \
  X(REN_HU, RenHu) \
  X(ALL_TERMINALS, AllTerminals) \
  X(LITTLE_FOUR_WINDS, LittleFourWinds) \
  X(LITTLE_THREE_DRAGONS, LittleThreeDragons) \
  X(ALL_HONORS, AllHonors) \
  X(FOUR_ANKES, FourAnKe) \
  X(PURE_TERMINAL_CHOWS, PureTerminalChows) \
  X(QUADRUPLE_CHOW, QuadrupleChow) \
  X(FOUR_PURE_SHIFTED_KES, FourPureShiftedKes) \
  X(THREE_DRAGONS_SEVEN_PAIRS, ThreeDragonsSevenPairs) \
  X(FOUR_WINDS_SEVEN_PAIRS, FourWindsSevenPairs) \
  X(FOUR_PURE_SHIFTED_CHOWS, FourPureShiftedChows) \
  X(THREE_GANGS, ThreeGangs) \
  X(ALL_TERMINAL_AND_HONORS, AllTerminalAndHonors) \
  X(TIAN_TING, TianTing) \
  X(FOUR_HONORS_KES, FourHonorsKes) \
  X(THREE_WINDS, ThreeWinds) \
  X(PURE_TRIPLE_CHOW, PureTripleChow) \
  X(SEVEN_PAIRS, SevenPairs) \
  X(GREATER_HONORS_AND_KNITTED_CARD, GreaterHonorsAndKnittedCard) \
  X(ALL_EVEN_KES, AllEvenKes) \
  X(FULL_FLUSH, FullFlush) \
  X(PURE_SHIFTED_KES, PureShiftedKes) \
  X(UPPER_CARDS, UpperCards) \
  X(MIDDLE_CARDS, MiddleCards) \
  X(LOWER_CARDS, LowerCards) \
  X(PURE_STRAIGHT, PureStraight) \
  X(THREE_SUITED_TERMINAL_CHOWS, ThreeSuitedTerminalChows) \
  X(PURE_SHIFTED_CHOWS, PureShiftedChows) \
  X(ALL_FIVES, AllFives) \
  X(TRIPLE_KE, TripleKe) \
  X(THREE_ANKES, ThreeAnKes) \
  X(LESSER_HONORS_AND_KNITTED_CARD, LesserHonorsAndKnittedCard) \
  X(KNITTED_STRAIGHT, KnittedStraight) \
  X(UPPER_FOUR, UpperFour) \
  X(LOWER_FOUR, LowerFour)

}  // namespace

MJ_GUOBIAO_DEFINE_HALF(Major, MJ_GUOBIAO_MAJOR_PATTERNS)

#undef MJ_GUOBIAO_MAJOR_PATTERNS

}  // namespace mj::guobiao_point
