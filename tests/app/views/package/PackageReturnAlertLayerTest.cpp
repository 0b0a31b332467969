// The returning-player dialog: how it opens from the package manager's record, its tab choice,
// the login-gold page's claim, the recharge page's purchase and its answers, the countdown and
// closing.

#include "../dialogs/DialogsTestSupport.h"
#include "../pay/PurchaseTestSupport.h"
#include "app/configs/AlertIdConfig.h"
#include "app/configs/EventConfig.h"
#include "app/configs/OrderStatusConfig.h"
#include "app/configs/PackageIdConfig.h"
#include "app/configs/ProtoConfig.h"
#include "app/controllers/protocals/CouponButtonProtocal.h"
#include "app/models/package/PackageManager.h"
#include "app/models/package/PackageStorageHelper.h"
#include "app/scenes/root/AlertRootLayer.h"
#include "app/views/package/PackageReturnAlertLayer.h"
#include "app/views/public/GeneralDialogs.h"
#include "support/ScreenshotFolder.h"

namespace mj::purchasetest {
namespace {

// A day of the list: {id, didAward, items [{101, gold}]}.
Value day(std::int64_t id, std::int64_t didAward, std::int64_t gold = 10000) {
  // didAward is 1 for a day that can be claimed, 2 for one already claimed and 0 for one that is
  // neither. The tests build every day list from these three states.
  return Value::map(
      {{"id", id}, {"didAward", didAward}, {"items", Value::list({Value::map({{"id", 101}, {"count", gold}})})}});
}

// Opens the returning-player dialog in the store scene. The dialog reads its data from the package
// manager, so setRecord() has to come before open(), and a changed record shows only in a dialog
// opened after it.
class PackageReturnTest : public PurchaseTest {
 protected:
  void SetUp() override {
    PurchaseTest::SetUp();
    registerPackageReturnDialog();
    registerGeneralDialogs();
    c = enter("StoreScene");
    ASSERT_NE(c, nullptr);
  }

  // Stores the record in the package manager as its answer would.
  void setRecord(std::int64_t today, Value days, std::int64_t didBuy = 0, std::int64_t gid = 526,
                 std::optional<std::int64_t> end = std::nullopt) {
    // The recharge offer is a list with one entry, whose gid selects the goods row and whose
    // didBuy of 1 marks it as bought. The default 526 is a goods id the table knows.
    Value info = Value::map({{"today", today},
                             {"awardList", std::move(days)},
                             {"chargeInfo", Value::list({Value::map({{"gid", gid}, {"didBuy", didBuy}})})},
                             {"isTrigge", 1}});
    // Without an end of its own a record runs for three days, 3 * 86400 = 259200 seconds, so no
    // test expires by accident.
    info.set("endTimestamp", end.value_or(RZTime::GetCurrentTime() + 3 * 86400));
    gMgr().getPackageManager().setHuiGuiInfo(info);
  }

  std::shared_ptr<PackageReturnAlertLayer> open() {
    // Gives null when the dialog refuses to open, so a caller that changes the record should check
    // the result before using it.
    auto d = std::dynamic_pointer_cast<PackageReturnAlertLayer>(
        c->getAlertRootLayer()->showRegisteredDialog(AlertId::kPackageReturnAlertLayer, Value::map({{"pid", 5}})));
    frames(30);
    return d;
  }

  // A node's own flag stays true while its page is hidden, so the walk goes up to the root and
  // fails at the first hidden parent. It looks at flags only, not at whether the node lies within
  // the screen.
  static bool visibleOnScreen(const eng::Node& n) {
    for (const eng::Node* p = &n; p; p = p->getParent()) {
      if (!p->isVisible()) return false;
    }
    return true;
  }

