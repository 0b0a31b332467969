// The table's notice bar as a player sees it while a hand runs: it runs along the top of the
// cloth and lies on none of the players' heads (the top player's and the left player's stand at
// its ends), offline at every seat count and online against the loopback service.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "../../../fakeserver/ServiceDrive.h"
#include "../../../road/RoadSteps.h"
#include "fakes/LoopbackGame.h"
#include "support/DriverSession.h"
#include "support/PeerWait.h"
#include "support/ShippedSchema.h"

namespace mj {
namespace {

using testing::DriveNode;
using testing::DriverSession;
using testing::DriveTree;

// The bar and the heads of a running hand; an empty text when none overlaps.
std::string barOverHeads(const DriveTree& tree, std::size_t wantHeads) {
  const auto bar = tree.byType("MarqueeBox");
  if (!bar) return "no notice bar";
  std::ostringstream out;
  const auto heads = tree.allOfType("GameHeadNode");
  if (heads.size() < wantHeads) out << "only " << heads.size() << " heads\n";
  for (const auto& head : heads)
    if (bar->sharesAreaWith(head, 1))
      out << "the notice bar " << bar->describe() << " lies on " << head.describe() << "\n";
  if (bar->width < 300) out << "the bar is too short to read: " << bar->describe() << "\n";
  if (bar->y < 320) out << "the bar left the top of the cloth: " << bar->describe() << "\n";
  return out.str();
}

struct OfflineHall {
  int hall;
  std::size_t heads;
};

void PrintTo(const OfflineHall& h, std::ostream* os) { *os << "hall " << h.hall; }

class NoticeBarDrive : public ::testing::TestWithParam<OfflineHall> {};

TEST_P(NoticeBarDrive, OfflineTheNoticeBarLiesOnNoHead) {
  DriverSession client({"--skip-launch", "--enter-table", std::to_string(GetParam().hall)});
  ASSERT_TRUE(client.untilType("BottomPlayerCardsNode", 10)) << client.stderrText();
  client.wait(3.0);
  EXPECT_EQ(barOverHeads(client.tree(), GetParam().heads), "");
}

INSTANTIATE_TEST_SUITE_P(Halls, NoticeBarDrive,
                         ::testing::Values(OfflineHall{101, 2}, OfflineHall{102, 4}, OfflineHall{103, 4}),
                         [](const ::testing::TestParamInfo<OfflineHall>& info) {
                           return "hall_" + std::to_string(info.param.hall);
                         });

TEST(NoticeBarOnlineDrive, TheNoticeBarLiesOnNoHeadOfTheRunningHand) {
  fakes::LoopbackGame service(mj::testing::shippedSchema(), testing::service::pastTheTutorial());
  ASSERT_TRUE(service.ok());
  DriverSession client({"--skip-launch", "--server", service.address()});
  ASSERT_NO_FATAL_FAILURE(testing::quickStartOnlineTable(client, "hall_203"));
  ASSERT_TRUE(client.until([&] { return client.findByType("BottomPlayerCardsNode").has_value(); }, 10, 0.1));
  client.until([] { return false; }, 3.0, 0.1);
  EXPECT_EQ(barOverHeads(client.tree(), 4), "");
  client.quit();
}

}  // namespace
}  // namespace mj
