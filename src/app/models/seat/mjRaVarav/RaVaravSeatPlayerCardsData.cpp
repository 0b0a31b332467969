/*
 * Applies the void suit and the repeated wins to one player's tiles. The declared suit filters
 * pungs, kongs, display order and the computer player's counts, while most other work is passed on
 * to the base class. Each win records its tile, and those records later limit which kongs the hand
 * may make. At an empty wall chaHuaZhu has to run before chaDaJiao, which reads its flag.
 */
#include "app/models/seat/mjRaVarav/RaVaravSeatPlayerCardsData.h"

#include <algorithm>

#include "app/GameApp.h"
#include "app/configs/ChargeStatusConfig.h"
#include "app/configs/MjDiscardStatusConfig.h"
#include "app/mahjong-zn/SeatZnAdapter.h"
#include "app/models/seat/SeatData.h"
#include "app/models/seat/mjGuoBiao/VariantServices.h"
#include "app/models/seat/mjRaVarav/logic/RaVaravMjHandData.h"

namespace mj {

namespace {
// Selects between the two engines; the kong checks and the choice of a void suit below take
// different paths on it.
bool smartEngine() { return aiModeSwitches().kAiMode3 == 1; }
}  // namespace

void RaVaravSeatPlayerCardsData::initData() {
  SeatPlayerCardsData::initData();
  initDidWinCard();
}

// Ids that yield no tile are skipped. Without a stored id list the tile records stay as they are.
void RaVaravSeatPlayerCardsData::initDidWinCard() {
  if (!didWinCards_) return;
  CardList tiles;
  for (int id : *didWinCards_) {
    if (auto c = CardData::create(id)) tiles.push_back(*c);
  }
  didWinCardDataArr_ = std::move(tiles);
}

// The discard status is cleared on a copy, so the caller's tile keeps its own.
void RaVaravSeatPlayerCardsData::addDidWinCardData(const CardData& tile) {
  if (!didWinCardDataArr_) didWinCardDataArr_.emplace();
  CardData plain = tile;
  plain.setDiscardStatus(0);
  didWinCardDataArr_->push_back(plain);
}

bool RaVaravSeatPlayerCardsData::getIsPlaying() const { return !ChargeStatus::isOutOfPlay(chargeStatus_); }

// A void suit of 0 counts as undeclared, so no action is offered until a suit is chosen.
std::vector<MjAction> RaVaravSeatPlayerCardsData::getEnableActionArr() const {
  if (lack_.value_or(0) <= 0) return {};
  return SeatPlayerCardsData::getEnableActionArr();
}

bool RaVaravSeatPlayerCardsData::isNeedShowOutData(const SeatOutData& out) const {
  if (out.isHasStatus(MjDiscardStatus::kBeWin)) return false;
  return SeatPlayerCardsData::isNeedShowOutData(out);
}

SeatPlayerCardsData::CardList RaVaravSeatPlayerCardsData::getUIHandCardDataArr() const {
  CardList out = hand_.value_or(CardList{});
  if (lack_.value_or(0) > 0) {
    // The partition must be stable, or the sorted order inside the two groups would be lost.
    std::stable_partition(out.begin(), out.end(), [&](const CardData& c) { return !isLackTile(c.getId()); });
  }
  if (drawCard_ && !isStart_) {
    // The first tile with the drawn id moves to the end and the rest close up: 3 5 5 7 with a
    // drawn 5 becomes 3 5 7 5.
    auto it = std::find_if(out.begin(), out.end(), [&](const CardData& c) { return c.getId() == drawCard_->getId(); });
    if (it != out.end()) std::rotate(it, it + 1, out.end());
  }
  return out;
}

std::optional<SeatPlayerCardsData::PairList> RaVaravSeatPlayerCardsData::getChowArr(
    const std::optional<CardData>&) const {
  return std::nullopt;
}

std::optional<PairData> RaVaravSeatPlayerCardsData::getPeng(const std::optional<CardData>& tile) const {
  if (!tile || isLackTile(tile->getId())) return std::nullopt;
  return SeatPlayerCardsData::getPeng(tile);
}

// The base class decides when the smart engine is off. Otherwise three matching tiles are needed,
// and a locked winner must also keep his waits.
std::optional<PairData> RaVaravSeatPlayerCardsData::getChowGang(const std::optional<CardData>& tile) const {
  if (!tile || isLackTile(tile->getId())) return std::nullopt;
  if (!smartEngine()) return SeatPlayerCardsData::getChowGang(tile);
  const int id = tile->getId();
  if (getCardCountWithId(id) < 3) return std::nullopt;
  if (lockedAfterWin() && !checkEnableGang(id, 3)) return std::nullopt;
  return PairData::createChowGang(id);
}

std::optional<SeatPlayerCardsData::PairList> RaVaravSeatPlayerCardsData::getAnGangArr() const {
  if (!smartEngine()) {
    // The base list knows nothing of this filter, so kongs of the void suit are removed
    // afterwards.
    auto kongs = SeatPlayerCardsData::getAnGangArr();
    if (!kongs) return std::nullopt;
    std::erase_if(*kongs, [&](const PairData& p) { return isLackTile(p.getCardId()); });
    return kongs;
  }
  PairList out;
  for (int id = 1; id <= kMaxTileId; ++id) {
    if (getCardCountWithId(id) != 4 || isLackTile(id)) continue;
    if (lockedAfterWin() && !checkEnableGang(id, 4)) continue;
    out.push_back(*PairData::createAnGang(id));
  }
  return out;
}

// Works on a copy of the counts, so asking changes nothing. With 13 tiles and a kong taking 3, 10
// remain and their waits are computed; if tiles 2 and 5 were won on and only 5 still wins, the
// kong is refused.
bool RaVaravSeatPlayerCardsData::checkEnableGang(int id, int count) const {
  if (!didWinCardDataArr_ || didWinCardDataArr_->empty()) return true;
  TileCounts rest = counts_;
  auto& n = rest[static_cast<std::size_t>(id)];
  // The subtraction is done in int and clamped at 0, so asking for more tiles than are held cannot
  // wrap the small unsigned count.
  n = static_cast<std::uint8_t>(std::max(0, n - count));
  int total = 0;
  for (auto c : rest) total += c;
  // Waits are tested only for 3n+1 tiles, a hand one tile short of complete; any other size passes
  // untested.
  if (total % 3 != 1) return true;
  const TileMask waits = newHandData(rest).getEnableWinMask();
  return std::all_of(didWinCardDataArr_->begin(), didWinCardDataArr_->end(),
                     [&](const CardData& won) { return waits.test(won.getId()); });
}

// The base class must accept the win first; if it refuses, nothing here changes. When winners
// leave the hand, the charge status set here is what takes him out of play.
bool RaVaravSeatPlayerCardsData::win(const std::optional<CardData>& tile, MjAction code,
                                     const SeatActionData* previous) {
  if (!SeatPlayerCardsData::win(tile, code, previous)) return false;
  if (!getEnableWinMore()) chargeStatus_ = ChargeStatus::kWinEnd;
  if (!tile) return true;
  addDidWinCardData(*tile);
  if (code == MjAction::kDrawWin || code == MjAction::kGangDrawWin) {
    // The self-drawn winning tile is set aside, so the hand plays on at its size before the draw.
    removeHandCard(*tile);
    // The drawn tile has just left the hand, so keeping it as the current draw would point at a
    // tile no longer held.
    drawCard_.reset();
    if (!drawWinCards_) drawWinCards_.emplace();
    drawWinCards_->push_back(tile->getId());
  }
  dropAnalysis();
  return true;
}

bool RaVaravSeatPlayerCardsData::beWin(const std::optional<CardData>& tile, const SeatActionData* previous) {
  // Read before the base call, so the comparison below uses the last discard as it stood before
  // the win was applied.
  const int lastCard = outs_ && !outs_->empty() ? outs_->back().getCard() : 0;
  if (!SeatPlayerCardsData::beWin(tile, previous)) return false;
  // Only the latest shown discard can be withdrawn; a win on a different tile leaves the shown row
  // alone.
  if (showOut_ && !showOut_->empty() && (!tile || tile->getId() == lastCard)) showOut_->pop_back();
  return true;
}

bool RaVaravSeatPlayerCardsData::ai_isLack(const std::optional<CardData>& tile) const {
  return tile && isLackTile(tile->getId());
}

std::optional<int> RaVaravSeatPlayerCardsData::getBestLackCardType(const SeatData& seat) const {
  if (smartEngine()) {
    // The engine reads the table and the player; it changes neither.
    return SeatZnAdapter::getBestLackCardType(const_cast<SeatData&>(seat),
                                              const_cast<RaVaravSeatPlayerCardsData&>(*this));
  }
  return variantServices().olderEngineLackCardType(seat, *this);
}

// No value means no suit is declared yet; an empty list means the suit is declared and none of it
// is held. chaHuaZhu relies on the difference.
std::optional<SeatPlayerCardsData::CardList> RaVaravSeatPlayerCardsData::getLackCardData() const {
  if (lack_.value_or(0) <= 0) return std::nullopt;
  CardList out;
  for (const CardData& c : hand_.value_or(CardList{})) {
    if (isLackTile(c.getId())) out.push_back(c);
  }
  return out;
}

bool RaVaravSeatPlayerCardsData::isNeedConfirmLose() const {
  return chargeStatus_ == ChargeStatus::kCharge && (isRobot_ || host_);
}

MjHandDataEx RaVaravSeatPlayerCardsData::newHandData(const TileCounts& counts) const {
  return RaVaravMjHandData(counts, lack_.value_or(0));
}

// A three counts as one pair and a four as two: counts 4, 3, 2, 2, 2 make 6.
int RaVaravSeatPlayerCardsData::ai_duiziCount() const {
  if (getHandCount() < 13) return 0;
  int pairs = 0;
  for (int id = 1; id <= kMaxTileId; ++id) {
    if (isLackTile(id)) continue;
    const int n = counts_[static_cast<std::size_t>(id)];
    if (n == 4) pairs += 2;
    else if (n >= 2) pairs += 1;
  }
  return pairs;
}

int RaVaravSeatPlayerCardsData::ai_pengpenghuNeedCount() const {
  int melds = 0;
  if (pairs_) {
    for (const PairData& p : *pairs_) {
      if (p.getAction() == MjPairType::kChow) return 100;
      ++melds;
    }
  }
  int pairs = 0;
  for (int id = 1; id <= kMaxTileId; ++id) {
    if (isLackTile(id)) continue;
    const int n = counts_[static_cast<std::size_t>(id)];
    if (n >= 3) ++melds;
    else if (n == 2) ++pairs;
  }
  // Each missing pung is taken to need two tiles and the final pair one, and each pair held saves
  // one. Two pungs and two pairs give (4 - 2) * 2 - 2 + 1 = 3.
  return (4 - melds) * 2 - pairs + 1;
}

// Only a player still at kInit can be caught. Anyone else gets an explicit false, which
// seatEndStatusOf tells apart from a flag never set.
bool RaVaravSeatPlayerCardsData::chaHuaZhu() {
  const auto lackTiles = getLackCardData();
  const bool pig = chargeStatus_ == ChargeStatus::kInit && lackTiles && !lackTiles->empty();
  isHuaZhu_ = pig;
  return pig;
}

// A flower pig is not also marked as not ready, so his flag must already be stored; a flag without
// a value counts as no pig.
bool RaVaravSeatPlayerCardsData::chaDaJiao() {
  const bool notReady =
      chargeStatus_ == ChargeStatus::kInit && !isHuaZhu_.value_or(false) && getEnableWinMask().empty();
  isDaJiao_ = notReady;
  return notReady;
}

}  // namespace mj
