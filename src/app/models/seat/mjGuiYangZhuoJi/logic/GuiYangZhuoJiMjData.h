#pragma once
// GuiYangZhuoJiMjData: a GuiYang ZhuoJi win scored, and the two questions the variant's player
// record asks while the hand is played: whether a win on a tile holds a big pattern, and what a
// win on a tile is worth.

#include <optional>

#include "app/models/seat/mahjongLogic/MjData.h"
#include "app/models/seat/mahjongLogic/PointDataBase.h"
#include "app/models/seat/mahjongLogic/PointList.h"
#include "app/models/seat/mahjongLogic/SeatWinContext.h"

namespace mj {

class GuiYangZhuoJiMjData : public MjData {
 public:
  static WinFacts deriveFacts(const SeatWinContext& ctx, const PreparedWin& prepared);

  bool initWithSeatData(const SeatWinContext& ctx);
  static std::optional<GuiYangZhuoJiMjData> createWithSeatData(const SeatWinContext& ctx);
  bool initWithTiles(const TileCounts& analysed, const TileCounts& held, int winCard, std::span<const PairData> melds,
                     const WinFacts& facts);

  // Some group of the hand tiles plus the win tile is all pungs, seven pairs or a full flush.
  bool getIsBigPoint(int winCard, const TileCounts& handCards, std::span<const PairData> melds);
  // The hand pattern's own points of the first group (0 when the tiles have no group).
  int getWinPoint(int winCard, const TileCounts& handCards, std::span<const PairData> melds);

  PointList getPointDataArr() const;
  int getAllPoint() const;
  // The row the settlement charges this win by, and its points.
  int getChargedRowId() const;

  static void setTestWinPointSource(TestWinPointSource source);

 private:
  PointList points_{};
  mutable std::optional<int> allPoint_{};
};

}  // namespace mj
