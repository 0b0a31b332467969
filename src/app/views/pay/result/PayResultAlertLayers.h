#pragma once
// The dialogs that tell the player how a purchase ended.
//
// PayFailAlertLayer (636 wide): a payment that did not go through, and the way on. Its message
// (the row kPayFailed with the goods' name and the error), then, in button mode with pay types,
// "换种方式" (opens the pay-type dialog; only with more than one pay type, else the frame's close
// button shows) and "重新购买" with the coupon badge; in list mode the first three pay types as
// tiles (the recommended ones first), a "更多支付方式" button that shows the rest in a scrolling
// row (the dialog grows by 80), or the contact line without any pay type; the VIP points of a
// logged-in player. Never closed by the back key or an outside touch. Its reason is the order's
// ("UNKNOWN" without one) followed by "_失". Every click is reported.
//
// PaySuccessAlertLayer (643 wide): a payment that went through: the message, what it brought in
// the layout of the goods' pay-success type (1: the main item's big icon and count with a column
// of first-purchase, rebate and VIP gifts flying into it; 2 to 4: an item strip), the VIP points
// and up to two buttons (the left one, VIP privileges, only beside the VIP points).
//
// BuySuccessfulAlertLayer (592 wide): a purchase with diamonds that went through: the message,
// the goods' items in a strip, up to two buttons whose meaning depends on the alert id.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/models/pay/OrderData.h"
#include "app/views/pay/common/PurchaseAlertLayer.h"
#include "app/views/pay/picker/PayTypePicker.h"
#include "app/views/pay/result/PayVipInfoNode.h"

namespace eng {
class Label;
}

namespace mj {

class NetImage;

class PayFailAlertLayer : public PurchaseAlertLayer, public OrderDialog {
 public:
  static constexpr float kWidth = 636.0f;
  static constexpr float kMessageWidth = 576.0f;
  static constexpr std::string_view kMoreLabel = "更多支付方式";
  static constexpr const char* kMoreButton = "#btn_pay_word_morepay.png";
  static constexpr float kMoreHeight = 80.0f;

  struct Params {
    OrderDataPtr orderData;
    Value configInfo;
  };
  // {orderData: the order's table, configInfo}.
  static Params paramsOf(const Value& args);
  static std::shared_ptr<PayFailAlertLayer> create(Params params) {
    return makeView<PayFailAlertLayer>(std::move(params));
  }
  explicit PayFailAlertLayer(Params params);
  const char* getDescription() const override { return "PayFailAlertLayer"; }
  void init() override;

  OrderDataPtr getOrderData() const override { return order_; }
  void setOrderData(OrderDataPtr order) { order_ = std::move(order); }
  const std::vector<std::int64_t>& getShowPayTypeListOfPicker() const { return shown_; }
  bool isButtonMode() const { return buttonMode_; }
  bool leftOpensPayTypePicker() const { return left_ != nullptr; }
  const std::vector<std::shared_ptr<RZButton>>& getPayTypeButtons() const { return tiles_; }
  const std::vector<std::shared_ptr<RZButton>>& getMorePayTypeButtons() const { return moreTiles_; }
  const std::shared_ptr<RZButton>& getMoreButton() const { return more_; }
  const std::shared_ptr<GridViewLayer>& getMoreGrid() const { return moreGrid_; }
  const std::shared_ptr<RZButton>& getContactButton() const { return contact_; }
  const std::shared_ptr<PayVipInfoNode>& getVipInfoNode() const { return vip_; }
  // The pay types set aside for the further grid.
  const std::vector<std::int64_t>& getDataSourceOfMore() const { return aside_; }

  void leftOnClicked(RZButton& button) override;
  void rightOnClicked(RZButton& button) override;
  void frameNodeDidClickedClose(NodeBase& frame) override;
  void close() override;
  void blockLayerDidClicked(BlockLayer&) override {}
  void payTypeOnClicked(RZButton& button);
  void moreOnClicked();
  std::shared_ptr<eng::Node> gridCellAtIndex(GridViewLayer& grid, int index) override;

