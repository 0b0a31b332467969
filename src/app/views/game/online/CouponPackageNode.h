#pragma once
// CouponPackageNode: the coupon-package button of the online table (90 x 94): a gift icon that
// rocks every few seconds over a slowly turning glow, pressed at 1.06. It holds a copy of the
// coupon package it was given and watches the package's end time (`couponTime`, server seconds)
// every 0.025 s; once the time has passed it stops, hides and hands itself to its owner
// (RemoveCouponPackageNode), or removes itself when the owner cannot take it. It shows no
// remaining time. A click goes to the listener the owner sets.

#include <cstdint>
#include <memory>
#include <optional>

#include "app/uikit/RZButton.h"
#include "platform/value/Value.h"

namespace eng {
class Sprite;
}

namespace mj {

class CouponPackageNode;

// The coupon button's report: its time is up (or the owner should take it away).
struct RemoveCouponPackageNode {
  virtual ~RemoveCouponPackageNode() = default;
  virtual void removeCouponPackageNode(CouponPackageNode& node) = 0;
};

class CouponPackageNode : public RZButton {
 public:
  static constexpr eng::Size kSize{90.0f, 94.0f};
  static constexpr double kWatchInterval = 0.025;
  static constexpr const char* kGiftFrame = "#table_coupon_gift.png";
  static constexpr const char* kGlowFrame = "#table_coupon_glow.png";

  static std::shared_ptr<CouponPackageNode> create(const Value& data) {
    auto node = makeView<CouponPackageNode>(RZButtonParams{});
    node->resetData(data);
    return node;
  }
  using RZButton::RZButton;
  const char* getDescription() const override { return "CouponPackageNode"; }
  void init() override;

  // A new package to show; none runs the end steps.
  void resetData(const Value& data);
  const Value& getData() const { return data_; }
  // The end steps: stop, hide, hand over to the owner.
  void stopShowRemainTime();

  // The package id the owner keeps on the button for its claim.
  std::optional<std::int64_t> couponId;

  const std::shared_ptr<eng::Sprite>& getGift() const { return gift_; }
  const std::shared_ptr<eng::Sprite>& getGlow() const { return glow_; }
  bool isWatching() const;

 private:
  void watch();

  Value data_;
  std::optional<std::int64_t> endTime_;
  std::shared_ptr<eng::Node> content_;
  std::shared_ptr<eng::Sprite> gift_;
  std::shared_ptr<eng::Sprite> glow_;
  std::shared_ptr<eng::Node> watcher_;
};

}  // namespace mj
