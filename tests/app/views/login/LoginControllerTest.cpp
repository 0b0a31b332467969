// The login screen: the login starts as the screen is shown, the bar moves, every way the attempt
// can end becomes a success or a numbered failure, the home scene follows 0.21 s after the
// latest outcome, and the privacy gate holds the scene change until the player agrees.

#include <gtest/gtest.h>

#include "../../scenes/SceneTestSupport.h"
#include "app/configs/EventConfig.h"
#include "app/controllers/login/LoginController.h"
#include "app/network/NetCode.h"
#include "app/views/login/LoginSceneRootLayer.h"

namespace mj::scenetest {
namespace {

class LoginControllerTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    LoginControllerServices s;
    // Returning true says the attempt started, and nothing else follows from it. Without a message
    // from the test, only the 15 s time-out can end the login.
    s.quickLoginRegister = [this] {
      ++logins_;
      return true;
    };
    s.isAgreePrivacyPolicy = [this] { return agreed_; };
    setLoginControllerServices(s);
    AlertRootLayer::registerView("PrivacyPolicyAlertLayer", [](const Value&) {
      return std::static_pointer_cast<AlertLayerBase>(makeView<ProbeDialog>(std::nullopt));
    });
  }
  void TearDown() override {
    // The service lambdas capture this fixture, so they are dropped before it is destroyed; left
    // in place they would point to a dead object.
    setLoginControllerServices({});
    SceneTest::TearDown();
  }

  std::shared_ptr<LoginController> enterLogin() { return enter<LoginController>("LoginScene"); }
  // Runs time at 60 frames a second, rounded to the nearest frame: 0.36 s is 21.6 frames and runs
  // as 22. Without the added 0.5 the cast would cut it to 21.
  void seconds(double s) { frames(static_cast<int>(s * 60.0 + 0.5)); }
  // The home entries asked for so far.
  std::vector<SceneRequestRecord> homeRequests() const {
    // Returns copies, so a list taken here stays valid when requests_ is cleared or grows.
    std::vector<SceneRequestRecord> out;
    for (const auto& r : requests_)
      if (r.name == "HomeScene") out.push_back(r);
    return out;
  }
  double bar(const LoginController& c) const {
    return c.getLoginRootLayer()->getLoadingBackground()->getCurrentProgress();
  }

  int logins_ = 0;
  bool agreed_ = false;
};

TEST_F(LoginControllerTest, TheLoginStartsOnEntryAndTheBarRunsToFortyThenNinetyFivePercent) {
  auto c = enterLogin();
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->getClassName(), "LoginController");
  EXPECT_EQ(logins_, 1);
  EXPECT_FALSE(c->getEnableAutoLogin());
  ASSERT_NE(c->getLoginRootLayer(), nullptr);
  ASSERT_NE(c->getLoginRootLayer()->getLoadingBackground(), nullptr);
  seconds(1.0);
  EXPECT_NEAR(bar(*c), 20.0, 1.5) << "0.4 over 2 s";
  seconds(1.0);
  EXPECT_NEAR(bar(*c), 40.0, 1.5);
  // 8.5 s in all, 6.5 of them in the second stretch: 40 + 55 * 6.5 / 13 = 67.5 percent.
  seconds(6.5);
  EXPECT_NEAR(bar(*c), 40.0 + 55.0 * 6.5 / 13.0, 1.5) << "then 0.95 over the 13 s left";
  EXPECT_TRUE(homeRequests().empty());
}

TEST_F(LoginControllerTest, NoOutcomeWithinFifteenSecondsIsFailureZero) {
  auto c = enterLogin();
  // 894 frames, six short of the 900 that make 15 s.
  seconds(14.9);
  EXPECT_TRUE(homeRequests().empty());
  // 22 more frames reach about 15.27 s, just past the time-out plus the 0.21 s delay.
  seconds(0.1 + 0.21 + 0.05);
  ASSERT_EQ(homeRequests().size(), 1u);
  const Value p = homeRequests()[0].params;
  EXPECT_EQ(p["failedCode"].asInt(), 0);
  EXPECT_EQ(p["toast"].str(), "当前未登录账号,只能进行单机游戏");
  EXPECT_FALSE(homeRequests()[0].instant);
}

