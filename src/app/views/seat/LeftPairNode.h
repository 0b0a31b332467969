#pragma once
// The left seat's meld (geometry in OpponentMelds.cpp).

#include "app/views/seat/PairNode.h"

namespace mj {

class LeftPairNode : public PairNode {
 public:
  LeftPairNode();
  static std::shared_ptr<LeftPairNode> create();
  const char* getDescription() const override { return "LeftPairNode"; }

 protected:
  void initPosInfo() override;
  void initScaleInfo() override;
  void initZorderInfo() override;
};

}  // namespace mj
