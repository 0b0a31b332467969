// The shop's goods with a first-purchase gift, bought in the real client (`mahjong --headless
// --drive`) against the loopback game service, the desktop answering every payment as paid
// (MJ_DESKTOP_PAY=success): the first purchase brings the goods' items and the gift and the
// card stops offering the gift, also in the next run of the game; a later purchase brings the
// items alone; the success dialog's message names the gift only when the order brought it. The
// success dialog tells the noble points of the price (ten a yuan) and the extra gold a noble
// would get, beside the gold's picture.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "../road/RoadSteps.h"
#include "ServiceDrive.h"
#include "fakes/LoopbackGame.h"
#include "fakes/LoopbackValues.h"
#include "support/ShippedSchema.h"

namespace mj {
namespace {

using testing::DriveNode;
using testing::DriverSession;
using testing::DriveTree;
using testing::keepShot;
using namespace testing::service;

using fakes::kGold;

// One row of the success dialog's gift column: its flag picture, its item picture and count.
struct GiftRow {
  std::string flag;
  std::optional<DriveNode> icon;  // the picture the item's image node shows
  std::string count;
};

std::vector<GiftRow> giftRows(DriverSession& client) {
  std::vector<GiftRow> rows;
  const DriveTree tree = client.tree();
  const auto dialog = tree.byType("PaySuccessAlertLayer");
  if (!dialog) return rows;
  for (const auto& n : tree.subtree(dialog->id)) {
    if (n.name != "giftCount" || !n.text) continue;
    GiftRow row;
    row.count = *n.text;
    for (const auto& child : tree.subtree(n.parent)) {
      if (child.image && child.image->find("public_icon_pay_") != std::string::npos) row.flag = *child.image;
      if (child.name != "giftIcon") continue;
      for (const auto& picture : tree.subtree(child.id)) {
        if (picture.image) row.icon = picture;
      }
    }
    rows.push_back(row);
  }
  return rows;
}

const GiftRow* rowFlagged(const std::vector<GiftRow>& rows, const std::string& flag) {
  for (const auto& row : rows) {
    if (row.flag.find(flag) != std::string::npos) return &row;
  }
  return nullptr;
}

// The texts of the success dialog alone (the shop's cards behind it offer gifts of their own).
std::string successDialogTexts(DriverSession& client) {
  const DriveTree tree = client.tree();
  const auto dialog = tree.byType("PaySuccessAlertLayer");
  std::string all;
  if (!dialog) return all;
  for (const auto& n : tree.subtree(dialog->id)) {
    if (n.text) all += *n.text + " | ";
  }
  return all;
}

bool successDialogSays(DriverSession& client, const std::string& text) {
  return successDialogTexts(client).find(text) != std::string::npos;
}

std::string namedText(DriverSession& client, const std::string& name) {
  const auto node = client.findByName(name);
  return node && node->text ? *node->text : std::string();
}

// Whether the visible card of the goods offers its first-purchase gift.
bool cardOffersFirstGift(DriverSession& client, std::int64_t goodsId) {
  const DriveTree tree = client.tree();
  const auto card = tree.byName("goods_" + std::to_string(goodsId));
  if (!card) return false;
  for (const auto& n : tree.subtree(card->id)) {
    if (n.text && n.text->find("首次购买") != std::string::npos) return true;
  }
  return false;
}

// From the home screen into the shop, its goods list scrolled until the middle of the goods' card
// is on screen.
void openShopAt(DriverSession& client, std::int64_t goodsId) {
  ASSERT_TRUE(client.tapNamed("storeOnClicked")) << texts(client);
  ASSERT_TRUE(client.until([&] { return client.scene() == "StoreScene"; }, 5)) << client.scene();
  client.wait(1.5);  // the shelf slides in
  const std::string name = "goods_" + std::to_string(goodsId);
  ASSERT_TRUE(client.until([&] { return client.findByName("goods_200").has_value(); }, 5)) << texts(client);
  client.wait(1.5);
  for (int i = 0; i < 6; ++i) {
    const auto card = client.findByName(name);
    if (card && card->centreY() > 60 && card->centreY() < 560) break;
    ASSERT_TRUE(client.drag(700, 150, 700, 400, 0.5));
    client.wait(1.0);
  }
  const auto card = client.findByName(name);
  ASSERT_TRUE(card && card->centreY() > 60 && card->centreY() < 560) << "the card stays off the screen";
}

// The card tapped, its offer taken, the real-name form passed by and the payment confirmed when
// asked, up to the success dialog and its count rolls.
void buyFromCard(DriverSession& client, std::int64_t goodsId) {
  ASSERT_TRUE(client.tapNamed("goods_" + std::to_string(goodsId))) << texts(client);
  ASSERT_TRUE(payUpToTheSuccessDialog(client)) << texts(client);
  client.wait(4.0);  // the gifts fly to the big count
}

void closeSuccessDialog(DriverSession& client) {
  ASSERT_TRUE(client.tapText("确   定") || client.tapText("确  定")) << texts(client);
  ASSERT_TRUE(client.until([&] { return !client.findByType("PaySuccessAlertLayer"); }, 3)) << texts(client);
  client.wait(1.0);
}

class FirstPurchaseDrive : public ::testing::Test {
 protected:
  void TearDown() override { unsetenv("MJ_DESKTOP_PAY"); }
};

// Goods 202: 25000 gold for 12 yuan, 25000 more on the first purchase.
TEST_F(FirstPurchaseDrive, TheGiftComesOnceAndIsNoLongerOfferedEvenInTheNextRun) {
  fakes::LoopbackGame service(mj::testing::shippedSchema(), pastTheTutorial());
  const std::int64_t uid = service.makeAccount("阿首", "pw_first_1", 5000);
  setenv("MJ_DESKTOP_PAY", "success", 1);
  DriverSession client({"--skip-launch", "--server", service.address()}, deviceOf(uid, "pw_first_1"));
  ASSERT_TRUE(untilHome(client)) << client.stderrText();
  clearDialogs(client);
  ASSERT_NO_FATAL_FAILURE(openShopAt(client, 202));
  EXPECT_TRUE(cardOffersFirstGift(client, 202)) << texts(client);

  ASSERT_NO_FATAL_FAILURE(buyFromCard(client, 202));
  EXPECT_EQ(service.itemCount(uid, kGold), 5000 + 25000 + 25000) << "the items and the gift";
  const auto first = giftRows(client);
  const GiftRow* gift = rowFlagged(first, "public_icon_pay_scgm");
  ASSERT_TRUE(gift) << texts(client);
  EXPECT_EQ(gift->count, "25000");
  // The message tells the whole purchase: the goods and the gift that came with this order.
  EXPECT_TRUE(successDialogSays(client, "获得25000金币,首次购买额外赠送25000金币。")) << successDialogTexts(client);
  EXPECT_TRUE(client.until([&] { return namedText(client, "bigCount") == "50000"; }, 3))
      << "the big count ends at the items and the gift: " << namedText(client, "bigCount");
  ASSERT_NO_FATAL_FAILURE(closeSuccessDialog(client));
  EXPECT_TRUE(client.until([&] { return !cardOffersFirstGift(client, 202); }, 3)) << texts(client);
  EXPECT_TRUE(cardOffersFirstGift(client, 203)) << "goods never bought keep their gift: " << texts(client);
  ASSERT_EQ(client.quit(), 0);

  // The next run: the record of the purchase is the server's; the card does not offer the gift.
  DriverSession again({"--skip-launch", "--server", service.address()}, client.writableFolder());
  ASSERT_TRUE(untilHome(again)) << again.stderrText();
  clearDialogs(again);
  // The next run buys the same goods at once (often within the first purchase's second of the
  // machine's clock): its order is a new one, delivered in full.
  ASSERT_NO_FATAL_FAILURE(openShopAt(again, 202));
  again.wait(1.0);
  EXPECT_FALSE(cardOffersFirstGift(again, 202)) << texts(again);
  EXPECT_TRUE(cardOffersFirstGift(again, 203)) << texts(again);

  ASSERT_NO_FATAL_FAILURE(buyFromCard(again, 202));
  EXPECT_EQ(service.itemCount(uid, kGold), 5000 + 25000 + 25000 + 25000) << "the items alone";
  const auto second = giftRows(again);
  EXPECT_FALSE(rowFlagged(second, "public_icon_pay_scgm")) << texts(again);
  EXPECT_EQ(namedText(again, "bigCount"), "25000");
  EXPECT_TRUE(successDialogSays(again, "获得25000金币。")) << successDialogTexts(again);
  EXPECT_FALSE(successDialogSays(again, "首次购买")) << "no gift came with this order: " << successDialogTexts(again);
  again.quit();
}

struct SuccessCase {
  const char* name;
  std::int64_t goods;
  const char* points;   // noble points: ten a yuan of the price
  const char* vipGold;  // the gold a noble of the first bonus level (10%) would get more
};

void PrintTo(const SuccessCase& c, std::ostream* os) { *os << c.name; }

class PurchaseSuccessDialog : public ::testing::TestWithParam<SuccessCase> {
 protected:
  void TearDown() override { unsetenv("MJ_DESKTOP_PAY"); }
};

TEST_P(PurchaseSuccessDialog, TellsThePointsOfThePriceAndTheNoblesGoldBesideTheGoldsPicture) {
  const SuccessCase& k = GetParam();
  fakes::LoopbackGame service(mj::testing::shippedSchema(), pastTheTutorial());
  const std::int64_t uid = service.makeAccount("阿成", "pw_success_1", 5000);
  setenv("MJ_DESKTOP_PAY", "success", 1);
  DriverSession client({"--skip-launch", "--server", service.address()}, deviceOf(uid, "pw_success_1"));
  ASSERT_TRUE(untilHome(client)) << client.stderrText();
  clearDialogs(client);
  ASSERT_NO_FATAL_FAILURE(openShopAt(client, k.goods));
  ASSERT_NO_FATAL_FAILURE(buyFromCard(client, k.goods));

  const std::string points = namedText(client, "vipText");
  EXPECT_NE(points.find("全额购买成功后赠送"), std::string::npos) << points;
  EXPECT_NE(points.find(std::string(">") + k.points + "<"), std::string::npos) << points;
  EXPECT_EQ(service.account(uid)->vipPoint, std::stoll(k.points)) << "the service grants what the dialog tells";

  const auto rows = giftRows(client);
  const GiftRow* noble = rowFlagged(rows, "public_icon_pay_cwvip");
  ASSERT_TRUE(noble) << texts(client);
  EXPECT_EQ(noble->count, k.vipGold);
  // The gold's own picture (the icon server's), not the stand-in of a picture still missing:
  // without it the row reads as noble points.
  ASSERT_TRUE(client.until(
      [&] {
        const auto shown = giftRows(client);
        const GiftRow* now = rowFlagged(shown, "public_icon_pay_cwvip");
        return now && now->icon && !now->icon->missing && now->icon->image &&
               now->icon->image->find("icon_default") == std::string::npos;
      },
      5))
      << (noble->icon && noble->icon->image ? *noble->icon->image : std::string("no picture"))
      << (noble->icon && noble->icon->missing ? " (missing)" : "");
  const auto big = client.findByName("bigIcon");
  ASSERT_TRUE(big);
  std::optional<DriveNode> bigPicture;
  const DriveTree tree = client.tree();
  for (const auto& n : tree.subtree(big->id)) {
    if (n.image) bigPicture = n;
  }
  ASSERT_TRUE(bigPicture);
  EXPECT_EQ(bigPicture->image->find("icon_default"), std::string::npos) << *bigPicture->image;

  EXPECT_FALSE(keepShot(client, std::string("pay_success_") + k.name + ".png").empty());
  client.quit();
}

INSTANTIATE_TEST_SUITE_P(Goods, PurchaseSuccessDialog,
                         ::testing::Values(SuccessCase{"ThreeYuan", 200, "30", "300"},
                                           SuccessCase{"TwelveYuanFirstPurchase", 202, "120", "2500"}),
                         [](const ::testing::TestParamInfo<SuccessCase>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace mj
