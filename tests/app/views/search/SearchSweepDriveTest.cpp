// The search screen a player waits on after quick start: the light that sweeps its night sky
// lights scattered spots where it passes; it never lays a flat band of colour over the screen.
// Every column of the sky keeps the sky's dark ground between its spots and particles.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "app/network/MessageSchemas.h"
#include "app/road/RoadSteps.h"
#include "fakes/LoopbackGame.h"
#include "support/DriverSession.h"

namespace mj {
namespace {

using testing::DriverSession;
using testing::PngImage;

// The blue below which a fifth of a column's points lie: the column's ground, whatever lights
// lie scattered over it.
int groundBlue(const PngImage& image, float x0, float width) {
  std::vector<int> blues;
  for (float y = 100.0f; y <= 540.0f; y += 6.0f) {
    for (float x = x0; x < x0 + width; x += 4.0f) blues.push_back(image.at(x, y).b);
  }
  std::nth_element(blues.begin(), blues.begin() + blues.size() / 5, blues.end());
  return blues[blues.size() / 5];
}

TEST(SearchSweepDriveTest, TheSweepingLightLaysNoBandOverTheSky) {
  fakes::LoopbackGameOptions options;
  options.startDelay = std::chrono::seconds(60);  // the search goes on while it is looked at
  options.onlineParams["tutorialOpen"] = "-1";
  options.onlineParams["guideOpen"] = "-1";
  fakes::LoopbackGame server(MessageSchemas::loadShipped()->schema(), options);
  ASSERT_TRUE(server.ok());
  DriverSession client({"--skip-launch", "--server", server.address()});
  ASSERT_TRUE(client.untilScene("HomeScene", 30)) << client.stderrText();
  testing::clearHomeDialogs(client);
  ASSERT_TRUE(client.until([&] { return testing::tappable(client.tree(), "HomeMjHallNode").has_value(); }, 10));
  client.tap(*testing::tappable(client.tree(), "HomeMjHallNode"));
  ASSERT_TRUE(client.untilScene("ChooseMjModeScene", 5)) << client.scene();
  client.wait(1.0);
  auto quick = client.findByName("quickStart");
  ASSERT_TRUE(quick) << testing::touchables(client.tree());
  client.tap(*quick);
  ASSERT_TRUE(client.untilScene("SearchScene", 5)) << client.scene();
  // Moments over one sweep across the screen and back (5 s each way).
  for (int moment = 0; moment < 6; ++moment) {
    SCOPED_TRACE("moment " + std::to_string(moment));
    ASSERT_TRUE(client.wait(moment == 0 ? 0.5 : 1.6));
    ASSERT_EQ(client.scene(), "SearchScene");
    ASSERT_TRUE(client.screenshot(client.folder() / "search.png"));
    auto image = PngImage::load(client.folder() / "search.png");
    ASSERT_TRUE(image);
    int darkest = 255, lightest = 0;
    float lightestAt = 0;
    for (float x = 0.0f; x + 38.0f <= 1138.0f; x += 38.0f) {
      const int ground = groundBlue(*image, x, 38.0f);
      darkest = std::min(darkest, ground);
      if (ground > lightest) {
        lightest = ground;
        lightestAt = x;
      }
    }
    EXPECT_LT(lightest - darkest, 40) << "a band of light over the sky at x " << lightestAt;
  }
  client.quit();
}

}  // namespace
}  // namespace mj
