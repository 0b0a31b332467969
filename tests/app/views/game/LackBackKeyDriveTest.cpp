// The lack prompt of a RaVarav table cannot be dismissed, but the back key on it is never a key
// that does nothing: it asks whether to leave the table, as the back key does elsewhere at the
// table; answering that question by the back key again leaves the player at the prompt.
#include <gtest/gtest.h>

#include "support/DriverSession.h"

namespace mj {
namespace {

using testing::DriverSession;

TEST(LackBackKeyDriveTest, TheBackKeyOnTheLackPromptAsksToLeaveTheTable) {
  DriverSession client({"--skip-launch", "--enter-table", "103"});
  ASSERT_TRUE(client.untilKind("BottomPlayerCardsNode", 10)) << client.stderrText();
  ASSERT_TRUE(client.untilType("SeatLackPickerLayer", 10)) << "the deal ends in the lack prompt";
  client.wait(0.5);  // the prompt's entrance
  ASSERT_FALSE(client.tree().byType("NormalAlertLayer"));
  ASSERT_TRUE(client.key("back"));
  client.wait(0.8);
  const auto asked = client.tree();
  EXPECT_TRUE(asked.byType("NormalAlertLayer")) << "the back key did nothing on the lack prompt";
  EXPECT_TRUE(asked.byType("SeatLackPickerLayer")) << "the prompt stays under the question";
  EXPECT_EQ(client.scene(), "GameSingleScene");
  ASSERT_TRUE(client.key("back"));
  client.wait(0.8);
  const auto back = client.tree();
  EXPECT_FALSE(back.byType("NormalAlertLayer")) << "the back key closes the question";
  EXPECT_TRUE(back.byType("SeatLackPickerLayer") || back.byType("SeatLackNode")) << "the hand goes on";
  EXPECT_EQ(client.scene(), "GameSingleScene");
}

// The rules viewer opened from the table's more strip while a blood-battle hand is dealt closes
// when the lack prompt opens: the prompt's opener closes every dialog the back key may close, as
// the table's rules lay down, so the prompt and its countdown stand alone.
TEST(LackBackKeyDriveTest, TheLackPromptClosesARulesViewerOpenedDuringTheDeal) {
  DriverSession client({"--skip-launch", "--enter-table", "106"});
  ASSERT_TRUE(client.untilName("jiahaoBtn", 10)) << client.stderrText();
  client.wait(0.5);  // the table's entrance
  ASSERT_TRUE(client.tap(*client.findByName("jiahaoBtn")));
  ASSERT_TRUE(client.untilName("questionBtn", 2)) << "the more strip opens";
  const auto rules = client.findByName("questionBtn");
  ASSERT_TRUE(rules);
  ASSERT_TRUE(client.tap(*rules));
  ASSERT_TRUE(client.untilType("RulesAlertLayer", 3));
  ASSERT_FALSE(client.tree().byType("SeatLackPickerLayer")) << "the viewer opened before the deal ended";
  ASSERT_TRUE(client.untilType("SeatLackPickerLayer", 15)) << "the deal ends in the lack prompt";
  client.wait(0.5);
  const auto after = client.tree();
  EXPECT_FALSE(after.byType("RulesAlertLayer"));
  EXPECT_TRUE(after.byType("SeatLackPickerLayer"));
}

}  // namespace
}  // namespace mj
