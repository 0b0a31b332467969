// The recharge carnival tab of the activity centre on the scene framework: each day's card by
// its state and window, a day missed while the screen was away, the back-fill rights, the package
// progress, the award answers from a loopback game server and the status pushes, the days' own
// clocks, the back-fill purchase and its cancellation, the activity's end, and the screen.

#include <gtest/gtest.h>

#include "ActivityPanelClockTest.h"
#include "app/configs/AlertIdConfig.h"
#include "app/configs/IdConfig.h"
#include "app/configs/OrderStatusConfig.h"
#include "app/models/activity/ActivityManager.h"
#include "app/models/goods/GoodsManager.h"
#include "app/scenes/root/AlertRootLayer.h"
#include "app/uikit/Badges.h"
#include "app/uikit/RZButton.h"
#include "app/uikit/UiRichLabel.h"
#include "app/utils/MsgBus.h"
#include "app/utils/RZTime.h"
#include "app/views/activity/ActivityAlertLayer.h"
#include "app/views/activity/ActivityRechargeCarnivalLayer.h"
#include "app/views/activity/ActivityViews.h"
#include "app/views/pay/PayDialogsStartup.h"
#include "app/views/sign/SignCellInfoLayer.h"
#include "app/views/sign/SignViews.h"
#include "app/views/vip/GoalProgressBar.h"
#include "engine/nodes/BitmapLabel.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"

namespace mj::dialogtest {
namespace {

// The UTC+8 midnight that begins day 1 of the carnival (2024-10-04 in UTC+8).
constexpr std::int64_t kStart = kTestMidnight;
constexpr std::int64_t kDay = 86400;
constexpr std::int64_t kVer = 5;
constexpr std::int64_t kPackageId = 8;

// Seven days and the final package; `status` holds the seven days' states and the package's.
Value carnival(const std::vector<int>& status, std::int64_t backupCount, std::int64_t endTime = kStart + 7 * kDay) {
  Value awards = Value::list({Value::map({{"id", kPackageId},
                                          {"title", "全勤大礼包"},
                                          {"items", Value::list({Value::map({{"id", 201}, {"count", 50}})})}})});
  for (int i = 1; i <= 7; ++i) {
    awards.push(Value::map({{"id", i},
                            {"title", "第" + std::to_string(i) + "天 充值任意金额"},
                            {"backupTitle", "第" + std::to_string(i) + "天 补领"},
                            {"items", Value::list({Value::map({{"id", 101}, {"count", i * 1000}}),
                                                   Value::map({{"id", 201}, {"count", i}})})}}));
  }
  Value states = Value::list();
  for (int s : status) states.push(s);
  return Value::map({{"ver", kVer},
                     {"startTime", kStart},
                     {"endTime", endTime},
                     {"status", states},
                     {"backupCount", backupCount},
                     {"actionInfo", "{\"id\": 11, \"params\": {\"tabId\": 2}}"},
                     {"awardInfo", awards}});
}

class RechargeCarnivalLayerTest : public ActivityPanelClockTest {
 protected:
  void SetUp() override {
    ActivityPanelClockTest::SetUp();
    now_ = kStart + 2 * kDay + 20 * 3600;  // 20:00 on day 3
    registerPayDialogs();
    connectGameServer();
    gameServer_->respond("activity_tcp_get_recharge_carnival_info", [this](const Value&) -> std::optional<Value> {
      Value answer = record_;
      answer.set("code", 200);
      return answer;
    });
    gameServer_->respond("activity_tcp_get_recharge_carnival_award",
                         [this](const Value&) -> std::optional<Value> { return awardAnswer_; });
  }
  // The server's carnival reaches the manager; then the centre opens on its tab.
  std::shared_ptr<ActivityRechargeCarnivalLayer> openCarnival(ControllerBase& c, Value record) {
    record_ = std::move(record);
    ActivityManager& a = gMgr().getActivityManager();
    a.requestRechargeCarnivalInfo();
    const std::int64_t ver = record_["ver"].asInt();
    if (!nettest::pumpUntil(headless(), [&] { return a.getRechargeCarnivalInfo()["ver"].asInt(-1) == ver; })) {
      return nullptr;
    }
    return openTab<ActivityRechargeCarnivalLayer>(c, kRechargeCarnival);
  }
  static const Value& record() { return gMgr().getActivityManager().getRechargeCarnivalInfo(); }
  static std::string progressText(const ActivityRechargeCarnivalLayer& tab) {
    return tab.getProgressBar()->getNumber()->getLabel()->getString();
  }
  // The control a card shows at its right ("go", "backup", "get", "received", "opening").
  static std::string shown(const RechargeCarnivalCell& cell) {
    std::string out;
    auto add = [&out](bool on, const char* name) {
      if (!on) return;
      if (!out.empty()) out += "+";
      out += name;
    };
    add(cell.getGoButton()->isVisible(), "go");
    add(cell.getBackupButton()->isVisible(), "backup");
    add(cell.getGetAwardButton()->isVisible(), "get");
    add(cell.getReceivedMark()->isVisible(), "received");
    add(cell.getOpeningCountdown()->isVisible(), "opening");
    return out;
  }

