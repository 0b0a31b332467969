// The editors of the package conditions record's test values, of today's payment flags and of
// the player's payment and package values, opened from their menu rows: what a line shows, what
// an edit stores, and the payment and package code reading the edited value at once.

#include <gtest/gtest.h>

#include "PackagePanelsTestSupport.h"
#include "app/configs/SettingKeyConfig.h"
#include "app/models/pay/PayManager.h"
#include "app/utils/Stores.h"
#include "app/utils/TodayManager.h"
#include "app/views/package/Package34ZhuanPanNode.h"
#include "app/views/test/TestGameStateLayerBase.h"
#include "app/views/test/TestPickerLayer.h"
#include "app/views/test/TestPickerNode.h"
#include "app/views/test/package/TestPackageEditLayers.h"
#include "engine/widgets/EditBox.h"

namespace mj::debugtest {
namespace {

// Adds nothing to the shared fixture and gives these tests a suite of their own. They follow one
// path: open an editor from its menu row, type into a line or tap its switch, then read the value
// from the store and again through the manager or helper that uses it. The second reading shows
// that editor and app code agree on the key.
class PackageValueEditorsTest : public PackagePanelTest {
 protected:
};

// Two layers are at work: the record as the server sent it, and the typed values in the panel's
// own store, which win wherever a key is present.
TEST_F(PackageValueEditorsTest, TheServerParameterLinesAreTheConditionsRecordsFieldsTheEngineReads) {
  packageConditionHelper().setPackageConditions(Value::map({{"totalPay", 500}, {"countPayTimes", 2}}));
  auto panel = openFromMenu<TestPackageEditServerParamsLayer>("礼包服务器参数");
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->getTitle(), "礼包服务器参数");
  const std::vector<std::string> keys = {"totalPay",    "countPayTimes", "minPay",         "maxPay",
                                         "dateLastPay", "activiteDays",  "dateLastLogout", "dateFirstPay",
                                         "lastPay",     "countPayDays",  "activeDayArr",   "payDayArr"};
  // The comparison covers the order of the lines as well as their names. The title checks below
  // rely on it, since they pick the first and the last of the twelve by position.
  EXPECT_EQ(keysOf(panel), keys);
  EXPECT_EQ(panel->getConfigKeys()[0]["title"], Value("总付费金额"));
  EXPECT_EQ(panel->getConfigKeys()[11]["title"], Value("最近付费标志(最近32天)"));
  // The line shows what was typed and not what the server sent, so it reads 0 although the record
  // holds 500.
  EXPECT_EQ(editOf(panel, "totalPay")->getText(), "0") << "nothing stored: the row's default";

  retype(*editOf(panel, "totalPay"), "12300");
  // The typed text is stored as a number, and the store holds no other key: lines that were not
  // edited leave nothing behind.
  EXPECT_EQ(getValue(TestPackageEditServerParamsLayer::kStore), Value::map({{"totalPay", 12300}}));
  EXPECT_EQ(packageConditionHelper().getTotalPay(), 12300) << "laid over the server's record at once";
  EXPECT_EQ(packageConditionHelper().getCountPayTimes(), 2) << "the server's own value where none is typed";
  retype(*editOf(panel, "countPayTimes"), "7");
  EXPECT_EQ(packageConditionHelper().getCountPayTimes(), 7);
  // A text that is no number removes the key: the server's value is back.
  retype(*editOf(panel, "totalPay"), "abc");
  EXPECT_FALSE(getValue(TestPackageEditServerParamsLayer::kStore).has("totalPay"));
  // This is why the key is removed and not set to 0: a stored 0 would go on covering the server's
  // 500.
  EXPECT_EQ(packageConditionHelper().getTotalPay(), 500);

