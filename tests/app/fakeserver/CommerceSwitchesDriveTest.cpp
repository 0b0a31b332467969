// The server's commerce switches of the login's system information, in the real client (`mahjong
// --headless --drive`) against the loopback game service, each case once with the service's
// switches on and once with them off (LoopbackGameOptions: tableProps, coupons, shopFreePackage,
// itemCatalogueUpdate; `mjtool fake-server --no-...`):
// - the shop: the gold tab leads with the day's free package, which pays when tapped; the item
//   tab offers the table props' sub tabs (301, 302, 304) beside the chests (303);
// - the bag: the detail of a gold-doubling prop offers "立即打牌" and shows the row the service's
//   newer item catalogue has (fetched because the push names a newer item version);
// - an online table: the props panel at the hand's start, the table props' package (35) in the
//   table menu opening its dialog, and the coupon package's button, which claims the coupon;
// - the first-recharge dialog offers the coupon package's red packet "领取红包，立减5元".
// With the switches off none of it shows: no free package, no props tabs, no way to a table,
// the shipped item row, no props panel, package or coupon button, a first-recharge offer
// without the red packet.
#include <gtest/gtest.h>

#include <cstdint>
#include <ctime>
#include <optional>
#include <string>

#include "ServiceDrive.h"
#include "app/configs/SettingKeyConfig.h"
#include "app/models/account/AccountNames.h"
#include "fakes/LoopbackGame.h"
#include "fakes/LoopbackValues.h"
#include "support/PlayerStoreFile.h"
#include "support/ScreenshotFolder.h"
#include "support/ShippedSchema.h"

