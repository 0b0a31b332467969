/*
 * Checks how an online parameter gets its value, from the bare list rules up to a manager with a
 * file, a launch stage and a service. A parameter set maps a key to an entry, whose own keys are
 * lists of channels; the channel picks a value, and a switch then reads that value as a list of
 * version codes. When the set gives nothing, the native configuration answers and after it a
 * built-in default, while debug builds can put overrides before them all. The query tests put a
 * set in force with saveParams() alone, and the lifecycle tests go through init(). Unless a test
 * changes it, the device has channel 1 and version code 20501.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "ParamsTestSupport.h"
#include "UtilsTestSupport.h"
#include "app/configs/SettingKeyConfig.h"
#include "app/utils/MsgBus.h"
#include "app/utils/OnlineParamManager.h"
#include "app/utils/StoreSettings.h"
#include "app/utils/Stores.h"
#include "app/utils/UmengConfig.h"
#include "platform/http/HttpService.h"

namespace mj::online_param_manager_test {
namespace {

using testing::FakeLaunchStage;
using testing::ParamsDevice;
using testing::writeFile;

struct ListCase {
  const char* list;
  const char* id;
  bool contains;
};

TEST(OnlineParamLists, ContainRuleForChannelAndVersionLists) {
  // A first item "-1" turns the rest into exclusions: "-1,20501,20502" holds 20503, which it does
  // not name, but not 20501. The bare text "-1" holds nothing at all, while "-1," is an exclusion
  // list that excludes no id and so holds 3.
  const ListCase cases[] = {
      {"0", "20501", true},
      {"-1", "20501", false},
      {"", "20501", false},
      {"20501,20502", "20501", true},
      {"20501,20502", "20502", true},
      {"20501,20502", "20503", false},
      {"-1,20501,20502", "20501", false},
      {"-1,20501,20502", "20502", false},
      {"-1,20501,20502", "20503", true},
      // Only the whole text "0" means every id.
      {"0,5", "20501", false},
      {"0,5", "5", true},
      {"0,5", "0", true},
      // Items are exact texts: no trimming, no numeric comparison.
      {" 20501", "20501", false},
      {"020501", "20501", false},
      {"20501,", "20501", true},
      {"1", "10", false},
      {"10", "1", false},
      {"-1,", "3", true},
  };
  for (const ListCase& c : cases) {
    SCOPED_TRACE(std::string("list \"") + c.list + "\" id " + c.id);
    // The text and the Value forms of the call have to agree on each row.
    EXPECT_EQ(OnlineParamManager::isContainValue(std::string_view(c.list), c.id), c.contains);
    EXPECT_EQ(OnlineParamManager::isContainValue(Value(c.list), c.id), c.contains);
  }
  // A list that is not a text holds nothing.
  EXPECT_FALSE(OnlineParamManager::isContainValue(Value(0), "0"));
  EXPECT_FALSE(OnlineParamManager::isContainValue(Value(), "0"));
}

struct ChannelCase {
  const char* entryJson;
  std::int64_t channel;
  // Compared with its kind, so a number in the entry has to come back as a number, as in the row
  // with 17.
  Value expected;  // absent: no value
};

TEST(OnlineParamLists, ChannelValueOfAnEntry) {
  // The entry's keys follow the list rules above. With "0" for A and "1,2" for B, channel 1 fits
  // both and gets B, as the list that names it goes before the one for everybody; channel 3 fits
  // only "0" and gets A. A channel that no key lets through gets an absent value.
  const ChannelCase cases[] = {
      {R"({"0": "A", "1,2": "B"})", 1, "B"},
      {R"({"0": "A", "1,2": "B"})", 2, "B"},
      {R"({"0": "A", "1,2": "B"})", 3, "A"},
      {R"({"-1,1,2": "C"})", 1, Value()},
      {R"({"-1,1,2": "C"})", 3, "C"},
      {R"({"-1": "D", "0": "E"})", 1, "E"},
      // A list naming the channel wins over an exclusion list that also lets it through.
      {R"({"-1,3": "X", "3,4": "Y"})", 4, "Y"},
      {R"({"-1,3": "X", "3,4": "Y"})", 3, "Y"},
      {R"({"-1,3": "X", "3,4": "Y"})", 5, "X"},
      {R"({"-1,3": "X", "0": "Z"})", 3, "Z"},
      {R"({"5": 17})", 5, 17},
      {R"({})", 1, Value()},
      // Not an entry at all: logged, no value.
      {R"("A")", 1, Value()},
      {R"([1, 2])", 1, Value()},
  };
  for (const ChannelCase& c : cases) {
    SCOPED_TRACE(std::string(c.entryJson) + " channel " + std::to_string(c.channel));
    // The parse result is used without a check, so each row has to be valid JSON, even the rows
    // that are not entries.
    const Value entry = *Value::parseJson(c.entryJson);
    EXPECT_EQ(OnlineParamManager::getValueWithChannelId(entry, c.channel), c.expected);
  }
}

TEST(OnlineParamLists, BooleanTexts) {
  // Only these exact spellings count as true. There is no trimming and no general folding of case,
  // so " 1" and "tRUE" are false below, and of the numbers 1 is true while 2 is not.
  for (const Value& on : {Value("true"), Value("t"), Value("True"), Value("T"), Value("TRUE"), Value("1"), Value(1),
                          Value(1.0), Value(true)}) {
    EXPECT_TRUE(OnlineParamManager::boolWithString(on)) << on.toJson();
  }
  for (const Value& off : {Value("yes"), Value("on"), Value("false"), Value("0"), Value(" 1"), Value("tRUE"), Value(""),
                           Value(0), Value(2), Value(false), Value(), Value::map()}) {
    EXPECT_FALSE(OnlineParamManager::boolWithString(off)) << off.toJson();
  }
}

// A manager with a parameter set in force, without a file or a request.
class OnlineParamQueries : public ::testing::Test {
 protected:
  // Each call builds a new manager with empty caches and ends the previous one. init() is not
  // called, so the set comes only from the test's own saveParams(). The device is shared, so
  // nativeAsked goes on counting across managers.
  OnlineParamManager& manager(bool releaseBuild = false) {
    mgr_ = std::make_unique<OnlineParamManager>(device.inputs(releaseBuild));
    return *mgr_;
  }
  // The manager's inputs hold this object's address, so it has to be declared before mgr_ and
  // outlive it.
  ParamsDevice device;
  std::unique_ptr<OnlineParamManager> mgr_;
};

struct SwitchCase {
  // Kept as a Value and not as text, because the rows also cover booleans and numbers.
  Value serverList;
  bool on;
};

TEST_F(OnlineParamQueries, SwitchesByVersionCode) {
  // The device's version code is 20501. "-1,20400" is on because it excludes another version, and
  // "0,5" is off because only the whole text "0" means every version. A boolean counts as it is,
  // but a number is read as a list: 0 is on like "0", although boolWithString() calls the number 0
  // false.
  const SwitchCase cases[] = {
      {"0", true},
      {"20501,20502", true},
      {"-1,20501,20502", false},
      {"-1,20400", true},
      {"-1", false},
      {"", false},
      {"0,5", false},
      {"20502", false},
      // Values the service did not send as texts.
      {true, true},
      {false, false},
      {0, true},
      {-1, false},
      {20501, true},
  };
  // This text would turn the switch on if it were used, so the rows that expect false also show
  // that the server's value decides.
  device.native[std::string(kConfigPayOpen)] = "1";
  for (const SwitchCase& c : cases) {
    SCOPED_TRACE(c.serverList.toJson());
    OnlineParamManager& m = manager();
    m.saveParams(1, Value::map({{std::string(kConfigPayOpen), Value::map({{"0", c.serverList}})}}));
    EXPECT_EQ(m.getBoolValueWithVersionCode(kConfigPayOpen), c.on);
  }
  // With a server value for the channel, the native configuration is never asked.
  EXPECT_EQ(device.nativeAsked, 0);
}

TEST_F(OnlineParamQueries, FallbacksToNativeConfigurationAndDefaults) {
  OnlineParamManager& m = manager();
  m.saveParams(1, Value::map({{std::string(kConfigAdOpen), Value::map({{"7", "0"}})}}));  // another channel only
  device.native[std::string(kConfigShareOpenWX)] = "1";
  device.native[std::string(kConfigShenHeOpen)] = "yes";
  device.native[std::string(kConfigTutorialOpen)] = "TRUE";
  device.native[std::string(kConfigPayTypeList)] = "3,5";

  // No server value and no native text: the built-in default, of the default's kind.
  EXPECT_TRUE(m.getBoolValueWithVersionCode(kConfigActivityOpen));
  // The list "0" would turn this switch on, but it is stored for channel 7 and the device has
  // channel 1. The answer is therefore the default, which is off.
  EXPECT_FALSE(m.getBoolValueWithVersionCode(kConfigAdOpen));
  EXPECT_EQ(m.getNormalValue(kConfigActivityDHZXId), Value("1"));
  EXPECT_EQ(m.getNormalValue(kConfigPayRmbFormat), Value("%.2f元"));
  EXPECT_EQ(m.getNormalValue(kConfigServiceCall), Value(kServiceCallDefault));
  // The native configuration is a plain boolean text, not a version-code list.
  EXPECT_TRUE(m.getBoolValueWithVersionCode(kConfigShareOpenWX));
  // "yes" is not one of the boolean texts, so a native value that is present but unknown reads as
  // off.
  EXPECT_FALSE(m.getBoolValueWithVersionCode(kConfigShenHeOpen));
  EXPECT_TRUE(m.getBoolValueWithVersionCode(kConfigTutorialOpen));
  EXPECT_EQ(m.getNormalValue(kConfigPayTypeList), Value("3,5"));
  // A key no table knows.
  EXPECT_FALSE(m.getBoolValueWithVersionCode("noSuchSwitch"));
  EXPECT_TRUE(m.getNormalValue("noSuchText").isAbsent());
  // For a key without a server value the two reads differ: getValue() gives the text "null", while
  // getNormalValue() goes on to the fallbacks and gives an absent value when they have nothing
  // either. Callers cannot treat the two results alike.
  EXPECT_EQ(m.getValue("noSuchText"), Value("null"));

  // Second queries answer from the caches: the native configuration is not asked again.
  const int asked = device.nativeAsked;
  device.native[std::string(kConfigShareOpenWX)] = "0";
  device.native[std::string(kConfigPayTypeList)] = "9";
  EXPECT_TRUE(m.getBoolValueWithVersionCode(kConfigActivityOpen));
  EXPECT_TRUE(m.getBoolValueWithVersionCode(kConfigShareOpenWX));
  EXPECT_EQ(m.getNormalValue(kConfigActivityDHZXId), Value("1"));
  EXPECT_EQ(m.getNormalValue(kConfigPayTypeList), Value("3,5"));
  EXPECT_EQ(device.nativeAsked, asked);
}

TEST_F(OnlineParamQueries, TextValueForTheChannelBeatsTheNativeConfiguration) {
  device.channel = 12;
  device.native[std::string(kConfigPayDefaultType)] = "native";
  OnlineParamManager& m = manager();
  // Channel 12 fits both "0" and "11,12" in the first entry, and the list naming it wins. In the
  // second entry "-1,12" shuts out exactly this channel.
  m.saveParams(1, Value::map({
                      {std::string(kConfigPayDefaultType), Value::map({{"0", "all"}, {"11,12", "ours"}})},
                      {std::string(kConfigServiceCall), Value::map({{"-1,12", "not ours"}})},
                  }));
  EXPECT_EQ(m.getValue(kConfigPayDefaultType), Value("ours"));
  EXPECT_EQ(m.getNormalValue(kConfigPayDefaultType), Value("ours"));
  // Left out by an exclusion list: no server value, so the default answers.
  EXPECT_EQ(m.getValue(kConfigServiceCall), Value("null"));
  EXPECT_EQ(m.getNormalValue(kConfigServiceCall), Value(kServiceCallDefault));
}

TEST_F(OnlineParamQueries, ANewParameterSetChangesLaterAnswers) {
  OnlineParamManager& m = manager();
  m.saveParams(1, Value::map({{std::string(kConfigPayOpen), Value::map({{"0", "-1"}})},
                              {std::string(kConfigPayTypeList), Value::map({{"0", "1,2"}})}}));
  // These reads fill the caches. Without them the second half would not show that saveParams()
  // drops cached answers along with the old set.
  EXPECT_FALSE(m.getBoolValueWithVersionCode(kConfigPayOpen));
  EXPECT_EQ(m.getNormalValue(kConfigPayTypeList), Value("1,2"));
  EXPECT_EQ(m.getValue(kConfigPayTypeList), Value("1,2"));

  // The new set replaces the old one as a whole and is not merged into it: payOpen turns on
  // through channel 1 and version 20501, and payTypeList, which is not mentioned, loses its server
  // value.
  m.saveParams(2, Value::map({{std::string(kConfigPayOpen), Value::map({{"1", "20501"}})}}));
  EXPECT_TRUE(m.getBoolValueWithVersionCode(kConfigPayOpen));
  EXPECT_EQ(m.getNormalValue(kConfigPayTypeList), Value(""));  // gone from the set: its default
  EXPECT_EQ(m.getValue(kConfigPayTypeList), Value("null"));
  EXPECT_EQ(m.getStoredTime(), 2);
}

TEST_F(OnlineParamQueries, PlainBooleanReadsSkipTheVersionCodeStep) {
  OnlineParamManager& m = manager();
  m.saveParams(1, Value::map({{"plainSwitch", Value::map({{"0", "true"}})},
                              {std::string(kConfigPayOpen), Value::map({{"0", "0"}})}}));
  EXPECT_TRUE(m.getBoolValue("plainSwitch"));
  EXPECT_FALSE(m.getBoolValueWithVersionCode("plainSwitch"));  // "true" is no version-code list
  // "0" is a version-code list holding every version, but as a plain text it is false; the two
  // reads keep separate answers.
  EXPECT_TRUE(m.getBoolValueWithVersionCode(kConfigPayOpen));
  EXPECT_FALSE(m.getBoolValue(kConfigPayOpen));
  // Read once more after the plain read to show that the false just returned did not overwrite the
  // cached answer of the version-code read.
  EXPECT_TRUE(m.getBoolValueWithVersionCode(kConfigPayOpen));
}

TEST_F(OnlineParamQueries, PlatformTypeSentToTheService) {
  // "android" and "windows" are sent as 1 and the other names here as 2.
  for (const auto& [platform, type] : std::initializer_list<std::pair<const char*, const char*>>{
           {"android", "1"}, {"windows", "1"}, {"ios", "2"}, {"linux", "2"}, {"mac", "2"}}) {
    device.platform = platform;
    EXPECT_EQ(manager().getOSPlatformType(), type) << platform;
  }
}

// The debug overrides and the debug channel read the player store.
class OnlineParamDebug : public ::testing::Test {
 protected:
  // setValue() writes to the bound player store, so the store is initialised and bound before a
  // test sets an override.
  void SetUp() override {
    store_ = std::make_shared<UserDefaultManager>();
    store_->init();
    bindStores(store_, nullptr);
  }
  OnlineParamManager& manager(bool releaseBuild) {
    mgr_ = std::make_unique<OnlineParamManager>(device.inputs(releaseBuild));
    // The values are chosen to tell the sources apart. The server turns adOpen on where its
    // default is off, and gives payTypeList a text where its default is empty, so each answer
    // shows where it came from. The entry for channel 7 is reached only through the debug channel.
    mgr_->saveParams(1, Value::map({
                            {std::string(kConfigPayOpen), Value::map({{"0", "0"}})},
                            {std::string(kConfigAdOpen), Value::map({{"0", "0"}})},
                            {std::string(kConfigPayTypeList), Value::map({{"0", "server"}, {"7", "debug channel"}})},
                        }));
    return *mgr_;
  }

  testing::StoreEnvironment env;
  std::shared_ptr<UserDefaultManager> store_;
  ParamsDevice device;
  std::unique_ptr<OnlineParamManager> mgr_;
};

TEST_F(OnlineParamDebug, OverridesAnswerFirstInDebugBuildsOnly) {
  setValue(kDebugOlineParamOpen, true);
  // The overrides are plain values by key, with no channel lists around them. One is a text and
  // one a number, to show that getNormalValue() hands back the stored kind.
  setValue(kDebugOlineParamConfig,
           Value::map({{std::string(kConfigPayOpen), "-1"}, {std::string(kConfigPayQuickMinRmb), 30}}));

  OnlineParamManager& debug = manager(false);
  EXPECT_FALSE(debug.getBoolValueWithVersionCode(kConfigPayOpen));    // override "-1" as a boolean text
  EXPECT_EQ(debug.getNormalValue(kConfigPayQuickMinRmb), Value(30));  // of the kind it was stored
  // On, but nothing stored for the key: its built-in default, not the server's value.
  EXPECT_FALSE(debug.getBoolValueWithVersionCode(kConfigAdOpen));
  EXPECT_EQ(debug.getNormalValue(kConfigPayTypeList), Value(""));
  // With overrides on, a key without one gives its default here. With them off the result is
  // absent, as checked further down, and the queries go on to the server's set.
  EXPECT_EQ(debug.getTestValue(kConfigAdOpen), Value(false));
  // Overrides are read on every call.
  setValue(kDebugOlineParamConfig, Value::map({{std::string(kConfigPayOpen), "1"}}));
  EXPECT_TRUE(debug.getBoolValueWithVersionCode(kConfigPayOpen));
  setValue(kDebugOlineParamOpen, false);
  // The false returned for this key while overrides were on was not cached, so the server's list
  // "0" answers again at once.
  EXPECT_TRUE(debug.getBoolValueWithVersionCode(kConfigAdOpen));
  EXPECT_EQ(debug.getNormalValue(kConfigPayTypeList), Value("server"));
  EXPECT_TRUE(debug.getTestValue(kConfigAdOpen).isAbsent());

  setValue(kDebugOlineParamOpen, true);
  // This call destroys the manager that `debug` refers to, so `debug` must not be used from here
  // on. The override switch is still on in the store, and the release manager pays no attention to
  // it.
  OnlineParamManager& release = manager(true);
  EXPECT_TRUE(release.getBoolValueWithVersionCode(kConfigAdOpen));
  EXPECT_EQ(release.getNormalValue(kConfigPayTypeList), Value("server"));
  EXPECT_TRUE(release.getTestValue(kConfigPayOpen).isAbsent());
}

TEST_F(OnlineParamDebug, DebugChannelReplacesTheDeviceChannelInDebugBuilds) {
  setValue(kDebugChannelId, 7);
  // Channel 7 has its own list in the entry, so it gets that text; the release manager keeps the
  // device's channel 1 and falls to the "0" list.
  EXPECT_EQ(manager(false).getValue(kConfigPayTypeList), Value("debug channel"));
  EXPECT_EQ(manager(true).getValue(kConfigPayTypeList), Value("server"));
  setValue(kDebugChannelId, 0);  // 0: the built channel
  EXPECT_EQ(manager(false).getValue(kConfigPayTypeList), Value("server"));
}

// Answers of the service and the start of the manager, with the file in a temporary folder.
class OnlineParamLifecycle : public ::testing::Test {
 protected:
  struct EventCounter : MsgListener {
    int count = 0;
    // The event's content, kept so that a test can check what is sent along and not only that
    // something was sent.
    Value last;
  };

  void SetUp() override {
    regMsg(
        events,
        [this](const MsgEvent& e) {
          ++events.count;
          events.last = e.msg;
        },
        kEventResponseOnlineConfig);
  }
  std::string filePath() const { return env.dir.file(std::string(store::kOnlineConfigFileName)); }
  // Reads the file through a state object of its own, so the result is what has been written to
  // disk and not what the manager holds in memory. A file that cannot be loaded gives an absent
  // value, which lets a test tell it from an empty table.
  Value fileValues() const {
    auto loaded = GameState::create(store::kDataXXTEAKey, filePath(), std::string(store::kDataSecretKey))->load();
    return loaded ? *loaded : Value();
  }
  void previousRun(const Value& values) {
    // A failed assertion leaves only this helper, not the test that called it. The file has to be
    // in place before start(), as init() is what loads it.
    ASSERT_TRUE(GameState::create(store::kDataXXTEAKey, filePath(), std::string(store::kDataSecretKey))->save(values));
  }
  // A manager started with no reachable service: its request waits in `http`, never answered.
  OnlineParamManager& start() {
    mgr = std::make_unique<OnlineParamManager>(device.inputs(false, &http));
    // The HTTP service is not polled in these tests, so a request made here stays counted in
    // pendingRequests(), which shows whether the manager decided to ask.
    mgr->init();
    return *mgr;
  }

  testing::StoreEnvironment env;
  FakeLaunchStage launch;
  ParamsDevice device;
  HttpService http;
  EventCounter events;
  // Last of the members, so that it goes before the HTTP service and the device that its inputs
  // point to.
  std::unique_ptr<OnlineParamManager> mgr;
};

// The two sets give opposite answers for payOpen: "-1" holds no version and reads off, "0" holds
// every version and reads on. One read of the switch tells which of them is in force.
const Value kStoredParams = Value::map({{"payOpen", Value::map({{"0", "-1"}})}});
const Value kLaunchParams = Value::map({{"payOpen", Value::map({{"0", "0"}})}});

TEST_F(OnlineParamLifecycle, TheLaunchStagesParametersAreTakenWhenNotOlder) {
  struct Case {
    const char* name;
    std::optional<std::int64_t> launchTime;
    Value launchParams;
    bool adopted;
  };
  // The stored time is 10. Launch times 12 and 10 are taken and 9 is not, so equal times favour
  // the launch stage. A time alone is not enough: without a table of parameters the stored set
  // stays.
  const Case cases[] = {
      {"newer", 12, kLaunchParams, true},
      {"same time", 10, kLaunchParams, true},
      {"older", 9, kLaunchParams, false},
      {"no time", std::nullopt, kLaunchParams, false},
      {"nothing changed (no parameters)", 12, Value(), false},
      {"parameters that are not a table", 12, Value("x"), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Written again in each round, because a round that adopts the launch parameters leaves its
    // own time and set in the file.
    previousRun(Value::map({{"time", 10}, {"params", kStoredParams}}));
    // Emptied so that the checks below see only what this round's manager wrote to the launch
    // stage.
    launch.store.clear();
    launch.paramTime = c.launchTime;
    launch.params = c.launchParams;
    OnlineParamManager& m = start();
    if (c.adopted) {
      EXPECT_TRUE(m.getBoolValueWithVersionCode(kConfigPayOpen));
      EXPECT_EQ(m.getStoredTime(), *c.launchTime);
      EXPECT_EQ(launch.store[std::string(kLuanchOnlineTime)], Value(*c.launchTime));
      // Taking the launch stage's set replaces the request; in the other branch one request is
      // waiting.
      EXPECT_EQ(m.pendingRequests(), 0);
      // The save is delayed, so the scheduler has to move on before the file is read.
      env.scheduler->advance(0.11);
      EXPECT_EQ(fileValues(), Value::map({{"time", *c.launchTime}, {"params", kLaunchParams}}));
    } else {
      // The previous run's set answers while the manager asks the service itself.
      EXPECT_FALSE(m.getBoolValueWithVersionCode(kConfigPayOpen));
      EXPECT_EQ(m.getStoredTime(), 10);
      EXPECT_TRUE(launch.store.empty());
      EXPECT_EQ(m.pendingRequests(), 1);
    }
    // The manager goes before the next round writes the file, so the old one is not at work on it
    // meanwhile.
    mgr.reset();
  }
}

TEST_F(OnlineParamLifecycle, AMissingOrDamagedFileCountsAsEmptyAndIsRewritten) {
  writeFile(filePath(), "not a state file");
  OnlineParamManager& m = start();
  EXPECT_EQ(m.getStoredTime(), 0);
  EXPECT_TRUE(m.getParamMap().empty());
  EXPECT_TRUE(m.getBoolValueWithVersionCode(kConfigPayOpen));  // its default
  // The unreadable file is kept under a name with this suffix, and a new file holding an empty
  // table is written in its place once the scheduler has moved on.
  EXPECT_TRUE(std::filesystem::exists(filePath() + std::string(store::kDamagedSuffix)));
  env.scheduler->advance(0.11);
  EXPECT_EQ(fileValues(), Value::map());
}

TEST_F(OnlineParamLifecycle, OnlyCode200WithATimeReplacesTheParameters) {
  struct Case {
    const char* name;
    Value answer;
  };
  // Kinds count as well as values: the code has to be the number 200, so "200" as text is refused,
  // and so is a time sent as text. Parameters of the wrong kind make the whole answer void, so
  // time 20 is not taken over either.
  const Case ignored[] = {
      {"nothing changed", Value::map({{"code", 201}, {"time", 20}, {"params", kLaunchParams}})},
      {"no time", Value::map({{"code", 200}, {"params", kLaunchParams}})},
      {"another code", Value::map({{"code", 500}, {"time", 20}, {"params", kLaunchParams}})},
      {"code as text", Value::map({{"code", "200"}, {"time", 20}, {"params", kLaunchParams}})},
      {"time as text", Value::map({{"code", 200}, {"time", "20"}, {"params", kLaunchParams}})},
      {"params not a table", Value::map({{"code", 200}, {"time", 20}, {"params", Value::list({1})}})},
      {"not an object", Value("200")},
      {"no answer", Value()},
  };
  previousRun(Value::map({{"time", 10}, {"params", kStoredParams}}));
  OnlineParamManager& m = start();
  // Lets any save begun by start() finish first, so that hasPendingSave() in the loop speaks only
  // of the answers.
  env.scheduler->advance(1);
  for (const Case& c : ignored) {
    SCOPED_TRACE(c.name);
    // The answer is handed over directly, without HTTP, so one manager can take all the rows in
    // turn. Each row thus also checks that the ones before it left no trace.
    m.responseOnlineConfig(c.answer);
    EXPECT_EQ(m.getStoredTime(), 10);
    EXPECT_EQ(m.getParamMap(), kStoredParams);
    EXPECT_FALSE(m.getBoolValueWithVersionCode(kConfigPayOpen));
    EXPECT_EQ(events.count, 0);
    EXPECT_FALSE(m.gameState()->hasPendingSave());
  }
  EXPECT_TRUE(launch.store.empty());

  m.responseOnlineConfig(Value::map({{"code", 200}, {"time", 20}, {"params", kLaunchParams}}));
  EXPECT_TRUE(m.getBoolValueWithVersionCode(kConfigPayOpen));
  EXPECT_EQ(events.count, 1);
  // The event carries only the code; listeners have to ask the manager for the new values.
  EXPECT_EQ(events.last, Value::map({{"code", 200}}));
  EXPECT_EQ(launch.store[std::string(kLuanchOnlineTime)], Value(20));
  env.scheduler->advance(0.11);
  EXPECT_EQ(fileValues(), Value::map({{"time", 20}, {"params", kLaunchParams}}));

  // Code 200 with a time and no parameters: an empty set.
  m.responseOnlineConfig(Value::map({{"code", 200}, {"time", 21}}));
  // A missing table empties the set, while a list in its place was refused above. The launch stage
  // differs: there a time without parameters means that nothing changed.
  EXPECT_TRUE(m.getParamMap().empty());
  EXPECT_EQ(m.getStoredTime(), 21);
  EXPECT_EQ(events.count, 2);
}

}  // namespace
}  // namespace mj::online_param_manager_test
