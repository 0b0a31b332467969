/*
 * Plays short table effects that need no cleanup by their caller. The layout views load a
 * timeline, start it in init and run a removal action of the same length, with a per-frame hook
 * for subclasses. The payment mark instead builds one hidden panel in init and reuses it, so init
 * has to run before playAnim, and a serial number ties each finish callback to its own play. The
 * title effect makes a new glow and badge on each call, taking the badge from a factory shared by
 * all its nodes.
 */
#include "app/views/game/seat/SeatAnimations.h"

#include <random>

#include "app/configs/IdConfig.h"
#include "app/engineExt/DisplayFactories.h"
#include "app/engineExt/NodeExtensions.h"
#include "app/engineExt/NumberHelpers.h"
#include "app/uikit/UiKit.h"
#include "app/uikit/UiRichLabel.h"
#include "app/utils/Log.h"
#include "app/utils/Seam.h"
#include "app/views/game/seat/SeatActionLook.h"
#include "engine/actions/Actions.h"
#include "engine/layout/Layout.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/SpriteFrame.h"

namespace mj {

// ---- the layout family

void LayoutAnimNode::init() {
  eng::LayoutResult layout = eng::LayoutLoader::load(layout_);
  loaded_ = layout.ok;
  root_ = layout.root;
  root_->setName(layout_);
  addChild(root_);
  // Without a timeline the length is 0, so the removal below has nothing to wait for.
  duration_ = layout.timeline ? layout.timeline->getDurationSeconds() : 0.0;
  if (layout.timeline) eng::playTimeline(layout, false);
  // The callback is kept for this view's own updates; a strong pointer in it could keep the view
  // alive.
  std::weak_ptr<LayoutAnimNode> weak = weakSelfAs<LayoutAnimNode>();
  scheduleUpdate([weak](double) {
    if (auto self = weak.lock()) self->onFrame();
  });
  runAction(eng::Sequence::create({eng::DelayTime::create(duration_), eng::RemoveSelf::create(true)}));
}

// Each ripple is itself a layout view that removes itself, so the count tells how many were
// started, not how many are still visible. Both bounds are inclusive: x may be 0 or 762. A layout
// without a "rain" node gets no ripples.
void RaVaravXiaYuAnim::onFrame() {
  auto rain = eng::findNodeByName(*getLayoutRoot(), "rain");
  if (!rain) return;
  RandomEngine& random = uiKit().random();
  const int x = std::uniform_int_distribution<int>(0, kRippleWidth)(random);
  const int y = std::uniform_int_distribution<int>(0, kRippleHeight)(random);
  auto ripple = RaVaravXiaYuShuiWenAnim::create();
  ripple->setPosition(static_cast<float>(x), static_cast<float>(y));
  rain->addChild(ripple);
  ++ripples_;
}

// ---- the action words

std::shared_ptr<LayoutAnimNode> SeatActionAnimateNode::playAnimWithLayout(const std::string& name,
                                                                          std::function<void()> done) {
  auto word = makeView<LayoutAnimNode>(name);
  addChild(word);
  if (done) {
    // The wait runs on the word, not on this node, so words that overlap each keep their own
    // timing.
    word->runAction(
        eng::Sequence::create({eng::DelayTime::create(word->getDurationSeconds()), eng::CallFunc::create(done)}));
  }
  return word;
}

void SeatActionAnimateNode::hide() { print_app("Warning: SeatActionAnimateNode refuses to hide"); }

// ---- the real-time payment mark

void SeatRealTimeSettleAnimateNode::init() {
  // The atlases go in before any "#" frame is asked for: the plates here, the digits later in
  // playAnim.
  addPlist(kTablePublicPlist);
  addPlist("texture/font_num_table_word.plist");
  panel_ = eng::Node::create();
  panel_->setName("settlePanel");
  panel_->setVisible(false);
  addChild(panel_);
  winPlate_ = newScale9Sprite("#public_table_settle_num_bg_1.png", 0, 0, eng::Size{kMinPlateWidth, kPlateHeight});
  winPlate_->setName("settleWinPlate");
  panel_->addChild(winPlate_, 0);
  losePlate_ = newScale9Sprite("#public_table_settle_num_bg_2.png", 0, 0, eng::Size{kMinPlateWidth, kPlateHeight});
  losePlate_->setName("settleLosePlate");
  panel_->addChild(losePlate_, 0);
  label_ = UiRichLabel::create();
  label_->setName("settleAmount");
  label_->setAnchorPoint(0.5f, 0.5f);
  panel_->addChild(label_, 1);
}

void SeatRealTimeSettleAnimateNode::playAnim(int status, std::optional<std::int64_t> amount,
                                             std::function<void(SeatRealTimeSettleAnimateNode&)> done) {
  // The sign comes from the status alone and the amount gives only the size: -120 with the win
  // status reads "+120", and a missing amount counts as 0.
  const std::int64_t value = amount.value_or(0);
  const std::int64_t size = value < 0 ? -value : value;
  const bool win = status == kWinStatus;
  amountText_ = (win ? "+" : "-") + std::to_string(size);
  label_->setString("");
  label_->setString(formatNumberStr(amountText_, win ? "#font_num_table_word_y_" : "#font_num_table_word_b_"));
  winPlate_->setVisible(win);
  losePlate_->setVisible(!win);
  // Measured only after the new text is set. A label 200 wide gives a plate of 260; one 100 wide
  // would give 160 and is raised to 226.
  const float width = std::max(label_->getContentSize().width + 60, kMinPlateWidth);
  winPlate_->setPreferredSize({width, kPlateHeight});
  losePlate_->setPreferredSize({width, kPlateHeight});
  // Stops an earlier play's pending hide, which would otherwise blank the new amount early; the
  // position is then reset so the rise starts from 0 again.
  panel_->stopAllActions();
  panel_->setVisible(true);
  panel_->setPosition(0, 0);
  // Each play replaces the last: only the newest one's done is called.
  const int serial = ++serial_;
  std::weak_ptr<SeatRealTimeSettleAnimateNode> weak = weakSelfAs<SeatRealTimeSettleAnimateNode>();
  panel_->runAction(eng::Sequence::create({eng::MoveTo::create(0.1, {0, 30}), eng::DelayTime::create(1.3),
                                           eng::Hide::create(), eng::CallFunc::create([weak, serial, done] {
                                             auto self = weak.lock();
                                             if (!self || self->serial_ != serial) return;
                                             // The panel is already hidden here and self holds the
                                             // node, so done may start another play.
                                             if (done) done(*self);
                                           })}));
}

void SeatRealTimeSettleAnimateNode::hide() { print_app("Warning: SeatRealTimeSettleAnimateNode refuses to hide"); }

// ---- the title animation

namespace {
Seam<std::shared_ptr<eng::Node>(std::int64_t titleId, std::function<void()> played)> badgeFactory{
    "SeatTitleAnimateNode.titleBadgeFactory", SeamOwner::kViews, SeamUnbound{"view not built yet: 称号"}};
}  // namespace

void SeatTitleAnimateNode::setTitleBadgeFactory(BadgeFactory factory) { badgeFactory = std::move(factory); }

void SeatTitleAnimateNode::init() {
  // With the anchor in the middle, the node's position marks its centre, while children are placed
  // from its corner; playAnim therefore puts them at 172.5, 82.
  setContentSize(kSize);
  setAnchorPoint({0.5f, 0.5f});
}

void SeatTitleAnimateNode::playAnim(std::int64_t titleId) {
  const eng::Vec2 centre{kSize.width / 2, kSize.height / 2};
  addPlist(kGlowPlist);
  // The glow is optional: if the animation can't be built, the badge is still tried. Eight frames
  // of 0.125 s last one second, matching the fade and the scaling beside them, so with the
  // half-second wait the glow is gone after 1.5 s.
  if (auto animation = addAnimationCache("anim_title_glow", "_%02d", 1, 8, 0.125)) {
    auto glow = newSprite("#anim_title_glow_01.png", centre.x, centre.y);
    glow->setName("titleGlow");
    glow->setScale(110.0f / 37.0f);
    glow->setOpacity(204);
    glow->runAction(
        eng::Sequence::create({eng::DelayTime::create(0.5),
                               eng::Spawn::create({eng::Animate::create(animation), eng::FadeTo::create(1.0, 127),
                                                   eng::ScaleTo::create(1.0, 200.0f / 37.0f)}),
                               eng::RemoveSelf::create()}));
    addChild(glow, 1);
  }
  if (!badgeFactory) return;
  // The played callback has to be handed over before the badge exists, so it looks the badge up
  // through this slot, filled once the factory returns. The slot is weak so that a badge holding
  // the callback doesn't keep itself alive. If the callback runs before the slot is filled, it
  // does nothing.
  auto badgeSlot = std::make_shared<std::weak_ptr<eng::Node>>();
  auto badge = badgeFactory(titleId, [badgeSlot] {
    auto b = badgeSlot->lock();
    if (!b) return;
    fadeChildrenToOpacity(*b, 0.4, 0);
    // Waits as long as the children's fade, so the badge isn't removed while still visible.
    b->runAction(eng::Sequence::create({eng::DelayTime::create(0.4), eng::RemoveSelf::create()}));
  });
  if (!badge) return;
  *badgeSlot = badge;
  badge->setPosition(centre);
  addChild(badge, 2);
}

}  // namespace mj
