// Card evaluation of data_zn: the value of a tile for its holder, for another player who might
// draw it and for another player who might claim it, how these make a discard's and a draw's ev,
// and the maps over a hand and over the wall. The classification of a tile against a hand is the
// classifiers' (data_zn_card_ev.h); the numbers are the game type's value table.
#include <bit>
#include <type_traits>

#include "app/mahjong-zn/ZnEngine.h"
#include "app/mahjong-zn/utils/util_zn_game.h"
#include "app/mahjong-zn/utils/util_zn_player.h"
#include "app/mahjong-zn/zn/base/data_zn.h"
#include "app/models/seat/SeatData.h"
#include "app/models/seat/SeatPlayerCardsData.h"
#include "app/models/seat/mahjongLogic/CountPlanes.h"

namespace mj::zn {
namespace {

// Own value and the other players' values: 10 splits the tiles worth keeping from the others.
constexpr double kOtherPlayersThreshold = 10;
constexpr double kBiankanWeight = 0.05;
constexpr double kNumKWeight = 0.01;

}  // namespace

void data_zn::makeSlots() const {
  for (int id = 0; id <= kMaxTileId; ++id) slots_[static_cast<std::size_t>(id)] = valueSlotOf(id);
  slotsMade_ = true;
}

// The variant is opened once per term so that the classifier's tests are inlined for its class.
template <class Term, class Classifier>
Term data_zn::ownTermsOf(const Classifier& cls, const ZnEvView& view, int tile, EvColumn column,
                         bool withEdgeAndNumber) const {
  Term term;
  const bool qys = view.maxType > 0 && view.maxType == tile::typeOf(tile);
  // The term's rows are read in one column, form and set of aims.
  const ZnEvTable::AimedRows& rows =
      view.evConfig->rowsWithAims(column, slotOf(tile), ZnEvTable::aimSet(qys, view.isDoQdz, view.isDoPph));
  auto value = [&rows](CardEvRow row) { return rows[static_cast<std::size_t>(row)]; };
  const bool log = view.withLog;
  if (auto row = cls.getTypeForWin(tile)) {
    term.add(value(*row), " 自摸", log);
  } else if (auto ting = cls.getTypeForTing(tile); ting && (!view.isXiaJiao || !withEdgeAndNumber)) {
    term.add(value(*ting), " 落听", log);
  }
  if (auto row = cls.getTypeForSameCard(tile)) term.add(value(*row), " 同张", log);
  // The run row and the gaps read the same neighbours: looked at once.
  const data_zn_card_ev::RunShape shape = cls.getRunShape(tile);
  if (auto row = shape.shun()) term.add(value(*row), " 连张", log);
  if (term.value == 0) term.add(value(CardEvRow::OTHER), " 其他", log);
  if (auto n = cls.getSameTypeCount(tile); n && *n > 0) term.add(value(CardEvRow::TONG_HUA) * *n, " 同花", log);
  if (!withEdgeAndNumber) return term;
  if (auto gaps = shape.biankan(); gaps && *gaps > 0) term.add(*gaps * kBiankanWeight, " 边坎额外", log);
  if (auto n = cls.getNumK(tile)) term.add(*n * kNumKWeight, " 序数", log);
  return term;
}

bool data_zn::isValuedAsVoidSuit(const ZnEvView& view, int tile) const {
  return voidSuitValuedAlone_ && view.player && util_zn_player::isLackTile(view.lack, tile);
}

template <class Term>
Term data_zn::voidSuitTerm(const ZnEvView& view, EvColumn column) {
  Term term;
  term.add(view.evConfig->at(CardEvRow::LACK, column, EvColumnSlot::plain), " 缺牌", view.withLog);
  return term;
}

template <class Term>
Term data_zn::ownTerms(const ZnEvView& view, int tile, EvColumn column, bool withEdgeAndNumber) const {
  if (!view.evConfig) return {};
  if (isValuedAsVoidSuit(view, tile)) return voidSuitTerm<Term>(view, column);
  return std::visit([&](const auto& cls) { return ownTermsOf<Term>(cls, view, tile, column, withEdgeAndNumber); },
                    view.cardEvData);
}

// Both forms are asked from the header's evaluations.
template ZnEvTerm data_zn::ownTerms<ZnEvTerm>(const ZnEvView&, int, EvColumn, bool) const;
template ZnEvValue data_zn::ownTerms<ZnEvValue>(const ZnEvView&, int, EvColumn, bool) const;

template <class Term, class Classifier>
Term data_zn::claimTermsOf(const Classifier& cls, const ZnEvContext& ctx, const ZnEvView& other, int tile,
                           std::int64_t deciderUid) const {
  Term term;
  const bool qys = other.maxType > 0 && other.maxType == tile::typeOf(tile);
  const ZnEvTable::AimedRows& rows = other.evConfig->rowsWithAims(EvColumn::otherChowEv, slotOf(tile),
                                                                  ZnEvTable::aimSet(qys, other.isDoQdz, other.isDoPph));
  auto value = [&rows](CardEvRow row) { return rows[static_cast<std::size_t>(row)]; };
  const bool log = other.withLog;
  if (auto row = cls.getTypeForWin(tile)) term.add(value(*row), " 点炮", log);
  // An honour can only be won on, punged or konged, and a pung of it needs no neighbours.
  if (tile::isHonor(tile)) return term;
  if (auto row = cls.getTypeForSameCard(tile)) term.add(value(*row), " 被碰杠", log);
  if (other.player && other.mayChow && ctx.seat && other.leftUid == std::optional<std::int64_t>(deciderUid)) {
    if (auto row = cls.getTypeForShun(tile)) term.add(value(*row), " 被吃", log);
  }
  if (term.value == 0) term.add(value(CardEvRow::OTHER), " 其他", log);
  return term;
}

template <class Term>
Term data_zn::claimTerms(const ZnEvContext& ctx, const ZnEvView& other, int tile, std::int64_t deciderUid) const {
  if (!other.evConfig) return {};
  if (isValuedAsVoidSuit(other, tile)) return voidSuitTerm<Term>(other, EvColumn::otherChowEv);
  return std::visit([&](const auto& cls) { return claimTermsOf<Term>(cls, ctx, other, tile, deciderUid); },
                    other.cardEvData);
}

ZnEvTerm data_zn::getCardEvaluationForOtherShang(const ZnEvContext& ctx, const ZnEvView& other, int tile,
                                                 std::int64_t deciderUid) const {
  return claimTerms<ZnEvTerm>(ctx, other, tile, deciderUid);
}

double data_zn::getValueForOtherShang(const ZnEvContext& ctx, const ZnEvView& other, int tile,
                                      std::int64_t deciderUid) const {
  return claimTerms<ZnEvValue>(ctx, other, tile, deciderUid).value;
}

ZnEvTerm data_zn::getCardEvaluationForLack(const ZnEvView& lackView, int tile) const {
  if (!lackView.evConfig) return {};
  return std::visit(
      [&](const auto& cls) {
        ZnEvTerm term;
        const EvColumnSlot slot = slotOf(tile);
        auto value = [&](CardEvRow row) {
          return evaluationIn(*lackView.evConfig, EvColumn::normalSelfEv, row, slot, false, false, false);
        };
        if (auto row = cls.getTypeForSameCard(tile)) term.add(value(*row), " 同张", lackView.withLog);
        if (auto row = cls.getTypeForShun(tile)) term.add(value(*row), " 连张", lackView.withLog);
        return term;
      },
      lackView.cardEvData);
}

// The record's logs are written only into a whole record (ZnEvRecord); a decision fills the sums
// alone (ZnEvSums) and moves no text.
template <class Record>
void data_zn::lowestClaim(const ZnEvContext& ctx, const ZnEvView& self, int tile, Record& r) const {
  std::optional<double> lowest;
  for (const ZnEvView* other : ctx.otherViews()) {
    if constexpr (std::is_same_v<Record, ZnEvRecord>) {
      ZnEvTerm claim = getCardEvaluationForOtherShang(ctx, *other, tile, self.uid);
      if (!lowest || claim.value < *lowest) {
        lowest = claim.value;
        if (other->withLog) r.minOtherChowEvLog = std::to_string(other->uid) + claim.log;
      }
    } else {
      const double claim = remembered(*other, ZnViewMemo::claim, tile,
                                      [&] { return getValueForOtherShang(ctx, *other, tile, self.uid); });
      if (!lowest || claim < *lowest) lowest = claim;
    }
  }
  r.minOtherChowEv = lowest.value_or(0);
}

template <class Record>
void data_zn::ownInto(const ZnEvContext& ctx, const ZnEvView& self, int tile, Record& r) const {
  if constexpr (std::is_same_v<Record, ZnEvRecord>) {
    ZnEvTerm own = getCardEvaluationForSelf(ctx, self, tile);
    r.selfEv = own.value;
    r.selfEvLog = std::move(own.log);
  } else {
    r.selfEv = remembered(self, ZnViewMemo::own, tile, [&] { return getValueForSelf(ctx, self, tile); });
  }
}

template <class Record>
void data_zn::popTerms(const ZnEvContext& ctx, int tile, Record& r) const {
  const ZnEvView& self = ctx.deciderView();
  ownInto(ctx, self, tile, r);
  if (useOtherChowEvForPop_ && r.selfEv < kOtherPlayersThreshold) lowestClaim(ctx, self, tile, r);
  r.ev = r.selfEv - r.minOtherChowEv;
}

template <class Record>
void data_zn::drawTerms(const ZnEvContext& ctx, int tile, Record& r) const {
  const ZnEvView& self = ctx.deciderView();
  ownInto(ctx, self, tile, r);
  if (useOtherDrawEvForDraw_ && r.selfEv >= kOtherPlayersThreshold) {
    std::optional<double> highest;
    for (const ZnEvView* other : ctx.otherViews()) {
      if constexpr (std::is_same_v<Record, ZnEvRecord>) {
        ZnEvTerm gain = getCardEvaluationForOtherDraw(ctx, *other, tile);
        if (!highest || gain.value > *highest) {
          highest = gain.value;
          if (other->withLog) r.maxOtherDrawEvLog = std::to_string(other->uid) + gain.log;
        }
      } else {
        const double gain =
            remembered(*other, ZnViewMemo::otherDraw, tile, [&] { return getValueForOtherDraw(ctx, *other, tile); });
        if (!highest || gain > *highest) highest = gain;
      }
    }
    r.maxOtherDrawEv = highest.value_or(0);
  }
  if (useOtherChowEvForDraw_ && r.selfEv < kOtherPlayersThreshold) lowestClaim(ctx, self, tile, r);
  r.ev = r.selfEv + r.maxOtherDrawEv + r.minOtherChowEv;
}

ZnEvRecord data_zn::getEvaluationForPopCard(const ZnEvContext& ctx, int tile) const {
  ZnEvRecord r;
  r.id = tile;
  popTerms(ctx, tile, r);
  return r;
}

ZnEvRecord data_zn::getEvaluationForDrawCard(const ZnEvContext& ctx, int tile) const {
  ZnEvRecord r;
  r.id = tile;
  drawTerms(ctx, tile, r);
  return r;
}

// The decisions judge many tiles against several views each: every term of a judged tile is
// inlined here, so no term pays a call, its saved registers and its arguments on the stack.
[[gnu::flatten]] double data_zn::popEv(const ZnEvContext& ctx, int tile) const {
  ZnEvSums r;
  popTerms(ctx, tile, r);
  return r.ev;
}

[[gnu::flatten]] double data_zn::drawEv(const ZnEvContext& ctx, int tile) const {
  ZnEvSums r;
  drawTerms(ctx, tile, r);
  return r.ev;
}

// One loop over the tiles with every term inlined: what a view reads is then looked up once for
// all the tiles rather than again on every call.
[[gnu::flatten]] TileMask data_zn::placeDraws(const ZnEvContext& ctx, TileMask tiles, ZnDrawLevels& levels,
                                              bool untilAllHeld) const {
  TileMask judged{};
  for (std::uint64_t left = tiles.bits; left != 0; left &= left - 1) {
    if (untilAllHeld && levels.held == 4) break;
    const int id = std::countr_zero(left);
    ZnEvSums r;
    drawTerms(ctx, id, r);
    for (std::size_t level = 0; level < 4; ++level) {
      const EvSection& s = levels.sections[level];
      if (!(s.min <= r.ev && r.ev < s.max)) continue;
      if (levels.tiles[level].empty()) ++levels.held;
      levels.tiles[level].set(id);
    }
    judged.set(id);
  }
  return judged;
}

// ---- memos ---------------------------------------------------------------------------------

void ZnViewMemo::follow(const ZnEvView& view, const SeatData* seat, std::int64_t deciderUid) {
  const auto* cls = std::get_if<data_zn_draw_card_ev>(&view.cardEvData);
  const bool same = followed_ && cls && evConfig_ == view.evConfig && hasPlayer_ == (view.player != nullptr) &&
                    maxType_ == view.maxType && isDoQdz_ == view.isDoQdz && isDoPph_ == view.isDoPph &&
                    lack_ == view.lack && mayChow_ == view.mayChow && leftUid_ == view.leftUid &&
                    seated_ == (seat != nullptr) && deciderUid_ == deciderUid;
  if (same) {
    const data_zn_draw_card_ev::Changes changed = cls->changesSince(cls_);
    for (TileMask& known : known_) known.bits &= ~changed.rows.bits;
    // A type's count is read by the same-type term alone: never by a claim, and by the other
    // values only where the table gives that term a value (a player's values after ting, and what
    // a tile is worth to another who draws it, mostly have none).
    const ZnEvTable* table = view.evConfig;
    if (table && table->readsTypeCount(data_zn::selfColumn(view))) known_[own].bits &= ~changed.types.bits;
    if (table && table->readsTypeCount(EvColumn::otherDrawEv)) known_[otherDraw].bits &= ~changed.types.bits;
    // Only the own value is read from another column once the player is ready.
    if (isXiaJiao_ != view.isXiaJiao) known_[own] = {};
  } else {
    known_ = {};
  }
  followed_ = cls != nullptr;
  if (!cls) return;
  cls_ = *cls;
  evConfig_ = view.evConfig;
  hasPlayer_ = view.player != nullptr;
  isXiaJiao_ = view.isXiaJiao;
  maxType_ = view.maxType;
  isDoQdz_ = view.isDoQdz;
  isDoPph_ = view.isDoPph;
  lack_ = view.lack;
  mayChow_ = view.mayChow;
  leftUid_ = view.leftUid;
  seated_ = seat != nullptr;
  deciderUid_ = deciderUid;
}

void data_zn::followMemos(ZnEvContext& ctx) {
  const std::int64_t deciderUid = ctx.deciderView().uid;
  for (std::size_t i = 0; i < ctx.count; ++i) {
    drawMemos_[i].follow(ctx.views[i], ctx.seat, deciderUid);
    ctx.views[i].memo = &drawMemos_[i];
  }
}

// ---- views ---------------------------------------------------------------------------------

const ZnEvTable& data_zn::evTableOf(SeatData& seat) const {
  return engine().cardEv().getCardEvaluationMapWithWfId(wfId(seat));
}

void data_zn::setPlayerView(ZnEvView& v, SeatPlayerCardsData& player) {
  v.player = &player;
  v.memo = nullptr;
  v.uid = player.getUid();
  v.lack = util_zn_player::getLackCardType(player);
  v.mayChow = util_zn_player::getEnableRequestChow(player);
  // As his own record keeps it: views are made of the table's players, the records it finds by uid.
  v.leftUid = player.getLeftUid();
}

void data_zn::setDeciderAims(ZnEvView& v) const {
  const ZnQysCount aim = getIsDoQys();
  v.maxCount = aim.count;
  v.maxType = aim.type;
  v.isDoQdz = getIsDoQdz();
  v.isDoPph = getIsDoPph();
}

void data_zn::setDrawView(ZnEvView& v, SeatPlayerCardsData& player, const ZnEvTable& table) const {
  setPlayerView(v, player);
  v.enableWinCardList = util_zn_player::getEnableWinCardList(player);
  v.isXiaJiao = !v.enableWinCardList.empty();
  setDeciderAims(v);
  v.cardEvData.emplace<data_zn_draw_card_ev>(
      util_zn_player::getEnableControlHandCard(player), util_zn_player::getHandCardCounts(player),
      util_zn_player::getPairDataList(player), v.enableWinCardList, v.maxCount, v.maxType);
  v.evConfig = &table;
}

void data_zn::setPopView(ZnEvView& v, SeatPlayerCardsData& player, const TileCounts& tiles,
                         const ZnEvTable& table) const {
  setPlayerView(v, player);
  v.enableWinCardList = {};
  v.isXiaJiao = false;
  setDeciderAims(v);
  v.cardEvData.emplace<data_zn_pop_card_ev>(tiles, util_zn_player::getPairDataList(player), v.maxCount, v.maxType);
  v.evConfig = &table;
}

ZnEvView data_zn::getDrawCardEvaluationData(SeatData& seat, SeatPlayerCardsData& player) {
  ZnEvView v;
  setDrawView(v, player, evTableOf(seat));
  return v;
}

ZnEvView data_zn::getPopCardEvaluationData(SeatData& seat, SeatPlayerCardsData& player, const TileCounts& tiles) {
  ZnEvView v;
  setPopView(v, player, tiles, evTableOf(seat));
  return v;
}

ZnEvView data_zn::getLackEvaluationData(SeatData& seat, SeatPlayerCardsData& player, const TileCounts& tiles) {
  ZnEvView v;
  setPlayerView(v, player);
  v.cardEvData = data_zn_pop_card_ev(tiles, {}, 0, 0);
  v.evConfig = &evTableOf(seat);
  return v;
}

void data_zn::buildContext(ZnEvContext& ctx, SeatData& seat, SeatPlayerCardsData& player, bool deciderDraws,
                           const TileCounts* deciderTiles, bool withOthers) {
  const ZnEvTable& table = evTableOf(seat);
  // Each view is made in its place: a view holds a classifier over a whole tile table.
  auto setDeciderView = [&](ZnEvView& v) {
    if (deciderDraws) {
      setDrawView(v, player, table);
    } else {
      setPopView(v, player, *deciderTiles, table);
    }
  };
  ctx.seat = &seat;
  ctx.count = 0;
  bool seated = false;
  for (const auto& p : util_zn_game::getPlayerDataArr(seat)) {
    if (ctx.count == ctx.views.size()) break;
    if (p.get() == &player) {
      seated = true;
      ctx.decider = ctx.count;
      setDeciderView(ctx.views[ctx.count++]);
    } else if (withOthers) {
      setDrawView(ctx.views[ctx.count++], *p, table);
    }
  }
  if (!seated) {
    // A player the table does not list is judged alone.
    ctx.count = 0;
    ctx.decider = 0;
    setDeciderView(ctx.views[ctx.count++]);
  }
  ctx.otherCount = 0;
  for (std::size_t i = 0; i < ctx.count; ++i) {
    if (i == ctx.decider || ctx.views[i].uid == ctx.deciderView().uid) continue;
    ctx.others[ctx.otherCount++] = &ctx.views[i];
  }
}

// ---- maps ----------------------------------------------------------------------------------

template <class Sink>
bool data_zn::forEachHandContext(SeatData& seat, SeatPlayerCardsData& player, const TileCounts& tiles,
                                 const TileCounts& viewHand, bool withLog, Sink&& sink) {
  TileMask held = heldIds(tiles);
  held.reset(0);  // no tile has id 0
  if (held.empty()) {
    print_zn("data_zn: the card list to evaluate is empty");
    return false;
  }
  ZnEvContext ctx;
  buildContext(ctx, seat, player, false, &viewHand, useOtherChowEvForPop_);
  ctx.setWithLog(withLog);
  held.forEach([&](int id) { sink(ctx, id); });
  return true;
}

ZnEvMap data_zn::getHandCardEvaluationTableMap(SeatData& seat, SeatPlayerCardsData& player, const TileCounts& tiles,
                                               const TileCounts& viewHand) {
  ZnEvMap map;
  forEachHandContext(seat, player, tiles, viewHand, true, [&](const ZnEvContext& ctx, int id) {
    map.records[static_cast<std::size_t>(id)] = getEvaluationForPopCard(ctx, id);
    map.ids.set(id);
  });
  return map;
}

TileMask data_zn::handEvaluations(SeatData& seat, SeatPlayerCardsData& player, const TileCounts& tiles,
                                  const TileCounts& viewHand, std::array<double, kMaxTileId + 1>& ev) {
  TileMask judged{};
  forEachHandContext(seat, player, tiles, viewHand, false, [&](const ZnEvContext& ctx, int id) {
    ev[static_cast<std::size_t>(id)] = popEv(ctx, id);
    judged.set(id);
  });
  return judged;
}

ZnEvMap data_zn::getEvaluationTableMapForPoolCard(SeatData& seat, SeatPlayerCardsData& player) {
  TileMask pool{};
  for (int id = 1; id <= kMaxTileId; ++id) {
    if (util_zn_game::getCountInPoolCards(seat, id) > 0) pool.set(id);
  }
  return drawEvaluationMap(seat, player, pool);
}

void data_zn::buildDrawContext(ZnEvContext& ctx, SeatData& seat, SeatPlayerCardsData& player) {
  buildContext(ctx, seat, player, true, nullptr, useOtherDrawEvForDraw_ || useOtherChowEvForDraw_);
}

template <class Sink>
void data_zn::forEachDrawContext(SeatData& seat, SeatPlayerCardsData& player, TileMask tiles, bool withLog,
                                 Sink&& sink) {
  ZnEvContext ctx;
  buildDrawContext(ctx, seat, player);
  ctx.setWithLog(withLog);
  tiles.forEach([&](int id) { sink(ctx, id); });
}

ZnEvMap data_zn::drawEvaluationMap(SeatData& seat, SeatPlayerCardsData& player, TileMask tiles) {
  ZnEvMap map;
  forEachDrawContext(seat, player, tiles, true, [&](const ZnEvContext& ctx, int id) {
    map.records[static_cast<std::size_t>(id)] = getEvaluationForDrawCard(ctx, id);
    map.ids.set(id);
  });
  return map;
}

void data_zn::drawEvaluations(SeatData& seat, SeatPlayerCardsData& player, TileMask tiles,
                              std::array<double, kMaxTileId + 1>& ev) {
  // As the draw judges: through the memos of the values earlier draws found.
  ZnEvContext ctx;
  buildDrawContext(ctx, seat, player);
  followMemos(ctx);
  tiles.forEach([&](int id) { ev[static_cast<std::size_t>(id)] = drawEv(ctx, id); });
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
