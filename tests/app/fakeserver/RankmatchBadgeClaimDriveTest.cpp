// The ranked-match badge at the online table and the claim row: the dialog the badge opens lies
// over the whole table, so it must never stand over the claim buttons while a claim's time runs.
// A tap on the badge while a claim is offered opens nothing; the row stays tappable.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "../road/RoadSteps.h"
#include "ServiceDrive.h"
#include "fakes/LoopbackGame.h"
#include "support/HandByTaps.h"
#include "support/ShippedSchema.h"

namespace mj {
namespace {

using testing::DriveNode;
using testing::DriverSession;
using testing::DriveTree;
using testing::touchables;

TEST(RankmatchBadgeClaim, ATapOnTheBadgeWhileAClaimIsOfferedOpensNoDialogOverTheRow) {
  testing::service::OnlineDrive drive;
  auto& client = drive.client;
  ASSERT_NO_FATAL_FAILURE(drive.toTable("hall_203"));
  std::optional<DriveNode> badge;
  ASSERT_TRUE(client.until([&] { return (badge = client.findByType("GameRankmatchInfoNode")).has_value(); }, 10))
      << touchables(client.tree());

  const std::optional<DriveTree> offered = testing::playUntilActionMenu(client);
  ASSERT_TRUE(offered) << "the hand never offered a claim\n" << touchables(client.tree());
  std::vector<DriveNode> row;
  for (const DriveNode& b : offered->allNamed("actionButton"))
    if (testing::shownActionButton(b)) row.push_back(b);
  ASSERT_FALSE(row.empty());

  // The badge while the row is up: no dialog comes over it.
  badge = client.findByType("GameRankmatchInfoNode");
  ASSERT_TRUE(badge);
  ASSERT_TRUE(client.tap(*badge));
  client.wait(1.0);
  EXPECT_FALSE(client.findByType("RankmatchAlertLayer")) << "the ranked-match dialog over the claim row";
  const DriveTree after = client.tree();
  bool rowStillShown = false;
  for (const DriveNode& b : after.allNamed("actionButton"))
    rowStillShown = rowStillShown || testing::shownActionButton(b);
  EXPECT_TRUE(rowStillShown) << touchables(after);
  client.quit();
}

}  // namespace
}  // namespace mj
