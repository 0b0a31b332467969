// The business panels of the debug menu against the real managers of the client: the stores the
// key editors write (and the readers that follow them), the robot challenge record, the
// advertisement manager's positions and statements, the item browser's widgets, the device
// bridge (a recording one, or the desktop's own answers) and the push panel; and every built
// panel of the menu drawn by pixels.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "../../liveops/LiveOpsTestSupport.h"
#include "TestPanelsTestSupport.h"
#include "app/GlobalMgr.h"
#include "app/configs/EventConfig.h"
#include "app/configs/SettingKeyConfig.h"
#include "app/models/account/AccountNames.h"
#include "app/models/advertisement/AdvertisementManager.h"
#include "app/models/item/ItemManager.h"
#include "app/models/relief/ReliefManager.h"
#include "app/models/surpass/SurpassManager.h"
#include "app/uikit/NormalAlertLayer.h"
#include "app/utils/OnlineParamManager.h"
#include "app/utils/RZTime.h"
#include "app/utils/Utils.h"
#include "app/views/test/TestGameStateLayerBase.h"
#include "app/views/test/TestHomeLayer.h"
#include "app/views/test/TestNotBuiltLayer.h"
#include "app/views/test/activity/TestSurpassLayer.h"
#include "app/views/test/ad/TestAdPanels.h"
#include "app/views/test/bag/TestBagPanels.h"
#include "app/views/test/drive/TestAccountPanels.h"
#include "app/views/test/drive/TestChangeServerLayer.h"
#include "app/views/test/drive/TestChangeTimeLayer.h"
#include "app/views/test/drive/TestDeleteFileLayer.h"
#include "app/views/test/drive/TestStoreKeyLayers.h"
#include "app/views/test/launch/TestLaunchDataValueLayer.h"
#include "app/views/test/middle/TestMiddleAdLayer.h"
#include "app/views/test/middle/TestMiddlePanels.h"
#include "engine/Director.h"
#include "engine/nodes/Label.h"
#include "launch/LaunchMgr.h"
#include "launch/LaunchRegengManager.h"
#include "launch/LaunchUserDefaultManager.h"

