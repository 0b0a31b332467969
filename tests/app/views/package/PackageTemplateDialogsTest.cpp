// The template package dialogs 23 to 28, opened by package number through the alert stack over
// the package manager's offers: what they draw, their buy and close paths, the answers of the
// purchase flow, the countdown and package 25's treasure box.

#include "../pay/PurchaseTestSupport.h"
#include "PackageDialogTestSupport.h"
#include "app/configs/AlertIdConfig.h"
#include "app/configs/EventConfig.h"
#include "app/configs/OrderStatusConfig.h"
#include "app/engineExt/NumberHelpers.h"
#include "app/models/package/PackageManager.h"
#include "app/models/package/PackageStorageHelper.h"
#include "app/uikit/UiRichLabel.h"
#include "app/utils/MsgBus.h"
#include "app/views/package/PackageDialogsStartup.h"
#include "app/views/package/PackageTemplateDialogs.h"

namespace mj::purchasetest {
namespace {

using packageviewtest::worldBox;
using packageviewtest::yellowish;

// The tests script the package manager through offer(), open the matching dialog with open(), then
// drive it by taps, messages or clock changes. An offer has to be set before open(), since the
// dialog draws its goods and end time from the manager rather than from the opening parameters.
class PackageTemplateDialogsTest : public packageviewtest::PackageDialogTest {
 protected:
  // Offer end times are built from this same clock, which tests move through env_->deviceNow.
  // Frames alone do not advance it, so the remaining time stays exact while a dialog opens.
  std::int64_t now() const { return RZTime::GetCurrentTime(); }
  // The server's offer of package `pid` for goods `gid`.
  void offer(std::int64_t pid, std::int64_t gid, std::optional<std::int64_t> end) {
    Value info = Value::map({{"pid", pid}, {"gid", gid}});
    // Without an end the key is left out altogether, so the dialog meets an offer that has no end
    // time rather than one whose end is 0.
    if (end) info.set("endTimestamp", *end);
    gMgr().getPackageManager().setPackageInfo(pid, info);
  }
  // Returns null when nothing opened or when the dialog is of another type, as the cast passes a
  // null pointer through. Tests of a refused opening rely on that.
  std::shared_ptr<PackageTemplateAlertLayer> open(std::int64_t pid, bool isAuto = false) {
    // The alert id is counted from package 23, so pid 23 gives kPackage23AlertLayer itself and pid
    // 28 gives that plus 5. The ids of the six dialogs must therefore stay consecutive and in
    // package order.
    auto dialog = c->getAlertRootLayer()->showRegisteredDialog(AlertId::kPackage23AlertLayer + (pid - 23),
                                                               Value::map({{"pid", pid}, {"isAuto", isAuto}}));
    frames(30);
    return std::dynamic_pointer_cast<PackageTemplateAlertLayer>(dialog);
  }
  // Reads the image markup of the rich label named "digits" inside a container. A missing
  // container or label yields a marker text instead of a null access, so a failed comparison shows
  // which part was absent.
  static std::string markupIn(const PackageTemplateAlertLayer& d, const std::string& container) {
    auto place = d.element(container);
    if (!place) return "<no " + container + ">";
    auto label = std::dynamic_pointer_cast<UiRichLabel>(place->getChildByName("digits"));
    return label ? label->getString() : "<no digits>";
  }
  std::unique_ptr<packageviewtest::Screenshot> screenshot(const std::string& name) {
    return packageviewtest::packageShot(headless(), name);
  }
  // The package number is part of the message name, e.g. "package23PayResult" for pid 23, and that
  // is how a dialog tells its own result from another's. The goods id is fixed at 604, so tests
  // using this helper offer goods 604.
  void payResult(std::int64_t pid, int status) {
    sendMsg("package" + std::to_string(pid) + "PayResult",
            Value::map({{"data", Value::map({{"status", status}, {"goodsId", 604}})}}));
  }
};

TEST_F(PackageTemplateDialogsTest, EachPackageOpensItsOwnDialogByNumberAndReportsIt) {
  struct Case {
    std::int64_t pid;
    const char* cls;
    const char* closeName;
    const char* buyName;
  };
  // The control names differ between layouts: package 25 has its own name for the buy button, and
  // package 26 closes through "refusedButton".
  const Case cases[] = {{23, "Package23AlertLayer", "closeButton", "getPackageButton"},
                        {24, "Package24AlertLayer", "closeButton", "getPackageButton"},
                        {25, "Package25AlertLayer", "closeButton", "buyPackageButton"},
                        {26, "Package26AlertLayer", "refusedButton", "getPackageButton"},
                        {27, "Package27AlertLayer", "closeButton", "getPackageButton"},
                        {28, "Package28AlertLayer", "closeButton", "getPackageButton"}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.cls);
    offer(k.pid, 604, now() + 3600);
    // The statistics pile up over the loop, so the count before opening is kept to prove that each
    // opening adds exactly one entry.
    const std::size_t shownBefore = stLabels(kLEPayAlertShowed).size();
    // Package 23 is opened as an automatic popup and the others as opened by hand; the
    // expectations below are the same for both.
    auto d = open(k.pid, k.pid == 23);
    ASSERT_NE(d, nullptr);
    EXPECT_STREQ(d->getDescription(), k.cls);
    EXPECT_EQ(d->getId(), AlertId::kPackage23AlertLayer + (k.pid - 23));
    EXPECT_FALSE(d->getName().empty());
    ASSERT_EQ(d->getGoodsDataArr().size(), 1u);
    EXPECT_EQ(d->getGoodsDataArr()[0]->getId(), 604);
    EXPECT_EQ(d->getGoodsData()->getPackageId(), k.pid);
    ASSERT_NE(d->getBuyButton(), nullptr);
    EXPECT_EQ(d->getBuyButton()->getName(), k.buyName) << "the buy button takes the layout button's place";
    ASSERT_NE(d->getCloseControl(), nullptr);
    EXPECT_EQ(d->getCloseControl()->getName(), k.closeName);
    EXPECT_NE(d->element("timerLabel"), nullptr);
    EXPECT_EQ(placeholdersIn(*d), 0) << "every picture it asks for is in the art";
    EXPECT_FALSE(d->getEnableBackKeyToClose());
    EXPECT_FALSE(d->getEnableOutside());
    const auto shown = stLabels(kLEPayAlertShowed);
    ASSERT_EQ(shown.size(), shownBefore + 1);
    // The entry holds the dialog's name followed by the goods id, each closed by a semicolon.
    EXPECT_NE(shown.back().find(d->getName() + ";604;"), std::string::npos) << shown.back();
    // Drawn: the panel in more than a few colours, the yellow buy button where it stands.
    auto shot = screenshot("package_open_" + std::to_string(k.pid));
    ASSERT_TRUE(shot->ok());
    const eng::Rect panel = worldBox(*d->getLayout());
    // The counted area is drawn in by 10 points on each side, so the screen around the panel does
    // not add to the colours.
    EXPECT_GT(
        shot->colours({panel.getMinX() + 10, panel.getMinY() + 10, panel.size.width - 20, panel.size.height - 20}), 8);
    // Package 25 hides its buy button until the treasure box is opened, so the yellow check
    // applies just where the button shows.
    if (d->getBuyButton()->isVisible()) { EXPECT_GT(shot->count(worldBox(*d->getBuyButton()), yellowish), 500); }
    // The dialog is removed and given frames to finish before the next package opens, so two
    // dialogs never overlap in a screenshot.
    c->getAlertRootLayer()->popAllAlertLayer(true);
    frames(30);
  }
  // Package 25 stands 30 points above the centre, the others on it.
  offer(25, 604, now() + 3600);
  auto box = open(25);
  EXPECT_FLOAT_EQ(box->getLayout()->getPositionY(), screenSize().height / 2.0f + 30.0f);
}

TEST_F(PackageTemplateDialogsTest, NoOfferNoDialog) {
  EXPECT_EQ(open(23), nullptr) << "no information from the server";
  // Here the offer exists, but its goods id has no entry in the goods table, which must stop the
  // opening as well.
  offer(24, 999999, now() + 60);
  EXPECT_EQ(open(24), nullptr) << "goods missing from the goods table";
  // A refused opening must leave no trace: nothing stays on the alert stack and no "showed"
  // statistic is sent.
  EXPECT_TRUE(c->getAlertRootLayer()->getAlertArr().empty());
  EXPECT_TRUE(stLabels(kLEPayAlertShowed).empty());
  // Also by the view path.
  offer(23, 604, now() + 60);
  // The parameter map is empty, so the package number has to come from the dialog class itself and
  // not from "pid".
  EXPECT_NE(c->getAlertRootLayer()->showRegisteredView("package.Package23AlertLayer", Value::map()), nullptr);
}

TEST_F(PackageTemplateDialogsTest, OpeningClearsTheGoodsRedPointOfTheBox) {
  offer(23, 604, now() + 3600);
  packageStorageHelper().updateStorageRedPointData(true, 23, PackageStorageHelper::Goods, false);
  // Confirms the red point was really set, since otherwise the check after opening would pass
  // without the dialog having done anything.
  ASSERT_TRUE(packageStorageHelper().getRedPoint(23, PackageStorageHelper::Goods));
  ASSERT_NE(open(23), nullptr);
  EXPECT_FALSE(packageStorageHelper().getRedPoint(23, PackageStorageHelper::Goods));
}

TEST_F(PackageTemplateDialogsTest, Package23DrawsItsPricesAndGoldInDigitImages) {
  offer(23, 604, now() + 3600);
  auto d = open(23);
  ASSERT_NE(d, nullptr);
  const double gold = d->gold();
  ASSERT_GT(gold, 0);
  // The price of 30 becomes one image per digit, "3" then "0", followed by the yuan image. The
  // original price of 68 below has one more image in front of its digits.
  EXPECT_EQ(markupIn(*d, "currentPriceNode/priceContainer"),
            "<img src='#font_num_xj_3.png' scale=1 /><img src='#font_num_xj_0.png' scale=1 /><img "
            "src='#font_num_xj_yuan.png' scale=1 />");
  EXPECT_EQ(markupIn(*d, "originalPriceNode/priceContainer"),
            "<img src='#font_num_yj_yj.png' scale=1 /><img src='#font_num_yj_6.png' scale=1 /><img "
            "src='#font_num_yj_8.png' scale=1 />"
            "<img src='#font_num_yj_yuan.png' scale=1 />");
  const std::string goldMarkup = markupIn(*d, "goldNode/goldContainer");
  EXPECT_NE(goldMarkup.find("#font_num_cqg_jin.png' scale=0.7"), std::string::npos) << goldMarkup;
  // The gold plate is at least as wide as its label plus 50.
  auto plate = d->element("goldNode/bg");
  auto label = d->element("goldNode/goldContainer/digits");
  ASSERT_TRUE(plate && label);
  // The half point of slack absorbs rounding in the measured widths.
  EXPECT_GE(plate->getContentSize().width, label->getContentSize().width + 50.0f - 0.5f);

  auto shot = screenshot("package_23");
  ASSERT_TRUE(shot->ok());
  const eng::Rect panel = worldBox(*d->getLayout());
  EXPECT_GT(shot->colours({panel.getMinX() + 10, panel.getMinY() + 10, panel.size.width - 20, panel.size.height - 20}),
            8);
  // The panel's red in its middle, the dimmed screen in the corner, the yellow buy button.
  const eng::Color4B middle = shot->at(static_cast<int>(panel.getMidX()), static_cast<int>(panel.getMinY() + 200));
  EXPECT_GT(middle.r, 120);
  EXPECT_LT(middle.g, 90);
  // The three channels could add up to 765, so a sum under 200 means the backdrop is dark even in
  // the corner.
  const eng::Color4B corner = shot->at(4, 4);
  EXPECT_LT(corner.r + corner.g + corner.b, 200);
  EXPECT_GT(shot->count(worldBox(*d->getBuyButton()), yellowish), 500);
}

TEST_F(PackageTemplateDialogsTest, BuyingGoesThroughThePurchaseFlowAndWaitsForItsAnswer) {
  offer(23, 604, now() + 3600);
  auto d = open(23);
  ASSERT_NE(d, nullptr);
  auto buy = d->getBuyButton();
  tapNode(*buy);
  // The tap disables the button at once, which blocks a second order until the purchase flow
  // answers.
  EXPECT_FALSE(buy->getEnabled());
  ASSERT_EQ(bridge->payCalls.size(), 1u);
  EXPECT_EQ(bridge->payCalls[0].goodsId, 604);
  EXPECT_NE(stLabels(kLEPayAlertButtonClicked).back().find("立即购买"), std::string::npos);

  // An abandoned purchase of other goods leaves the button; of its goods re-enables it.
  sendMsg("didCancelPay", Value::map({{"data", goods(201)->toTable()}}));
  EXPECT_FALSE(buy->getEnabled());
  sendMsg("didCancelPay", Value::map({{"data", goods(604)->toTable()}}));
  EXPECT_TRUE(buy->getEnabled());

  // Pay results of its own package.
  struct Case {
    int status;
    bool enabledAfter;
  };
  // A submitted order is still waiting for its payment, so the button stays disabled. The three
  // failing answers end the attempt and give the button back.
  const Case cases[] = {{OrderStatus::kSubmitOrderSucceeded, false},
                        {OrderStatus::kPayFailed, true},
                        {OrderStatus::kSubmitOrderFailed, true},
                        {OrderStatus::kSubmitOrderUnkown, true}};
  for (const Case& k : cases) {
    // Each case starts from a disabled button, so the state afterwards comes from that one answer
    // and not from the case before.
    buy->setEnabled(false);
    payResult(23, k.status);
    EXPECT_EQ(buy->getEnabled(), k.enabledAfter) << k.status;
    EXPECT_FALSE(d->getHiding()) << k.status;
  }
  // Another package's result is not its own.
  buy->setEnabled(false);
  payResult(24, OrderStatus::kPayFailed);
  EXPECT_FALSE(buy->getEnabled());

  // Taken just before the successful payment, so the comparison shows that closing this way adds
  // no button statistic.
  const std::size_t taps = stLabels(kLEPayAlertButtonClicked).size();
  payResult(23, OrderStatus::kPaySucceeded);
  EXPECT_TRUE(d->getHiding());
  EXPECT_TRUE(closedEvents().empty()) << "a paid offer closes without the close event";
  EXPECT_EQ(stLabels(kLEPayAlertButtonClicked).size(), taps) << "and without a statistic";
}

TEST_F(PackageTemplateDialogsTest, TheCloseControlsPostTheCloseEventAndTheKeysDoNothing) {
  // These two packages cover both names of the close control, "closeButton" and "refusedButton".
  for (std::int64_t pid : {23, 26}) {
    SCOPED_TRACE(pid);
    closedEvents().clear();
    // Kept in a variable because the close event must carry the offer's own end time along with
    // its package number.
    const std::int64_t end = now() + 600;
    offer(pid, 604, end);
    auto d = open(pid);
    ASSERT_NE(d, nullptr);
    pressBack();
    frames(2);
    EXPECT_FALSE(d->getHiding()) << "the back key leaves it open";
    tap({5.0f, 5.0f});
    frames(2);
    EXPECT_FALSE(d->getHiding()) << "a tap outside leaves it open";
    tapNode(*d->getCloseControl());
    // No frames run between the tap and this check: hiding starts, and the event is posted, within
    // the tap itself.
    EXPECT_TRUE(d->getHiding());
    ASSERT_EQ(closedEvents().size(), 1u);
    EXPECT_EQ(closedEvents()[0]["pid"].asInt(), pid);
    EXPECT_EQ(closedEvents()[0]["endTimestamp"].asInt(), end);
    EXPECT_NE(stLabels(kLEPayAlertButtonClicked).back().find("关闭"), std::string::npos);
    frames(30);
  }
}

TEST_F(PackageTemplateDialogsTest, TheCountdownBorrowsAndThenExpires) {
  struct Case {
    std::int64_t in;
    std::string text;
  };
  // Full units are borrowed from the larger one: 86400 seconds is 24 hours and reads as 23 hours
  // 60 minutes, and 3600 seconds reads as 59 minutes 60 seconds. With hours shown the seconds are
  // dropped. Exactly 0 left still counts as running.
  const Case cases[] = {{86400, "活动结束剩余:23时60分"}, {3600, "活动结束剩余:59分60秒"}, {0, "活动结束剩余:0秒"}};
  for (const Case& k : cases) {
    offer(23, 604, now() + k.in);
    auto d = open(23);
    ASSERT_NE(d, nullptr);
    auto timer = std::dynamic_pointer_cast<eng::Label>(d->element("timerLabel"));
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->getString(), k.text);
    c->getAlertRootLayer()->popAllAlertLayer(true);
    frames(30);
  }
  // Ending now: one second later the offer is over and the ticks stop; buying still works.
  offer(23, 604, now());
  auto d = open(23);
  auto timer = std::dynamic_pointer_cast<eng::Label>(d->element("timerLabel"));
  // One second past the end leaves -1, the first value that counts as expired. The frames that
  // follow give the countdown time to tick and see the moved clock.
  env_->deviceNow += 1;
  frames(70);
  EXPECT_EQ(timer->getString(), "活动时间已过期！");
  EXPECT_TRUE(d->getSteps().isExpired());
  // Turning the clock back leaves 99 seconds on the offer, so a countdown that still ticked would
  // replace the expired text.
  env_->deviceNow -= 100;
  frames(70);
  EXPECT_EQ(timer->getString(), "活动时间已过期！") << "the countdown stopped";
  EXPECT_TRUE(d->getBuyButton()->getEnabled());
  // A missing end time counts as 0.
  c->getAlertRootLayer()->popAllAlertLayer(true);
  frames(30);
  offer(23, 604, std::nullopt);
  auto open0 = open(23);
  EXPECT_EQ(std::dynamic_pointer_cast<eng::Label>(open0->element("timerLabel"))->getString(), "活动时间已过期！");
}

