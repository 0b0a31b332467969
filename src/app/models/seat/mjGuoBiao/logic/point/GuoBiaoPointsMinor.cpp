// GuoBiao patterns 47 to 92.
#include "app/configs/CardIdConfig.h"
#include "app/configs/PointIdConfig.h"
#include "app/models/seat/mjGuoBiao/logic/point/GuoBiaoPointHelpers.h"
#include "app/models/seat/mjGuoBiao/logic/point/GuoBiaoPoints.h"

namespace mj::guobiao_point {
namespace {

using namespace PointIdConfig;
using tile::numOf;
using tile::typeOf;

using namespace meld_fact;

int exposedGangs(const FrameFacts& f) { return f.gangs - f.anGangs; }

// The three-suit patterns need three sequences or pungs at least; the count is asked first.
struct MixedStraight {
  static bool test(const FrameFacts& f) { return f.chows >= 3 && runAcrossSuits(f.chowNums, 3, 2, 2); }
};
struct ReversibleCards {
  static constexpr bool of(std::uint32_t every) { return keyed::everyMeldHas<kReversible>(every); }
  static bool test(const FrameFacts& f) { return of(keyed::everyKey(f)); }
};
struct MixedTripleChow {
  static bool test(const FrameFacts& f) { return f.chows >= 3 && inThreeSuits(f.chowLanes, 2, 8); }
};
struct MixedShiftedKes {
  static bool test(const FrameFacts& f) { return f.kes >= 3 && runAcrossSuits(f.keNums, 1, 1, 7); }
};
struct ChickenHand {
  static bool test(const FrameFacts&) { return true; }
};
struct SelfDrawLastCard {
  static constexpr bool of(std::uint32_t win) { return keyed::winHas<offsetof(WinFacts, isSelfDrawLastCard)>(win); }
  static bool test(const FrameFacts& f) { return of(keyed::winKey(f)); }
};
struct LastCardClaim {
  static constexpr bool of(std::uint32_t win) { return keyed::winHas<offsetof(WinFacts, isWinLastCardClaim)>(win); }
  static bool test(const FrameFacts& f) { return of(keyed::winKey(f)); }
};
struct OutWithReplacementCard {
  static constexpr bool of(std::uint32_t win) { return keyed::winHas<offsetof(WinFacts, isGangWin)>(win); }
  static bool test(const FrameFacts& f) { return of(keyed::winKey(f)); }
};
struct RobbingGangs {
  static constexpr bool of(std::uint32_t win) { return keyed::winHas<offsetof(WinFacts, isRobbingGangs)>(win); }
  static bool test(const FrameFacts& f) { return of(keyed::winKey(f)); }
};
struct LittleThreeWinds {
  static bool test(const FrameFacts& f) { return tile::isWind(f.jiang) & (f.kesOf(ke_class::kWind) == 2); }
};
struct AllKes {
  static bool test(const FrameFacts& f) { return f.kes == 4; }
};
// Honours and the tiles of one suit: the melds of suited tiles all of one suit, melds of
// neither kind (a knitted straight) left out.
struct HalfFlush {
  static bool test(const FrameFacts& f) {
    const unsigned types = f.types();
    const unsigned suits = types & 0xeu;
    return ((types & (1u << CardIdConfig::kZiType)) != 0) & (suits != 0) & ((suits & (suits - 1)) == 0);
  }
};
struct MixedShiftedChows {
  static bool test(const FrameFacts& f) { return f.chows >= 3 && runAcrossSuits(f.chowNums, 1, 2, 6); }
};
// Five melds, one of each kind: each suit, winds and dragons. Five melds cover all five kinds
// only when no two share one.
struct AllTypes {
  static bool test(const FrameFacts& f) { return (f.melds == 5) & (f.kinds() == 0x3eu); }
};
struct MeldedHand {
  static bool test(const FrameFacts& f) { return (f.claimed == 4) & !f.d.getIsSelfDraw(); }
};
struct TwoAnGangs {
  static bool test(const FrameFacts& f) { return f.anGangs == 2; }
};
struct TwoDragonKes {
  static bool test(const FrameFacts& f) { return f.kesOf(ke_class::kDragon) == 2; }
};
struct OutsideHand {
  static constexpr bool of(std::uint32_t every) { return keyed::everyMeldHas<kOutside>(every); }
  static bool test(const FrameFacts& f) { return of(keyed::everyKey(f)); }
};
struct FullyConcealed {
  static bool test(const FrameFacts& f) { return (f.claimed == 0) & f.d.getIsSelfDraw(); }
};
struct TwoMingGangs {
  static bool test(const FrameFacts& f) { return exposedGangs(f) == 2; }
};
struct LastCard {
  static constexpr bool of(std::uint32_t win) { return keyed::winHas<offsetof(WinFacts, isWinLastCard)>(win); }
  static bool test(const FrameFacts& f) { return of(keyed::winKey(f)); }
};
struct DragonKe {
  static bool test(const FrameFacts& f) { return f.kesOf(ke_class::kDragon) >= 1; }
};
struct PrevalentWind {
  static bool test(const FrameFacts&) { return false; }
};
struct SeatWind {
  static bool test(const FrameFacts&) { return false; }
};
struct ConcealedHand {
  static bool test(const FrameFacts& f) { return (f.claimed == 0) & !f.d.getIsSelfDraw(); }
};
struct AllChows {
  static bool test(const FrameFacts& f) { return (f.chows == 4) & tile::isOrdinal(f.jiang); }
};
struct CardHog {
  static bool test(const FrameFacts& f) {
    TileCounts counts{};
    for (const PairData& p : f.d.getAllPairData()) {
      if (p.isGang()) continue;
      const PairTiles tiles = p.getAllCardData();
      for (auto id : tiles.view())
        if (++counts[id] >= 4) return true;
    }
    return false;
  }
};
struct DoubleKe {
  static bool test(const FrameFacts& f) { return inTwoSuits(f.keLanes, 1, 9); }
};
struct TwoAnKes {
  static bool test(const FrameFacts& f) { return f.anKes == 2; }
};
struct AnGang {
  static bool test(const FrameFacts& f) { return f.anGangs == 1; }
};
struct AllSimples {
  static constexpr bool of(std::uint32_t every) { return keyed::everyMeldHas<kSimple>(every); }
  static bool test(const FrameFacts& f) { return of(keyed::everyKey(f)); }
};
struct PureDoubleChow {
  // As many places in the suit masks as sequences: all of them suited and no two alike.
  static bool test(const FrameFacts& f) { return placesHeld(f.chowNums) < f.chows && anyRepeat(f.d.getAllShunziCardData()); }
};
struct MixedDoubleChow {
  static bool test(const FrameFacts& f) { return inTwoSuits(f.chowLanes, 2, 8); }
};
struct ShortStraight {
  static bool test(const FrameFacts& f) { return pairInOneSuit(f.chowLanes, 3, 2, 5); }
};
struct TwoTerminalChows {
  static bool test(const FrameFacts& f) { return pairInOneSuit(f.chowLanes, 6, 2, 2); }
};
struct KeOfTerminalsOrhHonors {
  static bool test(const FrameFacts& f) { return f.kesOf(ke_class::kTerminal) >= 1; }
};
struct MingGang {
  static bool test(const FrameFacts& f) { return exposedGangs(f) == 1; }
};
// Melds of exactly two of the three suits.
struct OneVoidedSuit {
  static bool test(const FrameFacts& f) {
    const unsigned suits = f.types() & 0xeu;
    return suits == 0x6u || suits == 0xau || suits == 0xcu;
  }
};
struct NoHonors {
  static bool test(const FrameFacts& f) { return f.everyMeld(kNotHonourType); }
};
// The sequences around the win tile are known only for a suited win tile (none around any
// other), and the answers are joined without a jump on each.
struct EdgeWait {
  static bool test(const FrameFacts& f) {
    const int n = numOf(f.d.getWinCardData());
    const ChowsAroundWin& h = f.aroundWin;
    return ((n == 3) & h.below & !h.above) | ((n == 7) & h.above & !h.below);
  }
};
struct ClosedWait {
  static bool test(const FrameFacts& f) {
    const ChowsAroundWin& h = f.aroundWin;
    return h.centre & !h.below & !h.above;
  }
};
struct SingleWait {
  static bool test(const FrameFacts& f) {
    const int t = f.d.getWinCardData();
    if ((t == 0) | (f.jiang != t)) return false;
    bool pairSeen = false;
    for (const PairData& p : f.d.getAllPairData()) {
      if (!p.containCardId(t)) continue;
      if (p.getAction() == MjPairType::kJiang && !pairSeen) {
        pairSeen = true;
        continue;
      }
      return false;
    }
    return true;
  }
};
struct SelfDraw {
  static constexpr bool of(std::uint32_t win) { return keyed::winHas<offsetof(WinFacts, isSelfDraw)>(win); }
  static bool test(const FrameFacts& f) { return of(keyed::winKey(f)); }
};
struct FlowerCard {
  static bool test(const FrameFacts&) { return false; }
};
struct DidTing {
  static constexpr bool of(std::uint32_t win) { return keyed::winHas<offsetof(WinFacts, isDidTing)>(win); }
  static bool test(const FrameFacts& f) { return of(keyed::winKey(f)); }
};
struct Jiang258 {
  static bool test(const FrameFacts& f) {
    const int pair = f.jiang;
    const int n = numOf(pair);
    return tile::isOrdinal(pair) & ((n == 2) | (n == 5) | (n == 8));
  }
};

// The half's catalogue: (pattern id, class, gate), in id order. The class name is the
// catalogue's name of the pattern; the scoring loop and the single lookups both read this one
// list. The gate (gate:: in GuoBiaoPointHelpers.h) is a count the test itself requires.
#define MJ_GUOBIAO_MINOR_PATTERNS(X) \
  X(MIXED_STRAIGHT, MixedStraight, kThreeChows) \
  X(REVERSIBLE_CARDS, ReversibleCards, kEveryMeld) \
  X(MIXED_TRIPLE_CHOW, MixedTripleChow, kThreeChows) \
  X(MIXED_SHIFTED_KES, MixedShiftedKes, kThreeKes) \
  X(CHICKEN_HAND, ChickenHand, kAny) \
  X(SELF_DRAW_LAST_CARD, SelfDrawLastCard, kWinFacts) \
  X(LAST_CARD_CLAIM, LastCardClaim, kWinFacts) \
  X(OUT_WITH_REPLACEMENT_CARD, OutWithReplacementCard, kWinFacts) \
  X(ROBBING_GANGS, RobbingGangs, kWinFacts) \
  X(LITTLE_THREE_WINDS, LittleThreeWinds, kTwoKes) \
  X(ALL_KES, AllKes, kThreeKes) \
  X(HALF_FLUSH, HalfFlush, kAny) \
  X(MIXED_SHIFTED_CHOWS, MixedShiftedChows, kThreeChows) \
  X(ALL_TYPES, AllTypes, kAny) \
  X(MELDED_HAND, MeldedHand, kAny) \
  X(TWO_ANGANGS, TwoAnGangs, kTwoKes) \
  X(TWO_DRAGON_KES, TwoDragonKes, kTwoKes) \
  X(OUTSIDE_HAND, OutsideHand, kEveryMeld) \
  X(FULLY_CONCEALED, FullyConcealed, kAny) \
  X(TWO_MINGGANGS, TwoMingGangs, kTwoKes) \
  X(LAST_CARD, LastCard, kWinFacts) \
  X(DRAGON_KE, DragonKe, kAny) \
  X(PREVALENT_WIND, PrevalentWind, kAny) \
  X(SEAT_WIND, SeatWind, kAny) \
  X(CONCEALED_HAND, ConcealedHand, kAny) \
  X(ALL_CHOWS, AllChows, kThreeChows) \
  X(CARD_HOG, CardHog, kAny) \
  X(DOUBLE_KE, DoubleKe, kTwoKes) \
  X(TWO_ANKES, TwoAnKes, kTwoKes) \
  X(ANGANG, AnGang, kAny) \
  X(ALL_SIMPLES, AllSimples, kEveryMeld) \
  X(PURE_DOUBLE_CHOW, PureDoubleChow, kTwoChows) \
  X(MIXED_DOUBLE_CHOW, MixedDoubleChow, kTwoChows) \
  X(SHORT_STRAIGHT, ShortStraight, kTwoChows) \
  X(TWO_TERMINAL_CHOWS, TwoTerminalChows, kTwoChows) \
  X(KE_OF_TERMINALS_OR_HONORS, KeOfTerminalsOrhHonors, kAny) \
  X(MINGGANG, MingGang, kAny) \
  X(ONE_VOIDED_SUIT, OneVoidedSuit, kAny) \
  X(NO_HONORS, NoHonors, kAny) \
  X(EDGE_WAIT, EdgeWait, kAny) \
  X(CLOSED_WAIT, ClosedWait, kAny) \
  X(SINGLE_WAIT, SingleWait, kAny) \
  X(SELF_DRAW, SelfDraw, kWinFacts) \
  X(FLOWER_CARD, FlowerCard, kAny) \
  X(DID_TING, DidTing, kWinFacts) \
  X(JIANG258, Jiang258, kAny)

}  // namespace

MJ_GUOBIAO_DEFINE_HALF(Minor, MJ_GUOBIAO_MINOR_PATTERNS)

#undef MJ_GUOBIAO_MINOR_PATTERNS

}  // namespace mj::guobiao_point
