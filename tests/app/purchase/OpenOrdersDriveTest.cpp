// A payment whose result has not come yet, driven in the real client against the loopback game
// service, the desktop answering every payment as paid (MJ_DESKTOP_PAY=success): the client dies
// in the seconds after the channel took the payment, or the pay server is down for a while. What
// the player paid is delivered once and he is told; he never reads "failed" for a payment the pay
// server has not refused.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "../fakeserver/ServiceDrive.h"
#include "fakes/LoopbackGame.h"
#include "fakes/LoopbackValues.h"
#include "support/PeerWait.h"
#include "support/ShippedSchema.h"

namespace mj::open_orders_drive_test {
namespace {

using testing::DriverSession;
using namespace testing::service;

using fakes::kGold;

constexpr std::int64_t kStartGold = 5000;

// The order queries the pay server received.
std::size_t orderQueries(fakes::LoopbackGame& service) {
  std::size_t n = 0;
  for (const auto& seen : service.http().seen()) n += seen.path == "/user/order" ? 1 : 0;
  return n;
}

bool successDialogShows(DriverSession& client) { return client.findByType("PaySuccessAlertLayer").has_value(); }
bool failedDialogShows(DriverSession& client) { return client.findByType("PayFailAlertLayer").has_value(); }

// The gold "+" of the profile bar, through the quick recharge and its confirmation, up to the
// channel's acceptance ("订单已提交成功").
void payUpToTheSubmission(DriverSession& client) {
  ASSERT_NO_FATAL_FAILURE(tapGoldPlus(client));
  ASSERT_TRUE(payUntil(client, [&] { return client.shows("订单已提交成功"); })) << texts(client);
}

void closeSuccessDialog(DriverSession& client) {
  ASSERT_TRUE(client.tapText("确   定") || client.tapText("确  定")) << texts(client);
  ASSERT_TRUE(client.until([&] { return !successDialogShows(client); }, 3, 0.1)) << texts(client);
}

class OpenOrdersDrive : public ::testing::Test {
 protected:
  void SetUp() override { setenv("MJ_DESKTOP_PAY", "success", 1); }
  void TearDown() override { unsetenv("MJ_DESKTOP_PAY"); }

