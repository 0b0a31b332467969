#pragma once
// The own seat's meld list: meld k at x = (k - 1) x 228, scale 0.94, over the hand slots the
// hand leaves empty on its left; the list has the own hand's size.

#include "app/views/seat/PairListNode.h"

namespace mj {

class BottomPairListNode : public PairListNode {
 public:
  BottomPairListNode();
  static std::shared_ptr<BottomPairListNode> create();
  const char* getDescription() const override { return "BottomPairListNode"; }

 protected:
  void initPosInfo() override;
  void initScaleInfo() override;
  void initZorderInfo() override;
};

}  // namespace mj
