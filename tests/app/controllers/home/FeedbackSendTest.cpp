// The home screen's feedback send through its real controller and the app's own HTTP client: the
// text goes to the login server as one "msg_submit_feedback" with the account and device fields,
// the dialog closes with the thanks once the server has answered; without a network, when the
// request cannot be handed to the client or when no server answers it, a toast says so and the
// dialog keeps the text.

#include <gtest/gtest.h>

#include <chrono>
#include <string_view>

#include "../../views/dialogs/DialogsTestSupport.h"
#include "app/configs/BuildConfig.h"
#include "app/controllers/home/HomeDialogProtocals.h"
#include "app/network/HttpClient.h"
#include "app/utils/bridge/AppMiddleMgr.h"
#include "app/views/public/notice/FeedbackAlertLayer.h"
#include "fakes/FakeHttpServer.h"
#include "platform/http/HttpService.h"
#include "support/PeerWait.h"

namespace mj::dialogtest {
namespace {

class FeedbackSendTest : public DialogsTest {
 protected:
  void SetUp() override {
    DialogsTest::SetUp();
    schemas_ = nettest::shippedSchemas();
    ASSERT_TRUE(schemas_->schema()) << schemas_->error();
    loginServer_ = std::make_unique<fakes::FakeHttpServer>(schemas_->schema());
    ASSERT_TRUE(loginServer_->ok());
    saved_ = serverEndpoints();
    serverEndpoints().LoginHttpIp = "127.0.0.1";
    serverEndpoints().LoginHttpPort = loginServer_->port();
    loginServer_->respond("msg_submit_feedback", [](const Value&) { return Value::map({{"code", 200}}); });
  }
  void TearDown() override {
    HttpService::shared().settle(std::chrono::milliseconds(2000));
    HttpService::shared().poll();
    serverEndpoints() = saved_;
    loginServer_.reset();
    DialogsTest::TearDown();
  }
  std::shared_ptr<FeedbackAlertLayer> open(ControllerBase& c) {
    auto dialog = std::dynamic_pointer_cast<FeedbackAlertLayer>(c.getAlertRootLayer()->showFeedbackAlert());
    frames(20);
    return dialog;
  }
  // The feedback messages the login server got, waiting a while for the first.
  std::vector<fakes::FakeHttpServer::Seen> feedbacks(bool waitForOne) {
    std::vector<fakes::FakeHttpServer::Seen> out;
    const auto received = [&] {
      out.clear();
      for (const auto& s : loginServer_->seen())
        if (s.name == "msg_submit_feedback") out.push_back(s);
      return !out.empty();
    };
    const auto poll = [] { HttpService::shared().poll(); };
    if (waitForOne) {
      testing::untilPeer(received, poll, std::chrono::seconds(8));
    } else {
      poll();
      received();
    }
    return out;
  }

  // The newest toast says `text`, once the frames and the HTTP client took the server's answer
  // (or the failure) in.
  bool untilNewestToast(ControllerBase& c, std::string_view text) {
    return testing::untilPeer(
        [&] {
          const auto toasts = toastTexts(c);
          return !toasts.empty() && toasts.back() == text;
        },
        [&] {
          HttpService::shared().poll();
          frames(1);
        },
        std::chrono::seconds(10));
  }