namespace mj::debugtest {
namespace {

using liveopstest::RecordingBridge;

// Opens the debug panels, works their controls and checks the effect where the client itself would
// see it: in the stores, the managers, the requests that reach the test's game server, or the
// calls made on the device bridge. Answers come back as messages or server replies, and the tests
// then read the panel's texts. The stores, the launcher and the bridge are reached through global
// accessors, so data a panel reads on opening has to be set first, and what a test redirects has
// to be put back. PanelsTest does this for the bridge, and SurpassPanelTest adds a recorder for
// the challenge's events. The last test draws the built panels of the menu one after another.
class PanelsTest : public DebugPanelTest {
 protected:
  // The flag decides, not the saved pointer, since that pointer may itself be null. The test's own
  // bridge is destroyed here, so a reference from recordingBridge() must not be used after this
  // point.
  void TearDown() override {
    // The bridge in place before the test comes back (none: the next use makes the default).
    if (replacedBridge_) setAppMiddleMgr(std::move(previousBridge_));
    DebugPanelTest::TearDown();
  }
  // Only the first replacement saves what it displaced. With a second one in the same test, the
  // saved bridge is still the one from before the test, and the test's first bridge is dropped.
  void replaceBridge(std::unique_ptr<AppMiddleMgr> bridge) {
    auto previous = setAppMiddleMgr(std::move(bridge));
    if (!replacedBridge_) previousBridge_ = std::move(previous);
    replacedBridge_ = true;
  }
  // The reference is taken before the pointer is moved. Moving a unique_ptr leaves the object
  // where it is, so the reference stays good while this bridge is installed.
  RecordingBridge& recordingBridge() {
    auto bridge = std::make_unique<RecordingBridge>();
    RecordingBridge& b = *bridge;
    replaceBridge(std::move(bridge));
    return b;
  }
  // The lookup has two steps, first the line "key_" plus the key in the editor's grid, then the
  // control inside it. The control names repeat from line to line, so a search for the control
  // alone could find another key's box.
  std::shared_ptr<eng::EditBox> editOf(const std::shared_ptr<TestGameStateLayerBase>& editor, std::string_view key) {
    return named<eng::EditBox>(named(editor->getGrid(), "key_" + std::string(key)), "keyEdit");
  }
  std::shared_ptr<RZButton> switchOf(const std::shared_ptr<TestGameStateLayerBase>& editor, std::string_view key) {
    return named<RZButton>(named(editor->getGrid(), "key_" + std::string(key)), "keySwitch");
  }
  std::unique_ptr<AppMiddleMgr> previousBridge_;
  bool replacedBridge_ = false;
};

// ---- store keys and switches

TEST_F(PanelsTest, TheCommonKeysWriteTheSettingsStoreWithTheirSideEffects) {
  LaunchUserDefaultManager& launcher = gLaunchMgr().getUserDefaultManager();
  auto common = openPanel<TestCommonUserDefaultLayer>();
  ASSERT_NE(common, nullptr);
  EXPECT_TRUE(hasText(switchOf(common, kMingGard), "否")) << "the text \"false\" shows as off";
  EXPECT_TRUE(hasText(switchOf(common, "testPay"), "是"));
  retype(*editOf(common, std::string(kDebugChannelId)), "25");
  // The typed text "25" arrives as the number 25, because the key's row has the number kind; a
  // comparison with the text would fail.
  EXPECT_EQ(getValue(kDebugChannelId), Value(25));
  EXPECT_EQ(launcher.getValueForKey(kDebugChannelId), Value(25)) << "copied into the launcher's store";
  ASSERT_NE(switchOf(common, std::string(kIsShowFPS)), nullptr);
  tapNode(*switchOf(common, std::string(kIsShowFPS)));
  EXPECT_EQ(getValue(kIsShowFPS), Value(true));
  EXPECT_TRUE(eng::Director::instance().isDisplayStats()) << "the frame statistics show at once";
  ASSERT_NE(switchOf(common, std::string(kIsShowFPS)), nullptr);
  // The second tap checks the way back, and it also turns off the statistics on the Director,
  // which is one shared instance.
  tapNode(*switchOf(common, std::string(kIsShowFPS)));
  EXPECT_FALSE(eng::Director::instance().isDisplayStats());

  retype(*editOf(common, std::string(kDebugDeltaGold)), "-300");
  EXPECT_EQ(getValue(kDebugDeltaGold), Value(-300));
  retype(*editOf(common, std::string(kDebugDeltaGold)), "");
  // has() tells a removed key from one stored with an empty value, which a plain read might not.
  EXPECT_FALSE(RZData()->has(kDebugDeltaGold)) << "an empty text removes the override";
  // The launcher editor shows it, and its own change reaches the settings store.
  auto launch = openPanel<TestLaunchDataValueLayer>();
  ASSERT_NE(launch, nullptr);
  // This panel opens after the edit above and reads the launcher's store, so 25 shows that the
  // copy was made. The next edit goes the other way, from the launcher's editor to the settings.
  EXPECT_EQ(editOf(launch, std::string(kDebugChannelId))->getText(), "25");
  retype(*editOf(launch, std::string(kDebugChannelId)), "31");
  EXPECT_EQ(getValue(kDebugChannelId), Value(31));
}

TEST_F(PanelsTest, OnlineParameterOverridesAreWhatTheServiceAnswersWhileTheSwitchIsOn) {
  auto panel = openPanel<TestOnlineParamsLayer>();
  ASSERT_NE(panel, nullptr);
  // Every parameter of the catalogue has its row, the named ones first.
  EXPECT_EQ(panel->getConfigKeys().size(), kOnlineParamKeys.size());
  EXPECT_EQ(panel->getConfigKeys()[0]["title"], Value("活动-兑换中心文案的id"));
  OnlineParamManager& params = gParamsManager();
  ASSERT_NE(panel->getSwitchButton(), nullptr);
  // The overrides count only while this switch is on, so it is turned on before a value is changed
  // and the service asked.
  tapNode(*panel->getSwitchButton());
  EXPECT_EQ(getValue(kDebugOlineParamOpen), Value(true));
  EXPECT_TRUE(hasText(panel->getSwitchButton(), "开启"));
  // With the switch on and no override, a key answers its built-in default.
  EXPECT_EQ(params.getBoolValueWithVersionCode("adOpen"), ConfigDefaultValueMap()["adOpen"].truthy());
  ASSERT_NE(switchOf(panel, "adOpen"), nullptr);
  tapNode(*switchOf(panel, "adOpen"));
  // The expected value is worked out from the built-in default instead of being written down. If
  // the default is true, one tap stores false, and the other way round, so the test holds
  // whichever default ships.
  EXPECT_EQ(getValue(kDebugOlineParamConfig)["adOpen"], Value(!ConfigDefaultValueMap()["adOpen"].truthy()));
  EXPECT_EQ(params.getBoolValueWithVersionCode("adOpen"), !ConfigDefaultValueMap()["adOpen"].truthy());
  retype(*editOf(panel, "activityPopupMode"), "2");
  EXPECT_EQ(params.getNormalValue("activityPopupMode"), Value(2));
  retype(*editOf(panel, "activityPopupMode"), "x");
  // The earlier override 2 must go. Text that is no number removes the entry, so the service falls
  // back and does not keep the last good value.
  EXPECT_FALSE(getValue(kDebugOlineParamConfig).has("activityPopupMode")) << "no number: no override";

  // "打印在线参数" turns the overrides off first and lists what the service answers then.
  ASSERT_NE(panel->getPrintButton(), nullptr);
  tapNode(*panel->getPrintButton());
  EXPECT_EQ(getValue(kDebugOlineParamOpen), Value(false));
  EXPECT_TRUE(hasText(panel->getSwitchButton(), "关闭"));
  ASSERT_NE(panel->getPrintDialog(), nullptr);
  EXPECT_EQ(panel->getPrintDialog()->getData().title, "获取在线参数");
  const std::string& text = panel->getPrintDialog()->getData().msg;
  // The override above made adOpen the opposite of its default. Finding the default in the list
  // therefore shows that the switch went off before the values were read.
  EXPECT_NE(text.find(std::string("adOpen=") + (ConfigDefaultValueMap()["adOpen"].truthy() ? "true" : "false")),
            std::string::npos)
      << text;
  // The entries are joined by line breaks with none at the end, so the lines are one more than the
  // breaks.
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n') + 1, static_cast<long>(kOnlineParamKeys.size()));
}

TEST_F(PanelsTest, AnOverrideWrittenAgainWithItsOwnValueChangesNothing) {
  auto panel = openPanel<TestOnlineParamsLayer>();
  retype(*editOf(panel, "aiMode1"), "3");
  const Value before = getValue(kDebugOlineParamConfig);
  // The setter is called directly with the value already stored, a case that typing cannot
  // produce, since retyping passes through other texts first.
  panel->setConfigValue("aiMode1", Value("3"));
  EXPECT_EQ(getValue(kDebugOlineParamConfig), before);
  // This key keeps its digits as the text "3", while activityPopupMode stores a number. The kind
  // of the row decides, not the look of the text.
  EXPECT_EQ(before["aiMode1"], Value("3"));
}

TEST_F(PanelsTest, TheOnlineParameterEditorOpenedAgainShowsTheStoredOverrides) {
  // Overrides stored before the editor opens, as an earlier opening left them (the read of a
  // stored override once pointed into a table already gone).
  setValue(kDebugOlineParamConfig, Value::map({{"aiMode1", "777"}, {"activityDHZXId", 12}, {"adOpen", true}}));
  auto panel =
      open<TestOnlineParamsLayer>(Value::map({{"name", "在线参数"}, {"viewName", TestOnlineParamsLayer::kViewName}}));
  ASSERT_NE(panel, nullptr);
  ASSERT_NE(editOf(panel, "aiMode1"), nullptr);
  // The three stored overrides have three types: a text shown as it is, a number shown as its
  // digits and a truth value shown by the switch.
  EXPECT_EQ(editOf(panel, "aiMode1")->getText(), "777");
  EXPECT_EQ(editOf(panel, "activityDHZXId")->getText(), "12");
  EXPECT_TRUE(hasText(switchOf(panel, "adOpen"), "是"));
  // A key without an override shows its built-in default.
  EXPECT_EQ(editOf(panel, "activityPopupMode")->getText(), ConfigDefaultValueMap()["activityPopupMode"].toString());
}

// The desktop bridge with its user-data folder in the test's own temporary folder.
class TempFolderBridge : public RecordingBridge {
 public:
  std::string device_getUserDataSavePath() override { return folder; }
  std::string folder;
};

TEST_F(PanelsTest, TheFilePanelClearsTheHotUpdateFolderAndTheUserDataBeforeQuitting) {
  // The process id in the name keeps test runs that go on at the same time out of one another's
  // folders.
  const std::filesystem::path root =
      std::filesystem::temp_directory_path() / ("mj_debug_files_" + std::to_string(::getpid()));
  auto bridge = std::make_unique<TempFolderBridge>();
  // The folder is set while the bridge is still held by its own type; after the handover it is
  // owned as an AppMiddleMgr.
  bridge->folder = (root / "userdata").string() + "/";
  replaceBridge(std::move(bridge));
  LaunchRegengManager& regengManager = gLaunchMgr().getRegengManager();
  const std::string writable = regengManager.writablePath();
  // The path is redirected before the panel opens, because its buttons delete real files. The old
  // path is kept above and put back at the end, as the launcher's manager is shared with other
  // tests.
  regengManager.setWritablePath((root / "writable").string() + "/");
  auto panel = openPanel<TestDeleteFileLayer>();
  ASSERT_NE(panel, nullptr);
  const std::filesystem::path regeng = TestDeleteFileLayer::regengFolder();
  std::filesystem::create_directories(regeng);
  std::ofstream(regeng / "flist.txt") << "x";
  ASSERT_NE(named<RZButton>(panel, "clearRegeng"), nullptr);
  tapNode(*named<RZButton>(panel, "clearRegeng"));
  EXPECT_FALSE(std::filesystem::exists(regeng / "flist.txt"));
  EXPECT_EQ(panel->getUrlInput()->getText(), TestDeleteFileLayer::kDefaultUrl);
  ASSERT_NE(named<RZButton>(panel, "openUrl"), nullptr);
  tapNode(*named<RZButton>(panel, "openUrl"));
  ASSERT_EQ(opened_.size(), 1u);
  EXPECT_EQ(opened_[0], TestDeleteFileLayer::kDefaultUrl);

  int quits = 0;
  // The handler counts instead of ending the process. It holds a reference to the local counter,
  // so it has to be taken out before this function returns.
  utils::setExitHandler([&] { ++quits; });
  const std::filesystem::path data = TestDeleteFileLayer::userDataFolder();
  // An empty folder would make the probe a relative path in the working directory, so the test
  // stops here before it creates or deletes anything.
  ASSERT_FALSE(data.empty());
  std::filesystem::create_directories(data);
  std::ofstream(data / "probe.txt") << "x";
  ASSERT_NE(named<RZButton>(panel, "clearUserData"), nullptr);
  tapNode(*named<RZButton>(panel, "clearUserData"));
  EXPECT_FALSE(std::filesystem::exists(data / "probe.txt"));
  EXPECT_EQ(quits, 1);
  // An empty handler drops the reference to the local counter before that goes out of scope.
  utils::setExitHandler({});
  regengManager.setWritablePath(writable);
  std::filesystem::remove_all(root);
}

// ---- server switch, time offset, test device id

TEST_F(PanelsTest, TheServerSwitchShowsItsPresetsAndAppliesOneToStoresEndpointsAndLauncher) {
  // The custom list holds four records: slots 5 and 6 take preset 1's addresses.
  setValue(
      kDiyServerList,
      Value::list({Value::map({{"id", 1}, {"url", "10.0.0.9:9001"}}), Value::map({{"id", 2}, {"url", "10.0.0.9:9003"}}),
                   Value::map({{"id", 3}, {"url", "10.0.0.9"}}), Value::map({{"id", 4}, {"url", "head.example"}})}));
  auto panel = openPanel<TestChangeServerLayer>();
  ASSERT_NE(panel, nullptr);
  // No login yet: the store's empty socket address and port show as absent.
  EXPECT_NE(panel->getInfoText().find("长链游戏服：nil:nil"), std::string::npos) << panel->getInfoText();
  EXPECT_NE(panel->getInfoText().find("短链游戏服：nil:nil"), std::string::npos) << panel->getInfoText();
  const auto& presets = panel->getPresets();
  // The vectors count from 0 while buttons, inputs and pickers count from 1. So presets[4] is the
  // preset behind button 5, and urls[4] and urls[5] are slots 5 and 6, which the stored list of
  // four leaves open.
  EXPECT_EQ(presets[4].urls[4], presets[0].urls[4]);
  EXPECT_EQ(presets[4].urls[5], presets[0].urls[5]);
  // Nothing stored and the build's login in use: preset 1, read-only.
  ASSERT_EQ(panel->getCurrentPreset(), std::optional<int>(1));
  EXPECT_FALSE(panel->getSlotInput(1)->getInput()->isEnabled());
  EXPECT_FALSE(panel->getSlotPicker(1)->isVisible());
  // The pay slot's picker offers the presets that have a pay server: 1 and 2.
  EXPECT_EQ(panel->getSlotPicker(6)->getDataSource().size(), 2u);

  // A login is stored beforehand so that its removal by the switch can be seen further down.
  setValue(kUid, 77);
  setValue(kPassword, "secret");
  ASSERT_NE(panel->getPresetButton(5), nullptr);
  tapNode(*panel->getPresetButton(5));
  EXPECT_TRUE(panel->getSlotInput(1)->getInput()->isEnabled());
  EXPECT_TRUE(panel->getSlotPicker(1)->isVisible());
  EXPECT_EQ(serverEndpoints().LoginHttpIp, "10.0.0.9");
  // One tap spreads the list over several places. Slot 1 gives the login port 9001, slot 2 the
  // launcher's log port 9003, slot 3 has no colon and gets 8001, and slot 4 is stored whole as the
  // head address.
  EXPECT_EQ(serverEndpoints().LoginHttpPort, 9001);
  EXPECT_EQ(serverEndpoints().UploadHttpPort, 8001) << "no colon: port 8001";
  EXPECT_EQ(getValue(kLoginHttpIp), Value("10.0.0.9"));
  EXPECT_EQ(getValue(kUserHeadUrl), Value("head.example"));
  EXPECT_EQ(gLaunchMgr().getUserDefaultManager().getValueForKey(kLaunchLogHttpIp), Value("10.0.0.9"));
  EXPECT_EQ(gLaunchMgr().getUserDefaultManager().getValueForKey(kLaunchLogHttpPort), Value(9003));
  // The stored user id and password go with the switch, so the login of one server is not offered
  // to the next.
  EXPECT_FALSE(RZData()->has(kUid));
  EXPECT_FALSE(RZData()->has(kPassword));
  EXPECT_EQ(getValue(kLastServerIndex), Value(5));
  EXPECT_EQ(panel->getInfoText(), "正在切入10.0.0.9:9001");

  // An edit of the custom preset, applied by pressing it again, is stored.
  retype(*panel->getSlotInput(1)->getInput(), "10.0.0.8:7001");
  // Choosing preset 2 in slot 6 copies that preset's sixth address into the input. It is not
  // stored until the preset button is pressed again.
  panel->getSlotPicker(6)->updateNameWithId(Value(2));
  EXPECT_EQ(panel->getSlotInput(6)->getText(), presets[1].urls[5]);
  ASSERT_NE(panel->getPresetButton(5), nullptr);
  tapNode(*panel->getPresetButton(5));
  const Value stored = getValue(kDiyServerList);
  // The list had four records and now has six: applying the preset writes all its slots, including
  // 5 and 6, which had been filled from preset 1.
  ASSERT_EQ(stored.size(), 6u);
  EXPECT_EQ(stored[0]["url"], Value("10.0.0.8:7001"));
  EXPECT_EQ(stored[5]["url"], Value(presets[1].urls[5]));
  EXPECT_EQ(serverEndpoints().LoginHttpPort, 7001);

  // The register button makes a test id of the device id and a number from 1 to 1000000.
  ASSERT_NE(named<RZButton>(panel, "registerTestAccount"), nullptr);
  tapNode(*named<RZButton>(panel, "registerTestAccount"));
  const std::string id = getValue(kTestUuid).str();
  const std::string udid = gAppMiddleMgr().device_getUDID();
  // rfind with position 0 only looks at the very start, so a result of 0 means the id begins with
  // the device id. What follows it is then read as the number.
  ASSERT_EQ(id.rfind(udid, 0), 0u);
  const auto n = Value(id.substr(udid.size())).toNumber();
  ASSERT_TRUE(n);
  EXPECT_GE(*n, 1);
  EXPECT_LE(*n, 1000000);
  ASSERT_NE(named<RZButton>(panel, "restoreDeviceAccount"), nullptr);
  tapNode(*named<RZButton>(panel, "restoreDeviceAccount"));
  EXPECT_FALSE(RZData()->has(kTestUuid));
}

TEST_F(PanelsTest, TheSplitOfAnAddressTakesThePortAfterTheColonOr8001) {
  struct Case {
    const char* address;
    const char* host;
    int port;
  };
  // A port is taken only if it is a number in range. "x" is no number and 70000 is above 65535,
  // the highest port, so both fall back to 8001, and the host is kept without the colon.
  const Case cases[] = {{"a.b:9100", "a.b", 9100},
                        {"a.b", "a.b", 8001},
                        {"", "", 8001},
                        {"a.b:x", "a.b", 8001},
                        {"a.b:70000", "a.b", 8001}};
  for (const Case& c : cases) {
    const auto [host, port] = TestChangeServerLayer::splitHostPort(c.address);
    EXPECT_EQ(host, c.host) << c.address;
    EXPECT_EQ(port, c.port) << c.address;
  }
}

TEST_F(PanelsTest, TheTimeStepsMoveTheirFieldAndTheAnswersMoveTheClockAndTheStoredTimes) {
  connectGameServer();
  // The server refuses one kind of change, reset 2, with code 500 and accepts the others. The time
  // in its answer is fixed, so the tests can compare with 1800000000.
  gameServer_->respond("package_test_system_time", [](const Value& request) -> std::optional<Value> {
    return Value::map({{"code", request["reset"].asInt() == 2 ? 500 : 200}, {"sysTime", 1800000000}});
  });
  auto panel = openPanel<TestChangeTimeLayer>();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->getRegisterDaysText(), "注册1天") << "no register time stored";
  // A missing time counts as timestamp 0, which is 08:00 on the first day of 1970 in UTC+8.
  EXPECT_EQ(panel->getField(TestChangeTimeLayer::kRegisterField)->getText(), "1970-01-01 08:00");
  struct Step {
    const char* from;
    const char* button;
    const char* to;
  };
  // The steps go through real timestamps, so a day added to 31 January lands in February and a
  // minute taken from New Year in the old year. A date alone counts as midnight. Unreadable text
  // counts as timestamp 0, shown as 08:00, so a minute more is 08:01.
  const Step steps[] = {{"2024-01-31 23:30", "+1天", "2024-02-01 23:30"},
                        {"2024-01-01 00:00", "-1分", "2023-12-31 23:59"},
                        {"2024-03-05", "+1时", "2024-03-05 01:00"},
                        {"nonsense", "+1分", "1970-01-01 08:01"}};
  for (const Step& s : steps) {
    panel->getField(TestChangeTimeLayer::kSystemField)->setText(s.from);
    ASSERT_NE(named<RZButton>(panel, std::string("timeStep0") + s.button), nullptr);
    tapNode(*named<RZButton>(panel, std::string("timeStep0") + s.button));
    EXPECT_EQ(panel->getField(TestChangeTimeLayer::kSystemField)->getText(), s.to) << s.from << " " << s.button;
  }
  // An exit time a minute after the clock is refused; the clock's own minute is sent.
  const std::int64_t now = RZTime::GetCurrentTime();
  // The field shows whole minutes. At 12:00:30 a minute more reads 12:01, later than the clock,
  // while the clock's own time reads 12:00 and is accepted.
  panel->setFieldTime(TestChangeTimeLayer::kExitField, now + 60);
  EXPECT_FALSE(panel->confirm(TestChangeTimeLayer::kExitField));
  EXPECT_TRUE(toasted("退出时间不能大于系统时间！"));
  panel->setFieldTime(TestChangeTimeLayer::kExitField, now);
  EXPECT_TRUE(panel->confirm(TestChangeTimeLayer::kExitField));
  ASSERT_TRUE(received("package_test_system_time"));
  const Value exit = lastReceived("package_test_system_time");
  EXPECT_EQ(exit["reset"], Value(3));
  // The answer arrives over the connection some frames later, so the loop is run until the value
  // is there. Checking at once would read the store as it was before.
  ASSERT_TRUE(nettest::pumpUntil(headless(), [] { return getValue(kExitTime).isNumber(); }));
  // What gets stored is the time that was sent, not the server's own time, which the answer
  // carries as well.
  EXPECT_EQ(getValue(kExitTime), exit["time"]) << "the exit time sent is stored";

