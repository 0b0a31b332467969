#pragma once
// Package07AlertLayer: the luck-change offer "转运大礼包" (alert id 1048) the online table makes
// between hands, after the server announced it with a goods and extra gold. On the common package
// frame it shows the price of the luck-change row (not the goods' own price), the gold the goods
// gives and, on the right, the extra gold on top, and the buy button with its A1 coupon badge.
// There is no countdown.
//
// Buying disables the button, takes the badge's coupon and hands the dialog to the controller's
// package component (package07OnGetClicked), which marks the goods as package 7 and buys it; a
// screen without that component only gets the button disabled. Closing is answered by the same
// component (package07FrameNodeDidClickedClose: the confirmation that drops the offer), else the
// dialog simply hides. "didCancelPay" for its goods and a failed order
// (EVENT_ZHUAN_YUN_PACKAGE_PAY_RESULT) give the button back; a paid order closes the dialog.
//
// registerPackage07Dialog registers it by package number: {alertInfo, addGold} and the goods
// come from the package manager's luck-change offer; nothing opens without one.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/controllers/protocals/AlertRouting.h"
#include "app/models/package/PackageHelperBase.h"
#include "app/views/package/PackageNormalAlertBase.h"

namespace mj {

class Package07AlertLayer : public PackageNormalAlertBase, public PackageDialog, public GoodsDialog {
 public:
  static constexpr std::int64_t kPid = 7;
  static constexpr std::string_view kName = "转运大礼包";
  static constexpr const char* kSheet = "texture/package_07.plist";

  explicit Package07AlertLayer(const PackageAlertData& data);
  const char* getDescription() const override { return "Package07AlertLayer"; }
  void init() override;
  void initLayout() override;
  void onEnterTransitionFinish() override;

  std::vector<GoodsDataPtr> getGoodsDataArr() const override;
  std::string getName() const override { return std::string(kName); }
  std::shared_ptr<GoodsData> getGoodsData() const override { return params_.goodsData; }
  std::int64_t getAddGold() const { return addGold_; }
  void setAddGold(std::int64_t gold) { addGold_ = gold; }

  // The gold amount as cqg digit images: up to 10,000 the digits, above it the whole thousands
  // as ten-thousands with one decimal and 万 (12,999 gives 1.2万), then 金币.
  static std::string goldMarkup(std::int64_t gold);
  // The price as xj digit images at 0.6 followed by the yuan image.
  static std::string priceMarkup(double price);

  std::shared_ptr<eng::Node> getPriceNode() const { return price_; }
  std::shared_ptr<eng::Node> getGoodsGoldNode() const { return goodsGold_; }
  std::shared_ptr<eng::Node> getAddGoldNode() const { return addGoldNode_; }

  void onGetPackageClicked(RZButton& button) override;
  void frameNodeDidClickedClose(NodeBase& frame) override;
  void onPayResult(const Value& event);

 private:
  std::shared_ptr<eng::Node> newGoldAmountNode(std::int64_t gold);

  std::int64_t addGold_ = 0;
  std::shared_ptr<eng::Node> price_;
  std::shared_ptr<eng::Node> goodsGold_;
  std::shared_ptr<eng::Node> addGoldNode_;
};

// Registers package 7's dialog by its number.
void registerPackage07Dialog();

}  // namespace mj
