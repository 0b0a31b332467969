// The lucky pick-one-of-three package (38): the panel filled from the package's record (gold,
// price, items, the double badges, tips and progress), picking, buying after the server took the
// pick, abandoned and failed payments, closing, and the activity centre's choice tab.

#include "../pay/PurchaseTestSupport.h"
#include "PackageDialogTestSupport.h"
#include "app/configs/AlertIdConfig.h"
#include "app/configs/OrderStatusConfig.h"
#include "app/configs/RZEventKeyConfig.h"
#include "app/models/package/PackageManager.h"
#include "app/utils/MsgBus.h"
#include "app/views/activity/ActivityPanels.h"
#include "app/views/activity/package38/ActivityPackage38Layer.h"
#include "app/views/package/Package38AlertLayer.h"
#include "engine/layout/Layout.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Scale9Sprite.h"

namespace mj::purchasetest {
namespace {

// Drives the pick-one-of-three offer on the headless store screen, from a stored record to a
// payment. Apart from the bar-width and no-offer tests, each test hands a record to the package
// manager first and then reads the panel, either as a dialog or as the activity tab. A purchase
// takes two steps: tapping the pay button sends the pick, and the manager's update answer then
// starts the payment. A test that expects a pay call must therefore call updatePackageSuccessful
// after the tap. The goods added in SetUp and the gid in info() have to stay the same id.
class Package38AlertLayerTest : public packageviewtest::PackageDialogTest {
 protected:
  void SetUp() override {
    PackageDialogTest::SetUp();
    registerPackage38Dialog();
    registerActivityPackage38Panel();
    // The price 6 and the 60000 gold of this row are what the panel test looks for as "6" and
    // "60000金币", so changing them here breaks that test.
    addGoods(Value::map({{"id", 9038},
                         {"rmb", 6},
                         {"packageId", 38},
                         {"items", Value::list({Value::map({{"id", 101}, {"count", 60000}})})}}));
  }
  PackageManager& manager() { return gMgr().getPackageManager(); }
  // Each slot gets its own id and count, so a panel that mixes up the slots shows a wrong number.
  // The pid and gid must match the package id given to the manager and the goods row from SetUp.
  static Value info(std::int64_t progress, std::int64_t maxProgress, bool ableBuy = true) {
    return Value::map({{"pid", 38},
                       {"gid", 9038},
                       {"progress", progress},
                       {"maxProgress", maxProgress},
                       {"isAbleBuy", ableBuy},
                       {"chooseItems", Value::list({Value::map({{"pos", 1}, {"id", 201}, {"count", 10}}),
                                                    Value::map({{"pos", 2}, {"id", 301}, {"count", 7}}),
                                                    Value::map({{"pos", 3}, {"id", 7201}, {"count", 1}})})}});
  }
  // The dialog is given only isAuto, so the record has to be in the manager before it is shown.
  // The result is null when nothing opened or when the dialog has another type, which is why the
  // callers check it before use.
  std::shared_ptr<Package38AlertLayer> open(const Value& packageInfo) {
    manager().getPackageInfoSuccessful(38, packageInfo);
    auto d =
        c->getAlertRootLayer()->showRegisteredDialog(AlertId::kPackage38AlertLayer, Value::map({{"isAuto", false}}));
    frames(30);
    return std::dynamic_pointer_cast<Package38AlertLayer>(d);
  }
  static std::string textOf(eng::Node& root, std::string_view name) {
    auto label = std::dynamic_pointer_cast<eng::Label>(eng::findNodeByName(root, name));
    return label ? label->getString() : "<none>";
  }
  // The found node is dereferenced unchecked: n must be 1 to 3 and the panel already built.
  static eng::Node& slot(eng::Node& root, int n) {
    return *eng::findNodeByName(root, "Image_item" + std::to_string(n));
  }
};

TEST_F(Package38AlertLayerTest, ThePanelShowsTheRecordsItemsProgressAndTips) {
  struct Case {
    std::int64_t progress, maxProgress;
    bool doubled;
    std::string times;  // games still to play, "" once doubled
    std::string progressText;
  };
  // The games still to play are the target less the progress: at 1/3 the tip says 3 - 1 = "2". At
  // 3/3 the target is reached, so the badges appear and the second tip replaces the first.
  for (const Case& k : {Case{0, 3, false, "3", "0/3"}, Case{1, 3, false, "2", "1/3"}, Case{3, 3, true, "", "3/3"}}) {
    SCOPED_TRACE(k.progressText);
    auto d = open(info(k.progress, k.maxProgress));
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->getId(), AlertId::kPackage38AlertLayer);
    EXPECT_EQ(placeholdersIn(*d), 0);
    eng::Node& root = *d->getRootNode();
    EXPECT_EQ(textOf(root, "Text_title"), d->getName());
    EXPECT_FALSE(d->getName().empty());
    EXPECT_EQ(textOf(slot(root, 1), "Text_count"), "10");
    EXPECT_EQ(textOf(slot(root, 2), "Text_count"), "7天") << "a time-limited item";
    for (int n = 1; n <= 3; ++n)
      EXPECT_EQ(eng::findNodeByName(slot(root, n), "Sprite_double")->isVisible(), k.doubled) << n;
    EXPECT_EQ(eng::findNodeByName(root, "Node_tip1")->isVisible(), !k.doubled);
    EXPECT_EQ(eng::findNodeByName(root, "Node_tip2")->isVisible(), k.doubled);
    // Once the amounts are doubled this tip is hidden, so its number is not checked and the case
    // leaves it blank.
    if (!k.doubled) { EXPECT_EQ(textOf(*eng::findNodeByName(root, "Node_tip1"), "Text_times"), k.times); }
    EXPECT_EQ(textOf(root, "Text_progress"), k.progressText);
    const auto& pay = d->getMediator()->getPayButton();
    ASSERT_NE(pay, nullptr);
    EXPECT_TRUE(pay->getEnabled());
    EXPECT_EQ(pay->getTitleForState(kNormalButtonState).value_or(""), "立即购买");
    // Each round removes its dialog, so the next record opens a fresh panel instead of stacking on
    // the old one.
    c->getAlertRootLayer()->popAllAlertLayer(false);
    frames(3);
  }
  auto d = open(info(1, 3));
  ASSERT_NE(d, nullptr);
  EXPECT_TRUE(showsText(*d, "60000金币"));
  EXPECT_TRUE(showsText(*d, "6"));
  auto shot = packageviewtest::packageShot(headless(), "package_38");
  ASSERT_TRUE(shot->ok());
  const eng::Rect box = packageviewtest::worldBox(*d->getRootNode());
  // The 20 pixels cut from every side keep the border out of the count. More than eight colours
  // means that art was drawn and not one flat fill.
  EXPECT_GT(shot->colours({box.getMinX() + 20, box.getMinY() + 20, box.size.width - 40, box.size.height - 40}), 8);
  EXPECT_GT(shot->count(packageviewtest::worldBox(*d->getMediator()->getPayButton()), packageviewtest::yellowish), 500);
  // Button 2 is measured because slot 1 starts picked, which disables its button.
  EXPECT_GT(shot->count(packageviewtest::worldBox(*d->getMediator()->getChooseButton(2)),
                        [](eng::Color4B p) { return p.g > 120 && p.r < 120 && p.b < 120; }),
            300)
      << "the green choose button";
}

TEST_F(Package38AlertLayerTest, TheBarIsAtLeastItsEndsWideAndFullAtTheTarget) {
  struct Case {
    std::int64_t progress, maxProgress;
    float width;
  };
  // With 360 as the full width, 1/3 gives 120. 1/20 would be 18 and is raised to the minimum of
  // 42, while 0/3 stays at 0 and gets no minimum. 5/3 would be 600 and is held at 360, and a
  // target of 0 counts as reached.
  for (const Case& k : {Case{0, 3, 0.0f}, Case{1, 3, 120.0f}, Case{1, 20, 42.0f}, Case{3, 3, 360.0f},
                        Case{5, 3, 360.0f}, Case{0, 0, 360.0f}}) {
    EXPECT_FLOAT_EQ(Package38Mediator::barWidth(k.progress, k.maxProgress, 360.0f), k.width)
        << k.progress << "/" << k.maxProgress;
  }
}

TEST_F(Package38AlertLayerTest, AfterTodaysPurchaseThePayButtonWaitsForTomorrow) {
  // The progress 1/3 leaves the button enabled in the other tests, so here only the isAbleBuy flag
  // can turn it off.
  auto d = open(info(1, 3, false));
  ASSERT_NE(d, nullptr);
  const auto& pay = d->getMediator()->getPayButton();
  EXPECT_FALSE(pay->getEnabled());
  EXPECT_EQ(pay->getTitleForState(kDisabledButtonState).value_or(""), "明天可买");
}

TEST_F(Package38AlertLayerTest, ThePickIsSentFirstAndThePurchaseStartsWhenTheServerTookIt) {
  auto d = open(info(1, 3));
  ASSERT_NE(d, nullptr);
  Package38Mediator& m = *d->getMediator();
  EXPECT_EQ(m.getChosenLevel(), 1);
  EXPECT_FALSE(m.getChooseButton(1)->getEnabled()) << "slot 1 starts picked";
  // A pick disables its own choose button and enables the previous one, so exactly the chosen slot
  // is untappable.
  tapNode(*m.getChooseButton(2));
  EXPECT_EQ(m.getChosenLevel(), 2);
  EXPECT_TRUE(m.getChooseButton(1)->getEnabled());
  EXPECT_FALSE(m.getChooseButton(2)->getEnabled());

  // Counted after the pick, so the one extra request belongs to the pay button.
  const std::size_t sentBefore = server.sent.size();
  tapNode(*m.getPayButton());
  EXPECT_FALSE(m.getPayButton()->getEnabled());
  EXPECT_TRUE(m.isBuying());
  ASSERT_EQ(server.sent.size(), sentBefore + 1);
  EXPECT_EQ(server.sent.back()->getName(), "package_update");
  EXPECT_EQ(server.sent.back()->getRequestModel()["level"].asInt(), 2);
  EXPECT_TRUE(bridge->payCalls.empty()) << "nothing is paid before the server took the pick";
  // The label list must not be empty before back() is called on it in the next checks.
  ASSERT_FALSE(stLabels(kLEPackage38ButtonClicked).empty());
  EXPECT_NE(stLabels(kLEPackage38ButtonClicked).back().find("购买"), std::string::npos);
  EXPECT_NE(stLabels(kLEPackage38ButtonClicked).back().find("1/3"), std::string::npos);

  // This answer ends the waiting state and starts the payment; the single pay call proves that the
  // pick and the payment are not both triggered by the tap.
  manager().updatePackageSuccessful(38, info(1, 3));
  EXPECT_FALSE(m.isBuying());
  ASSERT_EQ(bridge->payCalls.size(), 1u);
  EXPECT_EQ(bridge->payCalls[0].goodsId, 9038);

  // A payment that failed gives the button back; another goods' abandoned purchase does not.
  m.payOnClicked(*m.getPayButton());
  // The goods id inside the message decides: 418 is not this offer's 9038, so the button keeps
  // waiting.
  sendMsg("didCancelPay", Value::map({{"data", goods(418)->toTable()}}));
  EXPECT_FALSE(m.getPayButton()->getEnabled());
  sendMsg("package38PayResult",
          Value::map({{"data", Value::map({{"status", OrderStatus::kPaySucceeded}, {"goodsId", 9038}})}}));
  EXPECT_FALSE(m.getPayButton()->getEnabled()) << "only a failed payment gives it back";
  sendMsg("package38PayResult",
          Value::map({{"data", Value::map({{"status", OrderStatus::kPayFailed}, {"goodsId", 9038}})}}));
  EXPECT_TRUE(m.getPayButton()->getEnabled());
  // No server answer follows the second payOnClicked, so the failed result has to leave the panel
  // out of its buying state as well as enable the button.
  EXPECT_FALSE(m.isBuying());
  m.payOnClicked(*m.getPayButton());
  sendMsg("didCancelPay", Value::map({{"data", goods(9038)->toTable()}}));
  EXPECT_TRUE(m.getPayButton()->getEnabled());

  // Newer information refills the panel and keeps the pick; the dialog stays after a purchase.
  manager().getPackageInfoSuccessful(38, info(3, 3));
  EXPECT_EQ(textOf(*d->getRootNode(), "Text_progress"), "3/3");
  // The pick is still 2 and has not gone back to the starting slot 1, although the whole record
  // was replaced.
  EXPECT_EQ(m.getChosenLevel(), 2);
  EXPECT_FALSE(d->getHiding());
}

TEST_F(Package38AlertLayerTest, CloseReportsAndClosesWithoutTheCloseEvent) {
  auto d = open(info(0, 3));
  ASSERT_NE(d, nullptr);
  tapNode(*d->getCloseButton());
  EXPECT_TRUE(d->getHiding());
  ASSERT_FALSE(stLabels(kLEPackage38ButtonClicked).empty());
  EXPECT_NE(stLabels(kLEPackage38ButtonClicked).back().find("关闭"), std::string::npos);
  // The statistics label and the package close event are separate channels: this dialog writes the
  // first and leaves the second silent.
  EXPECT_TRUE(closedEvents().empty());
}

TEST_F(Package38AlertLayerTest, NoOfferNoDialog) {
  auto d = c->getAlertRootLayer()->showRegisteredDialog(AlertId::kPackage38AlertLayer, Value::map());
  EXPECT_EQ(d, nullptr);
  // The null result alone would not show whether a half-opened dialog was left on the layer, so
  // the list is checked too.
  EXPECT_TRUE(c->getAlertRootLayer()->getAlertArr().empty());
}

TEST_F(Package38AlertLayerTest, TheChoiceTabHostsThePanelAndBuysFromIt) {
  ASSERT_TRUE(hasActivityPanel("ActivityPackage38Layer"));
  manager().getPackageInfoSuccessful(38, info(2, 5));
  const auto record = manager().getPackageAlertData(38);
  ASSERT_TRUE(record);
  // The tab gets the record as an argument, where the dialog finds it through the manager.
  auto panel = createActivityPanel("ActivityPackage38Layer", activityPanelArgs({690.0f, 460.0f}, record->toValue()));
  auto tab = std::dynamic_pointer_cast<ActivityPackage38Layer>(panel);
  ASSERT_NE(tab, nullptr);
  // The panel is no dialog and nothing shows it by itself, so the test hangs it on a layer to make
  // it run and take taps, and removes it at the end.
  c->getAlertRootLayer()->addChild(tab, 1);
  frames(3);
  ASSERT_NE(tab->getMediator(), nullptr);
  EXPECT_EQ(tab->getGoodsData()->getId(), 9038);
  EXPECT_EQ(textOf(*tab, "Text_progress"), "2/5");
  // Slot 3 differs from the starting slot 1, so the level sent below must come from this tap.
  tapNode(*tab->getMediator()->getChooseButton(3));
  tapNode(*tab->getMediator()->getPayButton());
  EXPECT_EQ(server.sent.back()->getRequestModel()["level"].asInt(), 3);
  EXPECT_NE(stLabels(kLEPackage38ButtonClicked).back().find("2/5"), std::string::npos);
  manager().updatePackageSuccessful(38, info(2, 5));
  ASSERT_EQ(bridge->payCalls.size(), 1u);
  EXPECT_EQ(bridge->payCalls[0].goodsId, 9038);

  // Without a record the tab shows its frame only.
  auto empty = std::dynamic_pointer_cast<ActivityPackage38Layer>(
      createActivityPanel("ActivityPackage38Layer", activityPanelArgs({690.0f, 460.0f}, Value())));
  ASSERT_NE(empty, nullptr);
  EXPECT_EQ(empty->getMediator(), nullptr);
  tab->removeFromParent();
}

}  // namespace
}  // namespace mj::purchasetest
