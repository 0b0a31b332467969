#include "app/models/seat/mahjongLogic/MjData.h"

#include <algorithm>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "app/models/seat/mahjongLogic/CountPlanes.h"

namespace mj {

MjData MjData::createForTest(int winCard, std::span<const PairData> shangPairDataArr,
                             std::span<const PairData> handPairDataArr, std::span<const int> handCardIds,
                             bool isThirteenOrphans, bool isQXBK, bool isQBK, std::optional<PairData> knittedStraight) {
  MjData d;
  d.winCard_ = winCard;
  TileCounts counts{};
  for (int id : handCardIds)
    if (tile::isValid(id)) ++counts[static_cast<std::size_t>(id)];
  d.setHandCardDataArr(counts);
  d.facts_.isThirteenOrphans = isThirteenOrphans;
  d.facts_.isQXBK = isQXBK;
  d.facts_.isQBK = isQBK;
  d.knitted_ = knittedStraight;
  d.setShangPairDataArr(shangPairDataArr);
  d.setHandPairDataArr(handPairDataArr);
  return d;
}

void MjData::setHandCardDataArr(const TileCounts& counts) { hand_ = counts; }

int MjData::getHandCardCount() const {
  // Eight counts at a time for a list of 0-4 copies each; any other list id by id.
  const CountsSummary summary = summarise(hand_);
  if (!summary.anyAboveFour) return summary.tiles - hand_[0];
  int count = 0;
  for (int id = 1; id <= kMaxTileId; ++id) count += hand_[id];
  return count;
}

void MjData::copyShang(std::span<const PairData> melds) {
  shang_.size = 0;
  for (const PairData& p : melds) shang_.push(p);
}

void MjData::copyGroup(std::span<const PairData> group) {
  group_.size = 0;
  for (const PairData& p : group) {
    if (group_.size == group_.melds.size()) break;
    group_.push(p);
  }
}

void MjData::setShangPairDataArr(std::span<const PairData> melds) {
  copyShang(melds);
  rebuild();
}

void MjData::setHandPairDataArr(std::span<const PairData> group) {
  copyGroup(group);
  rebuild();
}

void MjData::setShangAndHandPairDataArr(std::span<const PairData> melds, std::span<const PairData> group) {
  copyShang(melds);
  copyGroup(group);
  rebuild();
}

void MjData::setKnittedStraight(std::optional<PairData> knitted) { knitted_ = knitted; }

const PairData* MjData::getKnittedStraight() const {
  if (knitted_) return &*knitted_;
  return knittedAt_ >= 0 ? &place(static_cast<std::uint8_t>(knittedAt_)) : nullptr;
}

namespace {

// The order of the melds the patterns read: each meld's sort key (pairs first, then by the meld
// tile's number, then by kind code), equal melds in the order given. Packed into one number per
// meld with its place last (the group's places come before the declared ones, each in the order
// given), so the numbers are distinct and a plain sort of them is that stable order.
std::uint32_t orderKey(const PairData& p, std::uint8_t place) {
  return static_cast<std::uint32_t>(p.sortKey()) << 8 | place;
}
static_assert(MjGroup{}.melds.size() <= MeldOrderView::kDeclared && MeldList{}.melds.size() <= MeldOrderView::kDeclared,
              "a place holds a group index or a declared one in three bits");

// What a meld of each kind adds to the derived sets (as PairData's isKe, isGang and isSequence
// answer for the kind: MjDataFrameTest holds every set to those answers), and how many copies
// of its tile it stands for.
namespace role {
constexpr std::uint16_t kClaimed = 1 << 0;  // a declared chow, pung or claimed kong
constexpr std::uint16_t kPair = 1 << 1;
constexpr std::uint16_t kGang = 1 << 2;
constexpr std::uint16_t kAnGang = 1 << 3;
constexpr std::uint16_t kKe = 1 << 4;
constexpr std::uint16_t kAnKe = 1 << 5;  // a concealed pung or kong
constexpr std::uint16_t kSequence = 1 << 6;
constexpr std::uint16_t kOwnTiles = 1 << 7;  // stands for its listed tiles, each once
constexpr std::uint16_t kKnitted = 1 << 8;
}  // namespace role

struct KindRole {
  std::uint16_t roles = 0;
  std::uint8_t copies = 0;
};

// Meld kinds in a compact index: 1-5 the declared kinds (codes 6-10), 6-9 the concealed ones
// (codes 100-103), 0 anything else.
constexpr std::array<std::uint8_t, 256> kKindIndexOfCode = [] {
  std::array<std::uint8_t, 256> t{};
  for (int c = 6; c <= 10; ++c) t[static_cast<std::size_t>(c)] = static_cast<std::uint8_t>(c - 5);
  for (int c = 100; c <= 103; ++c) t[static_cast<std::size_t>(c)] = static_cast<std::uint8_t>(c - 94);
  return t;
}();

// One table read: the kinds of the melds follow no pattern, so a test per range would be a
// jump taken at random.
constexpr std::size_t kindIndex(MjPairType kind) {
  const auto c = static_cast<unsigned>(toInt(kind));
  return c < kKindIndexOfCode.size() ? kKindIndexOfCode[c] : 0;
}

// By kind index. A sequence or knitted straight stands for its own tiles, a pung for three of
// its tile, a kong for four, the pair for two.
constexpr std::array<KindRole, 10> kKindRoles = {{
    {0, 0},                                                      // anything else
    {role::kClaimed | role::kSequence | role::kOwnTiles, 0},     // chow
    {role::kClaimed | role::kKe, 3},                             // pung
    {role::kClaimed | role::kGang | role::kKe, 4},               // kong claimed from a discard
    {role::kGang | role::kKe, 4},                                // pung raised to a kong
    {role::kGang | role::kAnGang | role::kKe | role::kAnKe, 4},  // concealed kong
    {role::kSequence | role::kOwnTiles, 0},                      // concealed sequence
    {role::kKe | role::kAnKe, 3},                                // concealed pung
    {role::kPair, 2},                                            // pair
    {role::kKnitted | role::kOwnTiles, 0},                       // knitted straight
}};
static_assert(kindIndex(MjPairType::kChow) == 1 && kindIndex(MjPairType::kAnGang) == 5 &&
              kindIndex(MjPairType::kShunzi) == 6 && kindIndex(MjPairType::kKnittedStraight) == 9);

// The slot of a meld's tile id in the copies counted: the id itself, or 0 for an id that is no
// tile.
constexpr std::array<std::uint8_t, 256> kSlots = [] {
  std::array<std::uint8_t, 256> t{};
  for (int id = 1; id <= kMaxTileId; ++id) t[static_cast<std::size_t>(id)] = static_cast<std::uint8_t>(id);
  return t;
}();

// The derived sets of a frame while its melds are read: the places of its melds in order and of
// its claimed ones (every claimed one is listed here; the frame keeps the first four), and the
// tile lists and number masks, each its own local that the sets refer to. Kept apart rather
// than in one record, so that each is cleared by a few wide stores where one large record
// would be cleared by a string store, whose start-up costs more than the clearing itself.
struct Gathered {
  std::array<std::uint8_t, MjData::kMaxMelds> allAt{};
  std::array<std::uint8_t, MjData::kMaxMelds + 1> claimedAt{};
  std::uint8_t claimed = 0;
  int jiang = 0;
  int knittedAt = -1;
  std::uint32_t everyFacts = ~0u, someFacts = 0;
};
struct GatheredSets {
  MeldTileList &gang, &anGang, &ke, &anKe, &shunzi;
  SuitNumberMasks &shunziNumbers, &keNumbers, &groupShunziNumbers;
};

// A frame holds at most kMaxMelds melds, each adding its id to a list once at most, and a list
// has room for them all: the gathering's pushes need no test of the room left.
static_assert(MjData::kMaxMelds <= MeldTileList{}.ids.size());
void append(MeldTileList& list, std::uint8_t id) { list.ids[list.size++] = id; }

// The copies of each tile in a frame's melds, and how many tiles have reached four: each add
// notes whether it takes its tile from below four to four or more, so that the counts are
// never read back wide (a wide read of bytes just stored one by one waits for them all to
// reach memory). Slot 0, for an id that is no tile, starts at four and so is never counted; at
// most eleven melds of nine tiles each: no count wraps.
struct TileCopies {
  TileCounts counts = [] {
    TileCounts c{};
    c[0] = 4;
    return c;
  }();
  int fours = 0;

