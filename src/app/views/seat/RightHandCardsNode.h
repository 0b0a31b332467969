#pragma once
// The right seat's hand: the base's filling and states, with this side's slot geometry in
// perspective (see OpponentSeats.cpp).

#include "app/views/seat/HandCardsNodeBase.h"

namespace mj {

class RightHandCardsNode : public HandCardsNodeBase {
 public:
  RightHandCardsNode();
  static std::shared_ptr<RightHandCardsNode> create();
  const char* getDescription() const override { return "RightHandCardsNode"; }

 protected:
  void initPosInfo() override;
  void initScaleInfo() override;
  void initZorderInfo() override;
};

}  // namespace mj
