// The shop in the real client (`mahjong --headless --drive`): the player logs in at a loopback
// login and game server, taps the shop on the home screen's bottom menu, looks at the gold tab,
// switches tabs and sub tabs and goes back home.

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <vector>

#include "../vip/LoopbackHomeDrive.h"
#include "app/utils/UmengConfig.h"

namespace mj::testing {
namespace {

class StoreDriveTest : public LoopbackHomeDrive {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(startServers(Value::map(
        {{"uid", kUid}, {"nickname", "阿店"}, {"lv", 5}, {"gold", 5000}, {"vipLevel", 1}, {"vipPoint", 50}})));
  }
  void TearDown() override { unsetenv("MJ_DESKTOP_PAY"); }

  // The login server and a pay server on the loopback; Alipay is the player's pay type and the
  // parameters of an earlier run sell it on every channel.
  DriverSession::Prepare payingStore() {
    pay_ = std::make_unique<fakes::FakeHttpServer>(schemas_->schema());
    const int loginPort = login_->port();
    const std::string payBase = pay_->url("");
    return [loginPort, payBase](const std::filesystem::path& writable) {
      testing::writePlayerStore(writable, [&] {
        testing::setLoopbackEndpoints(loginPort);
        setValue(kPayBaseUrl, payBase);
        setValue(kDefaultPayType, 2);
        setValue("testPay", false);
      });
      setUserDataSavePath(writable.string() + "/");
      const Value channels = Value::map({{"0", "2,4"}});
      EXPECT_TRUE(
          createUserDataState(store::kOnlineConfigFileName)
              ->save(Value::map(
                  {{"time", 1},
                   {"params", Value::map({{std::string(kConfigPayTypeList), channels},
                                          {std::string(kConfigPayTypeListSupport), channels},
                                          {std::string(kConfigSmsIsNeedConfirm), Value::map({{"0", "0"}})}})}})));
      setUserDataSavePath("");
    };
  }
  static std::string queryValue(const std::string& target, const std::string& key) {
    const std::size_t at = target.find(key + "=");
    if (at == std::string::npos) return {};
    const std::size_t from = at + key.size() + 1;
    return target.substr(from, target.find('&', from) - from);
  }
  static bool goldShows(DriverSession& client, const std::string& gold) {
    const auto tree = client.tree();
    const auto bar = tree.byType("GoldButtonNode");
    if (!bar) return false;
    for (const auto& n : tree.subtree(bar->id)) {
      if (n.text == gold) return true;
    }
    return false;
  }

  std::unique_ptr<fakes::FakeHttpServer> pay_;

