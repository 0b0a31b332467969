// The package check, trigger and overview debug panels against the real package engine: the
// check reports of the package helpers, triggers and clears that reach a loopback game server,
// the box that follows the answers, and the overview's texts from the conditions record.

#include <gtest/gtest.h>

#include "PackagePanelsTestSupport.h"
#include "app/configs/SettingKeyConfig.h"
#include "app/utils/RZTime.h"
#include "app/views/test/package/TestPackageTriggerPanels.h"
#include "engine/nodes/Label.h"

namespace mj::debugtest {
namespace {

// Drives three panels through the buttons and pickers a tester would use, then compares what they
// show with what the package helpers, the box or the loopback server report. The inherited fixture
// empties the conditions record and the box before and after each test, so a test that needs data
// puts it there itself, and the overview tests do so before they open the panel.
class PackageTriggerPanelsTest : public PackagePanelTest {
 protected:
  // Collects the report as plain strings, comparable with the lines of checkTriggerConditions. The
  // grid is searched for every label, and those not named reportLine are passed over.
  std::vector<std::string> reportTexts(const std::shared_ptr<TestPackageCheckAnyoneConditionLayer>& panel) {
    std::vector<std::string> out;
    for (const auto& label : findAll<eng::Label>(panel->getReport()->getGrid())) {
      if (label->getName() == "reportLine") out.push_back(label->getString());
    }
    return out;
  }
  // With a start position of 0, rfind can match at the very beginning or not at all, so this is a
  // prefix test that never scans the rest of the text.
  static bool startsWith(const std::string& text, const std::string& head) { return text.rfind(head, 0) == 0; }
};

// Positions count from 1 and indexes from 0, and a position may run past either end of the table.
TEST_F(PackageTriggerPanelsTest, PositionsWrapAtBothEnds) {
  struct Case {
    std::int64_t position;
    std::size_t count;
    std::size_t index;
  };
  // The index is (position - 1) modulo count, brought into 0 to count - 1. Position 4 of 3 gives 3
  // mod 3 = 0, and position -1 gives -2, which wraps to 1. The C++ % operator keeps the sign of a
  // negative dividend, hence the many negative cases. The last case has a count of 0, where no
  // modulo can be taken and 0 is expected.
  const Case cases[] = {{1, 3, 0},  {3, 3, 2},  {4, 3, 0}, {0, 3, 2},       {-1, 3, 1},
                        {-2, 3, 0}, {-3, 3, 2}, {7, 3, 0}, {-300001, 3, 1}, {5, 0, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(testpackage::wrappedIndex(c.position, c.count), c.index) << c.position << " of " << c.count;
  }
}

TEST_F(PackageTriggerPanelsTest, TheCheckPanelStepsThroughTheTableAndListsEachReport) {
  auto panel = openPanel<TestPackageCheckAnyoneConditionLayer>("礼包条件检查");
  ASSERT_NE(panel, nullptr);
  // The panel's rows follow the trigger table one for one and in the same order. A row's name is
  // the table's title.
  const Value& list = panel->getPackageList();
  const auto& rows = packages().getTriggerPackageConfig().rows();
  ASSERT_EQ(list.size(), rows.size());
  // With two rows a step back and a step forward from the first would land on the same package.
  // Three keep the first, second and last apart, and rows[1] is read further down.
  ASSERT_GE(rows.size(), 3u);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(list[i]["id"], Value(rows[i].id));
    EXPECT_EQ(list[i]["name"], Value(rows[i].title));
  }
  const std::int64_t first = rows.front().id;
  const std::int64_t last = rows.back().id;
  EXPECT_EQ(panel->currentPackageId(), first);
  EXPECT_EQ(panel->getPicker()->getText(), std::to_string(first));
  // A package without a check of its own reports the base answer.
  EXPECT_EQ(reportTexts(panel), (std::vector<std::string>{"基类返回", "结果: false"}));

  // tapNode takes a reference, so the button is looked up and checked for null before it is
  // dereferenced. A missing button then ends the test with a message instead of a crash.
  ASSERT_NE(named<RZButton>(panel, "上一个"), nullptr);
  tapNode(*named<RZButton>(panel, "上一个"));
  EXPECT_EQ(panel->currentPackageId(), last) << "before the first comes the last";
  EXPECT_EQ(panel->getPicker()->getText(), std::to_string(last));
  ASSERT_NE(named<RZButton>(panel, "下一个"), nullptr);
  tapNode(*named<RZButton>(panel, "下一个"));
  EXPECT_EQ(panel->currentPackageId(), first) << "after the last comes the first";
  ASSERT_NE(named<RZButton>(panel, "下一个"), nullptr);
  tapNode(*named<RZButton>(panel, "下一个"));
  EXPECT_EQ(panel->currentPackageId(), rows[1].id);

  // A number typed into the picker shows that package's own check.
  retype(*panel->getPicker()->getInputNode()->getInput(), "23");
  EXPECT_EQ(panel->currentPackageId(), 23);
  std::vector<std::string> lines = reportTexts(panel);
  ASSERT_FALSE(lines.empty());
  EXPECT_TRUE(startsWith(lines.front(), "开始：检查礼包（23）")) << lines.front();
  // The expected lines come from calling package 23's helper directly. Both calls read the same
  // conditions record and box, so nothing may change these between the panel's check and this one.
  EXPECT_EQ(lines, packages().getPackageHelper(23).checkTriggerConditions().lines);
  retype(*panel->getPicker()->getInputNode()->getInput(), "33");
  lines = reportTexts(panel);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.front(), "开始：检查礼包（33）特价金币");
  // A number of no package changes nothing.
  retype(*panel->getPicker()->getInputNode()->getInput(), "9999");
  // The typed 9999 is not in the table, so the panel stays on 33, the last number it found.
  EXPECT_EQ(panel->currentPackageId(), 33);
  // "执行" runs the check again: what changed since shows.
  panel->getPicker()->setText(33);
  ASSERT_NE(named<RZButton>(panel, "执行"), nullptr);
  tapNode(*named<RZButton>(panel, "执行"));
  EXPECT_EQ(reportTexts(panel), packages().getPackageHelper(33).checkTriggerConditions().lines);
}

// A press of the automatic button steps at once and then every 0.5 s. Taking 0.5 s as 30 frames
// and counting from the first press: the second press comes at frame 15, so timed steps are due at
// 45 and 75, while the first press's own step would have come at 30.
TEST_F(PackageTriggerPanelsTest, AutomaticStepsRunOneTimerAndStopWithStopOrTheClosing) {
  auto panel = openPanel<TestPackageCheckAnyoneConditionLayer>("礼包条件检查");
  ASSERT_NE(panel, nullptr);
  // The index is the position counted from 1, so the first package reads 1 and not 0.
  ASSERT_EQ(panel->getIndex(), 1);
  ASSERT_NE(named<RZButton>(panel, "自动"), nullptr);
  tapNode(*named<RZButton>(panel, "自动"));
  EXPECT_EQ(panel->getIndex(), 2) << "the first step is at once";
  frames(15);
  ASSERT_NE(named<RZButton>(panel, "自动"), nullptr);
  tapNode(*named<RZButton>(panel, "自动"));
  EXPECT_EQ(panel->getIndex(), 3);
  // The first press's step was due 0.5 s after it; the second press cancelled it.
  frames(20);
  // 35 frames after the first press its step would already have fired. An index of 4 here would
  // mean that two timers run side by side.
  EXPECT_EQ(panel->getIndex(), 3);
  frames(14);
  // Now 34 frames have passed since the second press, enough for one timed step and too few for
  // two.
  EXPECT_EQ(panel->getIndex(), 4);
  frames(31);
  EXPECT_EQ(panel->getIndex(), 5);
  ASSERT_NE(named<RZButton>(panel, "停止"), nullptr);
  tapNode(*named<RZButton>(panel, "停止"));
  EXPECT_FALSE(panel->isAutoMode());
  // 90 frames would hold about three more steps, so a timer that outlived the stop button would
  // show in the index.
  frames(90);
  EXPECT_EQ(panel->getIndex(), 5);
  // Closing ends the automatic mode's steps with the panel.
  ASSERT_NE(named<RZButton>(panel, "自动"), nullptr);
  tapNode(*named<RZButton>(panel, "自动"));
  EXPECT_EQ(panel->getIndex(), 6);
  ASSERT_NE(panel->getCloseButton(), nullptr);
  tapNode(*panel->getCloseButton());
  frames(90);
  // The test still holds the closed panel, so its index can be read. A timer left running would
  // have moved it past 6 in these 90 frames.
  EXPECT_EQ(panel->getIndex(), 6);
}

TEST_F(PackageTriggerPanelsTest, TheTriggerPanelSendsTheChosenParametersAndFollowsTheAnswers) {
  connectGameServer();
  // One handler serves both outcomes of this test: package 36 is answered with 404, any other with
  // 200. The answer carries a code and nothing else.
  gameServer_->respond("package_trigger", [](const Value& request) -> std::optional<Value> {
    return Value::map({{"code", request["pid"].asInt() == 36 ? 404 : 200}});
  });
  auto panel = openPanel<TestPackageTriggerAnyoneLayer>("触发礼包");
  ASSERT_NE(panel, nullptr);
  // Only packages with test parameters are offered.
  std::vector<std::int64_t> ids;
  // The offered ids are gathered for the lookups below, and every offered row is checked to have
  // at least one parameter set.
  for (const Value& row : panel->getPackageList().items()) {
    ids.push_back(row["id"].asInt());
    EXPECT_FALSE(testpackage::testParamEntries(row["id"].asInt()).empty()) << row["id"].toString();
  }
  EXPECT_NE(std::find(ids.begin(), ids.end(), 33), ids.end());
  EXPECT_NE(std::find(ids.begin(), ids.end(), 23), ids.end());
  EXPECT_EQ(std::find(ids.begin(), ids.end(), 20), ids.end()) << "the first recharge has no test parameters";

  retype(*panel->getPicker()->getInputNode()->getInput(), "33");
  ASSERT_EQ(panel->currentPackageId(), 33);
  const Value entries = panel->getParamEntries();
  // The second set is chosen below, because a trigger that ignored the choice and sent the first
  // one would otherwise go unnoticed.
  ASSERT_GE(entries.size(), 2u);
  EXPECT_EQ(panel->getParamsPicker()->getText(), entries[0]["id"].str());
  // Choose the second set and trigger it.
  retype(*panel->getParamsPicker()->getInputNode()->getInput(), entries[1]["id"].str());
  // The selected parameter is an index from 0 into the entries, unlike the panel's package
  // position, so the second set reads 1.
  ASSERT_EQ(panel->getSelectedParam(), 1u);
  EXPECT_EQ(panel->getParamsPicker()->getLabelString(), entries[1]["name"].str());
  ASSERT_NE(named<RZButton>(panel, "触发"), nullptr);
  tapNode(*named<RZButton>(panel, "触发"));
  ASSERT_TRUE(received("package_trigger"));
  // lastReceived is read after received has confirmed that a request arrived. The request holds
  // the set's gids and price at its top level, beside the package id and the player's uid.
  const Value sent = lastReceived("package_trigger");
  EXPECT_EQ(sent["pid"], Value(33));
  EXPECT_EQ(sent["uid"], Value(kUidValue));
  EXPECT_EQ(sent["gids"], entries[1]["data"]["gids"]);
  EXPECT_EQ(sent["price"], entries[1]["data"]["price"]);
  // The answer has to travel back over the loopback connection, so the test pumps until the toast
  // appears instead of counting a fixed number of frames.
  ASSERT_TRUE(nettest::pumpUntil(headless(), [&] { return toasted("触发礼包结果 Code=200"); }));

  // Another package starts at its first set; the same package again keeps the picker and choice.
  retype(*panel->getParamsPicker()->getInputNode()->getInput(), entries[1]["id"].str());
  // Kept to compare the picker node itself: a panel that rebuilt the picker would hold another
  // node, even if it showed the same text.
  const auto picker = panel->getParamsPicker();
  panel->getPicker()->updateNameWithId(33);
  EXPECT_EQ(panel->getParamsPicker(), picker);
  EXPECT_EQ(panel->getSelectedParam(), 1u);
  panel->getPicker()->updateNameWithId(23);
  // Package 23 has its own parameter sets, so the picker is replaced and the choice goes back to
  // index 0. A kept index of 1 would point into the previous package's list.
  EXPECT_NE(panel->getParamsPicker(), picker);
  EXPECT_EQ(panel->getSelectedParam(), 0u);
  EXPECT_EQ(panel->getParamEntries(), testpackage::testParamEntries(23));

  // Another answer code is toasted as it is.
  panel->getPicker()->updateNameWithId(36);
  // Package 36 must really be selected, since the handler above gives its 404 for that id alone.
  ASSERT_EQ(panel->currentPackageId(), 36);
  ASSERT_NE(named<RZButton>(panel, "触发"), nullptr);
  tapNode(*named<RZButton>(panel, "触发"));
  ASSERT_TRUE(nettest::pumpUntil(headless(), [&] { return toasted("触发礼包结果 Code=404"); }));
}

TEST_F(PackageTriggerPanelsTest, ClearShowsForABoxedPackageAndTakesItOutOnSuccess) {
  connectGameServer();
  int code = 200;
  // The handler holds code by reference, so assigning the variable later changes the next answer
  // without registering a new handler.
  gameServer_->respond("package_clear", [&code](const Value& request) -> std::optional<Value> {
    return Value::map({{"code", code}, {"pid", request["pid"]}});
  });
  auto panel = openPanel<TestPackageTriggerAnyoneLayer>("触发礼包");
  ASSERT_NE(panel, nullptr);
  panel->getPicker()->updateNameWithId(33);
  ASSERT_EQ(panel->currentPackageId(), 33);
  EXPECT_FALSE(panel->getClearButton()->isVisible()) << "not in the box";
  packageStorageHelper().addStorageInfo(33, RZTime::GetCurrentTime() + 3600, std::nullopt, true);
  ASSERT_TRUE(packageStorageHelper().isExistStorageInfo(33));
  // The box was filled directly and not through the panel, so the panel is told to read it again
  // before the button is looked at.
  panel->reloadData();
  EXPECT_TRUE(panel->getClearButton()->isVisible());

  // A refused clear keeps the package.
  code = 500;
  ASSERT_NE(panel->getClearButton(), nullptr);
  tapNode(*panel->getClearButton());
  ASSERT_TRUE(received("package_clear"));
  EXPECT_EQ(lastReceived("package_clear"), Value::map({{"uid", kUidValue}, {"pid", 33}}));
  // Waiting for the toast proves that the refusal has been handled. Before that, finding the
  // package still in the box would prove nothing.
  ASSERT_TRUE(nettest::pumpUntil(headless(), [&] { return toasted("清除失败"); }));
  EXPECT_TRUE(packageStorageHelper().isExistStorageInfo(33));
  EXPECT_TRUE(panel->getClearButton()->isVisible());
  // With no success toast so far, the wait for one further down can be met by the second answer
  // alone.
  EXPECT_FALSE(toasted("清除成功"));

  code = 200;
  ASSERT_NE(panel->getClearButton(), nullptr);
  tapNode(*panel->getClearButton());
  // The refused request counts as the first one, so the repeated clear is the second.
  ASSERT_TRUE(received("package_clear", 2));
  ASSERT_TRUE(nettest::pumpUntil(headless(), [&] { return toasted("清除成功"); }));
  EXPECT_FALSE(packageStorageHelper().isExistStorageInfo(33));
  EXPECT_FALSE(panel->getClearButton()->isVisible());
}

// No game server is connected in this test. The box is empty too, which keeps the clear button
// hidden, so the click method is called directly and has to answer false.
TEST_F(PackageTriggerPanelsTest, WithoutTheSocketClearSendsNothingAndShowsNothing) {
  auto panel = openPanel<TestPackageTriggerAnyoneLayer>("触发礼包");
  ASSERT_NE(panel, nullptr);
  EXPECT_FALSE(panel->clearOnClicked());
  // A toast that came a little late would still be caught by the two checks that follow.
  frames(10);
  EXPECT_FALSE(toasted("清除失败"));
  EXPECT_FALSE(toasted("清除成功"));
}

TEST_F(PackageTriggerPanelsTest, TheTriggerAnswerIsToastedOnlyWhileThePanelIsShown) {
  auto panel = openPanel<TestPackageTriggerAnyoneLayer>("触发礼包");
  ASSERT_NE(panel, nullptr);
  settleDialogs();
  // The message is delivered inside the app, so this test needs no server and can send the same
  // answer again after the panel has closed.
  sendMsg("responsePackageTrigger", Value::map({{"code", 503}, {"pid", 23}}));
  EXPECT_EQ(toastCount("触发礼包结果 Code=503"), 1);
  ASSERT_NE(panel->getCloseButton(), nullptr);
  tapNode(*panel->getCloseButton());
  frames(30);
  sendMsg("responsePackageTrigger", Value::map({{"code", 503}, {"pid", 23}}));
  // The count still includes the toast from before the closing, so 1 means that the second message
  // added none.
  EXPECT_EQ(toastCount("触发礼包结果 Code=503"), 1);
}

TEST_F(PackageTriggerPanelsTest, TheOverviewBeforeAnyConditionsShowsZerosAndNothing) {
  auto panel = openPanel<TestPackageShowParamsLayer>("礼包总览");
  ASSERT_NE(panel, nullptr);
  for (const char* label : {"总付费金额(分): ", "付费次数: ", "最小付费金额(分): ", "最大付费金额(分): ",
                            "连续活跃天数: ", "最后一次付费金额(元): ", "总付费天数: "}) {
    EXPECT_EQ(panel->valueOf(label), "0") << label;
  }
  // A time that is missing reads as none, not as the date of timestamp 0.
  for (const char* label : {"最后一次付费时间戳: ", "上次退出登录时间戳: ", "首次充值时间: "}) {
    EXPECT_EQ(panel->valueOf(label), "无") << label;
  }
  // The flags are printed at their full width of 32 digits, even when no bit is set.
  EXPECT_EQ(panel->valueOf("最近活跃标志(最近32天): "), std::string(32, '0'));
  EXPECT_EQ(panel->valueOf("最近付费标志(最近32天): "), std::string(32, '0'));
  EXPECT_EQ(panel->valueOf("是否支付过: "), "false");
  EXPECT_EQ(panel->valueOf("允许的礼包id: "), "");
  EXPECT_EQ(panel->valueOf("循环礼包首次取档方式: "), "取最高档");
  EXPECT_EQ(panel->valueOf("今天: "), "无");
  EXPECT_EQ(panel->valueOf("前29个活跃天: "), "无");
  EXPECT_EQ(panel->valueOf("23全民放: "), "0, 0, 0, 0, 0, 0");
  EXPECT_EQ(panel->valueOf("05回归礼包: "), "0, 0, 0, 0, 0, 0");
  // The number of rows in the right column does not shrink with the data: an empty record still
  // gives all 31.
  EXPECT_EQ(TestPackageShowParamsLayer::rightRows().size(), 31u);
}

TEST_F(PackageTriggerPanelsTest, TheOverviewShowsTheConditionsRecordCountsAndDays) {
  const std::int64_t paid = 1700000000;  // 2023-11-15 06:13 in UTC+8
  // Three daily statements 86400 s apart, oldest first. The last has payTimes 3 and payCount 300,
  // and settleTimes is left out of all three.
  Value days = Value::list();
  for (int i = 0; i < 3; ++i) {
    days.push(
        Value::map({{"date", paid + i * 86400}, {"payTimes", i + 1}, {"payCount", 100 * (i + 1)}, {"gameTimes", 7}}));
  }
  packageConditionHelper().setPackageConditions(
      Value::map({{"totalPay", 1234},
                  {"countPayTimes", 3},
                  {"dateLastPay", paid},
                  {"lastPay", 6.5},
                  {"activeDayArr", static_cast<std::int64_t>(0x80000001u)},
                  {"payDayArr", 2},
                  {"dayStatementList", days},
                  {"packageBuyTimes", Value::list({Value::map({{"id", 23},
                                                               {"dayTimes", 1},
                                                               {"totalTimes", 2},
                                                               {"refuseDayTimes", 3},
                                                               {"refuseTotalTimes", 4},
                                                               {"dayTriggeTimes", 5},
                                                               {"totalTriggeTimes", 6}})})}}));
  packages().updateAllowTriggerList({23, 5, 33});
  packages().setLoopPackageGradeWay(2);
  auto panel = openPanel<TestPackageShowParamsLayer>("礼包总览");
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->valueOf("是否支付过: "), "true");
  EXPECT_EQ(panel->valueOf("总付费金额(分): "), "1234");
  EXPECT_EQ(panel->valueOf("最小付费金额(分): "), "0") << "a missing field shows 0";
  EXPECT_EQ(panel->valueOf("最后一次付费金额(元): "), "6.5");
  EXPECT_EQ(panel->valueOf("最后一次付费时间戳: "), "2023-11-15 06:13");
  // The highest bit is printed first. 0x80000001 has bits 31 and 0 set, so a 1 stands at both ends
  // with thirty zeros between. Written as unsigned and widened to 64 bits, it stays the positive
  // number 2147483649.
  EXPECT_EQ(panel->valueOf("最近活跃标志(最近32天): "), "1" + std::string(30, '0') + "1");
  // 2 is binary 10, so the second digit from the right is set.
  EXPECT_EQ(panel->valueOf("最近付费标志(最近32天): "), std::string(30, '0') + "10");
  // The ids keep the order in which they were given and are not sorted.
  EXPECT_EQ(panel->valueOf("允许的礼包id: "), "23, 5, 33");
  EXPECT_EQ(panel->valueOf("循环礼包首次取档方式: "), "向下取档(2)");
  EXPECT_EQ(panel->valueOf("23全民放: "), "1, 2, 3, 4, 5, 6");
  // The record has a packageBuyTimes entry for 23 and none for 24, and a package without an entry
  // shows six zeros.
  EXPECT_EQ(panel->valueOf("24超值礼包: "), "0, 0, 0, 0, 0, 0");
  // Today is the last statement, counting back from it; settleTimes is missing.
  EXPECT_EQ(panel->valueOf("今天: "), "2023-11-17 06:13, 3, 300, 7, 0");
  EXPECT_EQ(panel->valueOf("前1个活跃天: "), "2023-11-16 06:13, 2, 200, 7, 0");
  EXPECT_EQ(panel->valueOf("前2个活跃天: "), "2023-11-15 06:13, 1, 100, 7, 0");
  // Three statements give today and two earlier days, so the third day back is empty.
  EXPECT_EQ(panel->valueOf("前3个活跃天: "), "无");
  // The labels and values stand on screen as shown.
  EXPECT_TRUE(hasText(panel, "前2个活跃天: "));
  EXPECT_TRUE(hasText(panel, "2023-11-15 06:13, 1, 100, 7, 0"));
}

