// The client killed during an offline hand, and started again on the same device: the hand is
// not taken up again (an offline table is not kept), and the next start takes what leaving it by
// "确定退出" would have taken (16 times the room's base), once. What the hand had paid and
// received as it went (the blood-flow table's kong and win payments) stays as it was, as when
// the player leaves. A hand played to its end costs nothing more. The start that takes the charge
// tells the player on the home screen, with the beans it took; a start that took nothing (or a
// later one) says nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "app/stores/StoreDriveSteps.h"
#include "support/DriverSession.h"
#include "support/HandByTaps.h"
#include "support/PeerWait.h"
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
  int looks;            // own looks (and moves) before the kill; 0: the whole hand
  bool leaveFirst;      // the player leaves by the back key's "确定退出" before the kill
  std::int64_t charge;  // what the next start charges (0: nothing, and no notice)
  // Where he sits: the blood-flow hall's second room with kBeans; else the four-player hall's
  // room for the first start's own beans (base 2000), more than he holds.
  bool shortOfTheCharge = false;
};

void PrintTo(const KillCase& c, std::ostream* os) { *os << c.name; }

class OfflineHandKillDriveTest : public ::testing::TestWithParam<KillCase> {};

// A start as the player makes it: home (not a table), where a dialog may tell of a charge (its
// texts are read, then its button tapped), then the offline halls with their bean count, then a
// quit.
struct Start {
  std::string notice;  // the texts of the home screen's dialog, empty without one
  std::optional<std::string> beans;
};

Start startAsAPlayer(DriverSession& client) {
  Start start;
  EXPECT_TRUE(client.until([&] { return client.scene() == "HomeScene"; }, 60, 0.1)) << client.stderrText();
  EXPECT_EQ(client.scene(), "HomeScene") << "no table is taken up";
  // The loading curtain lifts, and the entry toast of a player not logged in has gone.
  client.wait(4);
  const testing::DriveTree tree = client.tree();
  if (const auto dialog = tree.byType("NormalAlertLayer")) {
    EXPECT_FALSE(tree.byType("ToastNode")) << "a toast stands over the dialog's words";
    for (const auto& n : tree.subtree(dialog->id)) {
      if (n.text) start.notice += *n.text + " | ";
    }
    EXPECT_TRUE(client.tapText("确   定")) << testing::shownTexts(client.tree());
    client.wait(1);
    EXPECT_FALSE(client.tree().byType("NormalAlertLayer")) << "its button closes the notice";
  }
  testing::openOfflineHalls(client);
  start.beans = testing::counterText(client, "BeanButtonNode");
  EXPECT_EQ(client.quit(), 0);
  return start;
}

TEST_P(OfflineHandKillDriveTest, TheNextStartChargesWhatLeavingWouldHaveTakenOnce) {
  const KillCase& k = GetParam();
  DriverSession first({"--skip-launch", "--seed", k.seed, "--enter-table", k.shortOfTheCharge ? "102" : "103"},
                      [&k](const std::filesystem::path& writable) {
                        if (!k.shortOfTheCharge) testing::writeOfflinePlayer(writable, kBeans);
                      });
  ASSERT_TRUE(first.untilKind("BottomPlayerCardsNode", 10)) << first.stderrText();
  if (k.looks > 0) {
    const testing::LookedHand played = testing::playHandLooking(
        first, [](const testing::DriveTree&, testing::LookMoment) {}, k.looks, testing::LookMoments::BeforeMoves);
    ASSERT_FALSE(played.ended) << "the hand is still under way at the kill";
  } else {
    ASSERT_TRUE(testing::playHandByTaps(first).ended);
    ASSERT_TRUE(first.untilKind("SettleLayer", 20));
  }
  // The stores' delayed writes of the last move go out.
  first.wait(1.0);
  auto shown = testing::ownBeansAtTable(first.tree());
  ASSERT_TRUE(shown) << testing::shownTexts(first);
  if (k.looks > 0 && !k.shortOfTheCharge) {
    // Seed 2's hand has a concealed kong of the player's before the kill: its payment is his.
    EXPECT_NE(*shown, kBeans - kFee) << "the seed's hand paid or received in play before the kill";
  }
  if (k.leaveFirst) {
    ASSERT_TRUE(first.key("back"));
    first.wait(1.0);
    ASSERT_TRUE(first.tapText("确定退出")) << testing::shownTexts(first.tree());
    ASSERT_TRUE(first.untilScene("RoomScene", 5)) << testing::shownTexts(first);
    first.wait(1.0);
    const auto left = testing::counterText(first, "BeanButtonNode");
    ASSERT_TRUE(left);
    EXPECT_EQ(*left, std::to_string(*shown - kLeaveCharge)) << "leaving charged once";
    shown = std::stoll(*left);
  }
  first.kill();

  // A balance never goes below 0: a player short of the charge loses what he has, and is told
  // that, not the whole charge.
  const std::int64_t taken = std::min(k.charge, *shown);
  if (k.shortOfTheCharge) { ASSERT_LT(*shown, k.charge) << "the player holds less than the charge"; }
  DriverSession next({"--skip-launch"}, first.writableFolder());
  const Start told = startAsAPlayer(next);
  EXPECT_EQ(told.beans, std::to_string(*shown - taken));
  if (taken > 0) {
    EXPECT_NE(told.notice.find("扣除" + std::to_string(taken) + "金豆"), std::string::npos)
        << "the notice names the beans taken: " << told.notice;
    EXPECT_NE(told.notice.find("按退出牌局处理"), std::string::npos) << "and why: " << told.notice;
  } else {
    EXPECT_EQ(told.notice, "") << "nothing was taken, nothing is told";
  }
  // The charge is taken and told once: a later start finds nothing left to take or tell.
  DriverSession later({"--skip-launch"}, next.writableFolder());
  const Start again = startAsAPlayer(later);
  EXPECT_EQ(again.beans, std::to_string(*shown - taken));
  EXPECT_EQ(again.notice, "");
}

INSTANTIATE_TEST_SUITE_P(Kills, OfflineHandKillDriveTest,
                         ::testing::Values(KillCase{"MidHand", "2", 90, false, kLeaveCharge},
                                           KillCase{"MidHandShortOfTheCharge", "2", 40, false, 16 * 2000, true},
                                           KillCase{"AfterLeavingTheHand", "2", 90, true, 0},
                                           KillCase{"AfterTheHand", "7", 0, false, 0}),
                         [](const ::testing::TestParamInfo<KillCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace mj
