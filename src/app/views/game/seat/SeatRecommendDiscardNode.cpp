#include "app/views/game/seat/SeatRecommendDiscardNode.h"

#include "app/DisplayTable.h"
#include "app/configs/SettingKeyConfig.h"
#include "app/engineExt/DisplayFactories.h"
#include "app/uikit/ButtonHelper.h"
#include "app/uikit/UiKit.h"
#include "app/utils/Stores.h"
#include "app/views/game/seat/SeatActionLook.h"
#include "app/views/game/seat/SeatLayerReports.h"
#include "app/views/seat/CardNode.h"
#include "engine/actions/Actions.h"
#include "engine/nodes/Sprite.h"

namespace mj {

void SeatRecommendDiscardNode::init() {
  addPlist(kTablePublicPlist);
  addPlist(kHandPlist);
  setContentSize(kSize);
  setAnchorPoint({1.0f, 0.0f});
  setCascadeOpacityEnabled(true);
  auto block = newScale9Sprite("#table_public_recommend_bg.png", 0, 0, kBlock);
  block->setCascadeOpacityEnabled(true);
  button_ = ButtonHelper::createScaleButton(block, 1.0f, kBlock);
  button_->setAnchorPoint({0.5f, 0.5f});
  button_->setName("recommendBubble");
  button_->setCascadeOpacityEnabled(true);
  button_->setPosition(kSize.width / 2 - 1, 60);
  std::weak_ptr<SeatRecommendDiscardNode> weak = weakSelfAs<SeatRecommendDiscardNode>();
  button_->setClickedListener([weak](RZButton&) {
    auto self = weak.lock();
    if (!self) return;
    auto hold = self->getTarget();
    if (auto* target = self->targetAs<HandleDidClickedRecommendDiscard>())
      target->handleDidClickedRecommendDiscard(self->tile_);
  });
  addChild(button_, 1);

  card_ = CardNode::create(std::nullopt);
  card_->setName("recommendCard");
  card_->setScale(0.6f);
  card_->setAnchorPoint({0.5f, 0.5f});
  card_->setPosition(kSize.width / 2, 72);
  addChild(card_, 2);

  auto caption = newSprite("#table_public_recommend_caption.png", kSize.width / 2, 14);
  caption->setName("recommendCaption");
  // Above the first bubble's tapping hand, which stands over the bubble's lower right: the
  // caption says what a tap does and stays readable.
  addChild(caption, kCaptionDepth);

  close_ = ButtonHelper::createScaleButton(newSprite("#table_public_recommend_close.png"), 1.06f);
  close_->setAnchorPoint({0.5f, 0.5f});
  close_->setName("recommendClose");
  // At the block's top right, beside it rather than over its corner: the block is the button that
  // discards the advised tile, and a corner under the close button would close the bubble for a
  // finger meant to discard.
  close_->setPosition(kBlock.width + close_->getContentSize().width / 2, kSize.height - 8);
  close_->setClickedListener([weak](RZButton&) {
    auto self = weak.lock();
    if (!self) return;
    auto hold = self->getTarget();
    if (auto* target = self->targetAs<HandleDidCloseRecommendDiscard>()) {
      target->handleDidCloseRecommendDiscard(*self);
    } else {
      self->hideNode(true);
    }
  });
  addChild(close_, 4);

  setPosition(getHomePos());
  setVisible(false);
}

eng::Vec2 SeatRecommendDiscardNode::getHomePos() const {
  // In the free space between the own head and the own discards, just above the own hand: the
  // lower right corner of the table is where the right seat's column lays its first meld.
  return {static_cast<float>(displayTable.width) / 2 - 175, 108};
}

void SeatRecommendDiscardNode::resetData(const std::optional<CardData>& tile) {
  tile_ = tile;
  card_->setCardData(tile);
}

bool SeatRecommendDiscardNode::hintDue() const { return getValue(kFirstShowRecommendDiscard, true).truthy(); }

void SeatRecommendDiscardNode::removeHint() {
  if (hint_) hint_->removeFromParent();
  hint_.reset();
}

void SeatRecommendDiscardNode::doHandAnim() {
  removeHint();
  hint_ = newSprite("#anim_guide_click_sz_1.png", kSize.width * 0.8f, kSize.height * 0.2f);
  hint_->setName("recommendHint");
  hint_->setScale(0.8f);
  // The hand's picture is taller than that point's height above the bubble's bottom allows: its
  // lower part would cover the top of the own hand's tiles under the bubble. It stands on the
  // bubble's bottom edge instead.
  const float halfHeight = hint_->getBoundingBox().size.height / 2;
  if (hint_->getPositionY() < halfHeight) hint_->setPositionY(halfHeight);
  // Nor may it lie on the advised tile, whose face (the suit word in its lower half) the hand
  // would hide: it stands beside the tile, to its right.
  const float halfWidth = hint_->getBoundingBox().size.width / 2;
  const float tileRight = card_->getBoundingBox().getMaxX();
  if (hint_->getPositionX() - halfWidth < tileRight) hint_->setPositionX(tileRight + halfWidth);
  addChild(hint_, kHintDepth);
  std::weak_ptr<eng::Sprite> weakHint = hint_;
  auto frame = std::make_shared<int>(1);
  hint_->runAction(eng::RepeatForever::create(eng::Sequence::create(
      {eng::DelayTime::create(0.3), eng::CallFunc::create([weakHint, frame] {
         auto hint = weakHint.lock();
         if (!hint) return;
         *frame = *frame == 1 ? 2 : 1;
         hint->setSpriteFrame(*frame == 1 ? "anim_guide_click_sz_1.png" : "anim_guide_click_sz_2.png");
       })})));
  setValue(kFirstShowRecommendDiscard, false);
}

void SeatRecommendDiscardNode::showNode(bool animated) {
  removeHint();
  stopAllActions();
  const bool due = hintDue();
  if (animated && startPos_) {
    setPosition(*startPos_);
    setScale(0.0f);
    setOpacity(0);
    setVisible(true);
    runAction(eng::Spawn::create(
        {eng::MoveTo::create(0.2, getHomePos()), eng::ScaleTo::create(0.2, 1.0f), eng::FadeIn::create(0.2)}));
  } else {
    setPosition(getHomePos());
    setScale(1.0f);
    setOpacity(255);
    setVisible(true);
  }
  if (due) doHandAnim();
}

void SeatRecommendDiscardNode::hideNode(bool animated) {
  stopAllActions();
  if (animated && startPos_) {
    if (hintDue()) removeHint();
    std::weak_ptr<SeatRecommendDiscardNode> weak = weakSelfAs<SeatRecommendDiscardNode>();
    runAction(eng::Sequence::create({eng::Spawn::create({eng::MoveTo::create(0.2, *startPos_),
                                                         eng::ScaleTo::create(0.22, 0.0f), eng::FadeOut::create(0.3)}),
                                     eng::CallFunc::create([weak] {
                                       if (auto self = weak.lock()) self->setVisible(false);
                                     })}));
  } else {
    removeHint();
    setVisible(false);
  }
}

}  // namespace mj
