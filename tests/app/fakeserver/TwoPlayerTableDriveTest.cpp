// Two real clients of one machine at the two-player hall's table, which the loopback service
// runs for them (`mjtool fake-server --humans 2`): both sit down at the table the service dealt
// from the two-player game's tiles (a table with tiles that game does not play is refused by
// the client, and both would wait at the search screen until it gives up), each reads the other
// under a name of his own (both guests bring the machine's one device name), and, left to their
// turn timers, both are put in trusteeship and the hand is played to its end, the two clients
// showing the same discards whenever they look.
#include <gtest/gtest.h>

#include <string>

#include "ServiceDrive.h"
#include "fakes/LoopbackGame.h"
#include "support/HandByTaps.h"

namespace mj {
namespace {

using testing::DriverSession;
using namespace testing::service;

// From home to the two-player hall's quick start, by the home's "more modes".
void askForTheTwoPlayerTable(DriverSession& client) {
  ASSERT_NO_FATAL_FAILURE(atHome(client));
  ASSERT_TRUE(client.tapNamed("moreModes")) << texts(client);
  ASSERT_TRUE(client.until([&] { return client.findByName("hall_201").has_value(); }, 5)) << client.scene();
  client.wait(1.0);
  ASSERT_TRUE(client.tapNamed("hall_201")) << testing::touchables(client.tree());
  ASSERT_TRUE(client.until([&] { return client.findByName("quickStart").has_value(); }, 5)) << client.scene();
  client.wait(1.0);
  ASSERT_TRUE(client.tapNamed("quickStart")) << testing::touchables(client.tree());
}

TEST(TwoPlayerTableDrive, TwoGuestsOfOneMachinePlayTheHandToItsEndSeeingTheSameDiscards) {
  fakes::LoopbackGameOptions options = pastTheTutorial();
  options.humansPerTable = 2;
  fakes::LoopbackGame service(testing::shippedSchema(), options);
  ASSERT_TRUE(service.ok());
  DriverSession first(argsFor(service));
  DriverSession second(argsFor(service));
  ASSERT_NO_FATAL_FAILURE(askForTheTwoPlayerTable(first));
  ASSERT_NO_FATAL_FAILURE(askForTheTwoPlayerTable(second));
  ASSERT_TRUE(untilTogether(
      first, second,
      [&] { return testing::ownHand(first.tree()).size() >= 13 && testing::ownHand(second.tree()).size() >= 13; }, 30))
      << first.scene() << " " << second.scene() << "\n"
      << first.stderrText();
  EXPECT_EQ(first.scene(), "GameOnlineScene");
  const auto table = service.serverTable(service.lastUid());
  ASSERT_TRUE(table);
  ASSERT_EQ(table->humans().size(), 2u);

  // The two guests brought the one device name; the service told them apart, and both tables
  // show the second's name (a short one, whole where names are cut).
  const std::string one = service.nicknameOf(table->humans()[0]);
  const std::string two = service.nicknameOf(table->humans()[1]);
  EXPECT_NE(one, two);
  const std::string& guest = one.rfind("游客", 0) == 0 ? one : two;
  EXPECT_TRUE(first.findHolding(guest)) << guest << ": " << texts(first);
  EXPECT_TRUE(second.findHolding(guest)) << guest << ": " << texts(second);

  // Nobody taps: each turn runs out, the trustee plays it, and the hand goes to its end. At
  // every look the two clients come to show the same discards (each reads the service in its
  // own frames, so one may be a push ahead for a moment).
  for (int look = 0; look < 120 && service.handsSettled() == 0; ++look) {
    untilTogether(
        first, second, [] { return false; }, 5);
    ASSERT_TRUE(untilTogether(
        first, second, [&] { return allDiscardsShown(first) == allDiscardsShown(second); }, 3))
        << "look " << look << ": " << allDiscardsShown(first) << " against " << allDiscardsShown(second);
  }
  ASSERT_EQ(service.handsSettled(), 1) << "the hand came to its end; the service's table stands at action "
                                       << (service.serverTable(service.lastUid())
                                               ? service.serverTable(service.lastUid())->lastNumber()
                                               : -1);
  auto showsTheEnd = [](DriverSession& c) {
    const auto tree = c.tree();
    return testing::handEnded(tree) || tree.byKind("SettleLayer").has_value();
  };
  EXPECT_TRUE(untilTogether(
      first, second, [&] { return showsTheEnd(first) && showsTheEnd(second); }, 10));
  first.quit();
  second.quit();
}

}  // namespace
}  // namespace mj
