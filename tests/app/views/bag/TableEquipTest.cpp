// The table's equipment dialog with the bag's panel: at a table every slot, worn or not, opens
// the picker for its part, and no more than one dialog may stand under it; the table's equipment
// button opens the dialog, which follows equipment changes while it stands.

#include <gtest/gtest.h>

#include "../dialogs/DialogsTestSupport.h"
#include "app/GlobalMgr.h"
#include "app/configs/AlertIdConfig.h"
#include "app/configs/EquipPartIdConfig.h"
#include "app/models/bag/BagManager.h"
#include "app/uikit/RZButton.h"
#include "app/utils/MsgBus.h"
#include "app/views/bag/BagEquipNode.h"
#include "app/views/bag/BagViews.h"
#include "app/views/bag/EquipPickerLayer.h"
#include "app/views/game/GameRootLayerBase.h"
#include "app/views/game/online/GameOnlineUiLayer.h"
#include "app/views/public/equip/EquipInfoAlertLayer.h"
#include "app/views/public/equip/EquipInfoOpener.h"
#include "engine/nodes/Sprite.h"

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

TEST_F(TableEquipTest, TheTablesEquipmentButtonOpensTheDialogWhichFollowsEquipmentChanges) {
  auto c = enter("GameOnlineScene");
  frames(90);
  auto root = std::dynamic_pointer_cast<GameRootLayerBase>(c->getSceneRootLayer());
  ASSERT_NE(root, nullptr);
  auto ui = std::dynamic_pointer_cast<GameOnlineUiLayer>(root->getUiLayer());
  ASSERT_NE(ui, nullptr);
  const auto& button = ui->getEquipButtonNode();
  ASSERT_NE(button, nullptr);
  EXPECT_TRUE(button->isVisible());
  const auto pictures = findAll<eng::Sprite>(button);
  ASSERT_FALSE(pictures.empty());
  for (const auto& picture : pictures) EXPECT_FALSE(picture->isPlaceholder());
  ASSERT_EQ(c->getAlertRootLayer()->getAlertLayerWithId(AlertId::kEquipInfo), nullptr);
  // Drawn: the purple disc of the button, left of its word (the cloth around it is green).
  auto shot = screenshot("table_equip_button");
  ASSERT_TRUE(shot->ok());
  const eng::Rect box = worldBox(*button);
  const eng::Color4B disc = shot->at(box.getMidX() - box.size.width * 0.35f, box.getMidY());
  EXPECT_TRUE(disc.b > disc.g + 40 && disc.r > disc.g + 20) << int(disc.r) << "," << int(disc.g) << "," << int(disc.b);
  tapNode(*button->getButton());
  settleDialogs();
  auto dialog =
      std::dynamic_pointer_cast<EquipInfoAlertLayer>(c->getAlertRootLayer()->getAlertLayerWithId(AlertId::kEquipInfo));
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->getTarget(), c);
  auto panel = std::dynamic_pointer_cast<BagEquipNode>(dialog->getEquipNode());
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->getTarget(), c) << "the panel's slots reach the table's controller";
  ASSERT_EQ(panel->getEquipCell(kJiezhiPartId)->getData(), nullptr);

  // The ring put on while the dialog stands: the table's answer redraws the panel's slot.
  auto ring = std::make_shared<BagItemData>();
  ring->id = 3101;
  ring->count = 1;
  gMgr().getBagManager().installEquipWithPartId(kJiezhiPartId, ring);
  EXPECT_EQ(panel->getEquipCell(kJiezhiPartId)->getData(), nullptr) << "not redrawn before the answer";
  sendMsg("responseInstallEquip", Value::map({{"code", 200}}));
  frames(2);
  ASSERT_NE(panel->getEquipCell(kJiezhiPartId)->getData(), nullptr);

  // A second tap opens no second dialog.
  const std::size_t stood = c->getAlertRootLayer()->getAlertArr().size();
  ui->getEquipButtonNode()->equipOnClicked(*button->getButton());
  EXPECT_EQ(c->getAlertRootLayer()->getAlertArr().size(), stood);
}

}  // namespace
}  // namespace mj::dialogtest
