#pragma once
// The panel of the daily first recharge (tab 1000015, package 19): the record's picture, the
// price in digit pictures with the yuan sign after it, the gain tip, "每天限购N次", the gift items
// in numbered slots, the treasure chest (the gift item `baoXiangItemId`, wobbling) and the buy
// button. Made with {size (821.5 x 471 without one), data = package 19's dialog data: the first
// row of the daily first-recharge table}; nothing is built without the record or its goods.
//
// The buy button reads `buyButtonStr` ("购买") and, while the day's purchases are used up,
// `disBuyButtonStr` ("明日可买"); it is enabled while today's purchases (`dayTimes` of the
// package's buy record) are fewer than `buyNum`. A tap disables it reading the buy title and buys
// (reason "每日首充"); "didCancelPay" for its goods enables it again, and every answer of the
// package conditions re-reads the day's purchases. Driver names "packageBuy", "package19Chest",
// "giftItem_<item id>".

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/models/goods/GoodsData.h"
#include "app/views/activity/ActivityPackageLayer.h"

namespace mj {

class ActivityPackage19Layer : public ActivityPackagePanel {
 public:
  static constexpr const char* kClassName = "ActivityPackage19Layer";
  static constexpr eng::Size kDefaultSize{821.5f, 471};
  static constexpr const char* kSheet = "texture/package_19.plist";
  static constexpr const char* kDigitSheet = "texture/font_num_cz.plist";
  static constexpr const char* kDigitPrefix = "#font_num_cz_";
  static constexpr const char* kYuan = "#package_19_yuan.png";
  static constexpr const char* kChest = "#package_19_chest.png";
  static constexpr const char* kReason = "每日首充";
  static constexpr const char* kBuyTitle = "购买";
  static constexpr const char* kTomorrowTitle = "明日可买";
  static constexpr std::size_t kSlotCount = 3;

  static std::shared_ptr<ActivityPackage19Layer> create(const Value& args = Value()) {
    return makeView<ActivityPackage19Layer>(args);
  }
  explicit ActivityPackage19Layer(const Value& args);
  const char* getDescription() const override { return "ActivityPackage19Layer"; }
  void init() override;
  void onEnterTransitionFinish() override;

  void confirmOnClicked(RZButton& button);
  // The package conditions arrived: the buy button's disabled title and state from today's count.
  void resetInfo();
  // "<div …>每天限购</div><div …>N</div><div …>次</div>".
  static std::string limitMarkup(std::int64_t buyNum);

  const std::shared_ptr<RZButton>& getChest() const { return chest_; }
  // The slotted gift buttons in slot order.
  const std::vector<std::shared_ptr<RZButton>>& getItemButtons() const { return items_; }
  std::int64_t buyNum() const;
  std::string buyTitle() const;
  std::string tomorrowTitle() const;

 private:
  static std::int64_t boughtToday();
  void startWobble();

  std::shared_ptr<RZButton> chest_;
  std::vector<std::shared_ptr<RZButton>> items_;
};

}  // namespace mj
