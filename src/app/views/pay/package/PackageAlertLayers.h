#pragma once
// The package offers sold directly.
//
// PackageAlertFrameNode: the frame of the package-style dialogs: a nine-slice background of the
// container's size, a cream inner area inset 12 at the sides and 13 at top and bottom, the title
// picture on the top edge and the optional close control 15 in from the right; it blocks
// touches and reports its close control (frameNodeDidClickedClose).
//
// GeneralPackageAlertLayer (664 wide, content 524): the offer of a package selling one goods,
// used for the broke package (10). The offer text, the goods' items, the purchase area (a cancel
// and a buy button from the online titles, the inline pay-type picker, or the contact line), the
// avatar on the separator, the countdown under the dialog while it has an end time. It buys
// nothing itself: the buttons go to its target's alertDidClickedLeft / Right (the buy button
// after its statistic), close to alertDidClickedClose, a picker cell to
// packagePayTypePickerDidSelectedPayType (the dialog stays). The frame's close control posts
// EVENT_PACKAGE_ALERT_CLOSED {pid, endTimestamp}, reports "关闭", hides the dialog and at a table
// lets the table deal with the refused offer. A paid order of the package
// (EVENT_GENERAL_PACKAGE_PAY_RESULT with kPaySucceeded) closes it.
//
// PackageAlertLayer (740 x 530): the recharge package: its description, its gift items in one
// row, "下次吧" and the buy button with the coupon badge; it grows out of the point it was opened
// from. Its answers: packageAlertDidClickedCancel, packageAlertDidClickedConfirm (with the
// coupon), packageAlertDidClickedClose (when the stack closes all dialogs). Neither the back key
// nor an outside tap closes it.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/controllers/protocals/AlertRouting.h"
#include "app/controllers/protocals/PurchaseReports.h"
#include "app/models/package/PackageRecords.h"
#include "app/uikit/AlertLayerBase.h"
#include "app/uikit/GridViewLayer.h"
#include "app/utils/MsgBus.h"
#include "app/views/pay/picker/PayTypePicker.h"

namespace eng {
class Label;
class LayerColor;
class Scale9Sprite;
class Sprite;
}  // namespace eng

namespace mj {

class PackageAlertFrameNode : public NodeBase {
 public:
  static constexpr const char* kBackground = "#alert_bg_block_13.png";
  static constexpr const char* kClose = "#btn_close_1.png";
  static constexpr eng::Color3B kInnerColour{255, 246, 224};

  struct Params {
    std::string titleImage;
    bool showCloseNode = true;
    eng::Size containerSize{};
  };
  static std::shared_ptr<PackageAlertFrameNode> create(Params params) {
    return makeView<PackageAlertFrameNode>(std::move(params));
  }
  explicit PackageAlertFrameNode(Params params) : params_(std::move(params)) {}
  const char* getDescription() const override { return "PackageAlertFrameNode"; }
  void init() override;

  void setContainerSize(eng::Size size);
  eng::Size getContainerSize() const { return params_.containerSize; }
  void setShowCloseNode(bool show);
  const std::shared_ptr<eng::Scale9Sprite>& getBackground() const { return background_; }
  const std::shared_ptr<eng::LayerColor>& getInnerArea() const { return inner_; }
  const std::shared_ptr<eng::Sprite>& getTitleImage() const { return title_; }
  const std::shared_ptr<RZButton>& getCloseNode() const { return close_; }

 private:
  void layout();

