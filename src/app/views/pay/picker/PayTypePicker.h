#pragma once
// Choosing how to pay for goods priced in yuan.
//
// PayTypePickerCell: one pay type as a 110 x 74 tile: its icon (a network image over the
// loading placeholder), and under the tile its name (size 18, #401800) and the price this pay
// type charges (size 18, red), the pair centred; a corner ribbon "9折" while its discount is
// below 100; greyed when the device cannot use the type (it stays tappable: the purchase flow
// answers with a toast). The price reads base x discount / 100, minus the coupon's deduction
// once the button's coupon badge reports one (updateCouponDeductible).
//
// Every pay-type button (newPayTypeButton) is such a tile in a button that grows to 1.06 while
// pressed, keeps its pay type (payTypeOf) and carries the pay-type coupon badge for the goods.
//
// PayTypePickerLayer: the pay-type dialog (650 wide) of every pay type the goods accepts, in
// rows of at most three (BestRowAndColumn), titled "购买%s仅需%s" over "请选择支付方式".
// A tap reports the click and asks the delegate's payTypePickerDidSelectedPayType; the close
// button and the back key its payTypePickerDidClickedClose; an outside touch does nothing. A
// delegate without the operation makes the dialog close itself.
//
// PayTypePicker: the inline picker of the purchase dialogs in place of their buttons: the
// goods' best pay types (at most three) on one line, or the contact line when there is none.
// A tap reports the click and asks the owner's payTypePickerCellDidClicked.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/controllers/protocals/AlertRouting.h"
#include "app/controllers/protocals/PurchaseReports.h"
#include "app/uikit/AlertFrameNode.h"
#include "app/uikit/AlertLayerBase.h"
#include "app/uikit/ButtonHelper.h"
#include "app/uikit/RZButton.h"

namespace eng {
class Label;
class Sprite;
}  // namespace eng

namespace mj {

class NetImage;
class PayTypePicker;

class PayTypePickerCell : public NodeBase, public UpdateCouponDeductible {
 public:
  static constexpr eng::Size kSize{110.0f, 74.0f};
  static constexpr const char* kRibbon = "#btn_icon_pay_discount_bg.png";
  static constexpr eng::Color3B kNameColour{0x40, 0x18, 0x00};
  static constexpr eng::Color3B kPriceColour{230, 30, 30};

  static std::shared_ptr<PayTypePickerCell> create() { return makeView<PayTypePickerCell>(); }
  const char* getDescription() const override { return "PayTypePickerCell"; }
  void init() override;

  // Shows the pay type for goods of `basePriceFen`; without a record nothing more is drawn.
  void resetData(const PayTypePtr& record, bool disableDiscount, std::int64_t basePriceFen);
  // The price less the coupon's deduction in yuan.
  void updateCouponDeductible(double yuan) override;
  // Adds the ribbon below 100, removes it at 100.
  void setDiscount(std::int64_t percent);

  const PayTypePtr& getData() const { return record_; }
  const std::shared_ptr<NetImage>& getIconNode() const { return icon_; }
  const std::shared_ptr<eng::Label>& getNameLabel() const { return name_; }
  const std::shared_ptr<eng::Label>& getPriceLabel() const { return price_; }
  const std::shared_ptr<eng::Node>& getRibbonNode() const { return ribbon_; }
  const std::shared_ptr<eng::Label>& getRibbonLabel() const { return ribbonLabel_; }
  std::int64_t getDiscount() const { return discount_; }
  // The price shown, in fen.
  double getShownPriceFen() const;

 private:
  void showPrice();

  PayTypePtr record_;
  std::shared_ptr<NetImage> icon_;
  std::shared_ptr<eng::Label> name_;
  std::shared_ptr<eng::Label> price_;
  std::shared_ptr<eng::Node> ribbon_;
  std::shared_ptr<eng::Label> ribbonLabel_;
  std::int64_t discount_ = 100;
  std::int64_t basePriceFen_ = 0;
  std::int64_t couponFen_ = 0;
};

// A pay-type button for the goods: the tile in a button of its size growing to 1.06 while
// pressed, with the pay-type coupon badge that rewrites the tile's price.
std::shared_ptr<RZButton> newPayTypeButton(const PayTypePtr& record, const GoodsDataPtr& goods);
// The pay type a pay-type button keeps, and its tile.
PayTypePtr payTypeOf(const RZButton& button);
std::shared_ptr<PayTypePickerCell> payTypeCellOf(const RZButton& button);

class PayTypePickerLayer : public AlertLayerBase, public OfferDialog, public FrameNodeDidClickedClose {
 public:
  static constexpr float kWidth = 650.0f;
  static constexpr eng::Size kSlot{144.0f, 101.0f};
  static constexpr std::string_view kChooseText = "请选择支付方式";
  static constexpr std::string_view kClickLabel = "支付方式";

