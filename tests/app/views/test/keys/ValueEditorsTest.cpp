// The key editors of the settings store and the day store against the real stores and the
// readers that follow them: what a line shows when the editor opens, what an edit stores (by the
// line's kind), the side effects of the general editor, the masked credentials, and the day
// store's per-account keys and day change.

#include <gtest/gtest.h>

#include "../TestPanelsTestSupport.h"
#include "app/GlobalMgr.h"
#include "app/configs/SettingKeyConfig.h"
#include "app/models/hall/HallManager.h"
#include "app/utils/RZTime.h"
#include "app/views/test/TestGameStateLayerBase.h"
#include "app/views/test/keys/TestValueEditors.h"
#include "engine/Director.h"
#include "launch/LaunchMgr.h"
#include "launch/LaunchMiddleMgr.h"
#include "launch/LaunchUserDefaultManager.h"

namespace mj::debugtest {
namespace {

// Each test opens an editor with openPanel, finds a line's control with editOf or switchOf,
// changes it with retype or tapNode, and then asks the store, or the code that reads the key, what
// came of it. The device clock and the frame statistics belong to the whole process and not to a
// panel, so TearDown puts both back before the base class takes down the rest.
class ValueEditorsTest : public DebugPanelTest {
 protected:
  void TearDown() override {
    // A null clock removes the one a test installed. The day store test installs a lambda that
    // refers to a local variable, and that variable is gone once the test body has returned, so no
    // later code may ask for the time through it.
    RZTime::setDeviceClock(nullptr);
    eng::Director::instance().setDisplayStats(false);
    DebugPanelTest::TearDown();
  }
};

// The row's own flags say which control to expect: isBool a switch, isStatic a details button,
// neither of them an edit box. Presence is compared with the flag in both directions, so an extra
// control fails as well as a missing one.
TEST_F(ValueEditorsTest, EveryLineOfTheThreeEditorsIsDrawnWithTheControlOfItsKind) {
  struct Case {
    std::string name;
    // The shared pointer keeps each panel alive for its own pass, even after an earlier pass has
    // emptied the alert layer.
    std::shared_ptr<TestGameStateLayerBase> editor;
    std::size_t rows;
  };
  // The row counts are fixed numbers, so a line added to or removed from an editor has to be
  // counted here too.
  const Case cases[] = {
      {"general", openPanel<TestNormalValueLayer>(), 31},
      {"account", openPanel<TestUserValueLayer>(), 18},
      {"today", openPanel<TestNormalTodayValueLayer>(), 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_NE(c.editor, nullptr);
    ASSERT_EQ(c.editor->getConfigKeys().size(), c.rows);
    for (const Value& row : c.editor->getConfigKeys().items()) {
      const std::string key = row["key"].str();
      SCOPED_TRACE(key);
      auto line = lineOf(c.editor, key);
      ASSERT_NE(line, nullptr) << "every row has its line";
      EXPECT_TRUE(hasText(line, row["title"].str()));
      const bool isSwitch = row["isBool"].truthy();
      const bool isDetails = row["isStatic"].truthy();
      EXPECT_EQ(named<RZButton>(line, "keySwitch") != nullptr, isSwitch);
      EXPECT_EQ(named<RZButton>(line, "keyDetails") != nullptr, isDetails);
      EXPECT_EQ(named<eng::EditBox>(line, "keyEdit") != nullptr, !isSwitch && !isDetails);
    }
    controller_->getAlertRootLayer()->popAllAlertLayer(true);
    frames(5);
  }
}

// Erased keys must show the default of their own line, and stored keys the stored value. With both
// erased, kBgMusicState shows 否 and testPay shows 是, so one default shared by all switches would
// fail.
TEST_F(ValueEditorsTest, TheGeneralLinesShowTheStoredValueElseTheirDefault) {
  RZData()->erase(kBgMusicState);
  RZData()->erase("testPay");
  RZData()->erase("homeBtnMaxCount");
  setValue(kTestShowUid, true);
  setValue("push24Hour", "12,30,0");
  auto editor = openPanel<TestNormalValueLayer>();
  ASSERT_NE(editor, nullptr);
  struct Shown {
    std::string_view key;
    std::string text;
  };
  const Shown switches[] = {{kBgMusicState, "否"}, {"testPay", "是"}, {kTestShowUid, "是"}, {kIsShowFPS, "否"}};
  for (const Shown& s : switches) {
    SCOPED_TRACE(std::string(s.key));
    EXPECT_TRUE(hasText(switchOf(editor, s.key), s.text));
  }
  // Only push24Hour was stored by this test. homeBtnMaxCount was erased above, so its 3 is the
  // line's default.
  const Shown texts[] = {
      {"homeBtnMaxCount", "3"}, {"push24Hour", "12,30,0"}, {"pushEighthDay", "189,0,0"}, {"testNetDelay", "0"}};
  for (const Shown& s : texts) {
    SCOPED_TRACE(std::string(s.key));
    ASSERT_NE(editOf(editor, s.key), nullptr);
    EXPECT_EQ(editOf(editor, s.key)->getText(), s.text);
  }
}

// One edit of the channel line has to arrive in three places: the settings store, the launcher's
// own store and the channel id that the launcher's middle manager reports.
TEST_F(ValueEditorsTest, TheChannelAndFpsLinesReachTheLauncherAndTheEngineAtOnce) {
  LaunchUserDefaultManager& launcher = gLaunchMgr().getUserDefaultManager();
  // With 0 stored, the launcher reports the channel of the build. This has to come before
  // builtChannel is read, or a debug id left in the store would be taken for the built one.
  launcher.setValueForKey(kDebugChannelId, 0);
  const std::int64_t builtChannel = gLaunchMgr().getMiddleMgr().device_getChannelId();
  // If the build's channel were already 4321, the check after the edit would pass without the
  // typed id having any effect.
  ASSERT_NE(builtChannel, 4321);
  auto editor = openPanel<TestNormalValueLayer>();
  ASSERT_NE(editor, nullptr);
  retype(*editOf(editor, kDebugChannelId), "4321");
  EXPECT_EQ(getValue(kDebugChannelId), Value(4321));
  EXPECT_EQ(launcher.getValueForKey(kDebugChannelId), Value(4321));
  EXPECT_EQ(gLaunchMgr().getMiddleMgr().device_getChannelId(), 4321);
  // 0 gives both the build's own channel again.
  retype(*editOf(editor, kDebugChannelId), "0");
  EXPECT_EQ(launcher.getValueForKey(kDebugChannelId), Value(0));
  EXPECT_EQ(getValue(kDebugChannelId), Value(0));
  EXPECT_EQ(gLaunchMgr().getMiddleMgr().device_getChannelId(), builtChannel);

  // The display starts switched off, so the first tap, which stores true, can be seen to turn it
  // on.
  eng::Director::instance().setDisplayStats(false);
  ASSERT_NE(switchOf(editor, kIsShowFPS), nullptr);
  tapNode(*switchOf(editor, kIsShowFPS));
  EXPECT_EQ(getValue(kIsShowFPS), Value(true));
  EXPECT_TRUE(eng::Director::instance().isDisplayStats());
  // The switch is looked up again before each tap, so the test does not depend on the same button
  // node outliving a redraw of the line.
  ASSERT_NE(switchOf(editor, kIsShowFPS), nullptr);
  tapNode(*switchOf(editor, kIsShowFPS));
  EXPECT_EQ(getValue(kIsShowFPS), Value(false));
  EXPECT_FALSE(eng::Director::instance().isDisplayStats());
  // Another switch does not touch the frame statistics.
  ASSERT_NE(switchOf(editor, kTestShowUid), nullptr);
  tapNode(*switchOf(editor, kTestShowUid));
  EXPECT_FALSE(eng::Director::instance().isDisplayStats());
}

// Both keys are checked at the code that reads them as well as in the store: testDeltaTime as an
// offset in seconds on the current time, homeBtnMaxCount through the hall manager.
TEST_F(ValueEditorsTest, NumberLinesFeedTheirReadersAndAnEmptyTextRemovesTheKey) {
  // A standing clock allows exact comparison. With a running one, a second could pass between
  // reading base and reading the shifted time.
  RZTime::setDeviceClock([] { return std::int64_t{1800000000}; });
  auto editor = openPanel<TestNormalValueLayer>();
  ASSERT_NE(editor, nullptr);
  // Subtracting the offset stored at this moment gives the time without any offset. With 100
  // stored, GetCurrentTime would run 100 seconds ahead and base would take them off again.
  const std::int64_t base = RZTime::GetCurrentTime() - getValue("testDeltaTime").asInt(0);
  retype(*editOf(editor, "testDeltaTime"), "3600");
  EXPECT_EQ(getValue("testDeltaTime"), Value(3600));
  EXPECT_EQ(RZTime::GetCurrentTime(), base + 3600);
  retype(*editOf(editor, "testDeltaTime"), "");
  EXPECT_FALSE(RZData()->has("testDeltaTime")) << "an emptied number line stores nothing";
  EXPECT_EQ(RZTime::GetCurrentTime(), base);

  struct Case {
    std::string typed;
    int shown;
  };
  // The order matters. 5 is stored but the manager answers 3, while 2 comes through as it is. The
  // 3 stored next looks the same as the default that follows "x", so only the check after the loop
  // tells a removed key from a kept 3.
  const Case buttons[] = {{"5", 3}, {"2", 2}, {"3", 3}, {"x", 3}};
  for (const Case& c : buttons) {
    SCOPED_TRACE(c.typed);
    retype(*editOf(editor, "homeBtnMaxCount"), c.typed);
    EXPECT_EQ(gMgr().getHallManager().getHomeBtnMaxCount(), c.shown);
  }
  EXPECT_FALSE(RZData()->has("homeBtnMaxCount")) << "a text that is no number removes the key";
}

// Text that cannot be decoded does not leave the earlier value standing: "[3,5]" is stored as a
// list, and the broken "[3," then replaces that list with an empty map.
TEST_F(ValueEditorsTest, AJsonLineThatDoesNotDecodeStoresAnEmptyTableShownAsJsonWhenOpenedAgain) {
  auto editor = openPanel<TestNormalValueLayer>();
  ASSERT_NE(editor, nullptr);
  retype(*editOf(editor, kTutorialIds), "[3,5]");
  EXPECT_EQ(getValue(kTutorialIds), Value::list({3, 5}));
  retype(*editOf(editor, kTutorialIds), "[3,");
  EXPECT_EQ(getValue(kTutorialIds), Value::map());
  // The panel is closed and opened anew so that the box is filled from the store and not from what
  // was typed.
  controller_->getAlertRootLayer()->popAllAlertLayer(true);
  frames(5);
  auto again = openPanel<TestNormalValueLayer>();
  ASSERT_NE(again, nullptr);
  // The expected text comes from the serialiser itself, so the test follows whatever form it gives
  // an empty map.
  EXPECT_EQ(editOf(again, kTutorialIds)->getText(), Value::map().toJson());
}

// The mask covers the display alone. getText still returns the credential, and the store receives
// the typed text unchanged.
TEST_F(ValueEditorsTest, TheAccountLinesMaskTheCredentialsAndShowTheLaunchTimeAsADate) {
  setValue(kToken, "tok-123");
  setValue(kPassword, "pw");
  setValue("firstLaunchTime", 1700000000);  // 2023-11-15 06:13:20 UTC+8
  auto editor = openPanel<TestUserValueLayer>();
  ASSERT_NE(editor, nullptr);
  struct Masked {
    std::string_view key;
    std::string stored;
    std::string typed;
  };
  const Masked masked[] = {{kToken, "tok-123", "abcdef"}, {kPassword, "pw", "s3cret"}};
  for (const Masked& m : masked) {
    SCOPED_TRACE(std::string(m.key));
    auto box = editOf(editor, m.key);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getText(), m.stored);
    // One star is expected for each byte of the stored text, so a credential of seven characters
    // shows seven stars. This equals the number of characters only for plain ASCII, which the
    // sample values keep to.
    EXPECT_EQ(box->getDisplayedText(), std::string(m.stored.size(), '*')) << "never shown as plain text";
    retype(*box, m.typed);
    EXPECT_EQ(getValue(m.key), Value(m.typed));
    EXPECT_EQ(box->getDisplayedText(), std::string(m.typed.size(), '*'));
  }
  EXPECT_EQ(editOf(editor, kNickname)->getDisplayedText(), editOf(editor, kNickname)->getText())
      << "other text lines are plain";
  // The line shows whole minutes, so the 20 seconds of the stored time stamp do not appear.
  EXPECT_EQ(editOf(editor, "firstLaunchTime")->getText(), "2023-11-15 06:13");
  // The uid line takes numbers. "abc" removes the key where a stored 0 would look like a real uid,
  // and "2002" is then stored as a number.
  retype(*editOf(editor, kUid), "abc");
  EXPECT_FALSE(RZData()->has(kUid));
  retype(*editOf(editor, kUid), "2002");
  EXPECT_EQ(getValue(kUid), Value(2002));

  // A stored text that is no time stamp must give an empty box, not a date worked out from 0.
  setValue("firstLaunchTime", "not a time");
  controller_->getAlertRootLayer()->popAllAlertLayer(true);
  frames(5);
  auto again = openPanel<TestUserValueLayer>();
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(editOf(again, "firstLaunchTime")->getText(), "");
  retype(*editOf(again, "firstLaunchTime"), "2024-02-03 04:05");
  // GetTimestamp computes the expected number, so no value that depends on the time zone has to be
  // written down here.
  EXPECT_EQ(getValue("firstLaunchTime"), Value(RZTime::GetTimestamp(Value("2024-02-03 04:05"))));
}

// The panel builds its keys from the uid stored when it opens, so each part of the test stores the
// uid first and opens a new panel afterwards.
TEST_F(ValueEditorsTest, TheDayStoreKeysFollowTheStoredUidAndExpireWithTheDay) {
  std::int64_t now = 1800000000;
  // The clock reads now by reference, so adding to the variable further down moves the time
  // without installing another clock.
  RZTime::setDeviceClock([&now] { return now; });
  setValue(kUid, 3003);
  setTodayValue("todayDidShowNotice3003", true);
  setTodayValue("todayDidShowNotice4004", false);
  auto editor = openPanel<TestNormalTodayValueLayer>();
  ASSERT_NE(editor, nullptr);
  // Comparing whole vectors fixes the order of the lines as well as their names. Three keys end in
  // the uid; the last one carries none and is the same for every account.
  EXPECT_EQ(keysOf(editor), (std::vector<std::string>{"todayDidDoneTaskIdList3003", "todayDidVipGetGiftInfo3003",
                                                      "todayDidShowNotice3003", "isTodayDidShowActivityAlert"}));
  EXPECT_TRUE(hasText(switchOf(editor, "todayDidShowNotice3003"), "是"));
  ASSERT_NE(switchOf(editor, "todayDidVipGetGiftInfo3003"), nullptr);
  tapNode(*switchOf(editor, "todayDidVipGetGiftInfo3003"));
  EXPECT_EQ(getTodayValue("todayDidVipGetGiftInfo3003"), Value(true));
  retype(*editOf(editor, "todayDidDoneTaskIdList3003"), "[7]");
  EXPECT_EQ(getTodayValue("todayDidDoneTaskIdList3003"), Value::list({7}));
  controller_->getAlertRootLayer()->popAllAlertLayer(true);
  frames(5);

  // Another account: the same lines address its own keys.
  setValue(kUid, 4004);
  auto other = openPanel<TestNormalTodayValueLayer>();
  ASSERT_NE(other, nullptr);
  EXPECT_NE(lineOf(other, "todayDidShowNotice4004"), nullptr);
  EXPECT_EQ(lineOf(other, "todayDidShowNotice3003"), nullptr);
  EXPECT_TRUE(hasText(switchOf(other, "todayDidShowNotice4004"), "否"));
  controller_->getAlertRootLayer()->popAllAlertLayer(true);
  frames(5);

  // The next day: the lines show their defaults though the file still holds the values, and the
  // first write of the day drops every value of the day before.
  setValue(kUid, 3003);
  // A full day added to any hour falls on the next date, so the starting time need not be near
  // midnight.
  now += RZTime::kSecondsPerDay;
  auto nextDay = openPanel<TestNormalTodayValueLayer>();
  ASSERT_NE(nextDay, nullptr);
  // data() gives the values as they are held, without regard to the day, while the lines ask for
  // today's values. Opening the panel only reads, so yesterday's entry is still there.
  EXPECT_TRUE(gTodayMgr()->data()->has("todayDidShowNotice3003"));
  EXPECT_TRUE(hasText(switchOf(nextDay, "todayDidShowNotice3003"), "否"));
  EXPECT_TRUE(hasText(switchOf(nextDay, "todayDidVipGetGiftInfo3003"), "否"));
  EXPECT_EQ(editOf(nextDay, "todayDidDoneTaskIdList3003")->getText(), "");
  ASSERT_NE(switchOf(nextDay, kIsTodayDidShowActivityAlert), nullptr);
  // The tapped key carries no uid, so the checks below show that the first write clears entries
  // that have nothing to do with the line being changed.
  tapNode(*switchOf(nextDay, kIsTodayDidShowActivityAlert));
  EXPECT_EQ(getTodayValue(kIsTodayDidShowActivityAlert), Value(true));
  EXPECT_FALSE(gTodayMgr()->data()->has("todayDidShowNotice3003"));
  EXPECT_FALSE(gTodayMgr()->data()->has("todayDidVipGetGiftInfo3003"));
  // The uid is 3003 at this point, so the drop also reaches the values of an account that is not
  // the current one.
  EXPECT_TRUE(getTodayValue("todayDidShowNotice4004").isAbsent());
}

}  // namespace
}  // namespace mj::debugtest
