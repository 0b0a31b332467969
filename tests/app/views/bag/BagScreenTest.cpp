// The bag on the scene framework: the grid's pieces, order and rows, the tabs' item types, and
// the shop button.

#include <gtest/gtest.h>

#include "../pay/PurchaseTestSupport.h"
#include "app/controllers/SceneControllers.h"
#include "app/models/bag/BagManager.h"
#include "app/views/bag/BagItemListView.h"
#include "app/views/bag/BagRootLayer.h"

namespace mj::purchasetest {
namespace {

// Checks how a flat list of owned items turns into the bag's grid. The row rule is tested alone,
// splitting and ordering on hand-built entries, and the tabs and shop button on the opened screen.
// The screen tests enter the scene through `open`, let ten frames run, then read the root layer's
// list view back as id and count pairs. The controller stays in the fixture, so it outlives the
// call that entered the scene.
class BagScreenTest : public PurchaseTest {
 protected:
  // Gives null both when the scene cannot be entered and when its root layer is of another type,
  // so callers assert the result before using it.
  std::shared_ptr<BagRootLayer> open() {
    controller = enter("BagScene");
    if (!controller) return nullptr;
    frames(10);
    return std::dynamic_pointer_cast<BagRootLayer>(controller->getSceneRootLayer());
  }
  static std::vector<std::pair<std::int64_t, std::int64_t>> shown(const BagItemListView& list) {
    std::vector<std::pair<std::int64_t, std::int64_t>> out;
    for (const auto& e : list.getDataSource()) out.emplace_back(e->id, e->count);
    return out;
  }
  std::shared_ptr<ControllerBase> controller;
};

// Rows are rounded up to whole fours but never fall below five: 20 items fill exactly five rows,
// the 21st starts a sixth, and 24 still fit in six.
TEST(BagRules, AtLeastFiveRowsOfFour) {
  EXPECT_EQ(bagRowCount(0, 4), 5u);
  EXPECT_EQ(bagRowCount(20, 4), 5u);
  EXPECT_EQ(bagRowCount(21, 4), 6u);
  EXPECT_EQ(bagRowCount(24, 4), 6u);
}

TEST_F(BagScreenTest, PiecesOfNonStackingItemsTakeACellEachAndHigherSeqsComeFirst) {
  BagItemList entries;
  const auto entry = [](std::int64_t id, std::int64_t count, std::optional<std::int64_t> bid) {
    auto e = std::make_shared<BagItemData>();
    e->id = id;
    e->count = count;
    e->bid = bid;
    return e;
  };
  // A stacking double card, three rings that do not stack, and two rings told apart by instance.
  entries = {entry(20001, 3, std::nullopt), entry(3101, 3, std::nullopt), entry(3102, 1, 5),
             entry(3102, 1, std::nullopt)};
  // Works on the vector in place. Four entries become six, because the 3101 entry of count 3 is
  // replaced by three of count 1. The two 3102 entries also change places: the one without a `bid`
  // now leads the one with 5.
  prepareBagItems(entries);
  std::vector<std::pair<std::int64_t, std::optional<std::int64_t>>> order;
  for (const auto& e : entries) order.emplace_back(e->id, e->bid);
  using P = std::pair<std::int64_t, std::optional<std::int64_t>>;
  EXPECT_EQ(order, (std::vector<P>{{3101, std::nullopt},
                                   {3101, std::nullopt},
                                   {3101, std::nullopt},
                                   {3102, std::nullopt},
                                   {3102, 5},
                                   {20001, std::nullopt}}));
  for (const auto& e : entries) EXPECT_EQ(e->count, e->id == 20001 ? 3 : 1) << e->id;
}

TEST_F(BagScreenTest, TheAllTabOpensAndATabListsItsTypesOnly) {
  ASSERT_NO_FATAL_FAILURE(loadBag(Value::list({bagRow(20001, 2), bagRow(3101, 2, 7), bagRow(7201, 1)})));
  auto root = open();
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->getSelectedTabId(), BagRootLayer::kAllTab);
  ASSERT_NE(root->getTabMenuNode()->getSelectedTabCell(), nullptr);
  EXPECT_EQ(root->getTabMenuNode()->getSelectedTabCell()->getData()->getTId(), BagRootLayer::kAllTab);
  const auto& list = *root->getItemListView();
  EXPECT_EQ(shown(list).size(), 4u) << "two ring cells, the cards, the chest";
  // Calls the tab handler directly instead of tapping. `list` refers to the same view as before,
  // so the next read sees the refilled grid.
  root->tabMenuDidSelectedTab(*root->getTabMenuNode(), gMgr().getBagManager().getTabDataWithId(1));
  EXPECT_EQ(shown(list), (std::vector<std::pair<std::int64_t, std::int64_t>>{{3101, 1}, {3101, 1}}));
  EXPECT_EQ(root->getSelectedTabId(), 1);
  // The bag's own entries are untouched by the grid's splitting.
  for (const auto& e : gMgr().getBagManager().getItemDataArrWithTypeList({31})) {
    // The grid shows this ring as two cells of count 1. Splitting must therefore work on copies:
    // writing the 1 into the bag's own entry would lose a ring here.
    if (e->id == 3101) { EXPECT_EQ(e->count, 2); }
  }
  // The grid's rows: five, the first holding the rings.
  auto row = std::dynamic_pointer_cast<BagItemRowCell>(list.getTableView()->cellAtIndex(0));
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->getCellArr()[0]->getData()->id, 3101);
  // Two rings fill columns 0 and 1. The third cell still exists in the row, but with null data, so
  // code walking the cells must check for that.
  EXPECT_EQ(row->getCellArr()[2]->getData(), nullptr);
}

TEST_F(BagScreenTest, TheShopButtonOpensTheShopOnItsEquipmentTab) {
  auto root = open();
  ASSERT_NE(root, nullptr);
  ASSERT_NE(root->getStoreButton(), nullptr);
  tapNode(*root->getStoreButton());
  ASSERT_FALSE(requests_.empty());
  EXPECT_EQ(requests_.back().name, "StoreScene");
  EXPECT_EQ(requests_.back().params["tabId"].asInt(), 4);
}

}  // namespace
}  // namespace mj::purchasetest