  static std::shared_ptr<PayTypePickerLayer> create(GoodsDataPtr goods, std::string reason) {
    return makeView<PayTypePickerLayer>(std::move(goods), std::move(reason));
  }
  PayTypePickerLayer(GoodsDataPtr goods, std::string reason);
  const char* getDescription() const override { return "PayTypePickerLayer"; }
  // Lays the dialog out and shows it.
  void init() override;

  GoodsDataPtr getGoodsData() const override { return goods_; }
  std::optional<std::string> getReason() const override { return reason_; }
  const std::shared_ptr<AlertFrameNode>& getFrameNode() const { return frame_; }
  const std::vector<std::int64_t>& getShowPayTypeList() const { return shown_; }
  const std::vector<std::shared_ptr<RZButton>>& getPayTypeButtons() const { return buttons_; }

  void payTypeOnClicked(RZButton& button);
  void frameNodeDidClickedClose(NodeBase& frame) override;
  // The close button and the back key: the delegate's payTypePickerDidClickedClose.
  void close() override;
  // An outside touch does nothing.
  void blockLayerDidClicked(BlockLayer&) override {}

 private:
  GoodsDataPtr goods_;
  std::string reason_;
  std::shared_ptr<AlertFrameNode> frame_;
  std::vector<std::int64_t> shown_;
  std::vector<std::shared_ptr<RZButton>> buttons_;
};

// The report of the inline picker to its owner.
class PayTypePickerCellDidClicked {
 public:
  virtual ~PayTypePickerCellDidClicked() = default;
  virtual void payTypePickerCellDidClicked(PayTypePicker& picker, const PayTypePtr& payType,
                                           const BagItemPtr& coupon) = 0;
};

class PayTypePicker : public NodeBase {
 public:
  static constexpr float kDefaultWidth = 555.0f;
  static constexpr float kCellWidth = 110.0f;
  static constexpr float kCellHeight = 74.0f;
  static constexpr float kGap = 55.0f;
  // The height laid out: the tiles and their name row (the contact line is 70 high).
  static constexpr float kHeight = 100.0f;

  struct Params {
    GoodsDataPtr goodsData;
    std::string reason = "UNKNOWN";
    float width = kDefaultWidth;
  };
  static std::shared_ptr<PayTypePicker> create(Params params) { return makeView<PayTypePicker>(std::move(params)); }
  explicit PayTypePicker(Params params) : params_(std::move(params)) {}
  const char* getDescription() const override { return "PayTypePicker"; }
  void init() override;

  const GoodsDataPtr& getGoodsData() const { return params_.goodsData; }
  const std::string& getReason() const { return params_.reason; }
  const std::vector<std::int64_t>& getShowPayTypeList() const { return shown_; }
  const std::vector<std::shared_ptr<RZButton>>& getPayTypeButtons() const { return buttons_; }
  const std::shared_ptr<RZButton>& getContactButton() const { return contact_; }
  float getHeight() const { return getContentSize().height; }
  float getCellWidth() const { return kCellWidth; }
  float getCellHeight() const { return kCellHeight; }
  // Kept for owners that follow height changes; the height does not change once laid out.
  void listenerChangeHeight(std::function<void(float)> listener) { heightListener_ = std::move(listener); }

  void payTypeOnClicked(RZButton& button);
  void contactOnClicked();

 private:
  Params params_;
  std::vector<std::int64_t> shown_;
  std::vector<std::shared_ptr<RZButton>> buttons_;
  std::shared_ptr<RZButton> contact_;
  std::function<void(float)> heightListener_;
};

}  // namespace mj