namespace mj::testing::service {
namespace {

using fakes::LoopbackGame;

struct SwitchCase {
  const char* name;
  bool on;
};

void PrintTo(const SwitchCase& c, std::ostream* os) { *os << c.name; }

const std::string kPassword = "pw_switch_1";

// The service with every switch as the case says, past the tutorial and the home screen's guide.
fakes::LoopbackGameOptions switched(bool on) {
  fakes::LoopbackGameOptions options = pastTheGuides();
  options.tableProps = on;
  options.coupons = on;
  options.shopFreePackage = on;
  options.itemCatalogueUpdate = on;
  return options;
}

std::string shot(const DriverSession& client, const std::string& what, const SwitchCase& k) {
  return (screenshotFolder(client.folder()) / ("drive_switches_" + what + "_" + k.name + ".png")).string();
}

class CommerceSwitches : public ::testing::TestWithParam<SwitchCase> {};

TEST_P(CommerceSwitches, TheShopAndTheBagShowWhatTheServerSwitchedOn) {
  const SwitchCase& k = GetParam();
  LoopbackGame service(shippedSchema(), switched(k.on));
  ASSERT_TRUE(service.ok());
  const std::int64_t uid = service.makeAccount("阿开", kPassword, 30000);
  service.grant(uid, Value::list({Value::map({{"id", LoopbackGame::kUpdatedItemId}, {"count", std::int64_t{2}}})}));
  DriverSession client(argsFor(service), deviceOf(uid, kPassword));
  ASSERT_NO_FATAL_FAILURE(atHome(client));

  // The shop's gold tab: the free package leads (ads are off at this service).
  ASSERT_TRUE(client.tapNamed("storeOnClicked")) << texts(client);
  ASSERT_TRUE(client.until([&] { return client.findByName("goods_200").has_value(); }, 5)) << texts(client);
  client.wait(1.0);
  EXPECT_EQ(client.findByName("goods_-2").has_value(), k.on) << texts(client);
  EXPECT_TRUE(client.screenshot(shot(client, "shop_gold", k)));
  if (k.on) {
    const std::int64_t before = service.goldOf(uid);
    ASSERT_TRUE(client.tapNamed("goods_-2"));
    ASSERT_TRUE(client.untilShows("确  定", 5)) << texts(client);
    EXPECT_EQ(service.goldOf(uid), before + LoopbackGame::kFreePackageGold);
    ASSERT_TRUE(client.tapText("确  定"));
    EXPECT_TRUE(client.until([&] { return !client.findByName("goods_-2").has_value(); }, 5))
        << "the package is taken for today";
  }

  // The item tab: the props' sub tabs beside the chests (303, whose first goods is 841); the
  // chests alone are one sub tab, shown without the strip.
  client.wait(1.0);
  ASSERT_TRUE(client.tapNamed("storeTab_3")) << texts(client);
  ASSERT_TRUE(client.until(
      [&] { return client.findByName("storeSubTab_301").has_value() || client.findByName("goods_841").has_value(); },
      5))
      << texts(client);
  client.wait(0.5);
  for (const char* props : {"storeSubTab_301", "storeSubTab_302", "storeSubTab_304", "storeSubTab_303"}) {
    EXPECT_EQ(client.findByName(props).has_value(), k.on) << props;
  }
  EXPECT_EQ(client.findByName("goods_841").has_value(), !k.on) << "the chests lead the tab without the props";
  EXPECT_TRUE(client.screenshot(shot(client, "shop_items", k)));

  // The bag: the prop's detail.
  ASSERT_TRUE(client.key("back"));
  ASSERT_TRUE(client.until([&] { return client.scene() == "HomeScene"; }, 5)) << client.scene();
  clearDialogs(client);
  ASSERT_TRUE(client.tapNamed("bagOnClicked")) << texts(client);
  const std::string cell = "bagItem_" + std::to_string(LoopbackGame::kUpdatedItemId);
  ASSERT_TRUE(client.until([&] { return client.findByName(cell).has_value(); }, 5)) << texts(client);
  client.wait(1.0);
  ASSERT_TRUE(client.tapNamed(cell));
  ASSERT_TRUE(client.until([&] { return client.findByName("itemDetail").has_value(); }, 5)) << texts(client);
  client.wait(0.5);
  EXPECT_EQ(client.shows("立即打牌"), k.on) << texts(client);
  const auto detail = client.findByName("itemDetail");
  ASSERT_TRUE(detail && detail->text);
  EXPECT_EQ(*detail->text == LoopbackGame::kUpdatedItemDetail, k.on) << *detail->text;
  EXPECT_TRUE(client.screenshot(shot(client, "bag_detail", k)));
  client.quit();
}

TEST_P(CommerceSwitches, TheOnlineTableShowsWhatTheServerSwitchedOn) {
  const SwitchCase& k = GetParam();
  OnlineDrive drive(switched(k.on), ReturningPlayer{"阿桌", kPassword, 30000});
  auto& [service, client] = drive;
  ASSERT_NO_FATAL_FAILURE(drive.toTable("hall_202"));
  // The props panel opens once the deal has ended.
  client.until([&] { return client.findByType("SeatPropsUseNode").has_value(); }, 8);
  EXPECT_EQ(client.findByType("SeatPropsUseNode").has_value(), k.on) << "the props panel at the hand's start";
  EXPECT_EQ(client.findByType("CouponPackageNode").has_value(), k.on) << "the coupon package's button";
  EXPECT_EQ(client.findByName("kSeatPackageBtn").has_value(), k.on) << "the table props' package";
  EXPECT_TRUE(client.screenshot(shot(client, "table", k)));
  if (!k.on) {
    client.quit();
    return;
  }
  // The table props' package opens its dialog.
  ASSERT_TRUE(client.tapNamed("kSeatPackageBtn"));
  ASSERT_TRUE(client.until([&] { return client.findByType("Package35AlertLayer").has_value(); }, 5)) << texts(client);
  client.wait(1.0);
  EXPECT_TRUE(client.screenshot(shot(client, "package35", k)));
  {
    const DriveTree dialog = client.tree();
    std::optional<DriveNode> cross;
    for (const auto& n : dialog.nodes()) {
      if (n.image == "btn_close_5.png") cross = n;
    }
    ASSERT_TRUE(cross) << touchables(dialog);
    std::optional<DriveNode> button;
    for (auto up = std::optional<DriveNode>(*cross); up && !button; up = dialog.byId(up->parent)) {
      if (up->touchable) button = up;
    }
    ASSERT_TRUE(button && client.tap(*button));
  }
  ASSERT_TRUE(client.until([&] { return !client.findByType("Package35AlertLayer").has_value(); }, 3));
  // The coupon button claims the package: the coupon comes into the bag, the button goes.
  const std::int64_t uid = service.lastUid();
  const auto coupon = client.findByType("CouponPackageNode");
  ASSERT_TRUE(coupon) << touchables(client.tree());
  ASSERT_TRUE(client.tap(*coupon));
  EXPECT_TRUE(client.until([&] { return service.itemCount(uid, LoopbackGame::kCouponPackageCoupon) == 1; }, 5));
  EXPECT_TRUE(client.until([&] { return !client.findByType("CouponPackageNode").has_value(); }, 5));
  client.quit();
}

// A new player of this version, whose server counts no purchase of the first-recharge package:
// the "+" of the profile bar's gold offers it.
TEST_P(CommerceSwitches, TheFirstRechargeDialogOffersTheCouponPackageWhileCouponsAreOn) {
  const SwitchCase& k = GetParam();
  fakes::LoopbackGameOptions options = switched(k.on);
  options.onlineParams["packageOpenFirstRecharege"] = "0";
  LoopbackGame service(shippedSchema(), options);
  ASSERT_TRUE(service.ok());
  service.handle("package_get_conditions", [](LoopbackGame&, const LoopbackGame::Call&) -> std::optional<Value> {
    return Value::map({{"code", 200}, {"packageBuyTimes", Value::list({Value::map({{"id", 20}, {"totalTimes", 0}})})}});
  });
  const std::int64_t uid = service.makeAccount("阿新", kPassword, 3000);
  DriverSession client(argsFor(service), [&](const std::filesystem::path& writable) {
    deviceOf(uid, kPassword)(writable);
    writePlayerStore(writable, [] { setValue(kRegisterVersion, "2.32.1"); });
  });
  ASSERT_NO_FATAL_FAILURE(atHome(client));
  ASSERT_NO_FATAL_FAILURE(tapTheGoldBarsPlus(client));
  // With coupons off the engine offers the next row of the first-recharge table, one without
  // the red packet.
  ASSERT_TRUE(client.until([&] { return client.findByType("Package20AlertLayer").has_value(); }, 5)) << texts(client);
  client.wait(1.5);
  EXPECT_EQ(client.shows("领取红包，立减5元"), k.on) << texts(client);
  EXPECT_TRUE(client.screenshot(shot(client, "first_recharge", k)));
  client.quit();
}

INSTANTIATE_TEST_SUITE_P(Service, CommerceSwitches, ::testing::Values(SwitchCase{"On", true}, SwitchCase{"Off", false}),
                         [](const ::testing::TestParamInfo<SwitchCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace mj::testing::service
