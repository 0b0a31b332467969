// The purchase from the home screen, driven in the real client (`mahjong --headless --drive`):
// the client logs in at a loopback login server and game server, the player taps a currency's
// "+" on the profile bar, goes through the offer, the real-name form and the confirmation, and
// the desktop bridge answers the payment as MJ_DESKTOP_PAY says; a loopback pay server knows
// the order, the game server may close it and delivers the items. The result dialogs' buttons
// are walked as a player walks them.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string_view>

#include "../fakeserver/ServiceDrive.h"
#include "app/configs/SettingKeyConfig.h"
#include "app/network/MessageSchemas.h"
#include "app/network/NetworkTestSupport.h"
#include "app/stores/StoreDriveSteps.h"
#include "app/utils/DelayScheduler.h"
#include "app/utils/GameState.h"
#include "app/utils/StoreSettings.h"
#include "app/utils/Stores.h"
#include "app/utils/TodayManager.h"
#include "app/utils/UmengConfig.h"
#include "app/utils/UserDataPath.h"
#include "app/utils/UserDefaultManager.h"
#include "app/utils/UtilsTestSupport.h"
#include "fakes/FakeGameServer.h"
#include "fakes/FakeHttpServer.h"
#include "support/DriverSession.h"
#include "support/PeerWait.h"
#include "support/PlayerStoreFile.h"

namespace mj {
namespace {

using testing::DriverSession;

constexpr std::int64_t kPurchaseUid = 5001;

class PurchaseDriveTest : public ::testing::Test {
 protected:
  void SetUp() override {
    schemas_ = nettest::shippedSchemas();
    ASSERT_TRUE(schemas_->schema()) << schemas_->error();
    login_ = std::make_unique<fakes::FakeHttpServer>(schemas_->schema());
    game_ = std::make_unique<fakes::FakeGameServer>(schemas_->schema());
    ASSERT_TRUE(game_->ok());
    pay_ = std::make_unique<fakes::FakeHttpServer>(schemas_->schema());
    fakes::answerLoginsAs(*login_, kPurchaseUid, game_->port());
    game_->respond("usr_auth_token", [](const Value&) -> std::optional<Value> { return Value::map({{"code", 200}}); });
    game_->respond("user_self_info", [this](const Value&) -> std::optional<Value> {
      return Value::map(
          {{"code", 200},
           {"user",
            Value::map({{"uid", kPurchaseUid}, {"nickname", "阿明"}, {"lv", 3}, {"gold", gold_}, {"vipLevel", 0}})},
           {"gameId", 0},
           {"roomId", 0}});
    });
  }
  void TearDown() override { unsetenv("MJ_DESKTOP_PAY"); }

  // Writes the player store the client reads at its start: every server on the loopback.
  DriverSession::Prepare loopbackStore() {
    const int loginPort = login_->port();
    const std::string payBase = pay_->url("");
    return [loginPort, payBase](const std::filesystem::path& writable) {
      testing::writePlayerStore(writable, [&] {
        testing::setLoopbackEndpoints(loginPort);
        setValue(kPayBaseUrl, payBase);
        setValue(kDefaultPayType, 2);  // Alipay, the last pay type this player used
        setValue("testPay", false);    // the debug build's test pay types stay out of the offer
      });
      setUserDataSavePath(writable.string() + "/");
      // The parameters of an earlier run: Alipay and WeChat are sold on every channel, and a
      // payment is confirmed before it starts (on every version).
      const Value everyChannel = Value::map({{"0", "2,4"}});
      const Value everyVersion = Value::map({{"0", "0"}});
      EXPECT_TRUE(
          createUserDataState(store::kOnlineConfigFileName)
              ->save(Value::map({{"time", 1},
                                 {"params", Value::map({{std::string(kConfigPayTypeList), everyChannel},
                                                        {std::string(kConfigPayTypeListSupport), everyChannel},
                                                        {std::string(kConfigSmsIsNeedConfirm), everyVersion}})}})));
      setUserDataSavePath("");
    };
  }

