// The luck-change package (package 07) on the headless engine: the amounts it shows, its node
// tree and picture, the buy button with and without the table's package component, the order
// results and closing.

#include <regex>

#include "../pay/PurchaseTestSupport.h"
#include "PackageDialogTestSupport.h"
#include "app/configs/AlertIdConfig.h"
#include "app/configs/EventConfig.h"
#include "app/configs/OrderStatusConfig.h"
#include "app/controllers/protocals/PackageAlertProtocal.h"
#include "app/models/package/PackageManager.h"
#include "app/models/package/PackageServices.h"
#include "app/uikit/UiRichLabel.h"
#include "app/utils/MsgBus.h"
#include "app/utils/UmengConfig.h"
#include "app/views/package/Package07AlertLayer.h"

namespace mj::purchasetest {
namespace {

// What a digit-image markup reads: "font_num_cqg_2.png" gives 2, "_dian" a point, other unit
// images their name in braces ("{wan}").
std::string reading(const std::string& markup, const std::string& font) {
  // The pattern wants scale= right after the quoted file name, so an image written without a scale
  // is skipped and its glyph goes missing from the reading. Group 1 is the font and group 2 the
  // glyph; the scale is matched but not returned.
  static const std::regex image("font_num_([a-z]+)_([a-z0-9]+)\\.png' scale=([0-9.]+)");
  std::string out;
  for (auto it = std::sregex_iterator(markup.begin(), markup.end(), image); it != std::sregex_iterator(); ++it) {
    // A foreign font ends the reading with a text that no expected amount equals, so the
    // comparison fails and its message names the font found.
    if ((*it)[1] != font) return "wrong font " + (*it)[1].str();
    const std::string part = (*it)[2];
    if (part == "dian") {
      out += ".";
    } else if (part.size() == 1 && std::isdigit(static_cast<unsigned char>(part[0]))) {
      out += part;
    } else {
      out += "{" + part + "}";
    }
  }
  // The markup of 12000 holds the images 1, dian, 2, wan, jin and bi, and so reads
  // "1.2{wan}{jin}{bi}". Markup without a matching image reads as the empty string.
  return out;
}

class Package07AlertLayerTest : public packageviewtest::PackageDialogTest {
 protected:
  void SetUp() override {
    PackageDialogTest::SetUp();
    registerPackage07Dialog();
  }
  // The server's offer of goods 528 (78,000 gold, row price 6) with extra gold.
  void offer(std::int64_t addGold) {
    // The offer goes into the package manager, not to a dialog. open() passes the package id
    // alone, so the goods and the extra gold have to be published here first.
    gMgr().getPackageManager().onPublish07PackageAchieve(Value::map({{"gold", addGold}, {"gid", 528}, {"pid", 7}}));
  }
  std::shared_ptr<Package07AlertLayer> open(ControllerBase& on) {
    auto d = on.getAlertRootLayer()->showRegisteredDialog(AlertId::kPackage07AlertLayer, Value::map({{"pid", 7}}));
    frames(30);
    // When nothing opens the pointer is null and the cast keeps it null, so a test can compare the
    // result with nullptr to see that a dialog was refused.
    return std::dynamic_pointer_cast<Package07AlertLayer>(d);
  }
  static std::string markupOf(const std::shared_ptr<eng::Node>& node) {
    // A node without a rich label named "digits" yields an empty string, so the test fails on the
    // comparison instead of crashing on a null label. The node itself must not be null.
    auto label = std::dynamic_pointer_cast<UiRichLabel>(node->getChildByName("digits"));
    return label ? label->getString() : std::string();
  }
};

TEST_F(Package07AlertLayerTest, GoldAmountsInDigitsOrTenThousands) {
  struct Case {
    std::int64_t gold;
    const char* reads;
  };
  // 10000 is still written in digits; the ten-thousand unit starts one above it. The amount is cut
  // to one decimal, not rounded, and a zero decimal is dropped: 12999 is 1.2999 and reads 1.2,
  // while 10001 is 1.0001 and reads 1.
  const Case cases[] = {{0, "0"},
                        {10000, "10000"},
                        {10001, "1{wan}"},
                        {12000, "1.2{wan}"},
                        {12999, "1.2{wan}"},
                        {25000, "2.5{wan}"},
                        {100000, "10{wan}"},
                        {123456, "12.3{wan}"},
                        {78000, "7.8{wan}"}};
  for (const Case& k : cases) {
    EXPECT_EQ(reading(Package07AlertLayer::goldMarkup(k.gold), "cqg"), std::string(k.reads) + "{jin}{bi}") << k.gold;
  }
  const std::string markup = Package07AlertLayer::goldMarkup(25000);
  // Every image of the amount at 0.7.
  std::size_t images = 0, atSeven = 0;
  // The space at the end of the compared text matters: it keeps a scale such as 0.75 from counting
  // as 0.7.
  for (std::size_t at = markup.find("scale="); at != std::string::npos; at = markup.find("scale=", at + 1)) {
    ++images;
    if (markup.compare(at, 10, "scale=0.7 ") == 0) ++atSeven;
  }
  // 25000 takes six images: 2, the point, 5, wan, jin and bi. The fixed count is needed because
  // the next check alone would also pass on markup with no image, where both counters are zero.
  EXPECT_EQ(images, 6u) << markup;
  EXPECT_EQ(atSeven, images) << markup;
  EXPECT_EQ(reading(Package07AlertLayer::priceMarkup(18), "xj"), "18{yuan}");
  EXPECT_NE(Package07AlertLayer::priceMarkup(18).find("font_num_xj_yuan.png' scale=0.3"), std::string::npos);
}

TEST_F(Package07AlertLayerTest, OpensOnTheFrameWithTheRowPriceAndBothGolds) {
  offer(25000);
  auto d = open(*c);
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->getId(), AlertId::kPackage07AlertLayer);
  EXPECT_EQ(d->getName(), "转运大礼包");
  ASSERT_NE(d->getGoodsData(), nullptr);
  EXPECT_EQ(d->getGoodsData()->getId(), 528);
  EXPECT_EQ(d->getAddGold(), 25000);
  EXPECT_FALSE(d->getEnableBackKeyToClose());
  EXPECT_EQ(placeholdersIn(*d), 0);
  // Goods 528 also cost 6 yuan, so this reading cannot tell the row's price from the goods' price.
  // ThePriceComesFromTheLuckChangeRow separates them with a row price of 18.
  EXPECT_EQ(reading(markupOf(d->getPriceNode()), "xj"), "6{yuan}");
  EXPECT_EQ(reading(markupOf(d->getGoodsGoldNode()), "cqg"), "7.8{wan}{jin}{bi}");
  EXPECT_EQ(reading(markupOf(d->getAddGoldNode()), "cqg"), "2.5{wan}{jin}{bi}");
  EXPECT_EQ(d->getCountdownLabel(), nullptr) << "no countdown";