  static void openStore(DriverSession& client) {
    ASSERT_NO_FATAL_FAILURE(openFromHome(client, "5000", "storeOnClicked", "贵族特权"));
    ASSERT_TRUE(client.untilScene("StoreScene", 5));
  }
};

TEST_F(StoreDriveTest, TheHomeShopButtonOpensTheGoldTabDrawnFromItsArt) {
  DriverSession client({"--skip-launch"}, loopbackStore());
  ASSERT_NO_FATAL_FAILURE(openStore(client));
  const auto tree = client.tree();
  for (const DriveNode& n : tree.nodes()) EXPECT_FALSE(n.missing) << n.type << " " << n.image.value_or("");
  // The gold tab is marked and lists its goods in the table's order (no ad or free package is on
  // offer at the loopback); no sub-tab strip.
  const auto gold = tree.byName("storeTab_1");
  ASSERT_TRUE(gold);
  const auto goods = tree.allOfType("GoodsCell");
  ASSERT_GE(goods.size(), 4u);
  ASSERT_TRUE(tree.byName("goods_1001")) << texts(client);
  ASSERT_TRUE(tree.byName("goods_200")) << texts(client);
  EXPECT_LT(tree.byName("goods_1001")->x, tree.byName("goods_200")->x);
  EXPECT_FALSE(tree.byName("storeSubTab_301"));
  EXPECT_TRUE(client.shows("3000金币")) << texts(client);
  EXPECT_TRUE(client.shows("任意消费3元，可免费提升至贵族2")) << texts(client);

  auto shot = client.shot("drive_store_gold.png");
  ASSERT_TRUE(shot);
  // The marked tab is the light yellow picture, the one below it the plain brown one.
  const SDL_Color marked = shot->mean(gold->x + 200, gold->y + 10, 30, 20);
  EXPECT_GT(marked.r + marked.g, 420) << int(marked.r) << "," << int(marked.g) << "," << int(marked.b);
  const auto diamond = tree.byName("storeTab_2");
  ASSERT_TRUE(diamond);
  const SDL_Color plain = shot->mean(diamond->x + 200, diamond->y + 10, 30, 20);
  EXPECT_LT(plain.g, 180) << int(plain.r) << "," << int(plain.g) << "," << int(plain.b);
  // The VIP band's violet fill: 50 of 80 points.
  const auto bar = tree.byType("StoreExpProgressNode");
  ASSERT_TRUE(bar);
  const SDL_Color fill = shot->mean(bar->x + 20, bar->y + 12, 20, 10);
  EXPECT_GT(fill.b, fill.g + 60) << int(fill.r) << "," << int(fill.g) << "," << int(fill.b);
  const SDL_Color track = shot->mean(bar->x + bar->width - 30, bar->y + 12, 20, 10);
  EXPECT_LT(track.r + track.g + track.b, 300);
  client.quit();
}

// The gold cards read whole: a corner mark ("热卖" and the like) leaves every character of the
// title in sight, and the VIP band at the foot of the screen covers no row of goods.
TEST_F(StoreDriveTest, CornerMarksAndTheVipBandHideNothingOfTheCards) {
  DriverSession client({"--skip-launch"}, loopbackStore());
  ASSERT_NO_FATAL_FAILURE(openStore(client));
  const auto tree = client.tree();
  const auto meets = [](const DriveNode& a, const DriveNode& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
  };
  int marked = 0;
  for (const auto& cell : tree.allOfType("GoodsCell")) {
    std::optional<DriveNode> mark;
    std::vector<DriveNode> labels;
    for (const auto& n : tree.subtree(cell.id)) {
      if (n.image && n.image->rfind("store_label_", 0) == 0) mark = n;
      if (n.type == "Label" && n.text && !n.text->empty()) labels.push_back(n);
    }
    if (!mark) continue;
    ++marked;
    for (const auto& label : labels)
      EXPECT_FALSE(meets(*mark, label)) << "the mark " << *mark->image << " covers \"" << *label.text << "\"";
  }
  EXPECT_GT(marked, 0) << "the loopback's gold goods carry corner marks: " << texts(client);
  const auto band = tree.byType("StoreVipInfoNode");
  const auto window = tree.byType("GoodsListView");
  ASSERT_TRUE(band);
  ASSERT_TRUE(window);
  EXPECT_GE(window->y, band->y + band->height - 1) << "the goods' window starts above the VIP band";
  client.shot("drive_store_marks.png");
}

TEST_F(StoreDriveTest, TabsAndSubTabsListTheirGoodsAndBackGoesHome) {
  DriverSession client({"--skip-launch"}, loopbackStore());
  ASSERT_NO_FATAL_FAILURE(openStore(client));
  // The item tab keeps one sub tab while table props are off: no strip, that sub tab's goods.
  ASSERT_TRUE(client.tapNamed("storeTab_3")) << texts(client);
  client.wait(0.5);
  auto tree = client.tree();
  EXPECT_FALSE(tree.byName("storeSubTab_303")) << texts(client);
  EXPECT_TRUE(client.shows("碎片宝箱(初级)")) << texts(client);
  EXPECT_FALSE(tree.byName("goods_1001"));
  // The equipment tab, the fifth, is below the column's fold: the column is scrolled first.
  const auto column = client.findByType("StoreTabMenuNode");
  ASSERT_TRUE(column);
  ASSERT_TRUE(client.drag(column->centreX(), column->y + 120, column->centreX(), column->y + 320));
  client.wait(1.0);
  ASSERT_TRUE(client.tapNamed("storeTab_4")) << texts(client);
  client.wait(0.5);
  tree = client.tree();
  ASSERT_TRUE(tree.byName("storeSubTab_401")) << texts(client);
  EXPECT_TRUE(tree.byName("storeSubTab_402"));
  const auto firstOfItems = tree.allOfType("GoodsCell");
  ASSERT_FALSE(firstOfItems.empty());
  client.shot("drive_store_items.png");
  // Another sub tab lists other goods.
  std::vector<std::string> before;
  for (const auto& n : tree.nodes())
    if (n.name.rfind("goods_", 0) == 0) before.push_back(n.name);
  ASSERT_TRUE(client.tapNamed("storeSubTab_402")) << texts(client);
  client.wait(0.5);
  tree = client.tree();
  std::vector<std::string> after;
  for (const auto& n : tree.nodes())
    if (n.name.rfind("goods_", 0) == 0) after.push_back(n.name);
  EXPECT_FALSE(after.empty()) << texts(client);
  EXPECT_NE(before, after);
  // Back to the gold tab: the offer is first again and the strip has gone.
  ASSERT_TRUE(client.tapNamed("storeTab_1")) << texts(client);
  client.wait(0.5);
  tree = client.tree();
  EXPECT_TRUE(tree.byName("goods_1001"));
  EXPECT_FALSE(tree.byName("storeSubTab_401")) << "the strip stays on the gold tab";
  // The back button leaves the shop for the home screen.
  const auto back = tree.byType("StoreMenuNode");
  ASSERT_TRUE(back);
  std::optional<DriveNode> button;
  for (const auto& n : tree.subtree(back->id))
    if (n.type == "RZButton") button = n;
  ASSERT_TRUE(button);
  ASSERT_TRUE(client.tap(*button));
  EXPECT_TRUE(client.untilScene("HomeScene", 5)) << client.scene();
  client.quit();
}

TEST_F(StoreDriveTest, AGoldGoodsIsBoughtAndTheShopShowsTheNewGold) {
  setenv("MJ_DESKTOP_PAY", "success", 1);
  DriverSession client({"--skip-launch"}, payingStore());
  ASSERT_NO_FATAL_FAILURE(openStore(client));
  ASSERT_TRUE(client.tapNamed("goods_200")) << texts(client);
  client.wait(0.5);
  // The shop asks first (the confirmation switch is on by default), names the goods and the price.
  ASSERT_TRUE(client.until([&] { return client.shows("只需花3.00元即可购买3000金币"); }, 5)) << texts(client);
  ASSERT_TRUE(client.tapText("立即购买")) << texts(client);
  client.wait(0.5);
  // The real-name form is passed by; the confirmation names the goods' price.
  ASSERT_TRUE(client.until([&] { return client.shows("实名认证"); }, 5)) << texts(client);
  ASSERT_TRUE(client.tapText("取  消")) << texts(client);
  client.wait(0.5);
  ASSERT_TRUE(client.until([&] { return client.shows("是否确认"); }, 5)) << texts(client);
  EXPECT_TRUE(client.shows("3元")) << texts(client);
  ASSERT_TRUE(client.tapText("确认支付")) << texts(client);
  client.wait(0.5);
  pay_->setRawAnswer("busy");
  ASSERT_TRUE(client.until([&] { return !pay_->seen().empty(); }, 8)) << client.stderrText();
  const std::string orderId = queryValue(pay_->seen()[0].target, "orderId");
  ASSERT_FALSE(orderId.empty()) << pay_->seen()[0].target;
  pay_->setRawAnswer(
      Value::map({{"code", 200}, {"order", Value::map({{"orderId", orderId}, {"status", 1}})}}).toJson());
  ASSERT_TRUE(client.until([&] { return client.shows("支付成功"); }, 12)) << texts(client);
  game_->push(
      "on_user_items",
      Value::map({{"uid", kUid}, {"items", Value::list({Value::map({{"id", 101}, {"count", 8000}, {"add", 3000}})})}}));
  EXPECT_TRUE(client.until([&] { return goldShows(client, "8000"); }, 3)) << texts(client);
  EXPECT_EQ(client.scene(), "StoreScene");
  client.shot("drive_store_paid.png");
  expectEveryDialogRegistered(client);
  client.quit();
}

}  // namespace
}  // namespace mj::testing