  // A reset sends no time; its answer moves the clock and both fields.
  ASSERT_TRUE(panel->reset());
  // The 2 asks for the second request of this name; without it the check would already be met by
  // the exit change above.
  ASSERT_TRUE(received("package_test_system_time", 2));
  EXPECT_FALSE(lastReceived("package_test_system_time").has("time"));
  ASSERT_TRUE(nettest::pumpUntil(headless(), [&] {
    return panel->getField(TestChangeTimeLayer::kSystemField)->getText() ==
           RZTime::GetTimeString("%Y-%m-%d %H:%M", 1800000000);
  }));
  EXPECT_EQ(panel->getField(TestChangeTimeLayer::kExitField)->getText(),
            RZTime::GetTimeString("%Y-%m-%d %H:%M", 1800000000));
  // The clock goes on running after the answer, so a few seconds of difference are allowed.
  EXPECT_NEAR(static_cast<double>(RZTime::GetCurrentTime()), 1800000000.0, 5.0) << "the clock follows the server";
  EXPECT_TRUE(received("package_get_conditions")) << "the package conditions are asked for again";

  // A failed change stores nothing.
  panel->getField(TestChangeTimeLayer::kRegisterField)->setText("2024-03-05");
  // This change is the kind the server refuses. confirm still returns true, since its result only
  // says that the request went out; the refusal comes later as a toast.
  ASSERT_TRUE(panel->confirm(TestChangeTimeLayer::kRegisterField));
  ASSERT_TRUE(received("package_test_system_time", 3));
  ASSERT_TRUE(nettest::pumpUntil(headless(), [&] { return toasted("服务器修改失败，请重试！"); }));
  EXPECT_FALSE(getValue(std::string(kAkRegisterTime)).isNumber());
}

TEST_F(PanelsTest, TheTestDeviceIdIsStoredOrRemoved) {
  setValue(kTestUuid, "abc");
  auto panel = openPanel<TestUuidBindLayer>();
  ASSERT_NE(panel, nullptr);
  // The input starts with the stored id, which therefore had to be set before the panel opened.
  EXPECT_EQ(panel->getInput()->getText(), "abc");
  retype(*panel->getInput()->getInput(), "device-9");
  ASSERT_NE(buttonTitled(panel, "确认修改"), nullptr);
  tapNode(*buttonTitled(panel, "确认修改"));
  EXPECT_EQ(getValue(kTestUuid), Value("device-9"));
  retype(*panel->getInput()->getInput(), "");
  ASSERT_NE(buttonTitled(panel, "确认修改"), nullptr);
  // The empty text has to be confirmed as well. It removes the key instead of storing an empty id.
  tapNode(*buttonTitled(panel, "确认修改"));
  EXPECT_FALSE(RZData()->has(kTestUuid));
}

TEST_F(PanelsTest, TheReportViewerShowsWhatArrivesWhileItIsOpen) {
  auto panel = makeView<TestUpdateRankmatchInfo>(Value::map({{"name", "数据上报"}}));
  controller_->getAlertRootLayer()->pushAlertLayer(panel);
  frames(2);
  EXPECT_EQ(panel->lineText(TestUpdateRankmatchInfo::kLevel), "level = nil") << "no profile loaded";
  // A report may carry only some of the fields. This one has just a rank, so the round stays at
  // "nil".
  sendMsg(TestUpdateRankmatchInfo::kEvent, Value::map({{"data", Value::map({{"rank", 4}})}}));
  EXPECT_EQ(panel->lineText(TestUpdateRankmatchInfo::kRank), "排名 = 4");
  EXPECT_EQ(panel->lineText(TestUpdateRankmatchInfo::kRound), "场次ID = nil");
  // The second report has no rank, and the 4 from the first stays, so reports are merged line by
  // line. The level and the json stand beside "data" in the message, not inside it.
  sendMsg(TestUpdateRankmatchInfo::kEvent,
          Value::map({{"data", Value::map({{"roundId", 9}, {"value", 30}})}, {"level", "5"}, {"json", "{}"}}));
  EXPECT_EQ(panel->lineText(TestUpdateRankmatchInfo::kRank), "排名 = 4");
  EXPECT_EQ(panel->lineText(TestUpdateRankmatchInfo::kRound), "场次ID = 9");
  EXPECT_EQ(panel->lineText(TestUpdateRankmatchInfo::kValue), "奖杯 = 30");
  EXPECT_EQ(panel->lineText(TestUpdateRankmatchInfo::kLevel), "level = 5");
  EXPECT_EQ(panel->lineText(TestUpdateRankmatchInfo::kJson), "json = {}");
  EXPECT_EQ(toastCount("数据上报了！！！！！！！！！"), 2);
}

TEST_F(PanelsTest, TheBindingListNamesMissingFieldsAndSaysWhenThereAreNone) {
  // The fields are joined by four spaces, and a missing one is replaced by its own wording rather
  // than by a shared "nil".
  EXPECT_EQ(TestBindRobotInfoLayer::bindText(Value::map({{"roundId", 3}})),
            "场次ID = 3    排名 = 未知    机器人UID = 未开始时，机器人UID为空");
  auto panel = makeView<TestBindRobotInfoLayer>(Value::map({{"name", "机器人绑定信息"}}));
  panel->showBinds(Value::list());
  EXPECT_TRUE(hasText(panel, "没有查询到绑定信息"));
  Value binds = Value::list();
  for (int i = 0; i < 12; ++i) binds.push(Value::map({{"roundId", i}, {"rank", 1}, {"robotUid", 5}}));
  // The same panel is used again after the empty answer, which shows that the note goes away when
  // bindings arrive.
  panel->showBinds(binds);
  EXPECT_FALSE(hasText(panel, "没有查询到绑定信息"));
  ASSERT_NE(panel->getList(), nullptr);
  EXPECT_EQ(findAll<eng::Label>(panel->getList()).size(), 12u);
  EXPECT_FLOAT_EQ(panel->getList()->getViewSize().height, 540.0f);
}

TEST_F(PanelsTest, TheItemPanelGrantsByItsInputsAndLeavesOutCreditCardsAndGoods) {
  auto panel = openPanel<TestAddItemsLayer>();
  ASSERT_NE(panel, nullptr);
  const Value rows = TestAddItemsLayer::itemRows();
  ASSERT_FALSE(rows.empty());
  for (const Value& row : rows.items()) {
    EXPECT_NE(row["type"], Value(73));
    EXPECT_NE(row["type"], Value(100));
  }
  // An item that does not merge resets the count to 1; one that does keeps it.
  std::optional<Value> single, merging;
  // The two items are found by going through the table, so the test does not depend on a
  // particular id being of either sort.
  for (const Value& row : rows.items()) {
    if (!row["enableComposite"].truthy() && !single) single = row;
    if (row["enableComposite"].truthy() && !merging && row["id"] != Value(101)) merging = row;
  }
  ASSERT_TRUE(single && merging);
  // The merging item goes first, while the count still holds 10000. After the other item the count
  // is 1, and keeping it could not be told from resetting it.
  panel->getPicker()->updateNameWithId((*merging)["id"]);
  EXPECT_EQ(panel->getCountInput()->getText(), "10000");
  panel->getPicker()->updateNameWithId((*single)["id"]);
  EXPECT_EQ(panel->getCountInput()->getText(), "1");
  // The answer's code is toasted and the bag asked for again.
  sendMsg("responseAddItems", Value::map({{"code", 200}}));
  // An answer without a code is still reported, with "nil" in its place.
  sendMsg("responseAddItems", Value::map());
  EXPECT_TRUE(toasted("增减物品 Code=200"));
  EXPECT_TRUE(toasted("增减物品 Code=nil"));
}

// A row the server added after the shipped table stands last in both item panels, whatever its
// id: they list the item table in its own order.
TEST_F(PanelsTest, TheItemPanelsListTheItemTableInItsOwnOrder) {
  // The row is added before either panel opens, so both work from the longer table.
  gMgr().getItemManager().updateItemConfig(Value::list(
      {Value::map({{"id", 150}, {"type", 1}, {"name", "新增物品"}, {"ver", 999999}, {"enableComposite", true}})}));
  connectGameServer();
  setValue(kUid, 42);
  auto grants = open<TestAddItemsLayer>(Value::map({{"name", "增减物品"}, {"viewName", TestAddItemsLayer::kViewName}}));
  ASSERT_NE(grants, nullptr);
  ASSERT_NE(buttonTitled(grants, "填满背包"), nullptr);
  tapNode(*buttonTitled(grants, "填满背包"));
  ASSERT_TRUE(received("backpack_add_items"));
  const Value items = lastReceived("backpack_add_items")["items"];
  // At least three rows are required, so that the first and the last checked below are different
  // rows with something between them.
  ASSERT_GE(items.size(), 3u);
  EXPECT_EQ(items[0]["id"], Value(101)) << "the shipped table's first row first";
  EXPECT_EQ(items[items.size() - 1]["id"], Value(150)) << "the added row last, not by its id";
  ASSERT_NE(grants->getCloseButton(), nullptr);
  tapNode(*grants->getCloseButton());
  // A closed panel stays in the scene for a moment; these frames let it go before the next one
  // opens.
  frames(20);

  auto browser = open<TestItemLayer>(Value::map({{"name", "物品浏览"}, {"viewName", TestItemLayer::kViewName}}));
  ASSERT_NE(browser, nullptr);
  EXPECT_EQ(browser->getItemShown()["id"], Value(101));
  ASSERT_NE(named<RZButton>(browser, "上一个"), nullptr);
  tapNode(*named<RZButton>(browser, "上一个"));
  EXPECT_EQ(browser->getItemShown()["id"], Value(150)) << "before the first row: the table's last";
}

TEST_F(PanelsTest, TheRobotPanelStartsTheCityAsBeijingForAnUnknownOneAndChecksItsInputsInOrder) {
  auto panel = openPanel<TestUIDRobotLayer>();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(TestUIDRobotLayer::startCity(), "") << "no profile: no city";
  panel->getCityInput()->setText("");
  panel->bindOnClicked();
  // The checks stop at the first empty input, in the order round, city, target rank. The steps
  // below fill one more input each time, and the toast moves on to the next missing one.
  EXPECT_EQ(lastToast(), "场次ID不能为空") << "only the first empty input is named";
  EXPECT_EQ(toastCount("城市不能为空"), 0);
  panel->getRoundInput()->setText("8");
  panel->bindOnClicked();
  EXPECT_EQ(lastToast(), "城市不能为空");
  panel->getCityInput()->setText("北京");
  panel->bindOnClicked();
  EXPECT_EQ(lastToast(), "目标名次不能为空");
  // Its two buttons open their panels above it, titled as the panels they are.
  ASSERT_NE(buttonTitled(panel, "数据上报"), nullptr);
  tapNode(*buttonTitled(panel, "数据上报"));
  // The report viewer is searched for below the robot panel itself, since it is opened on top of
  // that panel.
  auto report = findAll<TestUpdateRankmatchInfo>(panel);
  ASSERT_EQ(report.size(), 1u);
  EXPECT_EQ(report[0]->getTitle(), "数据上报");
}

// ---- the robot challenge

class SurpassPanelTest : public PanelsTest {
 protected:
  // The recorder starts after the common set-up and before a test opens its panel, so events sent
  // while the panel opens are caught as well.
  void SetUp() override {
    PanelsTest::SetUp();
    events_ = std::make_unique<nettest::EventRecorder>(std::initializer_list<std::string_view>{
        EVENT_ON_SURPASS_INVITE, EVENT_RESPONSE_SURPASS_SIGN_UP, EVENT_ON_SURPASS_INFO});
  }
  SurpassManager& surpass() { return gMgr().getSurpassManager(); }
  const Value& record() { return surpass().getSurpassGameInfo(); }
  std::vector<std::string> eventNames() const {
    std::vector<std::string> names;
    for (const auto& e : events_->events) names.push_back(e.name);
    return names;
  }
  std::unique_ptr<nettest::EventRecorder> events_;
};

TEST_F(SurpassPanelTest, WithoutAChallengeTheLocalActionsOnlyToast) {
  auto panel = openPanel<TestSurpassLayer>();
  ASSERT_NE(panel, nullptr);
  // The four local actions are refused one by one while there is no record. That gives four toasts
  // and no event, so other views are not told of a challenge that does not exist.
  for (int action : {1, 2, 3, 4}) panel->funOnClicked(action);
  EXPECT_EQ(toastCount("请先触发超越赛，再进行本地调试"), 4);
  EXPECT_TRUE(eventNames().empty());
  EXPECT_EQ(panel->inputText("txtInviteRemainTime"), "30");
  EXPECT_EQ(panel->inputText("txtSurpassRemainTime"), "300");
  EXPECT_EQ(panel->labelText("txtSurpassStatus"), "0");
  EXPECT_FALSE(named(panel->getLayout(), "btnOk")->isVisible()) << "local editing is off";
}

TEST_F(SurpassPanelTest, TheSimulatedChallengeFollowsTheStatusesAndTheLead) {
  surpass().setSurpassGameInfo(Value::map({{"hallId", 203}, {"roomId", 20303}, {"surpassCnt", 2}}));
  auto panel = openPanel<TestSurpassLayer>();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->inputText("txtRoomLevel"), "3");
  // Invited: wins count for nobody.
  panel->funOnClicked(TestSurpassLayer::kInvite);
  // The invitation sets status 1 and an end time 30 seconds ahead, the number standing in the
  // panel's input. The check allows 2 seconds, as the clock may tick between the two readings.
  EXPECT_EQ(record()["surpassStatus"], Value(1));
  EXPECT_NEAR(static_cast<double>(record()["inviteEndTime"].asInt()),
              static_cast<double>(RZTime::GetCurrentTime() + 30), 2);
  // A win counts only while the challenge is being played, that is in status 2. Here the count
  // stays 0, and no event is sent for it either.
  panel->funOnClicked(TestSurpassLayer::kPlayerWins);
  EXPECT_EQ(record()["myWinCnt"], Value(0));
  // Playing: a lead of two ends it; a robot's win in between delays the end by one.
  struct Play {
    int action;
    int status;
    int winFlg;
  };
  // The score runs 0:0, 1:0, 1:1, 2:1 and then 3:1, where the lead reaches two and the player has
  // won. Signing up again starts from 0:0, and two robot wins give 0:2 with winFlg -1.
  const Play plays[] = {{TestSurpassLayer::kSignUp, 2, 0},     {TestSurpassLayer::kPlayerWins, 2, 0},
                        {TestSurpassLayer::kRobotWins, 2, 0},  {TestSurpassLayer::kPlayerWins, 2, 0},
                        {TestSurpassLayer::kPlayerWins, 3, 1}, {TestSurpassLayer::kSignUp, 2, 0},
                        {TestSurpassLayer::kRobotWins, 2, 0},  {TestSurpassLayer::kRobotWins, 3, -1}};
  for (const Play& p : plays) {
    panel->funOnClicked(p.action);
    EXPECT_EQ(record()["surpassStatus"], Value(p.status)) << p.action;
    EXPECT_EQ(record()["winFlg"], Value(p.winFlg)) << p.action;
  }
  EXPECT_EQ(record()["endFlg"], Value(true));
  // Two and not three: the robot's win from the first challenge was cleared by the second sign-up.
  EXPECT_EQ(panel->labelText("txtHimWinCnt"), "2");
  EXPECT_EQ(panel->labelText("txtSurpassStatus"), "3");
  // Ten actions give nine events, because the win made during the invitation sends none. A win
  // that ends the challenge sends the same event as one that does not.
  const std::vector<std::string> expected = {
      std::string(EVENT_ON_SURPASS_INVITE),        std::string(EVENT_RESPONSE_SURPASS_SIGN_UP),
      std::string(EVENT_ON_SURPASS_INFO),          std::string(EVENT_ON_SURPASS_INFO),
      std::string(EVENT_ON_SURPASS_INFO),          std::string(EVENT_ON_SURPASS_INFO),
      std::string(EVENT_RESPONSE_SURPASS_SIGN_UP), std::string(EVENT_ON_SURPASS_INFO),
      std::string(EVENT_ON_SURPASS_INFO)};
  EXPECT_EQ(eventNames(), expected);
}

