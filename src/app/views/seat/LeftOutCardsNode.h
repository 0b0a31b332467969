#pragma once
// The left seat's discard area: this side's slot grid and its carried-tile node (see
// OpponentSeats.cpp).

#include "app/views/seat/OutCardsNodeBase.h"

namespace mj {

class LeftOutCardsNode : public OutCardsNodeBase {
 public:
  LeftOutCardsNode();
  static std::shared_ptr<LeftOutCardsNode> create();
  const char* getDescription() const override { return "LeftOutCardsNode"; }
  void init() override;
  std::shared_ptr<HandNodeBase> getHandNodeCardAnim() override;

 protected:
  void initState() override;
  void initPosInfo() override;
};

}  // namespace mj
