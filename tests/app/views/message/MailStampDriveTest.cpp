// The mail box of a new account: the welcome mail's reward received through its "领  取" button
// marks each item with the received stamp, which stands within the item it marks and off its
// neighbour.

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "../../fakeserver/ServiceDrive.h"

namespace mj::mail_stamp_test {
namespace {

using namespace mj::testing::service;
// The service drive's own steps, ahead of the like-named ones its neighbours bring.
using mj::testing::service::texts;
using testing::DriveNode;
using testing::DriverSession;
using testing::DriveTree;

TEST(MailStampDrive, TheReceivedStampStandsWithinEachItem) {
  fakes::LoopbackGame service(mj::testing::shippedSchema(), pastTheTutorial());
  DriverSession client({"--skip-launch", "--server", service.address()});
  ASSERT_TRUE(untilHome(client)) << client.stderrText();
  clearDialogs(client);
  ASSERT_TRUE(client.tapNamed("newsOnClicked"));
  ASSERT_TRUE(client.untilShows("欢迎加入", 5)) << texts(client);
  ASSERT_TRUE(client.tapText("领  取")) << texts(client);
  ASSERT_TRUE(client.untilShows(" 后自动删除", 5)) << texts(client);
  // The gained award shows over the mail box; a player closes it.
  client.wait(1.0);
  if (client.shows("确  定")) { ASSERT_TRUE(client.tapText("确  定")); }
  client.wait(1.0);

  const DriveTree tree = client.tree();
  std::vector<DriveNode> stamps;
  for (const DriveNode& reward : tree.allOfType("MessageRewardNode")) {
    std::optional<DriveNode> item, stamp;
    for (const DriveNode& n : tree.subtree(reward.id)) {
      if (n.type == "ItemNode" && !item) item = n;
      if (n.image && *n.image == "public_icon_status_1_ylq.png") stamp = n;
    }
    ASSERT_TRUE(item) << reward.describe();
    ASSERT_TRUE(stamp) << "a received item shows the stamp: " << reward.describe();
    EXPECT_GE(stamp->x, item->x - 1) << stamp->describe() << " on " << item->describe();
    EXPECT_LE(stamp->x + stamp->width, item->x + item->width + 1) << stamp->describe() << " on " << item->describe();
    stamps.push_back(*stamp);
  }
  ASSERT_EQ(stamps.size(), 2u) << "the welcome mail gives gold and diamonds";
  EXPECT_FALSE(stamps[0].sharesAreaWith(stamps[1], 1)) << stamps[0].describe() << " and " << stamps[1].describe();
  client.quit();
}

}  // namespace
}  // namespace mj::mail_stamp_test
