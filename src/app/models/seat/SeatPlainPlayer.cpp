/*
 * Picks one seat's next move by testing the option flags of its tile record in a fixed order and
 * returning the first move that applies, so the order of the tests is the strategy. nextAction
 * asks drawTile for a wall tile only on a draw, and neither keeps state between calls.
 */
#include "app/models/seat/SeatPlainPlayer.h"

#include "app/models/seat/SeatData.h"

namespace mj {

namespace {

// SplitMix64: a well-mixed value of the game and the action number.
std::uint64_t mix(std::uint64_t x) {
  x += 0x9E3779B97F4A7C15ull;
  x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
  x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
  return x ^ (x >> 31);
}

}  // namespace

std::optional<int> SeatPlainPlayer::drawTile(SeatData& seat) {
  const auto wall = seat.getRemainCardDataArr();
  if (wall.empty()) return std::nullopt;
  const auto& last = seat.getLastActionData();
  const std::uint64_t number = last ? static_cast<std::uint64_t>(last->getNumber()) : 0;
  // The shift leaves the low 20 bits to the action number, so game 3 and action 5 give 3145728 ^ 5
  // = 3145733; mix then spreads neighbouring numbers over the wall.
  const std::uint64_t key = mix((static_cast<std::uint64_t>(seat.getGameId()) << 20) ^ number);
  return wall[static_cast<std::size_t>(key % wall.size())].getId();
}

SeatActionData::Ptr SeatPlainPlayer::nextAction(SeatData& seat, std::int64_t uid, SeatPlainPlayerOptions options) {
  auto cards = seat.getPlayerCardsDataWithUid(uid);
  const auto& last = seat.getLastActionData();
  if (!cards || !last || !seat.getIsInNextUids(uid)) return nullptr;
  if (cards->getEnableWin()) {
    if (auto win = SeatActionData::createWillAction(&seat, uid, toInt(MjAction::kWin), std::nullopt, std::nullopt))
      return win;
  }
  // Tested before the pung: a seat that may do both draws, even with claimPungs set. With an empty
  // wall no tile is passed on.
  if (cards->getEnableDraw() || cards->getEnableGangDraw()) {
    const auto id = drawTile(seat);
    const auto tile = id ? CardData::create(*id) : std::nullopt;
    return cards->getEnableDraw() ? SeatActionData::createWillDraw(seat, uid, tile)
                                  : SeatActionData::createWillGangDraw(seat, uid, tile);
  }
  if (options.claimPungs && cards->getEnablePeng()) {
    if (auto pung = SeatActionData::createWillPeng(seat, uid, cards->getPeng(last->getFirstCard()))) return pung;
  }
  if (cards->getEnableDiscard()) {
    std::optional<CardData> tile = cards->getDrawCardData();
    const auto& hand = cards->getHandCardDataArr();
    if (!tile && hand && !hand->empty()) tile = hand->back();
    return SeatActionData::createWillDiscard(seat, uid, tile);
  }
  if (cards->getNeedSendPass()) return SeatActionData::createWillPass(seat, uid);
  return nullptr;
}

}  // namespace mj
