#pragma once
// The right seat's discard area: this side's slot grid and its carried-tile node (see
// OpponentSeats.cpp).

#include "app/views/seat/OutCardsNodeBase.h"

namespace mj {

class RightOutCardsNode : public OutCardsNodeBase {
 public:
  RightOutCardsNode();
  static std::shared_ptr<RightOutCardsNode> create();
  const char* getDescription() const override { return "RightOutCardsNode"; }
  void init() override;
  std::shared_ptr<HandNodeBase> getHandNodeCardAnim() override;

 protected:
  void initState() override;
  void initPosInfo() override;
};

}  // namespace mj
