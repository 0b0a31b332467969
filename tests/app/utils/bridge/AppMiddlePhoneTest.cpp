/*
 * Checks the Android and iOS bridges against a scripted host that plays the native side. A test
 * sets an answer for a method name, calls the bridge, then compares the result, the call the host
 * recorded and the events heard on the bus. A method with no answer set counts as a failed call,
 * while an empty Value() means the call worked and returned nothing; many of the expectations rest
 * on that difference. Several answers are asked for once and then kept, so tests that need a
 * different one build a new host and bridge.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "app/configs/BuildConfig.h"
#include "app/utils/bridge/AppMiddleAndroid.h"
#include "app/utils/bridge/AppMiddleEvents.h"
#include "app/utils/bridge/AppMiddleIos.h"
#include "app/utils/bridge/BridgeTestSupport.h"
#include "fakes/ScriptedHost.h"

namespace mj {
namespace {

using bridgetest::BusProbe;
using bridgetest::kTestWritablePath;
using bridgetest::LogCapture;
using bridgetest::ManualClock;
using bridgetest::testServices;
using fakes::ScriptedHost;

// Both bridges share one host, bus and clock, so callCount and lastCall see the calls of either
// one. The host is declared above the bridges because they receive it when they are built.
struct PhoneBridgeTest : ::testing::Test {
  MsgBus bus;
  ManualClock clock;
  std::shared_ptr<ScriptedHost> host = std::make_shared<ScriptedHost>();
  AppMiddleManager_android android{testServices(bus, clock.scheduler), host};
  AppMiddleManager_ios ios{testServices(bus, clock.scheduler), host};
};

TEST_F(PhoneBridgeTest, AndroidCallsCarryTheirJniSignatures) {
  // Every method first gets an empty answer so that its call succeeds; the lines after the loop
  // replace it for the methods that return a value. Setting an answer again overrides the earlier
  // one.
  for (const char* method :
       {"speech_startRecord", "speech_stopRecord", "pay_pay", "ad_loadAndShowNative", "device_notification",
        "device_getChannelId", "device_getDeviceName", "device_camera", "ad_clearBanner"}) {
    host->answer(method, Value());
  }
  host->answer("pay_pay", "order-1");
  host->answer("device_getChannelId", 12);
  host->answer("device_getDeviceName", "MI 9");
  host->answer("device_notification", true);
  host->answer("device_camera", true);
  host->answer("ad_clearBanner", false);
  android.speech_startRecord();
  android.speech_stopRecord(true);
  android.pay_pay(1000000, 1, 1, 2, "测试商品", "", 42, 0, "");
  android.ad_loadAndShowNative("n1", 1, 0.5, 0.25, 0.1, 0.2, "1;#ffffff;100;#333333;#666666", true, false);
  android.device_notification("t", "c", 60);
  android.device_getChannelId();
  android.device_getDeviceName();
  android.device_camera(2);
  android.ad_clearBanner("b", 3);

  struct Case {
    const char* method;
    const char* signature;
  };
  const Case cases[] = {
      {"speech_startRecord", "()V"},
      {"speech_stopRecord", "(Z)V"},
      {"pay_pay", "(IIIILjava/lang/String;Ljava/lang/String;IILjava/lang/String;)Ljava/lang/String;"},
      {"ad_loadAndShowNative", "(Ljava/lang/String;IFFFFLjava/lang/String;ZZ)V"},
      {"device_notification", "(Ljava/lang/String;Ljava/lang/String;F)Z"},
      {"device_getChannelId", "()I"},
      {"device_getDeviceName", "()Ljava/lang/String;"},
      {"device_camera", "(I)Z"},
      {"ad_clearBanner", "(Ljava/lang/String;I)Z"},
  };
  for (const Case& c : cases) {
    const auto call = host->lastCall(c.method);
    // The call must be known to exist before it is dereferenced below, so this check ends the test
    // on failure.
    ASSERT_TRUE(call) << c.method;
    EXPECT_EQ(call->className, kAndroidBridgeClass) << c.method;
    EXPECT_EQ(call->signature, c.signature) << c.method;
  }
  // Android arguments travel as a list, so their position carries the meaning and must follow the
  // signature.
  EXPECT_EQ(host->lastCall("speech_stopRecord")->args, Value::list({true}));
  EXPECT_EQ(host->lastCall("pay_pay")->args, Value::list({1000000, 1, 1, 2, "测试商品", "", 42, 0, ""}));
}

TEST_F(PhoneBridgeTest, IosCallsCarryNamedArguments) {
  host->answer("speech_stopRecord", Value());
  host->answer("speech_startRecord", Value());
  // The host returns nothing for either speech method; true means that the call itself went
  // through. Without a host the same calls give false.
  EXPECT_TRUE(ios.speech_startRecord());
  EXPECT_TRUE(ios.speech_stopRecord(true));
  const auto start = host->lastCall("speech_startRecord");
  const auto stop = host->lastCall("speech_stopRecord");
  ASSERT_TRUE(start && stop);
  EXPECT_EQ(start->className, kIosBridgeClass);
  // Arguments for iOS travel as a map keyed by name, so the names are part of the contract and
  // their order is not. A call without arguments sends an empty map, not an empty list.
  EXPECT_EQ(start->args, Value::map());
  EXPECT_EQ(stop->args, Value::map({{"isCancel", true}}));

  host->answer("st_pay", Value());
  // The amounts keep their fractions here, unlike on Android, where the same operation sends
  // integers.
  ios.st_pay(0.02, 12345, "测试道具", 2, 0.01);
  EXPECT_EQ(host->lastCall("st_pay")->args,
            Value::map({{"cash", 0.02}, {"source", 12345}, {"itemId", "测试道具"}, {"amount", 2}, {"price", 0.01}}));
}

TEST_F(PhoneBridgeTest, AndroidAnalyticsPaymentGoesAsWholeNumbers) {
  host->answer("st_pay", Value());
  android.st_pay(6.0, 12345, "301", 2, 3.0);
  // The order changes on the way: cash, item, amount, price, and source last. So (6.0, 12345,
  // "301", 2, 3.0) becomes 6, 301, 2, 3, 12345, with the item id turned from text into a number.
  EXPECT_EQ(host->lastCall("st_pay")->args, Value::list({6, 301, 2, 3, 12345}));
  EXPECT_EQ(host->lastCall("st_pay")->signature, "(IIIII)V");
}

TEST_F(PhoneBridgeTest, WithoutAHostEveryOperationGivesItsNoAnswerValue) {
  // These two are built without a host argument, unlike the bridges of the fixture.
  AppMiddleManager_android bareAndroid{testServices(bus, clock.scheduler)};
  AppMiddleManager_ios bareIos{testServices(bus, clock.scheduler)};
  struct Case {
    const char* operation;
    std::function<Value(AppMiddleMgr&)> ask;
    Value android;
    Value ios;
  };
  // Each row gives the Android value, then the iOS one. They differ in the device name and the
  // audio suffix. The caller's own default comes back for a config key, the folder falls back to
  // the writable path, and the notification queries still return "{}".
  const Case cases[] = {
      {"device_getDeviceName", [](AppMiddleMgr& b) { return Value(b.device_getDeviceName()); }, "Android UN",
       "iPhone UN"},
      {"device_getUserDataSavePath", [](AppMiddleMgr& b) { return Value(b.device_getUserDataSavePath()); },
       kTestWritablePath, kTestWritablePath},
      {"device_getChannelId", [](AppMiddleMgr& b) { return Value(b.device_getChannelId()); }, 0, 0},
      {"device_getVersionCode", [](AppMiddleMgr& b) { return Value(b.device_getVersionCode()); }, 0, 0},
      {"device_getVersion", [](AppMiddleMgr& b) { return Value(b.device_getVersion()); }, "", ""},
      {"config_getStringForKey", [](AppMiddleMgr& b) { return Value(b.config_getStringForKey("k", "d")); }, "d", "d"},
      {"app_getMuteStatus", [](AppMiddleMgr& b) { return Value(b.app_getMuteStatus()); }, 0, 0},
      {"app_getNetworkType", [](AppMiddleMgr& b) { return Value(b.app_getNetworkType()); }, 0, 0},
      {"device_getApnType", [](AppMiddleMgr& b) { return Value(b.device_getApnType()); }, 0, 0},
      {"app_isAppStore", [](AppMiddleMgr& b) { return Value(b.app_isAppStore()); }, false, false},
      {"apk_checkInstall", [](AppMiddleMgr& b) { return Value(b.apk_checkInstall("com.rovan.tuk")); }, false, false},
      {"ad_getIsHasSdk", [](AppMiddleMgr& b) { return Value(b.ad_getIsHasSdk()); }, false, false},
      {"ad_clearNative", [](AppMiddleMgr& b) { return Value(b.ad_clearNative("n", 1)); }, false, false},
      {"pay_pay", [](AppMiddleMgr& b) { return Value(b.pay_pay(1, 1, 1, 2, "p", "", 1, 0, "")); }, "", ""},
      {"device_getNotificationSent", [](AppMiddleMgr& b) { return Value(b.device_getNotificationSent()); }, "{}", "{}"},
      {"device_notification", [](AppMiddleMgr& b) { return Value(b.device_notification("t", "c", 1)); }, false, false},
      {"speech_startRecord", [](AppMiddleMgr& b) { return Value(b.speech_startRecord()); }, false, false},
      {"speech_stopRecord", [](AppMiddleMgr& b) { return Value(b.speech_stopRecord(false)); }, false, false},
      {"getAudioFileSuffix", [](AppMiddleMgr& b) { return Value(b.getAudioFileSuffix()); }, "ogg", "mp3"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.ask(bareAndroid), c.android) << "android " << c.operation;
    EXPECT_EQ(c.ask(bareIos), c.ios) << "ios " << c.operation;
  }
}

TEST_F(PhoneBridgeTest, HostAnswersAskedOnceAreKept) {
  host->answer("device_getChannelId", 31);
  host->answer("device_getVersionCode", 23300);
  host->answer("device_getVersion", "2.33.0");
  host->answer("device_getDeviceName", "MI 9");
  // The host's folder has no closing separator; the bridge adds it, as the expected "user/" below
  // shows.
  host->answer("device_getUserDataSavePath", std::string(kTestWritablePath) + "user");
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(android.device_getChannelId(), 31);
    EXPECT_EQ(android.device_getVersionCode(), 23300);
    EXPECT_EQ(android.device_getVersion(), "2.33.0");
    // getVersion builds on device_getVersion and appends the resource version 7. It runs in every
    // round, yet the host is still asked for the version once.
    EXPECT_EQ(android.getVersion(), "2.33.0.7");
    EXPECT_EQ(android.device_getDeviceName(), "MI 9");
    EXPECT_EQ(android.device_getUserDataSavePath(), std::string(kTestWritablePath) + "user/");
  }
  for (const char* method : {"device_getChannelId", "device_getVersionCode", "device_getVersion",
                             "device_getDeviceName", "device_getUserDataSavePath"}) {
    // Three rounds and a single host call per method show that the first answer is reused.
    EXPECT_EQ(host->callCount(method), 1u) << method;
  }
}

TEST_F(PhoneBridgeTest, StoredDebugChannelReplacesTheHostsOnEveryCallInDebugBuilds) {
  std::int64_t stored = 0;
  auto services = testServices(bus, clock.scheduler);
  services.debugChannelId = [&stored] { return stored; };
  AppMiddleManager_android bridge{services, host};
  host->answer("device_getChannelId", 31);
  // The host's 31 is fetched before a debug channel is stored. The stored 500 then hides it
  // without replacing it, so going back to 0 brings 31 back.
  EXPECT_EQ(bridge.device_getChannelId(), 31);
  stored = 500;
  EXPECT_EQ(bridge.device_getChannelId(), kIsRelease ? 31 : 500);
  stored = 0;
  EXPECT_EQ(bridge.device_getChannelId(), 31);
}

TEST_F(PhoneBridgeTest, UserDataFolderFromTheHostMustLieInTheWritableArea) {
  const std::string writable(kTestWritablePath);
  struct Case {
    Value answer;
    std::string folder;
    bool logged;
  };
  // An accepted folder starts with the writable path and has no "." or ".." step. writable +
  // "../elsewhere/" passes a plain prefix comparison yet leads outside, so the steps have to be
  // looked at too. An empty answer falls back quietly; a refused path or a value of the wrong kind
  // falls back with an error in the log.
  const Case cases[] = {
      {writable + "user", writable + "user/", false},
      {writable, writable, false},
      {"", writable, false},
      {writable + "../elsewhere/", writable, true},
      {writable + "./user/", writable, true},
      {"/sdcard/mahjong/", writable, true},
      {"relative/user/", writable, true},
      {42, writable, true},
  };
  for (const Case& c : cases) {
    LogCapture log;
    // The folder is kept after the first request, so each row needs its own host and bridge.
    auto phoneHost = std::make_shared<ScriptedHost>();
    phoneHost->answer("device_getUserDataSavePath", c.answer);
    AppMiddleManager_android bridge{testServices(bus, clock.scheduler), phoneHost};
    EXPECT_EQ(bridge.device_getUserDataSavePath(), c.folder) << c.answer.toString();
    EXPECT_EQ(!log.errors.empty(), c.logged) << c.answer.toString();
  }
}

TEST_F(PhoneBridgeTest, IosDeviceNameFallbacks) {
  struct Case {
    std::optional<Value> answer;
    const char* name;
  };
  // Missing and empty answers differ: no answer gives "iPhone UN" and an empty name gives
  // "iPhone". The number 7 is not turned into text and counts as no answer.
  const Case cases[] = {{std::nullopt, "iPhone UN"},
                        {Value(""), "iPhone"},
                        {Value("Ann's iPhone"), "Ann's iPhone"},
                        {Value(7), "iPhone UN"}};
  for (const Case& c : cases) {
    auto phoneHost = std::make_shared<ScriptedHost>();
    // Leaving the method unscripted is how a row expresses that the host gave no answer.
    if (c.answer) phoneHost->answer("device_getDeviceName", *c.answer);
    AppMiddleManager_ios bridge{testServices(bus, clock.scheduler), phoneHost};
    LogCapture log;
    EXPECT_EQ(bridge.device_getDeviceName(), c.name);
    // An answer of the wrong kind is logged as the host's fault.
    EXPECT_EQ(log.errors.size(), c.answer && !c.answer->isString() ? 1u : 0u) << c.name;
  }
  // Android knows only the missing answer.
  host->answer("device_getDeviceName", "");
  EXPECT_EQ(android.device_getDeviceName(), "");
}

TEST_F(PhoneBridgeTest, IosAsksOnceWhetherItIsAnAppStoreBuild) {
  host->answer("app_isAppStore", true);
  EXPECT_TRUE(ios.app_isAppStore());
  // Changing the host's answer after the first request has no effect, because the bridge kept the
  // first one.
  host->answer("app_isAppStore", false);
  EXPECT_TRUE(ios.app_isAppStore());
  EXPECT_EQ(host->callCount("app_isAppStore"), 1u);
  // The shared host now answers false. Its call count was checked before this line, so a request
  // from the Android bridge cannot disturb it.
  EXPECT_FALSE(android.app_isAppStore());
}

TEST_F(PhoneBridgeTest, HostNumbersOutsideTheirRangeCountAsNoAnswer) {
  struct Case {
    const char* method;
    Value answer;
    std::function<int(AppMiddleMgr&)> ask;
    int expected;
  };
  // Each query has its own accepted range: 4 and -1 pass for the APN type while 9 does not, and 2
  // passes for the mute status while 3 does not. A refused number becomes 0, the same as with no
  // answer.
  const Case cases[] = {
      {"device_getOperator", 3, [](AppMiddleMgr& b) { return b.device_getOperator(); }, 3},
      {"device_getOperator", 7, [](AppMiddleMgr& b) { return b.device_getOperator(); }, 0},
      {"device_getApnType", -1, [](AppMiddleMgr& b) { return b.device_getApnType(); }, -1},
      {"device_getApnType", 4, [](AppMiddleMgr& b) { return b.device_getApnType(); }, 4},
      {"device_getApnType", 9, [](AppMiddleMgr& b) { return b.device_getApnType(); }, 0},
      {"device_getApnType", "4", [](AppMiddleMgr& b) { return b.device_getApnType(); }, 0},
      {"app_getMuteStatus", 2, [](AppMiddleMgr& b) { return b.app_getMuteStatus(); }, 2},
      {"app_getMuteStatus", 3, [](AppMiddleMgr& b) { return b.app_getMuteStatus(); }, 0},
      {"app_getNetworkType", 2, [](AppMiddleMgr& b) { return b.app_getNetworkType(); }, 2},
      {"app_getNetworkType", -2, [](AppMiddleMgr& b) { return b.app_getNetworkType(); }, 0},
  };
  for (const Case& c : cases) {
    // One bridge serves all rows, which works because these four answers are not kept: a new
    // scripted value is seen on the next request.
    host->answer(c.method, c.answer);
    LogCapture log;
    EXPECT_EQ(c.ask(android), c.expected) << c.method << " " << c.answer.toString();
    // The text "4" is not converted to a number and is logged, whereas a number outside the range
    // is dropped without a log entry.
    EXPECT_EQ(log.errors.size(), c.answer.isString() ? 1u : 0u) << c.method << " " << c.answer.toString();
  }
  host->answer("device_getApnType", 4);
  EXPECT_EQ(android.getApnTypeName(), "4G");
}

TEST_F(PhoneBridgeTest, SharingWithoutTheTargetAppPostsNotInstalled) {
  BusProbe probe(bus, {kMiddlePyqShareResult, kMiddleWxShareResult, kMiddleQqShareResult});
  host->answer("apk_checkInstall", false);
  struct Case {
    std::function<ShareAnswer(AppMiddleMgr&)> share;
    std::string_view event;
  };
  // The last argument of the WX calls picks the event: 0 posts the Pyq result, while 1 and 2 post
  // the Wx one. Both QQ calls share one event.
  const Case cases[] = {
      {[](AppMiddleMgr& b) { return b.share_text2WX("t", 0); }, kMiddlePyqShareResult},
      {[](AppMiddleMgr& b) { return b.share_text2WX("t", 1); }, kMiddleWxShareResult},
      {[](AppMiddleMgr& b) { return b.share_web2WX("u", "t", "d", "/p", 0); }, kMiddlePyqShareResult},
      {[](AppMiddleMgr& b) { return b.share_image2WX("/p", 2); }, kMiddleWxShareResult},
      {[](AppMiddleMgr& b) { return b.share_web2QQ("u", "t", "d", "/p"); }, kMiddleQqShareResult},
      {[](AppMiddleMgr& b) { return b.share_web2QZone("u", "t", "d", "/p"); }, kMiddleQqShareResult},
  };
  for (const Case& c : cases) {
    probe.heard.clear();
    // The second false says that the app is missing, so a caller can tell this from a share that
    // the host turned down.
    EXPECT_EQ(c.share(android), (ShareAnswer{false, false})) << c.event;
    ASSERT_EQ(probe.heard.size(), 1u) << c.event;
    EXPECT_EQ(probe.heard[0].name, c.event);
    EXPECT_EQ(probe.heard[0].data, Value::map({{"code", 404}}));
  }
  for (const char* method : {"share_text2WX", "share_web2WX", "share_image2WX", "share_web2QQ", "share_web2QZone"}) {
    // The install check comes first and ends the operation, so no share request reaches the host.
    EXPECT_EQ(host->callCount(method), 0u) << method;
  }
  // The last row was the QZone share, which looks for the same app id as its QQ neighbour would:
  // "mqq".
  EXPECT_EQ(host->lastCall("apk_checkInstall")->args, Value::list({"mqq"}));
}

TEST_F(PhoneBridgeTest, SharingWithTheTargetAppAsksTheHost) {
  BusProbe probe(bus, {kMiddlePyqShareResult, kMiddleWxShareResult});
  host->answer("apk_checkInstall", true);
  host->answer("share_web2WX", true);
  host->answer("share_text2WX", false);
  // The first value is the host's answer to the share, the second the result of the install check.
  // The next line shows them apart: the app is there, but the host refuses.
  EXPECT_EQ(android.share_web2WX("http://x", "t", "d", "/p.png", 1), (ShareAnswer{true, true}));
  EXPECT_EQ(android.share_text2WX("t", 1), (ShareAnswer{false, true}));
  EXPECT_EQ(host->lastCall("apk_checkInstall")->args, Value::list({"weixin"}));
  EXPECT_EQ(host->lastCall("share_web2WX")->args, Value::list({"http://x", "t", "d", "/p.png", 1}));
  // Even the refused share posts nothing, since the bridge's own event is reserved for a missing
  // app.
  EXPECT_TRUE(probe.heard.empty());
  // No answer is scripted under this name, so the true comes from the scripted apk_checkInstall.
  EXPECT_TRUE(android.checkInstallWeChat());
}

TEST_F(PhoneBridgeTest, AdClearIsPostedOnlyWhenTheHostRemovedTheAd) {
  BusProbe probe(bus, {kMiddleAdClear, kMiddleAdVisible});
  host->answer("ad_clearVideo", true);
  host->answer("ad_clearBanner", false);
  EXPECT_TRUE(android.ad_clearVideo("v1", 6));
  EXPECT_FALSE(android.ad_clearBanner("b1", 7));
  EXPECT_FALSE(android.ad_clearNative("n1", 8));  // the host has no such method
  // Three clears leave one event: the banner was answered with false and the native call failed,
  // so neither may tell listeners that an ad is gone.
  ASSERT_EQ(probe.heard.size(), 1u);
  EXPECT_EQ(probe.heard[0].data, Value::map({{"adType", 5}, {"adId", "v1"}, {"positionId", 6}}));

  probe.heard.clear();
  android.ad_clearAll();  // the call fails: nothing was cleared
  EXPECT_TRUE(probe.heard.empty());
  // ad_clearAll has no result to return, so an empty answer is enough to count as done and the
  // event follows.
  host->answer("ad_clearAll", Value());
  android.ad_clearAll();
  ASSERT_EQ(probe.heard.size(), 1u);
  EXPECT_EQ(probe.heard[0].data, Value::map({{"adType", 99}}));

  // Showing and hiding is the host's work on a phone: nothing is posted.
  host->answer("ad_setBannerVisible", Value());
  probe.heard.clear();
  android.ad_setBannerVisible(7, false);
  EXPECT_TRUE(probe.heard.empty());
  EXPECT_EQ(host->lastCall("ad_setBannerVisible")->args, Value::list({7, false}));
}

TEST_F(PhoneBridgeTest, PushTagRequestsTheHostCannotTakeAreAnsweredAtOnce) {
  BusProbe probe(bus, {kMiddlePushAddTagsResult, kMiddlePushGetTagsResult});
  // No answer is set for this method, so the call fails and the bridge posts the refusal itself;
  // otherwise the caller would wait for a callback that cannot come.
  android.device_addPushTags("云杉");
  ASSERT_EQ(probe.heard.size(), 1u);
  EXPECT_EQ(probe.heard[0].data, Value::map({{"code", 404}, {"msg", "设备不支持"}}));

  // A host that takes the request answers later through its callback; nothing is posted now.
  probe.heard.clear();
  host->answer("device_getPushTags", Value());
  android.device_getPushTags();
  EXPECT_TRUE(probe.heard.empty());
  EXPECT_EQ(host->callCount("device_getPushTags"), 1u);
}

TEST_F(PhoneBridgeTest, SmsGoodsListFromTheHost) {
  struct Case {
    std::optional<Value> answer;
    std::vector<std::int64_t> ids;
    bool logged;
  };
  // Blanks after a comma are accepted, so "101,102, 205" gives three ids. One empty or non-numeric
  // item drops the whole list, not just that item: "101,abc" gives no ids and a log entry. An
  // empty or missing answer is a normal empty list and is not logged.
  const Case cases[] = {
      {Value("101,102, 205"), {101, 102, 205}, false},
      {Value("7"), {7}, false},
      {Value(""), {}, false},
      {std::nullopt, {}, false},
      {Value("101,,102"), {}, true},
      {Value("101,abc"), {}, true},
  };
  for (const Case& c : cases) {
    LogCapture log;
    auto phoneHost = std::make_shared<ScriptedHost>();
    if (c.answer) phoneHost->answer("pay_getEnableSmsPayGoodsIdList", *c.answer);
    // A new bridge for each row keeps the outcome independent of the answers given to earlier
    // rows.
    AppMiddleManager_android bridge{testServices(bus, clock.scheduler), phoneHost};
    EXPECT_EQ(bridge.pay_getEnableSmsPayGoodsIdList(), c.ids);
    EXPECT_EQ(!log.errors.empty(), c.logged);
  }
}

TEST_F(PhoneBridgeTest, DipConvertsThroughTheDeviceDensity) {
  host->answer("device_getDensity", 3.0);
  EXPECT_DOUBLE_EQ(android.getDipXToDesignXPx(100.0), 150.0);  // 100 dp * 3 px/dp / 2 px per point
  EXPECT_DOUBLE_EQ(android.getDipYToDesignYPx(10.0), 15.0);
  // Both axes use the same density, and the host is asked for it once.
  EXPECT_EQ(host->callCount("device_getDensity"), 1u);
}

}  // namespace
}  // namespace mj
