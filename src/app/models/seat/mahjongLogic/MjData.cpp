#include "app/models/seat/mahjongLogic/MjData.h"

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

void MjData::rebuild() {
  allSize_ = 0;
  for (std::size_t i = 0; i < groupSize_; ++i) all_[allSize_++] = group_[i];
  for (const PairData& p : shang_.view())
    if (allSize_ < all_.size()) all_[allSize_++] = p;

  // Pairs first, then by the meld tile's number, then by kind code; stable for equal melds.
  auto before = [](const PairData& a, const PairData& b) {
    const bool aj = a.getAction() == MjPairType::kJiang;
    const bool bj = b.getAction() == MjPairType::kJiang;
    if (aj != bj) return aj;
    const int an = tile::numOf(a.getCardId());
    const int bn = tile::numOf(b.getCardId());
    if (an != bn) return an < bn;
    return toInt(a.getAction()) < toInt(b.getAction());
  };
  for (std::size_t i = 1; i < allSize_; ++i) {
    const PairData v = all_[i];
    std::size_t j = i;
    while (j > 0 && before(v, all_[j - 1])) {
      all_[j] = all_[j - 1];
      --j;
    }
    all_[j] = v;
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
    const PairTiles tiles = p.getAllCardData();
    for (auto t : tiles.view())
      if (tile::isValid(t) && ++inMelds[t] == 4) ++fourCount_;
  }
  if (allSize_ == 7) jiang_ = 0;
}

}  // namespace mj
