// The shop and the bag as a new player uses them, in the real client (`mahjong --headless
// --drive`) against the loopback game service: a fragment chest bought with diamonds is opened
// from the bag and holds equipment fragments; the shop's free gold is given.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "ServiceDrive.h"
#include "app/network/MessageSchemas.h"
#include "app/network/NetCode.h"
#include "fakes/LoopbackGame.h"
#include "fakes/LoopbackValues.h"
#include "support/ShippedSchema.h"

namespace mj {
namespace {

using testing::DriveNode;
using testing::DriverSession;
using testing::DriveTree;
using namespace testing::service;

constexpr std::int64_t kDiamond = 201;
using fakes::kGold;

// The account's pieces of every equipment fragment (hand skins to tile backs), summed.
std::int64_t equipmentFragments(const fakes::LoopbackGame& service, std::int64_t uid) {
  const auto account = service.account(uid);
  if (!account) return 0;
  std::int64_t pieces = 0;
  for (const auto& [id, count] : account->items) {
    if (id >= 5001 && id <= 5599) pieces += count;
  }
  return pieces;
}

// From the home screen: the shop's tab and sub tab, its goods, bought through its confirmation.
void buyFromShop(DriverSession& client, const std::string& tab, const std::string& subTab, const std::string& goods) {
  ASSERT_TRUE(client.tapNamed("storeOnClicked"));
  ASSERT_TRUE(client.until([&] { return client.scene() == "StoreScene"; }, 5)) << client.scene();
  client.wait(1.5);  // the shelf slides in
  ASSERT_TRUE(client.tapNamed(tab)) << texts(client);
  client.wait(1.5);
  // The service has table props on: the item tab opens on their sub tab, the chests are beside it.
  ASSERT_TRUE(client.tapNamed(subTab)) << texts(client);
  client.wait(1.0);
  ASSERT_TRUE(client.tapNamed(goods)) << texts(client);
  ASSERT_TRUE(client.untilShows("确认购买", 5)) << texts(client);
  ASSERT_TRUE(client.tapText("确认购买"));
}

struct ChestCase {
  const char* name;
  std::int64_t goods;   // the shop's goods
  std::int64_t chest;   // the item it sells
  std::int64_t price;   // in diamonds
  std::int64_t pieces;  // fragments the chest holds
};

void PrintTo(const ChestCase& c, std::ostream* os) { *os << c.name; }

class FragmentChestFromTheShop : public ::testing::TestWithParam<ChestCase> {};

TEST_P(FragmentChestFromTheShop, OpensInTheBagToEquipmentFragments) {
  const ChestCase& k = GetParam();
  fakes::LoopbackGameOptions options = pastTheTutorial();
  options.startDiamonds = k.price;
  fakes::LoopbackGame service(mj::testing::shippedSchema(), options);
  DriverSession client({"--skip-launch", "--server", service.address()});
  ASSERT_TRUE(untilHome(client)) << client.stderrText();
  clearDialogs(client);
  const std::int64_t uid = service.lastUid();

  ASSERT_NO_FATAL_FAILURE(buyFromShop(client, "storeTab_3", "storeSubTab_303", "goods_" + std::to_string(k.goods)));
  ASSERT_TRUE(client.untilShows("购买成功", 5)) << texts(client);
  EXPECT_EQ(service.itemCount(uid, kDiamond), 0);
  EXPECT_EQ(service.itemCount(uid, k.chest), 1);
  ASSERT_TRUE(client.tapText("确   定")) << texts(client);
  client.wait(1.0);

  // To the bag, by the shop's way back and the home screen's bottom menu.
  ASSERT_TRUE(client.key("back"));
  ASSERT_TRUE(untilHome(client, 10)) << client.scene();
  clearDialogs(client);
  ASSERT_TRUE(client.tapNamed("bagOnClicked"));
  ASSERT_TRUE(client.until([&] { return client.scene() == "BagScene"; }, 5)) << client.scene();
  const std::string cell = "bagItem_" + std::to_string(k.chest);
  ASSERT_TRUE(client.until([&] { return client.findByName(cell).has_value(); }, 5)) << texts(client);
  client.wait(1.0);
  ASSERT_TRUE(client.tapNamed(cell));
  ASSERT_TRUE(client.until([&] { return client.findByName("itemDetail_use").has_value(); }, 5)) << texts(client);
  ASSERT_TRUE(client.tapNamed("itemDetail_use"));

  // The chest is gone and its fragments are the account's, shown in the award dialog.
  ASSERT_TRUE(client.until([&] { return client.findByType("GainAwardAlertLayer").has_value(); }, 5)) << texts(client);
  EXPECT_EQ(service.itemCount(uid, k.chest), 0);
  EXPECT_EQ(equipmentFragments(service, uid), k.pieces);
  EXPECT_TRUE(client.until([&] { return client.shows("碎片"); }, 3)) << texts(client);
  EXPECT_TRUE(client.until([&] { return client.shows(std::to_string(k.pieces)); }, 3)) << texts(client);
  client.quit();
}

INSTANTIATE_TEST_SUITE_P(Grades, FragmentChestFromTheShop,
                         ::testing::Values(ChestCase{"Plain", 841, 7201, 20, 5}, ChestCase{"Best", 843, 7203, 100, 20}),
                         [](const ::testing::TestParamInfo<ChestCase>& info) { return std::string(info.param.name); });

// Home, then the shop with its free gold card on screen.
void openTheShopAtItsFreeGold(DriverSession& client) {
  ASSERT_TRUE(untilHome(client)) << client.stderrText();
  clearDialogs(client);
  ASSERT_TRUE(client.tapNamed("storeOnClicked"));
  ASSERT_TRUE(client.until([&] { return client.scene() == "StoreScene"; }, 5)) << client.scene();
  ASSERT_TRUE(client.untilShows("免费金币", 5)) << texts(client);
  client.wait(1.5);
}

// The shop's free gold is given: the service pays it and the profile bar shows it.
TEST(FreeGoldFromTheShop, IsGivenAndShownOnTheProfileBar) {
  fakes::LoopbackGame service(mj::testing::shippedSchema(), pastTheTutorial());
  DriverSession client({"--skip-launch", "--server", service.address()});
  ASSERT_NO_FATAL_FAILURE(openTheShopAtItsFreeGold(client));
  const std::int64_t uid = service.lastUid();
  const std::int64_t before = service.itemCount(uid, kGold);
  ASSERT_TRUE(client.tapText("免费金币"));
  ASSERT_TRUE(client.untilShows("确认购买", 5)) << texts(client);
  ASSERT_TRUE(client.tapText("确认购买"));
  EXPECT_TRUE(client.untilShows("购买成功", 5)) << texts(client);
  EXPECT_FALSE(client.shows("购买失败")) << texts(client);
  EXPECT_EQ(service.itemCount(uid, kGold), before + 500);
  EXPECT_TRUE(client.until([&] { return profileBarShows(client, before + 500); }, 5)) << texts(client);
  client.quit();
}

// The shop's free gold is given once a day: a second claim on the same day is refused and pays
// nothing, so tapping the card again and again never fills the balance. Each claim is one
// request that ends in one dialog.
TEST(FreeGoldFromTheShop, IsGivenOnceADayAndASecondClaimIsRefused) {
  fakes::LoopbackGame service(mj::testing::shippedSchema(), pastTheTutorial());
  DriverSession client({"--skip-launch", "--server", service.address()});
  ASSERT_NO_FATAL_FAILURE(openTheShopAtItsFreeGold(client));
  const std::int64_t uid = service.lastUid();
  const std::int64_t before = service.itemCount(uid, kGold);
  const auto claimsSent = [&] { return service.game().count("shopping_buy_goods"); };
  struct Claim {
    const char* ends;  // the dialog the claim ends in
    const char* not_;  // the one it must not end in
  };
  const Claim claims[] = {{"购买成功", "购买失败"}, {"购买失败", "购买成功"}, {"购买失败", "购买成功"}};
  std::size_t sent = 0;
  for (const Claim& k : claims) {
    SCOPED_TRACE(sent + 1);
    ASSERT_TRUE(client.tapText("免费金币"));
    ASSERT_TRUE(client.untilShows("确认购买", 5)) << texts(client);
    ASSERT_TRUE(client.tapText("确认购买"));
    ASSERT_TRUE(client.until([&] { return client.shows("购买成功") || client.shows("购买失败"); }, 5)) << texts(client);
    EXPECT_TRUE(client.shows(k.ends)) << texts(client);
    EXPECT_FALSE(client.shows(k.not_)) << texts(client);
    EXPECT_EQ(service.itemCount(uid, kGold), before + 500);
    EXPECT_EQ(claimsSent(), ++sent) << "one request a claim";
    // Closed by its cross: the failure dialog's button asks again, as a failed purchase does.
    clearDialogs(client);
    ASSERT_TRUE(client.until([&] { return !client.shows("购买成功") && !client.shows("购买失败"); }, 3))
        << texts(client);
    client.wait(1.0);
  }
  EXPECT_EQ(claimsSent(), sent) << "closing a dialog sends nothing";
  EXPECT_TRUE(client.until([&] { return profileBarShows(client, before + 500); }, 5)) << texts(client);
  client.quit();
}

// Whether the red point of the shop card titled `title` shows.
bool cardCalls(DriverSession& client, const std::string& title) {
  const DriveTree tree = client.tree();
  for (const DriveNode& n : tree.nodes()) {
    if (n.text != title) continue;
    for (auto up = tree.byId(n.parent); up; up = tree.byId(up->parent)) {
      if (up->type != "GoodsCell") continue;
      for (const DriveNode& inner : tree.subtree(up->id)) {
        if (inner.type == "RedPointNode") return true;
      }
      return false;
    }
  }
  return false;
}

// The free gold card calls with its red point until the day's claim, and not after it: not on
// the shop still open, not when the shop is opened again, not after a restart on the same day.
TEST(FreeGoldFromTheShop, ItsCardStopsCallingOnceTheDaysClaimIsMade) {
  fakes::LoopbackGame service(mj::testing::shippedSchema(), pastTheTutorial());
  std::filesystem::path device;
  {
    DriverSession client({"--skip-launch", "--server", service.address()});
    ASSERT_NO_FATAL_FAILURE(openTheShopAtItsFreeGold(client));
    ASSERT_TRUE(cardCalls(client, "免费金币")) << "an unclaimed free goods calls";
    ASSERT_TRUE(client.tapText("免费金币"));
    ASSERT_TRUE(client.untilShows("确认购买", 5)) << texts(client);
    ASSERT_TRUE(client.tapText("确认购买"));
    ASSERT_TRUE(client.untilShows("购买成功", 5)) << texts(client);
    clearDialogs(client);
    client.wait(1.0);
    EXPECT_FALSE(cardCalls(client, "免费金币")) << "claimed, in the open shop";
    ASSERT_TRUE(client.key("back"));
    ASSERT_TRUE(client.until([&] { return client.scene() == "HomeScene"; }, 5)) << client.scene();
    client.wait(1.5);  // the home screen's entry ends and takes touches again
    clearDialogs(client);
    ASSERT_TRUE(client.tapNamed("storeOnClicked"));
    ASSERT_TRUE(client.until([&] { return client.scene() == "StoreScene"; }, 5)) << client.scene();
    ASSERT_TRUE(client.untilShows("免费金币", 5)) << texts(client);
    client.wait(1.5);
    EXPECT_FALSE(cardCalls(client, "免费金币")) << "claimed, in the shop opened again";
    client.quit();
    device = client.writableFolder();
    DriverSession again({"--skip-launch", "--server", service.address()}, device);
    ASSERT_NO_FATAL_FAILURE(openTheShopAtItsFreeGold(again));
    EXPECT_FALSE(cardCalls(again, "免费金币")) << "claimed, after a restart";
    again.quit();
  }
}

// A claim the service refuses as already taken today (made on another device) also ends the
// card's call.
TEST(FreeGoldFromTheShop, ItsCardStopsCallingWhenTheServiceSaysItWasTakenToday) {
  fakes::LoopbackGame service(mj::testing::shippedSchema(), pastTheTutorial());
  service.handle("shopping_buy_goods",
                 [](fakes::LoopbackGame&, const fakes::LoopbackGame::Call&) -> std::optional<Value> {
                   return Value::map({{"code", NetCode::SHOP::ALREADY_GET_ORDER}});
                 });
  DriverSession client({"--skip-launch", "--server", service.address()});
  ASSERT_NO_FATAL_FAILURE(openTheShopAtItsFreeGold(client));
  ASSERT_TRUE(cardCalls(client, "免费金币"));
  ASSERT_TRUE(client.tapText("免费金币"));
  ASSERT_TRUE(client.untilShows("确认购买", 5)) << texts(client);
  ASSERT_TRUE(client.tapText("确认购买"));
  ASSERT_TRUE(client.untilShows("购买失败", 5)) << texts(client);
  clearDialogs(client);
  client.wait(1.0);
  EXPECT_FALSE(cardCalls(client, "免费金币")) << texts(client);
  client.quit();
}

}  // namespace
}  // namespace mj
