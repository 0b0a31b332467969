// The expiry notice: items by their configuration order, the centred or scrolling row, the
// names in the quality's colour, the buttons, and its answers through the controller.

#include <gtest/gtest.h>

#include "DialogsTestSupport.h"
#include "app/configs/AlertIdConfig.h"
#include "app/views/public/equip/ItemTimeOverAlertLayer.h"
#include "engine/widgets/ScrollView.h"

namespace mj::dialogtest {
namespace {

// Shipped items: 7307 (seq 69693), 7403 (seq 59997), 101 (seq 999986), 7501 (seq 68499),
// 10107 (seq 67893).
Value expired(std::vector<std::int64_t> ids) {
  // The ids keep the order they are given in, so a test can pass them unsorted and see the dialog
  // do the sorting.
  Value list = Value::list();
  for (std::int64_t id : ids) list.push(Value::map({{"id", id}, {"count", 0}}));
  return Value::map({{"items", list}});
}

class ItemTimeOverTest : public DialogsTest {
 protected:
  // Goes through the controller, which supplies the dialog's texts and buttons; the tests of the
  // defaults call create with their own info instead. Null if another kind of dialog comes back.
  std::shared_ptr<ItemTimeOverAlertLayer> open(ControllerBase& c, const Value& items) {
    return std::dynamic_pointer_cast<ItemTimeOverAlertLayer>(c.getAlertRootLayer()->showItemTimeOver(items));
  }
};

TEST_F(ItemTimeOverTest, ThreeItemsStandCentredHighestSeqFirstWithTheirNames) {
  auto c = enter("HomeScene");
  // The ids go in from the lowest seq to the highest, the exact reverse of what is expected, so a
  // row left unsorted fails.
  auto dialog = open(*c, expired({7403, 7307, 101}));
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->getId(), AlertId::kItemTimeOver);
  // The 572-wide strip plus 40 on either side.
  EXPECT_EQ(dialog->getRootNode()->getContentSize().width, 652.0f);
  const auto& cells = dialog->getCells();
  ASSERT_EQ(cells.size(), 3u);
  EXPECT_EQ(cells[0].item->getData()->id, 101);
  EXPECT_EQ(cells[1].item->getData()->id, 7307);
  EXPECT_EQ(cells[2].item->getData()->id, 7403);
  // Content 572 wide: the first cell's left edge at 286 - (130 + 65) = 91.
  EXPECT_FLOAT_EQ(cells[0].node->getPositionX(), 91.0f + 65.0f);
  // Cells are 130 wide and placed by their centres: the third is two cells and a half from the
  // left edge, 2 x 130 + 65 = 325.
  EXPECT_FLOAT_EQ(cells[2].node->getPositionX(), 91.0f + 325.0f);
  // Three cells take 390 of the 572, so there is nothing to scroll.
  EXPECT_FALSE(dialog->getItemStrip()->isBounceable());
  ASSERT_NE(cells[0].name, nullptr);
  EXPECT_EQ(cells[0].name->getString(), "金币");
  EXPECT_EQ(cells[1].name->getString(), "20元话费卡");
  // The strip is 572 x 180, 125 above the bottom.
  EXPECT_FLOAT_EQ(dialog->getItemStrip()->getPositionX(), 40.0f);
  EXPECT_FLOAT_EQ(dialog->getItemStrip()->getPositionY(), 125.0f);

