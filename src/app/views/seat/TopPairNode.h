#pragma once
// The top seat's meld (geometry in OpponentMelds.cpp).

#include "app/views/seat/PairNode.h"

namespace mj {

class TopPairNode : public PairNode {
 public:
  TopPairNode();
  static std::shared_ptr<TopPairNode> create();
  const char* getDescription() const override { return "TopPairNode"; }

 protected:
  void initPosInfo() override;
  void initScaleInfo() override;
  void initZorderInfo() override;
};

}  // namespace mj
