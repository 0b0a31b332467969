#pragma once
// SeatRecommendDiscardNode: the bubble at the lower left of the table's middle (home: its bottom
// right corner 175 points left of the centre, 108 above the bottom, between the own head and the
// own discards, clear of the right seat's melds and of the own hand) that shows one
// tile the player is advised to discard; a tap discards it. It computes nothing: the tile comes
// from the table model. 112 x 124 points: the block that is its button, the tile as a standing
// own tile at 0.6, a small close button at the top right and the caption 推荐出牌 at the bottom.
//
// showNode(animated) with a start point flies in from it (0.2 s, growing from 0 and fading in);
// hideNode(animated) flies back into it (0.2 s move, 0.22 s shrink, 0.3 s fade); without
// animation or start point it appears or vanishes at once. The first bubble ever shown (stored
// flag kFirstShowRecommendDiscard) carries a tapping hand that switches its two frames every
// 0.3 s.
//
// Reports: handleDidClickedRecommendDiscard(tile) on a tap; handleDidCloseRecommendDiscard(bubble)
// on the close button (without a target that has it, the bubble hides itself, animated).

#include <memory>
#include <optional>

#include "app/models/seat/mahjongLogic/CardData.h"
#include "app/uikit/NodeBase.h"
#include "app/uikit/RZButton.h"

namespace eng {
class Sprite;
}

namespace mj {

class CardNode;
class SeatRecommendDiscardNode;

struct HandleDidClickedRecommendDiscard {
  virtual ~HandleDidClickedRecommendDiscard() = default;
  virtual void handleDidClickedRecommendDiscard(const std::optional<CardData>& tile) = 0;
};

class SeatRecommendDiscardNode : public NodeBase {
 public:
  static constexpr eng::Size kSize{112, 124};
  // The background block, the bubble's button.
  static constexpr eng::Size kBlock{110, 120};
  static constexpr const char* kHandPlist = "anims/anim_guide_click.plist";
  // Drawing depths inside the bubble: the tapping hand over the tile and the close button, the
  // caption over the hand.
  static constexpr int kHintDepth = 5;
  static constexpr int kCaptionDepth = 6;

  static std::shared_ptr<SeatRecommendDiscardNode> create() { return makeView<SeatRecommendDiscardNode>(); }
  const char* getDescription() const override { return "SeatRecommendDiscardNode"; }
  void init() override;

  void resetData(const std::optional<CardData>& tile);
  void showNode(bool animated);
  void hideNode(bool animated);
  void setStartPos(std::optional<eng::Vec2> point) { startPos_ = point; }
  const std::optional<eng::Vec2>& getStartPos() const { return startPos_; }
  const std::optional<CardData>& getCardData() const { return tile_; }
  // Where the bubble rests.
  eng::Vec2 getHomePos() const;

  const std::shared_ptr<RZButton>& getBubbleButton() const { return button_; }
  const std::shared_ptr<RZButton>& getCloseButton() const { return close_; }
  const std::shared_ptr<CardNode>& getCardNode() const { return card_; }
  bool hasHint() const { return hint_ != nullptr; }

 private:
  void doHandAnim();
  void removeHint();
  bool hintDue() const;

  std::optional<CardData> tile_;
  std::optional<eng::Vec2> startPos_;
  std::shared_ptr<RZButton> button_;
  std::shared_ptr<RZButton> close_;
  std::shared_ptr<CardNode> card_;
  std::shared_ptr<eng::Sprite> hint_;
};

}  // namespace mj
