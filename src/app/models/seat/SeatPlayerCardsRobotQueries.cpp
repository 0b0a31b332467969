// The questions the computer players ask of one player's tiles: per-tile tests from which the
// older engine scores a tile, the marks that steer a robot towards a special hand, the
// bookkeeping of a prepared hand, and whether the next step needs a decision at all.

#include <algorithm>

#include "app/configs/CardIdConfig.h"
#include "app/models/seat/SeatData.h"
#include "app/models/seat/SeatPlayerCardsData.h"

namespace mj {

namespace {

// Stands in when the service has no threshold for the flush: no tile count reaches 1000, so the
// robot does not steer.
constexpr int kNoThresholdQys = 1000;
constexpr int kWallWithoutTable = 30;

bool suited(int id) { return tile::isOrdinal(id); }

}  // namespace

// ---- per-tile tests ----------------------------------------------------------------------------

bool SeatPlayerCardsData::ai_isLack(const std::optional<CardData>&) const { return false; }

// Unlike most tests below, this one ignores the lock, since a locked hand may still win. The mask
// it reads is that of the hand without the drawn tile.
bool SeatPlayerCardsData::ai_canWin(const std::optional<CardData>& tile) {
  if (!tile) return false;
  return getEnableWinMask().test(tile->getId());
}

bool SeatPlayerCardsData::ai_canAnGang(const std::optional<CardData>& tile) const {
  if (!tile || getOnlyEnableDiscardDrawCard()) return false;
  // The tile is taken as an extra one on top of the hand. If all four copies are already held the
  // count is 4 and the answer is false.
  return getCardCountWithId(tile->getId()) == 3;
}

bool SeatPlayerCardsData::ai_canMingGang(const std::optional<CardData>& tile) const {
  return tile && getMingGang(tile).has_value();
}

bool SeatPlayerCardsData::ai_canTing(const std::optional<CardData>&) const { return false; }

bool SeatPlayerCardsData::ai_canBeKe(const std::optional<CardData>& tile) const {
  if (!tile || getOnlyEnableDiscardDrawCard()) return false;
  return getCardCountWithId(tile->getId()) == 2;
}

// The three cases put the tile at the top, middle and bottom of a run. A 9 can only be the top, so
// only the 7 and 8 are looked up; ids past the suit's edge would belong to other tiles.
bool SeatPlayerCardsData::ai_canBeShunzi(const std::optional<CardData>& tile) const {
  if (!tile || getOnlyEnableDiscardDrawCard()) return false;
  const int t = tile->getId();
  if (!suited(t)) return false;
  const int n = tile::numOf(t);
  auto holds = [&](int id) { return isHasHandCardWithId(id); };
  return (n >= 3 && holds(t - 2) && holds(t - 1)) || (n >= 2 && n <= 8 && holds(t - 1) && holds(t + 1)) ||
         (n <= 7 && holds(t + 1) && holds(t + 2));
}

bool SeatPlayerCardsData::ai_canBePair(const std::optional<CardData>& tile) const {
  if (!tile || getOnlyEnableDiscardDrawCard()) return false;
  return getCardCountWithId(tile->getId()) == 1;
}

// Weaker than ai_canBeShunzi: one held neighbour at most two steps away in the suit is enough. For
// a 5 that is a 3, 4, 6 or 7; further copies of the 5 itself do not count.
bool SeatPlayerCardsData::ai_canBeKang(const std::optional<CardData>& tile) const {
  if (!tile || getOnlyEnableDiscardDrawCard()) return false;
  const int t = tile->getId();
  if (!suited(t)) return false;
  const int n = tile::numOf(t);
  auto holds = [&](int id) { return isHasHandCardWithId(id); };
  // The number bounds keep every neighbour inside the tile's own suit.
  return (n >= 3 && (holds(t - 2) || holds(t - 1))) || (n >= 2 && n <= 8 && (holds(t - 1) || holds(t + 1))) ||
         (n <= 7 && (holds(t + 1) || holds(t + 2)));
}

// Counts concealed tiles only, melds left out, and includes the tile itself when it is in the
// hand.
int SeatPlayerCardsData::ai_sameTypeCount(const std::optional<CardData>& tile) const {
  if (!tile || getOnlyEnableDiscardDrawCard()) return 0;
  const int type = tile->getType();
  int n = 0;
  for (int id = 1; id <= kMaxTileId; ++id) {
    if (tile::typeOf(id) == type) n += getCardCountWithId(id);
  }
  return n;
}

// ---- steering ----------------------------------------------------------------------------------

namespace {

struct WallAndHall {
  int wall = kWallWithoutTable;
  std::int64_t hall = 0;
};

WallAndHall wallAndHallOf(SeatData& seat) {
  WallAndHall w;
  w.wall = seat.getRemainCount();
  if (const excel::RoomRow* room = seat.getRoomData()) w.hall = room->hallId;
  return w;
}

}  // namespace

SeatPlayerCardsData::QingyiseMark SeatPlayerCardsData::ai_isDoQingyise(SeatData& seat) {
  // A stored (0, 0) is an answer too, so a refusal is not worked out again. Until
  // ai_clearSpecialPointMark runs, a shrinking wall does not change the decision.
  if (isDoQingyiseMaxCount_ && isDoQingyiseMaxType_) return {*isDoQingyiseMaxCount_, *isDoQingyiseMaxType_};
  const WallAndHall where = wallAndHallOf(seat);
  const QingyiseMark counted = ai_qingyiseCountAndType();
  const int threshold =
      seatServices().qysCount(where.wall, where.hall, counted.type == CardIdConfig::kZiType).value_or(kNoThresholdQys);
  // A threshold below 1 turns steering off; without that test, any count would pass it. With a
  // threshold of 9, eight tiles give (0, 0) and nine give the count with its type.
  const QingyiseMark mark = threshold < 1 || counted.count < threshold ? QingyiseMark{} : counted;
  isDoQingyiseMaxCount_ = mark.count;
  isDoQingyiseMaxType_ = mark.type;
  return mark;
}

bool SeatPlayerCardsData::ai_isDoQiduizi(SeatData& seat) {
  if (isDoQiduizi_) return *isDoQiduizi_;
  const WallAndHall where = wallAndHallOf(seat);
  // Here a missing threshold becomes 0, which the next test reads as off.
  const int threshold = seatServices().qdzCount(where.wall, where.hall).value_or(0);
  isDoQiduizi_ = threshold > 0 && ai_duiziCount() >= threshold;
  return *isDoQiduizi_;
}

bool SeatPlayerCardsData::ai_isDoPengpenghu(SeatData& seat) {
  if (isDoPengpenghu_) return *isDoPengpenghu_;
  const WallAndHall where = wallAndHallOf(seat);
  const int threshold = seatServices().pphCount(where.wall, where.hall).value_or(0);
  // The comparison runs the other way from the two marks above, because this count is of missing
  // tiles: a higher threshold lets weaker hands steer.
  isDoPengpenghu_ = threshold > 0 && ai_pengpenghuNeedCount() <= threshold;
  return *isDoPengpenghu_;
}

void SeatPlayerCardsData::ai_clearSpecialPointMark() {
  isDoQingyiseMaxCount_.reset();
  isDoQingyiseMaxType_.reset();
  isDoQiduizi_.reset();
  isDoPengpenghu_.reset();
}

SeatPlayerCardsData::QingyiseMark SeatPlayerCardsData::ai_qingyiseCountAndType() const {
  std::array<int, 5> counts{};
  int meldType = 0;
  if (pairs_) {
    for (const PairData& p : *pairs_) {
      // A chow counts by its middle tile, which getCardId gives.
      const int type = tile::typeOf(p.getCardId());
      // Melds of two types can no longer end in a one-type hand, whatever is concealed.
      if (meldType != 0 && type != meldType) return {};
      meldType = type;
      // Each meld adds 3, a kong included, so kongs do not inflate the count. One meld and eight
      // concealed tiles of the same type give 11.
      if (type >= 1 && type <= 4) counts[static_cast<std::size_t>(type)] += 3;
    }
  }
  for (int id = 1; id <= kMaxTileId; ++id) {
    const int type = tile::typeOf(id);
    if (type >= 1 && type <= 4) counts[static_cast<std::size_t>(type)] += getCardCountWithId(id);
  }
  // Equal counts go to the lower type.
  QingyiseMark best;
  for (int type = 1; type <= 4; ++type) {
    if (counts[static_cast<std::size_t>(type)] > best.count) best = {counts[static_cast<std::size_t>(type)], type};
  }
  return best;
}

int SeatPlayerCardsData::ai_duiziCount() const {
  if (getHandCount() < 13) return 0;
  int n = 0;
  for (int id = 1; id <= kMaxTileId; ++id) {
    const int held = getCardCountWithId(id);
    // Three copies are one pair and a spare. Copies of 4, 3, 2, 2, 1 and 1 make 2 + 1 + 1 + 1 = 5.
    if (held == 4) n += 2;
    else if (held == 2 || held == 3) n += 1;
  }
  return n;
}

int SeatPlayerCardsData::ai_pengpenghuNeedCount() const {
  int p = 0;
  if (pairs_) {
    for (const PairData& pair : *pairs_) {
      if (pair.getAction() == MjPairType::kChow) return 100;
    }
    // With chows ruled out, every meld is one finished set, whether three tiles or four.
    p = static_cast<int>(pairs_->size());
  }
  int q = 0;
  for (int id = 1; id <= kMaxTileId; ++id) {
    const int held = getCardCountWithId(id);
    if (held >= 3) ++p;
    else if (held == 2) ++q;
  }
  // Each missing pung costs two tiles from a single, each pair held saves one, and the final pair
  // costs one more. One pung and three pairs give 3 * 2 - 3 + 1 = 4.
  return (4 - p) * 2 - q + 1;
}

// ---- a prepared hand ---------------------------------------------------------------------------

bool SeatPlayerCardsData::ai_isDealCardPlayer() const { return isRobot_ && dealCards_ && !dealCards_->empty(); }

SeatPlayerCardsData::CardList SeatPlayerCardsData::ai_getRemainDealHandCardDataArr() const {
  CardList remain = tilesOf(dealCards_);
  if (remain.empty() || !pairs_) return remain;
  for (const PairData& pair : *pairs_) {
    const PairTiles all = pair.getAllCardData();
    for (auto id : all.view()) {
      // Each melded tile strikes out one copy at most. A fourth kong tile, or a claimed tile that
      // was not in the prepared deal, finds no match and is skipped.
      auto it = std::find_if(remain.begin(), remain.end(), [&](const CardData& c) { return c.getId() == id; });
      if (it != remain.end()) remain.erase(it);
    }
  }
  return remain;
}

std::vector<int> SeatPlayerCardsData::ai_getNeedNeedBestDrawCardIdList() const {
  // Works on a copy, so that each held tile covers one wanted copy. Wanting three of a tile while
  // holding two lists its id once.
  TileCounts covering = counts_;
  std::vector<int> need;
  for (const CardData& c : ai_getRemainDealHandCardDataArr()) {
    auto& left = covering[static_cast<std::size_t>(c.getId())];
    if (left > 0) --left;
    else need.push_back(c.getId());
  }
  return need;
}

SeatPlayerCardsData::DrawCountMap SeatPlayerCardsData::ai_disabelDrawCardCountMap() const {
  DrawCountMap map{};
  for (const CardData& c : ai_getRemainDealHandCardDataArr()) ++map[static_cast<std::size_t>(c.getId())];
  for (int id = 1; id <= kMaxTileId; ++id) {
    auto& n = map[static_cast<std::size_t>(id)];
    // Holding more copies than the deal wants must not go negative, or the winning tiles added
    // below would be reduced.
    n = std::max(0, n - getCardCountWithId(id));
  }
  if (dealWinCards_) {
    // Added after the subtraction, so a copy in the hand does not cancel a winning tile that must
    // still come from the wall.
    for (int id : *dealWinCards_) {
      if (tile::isValid(id)) ++map[static_cast<std::size_t>(id)];
    }
  }
  return map;
}

// ---- decisions ---------------------------------------------------------------------------------

bool SeatPlayerCardsData::ai_isImmediateAction() const {
  // Comes first, so trusteeship answers true even with claims open.
  if (host_) return true;
  // A locked hand can only let the drawn tile go, so its right to discard is not a choice.
  if (enableDiscard_ && !getOnlyEnableDiscardDrawCard()) return false;
  if (enableChow_ || enablePeng_ || enableGang_ || enableTing_ || enableDouble_) return false;
  // Reached only when a win is the sole option left. It needs no thought once the player has
  // already won and may not change that win; a first win is still a decision.
  if (enableWin_) return isDidWin() && !getEnableChangeWin();
  return true;
}

}  // namespace mj