  Params params_;
  std::shared_ptr<eng::Scale9Sprite> background_;
  std::shared_ptr<eng::LayerColor> inner_;
  std::shared_ptr<eng::Sprite> title_;
  std::shared_ptr<RZButton> close_;
};

class GeneralPackageAlertLayer : public AlertLayerBase,
                                 public OfferDialog,
                                 public BrokePackageDialog,
                                 public MsgListener,
                                 public FrameNodeDidClickedClose,
                                 public GridCellAtIndex,
                                 public PayTypePickerCellDidClicked {
 public:
  static constexpr float kWidth = 664.0f;
  static constexpr float kContentWidth = 524.0f;
  static constexpr float kButtonGap = 248.0f;
  static constexpr std::string_view kTimeUpText = "活动时间已过期！";
  static constexpr std::string_view kSurpassWarning =
      "<div>\n</div><div fontcolor=#401800>如若拒绝，将无法完成超越赢大奖的活动！</div>";

  struct Params {
    Value alertInfo;
    GoodsDataPtr goodsData;
    std::string reason;
    std::optional<std::int64_t> endTimestamp{};
    std::optional<bool> isAutoShow{};
  };
  // {alertInfo, goodsId, reason, endTimestamp, isAutoShow}.
  static Params paramsOf(const Value& args);
  static std::shared_ptr<GeneralPackageAlertLayer> create(Params params) {
    return makeView<GeneralPackageAlertLayer>(std::move(params));
  }
  explicit GeneralPackageAlertLayer(Params params);
  const char* getDescription() const override { return "GeneralPackageAlertLayer"; }
  void init() override;
  void onEnterTransitionFinish() override;
  void onExitTransitionStart() override;

  GoodsDataPtr getGoodsData() const override { return goods_; }
  std::optional<std::string> getReason() const override { return reason_; }
  bool getPackageTimeUp() const override { return packageTimeUp_; }
  std::int64_t getPackageId() const { return packageId_; }
  const std::shared_ptr<PackageAlertFrameNode>& getFrameNode() const { return frame_; }
  const std::shared_ptr<RZButton>& getLeftButton() const { return left_; }
  const std::shared_ptr<RZButton>& getRightButton() const { return right_; }
  const std::shared_ptr<PayTypePicker>& getPayTypePicker() const { return picker_; }
  const std::shared_ptr<RZButton>& getContactButton() const { return contact_; }
  const std::shared_ptr<eng::Label>& getCountdownLabel() const { return countdown_; }
  const std::vector<std::int64_t>& getShowPayTypeListOfPicker() const;
  const ItemDataList& getDataSource() const { return items_; }

  void leftOnClicked(RZButton& button);
  void rightOnClicked(RZButton& button);
  void close() override;
  void frameNodeDidClickedClose(NodeBase& frame) override;
  void payTypePickerCellDidClicked(PayTypePicker& picker, const PayTypePtr& payType, const BagItemPtr& coupon) override;
  std::shared_ptr<eng::Node> gridCellAtIndex(GridViewLayer& grid, int index) override;
  // One step of the countdown.
  void countdownStep();

 private:
  void itemOnClicked(RZButton& cell, const ItemDataPtr& item);

  Value info_;
  GoodsDataPtr goods_;
  std::string reason_;
  std::int64_t packageId_ = 0;
  std::optional<std::int64_t> endTimestamp_;
  std::optional<bool> isAutoShow_;
  bool packageTimeUp_ = false;
  std::string leftTitle_;
  std::string rightTitle_;
  std::shared_ptr<RZButton> left_;
  std::shared_ptr<RZButton> right_;
  std::shared_ptr<PayTypePicker> picker_;
  std::shared_ptr<RZButton> contact_;
  ItemDataList items_;
  std::shared_ptr<GridViewLayer> strip_;
  std::shared_ptr<PackageAlertFrameNode> frame_;
  std::shared_ptr<eng::Label> countdown_;
  eng::ActionPtr countdownTimer_;
};

class PackageAlertLayer : public AlertLayerBase, public OfferDialog, public GrowsFromPoint {
 public:
  static constexpr eng::Size kSize{740.0f, 530.0f};
  static constexpr std::string_view kCancelTitle = "下次吧";
  static constexpr std::string_view kDefaultGiftHeading = "还可免费获赠以下物品哦！";
  static constexpr const char* kAtlas = "texture/activity_005.plist";

  // {packageId}: the recharge package of that goods id.
  static std::shared_ptr<PackageData> packageOf(const Value& args);
  static std::shared_ptr<PackageAlertLayer> create(std::shared_ptr<PackageData> package) {
    return makeView<PackageAlertLayer>(std::move(package));
  }
  explicit PackageAlertLayer(std::shared_ptr<PackageData> package) : package_(std::move(package)) {}
  const char* getDescription() const override { return "PackageAlertLayer"; }
  void init() override;

  GoodsDataPtr getGoodsData() const override { return package_; }
  void setGoodsData(std::shared_ptr<PackageData> package) { package_ = std::move(package); }
  std::optional<std::string> getReason() const override { return std::string("充值礼包"); }
  const std::shared_ptr<RZButton>& getCancelButton() const { return cancel_; }
  const std::shared_ptr<RZButton>& getBuyButton() const { return buy_; }
  const std::vector<std::shared_ptr<eng::Node>>& getGiftCells() const { return cells_; }
  // The x of each gift cell from the middle, by the number of gifts.
  static std::vector<float> giftOffsets(std::size_t count);

  void setStartShowPos(eng::Vec2 point) override;
  void cancelOnClicked();
  void confirmOnClicked(RZButton& button);
  // The stack closing all dialogs: packageAlertDidClickedClose.
  void close() override;
  void blockLayerDidClicked(BlockLayer&) override {}

 private:
  std::shared_ptr<PackageData> package_;
  std::shared_ptr<RZButton> cancel_;
  std::shared_ptr<RZButton> buy_;
  std::vector<std::shared_ptr<eng::Node>> cells_;
};

}  // namespace mj
