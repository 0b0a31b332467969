// The back-to-peak offer: the peak and the price of the fitting goods, buying and its answers,
// the countdown that closes it, and closing by the player.

#include "../dialogs/DialogsTestSupport.h"
#include "../pay/PurchaseTestSupport.h"
#include "app/configs/AlertIdConfig.h"
#include "app/configs/EventConfig.h"
#include "app/configs/OrderStatusConfig.h"
#include "app/models/package/PackageManager.h"
#include "app/scenes/root/AlertRootLayer.h"
#include "app/views/package/Package22AlertLayer.h"
#include "support/ScreenshotFolder.h"

namespace mj::purchasetest {
namespace {

// Drives the back-to-peak dialog through the package manager, which is given the offer's data
// before the dialog is opened by its alert id. From there the tests act as player, payment and
// clock: they tap buttons, send the pay messages by hand and move the device time, then read the
// dialog's labels, its button state and its hiding flag. The order matters: setInfo must come
// before open(), since without stored information showing the dialog yields null. The store scene
// entered in SetUp holds the alert stack that the tests share with the dialog.
class Package22Test : public PurchaseTest {
 protected:
  void SetUp() override {
    PurchaseTest::SetUp();
    registerPackage22Dialog();
    c = enter("StoreScene");
    ASSERT_NE(c, nullptr);
  }
  // Both values are optional so that a test can store an offer lacking its peak or its end; an
  // absent one is left out of the map rather than written as zero.
  void setInfo(std::optional<std::int64_t> maxGold, std::optional<std::int64_t> end) {
    Value info = Value::map({{"refuseTimes", 0}, {"triggerTimestamp", RZTime::GetCurrentTime()}});
    if (maxGold) info.set("maxGold", *maxGold);
    if (end) info.set("endTimestamp", *end);
    gMgr().getPackageManager().setPackageInfo(22, info);
  }
  // Returns null when nothing was shown, so callers can assert on it. The 30 frames let the
  // opening settle before a test taps or measures.
  std::shared_ptr<Package22AlertLayer> open() {
    auto d = std::dynamic_pointer_cast<Package22AlertLayer>(
        c->getAlertRootLayer()->showRegisteredDialog(AlertId::kPackage22AlertLayer, Value::map({{"pid", 22}})));
    frames(30);
    return d;
  }
  std::shared_ptr<ControllerBase> c;
};

// Has to begin before any setInfo call, because the first check relies on there being no stored
// offer.
TEST_F(Package22Test, ThePeakChoosesTheGoodsAndItsPrice) {
  EXPECT_EQ(c->getAlertRootLayer()->showRegisteredDialog(AlertId::kPackage22AlertLayer, Value::map()), nullptr)
      << "no information, no dialog";
  struct Case {
    std::int64_t maxGold;
    std::optional<std::int64_t> gid;
    const char* peak;
    const char* price;
  };
  // The peak is cut down to whole ten-thousands, not rounded: 1234567 reads 123 and 79999 reads 7.
  // The last two low peaks sit on either side of an edge: 80000 still gets goods 569, while 79999,
  // one less, gets none and shows dashes for the price.
  const Case cases[] = {{1234567, 560, "123万", "50元"},
                        {80000, 569, "8万", "6元"},
                        {180001, 558, "18万", "12元"},
                        {79999, std::nullopt, "7万", "--元"}};
  for (const Case& k : cases) {
    setInfo(k.maxGold, RZTime::GetCurrentTime() + 3600);
    auto d = open();
    ASSERT_NE(d, nullptr) << k.maxGold;
    EXPECT_EQ(d->getId(), AlertId::kPackage22AlertLayer);
    EXPECT_EQ(d->getPeakLabel()->getString(), k.peak);
    const auto goods = d->fittingGoods();
    ASSERT_EQ(goods != nullptr, k.gid.has_value()) << k.maxGold;
    if (goods) {
      EXPECT_EQ(goods->getId(), *k.gid);
      EXPECT_EQ(d->getPriceLabel()->getString(), k.price);
      // The report carries the goods id after the offer's name, and back() picks the label written
      // for this round of the loop.
      EXPECT_NE(stLabels(kLEPayAlertShowed).back().find("重回巅峰;" + std::to_string(*k.gid) + ";"), std::string::npos);
    } else {
      EXPECT_EQ(d->getPriceLabel()->getString(), k.price);
      // Nothing fits: the button buys nothing and stays as it was.
      tapNode(*d->getBuyButton());
      EXPECT_TRUE(d->getBuyButton()->getEnabled());
      EXPECT_TRUE(bridge->payCalls.empty());
    }
    EXPECT_TRUE(gMgr().getPackageManager().isPackageAlertLayerShowed(22)) << "marked shown for the player";
    EXPECT_EQ(placeholdersIn(*d), 0);
    // Clears the stack so that the next peak is read from a newly opened dialog and not from this
    // one.
    c->getAlertRootLayer()->popAllAlertLayer(false);
    frames(5);
  }
}

// Follows one purchase from tap to outcome. The button is locked by the tap, and it is the
// messages sent afterwards that decide whether it unlocks or the dialog goes away.
TEST_F(Package22Test, BuyingTheFittingGoodsAndWhatTheAnswersDo) {
  setInfo(1234567, RZTime::GetCurrentTime() + 3600);
  auto d = open();
  auto buy = d->getBuyButton();
  ASSERT_NE(buy, nullptr);
  tapNode(*buy);
  EXPECT_FALSE(buy->getEnabled());
  ASSERT_EQ(bridge->payCalls.size(), 1u);
  EXPECT_EQ(bridge->payCalls[0].goodsId, 560);
  EXPECT_EQ(gMgr().getPayManager().getProperOrderData(bridge->payAnswer)->getReason(), "重回巅峰");
  EXPECT_NE(stLabels(kLEPayAlertButtonClicked).back().find("重回巅峰;560;立即购买;"), std::string::npos)
      << stLabels(kLEPayAlertButtonClicked).back();

  // A cancel names the goods it belongs to. With 560 being bought, a cancel for 569 must leave the
  // lock in place, or another purchase's end would free this button.
  sendMsg("didCancelPay", Value::map({{"data", goods(569)->toTable()}}));
  EXPECT_FALSE(buy->getEnabled()) << "another goods' cancel";
  sendMsg("didCancelPay", Value::map({{"data", goods(560)->toTable()}}));
  EXPECT_TRUE(buy->getEnabled());

  struct Case {
    int status;
    bool enabled;
    bool hides;
  };
  // All rows share one dialog, so the paid status comes last: it starts the hiding, and the rows
  // before it expect no hiding. A submitted order keeps the button locked because the payment's
  // result is still to come.
  for (const Case& k :
       {Case{OrderStatus::kPayFailed, true, false}, Case{OrderStatus::kSubmitOrderFailed, true, false},
        Case{OrderStatus::kSubmitOrderUnkown, true, false}, Case{OrderStatus::kSubmitOrderSucceeded, false, false},
        Case{OrderStatus::kPaySucceeded, false, true}}) {
    // Locked again by hand for each row; otherwise an unlock from the row before would pass for
    // the effect of this status.
    buy->setEnabled(false);
    sendMsg("peakness_package_pay_result", Value::map({{"data", Value::map({{"status", k.status}})}}));
    EXPECT_EQ(buy->getEnabled(), k.enabled) << k.status;
    EXPECT_EQ(d->getHiding(), k.hides) << k.status;
  }
}

// The device clock and the frames move separately: the clock sets the time left, and the 61
// frames, just over a second at 60 a second, give the countdown a chance to notice it.
TEST_F(Package22Test, TheEndOfTheOfferClosesItAndAClosingTapOnlyToasts) {
  const std::int64_t end = RZTime::GetCurrentTime() + 2;
  setInfo(1234567, end);
  auto d = open();
  EXPECT_EQ(d->getTimeLabel()->getString(), "活动结束剩余:2秒");
  // Now the clock equals the end. Zero seconds left still counts as running, so the dialog stays
  // until the clock is one second past it.
  env_->deviceNow += 2;
  frames(61);
  EXPECT_FALSE(d->getHiding());
  env_->deviceNow += 1;
  frames(61);
  EXPECT_EQ(d->getTimeLabel()->getString(), "活动时间已过期！");
  EXPECT_TRUE(d->getPackageTimeUp());
  EXPECT_TRUE(d->getHiding());
  // A tap in the moment before it is gone.
  d->buyOnClicked(*d->getBuyButton());
  EXPECT_TRUE(bridge->payCalls.empty());
  ASSERT_FALSE(toastTexts(*c).empty());
  EXPECT_EQ(toastTexts(*c).back(), "亲爱的玩家活动已结束");

  // An offer already over closes at once.
  setInfo(1234567, RZTime::GetCurrentTime() - 5);
  // open() runs half a second of frames, too short for a one-second countdown step, so the hiding
  // seen here comes from the opening itself.
  auto late = open();
  EXPECT_TRUE(late->getHiding());
}

TEST_F(Package22Test, TheCloseButtonAnnouncesTheClosingWhileTheDialogIsStillThere) {
  const std::int64_t end = RZTime::GetCurrentTime() + 600;
  setInfo(1234567, end);
  auto d = open();
  MsgListener listener;
  Value closed;
  bool onStack = false;
  regMsg(
      listener,
      [&](const MsgEvent& e) {
        closed = e.msg;
        // Looked up inside the callback, since the order is what counts: listeners hear of the
        // closing while the dialog can still be found on the stack. A lookup after the tap would
        // not prove that.
        onStack = c->getAlertRootLayer()->getAlertLayerWithId(AlertId::kPackage22AlertLayer) != nullptr;
      },
      EVENT_PACKAGE_ALERT_CLOSED);
  // Counted before the closing so that a report added by it would show as a difference.
  const std::size_t clicks = stLabels(kLEPayAlertButtonClicked).size();
  pressBack();
  frames(10);
  EXPECT_FALSE(d->getHiding()) << "the back key does not close it";
  tapNode(*d->getCloseButton());
  EXPECT_EQ(closed["pid"].asInt(), 22);
  EXPECT_EQ(closed["endTimestamp"].asInt(), end);
  EXPECT_TRUE(onStack);
  EXPECT_TRUE(d->getHiding());
  EXPECT_EQ(stLabels(kLEPayAlertButtonClicked).size(), clicks) << "closing reports nothing";
}

TEST_F(Package22Test, ItIsDrawnFromItsArt) {
  using dialogtest::Screenshot;
  using dialogtest::worldBox;
  setInfo(1234567, RZTime::GetCurrentTime() + 7200);
  auto d = open();
  frames(40);
  EXPECT_EQ(placeholdersIn(*d), 0);
  const std::filesystem::path folder = testing::screenshotFolder(tempDir_);
  const std::string path = (folder / "package_22.png").string();
  ASSERT_TRUE(headless().saveScreenshot(path));
  Screenshot shot(eng::loadImageSurface(path));
  ASSERT_TRUE(shot.ok());
  // The purple panel, the gold buy plate, the dimmed screen around.
  const eng::Rect panel = worldBox(*d->getRootNode());
  // The sampled square is 120 by 120, or 14400 pixels at one pixel per unit, so about seven tenths
  // of it must be purple. That leaves room for art lying over the panel.
  EXPECT_GT(shot.count({panel.getMinX() + 20, panel.getMinY() + 150, 120, 120},
                       [](eng::Color4B p) { return p.b > 100 && p.r > 50 && p.g < 60; }),
            10000);
  EXPECT_GT(shot.count(worldBox(*d->getBuyButton()), [](eng::Color4B p) { return p.r > 200 && p.g > 150 && p.b < 80; }),
            8000);
  // The three channels could add up to 765; a sum under 200 means the scene behind is darkened.
  const eng::Color4B corner = shot.at(4, 4);
  EXPECT_LT(corner.r + corner.g + corner.b, 200);
}

}  // namespace
}  // namespace mj::purchasetest