TEST_F(SurpassPanelTest, TheServerActionsSendTheDebugRequests) {
  connectGameServer();
  auto panel = openPanel<TestSurpassLayer>();
  ASSERT_TRUE(received("surpass_get_info")) << "opening asks for the record";
  panel->funOnClicked(TestSurpassLayer::kClear);
  EXPECT_TRUE(received("surpass_clear"));
  retype(*named<eng::EditBox>(panel->getLayout(), "txtNewSevenPlayCnt"), "12");
  panel->funOnClicked(TestSurpassLayer::kSetDays);
  ASSERT_TRUE(received("surpass_set_activie_day"));
  // The typed "12" goes out as a number.
  EXPECT_EQ(lastReceived("surpass_set_activie_day")["count"], Value(12));
  // A text that is no number sends the request without a count.
  retype(*named<eng::EditBox>(panel->getLayout(), "txtNewSevenPlayCnt"), "abc");
  panel->funOnClicked(TestSurpassLayer::kSetDays);
  // Waiting for the second request matters, since lastReceived would otherwise still show the one
  // with the count 12.
  ASSERT_TRUE(received("surpass_set_activie_day", 2));
  EXPECT_FALSE(lastReceived("surpass_set_activie_day").has("count"));
}

// ---- ads

Value adsInfo() {
  // Both positions use unit 7, and unit 8 belongs to neither. Unit 8 has no isPreLoad and position
  // 6 no awardTimes, so the panels must cope with missing fields.
  return Value::map({
      {"maxAwardTimes", 5},
      {"awardedTimes", 2},
      {"adInfoList", Value::list({Value::map({{"adNo", 7}, {"adType", 1}, {"adId", "nat-7"}, {"isPreLoad", true}}),
                                  Value::map({{"adNo", 8}, {"adType", 5}, {"adId", "vid-8"}})})},
      {"posList",
       Value::list({Value::map({{"positionId", 11},
                                {"exposureTimes", 3},
                                {"awardTimes", 1},
                                {"infoList", Value::list({Value::map({{"weight", 10}, {"adNo", 7}, {"uiId", 1}})})}}),
                    Value::map({{"positionId", 6},
                                {"exposureTimes", 9},
                                {"infoList", Value::list({Value::map({{"weight", 3}, {"adNo", 7}, {"uiId", 3}})})}})})},
  });
}

