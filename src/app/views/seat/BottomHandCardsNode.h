#pragma once
// BottomHandCardsNode: the own hand, the only hand that reacts to touch. Adds to the hand base
// its slot layout, the touch rules (tap to select, a second tap or single-click mode to
// discard, a drag out of the hand to discard), the 1-s discard lock, the rearrangement after a
// discard, the ready-hand marks and the void-suit masking. Every discard goes up to the target
// (the own seat group); the hand never talks to the table model.

#include <memory>
#include <optional>
#include <vector>

#include "app/views/seat/HandCardsNodeBase.h"

namespace mj {

class BottomHandCardsNode : public HandCardsNodeBase {
 public:
  static constexpr float kStep = 76.0f;            // tile width 80 less the 4-point overlap
  static constexpr float kDrawGap = 0.2f * kStep;  // extra gap before the draw slot
  static constexpr int kTimedStepTag = 0x5e11;     // the lock release and the rearrangement

  BottomHandCardsNode();
  static std::shared_ptr<BottomHandCardsNode> create();
  ~BottomHandCardsNode() override;
  const char* getDescription() const override { return "BottomHandCardsNode"; }
  void init() override;

  void resetData(const HandResetParams& params) override;
  void clear() override;
  void playDealAction(const std::vector<CardData>& tiles, int order) override;
  void setHandCardDataArr(const std::vector<CardData>& tiles) override;
  void setFallState() override;
  void setWhiteState() { setMask(false); }
  void setSelfInSeat(bool v) override;
  void setIsPause(bool v) override;

  void setTingState(const MjTingDict& tingDict);
  void showTingTips();
  void hideTingTips();
  bool isShowingTingTips() const { return showTingTips_; }
  void tingWithCardNode(const std::shared_ptr<CardNode>& tile);
  void discardWithCardNode(const std::shared_ptr<CardNode>& tile);
  std::shared_ptr<CardNode> getAutoDiscardCardNode(const std::optional<CardData>& tile) const;
  bool compareCardData(const CardData& a, const CardData& b) const;
  bool didSelectedDiscard(const std::shared_ptr<CardNode>& tile);
  void resetDraftingCardNode();
  bool isSingleClickMode() const;
  std::shared_ptr<CardNode> getEnableTouchCardNodeWithWorldPoint(eng::Vec2 world) const;

  const std::shared_ptr<CardNode>& getTouchedCardNode() const { return touchedCardNode_; }
  void setTouchedCardNode(const std::shared_ptr<CardNode>& tile);
  const std::shared_ptr<CardNode>& getSelectedCardNode() const { return selectedCardNode_; }
  void setSelectedCardNode(const std::shared_ptr<CardNode>& tile);
  const std::shared_ptr<CardNode>& getOldClickedCardNode() const { return oldClickedCardNode_; }
  void setOldClickedCardNode(const std::shared_ptr<CardNode>& tile);
  const std::shared_ptr<CardNode>& getDraftingCardNode() const { return draftingCardNode_; }
  bool getEnableTouch() const { return enableTouch_; }
  void setEnableTouch(bool on);
  bool getTingGroupMode() const { return tingGroupMode_; }
  void setTingGroupMode(bool on) { tingGroupMode_ = on; }
  const std::shared_ptr<CardNode>& getLastLackCardNode() const { return lastLackCardNode_; }
  void setLastLackCardNode(std::shared_ptr<CardNode> n) { lastLackCardNode_ = std::move(n); }
  bool isDiscardLocked() const { return discardLock_; }
  bool isDragging() const { return dragging_; }
  float getTouchY();

  // The touch phases (the listener calls them with screen points).
  bool onTouchBegan(eng::Vec2 p);
  void onTouchMove(eng::Vec2 p);
  void onTouchEnded(eng::Vec2 p);

 protected:
  void initPosInfo() override;
  void initScaleInfo() override;
  void initZorderInfo() override;
  void initLayout() override;

 private:
  void applyDrawStates();
  void clearTouched();
  // The hand's strip, or the raised tile where it stands above the strip.
  bool insideHand(eng::Vec2 world) const;
  bool isLackTile(const CardNode& node) const;
  void cardOnClicked(const std::shared_ptr<CardNode>& tile, bool wasDragging);
  void showDraftingCardNode(const CardData& tile, eng::Vec2 world);
  void rearrangeAfterDiscard();
  void runTimedStep(double delay, std::function<void()> step);
  void cancelTimedSteps();

  std::shared_ptr<CardNode> touchedCardNode_;
  std::shared_ptr<CardNode> selectedCardNode_;
  std::shared_ptr<CardNode> oldClickedCardNode_;
  std::shared_ptr<CardNode> draftingCardNode_;
  std::shared_ptr<CardNode> lastLackCardNode_;
  bool dragging_ = false;
  bool discardLock_ = false;
  bool enableTouch_ = false;
  bool tingGroupMode_ = false;
  bool showTingTips_ = false;
  std::optional<float> touchY_;
};

}  // namespace mj