  Value record_;
  Value awardAnswer_ = Value::map({{"code", 500}});
};

TEST_F(RechargeCarnivalLayerTest, EachDayShowsOneControlByItsStateAndWindowAndAMissedDayIsRecorded) {
  auto c = enter("HomeScene");
  // Day 1 received, day 2 never recharged (its window has passed), day 3 open, day 4 said
  // receivable but not yet open, day 5 received by back-fill (still to come: only its countdown).
  auto tab = openCarnival(*c, carnival({2, 0, 0, 1, 3, 0, 0, 0}, 0));
  ASSERT_NE(tab, nullptr);
  ASSERT_EQ(tab->dayCount(), 7u);
  EXPECT_EQ(tab->getDateLabel()->getString(), "活动时间：10月04日-10月11日");
  EXPECT_EQ(tab->getBackupLabel()->getString(), "可补领奖励：0");
  struct Case {
    int day;
    int state;
    const char* control;
    const char* title;
  };
  const Case cases[] = {{1, 2, "received", "第1天 充值任意金额"}, {2, -1, "backup", "第2天 补领"},
                        {3, 0, "go", "第3天 充值任意金额"},       {4, 1, "opening", "第4天 充值任意金额"},
                        {5, 3, "opening", "第5天 充值任意金额"},  {7, 0, "opening", "第7天 充值任意金额"}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.day);
    auto cell = tab->cellAt(k.day);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->getState(), k.state);
    EXPECT_EQ(shown(*cell), k.control);
    EXPECT_EQ(cell->getTitle()->getString(), k.title);
    EXPECT_EQ(cell->getTimeoutCountdown()->isVisible(), k.state == 0 && k.day == 3);
    EXPECT_EQ(cell->getItemButtons().size(), 2u);
  }
  // The missed day is missed in the manager's record too.
  EXPECT_EQ(record()["status"][1].asInt(), -1);
  // Four hours to midnight (the remaining-time text borrows a unit at a whole hour).
  EXPECT_EQ(tab->cellAt(3)->getTimeoutCountdown()->getString(), "3时60分后超时");
  EXPECT_EQ(tab->cellAt(4)->getOpeningCountdown()->getString(),
            std::string("3时60分") + RechargeCarnivalCell::kOpensSuffix);
  EXPECT_EQ(tab->cellAt(7)->getOpeningCountdown()->getString(),
            std::string("3天4时") + RechargeCarnivalCell::kOpensSuffix);
  // Days done: 1 (received), 4 (receivable), 5 (by back-fill); no rights.
  EXPECT_EQ(progressText(*tab), "3/7");
  EXPECT_FALSE(tab->getPackageButton()->getEnabled());
}

