/*
 * Google Test cases for the player store, the day store and the message records, run against real
 * encrypted files in a temporary folder. The usual path is that a manager is opened and bound, a
 * value changes in memory, and the delayed save reaches the disk only when the test advances the
 * manual scheduler. What the disk holds is then read back through a separate GameState, or the
 * writes are counted with CountingIo. The day and message fixtures first open a player store and
 * let its first save run out, so that later saves belong to the test itself.
 */
#include <gtest/gtest.h>

#include "UtilsTestSupport.h"
#include "app/utils/MessageRecordManager.h"
#include "app/utils/StoreSettings.h"
#include "app/utils/Stores.h"
#include "platform/crypto/Xxtea.h"

namespace mj {
namespace {

using testing::readFile;
using testing::writeFile;

class StoresTest : public ::testing::Test {
 protected:
  // Both paths lie in the temporary folder of `env`, the same folder that is set as the user-data
  // path, so they name the very files the managers open.
  std::string userDefaultPath() const { return env.dir.file(std::string(store::kUserDefaultFileName)); }
  std::string todayPath() const { return env.dir.file(std::string(store::kTodayDataFileName)); }

  // What a previous run left: the player store saved with `values`.
  void previousRun(const Value& values) {
    // This save goes straight to disk without the scheduler, so a test can open the store right
    // afterwards. ASSERT_TRUE needs a function returning void, and a failure here ends this
    // helper, not the test that called it.
    ASSERT_TRUE(
        GameState::create(store::kDataXXTEAKey, userDefaultPath(), std::string(store::kDataSecretKey))->save(values));
  }
  // Loads through a new GameState, so the result is what the disk holds and not what a manager has
  // in memory. A failed load gives an absent Value instead of crashing the test.
  Value fileValues(const std::string& path) const {
    auto loaded = GameState::create(store::kDataXXTEAKey, path, std::string(store::kDataSecretKey))->load();
    return loaded ? *loaded : Value();
  }
  // Loads the store and then binds it, so getValue, setValue and RZData reach the new manager. The
  // day store bound at the moment is passed on unchanged, since bindStores sets both at once.
  std::shared_ptr<UserDefaultManager> openPlayerStore(UserDefaultManager::Hooks hooks = {}) {
    auto mgr = std::make_shared<UserDefaultManager>(std::move(hooks));
    mgr->init();
    bindStores(mgr, gTodayMgr());
    return mgr;
  }

