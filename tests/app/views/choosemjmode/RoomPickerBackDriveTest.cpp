// The way back from an online hall's room picker that a logged-in player opened from a home hall
// card: with six online halls the back arrow first shows the list of every hall (whatever way
// the picker was entered), each button there opens the hall it names, and a back arrow from the
// list goes home.

#include <gtest/gtest.h>

#include <string>

#include "../../fakeserver/ServiceDrive.h"
#include "../../road/RoadSteps.h"
#include "app/network/MessageSchemas.h"
#include "fakes/LoopbackGame.h"
#include "support/DriverSession.h"

namespace mj {
namespace {

using testing::DriveNode;
using testing::DriverSession;
using testing::DriveTree;

struct HallCase {
  const char* name;
  const char* hall;  // the driver name of the home card and of the list's button: "hall_<id>"
};

void PrintTo(const HallCase& k, std::ostream* os) { *os << k.name; }

// The room cells on screen, and whether every one belongs to the hall `hall` ("hall_<id>"
// names rooms "room_<id><n>").
::testing::AssertionResult showsRoomsOf(const DriveTree& tree, const std::string& hall) {
  const std::string prefix = "room_" + hall.substr(hall.find('_') + 1);
  const auto rooms = testing::namedFrom(tree, "room_");
  if (rooms.size() != 6)
    return ::testing::AssertionFailure() << rooms.size() << " room cells\n" << testing::touchables(tree);
  for (const DriveNode& room : rooms) {
    if (room.name.rfind(prefix, 0) != 0)
      return ::testing::AssertionFailure() << room.describe() << " is not of " << hall;
  }
  return ::testing::AssertionSuccess();
}

// The scene menu's back arrow, tapped where it is drawn.
bool tapBack(DriverSession& client) {
  if (!client.until([&] { return client.tapImage("public_topbar_return.png"); }, 3)) return false;
  return client.wait(1.0);
}

class RoomPickerBackDrive : public ::testing::TestWithParam<HallCase> {};

TEST_P(RoomPickerBackDrive, BackShowsTheListOfHallsThenHome) {
  const HallCase& k = GetParam();
  auto schemas = MessageSchemas::loadShipped();
  ASSERT_TRUE(schemas->schema()) << schemas->error();
  fakes::LoopbackGame server(schemas->schema(), testing::service::pastTheGuides());
  ASSERT_TRUE(server.ok());
  DriverSession client({"--skip-launch", "--server", server.address()});

  ASSERT_TRUE(client.untilScene("HomeScene", 30)) << client.stderrText();
  testing::clearHomeDialogs(client);
  ASSERT_TRUE(client.until([&] { return client.findByName(k.hall).has_value(); }, 10));
  const auto card = client.findByName(k.hall);
  ASSERT_TRUE(card);
  ASSERT_TRUE(client.tap(*card));
  ASSERT_TRUE(client.untilScene("ChooseMjModeScene", 5)) << client.scene();
  client.wait(1.0);
  ASSERT_TRUE(showsRoomsOf(client.tree(), k.hall)) << "the home card opens its own hall";

  // Back: the list of all six halls on the same screen, the picker gone.
  ASSERT_TRUE(tapBack(client));
  EXPECT_EQ(client.scene(), "ChooseMjModeScene");
  {
    const DriveTree list = client.tree();
    EXPECT_TRUE(testing::namedFrom(list, "room_").empty()) << testing::touchables(list);
    const auto halls = testing::namedFrom(list, "hall_");
    EXPECT_EQ(halls.size(), 6u) << testing::touchables(list);
  }
  testing::keepShot(client, std::string("room_picker_back_list_") + k.name + ".png");

  // The list's button of the hall the player came from opens that hall again.
  const auto again = client.findByName(k.hall);
  ASSERT_TRUE(again) << testing::touchables(client.tree());
  ASSERT_TRUE(client.tap(*again));
  client.wait(1.0);
  EXPECT_TRUE(showsRoomsOf(client.tree(), k.hall)) << "the list's button opens the hall it names";

  // Back twice: the list, then the home screen with its cards.
  ASSERT_TRUE(tapBack(client));
  EXPECT_EQ(client.scene(), "ChooseMjModeScene");
  EXPECT_EQ(testing::namedFrom(client.tree(), "hall_").size(), 6u);
  ASSERT_TRUE(tapBack(client));
  EXPECT_TRUE(client.untilScene("HomeScene", 5)) << client.scene();
  EXPECT_TRUE(client.until([&] { return client.findByName(k.hall).has_value(); }, 5));
}

INSTANTIATE_TEST_SUITE_P(HomeCards, RoomPickerBackDrive,
                         ::testing::Values(HallCase{"XueLiuChengHe", "hall_203"}, HallCase{"XueZhanDaoDi", "hall_206"},
                                           HallCase{"GuoBiaoFourSeat", "hall_202"}),
                         [](const ::testing::TestParamInfo<HallCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace mj