  settleDialogs();
  auto shot = screenshot("item_time_over");
  ASSERT_TRUE(shot->ok());
  const eng::Rect strip = worldBox(*dialog->getItemStrip());
  // More than a few colours show that the items' pictures are drawn and not just a plain
  // background.
  EXPECT_GT(shot->colours(strip), 6);
  // Both buttons drawn: green left, yellow right.
  EXPECT_GT(shot->count(worldBox(*dialog->getLeftButton()), [](eng::Color4B p) { return p.g > 150 && p.r < 140; }),
            500);
  EXPECT_GT(shot->count(worldBox(*dialog->getRightButton()), [](eng::Color4B p) { return p.r > 200 && p.b < 120; }),
            500);
}

TEST_F(ItemTimeOverTest, FiveItemsAreWiderThanTheStripAndBounceFromItsLeftEdge) {
  auto c = enter("HomeScene");
  auto dialog = open(*c, expired({101, 7307, 7403, 7501, 10107}));
  ASSERT_EQ(dialog->getCells().size(), 5u);
  // Five cells of 130 make 650, more than the 572 in view. The row then starts at the strip's left
  // edge, with the first centre at half a cell, instead of being centred.
  EXPECT_TRUE(dialog->getItemStrip()->isBounceable());
  EXPECT_FLOAT_EQ(dialog->getCells()[0].node->getPositionX(), 65.0f);
  EXPECT_EQ(dialog->getItemStrip()->getContainerSize().width, 650.0f);
}

TEST_F(ItemTimeOverTest, AnItemWithoutConfigurationHasNoNameAndComesLast) {
  auto c = enter("HomeScene");
  // The unknown id is given first, so its last place comes from the sorting and not from the
  // input.
  auto dialog = open(*c, expired({987654, 7403}));
  ASSERT_EQ(dialog->getCells().size(), 2u);
  EXPECT_EQ(dialog->getCells()[0].item->getData()->id, 7403);
  // The cell itself is still there; only its label is null, so code that walks the cells must
  // check the name before using it.
  EXPECT_EQ(dialog->getCells()[1].name, nullptr);
}

TEST_F(ItemTimeOverTest, DefaultsApplyToAnEmptyRowAndALoneButtonIsCentred) {
  auto c = enter("HomeScene");
  // Both maps are empty, so everything read below comes from the dialog's own defaults. Without an
  // items list no strip is made, and getItemStrip stays null.
  auto bare = ItemTimeOverAlertLayer::create(Value::map({{"info", Value::map()}, {"data", Value::map()}}));
  c->getAlertRootLayer()->pushAlertLayer(bare);
  EXPECT_EQ(bare->getMessageText()->getString(), "报告主人，以下装备剩余的天数不多了。");
  EXPECT_EQ(bare->getFrameNode()->getTitleLabel()->getString(), "温馨提示");
  EXPECT_EQ(bare->getRootNode()->getContentSize().height, 420.0f);
  EXPECT_EQ(bare->getItemStrip(), nullptr);

  // This one is never pushed: the buttons are already built and placed by create.
  auto lone = ItemTimeOverAlertLayer::create(
      Value::map({{"info", Value::map({{"rightBtnTitle", "确定"}, {"rightBtnType", 3}})}, {"data", expired({101})}}));
  EXPECT_EQ(lone->getLeftButton(), nullptr);
  ASSERT_NE(lone->getRightButton(), nullptr);
  // Half of the 652-wide dialog.
  EXPECT_FLOAT_EQ(lone->getRightButton()->getPositionX(), 326.0f);
}

TEST_F(ItemTimeOverTest, LeftOpensTheBagAndCloseHidesOutsideTheHomeChain) {
  // The screen is not the home scene, so closing here must only hide the notice.
  auto c = enter("BagScene");
  auto dialog = open(*c, expired({101}));
  dialog->leftOnClicked(*dialog->getLeftButton());
  EXPECT_TRUE(dialog->getHiding());
  ASSERT_FALSE(requests_.empty());
  EXPECT_EQ(requests_.back().name, "BagScene");
  auto other = open(*c, expired({101}));
  // The count is taken after the bag request of the first dialog, so the last check sees only what
  // close adds, which must be nothing.
  const std::size_t before = requests_.size();
  other->close();  // the back key's way too (the row enables it)
  EXPECT_TRUE(other->getHiding());
  EXPECT_EQ(requests_.size(), before);
}

}  // namespace
}  // namespace mj::dialogtest
