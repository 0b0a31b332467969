// The table's equipment dialog with the bag's panel: at a table every slot, worn or not, opens
// the picker for its part, and no more than one dialog may stand under it.

#include <gtest/gtest.h>

#include "../dialogs/DialogsTestSupport.h"
#include "app/GlobalMgr.h"
#include "app/configs/AlertIdConfig.h"
#include "app/configs/EquipPartIdConfig.h"
#include "app/models/bag/BagManager.h"
#include "app/views/bag/BagEquipNode.h"
#include "app/views/bag/BagViews.h"
#include "app/views/bag/EquipPickerLayer.h"
#include "app/views/public/equip/EquipInfoAlertLayer.h"

namespace mj::dialogtest {
namespace {

class TableEquipTest : public DialogsTest {
 protected:
  void SetUp() override {
    DialogsTest::SetUp();
    registerBagViews();
  }
  void TearDown() override {
    EquipInfoAlertLayer::equipPanel = nullptr;
    DialogsTest::TearDown();
  }
};

TEST_F(TableEquipTest, EverySlotOpensThePickerAtTheTable) {
  auto ring = std::make_shared<BagItemData>();
  ring->id = 3101;
  ring->count = 1;
  gMgr().getBagManager().installEquipWithPartId(kJiezhiPartId, ring);
  auto c = enter("GameOnlineScene");
  frames(90);
  auto dialog = std::dynamic_pointer_cast<EquipInfoAlertLayer>(
      c->getAlertRootLayer()->showRegisteredDialog(AlertId::kEquipInfo, Value::map()));
  ASSERT_NE(dialog, nullptr);
  settleDialogs();
  auto panel = std::dynamic_pointer_cast<BagEquipNode>(dialog->getEquipNode());
  ASSERT_NE(panel, nullptr);
  auto worn = panel->getEquipCell(kJiezhiPartId);
  ASSERT_NE(worn->getData(), nullptr);
  tapNode(*worn);
  auto& stack = c->getAlertRootLayer()->getAlertArr();
  ASSERT_EQ(stack.size(), 2u);
  auto picker = std::dynamic_pointer_cast<EquipPickerLayer>(stack.back());
  ASSERT_NE(picker, nullptr) << "a worn slot opens the picker, not the item's detail";
  EXPECT_EQ(picker->getPartId(), kJiezhiPartId);
  // Two dialogs stand already: another slot opens nothing.
  auto* answer = dynamic_cast<BagEquipNodeDidClickedCell*>(c.get());
  ASSERT_NE(answer, nullptr);
  answer->bagEquipNodeDidClickedCell(*panel, *panel->getEquipCell(kWenshenPartId));
  EXPECT_EQ(c->getAlertRootLayer()->getAlertArr().size(), 2u);
}

}  // namespace
}  // namespace mj::dialogtest
