// GuoBiao patterns 47 to 92.
#include "app/configs/PointIdConfig.h"
#include "app/models/seat/mjGuoBiao/logic/point/GuoBiaoPointHelpers.h"
#include "app/models/seat/mjGuoBiao/logic/point/GuoBiaoPoints.h"

namespace mj::guobiao_point {
namespace {

using namespace PointIdConfig;
using tile::numOf;
using tile::typeOf;

int exposedGangs(const MjData& d) {
  return static_cast<int>(d.getAllGangCardData().size()) - static_cast<int>(d.getAllAnGangCardData().size());
}

// Which of the group's own sequences exist around the win tile t: centred on t-1, t, t+1.
struct HandChowsAround {
  bool below = false;   // t is the highest tile
  bool centre = false;  // t is the middle tile
  bool above = false;   // t is the lowest tile
};

HandChowsAround handChowsAround(const MjData& d, int t) {
  HandChowsAround h;
  for (const PairData& p : d.getHandPairDataArr()) {
    if (p.getAction() != MjPairType::kShunzi) continue;
    const int mid = p.getCardId();
    if (typeOf(mid) != typeOf(t)) continue;
    h.below = h.below || mid == t - 1;
    h.centre = h.centre || mid == t;
    h.above = h.above || mid == t + 1;
  }
  return h;
}

// The three-suit patterns need three sequences or pungs at least; the count is asked first.
struct MixedStraight {
  static bool isMatch(const MjData& d) {
    return d.getAllShunziCardData().size() >= 3 && threeSuits(d.getShunziNumbers(), 2, 5, 8);
  }
};
struct ReversibleCards {
  static bool isMatch(const MjData& d) { return allMelds(d, [](const PairData& p) { return p.isReversible(); }); }
};
struct MixedTripleChow {
  static bool isMatch(const MjData& d) {
    if (d.getAllShunziCardData().size() < 3) return false;
    const SuitNumberMasks& s = d.getShunziNumbers();
    for (int n = 2; n <= 8; ++n)
      if (has(s, 1, n) && has(s, 2, n) && has(s, 3, n)) return true;
    return false;
  }
};
struct MixedShiftedKes {
  static bool isMatch(const MjData& d) {
    if (d.getAllKeCardData().size() < 3) return false;
    const SuitNumberMasks& s = d.getKeNumbers();
    for (int n = 1; n <= 7; ++n)
      if (threeSuits(s, n, n + 1, n + 2)) return true;
    return false;
  }
};
struct ChickenHand {
  static bool isMatch(const MjData&) { return true; }
};
struct SelfDrawLastCard {
  static bool isMatch(const MjData& d) { return d.getIsSelfDrawLastCard(); }
};
struct LastCardClaim {
  static bool isMatch(const MjData& d) { return d.getIsWinLastCardClaim(); }
};
struct OutWithReplacementCard {
  static bool isMatch(const MjData& d) { return d.getIsGangWin(); }
};
struct RobbingGangs {
  static bool isMatch(const MjData& d) { return d.getIsRobbingGangs(); }
};
struct LittleThreeWinds {
  static bool isMatch(const MjData& d) {
    return tile::isWind(d.getJiangCardData()) && countIf(d.getAllKeCardData(), tile::isWind) == 2;
  }
};
struct AllKes {
  static bool isMatch(const MjData& d) { return d.getAllKeCardData().size() == 4; }
};
struct HalfFlush {
  static bool isMatch(const MjData& d) {
    bool honour = false;
    int suit = 0;
    for (const PairData& p : d.getAllPairData()) {
      const int id = p.getCardId();
      if (tile::isHonor(id)) {
        honour = true;
      } else if (tile::isOrdinal(id)) {
        if (suit != 0 && typeOf(id) != suit) return false;
        suit = typeOf(id);
      }
    }
    return honour && suit != 0;
  }
};
struct MixedShiftedChows {
  static bool isMatch(const MjData& d) {
    if (d.getAllShunziCardData().size() < 3) return false;
    const SuitNumberMasks& s = d.getShunziNumbers();
    for (int n = 2; n <= 6; ++n)
      if (threeSuits(s, n, n + 1, n + 2)) return true;
    return false;
  }
};
struct AllTypes {
  static bool isMatch(const MjData& d) {
    const auto melds = d.getAllPairData();
    if (melds.size() != 5) return false;
    unsigned kinds = 0;
    for (const PairData& p : melds) {
      const int id = p.getCardId();
      const unsigned kind = tile::isOrdinal(id) ? typeOf(id) : (tile::isWind(id) ? 4u : (tile::isDragon(id) ? 5u : 0u));
      if (kind == 0 || (kinds & (1u << kind))) return false;
      kinds |= 1u << kind;
    }
    return true;
  }
};
struct MeldedHand {
  static bool isMatch(const MjData& d) { return d.getAllChowPairData().size() == 4 && !d.getIsSelfDraw(); }
};
struct TwoAnGangs {
  static bool isMatch(const MjData& d) { return d.getAllAnGangCardData().size() == 2; }
};
struct TwoDragonKes {
  static bool isMatch(const MjData& d) { return countIf(d.getAllKeCardData(), tile::isDragon) == 2; }
};
struct OutsideHand {
  static bool isMatch(const MjData& d) {
    return allMelds(d, [](const PairData& p) { return p.containTerminal() || p.containHonor(); });
  }
};
struct FullyConcealed {
  static bool isMatch(const MjData& d) { return d.getAllChowPairData().empty() && d.getIsSelfDraw(); }
};
struct TwoMingGangs {
  static bool isMatch(const MjData& d) { return exposedGangs(d) == 2; }
};
struct LastCard {
  static bool isMatch(const MjData& d) { return d.getIsWinLastCard(); }
};
struct DragonKe {
  static bool isMatch(const MjData& d) { return countIf(d.getAllKeCardData(), tile::isDragon) >= 1; }
};
struct PrevalentWind {
  static bool isMatch(const MjData&) { return false; }
};
struct SeatWind {
  static bool isMatch(const MjData&) { return false; }
};
struct ConcealedHand {
  static bool isMatch(const MjData& d) { return d.getAllChowPairData().empty() && !d.getIsSelfDraw(); }
};
struct AllChows {
  static bool isMatch(const MjData& d) {
    return d.getAllShunziCardData().size() == 4 && tile::isOrdinal(d.getJiangCardData());
  }
};
struct CardHog {
  static bool isMatch(const MjData& d) {
    TileCounts counts{};
    for (const PairData& p : d.getAllPairData()) {
      if (p.isGang()) continue;
      const PairTiles tiles = p.getAllCardData();
      for (auto id : tiles.view())
        if (++counts[id] >= 4) return true;
    }
    return false;
  }
};
struct DoubleKe {
  static bool isMatch(const MjData& d) {
    const SuitNumberMasks& s = d.getKeNumbers();
    for (int n = 1; n <= 9; ++n)
      if (has(s, 1, n) + has(s, 2, n) + has(s, 3, n) >= 2) return true;
    return false;
  }
};
struct TwoAnKes {
  static bool isMatch(const MjData& d) { return d.getAllAnKeCardData().size() == 2; }
};
struct AnGang {
  static bool isMatch(const MjData& d) { return d.getAllAnGangCardData().size() == 1; }
};
struct AllSimples {
  static bool isMatch(const MjData& d) {
    return allMelds(d, [](const PairData& p) { return !p.containTerminal() && !p.containHonor(); });
  }
};
struct PureDoubleChow {
  static bool isMatch(const MjData& d) {
    return mostRepeats(d.getAllShunziCardData()) >= 2;
  }
};
struct MixedDoubleChow {
  static bool isMatch(const MjData& d) {
    const SuitNumberMasks& s = d.getShunziNumbers();
    for (int n = 2; n <= 8; ++n)
      if (has(s, 1, n) + has(s, 2, n) + has(s, 3, n) >= 2) return true;
    return false;
  }
};
struct ShortStraight {
  static bool isMatch(const MjData& d) {
    const SuitNumberMasks& s = d.getShunziNumbers();
    for (int suit = 1; suit <= 3; ++suit)
      for (int n = 2; n + 3 <= 8; ++n)
        if (has(s, suit, n) && has(s, suit, n + 3)) return true;
    return false;
  }
};
struct TwoTerminalChows {
  static bool isMatch(const MjData& d) {
    const SuitNumberMasks& s = d.getShunziNumbers();
    for (int suit = 1; suit <= 3; ++suit)
      if (has(s, suit, 2) && has(s, suit, 8)) return true;
    return false;
  }
};
struct KeOfTerminalsOrhHonors {
  static bool isMatch(const MjData& d) { return countIf(d.getAllKeCardData(), tile::isTerminal) >= 1; }
};
struct MingGang {
  static bool isMatch(const MjData& d) { return exposedGangs(d) == 1; }
};
struct OneVoidedSuit {
  static bool isMatch(const MjData& d) {
    unsigned suits = 0;
    for (const PairData& p : d.getAllPairData())
      if (tile::isOrdinal(p.getCardId())) suits |= 1u << typeOf(p.getCardId());
    return std::popcount(suits) == 2;
  }
};
struct NoHonors {
  static bool isMatch(const MjData& d) {
    return allMelds(d, [](const PairData& p) { return typeOf(p.getCardId()) != CardIdConfig::kZiType; });
  }
};
struct EdgeWait {
  static bool isMatch(const MjData& d) {
    const int t = d.getWinCardData();
    if (!tile::isOrdinal(t) || (numOf(t) != 3 && numOf(t) != 7)) return false;
    const HandChowsAround h = handChowsAround(d, t);
    return numOf(t) == 3 ? h.below && !h.above : h.above && !h.below;
  }
};
struct ClosedWait {
  static bool isMatch(const MjData& d) {
    const int t = d.getWinCardData();
    if (!tile::isOrdinal(t)) return false;
    const HandChowsAround h = handChowsAround(d, t);
    return h.centre && !h.below && !h.above;
  }
};
struct SingleWait {
  static bool isMatch(const MjData& d) {
    const int t = d.getWinCardData();
    if (t == 0 || d.getJiangCardData() != t) return false;
    bool pairSeen = false;
    for (const PairData& p : d.getAllPairData()) {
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
  static bool isMatch(const MjData& d) { return d.getIsSelfDraw(); }
};
struct FlowerCard {
  static bool isMatch(const MjData&) { return false; }
};
struct DidTing {
  static bool isMatch(const MjData& d) { return d.getIsDidTing(); }
};
struct Jiang258 {
  static bool isMatch(const MjData& d) {
    const int pair = d.getJiangCardData();
    return tile::isOrdinal(pair) && (numOf(pair) == 2 || numOf(pair) == 5 || numOf(pair) == 8);
  }
};

// The half's catalogue: (pattern id, class), in id order. The class name is the catalogue's
// name of the pattern; the scoring loop and the single lookups both read this one list.
#define MJ_GUOBIAO_MINOR_PATTERNS(X) \
  X(MIXED_STRAIGHT, MixedStraight) \
  X(REVERSIBLE_CARDS, ReversibleCards) \
  X(MIXED_TRIPLE_CHOW, MixedTripleChow) \
  X(MIXED_SHIFTED_KES, MixedShiftedKes) \
  X(CHICKEN_HAND, ChickenHand) \
  X(SELF_DRAW_LAST_CARD, SelfDrawLastCard) \
  X(LAST_CARD_CLAIM, LastCardClaim) \
  X(OUT_WITH_REPLACEMENT_CARD, OutWithReplacementCard) \
  X(ROBBING_GANGS, RobbingGangs) \
  X(LITTLE_THREE_WINDS, LittleThreeWinds) \
  X(ALL_KES, AllKes) \
  X(HALF_FLUSH, HalfFlush) \
  X(MIXED_SHIFTED_CHOWS, MixedShiftedChows) \
  X(ALL_TYPES, AllTypes) \
  X(MELDED_HAND, MeldedHand) \
  X(TWO_ANGANGS, TwoAnGangs) \
  X(TWO_DRAGON_KES, TwoDragonKes) \
  X(OUTSIDE_HAND, OutsideHand) \
  X(FULLY_CONCEALED, FullyConcealed) \
  X(TWO_MINGGANGS, TwoMingGangs) \
  X(LAST_CARD, LastCard) \
  X(DRAGON_KE, DragonKe) \
  X(PREVALENT_WIND, PrevalentWind) \
  X(SEAT_WIND, SeatWind) \
  X(CONCEALED_HAND, ConcealedHand) \
  X(ALL_CHOWS, AllChows) \
  X(CARD_HOG, CardHog) \
  X(DOUBLE_KE, DoubleKe) \
  X(TWO_ANKES, TwoAnKes) \
  X(ANGANG, AnGang) \
  X(ALL_SIMPLES, AllSimples) \
  X(PURE_DOUBLE_CHOW, PureDoubleChow) \
  X(MIXED_DOUBLE_CHOW, MixedDoubleChow) \
  X(SHORT_STRAIGHT, ShortStraight) \
  X(TWO_TERMINAL_CHOWS, TwoTerminalChows) \
  X(KE_OF_TERMINALS_OR_HONORS, KeOfTerminalsOrhHonors) \
  X(MINGGANG, MingGang) \
  X(ONE_VOIDED_SUIT, OneVoidedSuit) \
  X(NO_HONORS, NoHonors) \
  X(EDGE_WAIT, EdgeWait) \
  X(CLOSED_WAIT, ClosedWait) \
  X(SINGLE_WAIT, SingleWait) \
  X(SELF_DRAW, SelfDraw) \
  X(FLOWER_CARD, FlowerCard) \
  X(DID_TING, DidTing) \
  X(JIANG258, Jiang258)

}  // namespace

MJ_GUOBIAO_DEFINE_HALF(Minor, MJ_GUOBIAO_MINOR_PATTERNS)

#undef MJ_GUOBIAO_MINOR_PATTERNS

}  // namespace mj::guobiao_point
