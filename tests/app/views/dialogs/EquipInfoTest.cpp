// The equipment dialog: the bag's panel inside it reporting to the controller, reloads passed on,
// its close button and how the back key and an outside tap close it.

#include <gtest/gtest.h>

#include "DialogsTestSupport.h"
#include "app/configs/AlertIdConfig.h"
#include "app/views/public/equip/EquipInfoAlertLayer.h"

namespace mj::dialogtest {
namespace {

// A stand-in for the bag's equipment panel.
class PanelProbe : public NodeBase, public EquipPanel {
 public:
  void reloadData() override { ++reloads; }
  int reloads = 0;
};

class EquipInfoTest : public DialogsTest {
 protected:
  void TearDown() override {
    EquipInfoAlertLayer::equipPanel = nullptr;
    DialogsTest::TearDown();
  }
  std::shared_ptr<EquipInfoAlertLayer> open(ControllerBase& c) {
    return std::dynamic_pointer_cast<EquipInfoAlertLayer>(
        c.getAlertRootLayer()->showRegisteredDialog(AlertId::kEquipInfo, Value::map(), false));
  }
};

TEST_F(EquipInfoTest, TheBagsPanelFillsTheDialogAndReportsToTheController) {
  std::shared_ptr<PanelProbe> made;
  eng::Size asked;
  EquipInfoAlertLayer::equipPanel = [&](eng::Size size) -> std::shared_ptr<NodeBase> {
    asked = size;
    made = makeView<PanelProbe>();
    return made;
  };
  auto c = enter("GameOnlineScene");
  auto dialog = open(*c);
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->getId(), AlertId::kEquipInfo);
  EXPECT_EQ(asked, (eng::Size{440, 515}));
  EXPECT_EQ(dialog->getEquipNode(), made);
  EXPECT_EQ(made->getTarget(), c);
  dialog->reloadData();
  EXPECT_EQ(made->reloads, 1);
  // The close button 42 from the right and 48 below the top.
  EXPECT_EQ(dialog->getCloseButton()->getPosition(), (eng::Vec2{440 - 42, 515 - 48}));
}

TEST_F(EquipInfoTest, TheCloseButtonTheBackKeyAndAnOutsideTapCloseIt) {
  auto c = enter("GameOnlineScene");
  frames(90);
  for (const char* how : {"button", "back", "outside"}) {
    SCOPED_TRACE(how);
    auto dialog = open(*c);
    settleDialogs();
    if (std::string(how) == "button") {
      tapNode(*dialog->getCloseButton());
    } else if (std::string(how) == "back") {
      pressBack();
      frames(1);
    } else {
      tap({20, 20});
      frames(1);
    }
    EXPECT_TRUE(dialog->getHiding());
  }
}

TEST_F(EquipInfoTest, WithoutTheBagsPanelTheDialogStillStandsAndIsDrawn) {
  auto c = enter("GameOnlineScene");
  auto dialog = open(*c);
  ASSERT_NE(dialog->getEquipNode(), nullptr);
  EXPECT_EQ(dialog->getEquipNode()->getContentSize(), (eng::Size{440, 515}));
  dialog->reloadData();  // nothing to reload
  settleDialogs();
  auto shot = screenshot("equip_info");
  ASSERT_TRUE(shot->ok());
  EXPECT_GT(shot->colours(worldBox(*dialog->getCloseButton())), 3);
}

}  // namespace
}  // namespace mj::dialogtest
