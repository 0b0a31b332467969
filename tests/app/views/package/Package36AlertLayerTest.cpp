// The gold outlet (package 36) opened by number over the engine's offer: its three slots, the
// cumulative board, buying and the expiry warning, the paid order, the status update, the claim
// answers and closing.

#include "../pay/PurchaseTestSupport.h"
#include "PackageDialogTestSupport.h"
#include "app/configs/AlertIdConfig.h"
#include "app/configs/EventConfig.h"
#include "app/engineExt/NumberHelpers.h"
#include "app/models/package/PackageManager.h"
#include "app/scenes/root/ToastRootLayer.h"
#include "app/uikit/UiRichLabel.h"
#include "app/utils/MsgBus.h"
#include "app/views/package/Package36AlertLayer.h"
#include "app/views/package/PackageDialogsStartup.h"
#include "app/views/public/GeneralDialogs.h"

namespace mj::purchasetest {
namespace {

// Puts an offer into the package engine, opens the gold outlet over it and follows the dialog
// through its messages. The offer decides the starting state: board fields such as payQuota fill
// the cumulative board, and endTimestamp decides whether buying still works. So offer must run
// before open. Afterwards the tests send status, payment and claim messages and check that the
// same open dialog changes its slots, its board or its toasts.
class Package36AlertLayerTest : public packageviewtest::PackageDialogTest {
 protected:
  // The engine's offer: the cheapest goods of the ladder and up, with the board's state.
  void offer(Value extra = Value::map()) {
    Value info = Value::map({{"pid", 36}, {"price", 0}, {"endTimestamp", RZTime::GetCurrentTime() + 3600}});
    // Extra entries are written last, so a key that is already there is replaced. Passing
    // endTimestamp, for instance, overrides the default of one hour from now.
    for (const auto& [key, value] : extra.entries()) info.set(key, value);
    gMgr().getPackageManager().getPackageHelper(36).triggerSuccessful(info);
  }
  std::shared_ptr<Package36AlertLayer> open() {
    auto d = c->getAlertRootLayer()->showRegisteredDialog(AlertId::kPackage36AlertLayer, Value::map({{"pid", 36}}));
    frames(30);
    return std::dynamic_pointer_cast<Package36AlertLayer>(d);
  }
  // A board with 12 of 30 paid and a reward of 15000 of item 101. Status 0 gives the disabled 未完成
  // button and status 1 the enabled 领取 button.
  static Value board(int status) {
    return Value::map({{"payQuota", 30},
                       {"totalMoney", 12},
                       {"status", status},
                       {"awardItems", Value::list({Value::map({{"id", 101}, {"count", 15000}})})}});
  }
};

TEST_F(Package36AlertLayerTest, DiscountAndGoldTexts) {
  struct Case {
    double discount;
    const char* text;
    float scale;
  };
  // 2 stays a whole number at full size, while 2.5 needs a decimal and is drawn at 0.9 to make up
  // for the longer text. 10 also takes the decimal form and the smaller scale, and 0 stays whole.
  const Case cases[] = {{2, "2折", 1.0f}, {2.5, "2.5折", 0.9f}, {10, "10.0折", 0.9f}, {0, "0折", 1.0f}};
  for (const Case& k : cases) {
    const auto d = Package36AlertLayer::discountText(k.discount);
    EXPECT_EQ(d.text, k.text);
    EXPECT_FLOAT_EQ(d.scale, k.scale) << k.text;
  }
  // 15000 is 1.5 times 10000, so the pictures run 1, point, 5, then the 万 sign and the two signs
  // of the word for gold. The scale is repeated in every image tag.
  EXPECT_EQ(Package36AlertLayer::goldMarkup(15000, 0.5),
            "<img src='#font_num_cqg_1.png' scale=0.5 /><img src='#font_num_cqg_dian.png' scale=0.5 />"
            "<img src='#font_num_cqg_5.png' scale=0.5 /><img src='#font_num_cqg_wan.png' scale=0.5 />"
            "<img src='#font_num_cqg_jin.png' scale=0.5 /><img src='#font_num_cqg_bi.png' scale=0.5 />");
}

TEST_F(Package36AlertLayerTest, OpensWithThreeSlotsAndTheBoard) {
  offer(board(0));
  auto d = open();
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->getId(), AlertId::kPackage36AlertLayer);
  EXPECT_FALSE(d->getName().empty());
  ASSERT_EQ(d->getDisplayList().size(), 3u);
  EXPECT_LT(d->getDisplayList()[0]->getRmb(), d->getDisplayList()[2]->getRmb()) << "ascending price";
  EXPECT_EQ(placeholdersIn(*d), 0);
  for (int slot = 0; slot < 3; ++slot) {
    ASSERT_NE(d->getSlotButton(slot), nullptr) << slot;
    // Slots are counted from 0 but button tags from 1, so slot 0 carries tag 1.
    EXPECT_EQ(d->getSlotButton(slot)->getTag(), slot + 1);
    auto price = std::dynamic_pointer_cast<eng::Label>(d->getSlotGift(slot)->getChildByName("price"));
    // The label holds only the whole part of the price, followed by 元.
    EXPECT_EQ(price->getString(),
              std::to_string(getIntPart(d->getDisplayList()[static_cast<std::size_t>(slot)]->getRmb())) + "元");
  }
  // status 0: "未完成", disabled; the board shows its quota and no reward-over picture.
  ASSERT_NE(d->getRewardButton(), nullptr);
  EXPECT_EQ(d->getRewardButton()->getTitleForState(kNormalButtonState).value_or(""), "未完成");
  EXPECT_FALSE(d->getRewardButton()->getEnabled());
  EXPECT_FALSE(d->getBoard()->getChildByName("rewardOver")->isVisible());
  auto quota = std::dynamic_pointer_cast<UiRichLabel>(d->getBoard()->getChildByName("quota"));
  // The 30 comes from the board's payQuota, not from the 12 already paid.
  EXPECT_EQ(quota->getString(), "累计购买<div fontcolor=#00ff1d>30元</div>免费领取");
  auto finalGift = d->getBoard()->getChildByName("finalGift");
  EXPECT_TRUE(finalGift->getChildByName("icon")->isVisible());
  EXPECT_FALSE(finalGift->getChildByName("light")->isVisible());

