#pragma once
// The panel of the first-recharge carnival (tab 1000007, package 20): the list value (`cost`) and
// the price in yellow digit pictures, the gold among the gift items ("N金币", hidden with its
// backing when the gifts hold no gold), the other gift items three to a row, and "立即购买" in
// every state. Made with {data = package 20's dialog data}; always 705 x 465; nothing is built
// without the record or its goods.
//
// A tap disables the button and buys (reason "首充狂欢"); "didCancelPay" for its goods enables it
// again; a paid order leaves it disabled while the tab lives. Driver names "packageBuy",
// "giftItem_<item id>".

#include <cstdint>
#include <memory>
#include <vector>

#include "app/models/goods/GoodsData.h"
#include "app/views/activity/ActivityPackageLayer.h"

namespace mj {

class UiRichLabel;

class ActivityPackage20Layer : public ActivityPackagePanel {
 public:
  static constexpr const char* kClassName = "ActivityPackage20Layer";
  static constexpr eng::Size kSize{705, 465};
  static constexpr const char* kSheet = "texture/package_20_tab.plist";
  static constexpr const char* kDigitSheet = "texture/font_num_yellow.plist";
  static constexpr const char* kDigitPrefix = "#font_num_yellow_";
  static constexpr const char* kGoldBacking = "#package_20_gold_bg.png";
  static constexpr const char* kReason = "首充狂欢";
  static constexpr const char* kBuyTitle = "立即购买";
  static constexpr float kItemScale = 0.6f;
  static constexpr std::int64_t kGoldItem = 101;

  static std::shared_ptr<ActivityPackage20Layer> create(const Value& args = Value()) {
    return makeView<ActivityPackage20Layer>(args);
  }
  explicit ActivityPackage20Layer(const Value& args);
  const char* getDescription() const override { return "ActivityPackage20Layer"; }
  void init() override;
  void onEnterTransitionFinish() override;

  void confirmOnClicked(RZButton& button);
  // Lays the non-gold gift items out in the item area, three to a row.
  void resetItemView(const std::vector<ItemRecord>& items);
  // "<div fontsize=32>N</div><div fontsize=32 fontcolor=#fffc00>金币</div>".
  static std::string goldMarkup(std::int64_t gold);
  // The first item's top-left corner in the area (of `areaHeight`) and the right shift of a lone
  // row, for `count` items: one to three stand 36 below the top, one or two moved right to centre.
  static eng::Vec2 itemAreaStart(std::size_t count, float areaHeight);

  const std::shared_ptr<UiRichLabel>& getGoldLabel() const { return gold_; }
  const std::shared_ptr<eng::Node>& getGoldBacking() const { return goldBacking_; }
  const std::vector<std::shared_ptr<RZButton>>& getItemButtons() const { return items_; }
  const std::shared_ptr<eng::Node>& getItemArea() const { return itemArea_; }

 private:
  std::shared_ptr<UiRichLabel> gold_;
  std::shared_ptr<eng::Node> goldBacking_;
  std::shared_ptr<eng::Node> itemArea_;
  std::vector<std::shared_ptr<RZButton>> items_;
};

}  // namespace mj