 private:
  void report(std::optional<std::int64_t> payType, const Value& label) const;
  std::shared_ptr<RZButton> newTile(std::int64_t payType);
  void layout();

  OrderDataPtr order_;
  bool buttonMode_ = false;
  bool closeButton_ = false;
  std::vector<std::int64_t> shown_;
  std::vector<std::int64_t> firstRow_;
  std::vector<std::int64_t> aside_;
  std::vector<std::shared_ptr<RZButton>> tiles_;
  std::vector<std::shared_ptr<RZButton>> moreTiles_;
  std::shared_ptr<RZButton> more_;
  std::shared_ptr<GridViewLayer> moreGrid_;
  std::shared_ptr<RZButton> contact_;
  std::shared_ptr<PayVipInfoNode> vip_;
  std::shared_ptr<eng::Node> message_;
  std::shared_ptr<eng::Node> line_;
  std::string leftTitle_;
  std::string rightTitle_;
};

class PaySuccessAlertLayer : public PurchaseAlertLayer, public OrderDialog {
 public:
  static constexpr float kWidth = 643.0f;
  static constexpr float kMessageWidth = 583.0f;
  static constexpr float kStripLimit = 563.0f;
  static constexpr double kVipStartDelay = 0.6;

  struct Params {
    OrderDataPtr orderData;
    Value alertInfo;
  };
  // {orderData: the order's table, alertInfo}.
  static Params paramsOf(const Value& args);
  static std::shared_ptr<PaySuccessAlertLayer> create(Params params) {
    return makeView<PaySuccessAlertLayer>(std::move(params));
  }
  explicit PaySuccessAlertLayer(Params params);
  const char* getDescription() const override { return "PaySuccessAlertLayer"; }
  void init() override;

  std::optional<std::string> getReason() const override {
    if (!order_ || order_->getReason().empty()) return std::nullopt;
    return order_->getReason();
  }
  OrderDataPtr getOrderData() const override { return order_; }
  const std::shared_ptr<PayVipInfoNode>& getVipInfoNode() const { return vip_; }
  const std::shared_ptr<NetImage>& getBigIcon() const { return bigIcon_; }
  const std::shared_ptr<eng::Label>& getBigCountLabel() const { return bigCount_; }
  // The gift cells of layout 1, in order.
  const std::vector<std::shared_ptr<eng::Node>>& getGiftCells() const { return giftCells_; }

  // The layouts, each adding its height to `height` (content from the top down).
  float newPaySuccessType1(float height);
  float newPaySuccessType2(float height, int type);

 private:
  struct GiftCell {
    std::string flag;  // picture of the flag ("" for none)
    bool vipBadge = false;
    bool networkFlag = false;
    bool animate = false;
    ItemDataPtr item;
  };
  std::shared_ptr<eng::Node> newGiftCell(const GiftCell& cell);
  void playFlyGoldAction(const GiftCell& cell, const std::shared_ptr<eng::Node>& node, int order);
  void playBigGoldIconAction();
  void playBigGoldLabelAction(std::int64_t count);

  OrderDataPtr order_;
  std::shared_ptr<eng::Node> content_;
  std::shared_ptr<PayVipInfoNode> vip_;
  std::shared_ptr<NetImage> bigIcon_;
  std::shared_ptr<eng::Label> bigCount_;
  std::vector<GiftCell> gifts_;
  std::vector<std::shared_ptr<eng::Node>> giftCells_;
};

class BuySuccessfulAlertLayer : public PurchaseAlertLayer {
 public:
  static constexpr float kWidth = 592.0f;
  static constexpr float kContentWidth = 524.0f;
  static constexpr float kButtonOffset = 124.0f;

  struct Params {
    GoodsDataPtr goodsData;
    Value alertInfo;
  };
  // {goodsId, alertInfo}.
  static Params paramsOf(const Value& args);
  static std::shared_ptr<BuySuccessfulAlertLayer> create(Params params) {
    return makeView<BuySuccessfulAlertLayer>(std::move(params));
  }
  explicit BuySuccessfulAlertLayer(Params params);
  const char* getDescription() const override { return "BuySuccessfulAlertLayer"; }
  void init() override;
};

}  // namespace mj
