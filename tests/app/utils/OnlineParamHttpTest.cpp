// The parameter service road over real loopback HTTP.
#include <gtest/gtest.h>

#include <chrono>

#include "FakeParamServer.h"
#include "ParamsTestSupport.h"
#include "UtilsTestSupport.h"
#include "app/configs/BuildConfig.h"
#include "app/configs/SettingKeyConfig.h"
#include "app/utils/MsgBus.h"
#include "app/utils/OnlineParamManager.h"
#include "app/utils/StoreSettings.h"
#include "app/utils/UmengConfig.h"
#include "fakes/LoopbackHttpServer.h"
#include "platform/http/HttpService.h"
#include "support/PeerWait.h"

namespace mj {
namespace {

using testing::FakeLaunchStage;
using testing::FakeParamServer;
using testing::ParamsDevice;

// The list "-1" holds no version code, so under this set the payOpen switch reads false on every
// channel. A read of true therefore tells that another set, or the default, has answered.
const Value kStoredParams = Value::map({{"payOpen", Value::map({{"0", "-1"}})}});

class OnlineParamHttp : public ::testing::Test {
 protected:
  struct EventCounter : MsgListener {
    int count = 0;
  };

  // The endpoint has to point at the test's own service before start() builds a manager, since
  // init() sends the request. The saved file gives that manager a previous run with time 10, which
  // is also the time it reports to the service.
  void SetUp() override {
    savedEndpoint_ = serverEndpoints().ParamHttpUrl;
    serverEndpoints().ParamHttpUrl = service.hostPort();
    regMsg(
        events, [this](const MsgEvent&) { ++events.count; }, kEventResponseOnlineConfig);
    ASSERT_TRUE(GameState::create(store::kDataXXTEAKey, env.dir.file(std::string(store::kOnlineConfigFileName)),
                                  std::string(store::kDataSecretKey))
                    ->save(Value::map({{"time", 10}, {"params", kStoredParams}})));
  }
  // The endpoints are shared by the whole process, and the port stored here dies with this test's
  // service, so the old value is put back for the tests that follow.
  void TearDown() override { serverEndpoints().ParamHttpUrl = savedEndpoint_; }

