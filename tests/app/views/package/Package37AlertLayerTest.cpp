// The super ATM: its amount texts, the buy panel's tiers and purchase, the claim panel and its
// claim rule, the data updates that switch the panels, and where closing hands control.

#include "../dialogs/DialogsTestSupport.h"
#include "../pay/PurchaseTestSupport.h"
#include "app/configs/AlertIdConfig.h"
#include "app/models/package/PackageManager.h"
#include "app/models/user/UserManager.h"
#include "app/scenes/root/AlertRootLayer.h"
#include "app/views/package/Package37AlertLayer.h"
#include "support/ScreenshotFolder.h"

namespace mj::purchasetest {
namespace {

// Feeds package information with two tiers to the super ATM dialog and checks which of its two
// panels appears and how each behaves. The presence of a gid in that information is the switch:
// without it the player chooses and buys a tier, with it the player claims gold from the bought
// one. The information must be stored before the dialog opens, and later update messages can
// switch the panels while it stays open. The tests also move the player's gold and the device
// clock, which decide whether a claim is sent and when the dialog closes by itself.
Value tier(std::int64_t gid, std::int64_t gold, std::int64_t minGold) {
  return Value::map(
      {{"gid", gid},
       {"minGold", minGold},
       {"items", Value::list({Value::map({{"id", 101}, {"count", gold}}), Value::map({{"id", 201}, {"count", 2}})})}});
}

TEST(Package37AmountText, ShortFormsOfGold) {
  struct Case {
    std::optional<std::int64_t> amount;
    const char* text;
  };
  // Amounts below 10000 are written in full, larger ones in units of 万 or 亿 with at most one
  // decimal. 12345 is 1.2345万 and shows 1.2万, while 99999 is 9.9999万, which rounds up and keeps
  // its decimal as 10.0万. The exact 100000 shows 10万, and no amount gives an empty text.
  for (const Case& k : {Case{std::nullopt, ""}, Case{0, "0"}, Case{9999, "9999"}, Case{10000, "1万"},
                        Case{15000, "1.5万"}, Case{12345, "1.2万"}, Case{99999, "10.0万"}, Case{100000, "10万"},
                        Case{100000000, "1亿"}, Case{150000000, "1.5亿"}}) {
    EXPECT_EQ(Package37AlertLayer::amountText(k.amount), k.text) << k.amount.value_or(-1);
  }
}

// The table's part: it goes on after the dialog with the flag it gave.
class TableProbe : public NodeBase, public TableGameReset {
 public:
  // Keeps every flag it receives, so a test can check both how often the table was called and with
  // what value.
  void resetGame(bool startAfter) override { resets.push_back(startAfter); }
  std::vector<bool> resets;
};

class Package37Test : public PurchaseTest {
 protected:
  void SetUp() override {
    PurchaseTest::SetUp();
    registerPackage37Dialog();
    c = enter("StoreScene");
    ASSERT_NE(c, nullptr);
  }
  // The package's information: two tiers, bought `gid` or none.
  void setInfo(std::optional<std::int64_t> gid, std::optional<std::int64_t> end = std::nullopt) {
    // Tier 570 gives 100000 gold with a limit of 5000, and tier 571 gives 300000 with a limit of
    // 20000. A gid added below marks the package as bought and brings the totals for the claim
    // panel.
    Value info = Value::map({{"awardList", Value::list({tier(570, 100000, 5000), tier(571, 300000, 20000)})}});
    if (gid) {
      info.set("gid", *gid);
      info.set("golds", 250000);
      info.set("totalPrice", 30);
    }
    // Without an end the key is left out altogether, and the dialog then hides its time label.
    if (end) info.set("endTimestamp", *end);
    gMgr().getPackageManager().setPackageInfo(37, info);
  }
  std::shared_ptr<Package37AlertLayer> open() {
    auto d = std::dynamic_pointer_cast<Package37AlertLayer>(
        c->getAlertRootLayer()->showRegisteredDialog(AlertId::kPackage37AlertLayer, Value::map({{"isAuto", false}})));
    frames(30);
    return d;
  }
  std::string text(const Package37AlertLayer& d, const std::string& name) {
    auto l = d.labelNamed(name);
    // A missing label gives a text that no expectation matches, so the check fails readably
    // instead of reading through a null pointer.
    return l ? l->getString() : std::string("<none>");
  }
  std::shared_ptr<ControllerBase> c;
};

TEST_F(Package37Test, TheBuyPanelChoosesATierAndBuysItWithoutACoupon) {
  setInfo(std::nullopt);
  auto d = open();
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->getName(), "限时礼包") << "the package's title";
  ASSERT_EQ(d->getGoodsDataArr().size(), 2u);
  EXPECT_TRUE(d->getBuyPanel()->isVisible());
  EXPECT_FALSE(d->getClaimPanel()->isVisible());
  ASSERT_EQ(d->getTierButtons().size(), 2u);
  EXPECT_FALSE(d->getBuyPanel()->getChildByName("button_goods_3")->isVisible()) << "the third slot has no tier";
  EXPECT_EQ(d->getTierButtons()[0]->price->getString(), "12元");
  EXPECT_EQ(d->getTierButtons()[1]->unlimited->getString(), "无限领取30万");
  // The chosen index counts from 1 while the tier buttons count from 0, so 1 here means
  // getTierButtons()[0].
  EXPECT_EQ(d->getChosenIndex(), 1);
  EXPECT_EQ(text(*d, "text_gold"), "10万");
  EXPECT_TRUE(gMgr().getPackageManager().isPackageAlertLayerShowed(37));
  EXPECT_NE(stLabels(kLEPayAlertShowed).back().find("限时礼包;570,571;"), std::string::npos);
  EXPECT_EQ(placeholdersIn(*d), 0);

