// The driver's layout command: the layout check of the screen of the moment, asked mid-drive.
#include <gtest/gtest.h>

#include <algorithm>

#include "../road/RoadSteps.h"
#include "support/DriverSession.h"

namespace mj::testing {
namespace {

void expectWellFormed(const Value& findings, const std::string& screen) {
  for (const Value& f : findings.items()) {
    SCOPED_TRACE(f.toJson());
    EXPECT_EQ(f["screen"].asString(), screen);
    EXPECT_TRUE(f["node"].isString());
    EXPECT_TRUE(f["kind"].isString());
    EXPECT_EQ(f["rect"].size(), 4u);
    EXPECT_TRUE(f["detail"].isString());
  }
}

TEST(LayoutDriveTest, TheTopDialogCoversTheScreenBelowIt) {
  DriverSession client({"--skip-launch", "--open-dialog", "networkError"});
  ASSERT_TRUE(client.untilType("NormalAlertLayer", 60)) << client.stderrText();
  client.wait(1.0);
  const Value answer = client.send(Value::map({{"cmd", "layout"}}));
  ASSERT_TRUE(answer["findings"].isList()) << answer.toJson();
  expectWellFormed(answer["findings"], "HomeScene");
  // The home screen lies under the dialog: nothing of it is a finding.
  for (const Value& f : answer["findings"].items()) {
    EXPECT_EQ(f["node"].asString().find("/HomeRootLayer/"), std::string::npos) << f.toJson();
  }
  // The dialog itself is clean.
  for (const Value& f : answer["findings"].items()) {
    EXPECT_EQ(f["node"].asString().find("/NormalAlertLayer/"), std::string::npos) << f.toJson();
  }
}

TEST(LayoutDriveTest, TheCheckRunsMidHandOnTheTable) {
  DriverSession client({"--skip-launch", "--enter-table", "101"});
  ASSERT_TRUE(client.untilScene("GameSingleScene", 30)) << client.stderrText();
  client.wait(3.0);
  const Value answer = client.send(Value::map({{"cmd", "layout"}}));
  ASSERT_TRUE(answer["findings"].isList()) << answer.toJson();
  expectWellFormed(answer["findings"], "GameSingleScene");
  // The hand goes on after the check: the clock and the screen are the drive's as before.
  EXPECT_EQ(client.scene(), "GameSingleScene");
  EXPECT_TRUE(client.wait(1.0));
}

// At the offline table a new player reaches, the check finds nothing at any moment, once the
// table's menus have slid in. Two things there move: the gift ("金豆礼包") rocks in the top-left
// corner, 30 degrees each way once a second, keeping most of itself on the screen; the news
// marquee's line scrolls through its window, under the top player's head.
TEST(LayoutDriveTest, TheOfflineTableIsCleanWhileItsGiftRocksAndItsMarqueeScrolls) {
  DriverSession client({"--seed", "3"});
  ASSERT_NO_FATAL_FAILURE(enterOfflineRoom(client, "103"));
  ASSERT_TRUE(client.untilType("BeanPackageNode", 10)) << client.stderrText();
  client.wait(1.5);
  float widest = 0.0f;
  bool sawMarqueeLine = false;
  for (int moment = 0; moment < 16; ++moment) {
    const DriveTree tree = client.tree();
    const auto gift = tree.byType("BeanPackageNode");
    ASSERT_TRUE(gift);
    for (const auto& part : tree.subtree(gift->id)) {
      if (part.type == "RZButton") widest = std::max(widest, part.width);
    }
    if (const auto marquee = tree.byType("MarqueeBox")) {
      for (const auto& part : tree.subtree(marquee->id)) {
        if (part.type == "UiRichLabel" && part.width > 0) sawMarqueeLine = true;
      }
    }
    const Value answer = client.send(Value::map({{"cmd", "layout"}}));
    ASSERT_TRUE(answer["findings"].isList()) << answer.toJson();
    for (const Value& f : answer["findings"].items()) ADD_FAILURE() << "at moment " << moment << ": " << f.toJson();
    client.wait(0.15);
  }
  // The gift's button is 100 points square at rest; turned, the frame around it is wider.
  EXPECT_GT(widest, 120.0f) << "the gift was never seen turned";
  EXPECT_TRUE(sawMarqueeLine) << "the marquee never showed a line";
}

}  // namespace
}  // namespace mj::testing