  // A second call replaces the manager of the first, so references returned earlier must not be
  // used after it.
  OnlineParamManager& start() {
    mgr = std::make_unique<OnlineParamManager>(device.inputs(false, &http));
    mgr->init();
    return *mgr;
  }
  testing::StoreEnvironment env;
  FakeLaunchStage launch;  // holds no parameters: the manager asks the service
  FakeParamServer service;
  ParamsDevice device;
  HttpService http;
  // A poll of the HTTP service, which waits up to 10 ms for an answer.
  testing::PeerLoop peer_{[this] { http.waitAndPoll(std::chrono::milliseconds(10)); }, std::chrono::seconds(10)};
  EventCounter events;
  // Declared after http and device, whose addresses its inputs hold, so that it is destroyed
  // before them.
  std::unique_ptr<OnlineParamManager> mgr;
  std::string savedEndpoint_;
};

TEST_F(OnlineParamHttp, ANewSetFromTheServiceIsTakenAndKept) {
  service.answer(200, R"({"code": 200, "time": 12, "params": {"payOpen": {"0": "0"}, "payTypeList": {"1": "4,6"}}})");
  OnlineParamManager& m = start();
  EXPECT_FALSE(m.getBoolValueWithVersionCode(kConfigPayOpen));  // the stored set until the answer
  ASSERT_TRUE(peer_.until([&] { return m.pendingRequests() == 0; }));

  const auto seen = service.seen();
  ASSERT_EQ(seen.size(), 1u);
  // The fixture's platform is "linux", which is sent as type 2, and the time is the one in the
  // stored file.
  EXPECT_EQ(seen[0].params.find("type")->second, "2");
  EXPECT_EQ(seen[0].params.find("time")->second, "10");
  ASSERT_EQ(seen[0].headers.count("Content-type"), 1u);
  EXPECT_EQ(seen[0].headers.find("Content-type")->second, "Content-Type=application/x-www-form-urlencoded");

  EXPECT_TRUE(m.getBoolValueWithVersionCode(kConfigPayOpen));
  EXPECT_EQ(m.getNormalValue(kConfigPayTypeList), Value("4,6"));
  EXPECT_EQ(m.getStoredTime(), 12);
  EXPECT_EQ(events.count, 1);
  EXPECT_EQ(launch.store[std::string(kLuanchOnlineTime)], Value(12));
  // The new set is saved by the scheduler after a short delay. Without this step the second
  // manager below would still find time 10 in the file.
  env.scheduler->advance(0.11);
  auto reopened = OnlineParamManager(device.inputs(false, &http));
  reopened.initGameState();
  EXPECT_EQ(reopened.getStoredTime(), 12);
  EXPECT_EQ(reopened.getParamMap(), m.getParamMap());
}

TEST_F(OnlineParamHttp, AnswersThatChangeNothing) {
  struct Case {
    const char* name;
    int status;
    const char* body;
  };
  // The HTTP status and the body both have to fit. The 500 and 302 rows carry a body that would be
  // taken with status 200, while the other rows fail by their code, their status or the shape of
  // the body.
  const Case cases[] = {
      {"nothing changed", 200, R"({"code": 201})"},
      {"201 status", 201, R"({"code": 201, "time": 12})"},
      {"not JSON", 200, R"({"code": 200, "time": 12, "params": )"},
      {"no time", 200, R"({"code": 200, "params": {"payOpen": {"0": "0"}}})"},
      {"params not a table", 200, R"({"code": 200, "time": 12, "params": "0"})"},
      {"server error", 500, R"({"code": 200, "time": 12, "params": {"payOpen": {"0": "0"}}})"},
      {"redirect status", 302, R"({"code": 200, "time": 12, "params": {"payOpen": {"0": "0"}}})"},
      {"empty body", 200, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    service.answer(c.status, c.body);
    // Each round starts a new manager from the same file. As no row is accepted, the file still
    // holds time 10 for the next round.
    OnlineParamManager& m = start();
    ASSERT_TRUE(peer_.until([&] { return m.pendingRequests() == 0; }));
    EXPECT_EQ(m.getStoredTime(), 10);
    EXPECT_EQ(m.getParamMap(), kStoredParams);
    EXPECT_FALSE(m.getBoolValueWithVersionCode(kConfigPayOpen));
    EXPECT_EQ(events.count, 0);
    EXPECT_TRUE(launch.store.empty());
  }
  // One request per round: a refused or failed answer does not make the manager ask this service
  // again while the test waits.
  EXPECT_EQ(service.seen().size(), std::size(cases));
}

TEST_F(OnlineParamHttp, AServiceThatDoesNotKnowTheRouteOrIsGone) {
  int closedPort = 0;
  {
    fakes::LoopbackHttpServer gone;
    // The port is read while the server lives and used after the block has destroyed it, so a
    // connection to it finds no listener.
    closedPort = gone.port();
  }
  fakes::LoopbackHttpServer other;  // answers 404 for /client_parameter
  for (const int port : {other.port(), closedPort}) {
    SCOPED_TRACE(port == closedPort ? "closed port (no answer)" : "404");
    serverEndpoints().ParamHttpUrl = "127.0.0.1:" + std::to_string(port);
    // Its own service, gone before the server so that no kept-alive connection holds it up.
    HttpService local;
    // Declared after its HTTP service so that it is destroyed first; both are built anew for each
    // port.
    OnlineParamManager m(device.inputs(false, &local));
    m.init();
    testing::untilPeer([&] { return m.pendingRequests() == 0; },
                       [&] { local.waitAndPoll(std::chrono::milliseconds(10)); }, std::chrono::seconds(10));
    // The result of the wait above is not looked at, so this line is what catches a request that
    // is still open after ten seconds.
    ASSERT_EQ(m.pendingRequests(), 0);
    EXPECT_EQ(m.getStoredTime(), 10);
    EXPECT_EQ(m.getParamMap(), kStoredParams);
  }
  EXPECT_EQ(events.count, 0);
}

TEST_F(OnlineParamHttp, AnAnswerAfterTheManagerWentAwayIsDropped) {
  service.answer(200, R"({"code": 200, "time": 12, "params": {}})");
  start();
  // The manager goes while its request may still be under way. The answer, with code 200 and time
  // 12, is one a living manager would take, so an event or a write to the launch stage would show
  // that it had still been handled.
  mgr.reset();
  peer_.until([&] { return http.pending() == 0; }, std::chrono::seconds(1));
  EXPECT_EQ(http.pending(), 0u);
  EXPECT_EQ(events.count, 0);
  EXPECT_TRUE(launch.store.empty());
}

TEST_F(OnlineParamHttp, AndroidAsksAsPlatformType1WithTimeZeroOnAFirstRun) {
  // A first run: neither the file nor its last good copy.
  std::filesystem::remove(env.dir.file(std::string(store::kOnlineConfigFileName)));
  std::filesystem::remove(env.dir.file(std::string(store::kOnlineConfigFileName) + ".bak"));
  // The inputs read the platform through a callback, so it has to be changed before start() sends
  // the request.
  device.platform = "android";
  service.answer(200, R"({"code": 201})");
  OnlineParamManager& m = start();
  ASSERT_TRUE(peer_.until([&] { return m.pendingRequests() == 0; }));
  const auto seen = service.seen();
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].params.find("type")->second, "1");
  // With no file to load, the stored time is 0, and that is the time the service is asked with.
  EXPECT_EQ(seen[0].params.find("time")->second, "0");
}

}  // namespace
}  // namespace mj
