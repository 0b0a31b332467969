#pragma once
// RaVaravMjData: a win on a RaVarav-family table scored: every group of the concealed tiles
// with the win tile is scored and the first with the highest multiplier is kept.

#include <cstdint>
#include <optional>

#include "app/models/seat/mahjongLogic/MjData.h"
#include "app/models/seat/mahjongLogic/PointDataBase.h"
#include "app/models/seat/mahjongLogic/PointList.h"
#include "app/models/seat/mahjongLogic/SeatWinContext.h"

namespace mj {

class RaVaravMjData : public MjData {
 public:
  // A heavenly win is the banker's self-drawn win on his dealt tiles only.
  static WinFacts deriveFacts(const SeatWinContext& ctx, const PreparedWin& prepared);

  bool initWithSeatData(const SeatWinContext& ctx);
  static std::optional<RaVaravMjData> createWithSeatData(const SeatWinContext& ctx);
  // Scores `analysed` (concealed tiles with the win tile) with the facts given.
  bool initWithTiles(const TileCounts& analysed, const TileCounts& held, int winCard, std::span<const PairData> melds,
                     const WinFacts& facts, int lack);

  PointList getPointDataArr() const;
  std::int64_t getAllPoint() const;

  static void setTestWinPointSource(TestWinPointSource source);

 private:
  PointList points_{};
  mutable std::optional<std::int64_t> allPoint_{};
};

}  // namespace mj
