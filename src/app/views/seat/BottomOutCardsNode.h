#pragma once
// The own seat's discard area: 30 slots in three perspective rows (7 columns plus 3 extension
// columns each), filled along an order that depends on the seat's discard breakpoint. Both
// throwing gestures are allowed while it shows at most 14 discards and 3 won tiles.

#include "app/views/seat/OutCardsNodeBase.h"

namespace mj {

class BottomOutCardsNode : public OutCardsNodeBase {
 public:
  static constexpr int kSlots = 30;
  BottomOutCardsNode();
  static std::shared_ptr<BottomOutCardsNode> create();
  const char* getDescription() const override { return "BottomOutCardsNode"; }
  void init() override;

  std::vector<OutSlotInfo>& getResetInfoList(int discards, int wins, std::optional<int> breakpoint) override;
  void resetData(const std::vector<CardData>& discards, const std::vector<CardData>& wins,
                 std::optional<int> breakpoint, bool lastDiscardWasWon) override;
  // The carried-tile node, built on first use (skin 1, tile only, order 999).
  std::shared_ptr<HandNodeBase> getHandNodeCardAnim() override;

 protected:
  int slotCount() const override { return kSlots; }
  void initState() override;
  void initPosInfo() override;
};

// The fill order of a 30-slot area of three rows of 7 plus extensions (0-based slot indexes),
// for `discards` shown discards and breakpoint `breakpoint`; the top seat shares it.
void rowsOfSevenFillOrder(int discards, std::optional<int> breakpoint, std::vector<int>& order);

}  // namespace mj
