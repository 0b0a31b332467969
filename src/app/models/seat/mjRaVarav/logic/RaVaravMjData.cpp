/*
 * Scores a win by loading one grouping after another into this object, because the calculator
 * reads the hand through the MjData base. The best point list is stored, and the multiplier is
 * worked out later, on request. Both getters go through reportedPoints, which also receives the
 * test source shared by all instances.
 */
#include "app/models/seat/mjRaVarav/logic/RaVaravMjData.h"

#include "app/configs/fromExcel/MjSCPointConfig.h"
#include "app/models/seat/mahjongLogic/LogicLog.h"
#include "app/models/seat/mjRaVarav/logic/RaVaravMjCalculate.h"
#include "app/models/seat/mjRaVarav/logic/RaVaravMjHandData.h"

namespace mj {

namespace {
TestWinPointSource gTestWinPoint = nullptr;
}

void RaVaravMjData::setTestWinPointSource(TestWinPointSource source) { gTestWinPoint = source; }

WinFacts RaVaravMjData::deriveFacts(const SeatWinContext& ctx, const PreparedWin& p) {
  return deriveClassicWinFacts(ctx, p);
}

bool RaVaravMjData::initWithSeatData(const SeatWinContext& ctx) {
  const auto prepared = prepareWin(ctx);
  if (!prepared) return false;
  return initWithTiles(prepared->analysed, ctx.handCards, prepared->winCard, ctx.melds.view(),
                       deriveFacts(ctx, *prepared), ctx.lack);
}

std::optional<RaVaravMjData> RaVaravMjData::createWithSeatData(const SeatWinContext& ctx) {
  RaVaravMjData d;
  if (!d.initWithSeatData(ctx)) return std::nullopt;
  return d;
}

bool RaVaravMjData::initWithTiles(const TileCounts& analysed, const TileCounts& held, int winCard,
                                  std::span<const PairData> melds, const WinFacts& facts, int lack) {
  // Results of an earlier call are dropped before the analysis can fail, so no old list or cached
  // multiplier outlives it.
  points_ = {};
  allPoint_.reset();
  // The void suit does not restrict the groups of a win being scored.
  const RaVaravMjHandData analysis(analysed, lack);
  const MjGroupList groups = analysis.getAllGroup();
  if (groups.empty()) {
    logicLog("allGroup == nil or #allGroup == 0");
    return false;
  }
  // Facts, melds, held tiles and win card are the same for every grouping, so they are set once;
  // the loop replaces just the hand groups.
  this->facts() = facts;
  setShangPairDataArr(melds);
  setHandCardDataArr(held);
  setWinCardData(winCard);
  std::int64_t best = 0;
  for (const MjGroup& g : groups.view()) {
    setHandPairDataArr(g.view());
    const PointList list = RaVaravMjCalculate::calulate(*this);
    const std::int64_t total = RaVaravMjCalculate::calulateAllPoint(list);
    // The strict comparison keeps the earlier of two equal groupings: totals of 4, 8 and 8 keep
    // the second.
    if (total > best) {
      best = total;
      points_ = list;
    }
  }
  return true;
}

PointList RaVaravMjData::getPointDataArr() const {
  return reportedPoints(points_, gTestWinPoint, [](int id) { return MjSCPointConfig::row(id) != nullptr; });
}

std::int64_t RaVaravMjData::getAllPoint() const {
  // Computed from the reported list, not from points_ directly, and kept until initWithTiles
  // resets it.
  if (!allPoint_) allPoint_ = RaVaravMjCalculate::calulateAllPoint(getPointDataArr());
  return *allPoint_;
}

}  // namespace mj