TEST_F(PackageTriggerPanelsTest, TheGradeWayReadsAsItsName) {
  struct Case {
    Value way;
    const char* text;
  };
  // 1 and 2 have names of their own. Any other value tried here, a missing one and the text "1"
  // included, reads as the highest grade, so a number kept as text does not count as that number.
  const Case cases[] = {{Value(1), "向上取档(1)"},
                        {Value(2), "向下取档(2)"},
                        {Value(3), "取最高档"},
                        {Value(), "取最高档"},
                        {Value("1"), "取最高档"}};
  for (const Case& c : cases) {
    packages().setLoopPackageGradeWay(c.way);
    std::string shown;
    // The rows are built afresh for each case and need no open panel. If the label were missing,
    // shown would stay empty and the comparison would fail.
    for (const auto& [label, value] : TestPackageShowParamsLayer::leftRows()) {
      if (label == "循环礼包首次取档方式: ") shown = value;
    }
    EXPECT_EQ(shown, c.text) << c.way.toString();
  }
}

TEST_F(PackageTriggerPanelsTest, ThePanelsDrawTheirParts) {
  auto check = openPanel<TestPackageCheckAnyoneConditionLayer>("礼包条件检查");
  ASSERT_NE(check, nullptr);
  // The dialog has to finish opening first, or the picture would catch it on the way and the boxes
  // would not match its pixels.
  settleDialogs();
  {
    auto shot = screenshot("package_check_panel");
    ASSERT_TRUE(shot->ok());
    // The report's white backdrop below the top row, and a black report line on it.
    const eng::Rect report = worldBox(*check->getReport());
    EXPECT_TRUE(near(shot->at(report.getMaxX() - 30.0f, report.getMinY() + 30.0f), {255, 255, 255, 255}));
    const auto lines = findAll<eng::Label>(check->getReport());
    ASSERT_FALSE(lines.empty());
    const eng::Rect line = worldBox(*lines.front());
    // Counts nearly black pixels inside the first line's box. The limit of 20 asks for drawn text
    // without depending on the exact shapes of the font.
    EXPECT_GT(shot->count(line, [](eng::Color4B c) { return c.r < 80 && c.g < 80 && c.b < 80; }), 20);
  }
  ASSERT_NE(check->getCloseButton(), nullptr);
  tapNode(*check->getCloseButton());
  frames(20);
  packageConditionHelper().setPackageConditions(Value::map({{"totalPay", 99}}));
  auto overview = openPanel<TestPackageShowParamsLayer>("礼包总览");
  ASSERT_NE(overview, nullptr);
  settleDialogs();
  auto shot = screenshot("package_overview_panel");
  ASSERT_TRUE(shot->ok());
  auto value = named<eng::Label>(overview, "value0_0");
  ASSERT_NE(value, nullptr);
  // Yellow means high red and green with low blue. A white pixel has a blue of 255 and is not
  // counted, so white text would fail here.
  EXPECT_GT(shot->count(worldBox(*value), [](eng::Color4B c) { return c.r > 200 && c.g > 180 && c.b < 170; }), 5)
      << "the values are yellow";
  // An empty box over a flat background has one colour. More than two mean that text with smoothed
  // edges is drawn there.
  EXPECT_GT(shot->colours(worldBox(*named<eng::Label>(overview, "label2_5"))), 2) << "the right column's labels";
}

}  // namespace
}  // namespace mj::debugtest
