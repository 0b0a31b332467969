// The purchase from the home screen, driven in the real client (`mahjong --headless --drive`):
// the client logs in at a loopback login server and game server, the player taps a currency's
// "+" on the profile bar, goes through the offer, the real-name form and the confirmation, and
// the desktop bridge answers the payment as MJ_DESKTOP_PAY says; a loopback pay server knows
// the order, the game server may close it and delivers the items. The result dialogs' buttons
// are walked as a player walks them.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string_view>
#include <thread>

#include "app/configs/SettingKeyConfig.h"
#include "app/network/MessageSchemas.h"
#include "app/network/NetworkTestSupport.h"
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
    ASSERT_NO_FATAL_FAILURE(tapGoldPlus(client));
    ASSERT_TRUE(client.untilText("快速充值", 5)) << texts(client);
  }
  // The real-name form (passed by), the confirmation that names Alipay, its pay button.
  static void confirmWithAlipay(DriverSession& client) {
    ASSERT_NO_FATAL_FAILURE(skipRealNameForm(client));
    ASSERT_TRUE(untilShows(client, "是否确认", 5)) << texts(client);
    EXPECT_TRUE(shows(client, "您将使用支付宝支付6元购买")) << texts(client);
    ASSERT_NO_FATAL_FAILURE(tapButton(client, "确认支付"));
  }
  // The offer's buy button, then the payment confirmed.
  static void buyFromTheGoldPlus(DriverSession& client) {
    ASSERT_NO_FATAL_FAILURE(openTheGoldOffer(client));
    ASSERT_NO_FATAL_FAILURE(tapButton(client, "立即购买"));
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
  // The "+" of the profile bar's gold.
  static void tapGoldPlus(DriverSession& client) { tapPlusOf(client, "GoldButtonNode"); }
  // The "+" of one of the profile bar's counters.
  static void tapPlusOf(DriverSession& client, const std::string& counter) {
    const auto tree = client.tree();
    const auto bar = tree.byType(counter);
    ASSERT_TRUE(bar) << counter;
    std::optional<testing::DriveNode> plus;
    for (const auto& n : tree.subtree(bar->id)) {
      if (n.type == "RZButton") plus = n;
    }
    ASSERT_TRUE(plus);
    ASSERT_TRUE(client.tap(*plus));
  }
  // The close button (the frame's cross) of the topmost dialog of that class.
  static void tapCloseOf(DriverSession& client, const std::string& dialogType) {
    const auto tree = client.tree();
    const auto all = tree.allOfType(dialogType);
    ASSERT_FALSE(all.empty()) << dialogType << ": " << texts(client);
    std::optional<testing::DriveNode> close;
    for (const auto& n : tree.subtree(all.back().id)) {
      if (n.image && n.image->find("btn_close") != std::string::npos) close = tree.ancestorOfType(n, "RZButton");
    }
    ASSERT_TRUE(close) << dialogType << " has no close button";
    ASSERT_TRUE(client.tap(*close));
  }
  // A player without a registered name is asked for it before every payment; "取  消" goes on
  // without it.
  static void skipRealNameForm(DriverSession& client) {
    ASSERT_TRUE(untilShows(client, "实名认证", 5)) << texts(client);
    ASSERT_NO_FATAL_FAILURE(tapButton(client, "取  消"));
  }
  // Taps the button whose title is `title` (not a heading of the same words).
  static void tapButton(DriverSession& client, const std::string& title) {
    const auto tree = client.tree();
    for (const auto& n : tree.nodes()) {
      if (n.text != title) continue;
      if (auto button = tree.ancestorOfType(n, "RZButton")) {
        ASSERT_TRUE(client.tap(*button));
        return;
      }
    }
    FAIL() << "no button " << title << ": " << texts(client);
  }
  static std::string texts(DriverSession& client) {
    std::string all;
    const auto tree = client.tree();
    for (const auto& n : tree.nodes()) {
      if (n.text && n.text->size() > 1) all += *n.text + " | ";
    }
    return all;
  }
  // Shows: a text that contains `text` (a rich text's whole line, not its letters).
  static bool untilShows(DriverSession& client, const std::string& text, double seconds) {
    for (double waited = 0; waited <= seconds; waited += 0.25) {
      if (shows(client, text)) return true;
      client.wait(0.25);
    }
    return false;
  }
  // Moves the client's clock `seconds` at most, a step at a time, until `done`; between steps the
  // loopback servers (which answer in real time) get a moment, so that the client reads their
  // answers at the simulated moment they belong to. A busy machine gets up to 2 s more of real
  // time at the end, a frame at a time.
  template <class Done>
  static bool within(DriverSession& client, double seconds, Done done, double step = 0.25) {
    for (double waited = 0; waited < seconds; waited += step) {
      if (done()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
      client.wait(step);
    }
    for (int frame = 0; frame < 100; ++frame) {
      if (done()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
      client.wait(1.0 / 60.0);
    }
    return done();
  }
  static bool shows(DriverSession& client, const std::string& text) {
    const auto tree = client.tree();
    for (const auto& n : tree.nodes()) {
      if (n.text && n.text->find(text) != std::string::npos) return true;
    }
    return false;
  }
  static bool profileGoldShows(DriverSession& client, const std::string& gold) {
    return counterShows(client, "GoldButtonNode", gold);
  }
  static bool counterShows(DriverSession& client, const std::string& counter, const std::string& count) {
    const auto tree = client.tree();
    const auto bar = tree.byType(counter);
    if (!bar) return false;
    for (const auto& n : tree.subtree(bar->id)) {
      if (n.text == count) return true;
    }
    return false;
  }
  static std::string queryValue(const std::string& target, const std::string& key) {
    const std::size_t at = target.find(key + "=");
    if (at == std::string::npos) return {};
    const std::size_t from = at + key.size() + 1;
    return target.substr(from, target.find('&', from) - from);
  }
  // A copy of a screenshot under MJ_SCREENSHOT_DIR, when set.
  static void keepScreenshot(DriverSession& client, const std::string& file, const std::string& as) {
    const char* keep = std::getenv("MJ_SCREENSHOT_DIR");
    if (!keep || !*keep) return;
    std::filesystem::copy_file(client.folder() / file, std::filesystem::path(keep) / as,
                               std::filesystem::copy_options::overwrite_existing);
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
  ASSERT_TRUE(within(client, 6, [&] { return !pay_->seen().empty(); })) << client.stderrText();
  const auto seen = pay_->seen();
  ASSERT_EQ(seen.size(), 1u) << client.stderrText();
  const std::string orderId = queryValue(seen[0].target, "orderId");
  ASSERT_FALSE(orderId.empty()) << seen[0].target;
  EXPECT_EQ(queryValue(seen[0].target, "uid"), std::to_string(kPurchaseUid));
  // The next query finds the order paid; the game server then delivers the gold.
  pay_->setRawAnswer(
      Value::map({{"code", 200}, {"order", Value::map({{"orderId", orderId}, {"status", 1}})}}).toJson());
  ASSERT_TRUE(within(client, 12, [&] { return shows(client, "支付成功"); })) << texts(client);
  EXPECT_EQ(pay_->seen().size(), 2u);  // the paid answer ends the polling
  EXPECT_TRUE(shows(client, "您已成功支付6.00元")) << texts(client);
  gold_ = 105000;
  game_->push("on_user_items",
              Value::map({{"uid", kPurchaseUid},
                          {"items", Value::list({Value::map({{"id", 101}, {"count", gold_}, {"add", 100000}})})}}));
  EXPECT_TRUE(within(client, 2, [&] { return profileGoldShows(client, "105000"); })) << texts(client);
  // Every picture of the success dialog is in the art.
  const auto shown = client.tree();
  const auto dialog = shown.byType("PaySuccessAlertLayer");
  ASSERT_TRUE(dialog);
  for (const auto& n : shown.subtree(dialog->id)) EXPECT_FALSE(n.missing) << n.type << " " << n.image.value_or("");
  client.screenshot(client.folder() / "paid.png");
  keepScreenshot(client, "paid.png", "drive_paid.png");
  // "确   定" closes it on the home screen.
  ASSERT_NO_FATAL_FAILURE(tapButton(client, "确   定"));
  EXPECT_TRUE(within(client, 2, [&] { return !client.tree().byType("PaySuccessAlertLayer"); }));
  EXPECT_TRUE(profileGoldShows(client, "105000"));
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
  ASSERT_TRUE(within(client, 3, [&] { return shows(client, "支付成功"); })) << texts(client);
  EXPECT_FALSE(within(
      client, 30, [&] { return !pay_->seen().empty(); }, 1.0))
      << "nothing left to poll";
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
    EXPECT_TRUE(shows(client, "购买失败，原因：" + std::string(k.reason))) << texts(client);
    // Nothing is polled and nothing arrives.
    EXPECT_FALSE(within(
        client, 30, [&] { return !pay_->seen().empty(); }, 1.0));
    EXPECT_TRUE(profileGoldShows(client, "5000")) << texts(client);
    EXPECT_FALSE(shows(client, "支付成功"));
    client.screenshot(client.folder() / "failed.png");
    keepScreenshot(client, "failed.png", std::string("drive_") + k.answer + ".png");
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
  ASSERT_TRUE(untilShows(client, "换种方式", 5)) << texts(client);
  EXPECT_FALSE(shows(client, "确   定")) << texts(client);

  ASSERT_TRUE(client.key("back"));
  client.wait(1.0);
  EXPECT_TRUE(client.tree().byType("PayFailAlertLayer")) << "the back key does not close it";
  EXPECT_FALSE(shows(client, "是否确认") || shows(client, "实名认证")) << "nor buy again";
  EXPECT_TRUE(pay_->seen().empty());

  ASSERT_NO_FATAL_FAILURE(tapButton(client, "重新购买"));
  ASSERT_NO_FATAL_FAILURE(confirmWithAlipay(client));
  ASSERT_TRUE(untilShows(client, "换种方式", 5)) << texts(client);

  ASSERT_NO_FATAL_FAILURE(tapButton(client, "换种方式"));
  ASSERT_TRUE(untilShows(client, "请选择支付方式", 5)) << texts(client);
  EXPECT_FALSE(client.tree().byType("PayFailAlertLayer")) << "the failure dialog gives way";
  client.screenshot(client.folder() / "picker.png");
  keepScreenshot(client, "picker.png", "drive_picker.png");
  ASSERT_NO_FATAL_FAILURE(tapButton(client, "支付宝"));
  ASSERT_NO_FATAL_FAILURE(confirmWithAlipay(client));
  ASSERT_TRUE(untilShows(client, "换种方式", 5)) << texts(client);

  ASSERT_NO_FATAL_FAILURE(tapCloseOf(client, "PayFailAlertLayer"));
  EXPECT_TRUE(within(client, 2, [&] { return !client.tree().byType("PayFailAlertLayer"); })) << texts(client);
  EXPECT_FALSE(shows(client, "是否确认"));
  EXPECT_TRUE(profileGoldShows(client, "5000"));
  EXPECT_TRUE(pay_->seen().empty());

  // Once more, and this time the pay-type dialog's close button ends the purchase.
  ASSERT_NO_FATAL_FAILURE(tapGoldPlus(client));
  ASSERT_TRUE(client.untilText("快速充值", 5)) << texts(client);
  ASSERT_NO_FATAL_FAILURE(tapButton(client, "立即购买"));
  ASSERT_NO_FATAL_FAILURE(confirmWithAlipay(client));
  ASSERT_TRUE(untilShows(client, "换种方式", 5)) << texts(client);
  ASSERT_NO_FATAL_FAILURE(tapButton(client, "换种方式"));
  ASSERT_TRUE(untilShows(client, "请选择支付方式", 5)) << texts(client);
  ASSERT_NO_FATAL_FAILURE(tapCloseOf(client, "PayTypePickerLayer"));
  EXPECT_TRUE(within(client, 2, [&] { return !shows(client, "请选择支付方式"); })) << texts(client);
  EXPECT_FALSE(shows(client, "换种方式"));
  EXPECT_FALSE(shows(client, "是否确认"));
  EXPECT_TRUE(profileGoldShows(client, "5000"));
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
      ASSERT_NO_FATAL_FAILURE(tapButton(client, "立即购买"));
      ASSERT_NO_FATAL_FAILURE(skipRealNameForm(client));
    }
    ASSERT_TRUE(untilShows(client, k.shows, 5)) << texts(client);
    ASSERT_NO_FATAL_FAILURE(tapCloseOf(client, k.dialog));
    EXPECT_TRUE(within(client, 2, [&] { return !shows(client, k.shows); })) << texts(client);
    EXPECT_FALSE(within(
        client, 12, [&] { return !pay_->seen().empty(); }, 1.0));
    EXPECT_FALSE(shows(client, "支付成功"));
    EXPECT_FALSE(shows(client, "支付失败"));
    EXPECT_TRUE(profileGoldShows(client, "5000"));
  }
}

// Each currency's "+" offers the goods that sell it; the offer's "取   消" closes it. Then the
// diamonds are bought, and the diamonds the game server delivers show on the profile bar.
TEST_F(PurchaseDriveTest, EachCurrencysPlusOffersItsGoodsAndDiamondsAreBoughtToo) {
  setenv("MJ_DESKTOP_PAY", "success", 1);
  DriverSession client({"--skip-launch"}, loopbackStore());
  ASSERT_NO_FATAL_FAILURE(openTheGoldOffer(client));
  ASSERT_NO_FATAL_FAILURE(tapButton(client, "取   消"));
  struct Case {
    const char* counter;
    const char* offer;
  };
  for (const Case& k : {Case{"GoldButtonNode", "只需花6.00元即可购买财神降临"},
                        Case{"DiamondButtonNode", "只需花6.00元即可购买60钻石"}}) {
    SCOPED_TRACE(k.counter);
    ASSERT_TRUE(within(client, 2, [&] { return !client.tree().byType("QuickRechargeAlertLayer"); })) << texts(client);
    ASSERT_NO_FATAL_FAILURE(tapPlusOf(client, k.counter));
    ASSERT_TRUE(untilShows(client, k.offer, 5)) << texts(client);
    ASSERT_NO_FATAL_FAILURE(tapButton(client, "取   消"));
  }
  ASSERT_TRUE(within(client, 2, [&] { return !client.tree().byType("QuickRechargeAlertLayer"); })) << texts(client);
  EXPECT_TRUE(pay_->seen().empty());

  ASSERT_NO_FATAL_FAILURE(tapPlusOf(client, "DiamondButtonNode"));
  ASSERT_TRUE(untilShows(client, "60钻石", 5)) << texts(client);
  ASSERT_NO_FATAL_FAILURE(tapButton(client, "立即购买"));
  ASSERT_NO_FATAL_FAILURE(skipRealNameForm(client));
  ASSERT_TRUE(untilShows(client, "是否确认", 5)) << texts(client);
  EXPECT_TRUE(shows(client, "您将使用支付宝支付6元购买60钻石")) << texts(client);
  ASSERT_NO_FATAL_FAILURE(tapButton(client, "确认支付"));
  pay_->setRawAnswer("busy");
  ASSERT_TRUE(within(client, 6, [&] { return !pay_->seen().empty(); })) << client.stderrText();
  const std::string orderId = queryValue(pay_->seen()[0].target, "orderId");
  pay_->setRawAnswer(
      Value::map({{"code", 200}, {"order", Value::map({{"orderId", orderId}, {"status", 1}})}}).toJson());
  ASSERT_TRUE(within(client, 12, [&] { return shows(client, "支付成功"); })) << texts(client);
  game_->push("on_user_items",
              Value::map({{"uid", kPurchaseUid},
                          {"items", Value::list({Value::map({{"id", 201}, {"count", 60}, {"add", 60}})})}}));
  EXPECT_TRUE(within(client, 2, [&] { return counterShows(client, "DiamondButtonNode", "60"); })) << texts(client);
  EXPECT_TRUE(counterShows(client, "GoldButtonNode", "5000"));
}

}  // namespace
}  // namespace mj