  // The price ends 3 points before the goods' gold, level with it; the extra gold on the right.
  const eng::Rect price = packageviewtest::worldBox(*d->getPriceNode());
  const eng::Rect gold = packageviewtest::worldBox(*d->getGoodsGoldNode());
  const eng::Rect extra = packageviewtest::worldBox(*d->getAddGoldNode());
  EXPECT_NEAR(price.getMaxX(), gold.getMinX() - 3.0f, 0.5f);
  EXPECT_NEAR(price.getMidY(), gold.getMidY(), 0.5f);
  EXPECT_NEAR(extra.getMidY(), gold.getMidY(), 0.5f);
  // The root is 800 points wide, so its centre line is at 400. The icon checks below measure from
  // it: 400 - 142 puts the left icon at 258 and 400 + 142 puts the right one at 542.
  const eng::Rect root = packageviewtest::worldBox(*d->getRootNode());
  EXPECT_LT(gold.getMidX(), root.getMidX());
  EXPECT_GT(extra.getMidX(), root.getMidX());
  EXPECT_EQ(root.size.width, 800.0f);

  auto content = d->getRootNode()->getChildByName("contentImage");
  ASSERT_NE(content, nullptr);
  EXPECT_NEAR(content->getPosition().y, 279.0f + 18.0f, 0.01f);
  auto left = d->getRootNode()->getChildByName("leftIcon");
  auto right = d->getRootNode()->getChildByName("rightIcon");
  ASSERT_NE(left, nullptr);
  ASSERT_NE(right, nullptr);
  EXPECT_NEAR(left->getPosition().x, 400.0f - 142.0f, 0.01f);
  EXPECT_NEAR(right->getPosition().x, 400.0f + 142.0f, 0.01f);
  EXPECT_NEAR(right->getPosition().y, 279.0f - 52.0f, 0.01f);
  ASSERT_NE(right->getChildByName("mffh"), nullptr);
  EXPECT_FLOAT_EQ(right->getChildByName("mffh")->getScale(), 0.9f);
  ASSERT_NE(d->getFrame(), nullptr);
  EXPECT_EQ(d->getFrame()->getParams().frameImage, "image/package/package_bg_01.png");
  ASSERT_NE(d->getFrame()->getCloseNode(), nullptr);
  ASSERT_NE(d->getActionButton(), nullptr);
  EXPECT_EQ(d->getActionButton()->getTitleForState(kNormalButtonState).value_or(""), "立即购买");