  ASSERT_NE(panel->getCloseButton(), nullptr);
  tapNode(*panel->getCloseButton());
  frames(20);
  // A newly opened panel reads the store again. The 7 is still there, while totalPay, whose key
  // was removed, falls back to its default.
  auto again = openFromMenu<TestPackageEditServerParamsLayer>("礼包服务器参数");
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(editOf(again, "countPayTimes")->getText(), "7");
  EXPECT_EQ(editOf(again, "totalPay")->getText(), "0");
}

TEST_F(PackageValueEditorsTest, TheTodayFlagsAreThePaymentAndPackageCodesOwnFlagsOfTheDay) {
  auto panel = openFromMenu<TestPackageTodayValueLayer>("礼包今日键值");
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(keysOf(panel), (std::vector<std::string>{"todayDidPay", "isTodayDidShowSeatRecharge"}));
  for (const char* key : {"todayDidPay", "isTodayDidShowSeatRecharge"}) {
    ASSERT_NE(switchOf(panel, key), nullptr) << key;
    EXPECT_TRUE(hasText(switchOf(panel, key), "否")) << key << ": the default \"false\" shows as off";
  }
  EXPECT_FALSE(gMgr().getPayManager().getTodayDidPay());
  ASSERT_NE(switchOf(panel, "todayDidPay"), nullptr);
  tapNode(*switchOf(panel, "todayDidPay"));
  // The switch is checked in two places, first as the raw value in the day store and then through
  // the payment manager's own getter.
  EXPECT_EQ(gTodayMgr()->getValueForKey(kTodayDidPay), Value(true));
  EXPECT_FALSE(RZData()->has(kTodayDidPay)) << "the day store, not the settings store";
  EXPECT_TRUE(gMgr().getPayManager().getTodayDidPay());
  ASSERT_NE(switchOf(panel, "isTodayDidShowSeatRecharge"), nullptr);
  tapNode(*switchOf(panel, "isTodayDidShowSeatRecharge"));
  EXPECT_TRUE(packageConditionHelper().getIsTodayDidShowSeatRecharge());
  ASSERT_NE(switchOf(panel, "isTodayDidShowSeatRecharge"), nullptr);
  // The second tap turns the flag off again, so both directions of the switch reach the conditions
  // helper.
  tapNode(*switchOf(panel, "isTodayDidShowSeatRecharge"));
  EXPECT_FALSE(packageConditionHelper().getIsTodayDidShowSeatRecharge());
}

TEST_F(PackageValueEditorsTest, ThePlayersValuesAreEditedUnderTheKeysThePaymentCodeReads) {
  // The uid is set before the panel opens because it is part of the last line's key: uid 4321
  // gives lastLuckyCellName4321.
  setValue(kUid, 4321);
  auto panel = openFromMenu<TestPackageValueLayer>("支付与礼包键值");
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(keysOf(panel), (std::vector<std::string>{"did_pay_rmb", "default_pay_type", "smsPayErrorScore",
                                                     "showNormalBrokeChargeTimes", "refusedBrokePackageTimes",
                                                     "lastLuckyCellName4321"}));
  EXPECT_EQ(Package34ZhuanPanNode::lastCellKey(), "lastLuckyCellName4321") << "the wheel keeps the same key";
  EXPECT_TRUE(hasText(switchOf(panel, "did_pay_rmb"), "否"));
  ASSERT_NE(switchOf(panel, "did_pay_rmb"), nullptr);
  tapNode(*switchOf(panel, "did_pay_rmb"));
  EXPECT_EQ(getValue(kDidPayRmb), Value(true));

  // The pay type is picked from "无" and the pay type table, and the payment manager offers it.
  const Value choices = TestPackageValueLayer::payTypeChoices();
  std::vector<std::pair<std::int64_t, std::string>> listed;
  for (const Value& row : choices.items()) listed.emplace_back(row["id"].asInt(), row["name"].str());
  // The ids are not row positions: 8 is absent, and id 4 stands fourth, at index 3. The list is
  // therefore compared as pairs of id and name.
  const std::vector<std::pair<std::int64_t, std::string>> expected = {
      {0, "无"},        {1, "话费支付"},  {2, "支付宝"},    {4, "微信支付"}, {16, "其他支付方式"},
      {32, "测试成功"}, {64, "测试失败"}, {128, "测试未知"}};
  EXPECT_EQ(listed, expected);
  // The search starts at the line of this key, so a picker on another line cannot be taken for it.
  auto picker = named<TestPickerNode>(lineOf(panel, "default_pay_type"), "keyPicker");
  ASSERT_NE(picker, nullptr);
  ASSERT_NE(named<RZButton>(picker, "pickerChoose"), nullptr);
  tapNode(*named<RZButton>(picker, "pickerChoose"));
  frames(2);
  auto choosers = findAll<TestPickerLayer>(panel);
  ASSERT_EQ(choosers.size(), 1u) << "the chooser over the panel";
  bool picked = false;
  for (const auto& cell : findAll<RZButton>(choosers.front())) {
    // A cell's text is the id, a line break and the name. The flag limits the test to one tap,
    // since the buttons were collected before it and a tap may change what is on screen.
    if (!picked && hasText(cell, "2\n支付宝")) {
      ASSERT_NE(cell, nullptr);
      tapNode(*cell);
      picked = true;
    }
  }
  ASSERT_TRUE(picked) << "a cell of 支付宝";
  screenProbe().wait(0.2);
  EXPECT_EQ(getValue(kDefaultPayType), Value(2));
  EXPECT_EQ(gMgr().getPayManager().getDefaultPayType(), 2);

  // Number lines: a number is stored, a text that is no number removes the key.
  retype(*editOf(panel, "smsPayErrorScore"), "4");
  EXPECT_EQ(gMgr().getPayManager().getPayErrorScore(), 4);
  retype(*editOf(panel, "smsPayErrorScore"), "x");
  // The key itself must be gone. Reading the value alone could not tell a removed key from a
  // stored 0.
  EXPECT_FALSE(RZData()->has(kSmsPayErrorScore));
  retype(*editOf(panel, "showNormalBrokeChargeTimes"), "3");
  EXPECT_EQ(packages().getDidShowNormalBrokeChargeTimes(), 3);
  retype(*editOf(panel, "lastLuckyCellName4321"), "cell_6");
  // This line keeps its text as typed, while the number lines above would have removed the key for
  // such input.
  EXPECT_EQ(getValue(Package34ZhuanPanNode::lastCellKey()), Value("cell_6"));

  // Another player logged in: the last line is his key.
  setValue(kUid, 99);
  ASSERT_NE(panel->getCloseButton(), nullptr);
  // The open panel was built with the key of player 4321, so it is closed and a new one opened to
  // get the line for uid 99.
  tapNode(*panel->getCloseButton());
  frames(20);
  auto other = openFromMenu<TestPackageValueLayer>("支付与礼包键值");
  ASSERT_NE(other, nullptr);
  EXPECT_EQ(keysOf(other).back(), "lastLuckyCellName99");
  // The cell_6 stored for the first player stays under his key and does not show for this one.
  EXPECT_EQ(editOf(other, "lastLuckyCellName99")->getText(), "");
}

}  // namespace
}  // namespace mj::debugtest
