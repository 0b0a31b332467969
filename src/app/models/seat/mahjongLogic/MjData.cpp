#include "app/models/seat/mahjongLogic/MjData.h"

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
  groupSize_ = 0;
  for (const PairData& p : group) {
    if (groupSize_ == group_.size()) break;
    group_[groupSize_++] = p;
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
  return knittedAt_ >= 0 ? &all_[static_cast<std::size_t>(knittedAt_)] : nullptr;
}

namespace {

// The order of the melds the patterns read: pairs first, then by the meld tile's number, then
// by kind code, equal melds in the order given. Packed into one number per meld with its place
// last, so the numbers are distinct and a plain sort of them is that stable order.
std::uint32_t orderKey(const PairData& p, std::size_t place) {
  const std::uint32_t notPair = p.getAction() == MjPairType::kJiang ? 0 : 1;
  const auto num = static_cast<std::uint32_t>(tile::numOf(p.getCardId()));
  const auto kind = static_cast<std::uint32_t>(toInt(p.getAction())) & 0xffu;
  return notPair << 20 | num << 16 | kind << 8 | static_cast<std::uint32_t>(place);
}

// What a meld of each kind adds to the derived sets, found once per kind by asking a stand-in
// meld of that kind (PairData's isKe, isGang and isSequence), and how many copies of its tile
// it stands for.
namespace role {
constexpr std::uint8_t kClaimed = 1 << 0;  // a declared chow, pung or claimed kong
constexpr std::uint8_t kPair = 1 << 1;
constexpr std::uint8_t kGang = 1 << 2;
constexpr std::uint8_t kAnGang = 1 << 3;
constexpr std::uint8_t kKe = 1 << 4;
constexpr std::uint8_t kAnKe = 1 << 5;  // a concealed pung or kong
constexpr std::uint8_t kSequence = 1 << 6;
constexpr std::uint8_t kOwnTiles = 1 << 7;  // stands for its listed tiles, each once
}  // namespace role

struct KindRole {
  std::uint8_t roles = 0;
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

const std::array<KindRole, 10>& kindRoles() {
  static const auto table = [] {
    std::array<KindRole, 10> t{};
    for (MjPairType kind : {MjPairType::kChow, MjPairType::kPeng, MjPairType::kChowGang, MjPairType::kMingGang, MjPairType::kAnGang,
                            MjPairType::kShunzi, MjPairType::kAnKe, MjPairType::kJiang, MjPairType::kKnittedStraight}) {
      PairData p;
      p.setAction(kind);
      KindRole& r = t[kindIndex(kind)];
      if (kind == MjPairType::kChow || kind == MjPairType::kPeng || kind == MjPairType::kChowGang) r.roles |= role::kClaimed;
      if (kind == MjPairType::kJiang) r.roles |= role::kPair;
      if (p.isGang()) r.roles |= role::kGang;
      if (kind == MjPairType::kAnGang) r.roles |= role::kAnGang;
      if (p.isKe()) r.roles |= role::kKe;
      if (kind == MjPairType::kAnGang || kind == MjPairType::kAnKe) r.roles |= role::kAnKe;
      if (p.isSequence()) r.roles |= role::kSequence;
      // The tiles a meld stands for: a sequence or knitted straight its own, a pung three of
      // its tile, a kong four, the pair two.
      if (p.isSequence() || kind == MjPairType::kKnittedStraight) r.roles |= role::kOwnTiles;
      if (kind == MjPairType::kPeng || kind == MjPairType::kAnKe) r.copies = 3;
      if (p.isGang()) r.copies = 4;
      if (kind == MjPairType::kJiang) r.copies = 2;
    }
    return t;
  }();
  return table;
}

// The slot of a meld's tile id in the copies counted: the id itself, or 0 for an id that is no
// tile.
constexpr std::array<std::uint8_t, 256> kSlots = [] {
  std::array<std::uint8_t, 256> t{};
  for (int id = 1; id <= kMaxTileId; ++id) t[static_cast<std::size_t>(id)] = static_cast<std::uint8_t>(id);
  return t;
}();

}  // namespace

const PairData& MjData::place(std::uint32_t key) const {
  const std::size_t at = key & 0xffu;
  return at < groupSize_ ? group_[at] : shang_.melds[at - groupSize_];
}

void MjData::rebuild() {
  std::array<std::uint32_t, kMaxMelds> order{};
  std::size_t count = 0;
  for (std::size_t i = 0; i < groupSize_; ++i, ++count) order[count] = orderKey(group_[i], count);
  for (const PairData& p : shang_.view())
    if (count < all_.size()) {
      order[count] = orderKey(p, count);
      ++count;
    }
  for (std::size_t i = 1; i < count; ++i) {
    const std::uint32_t v = order[i];
    std::size_t j = i;
    for (; j > 0 && order[j - 1] > v; --j) order[j] = order[j - 1];
    order[j] = v;
  }
  allSize_ = static_cast<std::uint8_t>(count);

  // Every set is gathered in locals and stored once: a store of tile bytes into the frame
  // could be a store into any of its fields as far as the compiler knows, so that every field
  // read after it would be read again.
  std::uint8_t claimed = 0;
  int jiang = 0;
  int knittedAt = -1;
  MeldTileList gang, anGang, ke, anKe, shunzi;
  SuitNumberMasks shunziNumbers, keNumbers;
  // Copies of each tile in the melds, an id that is no tile in slot 0; the fours are counted
  // once at the end (at most eleven melds of nine tiles each: no count wraps).
  TileCounts inMelds{};
  const auto& roles = kindRoles();
  const int firstType = count ? tile::typeOf(place(order[0]).getCardId()) : 0;
  bool fullFlush = count > 0;
  bool outside = count > 0;
  for (std::size_t i = 0; i < count; ++i) {
    const PairData& p = place(order[i]);
    all_[i] = p;
    const std::uint8_t id = static_cast<std::uint8_t>(p.getCardId());
    const KindRole r = roles[kindIndex(p.getAction())];
    if ((r.roles & role::kClaimed) && claimed < claimed_.size()) claimed_[claimed++] = p;
    if ((r.roles & role::kPair) && jiang == 0) jiang = id;
    if (r.roles & role::kGang) gang.push(id);
    if (r.roles & role::kAnGang) anGang.push(id);
    if (r.roles & role::kKe) {
      ke.push(id);
      keNumbers.add(id);
    }
    if (r.roles & role::kAnKe) anKe.push(id);
    if (r.roles & role::kSequence) {
      shunzi.push(id);
      shunziNumbers.add(id);
    }
    if (knittedAt < 0 && p.getAction() == MjPairType::kKnittedStraight) knittedAt = static_cast<int>(i);
    fullFlush = fullFlush & (tile::typeOf(id) == firstType);
    outside = outside & (p.containTerminal() || p.containHonor());
    if (r.roles & role::kOwnTiles) {
      for (auto tileId : p.getCards()) ++inMelds[kSlots[tileId]];
    } else {
      inMelds[kSlots[id]] = static_cast<std::uint8_t>(inMelds[kSlots[id]] + r.copies);
    }
  }
  gang_ = gang;
  anGang_ = anGang;
  ke_ = ke;
  anKe_ = anKe;
  shunzi_ = shunzi;
  shunziNumbers_ = shunziNumbers;
  keNumbers_ = keNumbers;
  claimedSize_ = claimed;
  jiang_ = jiang;
  knittedAt_ = static_cast<std::int8_t>(knittedAt);
  fullFlush_ = fullFlush;
  outside_ = outside;
  inMelds[0] = 0;
  fourCount_ = countsOfFourOrMore(inMelds);
  if (allSize_ == 7) jiang_ = 0;
}

}  // namespace mj
