#pragma once
// The top seat's hand: the base's filling and states, with this side's slot geometry in
// perspective (see OpponentSeats.cpp).

#include "app/views/seat/HandCardsNodeBase.h"

namespace mj {

class TopHandCardsNode : public HandCardsNodeBase {
 public:
  TopHandCardsNode();
  static std::shared_ptr<TopHandCardsNode> create();
  const char* getDescription() const override { return "TopHandCardsNode"; }

 protected:
  void initPosInfo() override;
  void initScaleInfo() override;
  void initZorderInfo() override;
};

}  // namespace mj
