// The rules of the best level (the robot holding a prepared hand) and the chow of the bad level.
#include "app/mahjong-zn/zn/base/data_zn_levels.h"

#include "app/configs/fromExcel/WeightedPick.h"
#include "app/mahjong-zn/utils/util_operate.h"
#include "app/mahjong-zn/utils/util_zn_game.h"
#include "app/mahjong-zn/utils/util_zn_player.h"
#include "app/models/seat/SeatData.h"
#include "app/models/seat/SeatPlayerCardsData.h"

namespace mj::zn {
namespace {

namespace OS = OPERATE_STATUS;

// Counts are indexed by tile id, so duplicates add up: 5, 5, 7 gives two at index 5 and one at 7.
// Ids that are not valid tiles are dropped before they can index the array.
TileCounts countsOf(const ZnHandList& list) {
  TileCounts c{};
  for (int id : list) {
    if (tile::isValid(id)) ++c[static_cast<std::size_t>(id)];
  }
  return c;
}

// a less b, copy by copy.
TileCounts less(const TileCounts& a, const TileCounts& b) {
  TileCounts out{};
  // The counts are unsigned bytes, so the subtraction stops at 0: one copy less two gives 0, where
  // a plain cast of -1 would give 255 and look like a large surplus.
  for (std::size_t id = 0; id < out.size(); ++id)
    out[id] = a[id] > b[id] ? static_cast<std::uint8_t>(a[id] - b[id]) : 0;
  return out;
}

bool anyTile(const TileCounts& c) {
  for (auto n : c) {
    if (n > 0) return true;
  }
  return false;
}

int handSize(const TileCounts& c) {
  int n = 0;
  for (auto k : c) n += k;
  return n;
}

}  // namespace

// ---- the bad level -------------------------------------------------------------------------

std::optional<ZnOperate> data_zn_bad::chi(SeatData& seat, SeatPlayerCardsData& player, ZnOperateRecord& record,
                                          const data_zn_params*) {
  addOperateLog("== 吃牌逻辑");
  if (util_zn_player::getIsXiajiao(player)) return std::nullopt;
  const ZnChowOptions options = chowOptionsOf(record);
  if (options.empty()) return std::nullopt;
  // The empty list has already returned, so options[0] exists; scoring runs only when there are
  // two or more chows to compare.
  const ZnChowOption chosen = options.size() == 1 ? options[0] : *bestScoredChow(seat, player, options.view());
  addOperateLog("=== 选定：吃：%s", record.card);
  return decision(player, record.card, chosen.status);
}

// ---- the best level ------------------------------------------------------------------------

ZnHandList data_zn_best::liveReservedTiles(SeatData& seat, const SeatPlayerCardsData& player) {
  // Entries are tested one by one, so a tile reserved twice stays in the list twice while the wall
  // holds a copy. That doubles its weight in the uniform pick of getDrawCard.
  ZnHandList live;
  for (int id : util_zn_player::getRemainDealWinCardList(player)) {
    if (util_zn_game::getCountInPoolCards(seat, id) > 0) live.push(id);
  }
  return live;
}

bool data_zn_best::isPreparedHandIncomplete(const SeatPlayerCardsData& player, int offered) {
  TileCounts hand = util_zn_player::getHandCardCounts(player);
  // With 14 tiles (14 % 3 == 2) the drawn tile is already in the hand and one copy of it is taken
  // out; with 13 nothing is. Otherwise the winning tile could fill a gap itself: if two copies of
  // a tile are prepared and the second was just drawn, the hand still counts as incomplete.
  if (handSize(hand) % 3 == 2 && tile::isValid(offered) && hand[static_cast<std::size_t>(offered)] > 0) {
    --hand[static_cast<std::size_t>(offered)];
  }
  return anyTile(less(countsOf(util_zn_player::getRemainDealCardList(player)), hand));
}

bool data_zn_best::keepsWaits(const SeatPlayerCardsData& player, const TileCounts& remaining) {
  const TileMask wins = util_zn_player::getWinCardList(player, remaining);
  // The comparison is with the whole deal's winning list, not the part still unwon. Extra waits do
  // no harm, and an empty list passes.
  for (int id : util_zn_player::getDealWinCardList(player)) {
    if (!wins.test(id)) return false;
  }
  return true;
}

std::optional<ZnOperate> data_zn_best::win(SeatData& seat, SeatPlayerCardsData& player, ZnOperateRecord& record,
                                           const data_zn_params* data) {
  if (liveReservedTiles(seat, player).empty()) return data_zn::win(seat, player, record, data);
  addOperateLog("== 胡牌逻辑");
  // A legal win is turned down here while prepared tiles are still missing from the hand.
  if (isPreparedHandIncomplete(player, record.card)) {
    addOperateLog("=== 还没有凑成发的牌：不胡");
    return std::nullopt;
  }
  const bool onDiscard = util_operate::isHu(record.status);
  const int wf = wfId(seat);
  // These three ids refuse only a win on a discard; a self-draw goes on to the decision below.
  if (onDiscard && (wf == 2 || wf == 5 || wf == 6)) {
    addOperateLog("=== 只自摸：不吃胡");
    return std::nullopt;
  }
  addOperateLog(onDiscard ? "==== 选定：吃胡" : "==== 选定：自摸");
  return decision(player, record.card, onDiscard ? OS::HU : OS::ZI_MO);
}

std::optional<ZnOperate> data_zn_best::gang(SeatData& seat, SeatPlayerCardsData& player, ZnOperateRecord& record,
                                            const data_zn_params* data) {
  if (liveReservedTiles(seat, player).empty()) return data_zn::gang(seat, player, record, data);
  addOperateLog("== 杠牌逻辑");
  if (!util_zn_player::getDealEnableShang(player)) return std::nullopt;
  const TileCounts remain = countsOf(util_zn_player::getRemainDealCardList(player));
  // The first option in list order that passes its tests is taken; kongs are not scored against
  // each other.
  for (const ZnGangOption& g : record.gangList) {
    // Each option works on a fresh copy, so a rejected one leaves no trace. n refers into this
    // copy, which is how the removal below reaches keepsWaits.
    TileCounts left = remain;
    auto& n = left[static_cast<std::size_t>(g.card)];
    StatusSet code = 0;
    if (util_operate::isZhiGang(g.status)) {
      // Three prepared copies go into the kong and the discard is the fourth, so 3 becomes 0 and
      // fewer than 3 is skipped.
      if (n < 3) continue;
      n = static_cast<std::uint8_t>(n - 3);
      code = OS::ZHI_GANG;
    } else if (util_operate::isWanGang(g.status)) {
      if (n != 0) continue;  // the prepared hand still needs that tile in the hand
      code = OS::WAN_GANG;
    } else {
      // Exactly three prepared copies are required here; a count of 4 is skipped as well as a
      // lower one.
      if (n != 3) continue;
      n = 0;
      code = OS::AN_GANG;
    }
    if (!keepsWaits(player, left)) continue;
    addOperateLog("==== 选定：杠：%s", g.card);
    return decision(player, g.card, code);
  }
  return std::nullopt;
}

std::optional<ZnOperate> data_zn_best::ting(SeatData&, SeatPlayerCardsData&, ZnOperateRecord&, const data_zn_params*) {
  // popCard can still declare ready, because it calls data_zn::ting by its qualified name and so
  // bypasses this override.
  addOperateLog("== 落听逻辑：发牌机器人不听");
  return std::nullopt;
}

std::optional<ZnOperate> data_zn_best::peng(SeatData& seat, SeatPlayerCardsData& player, ZnOperateRecord& record,
                                            const data_zn_params* data) {
  if (liveReservedTiles(seat, player).empty()) return data_zn::peng(seat, player, record, data);
  addOperateLog("== 碰牌逻辑");
  if (!util_zn_player::getDealEnableShang(player)) return std::nullopt;
  TileCounts left = countsOf(util_zn_player::getRemainDealCardList(player));
  const int t = record.card;
  // The validity test must come first, as it guards the index. Three prepared copies are needed,
  // so a prepared pair is not broken up for a pung.
  if (!tile::isValid(t) || left[static_cast<std::size_t>(t)] < 3) return std::nullopt;
  left[static_cast<std::size_t>(t)] = static_cast<std::uint8_t>(left[static_cast<std::size_t>(t)] - 3);
  if (!keepsWaits(player, left)) return std::nullopt;
  addOperateLog("=== 选定：碰：%s", t);
  return decision(player, t, OS::PENG);
}

std::optional<ZnOperate> data_zn_best::chi(SeatData&, SeatPlayerCardsData&, ZnOperateRecord&, const data_zn_params*) {
  // Unlike peng and gang, this does not fall back to the base rule when no reserved winning tile
  // is live.
  addOperateLog("== 吃牌逻辑：发牌机器人不吃");
  return std::nullopt;
}

std::optional<ZnOperate> data_zn_best::popCard(SeatData& seat, SeatPlayerCardsData& player, ZnOperateRecord& record,
                                               const data_zn_params* data) {
  if (!util_zn_player::getEnableControlHandCard(player) || liveReservedTiles(seat, player).empty()) {
    return data_zn::popCard(seat, player, record, data);
  }
  addOperateLog("== 出牌逻辑");
  const ZnHandList remain = util_zn_player::getRemainDealCardList(player);
  if (!remain.empty()) {
    const TileCounts& hand = util_zn_player::getHandCardCounts(player);
    const TileCounts surplus = less(hand, countsOf(remain));
    if (anyTile(surplus)) {
      // The tile outside the prepared hand that is worth least, the first in hand order.
      std::array<double, kMaxTileId + 1> ev;
      // ev has no initial values, so the loop tests judged before it reads an entry.
      const TileMask judged = handEvaluations(seat, player, hand, hand, ev);
      std::optional<int> chosen;
      for (int id = 1; id <= kMaxTileId; ++id) {
        if (surplus[static_cast<std::size_t>(id)] == 0 || !judged.test(id)) continue;
        // The strict comparison leaves ties with the lowest id: tiles 3, 7 and 9 worth 0.4, 0.2
        // and 0.2 give 7.
        if (!chosen || ev[static_cast<std::size_t>(id)] < ev[static_cast<std::size_t>(*chosen)]) chosen = id;
      }
      if (chosen) {
        addOperateLog("=== 选定：出：%s", *chosen);
        return decision(player, *chosen, OS::POP_CARD);
      }
    }
  }
  // Reached when no prepared tiles remain, the hand has nothing outside them, or no surplus tile
  // was judged.
  if (!record.tingList.empty()) {
    if (auto ready = data_zn::ting(seat, player, record, data)) return ready;
  }
  return data_zn::popCard(seat, player, record, data);
}

int data_zn_best::getDrawCard(SeatData& seat, SeatPlayerCardsData& player) {
  const ZnHandList live = liveReservedTiles(seat, player);
  const ZnHandList remain = util_zn_player::getRemainDealCardList(player);
  if (live.empty() || remain.empty()) return data_zn::getDrawCard(seat, player);
  const TileCounts missing = less(countsOf(remain), util_zn_player::getHandCardCounts(player));
  auto uniformOf = [&](std::span<const int> list) {
    // An empty list gives 0, which also keeps the inclusive upper bound size - 1 from becoming -1.
    if (list.empty()) return 0;
    return list[static_cast<std::size_t>(excel::uniformInt(0, static_cast<std::int64_t>(list.size()) - 1, random()))];
  };
  const std::int64_t drawPro = getData() ? getData()->getRobotDrawPro() : 0;
  const std::int64_t drawWinPro = getData() ? getData()->getRobotDrawWinPro() : 0;
  int tile = 0;
  if (anyTile(missing)) {
    // Control of the hand is checked only while prepared tiles are missing; once the hand is
    // complete, the draw of a winning tile below does not depend on it.
    if (!util_zn_player::getEnableControlHandCard(player)) return data_zn::getDrawCard(seat, player);
    if (util_zn::randomWithPro(drawPro, random())) {
      ZnHandList wanted;
      for (int id = 1; id <= kMaxTileId; ++id) {
        // One entry per missing copy weights the pick: two missing of tile 4 and one of tile 8
        // give tile 4 two times in three.
        for (int i = 0; i < missing[static_cast<std::size_t>(id)]; ++i) wanted.push(id);
      }
      tile = uniformOf(wanted.view());
      toast(player, "【听前】【极好】摸牌");
    } else {
      const ZnTileList allowed = getEnableDrawCardList(seat, player);
      tile = uniformOf(allowed.view());
      toast(player, "【听前】【随机】摸牌");
    }
  } else if (util_zn::randomWithPro(drawWinPro, random())) {
    // live cannot be empty here because of the early return, so this pick is always a reserved
    // winning tile.
    tile = uniformOf(live.view());
    toast(player, "【听后】【自摸】");
  } else {
    const ZnTileList allowed = getEnableDrawCardList(seat, player);
    tile = uniformOf(allowed.view());
    toast(player, "【听后】【随机】摸牌");
  }
  addDrawLog("=== 选定：摸：%s", tile);
  // The result is 0 when the list of allowed draws was empty.
  return tile;
}

}  // namespace mj::zn
