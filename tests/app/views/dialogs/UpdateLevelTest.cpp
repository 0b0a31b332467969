// The level-up celebration: its steps on the clock, the two levels in image digits, the shakes,
// closing by itself or by the back key through the controller, and no dialog without its sheet.

#include <gtest/gtest.h>

#include "DialogsTestSupport.h"
#include "app/configs/AlertIdConfig.h"
#include "app/uikit/UiRichLabel.h"
#include "app/views/public/levelup/UpdateLevel.h"

namespace mj::dialogtest {
namespace {

class UpdateLevelTest : public DialogsTest {
 protected:
  std::shared_ptr<UpdateLevel> open(ControllerBase& c, std::int64_t from, std::int64_t to) {
    madeAt_ = headless().now();
    return std::dynamic_pointer_cast<UpdateLevel>(c.getAlertRootLayer()->showLevelUp(from, to));
  }
  // Frame by frame up to `seconds` after the dialog was made, never past it: the steps are looked
  // at just before and at their moments.
  void until(double seconds) {
    const auto nextFramePasses = [&] { return headless().now() - madeAt_ + engtest::kFrame > seconds + 1e-9; };
    screenProbe().until(nextFramePasses, seconds + 1, engtest::kFrame);
  }
  double madeAt_ = 0.0;  // the engine's clock when the dialog was made
};

TEST_F(UpdateLevelTest, TheStepsComeInTheirOrderAndItClosesItselfAfterTheTitle) {
  auto c = enter("HomeScene");
  auto dialog = open(*c, 9, 10);
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->getId(), AlertId::kLevelUp);
  ASSERT_NE(dialog->getElement(UpdateLevel::kBox), nullptr);
  EXPECT_FLOAT_EQ(dialog->getElement(UpdateLevel::kBox)->getScale(), 2.0f);
  EXPECT_EQ(dialog->getElement(UpdateLevel::kLabel), nullptr);
  struct Step {
    double at;
    UpdateLevel::Tag tag;
  };
  // Sparks (each with its shake) at 0.08, 0.46 and 0.60; the label at 0.38; the title at 0.52.
  for (const Step& s :
       {Step{0.10, UpdateLevel::kBoxSparks}, Step{0.40, UpdateLevel::kLabel}, Step{0.48, UpdateLevel::kLabelSparks},
        Step{0.54, UpdateLevel::kTitleBg}, Step{0.62, UpdateLevel::kTitleSparks}}) {
    SCOPED_TRACE(s.at);
    until(s.at - 0.04);
    EXPECT_EQ(dialog->getElement(s.tag), nullptr);
    until(s.at);
    EXPECT_NE(dialog->getElement(s.tag), nullptr);
  }
  EXPECT_NE(dialog->getElement(UpdateLevel::kBoxGlow), nullptr);
  EXPECT_NE(dialog->getElement(UpdateLevel::kTitleGlow), nullptr);
  // The new level large, the old one small beside the arrow.
  EXPECT_EQ(dialog->getNewLevelLabel()->getString(),
            "<img src='#font_num_levelup_1.png' scale=1 /><img src='#font_num_levelup_0.png' scale=1 />");
  EXPECT_EQ(dialog->getOldLevelLabel()->getString(), "<img src='#font_num_levelup_9.png' scale=1 />");
  EXPECT_FLOAT_EQ(dialog->getNewLevelLabel()->getScale(), 0.39f);
  EXPECT_FLOAT_EQ(dialog->getOldLevelLabel()->getScale(), 0.18f);
  until(0.8);
  EXPECT_FLOAT_EQ(dialog->getElement(UpdateLevel::kBox)->getScale(), 1.0f);
  auto shot = screenshot("level_up");
  ASSERT_TRUE(shot->ok());
  EXPECT_GT(shot->colours(worldBox(*dialog->getElement(UpdateLevel::kBox))), 6);
  EXPECT_EQ(errorsMentioning("missing"), 0u);

  until(2.45);
  EXPECT_FALSE(dialog->getHiding());
  until(2.60);
  EXPECT_TRUE(dialog->getHiding());
  // The controller then looks for new titles half a second later.
  EXPECT_TRUE(c->isNewTitleCheckPending());
}

TEST_F(UpdateLevelTest, TheBackKeyClosesItAtOnceThroughTheController) {
  auto c = enter("HomeScene");
  frames(90);
  auto dialog = open(*c, 3, 4);
  frames(20);
  pressBack();
  frames(1);
  EXPECT_TRUE(dialog->getHiding());
  EXPECT_TRUE(c->isNewTitleCheckPending());
  frames(200);  // the waiting steps never run on a removed dialog
  EXPECT_EQ(dialog->getParent(), nullptr);
}

TEST_F(UpdateLevelTest, NoSheetNoDialogAndTheControllerGoesOn) {
  auto c = enter("HomeScene");
  sceneServices().fullPath = [](const std::string& path) {
    return path == UpdateLevel::kSheet ? std::string() : defaultSceneServices().fullPath(path);
  };
  oldLevel_ = 2;
  newLevel_ = 3;
  EXPECT_FALSE(c->showLevelUp());
  EXPECT_EQ(c->getAlertRootLayer()->getAlertLayerWithId(AlertId::kLevelUp), nullptr);
  EXPECT_EQ(oldLevel_, 3);  // marked as shown
}

TEST_F(UpdateLevelTest, MissingLevelsShowAsZero) {
  auto c = enter("HomeScene");
  auto dialog = UpdateLevel::create(Value::map());
  c->getAlertRootLayer()->pushAlertLayer(dialog);
  EXPECT_EQ(dialog->getOldLevel(), 0);
  EXPECT_EQ(dialog->getNewLevel(), 0);
}

}  // namespace
}  // namespace mj::dialogtest
