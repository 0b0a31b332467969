// Purchases in the real client against the loopback game service, the desktop answering every
// payment as paid (MJ_DESKTOP_PAY=success): the service reads every message of the purchase; the
// success dialog's noble points bar ends at the points after the purchase whenever the game
// server's push of them comes; the buttons of the confirmation and of the success dialog are
// reported to the log server by their names.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>
#include <vector>

#include "../fakeserver/ServiceDrive.h"
#include "app/configs/RZEventKeyConfig.h"
#include "fakes/LoopbackGame.h"
#include "platform/log/PlatformLog.h"
#include "support/PeerWait.h"
#include "support/ShippedSchema.h"

namespace mj::purchase_service_drive_test {
namespace {

using testing::DriverSession;
using testing::DriveTree;
using namespace testing::service;

bool successDialogShows(DriverSession& client) { return client.findByType("PaySuccessAlertLayer").has_value(); }

// The number label of the success dialog's noble points bar ("points/max").
std::string vipBarLabel(DriverSession& client) {
  const DriveTree tree = client.tree();
  const auto dialog = tree.byType("PaySuccessAlertLayer");
  const auto bar = dialog ? tree.byType("VipExpProgressNode") : std::nullopt;
  if (!bar) return {};
  for (const auto& n : tree.subtree(bar->id)) {
    if (n.text && n.text->find('/') != std::string::npos) return *n.text;
  }
  return {};
}

class PurchaseServiceDrive : public ::testing::Test {
 protected:
  explicit PurchaseServiceDrive(const fakes::LoopbackGameOptions& options = pastTheTutorial())
      : service(mj::testing::shippedSchema(), options) {}
  void SetUp() override { setenv("MJ_DESKTOP_PAY", "success", 1); }
  void TearDown() override { unsetenv("MJ_DESKTOP_PAY"); }

  // A player at home, its dialogs closed.
  void startAtHome() {
    client = std::make_unique<DriverSession>(argsFor(service), deviceOf(uid, "pw_service_1"));
    ASSERT_TRUE(untilHome(*client)) << client->stderrText();
    clearDialogs(*client);
  }
  // The gold "+", through the quick recharge and the confirmation, up to the success dialog.
  void buyGold() {
    ASSERT_NO_FATAL_FAILURE(tapGoldPlus(*client));
    ASSERT_TRUE(payUpToTheSuccessDialog(*client)) << texts(*client);
  }

  fakes::LoopbackGame service;
  std::int64_t uid = service.makeAccount("阿买", "pw_service_1", 5000);
  std::unique_ptr<DriverSession> client;
};

// What the service's message layer says while it lives in this process (the client runs in its
// own): every line of the refusals it would print.
class ServiceMessageLog {
 public:
  ServiceMessageLog() {
    // The sink owns what it writes to: a line from a server thread may still be on its way out.
    setPlatformLogSink([seen = seen_](PlatformLogArea area, std::string_view line) {
      if (area != PlatformLogArea::Sproto) return;
      std::lock_guard lock(seen->mutex);
      seen->lines.emplace_back(line);
    });
  }
  ~ServiceMessageLog() { setPlatformLogSink({}); }
  ServiceMessageLog(const ServiceMessageLog&) = delete;
  ServiceMessageLog& operator=(const ServiceMessageLog&) = delete;
  std::vector<std::string> lines() const {
    std::lock_guard lock(seen_->mutex);
    return seen_->lines;
  }

