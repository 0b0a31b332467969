#include "app/models/seat/mjGuoBiao/logic/GuoBiaoMjData.h"

#include "app/configs/fromExcel/MjPointConfig.h"
#include "app/models/seat/mahjongLogic/LogicLog.h"
#include "app/models/seat/mjGuoBiao/logic/GuoBiaoMjCalculate.h"
#include "app/models/seat/mjGuoBiao/logic/GuoBiaoMjHandData.h"

namespace mj {

namespace {
TestWinPointSource gTestWinPoint = nullptr;
}

void GuoBiaoMjData::setTestWinPointSource(TestWinPointSource source) { gTestWinPoint = source; }

WinFacts GuoBiaoMjData::deriveFacts(const SeatWinContext& ctx, const PreparedWin& p) {
  WinFacts f = deriveClassicWinFacts(ctx, p);
  f.isTianTing = ctx.tianTing;
  return f;
}

bool GuoBiaoMjData::initWithSeatData(const SeatWinContext& ctx) {
  const auto prepared = prepareWin(ctx);
  if (!prepared) {
    // No win: a scorer used before keeps no earlier win's patterns.
    points_.size = 0;
    total_ = 0;
    allPoint_.reset();
    return false;
  }
  return initWithTiles(prepared->analysed, ctx.handCards, prepared->winCard, ctx.melds.view(),
                       deriveFacts(ctx, *prepared));
}

std::optional<GuoBiaoMjData> GuoBiaoMjData::createWithSeatData(const SeatWinContext& ctx) {
  GuoBiaoMjData d;
  if (!d.initWithSeatData(ctx)) return std::nullopt;
  return d;
}

bool GuoBiaoMjData::initWithTiles(const TileCounts& analysed, const TileCounts& held, int winCard,
                                  std::span<const PairData> melds, const WinFacts& facts) {
  // Only the listed ids count: the list is emptied, not wiped.
  points_.size = 0;
  total_ = 0;
  allPoint_.reset();
  const GuoBiaoMjHandData analysis(analysed);
  // The facts given, with the special forms the tiles make.
  WinFacts& f = this->facts();
  f = facts;
  f.isThirteenOrphans = analysis.getIsThirteenOrphans();
  const int knitted = analysis.getHonorsAndKnittedCardMark();
  f.isQXBK = knitted == 2;
  f.isQBK = knitted == 1;
  // Cleared from an empty value kept in memory: a fresh empty one would be built on the stack
  // by a byte store and read straight back by wide loads, which wait for that store.
  static const std::optional<PairData> kNoKnitted;
  setKnittedStraight(kNoKnitted);
  setHandCardDataArr(held);
  setWinCardData(winCard);

  // The melds given are set with the first group, so that the derived sets are prepared once
  // for both.
  if (f.isThirteenOrphans || f.isQXBK || f.isQBK) {
    setShangAndHandPairDataArr(melds, {});
    total_ = GuoBiaoMjCalculate::scoreInto(*this, points_);
    return true;
  }
  bool anyGroup = false;
  int best = 0;
  // Counted once for the hand: every group splits the same tiles.
  const int fours = MjData::meldTileFours(analysis.getCounts(), melds);
  // Each group is written straight into the frame, not copied in. The first group is scored
  // straight into the result; a later one replaces it only when it scores more.
  analysis.forEachGroupIn(groupSlot(), [&] {
    if (!anyGroup) {
      anyGroup = true;
      setShangPairDataArrOfSplit(melds, fours);
      best = GuoBiaoMjCalculate::scoreInto(*this, points_);
      if (best <= 0) {
        best = 0;
        points_.size = 0;
      }
      return;
    }
    splitWritten(fours);
    PointList scored;
    const int total = GuoBiaoMjCalculate::scoreInto(*this, scored);
    if (total > best) {
      best = total;
      points_ = scored;
    }
  });
  total_ = best;
  if (!anyGroup) {
    // The frame still follows the melds given, with no group (a scorer used before may hold
    // an earlier win's); with none given and none held there is nothing to prepare.
    if (!melds.empty() || !getShangPairDataArr().empty() || !getHandPairDataArr().empty())
      setShangAndHandPairDataArr(melds, {});
    logicLog("allGroup == nil or #allGroup == 0");
  }
  return anyGroup;
}

PointList GuoBiaoMjData::getPointDataArr() const {
  return reportedPoints(points_, gTestWinPoint, [](int id) { return MjPointConfig::row(id) != nullptr; });
}

int GuoBiaoMjData::getAllPoint() const {
  // The scored patterns' total is known from the scoring; only a debug override asks again.
  if (!allPoint_) allPoint_ = gTestWinPoint ? GuoBiaoMjCalculate::calulateAllPoint(getPointDataArr()) : total_;
  return *allPoint_;
}

}  // namespace mj
