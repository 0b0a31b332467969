#pragma once
// The flash-sale form of the recharge-package tab (1000005): beside the current recharge package
// a cheaper flash-sale goods with the same gifts, paid with a pay type other than SMS, and, where
// the package is normally paid by SMS, the package at its full price as a second button. Made
// with {size (821.5 x 471 without one), data = the flash-sale record {id (the package's goods id),
// specialGoodsId, descImage, leftButton, rightButton, name}}; laid out for 821.5 points and scaled
// to the given width. The centre takes it only while the package manager offers flash sales.
//
// The pay type of the flash-sale button is chosen once: the package's recommended type when it
// is not SMS (and then there is no full-price button), else the first offered non-SMS type the
// phone can use. Neither button passes a coupon; both go through the controller's payGoods
// (reasons "原价购买" and "秒杀礼包"). Every order update enables both while the current package is
// still this one, else disables both. Driver names "flashSaleFull", "flashSaleBuy".

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "app/models/package/PackageRecords.h"
#include "app/views/activity/ActivityPackageLayer.h"

namespace mj {

class NetImage;

class ActivitySpecialPackageLayer : public ActivityPackagePanel {
 public:
  static constexpr const char* kClassName = "ActivitySpecialPackageLayer";
  static constexpr eng::Size kDefaultSize{821.5f, 471};
  static constexpr float kLayoutWidth = 821.5f;
  static constexpr std::int64_t kSmsPayType = 1;
  static constexpr const char* kFullReason = "原价购买";
  static constexpr const char* kFlashReason = "秒杀礼包";

  static std::shared_ptr<ActivitySpecialPackageLayer> create(const Value& args = Value()) {
    return makeView<ActivitySpecialPackageLayer>(args);
  }
  explicit ActivitySpecialPackageLayer(const Value& args);
  const char* getDescription() const override { return "ActivitySpecialPackageLayer"; }
  void init() override;
  void onEnterTransitionFinish() override;

  void showLayer() override;
  void leftOnClicked(RZButton& button);
  void rightOnClicked(RZButton& button);
  void resetButton();
  std::optional<std::int64_t> getPayType() const { return payType_; }

  // The flash-sale button's pay type and whether the full-price button stays, from the package's
  // recommended type, the offered non-SMS types in order and which of them the phone can use.
  struct PayChoice {
    std::optional<std::int64_t> payType;
    bool fullPrice = false;
  };
  static PayChoice choosePayType(std::optional<std::int64_t> recommended, const std::vector<std::int64_t>& others,
                                 const std::function<bool(std::int64_t)>& usable);

  const std::shared_ptr<SpecialPackageData>& getRecord() const { return record_; }
  const std::shared_ptr<PackageData>& getPackage() const { return package_; }
  const GoodsDataPtr& getFlashGoods() const { return flash_; }
  const std::shared_ptr<RZButton>& getFullPriceButton() const { return left_; }
  const std::shared_ptr<RZButton>& getFlashButton() const { return right_; }
  const std::vector<std::shared_ptr<eng::Node>>& getGiftCells() const { return cells_; }
  const std::shared_ptr<eng::Node>& getContent() const { return content_; }

 private:
  // The package id in the statistics: the record's id with the full-price button, else -1.
  std::int64_t reportedId() const;

  std::shared_ptr<SpecialPackageData> record_;
  std::shared_ptr<PackageData> package_;
  GoodsDataPtr flash_;
  std::optional<std::int64_t> payType_;
  std::shared_ptr<eng::Node> content_;
  std::shared_ptr<RZButton> left_;
  std::shared_ptr<RZButton> right_;
  std::vector<std::shared_ptr<eng::Node>> cells_;
};

}  // namespace mj
