// The launcher's store, online parameters, version check and statistics, against loopback
// services.
#include <gtest/gtest.h>
#include <unistd.h>

#include "app/configs/SettingKeyConfig.h"
#include "app/network/MessageSchemas.h"
#include "app/utils/AppToLaunch.h"
#include "app/utils/GameState.h"
#include "app/utils/LaunchMsgBus.h"
#include "app/utils/StoreSettings.h"
#include "app/utils/UtilsTestSupport.h"
#include "fakes/FakeHttpServer.h"
#include "launch/LaunchConfig.h"
#include "launch/LaunchEvents.h"
#include "launch/LaunchMgr.h"
#include "launch/LaunchOnlineParamManager.h"
#include "launch/LaunchSTManager.h"
#include "launch/LaunchTestSupport.h"
#include "launch/LaunchUpdateManager.h"
#include "launch/LaunchUserDefaultManager.h"

namespace mj::launchtest {
namespace {

// Gives each test a folder of its own and a clock that moves only by advance(). A store's delayed
// save therefore happens at a known step, and a test can look at the disk just before and just
// after it.
class LaunchStoreTest : public ::testing::Test {
 protected:
  void SetUp() override { setDelayScheduler(scheduler_); }
  // The scheduler is set for the whole process, so it is taken out again before the fixture that
  // owns the manual one goes away.
  void TearDown() override { setDelayScheduler(nullptr); }
  std::shared_ptr<testing::ManualScheduler> scheduler_ = std::make_shared<testing::ManualScheduler>();
  TempFolder dir_{"store-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name())};
};

TEST_F(LaunchStoreTest, ReadsStoredThenCallerDefaultThenTheLauncherTable) {
  LaunchUserDefaultManager store;
  store.init(dir_.folder());
  // Nothing is stored yet, so the launcher's table answers with -1. A default from the caller
  // takes precedence over the table, and a value once stored over both, even when the call still
  // passes 3.
  EXPECT_EQ(store.getValueForKey(kDebugDownloadFailIndex1), Value(-1));
  EXPECT_EQ(store.getValueForKey(kDebugDownloadFailIndex1, 3), Value(3));
  EXPECT_TRUE(store.getValueForKey("kNoSuchKey").isAbsent());
  store.setValueForKey(kDebugDownloadFailIndex1, 2);
  EXPECT_EQ(store.getValueForKey(kDebugDownloadFailIndex1, 3), Value(2));
  // A stored false is a value.
  store.setValueForKey(kDebugIsShowRegengDebugInfo, true);
  // True is stored first, so that false is a real change. The caller's default is true: treating
  // false as missing would return it.
  store.setValueForKey(kDebugIsShowRegengDebugInfo, false);
  EXPECT_EQ(store.getValueForKey(kDebugIsShowRegengDebugInfo, true), Value(false));
}

TEST_F(LaunchStoreTest, SavesATenthOfASecondLaterWithItsOwnKeyAndSkipsUnchangedPlainValues) {
  LaunchUserDefaultManager store;
  store.init(dir_.folder());
  store.setValueForKey(kLuanchUid, 42);
  EXPECT_TRUE(store.gameState()->hasPendingSave());
  // Setting a value only schedules the save, so the file must not exist before the clock moves.
  EXPECT_FALSE(fs::exists(store.path()));
  scheduler_->advance(0.1);
  ASSERT_TRUE(fs::exists(store.path()));
  EXPECT_FALSE(store.gameState()->hasPendingSave());

  store.setValueForKey(kLuanchUid, 42);  // unchanged: no save
  EXPECT_FALSE(store.gameState()->hasPendingSave());
  store.setValueForKey("table", Value::map({{"a", 1}}));
  scheduler_->advance(0.1);
  store.setValueForKey("table", Value::map({{"a", 1}}));  // a table is always stored
  // The equal map still leads to a save, where the equal number above did not.
  EXPECT_TRUE(store.gameState()->hasPendingSave());
  // Lets the last save run, so nothing is pending when a second store reads the same file.
  scheduler_->advance(0.1);

  LaunchUserDefaultManager again;
  again.init(dir_.folder());
  EXPECT_EQ(again.getValueForKey(kLuanchUid), Value(42));
  // The app's key material cannot read it: the two stages never share a store by mistake.
  auto withAppKey = GameState::create(store::kDataXXTEAKey, store.path(), std::string(store::kDataSecretKey));
  // The file is opened at the right path with the app's key and secret, so the missing result
  // comes from the key material and not from a missing file.
  EXPECT_FALSE(withAppKey->load().has_value());
}

// The unreadable file is renamed and not overwritten, so its bytes stay available while the
// launcher goes on with an empty store.
TEST_F(LaunchStoreTest, ADamagedFileIsKeptAsideAndTheStoreStartsEmpty) {
  writeFile(dir_.path() / std::string(kLaunchUserDefaultFileName), "garbage");
  LaunchUserDefaultManager store;
  store.init(dir_.folder());
  EXPECT_TRUE(store.data()->empty());
  EXPECT_TRUE(fs::exists(dir_.path() / (std::string(kLaunchUserDefaultFileName) + ".damaged")));
}

// ---- online parameters

TEST(LaunchOnlineParams, KeepsBothOn200TimeOnlyOn201AndNeitherOtherwise) {
  // An absent `params` and an empty map are different results: a 200 answer with a time but no
  // params gives an empty map, while a 201 or a failure leaves the value absent.
  struct Case {
    const char* label;
    int status;
    std::string body;
    std::optional<std::int64_t> time;
    Value params;
  };
  const Value p = Value::map({{"payOpen", Value::map({{"0", "0"}})}});
  // The HTTP status and the code in the body must both be good: status 503 with code 200 in its
  // body keeps nothing. A 200 code without a time is dropped as a whole.
  const Case cases[] = {
      {"200 with time", 200, R"({"code":200,"time":77,"params":{"payOpen":{"0":"0"}}})", 77, p},
      {"200 without params", 200, R"({"code":200,"time":78})", 78, Value::map()},
      {"200 without time", 200, R"({"code":200,"params":{}})", std::nullopt, Value()},
      {"201 with time", 200, R"({"code":201,"time":70})", 70, Value()},
      {"201 without time", 200, R"({"code":201})", 12, Value()},
      {"other code", 200, R"({"code":500,"time":80})", std::nullopt, Value()},
      {"not JSON", 200, "<html>", std::nullopt, Value()},
      {"HTTP failure", 503, R"({"code":200,"time":81})", std::nullopt, Value()},
      {"no answer", 0, "", std::nullopt, Value()},
  };
  for (const Case& c : cases) {
    // Store and manager are new for each row, so a time kept by one answer can't pass for the
    // result of the next.
    LaunchUserDefaultManager store;
    LaunchOnlineParamManager params(store);
    // The last argument, 12, is the time used when a 201 answer brings none. The row "201 without
    // time" expects exactly this number.
    params.onAnswer(c.status, c.body, 12);
    EXPECT_EQ(params.getParams().time, c.time) << c.label;
    EXPECT_EQ(params.getParams().params, c.params) << c.label;
    // The time reaches the store only together with a parameter set. For the first row that is 77,
    // but for a 201 with time 70 the manager holds 70 and the store still reads 0.
    EXPECT_EQ(store.getValueForKey(kLuanchOnlineTime), Value(c.time && !c.params.isAbsent() ? *c.time : 0)) << c.label;
  }
}

TEST(LaunchOnlineParams, AsksWithTheStoredTimeAndHandsTheSetToTheAppThroughTheSeam) {
  LaunchServiceServer server;
  server.setParamAnswer(R"({"code":200,"time":90,"params":{"adOpen":{"0":"0"}}})");
  LaunchUserDefaultManager store;
  // This time must appear in the request, and the answer's 90 must replace it in the store once
  // the parameters have arrived.
  store.setValueForKey(kLuanchOnlineTime, 55);
  LaunchOnlineParamManager params(store);
  bool done = false;
  ASSERT_TRUE(params.requestParams(HttpService::shared(), server.host(), "2", [&done] { done = true; }));
  // The request is asynchronous. `done` is set by its callback, and it is captured by reference,
  // so it must still exist when the polls deliver the answer.
  ASSERT_TRUE(kSharedHttpPolls.until([&done] { return done; }));
  ASSERT_EQ(server.seen().size(), 1u);
  EXPECT_EQ(server.seen()[0].params.find("time")->second, "55");
  EXPECT_EQ(server.seen()[0].params.find("type")->second, "2");
  EXPECT_EQ(params.getParams().time, 90);
  EXPECT_EQ(store.getValueForKey(kLuanchOnlineTime), Value(90));
}

// ---- the version check

TEST(LaunchVersionAnswer, ReadsAppAndResourceUpdatesAndIgnoresWhatIsMalformed) {
  struct Case {
    const char* label;
    int status;
    std::string body;
    int code;
    bool app;
    bool appForce;
    std::optional<std::int64_t> res;
  };
  // All rows are compared with app 2.0.0 and resource version 5, so 6 is an update and 4 or 5 is
  // not. A new app counts only with a usable http or https address. A malformed part is ignored
  // without failing the answer, which keeps its code 200, whereas a bad status or unreadable body
  // gives code 0.
  const Case cases[] = {
      {"nothing new", 200, R"({"code":200,"params":{"appVersion":"2.0.0","resVersion":5}})", 200, false, false, {}},
      {"new app",
       200,
       R"({"code":200,"params":{"appVersion":"2.1.0","appUrl":"https://x.example/a.apk"}})",
       200,
       true,
       false,
       {}},
      {"forced app",
       200,
       R"({"code":200,"params":{"appVersion":"2.1.0","appUrl":"http://x.example/a.apk","appForce":true}})",
       200,
       true,
       true,
       {}},
      {"app without address", 200, R"({"code":200,"params":{"appVersion":"2.1.0"}})", 200, false, false, {}},
      {"app with a command for an address",
       200,
       R"({"code":200,"params":{"appVersion":"2.1.0","appUrl":"file:///bin/sh"}})",
       200,
       false,
       false,
       {}},
      {"address with a space",
       200,
       R"({"code":200,"params":{"appVersion":"2.1.0","appUrl":"http://x.example/a b"}})",
       200,
       false,
       false,
       {}},
      {"newer resources", 200, R"({"code":200,"params":{"resVersion":6}})", 200, false, false, 6},
      {"resource version as text", 200, R"({"code":200,"params":{"resVersion":"6"}})", 200, false, false, {}},
      {"older resources", 200, R"({"code":200,"params":{"resVersion":4}})", 200, false, false, {}},
      {"other code", 200, R"({"code":500,"params":{"resVersion":6}})", 500, false, false, {}},
      {"params not a table", 200, R"({"code":200,"params":[1]})", 200, false, false, {}},
      {"not JSON", 200, "oops", 0, false, false, {}},
      {"HTTP error", 502, R"({"code":200,"params":{"resVersion":6}})", 0, false, false, {}},
      {"no answer", 0, "", 0, false, false, {}},
  };
  for (const Case& c : cases) {
    const VersionAnswer a = parseVersionAnswer(c.status, c.body, "2.0.0", 5);
    EXPECT_EQ(a.code, c.code) << c.label;
    EXPECT_EQ(a.app.has_value(), c.app) << c.label;
    // The force mark exists only inside an app update, so it is read only when there is one.
    if (a.app) { EXPECT_EQ(a.app->force, c.appForce) << c.label; }
    EXPECT_EQ(a.res ? std::optional<std::int64_t>(a.res->resVersion) : std::nullopt, c.res) << c.label;
  }
}

// Collects the posted version answers in order of arrival, from whichever manager they come. The
// handler captures `this`, so a recorder must stay where it was built, and it has to be built
// before the request whose answer it should catch.
struct BusRecorder : MsgListener {
  std::vector<Value> answers;
  BusRecorder() {
    regLaunchMsg(
        *this, [this](const MsgEvent& e) { answers.push_back(e.msg); }, kLaunchResponseCheckUpdateEvent);
  }
};

TEST(LaunchVersionCheck, AsksTheServiceWithPlatformChannelAndVersionAndPostsTheAnswer) {
  LaunchServiceServer server;
  server.setVersionAnswer(R"({"code":200,"params":{"resVersion":9,"resForce":true}})");
  LaunchUpdateManager::Hooks h;
  h.service = &HttpService::shared();
  h.host = [&server] { return server.host(); };
  h.platform = [] { return std::string("android"); };
  h.channel = [] { return std::int64_t{17}; };
  // The space has to survive being put into the query: the server must see the same text again.
  h.appVersion = [] { return std::string("2.0.0 beta"); };
  h.resVersion = [] { return std::int64_t{5}; };
  LaunchUpdateManager update(h);
  BusRecorder bus;
  update.requestVersion(false);
  // The second call sends nothing, so the server sees one request. Its mark does win: the single
  // answer says isAuto true although the request was started with false.
  update.requestVersion(true);  // in flight: only the mark changes
  ASSERT_TRUE(kSharedHttpPolls.until([&bus] { return !bus.answers.empty(); }));
  const auto seen = server.seen();
  ASSERT_EQ(seen.size(), 1u);
  const auto& q = seen[0].params;
  EXPECT_EQ(q.find("platform")->second, "android");
  EXPECT_EQ(q.find("channel")->second, "17");
  EXPECT_EQ(q.find("appVer")->second, "2.0.0 beta");
  EXPECT_EQ(bus.answers[0]["code"], Value(200));
  EXPECT_EQ(bus.answers[0]["isAuto"], Value(true));
  // 9 is above the 5 given by the resVersion hook, so the answer carries a resource update along
  // with its force mark.
  EXPECT_EQ(bus.answers[0]["resUpdate"]["resVersion"], Value(9));
  EXPECT_EQ(bus.answers[0]["resUpdate"]["force"], Value(true));
  ASSERT_TRUE(update.lastAnswer().has_value());
}

TEST(LaunchVersionCheck, NoServiceGivesAFailedAnswerAndTheDebugHoldBackDelaysIt) {
  LaunchServiceServer server;
  auto manual = std::make_shared<testing::ManualScheduler>();
  LaunchUpdateManager::Hooks h;
  h.service = &HttpService::shared();
  h.host = [&server] { return server.host(); };
  h.holdBack = [] { return 3.0; };
  h.scheduler = manual;
  LaunchUpdateManager update(h);
  BusRecorder bus;
  update.requestVersion(true);
  // First the request has to reach the server, and then the loop polls until the held answer is
  // waiting in the manual scheduler. Advancing earlier would move the clock before the delay had
  // begun.
  ASSERT_TRUE(kSharedHttpPolls.until([&server] { return !server.seen().empty(); }));
  for (int i = 0; i < 50 && manual->pending() == 0; ++i)
    HttpService::shared().waitAndPoll(std::chrono::milliseconds(5));
  EXPECT_TRUE(bus.answers.empty());
  // An answer that is held back still counts as a request in flight.
  EXPECT_TRUE(update.isRequesting());
  // The hold is 3.0 seconds: at 2.9 nothing may be posted, and at 3.1 the answer must be there.
  manual->advance(2.9);
  EXPECT_TRUE(bus.answers.empty());
  manual->advance(0.2);
  ASSERT_EQ(bus.answers.size(), 1u);

  // A closed port: the answer is a failed check, at once.
  LaunchUpdateManager::Hooks closed;
  closed.service = &HttpService::shared();
  closed.host = [] { return std::string("127.0.0.1:1"); };
  LaunchUpdateManager none(closed);
  none.requestVersion(false);
  // The recorder hears this second manager too, so its answer is number two, at index 1. The
  // failure is posted like any other answer, with code 0, so a listener is not left waiting.
  ASSERT_TRUE(kSharedHttpPolls.until([&bus] { return bus.answers.size() == 2; }));
  EXPECT_EQ(bus.answers[1]["code"], Value(0));
  EXPECT_EQ(bus.answers[1]["isAuto"], Value(false));
}

// ---- statistics

TEST_F(LaunchStoreTest, StatisticsCarryTheActivationTimeAndARisingSequenceNumber) {
  fakes::FakeHttpServer server(MessageSchemas::loadShipped()->schema());
  LaunchUserDefaultManager store;
  store.init(dir_.folder());
  store.setValueForKey(kLuanchUid, 1234);
  store.setValueForKey(kLuanchUuid, "device-1");
  // The next number would be 100000000, where the count starts again at 0. The second post then
  // carries 1.
  store.setValueForKey(kLuanchStnumber, 99999999);
  std::int64_t now = 1700000000;
  LaunchSTManager::Hooks h;
  // The clock is read through a reference, so moving `now` later in the test is seen by the
  // manager at its next read.
  h.deviceTime = [&now] { return now; };
  h.appVersion = [] { return std::string("2.0.0"); };
  h.channel = [] { return std::int64_t{3}; };
  h.host = [] { return std::string("127.0.0.1"); };
  h.port = [&server] { return server.port(); };
  h.signSalt = [] { return std::string("salt"); };
  LaunchSTManager st(store, HttpService::shared(), h);
  ASSERT_TRUE(st.stClientActivate());
  // One post at a time: two posts in flight may reach the server in either order.
  ASSERT_TRUE(kSharedHttpPolls.until([&server] { return server.hits() == 1; }));
  now += 50;
  ASSERT_TRUE(st.stLaunchEvent(LaunchEventId::kEnterApp, "5"));
  ASSERT_TRUE(kSharedHttpPolls.until([&server] { return server.hits() == 2; }));
  // The server counts a post when it arrives, which may be before the client has handled the
  // reply. This waits for the client's side as well.
  ASSERT_TRUE(kSharedHttpPolls.until([&st] { return st.inFlight() == 0; }));
  // Posts are told apart by their event id: the transport may deliver them in either order.
  const auto seen = server.seen();
  // Returns a pointer into the local copy `seen`, which therefore has to live as long as the
  // results are used, or null when no post has that id.
  auto postOf = [&seen](std::int64_t eventId) -> const fakes::FakeHttpServer::Seen* {
    for (const auto& s : seen) {
      if (s.fields["events"][0]["id"] == Value(eventId)) return &s;
    }
    return nullptr;
  };
  const auto* activation = postOf(1);
  const auto* enterApp = postOf(342);
  ASSERT_NE(activation, nullptr);
  ASSERT_NE(enterApp, nullptr);
  EXPECT_EQ(activation->name, "launch_client_event");
  // The signature is the MD5 of the body exactly as sent, followed by the salt. Formatting the
  // fields again could give other bytes and another digest.
  EXPECT_EQ(activation->sign, md5Hex(activation->body + "salt"));
  const Value& first = activation->fields;
  EXPECT_EQ(first["uid"], Value(1234));
  EXPECT_EQ(first["uuid"], Value("device-1"));
  EXPECT_EQ(first["chn"], Value(3));
  // The label is the activation time written as text.
  EXPECT_EQ(first["events"][0]["label"], Value("1700000000"));
  EXPECT_EQ(first["events"][0]["seq"], Value(0));  // wrapped around 100000000
  EXPECT_EQ(enterApp->fields["events"][0]["seq"], Value(1));
  // The activation time is kept from the first read on.
  EXPECT_EQ(store.getValueForKey(kLuanchClientActivateTime), Value(1700000000));
  // The clock has moved on to 1700000050 by now, but the first time is still reported.
  EXPECT_EQ(st.clientActivateTime(), 1700000000);
}

// ---- the managers together and the seam

TEST_F(LaunchStoreTest, InitPutsSavedEndpointsInForceAndBindsTheSeam) {
  {
    // Plays an earlier run of the launcher: the values are written by a store of its own and
    // flushed by advancing the clock, so that init below has to find them in the file.
    LaunchUserDefaultManager store;
    store.init(dir_.folder());
    store.setValueForKey(kLaunchLogHttpIp, "10.1.2.3");
    store.setValueForKey(kLaunchLogHttpPort, 9009);
    store.setValueForKey(kLaunchParamHttpUrl, "param.test:81");
    store.setValueForKey(kLuanchOnlineTime, 5);
    scheduler_->advance(0.1);
  }
  // The endpoints are shared by the whole process and init overwrites them, so they are copied
  // here and put back at the end.
  const LaunchEndpoints saved = launchEndpoints();
  LaunchMgr mgr;
  LaunchMgr::Options o;
  o.writablePath = dir_.folder();
  o.bridge.appVersion = [] { return std::string("2.0.0"); };
  mgr.init(std::move(o));
  EXPECT_EQ(launchEndpoints().LaunchLogHttpIp, "10.1.2.3");
  EXPECT_EQ(launchEndpoints().LaunchLogHttpPort, 9009);
  EXPECT_EQ(launchEndpoints().LaunchParamHttpUrl, "param.test:81");
  EXPECT_EQ(mgr.getRegengManager().getRegengDirectory(), dir_.folder() + "regeng/");

  // The app's side of the seam reaches this launcher's store and parameters.
  AppToLaunch::setValueForKey(kLuanchUid, 77);
  EXPECT_EQ(mgr.getUserDefaultManager().getValueForKey(kLuanchUid), Value(77));
  // The stored time of 5 is not enough: until a parameter set has been saved in this run, the app
  // gets nothing, even when it asks with 0.
  EXPECT_FALSE(AppToLaunch::getOnlineParam(0).has_value());
  mgr.getOnlineParamManager().saveParams(20, Value::map({{"k", Value::map({{"0", "v"}})}}));
  // The set saved with time 20 is handed out to a caller asking for 20, but not to one asking for
  // 21, which is later than what the launcher holds.
  ASSERT_TRUE(AppToLaunch::getOnlineParam(20).has_value());
  EXPECT_EQ(AppToLaunch::getOnlineParam(20)->time, 20);
  EXPECT_FALSE(AppToLaunch::getOnlineParam(21).has_value());
  // Unbinds the seam, so the same call that could reach this launcher's parameters finds none
  // afterwards.
  mgr.reset();
  launchEndpoints() = saved;
  EXPECT_FALSE(AppToLaunch::getOnlineParam(0).has_value());
}

TEST_F(LaunchStoreTest, TheChannelTakesTheDebugOverrideOnlyWithTheDebugSwitch) {
  LaunchUserDefaultManager store;
  store.init(dir_.folder());
  LaunchMiddleMgr::Hooks h;
  h.channelId = [] { return std::int64_t{999}; };
  // Both managers share the hooks and the store and differ only in the debug switch, so any
  // difference in the channel comes from that switch.
  LaunchMiddleMgr debug(h, store, true);
  LaunchMiddleMgr release(h, store, false);
  EXPECT_EQ(debug.device_getChannelId(), 999);
  store.setValueForKey(kDebugChannelId, 12);
  EXPECT_EQ(debug.device_getChannelId(), 12);
  EXPECT_EQ(release.device_getChannelId(), 999);
  // A negative override is ignored, and the channel from the hook applies again.
  store.setValueForKey(kDebugChannelId, -4);
  EXPECT_EQ(debug.device_getChannelId(), 999);
}

}  // namespace
}  // namespace mj::launchtest
