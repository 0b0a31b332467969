// A new player who loses the whole of a small balance in an online hand, in the real client
// against the loopback service: the settlement card marks the player as cleared, and the cleared
// flag lands clear of the experience line the same card shows below the gold amount.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "../road/RoadSteps.h"
#include "ServiceDrive.h"
#include "fakes/LoopbackGame.h"
#include "fakes/LoopbackValues.h"
#include "support/HandByTaps.h"
#include "support/ShippedSchema.h"

namespace mj::settle_cleared_flag_drive_test {
namespace {

using testing::DriveNode;
using testing::DriveTree;

constexpr const char* kFlag = "table_settle_cell_poc.png";
constexpr const char* kFlagBg = "table_settle_cell_poc_bg.png";

// The card (a settlement cell) holding `node`.
std::optional<DriveNode> cardOf(const DriveTree& tree, const DriveNode& node) {
  for (auto up = tree.byId(node.parent); up; up = tree.byId(up->parent)) {
    if (up->name.rfind("cell_", 0) == 0) return up;
  }
  return std::nullopt;
}

// The experience line of the card: the rich label naming the experience icon.
std::optional<DriveNode> experienceLine(const DriveTree& tree, const DriveNode& card) {
  for (const auto& n : tree.subtree(card.id)) {
    if (n.type == "UiRichLabel" && n.text && n.text->find("icon_item_small_b_1001") != std::string::npos) return n;
  }
  return std::nullopt;
}

TEST(SettleClearedFlagDrive, TheClearedFlagOfALosingNewPlayerLiesClearOfTheExperienceLine) {
  // The lowest room of the hall, entered with its least balance: after the room's fee a loss of
  // two points clears the player.
  fakes::LoopbackGameOptions options = testing::service::pastTheTutorial();
  options.startGold = 2000;
  fakes::LoopbackGame service(testing::shippedSchema(), options);
  ASSERT_TRUE(service.ok());
  // The client deals the hall's hands: its seed decides the hand, one the player loses.
  std::vector<std::string> args = testing::service::argsFor(service);
  args.insert(args.end(), {"--seed", "4"});
  testing::DriverSession client(args);
  ASSERT_NO_FATAL_FAILURE(testing::quickStartOnlineTable(client, "hall_202"));
  ASSERT_TRUE(client.until([&] { return client.tree().byKind("BottomPlayerCardsNode").has_value(); }, 10, 0.1));
  const auto played = testing::playHandByTaps(client);
  ASSERT_TRUE(played.ended) << played.discards << " discards\n" << testing::touchables(client.tree());
  // The cards fly in and count their gold; the flag is there from the start, unseen.
  std::optional<DriveNode> flag;
  ASSERT_TRUE(client.until([&] { return (flag = testing::byImage(client.tree(), kFlag)).has_value(); }, 15, 0.1))
      << testing::touchables(client.tree());
  // It waits to the right of where it lands and slides in as the own count ends.
  const auto besideItsCard = [](const DriveTree& tree, const DriveNode& f) {
    const auto card = cardOf(tree, f);
    return card ? f.x - card->x : 0.0f;
  };
  const float waiting = besideItsCard(client.tree(), *flag);
  ASSERT_TRUE(client.until(
      [&] {
        const DriveTree now = client.tree();
        const auto f = testing::byImage(now, kFlag);
        return f && besideItsCard(now, *f) < waiting - 100;
      },
      10, 0.1))
      << "the flag never slid in";
  client.wait(0.5);
  const DriveTree tree = client.tree();
  testing::keepShot(client, "settle_cleared_flag.png");
  std::vector<DriveNode> flags;
  for (const auto& n : tree.nodes()) {
    if (n.image == kFlag || n.image == kFlagBg) flags.push_back(n);
  }
  ASSERT_GE(flags.size(), 2u);
  int looked = 0;
  for (const auto& f : flags) {
    const auto card = cardOf(tree, f);
    ASSERT_TRUE(card) << f.describe();
    const auto line = experienceLine(tree, *card);
    if (!line) continue;
    ++looked;
    EXPECT_FALSE(f.sharesAreaWith(*line, 1)) << f.describe() << " lies on the experience line " << line->describe();
    for (const auto& part : tree.subtree(line->id)) {
      if (part.id == line->id || !(part.text || part.image)) continue;
      EXPECT_FALSE(f.sharesAreaWith(part, 1)) << f.describe() << " lies on " << part.describe();
    }
  }
  EXPECT_GE(looked, 2) << "the cleared player's card shows no experience line";
  client.quit();
}

}  // namespace
}  // namespace mj::settle_cleared_flag_drive_test
