// The bag in the real client (`mahjong --headless --drive`): the player logs in at a loopback
// login and game server whose bag answer holds a few items, taps the bag on the home screen's
// bottom menu, sees the items of the "全  部" tab, switches tabs and goes to the shop; wears a
// ring through the equipment panel's picker; sells fragments through the item detail's sale form.

#include <gtest/gtest.h>

#include <algorithm>

#include "../vip/LoopbackHomeDrive.h"

namespace mj::testing {
namespace {

// Runs the client against scripted servers and checks both ends: what the screen shows, through
// DriverSession, and what the server received, through game_. SetUp scripts the answers the tests
// share, and a test that needs others registers them before it starts its client, so that they are
// in place when the bag asks. Each test then goes from the home screen into BagScene and waits for
// a named node before tapping it, since scenes and answers arrive in their own time. Trees and
// screenshots are snapshots: after a tap, the nodes have to be looked up again.
class BagDriveTest : public LoopbackHomeDrive {
 protected:
  void SetUp() override {
    // A fatal failure inside a helper returns from that helper alone. The macro carries it on to
    // SetUp, and gtest then skips the test body, so no client starts against servers that did not
    // come up. The same wrapping stops a test when openFromHome fails.
    ASSERT_NO_FATAL_FAILURE(startServers(Value::map(
        {{"uid", kUid}, {"nickname", "阿包"}, {"lv", 5}, {"gold", 5000}, {"vipLevel", 0}, {"vipPoint", 0}})));
    // Two double cards and a fragment chest (props, which stack) and three silver rings
    // (equipment, which does not: one cell a ring).
    game_->respond("backpack_get_info", [](const Value&) -> std::optional<Value> {
      return Value::map(
          {{"code", 200},
           {"items", Value::list({Value::map({{"id", 20001}, {"count", 2}}), Value::map({{"id", 7201}, {"count", 1}}),
                                  Value::map({{"id", 3101}, {"count", 3}, {"bid", 7}})})}});
    });
    // Nothing is worn at the start, which is why the charm reads 0 and the picker offers nothing
    // to take off.
    game_->respond("backpack_get_equip_info", [](const Value&) -> std::optional<Value> {
      return Value::map({{"code", 200}, {"equips", Value::list()}});
    });
    game_->respond("backpack_install_equip", [](const Value&) -> std::optional<Value> {
      return Value::map({{"code", 200}});
    });
  }
  // Returns one name per filled cell in tree order, repeats included, so callers can count cells
  // and compare order. Empty cells share the prefix and are left out by name.
  static std::vector<std::string> itemNames(DriverSession& client) {
    std::vector<std::string> out;
    // The tree is held in a local so that it outlives the loop over its nodes.
    const auto tree = client.tree();
    for (const auto& n : tree.nodes())
      if (n.name.rfind("bagItem_", 0) == 0 && n.name != "bagItem_empty") out.push_back(n.name);
    return out;
  }
};

TEST_F(BagDriveTest, TheHomeBagButtonShowsTheBagsItemsByTab) {
  DriverSession client({"--skip-launch"}, loopbackStore());
  // "5000" is the gold SetUp gave the player. The tab's text has two spaces inside it and has to
  // match exactly.
  ASSERT_NO_FATAL_FAILURE(openFromHome(client, "5000", "bagOnClicked", "全  部"));
  ASSERT_TRUE(client.untilScene("BagScene", 5));
  // The scene can be up before the bag's answer has arrived, so the items are waited for before
  // the list is taken.
  ASSERT_TRUE(client.until([&] { return !itemNames(client).empty(); }, 5)) << texts(client);
  const auto all = itemNames(client);
  EXPECT_EQ(std::count(all.begin(), all.end(), "bagItem_3101"), 3) << "a ring a cell";
  EXPECT_EQ(std::count(all.begin(), all.end(), "bagItem_20001"), 1) << "stacked cards share a cell";
  // One cell of double cards, one chest and three rings: 1 + 1 + 3 = 5.
  EXPECT_EQ(all.size(), 5u);
  const auto tree = client.tree();
  for (const DriveNode& n : tree.nodes()) EXPECT_FALSE(n.missing) << n.type << " " << n.image.value_or("");
  // At least five rows of four cells, the empty ones included.
  EXPECT_GE(tree.allOfType("BagItemCell").size(), 20u);
  auto shot = client.shot("drive_bag_all.png");
  ASSERT_TRUE(shot);
  // The selected tab is the light picture; a cell's light background in the grid.
  const auto tab = tree.byName("bagTab_4");
  ASSERT_TRUE(tab);
  const SDL_Color marked = shot->mean(tab->x + 150, tab->y + 10, 20, 10);
  // SDL_Color channels are 8 bits wide but are added as int, so the sum can reach 510 without
  // wrapping; 420 asks for about 210 in each of red and green. The int() casts make the failure
  // message print numbers instead of characters.
  EXPECT_GT(marked.r + marked.g, 420) << int(marked.r) << "," << int(marked.g) << "," << int(marked.b);
  // The equipment tab lists the rings alone; back on all, everything returns.
  auto equip = client.findByName("bagTab_1");
  ASSERT_TRUE(equip);
  ASSERT_TRUE(client.tap(*equip));
  client.wait(0.5);
  // Three equal names and nothing else: the cards and the chest are filtered out, and the rings
  // still take a cell each.
  EXPECT_EQ(itemNames(client), (std::vector<std::string>(3, "bagItem_3101"))) << texts(client);
  auto every = client.findByName("bagTab_4");
  ASSERT_TRUE(every);
  ASSERT_TRUE(client.tap(*every));
  client.wait(0.5);
  // Compares with the list taken before the switch, so the order of the cells has to return as
  // well as their number.
  EXPECT_EQ(itemNames(client), all);
  // "商店" opens the shop on its equipment tab.
  auto store = client.findByName("bagStore");
  ASSERT_TRUE(store);
  ASSERT_TRUE(client.tap(*store));
  ASSERT_TRUE(client.untilScene("StoreScene", 5)) << client.scene();
  client.wait(1);
  EXPECT_TRUE(client.findByName("storeSubTab_401")) << texts(client);
  client.quit();
}

TEST_F(BagDriveTest, TappingAnItemOpensItsDetailAndTheCloseButtonClosesIt) {
  DriverSession client({"--skip-launch"}, loopbackStore());
  ASSERT_NO_FATAL_FAILURE(openFromHome(client, "5000", "bagOnClicked", "全  部"));
  ASSERT_TRUE(client.untilScene("BagScene", 5));
  ASSERT_TRUE(client.until([&] { return client.findByName("bagItem_7201").has_value(); }, 5)) << texts(client);
  auto chest = client.findByName("bagItem_7201");
  ASSERT_TRUE(chest);
  ASSERT_TRUE(client.tap(*chest));
  ASSERT_TRUE(client.until([&] { return client.shows("碎片宝箱(初级)"); }, 5)) << texts(client);
  EXPECT_TRUE(client.shows("数量：1个")) << texts(client);
  // One chest: a single use button, in the middle of the row.
  auto use = client.findByName("itemDetail_use");
  ASSERT_TRUE(use) << texts(client);
  EXPECT_FALSE(client.findByName("itemDetail_batchUse"));
  const auto tree = client.tree();
  for (const DriveNode& n : tree.nodes()) EXPECT_FALSE(n.missing) << n.type << " " << n.image.value_or("");
  auto shot = client.shot("drive_bag_item_detail.png");
  ASSERT_TRUE(shot);
  // The sample is a 40 by 12 box around the button's centre. Yellow is high in both red and green,
  // so their sum is tested; blue is printed for the failure message alone.
  const SDL_Color button = shot->mean(use->centreX() - 20, use->centreY() - 6, 40, 12);
  EXPECT_GT(button.r + button.g, 300) << "the yellow button: " << int(button.r) << "," << int(button.g) << ","
                                      << int(button.b);
  auto close = client.findByName("itemDetailClose");
  ASSERT_TRUE(close);
  ASSERT_TRUE(client.tap(*close));
  // Closing is polled, as the detail may stay in the tree for a while after the tap.
  EXPECT_TRUE(client.until([&] { return !client.findByName("itemDetailClose").has_value(); }, 5)) << texts(client);
  client.quit();
}

// Using the chest: the server's reward shows in the award dialog.
TEST_F(BagDriveTest, UsingAnItemShowsItsRewardInTheAwardDialog) {
  // SetUp scripts no answer for using an item, so this test adds its own: 888 of item 101.
  game_->respond("backpack_use_item", [](const Value&) -> std::optional<Value> {
    return Value::map({{"code", 200}, {"items", Value::list({Value::map({{"id", 101}, {"count", 888}})})}});
  });
  DriverSession client({"--skip-launch"}, loopbackStore());
  ASSERT_NO_FATAL_FAILURE(openFromHome(client, "5000", "bagOnClicked", "全  部"));
  ASSERT_TRUE(client.untilScene("BagScene", 5));
  ASSERT_TRUE(client.until([&] { return client.findByName("bagItem_7201").has_value(); }, 5)) << texts(client);
  // The wait above has just found this node, which is what allows the result to be dereferenced
  // without another check.
  ASSERT_TRUE(client.tap(*client.findByName("bagItem_7201")));
  ASSERT_TRUE(client.until([&] { return client.findByName("itemDetail_use").has_value(); }, 5)) << texts(client);
  ASSERT_TRUE(client.tap(*client.findByName("itemDetail_use")));
  EXPECT_TRUE(client.until([&] { return client.findByType("GainAwardAlertLayer").has_value(); }, 5)) << texts(client);
  // The count may stand alone or behind either form of the multiplication sign; any of the three
  // passes.
  EXPECT_TRUE(client.until([&] { return client.shows("888") || client.shows("x888") || client.shows("×888"); }, 3))
      << texts(client);
  client.quit();
}

TEST_F(BagDriveTest, TheRingSlotOpensThePickerAndPickingARingWearsIt) {
  DriverSession client({"--skip-launch"}, loopbackStore());
  ASSERT_NO_FATAL_FAILURE(openFromHome(client, "5000", "bagOnClicked", "全  部"));
  ASSERT_TRUE(client.untilScene("BagScene", 5));
  ASSERT_TRUE(client.until([&] { return client.shows("装备魅力0"); }, 5)) << texts(client);
  EXPECT_TRUE(client.shows("戒指")) << texts(client);
  auto ring = client.findByName("equipPart_2");
  ASSERT_TRUE(ring) << texts(client);
  ASSERT_TRUE(client.tap(*ring));
  ASSERT_TRUE(client.until([&] { return client.findByName("equipPick_3101").has_value(); }, 5)) << texts(client);
  EXPECT_FALSE(client.findByName("equipPick_uninstall")) << "nothing worn: nothing to take off";
  auto tree = client.tree();
  for (const DriveNode& n : tree.nodes()) EXPECT_FALSE(n.missing) << n.type << " " << n.image.value_or("");
  auto shot = client.shot("drive_bag_equip_picker.png");
  ASSERT_TRUE(shot);
  const auto pick = tree.byName("equipPick_3101");
  const auto empty = tree.byName("equipPick_empty");
  ASSERT_TRUE(pick);
  ASSERT_TRUE(empty);
  // A 20 by 20 box around the cell's centre. The three channels together can reach 765, so 450
  // asks for an average of 150.
  const SDL_Color cell = shot->mean(empty->centreX() - 10, empty->centreY() - 10, 20, 20);
  EXPECT_GT(cell.r + cell.g + cell.b, 450)
      << "an empty cell's light background: " << int(cell.r) << "," << int(cell.g) << "," << int(cell.b);
  // The position comes from the tree taken before the screenshot. It still holds because nothing
  // has been tapped since.
  ASSERT_TRUE(client.tap(*pick));
  // The install answer carries just a code and the equipment answer stays empty, so the 360 has to
  // come from the client's own data for ring 3101. It is the charm of one ring, though the bag
  // holds three.
  ASSERT_TRUE(client.until([&] { return client.shows("装备魅力360"); }, 5)) << texts(client);
  EXPECT_EQ(game_->count("backpack_install_equip"), 1u);
  EXPECT_TRUE(client.until([&] { return !client.findByName("equipPick_3101").has_value(); }, 2)) << "the picker closed";
  client.shot("drive_bag_equip_worn.png");
  client.quit();
}

TEST_F(BagDriveTest, AFragmentsSaleFormSellsTheChosenCount) {
  // Takes the place of SetUp's bag answer for this test. Item 5101 appears in this answer alone,
  // so finding its cell below shows that the replacement was used.
  game_->respond("backpack_get_info", [](const Value&) -> std::optional<Value> {
    return Value::map({{"code", 200}, {"items", Value::list({Value::map({{"id", 5101}, {"count", 4}})})}});
  });
  game_->respond("backpack_sale_item", [](const Value&) -> std::optional<Value> {
    return Value::map({{"code", 200}});
  });
  DriverSession client({"--skip-launch"}, loopbackStore());
  ASSERT_NO_FATAL_FAILURE(openFromHome(client, "5000", "bagOnClicked", "全  部"));
  ASSERT_TRUE(client.untilScene("BagScene", 5));
  ASSERT_TRUE(client.until([&] { return client.findByName("bagItem_5101").has_value(); }, 5)) << texts(client);
  ASSERT_TRUE(client.tap(*client.findByName("bagItem_5101")));
  ASSERT_TRUE(client.until([&] { return client.findByName("itemDetail_sale").has_value(); }, 5)) << texts(client);
  ASSERT_TRUE(client.tap(*client.findByName("itemDetail_sale")));
  ASSERT_TRUE(client.until([&] { return client.shows("物品出售"); }, 5)) << texts(client);
  EXPECT_TRUE(client.shows("拥有：4个")) << texts(client);
  auto max = client.findByName("saleMax");
  ASSERT_TRUE(max) << texts(client);
  // The maximum is the whole stack, 4 here; the request body checked below confirms that this
  // count is what gets sold.
  ASSERT_TRUE(client.tap(*max));
  ASSERT_TRUE(client.until([&] { return client.shows("4"); }, 3));
  const auto tree = client.tree();
  for (const DriveNode& n : tree.nodes()) EXPECT_FALSE(n.missing) << n.type << " " << n.image.value_or("");
  auto shot = client.shot("drive_bag_sale.png");
  ASSERT_TRUE(shot);
  const auto confirm = tree.byName("saleConfirm");
  ASSERT_TRUE(confirm);
  // The box runs from 30 to 10 points left of the centre, beside the middle of the button, not
  // across it.
  const SDL_Color yellow = shot->mean(confirm->centreX() - 30, confirm->centreY() - 8, 20, 16);
  EXPECT_GT(yellow.r + yellow.g, 300) << int(yellow.r) << "," << int(yellow.g) << "," << int(yellow.b);
  ASSERT_TRUE(client.tap(*confirm));
  ASSERT_TRUE(client.until([&] { return game_->count("backpack_sale_item") == 1; }, 5));
  // Taken after the count has reached 1, so the list already holds the sale. Both ends of the
  // search come from this one copy, which keeps the iterators comparable.
  const auto received = game_->received();
  const auto sale =
      std::find_if(received.rbegin(), received.rend(), [](const auto& r) { return r.name == "backpack_sale_item"; });
  // Stops the test when no sale was found, before the iterator is dereferenced. The search runs
  // from the newest request back.
  ASSERT_NE(sale, received.rend());
  EXPECT_EQ(sale->body["item"]["num"].asInt(), 4);
  EXPECT_EQ(sale->body["item"]["id"].asInt(), 5101);
  // The form goes away once the sale is answered with 200, without a second confirmation.
  EXPECT_TRUE(client.until([&] { return !client.shows("物品出售"); }, 5)) << texts(client);
  client.shot("drive_bag_sold.png");
  client.quit();
}

}  // namespace
}  // namespace mj::testing
