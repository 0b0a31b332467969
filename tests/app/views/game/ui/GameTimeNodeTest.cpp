// The table clock: the time of day in UTC+8 from the device clock, the network kind's icon and
// its tint for the game server's heartbeat.

#include <gtest/gtest.h>

#include "TableUiTestSupport.h"
#include "app/views/game/ui/GameTimeNode.h"
#include "engine/nodes/Label.h"

namespace mj::tableuitest {
namespace {

class GameTimeNodeTest : public TableUiTest {
 protected:
  std::shared_ptr<GameTimeNode> clock() {
    auto c = GameTimeNode::create();
    current_->addChild(c, 10);
    settle();
    return c;
  }
  static bool tinted(const eng::Node& n, eng::Color3B c) {
    return n.getColor().r == c.r && n.getColor().g == c.g && n.getColor().b == c.b;
  }
};

TEST_F(GameTimeNodeTest, ItShowsTheTimeOfDayInUtcPlus8AndRefreshesEverySecond) {
  // 1700000000 is 22:13:20 UTC, 06:13 the next morning in UTC+8.
  auto c = clock();
  EXPECT_EQ(c->getContentSize(), (eng::Size{65, 23}));
  EXPECT_EQ(c->getTimeLabel()->getString(), "06:13");
  env_->deviceNow += 3 * 60;
  wait(1.05);
  EXPECT_EQ(c->getTimeLabel()->getString(), "06:16");
  c->removeFromParent();
  env_->deviceNow += 60;
  wait(1.05);
  EXPECT_EQ(c->getTimeLabel()->getString(), "06:16") << "off screen it stops";
}

TEST_F(GameTimeNodeTest, TheIconFollowsTheNetworkKindAndTheHeartbeat) {
  auto c = clock();
  // Before the first heartbeat: the kind's picture, untinted.
  c->setNetStatus(1);
  EXPECT_EQ(frameOf(c->getNetStatusSprite().get()), "public_icon_network_wifi.png");
  EXPECT_TRUE(tinted(*c->getNetStatusSprite(), {255, 255, 255}));
  c->setIsGoodNet(std::nullopt);
  EXPECT_TRUE(tinted(*c->getNetStatusSprite(), {255, 255, 255}));
  c->setIsGoodNet(true);
  EXPECT_TRUE(tinted(*c->getNetStatusSprite(), GameTimeNode::kGood));
  c->setIsGoodNet(false);
  EXPECT_TRUE(tinted(*c->getNetStatusSprite(), GameTimeNode::kBad));
  // A change of kind makes the icon white again until the connection state next changes.
  c->setNetStatus(2);
  EXPECT_EQ(frameOf(c->getNetStatusSprite().get()), "public_icon_network_shouji.png");
  EXPECT_TRUE(tinted(*c->getNetStatusSprite(), {255, 255, 255}));
  c->setIsGoodNet(false);
  EXPECT_TRUE(tinted(*c->getNetStatusSprite(), {255, 255, 255}));
  // Unreachable: the red no-network icon instead.
  c->setNetStatus(0);
  EXPECT_FALSE(c->getNetStatusSprite()->isVisible());
  EXPECT_TRUE(c->getDisableNetSprite()->isVisible());
  EXPECT_EQ(frameOf(c->getDisableNetSprite().get()), "public_icon_network_not.png");
  EXPECT_TRUE(tinted(*c->getDisableNetSprite(), GameTimeNode::kBad));
}

}  // namespace
}  // namespace mj::tableuitest
