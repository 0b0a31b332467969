/*
 * Scores a win and answers what-if questions about a tile not yet won. For a win, the context is
 * prepared, turned into facts and split into groups, and the best-scoring group's patterns are
 * kept in points_; the total and the charged row are later derived from that list. getIsBigPoint
 * and getWinPoint skip the facts and points_, but they do replace the melds and groups stored in
 * the object.
 */
#include "app/models/seat/mjGuiYangZhuoJi/logic/GuiYangZhuoJiMjData.h"

#include "app/configs/fromExcel/MjGYZJPointConfig.h"
#include "app/models/seat/mahjongLogic/LogicLog.h"
#include "app/models/seat/mjGuiYangZhuoJi/logic/GuiYangZhuoJiMjCalculate.h"
#include "app/models/seat/mjGuiYangZhuoJi/logic/GuiYangZhuoJiMjHandData.h"

namespace mj {

namespace {
TestWinPointSource gTestWinPoint = nullptr;

// Works on a copy, so the caller's counts stay as they are. An id that is not a valid tile adds
// nothing.
TileCounts withTile(TileCounts counts, int id) {
  if (tile::isValid(id)) ++counts[static_cast<std::size_t>(id)];
  return counts;
}
}  // namespace

void GuiYangZhuoJiMjData::setTestWinPointSource(TestWinPointSource source) { gTestWinPoint = source; }

WinFacts GuiYangZhuoJiMjData::deriveFacts(const SeatWinContext& ctx, const PreparedWin& p) {
  WinFacts f;
  const bool firstTurn = !ctx.winnerHasDiscarded && !ctx.winnerHasWonBefore;
  // Any one of three routes is enough: a ready declaration, a win straight from the game start, or
  // a win by a non-banker who has neither discarded nor won before while nobody has a meld.
  f.isTianTingHuPai = ctx.winnerDidTing || ctx.lastAction == MjAction::kGameStart ||
                      (!ctx.anyoneHasMeld && !p.winnerIsBanker && firstTurn);
  f.isSelfDraw = p.selfWon;
  // Robbing a kong takes precedence, so the two kong-related facts are never both set.
  if (ctx.lastAction == MjAction::kMingGang) f.isRobbingGangs = true;
  else if (p.winAction == MjAction::kDiscardGangWin) f.isDiscardGangWin = true;
  f.isWinLastCard = ctx.wallEmpty;
  f.isDidTing = ctx.winnerDidTing;
  return f;
}

bool GuiYangZhuoJiMjData::initWithSeatData(const SeatWinContext& ctx) {
  const auto prepared = prepareWin(ctx);
  if (!prepared) return false;
  return initWithTiles(prepared->analysed, ctx.handCards, prepared->winCard, ctx.melds.view(),
                       deriveFacts(ctx, *prepared));
}

std::optional<GuiYangZhuoJiMjData> GuiYangZhuoJiMjData::createWithSeatData(const SeatWinContext& ctx) {
  GuiYangZhuoJiMjData d;
  if (!d.initWithSeatData(ctx)) return std::nullopt;
  return d;
}

bool GuiYangZhuoJiMjData::initWithTiles(const TileCounts& analysed, const TileCounts& held, int winCard,
                                        std::span<const PairData> melds, const WinFacts& facts) {
  // Old results are cleared before anything can fail, so a failed call leaves no points from an
  // earlier win.
  points_ = {};
  allPoint_.reset();
  const GuiYangZhuoJiMjHandData analysis(analysed);
  const MjGroupList groups = analysis.getAllGroup();
  if (groups.empty()) {
    logicLog("allGroup == nil or #allGroup == 0");
    return false;
  }
  this->facts() = facts;
  setShangPairDataArr(melds);
  setHandCardDataArr(held);
  setWinCardData(winCard);
  int best = 0;
  for (const MjGroup& g : groups.view()) {
    // The melds, held tiles and facts stay fixed; only the grouping changes between rounds, and
    // the patterns are matched against this object.
    setHandPairDataArr(g.view());
    const PointList list = GuiYangZhuoJiMjCalculate::calulate(*this);
    const int total = GuiYangZhuoJiMjCalculate::calulateAllPoint(list);
    // On equal totals the earlier group stays. With totals 3, 5, 5 the second group is kept. If no
    // group scores above 0, points_ stays empty and the call still succeeds.
    if (total > best) {
      best = total;
      points_ = list;
    }
  }
  return true;
}

// handCards must not include winCard, which is added here. One qualifying group is enough,
// whatever the other groupings look like.
bool GuiYangZhuoJiMjData::getIsBigPoint(int winCard, const TileCounts& handCards, std::span<const PairData> melds) {
  const GuiYangZhuoJiMjHandData analysis(withTile(handCards, winCard));
  const MjGroupList groups = analysis.getAllGroup();
  setShangPairDataArr(melds);
  if (groups.empty()) {
    logicLog("allGroup is nil");
    return false;
  }
  for (const MjGroup& g : groups.view()) {
    setHandPairDataArr(g.view());
    if (getIsAllKes() || getIsSevenPairs() || getIsFullFlush()) return true;
  }
  return false;
}

int GuiYangZhuoJiMjData::getWinPoint(int winCard, const TileCounts& handCards, std::span<const PairData> melds) {
  const GuiYangZhuoJiMjHandData analysis(withTile(handCards, winCard));
  const MjGroupList groups = analysis.getAllGroup();
  setShangPairDataArr(melds);
  if (groups.empty()) {
    logicLog("allGroup is nil");
    return 0;
  }
  for (const MjGroup& g : groups.view()) {
    setHandPairDataArr(g.view());
    // The first group with a pattern decides; later groups are not compared, and the ways of
    // winning are not counted.
    if (const int pattern = GuiYangZhuoJiMjCalculate::getCanWinPointData(*this))
      return GuiYangZhuoJiMjCalculate::pointOf(pattern);
  }
  return 0;
}

PointList GuiYangZhuoJiMjData::getPointDataArr() const {
  return reportedPoints(points_, gTestWinPoint, [](int id) { return MjGYZJPointConfig::row(id) != nullptr; });
}

// The total is worked out once and kept until initWithTiles resets it. The optional lets a total
// of 0 be remembered too.
int GuiYangZhuoJiMjData::getAllPoint() const {
  if (!allPoint_) allPoint_ = GuiYangZhuoJiMjCalculate::calulateAllPoint(getPointDataArr());
  return *allPoint_;
}

int GuiYangZhuoJiMjData::getChargedRowId() const {
  const PointList list = getPointDataArr();
  std::array<int, 3> ids{};
  std::size_t n = 0;
  for (auto id : list.view()) {
    // A combined row is looked up from at most three ids, so a fourth pattern gives 0 instead of
    // writing past the array.
    if (n == ids.size()) return 0;
    ids[n++] = id;
  }
  return MjGYZJPointConfig::combinedRowId(std::span<const int>(ids.data(), n));
}

}  // namespace mj
