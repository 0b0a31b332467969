#pragma once
// PurchaseAlertLayer: the shared frame of the purchase dialogs built from an alert record (quick
// recharge, pay success, pay failed, buy successful).
//
// It keeps the record (AlertData: the purchase dialogs read a missing title and button titles
// as empty, a missing message as "您有一条消息", alignment "居中", the switches off), the goods
// and the reason; it makes the root node at the screen's centre, the standard frame and the
// styled buttons; it reports the left and right buttons to its target (alertDidClickedLeft,
// alertDidClickedRight) and its close (the frame's close button, the back key when allowed, an
// outside tap when allowed, even during the opening animation) as alertDidClickedClose. A
// target without the answer leaves the dialog to hide itself. It is also the data source of its
// item strip.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/controllers/protocals/AlertRouting.h"
#include "app/controllers/protocals/PurchaseReports.h"
#include "app/uikit/AlertFrameNode.h"
#include "app/uikit/GridViewLayer.h"
#include "app/uikit/NormalAlertLayer.h"
#include "app/views/pay/common/PurchaseKit.h"

namespace mj {

class PurchaseAlertLayer : public AlertLayerBase,
                           public OfferDialog,
                           public FrameNodeDidClickedClose,
                           public GridCellAtIndex {
 public:
  // The record of an alert-info table (absent fields take the purchase dialogs' defaults).
  static AlertData alertDataOf(const Value& alertInfo);

  PurchaseAlertLayer(AlertData info, GoodsDataPtr goods, std::string reason);
  const char* getDescription() const override { return "PurchaseAlertLayer"; }

  GoodsDataPtr getGoodsData() const override { return goods_; }
  void setGoodsData(GoodsDataPtr goods) { goods_ = std::move(goods); }
  std::optional<std::string> getReason() const override {
    return reason_.empty() ? std::nullopt : std::optional<std::string>(reason_);
  }
  void setReason(std::string reason) { reason_ = std::move(reason); }
  const AlertData& getAlertInfo() const { return info_; }
  const std::shared_ptr<AlertFrameNode>& getFrameNode() const { return frame_; }
  void setFrameNode(std::shared_ptr<AlertFrameNode> frame) { frame_ = std::move(frame); }
  const std::shared_ptr<RZButton>& getLeftButton() const { return left_; }
  const std::shared_ptr<RZButton>& getRightButton() const { return right_; }
  // The items of the strip, in order.
  const ItemDataList& getDataSource() const { return items_; }
  void setDataSource(ItemDataList items) { items_ = std::move(items); }
  const std::shared_ptr<GridViewLayer>& getItemStrip() const { return strip_; }

  virtual void leftOnClicked(RZButton& button);
  virtual void rightOnClicked(RZButton& button);
  void frameNodeDidClickedClose(NodeBase& frame) override;
  void close() override;
  void blockLayerDidClicked(BlockLayer& layer) override;

 protected:
  // The dialog's own settings, made before its content: the record's id, whether the back key
  // and a tap outside close it, and the block layer under it.
  void applyDialogSettings(bool enableBack, bool enableOutside);
  // The root node of `size` at the screen's centre.
  eng::Node& makeRoot(eng::Size size);
  eng::Node& root() const { return *getRootNode(); }
  // The standard frame of the whole root with the record's title.
  void makeFrame(bool withClose);
  // A button of the style and title, its bottom centre at (x, y); it reports to leftOnClicked or
  // rightOnClicked. Nothing for a style without a row.
  std::shared_ptr<RZButton> makeButton(std::int64_t style, const std::string& title, eng::Vec2 at, bool left);
  // The item strip of items_ at the given bottom-centre position, with these badges.
  void makeItemStrip(float widthLimit, eng::Vec2 bottomCentre, pay::StripBadges badges);
  std::shared_ptr<eng::Node> gridCellAtIndex(GridViewLayer& grid, int index) override;

  AlertData info_;
  GoodsDataPtr goods_;
  std::string reason_;
  std::shared_ptr<AlertFrameNode> frame_;
  std::shared_ptr<RZButton> left_;
  std::shared_ptr<RZButton> right_;
  ItemDataList items_;
  std::shared_ptr<GridViewLayer> strip_;
  pay::StripBadges badges_{};
};

}  // namespace mj
