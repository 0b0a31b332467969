// A new player with little gold at the online blood-battle table of the hall's lowest room runs
// out of gold during a hand and leaves the give-up offer ("破产啦" ... "继续血战") unanswered. At
// its deadline the offer closes the dialogs and gives up for the player, and it goes with them:
// it never stands under the hand's result or settlement, and once the settlement closes the
// broke recharge between hands is the only purchase dialog on the screen.
#include <gtest/gtest.h>

#include <string>

#include "../road/RoadSteps.h"
#include "ServiceDrive.h"
#include "support/HandByTaps.h"

namespace mj {
namespace {

using testing::DriveTree;
using testing::touchables;

// The give-up offer of a hand in play: its message names the blood battle it continues.
bool showsGiveUpOffer(const DriveTree& tree) {
  for (const auto& n : tree.nodes()) {
    if (n.text && n.text->find("继续血战") != std::string::npos) return true;
  }
  return false;
}

int purchaseDialogs(const DriveTree& tree) {
  return static_cast<int>(tree.allOfType("QuickRechargeAlertLayer").size());
}

bool handEndOnScreen(const DriveTree& tree) {
  return testing::handEnded(tree) || tree.byKind("SettleLayer").has_value();
}

TEST(BrokeMidHandDrive, AnUnansweredGiveUpOfferGoesBeforeTheHandsEnd) {
  fakes::LoopbackGameOptions options = testing::service::pastTheTutorial();
  options.startGold = 1000;
  testing::service::OnlineDrive drive(std::move(options));
  auto& [service, client] = drive;
  ASSERT_NO_FATAL_FAILURE(drive.toTable("hall_203"));

  int offerLooks = 0;
  int offerUnderTheEnd = 0;
  const auto played = testing::playHandLooking(client, [&](const DriveTree& tree, testing::LookMoment) {
    if (!showsGiveUpOffer(tree)) return;
    ++offerLooks;
    if (handEndOnScreen(tree)) ++offerUnderTheEnd;
  });
  ASSERT_TRUE(played.ended) << touchables(client.tree());
  ASSERT_GT(offerLooks, 0) << "the player's gold did not run out during the hand";
  // The result, then the settlement, until its "继续游戏".
  for (int step = 0; step < 40 && !client.tree().byText("继续游戏"); ++step) {
    client.wait(0.5);
    const DriveTree tree = client.tree();
    offerUnderTheEnd += showsGiveUpOffer(tree) && handEndOnScreen(tree) ? 1 : 0;
  }
  EXPECT_EQ(offerUnderTheEnd, 0) << "the give-up offer stood under the hand's result or settlement";
  ASSERT_TRUE(client.tapText("继续游戏")) << testing::service::texts(client);
  client.wait(3.0);
  const DriveTree after = client.tree();
  EXPECT_FALSE(showsGiveUpOffer(after)) << "the ended hand's give-up offer is still open";
  EXPECT_LE(purchaseDialogs(after), 1) << testing::service::texts(client);
  client.quit();
}

}  // namespace
}  // namespace mj
