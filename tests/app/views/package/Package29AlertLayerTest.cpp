// The lucky bag: the closed and opened bag, the free opening, the draws again for diamonds and
// the diamonds they need, overlapping and failed draws, the drawn gold in ten-thousands, the bag's
// animations, buying, closing and the drawn screen.

#include "PackageDialogTestSupport.h"
#include "app/configs/AlertIdConfig.h"
#include "app/engineExt/NumberHelpers.h"
#include "app/models/package/PackageManager.h"
#include "app/models/user/UserManager.h"
#include "app/uikit/UiRichLabel.h"
#include "app/utils/RZTime.h"
#include "app/views/package/Package29AlertLayer.h"
#include "app/views/public/GeneralDialogs.h"
#include "engine/layout/Layout.h"
#include "engine/nodes/Label.h"

namespace mj::packageviewtest {
namespace {

// Checks the lucky bag in two ways: its text builders as plain functions, and the dialog itself,
// opened with chosen package data. A draw goes out as a recorded request, and the test then plays
// the server by sending an answer or a failure message. Between the two the dialog counts as
// opening, refuses further presses and hides the old amount. An answer ends that state and shows
// the new gold; a failure ends it without bringing the amount back. Fades and bag animations need
// frames to run, so opacity is read after some have passed.
TEST(Package29Texts, TheDrawnGoldAndTheButtonTitles) {
  struct Case {
    double gold;
    std::string digits;
    double scale;
  };
  // Gold is shown in whole ten-thousands, rounded down: 999999 gives 99, not 100, and 9999 gives
  // 0. Three digits are drawn at 0.78 to fit; 1000000 is the smallest amount here that reaches
  // them.
  for (const Case& k : {Case{1234567, "123", 0.78}, Case{999999, "99", 1.0}, Case{1000000, "100", 0.78},
                        Case{9999, "0", 1.0}, Case{0, "0", 1.0}}) {
    EXPECT_EQ(Package29AlertLayer::goldMarkup(k.gold), formatNumberStr(k.digits, "#font_num_yellow_", k.scale))
        << k.gold;
  }
  // The loop above builds its expected text with formatNumberStr, so a change in that helper could
  // go unnoticed there. This literal pins the markup itself: 125000 becomes 12, one picture per
  // digit.
  EXPECT_EQ(Package29AlertLayer::goldMarkup(125000),
            "<img src='#font_num_yellow_1.png' scale=1 /><img src='#font_num_yellow_2.png' scale=1 />");
  // A whole price is written without decimals, a broken one keeps them.
  EXPECT_EQ(Package29AlertLayer::buyTitle(6), "<div fontSize=26>    6元\n立即获得</div>");
  EXPECT_EQ(Package29AlertLayer::buyTitle(2.5), "<div fontSize=26>    2.5元\n立即获得</div>");
  // A cost of zero drops the diamond picture and the number, leaving the bare title.
  EXPECT_EQ(package::diamondCostTitle(0, Package29AlertLayer::kAgainTitle), "刷新金币");
  EXPECT_EQ(package::diamondCostTitle(20, Package29AlertLayer::kAgainTitle),
            "<div fontSize=26>    <img src='icon_item_middle_b_201.png' scale=0.5 />20\n刷新金币</div>");
}

// The template arguments fix the dialog type, package id, alert id and registering function, so
// the tests below open and answer this package without naming them again.
class Package29Test
    : public DrawPackageTest<Package29AlertLayer, 29, AlertId::kPackage29AlertLayer, &registerPackage29Dialog> {
 protected:
  // Gives an empty string while the award tip is hidden, so an amount that is set but not visible
  // does not pass as shown. The label is tested first because it may be null.
  static std::string goldShown(const Package29AlertLayer& d) {
    return d.getGoldLabel() && d.getAwardTip()->isVisible() ? d.getGoldLabel()->getString() : "";
  }
};

// Opened without a diamond cost and with no gold, which is the state of a bag not yet drawn. The
// answer swaps the free button for the paid one and the buy button.
TEST_F(Package29Test, AClosedBagOpensForFreeAndShowsTheDrawnGold) {
  auto d = open(info(std::nullopt, 0));
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->getId(), AlertId::kPackage29AlertLayer);
  EXPECT_FALSE(d->isOpened());
  for (const char* name :
       {"fudaiNode", "openTipImage", "awardTipImage", "goldNode", "glow1", "glow2", "goldContainer", "closeButton",
        "openButton", "openAgainButton", "getPackageButton", "timerLabel", "descNode", "word1", "goldLabel", "word2"}) {
    EXPECT_NE(eng::findNodeByName(*d->getRoot(), name), nullptr) << name;
  }
  EXPECT_TRUE(d->getOpenButton()->isVisible());
  EXPECT_TRUE(d->getOpenTip()->isVisible());
  EXPECT_FALSE(d->getOpenAgainButton()->isVisible());
  EXPECT_FALSE(d->getBuyButton()->isVisible());
  EXPECT_FALSE(d->getAwardTip()->isVisible());
  EXPECT_EQ(d->getBagAnimation(), "close");
  EXPECT_TRUE(showsText(*d->getOpenButton(), "打开福袋"));