TEST_F(LoginControllerTest, WithoutOfflinePlayTheToastSaysOnlyThatNoAccountIsLoggedIn) {
  switches_["singleOpen"] = false;
  enterLogin();
  seconds(15.3);
  ASSERT_EQ(homeRequests().size(), 1u);
  EXPECT_EQ(homeRequests()[0].params["toast"].str(), "当前未登录账号");
}

TEST_F(LoginControllerTest, EachWayTheAttemptCanEndHasItsCode) {
  struct Case {
    std::string_view event;
    Value data;
    std::optional<int> code;  // nothing: success; the same absence with goesOn: no outcome
    bool goesOn = false;
  };
  const Value bad = Value::map({{"code", 500}});
  const Value ok = Value::map({{"code", NetCode::OK}});
  const std::vector<Case> cases = {
      {"didResponseRegiser", bad, 1},
      {"didResponseRegiser", Value::map({{"code", NetCode::USR::ALREADY_REGISTER}}), std::nullopt, true},
      {"didResponseRegiser", ok, std::nullopt, true},
      {"didResponseLogin", bad, 2},
      {"didResponseLogin", ok, std::nullopt, true},
      {"responseSocketEntry", bad, 3},
      {"responseSocketEntry", ok, std::nullopt, true},
      {EVENT_SOCKET_CLOSE, Value::map({{"isLogin", false}}), 4},
      {EVENT_SOCKET_CONNECT_FAIL, Value::map(), 5},
      {EVENT_HTTP_REQUEST_FAIL, Value::map({{"code", 0}}), 6},
      {EVENT_NETWORK_STATUS_CHANGE, Value::map({{"status", 1}}), 7},  // even when it became reachable
      {"didResponseSelfInfo", bad, 8},
      {"didResponseSelfInfo", ok, std::nullopt},
  };
  // Each case enters the screen anew, with requests_ emptied first so that the home entry of the
  // case before is not counted.
  for (const Case& k : cases) {
    SCOPED_TRACE(std::string(k.event) + " " + k.data.toJson());
    requests_.clear();
    auto c = enterLogin();
    seconds(1.0);
    sendMsg(k.event, k.data);
    // 6 frames here and 9 below make 15, while 0.21 s is 12.6 frames: the scene change has to fall
    // between the two checks.
    seconds(0.1);
    EXPECT_TRUE(homeRequests().empty()) << "the scene changes 0.21 s after the outcome";
    seconds(0.15);
    if (k.goesOn) {
      EXPECT_TRUE(homeRequests().empty());
      EXPECT_FALSE(c->hasOutcome());
      // The attempt is still running, so there are no parameters to read and the bar has not been
      // sent to its end.
      continue;
    }
    ASSERT_EQ(homeRequests().size(), 1u);
    const Value p = homeRequests()[0].params;
    if (k.code) {
      EXPECT_EQ(p["failedCode"].asInt(), *k.code);
      EXPECT_EQ(p["toast"].str(), "当前未登录账号,只能进行单机游戏");
    } else {
      EXPECT_TRUE(p.isAbsent() || p.empty()) << "logged in: no parameters";
    }
    // Holds for failures as well as for the success.
    EXPECT_DOUBLE_EQ(bar(*c), 100.0) << "the bar ran to its end";
  }
}

TEST_F(LoginControllerTest, TheLatestOutcomeWinsAndAnOutcomeCancelsTheTimeOut) {
  auto c = enterLogin();
  seconds(1.0);
  sendMsg(EVENT_HTTP_REQUEST_FAIL, Value::map());
  seconds(0.1);
  // Comes 0.1 s after the failure, inside its 0.21 s delay, so the failure's scene change is still
  // waiting and must be replaced. If both delays ran on, two home entries would be recorded.
  sendMsg("didResponseSelfInfo", Value::map({{"code", NetCode::OK}}));
  seconds(0.3);
  ASSERT_EQ(homeRequests().size(), 1u);
  EXPECT_TRUE(homeRequests()[0].params.isAbsent()) << "logged in, no toast";
  // Brings the total to 16.4 s, well past the time-out counted from entry.
  seconds(15.0);
  EXPECT_EQ(homeRequests().size(), 1u) << "the 15 s time-out was cancelled";
}

