#include "app/models/seat/mahjongLogic/MjHandDataEx.h"

#include "app/models/seat/mahjongLogic/LogicLog.h"
#include "app/models/seat/mahjongLogic/SuitShapes.h"

namespace mj {

namespace {

// The normal form read unit by unit: three suits, each answered by its entry in the suit table,
// and every honour id as a unit of its own. A complete hand has every unit complete and exactly
// one pair among them.
struct UnitState {
  std::array<SuitShape, 3> suit{};
  std::array<int, 3> suitTiles{};
  int failing = 0;          // units not complete
  int firstFailing = 0;     // the first of them: suit 1-3, or an honour id 28 and up
  int pairs = 0;            // complete units holding the pair
  TileMask pairUnitWins{};  // the tiles that turn a complete unit with a pair into melds only
};

UnitState unitState(const TileCounts& counts) {
  const SuitShapes& shapes = SuitShapes::shared();
  UnitState u;
  auto failingUnit = [&u](int unit) {
    if (u.failing++ == 0) u.firstFailing = unit;
  };
  for (int s = 0; s < 3; ++s) {
    const SuitShape shape = shapes.ofSuit(counts, s + 1);
    int tiles = 0;
    for (int n = 1; n <= 9; ++n) tiles += counts[static_cast<std::size_t>(9 * s + n)];
    u.suit[s] = shape;
    u.suitTiles[s] = tiles;
    if (!shape.complete()) {
      failingUnit(s + 1);
    } else if (tiles % 3 == 2) {
      ++u.pairs;
      u.pairUnitWins.bits |= std::uint64_t{shape.winNumbers()} << (9 * s + 1);
    }
  }
  for (int id = 28; id <= kMaxTileId; ++id) {
    const int n = counts[static_cast<std::size_t>(id)];
    if (n == 2) {
      ++u.pairs;
      u.pairUnitWins.set(id);
    } else if (n != 0 && n != 3) {
      failingUnit(id);
    }
  }
  return u;
}

bool completeNow(const UnitState& u) { return u.failing == 0 && u.pairs == 1; }

// The tiles that complete a hand of 3n+1 tiles in the normal form. One tile changes one unit:
// with every unit complete it must turn one of exactly two pairs into melds; with one unit short
// it must complete that unit, which then holds the pair unless another unit already does.
TileMask normalWaits(const UnitState& u, const TileCounts& counts) {
  TileMask out;
  if (u.failing == 0) {
    if (u.pairs == 2) out = u.pairUnitWins;
    return out;
  }
  if (u.failing > 1) return out;
  const int unit = u.firstFailing;
  if (unit > 3) {
    // A single honour makes the pair.
    if (counts[static_cast<std::size_t>(unit)] == 1 && u.pairs == 0) out.set(unit);
    return out;
  }
  const int tiles = u.suitTiles[static_cast<std::size_t>(unit - 1)];
  const bool fits = (tiles % 3 == 1 && u.pairs == 0) || (tiles % 3 == 2 && u.pairs == 1);
  if (fits) out.bits = std::uint64_t{u.suit[static_cast<std::size_t>(unit - 1)].winNumbers()} << (9 * (unit - 1) + 1);
  return out;
}

}  // namespace

MjHandDataEx::MjHandDataEx(const MjHandRules& rules, const TileCounts& counts) : rules_(rules) { adopt(counts); }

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

void MjHandDataEx::adopt(const TileCounts& counts) {
  int total = 0;
  for (int id = 1; id <= kMaxTileId; ++id) {
    if (counts[id] > 4) {
      // No set holds five copies of a tile: such a list is refused whole.
      logicLog("Warning: MjHandDataEx refused %d copies of tile %d", counts[id], id);
      counts_ = {};
      total_ = 0;
      return;
    }
    total += counts[id];
  }
  if (counts[0] != 0) {
    logicLog("Warning: MjHandDataEx refused tile id 0");
    return;
  }
  counts_ = counts;
  total_ = total;
}

int MjHandDataEx::countOfType(int suit) const {
  int n = 0;
  for (int id = 1; id <= kMaxTileId; ++id)
    if (tile::typeOf(id) == suit) n += counts_[id];
  return n;
}

bool MjHandDataEx::hasLack() const { return rules_.lack > 0 && countOfType(rules_.lack) > 0; }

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

TileMask MjHandDataEx::heldMask() const {
  TileMask m;
  for (int id = 1; id <= kMaxTileId; ++id)
    if (counts_[id]) m.set(id);
  return m;
}

FenZuHandSplits MjHandDataEx::getFenZuList() const {
  FenZuHandSplits out;
  if (total_ > 0) MjFenZu::shared().splitHand(counts_, out);
  return out;
}

namespace {

// The concealed melds of a split, made once for every tile id: a group is then filled by
// copying, and every meld's tile facts are worked out only here.
struct ConcealedMelds {
  std::array<PairData, kMaxTileId + 1> jiang{}, anKe{}, shunzi{};
};

const ConcealedMelds& concealedMelds() {
  static const ConcealedMelds melds = [] {
    ConcealedMelds m;
    for (int id = 1; id <= kMaxTileId; ++id) {
      const auto at = static_cast<std::size_t>(id);
      m.jiang[at] = *PairData::createJiang(id);
      m.anKe[at] = *PairData::createAnKe(id);
      if (auto s = PairData::createShunzi(id)) m.shunzi[at] = *s;
    }
    return m;
  }();
  return melds;
}

}  // namespace

void MjHandDataEx::fenzuInto(const FenZuHandSplit& split, MjGroup& g) {
  const ConcealedMelds& made = concealedMelds();
  g.size = 0;
  for (std::size_t i = 0; i < split.size; ++i) {
    const FenZuMeld& m = split.melds[i];
    if (!tile::isValid(m.id)) continue;
    if (m.kind == 1) g.push(made.jiang[m.id]);
    else if (m.kind == 2) g.push(made.anKe[m.id]);
    else if (made.shunzi[m.id].getAction() == MjPairType::kShunzi) g.push(made.shunzi[m.id]);
  }
}

MjGroup MjHandDataEx::fenzuToGroup(const FenZuHandSplit& split) {
  MjGroup g;
  fenzuInto(split, g);
  return g;
}

bool MjHandDataEx::sevenPairsInto(MjGroup& g) const {
  if (total_ != 14) return false;
  for (int id = 1; id <= kMaxTileId; ++id)
    if (counts_[id] == 1 || counts_[id] == 3) return false;
  const ConcealedMelds& made = concealedMelds();
  g.size = 0;
  for (int id = 1; id <= kMaxTileId; ++id)
    if (counts_[id] >= 2) g.push(made.jiang[static_cast<std::size_t>(id)]);
  for (int id = 1; id <= kMaxTileId; ++id)
    if (counts_[id] == 4) g.push(made.jiang[static_cast<std::size_t>(id)]);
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
  if (total_ != 14) return false;
  int distinct = 0;
  int doubled = 0;
  for (int id = 1; id <= kMaxTileId; ++id) {
    if (!counts_[id]) continue;
    if (!tile::isOrphan(id)) return false;
    ++distinct;
    if (counts_[id] >= 2) ++doubled;
  }
  return distinct == 13 && doubled == 1;
}

int MjHandDataEx::getHonorsAndKnittedCardMark() const {
  if (total_ != 14) return 0;
  int honours = 0;
  std::array<int, 4> residue = {-1, -1, -1, -1};  // per suit 1-3; -1 absent
  for (int id = 1; id <= kMaxTileId; ++id) {
    if (!counts_[id]) continue;
    if (counts_[id] != 1) return 0;
    if (tile::isHonor(id)) {
      ++honours;
      continue;
    }
    if (!tile::isOrdinal(id)) return 0;
    const int s = tile::typeOf(id);
    const int r = tile::numOf(id) % 3;
    if (residue[s] == -1) residue[s] = r;
    else if (residue[s] != r) return 0;
  }
  if (residue[1] == residue[2] || residue[1] == residue[3] || residue[2] == residue[3]) return 0;
  return honours == 7 ? 2 : 1;
}

bool MjHandDataEx::getEnableWinForNormalGroup() const {
  if (total_ == 0 || total_ > 14 || total_ % 3 != 2) return false;
  return completeNow(unitState(counts_));
}

bool MjHandDataEx::getEnableWin() const {
  if (rules_.voidSuitRules && (rules_.lack <= 0 || hasLack())) return false;
  if (rules_.enableServerPair && getSevenPair()) return true;
  if (rules_.enableThirteenOrphans && getIsThirteenOrphans()) return true;
  if (rules_.enableLesserHonorsAndKnitted && getHonorsAndKnittedCardMark() != 0) return true;
  return getEnableWinForNormalGroup();
}

TileMask MjHandDataEx::getEnableWinCardDataArrForSevenPair() const {
  TileMask m;
  if (total_ != 13) return m;
  int ones = 0, threes = 0, single = 0, triple = 0;
  for (int id = 1; id <= kMaxTileId; ++id) {
    if (counts_[id] == 1) {
      ++ones;
      if (!single) single = id;
    } else if (counts_[id] == 3) {
      ++threes;
      if (!triple) triple = id;
    }
    if (ones + threes > 1) return m;  // two odd counts: no seven pairs with one more tile
  }
  if (ones == 1 && threes == 0) m.set(single);
  else if (ones == 0 && threes == 1) m.set(triple);
  return m;
}

TileMask MjHandDataEx::getEanbleWinCardDataArrForThirteenOrphans() const {
  TileMask m;
  if (total_ != 13) return m;
  int distinct = 0, doubled = 0;
  for (int id = 1; id <= kMaxTileId; ++id) {
    if (!counts_[id]) continue;
    if (!tile::isOrphan(id)) return m;
    ++distinct;
    if (counts_[id] >= 2) ++doubled;
  }
  if (distinct < 12 || doubled > 1) return m;
  for (int id : tile::kOrphans)
    if (distinct == 13 || !counts_[static_cast<std::size_t>(id)]) m.set(id);
  return m;
}

TileMask MjHandDataEx::getEnableWinCardDataArrForKnittedCard() const {
  TileMask none;
  if (total_ != 13) return none;
  TileMask candidates;
  for (int id = 28; id <= 34; ++id) candidates.set(id);
  std::array<int, 4> residue = {0, 0, 0, 0};  // 1-3, 0 absent
  for (int id = 1; id <= kMaxTileId; ++id) {
    if (!counts_[id]) continue;
    if (counts_[id] != 1) return none;
    if (!tile::isHonor(id)) {
      if (!tile::isOrdinal(id)) return none;
      const int s = tile::typeOf(id);
      int r = tile::numOf(id) % 3;
      if (r == 0) r = 3;
      if (residue[s] == 0) {
        residue[s] = r;
        for (int k = 0; k < 3; ++k) candidates.set(tile::idOf(s, r + 3 * k));
      } else if (residue[s] != r) {
        return none;
      }
    }
  }
  int absent = 0, missing = 0, sum = 0;
  for (int s = 1; s <= 3; ++s) {
    if (residue[s] == 0) {
      ++absent;
      missing = s;
    }
    sum += residue[s];
    for (int t = s + 1; t <= 3; ++t)
      if (residue[s] != 0 && residue[s] == residue[t]) return none;
  }
  if (absent == 1) {
    const int r = 6 - sum;
    if (r < 1 || r > 3) return none;
    for (int k = 0; k < 3; ++k) candidates.set(tile::idOf(missing, r + 3 * k));
  }
  for (int id = 1; id <= kMaxTileId; ++id)
    if (counts_[id]) candidates.reset(id);
  return candidates;
}

TileMask MjHandDataEx::getMayWinCardIdList(TileMask held) const {
  TileMask out;
  if (rules_.voidSuitRules) {
    if (rules_.lack <= 0) return out;
    held.forEach([&](int id) {
      if (tile::typeOf(id) == rules_.lack) held.reset(id);
    });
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

TileMask MjHandDataEx::getEnableWinCardDataArrForNormal() const {
  TileMask out;
  if (total_ == 0 || total_ > 13 || total_ % 3 != 1) return out;
  if (rules_.voidSuitRules && rules_.lack <= 0) return out;
  out = normalWaits(unitState(counts_), counts_);
  // RaVarav: no tile of the void suit is ever a winning tile.
  if (rules_.voidSuitRules)
    out.forEach([&](int id) {
      if (tile::typeOf(id) == rules_.lack) out.reset(id);
    });
  return out;
}

TileMask MjHandDataEx::getEnableWinMask() const {
  TileMask out;
  if (rules_.voidSuitRules && (rules_.lack <= 0 || hasLack())) return out;
  if (total_ == 0 || total_ % 3 != 1) return out;
  if (total_ == 1) {
    out = heldMask();
    return out;
  }
  if (total_ == 13) {
    if (rules_.enableThirteenOrphans) {
      const TileMask m = getEanbleWinCardDataArrForThirteenOrphans();
      if (!m.empty()) return m;
    }
    if (rules_.enableLesserHonorsAndKnitted) {
      const TileMask m = getEnableWinCardDataArrForKnittedCard();
      if (!m.empty()) return m;
    }
    if (rules_.enableServerPair) out = getEnableWinCardDataArrForSevenPair();
  }
  out.bits |= getEnableWinCardDataArrForNormal().bits;
  return out;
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
  if (voidCount == 1) {
    TileMask only;
    held.forEach([&](int id) {
      if (tile::typeOf(id) == rules_.lack) only.set(id);
    });
    return only;
  }
  return held;
}

MjTingDict MjHandDataEx::getTingDictEx() const {
  MjTingDict dict;
  if (total_ == 0 || total_ % 3 != 2) return dict;
  getMayTingCardIdList().forEach([&](int discard) {
    TileCounts trial = counts_;
    --trial[static_cast<std::size_t>(discard)];
    const TileMask waits = newHandData(trial).getEnableWinMask();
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
