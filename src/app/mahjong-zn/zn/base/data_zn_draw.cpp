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

}  // namespace

int data_zn::getZnDrawCard(SeatData& seat, SeatPlayerCardsData& player) {
  drawLog_.clear();
  addDrawLog("【%s】智能摸牌 uid:%s", name_, player.getUid());
  const int tile = getDrawCard(seat, player);
  addDrawLog("结束\n");
  return tile;
}

ZnTileList data_zn::getEnableDrawCardList(SeatData& seat, SeatPlayerCardsData&) {
  addDrawLog(">==== 计算“牌墙中允许摸的牌列表”");
  // Worked on counts: the wall lists the copies of a tile together and in id order, and the
  // copies held back are a tile's first ones, so how many of each tile stay is all that matters.
  // The list in wall order is made on the way, for the usual case that it stands.
  CardCountMap pool{};
  CardCountMap kept{};
  ZnTileList list;
  const CardCountMap held = util_zn_game::getDisableDrawCardCountMap(seat);
  for (int id = 1; id <= kMaxTileId; ++id) {
    const auto i = static_cast<std::size_t>(id);
    pool[i] = util_zn_game::getCountInPoolCards(seat, id);
    kept[i] = std::max(0, pool[i] - held[i]);
    for (int n = kept[i]; n > 0; --n) list.push(id);
  }
  addDrawLog(">===== 除去“预留的不可以摸的牌”，剩余的牌：%s", listText(list.view()));
  if (list.empty()) {
    kept = pool;
    list = copiesOf(kept, false);
    addDrawLog(">====== 剩余的牌没有了，则全部牌可以摸：%s", listText(list.view()));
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
    CardCountMap allowed{};
    int allowedCount = 0;
    for (int id = 1; id <= kMaxTileId; ++id) {
      if (beWinCardList_.test(id)) continue;
      if (!dealtRobot && enableWinCardList_.test(id)) continue;
      allowed[static_cast<std::size_t>(id)] = kept[static_cast<std::size_t>(id)];
      allowedCount += kept[static_cast<std::size_t>(id)];
    }
    if (allowedCount == 0) {
      addDrawLog(">========= 剩余的牌没有了，则前面剩余的牌可以摸：%s", listText(list.view()));
    } else {
      list = copiesOf(allowed, true);
    }
  }
  addDrawLog(">==== 结果：%s", listText(list.view()));
  return list;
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
  const ZnTileList allowed = getEnableDrawCardList(seat, player);
  addDrawLog("==== 牌墙中允许摸的牌列表：%s", listText(allowed.view()));
  static const std::vector<EvSection> kNoSections;
  const data_k_player* row = allowed.empty() ? nullptr : getKPlayer(player);
  const auto& sections = row && row->getEvSectionList() ? *row->getEvSectionList() : kNoSections;
  if (!allowed.empty()) addDrawLog("===== 有允许摸的牌，则根据牌评分摸牌");
  // Every allowed copy of a tile has its ev, so each distinct tile is judged and placed in its
  // levels once; a level's list is then the allowed copies of its tiles, in the allowed order.
  std::array<TileMask, 4> levelTiles{};
  if (row) {
    TileMask judged{};
    for (int id : allowed) judged.set(id);
    std::array<double, kMaxTileId + 1> ev;
    drawEvaluations(seat, player, judged, ev);
    judged.forEach([&](int id) {
      for (int level = 1; level <= 4; ++level) {
        if (inLevelSection(sections, level, ev[static_cast<std::size_t>(id)])) levelTiles[static_cast<std::size_t>(level - 1)].set(id);
      }
    });
  }
  ZnTileList picked;
  ZnTileList wall;
  std::span<const int> pick;
  if (!allowed.empty()) {
    int level = 0;
    if (row) {
      // The pick of a level asks only which levels hold tiles: each is shown its distinct tiles.
      std::array<ZnFixedList<int, kMaxTileId + 1>, 4> distinct;
      for (std::size_t i = 0; i < distinct.size(); ++i) levelTiles[i].forEach([&](int id) { distinct[i].push(id); });
      const std::array<std::span<const int>, 4> spans = {distinct[0].view(), distinct[1].view(), distinct[2].view(),
                                                         distinct[3].view()};
      const data_k_player::DrawLevelPick drawn = row->getDrawLevel(spans, random());
      level = drawn.level;
      if (ISDEBUGZN()) {
        std::string weights;
        for (auto w : drawn.weights) weights += (weights.empty() ? "" : ",") + std::to_string(w);
        addDrawLog("====== 根据权重获得摸牌等级：%s。权重列表：%s", level, weights);
      }
    }
    if (level >= 1 && level <= 4) {
      const TileMask tiles = levelTiles[static_cast<std::size_t>(level - 1)];
      for (int id : allowed) {
        if (tiles.test(id)) picked.push(id);
      }
      pick = picked.view();
      addDrawLog("======= 牌等级：%d 的牌列表：%s", level, listText(pick));
    } else {
      pick = allowed.view();
      addDrawLog("======= 随机地摸牌，允许摸的牌列表：%s", listText(pick));
    }
    toast(player, kLevelToasts[static_cast<std::size_t>(level >= 0 && level <= 5 ? level : 0)]);
  } else {
    addDrawLog("===== 没有允许摸的牌，则摸随机牌");
    wall = util_zn_game::getPoolCards(seat);
    pick = wall.view();
    if (!pick.empty()) toast(player, "出错了：没有允许摸的牌，随机摸牌");
  }
  int tile = 0;
  if (!pick.empty()) {
    tile = pick[static_cast<std::size_t>(excel::uniformInt(0, static_cast<std::int64_t>(pick.size()) - 1, random()))];
    addDrawLog("=== 随机一张 牌:%d", tile);
  }
  addDrawLog("=== 选定：摸：%s", tile);
  return tile;
}

}  // namespace mj::zn
