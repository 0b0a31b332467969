// The recharge package records, the current recharge package and the bean packages.
#include "app/models/package/PackageTestSupport.h"
#include "app/models/pay/PayManager.h"
#include "app/utils/Stores.h"

namespace mj {
namespace {

using packagetest::PackageTest;

// Checks the package records built from the configuration, the pay limits and the player's
// purchases. A test that changes a limit drops the managers first, so that the next manager() call
// builds the records again.
class PackageRecordsTest : public PackageTest {};

TEST_F(PackageRecordsTest, RecordsOutsideThePayLimitsAreLeftOut) {
  const auto& all = manager().getPackageDataArr();
  ASSERT_EQ(all.size(), 1u);
  EXPECT_EQ(all[0]->getId(), 404);
  // -1 stands for no purchase limit.
  EXPECT_EQ(all[0]->getTimes(), -1);
  EXPECT_DOUBLE_EQ(all[0]->getRmb(), 12);
  EXPECT_EQ(all[0]->getPackageGiftDesc(), "礼包包含以下物品：");
  EXPECT_EQ(all[0]->toTable()["name"].asString(), "充值礼包");
  // Both managers go: the pay manager so that it reads the new limit, the package manager so that
  // it filters its records again.
  gMgr().clearManager(ManagerPath::kPackageManager);
  gMgr().clearManager(ManagerPath::kPayManager);
  params[std::string(kConfigPayMaxRmb)] = "6";
  EXPECT_TRUE(manager().getPackageDataArr().empty()) << "12 yuan above a limit of 6";
}

// The lowest pay price chooses the table: goods 444 without one, 445 once it is 1. No id gives no
// record.
TEST_F(PackageRecordsTest, SpecialRecordsFollowTheLowestPayPrice) {
  EXPECT_EQ(manager().getSpecialPackageDataWithId(404)->getSpecialGoodsId(), 444) << "no lowest price: the first table";
  EXPECT_FALSE(manager().getSpecialPackageDataWithId(std::nullopt));
  gMgr().clearManager(ManagerPath::kPackageManager);
  gMgr().clearManager(ManagerPath::kPayManager);
  params[std::string(kConfigPayMinRmb)] = "1";
  EXPECT_EQ(manager().getSpecialPackageDataWithId(404)->getSpecialGoodsId(), 445);
  EXPECT_EQ(manager().getSpecialPackageDataWithId(404)->toTable(), Value::list({Value::map({{"id", 404}})}));
}

TEST_F(PackageRecordsTest, TheCurrentRechargePackageNeedsAPayment) {
  EXPECT_FALSE(manager().getCurrentPackageData()) << "never paid";
  conditions().setPackageConditions(Value::map({{"totalPay", 600}}));
  const auto current = manager().getCurrentPackageData();
  ASSERT_TRUE(current);
  EXPECT_EQ(current->getId(), 404) << "no purchase limit: always current";
  // With a limit of 1 the record stays current as long as this package itself has not been bought;
  // the total paid does not use up the limit.
  current->setTimes(1);
  EXPECT_TRUE(manager().getCurrentPackageData()) << "not paid yet";
}

TEST_F(PackageRecordsTest, BeanPackagesWithTheirDailyCounts) {
  const auto& beans = manager().getBeanPackageDataArr();
  ASSERT_EQ(beans.size(), 3u);
  EXPECT_EQ(beans[0]->getGid(), 411);
  EXPECT_EQ(beans[0]->getInfo(),
            "每天限购<div fontcolor=#d40000> %d </div>次，今天剩余<div fontcolor=#d40000> %d </div>次");
  EXPECT_EQ(beans[0]->getBean(), 20000);
  EXPECT_EQ(beans[0]->getGiftBean(), 10000);
  EXPECT_DOUBLE_EQ(beans[0]->getPrice(), 2);
  EXPECT_EQ(beans[2]->getInfo(), "") << "pay-type text only, and the desktop has no SMS pay";
  // One of the two has a daily limit and the other has none, so only the first refreshes its
  // record.
  payOrder(411);
  payOrder(413);
  EXPECT_EQ(manager().getBeanPackageDataArr()[0]->getBuyCount(), 1);
  EXPECT_EQ(manager().getBeanPackageDataArr()[2]->getBuyCount(), 0) << "no daily limit: not refreshed";
  // The purchase is stored for today all the same; only the record does not show it.
  EXPECT_EQ(getTodayValue(PackageManager::beanBuyCountKey(uid, 413)).asInt(), 1);
  // The counts are kept as values of the current day, so moving the clock by one day is enough to
  // bring them back to 0.
  passSeconds(RZTime::kSecondsPerDay);
  EXPECT_EQ(manager().getBeanPackageDataArr()[0]->getBuyCount(), 0) << "a new day";
}

}  // namespace
}  // namespace mj