TEST_F(PanelsTest, TheAdPanelsListUnitsPositionsAndStatementsNewestFirst) {
  gMgr().getAdvertisementManager().setAdsInfo(adsInfo());
  auto ids = openPanel<TestAdIdLayer>();
  ASSERT_NE(ids, nullptr);
  EXPECT_TRUE(hasText(ids, "adNo = 7    广告类型 = 1    广告位 = nat-7    没数据    是否预加载 = 预加载"));
  // A missing preload flag reads as "不预加载", the same as a false one.
  EXPECT_TRUE(hasText(ids, "adNo = 8    广告类型 = 5    广告位 = vid-8    没数据    是否预加载 = 不预加载"));

  auto panel = openPanel<TestAdLayer>();
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(hasText(panel, "当天最大可领取次数：5"));
  EXPECT_TRUE(hasText(panel, "上次曝光时间：nil"));
  frames(4);
  ASSERT_NE(panel->getPositions(), nullptr);
  EXPECT_TRUE(hasText(panel->getPositions(), "{w=10, adNo=7, 底1}"));
  // Position 11 without a claimable relief.
  auto show11 = named<RZButton>(panel->getPositions(), "showAd11");
  ASSERT_NE(show11, nullptr);
  tapNode(*show11);
  EXPECT_TRUE(toasted("没有救济数据")) << (gMgr().getReliefManager().checkNetRelief() ? "relief claimable"
                                                                                      : "no relief");

  // The statements arrive oldest first, with one lacking a date, so the order checked below has to
  // come from the panel's own sorting.
  sendMsg(
      "handle_user_day_statement_get_info",
      Value::map({{"code", 200},
                  {"data",
                   Value::map({{"dayStatementList", Value::list({Value::map({{"date", 1700000000}, {"adShowTimes", 1}}),
                                                                 Value::map({{"date", 1700172800}, {"adShowTimes", 3}}),
                                                                 Value::map({{"adShowTimes", 9}})})}})}}));
  frames(5);
  const auto cells = findAll<eng::Label>(panel->getStatements()->getGrid());
  std::vector<std::string> dates;
  for (const auto& c : cells) {
    // The date, unlike the other values of a statement, is ten characters long, as in
    // "2023-11-17", so name and length together pick out the date cells.
    if (c->getName() == "statementCell" && c->getString().size() == 10) dates.push_back(c->getString());
  }
  // In UTC+8 the timestamp 1700000000 falls on 15 November and the other, 172800 seconds or two
  // days later, on the 17th. The missing date counts as 0 and so stands last.
  EXPECT_EQ(dates, (std::vector<std::string>{"2023-11-17", "2023-11-15", "1970-01-01"}));
  // A failed answer leaves the table as it was.
  sendMsg("handle_user_day_statement_get_info", Value::map({{"code", 500}}));
  EXPECT_EQ(panel->getStatements()->getDataSource().size(), 3u);

  // The statements slide in and out.
  const float out = panel->getStatements()->getPositionX();
  ASSERT_NE(panel->getSlideButton(), nullptr);
  tapNode(*panel->getSlideButton());
  // Slid in, the table stands 80 left of the middle: on a screen 1280 wide that is 640 - 80 = 560.
  EXPECT_FLOAT_EQ(panel->getStatements()->getPositionX(), screenSize().width / 2 - 80);
  ASSERT_NE(panel->getSlideButton(), nullptr);
  tapNode(*panel->getSlideButton());
  EXPECT_FLOAT_EQ(panel->getStatements()->getPositionX(), out);

  // A clear of a position whose ad the panel placed removes it; another changes nothing.
  auto placed = eng::Node::create();
  // The tag is a base plus the position id, and the clear message finds the ad by it. With tag
  // base + 6, a clear of position 5 leaves the node and one of position 6 takes it away.
  panel->addChild(placed, TestAdLayer::kAdDepth, TestAdLayer::kAdTagBase + 6);
  sendMsg("e_middle_ad_clear", Value::map({{"positionId", 5}}));
  EXPECT_NE(placed->getParent(), nullptr);
  sendMsg("e_middle_ad_clear", Value::map({{"positionId", 6}}));
  EXPECT_EQ(placed->getParent(), nullptr);
}

