// The smart draw of data_zn: the wall tiles a player may draw (held-back tiles of prepared hands
// left out, and, while a dealt robot is owed its winning tiles, the winning tiles of the others),
// cut into four levels by their evaluation for the drawer, one level picked by the weights of the
// drawer's K row.
#include <algorithm>

#include "app/configs/fromExcel/WeightedPick.h"
#include "app/mahjong-zn/ZnEngine.h"
#include "app/mahjong-zn/utils/util_zn_game.h"
#include "app/mahjong-zn/utils/util_zn_player.h"
#include "app/mahjong-zn/zn/base/data_zn.h"
#include "app/models/seat/SeatData.h"
#include "app/models/seat/SeatPlayerCardsData.h"

namespace mj::zn {
namespace {

constexpr std::array<std::string_view, 6> kLevelToasts = {"【随机】摸牌", "【极好】摸牌", "【较好】摸牌",
                                                          "【无用】摸牌", "【有害】摸牌", "【随机】摸牌"};

std::string listText(std::span<const int> ids) {
  std::string text;
  if (!ISDEBUGZN()) return text;
  for (int id : ids) {
    if (!text.empty()) text += ",";
    text += std::to_string(id);
  }
  return text;
}

std::string listText(const ZnDrawTiles& tiles, TileMask among) {
  if (!ISDEBUGZN()) return {};
  const ZnTileList list = tiles.list(among);
  return listText(list.view());
}
std::string listText(const ZnDrawTiles& tiles) { return ISDEBUGZN() ? listText(tiles, tiles.tiles()) : std::string(); }

}  // namespace

int data_zn::getZnDrawCard(SeatData& seat, SeatPlayerCardsData& player) {
  drawLog_.clear();
  addDrawLog("【%s】智能摸牌 uid:%s", name_, player.getUid());
  const int tile = getDrawCard(seat, player);
  addDrawLog("结束\n");
  return tile;
}

ZnDrawTiles data_zn::enableDrawTiles(SeatData& seat, SeatPlayerCardsData&) {
  addDrawLog(">==== 计算“牌墙中允许摸的牌列表”");
  // Worked on counts: the wall lists the copies of a tile together and in id order, and the
  // copies held back are a tile's first ones, so how many of each tile stay is all that matters.
  // The wall's counts are read whole, one pass over the ids with no call per id: an id the game
  // lacks keeps no copy there.
  CardCountMap pool{};
  ZnDrawTiles kept;
  const CardCountMap held = util_zn_game::getDisableDrawCardCountMap(seat);
  const TileCounts& wall = seat.getRemainCounts();
  int keptCopies = 0;
  for (std::size_t i = 1; i <= static_cast<std::size_t>(kMaxTileId); ++i) {
    pool[i] = wall[i];
    kept.counts[i] = std::max(0, pool[i] - held[i]);
    keptCopies += kept.counts[i];
  }
  const bool anyKept = keptCopies > 0;
  addDrawLog(">===== 除去“预留的不可以摸的牌”，剩余的牌：%s", listText(kept));
  if (!anyKept) {
    kept.counts = pool;
    addDrawLog(">====== 剩余的牌没有了，则全部牌可以摸：%s", listText(kept));
  }
  const bool controlWin = isControlWin(seat);
  const bool timesSettle = util_zn_game::getIsPlayerTimesSettle(seat);
  addDrawLog(">===== 是否“发牌机器人是否影响其他玩家胡牌”：%s", controlWin);
  addDrawLog(">===== 判断是否是“玩家可以胡多次”的玩法：%s", timesSettle);
  if (controlWin && !timesSettle) {
    // While a dealt robot is owed its wins, nobody else is handed a winning tile: neither the
    // user's nor (unless this is the dealt robot) the drawer's own. The tiles left are listed
    // from the last of the list before.
    const bool dealtRobot = data_ && data_->getLevel() == 1;
    ZnDrawTiles allowed;
    allowed.highestFirst = true;
    int allowedCount = 0;
    for (int id = 1; id <= kMaxTileId; ++id) {
      if (beWinCardList_.test(id)) continue;
      if (!dealtRobot && enableWinCardList_.test(id)) continue;
      allowed.counts[static_cast<std::size_t>(id)] = kept.counts[static_cast<std::size_t>(id)];
      allowedCount += kept.counts[static_cast<std::size_t>(id)];
    }
    if (allowedCount == 0) {
      addDrawLog(">========= 剩余的牌没有了，则前面剩余的牌可以摸：%s", listText(kept));
    } else {
      kept = allowed;
    }
  }
  addDrawLog(">==== 结果：%s", listText(kept));
  return kept;
}

TileMask ZnDrawTiles::tiles() const {
  TileMask out{};
  for (int id = 1; id <= kMaxTileId; ++id) {
    if (counts[static_cast<std::size_t>(id)] > 0) out.set(id);
  }
  return out;
}

ZnTileList ZnDrawTiles::list(TileMask among) const {
  CardCountMap chosen{};
  among.forEach([&](int id) { chosen[static_cast<std::size_t>(id)] = counts[static_cast<std::size_t>(id)]; });
  return data_zn::copiesOf(chosen, highestFirst);
}

int ZnDrawTiles::countIn(TileMask among) const {
  int n = 0;
  among.forEach([&](int id) { n += counts[static_cast<std::size_t>(id)]; });
  return n;
}

int ZnDrawTiles::nthIn(TileMask among, int n) const {
  for (int k = 1; k <= kMaxTileId; ++k) {
    const int id = highestFirst ? kMaxTileId + 1 - k : k;
    if (!among.test(id)) continue;
    const int copies = counts[static_cast<std::size_t>(id)];
    if (n < copies) return id;
    n -= copies;
  }
  return 0;
}

ZnTileList data_zn::copiesOf(const CardCountMap& counts, bool highestFirst) {
  ZnTileList list;
  for (int k = 1; k <= kMaxTileId; ++k) {
    const int id = highestFirst ? kMaxTileId + 1 - k : k;
    for (int n = counts[static_cast<std::size_t>(id)]; n > 0; --n) list.push(id);
  }
  return list;
}

bool data_zn::inLevelSection(std::span<const EvSection> sections, int level, double ev) {
  if (level < 1 || static_cast<std::size_t>(level) > sections.size()) return false;
  const EvSection& s = sections[static_cast<std::size_t>(level - 1)];
  return s.min <= ev && ev < s.max;
}

ZnTileList data_zn::getEvaluationTableListWithLevel(std::span<const EvSection> sections,
                                                    std::span<const ZnDrawCandidate> candidates, int level) {
  ZnTileList out;
  for (const ZnDrawCandidate& c : candidates) {
    if (inLevelSection(sections, level, c.ev)) out.push(c.id);
  }
  return out;
}

int data_zn::getDrawCard(SeatData& seat, SeatPlayerCardsData& player) {
  addDrawLog("== 摸牌逻辑");
  addDrawLog("=== 对牌墙剩余牌进行评分");
  const ZnDrawTiles allowed = enableDrawTiles(seat, player);
  const TileMask allowedTiles = allowed.tiles();
  addDrawLog("==== 牌墙中允许摸的牌列表：%s", listText(allowed));
  static const std::vector<EvSection> kNoSections;
  const data_k_player* row = allowedTiles.empty() ? nullptr : getKPlayer(player);
  const auto& sections = row && row->getEvSectionList() ? *row->getEvSectionList() : kNoSections;
  if (!allowedTiles.empty()) addDrawLog("===== 有允许摸的牌，则根据牌评分摸牌");
  // Every allowed copy of a tile has its ev, so each distinct tile is judged and placed in its
  // levels once; a level's list is then the allowed copies of its tiles, in the allowed order.
  ZnEvContext& ctx = drawContext_;
  if (row) {
    buildDrawContext(ctx, seat, player);
    followMemos(ctx);
  }
  TileMask unjudged = allowedTiles;
  // The four levels' sections in place, a level the row gives none holding no ev (an empty
  // section): every judged tile is tested against all four.
  ZnDrawLevels levels;
  std::copy_n(sections.begin(), std::min(levels.sections.size(), sections.size()), levels.sections.begin());
  if (row) {
    // The pick of a level asks only which levels hold tiles, and the random level draws from
    // every allowed tile: once each of the four holds one, the tiles left are judged only when
    // the pick falls on one of the four, whose list must then be whole. Judging has no side
    // effects, so the tiles judged and their order change nothing but the work.
    unjudged.bits &= ~placeDraws(ctx, allowedTiles, levels, true).bits;
  }
  const std::array<TileMask, 4>& levelTiles = levels.tiles;
  // A copy is picked by its place among the copies drawn from: those of the picked level's
  // tiles in the allowed order, all the allowed ones, or (nothing allowed) the whole wall.
  auto pickIndex = [&](int copies) {
    return static_cast<int>(excel::uniformInt(0, static_cast<std::int64_t>(copies) - 1, random()));
  };
  int tile = 0;
  if (!allowedTiles.empty()) {
    int level = 0;
    if (row) {
      const std::array<bool, 4> held = {!levelTiles[0].empty(), !levelTiles[1].empty(), !levelTiles[2].empty(),
                                        !levelTiles[3].empty()};
      const data_k_player::DrawLevelPick drawn = row->getDrawLevel(held, random());
      level = drawn.level;
      if (level >= 1 && level <= 4) placeDraws(ctx, unjudged, levels, false);
      if (ISDEBUGZN()) {
        std::string weights;
        for (auto w : drawn.weights) weights += (weights.empty() ? "" : ",") + std::to_string(w);
        addDrawLog("====== 根据权重获得摸牌等级：%s。权重列表：%s", level, weights);
      }
    }
    TileMask among = allowedTiles;
    if (level >= 1 && level <= 4) {
      among = levelTiles[static_cast<std::size_t>(level - 1)];
      addDrawLog("======= 牌等级：%d 的牌列表：%s", level, listText(allowed, among));
    } else {
      addDrawLog("======= 随机地摸牌，允许摸的牌列表：%s", listText(allowed));
    }
    toast(player, kLevelToasts[static_cast<std::size_t>(level >= 0 && level <= 5 ? level : 0)]);
    if (const int copies = allowed.countIn(among); copies > 0) tile = allowed.nthIn(among, pickIndex(copies));
  } else {
    addDrawLog("===== 没有允许摸的牌，则摸随机牌");
    const ZnTileList wall = util_zn_game::getPoolCards(seat);
    if (!wall.empty()) {
      toast(player, "出错了：没有允许摸的牌，随机摸牌");
      tile = wall[static_cast<std::size_t>(pickIndex(static_cast<int>(wall.size())))];
    }
  }
  if (tile != 0) addDrawLog("=== 随机一张 牌:%d", tile);
  addDrawLog("=== 选定：摸：%s", tile);
  return tile;
}

}  // namespace mj::zn
