#pragma once
// OutCardsNodeBase: one seat's discard area, a fixed grid of tile views showing the discards
// still on the table and (RaVarav variants) the won tiles, which fill the grid from its far
// end. Marks the latest discard with a bobbing arrow, puts hu marks on won tiles and on a
// discard another player won on, and owns the carried-tile node of the throw animation.
//
// The arrow points at the newest discard from beside it and stands, over its whole bob, clear
// of every tile face of the area, the newest tile's own included. It prefers to stand above the
// tile, pointing down; where the tile before it lies above (the own area's nearer rows, the left
// column) it points up from below, and where below is the seat's own hand (the own area's
// nearest row) it points sideways from the next free slot. It never reaches past the area's
// edge toward its player, where the seat's hand and melds lie.

#include <memory>
#include <optional>
#include <vector>

#include "app/models/seat/SeatSmallRecords.h"
#include "app/models/seat/mahjongLogic/CardData.h"
#include "app/uikit/NodeBase.h"
#include "app/utils/MsgBus.h"
#include "app/views/seat/CardNode.h"

namespace mj {

class HandNodeBase;

struct OutSlotInfo {
  float x = 0, y = 0;
  float scale = 1;
  int zorder = 0;
  int state = 0;
  int tag = 0;
  int outIndex = 0;  // 1-based number of the discard shown, 0 for none
  int winIndex = 0;  // 1-based number of the won tile shown, counted from the end; 0 for none
};

class OutCardsNodeBase : public NodeBase, public MsgListener {
 public:
  static constexpr const char* kArrowSheet = "texture/tileviews_marks.plist";
  static constexpr const char* kArrowFrame = "majiang_icon_dachubs.png";

  explicit OutCardsNodeBase(int direction);
  const char* getDescription() const override { return "OutCardsNodeBase"; }
  void init() override;

  // Writes outIndex and winIndex into every slot entry.
  virtual std::vector<OutSlotInfo>& getResetInfoList(int discards, int wins, std::optional<int> breakpoint);
  virtual void resetData(const std::vector<CardData>& discards, const std::vector<CardData>& wins,
                         std::optional<int> breakpoint, bool lastDiscardWasWon);
  // The side of the newest tile the arrow stands on, pointing at it.
  enum class OutFlagSide { kAbove, kBelow, kRight, kLeft };
  void showOutFlag(const CardData& tile);
  void hideOutFlag();
  // The side the arrow took at the last show.
  OutFlagSide getOutFlagSide() const { return outFlagSide_; }
  void clear();
  virtual void setCardBackground(std::shared_ptr<CardBackgroundData> skin);
  void setHandNodeCardData(std::int64_t handId, const std::vector<std::int64_t>& adorns);
  virtual std::shared_ptr<HandNodeBase> getHandNodeCardAnim() { return handNodeCardAnim_; }

  const std::shared_ptr<CardNode>& getNextOutCardNode() const { return nextOutCardNode_; }
  const std::shared_ptr<CardNode>& getLastOutCardNode() const { return lastOutCardNode_; }
  const std::shared_ptr<CardNode>& getLastWinCardNode() const { return lastWinCardNode_; }
  bool getEnableBothHandMode() const { return enableBothHandMode_; }
  void setNextOutCardNode(std::shared_ptr<CardNode> n) { nextOutCardNode_ = std::move(n); }
  void setLastOutCardNode(std::shared_ptr<CardNode> n) { lastOutCardNode_ = std::move(n); }
  void setLastWinCardNode(std::shared_ptr<CardNode> n) { lastWinCardNode_ = std::move(n); }
  void setEnableBothHandMode(bool on) { enableBothHandMode_ = on; }

  int getDirection() const { return direction_; }
  const std::vector<std::shared_ptr<CardNode>>& getCardNodeArr() const { return cardNodeArr_; }
  const std::vector<OutSlotInfo>& getInfoList() const { return infoList_; }
  const std::shared_ptr<eng::Node>& getOutFlagNode() const { return outFalgNode_; }

  void handleShowFangPaoAnim(const Value& msg);
  void handleShowHuPaiAnim(const Value& msg);
  // The effect views (the seat layer's effects; replaceable).
  virtual std::shared_ptr<eng::Node> newFangPaoAnim();
  virtual std::shared_ptr<eng::Node> newHuPaiAnim();

  void onEnterTransitionFinish() override;
  void onExitTransitionStart() override;

 protected:
  // Makes the slot entries, then initState and initPosInfo.
  void initConfig();
  // How many slots the area has.
  virtual int slotCount() const { return 28; }
  virtual void initState() {}
  virtual void initPosInfo() {}
  virtual void initLayout();
  virtual std::shared_ptr<CardNode> newCardNode();
  // Fills outIndex / winIndex along `order` (0-based slot indexes).
  void assignAlongOrder(const std::vector<int>& order, int discards, int wins);
  // The bobbing arrow in its holder, made on the first call.
  eng::Sprite& outFlagArrow();

  int direction_ = 0;
  std::vector<OutSlotInfo> infoList_;
  std::vector<std::shared_ptr<CardNode>> cardNodeArr_;
  std::shared_ptr<CardNode> nextOutCardNode_;
  std::shared_ptr<CardNode> lastOutCardNode_;
  std::shared_ptr<CardNode> lastWinCardNode_;
  bool enableBothHandMode_ = false;
  std::shared_ptr<HandNodeBase> handNodeCardAnim_;
  std::shared_ptr<CardBackgroundData> cardBackgroundData_;
  std::shared_ptr<eng::Node> outFalgNode_;
  OutFlagSide outFlagSide_ = OutFlagSide::kAbove;
  std::vector<int> order_;  // reused fill order
};

}  // namespace mj
