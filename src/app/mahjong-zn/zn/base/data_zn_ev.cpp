// Card evaluation of data_zn: the value of a tile for its holder, for another player who might
// draw it and for another player who might claim it, how these make a discard's and a draw's ev,
// and the maps over a hand and over the wall. The classification of a tile against a hand is the
// classifiers' (data_zn_card_ev.h); the numbers are the game type's value table.
#include <cstdio>

#include "app/mahjong-zn/ZnEngine.h"
#include "app/mahjong-zn/utils/util_zn_game.h"
#include "app/mahjong-zn/utils/util_zn_player.h"
#include "app/mahjong-zn/zn/base/data_zn.h"
#include "app/models/seat/SeatData.h"
#include "app/models/seat/SeatPlayerCardsData.h"

namespace mj::zn {
namespace {

// Own value and the other players' values: 10 splits the tiles worth keeping from the others.
constexpr double kOtherPlayersThreshold = 10;
constexpr double kBiankanWeight = 0.05;
constexpr double kNumKWeight = 0.01;

// Adds a term to a value and, while the logs are on, "label+value" to its log.
void addTerm(ZnEvTerm& term, std::string_view label, double value) {
  term.value += value;
  if (!ISDEBUGZN()) return;
  char number[32];
  std::snprintf(number, sizeof number, "%g", value);
  term.log += label;
  term.log += '+';
  term.log += number;
}

std::string uidPrefixed(std::int64_t uid, const std::string& log) { return std::to_string(uid) + log; }

}  // namespace

double data_zn::getEvaluation(const ZnEvTable& table, EvColumn column, CardEvRow row, bool qys, bool qdz, bool pph,
                              int) const {
  double v = table.at(row, column, EvColumnSlot::plain);
  if (qys) v += table.at(row, column, EvColumnSlot::Qys);
  if (qdz) v += table.at(row, column, EvColumnSlot::Qdz);
  if (pph) v += table.at(row, column, EvColumnSlot::Pph);
  return v;
}

ZnEvTerm data_zn::ownTerms(const ZnEvView& view, int tile, EvColumn column, bool withEdgeAndNumber) const {
  ZnEvTerm term;
  if (!view.evConfig) return term;
  const data_zn_card_ev& cls = view.classifier();
  const bool qys = view.maxType > 0 && view.maxType == tile::typeOf(tile);
  auto value = [&](CardEvRow row) {
    return getEvaluation(*view.evConfig, column, row, qys, view.isDoQdz, view.isDoPph, tile);
  };
  if (auto row = cls.getTypeForWin(tile)) {
    addTerm(term, " 自摸", value(*row));
  } else if (auto ting = cls.getTypeForTing(tile); ting && (!view.isXiaJiao || !withEdgeAndNumber)) {
    addTerm(term, " 落听", value(*ting));
  }
  if (auto row = cls.getTypeForSameCard(tile)) addTerm(term, " 同张", value(*row));
  if (auto row = cls.getTypeForShun(tile)) addTerm(term, " 连张", value(*row));
  if (term.value == 0) addTerm(term, " 其他", value(CardEvRow::OTHER));
  if (auto n = cls.getSameTypeCount(tile); n && *n > 0) addTerm(term, " 同花", value(CardEvRow::TONG_HUA) * *n);
  if (!withEdgeAndNumber) return term;
  if (auto n = cls.getBiankanCount(tile); n && *n > 0) addTerm(term, " 边坎额外", *n * kBiankanWeight);
  if (auto n = cls.getNumK(tile)) addTerm(term, " 序数", *n * kNumKWeight);
  return term;
}

ZnEvTerm data_zn::getCardEvaluationForSelf(const ZnEvContext&, const ZnEvView& view, int tile) const {
  return ownTerms(view, tile, view.isXiaJiao ? EvColumn::tingSelfEv : EvColumn::normalSelfEv, true);
}

ZnEvTerm data_zn::getCardEvaluationForOtherDraw(const ZnEvContext&, const ZnEvView& other, int tile) const {
  return ownTerms(other, tile, EvColumn::otherDrawEv, false);
}

ZnEvTerm data_zn::getCardEvaluationForOtherShang(const ZnEvContext& ctx, const ZnEvView& other, int tile,
                                                 std::int64_t deciderUid) const {
  ZnEvTerm term;
  if (!other.evConfig) return term;
  const data_zn_card_ev& cls = other.classifier();
  const bool qys = other.maxType > 0 && other.maxType == tile::typeOf(tile);
  auto value = [&](CardEvRow row) {
    return getEvaluation(*other.evConfig, EvColumn::otherChowEv, row, qys, other.isDoQdz, other.isDoPph, tile);
  };
  if (auto row = cls.getTypeForWin(tile)) addTerm(term, " 点炮", value(*row));
  // An honour can only be won on, punged or konged, and a pung of it needs no neighbours.
  if (tile::isHonor(tile)) return term;
  if (auto row = cls.getTypeForSameCard(tile)) addTerm(term, " 被碰杠", value(*row));
  if (other.player && util_zn_player::getEnableRequestChow(*other.player) && ctx.seat &&
      util_zn_game::isNext(*ctx.seat, deciderUid, other.uid)) {
    if (auto row = cls.getTypeForShun(tile)) addTerm(term, " 被吃", value(*row));
  }
  if (term.value == 0) addTerm(term, " 其他", value(CardEvRow::OTHER));
  return term;
}

ZnEvTerm data_zn::getCardEvaluationForLack(const ZnEvView& lackView, int tile) const {
  ZnEvTerm term;
  if (!lackView.evConfig) return term;
  const data_zn_card_ev& cls = lackView.classifier();
  auto value = [&](CardEvRow row) {
    return getEvaluation(*lackView.evConfig, EvColumn::normalSelfEv, row, false, false, false, tile);
  };
  if (auto row = cls.getTypeForSameCard(tile)) addTerm(term, " 同张", value(*row));
  if (auto row = cls.getTypeForShun(tile)) addTerm(term, " 连张", value(*row));
  return term;
}

ZnEvRecord data_zn::getEvaluationForPopCard(const ZnEvContext& ctx, int tile) const {
  const ZnEvView& self = ctx.deciderView();
  ZnEvRecord r;
  r.id = tile;
  ZnEvTerm own = getCardEvaluationForSelf(ctx, self, tile);
  r.selfEv = own.value;
  r.selfEvLog = std::move(own.log);
  if (useOtherChowEvForPop_ && r.selfEv < kOtherPlayersThreshold) {
    std::optional<double> lowest;
    for (std::size_t i = 0; i < ctx.count; ++i) {
      if (i == ctx.decider || ctx.views[i].uid == self.uid) continue;
      ZnEvTerm claim = getCardEvaluationForOtherShang(ctx, ctx.views[i], tile, self.uid);
      if (!lowest || claim.value < *lowest) {
        lowest = claim.value;
        if (ISDEBUGZN()) r.minOtherChowEvLog = uidPrefixed(ctx.views[i].uid, claim.log);
      }
    }
    r.minOtherChowEv = lowest.value_or(0);
  }
  r.ev = r.selfEv - r.minOtherChowEv;
  return r;
}

ZnEvRecord data_zn::getEvaluationForDrawCard(const ZnEvContext& ctx, int tile) const {
  const ZnEvView& self = ctx.deciderView();
  ZnEvRecord r;
  r.id = tile;
  ZnEvTerm own = getCardEvaluationForSelf(ctx, self, tile);
  r.selfEv = own.value;
  r.selfEvLog = std::move(own.log);
  if (useOtherDrawEvForDraw_ && r.selfEv >= kOtherPlayersThreshold) {
    std::optional<double> highest;
    for (std::size_t i = 0; i < ctx.count; ++i) {
      if (i == ctx.decider || ctx.views[i].uid == self.uid) continue;
      ZnEvTerm gain = getCardEvaluationForOtherDraw(ctx, ctx.views[i], tile);
      if (!highest || gain.value > *highest) {
        highest = gain.value;
        if (ISDEBUGZN()) r.maxOtherDrawEvLog = uidPrefixed(ctx.views[i].uid, gain.log);
      }
    }
    r.maxOtherDrawEv = highest.value_or(0);
  }
  if (useOtherChowEvForDraw_ && r.selfEv < kOtherPlayersThreshold) {
    std::optional<double> lowest;
    for (std::size_t i = 0; i < ctx.count; ++i) {
      if (i == ctx.decider || ctx.views[i].uid == self.uid) continue;
      ZnEvTerm claim = getCardEvaluationForOtherShang(ctx, ctx.views[i], tile, self.uid);
      if (!lowest || claim.value < *lowest) {
        lowest = claim.value;
        if (ISDEBUGZN()) r.minOtherChowEvLog = uidPrefixed(ctx.views[i].uid, claim.log);
      }
    }
    r.minOtherChowEv = lowest.value_or(0);
  }
  r.ev = r.selfEv + r.maxOtherDrawEv + r.minOtherChowEv;
  return r;
}

// ---- views ---------------------------------------------------------------------------------

ZnEvView data_zn::getDrawCardEvaluationData(SeatData& seat, SeatPlayerCardsData& player) {
  ZnEvView v;
  v.player = &player;
  v.uid = player.getUid();
  v.enableWinCardList = util_zn_player::getEnableWinCardList(player);
  v.isXiaJiao = !v.enableWinCardList.empty();
  const ZnQysCount aim = getIsDoQys();
  v.maxCount = aim.count;
  v.maxType = aim.type;
  v.isDoQdz = getIsDoQdz();
  v.isDoPph = getIsDoPph();
  v.cardEvData = data_zn_draw_card_ev(util_zn_player::getEnableControlHandCard(player),
                                      util_zn_player::getHandCardCounts(player), util_zn_player::getPairDataList(player),
                                      v.enableWinCardList, v.maxCount, v.maxType);
  v.evConfig = &engine().cardEv().getCardEvaluationMapWithWfId(wfId(seat));
  return v;
}

ZnEvView data_zn::getPopCardEvaluationData(SeatData& seat, SeatPlayerCardsData& player, const TileCounts& tiles) {
  ZnEvView v;
  v.player = &player;
  v.uid = player.getUid();
  const ZnQysCount aim = getIsDoQys();
  v.maxCount = aim.count;
  v.maxType = aim.type;
  v.isDoQdz = getIsDoQdz();
  v.isDoPph = getIsDoPph();
  v.cardEvData = data_zn_pop_card_ev(tiles, util_zn_player::getPairDataList(player), v.maxCount, v.maxType);
  v.evConfig = &engine().cardEv().getCardEvaluationMapWithWfId(wfId(seat));
  return v;
}

ZnEvView data_zn::getLackEvaluationData(SeatData& seat, SeatPlayerCardsData& player, const TileCounts& tiles) {
  ZnEvView v;
  v.player = &player;
  v.uid = player.getUid();
  v.cardEvData = data_zn_pop_card_ev(tiles, {}, 0, 0);
  v.evConfig = &engine().cardEv().getCardEvaluationMapWithWfId(wfId(seat));
  return v;
}

void data_zn::buildContext(ZnEvContext& ctx, SeatData& seat, SeatPlayerCardsData& player, bool deciderDraws,
                           const TileCounts* deciderTiles) {
  ctx.seat = &seat;
  ctx.count = 0;
  bool seated = false;
  for (const auto& p : util_zn_game::getPlayerDataArr(seat)) {
    if (ctx.count == ctx.views.size()) break;
    if (p.get() == &player) {
      seated = true;
      ctx.decider = ctx.count;
      ctx.views[ctx.count++] = deciderDraws ? getDrawCardEvaluationData(seat, player)
                                            : getPopCardEvaluationData(seat, player, *deciderTiles);
    } else {
      ctx.views[ctx.count++] = getDrawCardEvaluationData(seat, *p);
    }
  }
  if (!seated) {
    // A player the table does not list is judged alone.
    ctx.count = 0;
    ctx.decider = 0;
    ctx.views[ctx.count++] = deciderDraws ? getDrawCardEvaluationData(seat, player)
                                          : getPopCardEvaluationData(seat, player, *deciderTiles);
  }
}

// ---- maps ----------------------------------------------------------------------------------

ZnEvMap data_zn::getHandCardEvaluationTableMap(SeatData& seat, SeatPlayerCardsData& player, const TileCounts& tiles,
                                               const TileCounts& viewHand) {
  ZnEvMap map;
  bool any = false;
  for (int id = 1; id <= kMaxTileId && !any; ++id) any = tiles[static_cast<std::size_t>(id)] > 0;
  if (!any) {
    print_zn("data_zn: the card list to evaluate is empty");
    return map;
  }
  ZnEvContext ctx;
  buildContext(ctx, seat, player, false, &viewHand);
  for (int id = 1; id <= kMaxTileId; ++id) {
    if (tiles[static_cast<std::size_t>(id)] == 0) continue;
    map.records[static_cast<std::size_t>(id)] = getEvaluationForPopCard(ctx, id);
    map.ids.set(id);
  }
  return map;
}

ZnEvMap data_zn::getEvaluationTableMapForPoolCard(SeatData& seat, SeatPlayerCardsData& player) {
  ZnEvMap map;
  ZnEvContext ctx;
  buildContext(ctx, seat, player, true, nullptr);
  for (int id = 1; id <= kMaxTileId; ++id) {
    if (util_zn_game::getCountInPoolCards(seat, id) == 0) continue;
    map.records[static_cast<std::size_t>(id)] = getEvaluationForDrawCard(ctx, id);
    map.ids.set(id);
  }
  return map;
}

double data_zn::getEvaluationForLack(SeatData& seat, SeatPlayerCardsData& player, const TileCounts& tiles) {
  const ZnEvView view = getLackEvaluationData(seat, player, tiles);
  double sum = 0;
  for (int id = 1; id <= kMaxTileId; ++id) {
    const int n = tiles[static_cast<std::size_t>(id)];
    if (n > 0) sum += n * getCardEvaluationForLack(view, id).value;
  }
  return sum;
}

}  // namespace mj::zn
