#pragma once
// HandCardsNodeBase: one seat's concealed tiles as a fixed line of 14 tile views; slot 14 is
// the draw slot. The group turns its seat's flags into one display state per tile, fills the
// slots from the right, plays the deal and the drop-in of a drawn tile and the win effect.
// The direction classes fill in the slot geometry through the three hooks.

#include <memory>
#include <optional>
#include <vector>

#include "app/models/seat/mahjongLogic/CardData.h"
#include "app/models/seat/mahjongLogic/MjHandDataEx.h"
#include "app/uikit/NodeBase.h"
#include "app/utils/MsgBus.h"
#include "app/views/seat/CardNode.h"

namespace mj {

// One slot of a tile group.
struct CardSlotInfo {
  float x = 0, y = 0;
  float anchorX = 0, anchorY = 0;
  float scale = 1;
  int zorder = 0;
  int state = 0;
};

// The eight display states of a hand (normal slots and the draw slot).
struct HandStates {
  int showStand = 17, hideStand = 17, showFall = 19, hideFall = 18;
  int drawShowStand = 17, drawHideStand = 17, drawShowFall = 19, drawHideFall = 17;
};

// The seat's regular update of a hand group.
struct HandResetParams {
  std::vector<CardData> handCardDataArr;
  std::optional<int> lack;
  bool isTinged = false;
  bool isSurred = false;
  bool isWined = false;
  bool isHost = false;
  bool isEnd = false;
  bool isMingCard = false;
  bool needShow = false;
  // Read by the own hand only.
  bool onlyEnableDiscardDrawCard = false;
  bool enableDiscard = false;
  MjTingDict tingDict;  // discard id -> the winning tiles left after it
};

class HandCardsNodeBase : public NodeBase, public MsgListener {
 public:
  static constexpr int kSlotCount = 14;

  HandCardsNodeBase(int direction, HandStates states);
  const char* getDescription() const override { return "HandCardsNodeBase"; }
  // Builds the slots (hooks), the tiles and applies the current skin.
  void init() override;

  virtual void resetData(const HandResetParams& params);
  virtual void clear();
  virtual void setHandCardDataArr(const std::vector<CardData>& tiles);
  void setCardStandAndShowState(bool stand, bool show);
  void setIsCardStandState(bool stand);
  bool isCardStandState() const { return isCardStandState_; }
  void setIsCardShowState(bool show);
  bool isCardShowState() const { return isCardShowState_; }
  void updateCardState();
  virtual void setFallState();
  virtual void playDealAction(const std::vector<CardData>& tiles, int order);
  void playDealActionFinished();
  void runDrawAction();
  void setMask(bool mask);
  bool getMask() const { return mask_; }
  void setGray(bool gray);
  bool getGray() const { return gray_; }
  void setCardBackground(std::shared_ptr<CardBackgroundData> skin);
  void handleShowHuPaiAnim(const Value& msg);

  int getDirection() const { return direction_; }
  const std::vector<std::shared_ptr<CardNode>>& getCardNodeArr() const { return cardNodeArr_; }
  const std::shared_ptr<CardNode>& getDrawCardNode() const { return drawCardNode_; }
  const std::vector<CardSlotInfo>& getInfoList() const { return infoList_; }
  const std::optional<int>& getLack() const { return lack_; }
  void setLack(std::optional<int> lack) { lack_ = lack; }
  bool getSelfInSeat() const { return selfInSeat_; }
  virtual void setSelfInSeat(bool v) { selfInSeat_ = v; }
  bool getIsPause() const { return isPause_; }
  virtual void setIsPause(bool v) { isPause_ = v; }
  bool getIsPlayingDeal() const { return isPlayingDeal_; }
  bool getEnableDiscard() const { return enableDiscard_; }
  void setEnableDiscard(bool v) { enableDiscard_ = v; }
  bool getIsHost() const { return isHost_; }
  void setIsHost(bool v) { isHost_ = v; }

  // The win effect view added to the drawn tile (the seat layer's effect; replaceable).
  virtual std::shared_ptr<eng::Node> newHuPaiAnim();

  void onEnterTransitionFinish() override;
  void onExitTransitionStart() override;

 protected:
  virtual void initPosInfo() {}
  virtual void initScaleInfo() {}
  virtual void initZorderInfo() {}
  virtual void initStateInfo();
  virtual void initLayout();
  virtual std::shared_ptr<CardNode> newCardNode();
  std::vector<std::shared_ptr<CardNode>> addCardNodeArrWithConfig(const std::vector<CardSlotInfo>& slots);

  int direction_ = 0;
  HandStates states_;
  std::vector<CardSlotInfo> infoList_;
  std::vector<std::shared_ptr<CardNode>> cardNodeArr_;
  std::shared_ptr<CardNode> drawCardNode_;
  bool isCardStandState_ = true;
  bool isCardShowState_ = false;
  bool selfInSeat_ = false;
  bool isPause_ = false;
  std::optional<int> lack_;
  bool isPlayingDeal_ = false;
  bool enableDiscard_ = false;
  bool isHost_ = false;
  bool mask_ = false;
  bool gray_ = false;
};

}  // namespace mj
