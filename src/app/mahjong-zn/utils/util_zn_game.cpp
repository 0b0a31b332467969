/*
 * Translates the state of a table into the forms the engine decides on. getOperates gathers the
 * flags and tile options of one player into a single record, whose status is a union of operation
 * bits. The aim tests take a thresholds row that the caller fetches once with getSpecialPointRow,
 * and compare it with counts computed by util_zn_player. Decision objects are kept by the engine's
 * manager, and the other methods read the seat and player on each call, so nothing is cached here.
 */
#include "app/mahjong-zn/utils/util_zn_game.h"

#include "app/mahjong-zn/ZnEngine.h"
#include "app/mahjong-zn/ZnRoot.h"
#include "app/mahjong-zn/zn/base/manager_card_ev.h"
#include "app/mahjong-zn/zn/manager_zn.h"
#include "app/models/seat/SeatData.h"
#include "app/models/seat/SeatPlayerCardsData.h"
#include "app/models/seat/ai/ComputerMoves.h"

namespace mj::zn {
namespace {

namespace OS = OPERATE_STATUS;

// The kind of meld decides the status bit; a kind not named here falls to AN_GANG.
StatusSet kongCode(MjPairType kind) {
  switch (kind) {
    case MjPairType::kChowGang: return OS::ZHI_GANG;
    case MjPairType::kMingGang: return OS::WAN_GANG;
    default: return OS::AN_GANG;
  }
}

}  // namespace

std::shared_ptr<data_zn> util_zn_game::getZnData(ZnEngine& engine, SeatData& seat, SeatPlayerCardsData& player) {
  // The manager owns the lookup, so repeated calls for a player go through the same store that
  // clearZnData empties.
  return engine.zn().dataFor(seat, player);
}

void util_zn_game::clearZnData(ZnEngine& engine, SeatData& seat, SeatPlayerCardsData& player) {
  engine.zn().clearFor(seat, player);
}

bool util_zn_game::getIsNeedOperate(SeatData* seat, SeatPlayerCardsData& player) {
  // The engine acts exactly on the steps this device takes for a player; the step debugger makes
  // the own player's choices the computer's too.
  return seat && isComputerStep(*seat, player, DEBUG_ZN_STEP());
}

ZnOperates util_zn_game::getOperates(SeatData& seat, SeatPlayerCardsData& player, WinPoints points) {
  // The record is made with the result, in its place: it carries fixed lists of the ready and
  // kong options, and an empty optional made first would be cleared whole before the record.
  ZnOperates out{player.getTmpChangeActionData() != nullptr, std::optional<ZnOperateRecord>(std::in_place)};
  const auto& last = seat.getLastActionData();
  const std::optional<CardData> lastTile = last ? last->getFirstCard() : std::nullopt;
  // 0 stands for "no tile" from here on: the last action may be absent or carry no tile.
  const int c = lastTile ? lastTile->getId() : 0;
  const std::int64_t n = last ? last->getNumber() : 0;

  ZnOperateRecord& r = *out.record;
  r.card = c;
  // The number after the last action's, or 1 when there has been no action yet.
  r.order = n + 1;
  if (player.getEnableDiscard()) {
    r.status |= OS::POP_CARD;
    // Each entry pairs a discard with the tiles the hand would then wait for.
    for (const auto& entry : player.getTingDict().view()) r.tingList.push({entry.discard, entry.waits});
  }
  if (player.getEnableChow()) {
    if (auto chows = player.getChowArr(lastTile)) {
      for (const PairData& chow : *chows) {
        const int m = chow.getCardId();
        // The chow's card id is compared as the middle of the run. For a last tile 4, id 5 (run
        // 4-5-6) is LEFT_CHI, id 4 (3-4-5) is MIDDLE_CHI and id 3 (2-3-4) is RIGHT_CHI. Several
        // runs may be open at once, so the bits add up.
        r.status |= c == m - 1 ? OS::LEFT_CHI : (c == m ? OS::MIDDLE_CHI : OS::RIGHT_CHI);
      }
    }
  }
  if (player.getEnablePeng()) r.status |= OS::PENG;
  if (player.getEnableGang()) {
    if (auto kongs = player.getGangArr(lastTile)) {
      for (const PairData& kong : *kongs) {
        const StatusSet code = kongCode(kong.getAction());
        r.status |= code;
        // The status only tells which kinds of kong are open; this list keeps which tile goes with
        // which kind, since one hand may offer several.
        r.gangList.push({kong.getCardId(), code});
      }
    }
  }
  if (player.getEnableDouble()) r.status |= OS::DOUBLE;
  if (player.getEnableWin()) {
    // With source uid -1 the scoring counts no self-draw and no discarder.
    const bool selfDrawn = player.getEnableDiscard();
    r.status |= selfDrawn ? OS::ZI_MO : OS::HU;
    // The points are computed when the caller asked for them, or in any case when doubling is
    // open, because that choice depends on them.
    if (points == WinPoints::kScored || player.getEnableDouble()) {
      const auto scored = seat.newMjData(player.getUid(), -1, c > 0 ? std::optional<int>(c) : std::nullopt,
                                         selfDrawn ? MjAction::kDrawWin : MjAction::kChowWin);
      // When the scoring yields nothing, allPoint keeps its initial value while the win bit stays
      // set.
      if (scored) r.allPoint = scored->allPoint;
    }
  }
  if (player.getEnableTing()) r.status |= OS::TING;
  if (player.getEnableDraw() || player.getEnableGangDraw()) r.status |= OS::DRAW;
  if (player.getNeedSendPass()) r.status |= OS::PASS;
  // No bit set means nothing is open, and callers see that as an absent record. This must stay
  // last, because r refers into the record.
  if (r.status == 0) out.record.reset();
  return out;
}

CardCountMap util_zn_game::getDisableDrawCardCountMap(const SeatData& seat) {
  CardCountMap total{};
  for (const auto& p : seat.getPlayerCardsDataArr()) {
    // The counts are added into one shared total, so a tile two robots wait for is counted for
    // both.
    if (p->getRobot()) util_zn_player::addDisableDrawCardCounts(*p, total);
  }
  return total;
}

const ZnSpecialPointRow* util_zn_game::getSpecialPointRow(ZnEngine& engine, SeatData& seat) {
  // The row depends on the wall count, so it is only good for the current moment and should be
  // fetched again after a draw.
  return engine.cardEv().getSpecialPointRow(getWfId(seat), getRemainCount(seat));
}

ZnQysCount util_zn_game::isDoQys(const ZnSpecialPointRow* row, const SeatPlayerCardsData& player) {
  if (!row) return {};
  const ZnQysCount count = util_zn_player::getCountAndTypeForQys(player);
  // Type 4 has its own threshold; types 1 to 3 share the other one.
  const std::optional<double>& threshold = count.type == 4 ? row->zys : row->qys;
  if (!threshold || count.type == 0) return {};
  // Reaching the threshold exactly is enough. Below it an empty count is returned, so callers can
  // test the type for 0.
  return static_cast<double>(count.count) >= *threshold ? count : ZnQysCount{};
}

bool util_zn_game::isDoQdz(const ZnSpecialPointRow* row, const SeatPlayerCardsData& player) {
  if (!row || !row->qdz) return false;
  // More pairs are better here, so the count must reach the threshold.
  return static_cast<double>(util_zn_player::getCountForQdz(player)) >= *row->qdz;
}

bool util_zn_game::isDoPph(const ZnSpecialPointRow* row, const SeatPlayerCardsData& player) {
  if (!row || !row->pph) return false;
  // The comparison is turned round: this count measures how far the hand is from complete, so
  // smaller is better.
  return static_cast<double>(util_zn_player::getCountForPph(player)) <= *row->pph;
}

bool util_zn_game::isWinCard(SeatData&, SeatPlayerCardsData& player, int id) {
  return player.getEnableWinMask().test(id);
}

int util_zn_game::getDidWinPlayerCount(const SeatData& seat) {
  int n = 0;
  for (const auto& p : seat.getPlayerCardsDataArr()) n += p->isDidWin() ? 1 : 0;
  return n;
}

TileMask util_zn_game::checkEnableWinCardList(SeatData&, SeatPlayerCardsData& player, const TileCounts& list13) {
  // Works on the counts passed in, not on the player's present hand, so a hand can be tried before
  // a discard is made.
  return util_zn_player::getWinCardList(player, list13);
}

int util_zn_game::getCountInPoolCards(SeatData& seat, int id) { return seat.getRemainCountWithCardId(id); }

int util_zn_game::getCountInShowCards(SeatData& seat, const SeatPlayerCardsData& player, int id) {
  return seat.getRemainShowCountWithCardId(player.getUid(), id);
}

bool util_zn_game::getIsPlayerTimesSettle(const SeatData& seat) { return seat.getEnableWinMore(); }

ZnTileList util_zn_game::getPoolCards(SeatData& seat) {
  ZnTileList out;
  for (int id = 1; id <= kMaxTileId; ++id) {
    const int n = seat.getRemainCountWithCardId(id);
    // One entry per copy, so the length of the list equals the summed counts and a uniform pick
    // from it is weighted by copies.
    for (int i = 0; i < n; ++i) out.push(id);
  }
  return out;
}

bool util_zn_game::isNext(const SeatData& seat, std::int64_t uid, std::int64_t other) {
  const auto p = seat.getPlayerCardsDataWithUid(other);
  // An unknown `other`, or one without a left neighbour, gives false.
  return p && p->getLeftUid() == std::optional<std::int64_t>(uid);
}

std::int64_t util_zn_game::getPlayerGold(const SeatData& seat, const SeatPlayerCardsData& player) {
  return seat.getGoldWithUid(player.getUid());
}

const std::vector<std::shared_ptr<SeatPlayerCardsData>>& util_zn_game::getPlayerDataArr(const SeatData& seat) {
  return seat.getPlayerCardsDataArr();
}

Value util_zn_game::getRoom(SeatData& seat) {
  const excel::RoomRow* r = seat.getRoomData();
  if (!r) return Value::map();
  return Value::map({{"hallId", r->hallId},
                     {"roomId", r->roomId},
                     {"name", r->name},
                     {"hallName", r->hallName},
                     {"modeType", r->modeType},
                     {"gameType", r->gameType},
                     {"playerCount", r->playerCount},
                     {"isSingle", r->isSingle},
                     {"min", r->min},
                     {"max", r->max},
                     {"base", r->base},
                     {"minPoint", r->minPoint},
                     {"bean", r->bean},
                     {"fee", r->fee},
                     {"actionTime", r->actionTime},
                     {"roomLevel", r->roomLevel},
                     {"ver", r->ver},
                     {"ab", r->ab}});
}

int util_zn_game::getWfId(SeatData& seat) { return seat.getGameType().value_or(0); }

int util_zn_game::getRemainCount(SeatData& seat) { return seat.getRemainCount(); }

TileMask util_zn_game::getBeWinCardList(SeatData& seat, const SeatPlayerCardsData& player) {
  const std::int64_t self = seat.getSelfUid();
  // Asking about the device's own user gives an empty mask, as does a user who is not playing.
  if (player.getUid() == self || !seat.getIsPlayingWithUid(self)) return {};
  const auto user = seat.getPlayerCardsDataWithUid(self);
  return user ? user->getEnableWinMask() : TileMask{};
}

}  // namespace mj::zn
