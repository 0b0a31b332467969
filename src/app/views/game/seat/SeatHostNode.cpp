/*
 * Builds the strip once in init and from then on moves it between two positions, with shown_
 * recording which one it is at. The strip stays in the scene and visible in both, so its touch
 * block travels with it, and a press on the button is passed to the target without moving the
 * strip.
 */
#include "app/views/game/seat/SeatHostNode.h"

#include "app/DisplayTable.h"
#include "app/configs/ButtonIdConfig.h"
#include "app/engineExt/DisplayFactories.h"
#include "app/engineExt/NodeExtensions.h"
#include "app/uikit/ButtonHelper.h"
#include "app/uikit/UiKit.h"
#include "app/views/game/TableScreen.h"
#include "app/views/game/seat/SeatActionLook.h"

namespace mj {

void SeatHostNode::init() {
  addPlist(kTablePublicPlist);
  const float width = tableScreenSize().width;
  setContentSize({width, kHeight});
  setAnchorPoint({0.5f, 0.0f});
  auto background = newScale9Sprite("#table_public_host_bg.png", width / 2, kHeight / 2, eng::Size{width, kHeight});
  background->setName("hostBg");
  addChild(background, 0);
  auto base = newScale9Sprite("#table_public_host_btn_base.png", width / 2, kHeight, eng::Size{380, 78});
  // Centred on the strip's top edge, so half of the base and of the button stand out above it.
  base->setName("hostButtonBase");
  addChild(base, 1);
  cancel_ = ButtonHelper::createButtonWithType(kNewYellowButton, "取消托管");
  // A plain image button stands in when the typed one can't be made, so cancel_ is set for the
  // lines below.
  if (!cancel_) cancel_ = ButtonHelper::createScaleButton(newSprite("#table_public_host_btn.png"));
  cancel_->setAnchorPoint({0.5f, 0.5f});
  cancel_->setName("hostCancel");
  cancel_->setPosition(width / 2, kHeight);
  // The panel owns the button and the button its listener; a strong pointer here would keep both
  // alive for good.
  std::weak_ptr<SeatHostNode> weak = weakSelfAs<SeatHostNode>();
  cancel_->setClickedListener([weak](RZButton&) {
    auto self = weak.lock();
    if (!self) return;
    auto hold = self->getTarget();
    if (auto* target = self->targetAs<HostNodeDidClickedCancel>()) target->hostNodeDidClickedCancel(*self);
  });
  addChild(cancel_, 2);
  // The strip takes every touch on it, so the hand below is out of reach while it is up.
  setBlock(*this, true);
  // The hidden place, 138 x 1.5 = 207 points below the shown one. The button base reaches 138 + 39
  // = 177 above the strip's foot, so it goes out of view too. hide() must use the same sum.
  setPosition(static_cast<float>(displayTable.cx),
              static_cast<float>(displayTable.bottom) - kHeight * 1.5f - tableTopMargin());
}

void SeatHostNode::show() {
  if (shown_) return;
  shown_ = true;
  setPosition(static_cast<float>(displayTable.cx), static_cast<float>(displayTable.bottom) - tableTopMargin());
}

void SeatHostNode::hide() {
  if (!shown_) return;
  shown_ = false;
  setPosition(static_cast<float>(displayTable.cx),
              static_cast<float>(displayTable.bottom) - kHeight * 1.5f - tableTopMargin());
}

}  // namespace mj
