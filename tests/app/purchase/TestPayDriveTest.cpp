// A purchase ends as its payment ends, driven in the real client from the button a player taps:
// the bean "+" of the offline halls and the gold "+" of the home screen against the loopback
// game service. The pay type is the one the player used last (the player store's default, 0 for
// a player who never paid); the confirmation names the one used. Without MJ_DESKTOP_PAY the
// debug build's test pay types are offered and answer by themselves ("测试成功" succeeds,
// "测试失败" fails). With MJ_DESKTOP_PAY the desktop's pretend host answers every payment as it
// says: no test pay type is offered then, not even the one used last, so a real pay type is
// taken. A success grants once; a failure or a cancel grants nothing.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "app/configs/SettingKeyConfig.h"
#include "app/fakeserver/ServiceDrive.h"
#include "app/network/MessageSchemas.h"
#include "app/stores/StoreDriveSteps.h"
#include "app/utils/Stores.h"
#include "app/utils/UmengConfig.h"
#include "app/utils/UserDataPath.h"
#include "fakes/LoopbackGame.h"
#include "support/PeerWait.h"
#include "support/PlayerStoreFile.h"

namespace mj {
namespace {

using testing::DriverSession;

struct PayCase {
  std::int64_t payType;
  const char* desktopAnswer;  // MJ_DESKTOP_PAY, unset when null
  const char* payTypeName;    // as the confirmation names it
  const char* result;         // a text of the dialog the purchase ends on
  bool granted;
};

constexpr const char* kPaid = "支付成功";

// The earlier runs' parameters: Alipay and WeChat are sold on every channel; on every version a
// payment is confirmed before it starts and guests (the loopback service's accounts) may pay.
void writeEarlierParameters(const std::filesystem::path& writable) {
  setUserDataSavePath(writable.string() + "/");
  const Value everyChannel = Value::map({{"0", "2,4"}});
  const Value everyVersion = Value::map({{"0", "0"}});
  EXPECT_TRUE(
      createUserDataState(store::kOnlineConfigFileName)
          ->save(Value::map({{"time", 1},
                             {"params", Value::map({{std::string(kConfigPayTypeList), everyChannel},
                                                    {std::string(kConfigPayTypeListSupport), everyChannel},
                                                    {std::string(kConfigSmsIsNeedConfirm), everyVersion},
                                                    {std::string(kConfigAuthorizeYoukeEnablePay), everyVersion}})}})));
  setUserDataSavePath("");
}

DriverSession::Prepare lastPaidWith(std::int64_t payType) {
  return [payType](const std::filesystem::path& writable) {
    testing::writePlayerStore(writable, [&] { setValue(kDefaultPayType, payType); });
    writeEarlierParameters(writable);
  };
}

// The offer open on the screen: its buy button, the real-name form passed by, the confirmation
// naming the pay type, its pay button, then the dialog the purchase ends on.
void buyAndConfirm(DriverSession& client, const PayCase& k, const std::string& goodsName) {
  ASSERT_TRUE(client.tapText("立即购买")) << testing::shownTexts(client.tree());
  ASSERT_NO_FATAL_FAILURE(testing::passTheRealNameForm(client));
  const std::string confirmation = std::string("您将使用") + k.payTypeName + "支付6元购买" + goodsName;
  ASSERT_TRUE(client.untilShows(confirmation, 5)) << testing::shownTexts(client);
  ASSERT_TRUE(client.tapText("确认支付")) << testing::shownTexts(client.tree());
  ASSERT_TRUE(client.untilShows(k.result, 10)) << testing::shownTexts(client);
  if (!k.granted) { EXPECT_FALSE(testing::showsText(client, kPaid)) << testing::shownTexts(client); }
}

class TestPayDriveTest : public ::testing::Test {
 protected:
  void TearDown() override { unsetenv("MJ_DESKTOP_PAY"); }
};

void chooseDesktopAnswer(const PayCase& k) {
  if (k.desktopAnswer) {
    setenv("MJ_DESKTOP_PAY", k.desktopAnswer, 1);
  } else {
    unsetenv("MJ_DESKTOP_PAY");
  }
}

std::string traceOf(const PayCase& k) {
  return std::to_string(k.payType) + " " + (k.desktopAnswer ? k.desktopAnswer : "(unset)");
}

TEST_F(TestPayDriveTest, OfflineBeansAreGrantedOnceByASuccessAndNeverByAFailureOrACancel) {
  const PayCase cases[] = {
      {32, nullptr, "测试成功", kPaid, true},
      {64, nullptr, "测试失败", "购买失败，原因：测试失败", false},
      {0, nullptr, "测试失败", "购买失败，原因：测试失败", false},
      // The desktop's chosen answer holds over the test pay types, the one used last included.
      {32, "fail", "支付宝", "购买失败，原因：支付失败", false},
      {64, "success", "支付宝", kPaid, true},
      {0, "success", "支付宝", kPaid, true},
      {2, "success", "支付宝", kPaid, true},
      {2, "fail", "支付宝", "购买失败，原因：支付失败", false},
      {2, "cancel", "支付宝", "购买失败，原因：用户取消支付", false},
  };
  for (const PayCase& k : cases) {
    SCOPED_TRACE(traceOf(k));
    chooseDesktopAnswer(k);
    DriverSession client({"--skip-launch"}, lastPaidWith(k.payType));
    ASSERT_NO_FATAL_FAILURE(testing::openOfflineHalls(client));
    ASSERT_TRUE(client.tapText("领   取")) << testing::shownTexts(client.tree());  // the new player's 3000 beans
    ASSERT_TRUE(client.until([&] { return testing::counterText(client, "BeanButtonNode") == "3000"; }, 5, 0.1));
    client.wait(2);  // the gift's dialog closes
    ASSERT_TRUE(testing::tapPlusOf(client, "BeanButtonNode")) << testing::shownTexts(client.tree());
    ASSERT_TRUE(client.untilShows("快速充值", 5)) << testing::shownTexts(client);
    ASSERT_NO_FATAL_FAILURE(buyAndConfirm(client, k, "金豆礼包6元"));
    // The bean package holds 60000 and 30000 beans; whatever comes later adds nothing more.
    const std::string after = k.granted ? "93000" : "3000";
    EXPECT_TRUE(client.until([&] { return testing::counterText(client, "BeanButtonNode") == after; }, 5, 0.1))
        << testing::counterText(client, "BeanButtonNode").value_or("-");
    client.wait(30);
    EXPECT_EQ(testing::counterText(client, "BeanButtonNode"), after);
    EXPECT_EQ(testing::showsText(client, "购买失败"), !k.granted) << "a paid order is not reported failed later";
    ASSERT_EQ(client.quit(), 0);
  }
}

TEST_F(TestPayDriveTest, OnlineGoldIsGrantedOnceByASuccessAndNeverByAFailureOrACancel) {
  const PayCase cases[] = {
      {32, nullptr, "测试成功", kPaid, true},
      {64, nullptr, "测试失败", "购买失败，原因：测试失败", false},
      // The pay server knows no order of an unknown result: it fails, nothing is granted.
      {128, nullptr, "测试未知", "购买失败，原因：支付失败", false},
      {64, "success", "支付宝", kPaid, true},
      {0, "success", "支付宝", kPaid, true},
      {2, "cancel", "支付宝", "购买失败，原因：用户取消支付", false},
      {2, "fail", "支付宝", "购买失败，原因：支付失败", false},
  };
  auto schemas = MessageSchemas::loadShipped();
  ASSERT_TRUE(schemas->schema()) << schemas->error();
  for (const PayCase& k : cases) {
    SCOPED_TRACE(traceOf(k));
    chooseDesktopAnswer(k);
    fakes::LoopbackGame server(schemas->schema());
    ASSERT_TRUE(server.ok());
    DriverSession client({"--skip-launch", "--server", server.address()}, lastPaidWith(k.payType));
    ASSERT_TRUE(client.until([&] { return client.scene() == "HomeScene"; }, 30, 0.1)) << client.stderrText();
    testing::clearHomeDialogs(client);
    ASSERT_TRUE(client.until([&] { return testing::counterText(client, "GoldButtonNode") == "200000"; }, 10, 0.1));
    ASSERT_NO_FATAL_FAILURE(testing::service::tapTheGoldBarsPlus(client));
    ASSERT_TRUE(client.untilShows("快速充值", 5)) << testing::shownTexts(client);
    ASSERT_NO_FATAL_FAILURE(buyAndConfirm(client, k, "财神降临"));
    // The service delivers the goods' own items for a paid test payment: 财神降临 holds 10000
    // gold and its first purchase adds 90000.
    const std::string after = k.granted ? "300000" : "200000";
    EXPECT_TRUE(client.until([&] { return testing::counterText(client, "GoldButtonNode") == after; }, 5, 0.1))
        << testing::counterText(client, "GoldButtonNode").value_or("-");
    client.until([] { return false; }, 12, 0.1);
    EXPECT_EQ(testing::counterText(client, "GoldButtonNode"), after);
    EXPECT_EQ(testing::showsText(client, "购买失败"), !k.granted) << "a paid order is not reported failed later";
    const bool testPayment = std::string(k.payTypeName).starts_with("测试");
    EXPECT_EQ(server.testPaymentsSettled(), k.granted && testPayment ? 1 : 0);
    EXPECT_EQ(server.goldOf(server.lastUid()), k.granted ? 300000 : 200000);
    ASSERT_EQ(client.quit(), 0);
  }
}

}  // namespace
}  // namespace mj
