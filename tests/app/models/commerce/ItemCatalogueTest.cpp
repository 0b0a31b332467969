/*
 * Exercises the item catalogue against real files in the test's own directory, then the reward and
 * bag records and the icon source built on it. An item manager picks between the shipped table and
 * a stored item file by version, merges rows from the server, and writes the result back after a
 * short delay. The tests therefore prepare the stored file before they first ask for the manager,
 * and let time pass before they read the file again. Versions are mostly given relative to the
 * shipped one, so the cases follow the table.
 */
#include <gtest/gtest.h>

#include "app/configs/ProtoConfig.h"
#include "app/configs/fromExcel/ItemTables.h"
#include "app/models/bag/BagRecords.h"
#include "app/models/commerce/CommerceTestSupport.h"
#include "app/models/item/ItemManager.h"
#include "app/startup/StartupStepsCommerce.h"
#include "app/uikit/ItemNode.h"
#include "app/utils/StoreSettings.h"

namespace mj {
namespace {

using commercetest::CommerceTest;

// Fixture with access to the item file behind the manager's back: it reads and writes the same
// path with the same key and secret, so a test can check what was saved or plant a file for the
// next start.
class ItemCatalogueTest : public CommerceTest {
 protected:
  std::string itemFile() const { return env->dir.file(std::string(store::kItemConfigFileName)); }
  // Opens the file anew on each call, so the result is what is on disk now. A failed load gives a
  // default Value, and the caller's expectations then fail instead of an empty result being
  // dereferenced.
  Value fileContent() const {
    auto loaded = GameState::create(store::kDataXXTEAKey, itemFile(), std::string(store::kDataSecretKey))->load();
    return loaded ? *loaded : Value();
  }
  // Has to run before the manager under test is first fetched, as the stored version is weighed
  // against the shipped one at its start. The ASSERT leaves this helper only; the calling test
  // runs on after a failed save.
  void storeItems(const Value& items, std::int64_t ver) {
    ASSERT_TRUE(GameState::create(store::kDataXXTEAKey, itemFile(), std::string(store::kDataSecretKey))
                    ->save(Value::map({{"items", items}, {"ver", ver}})));
  }
  static std::int64_t shippedVer() { return excel::ItemCatalogue::load().getItemConfigVer(); }
};

TEST_F(ItemCatalogueTest, FirstStartTakesTheShippedTableAndWritesTheItemFile) {
  ItemManager& items = gMgr().getItemManager();
  const auto gold = items.getItemConfigDataWithId(101);
  ASSERT_TRUE(gold);
  EXPECT_EQ(gold->getName(), "金币");
  EXPECT_EQ(items.getItemConfigVer(), shippedVer());
  // The table is usable at once but the write is put off: no file exists yet, and it is there once
  // 0.2 s have passed. Checking for the file after the wait would miss that delay.
  EXPECT_FALSE(std::filesystem::exists(itemFile()));
  passSeconds(0.2);
  const Value saved = fileContent();
  EXPECT_EQ(saved["ver"].asInt(), shippedVer());
  EXPECT_EQ(saved["items"].size(), excel::ItemCatalogue::load().all().size());
  // Taking the shipped table, and finding id 101 in it, needs no request to the server.
  EXPECT_EQ(server.count(REQUEST_BAG_GET_CONFIG), 0u);
}

TEST_F(ItemCatalogueTest, StoredRowsWinOnlyWhenNewerThanTheShippedTable) {
  // A stored list at the shipped version is replaced: rows only the server had sent are dropped.
  storeItems(Value::list({Value::map({{"id", 99001}, {"type", 6}, {"name", "server only"}, {"ver", shippedVer()}})}),
             shippedVer());
  {
    // The inner block ends the life of this reference before restartManagers() below, so nothing
    // can use it across the restart.
    ItemManager& items = gMgr().getItemManager();
    EXPECT_FALSE(items.findItemConfig(99001));
    EXPECT_TRUE(items.findItemConfig(101));
  }
  restartManagers();
  // A newer stored list is used whole: an id only the shipped table has is missing and asks
  // the server for rows, with the stored version.
  storeItems(
      Value::list({Value::map({{"id", 99001}, {"type", 6}, {"name", "server only"}, {"ver", shippedVer() + 1}})}),
      shippedVer() + 1);
  ItemManager& items = gMgr().getItemManager();
  ASSERT_TRUE(items.findItemConfig(99001));
  // The lookup itself sends the request: findItemConfig above asked for an id that is present,
  // while this one misses. The single request carries the stored version, shippedVer() + 1, and
  // not the shipped one.
  EXPECT_FALSE(items.getItemConfigDataWithId(101));
  ASSERT_EQ(server.count(REQUEST_BAG_GET_CONFIG), 1u);
  EXPECT_EQ(server.last(REQUEST_BAG_GET_CONFIG)->getRequestModel()["ver"].asInt(), shippedVer() + 1);
  EXPECT_EQ(server.last(REQUEST_BAG_GET_CONFIG)->getRequestModel()["uid"].asInt(), 1001);
}

TEST_F(ItemCatalogueTest, ServerRowsMergeByVersion) {
  ItemManager& items = gMgr().getItemManager();
  // Taken from the live row so that "same" and "lower" stay true when the table changes. The
  // replacing case uses the fixed version 90, which must stay above this value.
  const std::int64_t ver = items.findItemConfig(3001)->getVer().asInt();
  struct Case {
    const char* what;
    Value row;
    std::string expectName;
  };
  const Case cases[] = {
      {"same ver changes nothing", Value::map({{"id", 3001}, {"name", "same"}, {"ver", ver}}), "古铜手"},
      {"lower ver changes nothing", Value::map({{"id", 3001}, {"name", "older"}, {"ver", ver - 1}}), "古铜手"},
      {"higher ver replaces", Value::map({{"id", 3001}, {"name", "newer"}, {"type", 30}, {"ver", 90}}), "newer"},
  };
  // The cases share one manager and run in order. The replacing row comes last, because after it
  // the entry would no longer carry the name the first two cases expect.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    items.updateItemConfig(Value::list({c.row}));
    EXPECT_EQ(items.findItemConfig(3001)->getName(), c.expectName);
  }
  // The replaced row keeps the equipment part of its type.
  EXPECT_EQ(items.findItemConfig(3001)->getPartId(), 1);
  // An unknown id is added instead of merged, and the catalogue's version rises to that of the
  // row: 91 here, after the 90 above. The file follows after the usual delay.
  items.updateItemConfig(Value::list({Value::map({{"id", 88001}, {"name", "new"}, {"ver", 91}})}));
  ASSERT_TRUE(items.findItemConfig(88001));
  EXPECT_EQ(items.getItemConfigVer(), 91);
  passSeconds(0.2);
  EXPECT_EQ(fileContent()["ver"].asInt(), 91);
  // Rows that are no table or carry no id are refused without touching the catalogue.
  const auto before = items.getItemDataDict().size();
  items.updateItemConfig(Value::list({Value(5), Value::map({{"name", "no id"}, {"ver", 99}})}));
  EXPECT_EQ(items.getItemDataDict().size(), before);
}

TEST_F(ItemCatalogueTest, TheLaterOfTwoStoredRowsWithOneIdIsTheEntry) {
  // Both rows carry the same version, so their place in the list decides and not the version rule
  // used for server rows.
  storeItems(Value::list({Value::map({{"id", 99002}, {"name", "first"}, {"ver", shippedVer() + 5}}),
                          Value::map({{"id", 99002}, {"name", "second"}, {"ver", shippedVer() + 5}})}),
             shippedVer() + 5);
  EXPECT_EQ(gMgr().getItemManager().findItemConfig(99002)->getName(), "second");
}

TEST_F(ItemCatalogueTest, CreateItemDataCopiesTheEntryOrMakesABareRow) {
  ItemManager& items = gMgr().getItemManager();
  auto copy = items.createItemData(101, 3000);
  // Changes the copy so that the check on the entry below can tell a copy from a shared object:
  // were it shared, the catalogue's name would read "changed" as well.
  copy->setName("changed");
  EXPECT_EQ(copy->getCount(), 3000);
  EXPECT_EQ(items.findItemConfig(101)->getName(), "金币");
  // 777777 has no entry, so the result holds just the id and count given, with type 0, instead of
  // being null.
  auto bare = items.createItemData(777777, 2);
  EXPECT_EQ(bare->getId(), 777777);
  EXPECT_EQ(bare->getCount(), 2);
  EXPECT_EQ(bare->getType(), 0);
}

TEST_F(ItemCatalogueTest, NamesWithCountsAndKinds) {
  ItemManager& items = gMgr().getItemManager();
  struct Case {
    std::int64_t id;
    double count;
    const char* expect;
  };
  // Each row shows another way of joining name and count. The coupon leaves its 2 out, gold puts
  // 3000 in front, the next takes 7 as days, fragments append x3, and the last turns 30 into days
  // too.
  const Case cases[] = {{7401, 2, "5元抵用券"},
                        {101, 3000, "3000金币"},
                        {301, 7, "贵族7天"},
                        {5001, 3, "古铜手碎片x3"},
                        {3001, 30, "古铜手30天"}};
  for (const Case& c : cases) { EXPECT_EQ(items.findItemConfig(c.id)->getNameWithCount(c.count), c.expect) << c.id; }
  // Kinds come from the catalogue entry: a bare reward row of a red packet is no red packet.
  EXPECT_FALSE(ItemData::bare(401, 1)->isHongBao());
  EXPECT_TRUE(items.findItemConfig(401)->isHongBao());
  EXPECT_TRUE(items.findItemConfig(7307)->isHuafei());
  EXPECT_TRUE(items.findItemConfig(7401)->isCoupon());
  EXPECT_TRUE(items.findItemConfig(10107)->isReal());
  EXPECT_EQ(items.findItemConfig(101)->getMiddleIcon(), "icon_item_middle_b_101.png");
}

TEST_F(ItemCatalogueTest, QualityColoursNeedExactlySixHexDigits) {
  // a8 is 10 * 16 + 8 = 168 for each channel, and alpha is filled in as 255. The font colour
  // differs by its leading # alone, which makes it seven characters, and so it yields no colour.
  auto q = ItemQualityData::make(Value::map({{"id", 1}, {"color", "a8a8a8"}, {"fontColor", "#a8a8a8"}}));
  const auto c = q->getColorData();
  ASSERT_TRUE(c);
  EXPECT_EQ(c->r, 168);
  EXPECT_EQ(c->g, 168);
  EXPECT_EQ(c->b, 168);
  EXPECT_EQ(c->a, 255);
  EXPECT_FALSE(q->getFontColorData());
  // The length is right here, but z is no hex digit.
  EXPECT_FALSE(ItemQualityData::make(Value::map({{"color", "zzzzzz"}}))->getColorData());
  // The shipped qualities are read.
  EXPECT_TRUE(gMgr().getItemManager().getItemQualityDataWithId(5)->getColorData());
  EXPECT_EQ(gMgr().getItemManager().getItemTypeDataWithId(74)->getName(), "抵用券");
}

// ---- reward and bag records

TEST_F(ItemCatalogueTest, AwardsNeedAtLeastOneRow) {
  // An absent value and an empty item list both give null, so callers have to test the result
  // before using it.
  EXPECT_FALSE(AwardData::create(Value()));
  EXPECT_FALSE(AwardData::create(Value::map({{"items", Value::list()}})));
  const auto vipOnly =
      AwardData::create(Value::map({{"vipItems", Value::list({Value::map({{"id", 101}, {"count", 5}})})}}));
  ASSERT_TRUE(vipOnly);
  // Lists that were not sent are null, not empty, whereas the normal list is returned by value and
  // is empty.
  EXPECT_FALSE(vipOnly->getItemDataArr());
  EXPECT_FALSE(vipOnly->getFirstItemDataArr());
  ASSERT_TRUE(vipOnly->getVipItemDataArr());
  EXPECT_TRUE(vipOnly->getNormalItemDataArr().empty());
}

TEST_F(ItemCatalogueTest, FirstItemsAreMarkedInTheCallersTableAndFollowTheItems) {
  // Kept in a named variable because create() writes the first-gift mark into the value it is
  // given, which the check on table below reads back.
  Value table = Value::map({{"items", Value::list({Value::map({{"id", 101}, {"count", 100}})})},
                            {"firstItems", Value::list({Value::map({{"id", 201}, {"count", 5}})})}});
  const auto award = AwardData::create(table);
  ASSERT_TRUE(award);
  EXPECT_TRUE(table["firstItems"].at(0)["isFirstGift"].asBool());
  const auto normal = award->getNormalItemDataArr();
  ASSERT_EQ(normal.size(), 2u);
  EXPECT_EQ(normal[0]->getId(), 101);
  EXPECT_NE(normal[0], award->getItemDataArr()->front());       // a copy of the item
  EXPECT_EQ(normal[1], award->getFirstItemDataArr()->front());  // the first item itself
  EXPECT_TRUE(normal[1]->getIsFirstGift());

  const auto itemsOnly =
      AwardData::create(Value::map({{"items", Value::list({Value::map({{"id", 101}, {"count", 1}})})}}));
  // Without first items the list hands out the award's own item, not a copy, so a change made
  // through it reaches the award.
  EXPECT_EQ(itemsOnly->getNormalItemDataArr().front(), itemsOnly->getItemDataArr()->front());
}

TEST_F(ItemCatalogueTest, PhoneCreditAndRealGoodsAreLookedForInTheItemsOnly) {
  const Value card = Value::map({{"id", 7307}, {"count", 1}});
  const Value real = Value::map({{"id", 10107}, {"count", 1}});
  const Value gold = Value::map({{"id", 101}, {"count", 1}});
  const auto inVip =
      AwardData::create(Value::map({{"items", Value::list({gold})}, {"vipItems", Value::list({card, real})}}));
  EXPECT_FALSE(inVip->hasHuafei());
  EXPECT_FALSE(inVip->hasReal());
  const auto inItems = AwardData::create(Value::map({{"items", Value::list({gold, card, real})}}));
  EXPECT_TRUE(inItems->hasHuafei());
  EXPECT_TRUE(inItems->hasReal());
}

TEST_F(ItemCatalogueTest, BagEntriesAreIdentifiedByIdAndInstance) {
  const auto plain = BagItemData::create(Value::map({{"id", 3001}, {"count", 2}}));
  ASSERT_TRUE(plain);
  // An entry without an instance id matches only a query without one, and the instance below
  // matches only with its 7. Neither side treats a missing id as a wildcard.
  EXPECT_TRUE(plain->matches(3001, std::nullopt));
  EXPECT_FALSE(plain->matches(3001, 7));
  const auto instance = BagItemData::create(Value::map({{"id", 3001}, {"count", 1}, {"bid", 7}, {"endTime", 50}}));
  EXPECT_TRUE(instance->matches(3001, 7));
  EXPECT_FALSE(instance->matches(3001, std::nullopt));
  EXPECT_EQ(instance->totable(), Value::map({{"id", 3001}, {"count", 1}, {"bid", 7}, {"endTime", 50}}));
  EXPECT_FALSE(BagItemData::create(Value(3)));
  EXPECT_FALSE(ItemTimeOverData::create(Value::map({{"items", Value::list()}})));
}

TEST_F(ItemCatalogueTest, TheStartUpsIconSourceKnowsTheItemsTheServerAdded) {
  bindCommerceSeams();
  struct Case {
    std::int64_t id;
    std::int64_t type;
    const char* kind;
  };
  // A new kind of beans, a new coupon and a new table prop, with the server's quality colour.
  const Case cases[] = {{99101, 9, "bean"}, {99102, 74, "coupon"}, {99103, 200, "prop"}, {99104, 53, "fragment"}};
  // The ids are new to the catalogue, so these rows are added. Looking 99101 up before and after
  // the update shows that the source asks the live catalogue and not a list taken when it was
  // bound.
  Value rows = Value::list();
  for (const Case& c : cases)
    rows.push(Value::map({{"id", c.id}, {"type", c.type}, {"name", "新"}, {"qa", 4}, {"ver", shippedVer() + 1}}));
  EXPECT_FALSE(itemConfigSource().itemIconConfig(99101)) << "not in the catalogue yet";
  gMgr().getItemManager().updateItemConfig(rows);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    const auto config = itemConfigSource().itemIconConfig(c.id);
    ASSERT_TRUE(config);
    EXPECT_EQ(config->localIcon, std::string("image/item_kind/item_kind_") + c.kind + ".png");
    ASSERT_TRUE(config->qualityColor);
    EXPECT_EQ(config->qualityColor->b, 0xFF) << "quality 4 is violet 7f00ff";
    EXPECT_EQ(config->isCoupon, c.type == 74);
    EXPECT_NE(config->middleIconUrl.find(std::to_string(c.id)), std::string::npos);
  }
  // The source is global, so it is taken off again to keep this test's binding from reaching the
  // next one.
  setItemConfigSource(nullptr);
}

}  // namespace
}  // namespace mj
