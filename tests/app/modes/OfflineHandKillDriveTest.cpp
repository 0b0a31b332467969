// The client killed during an offline hand, and started again on the same device: the hand is
// not taken up again (an offline table is not kept), and the next start takes what leaving it by
// "确定退出" would have taken (16 times the room's base), once. What the hand had paid and
// received as it went (the blood-flow table's kong and win payments) stays as it was, as when
// the player leaves. A hand played to its end costs nothing more.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "app/stores/StoreDriveSteps.h"
#include "support/DriverSession.h"
#include "support/HandByTaps.h"
#include "support/PlayerStoreFile.h"

namespace mj {
namespace {

using testing::DriverSession;

// A player with 10000 beans sits in the blood-flow hall's second room: fee 500, base 300.
constexpr std::int64_t kBeans = 10000;
constexpr std::int64_t kFee = 500;
constexpr std::int64_t kLeaveCharge = 16 * 300;

struct KillCase {
  const char* name;
  const char* seed;
  int looks;           // own looks (and moves) before the kill; 0: the whole hand
  bool leaveFirst;      // the player leaves by the back key's "确定退出" before the kill
  std::int64_t charge;  // what the next start takes
};

void PrintTo(const KillCase& c, std::ostream* os) { *os << c.name; }

class OfflineHandKillDriveTest : public ::testing::TestWithParam<KillCase> {};

// A start as the player makes it: home (not a table), then the offline halls with their bean
// count, then a quit.
std::optional<std::string> beansAtTheHalls(DriverSession& client) {
  EXPECT_TRUE(client.untilScene("HomeScene", 60)) << client.stderrText();
  EXPECT_EQ(client.scene(), "HomeScene") << "no table is taken up";
  testing::openOfflineHalls(client);
  const auto shown = testing::counterText(client, "BeanButtonNode");
  EXPECT_EQ(client.quit(), 0);
  return shown;
}

TEST_P(OfflineHandKillDriveTest, TheNextStartChargesWhatLeavingWouldHaveTakenOnce) {
  const KillCase& k = GetParam();
  DriverSession first({"--skip-launch", "--seed", k.seed, "--enter-table", "103"},
                      [](const std::filesystem::path& writable) { testing::writeOfflinePlayer(writable, kBeans); });
  ASSERT_TRUE(first.untilKind("BottomPlayerCardsNode", 10)) << first.stderrText();
  if (k.looks > 0) {
    const testing::LookedHand played =
        testing::playHandLooking(first, [](const testing::DriveTree&, testing::LookMoment) {}, k.looks,
                                 testing::LookMoments::BeforeMoves);
    ASSERT_FALSE(played.ended) << "the hand is still under way at the kill";
  } else {
    ASSERT_TRUE(testing::playHandByTaps(first).ended);
    ASSERT_TRUE(first.untilKind("SettleLayer", 20));
  }
  // The stores' delayed writes of the last move go out.
  first.wait(1.0);
  auto shown = testing::ownBeansAtTable(first.tree());
  ASSERT_TRUE(shown) << testing::shownTexts(first);
  if (k.looks > 0) {
    // Seed 2's hand has a concealed kong of the player's before the kill: its payment is his.
    EXPECT_NE(*shown, kBeans - kFee) << "the seed's hand paid or received in play before the kill";
  }
  if (k.leaveFirst) {
    ASSERT_TRUE(first.key("back"));
    first.wait(1.0);
    ASSERT_NO_FATAL_FAILURE(testing::tapTitledButton(first, "确定退出"));
    ASSERT_TRUE(first.untilScene("RoomScene", 5)) << testing::shownTexts(first);
    first.wait(1.0);
    const auto left = testing::counterText(first, "BeanButtonNode");
    ASSERT_TRUE(left);
    EXPECT_EQ(*left, std::to_string(*shown - kLeaveCharge)) << "leaving charged once";
    shown = std::stoll(*left);
  }
  first.kill();

  DriverSession next({"--skip-launch"}, first.writableFolder());
  EXPECT_EQ(beansAtTheHalls(next), std::to_string(*shown - k.charge));
  // The charge is taken once: a later start finds nothing left to take.
  DriverSession later({"--skip-launch"}, next.writableFolder());
  EXPECT_EQ(beansAtTheHalls(later), std::to_string(*shown - k.charge));
}

INSTANTIATE_TEST_SUITE_P(Kills, OfflineHandKillDriveTest,
                         ::testing::Values(KillCase{"MidHand", "2", 90, false, kLeaveCharge},
                                           KillCase{"AfterLeavingTheHand", "2", 90, true, 0},
                                           KillCase{"AfterTheHand", "7", 0, false, 0}),
                         [](const ::testing::TestParamInfo<KillCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace mj