  fakes::LoopbackGame service{mj::testing::shippedSchema(), pastTheTutorial()};
  std::int64_t uid = service.makeAccount("阿付", "pw_open_1", kStartGold);
};

// How long after the channel took the payment the app dies: soon after, and a little before the
// pay server would first be asked.
class ClientKilledAfterThePayment : public OpenOrdersDrive, public ::testing::WithParamInterface<double> {};

TEST_P(ClientKilledAfterThePayment, IsDeliveredAtTheNextStartOnceAndThePlayerIsTold) {
  DriverSession client(argsFor(service), deviceOf(uid, "pw_open_1"));
  ASSERT_TRUE(untilHome(client)) << client.stderrText();
  clearDialogs(client);
  ASSERT_NO_FATAL_FAILURE(payUpToTheSubmission(client));
  // Paid on the pay screen; before the pay server is asked, the app dies.
  client.until([] { return false; }, GetParam(), 0.1);
  client.kill();
  ASSERT_EQ(orderQueries(service), 0u) << "the pay server was asked before the kill";
  ASSERT_EQ(service.itemCount(uid, kGold), kStartGold) << "delivered before the kill";

  DriverSession again(argsFor(service), client.writableFolder());
  ASSERT_TRUE(untilHome(again)) << again.stderrText();
  ASSERT_TRUE(again.until([&] { return successDialogShows(again); }, 30, 0.1)) << texts(again);
  EXPECT_TRUE(again.shows("您已成功支付6.00元")) << texts(again);
  const std::int64_t delivered = service.itemCount(uid, kGold);
  EXPECT_GT(delivered, kStartGold) << "the dialog came without the goods";
  EXPECT_TRUE(again.until([&] { return profileBarShows(again, delivered); }, 5, 0.1)) << texts(again);
  ASSERT_NO_FATAL_FAILURE(closeSuccessDialog(again));
  // Settled: the order is asked about no more, and nothing is told or granted twice.
  const std::size_t asked = orderQueries(service);
  bool toldAgain = false;
  again.until(
      [&] {
        toldAgain = toldAgain || successDialogShows(again);
        return false;
      },
      40, 0.1);
  EXPECT_FALSE(toldAgain);
  EXPECT_EQ(orderQueries(service), asked);
  EXPECT_EQ(service.itemCount(uid, kGold), delivered);
  ASSERT_EQ(again.quit(), 0);

  // The start after that has no open order left.
  DriverSession third(argsFor(service), again.writableFolder());
  ASSERT_TRUE(untilHome(third)) << third.stderrText();
  bool told = false;
  third.until(
      [&] {
        told = told || successDialogShows(third);
        return false;
      },
      20, 0.1);
  EXPECT_FALSE(told) << texts(third);
  EXPECT_EQ(orderQueries(service), asked);
  EXPECT_EQ(service.itemCount(uid, kGold), delivered);
  third.quit();
}

INSTANTIATE_TEST_SUITE_P(Delays, ClientKilledAfterThePayment, ::testing::Values(0.4, 2.0),
                         [](const ::testing::TestParamInfo<double>& info) {
                           return "After" + std::to_string(static_cast<int>(info.param * 1000)) + "ms";
                         });

TEST_F(OpenOrdersDrive, WhileThePayServerIsDownThePaymentIsBeingConfirmedNeverFailedAndThenDelivered) {
  DriverSession client(argsFor(service), deviceOf(uid, "pw_open_1"));
  ASSERT_TRUE(untilHome(client)) << client.stderrText();
  clearDialogs(client);
  service.setPayServerAnswering(false);
  ASSERT_NO_FATAL_FAILURE(payUpToTheSubmission(client));
  // The first query (5 s after the submission) is not answered: the player reads that the
  // payment is being confirmed.
  ASSERT_TRUE(client.until([&] { return client.shows("支付结果确认中"); }, 10, 0.1)) << texts(client);
  // A minute without the pay server: queried again and again, never failed.
  bool failed = false;
  client.until(
      [&] {
        failed = failed || failedDialogShows(client) || client.shows("查询不到结果");
        return false;
      },
      60, 0.1);
  EXPECT_FALSE(failed) << texts(client);
  EXPECT_GE(orderQueries(service), 5u);
  EXPECT_EQ(service.itemCount(uid, kGold), kStartGold);

  service.setPayServerAnswering(true);
  ASSERT_TRUE(client.until([&] { return successDialogShows(client); }, 15, 0.1)) << texts(client);
  EXPECT_FALSE(failedDialogShows(client));
  const std::int64_t delivered = service.itemCount(uid, kGold);
  EXPECT_GT(delivered, kStartGold);
  ASSERT_NO_FATAL_FAILURE(closeSuccessDialog(client));
  const std::size_t asked = orderQueries(service);
  client.until([] { return false; }, 25, 0.1);
  EXPECT_EQ(orderQueries(service), asked) << "the settled order is still asked about";
  EXPECT_EQ(service.itemCount(uid, kGold), delivered);
  client.quit();
}

// The whole service stopped in the seconds after the payment (its pay server, its game socket)
// and started again on the same ports with its data a while later: the player is told the
// payment is being confirmed, never that it failed, and the goods come once the pay server is back.
TEST(OpenOrdersServiceRestart, APaymentMadeJustBeforeTheServiceStoppedIsDeliveredWhenItIsBack) {
  setenv("MJ_DESKTOP_PAY", "success", 1);
  struct Unset {
    ~Unset() { unsetenv("MJ_DESKTOP_PAY"); }
  } unset;
  namespace fs = std::filesystem;
  const fs::path data = fs::temp_directory_path() / ("open-orders-" + std::to_string(::getpid()) + ".json");
  fs::remove(data);
  struct Remove {
    fs::path path;
    ~Remove() { fs::remove(path); }
  } remove{data};
  fakes::LoopbackGameOptions options = pastTheTutorial();
  options.dataFile = data.string();
  auto service = std::make_unique<fakes::LoopbackGame>(mj::testing::shippedSchema(), options);
  ASSERT_TRUE(service->ok());
  options.httpPort = service->httpPort();
  options.gamePort = service->gamePort();
  const std::int64_t uid = service->makeAccount("阿停", "pw_open_2", kStartGold);

  DriverSession client(argsFor(*service), deviceOf(uid, "pw_open_2"));
  ASSERT_TRUE(untilHome(client)) << client.stderrText();
  clearDialogs(client);
  ASSERT_NO_FATAL_FAILURE(payUpToTheSubmission(client));
  ASSERT_EQ(orderQueries(*service), 0u);
  service.reset();

  // The first query finds nobody: being confirmed.
  ASSERT_TRUE(client.until([&] { return client.shows("支付结果确认中"); }, 10, 0.1)) << texts(client);
  bool failed = false;
  client.until(
      [&] {
        failed = failed || failedDialogShows(client) || client.shows("查询不到结果") || client.shows("支付失败");
        return false;
      },
      40, 0.1);
  EXPECT_FALSE(failed) << texts(client);
  EXPECT_FALSE(successDialogShows(client));

  service = std::make_unique<fakes::LoopbackGame>(mj::testing::shippedSchema(), options);
  ASSERT_TRUE(service->ok());
  ASSERT_EQ(service->itemCount(uid, kGold), kStartGold);
  ASSERT_TRUE(client.until([&] { return successDialogShows(client); }, 20, 0.1)) << texts(client);
  EXPECT_FALSE(failedDialogShows(client));
  EXPECT_TRUE(client.shows("您已成功支付6.00元")) << texts(client);
  const std::int64_t delivered = service->itemCount(uid, kGold);
  EXPECT_GT(delivered, kStartGold);
  // Delivered once: the settled order is asked about no more.
  const std::size_t asked = orderQueries(*service);
  client.until([] { return false; }, 25, 0.1);
  EXPECT_EQ(orderQueries(*service), asked);
  EXPECT_EQ(service->itemCount(uid, kGold), delivered);
  client.quit();
}

}  // namespace
}  // namespace mj::open_orders_drive_test