// ---- the bridge's ad panel

TEST_F(PanelsTest, TheBridgeAdPanelLoadsClearsAndTogglesTheChosenPlacement) {
  // The bridge is put in before the panel opens, so the calls the panel makes from then on are
  // recorded.
  RecordingBridge& bridge = recordingBridge();
  auto panel = openPanel<TestOppoAdLayer>();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->getPlacements().size(), 6u);
  // Without a chosen entry the load stops at a toast.
  panel->loadShowAd();
  EXPECT_EQ(lastToast(), "没有选择广告位ID");

  // A native entry: sizes from the entry, the frame drawn, both switches shown, last-ad on.
  panel->getPicker()->updateNameWithId(Value("10001"));
  EXPECT_EQ(panel->getChosenKind(), 1);
  EXPECT_TRUE(panel->getSizeRow()->isVisible());
  EXPECT_TRUE(panel->getHideButton()->isVisible());
  EXPECT_EQ(panel->getWidthInput()->getText(), "540");
  EXPECT_EQ(panel->getFrameSizeText(), "540 x 90");
  EXPECT_TRUE(panel->getLastAdFlag());
  ASSERT_NE(panel->getCloseSwitch(), nullptr);
  tapNode(*panel->getCloseSwitch());
  EXPECT_TRUE(panel->getCloseFlag());
  retype(*panel->getWidthInput()->getInput(), "");
  // Only the width was emptied, and the height keeps its 90. The load below sends the same 540, so
  // frame and request agree.
  EXPECT_EQ(panel->getFrameSizeText(), "540 x 90") << "an empty width stands for the default";
  panel->loadShowAd();
  const RecordingBridge::Call* shown = bridge.last("native");
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->args[0], Value("10001"));
  EXPECT_EQ(shown->args[1], Value(1));
  // Sizes and places go to the bridge as shares of the screen, not as points. On a screen 1280
  // wide, 540 becomes 0.421875, and the left edge of the centred frame is (640 - 270) / 1280 =
  // 0.2890625.
  EXPECT_NEAR(shown->args[2].asDouble(), 540.0 / screenSize().width, 1e-6);
  EXPECT_NEAR(shown->args[3].asDouble(), 90.0 / screenSize().height, 1e-6);
  EXPECT_NEAR(shown->args[4].asDouble(), (screenSize().width / 2 - 270) / screenSize().width, 1e-6);
  EXPECT_NEAR(shown->args[5].asDouble(), 50.0 / screenSize().height, 1e-6);
  EXPECT_EQ(shown->args[6], Value(TestMiddleAdLayer::kNativeStyle));
  // The last two arguments are the close and the last-ad switches. The first was turned on by the
  // tap above, the second came on with the choice of the entry.
  EXPECT_EQ(shown->args[7], Value(true));
  EXPECT_EQ(shown->args[8], Value(true));
  ASSERT_NE(panel->getHideButton(), nullptr);
  tapNode(*panel->getHideButton());
  ASSERT_NE(bridge.last("nativeVisible"), nullptr);
  EXPECT_EQ(bridge.last("nativeVisible")->args, Value::list({1, false}));

  // Choosing another entry clears the previous ad first; a video hides every size control.
  panel->getPicker()->updateNameWithId(Value("10006"));
  ASSERT_NE(bridge.last("clearNative"), nullptr);
  // The clear names the entry left behind, 10001 of kind 1, and not the new one. Without it the
  // old ad would stay on the screen while the controls already belong to the next.
  EXPECT_EQ(bridge.last("clearNative")->args, Value::list({"10001", 1}));
  EXPECT_FALSE(panel->getSizeRow()->isVisible());
  EXPECT_FALSE(panel->getFrame()->isVisible());
  EXPECT_FALSE(panel->getHideButton()->isVisible());
  EXPECT_FALSE(panel->getLastAdSwitch()->isVisible());
  retype(*panel->getPositionInput()->getInput(), "");
  // A video needs a position id instead of sizes. With the input empty the load is refused, and
  // the typed "4" then reaches the bridge as a number.
  panel->loadShowAd();
  EXPECT_EQ(lastToast(), "没有设置广告位置ID");
  retype(*panel->getPositionInput()->getInput(), "4");
  panel->loadShowAd();
  ASSERT_NE(bridge.last("video"), nullptr);
  EXPECT_EQ(bridge.last("video")->args, Value::list({"10006", 4}));

  // The ad events are toasted (a shown or clicked success is not), whoever showed the ad.
  struct Event {
    const char* name;
    int code;
    const char* toast;
  };
  const Event events[] = {{"e_middle_ad_loaded", 200, "原生广告加载成功200"},
                          {"e_middle_ad_loaded", 500, "原生广告加载失败500"},
                          {"e_middle_ad_showed", 200, nullptr},
                          {"e_middle_ad_clicked", 404, "原生广告点击失败404"},
                          {"e_middle_ad_closed", 200, "原生广告关闭成功200"}};
  for (const Event& e : events) {
    // The toasts are counted before and after, since the last toast alone could be left over from
    // the step before when an event shows nothing.
    const std::size_t before = toasts().size();
    sendMsg(e.name, Value::map({{"adType", 1}, {"code", e.code}, {"positionId", 99}}));
    if (e.toast) {
      ASSERT_EQ(toasts().size(), before + 1) << e.name;
      EXPECT_EQ(lastToast(), e.toast);
    } else {
      EXPECT_EQ(toasts().size(), before) << e.name;
    }
  }
  // Leaving the panel clears every ad.
  const std::size_t clears = bridge.count("clearAll");
  panel->close();
  frames(10);
  EXPECT_EQ(bridge.count("clearAll"), clears + 1);
}

