#pragma once
// GuoBiaoMjData: a GuoBiao win scored. The facts come from the table (initWithSeatData) or are
// given directly (initWithTiles); every group of the concealed tiles with the win tile is scored
// and the first group with the highest total is kept. One scorer may score any number of wins in
// turn: each init sets everything its answers read, so a caller scoring many hands keeps one
// rather than clearing a new one (some 800 bytes) for each.

#include <optional>

#include "app/models/seat/mahjongLogic/MjData.h"
#include "app/models/seat/mahjongLogic/PointDataBase.h"
#include "app/models/seat/mahjongLogic/PointList.h"
#include "app/models/seat/mahjongLogic/SeatWinContext.h"

namespace mj {

class GuoBiaoMjData : public MjData {
 public:
  // The GuoBiao facts of a table win. A heavenly win is the banker's self-drawn win on his
  // dealt tiles only; a preview scored right after the deal is not one.
  static WinFacts deriveFacts(const SeatWinContext& ctx, const PreparedWin& prepared);

  bool initWithSeatData(const SeatWinContext& ctx);
  static std::optional<GuoBiaoMjData> createWithSeatData(const SeatWinContext& ctx);

  // Scores `analysed` (the concealed tiles with the win tile) with the facts given; `held` is
  // the hand as held (14 after a self-draw, 13 after a claim, less three per meld). False when
  // the tiles do not win.
  bool initWithTiles(const TileCounts& analysed, const TileCounts& held, int winCard, std::span<const PairData> melds,
                     const WinFacts& facts);

  PointList getPointDataArr() const;
  int getAllPoint() const;

  static void setTestWinPointSource(TestWinPointSource source);

 private:
  PointList points_{};
  int total_ = 0;  // the fan values of points_ summed
  mutable std::optional<int> allPoint_{};
};

}  // namespace mj