  auto shot = packageviewtest::packageShot(headless(), "package_36");
  ASSERT_TRUE(shot->ok());
  const eng::Rect box = packageviewtest::worldBox(*d->getRootNode());
  // The box is drawn in by 20 on each side, hence 40 off the width and height, so that the colours
  // counted come from inside the dialog and not from its edges.
  EXPECT_GT(shot->colours({box.getMinX() + 20, box.getMinY() + 20, box.size.width - 40, box.size.height - 40}), 8);
  for (int slot = 0; slot < 3; ++slot) {
    EXPECT_GT(shot->count(packageviewtest::worldBox(*d->getSlotButton(slot)), packageviewtest::yellowish), 300) << slot;
  }
}

TEST_F(Package36AlertLayerTest, WithoutAQuotaTheBoardShowsTheRewardIsOver) {
  // This offer has no payQuota, and that absence is what makes the board show the reward as over
  // and hide the quota and progress.
  offer();
  auto d = open();
  ASSERT_NE(d, nullptr);
  EXPECT_TRUE(d->getBoard()->getChildByName("rewardOver")->isVisible());
  EXPECT_FALSE(d->getBoard()->getChildByName("quota")->isVisible());
  EXPECT_FALSE(d->getBoard()->getChildByName("progress")->isVisible());
  // The status update brings it back, claimable.
  Value data = board(1);
  sendMsg("event_on_package_gold_outlet", Value::map({{"data", data}}));
  EXPECT_FALSE(d->getBoard()->getChildByName("rewardOver")->isVisible());
  ASSERT_NE(d->getRewardButton(), nullptr);
  EXPECT_EQ(d->getRewardButton()->getTitleForState(kNormalButtonState).value_or(""), "领取");
  EXPECT_TRUE(d->getRewardButton()->getEnabled());
  EXPECT_TRUE(d->getBoard()->getChildByName("finalGift")->getChildByName("light")->isVisible());
  tapNode(*d->getRewardButton());
  // With status 1 a single tap on the claim button sends exactly one award request to the server.
  EXPECT_EQ(server.count("package_get_award"), 1u);
  // And without a quota again it goes.
  sendMsg("event_on_package_gold_outlet", Value::map({{"data", Value::map({{"status", 0}})}}));
  EXPECT_TRUE(d->getBoard()->getChildByName("rewardOver")->isVisible());
}

TEST_F(Package36AlertLayerTest, BuyingASlotThenThePaidOrderRebuildsTheSlots) {
  offer(board(0));
  auto d = open();
  ASSERT_NE(d, nullptr);
  // Taken before the paid order rebuilds the slots, so the later checks still compare with the
  // goods that was tapped.
  const GoodsDataPtr first = d->getDisplayList()[0];
  auto buy = d->getSlotButton(0);
  tapNode(*buy);
  EXPECT_FALSE(buy->getEnabled());
  ASSERT_EQ(bridge->payCalls.size(), 1u);
  EXPECT_EQ(bridge->payCalls[0].goodsId, first->getId());
  EXPECT_NE(stLabels(kLEPayAlertButtonClicked).back().find(std::to_string(getIntPart(first->getRmb())) + "元"),
            std::string::npos);
  // Any abandoned payment enables every buy button.
  sendMsg("didCancelPay", Value::map({{"data", goods(201)->toTable()}}));
  EXPECT_TRUE(buy->getEnabled());

  Value display = Value::list();
  // The answer lists all three slots again with their old ids and marks only the first as paid.
  // The rebuild should therefore change slot 0 alone and leave the button of slot 1 in place.
  display.push(Value::map({{"gid", first->getId()}, {"isPay", true}}));
  for (std::size_t i = 1; i < 3; ++i)
    display.push(Value::map({{"gid", d->getDisplayList()[i]->getId()}, {"isPay", false}}));
  sendMsg(EVENT_PACKAGE36_PAY_RESULT, Value::map({{"gid", first->getId()}, {"displayArr", display}}));
  EXPECT_FALSE(d->getHiding()) << "the dialog stays";
  // A bought slot has no button at all, so code that reaches for a slot's button must expect null
  // here.
  EXPECT_EQ(d->getSlotButton(0), nullptr) << "the bought slot shows its mark";
  EXPECT_NE(d->getSlotBottom(0), nullptr);
  EXPECT_NE(d->getSlotButton(1), nullptr);
  EXPECT_EQ(d->getBoughtIds().back(), first->getId());
}

TEST_F(Package36AlertLayerTest, AfterThePeriodBuyingWarnsAndTheClaimAnswersShowThemselves) {
  // The offer ends at the current second. Moving the device clock on by 2 and running 70 frames
  // lets the open dialog notice that the period is over.
  offer(Value::map({{"endTimestamp", RZTime::GetCurrentTime()}}));
  auto d = open();
  ASSERT_NE(d, nullptr);
  env_->deviceNow += 2;
  frames(70);
  ASSERT_TRUE(d->isPackageDone());
  tapNode(*d->getSlotButton(1));
  // After the end a tap starts no payment and leaves the button enabled. The warning dialog is the
  // only response checked for.
  EXPECT_TRUE(bridge->payCalls.empty());
  EXPECT_TRUE(d->getSlotButton(1)->getEnabled());
  auto warning = c->getAlertRootLayer()->getAlertLayerWithId(Package36AlertLayer::kExpireWarning);
  EXPECT_NE(warning, nullptr);

  // The claim answer is told apart by its code: 400 shows the network toast, 500 the ended toast,
  // and 200 opens the reward dialog with the items from data.
  sendMsg("event_on_package36_update_Award", Value::map({{"code", 400}, {"data", Value::map()}}));
  EXPECT_EQ(toastTexts(*c).back(), Package36AlertLayer::kNetworkToast);
  sendMsg("event_on_package36_update_Award", Value::map({{"code", 500}, {"data", Value::map()}}));
  EXPECT_EQ(toastTexts(*c).back(), Package36AlertLayer::kEndedToast);
  registerGeneralDialogs();  // the reward dialog
  sendMsg("event_on_package36_update_Award",
          Value::map({{"code", 200},
                      {"data", Value::map({{"items", Value::list({Value::map({{"id", 101}, {"count", 15000}})})}})}}));
  EXPECT_NE(c->getAlertRootLayer()->getAlertLayerWithId(AlertId::kGainAward), nullptr);
}

TEST_F(Package36AlertLayerTest, ClosingPostsTheCloseEventWithoutAStatistic) {
  const std::int64_t end = RZTime::GetCurrentTime() + 600;
  offer(Value::map({{"endTimestamp", end}}));
  auto d = open();
  ASSERT_NE(d, nullptr);
  // Counted after opening and compared again at the end, so the test proves that neither the back
  // key nor the close button adds a click statistic.
  const std::size_t taps = stLabels(kLEPayAlertButtonClicked).size();
  pressBack();
  frames(2);
  EXPECT_FALSE(d->getHiding());
  tapNode(*d->getFrame()->getCloseNode());
  EXPECT_TRUE(d->getHiding());
  ASSERT_EQ(closedEvents().size(), 1u);
  EXPECT_EQ(closedEvents()[0]["pid"].asInt(), 36);
  // The close event carries the offer's own end time, which is why the test keeps that value in a
  // variable instead of reading the clock again.
  EXPECT_EQ(closedEvents()[0]["endTimestamp"].asInt(), end);
  EXPECT_EQ(stLabels(kLEPayAlertButtonClicked).size(), taps);
}

}  // namespace
}  // namespace mj::purchasetest