  tapNode(*d->getOpenButton());
  ASSERT_EQ(draws().size(), 1u);
  EXPECT_EQ(draws()[0]["pid"].asInt(), 29);
  EXPECT_EQ(draws()[0]["level"].asInt(), 2);
  EXPECT_TRUE(d->isOpening());
  EXPECT_NE(stLabels(kLEPayAlertButtonClicked).back().find("打开福袋"), std::string::npos);
  // A second press while the server fills the bag sends nothing and says so once.
  const std::size_t toasts = toastTexts(*c).size();
  tapNode(*d->getOpenButton());
  EXPECT_EQ(draws().size(), 1u);
  ASSERT_EQ(toastTexts(*c).size(), toasts + 1);
  EXPECT_EQ(toastTexts(*c).back(), "正在打开中...");

  answer(info(20, 1234567));
  EXPECT_FALSE(d->isOpening());
  EXPECT_TRUE(d->isOpened());
  EXPECT_FALSE(d->getOpenButton()->isVisible());
  EXPECT_FALSE(d->getOpenTip()->isVisible());
  EXPECT_TRUE(d->getOpenAgainButton()->isVisible());
  EXPECT_TRUE(d->getOpenAgainButton()->getEnabled());
  EXPECT_TRUE(d->getBuyButton()->isVisible());
  EXPECT_EQ(goldShown(*d), Package29AlertLayer::goldMarkup(1234567));
  EXPECT_EQ(d->getBagAnimation(), "open");
  // One second of frames: enough for the opening timeline to hand over to the loop and for the
  // amount to fade in fully.
  frames(60);
  EXPECT_EQ(d->getBagAnimation(), "opened") << "the open timeline ends in the opened loop";
  EXPECT_EQ(d->getGoldLabel()->getOpacity(), 255);
  EXPECT_EQ(placeholdersIn(*d), 0);
}

// The balance of 30 covers a cost of 20. It is set once and serves both the failed draw and the
// repeat, while the last draw is made at cost zero.
TEST_F(Package29Test, ADrawAgainCostsDiamondsAndOverlapsAreRefused) {
  gMgr().getUserManager().setDiamond(30);
  auto d = open(info(20, 50000));
  ASSERT_TRUE(d->isOpened());
  EXPECT_EQ(d->getBagAnimation(), "close") << "a bag opened earlier still starts closed";
  EXPECT_EQ(goldShown(*d), Package29AlertLayer::goldMarkup(50000));
  auto again = d->getOpenAgainButton();
  EXPECT_TRUE(showsText(*again, "刷新金币"));
  tapNode(*again);
  // No frames run between the two taps, so the refusal has to come from the opening state and not
  // from an animation being under way.
  tapNode(*again);
  EXPECT_EQ(draws().size(), 1u) << "two quick presses send one draw";
  ASSERT_FALSE(toastTexts(*c).empty());
  EXPECT_EQ(toastTexts(*c).back(), "正在打开中...");
  frames(10);
  EXPECT_EQ(d->getGoldLabel()->getOpacity(), 0) << "the old amount fades out";
  EXPECT_NE(stLabels(kLEPayAlertButtonClicked).back().find("刷新金币"), std::string::npos);

  // A failed draw keeps the faded amount and allows the next press.
  sendMsg("package29UpdateFailed", Value());
  EXPECT_FALSE(d->isOpening());
  EXPECT_EQ(d->getGoldLabel()->getOpacity(), 0);
  tapNode(*again);
  EXPECT_EQ(draws().size(), 2u);
  answer(info(0, 880000));
  EXPECT_EQ(goldShown(*d), Package29AlertLayer::goldMarkup(880000));
  frames(20);
  EXPECT_EQ(d->getGoldLabel()->getOpacity(), 255);
  // A free draw is the plain word, and no diamonds are needed for it.
  EXPECT_TRUE(showsText(*again, "刷新金币"));
  // With no diamonds left, a draw still goes out because the last answer set its cost to 0. A
  // check that merely asked for a positive balance would fail here.
  gMgr().getUserManager().setDiamond(0);
  tapNode(*again);
  EXPECT_EQ(draws().size(), 3u);
}

// Has 5 diamonds against a cost of 20. The balance is checked before anything starts, so no
// request, fade or bag animation has to be taken back.
TEST_F(Package29Test, TooFewDiamondsOfferDiamondsAndChangeNothing) {
  gMgr().getUserManager().setDiamond(5);
  auto d = open(info(20, 50000));
  tapNode(*d->getOpenAgainButton());
  // The fade-out was complete after 10 frames in the test above, so 20 would reveal one started by
  // mistake.
  frames(20);
  EXPECT_TRUE(draws().empty());
  EXPECT_FALSE(d->isOpening());
  EXPECT_EQ(d->getGoldLabel()->getOpacity(), 255);
  EXPECT_EQ(d->getBagAnimation(), "close");
  const auto& alerts = c->getAlertRootLayer()->getAlertArr();
  ASSERT_FALSE(alerts.empty());
  EXPECT_EQ(alerts.back()->getId(), AlertId::kDiamondNotEnough);
}

TEST_F(Package29Test, TheDescriptionLinePlacesTheHighestGoldBetweenItsWords) {
  // Created directly instead of through open(), so that the name, price and highest gold are
  // values chosen here.
  auto d = Package29AlertLayer::create({Value::map({{"pid", 29},
                                                    {"name", "福袋礼包"},
                                                    {"highestGold", 880000},
                                                    {"price", 6},
                                                    {"endTimestamp", RZTime::GetCurrentTime() + 60}}),
                                        goods(780)});
  c->getAlertRootLayer()->pushAlertLayer(d);
  frames(5);
  auto word1 = std::dynamic_pointer_cast<eng::Label>(eng::findNodeByName(*d->getRoot(), "word1"));
  auto gold = std::dynamic_pointer_cast<eng::Label>(eng::findNodeByName(*d->getRoot(), "goldLabel"));
  auto word2 = std::dynamic_pointer_cast<eng::Label>(eng::findNodeByName(*d->getRoot(), "word2"));
  ASSERT_TRUE(word1 && gold && word2);
  EXPECT_EQ(gold->getString(), "880000");
  // The three labels form a chain: each starts 2 units after the end of the one before, so the
  // line stays together whatever the width of the number. The highest gold is written out in full,
  // not in ten-thousands.
  EXPECT_FLOAT_EQ(gold->getPositionX(), word1->getPositionX() + word1->getContentSize().width + 2.0f);
  EXPECT_FLOAT_EQ(word2->getPositionX(), gold->getPositionX() + gold->getContentSize().width + 2.0f);
  EXPECT_GT(word1->getContentSize().width, 0.0f);
  EXPECT_TRUE(showsText(*d->getBuyButton(), "6元"));
  EXPECT_EQ(d->getName(), "福袋礼包");
}

// The tap locks the button until a cancel for the same goods, 780, arrives.
TEST_F(Package29Test, BuyingAndAGivenUpPurchase) {
  auto d = open(info(20, 50000));
  auto buy = d->getBuyButton();
  tapNode(*buy);
  EXPECT_FALSE(buy->getEnabled());
  ASSERT_EQ(bridge->payCalls.size(), 1u);
  EXPECT_EQ(bridge->payCalls[0].goodsId, 780);
  EXPECT_NE(stLabels(kLEPayAlertButtonClicked).back().find("立即获得"), std::string::npos);
  sendMsg("didCancelPay", Value::map({{"data", goods(780)->toTable()}}));
  EXPECT_TRUE(buy->getEnabled());
}

TEST_F(Package29Test, ClosingReportsThePackageAndItsEnd) {
  auto d = open(info(20, 50000));
  ASSERT_NE(d, nullptr);
  // Read before closing, to be compared with what the closing event reports.
  const std::int64_t end = d->getData()["endTimestamp"].asInt();
  tapNode(*d->getCloseButton());
  // Gives the dialog time to leave the stack before it is looked for.
  frames(30);
  EXPECT_EQ(top<Package29AlertLayer>(*c), nullptr);
  ASSERT_EQ(closedEvents().size(), 1u);
  EXPECT_EQ(closedEvents()[0]["pid"].asInt(), 29);
  EXPECT_EQ(closedEvents()[0]["endTimestamp"].asInt(), end);
}

TEST_F(Package29Test, TheDrawnDialogShowsTheBagTheAwardAndTheButtons) {
  auto d = open(info(20, 1234567));
  frames(30);
  auto shot = packageShot(headless(), "package_29_opened");
  ASSERT_TRUE(shot->ok());
  // Wide limits on purpose: strongly red pixels are counted, not an exact shade, so shading in the
  // art does not matter.
  auto red = [](eng::Color4B p) { return p.r > 170 && p.g < 90 && p.b < 90; };
  EXPECT_GT(shot->count(worldBox(*d->getBag()->getChildren().front()), red), 2000) << "the bag";
  EXPECT_GT(shot->count(worldBox(*d->getBuyButton()), yellowish), 500) << "the buy button";
  EXPECT_GT(shot->count(worldBox(*d->getOpenAgainButton()), yellowish), 500) << "the draw-again button";
  // Counts different colours instead of matching one; an empty or flat box would have too few to
  // pass.
  EXPECT_GT(shot->colours(worldBox(*d->getAwardTip())), 4) << "the award tip with its digits";
}

}  // namespace
}  // namespace mj::packageviewtest
