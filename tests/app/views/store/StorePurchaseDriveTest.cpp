// A purchase in the shop of the real client (`mahjong --headless --drive`) by a full account at
// the loopback game service, the platform's pay screen answered by the desktop stand-in: the
// shop's offer ("确认购买") and the pay confirmation ("确认支付") each close once answered, and
// an offer of the goods opened while the payment waits closes with the paid order, so when the
// order's result comes the result dialog is the only one left over the shop, whether the payment
// succeeded or failed.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "../../fakeserver/ServiceDrive.h"
#include "support/ScreenshotFolder.h"

namespace mj::testing::service {
namespace {

struct ShopPaymentCase {
  const char* name;
  const char* answer;  // MJ_DESKTOP_PAY
  const char* resultDialog;
  const char* resultTitle;
};

void PrintTo(const ShopPaymentCase& c, std::ostream* os) { *os << c.name; }

// The dialogs on the scene's alert stack, oldest first.
std::vector<DriveNode> openDialogs(DriverSession& client) {
  const DriveTree tree = client.tree();
  std::vector<DriveNode> dialogs;
  const auto stack = tree.byType("AlertRootLayer");
  if (!stack) return dialogs;
  for (const auto& n : tree.nodes()) {
    if (n.parent == stack->id) dialogs.push_back(n);
  }
  return dialogs;
}

std::string describe(const std::vector<DriveNode>& dialogs) {
  std::string all;
  for (const auto& d : dialogs) all += d.type + " ";
  return all;
}

// The loopback service with a full account of 5000 gold; the pay confirmation is asked for every
// purchase, so both confirming dialogs are met.
struct ShopService {
  explicit ShopService(fakes::LoopbackGameOptions options = withTheConfirmation())
      : service(mj::testing::shippedSchema(), options), uid(service.makeAccount("阿店", "pw_shop_1", 5000)) {}
  static fakes::LoopbackGameOptions withTheConfirmation() {
    fakes::LoopbackGameOptions options = pastTheTutorial();
    options.onlineParams["smsIsNeedConfirm"] = "0";
    return options;
  }
  DriverSession client() {
    return DriverSession({"--skip-launch", "--server", service.address()}, deviceOf(uid, "pw_shop_1"));
  }
  fakes::LoopbackGame service;
  std::int64_t uid = 0;
};

// From the home screen to the shop's gold tab, nothing open over it.
void openTheShop(DriverSession& client) {
  ASSERT_TRUE(untilHome(client)) << client.stderrText();
  clearDialogs(client);
  ASSERT_TRUE(openDialogs(client).empty()) << describe(openDialogs(client));
  ASSERT_TRUE(client.tapNamed("storeOnClicked"));
  ASSERT_TRUE(client.until([&] { return client.scene() == "StoreScene"; }, 5)) << client.scene();
  ASSERT_TRUE(client.until([&] { return client.findByName("goods_200").has_value(); }, 5)) << texts(client);
}

// Taps the 3000-gold goods and waits for the shop's offer of it; the cells take taps once the
// shop's entry has finished.
void offerTheGoods(DriverSession& client) {
  ASSERT_TRUE(client.until([&] { return client.tapNamed("goods_200") && client.untilShows("确认购买", 1); }, 5))
      << texts(client);
  client.wait(0.5);
}

// The offer accepted, the real-name form passed by, the payment confirmed.
void buyTheOfferedGoods(DriverSession& client) {
  ASSERT_TRUE(client.tapText("立即购买")) << texts(client);
  ASSERT_TRUE(client.untilShows("实名认证", 5)) << texts(client);
  ASSERT_TRUE(client.tapText("取  消"));
  ASSERT_TRUE(client.untilShows("是否确认", 5)) << texts(client);
  client.wait(0.5);
  ASSERT_TRUE(client.tapText("确认支付")) << texts(client);
}

// The result dialog is the only one over the shop: no offer, no confirmation.
void expectOnlyTheResult(DriverSession& client, const std::string& resultDialog, const std::string& resultTitle) {
  EXPECT_TRUE(client.shows(resultTitle)) << texts(client);
  EXPECT_FALSE(client.shows("确认购买")) << "the shop's offer is still open: " << describe(openDialogs(client));
  EXPECT_FALSE(client.shows("是否确认")) << "the pay confirmation is still open: " << describe(openDialogs(client));
  const auto dialogs = openDialogs(client);
  ASSERT_FALSE(dialogs.empty());
  for (const auto& d : dialogs) {
    // A VIP level reached by the payment may show its effect over the result.
    EXPECT_TRUE(d.type == resultDialog || d.type == "VipUpLevelEffectLayer") << describe(dialogs);
  }
  EXPECT_EQ(client.scene(), "StoreScene");
}

class ShopPaymentDrive : public ::testing::Test {
 protected:
  void TearDown() override { unsetenv("MJ_DESKTOP_PAY"); }
};

class ShopPayment : public ShopPaymentDrive, public ::testing::WithParamInterface<ShopPaymentCase> {};

TEST_P(ShopPayment, LeavesOnlyTheResultDialogOverTheShop) {
  const ShopPaymentCase& k = GetParam();
  ShopService shop;
  ASSERT_TRUE(shop.service.ok());
  setenv("MJ_DESKTOP_PAY", k.answer, 1);
  DriverSession client = shop.client();
  ASSERT_NO_FATAL_FAILURE(openTheShop(client));
  ASSERT_NO_FATAL_FAILURE(offerTheGoods(client));
  ASSERT_NO_FATAL_FAILURE(buyTheOfferedGoods(client));

  ASSERT_TRUE(client.until([&] { return client.findByType(k.resultDialog).has_value(); }, 15)) << texts(client);
  client.wait(1.0);
  expectOnlyTheResult(client, k.resultDialog, k.resultTitle);
  EXPECT_TRUE(
      client.screenshot(screenshotFolder(client.folder()) / (std::string("drive_store_payment_") + k.answer + ".png")));
  client.quit();
}

// While a payment waits for the pay server (its "正在支付..." gone after two seconds), the shop
// takes taps again: an offer of the same goods opened then is answered by the paid order, which
// closes it, instead of staying under "支付成功" as if the purchase had not been made.
TEST_F(ShopPaymentDrive, AnOfferOfTheGoodsOpenedWhileThePaymentWaitsClosesWithThePaidOrder) {
  ShopService shop;
  ASSERT_TRUE(shop.service.ok());
  setenv("MJ_DESKTOP_PAY", "success", 1);
  DriverSession client = shop.client();
  ASSERT_NO_FATAL_FAILURE(openTheShop(client));
  ASSERT_NO_FATAL_FAILURE(offerTheGoods(client));
  ASSERT_NO_FATAL_FAILURE(buyTheOfferedGoods(client));
  client.wait(2.5);
  ASSERT_FALSE(client.findByType("PaySuccessAlertLayer")) << "paid before the pay server was asked";
  ASSERT_NO_FATAL_FAILURE(offerTheGoods(client));
  ASSERT_TRUE(client.findByType("QuickRechargeAlertLayer")) << describe(openDialogs(client));

  ASSERT_TRUE(client.until([&] { return client.findByType("PaySuccessAlertLayer").has_value(); }, 15)) << texts(client);
  client.wait(1.0);
  expectOnlyTheResult(client, "PaySuccessAlertLayer", "支付成功");
  EXPECT_GT(shop.service.goldOf(shop.uid), 5000);
  EXPECT_TRUE(client.screenshot(screenshotFolder(client.folder()) / "drive_store_payment_pending_offer.png"));
  client.quit();
}

// The texts of the shop's VIP band, one a line.
std::string vipBand(DriverSession& client) {
  const DriveTree tree = client.tree();
  std::string all;
  const auto band = tree.byType("StoreVipInfoNode");
  if (!band) return all;
  for (const auto& n : tree.subtree(band->id)) {
    if (n.text && !n.text->empty()) all += *n.text + "\n";
  }
  return all;
}

// The 3-yuan goods brings its 30 noble points, the first noble level: the band under the shelf
// says so once the order is paid, without leaving the shop.
TEST_F(ShopPaymentDrive, TheVipBandFollowsThePurchase) {
  ShopService shop;
  ASSERT_TRUE(shop.service.ok());
  setenv("MJ_DESKTOP_PAY", "success", 1);
  DriverSession client = shop.client();
  ASSERT_NO_FATAL_FAILURE(openTheShop(client));
  const std::string before = vipBand(client);
  ASSERT_NE(before.find("0/30"), std::string::npos) << before;
  ASSERT_NO_FATAL_FAILURE(offerTheGoods(client));
  ASSERT_NO_FATAL_FAILURE(buyTheOfferedGoods(client));
  ASSERT_TRUE(client.until([&] { return client.findByType("PaySuccessAlertLayer").has_value(); }, 15)) << texts(client);
  EXPECT_EQ(shop.service.account(shop.uid)->vipPoint, 30);
  std::string after;
  EXPECT_TRUE(client.until(
      [&] {
        after = vipBand(client);
        return after.find("0/30") == std::string::npos && after.find("30/80") != std::string::npos;
      },
      5))
      << "before:\n"
      << before << "after:\n"
      << after;
  EXPECT_TRUE(client.screenshot(screenshotFolder(client.folder()) / "drive_store_vip_band_after_purchase.png"));
  client.quit();
}

INSTANTIATE_TEST_SUITE_P(Desktop, ShopPayment,
                         ::testing::Values(ShopPaymentCase{"Paid", "success", "PaySuccessAlertLayer", "支付成功"},
                                           ShopPaymentCase{"Refused", "fail", "PayFailAlertLayer", "支付失败"}),
                         [](const ::testing::TestParamInfo<ShopPaymentCase>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace mj::testing::service
