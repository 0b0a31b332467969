#include "app/models/seat/mahjongLogic/MjHandDataEx.h"

#include <bit>
#include <cstring>

#include "app/models/seat/mahjongLogic/CountPlanes.h"
#include "app/models/seat/mahjongLogic/HandUnits.h"
#include "app/models/seat/mahjongLogic/LogicLog.h"
#include "app/models/seat/mahjongLogic/SuitShapes.h"

namespace mj {

namespace {

// Id sets of the tile kinds the special forms and the honour units ask about.
constexpr std::uint64_t idRange(int first, int last) {
  return ((std::uint64_t{1} << (last + 1)) - 1) & ~((std::uint64_t{1} << first) - 1);
}
constexpr std::uint64_t kOrdinalIds = idRange(1, 27);
constexpr std::uint64_t kHonourIds = idRange(28, 34);
// The ids of each tile type (index 1-5, as tile::typeOf answers), for the void-suit rules.
constexpr std::array<std::uint64_t, 6> kTypeIds = [] {
  std::array<std::uint64_t, 6> m{};
  for (int id = 1; id <= kMaxTileId; ++id) m[static_cast<std::size_t>(tile::typeOf(id))] |= std::uint64_t{1} << id;
  return m;
}();
// The ids of `type`; none for a type outside 1-5.
constexpr std::uint64_t typeIds(int type) {
  return type >= 1 && type <= 5 ? kTypeIds[static_cast<std::size_t>(type)] : 0;
}
constexpr std::uint64_t kOrphanIds = [] {
  std::uint64_t m = 0;
  for (int id : tile::kOrphans) m |= std::uint64_t{1} << id;
  return m;
}();
// The forms are told by comparing whole masks with these.
static_assert(std::popcount(kOrphanIds) == 13 && std::popcount(kHonourIds) == 7);

// The numbers of a suit (bit n-1: number n) held in `ids`.
constexpr std::uint16_t suitNumbers(std::uint64_t ids, int suit) {
  return static_cast<std::uint16_t>((ids >> (9 * (suit - 1) + 1)) & 0x1ffu);
}

// The honour ids held, read as the one word of counts that holds them all (ids 28-35, the
// byte past the honours masked off).
int heldHonours(const TileCounts& counts) {
  static_assert(std::endian::native == std::endian::little, "counts are read as little-endian words");
  static_assert(sizeof(TileCounts) >= 36, "the honours' word lies within the counts");
  std::uint64_t v = 0;
  std::memcpy(&v, counts.data() + 28, sizeof v);
  return count_words::countTops(count_words::nonZeroTops(v & 0x00ffffffffffffffu));
}

// n % 3 by one table read for the tile counts an analysis holds (at most 4 of each of the 42
// ids), the general remainder beyond them.
constexpr std::array<std::uint8_t, 256> kThirds = [] {
  std::array<std::uint8_t, 256> t{};
  for (std::size_t n = 0; n < t.size(); ++n) t[n] = static_cast<std::uint8_t>(n % 3);
  return t;
}();
constexpr int third(int n) {
  return static_cast<unsigned>(n) < kThirds.size() ? kThirds[static_cast<std::size_t>(n)] : n % 3;
}

// Exactly one id in the mask.
constexpr bool oneId(std::uint64_t ids) { return ids != 0 && (ids & (ids - 1)) == 0; }
// No id or one.
constexpr bool atMostOneId(std::uint64_t ids) { return (ids & (ids - 1)) == 0; }

// The knitted lines as suit numbers (bit n-1: number n), by residue: 1 is 1-4-7, 2 is 2-5-8,
// 3 is 3-6-9 (0: no line).
constexpr std::array<std::uint16_t, 4> kKnittedLines = {0, 0x049, 0x092, 0x124};

// The knitted residue of a suit's numbers: the line they all lie on; 0 when the suit is absent,
// -1 when its numbers mix lines.
int knittedResidue(std::uint16_t numbers) {
  if (numbers == 0) return 0;
  for (int r = 1; r <= 3; ++r)
    if ((numbers & ~kKnittedLines[static_cast<std::size_t>(r)]) == 0) return r;
  return -1;
}

// The entries of the three suits of an analysed hand of at most 14 tiles.
struct SuitUnits {
  std::array<SuitShape, 3> shape{};

