// The gift package test panel, the activity figures and the package key editors against the real
// package engine, the settings store and a loopback game server: the trigger requests each
// button hands to the engine, the clears and the gold change sent on the socket, the dialogs the
// panel opens, and the texts and stored maps of the editors.

#include <gtest/gtest.h>

#include <memory>

#include "PackagePanelsTestSupport.h"
#include "app/configs/AlertIdConfig.h"
#include "app/configs/EventConfig.h"
#include "app/models/goods/GoodsManager.h"
#include "app/models/package/PackageServices.h"
#include "app/models/user/UserManager.h"
#include "app/utils/RZTime.h"
#include "app/utils/Stores.h"
#include "app/views/package/Package07AlertLayer.h"
#include "app/views/package/PackageReturnAlertLayer.h"
#include "app/views/test/TestGameStateLayerBase.h"
#include "app/views/test/package/TestNewPackageLayer.h"
#include "app/views/test/package/TestPackageEditLayers.h"
#include "app/views/test/package/TestPackageTriggerPanels.h"

namespace mj::debugtest {
namespace {

// Each test taps panel buttons by title and judges the result from outside: requests counted at
// the loopback server, toasts, the package box and the stack of open dialogs. Tests that expect
// traffic connect the server before opening the panel, and repeated requests are tracked by a
// running count. The fixture hooks the player's group into the shared package services, so these
// are reset after each test. The activity figures are checked both as text lines and as drawn
// labels. A second fixture types into the key editors and follows the values into the store and on
// to the package engine.
class NewPackagePanelTest : public PackagePanelTest {
 protected:
  std::shared_ptr<TestNewPackageLayer> openNew() {
    auto panel = openPanel<TestNewPackageLayer>("礼包测试");
    settleDialogs();
    return panel;
  }
  // The services are shared between tests, and joinGroup leaves a hook in them. Without this reset
  // a later test would start with a group already known, and its "grade unknown" case would no
  // longer hold. It runs before the base fixture is taken down.
  void TearDown() override {
    resetPackageServices();
    PackagePanelTest::TearDown();
  }
  // The player's group, so that the looped packages have grades.
  void joinGroup() {
    // The group is published first and the hook then reads it from the user manager on each call,
    // so a group published later is seen as well.
    gMgr().getUserManager().onPublishUserSystemInfo(Value::map({{"groupId", 6}}));
    packageServices().userGroupId = [] { return gMgr().getUserManager().getUserGroupId(); };
  }
  // The newest dialog is the last in the array. Tests compare it with the panel itself to prove
  // that nothing opened above it; an empty stack gives null.
  std::shared_ptr<AlertLayerBase> topAlert() const {
    const auto& alerts = controller_->getAlertRootLayer()->getAlertArr();
    return alerts.empty() ? nullptr : alerts.back();
  }
};

TEST_F(NewPackagePanelTest, TheButtonsStandInTheirRows) {
  auto panel = openNew();
  ASSERT_NE(panel, nullptr);
  const std::vector<std::string> titles = {
      "活跃详情",     "回归豪礼",     "金币特卖",     "转运大礼包",   "幸运礼包",         "特价金币",   "23全民放价",
      "24超值礼包",   "25幸运宝箱",   "26雀神礼包",   "27超值购",     "28王者盛宴",       "29欢喜福袋", "30招财进宝",
      "31幸运摇一摇", "清除特价金币", "清除回归礼包", "清除金币特卖", "测试触发转运礼包", "触发破产"};
  std::vector<std::string> shown;
  for (const auto& b : panel->getButtons()) shown.push_back(b->getName());
  // The whole list is compared in order, so a button that is added, renamed or moved in the
  // creation order has to be changed in the titles above too.
  EXPECT_EQ(shown, titles);
  // Rows from top to bottom, left to right within a row.
  const auto y = [&](const char* t) { return panel->buttonTitled(t)->getPositionY(); };
  const auto x = [&](const char* t) { return panel->buttonTitled(t)->getPositionX(); };
  EXPECT_GT(y("回归豪礼"), y("23全民放价"));
  EXPECT_GT(y("23全民放价"), y("28王者盛宴"));
  EXPECT_GT(y("28王者盛宴"), y("清除特价金币"));
  EXPECT_GT(y("清除特价金币"), y("触发破产"));
  // Buttons of one row share the same y, so the first and a later button of the row stand for it;
  // the checks above need only one button per row.
  EXPECT_FLOAT_EQ(y("回归豪礼"), y("特价金币"));
  EXPECT_LT(x("回归豪礼"), x("金币特卖"));
  EXPECT_LT(x("测试触发转运礼包"), x("触发破产"));
  // No two buttons overlap, and all stand on the screen.
  const auto& buttons = panel->getButtons();
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    const eng::Rect a = worldBox(*buttons[i]);
    EXPECT_GE(a.getMinX(), 0.0f) << buttons[i]->getName();
    EXPECT_LE(a.getMaxX(), 1138.0f) << buttons[i]->getName();
    EXPECT_GE(a.getMinY(), 0.0f) << buttons[i]->getName();
    // Starting at i + 1 compares each pair once and never a button with itself, which would always
    // intersect.
    for (std::size_t j = i + 1; j < buttons.size(); ++j) {
      EXPECT_FALSE(a.intersectsRect(worldBox(*buttons[j]))) << buttons[i]->getName() << " / " << buttons[j]->getName();
    }
  }
  // The two mask lines as in the activity figures.
  EXPECT_EQ(textOf(panel, "activeDays"), TestActivityLayer::activeDaysLine());
  // Both texts come from the figures layer's own functions, so the panel and the figures cannot
  // drift apart in wording or bit order.
  EXPECT_EQ(textOf(panel, "payDays"), TestActivityLayer::payDaysLine());
}

TEST_F(NewPackagePanelTest, TheSaleButtonsSendTheirTriggerRequestsAndToast) {
  connectGameServer();
  auto panel = openNew();
  ASSERT_NE(panel, nullptr);
  struct Case {
    const char* button;
    std::int64_t pid;
    Value gids;
    const char* toast;
  };
  const Case cases[] = {
      {"金币特卖", 36, Value::list({444, 445, 446}), "向服务器触发充值金币特卖，请在收纳中查看"},
      {"特价金币", 33, Value::list({434, 435, 436}), "向服务器触发充值特价金币，请在收纳中查看"},
  };
  // Counts the requests expected so far. Waiting for number ++n ties each tap to its own message,
  // and the final count shows that no tap sent more than one.
  std::size_t n = 0;
  for (const Case& c : cases) {
    ASSERT_NE(panel->buttonTitled(c.button), nullptr) << c.button;
    tapNode(*panel->buttonTitled(c.button));
    ASSERT_TRUE(received("package_trigger", ++n)) << c.button;
    const Value sent = lastReceived("package_trigger");
    EXPECT_EQ(sent["pid"], Value(c.pid)) << c.button;
    EXPECT_EQ(sent["uid"], Value(kUidValue));
    EXPECT_EQ(sent["price"], Value(6));
    EXPECT_EQ(sent["gids"], c.gids);
    EXPECT_TRUE(toasted(c.toast)) << c.button;
  }
  // These two buttons only show a toast. Both use the same text, hence the count of 2 afterwards.
  for (const char* button : {"转运大礼包", "幸运礼包"}) {
    ASSERT_NE(panel->buttonTitled(button), nullptr) << button;
    tapNode(*panel->buttonTitled(button));
  }
  EXPECT_EQ(toastCount("暂时不支持调试"), 2);
  // A message that must not come cannot be waited for, so some frames pass to give a wrongly sent
  // one time to arrive before the count is read.
  frames(10);
  EXPECT_EQ(gameServer_->count("package_trigger"), n);
}

TEST_F(NewPackagePanelTest, GradeTriggersSendTheGradeOnlyWhenKnownAndNotBoxed) {
  connectGameServer();
  auto panel = openNew();
  ASSERT_NE(panel, nullptr);
  // Before the engine has all package information it cannot tell the grade: nothing goes out.
  ASSERT_NE(panel->buttonTitled("24超值礼包"), nullptr) << "24超值礼包";
  tapNode(*panel->buttonTitled("24超值礼包"));
  // The tap alone would show only silence. The direct call shows that the request itself is
  // refused while the grade is unknown, although the server is connected.
  EXPECT_FALSE(TestNewPackageLayer::gradeTriggerRequest(24));
  frames(10);
  EXPECT_EQ(gameServer_->count("package_trigger"), 0u);

  // The grade needs both the player's group and the helper's mark that all information has
  // arrived. Packages 24 and 26 are marked because they stand for the two request forms, with and
  // without a price.
  joinGroup();
  for (std::int64_t pid : {24, 26}) packages().getPackageHelper(pid).didGetAllInfo();
  // The expected goods and grade are asked from the engine and not written as numbers, so the test
  // still holds when the package table changes.
  const auto row24 = packages().getPackageTriggerInfo(24);
  ASSERT_TRUE(row24);
  const GoodsDataPtr goods24 = gMgr().getGoodsManager().getGoodsWithId(row24->gid);
  ASSERT_NE(goods24, nullptr);
  ASSERT_NE(panel->buttonTitled("24超值礼包"), nullptr) << "24超值礼包";
  tapNode(*panel->buttonTitled("24超值礼包"));
  ASSERT_TRUE(received("package_trigger"));
  Value sent = lastReceived("package_trigger");
  EXPECT_EQ(sent["pid"], Value(24));
  EXPECT_EQ(sent["level"], Value(row24->gradeId));
  EXPECT_EQ(sent["gids"], Value::list({Value(row24->gid)}));
  // The type is checked before the value is read as a double, because a price may travel as a
  // whole number or as a fraction.
  ASSERT_TRUE(sent["price"].isNumber());
  EXPECT_DOUBLE_EQ(sent["price"].asDouble(), goods24->getRmb());

  // 26 and up send no price.
  const auto row26 = packages().getPackageTriggerInfo(26);
  ASSERT_TRUE(row26);
  ASSERT_NE(panel->buttonTitled("26雀神礼包"), nullptr) << "26雀神礼包";
  tapNode(*panel->buttonTitled("26雀神礼包"));
  ASSERT_TRUE(received("package_trigger", 2));
  sent = lastReceived("package_trigger");
  EXPECT_EQ(sent["pid"], Value(26));
  EXPECT_EQ(sent["level"], Value(row26->gradeId));
  EXPECT_FALSE(sent.has("price"));

  // A package already in the box is not triggered again.
  packageStorageHelper().addStorageInfo(24, RZTime::GetCurrentTime() + 3600, std::nullopt, true);
  ASSERT_NE(panel->buttonTitled("24超值礼包"), nullptr) << "24超值礼包";
  tapNode(*panel->buttonTitled("24超值礼包"));
  frames(10);
  // The count is still 2, one request for package 24 and one for 26. The box entry added above
  // ends 3600 after the current time, so it is still valid when the button is tapped.
  EXPECT_EQ(gameServer_->count("package_trigger"), 2u);
}

TEST_F(NewPackagePanelTest, ClearsTakeThePackageOutOfTheBoxOnlyWhenTheServerClearedIt) {
  connectGameServer();
  // Each package's first clear is refused and its second cleared. The answer is chosen on the
  // server's thread by the request's place, so no change of a shared value can race the answer.
  gameServer_->respond("package_clear",
                       [calls = std::make_shared<int>(0)](const Value& request) -> std::optional<Value> {
                         // Calls 1, 3 and 5 get 500 and calls 2, 4 and 6 get 200. The counter sits
                         // behind a shared pointer so that copies of the responder go on with the
                         // same count, and so that a lambda not marked mutable can still raise it.
                         const int code = ++*calls % 2 == 1 ? 500 : 200;
                         return Value::map({{"code", code}, {"pid", request["pid"]}});
                       });
  auto panel = openNew();
  ASSERT_NE(panel, nullptr);
  struct Case {
    const char* button;
    std::int64_t pid;
  };
  const Case cases[] = {{"清除特价金币", 33}, {"清除回归礼包", 5}, {"清除金币特卖", 36}};
  std::size_t n = 0;
  for (const Case& c : cases) {
    // The package has to be in the box first, or its absence after the second tap would prove
    // nothing.
    packageStorageHelper().addStorageInfo(c.pid, RZTime::GetCurrentTime() + 3600, std::nullopt, true);
    ASSERT_NE(panel->buttonTitled(c.button), nullptr) << c.button;
    tapNode(*panel->buttonTitled(c.button));
    ASSERT_TRUE(received("package_clear", ++n));
    EXPECT_EQ(lastReceived("package_clear"), Value::map({{"uid", kUidValue}, {"pid", c.pid}})) << c.button;
    // The server has the request, but the client may not have handled the refusal yet; these
    // frames let a wrong removal show itself.
    frames(10);
    EXPECT_TRUE(packageStorageHelper().isExistStorageInfo(c.pid)) << "a refused clear changes nothing";
    // At the refused clears n is 1, 3 and 5, so n / 2 gives 0, 1 and 2: the successful clears of
    // the packages before this one. The refusal itself must add no toast.
    EXPECT_EQ(toastCount("清除成功"), static_cast<long>(n / 2));
    ASSERT_NE(panel->buttonTitled(c.button), nullptr) << c.button;
    tapNode(*panel->buttonTitled(c.button));
    ASSERT_TRUE(received("package_clear", ++n));
    // Arrival at the server comes before the client handles the answer, so the box is polled here
    // and not read at once.
    ASSERT_TRUE(nettest::pumpUntil(headless(), [&] { return !packageStorageHelper().isExistStorageInfo(c.pid); }))
        << c.button;
  }
  EXPECT_EQ(toastCount("清除成功"), 3);
}

TEST_F(NewPackagePanelTest, TheLuckChangeTestTakesTheKnownGoldAway) {
  connectGameServer();
  auto panel = openNew();
  ASSERT_NE(panel, nullptr);
  // The gold is not known before the profile: nothing is sent.
  ASSERT_FALSE(gMgr().getUserManager().getGold());
  ASSERT_NE(panel->buttonTitled("测试触发转运礼包"), nullptr) << "测试触发转运礼包";
  tapNode(*panel->buttonTitled("测试触发转运礼包"));
  frames(10);
  EXPECT_EQ(gameServer_->count("package_test_zhuanyun"), 0u);
  // With the gold unknown the button cannot send, so the request is made directly. The negative
  // amount must reach the server with its sign unchanged.
  EXPECT_TRUE(panel->requestPackage07Test(-77));
  ASSERT_TRUE(received("package_test_zhuanyun"));
  EXPECT_EQ(lastReceived("package_test_zhuanyun"), Value::map({{"uid", kUidValue}, {"deltaGold", -77}}));
}

TEST_F(NewPackagePanelTest, TheLuckChangeDialogOpensOnlyForAnAnnouncementWithDataWhileShown) {
  registerPackage07Dialog();
  auto panel = openNew();
  ASSERT_NE(panel, nullptr);
  sendMsg(EVENT_ON_PACKAGE_ZHUAN_YUN_ACHIEVE, Value::map());
  frames(5);
  // The event carries an empty map here, and the panel must still be the topmost dialog.
  EXPECT_EQ(topAlert(), panel) << "an announcement without data is ignored";
  // The server's push: the engine announces the package with its dialog data.
  packages().onPublish07PackageAchieve(Value::map({{"gold", 1000}, {"gid", 528}, {"pid", 7}}));
  frames(5);
  auto dialog = std::dynamic_pointer_cast<Package07AlertLayer>(topAlert());
  ASSERT_NE(dialog, nullptr);
  dialog->close();
  // The frames let the dialog leave the stack, so that the panel's own close button can be tapped
  // next.
  frames(30);
  // Closed, the panel no longer listens.
  ASSERT_NE(panel->getCloseButton(), nullptr);
  tapNode(*panel->getCloseButton());
  frames(30);
  packages().onPublish07PackageAchieve(Value::map({{"gold", 1000}, {"gid", 528}, {"pid", 7}}));
  frames(5);
  // The same data opened the dialog before, so only the closing of the panel can make the
  // difference. The cast gives null both for an empty stack and for another kind of dialog.
  EXPECT_EQ(std::dynamic_pointer_cast<Package07AlertLayer>(topAlert()), nullptr);
}

TEST_F(NewPackagePanelTest, TheReturnButtonShowsTheSampleDialogAndTheActivityButtonTheFigures) {
  auto panel = openNew();
  ASSERT_NE(panel, nullptr);
  // The shipped catalogue has no goods 522: the tester is told so and no dialog opens.
  GoodsManager& goods = gMgr().getGoodsManager();
  ASSERT_EQ(goods.getGoodsWithId(TestNewPackageLayer::kReturnGoodsId), nullptr);
  ASSERT_NE(panel->buttonTitled("回归豪礼"), nullptr) << "回归豪礼";
  tapNode(*panel->buttonTitled("回归豪礼"));
  frames(5);
  EXPECT_TRUE(toasted("该商品不存在"));
  EXPECT_EQ(topAlert(), panel);
  // A catalogue that sells it: the sample dialog opens.
  auto dict = goods.getGoodsDataDict();
  // The entry of goods 527 is borrowed for the missing id 522. The dictionary is a local copy, so
  // the goods manager sees the addition only once it is set back.
  ASSERT_TRUE(dict.count(527));
  dict[TestNewPackageLayer::kReturnGoodsId] = dict.at(527);
  goods.setGoodsDataDict(dict);
  ASSERT_NE(panel->buttonTitled("回归豪礼"), nullptr) << "回归豪礼";
  tapNode(*panel->buttonTitled("回归豪礼"));
  frames(5);
  auto dialog = std::dynamic_pointer_cast<PackageReturnAlertLayer>(topAlert());
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(toasted("在收纳中查看"));
  // The record is checked apart from the dialog: five awards, the first already taken and the last
  // still open.
  const Value sample = TestNewPackageLayer::sampleReturnRecord();
  EXPECT_EQ(sample["gid"], Value(522));
  EXPECT_EQ(sample["awardList"].size(), 5u);
  EXPECT_EQ(sample["awardList"][0]["didAward"], Value(1));
  EXPECT_EQ(sample["awardList"][4]["didAward"], Value(0));
  EXPECT_EQ(sample["awardList"][2]["items"][0], Value::map({{"id", 101}, {"count", 10000}}));
  EXPECT_EQ(sample["chargeInfo"][0]["gid"], Value(527));
  dialog->close();
  frames(30);

  ASSERT_NE(panel->buttonTitled("活跃详情"), nullptr) << "活跃详情";
  tapNode(*panel->buttonTitled("活跃详情"));
  frames(5);
  auto figures = std::dynamic_pointer_cast<TestActivityLayer>(topAlert());
  ASSERT_NE(figures, nullptr);
  EXPECT_EQ(figures->getTitle(), "活跃详情");
}

TEST_F(NewPackagePanelTest, TheBrokeButtonAsksForTheBrokePackageWithItsGoods) {
  auto panel = openNew();
  ASSERT_NE(panel, nullptr);
  const std::int64_t gid = packages().getBrokePackageAlertConfig().gid;
  // Whether the configured goods is in the catalogue decides which of two toasts is right. The
  // test follows the catalogue and also demands that the other toast stays away.
  const bool known = gMgr().getGoodsManager().getGoodsWithId(gid) != nullptr;
  ASSERT_NE(panel->buttonTitled("触发破产"), nullptr) << "触发破产";
  tapNode(*panel->buttonTitled("触发破产"));
  EXPECT_TRUE(toasted(known ? "在收纳中查看" : "该商品不存在")) << gid;
  EXPECT_FALSE(toasted(known ? "该商品不存在" : "在收纳中查看"));
}

// ---- the activity figures

TEST_F(NewPackagePanelTest, WithoutConditionsTheFiguresAreZeros) {
  const std::vector<std::string> lines = TestActivityLayer::lineTexts();
  ASSERT_EQ(lines.size(), 7u);
  std::string bits32, zeros30;
  // The first entry has no comma before it, so 32 entries are joined by 31 commas with none at the
  // end.
  for (int i = 0; i < 32; ++i) bits32 += i ? ",0" : "0";
  for (int i = 0; i < 30; ++i) zeros30 += i ? ",0" : "0";
  EXPECT_EQ(lines[0], "最近活跃标志(最近32天): " + bits32);
  EXPECT_EQ(lines[1], "最近付费标志(最近32天): " + bits32);
  EXPECT_EQ(lines[2], "当天起始时间戳(最近30天): " + zeros30);
  EXPECT_EQ(lines[6], "当天结算次数(最近30天): " + zeros30);
}

TEST_F(NewPackagePanelTest, TheFiguresShowTheFirstThirtyStatementsPaddedWithZeros) {
  struct Case {
    int statements;
    int shown;
  };
  // One case has fewer statements than the 30 places, so 27 zeros fill the rest; the other has
  // more, so the last 10 of 40 must not appear.
  for (const Case c : {Case{3, 3}, Case{40, 30}}) {
    Value days = Value::list();
    for (int i = 0; i < c.statements; ++i) {
      Value day = Value::map({{"date", 1700000000 + i * 86400}, {"payTimes", i + 1}});
      // The second statement lacks this field on purpose, so its place must read 0 while its
      // neighbours read 9.
      if (i != 1) day.set("settleTimes", 9);
      days.push(day);
    }
    packageConditionHelper().setPackageConditions(Value::map(
        {{"activeDayArr", static_cast<std::int64_t>(0xC0000000u)}, {"payDayArr", 1}, {"dayStatementList", days}}));
    auto panel = openPanel<TestActivityLayer>("活动测试");
    ASSERT_NE(panel, nullptr);
    const std::vector<std::string> lines = TestActivityLayer::lineTexts();
    EXPECT_EQ(textOf(panel, "activityLine3"), lines[3]);
    // The mask 0xC0000000 has only its two highest of 32 bits set and is printed highest bit
    // first: two ones, then 1 + 29 = 30 zeros. The cast to 64 bits keeps the value positive.
    EXPECT_EQ(
        lines[0], "最近活跃标志(最近32天): 1,1" + std::string(",0") + [] {
          std::string s;
          for (int i = 0; i < 29; ++i) s += ",0";
          return s;
        }());
    // The pay mask is 1, only the lowest bit, so its single one must stand at the very end of the
    // line.
    EXPECT_EQ(lines[1].substr(lines[1].size() - 4), ",0,1");
    std::string pays = "当天付费次数(最近30天): ";
    std::string settles = "当天结算次数(最近30天): ";
    for (int i = 0; i < 30; ++i) {
      if (i) {
        pays += ",";
        settles += ",";
      }
      // With 3 statements this gives 1,2,3 and then zeros; with 40 it gives 1 to 30. As each count
      // equals its place, a shifted or reversed order would show.
      pays += i < c.shown ? std::to_string(i + 1) : "0";
      settles += i < c.shown && i != 1 ? "9" : "0";
    }
    EXPECT_EQ(lines[3], pays) << c.statements;
    EXPECT_EQ(lines[6], settles) << c.statements;
    // 1700000000 is 22:13 on 14 November 2023 in UTC, which is already the 15th at UTC+8. The
    // dates therefore also check the time zone, and each step of 86400 moves one day on.
    EXPECT_EQ(lines[2].substr(0, std::string("当天起始时间戳(最近30天): 11-15,11-16,11-17").size()),
              "当天起始时间戳(最近30天): 11-15,11-16,11-17");
    ASSERT_NE(panel->getCloseButton(), nullptr);
    tapNode(*panel->getCloseButton());
    frames(20);
  }
}

// ---- the key editors

class PackageEditorTest : public PackagePanelTest {
 protected:
  // The edit box has the same name in each row, so the row is found first by its key and the box
  // is then looked up inside it.
  std::shared_ptr<eng::EditBox> editOf(const std::shared_ptr<TestGameStateLayerBase>& editor, std::string_view key) {
    return named<eng::EditBox>(named(editor->getGrid(), "key_" + std::string(key)), "keyEdit");
  }
};

TEST_F(PackageEditorTest, DayStatementsAreStoredAsFiveNumbersAndShownWithTheirDate) {
  auto panel = openPanel<TestPackageEditAnyoneActiveLayer>("礼包任意激活");
  ASSERT_NE(panel, nullptr);
  // Keys count back from 0, which is today, to 29, so the index of a row and its key are the same
  // number.
  ASSERT_EQ(panel->getConfigKeys().size(), 30u);
  EXPECT_EQ(panel->getConfigKeys()[0]["title"], Value("今天"));
  EXPECT_EQ(panel->getConfigKeys()[29]["title"], Value("前29个活跃天"));
  EXPECT_EQ(panel->getConfigKeys()[29]["key"], Value("29"));
  EXPECT_EQ(textOf(panel, "editNote"), TestPackageEditAnyoneActiveLayer::kNote);
  struct Case {
    const char* typed;
    Value stored;
    const char* shown;
  };
  const std::int64_t aug1 = RZTime::GetTimestamp(Value("2018-08-01 10:00"));
  // Text that cannot be read as a time gives 0, so a positive value proves that the expected time
  // below is a real one.
  ASSERT_GT(aug1, 0);
  // In the third case "tomorrow" and "x" become 0 and the sixth field, 99, is dropped. Time 0 is
  // then shown as 08:00 on 1 January 1970, which is the epoch at UTC+8. Fields left out at the end
  // are filled with 0.
  const Case cases[] = {
      {"2018-08-01 10:00,1,2,3,4", Value::list({aug1, 1, 2, 3, 4}), "2018-08-01 10:00,1,2,3,4"},
      {"2018-08-01 10:00,5", Value::list({aug1, 5, 0, 0, 0}), "2018-08-01 10:00,5,0,0,0"},
      {"tomorrow,1,x,3,4,99", Value::list({0, 1, 0, 3, 4}), "1970-01-01 08:00,1,0,3,4"},
      {"2018-08-01,1,2,3,4", Value::list({RZTime::GetTimestamp(Value("2018-08-01")), 1, 2, 3, 4}),
       "2018-08-01 00:00,1,2,3,4"},
  };
  for (const Case& c : cases) {
    retype(*editOf(panel, "3"), c.typed);
    EXPECT_EQ(getValue(TestPackageEditAnyoneActiveLayer::kStore)["3"], c.stored) << c.typed;
    EXPECT_EQ(panel->getConfigValue("3", Value("")), Value(c.shown)) << c.typed;
  }
  // A list of another length shows as an empty row.
  setValue(TestPackageEditAnyoneActiveLayer::kStore,
           Value::map({{"0", Value::list({1, 2, 3, 4})}, {"1", Value::list({1, 2, 3, 4, 5, 6})}}));
  EXPECT_EQ(panel->getConfigValue("0", Value("")), Value(""));
  EXPECT_EQ(panel->getConfigValue("1", Value("")), Value(""));
  // Setting the store replaced the whole map, so this row has no entry at all and the caller's
  // default comes back.
  EXPECT_EQ(panel->getConfigValue("2", Value("")), Value(""));
}

TEST_F(PackageEditorTest, PackageCountsAreSixNumbersPerPackageOfTheTable) {
  auto panel = openPanel<TestPackageEditAnyoneParamsLayer>("礼包任意参数");
  ASSERT_NE(panel, nullptr);
  const auto& rows = packages().getTriggerPackageConfig().rows();
  ASSERT_EQ(panel->getConfigKeys().size(), rows.size());
  EXPECT_EQ(panel->getConfigKeys()[2]["key"], Value("5"));
  EXPECT_EQ(panel->getConfigKeys()[2]["title"], Value("礼包（05）回归礼包"));
  EXPECT_EQ(editOf(panel, "23")->getText(), "0,0,0,0,0,0") << "an unset row shows six zeros";
  struct Case {
    const char* typed;
    Value stored;
    const char* shown;
  };
  // Short input is filled with zeros and a seventh number is cut. In "a,,3" the unreadable and the
  // empty field each count as 0 but keep their places, so 3 stays third.
  const Case cases[] = {{"5,6", Value::list({5, 6, 0, 0, 0, 0}), "5,6,0,0,0,0"},
                        {"1,2,3,4,5,6,7", Value::list({1, 2, 3, 4, 5, 6}), "1,2,3,4,5,6"},
                        {"a,,3", Value::list({0, 0, 3, 0, 0, 0}), "0,0,3,0,0,0"}};
  for (const Case& c : cases) {
    retype(*editOf(panel, "23"), c.typed);
    EXPECT_EQ(getValue(TestPackageEditAnyoneParamsLayer::kStore)["23"], c.stored) << c.typed;
    EXPECT_EQ(panel->getConfigValue("23", Value("")), Value(c.shown)) << c.typed;
  }
  // Opened again, the row reads what was stored; the other rows are untouched.
  retype(*editOf(panel, "23"), "5,6");
  ASSERT_NE(panel->getCloseButton(), nullptr);
  tapNode(*panel->getCloseButton());
  frames(20);
  auto again = openPanel<TestPackageEditAnyoneParamsLayer>("礼包任意参数");
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(editOf(again, "23")->getText(), "5,6,0,0,0,0");
  // Only the edited row is in the store: the zeros shown for unset rows are display only and are
  // not written.
  EXPECT_EQ(getValue(TestPackageEditAnyoneParamsLayer::kStore).size(), 1u);
}

// What a tester types is what the package engine reads next, over the server's last data.
TEST_F(PackageEditorTest, EditedTestValuesReachThePackageEngineAtOnce) {
  // The server's values differ from all that is typed below: package 23 has 1 trigger today, while
  // the edits give 7 and then 0.
  packageConditionHelper().setPackageConditions(
      Value::map({{"dayStatementList", Value::list({Value::map({{"date", 1000}, {"payTimes", 0}})})},
                  {"packageBuyTimes", Value::list({Value::map({{"id", 23}, {"dayTriggeTimes", 1}})})}}));
  auto counts = openPanel<TestPackageEditAnyoneParamsLayer>("礼包任意参数");
  ASSERT_NE(counts, nullptr);
  struct Case {
    const char* typed;
    std::int64_t dayTrigger, totalBuys;
  };
  // The second number is the total of purchases and the fifth the day's triggers, so "0,4,0,0,7,9"
  // gives 4 and 7. "1,2" is filled with zeros, and its fifth number, 0, still replaces the
  // server's 1.
  for (const Case& c : {Case{"0,4,0,0,7,9", 7, 4}, Case{"1,2", 0, 2}}) {
    retype(*editOf(counts, "23"), c.typed);
    EXPECT_EQ(packageConditionHelper().getPackageTriggeTimes(23), c.dayTrigger) << c.typed;
    EXPECT_EQ(packages().getPackageBuyItem(23)["totalTimes"], Value(c.totalBuys)) << c.typed;
  }
  ASSERT_NE(counts->getCloseButton(), nullptr);
  tapNode(*counts->getCloseButton());
  frames(20);
  auto days = openPanel<TestPackageEditAnyoneActiveLayer>("礼包任意激活");
  ASSERT_NE(days, nullptr);
  retype(*editOf(days, "0"), "2018-08-01 10:00,3,600,5,4");
  const Value* list = packageConditionHelper().getDayStatementList();
  ASSERT_NE(list, nullptr);
  // The statement typed for today takes the place of the server's single one and is not added
  // beside it.
  ASSERT_EQ(list->size(), 1u);
  EXPECT_EQ((*list)[0]["date"], Value(RZTime::GetTimestamp(Value("2018-08-01 10:00"))));
  EXPECT_EQ((*list)[0]["payCount"], Value(600));
  // Emptied again, the server's own statement is back.
  setValue(TestPackageEditAnyoneActiveLayer::kStore, Value::map());
  days->setConfigValue("5", Value("bad"));
  list = packageConditionHelper().getDayStatementList();
  ASSERT_NE(list, nullptr);
  // Only the last entry is compared, so the check does not depend on what the unreadable row 5 may
  // put before it.
  EXPECT_EQ((*list)[list->size() - 1]["date"], Value(1000));
}

TEST_F(PackageEditorTest, TheLocalParameterEditorHasNoRowsButKeepsItsMap) {
  auto panel = openPanel<TestPackageEditLocalParamsLayer>("礼包本地参数");
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(panel->getConfigKeys().empty());
  EXPECT_TRUE(findAll<eng::EditBox>(panel).empty());
  EXPECT_EQ(panel->getTitle(), "礼包本地参数");
  EXPECT_EQ(textOf(panel, "editNote"), TestPackageEditLocalParamsLayer::kEmptyNote);
  panel->setConfigValue("k", Value(3));
  EXPECT_EQ(getValue(TestPackageEditLocalParamsLayer::kStore), Value::map({{"k", 3}}));
  EXPECT_EQ(panel->getConfigValue("k", Value(0)), Value(3));
  EXPECT_EQ(panel->getConfigValue("other", Value(7)), Value(7));
  // Setting an empty value removes the key, so the map ends up empty and does not hold "k" with a
  // null.
  panel->setConfigValue("k", Value());
  EXPECT_EQ(getValue(TestPackageEditLocalParamsLayer::kStore), Value::map());
}

}  // namespace
}  // namespace mj::debugtest

