// The flash-sale form of the recharge-package tab over the shipped package 404: the choice of the
// flash-sale button's pay type, the lone centred button of a package not paid by SMS, paying the
// flash-sale goods with the chosen type, the order updates that follow the current package, and
// the content scaled to the tab's width.

#include <gtest/gtest.h>

#include "../pay/PurchaseTestSupport.h"
#include "app/models/package/PackageManager.h"
#include "app/models/pay/PayManager.h"
#include "app/uikit/RZButton.h"
#include "app/utils/MsgBus.h"
#include "app/views/activity/ActivitySpecialPackageLayer.h"

namespace mj::purchasetest {
namespace {

// Checks how the flash-sale tab turns a package record into a pay type, its buttons and a payment.
// The record names two goods: 404 is the package whose contents are shown, and 406 is what the
// flash-sale button pays for. The fixture enters the store scene, and place() builds a tab from a
// record and runs two frames before a test looks at it. Payments are read from the calls the
// bridge recorded, while the choice of the pay type is tested as a static function without a tab.
Value flashRecord(const std::string& left) {
  return Value::map({{"id", 404},
                     {"specialGoodsId", 406},
                     {"descImage", ""},
                     {"leftButton", left},
                     {"rightButton", "秒杀6元"},
                     {"name", "秒杀礼包"}});
}

class FlashSaleTest : public PurchaseTest {
 protected:
  void SetUp() override {
    PurchaseTest::SetUp();
    params[std::string(kConfigSmsIsNeedConfirm)] = false;
    c = enter("StoreScene");
    ASSERT_NE(c, nullptr);
  }
  std::shared_ptr<ActivitySpecialPackageLayer> place(const Value& record) {
    auto tab = ActivitySpecialPackageLayer::create(activityPanelArgs({690, 460}, record));
    c->getSceneRootLayer()->addChild(tab, 500);
    frames(2);
    return tab;
  }
  std::shared_ptr<ControllerBase> c;
};

TEST_F(FlashSaleTest, TheFlashSalePaysWithTheRecommendedTypeOrTheFirstUsableOtherOne) {
  struct Case {
    std::optional<std::int64_t> recommended;
    std::vector<std::int64_t> others;
    std::vector<std::int64_t> usable;
    std::optional<std::int64_t> chosen;
    bool fullPrice;
  };
  // A recommended 2 is kept, and no recommendation gives no type even though 2 is usable. A
  // recommended 1 moves to the first usable type in the order of `others`: from {2, 4} that is 4
  // if only 4 is usable and 2 if both are. Its fullPrice stays true even when nothing is usable.
  for (const Case& k :
       {Case{2, {4, 2}, {4, 2}, 2, false}, Case{std::nullopt, {2}, {2}, std::nullopt, false},
        Case{1, {2, 4}, {4}, 4, true}, Case{1, {2, 4}, {2, 4}, 2, true}, Case{1, {2}, {}, std::nullopt, true}}) {
    const auto choice = ActivitySpecialPackageLayer::choosePayType(k.recommended, k.others, [&](std::int64_t t) {
      return std::find(k.usable.begin(), k.usable.end(), t) != k.usable.end();
    });
    EXPECT_EQ(choice.payType, k.chosen) << k.recommended.value_or(0);
    EXPECT_EQ(choice.fullPrice, k.fullPrice) << k.recommended.value_or(0);
  }
}

TEST_F(FlashSaleTest, APackageNotPaidBySmsShowsOnlyTheCentredFlashButtonAndPaysTheFlashGoods) {
  auto tab = place(flashRecord("原价12元"));
  ASSERT_NE(tab->getPackage(), nullptr);
  ASSERT_NE(tab->getFlashGoods(), nullptr);
  const auto recommended = gMgr().getPayManager().getGoodsRecommendPayType(*tab->getPackage());
  // A precondition on the shipped package: the layout checked below belongs to a pay type other
  // than SMS.
  ASSERT_TRUE(recommended && *recommended != ActivitySpecialPackageLayer::kSmsPayType);
  EXPECT_EQ(tab->getPayType(), recommended);
  // The record does carry a left caption, so it is the pay type that keeps this button away.
  EXPECT_EQ(tab->getFullPriceButton(), nullptr);
  ASSERT_NE(tab->getFlashButton(), nullptr);
  EXPECT_FLOAT_EQ(tab->getFlashButton()->getPositionX(), ActivitySpecialPackageLayer::kLayoutWidth / 2.0f);
  // The content is laid out for a width of 821.5 and shrunk to the tab's 690, about 0.84. The
  // button's position above is therefore in layout units.
  EXPECT_FLOAT_EQ(tab->getContent()->getScale(), 690.0f / 821.5f);
  EXPECT_EQ(tab->getGiftCells().size(), tab->getPackage()->getGiftItemDataArr().size());

  tab->showLayer();
  const std::string shown = stLabels(kLEPackageShowed).back();
  EXPECT_EQ(shown.substr(shown.size() - 7), ";-1;406") << shown;
  tapNode(*tab->getFlashButton());
  ASSERT_EQ(bridge->payCalls.size(), 1u);
  EXPECT_EQ(bridge->payCalls[0].goodsId, 406);
  EXPECT_EQ(bridge->payCalls[0].payType, *recommended);
  // The order is looked up by the bridge's answer, and its reason is the record's name.
  EXPECT_EQ(gMgr().getPayManager().getProperOrderData(bridge->payAnswer)->getReason(), "秒杀礼包");
  EXPECT_NE(stLabels(kLEPackageMenuClicked).back().find("-1;406;秒杀礼包"), std::string::npos)
      << stLabels(kLEPackageMenuClicked).back();

  // The buttons follow the current package on every order update.
  const auto current = gMgr().getPackageManager().getCurrentPackageData();
  sendMsg("kDidUpdateOrderResult", Value::map());
  // Written against the manager's current package, so the check holds whether or not that is 404.
  // It also covers having no current package, which must disable the button.
  EXPECT_EQ(tab->getFlashButton()->getEnabled(), current && current->getId() == 404);
}

TEST_F(FlashSaleTest, WithoutARecordOrItsPackageNothingIsBuilt) {
  // The second record has valid flash-sale goods but an id without a package, and that alone must
  // stop the build.
  for (const Value& record : {Value(), Value::map({{"id", 999999}, {"specialGoodsId", 406}})}) {
    auto tab = place(record);
    EXPECT_EQ(tab->getFlashButton(), nullptr);
    EXPECT_EQ(tab->getFullPriceButton(), nullptr);
    EXPECT_EQ(tab->getContent(), nullptr);
  }
}

}  // namespace
}  // namespace mj::purchasetest
