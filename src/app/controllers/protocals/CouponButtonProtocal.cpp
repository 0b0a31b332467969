/*
 * Keeps one coupon choice per buy button and mirrors it on the button, as an attachment for
 * purchase code to read and as a badge for the player. New goods, a new layout and a change in the
 * player's items all lead to resetGoodsDataForCoupon, which asks the bag for a coupon and hands
 * the answer, possibly null, to apply. apply reports the change, stores the choice and rebuilds
 * the badge from nothing. The button is held weakly because the component is itself attached to
 * it.
 */
#include "app/controllers/protocals/CouponButtonProtocal.h"

#include "app/GlobalMgr.h"
#include "app/engineExt/DisplayFactories.h"
#include "app/models/bag/BagManager.h"
#include "app/models/goods/GoodsManager.h"
#include "app/models/item/ItemManager.h"
#include "app/uikit/UiKit.h"
#include "app/views/pay/PayDialogArgs.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"

namespace mj {

// The button must already be owned by a shared_ptr, since shared_from_this is taken here.
// listening_ keeps repeated calls from registering a second handler, which would choose the coupon
// twice per message.
CouponButtonProtocal& CouponButtonProtocal::of(RZButton& button) {
  CouponButtonProtocal& component = button.attachment<CouponButtonProtocal>();
  if (component.button_.expired()) component.button_ = button.shared_from_this();
  if (!component.listening_) {
    component.listening_ = true;
    // A coupon gained, used or run out changes the badge and the prices that follow it.
    regMsg(
        component, [&component](const MsgEvent&) { component.updateCoupon(); }, "onPublishUserItems");
  }
  return component;
}

CouponButtonProtocal* CouponButtonProtocal::find(const RZButton& button) {
  return button.findAttachment<CouponButtonProtocal>();
}

void CouponButtonProtocal::resetGoodsDataForCoupon(const GoodsDataPtr& goods, const CouponBadgeLayout& layout) {
  goods_ = goods;
  layout_ = layout;
  BagItemPtr chosen;
  if (goods_ && goods_->getEnableCoupon()) {
    const double rmb = goods_->getRmb();
    // Rounds to whole fen because binary fractions fall short: 0.29 * 100.0 is slightly under 29
    // and would truncate to 28.
    const std::int64_t fen = rmb > 0 ? std::llround(rmb * 100.0) : 0;
    chosen = gMgr().getBagManager().getCouponItemDataWithPrice(fen);
  }
  // Goods that are absent or take no coupon arrive here as null, which clears the earlier choice
  // and its badge.
  apply(std::move(chosen));
}

void CouponButtonProtocal::updateGoodsDataForCoupon(const GoodsDataPtr& goods) {
  resetGoodsDataForCoupon(goods, layout_);
}

void CouponButtonProtocal::updateCoupon() { resetGoodsDataForCoupon(goods_, layout_); }

void CouponButtonProtocal::bindingShowAndEnabled() {
  showWithEnabled_ = true;
  auto node = button_.lock();
  auto* button = dynamic_cast<RZButton*>(node.get());
  if (!button) return;
  // The listener covers later changes of the enabled state and reads badge_ at that time, so it
  // also works for badges built afterwards. The call below it brings an existing badge into line
  // at once.
  button->setWillChangeEnabledListener([this](RZButton&, bool enabled) {
    if (badge_) badge_->setVisible(enabled);
  });
  if (badge_) badge_->setVisible(button->getEnabled());
}

void CouponButtonProtocal::apply(BagItemPtr coupon) {
  // Two coupons count as the same when both id and bid agree. The same id with bid 11 instead of
  // 10 is a change; a fresh record with equal ids is stored without running the callback.
  const bool changed = (coupon == nullptr) != (coupon_ == nullptr) ||
                       (coupon && coupon_ && (coupon->id != coupon_->id || coupon->bid != coupon_->bid));
  // Runs before coupon_ is replaced, so a callback must use its argument: getCouponItemData still
  // gives the previous choice here.
  if (changed && updated_) updated_(coupon);
  coupon_ = std::move(coupon);
  auto held = button_.lock();
  if (auto* pressed = dynamic_cast<RZButton*>(held.get()))
    pressed->attachment<ButtonCoupon>().coupon = coupon_ ? coupon_->totable() : Value();
  // The badge is rebuilt even for an unchanged coupon, because the layout may differ.
  if (badge_) {
    badge_->removeFromParent();
    badge_.reset();
  }
  auto node = button_.lock();
  auto* button = dynamic_cast<RZButton*>(node.get());
  if (!coupon_ || !button) return;
  auto config = gMgr().getItemManager().getItemConfigDataWithId(coupon_->id);
  if (!config) return;

  addPlist(kAtlas);
  const eng::Size size = button->getContentSize();
  auto badge = eng::Node::create();
  badge->setName(kBadgeName);
  // Positions count from the bottom edge, so a height of 80 with belowTop 20 gives y = 60.
  badge->setPosition(layout_.fromLeft, size.height - layout_.belowTop);
  auto background = newSprite(kBadgeBackground);
  background->setScale(layout_.scale);
  badge->addChild(background, 0);
  auto icon = newSprite("#" + config->getCouponIcon());
  icon->setScale(layout_.scale);
  badge->addChild(icon, 1);
  // Whole yuan only: a deduction of 550 fen reads as 5.
  const std::int64_t yuan = gMgr().getBagManager().getCouponDeductible(coupon_->id) / 100;
  LabelParams text;
  text.text = "减" + std::to_string(yuan) + "元";
  text.size = layout_.fontSize;
  text.color = eng::Color4B{255, 255, 255, 255};
  auto label = newTTFLabel(text);
  label->enableOutline(kOutlineColour, 2);
  label->setAnchorPoint({0.5f, 0.5f});
  label->setRotation(-45.0f);
  badge->addChild(label, 2);
  button->addChild(badge, 100);
  badge_ = std::move(badge);
  if (showWithEnabled_) badge_->setVisible(button->getEnabled());
}

BagItemPtr couponItemDataOf(const RZButton& button) { return pay::couponFromValue(couponOfButton(button)); }

// Anything without a numeric id gives null, which leaves the button without a coupon.
GoodsDataPtr couponGoodsOf(const Value& goods) {
  const Value& id = goods.isMap() ? goods["id"] : goods;
  if (!id.isNumber()) return nullptr;
  return gMgr().getGoodsManager().getGoodsWithId(id.asInt());
}

void installCouponButtonProtocal() {
  ButtonHelper::setCouponBadgeAttacher([](RZButton& button, const Value& goods, const CouponBadgeLayout& layout,
                                          std::function<void(std::int64_t fen)> changed) {
    CouponButtonProtocal& component = CouponButtonProtocal::of(button);
    component.initCouponParams(layout);
    // The callback and the visibility binding are set before the first choice, so both apply to
    // it. On a new component the callback runs then only if a coupon is found, since null to null
    // is no change.
    if (changed) {
      component.setUpdateCouponCallback([changed](const BagItemPtr& coupon) {
        changed(coupon ? gMgr().getBagManager().getCouponDeductible(coupon->id) : 0);
      });
    }
    if (layout.boundToEnabled) component.bindingShowAndEnabled();
    component.resetGoodsDataForCoupon(couponGoodsOf(goods), layout);
  });
}

}  // namespace mj
