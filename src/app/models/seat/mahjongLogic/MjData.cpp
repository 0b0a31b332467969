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

void MjData::setHandCardDataArr(const TileCounts& counts) {
  hand_ = counts;
  // Eight counts at a time for a list of 0-4 copies each; any other list id by id.
  const CountsSummary summary = summarise(counts);
  if (!summary.anyAboveFour) {
    handCount_ = summary.tiles - counts[0];
    return;
  }
  handCount_ = 0;
  for (int id = 1; id <= kMaxTileId; ++id) handCount_ += hand_[id];
}

void MjData::setShangPairDataArr(std::span<const PairData> melds) {
  shang_.size = 0;
  for (const PairData& p : melds) shang_.push(p);
  rebuild();
}

void MjData::setHandPairDataArr(std::span<const PairData> group) {
  groupSize_ = 0;
  for (const PairData& p : group) {
    if (groupSize_ == group_.size()) break;
    group_[groupSize_++] = p;
  }
  rebuild();
}

void MjData::setKnittedStraight(std::optional<PairData> knitted) { knitted_ = knitted; }

const PairData* MjData::getKnittedStraight() const {
  if (knitted_) return &*knitted_;
  for (std::size_t i = 0; i < allSize_; ++i)
    if (all_[i].getAction() == MjPairType::kKnittedStraight) return &all_[i];
  return nullptr;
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
constexpr std::size_t kindIndex(MjPairType kind) {
  const int c = toInt(kind);
  if (c >= 6 && c <= 10) return static_cast<std::size_t>(c - 5);
  if (c >= 100 && c <= 103) return static_cast<std::size_t>(c - 94);
  return 0;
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

}  // namespace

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
  for (std::size_t i = 0; i < count; ++i) {
    const std::size_t place = order[i] & 0xffu;
    all_[i] = place < groupSize_ ? group_[place] : shang_.melds[place - groupSize_];
  }

  claimedSize_ = 0;
  jiang_ = 0;
  gang_.size = 0;
  anGang_.size = 0;
  ke_.size = 0;
  anKe_.size = 0;
  shunzi_.size = 0;
  shunziNumbers_ = {};
  keNumbers_ = {};
  fullFlush_ = allSize_ > 0;
  outside_ = allSize_ > 0;
  // Copies of each tile in the melds; a tile counts as a four the moment its fourth copy is
  // seen. An id that is no tile goes to slot 0, whose four is taken back at the end (at most
  // eleven melds of nine tiles each: no count wraps).
  TileCounts inMelds{};
  int fours = 0;
  auto slotOf = [](int id) { return tile::isValid(id) ? static_cast<std::size_t>(id) : std::size_t{0}; };
  auto add = [&](int id, int copies) {
    std::uint8_t& held = inMelds[slotOf(id)];
    fours += held < 4 && held + copies >= 4;
    held = static_cast<std::uint8_t>(held + copies);
  };
  const auto& roles = kindRoles();
  const int firstType = allSize_ ? tile::typeOf(all_[0].getCardId()) : 0;
  for (std::size_t i = 0; i < allSize_; ++i) {
    const PairData& p = all_[i];
    const int id = p.getCardId();
    const KindRole r = roles[kindIndex(p.getAction())];
    if ((r.roles & role::kClaimed) && claimedSize_ < 4) claimed_[claimedSize_++] = p;
    if ((r.roles & role::kPair) && jiang_ == 0) jiang_ = id;
    if (r.roles & role::kGang) gang_.push(id);
    if (r.roles & role::kAnGang) anGang_.push(id);
    if (r.roles & role::kKe) {
      ke_.push(id);
      keNumbers_.add(id);
    }
    if (r.roles & role::kAnKe) anKe_.push(id);
    if (r.roles & role::kSequence) {
      shunzi_.push(id);
      shunziNumbers_.add(id);
    }
    if (tile::typeOf(id) != firstType) fullFlush_ = false;
    if (outside_ && !p.containTerminal() && !p.containHonor()) outside_ = false;
    if (r.roles & role::kOwnTiles) {
      for (auto tileId : p.getCards()) fours += ++inMelds[slotOf(tileId)] == 4;
    } else if (r.copies != 0) {
      add(id, r.copies);
    }
  }
  fourCount_ = fours - (inMelds[0] >= 4 ? 1 : 0);
  if (allSize_ == 7) jiang_ = 0;
}

}  // namespace mj
