// The home screen's network-error dialog tapped as a player taps it: "重新连接" logs in again
// through the real login manager against the loopback login and game servers (the account
// start-up's answers bound as the client binds them), and "挑战单机" leaves for the offline room
// list of the single-player halls.

#include <gtest/gtest.h>

#include "../views/dialogs/DialogsTestSupport.h"
#include "app/configs/AlertIdConfig.h"
#include "app/configs/BuildConfig.h"
#include "app/configs/ProtoConfig.h"
#include "app/models/login/LoginManager.h"
#include "app/network/Requests.h"
#include "app/uikit/NormalAlertLayer.h"
#include "fakes/FakeHttpServer.h"
#include "platform/http/HttpService.h"
#include "support/PeerWait.h"

namespace mj::dialogtest {
namespace {

// The services bound in adjust and the checks in the tests both go through this accessor, so they
// look at the same login state.
LoginManager& login() { return gMgr().getLoginManager(); }

class NetworkErrorDialogTest : public DialogsTest {
 protected:
  void SetUp() override {
    DialogsTest::SetUp();
    // serverEndpoints() hands out the shared settings by reference and the lines below overwrite
    // them, so a copy is kept for TearDown to put back.
    savedEndpoints_ = serverEndpoints();
    const auto schema = gSocketClient().schemas()->schema();
    loginServer_ = std::make_unique<fakes::FakeHttpServer>(schema);
    gameServer_ = std::make_unique<fakes::FakeGameServer>(schema);
    ASSERT_TRUE(gameServer_->ok());
    ServerEndpoints& e = serverEndpoints();
    // All three login addresses lead to the loopback server, so it does not matter which one a
    // login attempt picks.
    e.LoginHttpIp = e.LoginHttpIp1 = e.LoginHttpIp2 = "127.0.0.1";
    e.LoginHttpPort = loginServer_->port();
    // The login answer names the game server's address and port, which leads the client from the
    // first fake to the second. Its token is what the game server must later receive.
    const Value answer = Value::map({{"code", 200},
                                     {"uid", kUidValue},
                                     {"password", "pw-walk"},
                                     {"token", "tok-walk"},
                                     {"ip", "127.0.0.1"},
                                     {"port", static_cast<std::int64_t>(gameServer_->port())},
                                     {"http", 8080},
                                     {"isGuest", false}});
    // Whichever of the three account requests the login manager chooses, it gets the same answer.
    for (std::string_view name : {REQUEST_USER_LOGIN, REQUEST_USER_REGISER, REQUEST_USER_UUID_BANDING}) {
      loginServer_->respond(std::string(name), [answer](const Value&) { return answer; });
    }
    gameServer_->respond("usr_auth_token", [](const Value&) -> std::optional<Value> {
      return Value::map({{"code", 200}});
    });
  }
  // The connection is closed and the login manager cleared while the login server still stands;
  // the endpoints are restored last, when nothing here uses the fakes' ports any more.
  void TearDown() override {
    gSocketClient().close();
    gMgr().clearManager(ManagerPath::kLoginManager);
    DialogsTest::TearDown();
    loginServer_.reset();
    serverEndpoints() = savedEndpoints_;
  }
  // The account start-up's answers: the real login manager.
  void adjust(SceneServices& s) override {
    // Each service asks login() at the time of the call and keeps no reference, so the manager may
    // be cleared between tests.
    s.isLogin = [] { return login().getIsLogin(); };
    s.isLogining = [] { return login().getIsLogining(); };
    s.loginAgain = [](bool force) { return login().loginAgain(force); };
    s.closeConnect = [] { login().closeConnect(); };
  }
  std::shared_ptr<NormalAlertLayer> failure(ControllerBase& home) {
    auto dialog = home.getAlertRootLayer()->showNetworkError("重新连接超时");
    settleDialogs();
    return dialog;
  }

  ServerEndpoints savedEndpoints_;
  std::unique_ptr<fakes::FakeHttpServer> loginServer_;
};

TEST_F(NetworkErrorDialogTest, ReconnectLogsInAgainAgainstTheLoopbackServers) {
  auto home = enter("HomeScene");
  ASSERT_NE(home, nullptr);
  auto dialog = failure(*home);
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->getId(), std::optional<std::int64_t>(AlertId::kNetworkError));
  ASSERT_NE(dialog->getRightButton(), nullptr);
  EXPECT_TRUE(hasText(dialog, "重新连接"));
  // Both counts are taken with the dialog already open, so whatever is added to them comes from
  // the tap. The login must still be off here, or the wait below would end at once without proving
  // anything.
  const std::size_t postsBefore = loginServer_->seen().size();
  const int connectionsBefore = gameServer_->connections();
  ASSERT_FALSE(login().getIsLogin());

  tapNode(*dialog->getRightButton());
  // The login server is asked again, the game server connected and entered with its token.
  ASSERT_TRUE(untilAnswered(HttpService::shared(), [&] { return login().getIsLogin(); })) << "no login after 重新连接";
  EXPECT_GT(loginServer_->seen().size(), postsBefore);
  EXPECT_EQ(gameServer_->connections(), connectionsBefore + 1);
  ASSERT_GE(gameServer_->count("usr_auth_token"), 1u);
  // The first message the game server received must already be the one with the token from the
  // login answer; the count check above guards the index.
  EXPECT_EQ(gameServer_->received()[0].body["token"].str(), "tok-walk");
  frames(30);
  EXPECT_TRUE(dialog->getHiding());
  EXPECT_EQ(home->getAlertRootLayer()->getAlertLayerWithId(AlertId::kNetworkError), nullptr);
}

TEST_F(NetworkErrorDialogTest, ChallengeOfflineLeavesForTheOfflineRoomList) {
  auto home = enter("HomeScene");
  auto dialog = failure(*home);
  ASSERT_NE(dialog, nullptr);
  ASSERT_NE(dialog->getLeftButton(), nullptr);
  EXPECT_TRUE(hasText(dialog, "挑战单机"));
  // The history gets an entry first, so that finding it empty after the tap shows it was cleared
  // and not just never filled.
  sceneHistory() = {"HomeScene"};
  const std::size_t before = requests_.size();
  const std::size_t postsBefore = loginServer_->seen().size();
  tapNode(*dialog->getLeftButton());
  ASSERT_EQ(requests_.size(), before + 1);
  EXPECT_EQ(requests_.back().name, "RoomScene");
  EXPECT_EQ(requests_.back().params, Value::map({{"isSingle", true}, {"hallIdList", Value::list({101, 102})}}));
  EXPECT_TRUE(sceneHistory().empty());
  EXPECT_EQ(loginServer_->seen().size(), postsBefore) << "going offline asks no server";
}

}  // namespace
}  // namespace mj::dialogtest
