#pragma once
// The panel of the recharge package (tab 1000005): the package's headline (its packageDesc, rich
// text), its gift items in one row under "还可免费获赠以下物品哦！" (or the package's own gift text)
// and "购   买" with the best coupon of the bag for it. The purchase is the current controller's
// (buyGoods, reason "充值礼包"); the button stays enabled on its tap and is re-evaluated on every
// order update: enabled while the package manager's current package is this one. Made with
// {size (821.5 x 471 without one), data = the package record}; driver name "packageBuy".
//
// ActivityPackagePanel below is what every package tab of the centre builds on (the daily first
// recharge, the first-recharge carnival, the flash sale).

#include <initializer_list>
#include <memory>

#include "app/configs/ButtonIdConfig.h"
#include "app/models/package/PackageRecords.h"
#include "app/uikit/ItemNode.h"
#include "app/utils/MsgBus.h"
#include "app/views/activity/ActivityPanels.h"
#include "app/views/public/DialogParts.h"

namespace mj {

class RZButton;
class UiRichLabel;

// What the package tabs share: their size and framed background, a plain hide and show, the
// yellow buy button with the coupon badge of its goods, the purchase through the current
// controller with that coupon, the gift buttons that open the item card, and their bus
// listeners, all dropped when the panel leaves the stage.
class ActivityPackagePanel : public NodeBase, public ActivityPanelVisibility, public MsgListener {
 public:
  static constexpr float kGiftPressScale = 1.06f;

  void onExitTransitionStart() override;
  void hideLayer() override { setVisible(false); }
  void showLayer() override { setVisible(true); }
  const std::shared_ptr<RZButton>& getBuyButton() const { return buy_; }
  const eng::Size& getPanelSize() const { return size_; }
  // The record and goods of a tab sold from a package's dialog data (see readRecord).
  const Value& getRecord() const { return record_; }
  const GoodsDataPtr& getGoods() const { return goods_; }

  // A gift item with its count as a button (growing while pressed) at `scale`; a tap opens the
  // item card beside it.
  static std::shared_ptr<RZButton> giftButton(const ItemRecord& item, float scale);

 protected:
  explicit ActivityPackagePanel(eng::Size size) : size_(size) {}
  void addBackground();
  // A tab sold from a package's dialog data (args' `data`): keeps the record and the goods of its
  // `gid` (nothing when either is missing).
  void readRecord(const Value& args);
  // The background, then, when the record's goods are known, the tab's picture sheets; false
  // (nothing more to build) without the goods.
  bool beginRecordLayout(std::initializer_list<const char*> sheets);
  // The yellow buy button titled `title`, named "packageBuy", with the coupon badge of `goods`
  // (a goods table); its taps call `onClick` on the panel while it lives.
  template <class Panel>
  std::shared_ptr<RZButton> makeBuyButton(Panel& panel, const std::string& title, const Value& goods,
                                          void (Panel::*onClick)(RZButton&));
  // buyGoods of the current controller with the coupon that `button` carries.
  static void buyWithCoupon(const GoodsDataPtr& goods, const std::string& reason, const RZButton& button);
  // "didCancelPay" for goods `goodsId` enables the buy button again (call on entering the stage).
  void listenCancelPay(std::int64_t goodsId);

  eng::Size size_{};
  std::shared_ptr<RZButton> buy_;
  Value record_;
  GoodsDataPtr goods_;

 private:
  std::shared_ptr<RZButton> addBuyButton(std::shared_ptr<RZButton> button, const Value& goods);
};

class ActivityPackageLayer : public ActivityPackagePanel {
 public:
  static constexpr const char* kClassName = "ActivityPackageLayer";
  static constexpr eng::Size kDefaultSize{821.5f, 471};
  static constexpr const char* kGiftText = "还可免费获赠以下物品哦！";
  static constexpr const char* kReason = "充值礼包";
  static constexpr const char* kBubble = "#activity_package_bubble.png";

  static std::shared_ptr<ActivityPackageLayer> create(const Value& args = Value()) {
    return makeView<ActivityPackageLayer>(args);
  }
  explicit ActivityPackageLayer(const Value& args);
  const char* getDescription() const override { return "ActivityPackageLayer"; }
  void init() override;
  void onEnterTransitionFinish() override;

  void showLayer() override;
  void confirmOnClicked(RZButton& button);
  void resetButton();
  // One gift: the icon, its name with the count on a dark bar, the bubble over it (138 x 138).
  std::shared_ptr<eng::Node> getGiftCell(const ItemData& item);
  // The gift cell with its name on the dark bar, or on a framed block (the flash sale's).
  static std::shared_ptr<eng::Node> makeGiftCell(const ItemData& item, bool framedName);
  // The gift row: one cell per gift at 90 %, from the middle line `middle` at height `y`.
  static std::vector<std::shared_ptr<eng::Node>> addGiftRow(eng::Node& parent, const ItemDataList& gifts, float middle,
                                                            float y, bool framedName);
  // The first cell's offset from the middle and the step between cells for `count` gifts.
  static std::pair<float, float> giftRow(std::size_t count);

  const std::shared_ptr<PackageData>& getPackage() const { return package_; }
  const std::vector<std::shared_ptr<eng::Node>>& getGiftCells() const { return cells_; }
  const std::shared_ptr<eng::Node>& getGiftTextLabel() const { return giftText_; }

 private:
  std::shared_ptr<PackageData> package_;
  std::shared_ptr<UiRichLabel> headline_;
  std::shared_ptr<eng::Node> giftText_;
  std::vector<std::shared_ptr<eng::Node>> cells_;
};

// ---- templates

template <class Panel>
std::shared_ptr<RZButton> ActivityPackagePanel::makeBuyButton(Panel& panel, const std::string& title,
                                                              const Value& goods, void (Panel::*onClick)(RZButton&)) {
  return addBuyButton(dialogs::button(panel, kNewYellowButton, title, std::nullopt, onClick), goods);
}

}  // namespace mj
