// Opening the super ATM (package 37) settles its red points by its own rule: unbought, the goods
// point goes; bought and running (opened with its goods id), the award point goes only once the
// player's gold is above the gold below which it pays out, and the goods point stays.

#include "../pay/PurchaseTestSupport.h"
#include "app/configs/AlertIdConfig.h"
#include "app/configs/PackageIdConfig.h"
#include "app/models/package/PackageManager.h"
#include "app/models/package/PackageServices.h"
#include "app/models/package/PackageStorageHelper.h"
#include "app/models/user/UserManager.h"
#include "app/scenes/root/AlertRootLayer.h"
#include "app/views/home/HomeServices.h"
#include "app/views/package/Package37AlertLayer.h"

namespace mj::purchasetest::package37_red_point_test {
namespace {

Value tier(std::int64_t gid, std::int64_t gold, std::int64_t minGold) {
  return Value::map(
      {{"gid", gid}, {"minGold", minGold}, {"items", Value::list({Value::map({{"id", 101}, {"count", gold}})})}});
}

class Package37RedPointTest : public PurchaseTest {
 protected:
  void SetUp() override {
    PurchaseTest::SetUp();
    registerPackage37Dialog();
    // The player's gold as the account's start-up step gives it to the package engine.
    packageServices().gold = [] { return gMgr().getUserManager().getGold(); };
    packageStorageHelper().reset();
    c = enter("HomeScene");
    ASSERT_NE(c, nullptr);
  }
  void TearDown() override {
    packageStorageHelper().reset();
    resetPackageServices();
    c.reset();
    PurchaseTest::TearDown();
  }
  std::shared_ptr<ControllerBase> c;
};

TEST_F(Package37RedPointTest, OpeningSettlesTheGoodsPointOrWhenRichEnoughTheAwardPoint) {
  struct Case {
    const char* name;
    std::optional<std::int64_t> gid;  // the goods bought, or an unbought package
    std::int64_t gold;
    bool goodsAfter;
    bool awardAfter;
  };
  // Tier 570 pays out below 5000 gold.
  const Case cases[] = {
      {"unbought", std::nullopt, 3000, false, true},
      {"bought, gold above the line", 570, 8000, true, false},
      {"bought, gold on the line", 570, 5000, true, true},
      {"bought, gold below the line", 570, 3000, true, true},
  };
  PackageStorageHelper& box = packageStorageHelper();
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    Value info = Value::map({{"awardList", Value::list({tier(570, 100000, 5000), tier(571, 300000, 20000)})}});
    if (k.gid) {
      info.set("gid", *k.gid);
      info.set("golds", 250000);
      info.set("totalPrice", 30);
    }
    gMgr().getPackageManager().setPackageInfo(PackageIdConfig::kPackage37, info);
    ASSERT_TRUE(gMgr().getPackageManager().getPackage37MinGold(570).has_value());
    gMgr().getUserManager().setGold(k.gold);
    box.getStorageRedPointData();
    box.updateStorageRedPointData(true, PackageIdConfig::kPackage37, PackageStorageHelper::Goods, false);
    box.updateStorageRedPointData(true, PackageIdConfig::kPackage37, PackageStorageHelper::Award, false);
    ASSERT_TRUE(box.getRedPoint(PackageIdConfig::kPackage37, PackageStorageHelper::Goods));
    ASSERT_TRUE(box.getRedPoint(PackageIdConfig::kPackage37, PackageStorageHelper::Award));

    // The box's dispatch by package number, as the home screen's package icon opens it.
    Value request = Value::map({{"pid", PackageIdConfig::kPackage37}});
    if (k.gid) request.set("gid", *k.gid);
    EXPECT_TRUE(homeServices().showPackageAlertById(request, false)) << "the screen opens in every case";
    frames(2);
    EXPECT_NE(c->getAlertRootLayer()->getAlertLayerWithId(AlertId::kPackage37AlertLayer), nullptr);
    EXPECT_EQ(box.getRedPoint(PackageIdConfig::kPackage37, PackageStorageHelper::Goods), k.goodsAfter);
    EXPECT_EQ(box.getRedPoint(PackageIdConfig::kPackage37, PackageStorageHelper::Award), k.awardAfter);
    c->getAlertRootLayer()->popAllAlertLayer(false);
    frames(30);
  }
}

TEST_F(Package37RedPointTest, AnyOtherPackageSettlesItsGoodsPointOnOpening) {
  // A package without the super ATM's rule: a goods id in the request changes nothing.
  PackageStorageHelper& box = packageStorageHelper();
  box.getStorageRedPointData();
  box.updateStorageRedPointData(true, PackageIdConfig::kPackage39, PackageStorageHelper::Goods, false);
  box.updateStorageRedPointData(true, PackageIdConfig::kPackage39, PackageStorageHelper::Award, false);
  box.clearRedPointOnOpen(PackageIdConfig::kPackage39, Value::map({{"gid", 570}}));
  EXPECT_FALSE(box.getRedPoint(PackageIdConfig::kPackage39, PackageStorageHelper::Goods));
  EXPECT_TRUE(box.getRedPoint(PackageIdConfig::kPackage39, PackageStorageHelper::Award));
}

}  // namespace
}  // namespace mj::purchasetest::package37_red_point_test
