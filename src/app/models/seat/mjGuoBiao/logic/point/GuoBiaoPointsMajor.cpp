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
  if (honours ? !tile::isHonor(first) || numOf(first) != 1 : !tile::isOrdinal(first) || numOf(first) > maxStart)
    return false;
  for (std::size_t i = 1; i < melds.size(); ++i) {
    const int prev = melds[i - 1].getCardId();
    const int id = melds[i].getCardId();
    if (typeOf(id) != typeOf(prev) || numOf(id) != numOf(prev) + 1) return false;
  }
  return true;
}

using namespace meld_fact;
using namespace summary;

// The seven-pairs patterns ask the meld count first, so that other frames skip the walk.
struct SpecialSevenPairs {
  static bool test(const FrameFacts& f) { return f.melds == 7 && climbingPairs(f, true, 1); }
};
struct BigFourWinds : ByRule<BigFourWinds> {
  static constexpr SummaryRule rule = allOf(kes == 4, windKes == 4);
};
struct BigThreeDragons : ByRule<BigThreeDragons> {
  static constexpr SummaryRule rule = allOf(kes >= 3, dragonKes == 3);
};
struct AllGreen : ByRule<AllGreen> {
  static constexpr SummaryRule rule = allOf(melds == 5, has(everyGreen));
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
          if (typeOf(id) == suit)
            shapes[static_cast<std::size_t>(suit)][static_cast<std::size_t>(id)] =
                static_cast<std::uint8_t>(kShape[numOf(id) - 1]);
      return shapes;
    }();
    const TileCounts& want = kShapes[static_cast<std::size_t>(typeOf(win))];
    return std::equal(rest.begin() + 1, rest.end(), want.begin() + 1);
  }
};
struct FourGangs : ByRule<FourGangs> {
  static constexpr SummaryRule rule = allOf(gangs == 4);
};
struct SevenShiftedPairs {
  static bool test(const FrameFacts& f) { return f.melds == 7 && climbingPairs(f, false, 3); }
};
struct ThirteenOrphans : ByRule<ThirteenOrphans> {
  static constexpr SummaryRule rule = allOf(has(winFact(offsetof(WinFacts, isThirteenOrphans))));
};
struct TianHu : ByRule<TianHu> {
  static constexpr SummaryRule rule = allOf(has(winFact(offsetof(WinFacts, isTianHu))));
};
struct DiHu : ByRule<DiHu> {
  static constexpr SummaryRule rule = allOf(has(winFact(offsetof(WinFacts, isDiHu))));
};
struct RenHu : ByRule<RenHu> {
  static constexpr SummaryRule rule = allOf(has(winFact(offsetof(WinFacts, isRenHu))));
};
struct AllTerminals : ByRule<AllTerminals> {
  static constexpr SummaryRule rule = allOf(kes == 4, has(pairTerminal), terminalKes == 4);
};
struct LittleFourWinds : ByRule<LittleFourWinds> {
  static constexpr SummaryRule rule = allOf(kes >= 3, windKes == 3, has(pairWind));
};
struct LittleThreeDragons : ByRule<LittleThreeDragons> {
  static constexpr SummaryRule rule = allOf(kes >= 2, dragonKes == 2, has(pairDragon));
};
struct AllHonors : ByRule<AllHonors> {
  static constexpr SummaryRule rule = allOf(melds == 5, has(everyHonour));
};
struct FourAnKe : ByRule<FourAnKe> {
  static constexpr SummaryRule rule = allOf(anKes == 4);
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
struct ThreeDragonsSevenPairs : ByRule<ThreeDragonsSevenPairs> {
  static constexpr SummaryRule rule = allOf(melds == 7, has(sevenDragons));
};
struct FourWindsSevenPairs : ByRule<FourWindsSevenPairs> {
  static constexpr SummaryRule rule = allOf(melds == 7, has(sevenWinds));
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
struct ThreeGangs : ByRule<ThreeGangs> {
  static constexpr SummaryRule rule = allOf(gangs == 3);
};
struct AllTerminalAndHonors : ByRule<AllTerminalAndHonors> {
  static constexpr SummaryRule rule = allOf(kes == 4, has(everyOutside), has(someTerminal), has(someHonour));
};
struct TianTing : ByRule<TianTing> {
  static constexpr SummaryRule rule = allOf(has(winFact(offsetof(WinFacts, isTianTing))));
};
struct FourHonorsKes : ByRule<FourHonorsKes> {
  static constexpr SummaryRule rule = allOf(kes == 4, honourKes == 4);
};
struct ThreeWinds : ByRule<ThreeWinds> {
  static constexpr SummaryRule rule = allOf(kes >= 3, windKes == 3);
};
struct PureTripleChow {
  // Three equal sequences leave at most chows - 2 places in the suit masks (which hold the
  // suited ones only, so they never count more places than there are), which turns away
  // almost every frame before the sequences are compared.
  static bool test(const FrameFacts& f) {
    return f.chows >= 3 && placesHeld(f.chowNums) <= f.chows - 2 && mostRepeats(f.d.getAllShunziCardData()) >= 3;
  }
};
struct SevenPairs : ByRule<SevenPairs> {
  static constexpr SummaryRule rule = allOf(melds == 7);
};
struct GreaterHonorsAndKnittedCard : ByRule<GreaterHonorsAndKnittedCard> {
  static constexpr SummaryRule rule = allOf(has(winFact(offsetof(WinFacts, isQXBK))));
};
struct AllEvenKes : ByRule<AllEvenKes> {
  static constexpr SummaryRule rule = allOf(kes == 4, has(pairEven), evenKes == 4);
};
// The melds' representative tiles of one type only, and that type not the honours' (the
// honour type holds exactly the honour tiles, so the first meld is then no honour either).
struct FullFlush : ByRule<FullFlush> {
  static constexpr SummaryRule rule = allOf(
      melds >= 1, fieldWhere(types, [](unsigned t) { return t != 1u << CardIdConfig::kZiType && (t & (t - 1)) == 0; }));
};
struct PureShiftedKes : ByRule<PureShiftedKes> {
  static constexpr SummaryRule rule = allOf(kes >= 3, has(keRunInSuit));
};
struct UpperCards : ByRule<UpperCards> {
  static constexpr SummaryRule rule = allOf(has(everyUpper));
};
struct MiddleCards : ByRule<MiddleCards> {
  static constexpr SummaryRule rule = allOf(has(everyMiddle));
};
struct LowerCards : ByRule<LowerCards> {
  static constexpr SummaryRule rule = allOf(has(everyLower));
};
struct PureStraight : ByRule<PureStraight> {
  static constexpr SummaryRule rule = allOf(chows >= 3, has(chowStraightInSuit));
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
struct PureShiftedChows : ByRule<PureShiftedChows> {
  static constexpr SummaryRule rule = allOf(chows >= 3, has(chowShiftedInSuit));
};
struct AllFives : ByRule<AllFives> {
  static constexpr SummaryRule rule = allOf(melds == 5, has(everyFive));
};
struct TripleKe : ByRule<TripleKe> {
  static constexpr SummaryRule rule = allOf(kes >= 3, has(keInThreeSuits));
};
struct ThreeAnKes : ByRule<ThreeAnKes> {
  static constexpr SummaryRule rule = allOf(anKes == 3);
};
struct LesserHonorsAndKnittedCard : ByRule<LesserHonorsAndKnittedCard> {
  static constexpr SummaryRule rule = allOf(has(winFact(offsetof(WinFacts, isQBK))));
};
struct KnittedStraight : ByRule<KnittedStraight> {
  static constexpr SummaryRule rule = allOf(has(knittedStraight));
};
struct UpperFour : ByRule<UpperFour> {
  static constexpr SummaryRule rule = allOf(has(everyUpperFour));
};
struct LowerFour : ByRule<LowerFour> {
  static constexpr SummaryRule rule = allOf(has(everyLowerFour));
};

// The half's catalogue: (pattern id, class, gate), in id order. The class name is the
// catalogue's name of the pattern; the scoring loop and the single lookups both read this one
// list. The gate (gate:: in GuoBiaoPointHelpers.h) is a count the test itself requires.
#define MJ_GUOBIAO_MAJOR_PATTERNS(X)                                     \
  X(SPECIAL_SEVEN_PAIRS, SpecialSevenPairs, kSevenPairs)                 \
  X(BIG_FOUR_WINDS, BigFourWinds, kRule)                                 \
  X(BIG_THREE_DRAGONS, BigThreeDragons, kRule)                           \
  X(ALL_GREEN, AllGreen, kRule)                                          \
  X(NINE_GATE, NineGate, kAny)                                           \
  X(FOUR_GANGS, FourGangs, kRule)                                        \
  X(SEVEN_SHIFTED_PAIRS, SevenShiftedPairs, kSevenPairs)                 \
  X(THIRTEEN_ORPHANS, ThirteenOrphans, kRule)                            \
  X(TIAN_HU, TianHu, kRule)                                              \
  X(DI_HU, DiHu, kRule)                                                  \
  X(REN_HU, RenHu, kRule)                                                \
  X(ALL_TERMINALS, AllTerminals, kRule)                                  \
  X(LITTLE_FOUR_WINDS, LittleFourWinds, kRule)                           \
  X(LITTLE_THREE_DRAGONS, LittleThreeDragons, kRule)                     \
  X(ALL_HONORS, AllHonors, kRule)                                        \
  X(FOUR_ANKES, FourAnKe, kRule)                                         \
  X(PURE_TERMINAL_CHOWS, PureTerminalChows, kThreeChows)                 \
  X(QUADRUPLE_CHOW, QuadrupleChow, kThreeChows)                          \
  X(FOUR_PURE_SHIFTED_KES, FourPureShiftedKes, kThreeKes)                \
  X(THREE_DRAGONS_SEVEN_PAIRS, ThreeDragonsSevenPairs, kRule)            \
  X(FOUR_WINDS_SEVEN_PAIRS, FourWindsSevenPairs, kRule)                  \
  X(FOUR_PURE_SHIFTED_CHOWS, FourPureShiftedChows, kThreeChows)          \
  X(THREE_GANGS, ThreeGangs, kRule)                                      \
  X(ALL_TERMINAL_AND_HONORS, AllTerminalAndHonors, kRule)                \
  X(TIAN_TING, TianTing, kRule)                                          \
  X(FOUR_HONORS_KES, FourHonorsKes, kRule)                               \
  X(THREE_WINDS, ThreeWinds, kRule)                                      \
  X(PURE_TRIPLE_CHOW, PureTripleChow, kThreeChows)                       \
  X(SEVEN_PAIRS, SevenPairs, kRule)                                      \
  X(GREATER_HONORS_AND_KNITTED_CARD, GreaterHonorsAndKnittedCard, kRule) \
  X(ALL_EVEN_KES, AllEvenKes, kRule)                                     \
  X(FULL_FLUSH, FullFlush, kRule)                                        \
  X(PURE_SHIFTED_KES, PureShiftedKes, kRule)                             \
  X(UPPER_CARDS, UpperCards, kRule)                                      \
  X(MIDDLE_CARDS, MiddleCards, kRule)                                    \
  X(LOWER_CARDS, LowerCards, kRule)                                      \
  X(PURE_STRAIGHT, PureStraight, kRule)                                  \
  X(THREE_SUITED_TERMINAL_CHOWS, ThreeSuitedTerminalChows, kThreeChows)  \
  X(PURE_SHIFTED_CHOWS, PureShiftedChows, kRule)                         \
  X(ALL_FIVES, AllFives, kRule)                                          \
  X(TRIPLE_KE, TripleKe, kRule)                                          \
  X(THREE_ANKES, ThreeAnKes, kRule)                                      \
  X(LESSER_HONORS_AND_KNITTED_CARD, LesserHonorsAndKnittedCard, kRule)   \
  X(KNITTED_STRAIGHT, KnittedStraight, kRule)                            \
  X(UPPER_FOUR, UpperFour, kRule)                                        \
  X(LOWER_FOUR, LowerFour, kRule)

}  // namespace

MJ_GUOBIAO_DEFINE_HALF(Major, MJ_GUOBIAO_MAJOR_PATTERNS)

#undef MJ_GUOBIAO_MAJOR_PATTERNS

}  // namespace mj::guobiao_point
