// The daily first-recharge and first-recharge carnival tabs of the activity centre over the
// shipped goods: what each draws from its record, the buy button's state through a purchase, a
// cancelled payment and the day's count, the gift buttons and the chest that open the item card,
// the centre making each tab from its package's dialog data, and their pictures on the screen.

#include <gtest/gtest.h>

#include "../dialogs/DialogsTestSupport.h"
#include "../package/PackageDialogTestSupport.h"
#include "../pay/PurchaseTestSupport.h"
#include "app/configs/AlertIdConfig.h"
#include "app/configs/EventConfig.h"
#include "app/configs/IdConfig.h"
#include "app/configs/PackageIdConfig.h"
#include "app/configs/SettingKeyConfig.h"
#include "app/models/activity/LiveOpsServices.h"
#include "app/models/package/PackageConditionHelper.h"
#include "app/models/package/PackageManager.h"
#include "app/models/pay/PayManager.h"
#include "app/scenes/root/AlertRootLayer.h"
#include "app/uikit/Badges.h"
#include "app/uikit/RZButton.h"
#include "app/uikit/UiRichLabel.h"
#include "app/utils/MsgBus.h"
#include "app/utils/Stores.h"
#include "app/utils/UmengConfig.h"
#include "app/views/activity/ActivityAlertLayer.h"
#include "app/views/activity/ActivityPackage19Layer.h"
#include "app/views/activity/ActivityPackage20Layer.h"
#include "app/views/activity/ActivityPackageLayer.h"
#include "app/views/activity/ActivityTabMenuNode.h"
#include "app/views/activity/ActivityViews.h"
#include "app/views/sign/SignViews.h"
#include "engine/nodes/Label.h"

namespace mj::purchasetest {
namespace {

// The shipped row of the daily first recharge (goods 421: 10000 gold, gifts 15000 gold and 7201).
Value dailyRecord() {
  // Each call builds a new map, so a test can erase or replace keys in its own copy. The `buyNum`
  // of 1 is the day's limit that the button weighs against the `dayTimes` answered by the fixture.
  return Value::map({{"gid", 421},
                     {"bgImg", "#package_19_bg.jpg"},
                     {"gainTipStr", "25000金币，超值！"},
                     {"buyNum", 1},
                     {"buyButtonStr", "购买"},
                     {"disBuyButtonStr", "明日可买"},
                     {"baoXiangItemId", 101}});
}

// Places a tab straight on the scene's root layer, so most tests need no activity centre around
// it. The live-ops services are replaced for the length of one test, and the day's purchases come
// from `dayTimes_`.
class PackageTabsTest : public PurchaseTest {
 protected:
  void SetUp() override {
    PurchaseTest::SetUp();
    // The tests look for exactly one payment call right after the tap on the buy button, so the
    // confirmation parameter is switched off before any purchase.
    params[std::string(kConfigSmsIsNeedConfirm)] = false;
    // The copy has to be taken before the first replacement below; otherwise TearDown would put
    // the test's own callbacks back.
    saved_ = liveOpsServices();
    // The callback reads `dayTimes_` when it is called, not when it is installed. A test changes
    // the day's count by assigning the member and then building a tab or sending the conditions
    // message. Other packages get an empty map.
    liveOpsServices().packageBuyItem = [this](std::int64_t pid) {
      return pid == PackageIdConfig::kPackage19 ? Value::map({{"dayTimes", dayTimes_}}) : Value::map();
    };
    registerActivityViews();
    registerSignViews();
    // The scene is entered last, so that it starts with the replaced services and the registered
    // views already in place.
    c = enter("StoreScene");
    ASSERT_NE(c, nullptr);
  }
  void TearDown() override {
    // The installed callback holds this fixture's `this`, so the saved services return before the
    // base class takes its part down and the fixture is destroyed.
    setLiveOpsServices(saved_);
    PurchaseTest::TearDown();
  }
  // Adds the tab above the scene and runs two frames, because a tab reacts to messages only while
  // it is on the stage. The returned pointer keeps the tab alive after `removeFromParent`, which
  // the purchase test relies on.
  template <class Tab>
  std::shared_ptr<Tab> place(const Value& record) {
    auto tab = Tab::create(activityPanelArgs({690, 460}, record));
    c->getSceneRootLayer()->addChild(tab, 500);
    frames(2);
    return tab;
  }
  static std::string richText(const eng::Node& root, const std::string& name) {
    auto node = std::dynamic_pointer_cast<UiRichLabel>(root.getChildByName(name));
    return node ? node->getString() : "<none>";
  }
  // The card is recognised by "SignCellInfo" in a dialog's description, so changing that
  // description breaks the tests that open a gift or the chest. Empty entries in the dialog list
  // are skipped.
  bool itemCardShown() const {
    for (const auto& a : c->getAlertRootLayer()->getAlertArr()) {
      if (a && std::string(a->getDescription()).find("SignCellInfo") != std::string::npos) return true;
    }
    return false;
  }

