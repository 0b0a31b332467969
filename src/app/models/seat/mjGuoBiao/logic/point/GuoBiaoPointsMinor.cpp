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
using namespace summary;

// The three-suit patterns need three sequences or pungs at least; the count is asked first.
struct MixedStraight : ByRule<MixedStraight> {
  // The rule reads the ready-made frame summary and never walks the melds itself. The classes
  // built on ByRule all answer this way, while a struct with its own test function is handed the
  // whole FrameFacts.
  static constexpr SummaryRule rule = allOf(chows >= 3, has(chowStraightAcrossSuits));
};
struct ReversibleCards : ByRule<ReversibleCards> {
  static constexpr SummaryRule rule = allOf(has(everyReversible));
};
struct MixedTripleChow : ByRule<MixedTripleChow> {
  static constexpr SummaryRule rule = allOf(chows >= 3, has(chowInThreeSuits));
};
struct MixedShiftedKes : ByRule<MixedShiftedKes> {
  static constexpr SummaryRule rule = allOf(kes >= 3, has(keRunAcrossSuits));
};
struct ChickenHand {
  // True for any hand, so finding this id in a matched set says nothing about the tiles.
  static bool test(const FrameFacts&) { return true; }
};
struct SelfDrawLastCard : ByRule<SelfDrawLastCard> {
  // offsetof names the flag by its place in WinFacts, because the rule is a compile-time constant
  // and has no win at hand to read from. Reordering the members of WinFacts is followed without
  // edits here, but the struct has to stay standard-layout for offsetof to be portable.
  static constexpr SummaryRule rule = allOf(has(winFact(offsetof(WinFacts, isSelfDrawLastCard))));
};
struct LastCardClaim : ByRule<LastCardClaim> {
  static constexpr SummaryRule rule = allOf(has(winFact(offsetof(WinFacts, isWinLastCardClaim))));
};
struct OutWithReplacementCard : ByRule<OutWithReplacementCard> {
  static constexpr SummaryRule rule = allOf(has(winFact(offsetof(WinFacts, isGangWin))));
};
struct RobbingGangs : ByRule<RobbingGangs> {
  static constexpr SummaryRule rule = allOf(has(winFact(offsetof(WinFacts, isRobbingGangs))));
};
struct LittleThreeWinds : ByRule<LittleThreeWinds> {
  // The count is exact: with a pair of winds, two wind kes match, while one or three do not.
  static constexpr SummaryRule rule = allOf(has(pairWind), windKes == 2);
};
struct AllKes : ByRule<AllKes> {
  static constexpr SummaryRule rule = allOf(kes == 4);
};
// Honours and the tiles of one suit: the melds of suited tiles all of one suit, melds of
// neither kind (a knitted straight) left out.
struct HalfFlush : ByRule<HalfFlush> {
  // The mask 0xe keeps bits 1 to 3 of the type set, one for each suit, and suits & (suits - 1)
  // clears the lowest one, leaving 0 only when a single suit is present. For one suit, 0x2 & 0x1
  // is 0 and passes; for two, 0x6 & 0x5 is 0x4 and fails. The test suits != 0 is still needed,
  // since a hand of honours alone would also give 0.
  static constexpr SummaryRule rule = allOf(fieldWhere(types, [](unsigned t) {
    const unsigned suits = t & 0xeu;
    return (t & (1u << CardIdConfig::kZiType)) != 0 && suits != 0 && (suits & (suits - 1)) == 0;
  }));
};
struct MixedShiftedChows : ByRule<MixedShiftedChows> {
  static constexpr SummaryRule rule = allOf(chows >= 3, has(chowShiftedAcrossSuits));
};
// Five melds, one of each kind: each suit, winds and dragons. Five melds cover all five kinds
// only when no two share one.
struct AllTypes : ByRule<AllTypes> {
  // 0x3e is bits 1 to 5 set, one for each kind. The comparison is for equality, so a missing kind
  // or any further bit in the field refuses the hand, and the meld count of five then rules out a
  // kind that appears twice.
  static constexpr SummaryRule rule = allOf(melds == 5, CountField{kinds} == 0x3eu);
};
struct MeldedHand : ByRule<MeldedHand> {
  // Four claimed melds won by self-draw do not match; the same flag, read the other way round,
  // separates FullyConcealed from ConcealedHand.
  static constexpr SummaryRule rule = allOf(claimed == 4, lacks(winFact(offsetof(WinFacts, isSelfDraw))));
};
struct TwoAnGangs : ByRule<TwoAnGangs> {
  static constexpr SummaryRule rule = allOf(anGangs == 2);
};
struct TwoDragonKes : ByRule<TwoDragonKes> {
  static constexpr SummaryRule rule = allOf(dragonKes == 2);
};
struct OutsideHand : ByRule<OutsideHand> {
  static constexpr SummaryRule rule = allOf(has(everyOutside));
};
struct FullyConcealed : ByRule<FullyConcealed> {
  // Shares claimed == 0 with ConcealedHand and differs only in the self-draw flag, so exactly one
  // of the two matches a hand with nothing claimed. Change both together.
  static constexpr SummaryRule rule = allOf(claimed == 0, has(winFact(offsetof(WinFacts, isSelfDraw))));
};
struct TwoMingGangs : ByRule<TwoMingGangs> {
  static constexpr SummaryRule rule = allOf(exposedGangs == 2);
};
struct LastCard : ByRule<LastCard> {
  static constexpr SummaryRule rule = allOf(has(winFact(offsetof(WinFacts, isWinLastCard))));
};
struct DragonKe : ByRule<DragonKe> {
  // At least one, not exactly one, so a hand that meets TwoDragonKes meets this too. The answer is
  // only yes or no: how many dragon kes there are is not passed on.
  static constexpr SummaryRule rule = allOf(dragonKes >= 1);
};
struct PrevalentWind {
  // No facts can meet this, so the test itself never adds its id; SeatWind and FlowerCard answer
  // the same way.
  static bool test(const FrameFacts&) { return false; }
};
struct SeatWind {
  static bool test(const FrameFacts&) { return false; }
};
struct ConcealedHand : ByRule<ConcealedHand> {
  static constexpr SummaryRule rule = allOf(claimed == 0, lacks(winFact(offsetof(WinFacts, isSelfDraw))));
};
struct AllChows : ByRule<AllChows> {
  static constexpr SummaryRule rule = allOf(chows == 4, has(pairOrdinal));
};
struct CardHog {
  // Counts each tile over all groups that are not gangs and stops at the fourth copy. A ke of one
  // tile brings its count to 3, and a sequence holding that same tile makes it 4, which matches.
  static bool test(const FrameFacts& f) {
    TileCounts counts{};
    for (const PairData& p : f.d.getAllPairData()) {
      // A gang holds four of one tile by itself and would make every hand with a gang match, so
      // its tiles stay out of the counts.
      if (p.isGang()) continue;
      // Kept in a named local so that it outlives the loop: before C++23, a temporary whose view
      // is iterated directly in a range-for is destroyed before the first pass.
      const PairTiles tiles = p.getAllCardData();
      for (auto id : tiles.view())
        if (++counts[id] >= 4) return true;
    }
    return false;
  }
};
struct DoubleKe : ByRule<DoubleKe> {
  static constexpr SummaryRule rule = allOf(has(keInTwoSuits));
};
struct TwoAnKes : ByRule<TwoAnKes> {
  // Exactly two; a hand with three concealed kes does not match here.
  static constexpr SummaryRule rule = allOf(anKes == 2);
};
struct AnGang : ByRule<AnGang> {
  // Exactly one, so this and TwoAnGangs never match the same hand; MingGang and TwoMingGangs
  // divide the exposed gangs in the same way.
  static constexpr SummaryRule rule = allOf(anGangs == 1);
};
struct AllSimples : ByRule<AllSimples> {
  static constexpr SummaryRule rule = allOf(has(everySimple));
};
struct PureDoubleChow {
  // As many places in the suit masks as sequences: all of them suited and no two alike.
  static bool test(const FrameFacts& f) {
    // The count is a cheap first look: with no place missing there can be no repeat, and the
    // sequences are not compared. Fewer places is not proof by itself, since an unsuited sequence
    // holds no place either, so anyRepeat decides. With four suited sequences, two of them alike,
    // three places are held, 3 < 4, and the comparison finds the pair.
    return placesHeld(f.chowNums) < f.chows && anyRepeat(f.d.getAllShunziCardData());
  }
};
struct MixedDoubleChow : ByRule<MixedDoubleChow> {
  static constexpr SummaryRule rule = allOf(has(chowInTwoSuits));
};
struct ShortStraight : ByRule<ShortStraight> {
  static constexpr SummaryRule rule = allOf(has(chowShortStraight));
};
struct TwoTerminalChows : ByRule<TwoTerminalChows> {
  static constexpr SummaryRule rule = allOf(has(chowTwoTerminal));
};
struct KeOfTerminalsOrhHonors : ByRule<KeOfTerminalsOrhHonors> {
  // One such ke or several give the same single match; the number is not reported.
  static constexpr SummaryRule rule = allOf(terminalKes >= 1);
};
struct MingGang : ByRule<MingGang> {
  static constexpr SummaryRule rule = allOf(exposedGangs == 1);
};
// Melds of exactly two of the three suits.
struct OneVoidedSuit : ByRule<OneVoidedSuit> {
  // The three values are the only ways to have two of bits 1 to 3 set: 0x6 is bits 1 and 2, 0xa
  // bits 1 and 3, 0xc bits 2 and 3. One suit, all three (0xe) or none fail. The mask drops the
  // other bits first, so honours in the hand make no difference.
  static constexpr SummaryRule rule = allOf(fieldWhere(types, [](unsigned t) {
    const unsigned suits = t & 0xeu;
    return suits == 0x6u || suits == 0xau || suits == 0xcu;
  }));
};
struct NoHonors : ByRule<NoHonors> {
  static constexpr SummaryRule rule = allOf(has(everyNotHonourType));
};
// The waits around the win tile: see the summary's edgeWait and closedWait.
struct EdgeWait : ByRule<EdgeWait> {
  static constexpr SummaryRule rule = allOf(has(edgeWait));
};
struct ClosedWait : ByRule<ClosedWait> {
  static constexpr SummaryRule rule = allOf(has(closedWait));
};
struct SingleWait {
  // Matches when the win tile completes the pair and stands in no other group. A win on the pair's
  // tile fails if a sequence holds that tile as well, because the tile could then have completed
  // the sequence instead.
  static bool test(const FrameFacts& f) {
    const int t = f.d.getWinCardData();
    // The check for 0 has to stand beside the comparison, since a pair tile of 0 would otherwise
    // equal a missing win tile. Both operands are plain comparisons without side effects, so the
    // unshortened | gives the same result as ||.
    if ((t == 0) | (f.jiang != t)) return false;
    bool pairSeen = false;
    for (const PairData& p : f.d.getAllPairData()) {
      if (!p.containCardId(t)) continue;
      // Only the first pair of the win tile is excused; a second pair of the same tile falls
      // through to the refusal below.
      if (p.getAction() == MjPairType::kJiang && !pairSeen) {
        pairSeen = true;
        continue;
      }
      return false;
    }
    return true;
  }
};
struct SelfDraw : ByRule<SelfDraw> {
  static constexpr SummaryRule rule = allOf(has(winFact(offsetof(WinFacts, isSelfDraw))));
};
struct FlowerCard {
  static bool test(const FrameFacts&) { return false; }
};
struct DidTing : ByRule<DidTing> {
  static constexpr SummaryRule rule = allOf(has(winFact(offsetof(WinFacts, isDidTing))));
};
struct Jiang258 : ByRule<Jiang258> {
  static constexpr SummaryRule rule = allOf(has(pair258));
};

