#pragma once
// BottomPlayerCardsNode: the tile group of the player's own seat. Lays out the own discard
// area, hand and meld list; applies the seat's data; turns the own hand's discard requests into
// the throw animation and, once the carried tile has landed, the numbered action request to the
// table model; keeps the ready-hand and kong choice flags; changes the hand skin on equipment.

#include <functional>
#include <memory>

#include "app/views/seat/BottomHandCardsNode.h"
#include "app/views/seat/BottomOutCardsNode.h"
#include "app/views/seat/BottomPairListNode.h"
#include "app/views/seat/PlayerCardsNodeBase.h"
#include "app/views/seat/SeatViewReports.h"

namespace mj {

class BottomPlayerCardsNode : public PlayerCardsNodeBase,
                              public HandCardsNodeDidSelectedCard,
                              public HandCardsNodeDidSelectedDiscard,
                              public HandCardsNodeDidClickedTing,
                              public GetEnableDiscard {
 public:
  BottomPlayerCardsNode();
  static std::shared_ptr<BottomPlayerCardsNode> create();
  const char* getDescription() const override { return "BottomPlayerCardsNode"; }

  void resetData(const std::shared_ptr<SeatPlayerCardsData>& data) override;
  void showTingTips();
  void setHandCardsNormalState() override;
  bool getIsWillTing() const { return isWillTing_; }
  void setIsWillTing(bool v) { isWillTing_ = v; }
  bool getIsWillGang() const { return isWillGang_; }
  void setIsWillGang(bool v) { isWillGang_ = v; }
  void setSelectedCardNode(const std::shared_ptr<CardNode>& tile);
  // Plays a throw of this seat; `done` runs when the carried tile has landed (or at once when
  // no throw can be shown).
  void playHandOutCardAnim(const std::optional<CardData>& tile, std::function<void()> done, bool ownRequest);

  const std::shared_ptr<BottomHandCardsNode>& getOwnHand() const { return ownHand_; }
  const std::shared_ptr<eng::Node>& getContainer() const { return container_; }
  // The next throw's gesture (drawn at the previous throw).
  int getNextHandMode() const { return nextMode_; }

  // Reports of the own hand.
  void handCardsNodeDidSelectedCard(HandCardsNodeBase& hand, CardNode* tile) override;
  void handCardsNodeDidSelectedDiscard(HandCardsNodeBase& hand, CardNode& tile) override;
  void handCardsNodeDidClickedTing(HandCardsNodeBase& hand) override;
  bool getEnableDiscard() const override { return PlayerCardsNodeBase::getEnableDiscard(); }

 protected:
  void initLayout() override;
  // The tile just thrown is the one the last-discard flag marks.
  void thrownTileLanded(const std::shared_ptr<CardNode>& slot) override;
  // The children; a variant overrides them.
  virtual std::shared_ptr<BottomHandCardsNode> newBottomHandCardsNode() { return BottomHandCardsNode::create(); }
  virtual std::shared_ptr<PairListNode> newBottomPairListNode() { return BottomPairListNode::create(); }
  virtual std::shared_ptr<OutCardsNodeBase> newBottomOutCardsNode() { return BottomOutCardsNode::create(); }

 private:
  std::shared_ptr<BottomHandCardsNode> ownHand_;
  std::shared_ptr<eng::Node> container_;
  bool isWillTing_ = false;
  bool isWillGang_ = false;
  int nextMode_ = kHandMode1;
};

}  // namespace mj