  std::shared_ptr<ControllerBase> c;
  // How often package 19 was bought today. It starts at 0 for each test, since the fixture is
  // built anew for each one.
  std::int64_t dayTimes_ = 0;
  LiveOpsServices saved_;
};

TEST_F(PackageTabsTest, TheDailyTabDrawsThePriceTipLimitSlotsAndTheChestFromItsRecord) {
  auto tab = place<ActivityPackage19Layer>(dailyRecord());
  ASSERT_NE(tab->getGoods(), nullptr);
  // 6 yuan in the digit pictures at 70 %.
  const std::string price = richText(*tab, "package19Price");
  // The markup is searched for its parts, the digit picture and the scale, so other attributes may
  // change without failing the test.
  EXPECT_NE(price.find("font_num_cz_6.png"), std::string::npos) << price;
  EXPECT_NE(price.find("0.7"), std::string::npos) << price;
  EXPECT_TRUE(showsText(*tab, "25000金币，超值！"));
  EXPECT_EQ(richText(*tab, "package19Limit"), ActivityPackage19Layer::limitMarkup(1));
  // A second number shows that the markup takes its argument: with 3 the closing part must read
  // ">3</div>", while the record above only ever gives 1.
  EXPECT_NE(ActivityPackage19Layer::limitMarkup(3).find(">3</div>"), std::string::npos);
  // The gold gift is the chest's; the other gift takes the first slot.
  ASSERT_EQ(tab->getItemButtons().size(), 1u);
  EXPECT_EQ(tab->getItemButtons()[0]->getName(), "giftItem_7201");
  ASSERT_NE(tab->getChest(), nullptr);
  EXPECT_FLOAT_EQ(tab->getChest()->getScale(), 1.4f);
  EXPECT_GT(tab->getChest()->getNumberOfRunningActions(), 0u) << "the chest wobbles";
  tapNode(*tab->getChest());
  // The card is opened by the tap but looked for only after ten frames, which leaves the dialog
  // layer time to add it.
  frames(10);
  EXPECT_TRUE(itemCardShown());
  ASSERT_NE(tab->getBuyButton(), nullptr);
  EXPECT_TRUE(tab->getBuyButton()->getEnabled());
  EXPECT_EQ(placeholdersIn(*tab), 0);
}

// The button is enabled while today's count is below the record's limit. The disabled title comes
// from the record, or from `kTomorrowTitle` when the record has none.
TEST_F(PackageTabsTest, TheDailyButtonFollowsTodaysPurchasesAndItsTitles) {
  struct Case {
    std::int64_t dayTimes;
    Value buyNum;
    // An absent value means that the key is left out of the record altogether, not that it is set
    // to an empty title.
    Value disabledTitle;
    bool enabled;
    const char* disabledShown;
  };
  // Traced by count and limit: 0 of 1 may buy, 1 of 1 may not, and 1 of 2 still may. In the last
  // case the limit is missing and the button is disabled even at 0 bought, as with a limit of 0.
  for (const Case& k :
       {Case{0, Value(1), Value("明日可买"), true, "明日可买"}, Case{1, Value(1), Value("明日可买"), false, "明日可买"},
        Case{1, Value(2), Value(), true, ActivityPackage19Layer::kTomorrowTitle},
        Case{0, Value(), Value("明天再来"), false, "明天再来"}}) {
    // The trace number joins both counts: 1 bought with a limit of 2 prints 12, and the case
    // without a limit prints 0.
    SCOPED_TRACE(k.dayTimes * 10 + k.buyNum.asInt(0));
    // Must be set before `place`, because the new tab takes its button state from this count while
    // it is being set up.
    dayTimes_ = k.dayTimes;
    Value record = dailyRecord();
    // Both keys are removed first, so that the cases with absent values really test a record
    // without them and not the defaults of `dailyRecord`.
    record.erase("buyNum");
    record.erase("disBuyButtonStr");
    if (!k.buyNum.isAbsent()) record.set("buyNum", k.buyNum);
    if (!k.disabledTitle.isAbsent()) record.set("disBuyButtonStr", k.disabledTitle);
    auto tab = place<ActivityPackage19Layer>(record);
    ASSERT_NE(tab->getBuyButton(), nullptr);
    EXPECT_EQ(tab->getBuyButton()->getEnabled(), k.enabled);
    // The title is read for the disabled state by name, so it can be checked in the cases where
    // the button is enabled too.
    EXPECT_EQ(tab->getBuyButton()->getTitleForState(kDisabledButtonState).value_or(""), k.disabledShown);
    tab->removeFromParent();
  }
}

TEST_F(PackageTabsTest, BuyingTheDailyPackageCancellingAndTheDaysCount) {
  auto tab = place<ActivityPackage19Layer>(dailyRecord());
  auto buy = tab->getBuyButton();
  ASSERT_NE(buy, nullptr);
  tapNode(*buy);
  // The button goes disabled with the tap itself, before any payment answer, which keeps a second
  // tap from starting a second order.
  EXPECT_FALSE(buy->getEnabled());
  // While the purchase runs the disabled button reads the buy title.
  EXPECT_EQ(buy->getTitleForState(kDisabledButtonState).value_or(""), "购买");
  ASSERT_EQ(bridge->payCalls.size(), 1u);
  EXPECT_EQ(bridge->payCalls[0].goodsId, 421);
  // The order is looked up by the identifier that the bridge answered with. Its reason must name
  // this tab, as must the statistics label checked next.
  EXPECT_EQ(gMgr().getPayManager().getProperOrderData(bridge->payAnswer)->getReason(), "每日首充");
  EXPECT_NE(stLabels(kLEPayAlertButtonClicked).back().find("每日首充;421;购买;"), std::string::npos)
      << stLabels(kLEPayAlertButtonClicked).back();

  // The cancel message reaches the tab whatever was being bought, so the tab has to compare the
  // goods: 420 must leave the button of 421 alone.
  sendMsg("didCancelPay", Value::map({{"data", goods(420)->toTable()}}));
  EXPECT_FALSE(buy->getEnabled()) << "another goods' cancel";
  sendMsg("didCancelPay", Value::map({{"data", goods(421)->toTable()}}));
  EXPECT_TRUE(buy->getEnabled());

  // Paid: the package conditions now count today's purchase.
  dayTimes_ = 1;
  sendMsg(EVENT_RESPONSE_GET_PACKAGE_CONDITIONS, Value::map({{"code", 200}}));
  EXPECT_FALSE(buy->getEnabled());
  // The disabled title was "购买" during the purchase, so this also proves that the refresh puts the
  // record's own title back.
  EXPECT_EQ(buy->getTitleForState(kDisabledButtonState).value_or(""), "明日可买");
  // The next day.
  dayTimes_ = 0;
  // The answer's code is 500 here, yet the button still follows the count. The tab refreshes on
  // the message itself and does not depend on a successful code.
  sendMsg(EVENT_RESPONSE_GET_PACKAGE_CONDITIONS, Value::map({{"code", 500}}));
  EXPECT_TRUE(buy->getEnabled());

  // Off the stage the tab hears nothing.
  tab->removeFromParent();
  // The button is disabled by hand so that a cancel heard by the removed tab would show: it would
  // enable the button again, as it did above.
  buy->setEnabled(false);
  sendMsg("didCancelPay", Value::map({{"data", goods(421)->toTable()}}));
  EXPECT_FALSE(buy->getEnabled());
}

TEST_F(PackageTabsTest, WithoutItsRecordOrItsGoodsATabBuildsNothing) {
  // Three ways to have no goods: no record at all, an id that no goods has, and a record without
  // `gid`. A tab must leave its members null in each case and not fail while being built.
  for (const Value& record : {Value(), Value::map({{"gid", 987654}}), Value::map({{"cost", 198}})}) {
    auto daily = place<ActivityPackage19Layer>(record);
    EXPECT_EQ(daily->getBuyButton(), nullptr);
    EXPECT_EQ(daily->getChest(), nullptr);
    auto carnival = place<ActivityPackage20Layer>(record);
    EXPECT_EQ(carnival->getBuyButton(), nullptr);
    EXPECT_EQ(carnival->getItemArea(), nullptr);
    // The carnival keeps its fixed width even when it is empty, so its size does not depend on
    // finding the goods.
    EXPECT_EQ(carnival->getContentSize().width, ActivityPackage20Layer::kSize.width);
  }
}

// Gold gets a line of its own and is left out of the item cells, so goods 421 with two gifts shows
// just one cell. The line and its backing are hidden when there is no gold.
TEST_F(PackageTabsTest, TheCarnivalShowsItsGoldApartAndTheOtherGiftsCentredInRowsOfThree) {
  struct Case {
    std::int64_t gid;
    bool gold;
    std::vector<std::string> items;
  };
  // 419: a diamond gift only; 421: 15000 gold and item 7201; 406: diamonds and item 7202.
  for (const Case& k : {Case{419, false, {"giftItem_201"}}, Case{421, true, {"giftItem_7201"}},
                        Case{406, false, {"giftItem_201", "giftItem_7202"}}}) {
    SCOPED_TRACE(k.gid);
    auto tab = place<ActivityPackage20Layer>(Value::map({{"gid", k.gid}, {"cost", 198}, {"isInActivity", true}}));
    ASSERT_NE(tab->getGoods(), nullptr);
    EXPECT_EQ(tab->getContentSize().width, 705.0f);
    EXPECT_EQ(tab->getGoldLabel()->isVisible(), k.gold);
    EXPECT_EQ(tab->getGoldBacking()->isVisible(), k.gold);
    if (k.gold) { EXPECT_EQ(tab->getGoldLabel()->getString(), ActivityPackage20Layer::goldMarkup(15000)); }
    // The cost of 198 is drawn in digit pictures, and the 9 is the one looked for.
    EXPECT_NE(richText(*tab, "package20Cost").find("font_num_yellow_9.png"), std::string::npos);
    ASSERT_EQ(tab->getItemButtons().size(), k.items.size());
    for (std::size_t i = 0; i < k.items.size(); ++i) EXPECT_EQ(tab->getItemButtons()[i]->getName(), k.items[i]);
    // The first item's left edge stands where the count centres the row.
    const auto& first = *tab->getItemButtons()[0];
    // The position is taken as the cell's middle, so half of the scaled width is subtracted to
    // reach its left edge. Leaving out the scale would shift the result.
    const float left = first.getPositionX() - first.getContentSize().width * first.getScale() / 2.0f;
    // The 200 is the height of the item area. For one cell the expected left edge is x = 94, for
    // two it is 49.
    EXPECT_NEAR(left, ActivityPackage20Layer::itemAreaStart(k.items.size(), 200).x, 0.01f);
    EXPECT_EQ(placeholdersIn(*tab), 0);
    tab->removeFromParent();
  }
  // Four items and more start at the area's top-left corner; fewer stand 36 below the top.
  struct Start {
    std::size_t count;
    float x, y;
  };
  // The count of 3 fills a row, so x is already 0 while y is still 200 - 36 = 164. From 4 on a
  // second row is needed and y becomes 200; 7 shows that a third row does not move the start.
  for (const Start& s : {Start{1, 94, 164}, Start{2, 49, 164}, Start{3, 0, 164}, Start{4, 0, 200}, Start{7, 0, 200}}) {
    const eng::Vec2 at = ActivityPackage20Layer::itemAreaStart(s.count, 200);
    EXPECT_EQ(at.x, s.x) << s.count;
    EXPECT_EQ(at.y, s.y) << s.count;
  }
}

TEST_F(PackageTabsTest, TheCarnivalButtonStaysDisabledReadingItsTitleUntilAPaymentIsCancelled) {
  auto tab = place<ActivityPackage20Layer>(Value::map({{"gid", 419}, {"cost", 198}, {"isInActivity", true}}));
  // A gift opens the item card.
  tapNode(*tab->getItemButtons()[0]);
  frames(10);
  EXPECT_TRUE(itemCardShown());
  // The item card would lie over the tab, so it is closed and given 20 frames to go before the buy
  // button is tapped.
  c->getAlertRootLayer()->popAllAlertLayer(true);
  frames(20);
  auto buy = tab->getBuyButton();
  ASSERT_NE(buy, nullptr);
  tapNode(*buy);
  EXPECT_FALSE(buy->getEnabled());
  // The fallback equals the expected title, so a button without a separate title for its disabled
  // state passes as well.
  EXPECT_EQ(buy->getTitleForState(kDisabledButtonState).value_or("立即购买"), "立即购买");
  ASSERT_EQ(bridge->payCalls.size(), 1u);
  EXPECT_EQ(bridge->payCalls[0].goodsId, 419);
  EXPECT_EQ(gMgr().getPayManager().getProperOrderData(bridge->payAnswer)->getReason(), "首充狂欢");
  EXPECT_NE(stLabels(kLEPayAlertButtonClicked).back().find("首充狂欢;419;立即购买;"), std::string::npos);
  // Order updates do not touch it.
  sendMsg("kDidUpdateOrderResult", Value::map());
  EXPECT_FALSE(buy->getEnabled());
  // Only the cancel of its own goods brings the button back; unlike the daily tab, no daily limit
  // is involved.
  sendMsg("didCancelPay", Value::map({{"data", goods(419)->toTable()}}));
  EXPECT_TRUE(buy->getEnabled());
}

TEST_F(PackageTabsTest, TheCentreMakesEachTabFromItsPackagesDialogData) {
  Value carnival = Value::map({{"gid", 420}, {"cost", 198}, {"isInActivity", true}});
  // Each tab's record is found by package id. Other packages get an absent value, so a mix-up of
  // the ids would leave the panel without goods.
  liveOpsServices().packageAlertData = [&](std::int64_t pid) -> Value {
    if (pid == PackageIdConfig::kPackage19) return dailyRecord();
    if (pid == PackageIdConfig::kPackage20) return carnival;
    return Value();
  };
  auto centre = std::dynamic_pointer_cast<ActivityAlertLayer>(
      c->getAlertRootLayer()->showRegisteredDialog(AlertId::kActivity, Value::map({{"tabId", kPackage19Id}})));
  ASSERT_NE(centre, nullptr);
  frames(20);
  ASSERT_EQ(centre->getSelectedTabId(), kPackage19Id);
  auto daily = std::dynamic_pointer_cast<ActivityPackage19Layer>(centre->getCurrentContentLayer());
  ASSERT_NE(daily, nullptr);
  EXPECT_EQ(daily->getGoods()->getId(), 421);
  frames(30);
  auto dailyShot = packageviewtest::packageShot(headless(), "activity_package_19");
  ASSERT_TRUE(dailyShot->ok());
  // The record's red picture at the top and the golden chest.
  auto picture = daily->getChildByName("package19Picture");
  ASSERT_NE(picture, nullptr);
  // The picture is checked by counting pixels in a colour range inside its box. The limits are
  // minimums, so small changes in scaling or edges do not fail the test, but a missing picture
  // does.
  EXPECT_GT(dailyShot->count(dialogtest::worldBox(*picture),
                             [](eng::Color4B p) { return p.r > 150 && p.g < 90 && p.b < 80; }),
            20000);
  EXPECT_GT(dailyShot->count(dialogtest::worldBox(*daily->getChest()),
                             [](eng::Color4B p) { return p.r > 180 && p.g > 130 && p.b < 60; }),
            2000);
  // Selecting the tab and reloading the view go together: the first sets the id, the second brings
  // up the panel that belongs to it.
  centre->setSelectedTabId(kPackagePackage);
  centre->reloadView();
  frames(5);
  auto tab = std::dynamic_pointer_cast<ActivityPackage20Layer>(centre->getCurrentContentLayer());
  ASSERT_NE(tab, nullptr);
  EXPECT_EQ(tab->getGoods()->getId(), 420);
  // The former panel is hidden when the other tab comes up, so the two do not draw over each
  // other.
  EXPECT_FALSE(daily->isVisible());
  EXPECT_TRUE(tab->isVisible());

  auto shot = packageviewtest::packageShot(headless(), "activity_package_20");
  ASSERT_TRUE(shot->ok());
  // The yellow buy plate, the yellow digits of the price, the diamond gift's cell; package 420
  // gives no gold, so its line's dark red backing is not drawn.
  EXPECT_GT(shot->count(dialogtest::worldBox(*tab->getBuyButton()),
                        [](eng::Color4B p) { return p.r > 200 && p.g > 150 && p.b < 120; }),
            2000);
  auto price = tab->getChildByName("package20Price");
  ASSERT_NE(price, nullptr);
  EXPECT_GT(
      shot->count(dialogtest::worldBox(*price), [](eng::Color4B p) { return p.r > 200 && p.g > 170 && p.b < 120; }),
      150);
  // More than two colours in the cell's box means that an item picture is drawn there and not just
  // a plain surface.
  EXPECT_GT(shot->colours(dialogtest::worldBox(*tab->getItemButtons()[0])), 2);
  EXPECT_EQ(shot->count(dialogtest::worldBox(*tab->getGoldBacking()),
                        [](eng::Color4B p) { return p.r > 100 && p.g < 50 && p.b < 50; }),
            0);
}

TEST_F(PackageTabsTest, TheRechargePackageTabShowsItsPackageAndClearsItsRedPoint) {
  // The centre's tab and its panel read the package manager's current package, as the
  // start-up binds it.
  liveOpsServices().currentPackageData = [] {
    const auto package = gMgr().getPackageManager().getCurrentPackageData();
    return package ? package->toTable() : Value();
  };
  // No package has dialog data here, so the panel can only get its record from the current package
  // bound above.
  liveOpsServices().packageAlertData = [](std::int64_t) { return Value(); };
  // The daily first recharge replaces this tab while it is switched on.
  auto switches = liveOpsServices().paramSwitch;
  liveOpsServices().paramSwitch = [switches](std::string_view key) {
    return key == kConfigPackage19Open ? false : switches(key);
  };
  // The conditions are set before the current package is read, since the package manager's choice
  // for a paying player rests on them.
  packageConditionHelper().setPackageConditions(Value::map({{"totalPay", 600}}));
  const auto current = gMgr().getPackageManager().getCurrentPackageData();
  ASSERT_NE(current, nullptr) << "a paying player has a current recharge package";
  // The red point shows only while today's mark is unset, so a mark left over from elsewhere would
  // make the later checks meaningless.
  ASSERT_FALSE(getTodayValue(kIsDidShowPackageRedPoint).truthy());

  auto centre = std::dynamic_pointer_cast<ActivityAlertLayer>(
      c->getAlertRootLayer()->showRegisteredDialog(AlertId::kActivity, Value::map({{"tabId", kPackageId}})));
  ASSERT_NE(centre, nullptr);
  frames(2);
  ASSERT_EQ(centre->getSelectedTabId(), kPackageId);
  auto panel = std::dynamic_pointer_cast<ActivityPackageLayer>(centre->getCurrentContentLayer());
  ASSERT_NE(panel, nullptr) << "the package panel, not the downloaded-activity failure";
  ASSERT_NE(panel->getPackage(), nullptr);
  EXPECT_EQ(panel->getPackage()->getId(), current->getId());
  EXPECT_TRUE(panel->isVisible());
  EXPECT_FALSE(showsText(*centre, "活动加载失败"));
  const auto cell = centre->getTabMenuNode()->cellOf(kPackageId);
  ASSERT_NE(cell, nullptr);
  EXPECT_TRUE(cell->getRedPoint()->isVisible()) << "cleared only after a moment";
  // The mark for today is written at once, while the point itself stays for a moment. After 2
  // frames it is still visible, and 25 frames later it is gone.
  EXPECT_TRUE(getTodayValue(kIsDidShowPackageRedPoint).truthy());
  frames(25);
  EXPECT_FALSE(centre->getTabMenuNode()->cellOf(kPackageId)->getRedPoint()->isVisible());

  // Another tab hides the panel; coming back shows the same panel again.
  const auto& tabs = centre->getTabMenuNode()->getDataSource();
  // The loop keeps the last tab that is not the package tab. Which one it is does not matter, only
  // that the package panel has to give way to it.
  std::optional<std::int64_t> other;
  for (const auto& record : tabs)
    if (record->getId() != kPackageId) other = record->getId();
  ASSERT_TRUE(other) << "the centre has another tab";
  centre->setSelectedTabId(Value(*other));
  centre->reloadView();
  frames(2);
  EXPECT_FALSE(panel->isVisible());
  centre->setSelectedTabId(Value(kPackageId));
  centre->reloadView();
  frames(2);
  // The pointers are compared, not just the type: the centre has to reuse the panel it built, not
  // make a second one.
  EXPECT_EQ(centre->getCurrentContentLayer(), panel);
  EXPECT_TRUE(panel->isVisible());
  EXPECT_FALSE(showsText(*centre, "活动加载失败"));
}

}  // namespace
}  // namespace mj::purchasetest
