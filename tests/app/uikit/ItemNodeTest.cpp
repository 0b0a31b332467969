/*
 * Checks the nodes that show an item's icon, frame and count, the reward cells and their rows, and
 * the functions that turn counts into text. The fixture installs a small item table and a picture
 * cache that never delivers, both reached globally by the nodes. A record given to resetData is
 * looked up by id, and the node then takes its own size of icon address and updates frame and
 * label. Several tests reset one node repeatedly to show that nothing of the former item remains.
 */
#include <gtest/gtest.h>

#include <map>

#include "UiKitTestSupport.h"
#include "app/uikit/ItemNode.h"
#include "app/uikit/NetImage.h"
#include "engine/nodes/BitmapLabel.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture.h"

namespace mj {
namespace {

// An id missing from the map gives no config, which makes an unknown item. Configs are handed out
// as copies, so edit the map before a node looks the item up.
struct FakeItems : ItemConfigSource {
  std::optional<ItemIconConfig> itemIconConfig(std::int64_t id) override {
    asked.push_back(id);
    auto it = items.find(id);
    if (it == items.end()) return std::nullopt;
    return it->second;
  }
  std::map<std::int64_t, ItemIconConfig> items;
  std::vector<std::int64_t> asked;
};

class ItemNodeTest : public uitest::UiKitTest {
 protected:
  void SetUp() override {
    UiKitTest::SetUp();
    items = std::make_shared<FakeItems>();
    ItemIconConfig gold;
    gold.iconUrl = "http://icon.invalid/big_101.png";
    gold.middleIconUrl = "http://icon.invalid/middle_101.png";
    gold.smallIconUrl = "http://icon.invalid/small_101.png";
    gold.signIconUrl = "http://icon.invalid/sign_101.png";
    gold.qualityColor = eng::Color3B{255, 200, 0};
    items->items[101] = gold;
    // Counted in days and without a quality colour, this item covers both the expiry text and the
    // hidden frame.
    ItemIconConfig days;
    days.iconUrl = "http://icon.invalid/big_5001.png";
    days.hasLastDate = true;
    items->items[5001] = days;
    ItemIconConfig packet;
    packet.isHongBao = true;
    items->items[401] = packet;
    setItemConfigSource(items);
    setNetImageCache(std::make_shared<NoDownloads>());
  }
  void TearDown() override {
    // The source and the cache are global, so leaving them set would pass this fixture's items and
    // its idle cache on to later tests.
    setItemConfigSource(nullptr);
    setNetImageCache(nullptr);
    UiKitTest::TearDown();
  }
  // A cache that never has a picture and never downloads one.
  struct NoDownloads : NetImageCache {
    std::optional<std::string> getImageFullPathWithUrl(const std::string&) override { return std::nullopt; }
    bool downloadImage(const std::string&) override { return false; }
  };
  std::shared_ptr<FakeItems> items;
};

TEST(ItemCountTexts, NumbersUnitsDaysRedPacketsAndCoupons) {
  struct Case {
    std::optional<std::int64_t> count;
    bool day, packet, coupon;
    const char* expected;
  };
  // Units begin at 10000000, with 万 for 10000 and 亿 for 100000000. Division rounds down and a plus
  // marks a remainder: 12345678 is 1234 times 10000 and 5678 over, so 1234万+, while 10000000
  // divides evenly. Red packets count in hundredths, 250 giving 2.5元. Days of 0 or less read 过期,
  // meaning expired; a coupon shows nothing until it reaches 0.
  const Case cases[] = {
      {9999999, false, false, false, "9999999"},
      {10000000, false, false, false, "1000万"},
      {12345678, false, false, false, "1234万+"},
      {99999999, false, false, false, "9999万+"},
      {100000000, false, false, false, "1亿"},
      {250000000, false, false, false, "2亿+"},
      {std::nullopt, false, false, false, "0"},
      {250, false, true, false, "2.5元"},
      {150, false, true, false, "1.5元"},
      {100000, false, true, false, "1000元"},
      {3, true, false, false, "3天"},
      {0, true, false, false, "过期"},
      {-1, true, false, false, "过期"},
      {5, false, false, true, ""},
      {0, false, false, true, "过期"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(itemCountText(c.count, c.day, c.packet, c.coupon), c.expected) << c.count.value_or(-999);
  }
  // Red needs both a count in days and none left; a plain count of 0 stays white.
  EXPECT_EQ(itemCountColor(0, true), (eng::Color3B{255, 0, 0}));
  EXPECT_EQ(itemCountColor(3, true), (eng::Color3B{255, 255, 255}));
  EXPECT_EQ(itemCountColor(0, false), (eng::Color3B{255, 255, 255}));

  const Case signCases[] = {
      {0, false, false, false, ""},   {500, false, true, false, "500"}, {12345678, false, false, false, "1234万+"},
      {7, true, false, false, "7天"}, {5, false, false, true, ""},      {std::nullopt, false, false, false, ""},
  };
  // This variant takes no red packet flag, so 500 stays 500 and does not become 5元. An absent
  // count gives an empty text here, where itemCountText gives 0.
  for (const Case& c : signCases) {
    EXPECT_EQ(signItemCountText(c.count, c.day, c.coupon), c.expected) << c.count.value_or(-999);
  }
}

TEST_F(ItemNodeTest, AnItemNodeShowsItsIconFrameAndCount) {
  auto node = ItemNode::create(true);
  EXPECT_EQ(node->getContentSize(), (eng::Size{120, 120}));
  EXPECT_FALSE(node->getFrameSprite()->isVisible());
  EXPECT_FALSE(node->getCountLabel()->isVisible());
  node->resetData(ItemRecord{101, 10000000});
  EXPECT_EQ(node->getIconImage()->getUrl(), "http://icon.invalid/big_101.png");
  EXPECT_TRUE(node->getFrameSprite()->isVisible());
  EXPECT_EQ(node->getFrameSprite()->getColor(), (eng::Color3B{255, 200, 0}));
  EXPECT_FLOAT_EQ(node->getFrameSprite()->getScale(), 1.01f);
  EXPECT_TRUE(node->getCountLabel()->isVisible());
  EXPECT_EQ(node->getCountLabel()->getString(), "1000万");

  // The node still shows the coloured frame of item 101, so the reset has to hide it and not
  // merely skip it.
  node->resetData(ItemRecord{5001, 0});
  EXPECT_FALSE(node->getFrameSprite()->isVisible()) << "a quality without colour shows no frame";
  EXPECT_EQ(node->getCountLabel()->getString(), "过期");
  EXPECT_EQ(node->getCountLabel()->getTextColor(), (eng::Color4B{255, 0, 0, 255}));

  node->resetData(ItemRecord{777, 1});
  EXPECT_EQ(node->getIconImage()->getUrl(), "") << "an unknown item shows the placeholder";
  EXPECT_FALSE(node->getFrameSprite()->isVisible());
  node->resetData(std::nullopt);
  EXPECT_FALSE(node->getCountLabel()->isVisible());
  EXPECT_EQ(node->getData(), std::nullopt);

  // Without the flag no label is created at all, so users of getCountLabel must expect null.
  auto noCount = ItemNode::create();
  noCount->resetData(ItemRecord{101, 5});
  EXPECT_EQ(noCount->getCountLabel(), nullptr) << "never a count without needCount";
}

TEST_F(ItemNodeTest, AnItemShowsItsKindsPictureUntilItsIconArrives) {
  // The icon server never answers here: the kind's picture stands in, and an item the source does
  // not know, or no item, shows the node's own placeholder.
  items->items[101].localIcon = "image/item_kind/item_kind_gold.png";
  // Returns the resource path of the picture on display, or an empty text if none is visible. The
  // key is cut after its last /res/, which is 5 characters long, so a key ending in
  // /res/image/a.png gives image/a.png; without that part it is returned whole.
  const auto shows = [](const ItemIconBase& node) -> std::string {
    const auto& sprite = node.getIconImage()->getSprite();
    if (!sprite || !sprite->isVisible() || !sprite->getSpriteFrame() || !sprite->getSpriteFrame()->getTexture())
      return "";
    const std::string key = sprite->getSpriteFrame()->getTexture()->getKey();
    return key.substr(key.rfind("/res/") == std::string::npos ? 0 : key.rfind("/res/") + 5);
  };
  auto middle = ItemMiddleNode::create();
  middle->resetData(ItemRecord{101, 3000});
  EXPECT_EQ(shows(*middle), "image/item_kind/item_kind_gold.png");
  EXPECT_EQ(middle->getIconImage()->getUrl(), "http://icon.invalid/middle_101.png") << "the icon is still asked for";
  middle->resetData(ItemRecord{424242, 1});
  EXPECT_EQ(middle->getIconImage()->getDefaultSpriteName(), ItemMiddleNode::kLoading);
  middle->resetData(std::nullopt);
  EXPECT_EQ(middle->getIconImage()->getDefaultSpriteName(), ItemMiddleNode::kLoading);
  auto large = ItemNode::create(true);
  // This placeholder must survive the reset to item 101, which shows the kind's picture instead,
  // because the reset to no item expects it back.
  large->setDefaultImage("#public_icon_loading.png");
  large->resetData(ItemRecord{101, 5});
  EXPECT_EQ(shows(*large), "image/item_kind/item_kind_gold.png") << "an item's kind wins over the placeholder";
  large->resetData(std::nullopt);
  EXPECT_EQ(large->getIconImage()->getDefaultSpriteName(), "#public_icon_loading.png");
}

TEST_F(ItemNodeTest, MiddleSmallAndSignIconsTakeTheirOwnPictures) {
  auto middle = ItemMiddleNode::create();
  EXPECT_EQ(middle->getContentSize(), (eng::Size{30, 30}));
  EXPECT_EQ(middle->getIconImage()->getDefaultSpriteName(), ItemMiddleNode::kLoading);
  middle->resetData(ItemRecord{101, 1});
  EXPECT_EQ(middle->getIconImage()->getUrl(), "http://icon.invalid/middle_101.png");
  auto small = ItemSmallNode::create();
  small->resetData(ItemRecord{101, 1});
  EXPECT_EQ(small->getIconImage()->getUrl(), "http://icon.invalid/small_101.png");

  auto sign = SignItemNode::create(true);
  EXPECT_FALSE(sign->getCountLabel()->isVisible());
  sign->resetData(ItemRecord{101, std::nullopt});
  EXPECT_FALSE(sign->getCountLabel()->isVisible()) << "hidden until a record with a count";
  sign->resetData(ItemRecord{101, 12});
  EXPECT_TRUE(sign->getCountLabel()->isVisible());
  EXPECT_EQ(sign->getCountLabel()->getString(), "12");
  EXPECT_FLOAT_EQ(sign->getCountLabel()->getScale(), 1.5f);
  EXPECT_EQ(sign->getIconImage()->getUrl(), "http://icon.invalid/sign_101.png");
  sign->resetData(ItemRecord{101, 12}, std::string("http://icon.invalid/owner.png"));
  EXPECT_EQ(sign->getIconImage()->getUrl(), "http://icon.invalid/owner.png");
}

TEST_F(ItemNodeTest, RewardCellsGrowWithTheirCountAndRowsAddThemUp) {
  auto cell = AwardInfoItemCell::create();
  EXPECT_EQ(cell->getContentSize(), (eng::Size{112, 30}));
  cell->resetData(ItemRecord{101, 123456789});
  EXPECT_EQ(cell->getLabel()->getString(), "123456789") << "a plain number, no units";
  // The width follows the text, with 36 before the label and 8 after it, so the initial 112 holds
  // only until data arrives.
  EXPECT_FLOAT_EQ(cell->getContentSize().width, 36 + cell->getLabel()->getContentSize().width + 8);
  auto middle = AwardInfoItemMiddleCell::create({1, 2, 3});
  EXPECT_FLOAT_EQ(middle->getContentSize().width, 94);
  middle->resetData(std::nullopt);
  EXPECT_EQ(middle->getLabel()->getString(), "0");
  EXPECT_FLOAT_EQ(middle->getContentSize().width, 32 + middle->getLabel()->getContentSize().width + 4);
  EXPECT_EQ(middle->getLabel()->getTextColor(), (eng::Color4B{1, 2, 3, 255}));

  auto row = AwardInfoNode::create();
  row->resetDataArr({{101, 5}});
  ASSERT_EQ(row->getCells().size(), 1u);
  EXPECT_FLOAT_EQ(row->getContentSize().width, row->getCells()[0]->getContentSize().width) << "one cell, no gap";
  row->resetDataArr({{101, 5}, {101, 600}, {5001, 3}}, eng::Color3B{255, 0, 0});
  const auto cells = row->getCells();
  ASSERT_EQ(cells.size(), 3u);
  // Cells are 1 apart, so each position depends on the widths before it. The row ends at the right
  // edge of its last cell, without a gap after it.
  EXPECT_FLOAT_EQ(cells[1]->getPositionX(), cells[0]->getContentSize().width + 1);
  EXPECT_FLOAT_EQ(row->getContentSize().width, cells[2]->getPositionX() + cells[2]->getContentSize().width);
  EXPECT_EQ(cells[0]->getLabel()->getTextColor(), (eng::Color4B{255, 0, 0, 255}));
  row->resetDataArr({});
  EXPECT_TRUE(row->getCells().empty());

  auto wide = AwardInfoMiddleNode::create();
  wide->resetDataArr({{101, 1}, {101, 2}});
  const auto two = wide->getCells();
  // There is no gap of 1 here. A cell takes up at least 94, so short numbers stand in even steps
  // and a wider cell pushes the next one on.
  EXPECT_FLOAT_EQ(two[1]->getPositionX(), std::max(94.0f, two[0]->getContentSize().width));
}

TEST_F(ItemNodeTest, TheBoxStacksItsCellsAroundItsMiddle) {
  auto box = NewAwardInfoNode::create();
  EXPECT_EQ(box->getContentSize(), (eng::Size{112, 98}));
  box->resetDataArr({{101, 1}, {101, 2}, {101, 3}});
  const auto cells = box->getCells();
  ASSERT_EQ(cells.size(), 3u);
  // Half the stack goes above the middle of the 98 high box: 49 + 3 / 2 * 35 = 101.5. With the
  // anchor at the top left, the cell tops lie at 101.5, 66.5 and 31.5.
  const float first = 49 + 1.5f * 35;
  EXPECT_EQ(cells[0]->getPosition(), (eng::Vec2{3, first}));
  EXPECT_FLOAT_EQ(cells[1]->getPositionY(), first - 35);
  EXPECT_FLOAT_EQ(cells[2]->getPositionY(), first - 70);
  EXPECT_EQ(cells[0]->getAnchorPoint(), (eng::Vec2{0, 1}));
  box->resetDataArr({{101, 1}, {101, 2}});
  // Two cells put one step of 35 above the middle, and the extra 2.5 makes 86.5. The three cells
  // before go without that extra.
  EXPECT_FLOAT_EQ(box->getCells()[0]->getPositionY(), 49 + 35 + 2.5f) << "an even count sits 2.5 higher";
}

}  // namespace
}  // namespace mj
