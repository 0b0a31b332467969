#pragma once
// The own seat's meld: tiles 1-3 side by side at a pitch of 76, tile 4 of a kong 18 higher on
// tile 2; 228 x 106.

#include "app/views/seat/PairNode.h"

namespace mj {

class BottomPairNode : public PairNode {
 public:
  BottomPairNode();
  static std::shared_ptr<BottomPairNode> create();
  const char* getDescription() const override { return "BottomPairNode"; }

 protected:
  void initPosInfo() override;
};

}  // namespace mj
