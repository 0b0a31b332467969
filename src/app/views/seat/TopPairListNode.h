#pragma once
// The top seat's meld list: four melds over the hand slots the hand leaves empty
// (geometry in OpponentMelds.cpp).

#include "app/views/seat/PairListNode.h"

namespace mj {

class TopPairListNode : public PairListNode {
 public:
  TopPairListNode();
  static std::shared_ptr<TopPairListNode> create();
  const char* getDescription() const override { return "TopPairListNode"; }

 protected:
  void initPosInfo() override;
  void initScaleInfo() override;
  void initZorderInfo() override;
};

}  // namespace mj