TEST_F(RechargeCarnivalLayerTest, ThePackageProgressCountsDaysDoneAndRights) {
  struct Case {
    std::vector<int> status;
    std::int64_t rights;
    float fill;
    const char* label;
    const char* package;  // "disabled", "enabled" or "received"
  };
  const std::vector<Case> cases = {
      {{1, 0, 0, 0, 0, 0, 0, 0}, 0, 42.0f, "1/7", "disabled"},
      {{0, 0, 0, 0, 0, 0, 0, 0}, 0, 0.0f, "0/7", "disabled"},
      {{2, 2, 2, 0, 0, 0, 0, 0}, 1, 150.0f * 4 / 7, "4/7", "disabled"},
      {{2, 2, 1, 3, 0, 0, 0, 0}, 4, 150.0f, "7/7", "enabled"},
      {{2, 2, 2, 2, 2, 2, 2, 2}, 0, 150.0f, "7/7", "received"},
      {{2, 2, 2, 2, 2, 2, 0, 2}, 0, 150.0f * 6 / 7, "6/7", "disabled"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.label);
    now_ = kStart + 6 * kDay + 3600;  // day 7: every day open
    gMgr().clearManager(ManagerPath::kActivityManager);
    auto c = enter("HomeScene");
    auto tab = openCarnival(*c, carnival(k.status, k.rights));
    ASSERT_NE(tab, nullptr);
    EXPECT_NEAR(tab->getProgressBar()->getFillWidth(), k.fill, 0.01f);
    EXPECT_EQ(progressText(*tab), k.label);
    const std::string package = k.package;
    EXPECT_EQ(tab->getPackageButton()->isVisible(), package != "received");
    EXPECT_EQ(tab->getPackageButton()->getEnabled(), package == "enabled");
    EXPECT_EQ(tab->getPackageReceivedMark()->isVisible(), package == "received");
  }
}

TEST_F(RechargeCarnivalLayerTest, RightsTurnEveryMissedDayIntoReceiveAndItSendsTheDay) {
  now_ = kStart + 5 * kDay + 3600;  // day 6
  auto c = enter("HomeScene");
  auto tab = openCarnival(*c, carnival({2, -1, 0, 0, 3, 0, 0, 0}, 2));
  ASSERT_NE(tab, nullptr);
  EXPECT_EQ(tab->getBackupLabel()->getString(), "可补领奖励：2");
  for (int day : {2, 3, 4}) {
    SCOPED_TRACE(day);
    EXPECT_EQ(shown(*tab->cellAt(day)), "get");
    EXPECT_TRUE(tab->cellAt(day)->getGetAwardButton()->getEnabled());
    EXPECT_EQ(tab->cellAt(day)->getTitle()->getString(), "第" + std::to_string(day) + "天 补领");
  }
  EXPECT_EQ(shown(*tab->cellAt(5)), "received");
  EXPECT_EQ(tab->cellAt(5)->getTitle()->getString(), "第5天 补领");
  EXPECT_EQ(shown(*tab->cellAt(6)), "go");
  // A missed day received with a right: the request names the day, disabled until the answer.
  awardAnswer_ = Value::map({{"code", 200},
                             {"items", Value::list({Value::map({{"id", 101}, {"count", 2000}})})},
                             {"status", Value::list({2, 3, -1, -1, 3, 0, 0, 0})},
                             {"backupCount", 1}});
  auto get = tab->cellAt(2)->getGetAwardButton();
  tapNode(*get);
  EXPECT_FALSE(get->getEnabled());
  ASSERT_TRUE(received("activity_tcp_get_recharge_carnival_award"));
  const Value body = lastReceived("activity_tcp_get_recharge_carnival_award");
  EXPECT_EQ(body["awardId"].asInt(), 2);
  EXPECT_EQ(body["ver"].asInt(), kVer);
  ASSERT_TRUE(nettest::pumpUntil(headless(), [&] { return tab->cellAt(2)->getState() == 3; }));
  EXPECT_EQ(shown(*tab->cellAt(2)), "received");
  EXPECT_EQ(tab->getBackupLabel()->getString(), "可补领奖励：1");
  EXPECT_EQ(shown(*tab->cellAt(3)), "get");
  // Days done 1, 2, 5 and one right.
  EXPECT_EQ(progressText(*tab), "4/7");
}