  // Must be a member of the base fixture: it is built before a derived SetUp opens a store and
  // destroyed after derived members such as `today`. Its destructor unbinds the stores and the
  // scheduler first, and only then does its `dir` member delete the folder.
  testing::StoreEnvironment env;
};

TEST_F(StoresTest, FirstRunWritesTheFirstRunValuesAfterATenthOfASecond) {
  for (const bool release : {false, true}) {
    SCOPED_TRACE(release ? "release" : "debug");
    // A fresh install: neither the file nor its last good copy.
    std::filesystem::remove(userDefaultPath());
    // The second round needs this as well, because the first round has already saved a store; with
    // either file left, the release case might load the debug values instead of making new ones.
    std::filesystem::remove(userDefaultPath() + ".bak");
    UserDefaultManager::Hooks hooks;
    hooks.deviceName = [] { return std::string("Pixel 7"); };
    hooks.loginHttpIp = [] { return std::string("login.example.test"); };
    hooks.releaseBuild = release;
    auto mgr = openPlayerStore(hooks);

    // soundState and bgMusicState follow releaseBuild, so a debug install starts with both false.
    // The two hooks supply loginHttpIp and nickname, and the other values are the same in both
    // builds.
    Value expected = Value::map({
        {"ip", ""},
        {"port", 0},
        {"uid", 0},
        {"password", ""},
        {"token", ""},
        {"soundState", release},
        {"clickDiscard", false},
        {"chatState", true},
        {"bgMusicState", release},
        {"isShowFPS", false},
        {"kAutoPay", true},
        {"loginHttpIp", "login.example.test"},
        {"nickname", "Pixel 7"},
        {"sex", 0},
        {"tutorialIds", Value::map()},
        {"isGuideFinish", false},
        {"guideProgress", Value::map()},
        {"userProperty", ""},
    });
    EXPECT_EQ(*mgr->data(), expected);
    // Tries both sides of the 0.1 s delay: at 0.099 s there is no file yet, at 0.101 s it is
    // complete. The values are readable in memory before that.
    env.scheduler->advance(0.099);
    EXPECT_FALSE(std::filesystem::exists(userDefaultPath()));
    env.scheduler->advance(0.002);
    EXPECT_EQ(fileValues(userDefaultPath()), expected);
  }
}

TEST_F(StoresTest, ALaterRunAppliesTheSavedEndpointsOnly) {
  // Besides two endpoints and a login address, the saved store holds a text and a number where
  // tables belong, to show that loading repairs their types.
  previousRun(Value::map({{"kLogHttpIp", "10.0.0.5"},
                          {"kPayBaseUrl", "http://pay.test"},
                          {"uid", 42},
                          {"loginHttpIp", "old.login"},
                          {"tutorialIds", "broken"},
                          {"guideProgress", 7}}));
  std::map<std::string, Value> applied;
  UserDefaultManager::Hooks hooks;
  // Collects every key passed to the hook, so the comparison of the whole map also fails when a
  // key that is no endpoint, such as uid, is handed over.
  hooks.applyEndpoint = [&](std::string_view k, const Value& v) { applied[std::string(k)] = v; };
  hooks.loginHttpIp = [] { return std::string("fallback.login"); };
  auto mgr = openPlayerStore(hooks);

  const std::map<std::string, Value> expected = {
      {"kLogHttpIp", "10.0.0.5"}, {"kPayBaseUrl", "http://pay.test"}, {"loginHttpIp", "old.login"}};
  // The hook receives the saved old.login, although reading the key afterwards gives
  // fallback.login.
  EXPECT_EQ(applied, expected);
  // The login address in force, and tables where tables belong; in memory until the next save.
  EXPECT_EQ(mgr->getValueForKey(kLoginHttpIp), Value("fallback.login"));
  EXPECT_EQ(mgr->getValueForKey(kTutorialIds), Value::map());
  EXPECT_EQ(mgr->getValueForKey(kGuideProgress), Value::map());
  EXPECT_EQ(mgr->getValueForKey(kUid), Value(42));
  env.scheduler->advance(1);
  // Opening a store that has values schedules no save of its own: a full second later the file
  // still holds old.login, while memory holds fallback.login.
  EXPECT_EQ(fileValues(userDefaultPath())[kLoginHttpIp], Value("old.login"));
}

TEST_F(StoresTest, TheDeviceMuteStatusOverridesTheStoredSoundChoice) {
  struct Case {
    int mute;
    bool stored;
    bool expected;
  };
  // Status 1 forces false and 2 forces true against the opposite stored choice. Statuses 0 and 3
  // leave the stored choice as it is, so {0, false} stays false and {3, true} stays true.
  const Case cases[] = {{1, true, false}, {2, false, true}, {0, true, true}, {0, false, false}, {3, true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mute);
    previousRun(Value::map({{"bgMusicState", c.stored}, {"soundState", c.stored}, {"uid", 1}}));
    UserDefaultManager::Hooks hooks;
    hooks.muteStatus = [&] { return c.mute; };
    auto mgr = openPlayerStore(hooks);
    // Both sound keys must follow the same rule; the music key and the effects key are stored with
    // equal values, so one that was skipped would show in the rows for 1 and 2.
    EXPECT_EQ(mgr->getValueForKey(kBgMusicState), Value(c.expected));
    EXPECT_EQ(mgr->getValueForKey(kSoundState), Value(c.expected));
  }
}

TEST_F(StoresTest, DebugBuildsShowFrameStatisticsAsStored) {
  previousRun(Value::map({{"isShowFPS", true}}));
  std::vector<bool> shown;
  UserDefaultManager::Hooks hooks;
  hooks.showFps = [&](bool on) { shown.push_back(on); };
  hooks.releaseBuild = false;
  openPlayerStore(hooks);
  hooks.releaseBuild = true;
  openPlayerStore(hooks);
  // Two runs, one call: the debug run reports the stored true, and the release run does not call
  // the hook at all although the same true is stored.
  EXPECT_EQ(shown, std::vector<bool>{true});
}

TEST_F(StoresTest, ReadingGivesStoredValueThenDefaultThenTheStoreDefault) {
  auto mgr = openPlayerStore();
  mgr->setValueForKey("flag", false);
  mgr->setValueForKey("count", 3);
  EXPECT_EQ(mgr->getValueForKey("flag", true), Value(false));  // a stored false is a value
  EXPECT_EQ(mgr->getValueForKey("count", 9), Value(3));
  EXPECT_EQ(mgr->getValueForKey("missing", "given"), Value("given"));
  EXPECT_TRUE(mgr->getValueForKey("missing").isAbsent());
  mgr->setValueForKey(kSoundState, Value());  // an absent value removes the key
  EXPECT_FALSE(mgr->data()->has(kSoundState));
  // With the key removed and no default given, DefaultValueMap answers. On the next line the
  // caller's own default of false comes before that map.
  EXPECT_EQ(mgr->getValueForKey(kSoundState), DefaultValueMap()[kSoundState]);
  EXPECT_EQ(mgr->getValueForKey(kSoundState, false), Value(false));
  // The global accessors are the same store.
  setValue("viaGlobal", "x");
  EXPECT_EQ(mgr->getValueForKey("viaGlobal"), Value("x"));
  EXPECT_EQ(getValue("count"), Value(3));
  // A key that is not a text is stored under its text.
  mgr->setValueForKey(17, "seventeen");
  EXPECT_EQ(mgr->getValueForKey("17"), Value("seventeen"));
  EXPECT_EQ(mgr->getValueForKey(17), Value("seventeen"));
}

TEST_F(StoresTest, UnchangedValuesWriteNothingWhileTablesAreAlwaysWritten) {
  auto mgr = openPlayerStore();
  env.scheduler->advance(1);
  auto io = std::make_shared<testing::CountingIo>();
  // Set only after the first-run save has been written, so the counter starts at 0 and sees
  // nothing but the writes caused below.
  mgr->gameState()->setFileIo(io);

  const Value scalars[] = {Value("text"), Value(12), Value(true), Value(2.5)};
  for (const Value& v : scalars) {
    mgr->setValueForKey("k", v);
    env.scheduler->advance(0.1);
    // The count is taken after the first write of `v` has landed; only the repeated write may not
    // raise it.
    const int writes = io->writes;
    mgr->setValueForKey("k", v);
    env.scheduler->advance(0.1);
    EXPECT_EQ(io->writes, writes) << v.toString();
  }
  // A whole double and the integer of the same value are equal values.
  mgr->setValueForKey("k", 12.0);
  env.scheduler->advance(0.1);
  const int before = io->writes;
  mgr->setValueForKey("k", 12);
  env.scheduler->advance(0.1);
  EXPECT_EQ(io->writes, before);
  Value table = Value::map({{"a", 1}});
  mgr->setValueForKey("t", table);
  env.scheduler->advance(0.1);
  mgr->setValueForKey("t", table);
  env.scheduler->advance(0.1);
  // The equal table is written both times, hence two writes more than `before`. A table can be
  // changed in place by whoever holds it, so equality with the live value does not prove that the
  // disk is up to date.
  EXPECT_EQ(io->writes, before + 2);
  EXPECT_EQ(fileValues(userDefaultPath())["t"], table);
}

TEST_F(StoresTest, AWriteIfChangedLeavesAloneWhatAReadAlreadyGives) {
  // kSoundState reads true from DefaultValueMap while not stored.
  ASSERT_EQ(DefaultValueMap()[kSoundState], Value(true));
  struct Case {
    const char* name;
    std::string_view key;
    Value before;  // absent: not stored
    Value value;
    bool written;
    Value after;  // what the live table holds afterwards (absent: not stored)
  };
  const Value table = Value::map({{"a", 1}});
  const Case cases[] = {
      {"the store default", kSoundState, Value(), Value(true), false, Value()},
      {"other than the store default", kSoundState, Value(), Value(false), true, Value(false)},
      {"the stored number", "n", Value(5), Value(5.0), false, Value(5)},
      {"another number", "n", Value(5), Value(6), true, Value(6)},
      {"the stored table", "t", table, table, false, table},
      {"another table", "t", table, Value::map({{"a", 2}}), true, Value::map({{"a", 2}})},
      {"nothing for a stored value", "n", Value(5), Value(), true, Value()},
      {"nothing for nothing", "n", Value(), Value(), false, Value()},
      {"a new key", "fresh", Value(), Value("x"), true, Value("x")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto mgr = openPlayerStore();
    // Sets up the starting state on the live table directly, because setValueForKey would bring in
    // its own rules on unchanged values. The file of the previous case is still there, so the key
    // has to be erased first.
    mgr->data()->erase(c.key);
    if (!c.before.isAbsent()) mgr->data()->set(c.key, c.before);
    // The direct changes need a save of their own. It is run out before the counter is set, so
    // that the one write counted below can come only from setValueIfChanged.
    mgr->delaySave();
    env.scheduler->advance(0.1);
    auto io = std::make_shared<testing::CountingIo>();
    mgr->gameState()->setFileIo(io);
    mgr->setValueIfChanged(c.key, c.value);
    env.scheduler->advance(0.1);
    EXPECT_EQ(io->writes, c.written ? 1 : 0);
    // For the row with 5 and 5.0 nothing is written, as the two are equal. For the store default,
    // the key must also stay out of the table, which the check with has() confirms.
    EXPECT_EQ((*mgr->data())[c.key], c.after);
    EXPECT_EQ(mgr->data()->has(c.key), !c.after.isAbsent());
  }
}

TEST_F(StoresTest, AReadInPlaceGivesTheStoredValueElseTheStoreDefault) {
  auto mgr = openPlayerStore();
  mgr->setValueForKey("count", 3);
  mgr->setValueForKey(kSoundState, false);
  mgr->setValueForKey(kChatState, Value());
  const std::pair<std::string_view, Value> cases[] = {
      {"count", Value(3)},
      {kSoundState, Value(false)},                  // a stored false is a value
      {kChatState, DefaultValueMap()[kChatState]},  // removed: the store default
      {"missing", Value()},
  };
  for (const auto& [key, expected] : cases) {
    EXPECT_EQ(mgr->valueForKey(key), expected) << key;
    // Both ways of reading must agree, also for a key that is neither stored nor in
    // DefaultValueMap, where each gives an absent value.
    EXPECT_EQ(mgr->valueForKey(key), mgr->getValueForKey(key)) << key;
  }
}

TEST_F(StoresTest, ABurstOfChangesCostsOneWrite) {
  auto mgr = openPlayerStore();
  env.scheduler->advance(1);
  auto io = std::make_shared<testing::CountingIo>();
  mgr->gameState()->setFileIo(io);
  // Fifty changes within the same 0.1 s fall under a single pending save, which writes the table
  // as it is when the save runs. That is why n49 and the later direct change are both in the file.
  for (int i = 0; i < 50; ++i) mgr->setValueForKey("n" + std::to_string(i), i);
  // Direct changes of the live table ride on the pending save.
  RZData()->set("direct", true);
  mgr->delaySave();
  env.scheduler->advance(0.1);
  EXPECT_EQ(io->writes, 1);
  const Value saved = fileValues(userDefaultPath());
  EXPECT_EQ(saved["n49"], Value(49));
  EXPECT_EQ(saved["direct"], Value(true));
}

TEST_F(StoresTest, DamagedOrEmptyPlayerStoreIsKeptAsideAndReplacedByFirstRunValues) {
  // Encrypted with the store's own key, so it decrypts and is refused only by the digest inside.
  // The second case, by contrast, is not an encrypted file at all.
  const std::string damaged = xxteaEncrypt("rz_sign{\"h\":\"0\",\"s\":\"{}\"}", store::kDataXXTEAKey);
  struct Case {
    const char* name;
    std::string bytes;
    bool keptAside;
  };
  std::string emptyStore;
  {
    // An empty store is a valid file, so its bytes are made by a real save. It gets first-run
    // values like the damaged ones, but there is nothing to keep aside.
    previousRun(Value::map());
    emptyStore = *readFile(userDefaultPath());
  }
  const Case cases[] = {
      {"digest mismatch", damaged, true},
      {"garbage", "garbage", true},
      {"empty store", emptyStore, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Removes what an earlier case set aside; otherwise the last case, which expects no such file,
    // would find the one from the garbage case.
    std::filesystem::remove(userDefaultPath() + ".damaged");
    writeFile(userDefaultPath(), c.bytes);
    UserDefaultManager::Hooks hooks;
    hooks.deviceName = [] { return std::string("device"); };
    auto mgr = openPlayerStore(hooks);
    EXPECT_EQ(mgr->getValueForKey(kNickname), Value("device"));
    EXPECT_EQ(std::filesystem::exists(userDefaultPath() + ".damaged"), c.keptAside);
    if (c.keptAside) { EXPECT_EQ(readFile(userDefaultPath() + ".damaged"), c.bytes); }
    env.scheduler->advance(0.1);
    EXPECT_EQ(fileValues(userDefaultPath())[kNickname], Value("device"));
  }
}

TEST_F(StoresTest, StoresBeforeStartUpGiveDefaultsAndDropWrites) {
  // Puts the accessors in the state before start-up: reads give the caller's default, RZData and
  // RZDataState give nothing, and writes are reported on stderr and lost.
  bindStores(nullptr, nullptr);
  EXPECT_EQ(getValue("k", 5), Value(5));
  EXPECT_EQ(getTodayValue("k", 6), Value(6));
  EXPECT_FALSE(RZData());
  EXPECT_FALSE(RZDataState());
  ::testing::internal::CaptureStderr();
  setValue("k", 1);
  setTodayValue("k", 1);
  EXPECT_NE(::testing::internal::GetCapturedStderr().find("dropped"), std::string::npos);
  // Lets time pass before looking at the folder, so a save that had been scheduled by mistake
  // would have left its .data file.
  env.scheduler->advance(1);
  for (const auto& entry : std::filesystem::directory_iterator(env.dir.path())) {
    EXPECT_NE(entry.path().extension(), ".data") << entry.path();
  }
}

class TodayStoreTest : public StoresTest {
 protected:
  // The player store is opened and saved first, then the day store is bound beside it. Passing
  // gUserDefaultMgr() keeps the player store bound, and the last advance runs out any save from
  // opening the day store.
  void SetUp() override {
    openPlayerStore();
    env.scheduler->advance(1);
    today = std::make_shared<TodayManager>();
    today->init();
    bindStores(gUserDefaultMgr(), today);
    env.scheduler->advance(1);
  }
  // Sets the server's clock (the device runs 77 s ahead of it).
  void serverTimeIs(std::int64_t t) {
    // The gap makes use of the wrong clock visible: at a server time of kMidnight - 10 the device
    // already shows kMidnight + 67, the next day, and a stamp taken from it would be 77 s too
    // high.
    env.deviceNow = t + 77;
    RZTime::SynTime(t);
  }
  std::shared_ptr<TodayManager> today;
  static constexpr std::int64_t kMidnight = 1709222400;  // 2024-03-01 00:00:00 UTC+8
};

TEST_F(TodayStoreTest, AValueOfOneDayReadsAsTheDefaultFromMidnightOn) {
  // The day changes at midnight UTC+8 whatever zone the device is set to, so the same moments must
  // give the same results in each of these zones.
  for (const char* zone : {"UTC0", "PST8PDT,M3.2.0,M11.1.0", "<+14>-14"}) {
    SCOPED_TRACE(zone);
    testing::ScopedTimeZone tz(zone);
    serverTimeIs(kMidnight - 10);  // 23:59:50
    today->setValueForKey("pays", 3);
    EXPECT_EQ(today->getValueForKey("pays", 0), Value(3));
    serverTimeIs(kMidnight + 1);  // 00:00:01
    EXPECT_EQ(today->getValueForKey("pays", 0), Value(0));
    EXPECT_EQ(getTodayValue("pays", "none"), Value("none"));
    serverTimeIs(kMidnight - 5);  // the same stored day again
    // Reading on the next day hides the value but does not delete it: once the server time is back
    // on the stored day, the 3 is there again.
    EXPECT_EQ(today->getValueForKey("pays", 0), Value(3));
  }
}

TEST_F(TodayStoreTest, TheFirstWriteOfANewDayLeavesOnlyThatKey) {
  serverTimeIs(kMidnight - 10);
  today->setValueForKey("a", 1);
  today->setValueForKey("b", Value::list({1, 2}));
  env.scheduler->advance(0.1);
  // Two writes on one day share the table, and lastTime is the server time of the write, kMidnight
  // - 10.
  EXPECT_EQ(fileValues(todayPath()), Value::map({{"a", 1}, {"b", Value::list({1, 2})}, {"lastTime", kMidnight - 10}}));
  serverTimeIs(kMidnight + 1);
  // This write finds lastTime on the day before, so the old table is dropped before `c` goes in.
  // Without that, `a` and `b` would come back to life under the new lastTime.
  today->setValueForKey("c", true);
  env.scheduler->advance(0.1);
  EXPECT_EQ(fileValues(todayPath()), Value::map({{"c", true}, {"lastTime", kMidnight + 1}}));
}

TEST_F(TodayStoreTest, AWriteReplacesOrRemovesTheKeyAndStampsItsTime) {
  serverTimeIs(kMidnight + 100);
  today->setValueForKey("a", 1);
  today->setValueForKey("b", "keep");
  struct Step {
    std::int64_t at;
    Value value;  // for "a"
    Value file;
  };
  const Step steps[] = {
      {kMidnight + 200, Value(2), Value::map({{"a", 2}, {"b", "keep"}, {"lastTime", kMidnight + 200}})},
      // unchanged: neither the value nor the time of the last write moves
      {kMidnight + 300, Value(2), Value::map({{"a", 2}, {"b", "keep"}, {"lastTime", kMidnight + 200}})},
      {kMidnight + 400, Value::list({7}),
       Value::map({{"a", Value::list({7})}, {"b", "keep"}, {"lastTime", kMidnight + 400}})},
      {kMidnight + 500, Value(), Value::map({{"b", "keep"}, {"lastTime", kMidnight + 500}})},
      {kMidnight + 600, Value(3), Value::map({{"a", 3}, {"b", "keep"}, {"lastTime", kMidnight + 600}})},
  };
  for (const Step& s : steps) {
    // Each step builds on the file left by the one before, so their order matters. Removing `a` at
    // +500 counts as a change and moves lastTime, while the equal value at +300 does not.
    serverTimeIs(s.at);
    today->setValueForKey("a", s.value);
    env.scheduler->advance(0.1);
    EXPECT_EQ(fileValues(todayPath()), s.file) << s.at;
    EXPECT_EQ(today->getValueForKey("a"), s.value) << s.at;
  }
}

TEST_F(TodayStoreTest, TheStoreDefaultAppliesOnlyOnTheStoredDay) {
  serverTimeIs(kMidnight + 100);
  // Gives the store a day; the reads below depend on which day was stored last, not on this key.
  today->setValueForKey("x", 1);
  ASSERT_FALSE(DefaultValueMap()[kSoundState].isAbsent());
  EXPECT_EQ(today->getValueForKey(kSoundState), DefaultValueMap()[kSoundState]);
  // One day is 86400 s, so this is 100 s after the following midnight. The stored day is over, and
  // a read without a default gives an absent value even for a key in DefaultValueMap.
  serverTimeIs(kMidnight + 86400 + 100);
  EXPECT_TRUE(today->getValueForKey(kSoundState).isAbsent());
}

TEST_F(TodayStoreTest, TestClearExpiresTheDayAndUnchangedValuesWriteNothing) {
  serverTimeIs(kMidnight + 100);
  auto io = std::make_shared<testing::CountingIo>();
  today->gameState()->setFileIo(io);
  today->setValueForKey("v", "x");
  env.scheduler->advance(0.1);
  today->setValueForKey("v", "x");
  env.scheduler->advance(0.1);
  EXPECT_EQ(io->writes, 1);
  // Clearing saves by itself, which is the second write counted; the third comes from storing "x"
  // again.
  today->testClear();
  EXPECT_TRUE(today->getValueForKey("v").isAbsent());
  env.scheduler->advance(0.1);
  EXPECT_EQ(io->writes, 2);
  // The same value after the clear is a new day's value: written.
  today->setValueForKey("v", "x");
  env.scheduler->advance(0.1);
  EXPECT_EQ(io->writes, 3);
}

// A damaged day file is kept aside; its last good copy gives the day's values back, and only
// when that copy is damaged too does the day start empty.
TEST_F(TodayStoreTest, ADamagedDayFileIsKeptAsideAndStartsFromItsCopyOrEmpty) {
  serverTimeIs(kMidnight + 100);
  today->setValueForKey("v", 1);
  env.scheduler->advance(0.1);
  for (const bool copyDamaged : {false, true}) {
    SCOPED_TRACE(copyDamaged ? "copy damaged too" : "copy good");
    std::string bytes = *readFile(todayPath());
    // One flipped bit in the middle of the file is enough for it to be refused on loading.
    bytes[bytes.size() / 2] ^= 0x01;
    writeFile(todayPath(), bytes);
    if (copyDamaged) writeFile(todayPath() + ".bak", bytes);
    // Opens a second manager on the same file, as a restart would. The round with the good copy
    // has to come first, because its save puts back the intact file that the next round reads and
    // damages.
    auto reopened = std::make_shared<TodayManager>();
    reopened->init();
    EXPECT_EQ(reopened->getValueForKey("v"), copyDamaged ? Value() : Value(1));
    if (copyDamaged) { EXPECT_EQ(*reopened->data(), Value::map()); }
    EXPECT_EQ(readFile(todayPath() + ".damaged"), bytes);
    env.scheduler->advance(0.1);
    // The recovered value is also back in the main file after the save, and does not live on in
    // the copy alone.
    EXPECT_EQ(fileValues(todayPath()).has("v"), !copyDamaged);
  }
}

class MessageRecordTest : public StoresTest {
 protected:
  void SetUp() override {
    // The player's own uid must be stored before any record is added, since it is the first half
    // of the file name: uid 1001 and partner 2002 give msgrecord_1001_2002.data.
    openPlayerStore()->setValueForKey(kUid, 1001);
    env.scheduler->advance(1);
  }
  // sendStatus starts at 1 so that the 0 set when a record is replaced can be seen.
  static Value record(int msgId, int time, const char* text) {
    return Value::map({{"msgId", msgId}, {"time", time}, {"sendStatus", 1}, {"text", text}});
  }
  static std::vector<std::int64_t> times(const Value& list) {
    std::vector<std::int64_t> out;
    for (const Value& r : list.items()) out.push_back(r["time"].asInt());
    return out;
  }
};

TEST_F(MessageRecordTest, RecordsStayInOrderOfTimeAndSurviveARestart) {
  MessageRecordManager mgr;
  // Added with times 30, 10, 20 and listed as 10, 20, 30. A new msgId gives an empty result; only
  // a replacement returns a record.
  EXPECT_FALSE(mgr.addMessageRecordByUid(2002, record(1, 30, "c")));
  EXPECT_FALSE(mgr.addMessageRecordByUid(2002, record(2, 10, "a")));
  EXPECT_FALSE(mgr.addMessageRecordByUid(2002, record(3, 20, "b")));
  EXPECT_EQ(times(*mgr.getMessageRecordByUid(2002)), (std::vector<std::int64_t>{10, 20, 30}));
  env.scheduler->advance(0.1);
  EXPECT_TRUE(std::filesystem::exists(env.dir.file("msgrecord_1001_2002.data")));

  // A caller that changes the live list asks for the save itself.
  mgr.getMessageRecordByUid(2002)->mutableItems().front().set("text", "edited");
  mgr.delaySaveRecordBuyUid(2002);
  env.scheduler->advance(0.1);

  MessageRecordManager nextRun;
  // A new manager has no list in memory, so this one comes from the file. The text "2002" leads to
  // the same records as the number 2002.
  const Value& list = *nextRun.getMessageRecordByUid("2002");
  EXPECT_EQ(times(list), (std::vector<std::int64_t>{10, 20, 30}));
  EXPECT_EQ(list[0]["text"], Value("edited"));
  // A partner without records gives an empty list, not null; null is kept for uids that are
  // refused.
  EXPECT_EQ(nextRun.getMessageRecordByUid(3003)->size(), 0u);
}

TEST_F(MessageRecordTest, ARecordOfAStoredIdIsReplacedInPlace) {
  MessageRecordManager mgr;
  mgr.addMessageRecordByUid(2002, record(1, 10, "a"));
  mgr.addMessageRecordByUid(2002, record(2, 20, "b"));
  mgr.addMessageRecordByUid(2002, record(3, 30, "c"));
  // Carries the msgId of the second record but the time 99 and sendStatus 1. The old entry is
  // overwritten where it stands, and its sendStatus becomes 0 in the list and in the returned
  // record.
  auto replaced = mgr.addMessageRecordByUid(2002, record(2, 99, "B"));
  ASSERT_TRUE(replaced);
  EXPECT_EQ((*replaced)["sendStatus"], Value(0));
  const Value& list = *mgr.getMessageRecordByUid(2002);
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[1]["text"], Value("B"));
  EXPECT_EQ(list[1]["sendStatus"], Value(0));
  EXPECT_EQ(times(list), (std::vector<std::int64_t>{10, 99, 30}));  // in place, not re-sorted

  mgr.delMessageRecordByUid(2002, 1);
  mgr.delMessageRecordByUid(2002, 77);  // not there: nothing removed
  EXPECT_EQ(times(*mgr.getMessageRecordByUid(2002)), (std::vector<std::int64_t>{99, 30}));
  env.scheduler->advance(0.1);
  MessageRecordManager nextRun;
  EXPECT_EQ(nextRun.getMessageRecordByUid(2002)->size(), 2u);
}

TEST_F(MessageRecordTest, UidsThatAreNotWholeNumbersNeverBecomeFileNames) {
  MessageRecordManager mgr;
  // The uid becomes part of a file name, so anything but a whole number gives null and stores
  // nothing. Stderr is captured anew for each uid to keep the messages out of the test output.
  for (const Value& uid : {Value("../../etc/x"), Value("12/34"), Value(""), Value(1.5), Value(), Value("9a")}) {
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(mgr.getMessageRecordByUid(uid), nullptr) << uid.toString();
    EXPECT_FALSE(mgr.addMessageRecordByUid(uid, record(1, 1, "x")));
    ::testing::internal::GetCapturedStderr();
  }
  env.scheduler->advance(1);
  std::vector<std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(env.dir.path())) {
    if (entry.path().extension() == ".data") files.push_back(entry.path().filename().string());
  }
  // After a second in which any save would have run, the player store is still the only .data
  // file.
  EXPECT_EQ(files, std::vector<std::string>{std::string(store::kUserDefaultFileName)});
  // A negative whole number given as text is allowed, and its sign stays in the key.
  EXPECT_EQ(MessageRecordManager::pairKeyFor(1001, "-1002"), "1001_-1002");
}

}  // namespace
}  // namespace mj