 private:
  struct Seen {
    std::mutex mutex;
    std::vector<std::string> lines;
  };
  std::shared_ptr<Seen> seen_ = std::make_shared<Seen>();
};

TEST_F(PurchaseServiceDrive, TheServiceReadsEveryMessageOfAPurchase) {
  ServiceMessageLog log;
  ASSERT_NO_FATAL_FAILURE(startAtHome());
  ASSERT_NO_FATAL_FAILURE(buyGold());
  // The success dialog comes on the pay server's word; the messages after it too.
  client->until([] { return false; }, 3.0, 0.1);
  EXPECT_EQ(log.lines(), std::vector<std::string>{});
  bool asked = false;
  for (const auto& seen : service.http().seen()) asked = asked || seen.path == "/user/order";
  EXPECT_TRUE(asked) << "the order was never queried";
  EXPECT_EQ(service.http().refused(), std::vector<std::string>{});
  EXPECT_EQ(service.game().errors(), std::vector<std::string>{});
  client->quit();
}

struct PushCase {
  const char* name;
  // How late the game server's answers and pushes leave: the points' push then comes after the
  // pay server's word that opens the success dialog.
  std::chrono::milliseconds socketLatency;
};

void PrintTo(const PushCase& c, std::ostream* os) { *os << c.name; }

class PurchaseVipBar : public PurchaseServiceDrive, public ::testing::WithParamInterface<PushCase> {};

TEST_P(PurchaseVipBar, EndsAtThePointsAfterThePurchase) {
  ASSERT_NO_FATAL_FAILURE(startAtHome());
  // A first purchase: the points move from 0.
  ASSERT_NO_FATAL_FAILURE(buyGold());
  ASSERT_TRUE(client->until([&] { return vipBarLabel(*client).starts_with("60/"); }, 10, 0.1)) << vipBarLabel(*client);
  // The noble level's rise shows over the success dialog a moment later and takes the touches
  // while it plays; the dialog's button is tapped once it has gone.
  client->until([] { return false; }, 3.0, 0.1);
  ASSERT_TRUE(client->until([&] { return !client->findByType("VipUpLevelEffectLayer").has_value(); }, 10, 0.1));
  ASSERT_TRUE(client->tapText("确   定")) << texts(*client);
  clearDialogs(*client);

  // The second: the bar starts at the 60 points before it and ends at the 120 after it.
  service.game().setConditions({GetParam().socketLatency});
  ASSERT_NO_FATAL_FAILURE(buyGold());
  const std::string first = vipBarLabel(*client);
  EXPECT_TRUE(first.starts_with("60/") || first.starts_with("120/")) << first;
  EXPECT_TRUE(client->until([&] { return vipBarLabel(*client).starts_with("120/"); }, 20, 0.1)) << vipBarLabel(*client);
  // And stays there.
  client->until([] { return false; }, 3.0, 0.1);
  EXPECT_TRUE(vipBarLabel(*client).starts_with("120/")) << vipBarLabel(*client);
  EXPECT_EQ(service.account(uid)->vipPoint, 120);
  EXPECT_FALSE(keepShot(*client, std::string("pay_success_vip_") + GetParam().name + ".png").empty());
  service.game().setConditions({});
  client->quit();
}

INSTANTIATE_TEST_SUITE_P(Pushes, PurchaseVipBar,
                         ::testing::Values(PushCase{"Prompt", std::chrono::milliseconds(0)},
                                           PushCase{"Late", std::chrono::milliseconds(700)}),
                         [](const ::testing::TestParamInfo<PushCase>& info) { return std::string(info.param.name); });

// The labels of the records of an event in the statistics the log server received, in order.
std::vector<std::vector<std::string>> reportedFields(fakes::LoopbackGame& service, std::int64_t event) {
  std::vector<std::vector<std::string>> out;
  for (const auto& seen : service.http().seen()) {
    if (seen.name != "event_client_event_v3") continue;
    for (const Value& record : seen.fields["events"].items()) {
      if (record["id"].asInt() != event) continue;
      std::vector<std::string> fields;
      std::stringstream label(record["label"].asString());
      for (std::string field; std::getline(label, field, ';');) fields.push_back(field);
      out.push_back(fields);
    }
  }
  return out;
}

// A deployment that asks every purchase to be confirmed (the quick recharge's offer too).
fakes::LoopbackGameOptions confirmingEveryPurchase() {
  fakes::LoopbackGameOptions options = pastTheTutorial();
  options.onlineParams["smsIsNeedConfirm"] = "0";
  return options;
}

class ConfirmedPurchaseDrive : public PurchaseServiceDrive {
 protected:
  ConfirmedPurchaseDrive() : PurchaseServiceDrive(confirmingEveryPurchase()) {}
};

TEST_F(ConfirmedPurchaseDrive, TheConfirmationAndTheSuccessDialogReportWhichButtonClosedThem) {
  ASSERT_NO_FATAL_FAILURE(startAtHome());
  // Cancelled at the confirmation.
  ASSERT_NO_FATAL_FAILURE(tapGoldPlus(*client));
  ASSERT_TRUE(payUntil(*client, [&] { return client->shows("是否确认"); })) << texts(*client);
  ASSERT_TRUE(client->tapText("取   消")) << texts(*client);
  clearDialogs(*client);
  // Paid, the success dialog closed by its button.
  ASSERT_NO_FATAL_FAILURE(buyGold());
  ASSERT_TRUE(client->tapText("确   定")) << texts(*client);
  clearDialogs(*client);
  // Paid, the success dialog closed by its cross (once the noble level's rise has been shown over
  // it).
  ASSERT_NO_FATAL_FAILURE(buyGold());
  client->until([] { return false; }, 3.0, 0.1);
  ASSERT_TRUE(client->until([&] { return !client->findByType("VipUpLevelEffectLayer").has_value(); }, 10, 0.1));
  const DriveTree tree = client->tree();
  const auto dialog = tree.byType("PaySuccessAlertLayer");
  ASSERT_TRUE(dialog);
  std::optional<testing::DriveNode> cross;
  for (const auto& n : tree.subtree(dialog->id)) {
    if (n.image && n.image->find("btn_close") != std::string::npos) cross = tree.ancestorOfType(n, "RZButton");
  }
  ASSERT_TRUE(cross) << texts(*client);
  ASSERT_TRUE(client->tap(*cross));
  ASSERT_TRUE(client->until([&] { return !successDialogShows(*client); }, 3, 0.1));

  // The statistics go out in batches, the last one within half a minute.
  std::vector<std::vector<std::string>> confirmations, successes;
  client->until(
      [&] {
        confirmations = reportedFields(service, kLESecondaryConfirmClosed);
        successes = reportedFields(service, kLEBuyAlertClosed);
        return confirmations.size() >= 3 && successes.size() >= 2;
      },
      40, 0.1);
  // Confirmation: gold, diamonds, scene, reason, goods, button, pay type.
  ASSERT_EQ(confirmations.size(), 3u);
  const char* confirmationButtons[] = {"取消", "确定", "确定"};
  for (std::size_t i = 0; i < confirmations.size(); ++i) {
    ASSERT_GE(confirmations[i].size(), 2u);
    EXPECT_EQ(confirmations[i][confirmations[i].size() - 2], confirmationButtons[i]) << i;
  }
  // Success dialog: gold, reason, goods, button.
  ASSERT_EQ(successes.size(), 2u);
  EXPECT_EQ(successes[0].back(), "确定");
  EXPECT_EQ(successes[1].back(), "关闭");
  client->quit();
}

}  // namespace
}  // namespace mj::purchase_service_drive_test