TEST_F(RechargeCarnivalLayerTest, AFailedAwardAnswerEnablesTheDayAgainAndTheStatusPushMovesIt) {
  auto c = enter("HomeScene");
  now_ = kStart + 2 * kDay + 3600;
  auto tab = openCarnival(*c, carnival({1, 2, 1, 0, 0, 0, 0, 0}, 0));
  ASSERT_NE(tab, nullptr);
  auto get = tab->cellAt(3)->getGetAwardButton();
  ASSERT_TRUE(get->isVisible());
  // While the server keeps the answer the button waits disabled; a refusal enables it again.
  std::optional<std::int64_t> held;
  gameServer_->respond("activity_tcp_get_recharge_carnival_award", [&held](const Value&) -> std::optional<Value> {
    held = 1;
    return std::nullopt;
  });
  tapNode(*get);
  ASSERT_TRUE(received("activity_tcp_get_recharge_carnival_award"));
  frames(30);
  EXPECT_FALSE(get->getEnabled());
  ASSERT_TRUE(held);
  gameServer_->respond("activity_tcp_get_recharge_carnival_award", [](const Value&) -> std::optional<Value> {
    return Value::map({{"code", 500}});
  });
  tab->cellAt(1)->getGetAwardButton()->setEnabled(true);
  tapNode(*tab->cellAt(1)->getGetAwardButton());
  ASSERT_TRUE(received("activity_tcp_get_recharge_carnival_award", 2));
  ASSERT_TRUE(nettest::pumpUntil(headless(), [&] { return tab->cellAt(1)->getGetAwardButton()->getEnabled(); }));
  EXPECT_EQ(tab->cellAt(1)->getState(), 1);
  EXPECT_FALSE(get->getEnabled());  // the refusal named day 1 only
  // The server says day 3 is received and the player gained a right.
  gMgr().getActivityManager().onPublishRechargeCarnivalStatus(
      Value::map({{"awardId", 3}, {"status", 2}, {"backupCount", 1}}));
  EXPECT_EQ(shown(*tab->cellAt(3)), "received");
  EXPECT_EQ(tab->getBackupLabel()->getString(), "可补领奖励：1");
  EXPECT_EQ(progressText(*tab), "4/7");
  // A push for the package touches no day but refreshes the count and the progress.
  gMgr().getActivityManager().onPublishRechargeCarnivalStatus(
      Value::map({{"awardId", kPackageId}, {"status", 1}, {"backupCount", 0}}));
  EXPECT_EQ(tab->getBackupLabel()->getString(), "可补领奖励：0");
  EXPECT_EQ(progressText(*tab), "3/7");
  for (int day = 1; day <= 7; ++day) EXPECT_NE(shown(*tab->cellAt(day)), "") << day;
}

TEST_F(RechargeCarnivalLayerTest, TheDaysClocksOpenADayAndMissItWhenItsWindowEnds) {
  now_ = kStart + 3 * kDay - 2;  // two seconds before day 4 opens
  auto c = enter("HomeScene");
  auto tab = openCarnival(*c, carnival({2, 2, 0, 0, 0, 0, 0, 0}, 0));
  ASSERT_NE(tab, nullptr);
  EXPECT_EQ(shown(*tab->cellAt(3)), "go");
  EXPECT_EQ(shown(*tab->cellAt(4)), "opening");
  // A late tick skips the exact second: the clock passes both moments at once.
  now_ = kStart + 3 * kDay + 3;
  frames(70);
  EXPECT_EQ(tab->cellAt(3)->getState(), -1);
  EXPECT_EQ(shown(*tab->cellAt(3)), "backup");
  EXPECT_EQ(tab->cellAt(3)->getTitle()->getString(), "第3天 补领");
  EXPECT_EQ(tab->cellAt(4)->getState(), 0);
  EXPECT_EQ(shown(*tab->cellAt(4)), "go");
  EXPECT_TRUE(tab->cellAt(4)->getTimeoutCountdown()->isVisible());
  EXPECT_EQ(shown(*tab->cellAt(5)), "opening");
}

