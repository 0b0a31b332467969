/*
 * Checks what the desktop bridge answers on its own and how a platform name picks a bridge. The
 * fixture builds one bridge on a message bus and a hand-driven clock; a test calls it and compares
 * the return value, or first puts a BusProbe on the bus and compares the events posted. Tables
 * hold each call as a lambda taking AppMiddleMgr&, so the calls go through the shared interface.
 * The order id test runs its generator in forked processes, and the start-up test swaps the
 * process-wide bridge and puts the earlier one back at its end.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <memory>
#include <string>

#include "app/configs/BuildConfig.h"
#include "app/utils/UserDataPath.h"
#include "app/utils/bridge/AppMiddleAndroid.h"
#include "app/utils/bridge/AppMiddleDesktop.h"
#include "app/utils/bridge/AppMiddleEvents.h"
#include "app/utils/bridge/AppMiddleIos.h"
#include "app/utils/bridge/BridgeTestSupport.h"
#include "platform/crypto/Md5.h"

namespace mj {
namespace {

using bridgetest::BusProbe;
using bridgetest::kTestWritablePath;
using bridgetest::ManualClock;
using bridgetest::testServices;

// Members are built from top to bottom, so bus and clock must stay above bridge, which receives
// both through testServices; destruction runs the other way and removes the bridge first. gtest
// builds a new fixture for each test, so events and kept answers do not carry over.
struct AppMiddleDesktopTest : ::testing::Test {
  MsgBus bus;
  ManualClock clock;
  AppMiddleManager bridge{testServices(bus, clock.scheduler)};
};

TEST_F(AppMiddleDesktopTest, AnswersOfTheDesktop) {
  // The UDID is the MD5 of the user-data folder, and the UUID is the same digest behind "mac_", so
  // both expected values are computed from the path the bridge was given.
  const std::string digest = md5Hex(kTestWritablePath);
  struct Case {
    const char* operation;
    // Wrapping each result in Value lets strings, numbers and booleans share one table and one
    // comparison.
    std::function<Value(AppMiddleMgr&)> ask;
    Value answer;
  };
  // Some rows depend on each other: getVersion joins device_getVersion and getResVersion with a
  // dot, so "t.2.32.1" and 7 give "t.2.32.1.7". Both dip conversions halve their input here, 100
  // to 50 and 30 to 15. Operations the desktop cannot carry out return false, "" or "{}".
  const Case cases[] = {
      {"platformName", [](AppMiddleMgr& b) { return Value(b.platformName()); }, "desktop"},
      {"getAudioFileSuffix", [](AppMiddleMgr& b) { return Value(b.getAudioFileSuffix()); }, "mp3"},
      {"device_getUserDataSavePath", [](AppMiddleMgr& b) { return Value(b.device_getUserDataSavePath()); },
       kTestWritablePath},
      {"device_getVersionCode", [](AppMiddleMgr& b) { return Value(b.device_getVersionCode()); }, 23201},
      {"device_getVersion", [](AppMiddleMgr& b) { return Value(b.device_getVersion()); }, "t.2.32.1"},
      {"getResVersion", [](AppMiddleMgr& b) { return Value(b.getResVersion()); }, 7},
      {"getVersion", [](AppMiddleMgr& b) { return Value(b.getVersion()); }, "t.2.32.1.7"},
      {"config_getStringForKey", [](AppMiddleMgr& b) { return Value(b.config_getStringForKey("umengKey", "dflt")); },
       "dflt"},
      {"config_getStringForKey without default", [](AppMiddleMgr& b) { return Value(b.config_getStringForKey("k")); },
       ""},
      {"app_getMuteStatus", [](AppMiddleMgr& b) { return Value(b.app_getMuteStatus()); }, 0},
      {"device_getDeviceName", [](AppMiddleMgr& b) { return Value(b.device_getDeviceName()); }, "Simulator Mac"},
      {"device_getDeviceInfo", [](AppMiddleMgr& b) { return Value(b.device_getDeviceInfo()); },
       "Simulator Mac|Mac 10|1136*640"},
      {"device_getUDID", [](AppMiddleMgr& b) { return Value(b.device_getUDID()); }, digest},
      {"device_getIMEI", [](AppMiddleMgr& b) { return Value(b.device_getIMEI()); }, "simulator"},
      {"device_getUUID", [](AppMiddleMgr& b) { return Value(b.device_getUUID()); }, "mac_" + digest},
      {"app_getAppName", [](AppMiddleMgr& b) { return Value(b.app_getAppName()); }, "云杉麻将"},
      {"app_getPackageName", [](AppMiddleMgr& b) { return Value(b.app_getPackageName()); },
       "com.rovan.velmora.simulator"},
      {"device_getOperator", [](AppMiddleMgr& b) { return Value(b.device_getOperator()); }, 0},
      {"device_getApnType", [](AppMiddleMgr& b) { return Value(b.device_getApnType()); }, 1},
      {"getApnTypeName", [](AppMiddleMgr& b) { return Value(b.getApnTypeName()); }, "WiFi"},
      {"app_getNetworkType", [](AppMiddleMgr& b) { return Value(b.app_getNetworkType()); }, 1},
      {"app_isAppStore", [](AppMiddleMgr& b) { return Value(b.app_isAppStore()); }, false},
      {"getDipXToDesignXPx", [](AppMiddleMgr& b) { return Value(b.getDipXToDesignXPx(100.0)); }, 50},
      {"getDipYToDesignYPx", [](AppMiddleMgr& b) { return Value(b.getDipYToDesignYPx(30.0)); }, 15},
      {"device_callService", [](AppMiddleMgr& b) { return Value(b.device_callService(1000000, "10086")); }, false},
      {"device_camera", [](AppMiddleMgr& b) { return Value(b.device_camera(1)); }, false},
      {"device_copyString", [](AppMiddleMgr& b) { return Value(b.device_copyString("x")); }, false},
      {"device_getPasteString", [](AppMiddleMgr& b) { return Value(b.device_getPasteString()); }, ""},
      {"app_exit", [](AppMiddleMgr& b) { return Value(b.app_exit()); }, false},
      {"rateToMarketApp", [](AppMiddleMgr& b) { return Value(b.rateToMarketApp("a", "m")); }, false},
      {"isApplicationExist", [](AppMiddleMgr& b) { return Value(b.isApplicationExist("m")); }, false},
      {"apk_checkInstall", [](AppMiddleMgr& b) { return Value(b.apk_checkInstall("com.rovan.tuk")); }, false},
      {"apk_install", [](AppMiddleMgr& b) { return Value(b.apk_install("http://x/a.apk", "com.rovan.tuk")); }, false},
      {"checkInstallWeChat", [](AppMiddleMgr& b) { return Value(b.checkInstallWeChat()); }, false},
      {"ad_getIsHasSdk", [](AppMiddleMgr& b) { return Value(b.ad_getIsHasSdk()); }, false},
      {"pay_pay", [](AppMiddleMgr& b) { return Value(b.pay_pay(1000000, 1, 1, 2, "测试商品", "", 42, 0, "")); }, ""},
      {"pay_getEnableSmsPayGoodsIdList",
       [](AppMiddleMgr& b) { return Value(static_cast<std::int64_t>(b.pay_getEnableSmsPayGoodsIdList().size())); }, 0},
      {"device_isSupportSmsPay", [](AppMiddleMgr& b) { return Value(b.device_isSupportSmsPay()); }, false},
      {"device_getPushToken", [](AppMiddleMgr& b) { return Value(b.device_getPushToken()); }, ""},
      {"device_notification", [](AppMiddleMgr& b) { return Value(b.device_notification("测试", "内容", 60)); }, false},
      {"device_clearAllNotification", [](AppMiddleMgr& b) { return Value(b.device_clearAllNotification()); }, false},
      {"device_getNotificationSent", [](AppMiddleMgr& b) { return Value(b.device_getNotificationSent()); }, "{}"},
      {"device_getNotificationClicked", [](AppMiddleMgr& b) { return Value(b.device_getNotificationClicked()); }, "{}"},
      {"speech_startRecord", [](AppMiddleMgr& b) { return Value(b.speech_startRecord()); }, false},
      {"speech_stopRecord", [](AppMiddleMgr& b) { return Value(b.speech_stopRecord(true)); }, false},
  };
  // EXPECT keeps the loop going after a mismatch, and the streamed operation name tells which row
  // failed.
  for (const Case& c : cases) EXPECT_EQ(c.ask(bridge), c.answer) << c.operation;
}

// Two runs of the client that buy the same goods in the same second: each run starts from the
// same state (here two processes forked from one), and the pay server delivers an id once.
TEST(DesktopOrderId, TwoRunsBuyingTheSameGoodsInOneSecondGetTwoOrders) {
  // Forking copies the parent's memory, so a counter or random state held there starts out equal
  // in both children. The parent does not call desktopOrderId itself, which keeps that state
  // unchanged between runs; the ids must therefore differ through something each process obtains
  // for itself.
  auto idOfAFreshRun = [] {
    int ends[2];
    // The pipe has to exist before the fork, because the child reaches the parent through the
    // inherited descriptors.
    EXPECT_EQ(pipe(ends), 0);
    const pid_t child = fork();
    if (child == 0) {
      const std::string id = desktopOrderId(202);
      const ssize_t written = write(ends[1], id.data(), id.size());
      // _exit ends the child without running exit handlers or flushing stdio buffers copied from
      // the parent, so the test output is not printed twice and the child does not go on into the
      // remaining tests. A short write becomes status 1, which the parent checks below.
      _exit(written == static_cast<ssize_t>(id.size()) ? 0 : 1);
    }
    // The parent must give up its own write end before reading: read reports the end of the data
    // once no write end is open, and with this one left open the loop below would block forever.
    close(ends[1]);
    std::string id;
    char buffer[128];
    // A pipe may deliver the id in several pieces, so they are appended until read returns 0 at
    // the end or a negative value on error.
    for (ssize_t n; (n = read(ends[0], buffer, sizeof buffer)) > 0;) id.append(buffer, static_cast<std::size_t>(n));
    close(ends[0]);
    int status = 0;
    // Waiting collects the child's exit status and leaves no zombie process behind.
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    return id;
  };
  // A pair that falls on both sides of a second boundary differs by its time field alone. Three
  // pairs make it likely that at least one shares a second and really tests the rest of the id.
  for (int run = 0; run < 3; ++run) {
    const std::string first = idOfAFreshRun();
    const std::string second = idOfAFreshRun();
    EXPECT_NE(first, second);
    // The form the pay server reads the goods from: desktop_<time>_<goods>_<n>.
    for (const std::string& id : {first, second}) {
      // The three searches find the separators. In desktop_1700000000_202_5 they stand at 7, 18
      // and 22, so the goods field begins at 19 and is 22 - 18 - 1 = 3 characters long.
      const auto time = id.find('_');
      const auto goods = id.find('_', time + 1);
      const auto n = id.find('_', goods + 1);
      ASSERT_NE(n, std::string::npos) << id;
      EXPECT_EQ(id.substr(0, time), "desktop");
      EXPECT_EQ(id.substr(goods + 1, n - goods - 1), "202") << id;
      // A fourth underscore would shift the fields for a reader that splits on it, so the last
      // part must hold none.
      EXPECT_EQ(id.find('_', n + 1), std::string::npos) << id;
      EXPECT_EQ(id.find_first_not_of("0123456789", n + 1), std::string::npos) << id;
    }
  }
}

TEST_F(AppMiddleDesktopTest, SharesFailWithoutASecondAnswerAndPostNothing) {
  BusProbe probe(bus, {kMiddlePyqShareResult, kMiddleWxShareResult, kMiddleQqShareResult});
  // The empty second value differs from false: the phone bridges fill it with whether the target
  // app is installed, while the desktop makes no statement about that.
  const ShareAnswer failed{false, std::nullopt};
  EXPECT_EQ(bridge.share_text2WX("Test share text", 1), failed);
  EXPECT_EQ(bridge.share_web2WX("http://x", "Test title", "Test description", "/p.png", 0), failed);
  EXPECT_EQ(bridge.share_image2WX("/p.png", 1), failed);
  EXPECT_EQ(bridge.share_web2QQ("http://x", "t", "d", "/p.png"), failed);
  EXPECT_EQ(bridge.share_web2QZone("http://x", "t", "d", "/p.png"), failed);
  EXPECT_TRUE(probe.heard.empty());
}

TEST_F(AppMiddleDesktopTest, UserDataFolderAlwaysEndsWithASeparator) {
  // The third argument of testServices is the stored debug channel and the fourth the writable
  // folder, given here without its closing separator.
  AppMiddleManager noSlash{testServices(bus, clock.scheduler, 0, "/tmp/mj-bridge-test/plain")};
  EXPECT_EQ(noSlash.device_getUserDataSavePath(), "/tmp/mj-bridge-test/plain/");
  // The digest is taken after the separator has been added, so it covers the same text that
  // device_getUserDataSavePath returns.
  EXPECT_EQ(noSlash.device_getUDID(), md5Hex("/tmp/mj-bridge-test/plain/"));
  // The UDID follows the folder: a different folder is a different device.
  EXPECT_NE(noSlash.device_getUDID(), bridge.device_getUDID());
}

TEST(AppMiddleDesktop, ChannelIdTakesTheStoredDebugChannelOnlyInDebugBuilds) {
  MsgBus bus;
  ManualClock clock;
  struct Case {
    std::int64_t stored;
    std::int64_t debugAnswer;
  };
  // Zero and negative values count as nothing stored and give 999; 1 is the smallest value that
  // replaces it.
  const Case cases[] = {{0, 999}, {-1, 999}, {1234, 1234}, {1, 1}};
  for (const Case& c : cases) {
    AppMiddleManager bridge{testServices(bus, clock.scheduler, c.stored)};
    // kIsRelease chooses the expected value, so the same test holds in both kinds of build: a
    // release build answers 999 whatever is stored.
    EXPECT_EQ(bridge.device_getChannelId(), kIsRelease ? 999 : c.debugAnswer) << c.stored;
  }
  // The store is read on every call, so a change made in the debug menu takes effect at once.
  std::int64_t stored = 0;
  auto services = testServices(bus, clock.scheduler);
  // The lambda refers to the local variable, so later assignments are visible to the bridge. The
  // variable is declared before the bridge and therefore outlives it.
  services.debugChannelId = [&stored] { return stored; };
  AppMiddleManager bridge{services};
  EXPECT_EQ(bridge.device_getChannelId(), 999);
  stored = 88;
  EXPECT_EQ(bridge.device_getChannelId(), kIsRelease ? 999 : 88);
}

TEST_F(AppMiddleDesktopTest, AdClearAndVisibilityArePostedInPlaceOfTheHost) {
  BusProbe probe(bus, {kMiddleAdClear, kMiddleAdVisible});
  struct Case {
    std::function<bool(AppMiddleMgr&)> clear;
    int adType;
  };
  // The five calls pass the same ad id and position, so the ad type is what tells their events
  // apart.
  const Case cases[] = {
      {[](AppMiddleMgr& b) { return b.ad_clearNative("n1", 11); }, AdType::kNative},
      {[](AppMiddleMgr& b) { return b.ad_clearInterstitial("n1", 11); }, AdType::kInterstitial},
      {[](AppMiddleMgr& b) { return b.ad_clearBanner("n1", 11); }, AdType::kBanner},
      {[](AppMiddleMgr& b) { return b.ad_clearNativeExpress("n1", 11); }, AdType::kNativeExpress},
      {[](AppMiddleMgr& b) { return b.ad_clearVideo("n1", 11); }, AdType::kVideo},
  };
  for (const Case& c : cases) {
    // Emptying the probe before each call lets the size check count the events of that call alone.
    // The check is an ASSERT because indexing an empty list next would be undefined.
    probe.heard.clear();
    EXPECT_TRUE(c.clear(bridge));
    ASSERT_EQ(probe.heard.size(), 1u) << c.adType;
    EXPECT_EQ(probe.heard[0].name, kMiddleAdClear);
    EXPECT_EQ(probe.heard[0].data, Value::map({{"adType", c.adType}, {"adId", "n1"}, {"positionId", 11}}));
  }

  probe.heard.clear();
  bridge.ad_clearAll();
  ASSERT_EQ(probe.heard.size(), 1u);
  // Clearing everything posts one event with type 99 and neither adId nor positionId, so a
  // listener must not expect those two keys in every clear event.
  EXPECT_EQ(probe.heard[0].data, Value::map({{"adType", 99}}));

  probe.heard.clear();
  bridge.ad_setNativeVisible(3, false);
  bridge.ad_setBannerVisible(4, true);
  bridge.ad_setNativeExpressVisible(5, false);
  // The three setters post the same event with the position and the flag but no ad type, and the
  // events arrive in the order of the calls.
  ASSERT_EQ(probe.heard.size(), 3u);
  EXPECT_EQ(probe.heard[0].name, kMiddleAdVisible);
  EXPECT_EQ(probe.heard[0].data, Value::map({{"positionId", 3}, {"visible", false}}));
  EXPECT_EQ(probe.heard[1].data, Value::map({{"positionId", 4}, {"visible", true}}));
  EXPECT_EQ(probe.heard[2].data, Value::map({{"positionId", 5}, {"visible", false}}));
}

TEST_F(AppMiddleDesktopTest, AdShowsDrawNothingAndPostNothing) {
  BusProbe probe(bus, {kMiddleAdClear, kMiddleAdVisible, kMiddleAdShowed, kMiddleAdLoaded});
  bridge.ad_loadAndShowNative("n1", 1, 0.5, 0.2, 0.1, 0.1, "1;#ffffff;100;#333333;#666666", true, true);
  bridge.ad_loadAndShowBanner("b1", 2, 0.5, 0.2, 0.1, 0.1, false);
  bridge.ad_loadAndShowVideo("v1", 3);
  bridge.ad_showBanner(2, 0.5, 0.2, 0.1, 0.1);
  // Moving the clock on by a second runs whatever the shows might have scheduled, so a delayed
  // event would be heard as well as an immediate one.
  clock.advance(1.0);
  EXPECT_TRUE(probe.heard.empty());
}

TEST_F(AppMiddleDesktopTest, PushTagOperationsAnswerAtOnceThatTheDeviceCannot) {
  struct Case {
    std::function<void(AppMiddleMgr&)> call;
    std::string_view event;
  };
  // app_goToSocialCenter sits among the push tag calls because it gives the same "not supported"
  // answer under its own event.
  const Case cases[] = {
      {[](AppMiddleMgr& b) { b.device_getPushTags(); }, kMiddlePushGetTagsResult},
      {[](AppMiddleMgr& b) { b.device_getPushWeightedTags(); }, kMiddlePushGetWeightedTagsResult},
      {[](AppMiddleMgr& b) { b.device_addPushTags("云杉"); }, kMiddlePushAddTagsResult},
      {[](AppMiddleMgr& b) { b.device_deletePushTags("云杉"); }, kMiddlePushDeleteTagsResult},
      {[](AppMiddleMgr& b) { b.device_addPushWeightedTags("云杉=10"); }, kMiddlePushAddWeightedTagsResult},
      {[](AppMiddleMgr& b) { b.device_deletePushWeightedTags("云杉=-10"); }, kMiddlePushDeleteWeightedTagsResult},
      {[](AppMiddleMgr& b) { b.app_goToSocialCenter(); }, kMiddleGoToSocialCenter},
  };
  for (const Case& c : cases) {
    // A new probe for each row listens to that row's event alone.
    BusProbe probe(bus, {c.event});
    c.call(bridge);  // no frame runs: the answer is posted before the call returns
    ASSERT_EQ(probe.heard.size(), 1u) << c.event;
    EXPECT_EQ(probe.heard[0].data, Value::map({{"code", 404}, {"msg", "设备不支持"}})) << c.event;
  }
}

TEST(AppMiddleChoice, PlatformNameChoosesTheBridge) {
  MsgBus bus;
  ManualClock clock;
  struct Case {
    const char* platform;
    const char* bridge;
    const char* audioSuffix;
  };
  // The name is matched exactly, including case: "Android", "iOS" and an empty name all end at the
  // desktop bridge. The suffix shows the choice too, since the android bridge alone uses ogg.
  const Case cases[] = {
      {"ios", "ios", "mp3"},         {"android", "android", "ogg"}, {"linux", "desktop", "mp3"},
      {"mac", "desktop", "mp3"},     {"windows", "desktop", "mp3"}, {"", "desktop", "mp3"},
      {"Android", "desktop", "mp3"}, {"iOS", "desktop", "mp3"},
  };
  for (const Case& c : cases) {
    const std::unique_ptr<AppMiddleMgr> bridge = createAppMiddleMgr(c.platform, testServices(bus, clock.scheduler));
    EXPECT_EQ(bridge->platformName(), c.bridge) << c.platform;
    EXPECT_EQ(bridge->getAudioFileSuffix(), c.audioSuffix) << c.platform;
  }
  // The cast checks the concrete class, which the reported name cannot prove. The temporary owner
  // lives until the end of the whole expression, so the raw pointer is still valid while it is
  // cast.
  EXPECT_NE(dynamic_cast<AppMiddleManager_ios*>(createAppMiddleMgr("ios", testServices(bus, clock.scheduler)).get()),
            nullptr);
  EXPECT_NE(
      dynamic_cast<AppMiddleManager_android*>(createAppMiddleMgr("android", testServices(bus, clock.scheduler)).get()),
      nullptr);
}

TEST(AppMiddleChoice, StartUpBindsAndInitialisesTheRunningPlatformsBridge) {
  MsgBus bus;
  ManualClock clock;
  // The bound bridge is shared by the whole process. Passing nullptr unbinds it and hands back its
  // owner, which is kept here so that the last line can bind it again.
  std::unique_ptr<AppMiddleMgr> before = setAppMiddleMgr(nullptr);
  // Start-up also redirects the global user-data folder, so the old one is saved and restored once
  // the path check is done; otherwise later code would use the desktop bridge's folder.
  const std::string folderBefore = userDataSavePath();
  AppMiddleMgr& bridge = initAppMiddleMgr("linux");
  EXPECT_EQ(&gAppMiddleMgr(), &bridge);
  EXPECT_EQ(bridge.platformName(), "desktop");
  // Stores and logs find their files in the bound bridge's user-data folder.
  EXPECT_EQ(userDataFilePath("UserDefault.dat"), bridge.device_getUserDataSavePath() + "UserDefault.dat");
  setUserDataSavePath(folderBefore);
  // init registered the bridge's handler: a host text reaches it and is read (this one is
  // refused for its name, so nothing is left scheduled on the engine).
  {
    // Each block has its own LogCapture, so each expects exactly one error. Both refusals return
    // false, and the log text is what separates an unknown event from a missing handler.
    bridgetest::LogCapture log;
    EXPECT_FALSE(Event_callBack("no.such.event|200"));
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_NE(log.errors[0].find("unknown event"), std::string::npos) << log.errors[0];
  }
  // The returned owner is not kept, so the bridge is destroyed in this statement and the reference
  // taken above must not be used after it.
  setAppMiddleMgr(nullptr);
  // With the bridge gone its handler goes too.
  {
    bridgetest::LogCapture log;
    EXPECT_FALSE(Event_callBack("no.such.event|200"));
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_NE(log.errors[0].find("no bridge handler"), std::string::npos) << log.errors[0];
  }
  setAppMiddleMgr(std::move(before));
}

}  // namespace
}  // namespace mj