  void add(std::uint8_t slot, std::uint8_t copies) {
    const std::uint8_t before = counts[slot];
    const std::uint8_t after = static_cast<std::uint8_t>(before + copies);
    counts[slot] = after;
    fours += (before < 4) & (after >= 4);
  }
};

template <KindRole R, typename Copies>
void addCopies(Copies& inMelds, const PairData& p);

// What the meld `p` at place `at` (of the kind of role R) adds; its tiles' copies only when the
// frame counts its fours itself.
template <KindRole R, bool CountFours>
void gather(Gathered& g, GatheredSets& sets, TileCopies& inMelds, const PairData& p, std::uint8_t at) {
  const std::uint8_t id = static_cast<std::uint8_t>(p.getCardId());
  if constexpr ((R.roles & role::kClaimed) != 0) g.claimedAt[g.claimed++] = at;
  if constexpr ((R.roles & role::kPair) != 0) {
    if (g.jiang == 0) g.jiang = id;
  }
  if constexpr ((R.roles & role::kGang) != 0) append(sets.gang, id);
  if constexpr ((R.roles & role::kAnGang) != 0) append(sets.anGang, id);
  if constexpr ((R.roles & role::kKe) != 0) {
    append(sets.ke, id);
    sets.keNumbers.add(id);
  }
  if constexpr ((R.roles & role::kAnKe) != 0) append(sets.anKe, id);
  if constexpr ((R.roles & role::kSequence) != 0) {
    append(sets.shunzi, id);
    sets.shunziNumbers.add(id);
    // A concealed sequence of the group, not one among the declared melds.
    if constexpr ((R.roles & role::kClaimed) == 0) sets.groupShunziNumbers.addIf(id, at < MeldOrderView::kDeclared);
  }
  if constexpr ((R.roles & role::kKnitted) != 0) {
    if (g.knittedAt < 0) g.knittedAt = at;
  }
  g.everyFacts &= p.facts();
  g.someFacts |= p.facts();
  if constexpr (CountFours) addCopies<R>(inMelds, p);
}

// The copies of each tile in some melds, as plain counts (slot 0 for an id that is no tile);
// at most four melds of nine tiles each: no count wraps.
struct PlainCopies {
  TileCounts counts{};