TEST_F(RechargeCarnivalLayerTest, GoRechargeFollowsTheActionAndTheEndedActivityRefusesGoAndBackFill) {
  // The activity ends at noon of day 7, while day 7's own window still runs.
  const std::int64_t end = kStart + 6 * kDay + 12 * 3600;
  now_ = kStart + 6 * kDay + 3600;
  auto c = enter("HomeScene");
  auto tab = openCarnival(*c, carnival({2, 0, 0, 0, 0, 0, 0, 0}, 0, end));
  ASSERT_NE(tab, nullptr);
  EXPECT_FALSE(tab->isEnded());
  auto go = tab->cellAt(7)->getGoButton();
  ASSERT_TRUE(go->isVisible());
  const std::size_t before = requests_.size();
  tapNode(*go);
  ASSERT_EQ(requests_.size(), before + 1);
  EXPECT_EQ(requests_.back().name, "StoreScene");
  // Without back-fill goods in the table the player is told so and may try again.
  auto backup = tab->cellAt(2)->getBackupButton();
  ASSERT_TRUE(backup->isVisible());
  tapNode(*backup);
  auto toasts = toastTexts(*c);
  EXPECT_NE(std::find(toasts.begin(), toasts.end(), ActivityRechargeCarnivalLayer::kNoBackupToast), toasts.end());
  EXPECT_TRUE(backup->getEnabled());
  // Past the end both refuse; receiving still sends.
  now_ = end + 60;
  frames(70);
  EXPECT_TRUE(tab->isEnded());
  frames(240);  // the earlier toast goes
  for (const auto& button : {go, backup}) {
    ASSERT_TRUE(button->isVisible());
    tapNode(*button);
    toasts = toastTexts(*c);
    EXPECT_NE(std::find(toasts.begin(), toasts.end(), ActivityRechargeCarnivalLayer::kEndedToast), toasts.end());
    EXPECT_TRUE(button->getEnabled());
    frames(240);
  }
  EXPECT_EQ(requests_.size(), before + 1);
  tab->getPackageButton()->setEnabled(true);
  tapNode(*tab->getPackageButton());
  ASSERT_TRUE(received("activity_tcp_get_recharge_carnival_award"));
  EXPECT_EQ(lastReceived("activity_tcp_get_recharge_carnival_award")["awardId"].asInt(), kPackageId);
}

TEST_F(RechargeCarnivalLayerTest, ABackFillPurchaseGivenUpOrFailedEnablesTheMissedDaysAgain) {
  auto c = enter("HomeScene");
  auto tab = openCarnival(*c, carnival({2, 0, 0, 0, 0, 0, 0, 0}, 0));
  ASSERT_NE(tab, nullptr);
  ASSERT_EQ(tab->getBackupGid(), ActivityRechargeCarnivalLayer::kDefaultBackupGid);
  auto dict = gMgr().getGoodsManager().getGoodsDataDict();
  dict[553] = GoodsData::make(Value::map({{"id", 553},
                                          {"name", "补领礼包"},
                                          {"price", 6},
                                          {"items", Value::list({Value::map({{"id", 101}, {"count", 100}})})}}));
  gMgr().getGoodsManager().setGoodsDataDict(std::move(dict));
  struct Case {
    const char* event;
    Value data;
    bool enables;
    bool offerStays;  // a paid order of the package closes its offer
  };
  const Case cases[] = {
      {"didCancelPay", Value::map({{"id", 554}}), false, true},
      {"didCancelPay", Value::map({{"id", 553}}), true, true},
      {"kDidUpdateOrderResult", Value::map({{"goodsId", 553}, {"status", OrderStatus::kPaySucceeded}}), false, false},
      {"kDidUpdateOrderResult", Value::map({{"goodsId", 552}, {"status", OrderStatus::kPayFailed}}), false, true},
      {"kDidUpdateOrderResult", Value::map({{"goodsId", 553}, {"status", OrderStatus::kPayFailed}}), true, true}};
  for (const Case& k : cases) {
    SCOPED_TRACE(std::string(k.event) + " " + k.data.toJson());
    auto backup = tab->cellAt(2)->getBackupButton();
    if (!backup->getEnabled()) tab->setBackupCountLabel(0);
    tapNode(*backup);
    EXPECT_FALSE(backup->getEnabled());
    sendMsg(k.event, Value::map({{"data", k.data}}));
    EXPECT_EQ(backup->getEnabled(), k.enables);
    settleDialogs();
    // The offer of the back-fill package opened on the tap; it (and a paid order's result)
    // goes again here.
    EXPECT_EQ(c->getAlertRootLayer()->getAlertLayerWithId(AlertId::kRechargeCarnivalBackupPackage) != nullptr,
              k.offerStays);
    const auto open = c->getAlertRootLayer()->getAlertArr();
    for (const auto& alert : open) {
      if (alert != dialog_) alert->hide(false);
    }
    settleDialogs();
  }
}

