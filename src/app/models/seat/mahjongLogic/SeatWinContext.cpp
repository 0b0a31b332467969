/*
 * Turns the table's view of a win into the tiles to analyse and the facts scored. prepareWin
 * settles tiles, giver and banker relations first; deriveClassicWinFacts then reads that result
 * beside the same context.
 */
#include "app/models/seat/mahjongLogic/SeatWinContext.h"

#include "app/models/seat/mahjongLogic/LogicLog.h"

namespace mj {

std::optional<PreparedWin> prepareWin(const SeatWinContext& ctx) {
  int held = 0;
  for (int id = 1; id <= kMaxTileId; ++id) held += ctx.handCards[id];
  // 14 held tiles leave remainder 2, so drawCard counts; with 13 it is ignored.
  const int drawn = held % 3 == 2 ? ctx.drawCard : 0;
  PreparedWin p;
  p.winCard = ctx.winCard ? ctx.winCard : ctx.lastActionFirstCard;
  if (!tile::isValid(p.winCard) && !tile::isValid(drawn)) {
    logicLog("winCardData == nil and drawCardData == nil");
    return std::nullopt;
  }
  p.analysed = ctx.handCards;
  // Removing the drawn tile first keeps a self-draw at 14 (14 - 1 + 1), while 13 plus a claimed
  // tile also gives 14.
  if (tile::isValid(drawn) && p.analysed[drawn] > 0) --p.analysed[drawn];
  if (tile::isValid(p.winCard)) ++p.analysed[p.winCard];
  else p.winCard = drawn;
  for (int id = 1; id <= kMaxTileId; ++id) p.analysedCount += p.analysed[id];
  p.fromUid = ctx.fromUid ? *ctx.fromUid : ctx.lastActionUid;
  p.winAction = ctx.winAction ? *ctx.winAction : ctx.lastAction;
  // A preview's fromUid of -1 matches no ordinary uid, so it earns no self-draw or first-turn
  // fact.
  p.selfWon = ctx.winUid == p.fromUid;
  p.fromBanker = !p.selfWon && p.fromUid == ctx.bankerUid;
  p.winnerIsBanker = ctx.winUid == ctx.bankerUid;
  return p;
}

WinFacts deriveClassicWinFacts(const SeatWinContext& ctx, const PreparedWin& p) {
  WinFacts f;
  const bool firstTurn = !ctx.winnerHasDiscarded && !ctx.winnerHasWonBefore;
  if (ctx.lastAction == MjAction::kGameStart && p.selfWon && p.winnerIsBanker) {
    f.isTianHu = true;
  } else if (!ctx.anyoneHasMeld && !p.winnerIsBanker) {
    if (p.selfWon && firstTurn) f.isDiHu = true;
    else if (p.fromBanker && firstTurn) f.isRenHu = true;
  }
  f.isSelfDraw = p.selfWon;
  // At most one kong fact is set, and the last action outranks winAction.
  if (ctx.lastAction == MjAction::kMingGang) f.isRobbingGangs = true;
  else if (ctx.lastAction == MjAction::kGangDraw) f.isGangWin = true;
  else if (p.winAction == MjAction::kDiscardGangWin) f.isDiscardGangWin = true;
  if (ctx.wallEmpty) {
    if (p.selfWon) f.isSelfDrawLastCard = true;
    else f.isWinLastCardClaim = true;
  }
  f.isDidTing = ctx.winnerDidTing;
  return f;
}

}  // namespace mj
