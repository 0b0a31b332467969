#pragma once
// The right seat's meld (geometry in OpponentMelds.cpp).

#include "app/views/seat/PairNode.h"

namespace mj {

class RightPairNode : public PairNode {
 public:
  RightPairNode();
  static std::shared_ptr<RightPairNode> create();
  const char* getDescription() const override { return "RightPairNode"; }

 protected:
  void initPosInfo() override;
  void initScaleInfo() override;
  void initZorderInfo() override;
};

}  // namespace mj
