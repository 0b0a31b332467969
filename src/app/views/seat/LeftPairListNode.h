#pragma once
// The left seat's meld list: four melds over the hand slots the hand leaves empty
// (geometry in OpponentMelds.cpp).

#include "app/views/seat/PairListNode.h"

namespace mj {

class LeftPairListNode : public PairListNode {
 public:
  LeftPairListNode();
  static std::shared_ptr<LeftPairListNode> create();
  const char* getDescription() const override { return "LeftPairListNode"; }

 protected:
  void initPosInfo() override;
  void initScaleInfo() override;
  void initZorderInfo() override;
};

}  // namespace mj
