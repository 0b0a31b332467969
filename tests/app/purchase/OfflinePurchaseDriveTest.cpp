// Buying beans offline, driven in the real client with no server anywhere, the desktop standing in
// for the phone's payment as MJ_DESKTOP_PAY says: a player without beans opens the offline halls'
// bean packages and buys one. The stand-in answers as it does online: a paid bean package brings
// its beans at once (bean goods need no server), a cancelled or refused payment is told with the
// channel's reason and offers to buy again; never "不可支付" for want of a pay type.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "../fakeserver/ServiceDrive.h"
#include "../road/RoadSteps.h"
#include "support/DriverSession.h"
#include "support/PeerWait.h"
#include "support/PlayerStoreFile.h"

namespace mj::offline_purchase_drive_test {
namespace {

using testing::DriverSession;
using testing::DriveTree;
using namespace testing::service;

struct OfflineCase {
  const char* answer;  // MJ_DESKTOP_PAY
  bool paid;
  const char* told;  // what the result dialog says
};

void PrintTo(const OfflineCase& c, std::ostream* os) { *os << c.answer; }

// The beans the offline halls' profile bar shows.
std::string beansShown(DriverSession& client) {
  const DriveTree tree = client.tree();
  const auto bar = tree.byType("BeanButtonNode");
  if (!bar) return {};
  for (const auto& n : tree.subtree(bar->id)) {
    if (n.type == "Label" && n.text) return *n.text;
  }
  return {};
}

class OfflinePurchaseDrive : public ::testing::TestWithParam<OfflineCase> {
 protected:
  void TearDown() override { unsetenv("MJ_DESKTOP_PAY"); }
};

TEST_P(OfflinePurchaseDrive, ABrokePlayerBuysBeansAndTheStandInAnswersAsOnline) {
  const OfflineCase& k = GetParam();
  setenv("MJ_DESKTOP_PAY", k.answer, 1);
  DriverSession client({"--skip-launch"},
                       [](const std::filesystem::path& writable) { testing::writeOfflinePlayer(writable, 0); });
  ASSERT_TRUE(client.untilScene("HomeScene", 30)) << client.stderrText();
  testing::clearHomeDialogs(client);
  const auto offline = testing::byImage(client.tree(), "public_topbar_djc.png");
  ASSERT_TRUE(offline) << testing::touchables(client.tree());
  client.tap(*offline);
  ASSERT_TRUE(client.untilScene("RoomScene", 5)) << client.stderrText();
  client.until([] { return false; }, 1.0, 0.1);
  ASSERT_EQ(beansShown(client), "0");

  // The bean packages' gift button.
  std::optional<testing::DriveNode> gift;
  ASSERT_TRUE(client.until(
      [&] {
        const DriveTree tree = client.tree();
        const auto icon = tree.byType("BeanPackageNode");
        if (!icon) return false;
        for (const auto& n : tree.subtree(icon->id)) {
          if (n.type == "RZButton") gift = n;
        }
        return gift.has_value();
      },
      3, 0.1))
      << testing::touchables(client.tree());
  client.tap(*gift);
  ASSERT_TRUE(client.until([&] { return client.findByType("BeanPackageAlertLayer").has_value(); }, 3, 0.1))
      << texts(client);
  client.until([] { return false; }, 0.5, 0.1);
  // The newest row's button: 12 yuan for 120000 beans and 120000 more.
  ASSERT_TRUE(client.tapText("购   买")) << texts(client);
  const bool answered = payUntil(client, [&] {
    return client.findByType("PaySuccessAlertLayer").has_value() || client.findByType("PayFailAlertLayer").has_value();
  });
  ASSERT_TRUE(answered) << texts(client);
  EXPECT_FALSE(client.shows("不可支付")) << texts(client);
  EXPECT_FALSE(client.shows("当前无可用的支付方式")) << texts(client);
  EXPECT_TRUE(client.shows(k.told)) << texts(client);
  EXPECT_FALSE(keepShot(client, std::string("offline_purchase_") + k.answer + ".png").empty());
  if (k.paid) {
    EXPECT_TRUE(client.findByType("PaySuccessAlertLayer"));
    EXPECT_TRUE(client.until([&] { return beansShown(client) == "240000"; }, 3, 0.1)) << beansShown(client);
  } else {
    EXPECT_TRUE(client.findByType("PayFailAlertLayer"));
    // The way on is open: buy again, or another pay type.
    EXPECT_TRUE(client.shows("重新购买")) << texts(client);
    EXPECT_EQ(beansShown(client), "0");
  }
  client.quit();
}

INSTANTIATE_TEST_SUITE_P(Answers, OfflinePurchaseDrive,
                         ::testing::Values(OfflineCase{"success", true, "您已成功支付12.00元"},
                                           OfflineCase{"cancel", false, "用户取消支付"},
                                           OfflineCase{"fail", false, "原因：支付失败"}),
                         [](const ::testing::TestParamInfo<OfflineCase>& info) {
                           return std::string(info.param.answer);
                         });

}  // namespace
}  // namespace mj::offline_purchase_drive_test
