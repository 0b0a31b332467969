#pragma once
// The left seat's hand: the base's filling and states, with this side's slot geometry in
// perspective (see OpponentSeats.cpp).

#include "app/views/seat/HandCardsNodeBase.h"

namespace mj {

class LeftHandCardsNode : public HandCardsNodeBase {
 public:
  LeftHandCardsNode();
  static std::shared_ptr<LeftHandCardsNode> create();
  const char* getDescription() const override { return "LeftHandCardsNode"; }

 protected:
  void initPosInfo() override;
  void initScaleInfo() override;
  void initZorderInfo() override;
};

}  // namespace mj