  // Home, the gold "+" of the profile bar: the gold offer.
  static void openTheGoldOffer(DriverSession& client) {
    ASSERT_TRUE(client.untilScene("HomeScene", 60)) << client.stderrText();
    ASSERT_TRUE(client.untilText("5000", 10)) << texts(client);
    client.wait(3);  // the loading curtain lifts and lets touches through
    ASSERT_NO_FATAL_FAILURE(testing::service::tapTheGoldBarsPlus(client));
    ASSERT_TRUE(client.untilText("快速充值", 5)) << texts(client);
  }
  // The real-name form (passed by), the confirmation that names Alipay, its pay button.
  static void confirmWithAlipay(DriverSession& client) {
    ASSERT_NO_FATAL_FAILURE(skipRealNameForm(client));
    ASSERT_TRUE(client.untilShows("是否确认", 5)) << texts(client);
    EXPECT_TRUE(client.shows("您将使用支付宝支付6元购买")) << texts(client);
    ASSERT_TRUE(client.tapText("确认支付")) << texts(client);
  }
  // The offer's buy button, then the payment confirmed.
  static void buyFromTheGoldPlus(DriverSession& client) {
    ASSERT_NO_FATAL_FAILURE(openTheGoldOffer(client));
    ASSERT_TRUE(client.tapText("立即购买")) << texts(client);
    ASSERT_NO_FATAL_FAILURE(confirmWithAlipay(client));
    client.wait(1);
  }
  // Every dialog the purchase asked for was registered.
  static void expectEveryDialogRegistered(DriverSession& client) {
    const auto lines = client.log();
    EXPECT_FALSE(lines.empty()) << "the client's log";
    for (const std::string& line : lines) {
      EXPECT_EQ(line.find("no dialog registered"), std::string::npos) << line;
      EXPECT_EQ(line.find("no view registered"), std::string::npos) << line;
    }
  }
  // A player without a registered name is asked for it before every payment; "取  消" goes on
  // without it.
  static void skipRealNameForm(DriverSession& client) {
    ASSERT_TRUE(client.untilShows("实名认证", 5)) << texts(client);
    ASSERT_TRUE(client.tapText("取  消")) << texts(client);
  }
  static std::string texts(DriverSession& client) { return testing::shownTexts(client.tree()); }
  // Whether the profile bar's counter of that class reads `count`.
  static bool counterShows(DriverSession& client, std::string_view counter, std::string_view count) {
    return testing::counterText(client, counter) == count;
  }
  static std::string queryValue(const std::string& target, const std::string& key) {
    const std::size_t at = target.find(key + "=");
    if (at == std::string::npos) return {};
    const std::size_t from = at + key.size() + 1;
    return target.substr(from, target.find('&', from) - from);
  }