  tapNode(*d->getTierButtons()[1]);
  EXPECT_EQ(d->getChosenIndex(), 2);
  EXPECT_TRUE(d->getTierButtons()[1]->choose->isVisible());
  EXPECT_FALSE(d->getTierButtons()[0]->choose->isVisible());
  // Choosing a tier also changes the shown amount: 300000 of tier 571 becomes 30万.
  EXPECT_EQ(text(*d, "text_gold"), "30万");
  tapNode(*d->getTierButtons()[1]);
  EXPECT_EQ(d->getChosenIndex(), 2) << "the chosen tier again changes nothing";

  tapNode(*d->getBuyButton());
  EXPECT_FALSE(d->getBuyButton()->getEnabled());
  ASSERT_EQ(bridge->payCalls.size(), 1u);
  EXPECT_EQ(bridge->payCalls[0].goodsId, 571);
  auto order = gMgr().getPayManager().getProperOrderData(bridge->payAnswer);
  EXPECT_EQ(order->getReason(), "超级提款机");
  EXPECT_NE(stLabels(kLEPayAlertButtonClicked).back().find("限时礼包;571;立即抢购;"), std::string::npos)
      << stLabels(kLEPayAlertButtonClicked).back();
  // Any abandoned purchase gives the button back.
  sendMsg("didCancelPay", Value::map({{"data", goods(201)->toTable()}}));
  EXPECT_TRUE(d->getBuyButton()->getEnabled());
}

TEST_F(Package37Test, APaidTierTurnsIntoTheClaimPanelAndItsClaimRule) {
  setInfo(std::nullopt);
  auto d = open();
  // Starting from the stored information keeps the tier list, which the claim panel needs to look
  // up the bought gid. Tier 571 supplies 30万 and the limit of 2万, while golds and totalPrice
  // supply 25万 and 30元.
  Value paid = gMgr().getPackageManager().getPackageInfo(37);
  paid.set("gid", 571);
  paid.set("golds", 250000);
  paid.set("totalPrice", 30);
  sendMsg("handle_update_package_37", Value::map({{"data", paid}}));
  EXPECT_FALSE(d->getBuyPanel()->isVisible());
  EXPECT_FALSE(d->getBuyButton()->isVisible());
  EXPECT_TRUE(d->getClaimPanel()->isVisible());
  EXPECT_EQ(text(*d, "text_award_gold_num"), "25万金币");
  EXPECT_EQ(text(*d, "text_total_price"), "30元");
  EXPECT_EQ(text(*d, "text_pre_gold_num"), "30万");
  EXPECT_EQ(text(*d, "text_tip_bottom"), "低于2万可领");
  EXPECT_FALSE(d->labelNamed("text_time")->isVisible()) << "no end time, no time left";
  ASSERT_NE(d->getClaimButton(), nullptr);

  struct Case {
    std::int64_t gold;
    bool sends;
  };
  // A claim is sent only when the player's gold is strictly below the tier's limit of 20000.
  // Exactly 20000 is refused with a toast and 19999 goes through.
  for (const Case& k : {Case{20000, false}, Case{25000, false}, Case{19999, true}}) {
    gMgr().getUserManager().setGold(k.gold);
    // The server's count keeps growing over the loop, so each case looks at the difference and not
    // at the total.
    const std::size_t before = server.count("package_get_award");
    tapNode(*d->getClaimButton());
    EXPECT_EQ(server.count("package_get_award") - before, k.sends ? 1u : 0u) << k.gold;
    EXPECT_TRUE(d->getClaimButton()->getEnabled());
    if (!k.sends) {
      ASSERT_FALSE(toastTexts(*c).empty());
      EXPECT_EQ(toastTexts(*c).back(), "低于2万再来领，不要太贪心哦");
    }
  }
  // Back to no tier: the buy panel with the first tier chosen.
  sendMsg("handle_update_package_37", Value::map({{"data", gMgr().getPackageManager().getPackageInfo(37)}}));
  EXPECT_TRUE(d->getBuyPanel()->isVisible());
  EXPECT_FALSE(d->getClaimPanel()->isVisible());
  EXPECT_EQ(d->getChosenIndex(), 1);
  // No data: it closes at once.
  sendMsg("handle_update_package_37", Value::map());
  EXPECT_TRUE(d->getHiding());
}

TEST_F(Package37Test, AGidOfNoTierAndTheEndOfThePeriod) {
  const std::int64_t end = RZTime::GetCurrentTime() + 2;
  // Goods 999 is in neither tier, so amount and limit both read as 0. No gold is below 0, so even
  // a player with none is refused and nothing is sent.
  setInfo(999, end);
  auto d = open();
  EXPECT_EQ(text(*d, "text_pre_gold_num"), "0");
  EXPECT_EQ(text(*d, "text_tip_bottom"), "低于0可领");
  gMgr().getUserManager().setGold(0);
  tapNode(*d->getClaimButton());
  EXPECT_EQ(server.count("package_get_award"), 0u);
  EXPECT_EQ(toastTexts(*c).back(), "低于0再来领，不要太贪心哦");
  EXPECT_TRUE(d->labelNamed("text_time")->isVisible());
  EXPECT_EQ(text(*d, "text_time"), "剩余2秒");
  // This brings the clock exactly to the end time, where the dialog must still be open. One second
  // more takes it past the end, and it closes by itself.
  env_->deviceNow += 2;
  frames(70);
  EXPECT_FALSE(d->getHiding());
  env_->deviceNow += 1;
  frames(5);
  EXPECT_TRUE(d->getHiding());
}

TEST_F(Package37Test, ClosingHandsControlToTheTableOrSimplyHides) {
  setInfo(std::nullopt);
  auto d = open();
  auto table = makeView<TableProbe>();
  d->setTarget(table);
  // With a target set, closing calls the table's resetGame once and passes this flag on, which is
  // the single true expected below.
  d->setCloseNeedStart(true);
  const std::size_t clicks = stLabels(kLEPayAlertButtonClicked).size();
  pressBack();
  frames(10);
  EXPECT_FALSE(d->getHiding());
  tapNode(*d->getCloseButton());
  EXPECT_TRUE(d->getHiding());
  EXPECT_EQ(table->resets, std::vector<bool>{true});
  ASSERT_EQ(stLabels(kLEPayAlertButtonClicked).size(), clicks + 1);
  // Nothing has been bought, so the close statistic carries 0 in the place of the goods id.
  EXPECT_NE(stLabels(kLEPayAlertButtonClicked).back().find("限时礼包;0;关闭;"), std::string::npos)
      << stLabels(kLEPayAlertButtonClicked).back();

  // This second dialog gets no target, so closing it has no table to call and just hides it.
  auto again = open();
  tapNode(*again->getCloseButton());
  EXPECT_TRUE(again->getHiding());
}

TEST_F(Package37Test, BothPanelsAreDrawnFromTheirArt) {
  using dialogtest::Screenshot;
  using dialogtest::worldBox;
  const std::filesystem::path folder = testing::screenshotFolder(tempDir_);
  const auto blue = [](eng::Color4B p) { return p.b > 120 && p.r < 80; };
  const auto yellow = [](eng::Color4B p) { return p.r > 200 && p.g > 150 && p.b < 80; };
  for (bool bought : {false, true}) {
    // The end lies an hour ahead, so the period cannot run out while the frames are drawn.
    setInfo(bought ? std::optional<std::int64_t>(570) : std::nullopt, RZTime::GetCurrentTime() + 3600);
    auto d = open();
    frames(40);
    EXPECT_EQ(placeholdersIn(*d), 0);
    const std::string path = (folder / (bought ? "package_37_claim.png" : "package_37_buy.png")).string();
    ASSERT_TRUE(headless().saveScreenshot(path));
    Screenshot shot(eng::loadImageSurface(path));
    ASSERT_TRUE(shot.ok());
    EXPECT_GT(shot.count(worldBox(*d->getRootNode()), blue), 100000) << bought;
    if (bought) {
      EXPECT_GT(shot.count(worldBox(*d->getClaimButton()), [](eng::Color4B p) { return p.g > 150 && p.r < 150; }),
                5000);
    } else {
      EXPECT_GT(shot.count(worldBox(*d->getBuyButton()), yellow), 5000);
      // The chosen tier's frame: yellow around the first tier only.
      EXPECT_GT(shot.count(worldBox(*d->getTierButtons()[0]), yellow),
                shot.count(worldBox(*d->getTierButtons()[1]), yellow) + 100);
    }
    // The buy panel's dialog is removed before the second pass, so that the claim picture is not
    // taken with the old dialog still on the screen.
    c->getAlertRootLayer()->popAllAlertLayer(false);
    frames(5);
  }
}

}  // namespace
}  // namespace mj::purchasetest
