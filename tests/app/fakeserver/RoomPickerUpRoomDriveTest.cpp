// The online room picker (opened on the home screen's hall) in the real client (`mahjong --headless --drive`) against
// the loopback game service: a player too rich for the room he taps is offered the move up, and "前往" takes him into
// the hall's room his gold fits (the search for a table starts there); "留在这里" keeps him on the picker with nothing
// sent.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "../road/RoadSteps.h"
#include "ServiceDrive.h"
#include "fakes/LoopbackGame.h"
#include "support/ShippedSchema.h"

namespace mj {
namespace {

using testing::DriveNode;
using testing::DriverSession;
using testing::DriveTree;
using namespace testing::service;

// The picker's cell whose texts hold `limits` (such as "1千-5.4万"), with the room id of its name.
std::optional<std::pair<DriveNode, std::int64_t>> roomCell(DriverSession& client, const std::string& limits) {
  const DriveTree tree = client.tree();
  for (const auto& cell : testing::namedFrom(tree, "room_")) {
    for (const auto& n : tree.subtree(cell.id)) {
      if (n.text && n.text->find(limits) != std::string::npos) {
        return std::make_pair(cell, static_cast<std::int64_t>(std::strtoll(cell.name.c_str() + 5, nullptr, 10)));
      }
    }
  }
  return std::nullopt;
}

// The rooms the client asked a seat in, in order.
std::vector<std::int64_t> seatRequests(fakes::LoopbackGame& service) {
  std::vector<std::int64_t> rooms;
  for (const auto& r : service.game().received()) {
    if (r.name == "seat_enter_new") rooms.push_back(r.body["room"].asInt(0));
  }
  return rooms;
}

struct UpRoomAnswer {
  const char* name;
  const char* button;
  bool movesUp;
};

void PrintTo(const UpRoomAnswer& c, std::ostream* os) { *os << c.name; }

class RoomPickerUpRoom : public ::testing::TestWithParam<UpRoomAnswer> {};

TEST_P(RoomPickerUpRoom, GoTakesThePlayerIntoTheRoomHisGoldFitsStayKeepsThePicker) {
  const UpRoomAnswer& k = GetParam();
  fakes::LoopbackGameOptions options = pastTheTutorial();
  options.startGold = 194100;
  fakes::LoopbackGame service(testing::shippedSchema(), options);
  ASSERT_TRUE(service.ok());
  DriverSession client({"--skip-launch", "--server", service.address()});
  ASSERT_TRUE(untilHome(client)) << client.stderrText();
  clearDialogs(client);

  ASSERT_TRUE(client.until([&] { return testing::tappable(client.tree(), "HomeMjHallNode").has_value(); }, 10));
  ASSERT_TRUE(client.tap(*testing::tappable(client.tree(), "HomeMjHallNode")));
  ASSERT_TRUE(client.until([&] { return client.scene() == "ChooseMjModeScene"; }, 5)) << client.scene();
  client.wait(1.0);
  // The beginners' room is below this balance.
  std::optional<std::pair<DriveNode, std::int64_t>> cell;
  ASSERT_TRUE(client.until([&] { return (cell = roomCell(client, "1千-5.4万")).has_value(); }, 5)) << texts(client);
  const std::int64_t tapped = cell->second;
  ASSERT_TRUE(client.tap(cell->first));
  ASSERT_TRUE(client.untilShows("去更高级的房间", 5)) << texts(client);
  EXPECT_EQ(client.scene(), "ChooseMjModeScene");
  EXPECT_TRUE(seatRequests(service).empty());

  ASSERT_TRUE(client.tapText(k.button)) << testing::touchables(client.tree());
  if (k.movesUp) {
    ASSERT_TRUE(client.until([&] { return !seatRequests(service).empty(); }, 10))
        << client.scene() << " " << texts(client);
    const std::int64_t entered = seatRequests(service).front();
    // The highest of the hall's rooms the balance admits: 精英场 (18万-90万), above the tapped one.
    EXPECT_GT(entered, tapped);
    EXPECT_EQ(entered / 100, tapped / 100) << "a room of the same hall: " << entered;
    EXPECT_NE(client.scene(), "ChooseMjModeScene");
    EXPECT_FALSE(client.shows("去更高级的房间")) << texts(client);
  } else {
    client.wait(3.0);
    EXPECT_EQ(client.scene(), "ChooseMjModeScene");
    EXPECT_FALSE(client.shows("去更高级的房间")) << texts(client);
    EXPECT_TRUE(seatRequests(service).empty());
  }
  client.quit();
}

INSTANTIATE_TEST_SUITE_P(Answers, RoomPickerUpRoom,
                         ::testing::Values(UpRoomAnswer{"Go", "前往", true}, UpRoomAnswer{"Stay", "留在这里", false}),
                         [](const ::testing::TestParamInfo<UpRoomAnswer>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace mj