  std::shared_ptr<ControllerBase> c;
};

TEST_F(PackageReturnTest, ItOpensOnlyWithARecordWhoseRechargeGoodsIsKnown) {
  EXPECT_EQ(c->getAlertRootLayer()->showRegisteredDialog(AlertId::kPackageReturnAlertLayer, Value::map()), nullptr);
  // Day 1 is claimable and the record is otherwise complete, so only the unknown goods id 999999
  // can be what keeps the dialog from opening.
  setRecord(1, Value::list({day(1, 1), day(2, 0)}), 0, 999999);
  EXPECT_EQ(c->getAlertRootLayer()->showRegisteredDialog(AlertId::kPackageReturnAlertLayer, Value::map()), nullptr);
  EXPECT_TRUE(c->getAlertRootLayer()->getAlertArr().empty());

  setRecord(2, Value::list({day(1, 2), day(2, 1), day(3, 0)}));
  auto d = open();
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->getId(), AlertId::kPackageReturnAlertLayer);
  EXPECT_TRUE(showsText(*d, "回归豪礼"));
  EXPECT_TRUE(showsText(*d, "登录送金币"));
  EXPECT_TRUE(showsText(*d, "充值大回馈"));
  // The recharge table came along: the old price of goods 526 is its row's.
  EXPECT_TRUE(d->getInfo()["huiGuiChargeConfig"].isList());
  ASSERT_NE(d->getRechargeNode()->getOldPriceNode(), nullptr);
  EXPECT_EQ(placeholdersIn(*d), 0);
  // The opening is reported with today's claimable day.
  const auto trigger = stLabels(kLEHuiGuiPackageTrigger);
  ASSERT_EQ(trigger.size(), 1u);
  EXPECT_NE(trigger[0].find('2'), std::string::npos) << trigger[0];
}

TEST_F(PackageReturnTest, TheOpeningTabFollowsTheDayList) {
  struct Case {
    const char* what;
    std::int64_t today;
    std::vector<std::pair<std::int64_t, std::int64_t>> days;  // id, didAward
    int tab;
  };
  // The login-gold tab opens when today or an earlier day is claimable. In the second case today
  // is 3 and day 1 is still open, so it wins. In the third, day 3 is claimable but today is 2; a
  // day still to come does not count, and the recharge tab opens.
  const Case cases[] = {
      {"today claimable", 2, {{1, 2}, {2, 1}, {3, 0}}, PackageReturnAlertLayer::kGoldTab},
      {"an earlier day still claimable", 3, {{1, 1}, {2, 2}, {3, 2}}, PackageReturnAlertLayer::kGoldTab},
      {"today claimed, nothing claimable before", 2, {{1, 2}, {2, 2}, {3, 1}}, PackageReturnAlertLayer::kRechargeTab},
      {"nothing claimable, today not claimed", 2, {{1, 2}, {2, 0}, {3, 0}}, PackageReturnAlertLayer::kRechargeTab},
  };
  for (const Case& k : cases) {
    Value days = Value::list();
    for (auto [id, state] : k.days) days.push(day(id, state));
    setRecord(k.today, days);
    auto d = open();
    ASSERT_NE(d, nullptr) << k.what;
    // The menu's selected id, the selected cell's tab and the cell's own flag are checked one by
    // one, because they could disagree after the opening choice.
    EXPECT_EQ(d->getTabMenu()->getSelectedTabId(), k.tab) << k.what;
    ASSERT_NE(d->getTabMenu()->getSelectedCell(), nullptr) << k.what;
    EXPECT_EQ(d->getTabMenu()->getSelectedCell()->getTab().tid, k.tab) << k.what;
    EXPECT_TRUE(d->getTabMenu()->getSelectedCell()->getSelected()) << k.what;
    const bool onGold = k.tab == PackageReturnAlertLayer::kGoldTab;
    // Both pages exist at the same time and the tab only switches their visibility, so exactly one
    // of them may be visible.
    EXPECT_EQ(d->getGoldNode()->isVisible(), onGold) << k.what;
    EXPECT_EQ(d->getRechargeNode()->isVisible(), !onGold) << k.what;
    // The tab is chosen at the opening, so each case needs a new dialog.
    c->getAlertRootLayer()->popAllAlertLayer(false);
    frames(5);
  }
}

TEST_F(PackageReturnTest, TouchingTheTabsSwitchesPagesAndEveryRechargeShowIsReported) {
  // No day is claimable, so the dialog opens on the recharge tab and the first report comes from
  // the opening itself.
  setRecord(2, Value::list({day(1, 2), day(2, 2), day(3, 0)}));
  auto d = open();
  ASSERT_NE(d, nullptr);
  ASSERT_EQ(d->getTabMenu()->getCells().size(), 2u);
  auto goldTab = d->getTabMenu()->getCells()[0];
  auto rechargeTab = d->getTabMenu()->getCells()[1];
  // Opened on the recharge tab: reported once.
  EXPECT_EQ(stLabels(kLEPayAlertShowed).size(), 1u);
  tapNode(*rechargeTab);
  EXPECT_EQ(stLabels(kLEPayAlertShowed).size(), 1u) << "the selected tab again shows nothing new";
  tapNode(*goldTab);
  EXPECT_TRUE(visibleOnScreen(*d->getGoldNode()));
  EXPECT_FALSE(d->getRechargeNode()->isVisible());
  EXPECT_TRUE(goldTab->getSelected());
  EXPECT_FALSE(rechargeTab->getSelected());
  tapNode(*rechargeTab);
  EXPECT_TRUE(visibleOnScreen(*d->getRechargeNode()));
  const auto shown = stLabels(kLEPayAlertShowed);
  // The two reports are the opening and the return from the login-gold tab. Neither the repeated
  // tap on the selected tab nor the visit to the login-gold page adds one.
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_NE(shown[1].find("回归礼包—充值大回馈;526;"), std::string::npos) << shown[1];
}

TEST_F(PackageReturnTest, TheDayCellsShowTheirStateAndTheClaimAsksTheServer) {
  // One day of each state: claimed with a stamp, claimable with a glow, and still to come with
  // neither. The different amounts show that each cell takes its own day.
  setRecord(2, Value::list({day(1, 2, 10000), day(2, 1, 15000), day(3, 0, 20000)}));
  auto d = open();
  auto gold = d->getGoldNode();
  ASSERT_EQ(gold->getCells().size(), 3u);
  EXPECT_TRUE(gold->getCells()[0]->isClaimed());
  EXPECT_NE(gold->getCells()[0]->getStamp(), nullptr);
  EXPECT_EQ(gold->getCells()[0]->getGlow(), nullptr);
  EXPECT_FALSE(gold->getCells()[1]->isClaimed());
  EXPECT_NE(gold->getCells()[1]->getGlow(), nullptr);
  EXPECT_EQ(gold->getCells()[2]->getGlow(), nullptr);
  EXPECT_TRUE(showsText(*gold->getCells()[1], "第2天"));
  EXPECT_TRUE(showsText(*gold->getCells()[1], "15000金币"));

  auto claim = gold->getClaimButton();
  ASSERT_TRUE(claim->getEnabled());
  tapNode(*claim);
  // The button is disabled by the tap itself, before any answer, so a second tap cannot send the
  // claim twice.
  EXPECT_FALSE(claim->getEnabled());
  EXPECT_EQ(claim->getTitleForState(kDisabledButtonState).value_or(""), "明日再领");
  auto request = server.last(REQUEST_HUI_GUI_GET_SIGN_INFO);
  ASSERT_NE(request, nullptr);
  // The request carries no day id; the page itself marks today's cell when the answer comes.
  EXPECT_FALSE(request->getRequestModel().has("id"));

  // A refusal changes nothing; the button stays disabled.
  ASSERT_TRUE(server.answer(REQUEST_HUI_GUI_GET_SIGN_INFO, Value::map({{"code", 500}})));
  // The cell is marked only by a successful answer, while the button was already disabled by the
  // tap and does not come back after a refusal.
  EXPECT_FALSE(gold->getCells()[1]->isClaimed());
  EXPECT_FALSE(claim->getEnabled());

  // The button is disabled, so a tap would not reach it; calling the handler directly sends a new
  // request that the next answer can belong to.
  gold->claimOnClicked(*claim);
  ASSERT_TRUE(server.answer(
      REQUEST_HUI_GUI_GET_SIGN_INFO,
      Value::map({{"code", 200}, {"items", Value::list({Value::map({{"id", 101}, {"count", 15000}})})}})));
  // Today is 2, so the second cell changes from claimable to claimed and loses its glow, and day 3
  // stays as it was.
  EXPECT_TRUE(gold->getCells()[1]->isClaimed());
  EXPECT_EQ(gold->getCells()[1]->getGlow(), nullptr);
  EXPECT_FALSE(gold->getCells()[2]->isClaimed());
  EXPECT_EQ(claim->getTitleForState(kDisabledButtonState).value_or(""), "明日再领");
  // The reward dialog stands above.
  EXPECT_NE(c->getAlertRootLayer()->getAlertArr().back(), d);
}

TEST_F(PackageReturnTest, TheLastDaysClaimAndAClaimedTodayGiveTheFinishedTitle) {
  struct Case {
    std::int64_t today;
    std::int64_t todayState;
    bool enabled;
    const char* disabledTitle;
  };
  // The list has three days. Today 3 is the last of them, and today 5 lies beyond it but still has
  // an enabled button. A claimed last day is finished for good, while a claimed day 2 still has
  // day 3 to wait for.
  const Case cases[] = {
      {3, 1, true, nullptr}, {5, 1, true, nullptr}, {3, 2, false, "已领完"}, {2, 2, false, "明日再领"}};
  for (const Case& k : cases) {
    Value days = Value::list();
    // Days before today are claimed, today takes the case's state and later days are 0. With today
    // at 5 no day in the list is today, so all three are claimed.
    for (std::int64_t i = 1; i <= 3; ++i) days.push(day(i, i == k.today ? k.todayState : (i < k.today ? 2 : 0)));
    setRecord(k.today, days);
    auto d = open();
    auto claim = d->getGoldNode()->getClaimButton();
    EXPECT_EQ(claim->getEnabled(), k.enabled) << k.today;
    if (k.disabledTitle) {
      EXPECT_EQ(claim->getTitleForState(kDisabledButtonState).value_or(""), k.disabledTitle) << k.today;
    }
    if (k.enabled) {
      // Claiming: the last day finishes the sign-in; a day beyond the list marks no cell.
      // A day beyond the list has nothing claimable: the dialog opens on the recharge tab.
      if (!d->getGoldNode()->isVisible()) tapNode(*d->getTabMenu()->getCells()[0]);
      // A tap needs the button really on screen, and the hidden page would leave the button's own
      // flag true, so the parents are checked too.
      ASSERT_TRUE(visibleOnScreen(*claim)) << k.today;
      tapNode(*claim);
      EXPECT_FALSE(claim->getEnabled()) << k.today;
      // An empty reward list with code 200 is still a success: the claim is marked and the title
      // changes.
      ASSERT_TRUE(server.answer(REQUEST_HUI_GUI_GET_SIGN_INFO, Value::map({{"code", 200}, {"items", Value::list()}})))
          << server.sent.size() << " " << c->getAlertRootLayer()->getAlertArr().size();
      const auto& cells = d->getGoldNode()->getCells();
      // Only a day equal to the list's last one gives the finished title. Day 5 is past the end,
      // so it keeps the title that points to tomorrow.
      if (k.today == 3) {
        EXPECT_TRUE(cells[2]->isClaimed());
        EXPECT_EQ(claim->getTitleForState(kDisabledButtonState).value_or(""), "已领完");
      } else {
        // A cell lacks its glow exactly when it is claimed or its day is not claimable. The loop
        // would catch a claim for day 5 that disturbed a cell of the list.
        for (const auto& cell : cells)
          EXPECT_EQ(cell->getGlow() == nullptr, cell->isClaimed() || cell->getDay()["didAward"].asInt() != 1);
        EXPECT_EQ(claim->getTitleForState(kDisabledButtonState).value_or(""), "明日再领");
      }
    }
    c->getAlertRootLayer()->popAllAlertLayer(false);
    frames(5);
  }
}

TEST_F(PackageReturnTest, BuyingTheOfferAndWhatTheOrderAnswers) {
  // No day is claimable, so the dialog opens on the recharge page and the buy button can be tapped
  // without changing tabs.
  setRecord(2, Value::list({day(1, 2), day(2, 2), day(3, 0)}));
  auto d = open();
  auto page = d->getRechargeNode();
  auto buy = page->getBuyButton();
  ASSERT_TRUE(page->isVisible());
  // The expected number comes from the goods row, so the check holds when the table's items
  // change.
  EXPECT_EQ(page->getItemButtons().size(), goods(526)->getItemDataArr().size());
  ASSERT_TRUE(buy->getEnabled());
  tapNode(*buy);
  EXPECT_FALSE(buy->getEnabled());
  ASSERT_EQ(bridge->payCalls.size(), 1u);
  EXPECT_EQ(bridge->payCalls[0].goodsId, 526);
  // The reason is read from the order behind the bridge's pay answer, which ties the order to this
  // page.
  EXPECT_EQ(gMgr().getPayManager().getProperOrderData(bridge->payAnswer)->getReason(), "回归礼包--回馈");
  EXPECT_EQ(goods(526)->getPackageId(), PackageIdConfig::kHuiGui);
  const auto clicked = stLabels(kLEPayAlertButtonClicked);
  ASSERT_FALSE(clicked.empty());
  EXPECT_NE(clicked.back().find("回归礼包—充值大回馈;526;立即购买;"), std::string::npos) << clicked.back();

  // Another goods abandoned: nothing; this goods: the button comes back.
  sendMsg("didCancelPay", Value::map({{"data", goods(527)->toTable()}}));
  EXPECT_FALSE(buy->getEnabled());
  sendMsg("didCancelPay", Value::map({{"data", goods(526)->toTable()}}));
  EXPECT_TRUE(buy->getEnabled());

  // Order results as the page takes them.
  struct Case {
    int status;
    bool enabledAfter;
  };
  // The statuses go straight to the page, past the message bus. The two failures and the unknown
  // result give the button back; a submitted order keeps it disabled, since that alone does not
  // end the purchase.
  for (const Case& k : {Case{OrderStatus::kPayFailed, true}, Case{OrderStatus::kSubmitOrderFailed, true},
                        Case{OrderStatus::kSubmitOrderUnkown, true}, Case{OrderStatus::kSubmitOrderSucceeded, false}}) {
    // Reset in every round, so an enabled button must come from this status and not from the round
    // before.
    buy->setEnabled(false);
    page->updateNode(Value::map({{"status", k.status}}));
    EXPECT_EQ(buy->getEnabled(), k.enabledAfter) << k.status;
  }
  // Only a paid order on the bus reaches the page: it stays disabled as bought.
  buy->setEnabled(true);
  // The same failed status that acts through updateNode() goes over the bus here. The event
  // carries its status at the top level, where didCancelPay puts its content under "data".
  sendMsg(EVENT_UPDATE_HUIGUI, Value::map({{"status", OrderStatus::kPayFailed}}));
  EXPECT_TRUE(buy->getEnabled());
  sendMsg(EVENT_UPDATE_HUIGUI, Value::map({{"status", OrderStatus::kPaySucceeded}}));
  EXPECT_FALSE(buy->getEnabled());
  EXPECT_EQ(buy->getTitleForState(kDisabledButtonState).value_or(""), "已购买");
}

TEST_F(PackageReturnTest, ABoughtOfferOpensDisabledAndAnEndedOfferOnlyToasts) {
  // The last argument is didBuy, so the button is disabled by the stored record and no purchase
  // runs in this test.
  setRecord(2, Value::list({day(1, 2), day(2, 2)}), 1);
  auto bought = open();
  EXPECT_FALSE(bought->getRechargeNode()->getBuyButton()->getEnabled());
  EXPECT_EQ(bought->getRechargeNode()->getBuyButton()->getTitleForState(kDisabledButtonState).value_or(""), "已购买");
  c->getAlertRootLayer()->popAllAlertLayer(false);
  frames(5);

  const std::int64_t end = RZTime::GetCurrentTime() + 60;
  setRecord(2, Value::list({day(1, 2), day(2, 2)}), 0, 526, end);
  auto d = open();
  EXPECT_EQ(d->getCountdownLabel()->getString(), "活动结束剩余时间：60秒");
  EXPECT_FALSE(d->getRechargeNode()->getEnd());
  // Moving the device clock changes the time left, and the 61 frames, just over a second, let the
  // countdown read it.
  env_->deviceNow += 60;
  frames(61);
  EXPECT_EQ(d->getCountdownLabel()->getString(), "活动结束剩余时间：0秒");
  // Exactly at the end time the offer still counts as running with 0 seconds; it ends only when
  // the clock is past it, one second later.
  EXPECT_FALSE(d->getRechargeNode()->getEnd());
  env_->deviceNow += 1;
  frames(61);
  EXPECT_EQ(d->getCountdownLabel()->getString(), "活动时间已过期！");
  EXPECT_TRUE(d->getRechargeNode()->getEnd());
  auto buy = d->getRechargeNode()->getBuyButton();
  tapNode(*buy);
  // An ended offer does not disable its button. The tap is taken, but it leads to a toast, and
  // neither a payment nor a waiting state begins.
  EXPECT_TRUE(buy->getEnabled());
  EXPECT_TRUE(bridge->payCalls.empty());
  const auto toasts = toastTexts(*c);
  ASSERT_FALSE(toasts.empty());
  EXPECT_EQ(toasts.back(), "亲爱的玩家活动已结束");
  // The login-gold page still claims.
  EXPECT_TRUE(d->getGoldNode()->getClaimButton() != nullptr);
}

TEST_F(PackageReturnTest, ClosingAnnouncesPackage5AndTheBackKeyAndOutsideTapsDoNot) {
  MsgListener listener;
  Value closed;
  int closings = 0;
  // The event is counted as well as stored, so a close that announced itself twice would fail the
  // test.
  regMsg(
      listener,
      [&](const MsgEvent& e) {
        closed = e.msg;
        ++closings;
      },
      EVENT_PACKAGE_ALERT_CLOSED);
  const std::int64_t end = RZTime::GetCurrentTime() + 500;
  setRecord(1, Value::list({day(1, 1)}), 0, 526, end);
  auto d = open();
  pressBack();
  frames(10);
  tap({5.0f, 5.0f});
  frames(10);
  EXPECT_FALSE(d->getHiding());
  // Cleared just before the tap, so the true value checked afterwards can only come from closing.
  packageStorageHelper().setDirtyData(false);
  tapNode(*d->getFrameNode()->getCloseButton());
  EXPECT_EQ(closings, 1);
  EXPECT_EQ(closed["pid"].asInt(), PackageIdConfig::kHuiGui);
  // The event passes on the record's own end time, which is why the test sets a fixed one and
  // keeps it.
  EXPECT_EQ(closed["endTimestamp"].asInt(), end);
  EXPECT_TRUE(packageStorageHelper().getDirtyData());
  EXPECT_TRUE(d->getHiding());
}

// ---- as drawn

bool reddish(eng::Color4B p) { return p.r > 150 && p.g < 90 && p.b < 90; }
bool purplish(eng::Color4B p) { return p.r > 90 && p.b > 120 && p.g < 80; }

TEST_F(PackageReturnTest, BothPagesAreDrawnFromTheirArt) {
  using dialogtest::Screenshot;
  using dialogtest::worldBox;
  setRecord(2, Value::list({day(1, 2, 10000), day(2, 1, 15000), day(3, 0, 20000)}));
  auto d = open();
  ASSERT_NE(d, nullptr);
  // Together with open() this is 70 frames, so the opening has settled before the picture is
  // taken.
  frames(40);
  EXPECT_EQ(placeholdersIn(*d), 0);
  const std::filesystem::path folder = testing::screenshotFolder(tempDir_);
  // The lambda returns a value, and googletest's fatal assertions work only in functions that
  // return void. A failed save is therefore only noted here, and the callers stop at ok().
  const auto shoot = [&](const std::string& name) {
    const std::string path = (folder / (name + ".png")).string();
    EXPECT_TRUE(headless().saveScreenshot(path));
    return std::make_unique<Screenshot>(eng::loadImageSurface(path));
  };

  auto gold = shoot("package_return_gold");
  ASSERT_TRUE(gold->ok());
  // The banner is red, the day cells stand on the orange page, the claim button is yellow.
  const eng::Rect page = worldBox(*d->getGoldNode());
  // The strip begins 10 below the page's top edge and is 110 high, so it covers the banner and
  // leaves out the edge itself.
  EXPECT_GT(gold->count({page.getMinX(), page.getMaxY() - 120, page.size.width, 110}, reddish), 20000);
  EXPECT_GT(gold->colours(worldBox(*d->getGoldNode()->getCells()[1])), 8);
  EXPECT_GT(gold->count(worldBox(*d->getGoldNode()->getClaimButton()),
                        [](eng::Color4B p) { return p.r > 200 && p.g > 150 && p.b < 120; }),
            1000);
  // Outside the dialog the screen is dimmed.
  const eng::Color4B corner = gold->at(4, 4);
  EXPECT_LT(corner.r + corner.g + corner.b, 200);

  tapNode(*d->getTabMenu()->getCells()[1]);
  frames(5);
  auto recharge = shoot("package_return_recharge");
  ASSERT_TRUE(recharge->ok());
  const eng::Rect offer = worldBox(*d->getRechargeNode());
  EXPECT_GT(recharge->count({offer.getMinX() + 10, offer.getMidY(), offer.size.width - 20, 100}, purplish), 10000);
  // The same strip and the same limit as in the first picture: with the other tab chosen, the red
  // banner must no longer fill it.
  EXPECT_EQ(recharge->count({page.getMinX(), page.getMaxY() - 120, page.size.width, 110}, reddish) > 20000, false)
      << "the login-gold page is hidden";
  // The strike line is thin, so 50 pixels are enough, and the strict limits on green and blue keep
  // the other colours of the price out.
  EXPECT_GT(recharge->count(worldBox(*d->getRechargeNode()->getOldPriceNode()),
                            [](eng::Color4B p) { return p.r > 200 && p.g < 60 && p.b < 100; }),
            50)
      << "the strike line";
}

}  // namespace
}  // namespace mj::purchasetest