  auto shot = packageviewtest::packageShot(headless(), "package_07");
  ASSERT_TRUE(shot->ok());
  // The sampled area is inset by 20 points on each side, hence 40 off the width and the height,
  // which leaves the outer edge of the root out of the colour count.
  EXPECT_GT(shot->colours({root.getMinX() + 20, root.getMinY() + 20, root.size.width - 40, root.size.height - 40}), 8);
  EXPECT_GT(shot->count(packageviewtest::worldBox(*d->getActionButton()), packageviewtest::yellowish), 300);
  EXPECT_GT(shot->count(packageviewtest::worldBox(*left), packageviewtest::yellowish), 300) << "the gold pile";
}

TEST_F(Package07AlertLayerTest, ThePriceComesFromTheLuckChangeRow) {
  PackageAlertData data;
  data.goodsData = goods(528);
  ASSERT_NE(data.goodsData, nullptr);
  // This data is handed straight to the view, so no offer is published and the manager plays no
  // part. The price sits inside alertInfo while addGold stands beside it. 18 is chosen to differ
  // from the goods' 6.
  data.fields = Value::map({{"alertInfo", Value::map({{"price", 18}, {"needCloseBtn", true}})}, {"addGold", 100000}});
  auto d = makeView<Package07AlertLayer>(data);
  EXPECT_EQ(reading(markupOf(d->getPriceNode()), "xj"), "18{yuan}") << "not the goods' 6 yuan";
  EXPECT_EQ(reading(markupOf(d->getAddGoldNode()), "cqg"), "10{wan}{jin}{bi}");
}

TEST_F(Package07AlertLayerTest, WithoutTheOfferNothingOpens) {
  EXPECT_EQ(open(*c), nullptr);
  auto& switches = packageServices().paramSwitch;
  const auto before = switches;
  // Only the switch of this package is forced off; other keys still go to the saved function. The
  // lambda refers to the local copy, so the original has to be put back before this test ends.
  switches = [&before](std::string_view key) { return key != kConfigPackage07Open && before(key); };
  offer(25000);
  EXPECT_EQ(open(*c), nullptr) << "the package is switched off";
  switches = before;
  // The offer is published again after the switch is restored, so the last check does not depend
  // on what became of the offer sent while the package was off.
  offer(25000);
  EXPECT_NE(open(*c), nullptr) << "and on again";
}

TEST_F(Package07AlertLayerTest, OffTheTableBuyingOnlyHoldsTheButtonAndClosingHides) {
  ASSERT_EQ(c->getComponent<PackageAlertProtocal>(), nullptr);
  offer(25000);
  auto d = open(*c);
  ASSERT_NE(d, nullptr);
  auto buy = d->getActionButton();
  tapNode(*buy);
  EXPECT_FALSE(buy->getEnabled());
  EXPECT_FALSE(d->getHiding());
  EXPECT_TRUE(bridge->payCalls.empty());
  // An abandoned purchase of other goods leaves it held; of its own goods gives it back.
  sendMsg("didCancelPay", Value::map({{"data", goods(201)->toTable()}}));
  // The message carries the abandoned goods, and the dialog compares them with its own: 201 is not
  // 528, so the button stays held.
  EXPECT_FALSE(buy->getEnabled());
  sendMsg("didCancelPay", Value::map({{"data", goods(528)->toTable()}}));
  EXPECT_TRUE(buy->getEnabled());
  tapNode(*d->getFrame()->getCloseNode());
  EXPECT_TRUE(d->getHiding());
}

TEST_F(Package07AlertLayerTest, OrderResultsCloseOrGiveTheButtonBack) {
  struct Case {
    int status;
    bool hides;
    bool enabled;
  };
  // A paid order closes the dialog and leaves the button held. A submitted order is still under
  // way, so nothing changes. The failed and unknown results keep the dialog open and allow another
  // try.
  const Case cases[] = {{OrderStatus::kPaySucceeded, true, false},
                        {OrderStatus::kSubmitOrderSucceeded, false, false},
                        {OrderStatus::kPayFailed, false, true},
                        {OrderStatus::kSubmitOrderFailed, false, true},
                        {OrderStatus::kSubmitOrderUnkown, false, true}};
  for (const Case& k : cases) {
    offer(25000);
    auto d = open(*c);
    ASSERT_NE(d, nullptr) << k.status;
    tapNode(*d->getActionButton());
    // The button must be held before the result arrives, otherwise the cases that expect it
    // enabled would pass without the message doing anything.
    ASSERT_FALSE(d->getActionButton()->getEnabled());
    sendMsg(EVENT_ZHUAN_YUN_PACKAGE_PAY_RESULT, Value::map({{"data", Value::map({{"status", k.status}})}}));
    EXPECT_EQ(d->getHiding(), k.hides) << k.status;
    EXPECT_EQ(d->getActionButton()->getEnabled(), k.enabled) << k.status;
    // Each case gets a dialog of its own; the old one is hidden without animation, and a few
    // frames pass before the next offer is opened.
    d->hide(false);
    frames(5);
  }
}

TEST_F(Package07AlertLayerTest, AtHomeTheComponentBuysAndAsksBeforeClosing) {
  auto home = enter("HomeScene");
  ASSERT_NE(home, nullptr);
  ASSERT_NE(home->getComponent<PackageAlertProtocal>(), nullptr);
  // With the SMS confirmation turned off, the single tap on the buy button is expected to reach
  // the pay bridge directly.
  params[std::string(kConfigSmsIsNeedConfirm)] = false;
  offer(25000);
  auto d = open(*home);
  ASSERT_NE(d, nullptr);
  tapNode(*d->getFrame()->getCloseNode());
  EXPECT_FALSE(d->getHiding()) << "closing asks first";
  // The question appears as a second dialog in the same root layer and is looked up by its id. It
  // is hidden again below without an answer, so the package dialog stays open and its button can
  // still be tapped.
  auto confirmation = home->getAlertRootLayer()->getAlertLayerWithId(AlertId::kTirggerPackageSecondConfirm);
  ASSERT_NE(confirmation, nullptr);
  auto labels = stLabels(kLEPayAlertButtonClicked);
  ASSERT_FALSE(labels.empty());
  EXPECT_NE(labels.back().find("转运大礼包"), std::string::npos);
  EXPECT_NE(labels.back().find("关闭"), std::string::npos);
  confirmation->hide(false);
  frames(5);

  tapNode(*d->getActionButton());
  EXPECT_FALSE(d->getActionButton()->getEnabled());
  ASSERT_EQ(bridge->payCalls.size(), 1u);
  EXPECT_EQ(bridge->payCalls[0].goodsId, 528);
  EXPECT_EQ(d->getGoodsData()->getPackageId(), 7) << "marked as the luck-change package";
  // The labels are fetched again because the earlier copy was taken before the purchase and ends
  // with the close click.
  labels = stLabels(kLEPayAlertButtonClicked);
  EXPECT_NE(labels.back().find("立即购买"), std::string::npos);
}

}  // namespace
}  // namespace mj::purchasetest
