/*
 * Feeds callback texts to a bridge as the host would and checks what comes out on the bus or at
 * the pay handler. An accepted text returns true and leaves a timer on the test's scheduler; the
 * event or payment arrives when ManualClock has advanced past the delay. A refused text returns
 * false, logs one error and leaves no timer. Tests therefore send first, advance second and look
 * last. The bridge that receives the texts is the one whose init() ran last.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/utils/bridge/AppMiddleDesktop.h"
#include "app/utils/bridge/AppMiddleEvents.h"
#include "app/utils/bridge/BridgeTestSupport.h"
#include "app/utils/bridge/HostCallbacks.h"
#include "fakes/ScriptedHost.h"

namespace mj {
namespace {

using bridgetest::BusProbe;
using bridgetest::kTestWritablePath;
using bridgetest::LogCapture;
using bridgetest::ManualClock;
using bridgetest::testServices;
using fakes::ScriptedHost;

// The probe listens to this whole list, so a check for one heard event also shows that no second
// event went out under another of these names. As a namespace-scope list it keeps its backing
// array alive for every fixture.
const std::initializer_list<std::string_view> kAllBridgeEvents = {
    kMiddleAdLoaded,
    kMiddleAdShowed,
    kMiddleAdClicked,
    kMiddleAdClosed,
    kMiddleAdPlayEnd,
    kMiddleImagePickerResult,
    kMiddleSpeechRecordStart,
    kMiddleSpeechRecordFinish,
    kMiddleSpeechPlayRecordComplete,
    kMiddleGoToSocialCenter,
    kMiddlePyqShareResult,
    kMiddleWxShareResult,
    kMiddleQqShareResult,
    kMiddlePushGetTagsResult,
    kMiddlePushAddTagsResult,
    kMiddlePushDeleteTagsResult,
    kMiddlePushGetWeightedTagsResult,
    kMiddlePushAddWeightedTagsResult,
    kMiddlePushDeleteWeightedTagsResult,
};

// The order of the members matters. The bridge's services hold pointers to bus and to the clock's
// scheduler, so both are built before the bridge and destroyed after it.
struct HostCallbacksTest : ::testing::Test {
  MsgBus bus;
  ManualClock clock;
  AppMiddleManager bridge{testServices(bus, clock.scheduler)};
  BusProbe probe{bus, kAllBridgeEvents};
  std::vector<NativePayResult> paid;

  // init() makes this bridge the receiver of the host's texts, so it has to run before a test
  // sends one.
  void SetUp() override {
    bridge.init();
    bridge.hostCallbacks().setDidPayHandler([this](const NativePayResult& r) { paid.push_back(r); });
  }

  // Sends one host event and runs frames until its bus event must have arrived.
  std::vector<bridgetest::Heard> deliver(std::initializer_list<std::string_view> fields) {
    // Old events are dropped first, so the returned copy holds just what this text caused.
    probe.heard.clear();
    EXPECT_TRUE(ScriptedHost::sendEvent(fields)) << ScriptedHost::joinFields(fields);
    // One step of exactly the delay is enough for the timer to fire.
    clock.advance(kHostEventDelay);
    return probe.heard;
  }
};

TEST_F(HostCallbacksTest, AdEventsCarryKindCodeMessageAndPosition) {
  struct Case {
    const char* hostName;
    std::string_view busEvent;
    const char* code;
    const char* adType;
    const char* msg;
    std::int64_t expectedCode;
    std::int64_t positionId;
  };
  // The position is the fourth "##" field of the message: "a##b##c##8##no fill" gives 8, and
  // "a##b##c" has no fourth field and gives 0. The message itself is handed on unchanged. An empty
  // code reads as 0.
  const Case cases[] = {
      {"ad.loaded", kMiddleAdLoaded, "200", "1", "a##b##c##17", 200, 17},
      {"ad.showed", kMiddleAdShowed, "200", "2", "945001##ok####3", 200, 3},
      {"ad.clicked", kMiddleAdClicked, "200", "3", "a##b##c", 200, 0},
      {"ad.closed", kMiddleAdClosed, "500", "4", "a##b##c##8##no fill", 500, 8},
      {"ad.playEnd", kMiddleAdPlayEnd, "200", "5", "", 200, 0},
      {"ad.showed", kMiddleAdShowed, "", "5", "v##x##y##2", 0, 2},  // the host left the code out
  };
  for (const Case& c : cases) {
    const auto heard = deliver({c.hostName, c.code, c.adType, c.msg});
    ASSERT_EQ(heard.size(), 1u) << c.hostName;
    EXPECT_EQ(heard[0].name, c.busEvent);
    EXPECT_EQ(
        heard[0].data,
        Value::map(
            {{"adType", std::stoi(c.adType)}, {"code", c.expectedCode}, {"msg", c.msg}, {"positionId", c.positionId}}))
        << c.hostName << " " << c.msg;
  }
}

TEST_F(HostCallbacksTest, AdEventWaitsItsDelayOnTheClock) {
  ASSERT_TRUE(ScriptedHost::sendEvent({"ad.showed", "200", "1", "a##b##c##17"}));
  EXPECT_TRUE(probe.heard.empty()) << "posted before any frame ran";
  // The two steps add up to 0.049 s, just short of the delay; the next 0.001 s reaches it.
  clock.advance(0.03);
  clock.advance(0.019);
  EXPECT_TRUE(probe.heard.empty()) << "posted before 0.05 s had passed";
  clock.advance(0.001);
  ASSERT_EQ(probe.heard.size(), 1u);
  EXPECT_EQ(probe.heard[0].data["positionId"], Value(17));
  clock.advance(1.0);
  EXPECT_EQ(probe.heard.size(), 1u) << "posted twice";
}

TEST_F(HostCallbacksTest, PickedPictureInsideTheAppsFolderIsHandedOn) {
  const std::string inside = std::string(kTestWritablePath) + "head/pick_1.jpg";
  struct Case {
    std::string code;
    std::string pathOrError;
    Value expected;
  };
  // Code 200 puts the third field under filePath, even when it is empty. The other codes, 201 as
  // well as 500, put it under errorMsg. The info text is passed on in both cases.
  const Case cases[] = {
      {"200", inside, Value::map({{"filePath", inside}, {"info", "way=1"}})},
      {"200", "", Value::map({{"filePath", ""}, {"info", "way=1"}})},
      {"500", "相机不可用", Value::map({{"errorMsg", "相机不可用"}, {"info", "way=1"}})},
      {"201", "", Value::map({{"errorMsg", ""}, {"info", "way=1"}})},
  };
  for (const Case& c : cases) {
    const auto heard = deliver({"profile.uplaodHead", c.code, c.pathOrError, "way=1"});
    ASSERT_EQ(heard.size(), 1u) << c.code << " " << c.pathOrError;
    EXPECT_EQ(heard[0].name, kMiddleImagePickerResult);
    EXPECT_EQ(heard[0].data, c.expected) << c.code << " " << c.pathOrError;
  }
}

TEST_F(HostCallbacksTest, PickedPictureOutsideTheAppsFolderBecomesAFailedPick) {
  // Four ways to be outside: another absolute path, a path that climbs out with "..", a relative
  // path, and the folder itself, which is no file below the root.
  const std::string outside[] = {"/etc/passwd", std::string(kTestWritablePath) + "../../etc/passwd", "head/pick_1.jpg",
                                 std::string(kTestWritablePath)};
  for (const std::string& path : outside) {
    // A new capture in each round starts the error count at zero again.
    LogCapture log;
    const auto heard = deliver({"profile.uplaodHead", "200", path, "way=2"});
    ASSERT_EQ(heard.size(), 1u) << path;
    EXPECT_FALSE(heard[0].data.has("filePath")) << path;
    // The listener still gets its one event, but with an error text in place of the path, so
    // whoever waits for the pick gets an answer.
    EXPECT_EQ(heard[0].data["errorMsg"], Value("图片路径无效")) << path;
    EXPECT_EQ(log.errors.size(), 1u) << path;
  }
}

TEST_F(HostCallbacksTest, SpeechRecordingEvents) {
  auto heard = deliver({"recorder.recordStart", "200"});
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_EQ(heard[0].name, kMiddleSpeechRecordStart);
  EXPECT_EQ(heard[0].data, Value::map({{"code", 200}}));

  // The time stays a text in the event ("3"), unlike the code, which becomes a number. The path
  // must lie below the test's writable folder to be accepted.
  const std::string recording = std::string(kTestWritablePath) + "record/temp.amr";
  heard = deliver({"recorder.recordFinish", "200", "3", "ok", recording});
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_EQ(heard[0].name, kMiddleSpeechRecordFinish);
  EXPECT_EQ(
      heard[0].data,
      Value::map({{"code", 200}, {"info", Value::map({{"time", "3"}, {"result", "ok"}, {"recordPath", recording}})}}));

  // A recording the host says lies elsewhere is not handed to the player.
  LogCapture log;
  probe.heard.clear();
  // A bad recording path is refused at once and sends no event, whereas a bad picture path is
  // accepted and delivered as a failed pick.
  EXPECT_FALSE(ScriptedHost::sendEvent({"recorder.recordFinish", "200", "3", "ok", "/sdcard/../data/x.amr"}));
  clock.advance(1.0);
  EXPECT_TRUE(probe.heard.empty());
  EXPECT_EQ(log.errors.size(), 1u);
}

TEST_F(HostCallbacksTest, AnswersWithCodeAndMessage) {
  struct Case {
    const char* hostName;
    std::string_view busEvent;
  };
  // These host names share one form, name|code|message, and one event shape. The message must
  // arrive unchanged, with its comma and its Chinese text.
  const Case cases[] = {
      {"push.getTags", kMiddlePushGetTagsResult},
      {"push.addTags", kMiddlePushAddTagsResult},
      {"push.deleteTags", kMiddlePushDeleteTagsResult},
      {"push.getWeightedTags", kMiddlePushGetWeightedTagsResult},
      {"push.addWeightedTags", kMiddlePushAddWeightedTagsResult},
      {"push.deleteWeightedTags", kMiddlePushDeleteWeightedTagsResult},
      {"share.pyq", kMiddlePyqShareResult},
      {"share.wx", kMiddleWxShareResult},
      {"share.qq", kMiddleQqShareResult},
      {"app.goToSocialCenter", kMiddleGoToSocialCenter},
      {"recorder.playRecordComplete", kMiddleSpeechPlayRecordComplete},
  };
  for (const Case& c : cases) {
    const auto heard = deliver({c.hostName, "200", "云杉,王者"});
    ASSERT_EQ(heard.size(), 1u) << c.hostName;
    EXPECT_EQ(heard[0].name, c.busEvent);
    EXPECT_EQ(heard[0].data, Value::map({{"code", 200}, {"msg", "云杉,王者"}})) << c.hostName;
  }
}

TEST_F(HostCallbacksTest, MalformedEventTextsChangeNothing) {
  // The rows cover too few and too many fields, codes that are no whole number, ad types outside 1
  // to 5, a name in the wrong case, and unknown or empty names. An empty ad type is refused,
  // although an empty code is accepted and read as 0.
  const char* texts[] = {
      "",
      "ad.showed",
      "ad.showed|200|1",
      "ad.showed|200|1|a##b##c##17|extra",
      "ad.showed|ok|1|a##b##c##17",
      "ad.showed|200|9|a##b##c##17",
      "ad.showed|200|0|a##b##c##17",
      "ad.showed|200||a##b##c##17",
      "ad.showed|200|native|a##b##c##17",
      "AD.SHOWED|200|1|a##b##c##17",
      "profile.uplaodHead|200|/tmp/mj-bridge-test/writable/x.jpg",
      "profile.uplaodHead|200|/tmp/mj-bridge-test/writable/x.jpg|info|more",
      "recorder.recordStart|200|extra",
      "recorder.recordFinish|200|3|ok",
      "push.addTags|1.5|x",
      "push.addTags|200",
      "no.such.event|200|x",
      "|200|x",
  };
  for (const char* text : texts) {
    LogCapture log;
    EXPECT_FALSE(Event_callBack(text)) << text;
    EXPECT_EQ(log.errors.size(), 1u) << text;
    // With no timer on the scheduler, nothing of the refused text can be delivered later.
    EXPECT_EQ(clock.scheduler.timerCount(), 0u) << text;
  }
  clock.advance(1.0);
  EXPECT_TRUE(probe.heard.empty());
}

TEST_F(HostCallbacksTest, PayCallbackReachesDidPayWithItsTenFields) {
  ASSERT_TRUE(ScriptedHost::sendPay({"200", "支付成功", "1000000", "12", "600", "2", "1700000000_999_001000000_012_0",
                                     "a", "b", "rz_successed_need_limit"}));
  // The steps add up to 0.099 s, so the payment is still waiting; the pay delay is longer than the
  // one for events.
  clock.advance(0.05);
  clock.advance(0.049);
  EXPECT_TRUE(paid.empty()) << "delivered before 0.1 s had passed";
  clock.advance(0.001);
  ASSERT_EQ(paid.size(), 1u);
  const NativePayResult expected{
      200, "支付成功", 1000000, 12, 600, 2, "1700000000_999_001000000_012_0", "a", "b", "rz_successed_need_limit"};
  EXPECT_EQ(paid[0], expected);
  clock.advance(1.0);
  EXPECT_EQ(paid.size(), 1u);
}

TEST_F(HostCallbacksTest, PayCallbackWithEmptyFieldsGivesZerosAndEmptyTexts) {
  // Just the code is filled in. The nine separators must still be there, since a text with fewer
  // fields is refused.
  ASSERT_TRUE(ScriptedHost::sendPay({"404", "", "", "", "", "", "", "", "", ""}));
  clock.advance(kHostPayDelay);
  ASSERT_EQ(paid.size(), 1u);
  EXPECT_EQ(paid[0], (NativePayResult{404, "", 0, 0, 0, 0, "", "", "", ""}));
}

TEST_F(HostCallbacksTest, MalformedPayTextsChangeNothing) {
  // The first rows have the wrong number of fields: none, nine and eleven instead of ten. The
  // others hold one bad number each; "12g" and "6.5" must not be read as 12 and 6.
  const char* texts[] = {
      "",
      "200|ok|1000000|12|600|2|order|a|b",
      "200|ok|1000000|12|600|2|order|a|b|err|extra",
      "ok|ok|1000000|12|600|2|order|a|b|err",
      "200|ok|uid|12|600|2|order|a|b|err",
      "200|ok|1000000|12g|600|2|order|a|b|err",
      "200|ok|1000000|12|6.5|2|order|a|b|err",
      "200|ok|1000000|12|600|wx|order|a|b|err",
  };
  for (const char* text : texts) {
    LogCapture log;
    EXPECT_FALSE(Pay_callBack(text)) << text;
    EXPECT_EQ(log.errors.size(), 1u) << text;
    EXPECT_EQ(clock.scheduler.timerCount(), 0u) << text;
  }
  clock.advance(1.0);
  EXPECT_TRUE(paid.empty());
}

TEST_F(HostCallbacksTest, PayResultWithoutAPayManagerIsLoggedAndDropped) {
  bridge.hostCallbacks().setDidPayHandler(nullptr);
  LogCapture log;
  // The text is still accepted without a handler, because the handler is looked up when the
  // payment is delivered and not when it is sent.
  ASSERT_TRUE(ScriptedHost::sendPay({"200", "", "1", "2", "3", "4", "o-1", "", "", ""}));
  clock.advance(kHostPayDelay);
  EXPECT_TRUE(paid.empty());
  ASSERT_EQ(log.errors.size(), 1u);
  // The log line has to contain the order text, the seventh field, so that the dropped payment can
  // be identified.
  EXPECT_NE(log.errors[0].find("o-1"), std::string::npos);
}

TEST(HostCallbacks, DeliveriesDueAfterTheBridgeWentDoNothing) {
  MsgBus bus;
  ManualClock clock;
  // The bus, clock, probe and counter are declared outside the inner block, so they outlive the
  // bridge and can show what its leftover timers do.
  BusProbe probe(bus, {kMiddleAdShowed});
  int paidCount = 0;
  {
    AppMiddleManager bridge{testServices(bus, clock.scheduler)};
    bridge.init();
    bridge.hostCallbacks().setDidPayHandler([&paidCount](const NativePayResult&) { ++paidCount; });
    // Both texts are accepted while the bridge lives, and their timers are still pending when the
    // block ends and destroys it.
    ASSERT_TRUE(ScriptedHost::sendEvent({"ad.showed", "200", "1", "a##b##c##17"}));
    ASSERT_TRUE(ScriptedHost::sendPay({"200", "", "1", "2", "3", "4", "o-1", "", "", ""}));
  }
  clock.advance(1.0);
  EXPECT_TRUE(probe.heard.empty());
  EXPECT_EQ(paidCount, 0);
}

TEST(HostCallbacks, TheLastInitialisedBridgeReceivesTheHostsTexts) {
  MsgBus firstBus, secondBus;
  ManualClock clock;
  BusProbe first(firstBus, {kMiddleSpeechRecordStart});
  BusProbe second(secondBus, {kMiddleSpeechRecordStart});
  // Both bridges use the same clock, so one advance would run the timers of either. Only the
  // separate buses tell which bridge took the text.
  AppMiddleManager a{testServices(firstBus, clock.scheduler)};
  AppMiddleManager b{testServices(secondBus, clock.scheduler)};
  a.init();
  b.init();
  ASSERT_TRUE(ScriptedHost::sendEvent({"recorder.recordStart", "200"}));
  clock.advance(kHostEventDelay);
  EXPECT_TRUE(first.heard.empty());
  EXPECT_EQ(second.heard.size(), 1u);
}

}  // namespace
}  // namespace mj
