// Experience of online hands in the real client (`mahjong --headless --drive`) against the
// loopback game service: a hand's settlement card names the experience it gave, and back home
// the profile's experience line has grown by it, without a new login.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "../road/RoadSteps.h"
#include "ServiceDrive.h"
#include "fakes/LoopbackGame.h"
#include "fakes/LoopbackValues.h"
#include "support/HandByTaps.h"
#include "support/ShippedSchema.h"

namespace mj {
namespace {

using testing::DriverSession;
using testing::DriveTree;
using testing::touchables;

// The experience line of a settlement card: the experience icon followed by "+N".
bool settlementShowsExperience(const DriveTree& tree, std::int64_t gained) {
  const std::string plus = "+" + std::to_string(gained);
  for (const auto& n : tree.nodes()) {
    if (!n.text || n.text->find("icon_item_small_b_1001") == std::string::npos) continue;
    if (n.text->size() >= plus.size() && n.text->compare(n.text->size() - plus.size(), plus.size(), plus) == 0)
      return true;
  }
  return false;
}

TEST(HandExperienceDrive, AnOnlineHandsExperienceShowsOnItsCardAndInTheProfile) {
  testing::service::OnlineDrive drive;
  auto& [service, client] = drive;
  ASSERT_NO_FATAL_FAILURE(drive.toTable("hall_202"));
  const std::int64_t uid = service.lastUid();
  ASSERT_EQ(service.account(uid)->exp, 0);

  const auto played = testing::playHandByTaps(client);
  ASSERT_TRUE(played.ended) << played.discards << " discards\n" << touchables(client.tree());
  ASSERT_TRUE(client.until([&] { return service.handsSettled() == 1; }, 10)) << client.stderrText();
  const std::int64_t gained = service.account(uid)->exp;
  ASSERT_TRUE(gained == fakes::kHandExp || gained == fakes::kWinExp) << gained;
  EXPECT_EQ(service.account(uid)->level, 1);

  ASSERT_TRUE(client.until([&] { return client.tree().byKind("SettleCell").has_value(); }, 15))
      << touchables(client.tree());
  EXPECT_TRUE(client.until([&] { return settlementShowsExperience(client.tree(), gained); }, 5))
      << "the card names +" << gained << "\n"
      << testing::service::texts(client);

  // Back home through the table, as a player leaves between hands.
  ASSERT_NO_FATAL_FAILURE(testing::service::backToTheTable(client));
  client.wait(1.0);
  ASSERT_TRUE(client.key("back"));
  ASSERT_TRUE(client.untilScene("HomeScene", 10)) << client.scene() << "\n" << touchables(client.tree());
  testing::service::clearDialogs(client);
  ASSERT_NO_FATAL_FAILURE(testing::service::openProfile(client));
  EXPECT_EQ(testing::service::profileValue(client, "经    验:"), std::to_string(gained) + "/100")
      << testing::service::texts(client);
  client.quit();
}

}  // namespace
}  // namespace mj
