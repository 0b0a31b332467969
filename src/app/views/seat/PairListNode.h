#pragma once
// PairListNode: the four meld slots of one seat, filled from the seat's meld list; plays the
// meld effect on the meld just made ("show_shangpai_anim" on the bus).

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "app/uikit/NodeBase.h"
#include "app/utils/MsgBus.h"
#include "app/views/seat/HandCardsNodeBase.h"
#include "app/views/seat/PairNode.h"

namespace mj {

class PairListNode : public NodeBase, public MsgListener {
 public:
  static constexpr int kSlotCount = 4;
  using PairNodeFactory = std::function<std::shared_ptr<PairNode>()>;

  // Without a factory plain PairNode melds are built (and that is logged).
  PairListNode(int direction, PairNodeFactory pairNodeClass);
  const char* getDescription() const override { return "PairListNode"; }
  void init() override;

  void setPairCardDataArr(const std::vector<PairData>& pairs);
  void clear() { setPairCardDataArr({}); }
  virtual void setCardBackground(std::shared_ptr<CardBackgroundData> skin);
  void setAnimRotation(float degrees) { animRotation_ = degrees; }
  float getAnimRotation() const { return animRotation_; }
  void handleShowShangPaiAnim(const Value& msg);
  // The meld effect view (the seat layer's effect; replaceable).
  virtual std::shared_ptr<eng::Node> newShangPaiAnim();

  int getDirection() const { return direction_; }
  const std::vector<std::shared_ptr<PairNode>>& getPairNodeArr() const { return pairNodeArr_; }
  const std::vector<CardSlotInfo>& getInfoList() const { return infoList_; }

  void onEnterTransitionFinish() override;
  void onExitTransitionStart() override;

 protected:
  virtual void initPosInfo() {}
  virtual void initScaleInfo() {}
  virtual void initZorderInfo() {}
  virtual void initLayout();

  int direction_ = 0;
  PairNodeFactory pairNodeClass_;
  float animRotation_ = 0;
  std::vector<CardSlotInfo> infoList_;
  std::vector<std::shared_ptr<PairNode>> pairNodeArr_;
};

}  // namespace mj
