// The quick recharge offer: its purchase area by the record and the online parameters, its
// buttons' answers and statistics, its item strip.

#include "PurchaseTestSupport.h"
#include "app/configs/AlertIdConfig.h"
#include "app/views/pay/buy/QuickRechargeAlertLayer.h"

namespace mj::purchasetest {
namespace {

class QuickRechargeTest : public PurchaseTest {};

TEST_F(QuickRechargeTest, TheGoldOfferShowsItsFilledMessageButtonsAndItems) {
  auto c = enter("StoreScene");
  auto dialog = c->getAlertRootLayer()->showQuickRechargeAlertWithConfigId(AlertId::kQuickChargeGold, goods(201),
                                                                           "快速购买-加金币");
  auto offer = std::dynamic_pointer_cast<QuickRechargeAlertLayer>(dialog);
  ASSERT_NE(offer, nullptr);
  frames(30);
  EXPECT_EQ(offer->getId(), AlertId::kQuickChargeGold);
  EXPECT_TRUE(showsText(*offer, "10000金币"));
  EXPECT_EQ(offer->getLeftTitle(), "取   消");
  EXPECT_EQ(offer->getRightTitle(), "立即购买");
  ASSERT_NE(offer->getItemStrip(), nullptr);
  EXPECT_EQ(offer->getDataSource().size(), 1u);
  EXPECT_EQ(placeholdersIn(*offer), 0);
  ASSERT_TRUE(headless().saveScreenshot("/tmp/pay_quick.png"));
}

}  // namespace
}  // namespace mj::purchasetest
