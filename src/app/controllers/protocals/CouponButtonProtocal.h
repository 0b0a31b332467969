#pragma once
// CouponButtonProtocal: the player's best coupon on a buy button.
//
// ButtonHelper's addCouponFor* variants attach it to a button for goods priced in yuan (the
// payDialogs start-up step binds it there). It lives as the button's attachment, as long as the
// button. It picks the coupon of the bag that takes the most off the goods' price (the bag's
// getCouponItemDataWithPrice: the largest deduction among those whose threshold lies below the
// price, the earlier end time between equal ones), draws the badge "减%d元" on the button,
// chooses again whenever the server changes the player's items ("onPublishUserItems"), and
// gives the choice to whoever buys: purchase views read it from the pressed button with
// couponItemDataOf and pass it to the controller's buyGoods or payGoods, which lock it for the
// order.
//
// The badge: the coupon's own picture ("#btn_icon_coupon_<id>.png") over the background
// "#btn_icon_coupon_bg.png" at the layout's scale, and the text in white with a dark green
// outline, turned 45 degrees counter-clockwise, centred x points from the button's left edge
// and y points below its top edge, above the button's content. A coupon whose item has no
// configuration is chosen but shows no badge. With the show-with-enabled flag the badge is
// visible exactly while the button is enabled (the button's setEnabled tells it first).
// The update function runs only when the choice changes, with the new choice first.

#include <cstdint>
#include <functional>
#include <memory>

#include "app/controllers/protocals/AlertRouting.h"
#include "app/models/bag/BagRecords.h"
#include "app/models/goods/GoodsData.h"
#include "app/uikit/ButtonHelper.h"
#include "app/uikit/RZButton.h"
#include "app/utils/MsgBus.h"

namespace mj {

class CouponButtonProtocal : public MsgListener {
 public:
  static constexpr const char* kBadgeBackground = "#btn_icon_coupon_bg.png";
  static constexpr const char* kBadgeName = "couponBadge";
  static constexpr const char* kAtlas = "texture/pay.plist";
  static constexpr eng::Color4B kOutlineColour{39, 89, 0, 255};

  // The button's component, made on first use.
  static CouponButtonProtocal& of(RZButton& button);
  // The button's component when it has one.
  static CouponButtonProtocal* find(const RZButton& button);

  void initCouponParams(const CouponBadgeLayout& layout) { layout_ = layout; }
  void resetGoodsDataForCoupon(const GoodsDataPtr& goods, const CouponBadgeLayout& layout);
  void updateGoodsDataForCoupon(const GoodsDataPtr& goods);
  void updateCoupon();
  const BagItemPtr& getCouponItemData() const { return coupon_; }
  const GoodsDataPtr& getGoodsData() const { return goods_; }
  const CouponBadgeLayout& getLayout() const { return layout_; }
  // From now on the badge shows only while the button is enabled.
  void bindingShowAndEnabled();
  bool isShownWithEnabled() const { return showWithEnabled_; }
  void setUpdateCouponCallback(std::function<void(const BagItemPtr&)> callback) { updated_ = std::move(callback); }
  // The badge node, present only while a coupon with a configured item is chosen.
  const std::shared_ptr<eng::Node>& getBadge() const { return badge_; }

 private:
  void apply(BagItemPtr coupon);

  std::weak_ptr<eng::Node> button_;
  GoodsDataPtr goods_;
  CouponBadgeLayout layout_{};
  BagItemPtr coupon_;
  std::shared_ptr<eng::Node> badge_;
  bool showWithEnabled_ = false;
  bool listening_ = false;
  std::function<void(const BagItemPtr&)> updated_;
};

// The coupon chosen on a pressed button: the ButtonCoupon attachment the component keeps on it
// (nothing without a badge component or a coupon).
BagItemPtr couponItemDataOf(const RZButton& button);

// The goods a badge variant was given: an id, or a table with "id".
GoodsDataPtr couponGoodsOf(const Value& goods);

// Binds the component to ButtonHelper's addCouponFor* variants.
void installCouponButtonProtocal();

}  // namespace mj
