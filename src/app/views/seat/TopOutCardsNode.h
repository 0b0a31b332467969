#pragma once
// The top seat's discard area: this side's slot grid and its carried-tile node (see
// OpponentSeats.cpp).

#include "app/views/seat/OutCardsNodeBase.h"

namespace mj {

class TopOutCardsNode : public OutCardsNodeBase {
 public:
  TopOutCardsNode();
  static std::shared_ptr<TopOutCardsNode> create();
  const char* getDescription() const override { return "TopOutCardsNode"; }
  void init() override;
  std::shared_ptr<HandNodeBase> getHandNodeCardAnim() override;
  // The own seat's fill order (the breakpoint decides where the rows continue).
  std::vector<OutSlotInfo>& getResetInfoList(int discards, int wins, std::optional<int> breakpoint) override;
  void resetData(const std::vector<CardData>& discards, const std::vector<CardData>& wins,
                 std::optional<int> breakpoint, bool lastDiscardWasWon) override;

 protected:
  int slotCount() const override { return 30; }
  void initState() override;
  void initPosInfo() override;
};

}  // namespace mj