  void add(std::uint8_t slot, std::uint8_t copies) { counts[slot] = static_cast<std::uint8_t>(counts[slot] + copies); }
};

// The ids 1-42 of which `a` and `b` together hold four copies or more.
int idsOfFourOrMore(const TileCounts& a, const TileCounts& b) {
#if MJ_COUNT_VECTORS
  using count_vectors::load;
  const count_vectors::Loads x = load(a), y = load(b);
  const __m128i four = _mm_set1_epi8(4);
  const __m128i one = _mm_set1_epi8(1);
  // 1 in each byte of four or more (the sums saturate, so none wraps below four).
  const auto reached = [&](__m128i u, __m128i v) {
    const __m128i sum = _mm_adds_epu8(u, v);
    return _mm_and_si128(_mm_cmpeq_epi8(_mm_min_epu8(sum, four), four), one);
  };
  // Id 0 is no tile; the last load's first five bytes are the second's last five, shifted out.
  const __m128i low =
      _mm_and_si128(reached(x.low, y.low), _mm_set_epi8(1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0));
  const __m128i top = _mm_srli_si128(reached(x.top, y.top), 5);
  const __m128i zero = _mm_setzero_si128();
  const __m128i sums = _mm_add_epi64(_mm_add_epi64(_mm_sad_epu8(low, zero), _mm_sad_epu8(reached(x.mid, y.mid), zero)),
                                     _mm_sad_epu8(top, zero));
  return _mm_cvtsi128_si32(sums) + _mm_cvtsi128_si32(_mm_unpackhi_epi64(sums, sums));
#else
  int fours = 0;
  for (int id = 1; id <= kMaxTileId; ++id)
    fours += a[static_cast<std::size_t>(id)] + b[static_cast<std::size_t>(id)] >= 4;
  return fours;
#endif
}

// The copies of its tiles the meld `p` (of the kind of role R) stands for, added.
template <KindRole R, typename Copies>
void addCopies(Copies& inMelds, const PairData& p) {
  if constexpr ((R.roles & role::kOwnTiles) != 0) {
    for (auto tileId : p.getCards()) inMelds.add(kSlots[tileId], 1);
  } else if constexpr (R.copies != 0) {
    inMelds.add(kSlots[static_cast<std::uint8_t>(p.getCardId())], R.copies);
  }
}

// The copies of its tiles any meld stands for, added, read from its kind's role rather than by
// a jump on the kind: a meld lists its own tiles once each, or stands for copies of its one
// tile (none for a kind that stands for no tiles).
void addCopiesOfMeld(PlainCopies& inMelds, const PairData& p) {
  const KindRole r = kKindRoles[kindIndex(p.getAction())];
  const auto cards = p.getCards();
  const std::size_t own = (r.roles & role::kOwnTiles) != 0 ? cards.size() : 0;
  for (std::size_t i = 0; i < own; ++i) inMelds.add(kSlots[cards[i]], 1);
  inMelds.add(kSlots[static_cast<std::uint8_t>(p.getCardId())], r.copies);
}

// Each key's place among `count` distinct keys: the number of keys below it. Where the target
// has SSE2 lanes, every slot's count is gathered at once, key by key: each key is compared with
// all twelve slots in three registers and adds one in every lane above it (the unused slots
// hold a key above every key a meld makes, and their counts are not read); one by one
// elsewhere. Counted without a jump per comparison, where an insertion sort would guess the
// keys' order wrong again and again.
using OrderKeys = std::array<std::uint32_t, MjData::kMaxMelds + 1>;
constexpr std::uint32_t kNoMeld = 0x7fffffffu;  // above every key, and positive as a signed lane
[[gnu::always_inline]] inline OrderKeys sortKeys(const OrderKeys& order, std::size_t count) {
  OrderKeys sorted{};
#if defined(__SSE2__)
  const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(order.data()));
  const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(order.data() + 4));
  const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(order.data() + 8));
  __m128i belowA = _mm_setzero_si128(), belowB = _mm_setzero_si128(), belowC = _mm_setzero_si128();
  // A lane above the key is all ones (-1): taking it away adds one. Most frames hold eight
  // melds or fewer, whose counts are all in the first two registers.
  if (count <= 8) {
    for (std::size_t j = 0; j < count; ++j) {
      const __m128i key = _mm_set1_epi32(static_cast<int>(order[j]));
      belowA = _mm_sub_epi32(belowA, _mm_cmpgt_epi32(a, key));
      belowB = _mm_sub_epi32(belowB, _mm_cmpgt_epi32(b, key));
    }
  } else {
    for (std::size_t j = 0; j < count; ++j) {
      const __m128i key = _mm_set1_epi32(static_cast<int>(order[j]));
      belowA = _mm_sub_epi32(belowA, _mm_cmpgt_epi32(a, key));
      belowB = _mm_sub_epi32(belowB, _mm_cmpgt_epi32(b, key));
      belowC = _mm_sub_epi32(belowC, _mm_cmpgt_epi32(c, key));
    }
  }
  OrderKeys below;
  _mm_storeu_si128(reinterpret_cast<__m128i*>(below.data()), belowA);
  _mm_storeu_si128(reinterpret_cast<__m128i*>(below.data() + 4), belowB);
  _mm_storeu_si128(reinterpret_cast<__m128i*>(below.data() + 8), belowC);
  for (std::size_t i = 0; i < count; ++i) sorted[below[i]] = order[i];