  // Suit s (1-3) read again from `counts`.
  void read(const TileCounts& counts, int s) {
    shape[static_cast<std::size_t>(s - 1)] = SuitShapes::shared().ofSuitOfHand(counts, s);
  }
};

// Always inlined: the waits ask for it on every hand, and apart from them its entries would be
// passed back through memory.
[[gnu::always_inline]] inline SuitUnits suitUnits(const TileCounts& counts) {
  return {SuitShapes::shared().ofSuitsOfHand(counts)};
}

// The special forms' winning tiles of a hand of 13 tiles.

// Seven pairs: six pairs (a tile held four times is two) and one odd count, whose tile wins.
TileMask sevenPairWaits(const CountPlanes& planes) {
  // Picked by a mask rather than a jump: whether a hand is seven pairs varies hand by hand.
  const std::uint64_t odd = planes.odd().bits;
  return {odd & (0 - std::uint64_t{oneId(odd)})};
}

// Thirteen orphans: only orphans, at most one of them twice. With all thirteen any orphan
// wins; with twelve (and one doubled) the missing one.
TileMask thirteenOrphansWaits(const CountPlanes& planes) {
  // Asked of the sets by their lowest bit, not by counting bits: the build has no bit count
  // instruction to rely on, and a count in software costs more than the rest of the test.
  const std::uint64_t held = planes.held().bits;
  if ((held & ~kOrphanIds) != 0) return {};
  const std::uint64_t missing = kOrphanIds & ~held;
  const std::uint64_t doubled = planes.atLeastTwo().bits;
  if (!atMostOneId(missing) || !atMostOneId(doubled)) return {};
  return {missing == 0 ? kOrphanIds : missing};
}

// Honours and knitted tiles: single tiles only, each suit's numbers within one of 1-4-7, 2-5-8
// and 3-6-9 and no two suits on the same one. Every tile of those three knitted lines and
// every honour not held wins; a suit still absent takes the line the other two leave.
// Given the held ids alone, which stay in a register rather than the planes going through memory.
TileMask knittedWaitsOfSingles(std::uint64_t held) {
  if ((held & ~(kOrdinalIds | kHonourIds)) != 0) return {};
  std::uint64_t candidates = kHonourIds;
  std::array<int, 4> residue = {0, 0, 0, 0};  // 1-3, 0 absent
  int absent = 0, missing = 0, sum = 0;
  for (int suit = 1; suit <= 3; ++suit) {
    const int r = knittedResidue(suitNumbers(held, suit));
    if (r < 0) return {};
    residue[static_cast<std::size_t>(suit)] = r;
    if (r == 0) {
      ++absent;
      missing = suit;
    }
    sum += r;
    candidates |= std::uint64_t{kKnittedLines[static_cast<std::size_t>(r)]} << (9 * (suit - 1) + 1);
  }
  if ((residue[1] != 0 && (residue[1] == residue[2] || residue[1] == residue[3])) ||
      (residue[2] != 0 && residue[2] == residue[3]))
    return {};
  if (absent == 1) {
    const int r = 6 - sum;
    if (r < 1 || r > 3) return {};
    candidates |= std::uint64_t{kKnittedLines[static_cast<std::size_t>(r)]} << (9 * (missing - 1) + 1);
  }
  return {candidates & ~held};
}

// The same of any hand: most hold some tile twice and are answered here, without a call.
inline TileMask knittedWaits(const CountPlanes& planes) {
  return planes.atLeastTwo().empty() ? knittedWaitsOfSingles(planes.held().bits) : TileMask{};
}

}  // namespace

MjHandDataEx::MjHandDataEx(const MjHandRules& rules, std::span<const int> ids) : rules_(rules) {
  TileCounts counts{};
  for (int id : ids) {
    if (!tile::isValid(id)) {
      logicLog("Warning: MjHandDataEx refused tile id %d", id);
      return;
    }
    ++counts[static_cast<std::size_t>(id)];
  }
  adopt(counts);
}

MjHandDataEx::MjHandDataEx(const MjHandRules& rules, const std::vector<CardData>& tiles) : rules_(rules) {
  TileCounts counts{};
  for (const CardData& c : tiles) ++counts[static_cast<std::size_t>(c.getId())];
  adopt(counts);
}

void MjHandDataEx::reportRefused(const TileCounts& counts) {
  for (int id = 1; id <= kMaxTileId; ++id)
    if (counts[id] > 4) {
      logicLog("Warning: MjHandDataEx refused %d copies of tile %d", counts[id], id);
      return;
    }
  logicLog("Warning: MjHandDataEx refused tile id 0");
}

namespace {

// The tiles of a type in `counts`. A suit's ids are its run of nine; the void-suit rules ask
// this of every trial hand of a ting search.
int typeCount(const TileCounts& counts, int type) {
  int n = 0;
  if (type >= 1 && type <= 3) {
    for (int id = 9 * (type - 1) + 1; id <= 9 * type; ++id) n += counts[static_cast<std::size_t>(id)];
    return n;
  }
  for (int id = 28; id <= kMaxTileId; ++id)
    if (tile::typeOf(id) == type) n += counts[static_cast<std::size_t>(id)];
  return n;
}

// The void-suit rules' refusal: a void suit is chosen and still held, or none is chosen yet.
bool voidSuitRefuses(const MjHandRules& rules, const TileCounts& counts) {
  return rules.voidSuitRules && (rules.lack <= 0 || typeCount(counts, rules.lack) > 0);
}

}  // namespace

int MjHandDataEx::countOfType(int suit) const { return typeCount(counts_, suit); }

bool MjHandDataEx::hasLack() const { return rules_.lack > 0 && typeCount(counts_, rules_.lack) > 0; }

std::vector<int> MjHandDataEx::getCardIdList() const {
  std::vector<int> ids;
  for (int id = 1; id <= kMaxTileId; ++id)
    for (int k = 0; k < counts_[id]; ++k) ids.push_back(id);
  return ids;
}

std::vector<CardData> MjHandDataEx::getCardsWithType(int suit) const {
  std::vector<CardData> out;
  for (int id = 1; id <= kMaxTileId; ++id)
    if (tile::typeOf(id) == suit)
      for (int k = 0; k < counts_[id]; ++k) out.push_back(*CardData::create(id));
  return out;
}

TileMask MjHandDataEx::heldMask() const { return heldIds(counts_); }

FenZuHandSplits MjHandDataEx::getFenZuList() const {
  FenZuHandSplits out;
  // An analysis holds only counts it checked (a refused list is held as none).
  if (total_ > 0) MjFenZu::shared().splitCountedHand(counts_, total_, out);
  return out;
}

namespace {

// The concealed melds of a split, made once for every tile id: a group is then filled by
// copying, and every meld's tile facts are worked out only here. By split kind (1 pair, 2 pung,
// 3 sequence; row 0 holds no meld) and tile id, so that a split's meld is one indexed read.
struct ConcealedMelds {
  using Row = std::array<PairData, kMaxTileId + 1>;
  std::array<Row, 4> byKind{};

