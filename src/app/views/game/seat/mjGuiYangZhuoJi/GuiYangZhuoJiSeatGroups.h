#pragma once
// The seat groups of the GuiYang ZhuoJi table: the generic seat group of each direction with
// GuiYang tile groups underneath (GuiYangZhuoJiTileViews.h). Every refresh keeps the chicken
// tints current: the discard area re-marks its tiles unless the table has ended (the end marks
// stay), and the meld list puts the arrows on claimed kongs and tints every 1 of bamboo. The own
// hand has no void-suit rules: a void suit in the table data is not applied to it.

#include <memory>

#include "app/views/game/seat/mjGuiYangZhuoJi/GuiYangZhuoJiTileViews.h"
#include "app/views/seat/BottomHandCardsNode.h"
#include "app/views/seat/BottomOutCardsNode.h"
#include "app/views/seat/BottomPairListNode.h"
#include "app/views/seat/BottomPairNode.h"
#include "app/views/seat/BottomPlayerCardsNode.h"
#include "app/views/seat/LeftHandCardsNode.h"
#include "app/views/seat/LeftOutCardsNode.h"
#include "app/views/seat/LeftPairListNode.h"
#include "app/views/seat/LeftPairNode.h"
#include "app/views/seat/OpponentPlayerCardsNode.h"
#include "app/views/seat/RightHandCardsNode.h"
#include "app/views/seat/RightOutCardsNode.h"
#include "app/views/seat/RightPairListNode.h"
#include "app/views/seat/RightPairNode.h"
#include "app/views/seat/TopHandCardsNode.h"
#include "app/views/seat/TopOutCardsNode.h"
#include "app/views/seat/TopPairListNode.h"
#include "app/views/seat/TopPairNode.h"

namespace mj {

// ---- the own seat

class GuiYangZhuoJiBottomHandCardsNode : public GuiYangZhuoJiHandCards<BottomHandCardsNode> {
 public:
  const char* getDescription() const override { return "GuiYangZhuoJiBottomHandCardsNode"; }
  // The generic reset without the void suit and the discard permission.
  void resetData(const HandResetParams& params) override;
};
class GuiYangZhuoJiBottomOutCardsNode : public GuiYangZhuoJiOutCards<BottomOutCardsNode> {
 public:
  const char* getDescription() const override { return "GuiYangZhuoJiBottomOutCardsNode"; }
};
class GuiYangZhuoJiBottomPairListNode : public GuiYangZhuoJiPairList<BottomPairListNode, BottomPairNode> {
 public:
  const char* getDescription() const override { return "GuiYangZhuoJiBottomPairListNode"; }
};

// ---- the opponents

class GuiYangZhuoJiLeftHandCardsNode : public GuiYangZhuoJiHandCards<LeftHandCardsNode> {
 public:
  const char* getDescription() const override { return "GuiYangZhuoJiLeftHandCardsNode"; }
};
class GuiYangZhuoJiRightHandCardsNode : public GuiYangZhuoJiHandCards<RightHandCardsNode> {
 public:
  const char* getDescription() const override { return "GuiYangZhuoJiRightHandCardsNode"; }
};
class GuiYangZhuoJiTopHandCardsNode : public GuiYangZhuoJiHandCards<TopHandCardsNode> {
 public:
  const char* getDescription() const override { return "GuiYangZhuoJiTopHandCardsNode"; }
};
class GuiYangZhuoJiLeftOutCardsNode : public GuiYangZhuoJiOutCards<LeftOutCardsNode> {
 public:
  const char* getDescription() const override { return "GuiYangZhuoJiLeftOutCardsNode"; }
};
class GuiYangZhuoJiRightOutCardsNode : public GuiYangZhuoJiOutCards<RightOutCardsNode> {
 public:
  const char* getDescription() const override { return "GuiYangZhuoJiRightOutCardsNode"; }
};
class GuiYangZhuoJiTopOutCardsNode : public GuiYangZhuoJiOutCards<TopOutCardsNode> {
 public:
  const char* getDescription() const override { return "GuiYangZhuoJiTopOutCardsNode"; }
};
class GuiYangZhuoJiLeftPairListNode : public GuiYangZhuoJiPairList<LeftPairListNode, LeftPairNode> {
 public:
  const char* getDescription() const override { return "GuiYangZhuoJiLeftPairListNode"; }
};
class GuiYangZhuoJiRightPairListNode : public GuiYangZhuoJiPairList<RightPairListNode, RightPairNode> {
 public:
  const char* getDescription() const override { return "GuiYangZhuoJiRightPairListNode"; }
};
class GuiYangZhuoJiTopPairListNode : public GuiYangZhuoJiPairList<TopPairListNode, TopPairNode> {
 public:
  const char* getDescription() const override { return "GuiYangZhuoJiTopPairListNode"; }
};

// ---- the seat groups

// What every GuiYang seat group adds to its refresh.
struct GuiYangSeatMarks {
  // Before the generic refresh: the discard area keeps its end marks at an ended table.
  static void beforeReset(OutCardsNodeBase* discards);
  // After it: the arrows and the in-play tint of the melds.
  static void afterReset(PairListNode* melds);
};

class GuiYangZhuoJiBottomPlayerCardsNode : public BottomPlayerCardsNode {
 public:
  static std::shared_ptr<GuiYangZhuoJiBottomPlayerCardsNode> create() {
    return makeView<GuiYangZhuoJiBottomPlayerCardsNode>();
  }
  const char* getDescription() const override { return "GuiYangZhuoJiBottomPlayerCardsNode"; }
  void resetData(const std::shared_ptr<SeatPlayerCardsData>& data) override;