TEST_F(LoginControllerTest, ASocketCloseAfterTheSuccessDoesNotTurnItIntoAFailure) {
  enterLogin();
  sendMsg("didResponseSelfInfo", Value::map({{"code", NetCode::OK}}));
  // No frame passes between the two messages, so the close arrives while the success still waits
  // for its scene change. It carries isLogin true; the close that ends an attempt with code 4
  // carries false.
  sendMsg(EVENT_SOCKET_CLOSE, Value::map({{"isLogin", true}}));
  seconds(0.3);
  ASSERT_EQ(homeRequests().size(), 1u);
  EXPECT_TRUE(homeRequests()[0].params.isAbsent());
}

TEST_F(LoginControllerTest, ThePrivacyGateHoldsTheSceneChangeUntilTheAgreement) {
  switches_["privacyPolicyOpen"] = true;
  auto c = enterLogin();
  EXPECT_EQ(logins_, 1) << "the login runs behind the dialog";
  ASSERT_EQ(c->getAlertCount(), 1u) << "the privacy dialog opened";
  auto dialog = c->getAlertRootLayer()->getAlertArr().back();
  EXPECT_EQ(dialog->getTarget(), std::static_pointer_cast<ViewTarget>(c));
  sendMsg(EVENT_SOCKET_CONNECT_FAIL, Value::map());
  // More than twice the 0.21 s delay, so it is the gate and not the delay that keeps the home
  // scene away.
  seconds(0.5);
  EXPECT_TRUE(homeRequests().empty());
  ASSERT_TRUE(c->getPendingHomeParams().has_value());
  EXPECT_EQ((*c->getPendingHomeParams())["failedCode"].asInt(), 5);
  // A later outcome replaces the pending one.
  sendMsg(EVENT_HTTP_REQUEST_FAIL, Value::map());
  seconds(0.5);
  EXPECT_EQ((*c->getPendingHomeParams())["failedCode"].asInt(), 6);
  // The service reads this flag when it is called, so it is set before the click is reported.
  agreed_ = true;
  c->privacyPolicyAlertDidClickAgree(*dialog);
  // No frames run after the click: the outcome's delay is already over, and the agreement itself
  // asks for the scene.
  ASSERT_EQ(homeRequests().size(), 1u);
  EXPECT_EQ(homeRequests()[0].params["failedCode"].asInt(), 6);
  EXPECT_EQ(homeRequests()[0].params["toast"].str(), "当前未登录账号,只能进行单机游戏");
  c->privacyPolicyAlertDidClickAgree(*dialog);
  EXPECT_EQ(homeRequests().size(), 1u) << "the pending change runs once";
}

TEST_F(LoginControllerTest, AgreeingBeforeAnyOutcomeLetsTheOutcomeChangeTheSceneAtOnce) {
  switches_["privacyPolicyOpen"] = true;
  auto c = enterLogin();
  auto dialog = c->getAlertRootLayer()->getAlertArr().back();
  agreed_ = true;
  c->privacyPolicyAlertDidClickAgree(*dialog);
  // With no outcome pending, the agreement alone must not open the home scene.
  EXPECT_TRUE(homeRequests().empty());
  sendMsg("didResponseSelfInfo", Value::map({{"code", NetCode::OK}}));
  seconds(0.25);
  EXPECT_EQ(homeRequests().size(), 1u);
}

TEST_F(LoginControllerTest, LeavingTheScreenCancelsTheTimeOutAndThePendingChange) {
  auto c = enterLogin();
  sendMsg(EVENT_HTTP_REQUEST_FAIL, Value::map());
  // Leaves while the failure's 0.21 s delay is still running, so two timers are open: that one and
  // the time-out.
  enter("ProbeScene");
  // Outlasts both timers; one that survived the screen would record a home entry here.
  seconds(16.0);
  EXPECT_TRUE(homeRequests().empty());
}

TEST_F(LoginControllerTest, TheBackKeyDoesNothingOnThisScreen) {
  auto c = enterLogin();
  server_ += 5;
  pressBack();
  // Looks at the whole list and not just the home entries, so a way back to any other scene would
  // fail too.
  EXPECT_TRUE(requests_.empty());
  EXPECT_EQ(c->getAlertCount(), 0u);
}

}  // namespace
}  // namespace mj::scenetest