namespace mj::debugtest {
namespace {

TEST_F(NewPackagePanelTest, ThePanelAndTheFiguresDrawTheirParts) {
  auto panel = openNew();
  ASSERT_NE(panel, nullptr);
  {
    auto shot = screenshot("package_test_panel");
    ASSERT_TRUE(shot->ok());
    // Every button of the yellow style shows yellow across its middle.
    for (const char* title : {"回归豪礼", "31幸运摇一摇", "触发破产", "活跃详情"}) {
      const eng::Rect box = worldBox(*panel->buttonTitled(title));
      // A band 12 high across the middle, 4 in from each side, keeps the button's edges out of the
      // count.
      const eng::Rect middle{box.getMinX() + 4.0f, box.getMidY() - 6.0f, box.size.width - 8.0f, 12.0f};
      // A quarter of the band is enough, since the title covers part of the yellow. For a button
      // 100 wide the band is 92 by 12, or 1104, so more than 276 yellow pixels are needed.
      EXPECT_GT(shot->count(middle, [](eng::Color4B c) { return c.r > 180 && c.g > 120 && c.b < 110; }),
                static_cast<int>(middle.size.width * middle.size.height / 4))
          << title;
    }
    // The mask lines in white at the top left.
    const eng::Rect line = worldBox(*named<eng::Label>(panel, "activeDays"));
    EXPECT_GT(shot->count(line, [](eng::Color4B c) { return c.r > 200 && c.g > 200 && c.b > 200; }), 40);
  }
  ASSERT_NE(panel->buttonTitled("活跃详情"), nullptr) << "活跃详情";
  tapNode(*panel->buttonTitled("活跃详情"));
  frames(20);
  auto figures = std::dynamic_pointer_cast<TestActivityLayer>(topAlert());
  ASSERT_NE(figures, nullptr);
  auto shot = screenshot("package_activity_panel");
  ASSERT_TRUE(shot->ok());
  // The seven labels match the seven texts of lineTexts. Each must lie above the lower screen edge
  // and contain enough near-white pixels to prove that its text was really drawn.
  for (int i = 0; i < 7; ++i) {
    auto label = named<eng::Label>(figures, "activityLine" + std::to_string(i));
    ASSERT_NE(label, nullptr) << i;
    const eng::Rect box = worldBox(*label);
    EXPECT_GT(box.getMinY(), 0.0f) << "line " << i << " stands on the screen";
    EXPECT_GT(shot->count(box, [](eng::Color4B c) { return c.r > 200 && c.g > 200 && c.b > 200; }), 40) << i;
  }
}

}  // namespace
}  // namespace mj::debugtest
