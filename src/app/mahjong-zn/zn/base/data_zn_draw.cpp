// The smart draw of data_zn: the wall tiles a player may draw (held-back tiles of prepared hands
// left out, and, while a dealt robot is owed its winning tiles, the winning tiles of the others),
// cut into four levels by their evaluation for the drawer, one level picked by the weights of the
// drawer's K row.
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
  const ZnTileList pool = util_zn_game::getPoolCards(seat);
  CardCountMap held = util_zn_game::getDisableDrawCardCountMap(seat);
  ZnTileList kept;
  for (int id : pool) {
    auto& n = held[static_cast<std::size_t>(id)];
    if (n > 0) {
      --n;  // this copy waits for a prepared hand
      continue;
    }
    kept.push(id);
  }
  addDrawLog(">===== 除去“预留的不可以摸的牌”，剩余的牌：%s", listText(kept.view()));
  if (kept.empty()) {
    kept = pool;
    addDrawLog(">====== 剩余的牌没有了，则全部牌可以摸：%s", listText(kept.view()));
  }
  const bool controlWin = isControlWin(seat);
  const bool timesSettle = util_zn_game::getIsPlayerTimesSettle(seat);
  addDrawLog(">===== 是否“发牌机器人是否影响其他玩家胡牌”：%s", controlWin);
  addDrawLog(">===== 判断是否是“玩家可以胡多次”的玩法：%s", timesSettle);
  if (controlWin && !timesSettle) {
    // While a dealt robot is owed its wins, nobody else is handed a winning tile: neither the
    // user's nor (unless this is the dealt robot) the drawer's own.
    const bool dealtRobot = data_ && data_->getLevel() == 1;
    ZnTileList allowed;
    for (std::size_t i = kept.size(); i > 0; --i) {
      const int id = kept[i - 1];
      if (beWinCardList_.test(id)) continue;
      if (!dealtRobot && enableWinCardList_.test(id)) continue;
      allowed.push(id);
    }
    if (allowed.empty()) {
      addDrawLog(">========= 剩余的牌没有了，则前面剩余的牌可以摸：%s", listText(kept.view()));
    } else {
      kept = allowed;
    }
  }
  addDrawLog(">==== 结果：%s", listText(kept.view()));
  return kept;
}

ZnTileList data_zn::getEvaluationTableListWithLevel(std::span<const EvSection> sections,
                                                    std::span<const ZnDrawCandidate> candidates, int level) {
  ZnTileList out;
  if (level < 1 || static_cast<std::size_t>(level) > sections.size()) return out;
  const EvSection& s = sections[static_cast<std::size_t>(level - 1)];
  for (const ZnDrawCandidate& c : candidates) {
    if (s.min <= c.ev && c.ev < s.max) out.push(c.id);
  }
  return out;
}

int data_zn::getDrawCard(SeatData& seat, SeatPlayerCardsData& player) {
  addDrawLog("== 摸牌逻辑");
  addDrawLog("=== 对牌墙剩余牌进行评分");
  const ZnTileList allowed = getEnableDrawCardList(seat, player);
  addDrawLog("==== 牌墙中允许摸的牌列表：%s", listText(allowed.view()));
  // The lists a draw may pick from: the levels, the allowed tiles or, failing those, the wall.
  // `pick` only views one of them, so none is copied.
  static const std::vector<EvSection> kNoSections;
  const data_k_player* row = allowed.empty() ? nullptr : getKPlayer(player);
  const auto& sections = row && row->getEvSectionList() ? *row->getEvSectionList() : kNoSections;
  ZnDrawCandidates candidates;
  if (!allowed.empty()) addDrawLog("===== 有允许摸的牌，则根据牌评分摸牌");
  if (row) {
    TileMask judged{};
    for (int id : allowed) judged.set(id);
    const ZnEvMap map = drawEvaluationMap(seat, player, judged);
    for (int id : allowed) candidates.push({id, map.records[static_cast<std::size_t>(id)].ev});
  }
  const std::array<ZnTileList, 4> levels = {getEvaluationTableListWithLevel(sections, candidates.view(), 1),
                                            getEvaluationTableListWithLevel(sections, candidates.view(), 2),
                                            getEvaluationTableListWithLevel(sections, candidates.view(), 3),
                                            getEvaluationTableListWithLevel(sections, candidates.view(), 4)};
  ZnTileList wall;
  std::span<const int> pick;
  if (!allowed.empty()) {
    int level = 0;
    if (row) {
      const std::array<std::span<const int>, 4> spans = {levels[0].view(), levels[1].view(), levels[2].view(),
                                                         levels[3].view()};
      const data_k_player::DrawLevelPick drawn = row->getDrawLevel(spans, random());
      level = drawn.level;
      if (ISDEBUGZN()) {
        std::string weights;
        for (auto w : drawn.weights) weights += (weights.empty() ? "" : ",") + std::to_string(w);
        addDrawLog("====== 根据权重获得摸牌等级：%s。权重列表：%s", level, weights);
      }
    }
    if (level >= 1 && level <= 4) {
      pick = levels[static_cast<std::size_t>(level - 1)].view();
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