// The half's catalogue: (pattern id, class, gate), in id order. The class name is the
// catalogue's name of the pattern; the scoring loop and the single lookups both read this one
// list. The gate (gate:: in GuoBiaoPointHelpers.h) is a count the test itself requires.
#define MJ_GUOBIAO_MINOR_PATTERNS(X)                          \
  X(MIXED_STRAIGHT, MixedStraight, kRule)                     \
  X(REVERSIBLE_CARDS, ReversibleCards, kRule)                 \
  X(MIXED_TRIPLE_CHOW, MixedTripleChow, kRule)                \
  X(MIXED_SHIFTED_KES, MixedShiftedKes, kRule)                \
  X(CHICKEN_HAND, ChickenHand, kAny)                          \
  X(SELF_DRAW_LAST_CARD, SelfDrawLastCard, kRule)             \
  X(LAST_CARD_CLAIM, LastCardClaim, kRule)                    \
  X(OUT_WITH_REPLACEMENT_CARD, OutWithReplacementCard, kRule) \
  X(ROBBING_GANGS, RobbingGangs, kRule)                       \
  X(LITTLE_THREE_WINDS, LittleThreeWinds, kRule)              \
  X(ALL_KES, AllKes, kRule)                                   \
  X(HALF_FLUSH, HalfFlush, kRule)                             \
  X(MIXED_SHIFTED_CHOWS, MixedShiftedChows, kRule)            \
  X(ALL_TYPES, AllTypes, kRule)                               \
  X(MELDED_HAND, MeldedHand, kRule)                           \
  X(TWO_ANGANGS, TwoAnGangs, kRule)                           \
  X(TWO_DRAGON_KES, TwoDragonKes, kRule)                      \
  X(OUTSIDE_HAND, OutsideHand, kRule)                         \
  X(FULLY_CONCEALED, FullyConcealed, kRule)                   \
  X(TWO_MINGGANGS, TwoMingGangs, kRule)                       \
  X(LAST_CARD, LastCard, kRule)                               \
  X(DRAGON_KE, DragonKe, kRule)                               \
  X(PREVALENT_WIND, PrevalentWind, kAny)                      \
  X(SEAT_WIND, SeatWind, kAny)                                \
  X(CONCEALED_HAND, ConcealedHand, kRule)                     \
  X(ALL_CHOWS, AllChows, kRule)                               \
  X(CARD_HOG, CardHog, kAny)                                  \
  X(DOUBLE_KE, DoubleKe, kRule)                               \
  X(TWO_ANKES, TwoAnKes, kRule)                               \
  X(ANGANG, AnGang, kRule)                                    \
  X(ALL_SIMPLES, AllSimples, kRule)                           \
  X(PURE_DOUBLE_CHOW, PureDoubleChow, kTwoChows)              \
  X(MIXED_DOUBLE_CHOW, MixedDoubleChow, kRule)                \
  X(SHORT_STRAIGHT, ShortStraight, kRule)                     \
  X(TWO_TERMINAL_CHOWS, TwoTerminalChows, kRule)              \
  X(KE_OF_TERMINALS_OR_HONORS, KeOfTerminalsOrhHonors, kRule) \
  X(MINGGANG, MingGang, kRule)                                \
  X(ONE_VOIDED_SUIT, OneVoidedSuit, kRule)                    \
  X(NO_HONORS, NoHonors, kRule)                               \
  X(EDGE_WAIT, EdgeWait, kRule)                               \
  X(CLOSED_WAIT, ClosedWait, kRule)                           \
  X(SINGLE_WAIT, SingleWait, kAny)                            \
  X(SELF_DRAW, SelfDraw, kRule)                               \
  X(FLOWER_CARD, FlowerCard, kAny)                            \
  X(DID_TING, DidTing, kRule)                                 \
  X(JIANG258, Jiang258, kRule)

}  // namespace

// The list is expanded here, after the unnamed namespace has closed but with its classes still
// visible, so the list macro must stay defined down to this line. In the list, kRule goes with the
// classes derived from ByRule; a struct with its own test takes kAny or a count such as kTwoChows.
// A class that moves from one form to the other needs its gate changed too.
MJ_GUOBIAO_DEFINE_HALF(Minor, MJ_GUOBIAO_MINOR_PATTERNS)

#undef MJ_GUOBIAO_MINOR_PATTERNS

}  // namespace mj::guobiao_point