TEST_F(PackageTemplateDialogsTest, Package25OpensItsBoxOnceADayForTheSameOffer) {
  const std::int64_t end = now() + 7200;
  offer(25, 652, end);
  auto d = std::dynamic_pointer_cast<Package25AlertLayer>(open(25));
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->getBox(), Package25AlertLayer::Box::Closed);
  // While the box is closed the buy button and the price are hidden and the gold amount reads
  // "----", though the price label already holds its text.
  EXPECT_FALSE(d->getBuyButton()->isVisible());
  EXPECT_FALSE(d->element("priceNode")->isVisible());
  EXPECT_EQ(std::dynamic_pointer_cast<eng::Label>(d->element("priceNode/priceLabel"))->getString(), "现价: 30元");
  EXPECT_NE(markupIn(*d, "goldContainer").find("----"), std::string::npos);
  ASSERT_NE(d->getOpenButton(), nullptr);
  tapNode(*d->getOpenButton());
  // The tap moves the box from Closed to Opening and disables the open button, so it cannot be
  // started twice. Opened follows only after the frames below, and then the buy button takes over.
  EXPECT_EQ(d->getBox(), Package25AlertLayer::Box::Opening);
  EXPECT_FALSE(d->getOpenButton()->getEnabled());
  EXPECT_NE(stLabels(kLEPayAlertButtonClicked).back().find("开启宝箱"), std::string::npos);
  frames(60);
  EXPECT_EQ(d->getBox(), Package25AlertLayer::Box::Opened);
  EXPECT_TRUE(d->getBuyButton()->isVisible());
  EXPECT_FALSE(d->getOpenButton()->isVisible());
  EXPECT_TRUE(d->element("priceNode")->isVisible());
  EXPECT_EQ(markupIn(*d, "goldContainer").find("----"), std::string::npos);
  // What is stored for the day is the offer's end time, not a plain flag. This lets a later
  // opening recognise the same offer.
  EXPECT_EQ(getTodayValue(Package25AlertLayer::kOpenedKey).asInt(), end);
  tapNode(*d->getBuyButton());
  EXPECT_NE(stLabels(kLEPayAlertButtonClicked).back().find("购买"), std::string::npos);
  EXPECT_EQ(bridge->payCalls.size(), 1u);
  c->getAlertRootLayer()->popAllAlertLayer(true);
  frames(30);

  // Reopened for the same offer: open at once. Another offer starts closed.
  auto again = std::dynamic_pointer_cast<Package25AlertLayer>(open(25));
  EXPECT_EQ(again->getBox(), Package25AlertLayer::Box::Opened);
  EXPECT_TRUE(again->getBuyButton()->isVisible());
  c->getAlertRootLayer()->popAllAlertLayer(true);
  frames(30);
  // The goods stay the same and the end moves by one second, which no longer matches the stored
  // value, so the box starts closed.
  offer(25, 652, end + 1);
  EXPECT_EQ(std::dynamic_pointer_cast<Package25AlertLayer>(open(25))->getBox(), Package25AlertLayer::Box::Closed);
}

