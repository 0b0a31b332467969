#pragma once
// PairNode: one meld as up to four tile views. Slot 4 is the fourth tile of a kong, stacked on
// slot 2 by the direction classes; a concealed kong shows three backs and its face on top.

#include <memory>
#include <optional>
#include <vector>

#include "app/models/seat/mahjongLogic/PairData.h"
#include "app/uikit/NodeBase.h"
#include "app/views/seat/CardNode.h"
#include "app/views/seat/HandCardsNodeBase.h"

namespace mj {

class PairNode : public NodeBase {
 public:
  static constexpr int kSlotCount = 4;

  PairNode(int direction, int showState, int hideState);
  const char* getDescription() const override { return "PairNode"; }
  void init() override;

  void setPairData(const std::optional<PairData>& pair);
  const std::optional<PairData>& getPairData() const { return pairData_; }
  void setCardDataArr(const std::vector<CardData>& tiles);
  int getStateWithIndex(int slot) const;
  // None: the bag's current skin.
  void setCardBackground(std::shared_ptr<CardBackgroundData> skin = nullptr);

  int getDirection() const { return direction_; }
  const std::vector<std::shared_ptr<CardNode>>& getCardNodeArr() const { return cardNodeArr_; }
  const std::vector<CardSlotInfo>& getInfoList() const { return infoList_; }

 protected:
  virtual void initPosInfo() {}
  virtual void initScaleInfo();
  virtual void initZorderInfo();
  virtual void initStateInfo();
  virtual void initLayout();
  virtual std::shared_ptr<CardNode> newCardNode();

  int direction_ = 0;
  int showState_ = 19;
  int hideState_ = 18;
  std::vector<CardSlotInfo> infoList_;
  std::vector<std::shared_ptr<CardNode>> cardNodeArr_;
  std::optional<PairData> pairData_;
};

}  // namespace mj
