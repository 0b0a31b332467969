// The builders of actions: each checks that the player may act now, in a fixed order, and
// returns nothing at the first failed check (logged as "Warning: SeatActionData:<builder> ...").

#include <algorithm>

#include "app/configs/BuildConfig.h"
#include "app/configs/MjDiscardStatusConfig.h"
#include "app/models/seat/SeatActionData.h"
#include "app/models/seat/SeatData.h"
#include "app/models/seat/mahjongLogic/PointDataBase.h"
#include "app/utils/Log.h"

namespace mj {

namespace {

// Logs the failed check and gives the null action, so that a check is one return statement. Some
// nulls come without a log line, as for a last action with no first tile.
SeatActionData::Ptr refuse(const char* builder, const char* condition) {
  printInfo("     Warning: SeatActionData:%s %s", builder, condition);
  return nullptr;
}

std::vector<int> meldCards(const PairData& pair) {
  std::vector<int> cards;
  for (auto id : pair.getCards()) cards.push_back(id);
  return cards;
}

// fromUid is the player whose tile was taken; selfWin passes 0 for a win on the player's own draw.
// The scored points are stored as ids.
SeatWinData winOf(MjAction code, std::int64_t uid, std::int64_t fromUid, const SeatScoredWin& scored) {
  SeatWinData w;
  w.setAction(toInt(code));
  w.setUid(uid);
  w.setFromUid(fromUid);
  w.setPoints(MjCalculate::getAllPointId(scored.points));
  w.setAllPoint(scored.allPoint);
  return w;
}

}  // namespace

// Picks the builder from the action code. A gang is narrowed by the pair's action and a win by the
// last action, since kWin is the one win code accepted here. An unknown code or a null seat gives
// null.
SeatActionData::Ptr SeatActionData::createWillAction(SeatData* seat, std::int64_t uid, int code,
                                                     std::optional<CardData> tile, std::optional<PairData> pair) {
  printInfo("    SeatActionData:getActionData");
  if (!seat) return nullptr;
  switch (static_cast<MjAction>(code)) {
    case MjAction::kDiscard: return createWillDiscard(*seat, uid, tile);
    case MjAction::kTing: return createWillTing(*seat, uid, tile);
    case MjAction::kDraw: return createWillDraw(*seat, uid, tile);
    case MjAction::kGangDraw: return createWillGangDraw(*seat, uid, tile);
    case MjAction::kChow: return createWillChow(*seat, uid, pair);
    case MjAction::kPeng: return createWillPeng(*seat, uid, pair);
    case MjAction::kGang:
      // The pair is read here to choose the builder, so it must be checked before the builders
      // make their own tests.
      if (!pair) return nullptr;
      switch (pair->getAction()) {
        case MjPairType::kChowGang: return createWillChowGang(*seat, uid, pair);
        case MjPairType::kMingGang: return createWillMingGang(*seat, uid, pair);
        case MjPairType::kAnGang: return createWillAnGang(*seat, uid, pair);
        default: return nullptr;
      }
    case MjAction::kDouble: return createWillDouble(*seat, uid);
    case MjAction::kWin: {
      const auto& last = seat->getLastActionData();
      if (!last || !last->getFirstCard()) return nullptr;
      const std::int64_t actor = last->getUid();
      // A last actor that is the player, or 0, means the tile was not taken from another seat, so
      // the win is built as a draw win.
      if (actor == uid || actor == 0) {
        // Only RaVarav tells a win on a gang draw apart; in other games the same position gives a
        // plain draw win.
        if (seat->getIsRaVaravGame() && last->isGangDrawAction()) return createWillGangDrawWin(*seat, uid);
        return createWillDrawWin(*seat, uid);
      }
      auto actorCards = seat->findPlayerCardsWithUid(actor);
      // A win on the tile of another player's kMingGang. In GuiYang games this branch also calls
      // setIsCalculateJi(false) on that player's cards, which changes the seat before the win is
      // built.
      if (last->getAction() == MjAction::kMingGang) {
        if (seat->getIsGuiYangZhuoJiGame() && actorCards) actorCards->setIsCalculateJi(false);
        return createWillQiangGangWin(*seat, uid);
      }
      if (seat->getIsRaVaravGame() || seat->getIsGuiYangZhuoJiGame()) {
        const auto lastOut = actorCards ? actorCards->getLastOutCardData() : std::nullopt;
        // lastOut has a value only if actorCards was found, so actorCards can be used below
        // without another test. Without the kGang status the win falls through to the plain chow
        // win.
        if (lastOut && lastOut->isHasStatus(MjDiscardStatus::kGang)) {
          if (seat->getIsGuiYangZhuoJiGame()) actorCards->setIsCalculateJi(false);
          return createWillDiscardGangWin(*seat, uid);
        }
      }
      return createWillChowWin(*seat, uid);
    }
    case MjAction::kPass: return createWillPass(*seat, uid);
    default: return nullptr;
  }
}

SeatActionData::Ptr SeatActionData::createWillDiscard(SeatData& seat, std::int64_t uid, std::optional<CardData> tile) {
  if (!tile) return refuse("createWillDiscard", "cardData == nil");
  auto player = seat.findPlayerCardsWithUid(uid);
  if (!player) return refuse("createWillDiscard", "playerCards == nil");
  if (!player->getEnableDiscard()) return refuse("createWillDiscard", "not enableDiscard");
  const auto& last = seat.getLastActionData();
  // kUnkown stands for no last action, so a discard can be built before anyone has acted.
  const MjAction lastCode = last ? last->getAction() : MjAction::kUnkown;
  auto a = make(MjAction::kDiscard, uid, {tile->getId()});
  // Those who may claim this tile. lastCode is the action before the discard, not the discard
  // itself.
  a->nextUids_ = seat.getOtherEnableShangUids(uid, lastCode, tile);
  a->isWaitWin_ = player->getIsWaitWinForDiscard(tile);
  tile->setDiscardStatus(lastCode == MjAction::kGangDraw ? MjDiscardStatus::kGang : MjDiscardStatus::kNormal);
  return a;
}

// A ready declaration puts out a tile as a discard does, but asks two things about it: who may
// claim it and who may win on it. It depends on getEnableTing, not getEnableDiscard.
SeatActionData::Ptr SeatActionData::createWillTing(SeatData& seat, std::int64_t uid, std::optional<CardData> tile) {
  if (!tile) return refuse("createWillTing", "cardData == nil");
  auto player = seat.findPlayerCardsWithUid(uid);
  if (!player) return refuse("createWillTing", "playerCards == nil");
  if (!player->getEnableTing()) return refuse("createWillTing", "not enableTing");
  const auto& last = seat.getLastActionData();
  const MjAction lastCode = last ? last->getAction() : MjAction::kUnkown;
  auto a = make(MjAction::kTing, uid, {tile->getId()});
  a->nextUids_ = seat.getOtherEnableShangUids(uid, lastCode, tile);
  // A ready declaration's tile may be won on where a plain discard of it could not (GuiYang).
  for (std::int64_t other : seat.getOtherEnableWinUids(uid, tile, MjAction::kTing)) {
    // Merges without duplicates: claims {2, 3} and wins {3, 4} give {2, 3, 4}. nextUids_ was set
    // just above, so it can be dereferenced.
    if (std::find(a->nextUids_->begin(), a->nextUids_->end(), other) == a->nextUids_->end())
      a->nextUids_->push_back(other);
  }
  a->isWaitWin_ = true;
  return a;
}

// A draw follows on the last action, so one must exist. The tile may be unknown and is then
// recorded as id 0.
SeatActionData::Ptr SeatActionData::createWillDraw(SeatData& seat, std::int64_t uid, std::optional<CardData> tile) {
  auto player = seat.findPlayerCardsWithUid(uid);
  const auto& last = seat.getLastActionData();
  if (!player || !last) return refuse("createWillDraw", "playerCards == nil or lastActionData == nil");
  if (!player->getEnableDraw()) return refuse("createWillDraw", "not enableDraw");
  auto a = make(MjAction::kDraw, uid, {tile ? tile->getId() : 0});
  a->fromUid_ = last->getUid();
  a->nextUids_ = UidList{uid};
  // Drawing passes over the last action's tile, so the others who could claim it are listed as
  // competing with this draw. After a win that question is not asked and competeUids_ is not
  // assigned.
  if (!last->isWinAction()) {
    a->competeUids_ =
        seat.getOtherEnableShangUids(last->getUid(), last->getAction(), last->getFirstCard(), uid, MjAction::kDraw);
  }
  return a;
}

SeatActionData::Ptr SeatActionData::createWillGangDraw(SeatData& seat, std::int64_t uid, std::optional<CardData> tile) {
  printInfo("SeatActionData:createWillGangDraw");
  auto player = seat.findPlayerCardsWithUid(uid);
  const auto& last = seat.getLastActionData();
  if (!player || !last) return refuse("createWillGangDraw", "playerCards == nil or lastActionData == nil");
  if (!player->getEnableGangDraw()) return refuse("createWillGangDraw", "not enableGangDraw");
  auto a = make(MjAction::kGangDraw, uid, {tile ? tile->getId() : 0});
  a->fromUid_ = last->getUid();
  a->nextUids_ = UidList{uid};
  // A concealed gang is left out along with a win: createWillAnGang names only its own player as
  // next, so no other claim has to be weighed.
  if (!last->isWinAction() && last->getAction() != MjAction::kAnGang) {
    a->competeUids_ =
        seat.getOtherEnableShangUids(last->getUid(), last->getAction(), last->getFirstCard(), uid, MjAction::kGangDraw);
  }
  return a;
}

// Shared body of the chow, peng and chow gang claims. enabled is the flag getter to test, while
// name and flagText only feed the log. The action records the meld's tiles, the player whose
// action it answers, the claimant as next to act and the others whose claims compete with code.
SeatActionData::Ptr SeatActionData::claimMeld(SeatData& seat, std::int64_t uid, const std::optional<PairData>& pair,
                                              MjAction code, const char* name,
                                              bool (SeatPlayerCardsData::*enabled)() const, const char* flagText) {
  if (!pair) return refuse(name, "pairData == nil");
  auto player = seat.findPlayerCardsWithUid(uid);
  const auto& last = seat.getLastActionData();
  if (!player || !last) return refuse(name, "playerCards == nil or lastActionData == nil");
  // A call binds tighter than the member selection, so the parentheses around it are needed.
  if (!((*player).*enabled)()) return refuse(name, flagText);
  auto a = make(code, uid, meldCards(*pair));
  a->fromUid_ = last->getUid();
  a->nextUids_ = UidList{uid};
  a->competeUids_ = seat.getOtherEnableShangUids(last->getUid(), last->getAction(), last->getFirstCard(), uid, code);
  return a;
}

SeatActionData::Ptr SeatActionData::createWillChow(SeatData& seat, std::int64_t uid, std::optional<PairData> pair) {
  return claimMeld(seat, uid, pair, MjAction::kChow, "createWillChow", &SeatPlayerCardsData::getEnableChow,
                   "not enableChow");
}

SeatActionData::Ptr SeatActionData::createWillPeng(SeatData& seat, std::int64_t uid, std::optional<PairData> pair) {
  return claimMeld(seat, uid, pair, MjAction::kPeng, "createWillPeng", &SeatPlayerCardsData::getEnablePeng,
                   "not enablePeng");
}

// Tests the same getEnableGang flag as the other two gangs, but the action carries kChowGang
// rather than the kGang that createWillAction was given.
SeatActionData::Ptr SeatActionData::createWillChowGang(SeatData& seat, std::int64_t uid, std::optional<PairData> pair) {
  return claimMeld(seat, uid, pair, MjAction::kChowGang, "createWillChowGang", &SeatPlayerCardsData::getEnableGang,
                   "not enableGang");
}

// The last action is not consulted, so fromUid_ and competeUids_ are not set here, unlike in
// claimMeld.
SeatActionData::Ptr SeatActionData::createWillMingGang(SeatData& seat, std::int64_t uid, std::optional<PairData> pair) {
  if (!pair) return refuse("createWillMingGang", "pairData == nil");
  auto player = seat.findPlayerCardsWithUid(uid);
  if (!player) return refuse("createWillMingGang", "playerCards == nil");
  if (!player->getEnableGang()) return refuse("createWillMingGang", "not enableGang");
  auto a = make(MjAction::kMingGang, uid, meldCards(*pair));
  // The player comes first, followed by those who can win on the gang's tile: with uid 1 and a
  // possible winner 3 the list is {1, 3}. createWillAction turns such a win into
  // createWillQiangGangWin.
  UidList next{uid};
  for (std::int64_t other : seat.getOtherEnableWinUids(uid, CardData::create(pair->getCardId()), MjAction::kMingGang)) {
    next.push_back(other);
  }
  a->nextUids_ = std::move(next);
  return a;
}

SeatActionData::Ptr SeatActionData::createWillAnGang(SeatData& seat, std::int64_t uid, std::optional<PairData> pair) {
  if (!pair) return refuse("createWillAnGang", "pairData == nil");
  auto player = seat.findPlayerCardsWithUid(uid);
  if (!player) return refuse("createWillAnGang", "playerCards == nil");
  if (!player->getEnableGang()) return refuse("createWillAnGang", "not enableGang");
  auto a = make(MjAction::kAnGang, uid, meldCards(*pair));
  // No other player is asked about a concealed gang, unlike in createWillMingGang.
  a->nextUids_ = UidList{uid};
  return a;
}

// Takes its tile from the last action rather than from the caller, so a last action without a
// first tile gives null, here with no log line.
SeatActionData::Ptr SeatActionData::createWillDouble(SeatData& seat, std::int64_t uid) {
  auto player = seat.findPlayerCardsWithUid(uid);
  const auto& last = seat.getLastActionData();
  if (!player || !last) return refuse("createWillDouble", "playerCards == nil or lastAction == nil");
  if (!player->getEnableDouble()) return refuse("createWillDouble", "not enableDouble");
  if (!last->getFirstCard()) return nullptr;
  auto a = make(MjAction::kDouble, uid, {last->getFirstCardId()});
  a->fromUid_ = last->getUid();
  a->nextUids_ = UidList{uid};
  return a;
}

// Shared body of the wins on another player's tile; code tells the scoring which kind of win it
// is. The flag is tested before the scoring, and competing players are listed because more than
// one may claim the same tile.
SeatActionData::Ptr SeatActionData::claimWin(SeatData& seat, std::int64_t uid, MjAction code, const char* name) {
  auto player = seat.findPlayerCardsWithUid(uid);
  const auto& last = seat.getLastActionData();
  if (!player || !last) return refuse(name, "playerCards == nil or lastActionData == nil");
  if (!player->getEnableWin()) return refuse(name, "not enableWin");
  if (!last->getFirstCard()) return nullptr;
  const std::int64_t actor = last->getUid();
  const int tile = last->getFirstCardId();
  // Scoring can still give nothing although the win flag is set, and then no action is made.
  auto scored = seat.newMjData(uid, actor, tile, code);
  if (!scored) return refuse(name, "mjData == nil");
  auto a = make(code, uid, {tile});
  a->fromUid_ = actor;
  // An empty list rather than an unset one: the win names no player to act next.
  a->nextUids_ = UidList{};
  a->competeUids_ = seat.getOtherEnableShangUids(actor, last->getAction(), last->getFirstCard(), uid, code);
  a->hu_ = winOf(code, uid, actor, *scored);
  a->winDataArr_ = {*a->hu_};
  return a;
}

// Counterpart of claimWin for a tile the player drew. It sets neither fromUid_ nor competeUids_,
// as the tile was not claimed from another player.
SeatActionData::Ptr SeatActionData::selfWin(SeatData& seat, std::int64_t uid, MjAction code, const char* name) {
  auto player = seat.findPlayerCardsWithUid(uid);
  const auto& last = seat.getLastActionData();
  if (!player || !last) return refuse(name, "playerCards == nil or lastAction == nil");
  if (!player->getEnableWin()) return refuse(name, "not enableWin");
  // A release build prints nothing, and its text would be built for nothing.
  if constexpr (!kIsRelease) {
    if (code == MjAction::kDrawWin) printInfo("lastActionCardData %s", last->tostring());
  }
  if (!last->getFirstCard()) return nullptr;
  const int tile = last->getFirstCardId();
  // The scoring gets uid as both winner and source, whereas the win stored below gets 0 as its
  // source.
  auto scored = seat.newMjData(uid, uid, tile, code);
  if (!scored) return refuse(name, "mjData == nil");
  auto a = make(code, uid, {tile});
  a->nextUids_ = UidList{};
  a->hu_ = winOf(code, uid, 0, *scored);
  a->winDataArr_ = {*a->hu_};
  return a;
}

SeatActionData::Ptr SeatActionData::createWillChowWin(SeatData& seat, std::int64_t uid) {
  return claimWin(seat, uid, MjAction::kChowWin, "createWillChowWin");
}

SeatActionData::Ptr SeatActionData::createWillQiangGangWin(SeatData& seat, std::int64_t uid) {
  return claimWin(seat, uid, MjAction::kQiangGangWin, "createWillQiangGangWin");
}

// The tile and the actor are read again from the last action, not from the discard whose kGang
// status led here.
SeatActionData::Ptr SeatActionData::createWillDiscardGangWin(SeatData& seat, std::int64_t uid) {
  return claimWin(seat, uid, MjAction::kDiscardGangWin, "createWillDiscardGangWin");
}

SeatActionData::Ptr SeatActionData::createWillDrawWin(SeatData& seat, std::int64_t uid) {
  return selfWin(seat, uid, MjAction::kDrawWin, "createWillDrawWin");
}

SeatActionData::Ptr SeatActionData::createWillGangDrawWin(SeatData& seat, std::int64_t uid) {
  return selfWin(seat, uid, MjAction::kGangDrawWin, "createWillGangDrawWin");
}

SeatActionData::Ptr SeatActionData::createWillPass(SeatData& seat, std::int64_t uid) {
  printInfo("SeatActionData:createWillPass");
  auto player = seat.findPlayerCardsWithUid(uid);
  if (!player) return refuse("createWillPass", "playerCards == nil");
  // Read before pass() runs, so that the answer describes the player's state before passing.
  const bool needPass = player->getNeedSendPass();
  player->pass();
  // The pass is already applied at this point. An AI action, if there is one, is returned in place
  // of the pass action.
  if (auto ai = seat.getAiActionWithUid(uid)) return ai;
  if (needPass) return make(MjAction::kPass, uid);
  // Not a refusal: the player has passed but there is no action to report, so a null here does not
  // mean that nothing changed.
  return nullptr;
}

}  // namespace mj
