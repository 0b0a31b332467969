// GuoBiao patterns 1 to 46.
#include <algorithm>

#include "app/configs/CardIdConfig.h"
#include "app/configs/PointIdConfig.h"
#include "app/models/seat/mjGuoBiao/logic/point/GuoBiaoPointHelpers.h"
#include "app/models/seat/mjGuoBiao/logic/point/GuoBiaoPoints.h"

namespace mj::guobiao_point {
namespace {

using namespace PointIdConfig;
using tile::numOf;
using tile::typeOf;

// Some seven ids in a row in the set: the runs of two, four and then seven set bits, each
// found from the one before.
constexpr bool sevenInARow(std::uint64_t set) {
  const std::uint64_t two = set & (set >> 1);
  const std::uint64_t four = two & (two >> 2);
  return (four & (four >> 3)) != 0;
}

// Seven pairs whose tiles climb by one in one suit from a given start. Such tiles are seven ids
// in a row, which turns away almost every frame of seven melds before its melds are read.
bool climbingPairs(const FrameFacts& f, bool honours, int maxStart) {
  const MjData& d = f.d;
  const auto melds = d.getAllPairData();
  if (melds.size() != 7 || !sevenInARow(f.sevenMeldTiles)) return false;
  const int first = melds[0].getCardId();
  if (honours ? !tile::isHonor(first) || numOf(first) != 1 : !tile::isOrdinal(first) || numOf(first) > maxStart) return false;
  for (std::size_t i = 1; i < melds.size(); ++i) {
    const int prev = melds[i - 1].getCardId();
    const int id = melds[i].getCardId();
    if (typeOf(id) != typeOf(prev) || numOf(id) != numOf(prev) + 1) return false;
  }
  return true;
}

// The ids as a set; every id given is a tile id (below 64).
constexpr std::uint64_t idSet(std::initializer_list<int> ids) {
  std::uint64_t set = 0;
  for (int id : ids) set |= std::uint64_t{1} << id;
  return set;
}

// Seven pairs holding a pair of each wanted tile, read from the seven melds' tiles gathered once.
bool sevenPairsHold(const FrameFacts& f, std::uint64_t wanted) {
  return f.melds == 7 && (f.sevenMeldTiles & wanted) == wanted;
}

using namespace meld_fact;

// The seven-pairs patterns ask the meld count first, so that other frames skip the walk.
struct SpecialSevenPairs {
  static bool test(const FrameFacts& f) { return f.melds == 7 && climbingPairs(f, true, 1); }
};
struct BigFourWinds {
  static bool test(const FrameFacts& f) { return (f.kes == 4) & (f.kesOf(ke_class::kWind) == 4); }
};
struct BigThreeDragons {
  static bool test(const FrameFacts& f) { return (f.kes >= 3) & (f.kesOf(ke_class::kDragon) == 3); }
};
struct AllGreen {
  static bool test(const FrameFacts& f) { return (f.melds == 5) & f.everyMeld(kGreen); }
};
// Nine gates: the concealed 1112345678999 of one suit waiting on any tile of that suit. The
// thirteen tiles beside the win tile must be exactly that shape; a hand that only fits within
// the allowance (such as 1123455678999 winning on a claimed 5) is not nine gates.
struct NineGate {
  static bool test(const FrameFacts& f) {
    const MjData& d = f.d;
    const int win = d.getWinCardData();
    if (!tile::isOrdinal(win) | !d.getShangPairDataArr().empty()) return false;
    // Three of the suit's 1 and of its 9 at least, as the shape holds, turn away almost every
    // other hand before the whole shape is compared.
    const TileCounts& hand = d.getHandCardDataArr();
    const int one = tile::idOf(typeOf(win), 1);
    if (hand[static_cast<std::size_t>(one)] < 3 || hand[static_cast<std::size_t>(one + 8)] < 3) return false;
    const int held = d.getHandCardCount();
    if (held != 13 && held != 14) return false;
    TileCounts rest = d.getHandCardDataArr();
    if (held == 14) {
      if (rest[win] == 0) return false;
      --rest[win];
    }
    // The whole shape of each suit, compared as one list of counts.
    static constexpr auto kShapes = [] {
      constexpr int kShape[9] = {3, 1, 1, 1, 1, 1, 1, 1, 3};
      std::array<TileCounts, 4> shapes{};
      for (int suit = 1; suit <= 3; ++suit)
        for (int id = 1; id <= kMaxTileId; ++id)
          if (typeOf(id) == suit) shapes[static_cast<std::size_t>(suit)][static_cast<std::size_t>(id)] = static_cast<std::uint8_t>(kShape[numOf(id) - 1]);
      return shapes;
    }();
    const TileCounts& want = kShapes[static_cast<std::size_t>(typeOf(win))];
    return std::equal(rest.begin() + 1, rest.end(), want.begin() + 1);
  }
};
struct FourGangs {
  static bool test(const FrameFacts& f) { return f.gangs == 4; }
};
struct SevenShiftedPairs {
  static bool test(const FrameFacts& f) { return f.melds == 7 && climbingPairs(f, false, 3); }
};
struct ThirteenOrphans {
  static constexpr bool of(std::uint32_t win) { return keyed::winHas<offsetof(WinFacts, isThirteenOrphans)>(win); }
  static bool test(const FrameFacts& f) { return of(keyed::winKey(f)); }
};
struct TianHu {
  static constexpr bool of(std::uint32_t win) { return keyed::winHas<offsetof(WinFacts, isTianHu)>(win); }
  static bool test(const FrameFacts& f) { return of(keyed::winKey(f)); }
};
struct DiHu {
  static constexpr bool of(std::uint32_t win) { return keyed::winHas<offsetof(WinFacts, isDiHu)>(win); }
  static bool test(const FrameFacts& f) { return of(keyed::winKey(f)); }
};
struct RenHu {
  static constexpr bool of(std::uint32_t win) { return keyed::winHas<offsetof(WinFacts, isRenHu)>(win); }
  static bool test(const FrameFacts& f) { return of(keyed::winKey(f)); }
};
struct AllTerminals {
  static bool test(const FrameFacts& f) {
    return (f.kes == 4) & tile::isTerminal(f.jiang) & (f.kesOf(ke_class::kTerminal) == 4);
  }
};
struct LittleFourWinds {
  static bool test(const FrameFacts& f) {
    return (f.kes >= 3) & (f.kesOf(ke_class::kWind) == 3) & tile::isWind(f.jiang);
  }
};
struct LittleThreeDragons {
  static bool test(const FrameFacts& f) {
    return (f.kes >= 2) & (f.kesOf(ke_class::kDragon) == 2) & tile::isDragon(f.jiang);
  }
};
struct AllHonors {
  static bool test(const FrameFacts& f) { return (f.melds == 5) & f.everyMeld(kHonour); }
};
struct FourAnKe {
  static bool test(const FrameFacts& f) { return f.anKes == 4; }
};
struct PureTerminalChows {
  static bool test(const FrameFacts& f) {
    const int pair = f.jiang;
    if (f.chows != 4 || !tile::isOrdinal(pair) || numOf(pair) != 5) return false;
    const int suit = typeOf(pair);
    int twos = 0, eights = 0;
    for (auto id : f.d.getAllShunziCardData()) {
      if (typeOf(id) != suit) continue;
      twos += numOf(id) == 2;
      eights += numOf(id) == 8;
    }
    return twos == 2 && eights == 2;
  }
};
struct QuadrupleChow {
  static bool test(const FrameFacts& f) {
    if (f.chows != 4) return false;
    const auto chows = f.d.getAllShunziCardData();
    return chows[0] == chows[1] && chows[1] == chows[2] && chows[2] == chows[3];
  }
};
struct FourPureShiftedKes {
  static bool test(const FrameFacts& f) {
    if (f.kes != 4) return false;
    const auto ke = f.d.getAllKeCardData();
    if (!tile::isOrdinal(ke[0])) return false;
    for (std::size_t i = 1; i < 4; ++i)
      if (typeOf(ke[i]) != typeOf(ke[0]) || numOf(ke[i]) != numOf(ke[i - 1]) + 1) return false;
    return true;
  }
};
struct ThreeDragonsSevenPairs {
  static bool test(const FrameFacts& f) {
    return f.melds == 7 && sevenPairsHold(f, idSet({CardIdConfig::ZI_ZHONG, CardIdConfig::ZI_FA, CardIdConfig::ZI_BAI}));
  }
};
struct FourWindsSevenPairs {
  static bool test(const FrameFacts& f) {
    return f.melds == 7 && sevenPairsHold(f, idSet({CardIdConfig::ZI_DONG, CardIdConfig::ZI_NAN, CardIdConfig::ZI_XI, CardIdConfig::ZI_BEI}));
  }
};
struct FourPureShiftedChows {
  static bool test(const FrameFacts& f) {
    if (f.chows != 4) return false;
    const auto chows = f.d.getAllShunziCardData();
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
  static bool test(const FrameFacts& f) { return f.gangs == 3; }
};
struct AllTerminalAndHonors {
  static bool test(const FrameFacts& f) {
    return (f.kes == 4) & f.everyMeld(kOutside) & ((f.some & kTerminal) != 0) & ((f.some & kHonour) != 0);
  }
};
struct TianTing {
  static constexpr bool of(std::uint32_t win) { return keyed::winHas<offsetof(WinFacts, isTianTing)>(win); }
  static bool test(const FrameFacts& f) { return of(keyed::winKey(f)); }
};
struct FourHonorsKes {
  static bool test(const FrameFacts& f) { return (f.kes == 4) & (f.kesOf(ke_class::kHonour) == 4); }
};
struct ThreeWinds {
  static bool test(const FrameFacts& f) { return (f.kes >= 3) & (f.kesOf(ke_class::kWind) == 3); }
};
struct PureTripleChow {
  // Three equal sequences leave at most chows - 2 places in the suit masks (which hold the
  // suited ones only, so they never count more places than there are), which turns away
  // almost every frame before the sequences are compared.
  static bool test(const FrameFacts& f) {
    return f.chows >= 3 && placesHeld(f.chowNums) <= f.chows - 2 && mostRepeats(f.d.getAllShunziCardData()) >= 3;
  }
};
struct SevenPairs {
  static bool test(const FrameFacts& f) { return f.melds == 7; }
};
struct GreaterHonorsAndKnittedCard {
  static constexpr bool of(std::uint32_t win) { return keyed::winHas<offsetof(WinFacts, isQXBK)>(win); }
  static bool test(const FrameFacts& f) { return of(keyed::winKey(f)); }
};
struct AllEvenKes {
  static bool test(const FrameFacts& f) {
    const bool evenPair = tile::isOrdinal(f.jiang) & (numOf(f.jiang) % 2 == 0);
    return (f.kes == 4) & evenPair & (f.kesOf(ke_class::kEven) == 4);
  }
};
// The melds' representative tiles of one type only, and that type not the honours' (the
// honour type holds exactly the honour tiles, so the first meld is then no honour either).
struct FullFlush {
  static bool test(const FrameFacts& f) {
    const unsigned types = f.types();
    return (f.melds != 0) & (types != 1u << CardIdConfig::kZiType) & ((types & (types - 1)) == 0);
  }
};
struct PureShiftedKes {
  static bool test(const FrameFacts& f) { return f.kes >= 3 && runInOneSuit(f.keLanes, 1, 1, 7); }
};
struct UpperCards {
  static constexpr bool of(std::uint32_t every) { return keyed::everyMeldHas<kUpper>(every); }
  static bool test(const FrameFacts& f) { return of(keyed::everyKey(f)); }
};
struct MiddleCards {
  static constexpr bool of(std::uint32_t every) { return keyed::everyMeldHas<kMiddle>(every); }
  static bool test(const FrameFacts& f) { return of(keyed::everyKey(f)); }
};
struct LowerCards {
  static constexpr bool of(std::uint32_t every) { return keyed::everyMeldHas<kLower>(every); }
  static bool test(const FrameFacts& f) { return of(keyed::everyKey(f)); }
};
struct PureStraight {
  static bool test(const FrameFacts& f) { return f.chows >= 3 && runInOneSuit(f.chowLanes, 3, 2, 2); }
};
struct ThreeSuitedTerminalChows {
  static bool test(const FrameFacts& f) {
    const int pair = f.jiang;
    if (f.chows != 4 || !tile::isOrdinal(pair) || numOf(pair) != 5) return false;
    const auto chows = f.d.getAllShunziCardData();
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
  static bool test(const FrameFacts& f) {
    return f.chows >= 3 && (runInOneSuit(f.chowLanes, 1, 2, 6) || runInOneSuit(f.chowLanes, 2, 2, 4));
  }
};
struct AllFives {
  static bool test(const FrameFacts& f) { return (f.melds == 5) & f.everyMeld(kFive); }
};
struct TripleKe {
  static bool test(const FrameFacts& f) { return f.kes >= 3 && inThreeSuits(f.keLanes, 1, 9); }
};
struct ThreeAnKes {
  static bool test(const FrameFacts& f) { return f.anKes == 3; }
};
struct LesserHonorsAndKnittedCard {
  static constexpr bool of(std::uint32_t win) { return keyed::winHas<offsetof(WinFacts, isQBK)>(win); }
  static bool test(const FrameFacts& f) { return of(keyed::winKey(f)); }
};
struct KnittedStraight {
  static bool test(const FrameFacts& f) { return f.d.getKnittedStraight() != nullptr; }
};
struct UpperFour {
  static constexpr bool of(std::uint32_t every) { return keyed::everyMeldHas<kUpperFour>(every); }
  static bool test(const FrameFacts& f) { return of(keyed::everyKey(f)); }
};
struct LowerFour {
  static constexpr bool of(std::uint32_t every) { return keyed::everyMeldHas<kLowerFour>(every); }
  static bool test(const FrameFacts& f) { return of(keyed::everyKey(f)); }
};

// The half's catalogue: (pattern id, class, gate), in id order. The class name is the
// catalogue's name of the pattern; the scoring loop and the single lookups both read this one
// list. The gate (gate:: in GuoBiaoPointHelpers.h) is a count the test itself requires.
#define MJ_GUOBIAO_MAJOR_PATTERNS(X) \
  X(SPECIAL_SEVEN_PAIRS, SpecialSevenPairs, kSevenPairs) \
  X(BIG_FOUR_WINDS, BigFourWinds, kThreeKes) \
  X(BIG_THREE_DRAGONS, BigThreeDragons, kThreeKes) \
  X(ALL_GREEN, AllGreen, kAny) \
  X(NINE_GATE, NineGate, kAny) \
  X(FOUR_GANGS, FourGangs, kThreeKes) \
  X(SEVEN_SHIFTED_PAIRS, SevenShiftedPairs, kSevenPairs) \
  X(THIRTEEN_ORPHANS, ThirteenOrphans, kWinFacts) \
  X(TIAN_HU, TianHu, kWinFacts) \
  X(DI_HU, DiHu, kWinFacts) \
  X(REN_HU, RenHu, kWinFacts) \
  X(ALL_TERMINALS, AllTerminals, kThreeKes) \
  X(LITTLE_FOUR_WINDS, LittleFourWinds, kThreeKes) \
  X(LITTLE_THREE_DRAGONS, LittleThreeDragons, kTwoKes) \
  X(ALL_HONORS, AllHonors, kAny) \
  X(FOUR_ANKES, FourAnKe, kThreeKes) \
  X(PURE_TERMINAL_CHOWS, PureTerminalChows, kThreeChows) \
  X(QUADRUPLE_CHOW, QuadrupleChow, kThreeChows) \
  X(FOUR_PURE_SHIFTED_KES, FourPureShiftedKes, kThreeKes) \
  X(THREE_DRAGONS_SEVEN_PAIRS, ThreeDragonsSevenPairs, kSevenPairs) \
  X(FOUR_WINDS_SEVEN_PAIRS, FourWindsSevenPairs, kSevenPairs) \
  X(FOUR_PURE_SHIFTED_CHOWS, FourPureShiftedChows, kThreeChows) \
  X(THREE_GANGS, ThreeGangs, kThreeKes) \
  X(ALL_TERMINAL_AND_HONORS, AllTerminalAndHonors, kThreeKes) \
  X(TIAN_TING, TianTing, kWinFacts) \
  X(FOUR_HONORS_KES, FourHonorsKes, kThreeKes) \
  X(THREE_WINDS, ThreeWinds, kThreeKes) \
  X(PURE_TRIPLE_CHOW, PureTripleChow, kThreeChows) \
  X(SEVEN_PAIRS, SevenPairs, kSevenPairs) \
  X(GREATER_HONORS_AND_KNITTED_CARD, GreaterHonorsAndKnittedCard, kWinFacts) \
  X(ALL_EVEN_KES, AllEvenKes, kThreeKes) \
  X(FULL_FLUSH, FullFlush, kAny) \
  X(PURE_SHIFTED_KES, PureShiftedKes, kThreeKes) \
  X(UPPER_CARDS, UpperCards, kEveryMeld) \
  X(MIDDLE_CARDS, MiddleCards, kEveryMeld) \
  X(LOWER_CARDS, LowerCards, kEveryMeld) \
  X(PURE_STRAIGHT, PureStraight, kThreeChows) \
  X(THREE_SUITED_TERMINAL_CHOWS, ThreeSuitedTerminalChows, kThreeChows) \
  X(PURE_SHIFTED_CHOWS, PureShiftedChows, kThreeChows) \
  X(ALL_FIVES, AllFives, kAny) \
  X(TRIPLE_KE, TripleKe, kThreeKes) \
  X(THREE_ANKES, ThreeAnKes, kThreeKes) \
  X(LESSER_HONORS_AND_KNITTED_CARD, LesserHonorsAndKnittedCard, kWinFacts) \
  X(KNITTED_STRAIGHT, KnittedStraight, kAny) \
  X(UPPER_FOUR, UpperFour, kEveryMeld) \
  X(LOWER_FOUR, LowerFour, kEveryMeld)

}  // namespace

MJ_GUOBIAO_DEFINE_HALF(Major, MJ_GUOBIAO_MAJOR_PATTERNS)

#undef MJ_GUOBIAO_MAJOR_PATTERNS

}  // namespace mj::guobiao_point