TEST_F(PanelsTest, TheCurrentUnitsPanelOffersTheManagersUnitsAndAnEntryWithoutSizesDefaultsTo500By100) {
  recordingBridge();
  auto empty = openPanel<TestNormalAdLayer>();
  // This panel opens before the manager has any units, so its list is empty. The units set
  // afterwards are looked for in a newly opened panel.
  EXPECT_TRUE(empty->getPlacements().empty());
  empty->loadShowAd();
  EXPECT_EQ(lastToast(), "没有选择广告位ID");
  gMgr().getAdvertisementManager().setAdsInfo(adsInfo());
  auto panel = openPanel<TestNormalAdLayer>();
  ASSERT_EQ(panel->getPlacements().size(), 2u);
  panel->getPicker()->updateNameWithId(Value("nat-7"));
  EXPECT_EQ(panel->getFrameSizeText(), "500 x 100");
  EXPECT_EQ(TestPickerNode::getDataName(panel->getPlacements()[0]), Value("原生广告"));
}

// ---- bag widgets and the shake test

TEST_F(PanelsTest, TheItemBrowserStepsRoundTheTableAndRefreshesOnlyForANewItem) {
  EXPECT_EQ(TestItemLayer::rowIndexOf(1, 10), 0u);
  EXPECT_EQ(TestItemLayer::rowIndexOf(0, 10), 9u) << "before the first: the last";
  EXPECT_EQ(TestItemLayer::rowIndexOf(11, 10), 0u) << "after the last: the first";
  // Positions count from 1 and wrap both ways: one is taken off and the rest modulo the row count
  // must not be negative. For -25 that is -26 modulo 10, which gives 4, where C++'s own % would
  // give -6.
  EXPECT_EQ(TestItemLayer::rowIndexOf(-25, 10), 4u);
  auto panel = openPanel<TestItemLayer>();
  ASSERT_NE(panel, nullptr);
  const Value first = panel->getItemShown();
  ASSERT_TRUE(first.isMap());
  EXPECT_EQ(first["count"], Value(10000));
  ASSERT_NE(panel->getDetail(), nullptr);
  ASSERT_NE(panel->getCard(), nullptr);
  ASSERT_NE(named<RZButton>(panel, "上一个"), nullptr);
  tapNode(*named<RZButton>(panel, "上一个"));
  const Value last = panel->getItemShown();
  EXPECT_NE(last["id"], first["id"]);
  ASSERT_NE(named<RZButton>(panel, "下一个"), nullptr);
  tapNode(*named<RZButton>(panel, "下一个"));
  EXPECT_EQ(panel->getItemShown()["id"], first["id"]);
  // A quantity that is no number gives a random count; the change shows only with the next item.
  panel->getCountInput()->setText("abc");
  // The new quantity is read when an item is built, so the one on show keeps its 10000 until the
  // next step.
  EXPECT_EQ(panel->getItemShown()["count"], Value(10000));
  ASSERT_NE(named<RZButton>(panel, "下一个"), nullptr);
  tapNode(*named<RZButton>(panel, "下一个"));
  const std::int64_t random = panel->getItemShown()["count"].asInt();
  EXPECT_GE(random, 1);
  EXPECT_LE(random, 999999);
  // The item already shown, chosen again, refreshes nothing (the detail layer stays).
  auto detail = panel->getDetail();
  panel->getPicker()->updateNameWithId(panel->getItemShown()["id"]);
  // The same layer object after the choice means nothing was rebuilt; a refresh would have made a
  // new one.
  EXPECT_EQ(panel->getDetail(), detail);
  // "自动" steps every half second until "停止".
  ASSERT_NE(named<RZButton>(panel, "自动"), nullptr);
  tapNode(*named<RZButton>(panel, "自动"));
  const std::int64_t at = panel->getPosition();
  frames(62);
  // The 62 frames last a little over a second, long enough for two half-second steps and too short
  // for a third.
  EXPECT_EQ(panel->getPosition(), at + 2);
  ASSERT_NE(named<RZButton>(panel, "停止"), nullptr);
  tapNode(*named<RZButton>(panel, "停止"));
  frames(62);
  // The same stretch of time passes again with the position unchanged, so the timer has really
  // ended and not just skipped one step.
  EXPECT_EQ(panel->getPosition(), at + 2);
}

TEST_F(PanelsTest, TheExpiredItemsButtonOpensTheDialogWithTheFixedList) {
  auto panel = openPanel<TestItemTimeOverLayer>();
  ASSERT_NE(panel, nullptr);
  const std::size_t before = controller_->getAlertRootLayer()->getAlertArr().size();
  ASSERT_NE(buttonTitled(panel, "物品过期弹框"), nullptr);
  tapNode(*buttonTitled(panel, "物品过期弹框"));
  const auto& alerts = controller_->getAlertRootLayer()->getAlertArr();
  // The list already holds the opened panel, so it is compared with its earlier size. The check
  // also has to come before back(), which needs an entry.
  ASSERT_EQ(alerts.size(), before + 1);
  EXPECT_EQ(std::string(alerts.back()->getDescription()), "ItemTimeOverAlertLayer");
  EXPECT_EQ(TestItemTimeOverLayer::expiredItems()["items"].size(), 7u);
}

TEST_F(PanelsTest, TheShakeConditionNeedsBothDirectionsOnOneAxis) {
  struct Case {
    const char* name;
    std::vector<std::array<double, 3>> samples;
    bool met;
  };
  // The two sides are not alike: a reading of 3 is enough upwards, but downwards it takes less
  // than -3, so -3.5 will do. The extremes are kept for each axis, and one axis has to reach both.
  const std::vector<Case> cases = {
      {"one strong reading alone", {{4, 0, 0}}, false},
      {"-3 itself is not below -3", {{-3, 0, 0}, {3, 0, 0}}, false},
      {"both ways on x", {{-3.5, 0, 0}, {3, 0, 0}}, true},
      {"different axes do not combine", {{-4, 0, 0}, {0, 4, 0}}, false},
      {"both ways on z", {{0, 0, 5}, {0, 0, -4}}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The extremes build up over a panel's life, and a met condition ends the listening, so a case
    // needs a fresh panel to start from nothing.
    auto panel = openPanel<TestAccelerometerLayer>();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->isListening());
    EXPECT_TRUE(hasText(panel, TestAccelerometerLayer::kNoSensor)) << "the desktop says it has none";
    for (const auto& s : c.samples) panel->onAcceleration(s[0], s[1], s[2], 0);
    EXPECT_EQ(panel->conditionText().empty(), !c.met);
    EXPECT_EQ(panel->isListening(), !c.met) << "met, the readings stop";
    panel->close();
    frames(10);
  }
  auto panel = openPanel<TestAccelerometerLayer>();
  panel->onAcceleration(-4.7, 2.2, 9.9, 0);
  // Fractions are cut towards zero, so -4.7 shows as -4 and not -5, and 9.9 as 9.
  EXPECT_EQ(panel->sampleText(), "x=-4, y=2, z=9");
  // The extremes start at 0, not at the first reading. That is why minY is 0 although the only y
  // was 2.2, and maxX is 0 after a negative x.
  EXPECT_EQ(panel->rangeText(), "minX=-4, minY=0, minZ=0, maxX=0, maxY=2, maxZ=9");
}

// ---- the device bridge panels with the desktop's answers

