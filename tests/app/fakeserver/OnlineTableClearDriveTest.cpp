// The online table against the loopback game service, as a player meets it: the layout check
// (the driver's "layout" command), asked whenever a claim is offered or a seat has melds on the
// table, finds no newest-discard arrow over a tile face and neither a phrase bubble nor the
// ranked-match badge over a control or a meld; and a hand played by the trustee ends on a
// settlement whose "继续游戏" stands apart from where "取消托管" stood, so a tap there leaves the
// settlement up.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "../road/RoadSteps.h"
#include "ServiceDrive.h"
#include "support/HandByTaps.h"
#include "support/ScreenshotFolder.h"

namespace mj {
namespace {

using testing::DriveNode;
using testing::DriverSession;
using testing::DriveTree;

bool claimOffered(const DriveTree& tree) {
  for (const auto& n : tree.allNamed("actionButton"))
    if (testing::shownActionButton(n)) return true;
  return false;
}

bool meldsLaidDown(const DriveTree& tree) {
  for (const char* meld : {"LeftPairNode", "RightPairNode", "TopPairNode"})
    for (const auto& node : tree.allOfKind(meld))
      for (const auto& part : tree.subtree(node.id))
        if (part.image && part.image->rfind("majiang_", 0) == 0 && part.image->find("_bg_") == std::string::npos)
          return true;
  return false;
}

TEST(OnlineTableClearDrive, NoArrowOverAFaceAndNoBubbleOverAControlOrAMeldAtABloodBattleTable) {
  testing::service::OnlineDrive drive;
  auto& client = drive.client;
  ASSERT_NO_FATAL_FAILURE(drive.toTable("hall_203"));
  int badgeLooks = 0, checks = 0;
  std::set<std::string> findings;
  const auto look = [&](const DriveTree& tree, testing::LookMoment) {
    const auto badge = tree.byType("GameRankmatchInfoNode");
    if (badge && badge->width > 0) ++badgeLooks;
    if (!claimOffered(tree) && !meldsLaidDown(tree)) return;
    // A picture of the table at its first such look, the corner's badge over the west melds.
    if (checks++ == 0) client.screenshot(testing::screenshotFolder(client.folder()) / "online_table_clear_203.png");
    const Value answer = client.send(Value::map({{"cmd", "layout"}}));
    ASSERT_TRUE(answer["findings"].isList()) << answer.toJson();
    for (const Value& f : answer["findings"].items()) {
      const std::string kind = f["kind"].asString();
      if (kind == "mark-over-tile" || kind == "bubble-over-control" || kind == "bubble-over-meld")
        findings.insert(kind + " " + f["node"].asString() + ": " + f["detail"].asString());
    }
  };
  const auto played = testing::playHandLooking(client, look, 2000, testing::LookMoments::BeforeMoves);
  EXPECT_TRUE(played.ended);
  EXPECT_GT(badgeLooks, 0) << "the ranked-match badge stood in the corner";
  EXPECT_GE(checks, 2) << "claims or melds were on the table";
  std::string all;
  for (const auto& f : findings) all += f + "\n";
  EXPECT_EQ(all, "");
}

// The own seat plays nothing: its countdown runs out, the trustee takes it over and plays the
// hand to its end.
TEST(OnlineTableClearDrive, AfterATrusteesHandContinueStandsApartFromWhereCancelStood) {
  testing::service::OnlineDrive drive;
  auto& client = drive.client;
  ASSERT_NO_FATAL_FAILURE(drive.toTable("hall_202"));
  std::optional<DriveNode> cancel;
  ASSERT_TRUE(client.until(
      [&] {
        const auto c = client.findByName("hostCancel");
        if (c && c->touchable && c->y > 0) cancel = c;
        return cancel.has_value();
      },
      60))
      << "the trustee took the seat over";
  std::optional<DriveNode> next;
  ASSERT_TRUE(client.until(
      [&] {
        const DriveTree tree = client.tree();
        const auto label = tree.byText("继续游戏");
        if (!label) return false;
        for (auto up = std::optional<DriveNode>(*label); up; up = tree.byId(up->parent)) {
          if (up->touchable && up->y > 0) {
            next = up;
            return true;
          }
        }
        return false;
      },
      400))
      << "the settlement came with its buttons";
  EXPECT_FALSE(next->sharesAreaWith(*cancel, 1))
      << next->describe() << " stands where " << cancel->describe() << " stood";
  client.screenshot(testing::screenshotFolder(client.folder()) / "online_trustee_settlement_202.png");
  // A tap where "取消托管" stood does not skip the settlement.
  ASSERT_TRUE(client.tapAt(cancel->centreX(), cancel->centreY()));
  client.wait(1.0);
  EXPECT_TRUE(client.tree().byKind("SettleLayer")) << "the settlement stays";
}

}  // namespace
}  // namespace mj