  const Row& jiang() const { return byKind[1]; }
};

// The row of ConcealedMelds for each kind byte of a split's meld.
constexpr std::array<std::uint8_t, 256> kRowOfKind = [] {
  std::array<std::uint8_t, 256> t{};
  t.fill(3);
  t[1] = 1;
  t[2] = 2;
  return t;
}();

const ConcealedMelds& concealedMelds() {
  static const ConcealedMelds melds = [] {
    ConcealedMelds m;
    for (int id = 1; id <= kMaxTileId; ++id) {
      const auto at = static_cast<std::size_t>(id);
      m.byKind[1][at] = *PairData::createJiang(id);
      m.byKind[2][at] = *PairData::createAnKe(id);
      if (auto s = PairData::createShunzi(id)) m.byKind[3][at] = *s;
    }
    return m;
  }();
  return melds;
}

}  // namespace

void MjHandDataEx::fenzuInto(const FenZuHandSplit& split, MjGroup& g) {
  const ConcealedMelds& made = concealedMelds();
  // The split and the count are kept in locals: a meld stored into the group could be a store
  // into either as far as the compiler knows, which would have them read again per meld.
  const FenZuHandSplit melds = split;
  std::uint8_t size = 0;
  // A split holds at most as many melds as a group: each meld is stored at the next place and
  // kept by counting it, no jump on its kind or on whether it was made.
  static_assert(FenZuHandSplit{}.melds.size() <= MjGroup{}.melds.size());
  for (std::size_t i = 0; i < melds.size; ++i) {
    const FenZuMeld m = melds.melds[i];
    // A pair or pung is made for every tile, a sequence only around a middle it can have (any
    // kind but a pair's or a pung's reads as a sequence); an id that is no tile reads the row
    // of no meld. What is not made is not kept.
    const bool tileId = m.id <= kMaxTileId;
    const PairData& p = made.byKind[tileId ? kRowOfKind[m.kind] : 0][tileId ? m.id : 0];
    g.melds[size] = p;
    size += p.getAction() != MjPairType::kUnknown;
  }
  g.size = size;
}

MjGroup MjHandDataEx::fenzuToGroup(const FenZuHandSplit& split) {
  MjGroup g;
  fenzuInto(split, g);
  return g;
}

bool MjHandDataEx::sevenPairsInto(MjGroup& g) const {
  if (total_ != 14 || anyOddCount(counts_)) return false;
  const CountPlanes planes = countPlanes(counts_);
  const ConcealedMelds& made = concealedMelds();
  g.size = 0;
  // A pair for every tile held, and a second pair for every tile held four times.
  planes.atLeastTwo().forEach([&](int id) { g.push(made.jiang()[static_cast<std::size_t>(id)]); });
  planes.exactly(4).forEach([&](int id) { g.push(made.jiang()[static_cast<std::size_t>(id)]); });
  return true;
}

std::optional<MjGroup> MjHandDataEx::getSevenPair() const {
  MjGroup g;
  if (!sevenPairsInto(g)) return std::nullopt;
  return g;
}

MjGroupList MjHandDataEx::getAllGroup() const {
  MjGroupList out;
  forEachGroup([&out](const MjGroup& g) {
    if (out.size < MjGroupList::kCapacity) out.groups[out.size++] = g;
  });
  return out;
}

bool MjHandDataEx::getIsThirteenOrphans() const {
  // Every orphan is held: three of them asked first turn away almost every other hand.
  if (total_ != 14 || !counts_[1] || !counts_[9] || !counts_[28]) return false;
  const CountPlanes planes = countPlanes(counts_);
  // Only orphans, all thirteen of them, one of them twice: compared as whole masks (a bit
  // count is a library call on a target without a count instruction).
  const std::uint64_t pairs = planes.atLeastTwo().bits;
  return planes.held().bits == kOrphanIds && pairs != 0 && (pairs & (pairs - 1)) == 0;
}

int MjHandDataEx::getHonorsAndKnittedCardMark() const {
  if (total_ != 14) return 0;
  // Fourteen single tiles with at most nine of the suits (three lines of three): five honours
  // at least, which most hands are turned away on before the count planes.
  if (heldHonours(counts_) < 5) return 0;
  const CountPlanes planes = countPlanes(counts_);
  // Single tiles only, of the suits and the honours; each suit's numbers within one of
  // 1-4-7, 2-5-8 and 3-6-9, no two suits on the same one (an absent suit reads -1 here, so
  // two absent suits fail too).
  const std::uint64_t held = planes.held().bits;
  if (!planes.atLeastTwo().empty() || (held & ~(kOrdinalIds | kHonourIds)) != 0) return 0;
  std::array<int, 4> residue = {-1, -1, -1, -1};  // per suit 1-3; -1 absent
  for (int suit = 1; suit <= 3; ++suit) {
    const int r = knittedResidue(suitNumbers(held, suit));
    if (r < 0) return 0;
    if (r > 0) residue[static_cast<std::size_t>(suit)] = r;
  }
  if (residue[1] == residue[2] || residue[1] == residue[3] || residue[2] == residue[3]) return 0;
  // Greater when all seven honours are held (the mask compared whole, not counted).
  return (held & kHonourIds) == kHonourIds ? 2 : 1;
}

bool MjHandDataEx::getEnableWinForNormalGroup() const {
  if (total_ == 0 || total_ > 14 || third(total_) != 2) return false;
  return normalFormComplete(handUnits(suitUnits(counts_).shape, countPlanes(counts_)));
}

bool MjHandDataEx::getEnableWin() const {
  if (rules_.voidSuitRules && (rules_.lack <= 0 || hasLack())) return false;
  if (rules_.enableServerPair && getSevenPair()) return true;
  if (rules_.enableThirteenOrphans && getIsThirteenOrphans()) return true;
  if (rules_.enableLesserHonorsAndKnitted && getHonorsAndKnittedCardMark() != 0) return true;
  return getEnableWinForNormalGroup();
}

TileMask MjHandDataEx::getEnableWinCardDataArrForSevenPair() const {
  return total_ == 13 ? sevenPairWaits(countPlanes(counts_)) : TileMask{};
}

TileMask MjHandDataEx::getEanbleWinCardDataArrForThirteenOrphans() const {
  return total_ == 13 ? thirteenOrphansWaits(countPlanes(counts_)) : TileMask{};
}

TileMask MjHandDataEx::getEnableWinCardDataArrForKnittedCard() const {
  return total_ == 13 ? knittedWaits(countPlanes(counts_)) : TileMask{};
}

TileMask MjHandDataEx::getMayWinCardIdList(TileMask held) const {
  TileMask out;
  if (rules_.voidSuitRules) {
    if (rules_.lack <= 0) return out;
    held.bits &= ~typeIds(rules_.lack);
  }
  held.forEach([&](int id) {
    out.set(id);
    if (tile::isOrdinal(id)) {
      if (tile::numOf(id) > 1) out.set(id - 1);
      if (tile::numOf(id) < 9) out.set(id + 1);
    }
  });
  return out;
}

namespace {

// The normal form's winning tiles of an analysed hand of `total` tiles, under `rules`;
// `suits()` gives the hand's suit entries (SuitUnits), asked only once the tiles are few
// enough for the normal form.
template <typename ReadSuits>
TileMask normalWaitsOf(const MjHandRules& rules, int total, const CountPlanes& planes, ReadSuits&& suits) {
  TileMask out;
  if (total == 0 || total > 13 || third(total) != 1) return out;
  if (rules.voidSuitRules && rules.lack <= 0) return out;
  out = normalFormWaits(handUnits(suits().shape, planes));
  // RaVarav: no tile of the void suit is ever a winning tile.
  if (rules.voidSuitRules) out.bits &= ~typeIds(rules.lack);
  return out;
}

// The winning tiles of an analysed hand of `total` tiles under `rules` (suits as for
// normalWaitsOf): the one rule behind a hand's waits and the ting search's trial hands.
// `normalMayWin` false says the caller knows that no one tile completes the normal form: it is
// then not asked.
template <typename ReadSuits>
TileMask winMaskOf(const MjHandRules& rules, const TileCounts& counts, int total, const CountPlanes& planes,
                   ReadSuits&& suits, bool normalMayWin = true) {
  TileMask out;
  if (voidSuitRefuses(rules, counts)) return out;
  // Thirteen tiles first: the waits of a hand in play, asked far more often than any other.
  if (total != 13) {
    if (total == 0 || third(total) != 1) return out;
    if (total == 1) return planes.held();
  } else {
    if (rules.enableThirteenOrphans) {
      const TileMask m = thirteenOrphansWaits(planes);
      if (!m.empty()) return m;
    }
    if (rules.enableLesserHonorsAndKnitted) {
      const TileMask m = knittedWaits(planes);
      if (!m.empty()) return m;
    }
    if (rules.enableServerPair) out = sevenPairWaits(planes);
  }
  if (normalMayWin) out.bits |= normalWaitsOf(rules, total, planes, suits).bits;
  return out;
}

// At most `n` ids in the mask, for a small `n`: each step takes away the lowest.
constexpr bool atMostIds(std::uint64_t ids, int n) {
  for (int i = 0; i < n && ids != 0; ++i) ids &= ids - 1;
  return ids == 0;
}

// Whether a hand one tile short of the analysed hand of `planes` (a trial of a ting search) may
// take a special form under `rules`. A discard changes one count, so the whole hand may have
// one count out of place: one id held that is no orphan (thirteen orphans: orphans only), one
// id held twice (knitted tiles: single tiles only), two odd counts (seven pairs: one odd count).
bool specialFormWithinOneTile(const MjHandRules& rules, const CountPlanes& planes) {
  return (rules.enableThirteenOrphans && atMostIds(planes.held().bits & ~kOrphanIds, 1)) ||
         (rules.enableLesserHonorsAndKnitted && atMostIds(planes.atLeastTwo().bits, 1)) ||
         (rules.enableServerPair && atMostIds(planes.odd().bits, 2));
}

}  // namespace

TileMask MjHandDataEx::getEnableWinCardDataArrForNormal() const {
  return normalWaitsOf(rules_, total_, countPlanes(counts_), [this] { return suitUnits(counts_); });
}

TileMask MjHandDataEx::getEnableWinMask() const {
  return winMaskOf(rules_, counts_, total_, countPlanes(counts_), [this] { return suitUnits(counts_); });
}

std::vector<CardData> toCardDataList(TileMask mask) {
  std::vector<CardData> out;
  mask.forEach([&](int id) {
    if (auto c = CardData::create(id)) out.push_back(*c);
  });
  return out;
}

std::vector<CardData> MjHandDataEx::getEnableWinArr() const { return toCardDataList(getEnableWinMask()); }

TileMask MjHandDataEx::getMayTingCardIdList() const {
  TileMask held = heldMask();
  if (!rules_.voidSuitRules) return held;
  TileMask none;
  if (rules_.lack <= 0) return none;
  const int voidCount = countOfType(rules_.lack);
  if (voidCount >= 2) return none;
  if (voidCount == 1) { return {held.bits & typeIds(rules_.lack)}; }
  return held;
}

MjTingDict MjHandDataEx::getTingDictEx() const {
  MjTingDict dict;
  // Past 14 tiles no trial hand is short enough for any form to complete.
  if (total_ == 0 || total_ > 14 || third(total_) != 2) return dict;
  // A discard changes one unit of the hand: the suits' entries and the count planes are made
  // once for the whole hand, and each trial reads again only the suit its discard leaves and
  // sets the one count it changes. A trial is the analysed hand less one held tile, so it is
  // analysed as it stands.
  // The units the discard does not touch are in the trial as in the whole hand. The one tile
  // that wins completes one unit, so two of them not complete, or one that no one tile
  // completes, leave the trial no normal win, and its suit is not read again. A trial that
  // neither the normal form nor a special form can complete is not made at all.
  using namespace hand_units;
  const SuitUnits whole = suitUnits(counts_);
  const CountPlanes wholePlanes = countPlanes(counts_);
  const HandUnits wholeUnits = handUnits(whole.shape, wholePlanes);
  const int failing = wholeUnits.count(kFailing);
  const int stuck = wholeUnits.count(kStuck);
  const bool specialFormNear = total_ - 1 == 13 && specialFormWithinOneTile(rules_, wholePlanes);
  getMayTingCardIdList().forEach([&](int discard) {
    const int left = counts_[static_cast<std::size_t>(discard)] - 1;
    const bool ordinal = tile::isOrdinal(discard);
    const std::uint64_t own = ordinal ? suitLanes(whole.shape[static_cast<std::size_t>(tile::typeOf(discard) - 1)])
                                      : idLanes(counts_[static_cast<std::size_t>(discard)]);
    const HandUnits ownUnit{own};
    const bool normalMayWin = failing - ownUnit.count(kFailing) <= 1 && stuck == ownUnit.count(kStuck);
    if (!normalMayWin && !specialFormNear) return;
    TileCounts trial = counts_;
    trial[static_cast<std::size_t>(discard)] = static_cast<std::uint8_t>(left);
    SuitUnits units = whole;
    if (ordinal && normalMayWin) units.read(trial, tile::typeOf(discard));
    const TileMask waits = winMaskOf(
        rules_, trial, total_ - 1, wholePlanes.withCount(discard, left), [&units] { return units; }, normalMayWin);
    if (!waits.empty() && dict.size < dict.entries.size())
      dict.entries[dict.size++] = {static_cast<std::uint8_t>(discard), waits};
  });
  return dict;
}

std::map<int, std::vector<int>> MjHandDataEx::getTingDict() const {
  std::map<int, std::vector<int>> out;
  const MjTingDict dict = getTingDictEx();
  for (const auto& e : dict.view()) {
    auto& list = out[e.discard];
    e.waits.forEach([&](int id) { list.push_back(id); });
  }
  return out;
}

}  // namespace mj