  std::shared_ptr<MessageSchemas> schemas_;
  std::unique_ptr<fakes::FakeHttpServer> login_;
  std::unique_ptr<fakes::FakeGameServer> game_;
  std::unique_ptr<fakes::FakeHttpServer> pay_;
  std::int64_t gold_ = 5000;
};

TEST_F(PurchaseDriveTest, TheGoldPlusBuysGoldAndTheProfileBarShowsIt) {
  setenv("MJ_DESKTOP_PAY", "success", 1);
  DriverSession client({"--skip-launch"}, loopbackStore());
  ASSERT_NO_FATAL_FAILURE(buyFromTheGoldPlus(client));
  // Submitted: the pay server is asked 5 s later; the first answer is not readable.
  pay_->setRawAnswer("busy");
  ASSERT_TRUE(client.until([&] { return !pay_->seen().empty(); }, 6, 0.1)) << client.stderrText();
  const auto seen = pay_->seen();
  ASSERT_EQ(seen.size(), 1u) << client.stderrText();
  const std::string orderId = queryValue(seen[0].target, "orderId");
  ASSERT_FALSE(orderId.empty()) << seen[0].target;
  EXPECT_EQ(queryValue(seen[0].target, "uid"), std::to_string(kPurchaseUid));
  // The next query finds the order paid; the game server then delivers the gold.
  pay_->setRawAnswer(
      Value::map({{"code", 200}, {"order", Value::map({{"orderId", orderId}, {"status", 1}})}}).toJson());
  ASSERT_TRUE(client.until([&] { return client.shows("支付成功"); }, 12, 0.1)) << texts(client);
  EXPECT_EQ(pay_->seen().size(), 2u);  // the paid answer ends the polling
  EXPECT_TRUE(client.shows("您已成功支付6.00元")) << texts(client);
  gold_ = 105000;
  game_->push("on_user_items",
              Value::map({{"uid", kPurchaseUid},
                          {"items", Value::list({Value::map({{"id", 101}, {"count", gold_}, {"add", 100000}})})}}));
  EXPECT_TRUE(client.until([&] { return testing::service::profileBarShows(client, 105000); }, 2, 0.1)) << texts(client);
  // Every picture of the success dialog is in the art.
  const auto shown = client.tree();
  const auto dialog = shown.byType("PaySuccessAlertLayer");
  ASSERT_TRUE(dialog);
  for (const auto& n : shown.subtree(dialog->id)) EXPECT_FALSE(n.missing) << n.type << " " << n.image.value_or("");
  client.shot("drive_paid.png");
  // "确   定" closes it on the home screen.
  ASSERT_TRUE(client.tapText("确   定")) << texts(client);
  EXPECT_TRUE(client.until([&] { return !client.tree().byType("PaySuccessAlertLayer"); }, 2));
  EXPECT_TRUE(testing::service::profileBarShows(client, 105000));
  expectEveryDialogRegistered(client);
}

// The game server may close the order before the first query: the success dialog shows and the
// pay server is never asked.
TEST_F(PurchaseDriveTest, AnOrderClosedByTheGameServerIsNotPolled) {
  setenv("MJ_DESKTOP_PAY", "success", 1);
  DriverSession client({"--skip-launch"}, loopbackStore());
  ASSERT_NO_FATAL_FAILURE(buyFromTheGoldPlus(client));
  // The desktop names the order it paid in the log.
  std::string orderId;
  const std::string marker = "for order ";
  for (const std::string& line : client.log()) {
    if (const auto at = line.find(marker); at != std::string::npos) orderId = line.substr(at + marker.size());
  }
  ASSERT_FALSE(orderId.empty());
  game_->push("on_shop_order",
              Value::map({{"order", Value::map({{"orderId", orderId}, {"status", 1}, {"payname", "alipay"}})}}));
  ASSERT_TRUE(client.until([&] { return client.shows("支付成功"); }, 3, 0.1)) << texts(client);
  EXPECT_FALSE(client.until([&] { return !pay_->seen().empty(); }, 30, 1.0)) << "nothing left to poll";
}

TEST_F(PurchaseDriveTest, ACancelledOrRefusedPaymentEndsOnTheFailureDialogAndKeepsTheGold) {
  struct Case {
    const char* answer;
    const char* reason;
  };
  for (const Case& k : {Case{"cancel", "用户取消支付"}, Case{"fail", "支付失败"}}) {
    SCOPED_TRACE(k.answer);
    setenv("MJ_DESKTOP_PAY", k.answer, 1);
    DriverSession client({"--skip-launch"}, loopbackStore());
    ASSERT_NO_FATAL_FAILURE(buyFromTheGoldPlus(client));
    ASSERT_TRUE(client.untilText("换种方式", 5)) << texts(client);
    EXPECT_TRUE(client.shows("购买失败，原因：" + std::string(k.reason))) << texts(client);
    // Nothing is polled and nothing arrives.
    EXPECT_FALSE(client.until([&] { return !pay_->seen().empty(); }, 30, 1.0));
    EXPECT_TRUE(testing::service::profileBarShows(client, 5000)) << texts(client);
    EXPECT_FALSE(client.shows("支付成功"));
    client.shot(std::string("drive_") + k.answer + ".png");
  }
}

// The failure dialog's ways on, as a player walks them after a cancelled payment: "重新购买"
// buys again the same way (the confirmation again; the button says so, no acknowledging
// "确   定" starts a purchase), "换种方式" opens the pay-type dialog whose tile leads to the
// confirmation of that pay type, and the close buttons of the failure dialog and of the
// pay-type dialog leave the home screen as it was. The back key leaves the failure dialog open:
// it is left only through its buttons. Every payment is cancelled again, so nothing is ever paid.
TEST_F(PurchaseDriveTest, TheFailureDialogBuysAgainOrAnotherWayOrCloses) {
  setenv("MJ_DESKTOP_PAY", "cancel", 1);
  DriverSession client({"--skip-launch"}, loopbackStore());
  ASSERT_NO_FATAL_FAILURE(buyFromTheGoldPlus(client));
  ASSERT_TRUE(client.untilShows("换种方式", 5)) << texts(client);
  EXPECT_FALSE(client.shows("确   定")) << texts(client);

  ASSERT_TRUE(client.key("back"));
  client.wait(1.0);
  EXPECT_TRUE(client.tree().byType("PayFailAlertLayer")) << "the back key does not close it";
  EXPECT_FALSE(client.shows("是否确认") || client.shows("实名认证")) << "nor buy again";
  EXPECT_TRUE(pay_->seen().empty());

  ASSERT_TRUE(client.tapText("重新购买")) << texts(client);
  ASSERT_NO_FATAL_FAILURE(confirmWithAlipay(client));
  ASSERT_TRUE(client.untilShows("换种方式", 5)) << texts(client);

  ASSERT_TRUE(client.tapText("换种方式")) << texts(client);
  ASSERT_TRUE(client.untilShows("请选择支付方式", 5)) << texts(client);
  EXPECT_FALSE(client.tree().byType("PayFailAlertLayer")) << "the failure dialog gives way";
  client.shot("drive_picker.png");
  ASSERT_TRUE(client.tapText("支付宝")) << texts(client);
  ASSERT_NO_FATAL_FAILURE(confirmWithAlipay(client));
  ASSERT_TRUE(client.untilShows("换种方式", 5)) << texts(client);

  ASSERT_TRUE(client.tapCloseOf("PayFailAlertLayer")) << "PayFailAlertLayer"
                                                      << ": " << texts(client);
  EXPECT_TRUE(client.until([&] { return !client.tree().byType("PayFailAlertLayer"); }, 2)) << texts(client);
  EXPECT_FALSE(client.shows("是否确认"));
  EXPECT_TRUE(testing::service::profileBarShows(client, 5000));
  EXPECT_TRUE(pay_->seen().empty());

  // Once more, and this time the pay-type dialog's close button ends the purchase.
  ASSERT_NO_FATAL_FAILURE(testing::service::tapTheGoldBarsPlus(client));
  ASSERT_TRUE(client.untilText("快速充值", 5)) << texts(client);
  ASSERT_TRUE(client.tapText("立即购买")) << texts(client);
  ASSERT_NO_FATAL_FAILURE(confirmWithAlipay(client));
  ASSERT_TRUE(client.untilShows("换种方式", 5)) << texts(client);
  ASSERT_TRUE(client.tapText("换种方式")) << texts(client);
  ASSERT_TRUE(client.untilShows("请选择支付方式", 5)) << texts(client);
  ASSERT_TRUE(client.tapCloseOf("PayTypePickerLayer")) << "PayTypePickerLayer"
                                                       << ": " << texts(client);
  EXPECT_TRUE(client.until([&] { return !client.shows("请选择支付方式"); }, 2)) << texts(client);
  EXPECT_FALSE(client.shows("换种方式"));
  EXPECT_FALSE(client.shows("是否确认"));
  EXPECT_TRUE(testing::service::profileBarShows(client, 5000));
  EXPECT_TRUE(pay_->seen().empty());
  expectEveryDialogRegistered(client);
}

// Each purchase dialog's close button on the way to a payment ends the purchase there: the
// dialog goes, no payment starts (the desktop would answer "success"), the gold stays.
TEST_F(PurchaseDriveTest, ClosingAPurchaseDialogOnTheWayStartsNoPayment) {
  struct Case {
    const char* dialog;  // the dialog whose close button is tapped
    const char* shows;   // a text it shows
  };
  const Case cases[] = {
      {"QuickRechargeAlertLayer", "快速充值"},
      {"NormalAlertLayer", "是否确认"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.dialog);
    setenv("MJ_DESKTOP_PAY", "success", 1);
    DriverSession client({"--skip-launch"}, loopbackStore());
    ASSERT_NO_FATAL_FAILURE(openTheGoldOffer(client));
    if (std::string_view(k.dialog) != "QuickRechargeAlertLayer") {
      ASSERT_TRUE(client.tapText("立即购买")) << texts(client);
      ASSERT_NO_FATAL_FAILURE(skipRealNameForm(client));
    }
    ASSERT_TRUE(client.untilShows(k.shows, 5)) << texts(client);
    ASSERT_TRUE(client.tapCloseOf(k.dialog)) << k.dialog << ": " << texts(client);
    EXPECT_TRUE(client.until([&] { return !client.shows(k.shows); }, 2)) << texts(client);
    EXPECT_FALSE(client.until([&] { return !pay_->seen().empty(); }, 12, 1.0));
    EXPECT_FALSE(client.shows("支付成功"));
    EXPECT_FALSE(client.shows("支付失败"));
    EXPECT_TRUE(testing::service::profileBarShows(client, 5000));
  }
}

// Each currency's "+" offers the goods that sell it; the offer's "取   消" closes it. Then the
// diamonds are bought, and the diamonds the game server delivers show on the profile bar.
TEST_F(PurchaseDriveTest, EachCurrencysPlusOffersItsGoodsAndDiamondsAreBoughtToo) {
  setenv("MJ_DESKTOP_PAY", "success", 1);
  DriverSession client({"--skip-launch"}, loopbackStore());
  ASSERT_NO_FATAL_FAILURE(openTheGoldOffer(client));
  ASSERT_TRUE(client.tapText("取   消")) << texts(client);
  struct Case {
    const char* counter;
    const char* offer;
  };
  for (const Case& k : {Case{"GoldButtonNode", "只需花6.00元即可购买财神降临"},
                        Case{"DiamondButtonNode", "只需花6.00元即可购买60钻石"}}) {
    SCOPED_TRACE(k.counter);
    ASSERT_TRUE(client.until([&] { return !client.tree().byType("QuickRechargeAlertLayer"); }, 2)) << texts(client);
    ASSERT_TRUE(testing::tapPlusOf(client, k.counter)) << k.counter << ": " << texts(client);
    ASSERT_TRUE(client.untilShows(k.offer, 5)) << texts(client);
    ASSERT_TRUE(client.tapText("取   消")) << texts(client);
  }
  ASSERT_TRUE(client.until([&] { return !client.tree().byType("QuickRechargeAlertLayer"); }, 2)) << texts(client);
  EXPECT_TRUE(pay_->seen().empty());

  ASSERT_TRUE(testing::tapPlusOf(client, "DiamondButtonNode")) << "DiamondButtonNode"
                                                               << ": " << texts(client);
  ASSERT_TRUE(client.untilShows("60钻石", 5)) << texts(client);
  ASSERT_TRUE(client.tapText("立即购买")) << texts(client);
  ASSERT_NO_FATAL_FAILURE(skipRealNameForm(client));
  ASSERT_TRUE(client.untilShows("是否确认", 5)) << texts(client);
  EXPECT_TRUE(client.shows("您将使用支付宝支付6元购买60钻石")) << texts(client);
  ASSERT_TRUE(client.tapText("确认支付")) << texts(client);
  pay_->setRawAnswer("busy");
  ASSERT_TRUE(client.until([&] { return !pay_->seen().empty(); }, 6, 0.1)) << client.stderrText();
  const std::string orderId = queryValue(pay_->seen()[0].target, "orderId");
  pay_->setRawAnswer(
      Value::map({{"code", 200}, {"order", Value::map({{"orderId", orderId}, {"status", 1}})}}).toJson());
  ASSERT_TRUE(client.until([&] { return client.shows("支付成功"); }, 12, 0.1)) << texts(client);
  game_->push("on_user_items",
              Value::map({{"uid", kPurchaseUid},
                          {"items", Value::list({Value::map({{"id", 201}, {"count", 60}, {"add", 60}})})}}));
  EXPECT_TRUE(client.until([&] { return counterShows(client, "DiamondButtonNode", "60"); }, 2, 0.1)) << texts(client);
  EXPECT_TRUE(counterShows(client, "GoldButtonNode", "5000"));
}

}  // namespace
}  // namespace mj
