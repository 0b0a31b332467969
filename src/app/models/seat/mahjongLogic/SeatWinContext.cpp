#include "app/models/seat/mahjongLogic/SeatWinContext.h"

#include "app/models/seat/mahjongLogic/LogicLog.h"

namespace mj {

std::optional<PreparedWin> prepareWin(const SeatWinContext& ctx) {
  int held = 0;
  for (int id = 1; id <= kMaxTileId; ++id) held += ctx.handCards[id];
  const int drawn = held % 3 == 2 ? ctx.drawCard : 0;
  PreparedWin p;
  p.winCard = ctx.winCard ? ctx.winCard : ctx.lastActionFirstCard;
  if (!tile::isValid(p.winCard) && !tile::isValid(drawn)) {
    logicLog("winCardData == nil and drawCardData == nil");
    return std::nullopt;
  }
  p.analysed = ctx.handCards;
  if (tile::isValid(drawn) && p.analysed[drawn] > 0) --p.analysed[drawn];
  if (tile::isValid(p.winCard)) ++p.analysed[p.winCard];
  else p.winCard = drawn;
  for (int id = 1; id <= kMaxTileId; ++id) p.analysedCount += p.analysed[id];
  p.fromUid = ctx.fromUid ? *ctx.fromUid : ctx.lastActionUid;
  p.winAction = ctx.winAction ? *ctx.winAction : ctx.lastAction;
  p.selfWon = ctx.winUid == p.fromUid;
  p.fromBanker = !p.selfWon && p.fromUid == ctx.bankerUid;
  p.winnerIsBanker = ctx.winUid == ctx.bankerUid;
  return p;
}

}  // namespace mj