#else
  for (std::size_t i = 0; i < count; ++i) {
    std::uint32_t below = 0;
    for (std::size_t j = 0; j < count; ++j) below += order[j] < order[i] ? 1u : 0u;
    sorted[below] = order[i];
  }
#endif
  return sorted;
}

}  // namespace

int MjData::meldTileFours(const TileCounts& concealed, std::span<const PairData> declared) {
  // The declared melds' copies gathered apart (a few of them, once per hand), then added to the
  // concealed counts and compared sixteen ids at a time.
  // A frame keeps the first melds only, as many as a MeldList holds; so does the count.
  PlainCopies inDeclared{};
  for (const PairData& p : declared.first(std::min(declared.size(), MeldList{}.melds.size())))
    addCopiesOfMeld(inDeclared, p);
  return idsOfFourOrMore(concealed, inDeclared.counts);
}

void MjData::rebuild() { rebuildWith<true>(0); }

template <bool CountFours>
void MjData::rebuildWith(int knownFours) {
  OrderKeys order;
  order.fill(kNoMeld);
  std::size_t count = 0;
  // Each place's meld, so that the melds are read in order by one load each (only the places
  // of the frame's melds are written and read).
  std::array<const PairData*, 2 * MeldOrderView::kDeclared> byPlace;
  for (std::size_t i = 0; i < group_.size; ++i, ++count) {
    order[count] = orderKey(group_.melds[i], static_cast<std::uint8_t>(i));
    byPlace[i] = &group_.melds[i];
  }
  for (std::size_t j = 0; j < shang_.size; ++j, ++count) {
    order[count] = orderKey(shang_.melds[j], static_cast<std::uint8_t>(MeldOrderView::kDeclared + j));
    byPlace[MeldOrderView::kDeclared + j] = &shang_.melds[j];
  }
  const OrderKeys sorted = sortKeys(order, count);

  // Every set is gathered in locals and stored once: a store of tile bytes into the frame
  // could be a store into any of its fields as far as the compiler knows, so that every field
  // read after it would be read again. The copies of each tile in the melds are kept apart
  // from the sets, and the fours counted as they are reached.
  Gathered g;
  MeldTileList gang{}, anGang{}, ke{}, anKe{}, shunzi{};
  SuitNumberMasks shunziNumbers{}, keNumbers{}, groupShunziNumbers{};
  GatheredSets sets{gang, anGang, ke, anKe, shunzi, shunziNumbers, keNumbers, groupShunziNumbers};
  TileCopies inMelds{};
  for (std::size_t i = 0; i < count; ++i) {
    const std::uint8_t at = static_cast<std::uint8_t>(sorted[i]);
    g.allAt[i] = at;
    const PairData& p = *byPlace[at];
    // One jump per meld to the straight-line steps of its kind, instead of a test per role.
    switch (kindIndex(p.getAction())) {
      case 1: gather<kKindRoles[1], CountFours>(g, sets, inMelds, p, at); break;
      case 2: gather<kKindRoles[2], CountFours>(g, sets, inMelds, p, at); break;
      case 3: gather<kKindRoles[3], CountFours>(g, sets, inMelds, p, at); break;
      case 4: gather<kKindRoles[4], CountFours>(g, sets, inMelds, p, at); break;
      case 5: gather<kKindRoles[5], CountFours>(g, sets, inMelds, p, at); break;
      case 6: gather<kKindRoles[6], CountFours>(g, sets, inMelds, p, at); break;
      case 7: gather<kKindRoles[7], CountFours>(g, sets, inMelds, p, at); break;
      case 8: gather<kKindRoles[8], CountFours>(g, sets, inMelds, p, at); break;
      case 9: gather<kKindRoles[9], CountFours>(g, sets, inMelds, p, at); break;
      default: gather<kKindRoles[0], CountFours>(g, sets, inMelds, p, at); break;
    }
  }
  std::uint32_t everyFacts = g.everyFacts;
  const std::uint32_t someFacts = g.someFacts;
  if (count == 0) everyFacts = 0;
  // One type of representative tile among the melds, and a terminal or an honour in each.
  const std::uint32_t types = someFacts & (0x3fu << meld_fact::kTypeShift);
  const bool fullFlush = types != 0 && (types & (types - 1)) == 0;
  const bool outside = (everyFacts & meld_fact::kOutside) != 0;
  gang_ = gang;
  anGang_ = anGang;
  ke_ = ke;
  anKe_ = anKe;
  shunzi_ = shunzi;
  shunziNumbers_ = shunziNumbers;
  groupShunziNumbers_ = groupShunziNumbers;
  keNumbers_ = keNumbers;
  allAt_ = g.allAt;
  allSize_ = static_cast<std::uint8_t>(count);
  std::copy_n(g.claimedAt.begin(), claimedAt_.size(), claimedAt_.begin());
  claimedSize_ = std::min<std::uint8_t>(g.claimed, static_cast<std::uint8_t>(claimedAt_.size()));
  jiang_ = g.jiang;
  knittedAt_ = static_cast<std::int8_t>(g.knittedAt);
  fullFlush_ = fullFlush;
  outside_ = outside;
  everyFacts_ = everyFacts;
  someFacts_ = someFacts;
  fourCount_ = CountFours ? inMelds.fours : knownFours;
  if (allSize_ == 7) jiang_ = 0;
}

void MjData::setShangPairDataArrOfSplit(std::span<const PairData> melds, int fours) {
  copyShang(melds);
  rebuildWith<false>(fours);
}

void MjData::splitWritten(int fours) { rebuildWith<false>(fours); }

}  // namespace mj