TEST_F(RechargeCarnivalLayerTest, TheIconsOpenTheirItemTipAndTheScreenShowsTheDays) {
  now_ = kStart + 2 * kDay + 3600;
  auto c = enter("HomeScene");
  auto tab = openCarnival(*c, carnival({2, 0, 1, 0, 0, 0, 0, 0}, 0));
  ASSERT_NE(tab, nullptr);
  auto shot = screenshot("recharge_carnival_tab");
  ASSERT_TRUE(shot->ok());
  // The first receivable day (3) stands in the middle of the list.
  const eng::Rect list = worldBox(*tab->getGrid());
  const eng::Rect day3 = worldBox(*tab->cellAt(3));
  EXPECT_NEAR(day3.getMidY(), list.getMidY(), 1.0f);
  // Its yellow "领  取" and the cream face of the card left of its icons.
  const eng::Rect get = worldBox(*tab->cellAt(3)->getGetAwardButton());
  EXPECT_GT(shot->count(get, [](eng::Color4B p) { return p.r > 200 && p.g > 140 && p.b < 120; }), 300);
  const eng::Color4B face = shot->at(day3.getMinX() + 8, day3.getMidY());
  EXPECT_GT(face.r, 230) << int(face.r) << "," << int(face.g) << "," << int(face.b);
  EXPECT_GT(face.g, 210);
  // The package panel's dark track and its first fill at the bottom left.
  const eng::Rect bar = worldBox(*tab->getProgressBar());
  EXPECT_GT(shot->count(bar, [](eng::Color4B p) { return p.r > 200 && p.g > 120 && p.g < 200 && p.b < 80; }), 200);
  EXPECT_GT(shot->count(bar, [](eng::Color4B p) { return p.r < 130 && p.g < 100 && p.b < 70; }), 200);
  tapNode(*tab->cellAt(3)->getItemButtons().front());
  settleDialogs();
  auto tip = std::dynamic_pointer_cast<SignCellInfoLayer>(c->getAlertRootLayer()->getAlertArr().back());
  ASSERT_NE(tip, nullptr);
  tip->hide(false);
  settleDialogs();
  // The rules button opens the carnival's rules.
  EXPECT_EQ(c->getAlertRootLayer()->getAlertLayerWithId(AlertId::kRechargeCarnivalRule), nullptr);
  tapNode(*tab->getRuleButton());
  settleDialogs();
  EXPECT_NE(c->getAlertRootLayer()->getAlertLayerWithId(AlertId::kRechargeCarnivalRule), nullptr);
}

TEST_F(RechargeCarnivalLayerTest, ANewCarnivalFromTheServerShowsItsOwnAwardsWhenTheCentreOpensAgain) {
  auto c = enter("HomeScene");
  auto tab = openCarnival(*c, carnival({2, 0, 0, 0, 0, 0, 0, 0}, 0));
  ASSERT_NE(tab, nullptr);
  EXPECT_EQ(tab->cellAt(1)->getTitle()->getString(), "第1天 充值任意金额");
  dialog_->hide(false);
  settleDialogs();
  Value next = carnival({1, 0, 0, 0, 0, 0, 0, 0}, 0);
  next.set("ver", kVer + 1);
  Value& rows = next.slot("awardInfo");
  for (std::size_t i = 0; i < rows.size(); ++i) { rows.mutableItems()[i].set("title", "新一期 " + std::to_string(i)); }
  auto again = openCarnival(*c, next);
  ASSERT_NE(again, nullptr);
  ASSERT_NE(again, tab);
  EXPECT_EQ(again->cellAt(1)->getTitle()->getString(), "新一期 1");
  EXPECT_EQ(again->cellAt(1)->getState(), 1);
  EXPECT_EQ(gMgr().getActivityManager().getRechargeCarnivalPackageInfo()["title"].asString(), "新一期 0");
}

}  // namespace
}  // namespace mj::dialogtest
