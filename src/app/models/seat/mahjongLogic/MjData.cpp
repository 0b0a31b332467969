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
  shang_ = {};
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

// Copies of each tile a meld stands for, added to `inMelds`; the number of tiles whose fourth
// copy this meld brings.
int addTiles(const PairData& p, TileCounts& inMelds) {
  int fours = 0;
  auto add = [&](int id, int copies) {
    if (!tile::isValid(id)) return;
    const int before = inMelds[static_cast<std::size_t>(id)];
    inMelds[static_cast<std::size_t>(id)] = static_cast<std::uint8_t>(before + copies);
    if (before < 4 && before + copies >= 4) ++fours;
  };
  switch (p.getAction()) {
    case MjPairType::kChow:
    case MjPairType::kShunzi:
    case MjPairType::kKnittedStraight:
      for (auto id : p.getCards()) add(id, 1);
      break;
    case MjPairType::kPeng:
    case MjPairType::kAnKe: add(p.getCardId(), 3); break;
    case MjPairType::kChowGang:
    case MjPairType::kMingGang:
    case MjPairType::kAnGang: add(p.getCardId(), 4); break;
    case MjPairType::kJiang: add(p.getCardId(), 2); break;
    default: break;
  }
  return fours;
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
  gang_ = {};
  anGang_ = {};
  ke_ = {};
  anKe_ = {};
  shunzi_ = {};
  shunziNumbers_ = {};
  keNumbers_ = {};
  fourCount_ = 0;
  fullFlush_ = allSize_ > 0;
  outside_ = allSize_ > 0;
  TileCounts inMelds{};
  const int firstType = allSize_ ? tile::typeOf(all_[0].getCardId()) : 0;
  for (std::size_t i = 0; i < allSize_; ++i) {
    const PairData& p = all_[i];
    const int id = p.getCardId();
    const MjPairType kind = p.getAction();
    if ((kind == MjPairType::kChow || kind == MjPairType::kPeng || kind == MjPairType::kChowGang) && claimedSize_ < 4)
      claimed_[claimedSize_++] = p;
    if (kind == MjPairType::kJiang && jiang_ == 0) jiang_ = id;
    if (p.isGang()) gang_.push(id);
    if (kind == MjPairType::kAnGang) anGang_.push(id);
    if (p.isKe()) {
      ke_.push(id);
      keNumbers_.add(id);
    }
    if (kind == MjPairType::kAnGang || kind == MjPairType::kAnKe) anKe_.push(id);
    if (p.isSequence()) {
      shunzi_.push(id);
      shunziNumbers_.add(id);
    }
    if (tile::typeOf(id) != firstType) fullFlush_ = false;
    if (!p.containTerminal() && !p.containHonor()) outside_ = false;
    // A tile counts as a four the moment its fourth copy is seen.
    fourCount_ += addTiles(p, inMelds);
  }
  if (allSize_ == 7) jiang_ = 0;
}

}  // namespace mj