 protected:
  std::shared_ptr<BottomHandCardsNode> newBottomHandCardsNode() override;
  std::shared_ptr<PairListNode> newBottomPairListNode() override;
  std::shared_ptr<OutCardsNodeBase> newBottomOutCardsNode() override;
};

class GuiYangZhuoJiLeftPlayerCardsNode : public LeftPlayerCardsNode {
 public:
  static std::shared_ptr<GuiYangZhuoJiLeftPlayerCardsNode> create() {
    return makeView<GuiYangZhuoJiLeftPlayerCardsNode>();
  }
  const char* getDescription() const override { return "GuiYangZhuoJiLeftPlayerCardsNode"; }
  void resetData(const std::shared_ptr<SeatPlayerCardsData>& data) override;

 protected:
  std::shared_ptr<HandCardsNodeBase> newHandCardsNode() override;
  std::shared_ptr<PairListNode> newPairListNode() override;
  std::shared_ptr<OutCardsNodeBase> newOutCardsNode() override;
};

class GuiYangZhuoJiRightPlayerCardsNode : public RightPlayerCardsNode {
 public:
  static std::shared_ptr<GuiYangZhuoJiRightPlayerCardsNode> create() {
    return makeView<GuiYangZhuoJiRightPlayerCardsNode>();
  }
  const char* getDescription() const override { return "GuiYangZhuoJiRightPlayerCardsNode"; }
  void resetData(const std::shared_ptr<SeatPlayerCardsData>& data) override;

 protected:
  std::shared_ptr<HandCardsNodeBase> newHandCardsNode() override;
  std::shared_ptr<PairListNode> newPairListNode() override;
  std::shared_ptr<OutCardsNodeBase> newOutCardsNode() override;
};

class GuiYangZhuoJiTopPlayerCardsNode : public TopPlayerCardsNode {
 public:
  static std::shared_ptr<GuiYangZhuoJiTopPlayerCardsNode> create() {
    return makeView<GuiYangZhuoJiTopPlayerCardsNode>();
  }
  const char* getDescription() const override { return "GuiYangZhuoJiTopPlayerCardsNode"; }
  void resetData(const std::shared_ptr<SeatPlayerCardsData>& data) override;

 protected:
  std::shared_ptr<HandCardsNodeBase> newHandCardsNode() override;
  std::shared_ptr<PairListNode> newPairListNode() override;
  std::shared_ptr<OutCardsNodeBase> newOutCardsNode() override;
};

// The GuiYang seat group of a direction.
std::shared_ptr<PlayerCardsNodeBase> newGuiYangZhuoJiPlayerCardsNode(int direction);

// The end-of-hand chicken marks of one seat: the hand (ready and counting), the melds and the
// discards by the player's marking mode.
void setGuiYangEndCardStatus(PlayerCardsNodeBase& group, bool ready, bool counts, int chickenId);

}  // namespace mj
