#pragma once
// PlayerCardsNodeBase: everything on the table that belongs to one player's tiles: the hand
// group, the meld list and the discard area, plus the seat's animated discarding hand that the
// seat layer hands over. The seat layer talks to the groups only through this interface.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "app/engineExt/ModelBase.h"
#include "app/uikit/NodeBase.h"
#include "app/views/seat/HandCardsNodeBase.h"
#include "app/views/seat/HandNodeBase.h"
#include "app/views/seat/OutCardsNodeBase.h"
#include "app/views/seat/PairListNode.h"
#include "app/views/seat/SeatViewReports.h"

namespace mj {

class SeatPlayerCardsData;

class PlayerCardsNodeBase : public NodeBase,
                            public HandCardsNodeDidFinishedDealAction,
                            public HandCardsNodeDidFinishedDrawCardAction {
 public:
  explicit PlayerCardsNodeBase(int direction);
  const char* getDescription() const override { return "PlayerCardsNodeBase"; }
  void init() override { initLayout(); }

  // The base part of the seat update: the hand animation's equipment.
  virtual void resetData(const std::shared_ptr<SeatPlayerCardsData>& data);
  void showOutFlag(const CardData& tile);
  void hideOutFlag();
  void setCardBackground(std::shared_ptr<CardBackgroundData> skin);
  virtual void clear();
  virtual void setHandCardsNormalState();
  void setHandCardFallState();
  void playDealAction(const std::vector<CardData>& tiles, int order);

  void handCardsNodeDidFinishedDealAction(HandCardsNodeBase& hand) override;
  void handCardsNodeDidFinishedDrawCardAction(HandCardsNodeBase& hand, CardNode& drawn) override;

  int getDirection() const { return direction_; }
  std::int64_t getUid() const { return uid_; }
  void setUid(std::int64_t uid) { uid_ = uid; }
  const std::shared_ptr<SeatPlayerCardsData>& getData() const { return data_; }
  void setData(std::shared_ptr<SeatPlayerCardsData> data) { data_ = std::move(data); }
  bool getSelfTinged() const { return isSelfTinged_; }
  void setSelfTinged(bool v) { isSelfTinged_ = v; }
  bool isSurrendered() const { return isSurrendered_; }
  void setSurrender(bool v) { isSurrendered_ = v; }
  const std::optional<int>& getLack() const { return lack_; }
  void setLack(std::optional<int> v) { lack_ = v; }
  bool getSelfInSeat() const { return selfInSeat_; }
  void setSelfInSeat(bool v);
  bool getIsPause() const { return isPause_; }
  void setIsPause(bool v);
  std::int64_t getShowUid() const { return showUid_; }
  void setShowUid(std::int64_t v) { showUid_ = v; }
  bool getEnableDiscard() const { return enableDiscard_; }
  void setEnableDiscard(bool v) { enableDiscard_ = v; }
  bool getDidWined() const { return didWined_; }
  void setDidWined(bool v) { didWined_ = v; }
  const std::shared_ptr<HandCardsNodeBase>& getHandCardsNode() const { return handCardsNode_; }
  void setHandCardsNode(std::shared_ptr<HandCardsNodeBase> n) { handCardsNode_ = std::move(n); }
  const std::shared_ptr<PairListNode>& getPairListNode() const { return pairListNode_; }
  void setPairListNode(std::shared_ptr<PairListNode> n) { pairListNode_ = std::move(n); }
  const std::shared_ptr<OutCardsNodeBase>& getOutCardsNode() const { return outCardsNode_; }
  void setOutCardsNode(std::shared_ptr<OutCardsNodeBase> n) { outCardsNode_ = std::move(n); }
  const std::shared_ptr<HandNodeBase>& getHandNode() const { return handNode_; }
  void setHandNode(std::shared_ptr<HandNodeBase> n) { handNode_ = std::move(n); }
  bool isThrowing() const { return throwing_; }
  // The seat's equipment on the animated hand; never while a throw plays (it would change the
  // hand mid-gesture).
  void updateHandAdorns();

 protected:
  virtual void initLayout() {}
  // The hand skin and adornments of the seat's equipment list; both to the animated hand and to
  // the discard area's carried-tile node.
  void applyEquipment(const std::vector<std::shared_ptr<ModelBase>>& equip);
  // Whether equipment applies now: a running table that is not single-player, in play.
  static bool equipmentApplies();
  // The discard area (the discards, the winning tiles, the break between the rounds) and the
  // meld list of the seat's record.
  void resetDiscardsAndMelds(SeatPlayerCardsData& data);
  // The gesture of a throw: either hand, at random, where the discard area allows both.
  static int drawHandMode(const OutCardsNodeBase& area);
  // Plays the throw of `thrown` into `slot` of `area`: the animated hand reaches for the slot
  // while the area's carried-tile node brings the tile; once it lies there `done` runs, and both
  // nodes take the gesture `nextMode` and wait hidden at `rest` (in this group's space). Without
  // a carried-tile node nothing is carried and `done` runs at once. The throw is under way
  // (throwing_) until the tile lands.
  void playThrow(OutCardsNodeBase& area, const std::shared_ptr<CardNode>& slot, const CardData& thrown, int nextMode,
                 eng::Vec2 rest, std::function<void()> done);
  // A thrown tile has just landed in its slot.
  virtual void thrownTileLanded(const std::shared_ptr<CardNode>& /*slot*/) {}

  int direction_ = 0;
  std::int64_t uid_ = 0;
  std::shared_ptr<SeatPlayerCardsData> data_;
  bool isSelfTinged_ = false;
  bool isSurrendered_ = false;
  std::optional<int> lack_;
  bool selfInSeat_ = false;
  bool isPause_ = false;
  std::int64_t showUid_ = 0;
  bool enableDiscard_ = false;
  std::shared_ptr<HandCardsNodeBase> handCardsNode_;
  std::shared_ptr<PairListNode> pairListNode_;
  std::shared_ptr<OutCardsNodeBase> outCardsNode_;
  std::shared_ptr<HandNodeBase> handNode_;
  bool didWined_ = false;
  bool throwing_ = false;
  std::vector<std::shared_ptr<ModelBase>> equipDataArr_;
  bool hasEquip_ = false;
};

}  // namespace mj