TEST_F(PackageTemplateDialogsTest, Packages26To28ShowTheirItemsAndTheGoldInTenThousands) {
  // Amounts are divided by 10000 and lose needless decimals: 25000 gives "2.5" and 60000 gives
  // "6", not "6.0".
  EXPECT_EQ(package::tenThousands(25000), "2.5");
  EXPECT_EQ(package::tenThousands(60000), "6");
  EXPECT_EQ(package::shortNumber(2.5), "2.5");
  EXPECT_EQ(package::shortNumber(6), "6");
  for (std::int64_t pid : {26, 27, 28}) {
    SCOPED_TRACE(pid);
    offer(pid, 700, now() + 600);
    auto d = open(pid);
    ASSERT_NE(d, nullptr);
    const std::size_t items = d->getData().fields["itemDataArr"].size();
    // At most seven item buttons are made, one for each slot that itemSlots() returns; items
    // beyond that get no button.
    EXPECT_EQ(d->getItemButtons().size(), std::min<std::size_t>(items, 7));
    const std::string desc = markupIn(*d, "descNode/goldContainer");
    // The expected markup is built from the dialog's own gold, so the test follows the goods
    // table. Only the digit scale differs by package: 0.68 for 26, 0.9 for 27 and 0.7 for 28.
    const std::string expected = formatNumberStr(package::tenThousands(d->gold()), "#font_num_yellow_",
                                                 pid == 26   ? 0.68
                                                 : pid == 27 ? 0.9
                                                             : 0.7);
    EXPECT_EQ(desc, expected);
    // Pieces of the description line stand one after another.
    auto w1 = d->element("descNode/word1");
    auto w2 = d->element("descNode/word2");
    ASSERT_TRUE(w1 && w2);
    EXPECT_LT(w1->getPositionX(), w2->getPositionX());
    c->getAlertRootLayer()->popAllAlertLayer(true);
    frames(30);
  }
  const auto slots = PackageTemplateAlertLayer::itemSlots(0.83f);
  ASSERT_EQ(slots.size(), 7u);
  // Slot positions are base offsets times the given scale: -60 at 0.83 gives -49.8 for the first
  // x, and -37 gives -30.71 for the last y.
  EXPECT_FLOAT_EQ(slots[0].x, -60.0f * 0.83f);
  EXPECT_FLOAT_EQ(slots[6].y, -37.0f * 0.83f);
}

}  // namespace
}  // namespace mj::purchasetest
