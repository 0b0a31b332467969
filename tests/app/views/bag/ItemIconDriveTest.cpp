// Item icons where the icon server does not answer (the loopback serves no pictures): the bag
// and the shop show the local picture of each item's kind instead of an empty box, and an item
// the server added to the catalogue gets the picture of its kind from the item manager's record
// through the binding the real start-up makes.

#include <gtest/gtest.h>

#include "../vip/LoopbackHomeDrive.h"
#include "app/GlobalMgr.h"
#include "app/models/item/ItemData.h"
#include "app/models/item/ItemManager.h"
#include "app/startup/StartupStepsCommerce.h"
#include "app/uikit/ItemNode.h"

namespace mj::testing {
namespace {

class ItemIconDriveTest : public LoopbackHomeDrive {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(startServers(Value::map(
        {{"uid", kUid}, {"nickname", "阿图"}, {"lv", 5}, {"gold", 5000}, {"vipLevel", 0}, {"vipPoint", 0}})));
    game_->respond("backpack_get_info", [](const Value&) -> std::optional<Value> {
      return Value::map(
          {{"code", 200},
           {"items", Value::list({Value::map({{"id", 20001}, {"count", 2}}), Value::map({{"id", 7402}, {"count", 1}}),
                                  Value::map({{"id", 7201}, {"count", 1}})})}});
    });
    game_->respond("backpack_get_equip_info", [](const Value&) -> std::optional<Value> {
      return Value::map({{"code", 200}, {"equips", Value::list()}});
    });
  }
  // The picture the item icon inside `cell` shows.
  static std::optional<DriveNode> iconPicture(const DriveTree& tree, const DriveNode& cell) {
    for (const DriveNode& n : tree.nodes()) {
      if (n.type != "Sprite" || !n.image || !cell.contains(n.centreX(), n.centreY())) continue;
      if (tree.ancestorOfType(n, "NetImage")) return n;
    }
    return std::nullopt;
  }
};

struct KindCase {
  const char* cell;
  const char* picture;
  float dx, dy;  // where to look, from the icon's centre in parts of its size (y up)
  bool (*looks)(SDL_Color);
};

TEST_F(ItemIconDriveTest, TheBagShowsEachItemsKindWhileTheIconServerIsSilent) {
  DriverSession client({"--skip-launch"}, loopbackStore());
  ASSERT_NO_FATAL_FAILURE(openFromHome(client, "5000", "bagOnClicked", "全  部"));
  ASSERT_TRUE(client.untilScene("BagScene", 5));
  ASSERT_TRUE(client.until([&] { return client.findByName("bagItem_20001").has_value(); }, 5)) << texts(client);
  client.wait(0.5);
  const auto tree = client.tree();
  auto shot = client.shot("drive_bag_kind_icons.png");
  ASSERT_TRUE(shot);
  const KindCase cases[] = {
      // A double card: the violet prop card.
      {"bagItem_20001", "image/item_kind/item_kind_prop.png", -0.24f, 0.0f,
       [](SDL_Color c) { return c.b > c.g + 40 && c.r > c.g; }},
      // A coupon: the orange ticket.
      {"bagItem_7402", "image/item_kind/item_kind_coupon.png", 0.3f, 0.18f,
       [](SDL_Color c) { return c.r > 200 && c.g < 150 && c.b < 110; }},
      // A fragment chest: the brown chest.
      {"bagItem_7201", "image/item_kind/item_kind_chest.png", -0.25f, -0.25f,
       [](SDL_Color c) { return c.r > c.b + 20 && c.r < 200; }},
  };
  for (const KindCase& k : cases) {
    SCOPED_TRACE(k.cell);
    const auto cell = tree.byName(k.cell);
    ASSERT_TRUE(cell);
    const auto picture = iconPicture(tree, *cell);
    ASSERT_TRUE(picture) << "the cell shows a picture";
    EXPECT_EQ(picture->image.value_or(""), k.picture);
    EXPECT_FALSE(picture->missing);
    const SDL_Color c = shot->mean(picture->centreX() + k.dx * picture->width - 2,
                                   picture->centreY() + k.dy * picture->height - 2, 4, 4);
    EXPECT_TRUE(k.looks(c)) << int(c.r) << "," << int(c.g) << "," << int(c.b);
  }
  client.quit();
}

TEST_F(ItemIconDriveTest, TheShopsGoldGoodsShowAStackOfCoins) {
  DriverSession client({"--skip-launch"}, loopbackStore());
  ASSERT_NO_FATAL_FAILURE(openFromHome(client, "5000", "storeOnClicked", "贵族特权"));
  ASSERT_TRUE(client.untilScene("StoreScene", 5));
  client.wait(0.5);
  const auto tree = client.tree();
  auto shot = client.shot("drive_store_kind_icons.png");
  ASSERT_TRUE(shot);
  const auto goods = tree.byName("goods_1001");
  ASSERT_TRUE(goods) << texts(client);
  const auto picture = iconPicture(tree, *goods);
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->image.value_or(""), "image/item_kind/item_kind_gold.png");
  // The coins' gold in the middle of the icon.
  const SDL_Color c = shot->mean(picture->centreX() - 8, picture->centreY() - 8, 16, 16);
  EXPECT_GT(c.r, 190);
  EXPECT_GT(c.g, 130);
  EXPECT_LT(c.b, 110) << int(c.r) << "," << int(c.g) << "," << int(c.b);
  client.quit();
}

}  // namespace
}  // namespace mj::testing
