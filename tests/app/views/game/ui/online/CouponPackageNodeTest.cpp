// The coupon button watches its package's end time and hands itself to its owner when it passes.

#include <gtest/gtest.h>

#include "app/views/game/online/CouponPackageNode.h"
#include "app/views/game/ui/TableUiTestSupport.h"

namespace mj::tableuitest {
namespace {

// Takes the part of the button's owner: it counts the hand-overs and detaches the node itself, so
// a test can tell removal through the owner from the button removing itself.
struct CouponOwner : ViewTarget, RemoveCouponPackageNode {
  void removeCouponPackageNode(CouponPackageNode& node) override {
    ++removals;
    node.removeFromParent();
  }
  int removals = 0;
};

class CouponPackageNodeTest : public TableUiTest {
 protected:
  // The owner is set before the button joins the scene, so it is in place for the first time
  // check. A null owner is allowed and leads to the button's own removal.
  std::shared_ptr<CouponPackageNode> button(const Value& data, const std::shared_ptr<ViewTarget>& owner) {
    auto b = CouponPackageNode::create(data);
    b->setTarget(owner);
    current_->addChild(b, 10);
    settle();
    return b;
  }
  std::shared_ptr<CouponOwner> owner_ = std::make_shared<CouponOwner>();
};

TEST_F(CouponPackageNodeTest, TheButtonGoesAwayOnceItsTimeHasPassed) {
  // With the end at T+2, the button stays at T+2 and goes at T+3: the end second itself still
  // counts as valid.
  auto b = button(Value::map({{"id", 9}, {"couponTime", env_->deviceNow + 2}}), owner_);
  EXPECT_EQ(b->getContentSize(), CouponPackageNode::kSize);
  EXPECT_EQ(frameOf(b->getGift().get()), "table_coupon_gift.png");
  EXPECT_FLOAT_EQ(b->getGlow()->getScale(), 0.5f);
  EXPECT_TRUE(b->isWatching());
  env_->deviceNow += 2;
  wait(0.1);
  EXPECT_TRUE(b->isVisible()) << "the end time itself has not passed yet";
  env_->deviceNow += 1;
  wait(0.05);
  EXPECT_EQ(owner_->removals, 1);
  EXPECT_EQ(b->getParent(), nullptr);
}

TEST_F(CouponPackageNodeTest, APackageAlreadyOverIsRemovedAtTheFirstCheck) {
  auto b = button(Value::map({{"id", 9}, {"couponTime", env_->deviceNow - 5}}), owner_);
  wait(0.05);
  EXPECT_EQ(owner_->removals, 1);
}

TEST_F(CouponPackageNodeTest, WithoutAnOwnerItRemovesItselfAndWithoutAnEndTimeItWaits) {
  auto alone = button(Value::map({{"id", 9}, {"couponTime", env_->deviceNow - 5}}), nullptr);
  wait(0.05);
  EXPECT_EQ(alone->getParent(), nullptr);
  auto open = button(Value::map({{"id", 10}}), owner_);
  // Without a couponTime there is nothing to compare, so the jump of 100000 below removes nothing.
  EXPECT_FALSE(open->isWatching());
  env_->deviceNow += 100000;
  wait(0.1);
  EXPECT_EQ(owner_->removals, 0);
  // New data with an end time starts the watch; none ends it at once.
  open->resetData(Value::map({{"id", 10}, {"couponTime", env_->deviceNow + 60}}));
  EXPECT_TRUE(open->isWatching());
  EXPECT_EQ(open->getData()["id"].asInt(), 10);
  // An empty value hands the button over inside the call, with no wait. The count is 1 because the
  // first button had no owner to count it.
  open->resetData(Value());
  EXPECT_EQ(owner_->removals, 1);
}

}  // namespace
}  // namespace mj::tableuitest
