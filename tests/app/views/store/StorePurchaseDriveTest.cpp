// A purchase in the shop of the real client (`mahjong --headless --drive`) by a full account at
// the loopback game service, the platform's pay screen answered by the desktop stand-in: the
// shop's offer ("确认购买") and the pay confirmation ("确认支付") each close once answered, so
// when the order's result comes the result dialog is the only one left over the shop, whether
// the payment succeeded or failed.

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

class ShopPayment : public ::testing::TestWithParam<ShopPaymentCase> {
 protected:
  void TearDown() override { unsetenv("MJ_DESKTOP_PAY"); }
};

TEST_P(ShopPayment, LeavesOnlyTheResultDialogOverTheShop) {
  const ShopPaymentCase& k = GetParam();
  fakes::LoopbackGameOptions options = pastTheTutorial();
  // The pay confirmation is asked for every purchase, so both confirming dialogs are met.
  options.onlineParams["smsIsNeedConfirm"] = "0";
  fakes::LoopbackGame service(mj::testing::shippedSchema(), options);
  ASSERT_TRUE(service.ok());
  const std::int64_t uid = service.makeAccount("阿店", "pw_shop_1", 5000);
  setenv("MJ_DESKTOP_PAY", k.answer, 1);
  DriverSession client({"--skip-launch", "--server", service.address()}, deviceOf(uid, "pw_shop_1"));
  ASSERT_TRUE(untilHome(client)) << client.stderrText();
  clearDialogs(client);
  ASSERT_TRUE(openDialogs(client).empty()) << describe(openDialogs(client));

  ASSERT_TRUE(tapNamed(client, "storeOnClicked"));
  ASSERT_TRUE(within(client, 5, [&] { return client.scene() == "StoreScene"; })) << client.scene();
  ASSERT_TRUE(within(client, 5, [&] { return client.findByName("goods_200").has_value(); })) << texts(client);
  // The cells take taps once the shop's entry has finished.
  ASSERT_TRUE(within(client, 5, [&] { return tapNamed(client, "goods_200") && untilShows(client, "确认购买", 1); }))
      << texts(client);
  settle(client, 0.5);
  ASSERT_TRUE(tapButton(client, "立即购买")) << texts(client);
  ASSERT_TRUE(untilShows(client, "实名认证", 5)) << texts(client);
  ASSERT_TRUE(tapButton(client, "取  消"));
  ASSERT_TRUE(untilShows(client, "是否确认", 5)) << texts(client);
  settle(client, 0.5);
  ASSERT_TRUE(tapButton(client, "确认支付")) << texts(client);

  ASSERT_TRUE(within(client, 15, [&] { return client.findByType(k.resultDialog).has_value(); })) << texts(client);
  settle(client, 1.0);
  EXPECT_TRUE(shows(client, k.resultTitle)) << texts(client);
  EXPECT_FALSE(shows(client, "确认购买")) << "the shop's offer is still open: " << describe(openDialogs(client));
  EXPECT_FALSE(shows(client, "是否确认")) << "the pay confirmation is still open: " << describe(openDialogs(client));
  const auto dialogs = openDialogs(client);
  ASSERT_FALSE(dialogs.empty());
  for (const auto& d : dialogs) {
    // A VIP level reached by the payment may show its effect over the result.
    EXPECT_TRUE(d.type == k.resultDialog || d.type == "VipUpLevelEffectLayer") << describe(dialogs);
  }
  EXPECT_EQ(client.scene(), "StoreScene");
  EXPECT_TRUE(client.screenshot(screenshotFolder(client.folder()) / (std::string("drive_store_payment_") + k.answer + ".png")));
  client.quit();
}

INSTANTIATE_TEST_SUITE_P(
    Desktop, ShopPayment,
    ::testing::Values(ShopPaymentCase{"Paid", "success", "PaySuccessAlertLayer", "支付成功"},
                      ShopPaymentCase{"Refused", "fail", "PayFailAlertLayer", "支付失败"}),
    [](const ::testing::TestParamInfo<ShopPaymentCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace mj::testing::service
