/*
 * Copies the live table into a plain value for the reports, so they need not reach into SeatData.
 * Players and settlement rows both land in slots indexed by direction, 0 to 3, which lets a report
 * match a player to his result by index.
 */
#include "app/views/game/TableStatistics.h"

#include "app/models/seat/SeatData.h"

namespace mj {

StSeatTable stSeatTableOf(SeatData& seat) {
  StSeatTable t;
  t.gameId = seat.getGameId();
  t.selfUid = seat.getSelfUid();
  if (const auto* room = seat.getRoomData()) {
    StRoom r;
    r.roomId = room->roomId;
    r.base = room->base;
    r.hallId = room->hallId;
    r.gameType = room->gameType;
    r.isSingle = room->isSingle;
    t.room = r;
  }
  for (const auto& cards : seat.getPlayerCardsDataArr()) {
    if (!cards) continue;
    const int direction = cards->getDirection();
    // The direction becomes an array index, so anything outside 0 to 3 is skipped. If two entries
    // share a direction, the later one wins.
    if (direction < 0 || direction > 3) continue;
    StSeatPlayer p;
    p.uid = cards->getUid();
    p.isRobot = cards->getRobot();
    if (cards->getDealModelId()) p.dealModelId = *cards->getDealModelId();
    p.gold = seat.getGoldWithUid(cards->getUid());
    t.seats[static_cast<std::size_t>(direction)] = p;
  }
  // localSettle stays unset without settlement data; an existing settlement with no usable rows
  // still sets it.
  if (auto settle = seat.getLocalSettleData()) {
    StLocalSettle local;
    for (const auto& row : settle->getSettlePlayerDataArr()) {
      if (!row) continue;
      const int direction = row->getDirection();
      if (direction < 0 || direction > 3) continue;
      StSettlePlayer p;
      p.uid = row->getUid();
      p.winStatus = row->getWinStatus();
      p.deltaGold = row->getDeltaGold();
      if (row->getBestPointNameInTable()) p.bestPointName = *row->getBestPointNameInTable();
      local.byDirection[static_cast<std::size_t>(direction)] = p;
    }
    t.localSettle = local;
  }
  t.showCardCount = seat.getShowCardCount();
  t.isChargeProtect = seat.getIsChargeProtect();
  return t;
}

}  // namespace mj
