// The package dialog base drawn from a description record and its frame: amounts, countdown and
// expiry, the frame's close, self-closing, and the abandoned purchase.

#include "../pay/PurchaseTestSupport.h"
#include "PackageDialogTestSupport.h"
#include "app/configs/EventConfig.h"
#include "app/engineExt/NumberHelpers.h"
#include "app/uikit/UiRichLabel.h"
#include "app/utils/MsgBus.h"
#include "app/views/package/PackageNormalAlertBase.h"

namespace mj::purchasetest {
namespace {

// Builds the base dialog straight from its parameters, without a registered id: the goods, a
// description record, an optional end time and an optional number of seconds until it closes
// itself. open() pushes it on the alert layer and runs half a second. The offer's end is read from
// the device clock, so a test that lets it expire must move env_->deviceNow and also run frames
// for the countdown to notice; self-closing needs frames only.
class PackageNormalAlertBaseTest : public packageviewtest::PackageDialogTest {
 protected:
  // The two prices lie on either side of 100, so one dialog shows both the shrunk original price
  // and the enlarged current price. No flag for the back key or outside taps is set, which the
  // first drawing test depends on.
  static Value info() {
    return Value::map({{"titleImageName", "#package_public_title_tjlb.png"},
                       {"contentImageName", "#package_public_content_1.png"},
                       {"orginPrice", 101},
                       {"currPrice", 99},
                       {"buttonTitle", "立即领取"},
                       {"needCloseBtn", true}});
  }
  std::shared_ptr<PackageNormalAlertBase> open(PackageNormalAlertBase::Params params) {
    auto dialog = PackageNormalAlertBase::create(std::move(params));
    c->getAlertRootLayer()->pushAlertLayer(dialog);
    frames(30);
    return dialog;
  }
  // The amounts are drawn as images, so the returned string holds image names and scales and not
  // plain digits. A node without the "digits" child gives an empty string.
  static std::string markupOf(const eng::Node& node) {
    auto label = std::dynamic_pointer_cast<UiRichLabel>(node.getChildByName("digits"));
    return label ? label->getString() : "";
  }
};

TEST_F(PackageNormalAlertBaseTest, TheAmountScalesChangeAtAHundred) {
  struct Case {
    double price;
    double orgin;
    double current;
  };
  // 100 itself is unscaled in both functions. The original price shrinks only above it (101 gives
  // 0.95), and the current price grows only below it (99 gives 1.2).
  const Case cases[] = {{99, 1.0, 1.2}, {100, 1.0, 1.0}, {101, 0.95, 1.0}};
  for (const Case& k : cases) {
    EXPECT_DOUBLE_EQ(PackageNormalAlertBase::orginPriceScale(k.price), k.orgin) << k.price;
    EXPECT_DOUBLE_EQ(PackageNormalAlertBase::currentPriceScale(k.price), k.current) << k.price;
  }
}

TEST_F(PackageNormalAlertBaseTest, TheDefaultContentDrawsTheRecordInsideTheFrame) {
  auto d = open({goods(604), info(), RZTime::GetCurrentTime() + 3600, std::nullopt});
  ASSERT_NE(d->getRootNode(), nullptr);
  EXPECT_EQ(d->getRootNode()->getContentSize().width, 800.0f);
  EXPECT_EQ(placeholdersIn(*d), 0);
  ASSERT_NE(d->getFrame(), nullptr);
  ASSERT_NE(d->getFrame()->getCloseNode(), nullptr) << "needCloseBtn";
  EXPECT_NE(d->getFrame()->element("title"), nullptr);
  ASSERT_NE(d->getActionButton(), nullptr);
  EXPECT_EQ(d->getActionButton()->getTitleForState(kNormalButtonState).value_or(""), "立即领取");
  // A full hour is written as 59 minutes and 60 seconds, which is the same 3600 seconds, and not
  // as 60 minutes and 0 seconds.
  EXPECT_EQ(d->getCountdownLabel()->getString(), "活动结束剩余:59分60秒");
  auto root = d->getRootNode();
  const std::string orgin = markupOf(*root->getChildByName("orginPrice"));
  EXPECT_NE(orgin.find("#font_num_yj_1.png' scale=0.95"), std::string::npos) << orgin;
  const std::string current = markupOf(*root->getChildByName("currentPrice"));
  EXPECT_NE(current.find("#font_num_xj_9.png' scale=1.2"), std::string::npos) << current;
  EXPECT_NE(current.find("#font_num_xj_yuan.png' scale=0.9"), std::string::npos) << current;
  const std::string gold = markupOf(*root->getChildByName("gold"));
  // Searching backwards from position 0 can match only at the start, so this checks that the
  // markup begins with the goods' gold amount and leaves open what follows it.
  EXPECT_EQ(gold.rfind(formatNumberStr(std::to_string(static_cast<std::int64_t>(goods(604)->getGainGoldCount(false))),
                                       "#font_num_jb_", 1),
                       0),
            0u)
      << gold;
  // Drawn: the content in many colours, the yellow action button, the frame's border.
  auto shot = packageviewtest::packageShot(headless(), "package_normal_base");
  ASSERT_TRUE(shot->ok());
  const eng::Rect box = packageviewtest::worldBox(*d->getRootNode());
  EXPECT_GT(shot->colours({box.getMinX() + 20, box.getMinY() + 20, box.size.width - 40, box.size.height - 40}), 8);
  EXPECT_GT(shot->count(packageviewtest::worldBox(*d->getActionButton()), packageviewtest::yellowish), 500);
  // The screenshot counts rows from the top and the world box from the bottom, so the box's upper
  // edge is turned over by the screen height; 4 more rows reach into the border.
  const eng::Color4B border =
      shot->at(static_cast<int>(box.getMidX()), static_cast<int>(screenSize().height - box.getMaxY() + 4));
  EXPECT_TRUE(packageviewtest::yellowish(border)) << int(border.r) << "," << int(border.g) << "," << int(border.b);
  // Neither the back key nor a tap outside closes it without the record's flags.
  pressBack();
  tap({5.0f, 5.0f});
  frames(2);
  EXPECT_FALSE(d->getHiding());
}

TEST_F(PackageNormalAlertBaseTest, TheFrameClosesTheBaseQuietlyAndAnAbandonedPurchaseReenablesTheButton) {
  auto d = open({goods(604), info(), RZTime::GetCurrentTime() + 60, std::nullopt});
  // Disabling the button by hand stands in for a purchase under way. The cancel of goods 201 must
  // leave it so, and only 604, the dialog's own goods, enables it.
  d->getActionButton()->setEnabled(false);
  sendMsg("didCancelPay", Value::map({{"data", goods(201)->toTable()}}));
  EXPECT_FALSE(d->getActionButton()->getEnabled());
  sendMsg("didCancelPay", Value::map({{"data", goods(604)->toTable()}}));
  EXPECT_TRUE(d->getActionButton()->getEnabled());
  tapNode(*d->getFrame()->getCloseNode());
  EXPECT_TRUE(d->getHiding());
  // Closing through the frame sends no package close event; the base leaves that out.
  EXPECT_TRUE(closedEvents().empty());

  // Without goods nothing re-enables it.
  auto bare = open({nullptr, info(), RZTime::GetCurrentTime() + 60, std::nullopt});
  bare->getActionButton()->setEnabled(false);
  sendMsg("didCancelPay", Value::map({{"data", goods(604)->toTable()}}));
  EXPECT_FALSE(bare->getActionButton()->getEnabled());
}

TEST_F(PackageNormalAlertBaseTest, CloseTimeHidesItAndAHiddenCountdownStillEndsTheOffer) {
  auto timed = open({goods(604), info(), RZTime::GetCurrentTime() + 60, 5.0});
  // With the 30 frames of open() this makes 270, or 4.5 seconds, short of the 5.0 given. The next
  // 70 frames reach 340, about 5.7 seconds, and the dialog is hidden.
  frames(60 * 4);
  EXPECT_FALSE(timed->getHiding());
  frames(70);
  EXPECT_TRUE(timed->getHiding());
  EXPECT_TRUE(closedEvents().empty());
  frames(30);

  auto d = open({goods(604), info(), RZTime::GetCurrentTime() + 1, std::nullopt});
  d->stopShowRemainTime();
  EXPECT_FALSE(d->getCountdownLabel()->isVisible());
  EXPECT_FALSE(d->isPackageDone());
  // The end was one second ahead, so two seconds put the clock past it, and the 70 frames let the
  // hidden countdown take its next step. Hiding the label must not stop the offer from ending.
  env_->deviceNow += 2;
  frames(70);
  EXPECT_TRUE(d->isPackageDone());
  EXPECT_EQ(d->getCountdownLabel()->getString(), "活动时间已过期！");
  // A missing end time counts as 0.
  auto none = open({goods(604), info(), std::nullopt, std::nullopt});
  EXPECT_TRUE(none->isPackageDone());
}

}  // namespace
}  // namespace mj::purchasetest
