#pragma once
// The right seat's meld list: four melds over the hand slots the hand leaves empty
// (geometry in OpponentMelds.cpp).

#include "app/views/seat/PairListNode.h"

namespace mj {

class RightPairListNode : public PairListNode {
 public:
  RightPairListNode();
  static std::shared_ptr<RightPairListNode> create();
  const char* getDescription() const override { return "RightPairListNode"; }

 protected:
  void initPosInfo() override;
  void initScaleInfo() override;
  void initZorderInfo() override;
};

}  // namespace mj