  std::shared_ptr<MessageSchemas> schemas_;
  std::unique_ptr<fakes::FakeHttpServer> loginServer_;
  ServerEndpoints saved_;
};

TEST_F(FeedbackSendTest, ASentFeedbackCarriesTheAccountAndDeviceAndClosesWithTheThanks) {
  auto home = enter("HomeScene");
  ASSERT_NE(home, nullptr);
  auto dialog = open(*home);
  ASSERT_NE(dialog, nullptr);
  dialog->getEditBox()->setText("牌局很好玩");
  dialog->sendOnClicked(*dialog->getSendButton());
  frames(1);
  // No thanks before the server has the text.
  EXPECT_FALSE(dialog->getHiding());
  for (const auto& t : toastTexts(*home)) EXPECT_NE(t, "反馈成功，感谢您的宝贵意见");
  // A second tap while the first is on its way sends nothing more.
  dialog->sendOnClicked(*dialog->getSendButton());

  const auto sent = feedbacks(true);
  ASSERT_EQ(sent.size(), 1u);
  ASSERT_TRUE(untilNewestToast(*home, "反馈成功，感谢您的宝贵意见"));
  EXPECT_TRUE(dialog->getHiding());
  const Value& f = sent[0].fields;
  EXPECT_EQ(f["uid"].asInt(0), kUidValue);
  EXPECT_EQ(f["content"].asString(), "牌局很好玩");
  // The device fields as the host app reports them.
  AppMiddleMgr& device = gAppMiddleMgr();
  EXPECT_EQ(f["device"].asString(), device.device_getDeviceName());
  EXPECT_EQ(f["sysVer"].asString(), device.device_getDeviceInfo());
  EXPECT_EQ(f["channel"].asInt(-1), device.device_getChannelId());
  EXPECT_EQ(f["apn"].toJson(), Value(device.device_getApnType()).toJson());
  EXPECT_EQ(f["operator"].toJson(), Value(device.device_getOperator()).toJson());
  EXPECT_EQ(f["version"].asString(), device.getVersion());
  EXPECT_FALSE(f["version"].asString().empty()) << "the app and resource versions";
  EXPECT_FALSE(sent[0].sign.empty()) << "a signed message";
}

TEST_F(FeedbackSendTest, WithoutANetworkOrAClientToTakeItTheTextStays) {
  struct Case {
    const char* name;
    int network;
    std::string host;
    std::string toast;
  };
  const Case cases[] = {
      {"no network", 0, "127.0.0.1", "网络不可用，请检查网络连接"},
      {"no login host", 1, "", "反馈失败，稍后再试"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    networkStatus_ = c.network;
    serverEndpoints().LoginHttpIp = c.host;
    serverEndpoints().LoginHttpIp1 = c.host;
    serverEndpoints().LoginHttpIp2 = c.host;
    auto home = enter("HomeScene");
    auto dialog = open(*home);
    ASSERT_NE(dialog, nullptr);
    dialog->getEditBox()->setText("掉线了");
    dialog->sendOnClicked(*dialog->getSendButton());
    frames(1);
    EXPECT_FALSE(dialog->getHiding());
    EXPECT_EQ(dialog->getEditBox()->getText(), "掉线了");
    const auto toasts = toastTexts(*home);
    ASSERT_FALSE(toasts.empty());
    EXPECT_EQ(toasts.back(), c.toast);
    EXPECT_TRUE(feedbacks(false).empty());
  }
}

TEST_F(FeedbackSendTest, AFeedbackNoServerTookKeepsTheTextAndSaysItFailed) {
  // A login address where nothing listens: the post is handed over but never answered.
  const int closedPort = loginServer_->port();
  loginServer_.reset();
  serverEndpoints().LoginHttpIp = "127.0.0.1";
  serverEndpoints().LoginHttpIp1 = "127.0.0.1";
  serverEndpoints().LoginHttpIp2 = "127.0.0.1";
  serverEndpoints().LoginHttpPort = closedPort;
  auto home = enter("HomeScene");
  auto dialog = open(*home);
  ASSERT_NE(dialog, nullptr);
  dialog->getEditBox()->setText("没人收到");
  dialog->sendOnClicked(*dialog->getSendButton());
  ASSERT_TRUE(untilNewestToast(*home, "反馈失败，稍后再试"));
  for (const auto& t : toastTexts(*home)) EXPECT_NE(t, "反馈成功，感谢您的宝贵意见");
  EXPECT_FALSE(dialog->getHiding());
  EXPECT_EQ(dialog->getEditBox()->getText(), "没人收到");
}

}  // namespace
}  // namespace mj::dialogtest