TEST_F(PanelsTest, TheDesktopBridgeAnswersTheDevicePayShareAndClipboardButtons) {
  auto device = openPanel<TestMiddleDeviceLayer>();
  ASSERT_NE(device, nullptr);
  auto info = findAll<NormalAlertLayer>(device);
  ASSERT_EQ(info.size(), 1u) << "the device information covers the buttons";
  EXPECT_EQ(info[0]->getData().title, "基础数据");
  EXPECT_EQ(info[0]->getData().msg.rfind("\nchannelId=", 0), 0u);
  EXPECT_NE(info[0]->getData().msg.find("\nuserDataSavePath="), std::string::npos);
  // The buttons are clicked in code by their index, because a tap on the screen would meet the
  // information dialog that lies over them.
  device->getButtons()[0]->click(false);
  EXPECT_EQ(lastToast(), "不支持拨打电话");
  device->getButtons()[1]->click(false);
  EXPECT_EQ(lastToast(), "不支持上传头像");

  auto pay = openPanel<TestMiddlePayLayer>();
  ASSERT_EQ(pay->getButtons().size(), 5u);
  EXPECT_TRUE(hasText(pay->getButtons()[1], "支付宝支付(1000000, 1, 1, 2, 测试商品)"));
  pay->getButtons()[1]->click(false);
  EXPECT_EQ(lastToast(), "不支持支付宝支付") << "the desktop starts no payment";

  auto share = openPanel<TestMiddleShareLayer>();
  ASSERT_EQ(share->getButtons().size(), 7u);
  // Sharing shows nothing on the desktop, so the test compares the number of toasts; the text of
  // the last one would still be the payment's.
  const std::size_t before = toasts().size();
  share->getButtons()[0]->click(false);
  EXPECT_EQ(toasts().size(), before) << "no WeChat: the panel shows nothing";
  share->getButtons()[6]->click(false);
  EXPECT_EQ(lastToast(), "false");
  share->getButtons()[5]->click(false);
  EXPECT_EQ(lastToast(), "不支持安装");

  auto st = openPanel<TestMiddleStLayer>();
  ASSERT_EQ(st->getButtons().size(), 12u);
  st->getButtons()[3]->click(false);
  EXPECT_EQ(lastToast(), "st_event label");

  auto clip = openPanel<TestPasteboardLayer>();
  ASSERT_NE(named<RZButton>(clip, "copyText"), nullptr);
  tapNode(*named<RZButton>(clip, "copyText"));
  EXPECT_EQ(lastToast(), "拷贝失败！");
  ASSERT_NE(named<RZButton>(clip, "pasteTextButton"), nullptr);
  tapNode(*named<RZButton>(clip, "pasteTextButton"));
  EXPECT_EQ(lastToast(), "粘贴完成！");
  EXPECT_EQ(clip->getTextLabel()->getString(), "");

  auto web = openPanel<TestMiddleWebViewLayer>();
  ASSERT_NE(named<RZButton>(web, "新建"), nullptr);
  tapNode(*named<RZButton>(web, "新建"));
  EXPECT_TRUE(web->getWebViews().empty()) << "the desktop makes no web view";
  EXPECT_TRUE(hasText(web, TestMiddleWebViewLayer::kNoWebView));
  ASSERT_NE(named<RZButton>(web, "移除Web"), nullptr);
  // Removing with no web view open has to pass quietly; the list is already empty at this point.
  tapNode(*named<RZButton>(web, "移除Web"));
}

TEST_F(PanelsTest, ThePushPanelOnTheDesktopKeepsItsPresetsUntilAnAnswerComesAfterItEntered) {
  setValue(kUid, 4321);
  auto panel = openPanel<TestPushLayer>();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->getTokenInput()->getText(), TestPushLayer::kNoToken);
  EXPECT_EQ(panel->getTagsText(), "已有普通标签：无") << "answered before the listeners were there";
  EXPECT_TRUE(hasText(panel, "别名：4321（别名会在注册登录账号时候设置）"));
  // Buttons titled "添加" and "删除" belong to more than one group, so the title is looked up inside
  // the named group and not in the whole panel.
  const auto groupButton = [&](const char* group, const char* title) {
    return buttonTitled(named(panel, group), title);
  };
  ASSERT_NE(groupButton("pushTagGroup", "添加"), nullptr);
  tapNode(*groupButton("pushTagGroup", "添加"));
  EXPECT_EQ(lastToast(), "请先输入标签");
  panel->getTagInput()->setText("云杉");
  ASSERT_NE(groupButton("pushTagGroup", "添加"), nullptr);
  tapNode(*groupButton("pushTagGroup", "添加"));
  // A failed change is followed by a new request for the list, which fails in turn. Two toasts
  // result, so the first is searched for among all and the second is the last.
  EXPECT_TRUE(toasted("添加普通标签失败"));
  EXPECT_EQ(lastToast(), "获取普通标签列表失败") << "the list asked for again fails too";
  EXPECT_EQ(panel->getTagsText(), "普通标签列表：设备不支持");
  panel->getWeightedTagInput()->setText("云杉=10");
  ASSERT_NE(groupButton("pushWeightedGroup", "删除"), nullptr);
  tapNode(*groupButton("pushWeightedGroup", "删除"));
  EXPECT_EQ(panel->getWeightedTagsText(), "标签权重列表：设备不支持");

  panel->getDelayInput()->setText("");
  // The empty delay is caught in the panel. With 60 typed the request reaches the bridge, and it
  // is the desktop that declines it.
  panel->pushLocalOnClicked();
  EXPECT_EQ(lastToast(), "请先输入延时");
  panel->getDelayInput()->setText("60");
  panel->pushLocalOnClicked();
  EXPECT_EQ(lastToast(), "推送本地消息失败");
}

TEST_F(PanelsTest, ThePushPanelSchedulesTheTypedNotificationThroughTheBridge) {
  RecordingBridge& bridge = recordingBridge();
  auto panel = openPanel<TestPushLayer>();
  panel->getTitleInput()->setText("标题一");
  panel->pushLocalOnClicked();
  ASSERT_NE(bridge.last("notification"), nullptr);
  // Only the title was typed. The message and the delay of 60 are the panel's presets, and the
  // delay goes out as a number.
  EXPECT_EQ(bridge.last("notification")->args, Value::list({"标题一", "这是一条来自云杉麻将的本地推送测试", 60}));
  EXPECT_EQ(lastToast(), "推送本地消息成功");
  panel->clearLocalOnClicked();
  EXPECT_EQ(bridge.count("clearAllNotification"), 1u);
}

// ---- every built panel, drawn

TEST_F(PanelsTest, EveryBuiltPanelOfTheMenuIsDrawnWithItsTitleOverTheDarkBackdrop) {
  // Ad units and positions, so the ad panels have their lists to draw.
  gMgr().getAdvertisementManager().setAdsInfo(adsInfo());
  int built = 0;
  for (const Value& row : flattenTestConfig(testConfig())) {
    // Rows without a view name and rows that open a submenu have no panel to draw, and the next
    // line skips the panels not built yet. The counter rises after both, so the picture numbers
    // have no gaps.
    if (!row["viewName"].isString() || TestHomeLayer::isSubmenu(row)) continue;
    if (!isTestPanelBuilt(row["viewName"].str())) continue;
    ++built;
    const std::string name = row["name"].str();
    SCOPED_TRACE(name);
    auto panel = open<TestLayerBase>(row);
    ASSERT_NE(panel, nullptr);
    frames(20);
    // A dialog a panel opens over itself (the device information) is closed for the picture.
    for (const auto& dialog : findAll<NormalAlertLayer>(panel)) dialog->hide(false);
    frames(2);
    auto shot = screenshot("debug_panel_" + std::to_string(built));
    ASSERT_TRUE(shot->ok());
    // The title: white text at the top left.
    const eng::Rect title = worldBox(*panel->getTitleLabel());
    EXPECT_GT(shot->count(title, [](eng::Color4B c) { return c.r > 200 && c.g > 200 && c.b > 200; }), 30);
    // "关闭" at the top right.
    const eng::Rect close = worldBox(*panel->getCloseButton());
    EXPECT_GT(shot->count(close, [](eng::Color4B c) { return c.b > 150 && c.r < 120; }), 50);
    // The content below the title line is drawn: more than a backdrop's few colours.
    EXPECT_GT(shot->colours({0, 0, screenSize().width, screenSize().height - 80}), 6);
    // The panel is taken away before the next one opens, or the following picture could show two
    // panels on top of each other.
    controller_->getAlertRootLayer()->popAllAlertLayer(true);
    frames(10);
  }
  // The lower bound guards the loop itself: if the menu were empty or its rows were all skipped,
  // nothing above would fail. A panel that drops out of the menu can bring the count under it.
  EXPECT_GE(built, 27);
}

}  // namespace
}  // namespace mj::debugtest
