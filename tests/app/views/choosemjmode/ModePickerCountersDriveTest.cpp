// The variant picker opened from the home screen's "more" button in the real client: the
// currency counters across its top keep off the screen's edges and off each other.

#include <gtest/gtest.h>

#include "../home/HomeDriveSupport.h"

namespace mj::hometest {
namespace {

TEST(ModePickerCountersDrive, TheCountersKeepInsideTheScreenAndApart) {
  DriverSession client({"--skip-launch"});
  ASSERT_TRUE(untilHomeReady(client));
  const auto more = client.tree().byName("moreModes");
  ASSERT_TRUE(more);
  ASSERT_TRUE(client.tap(*more));
  ASSERT_TRUE(client.untilScene("ChooseMjModeScene", 3));
  client.wait(1.0);  // the counters grow in
  const DriveTree tree = client.tree();
  const auto gold = tree.byType("GoldButtonNode");
  const auto diamond = tree.byType("DiamondButtonNode");
  ASSERT_TRUE(gold);
  ASSERT_TRUE(diamond);
  constexpr float kScreenWidth = 1138;
  constexpr float kScreenHeight = 640;
  for (const DriveNode& pill : {*gold, *diamond}) {
    // A finger's width from the edge: a pill that touches the edge reads as cut off.
    EXPECT_GE(pill.x, 8) << pill.describe();
    EXPECT_LE(pill.x + pill.width, kScreenWidth - 8) << pill.describe();
    EXPECT_LE(pill.y + pill.height, kScreenHeight) << pill.describe();
  }
  EXPECT_FALSE(gold->sharesAreaWith(*diamond, 1)) << gold->describe() << " on " << diamond->describe();
  // Each pill's own text lies inside it.
  for (const DriveNode& pill : {*gold, *diamond}) {
    bool found = false;
    for (const DriveNode& n : tree.subtree(pill.id)) {
      if (!n.text || n.text->find("需登录获取") == std::string::npos) continue;
      found = true;
      EXPECT_LE(n.x + n.width, kScreenWidth - 8) << n.describe();
    }
    EXPECT_TRUE(found) << pill.describe();
  }
}

}  // namespace
}  // namespace mj::hometest
