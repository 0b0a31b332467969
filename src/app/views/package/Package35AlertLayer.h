#pragma once
// Package35AlertLayer: the table props package (alert id 1083, view package.Package35AlertLayer)
// that the online table's package button offers for the room's level: the goods' title picture
// ("package_35_title_<goods id>.png"), the row's price sentence with "#price#" and "#oldPrice#"
// filled from the goods, its first two items (with their names; a tap shows the item tooltip)
// and "购  买" with the coupon badge.
//
// Buying reports "购买", buys as "牌桌道具礼包" with the badge's coupon and disables the button;
// any abandoned purchase gives it back, whatever its goods; a paid order of the package
// ("package35PayResult") closes the dialog, a failed one gives the button back. The close button
// reports "关闭" and closes it; no EVENT_PACKAGE_ALERT_CLOSED. No countdown; neither the back
// key nor a tap outside closes it.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/uikit/AlertLayerBase.h"
#include "app/uikit/ItemNode.h"
#include "app/uikit/RZButton.h"
#include "app/utils/MsgBus.h"
#include "app/views/package/PackageDialogSteps.h"
#include "platform/value/Value.h"

namespace eng {
class Label;
class Sprite;
}  // namespace eng

namespace mj {

class Package35AlertLayer : public AlertLayerBase, public PackageDialog {
 public:
  static constexpr eng::Size kSize{696, 544};
  static constexpr std::int64_t kPid = 35;
  static constexpr std::string_view kReason = "牌桌道具礼包";
  static constexpr std::string_view kBuyTitle = "购  买";
  static constexpr std::string_view kBuyLabel = "购买";

  struct Params {
    Value data = Value::map();
    GoodsDataPtr goods;
  };
  static std::shared_ptr<Package35AlertLayer> create(Params params) {
    return makeView<Package35AlertLayer>(std::move(params));
  }
  explicit Package35AlertLayer(Params params);
  const char* getDescription() const override { return "Package35AlertLayer"; }
  void init() override;
  void onEnterTransitionFinish() override;
  void onExitTransitionStart() override;

  std::vector<GoodsDataPtr> getGoodsDataArr() const override;
  std::string getName() const override { return name_; }
  // The row's sentence with the goods' prices.
  static std::string description(const std::string& msg, const GoodsData& goods);

  void buyOnClicked(RZButton& button);
  void closeOnClicked(RZButton& button);

  const std::shared_ptr<RZButton>& getBuyButton() const { return buyButton_; }
  const std::shared_ptr<RZButton>& getCloseButton() const { return closeButton_; }
  const std::vector<std::shared_ptr<RZButton>>& getItemButtons() const { return itemButtons_; }
  const std::shared_ptr<eng::Node>& getDescriptionLabel() const { return description_; }
  const std::shared_ptr<eng::Sprite>& getTitleSprite() const { return title_; }
  std::string getItemName(int node) const;

 private:
  void fill();
  void fillItem(int node, const Value& row);

  Value data_;
  std::string name_;
  GoodsDataPtr goods_;
  package::PackageDialogSteps steps_;
  MsgListener listener_;
  std::shared_ptr<eng::Node> root_;
  std::shared_ptr<eng::Sprite> title_;
  std::shared_ptr<eng::Node> description_;
  std::vector<std::shared_ptr<eng::Node>> itemNodes_;
  std::vector<std::shared_ptr<RZButton>> itemButtons_;
  std::shared_ptr<RZButton> buyButton_;
  std::shared_ptr<RZButton> closeButton_;
};

// Registers the dialog by its package number.
void registerPackage35Dialog();

}  // namespace mj
